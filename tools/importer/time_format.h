/* How the CSV file writes a time: a communication point as the decimal
 * number it stands for, each row's time apart from its neighbours as read,
 * and a time the model stopped at in its shortest exact text. Every time
 * the importer writes, in a row or in its progress, is written here. */
#ifndef QEL_IMPORT_TIME_FORMAT_H
#define QEL_IMPORT_TIME_FORMAT_H

#include <string>

namespace qel_import {

/* How a time is written. A communication point (start + k step, or the
 * stop time) is meant as a decimal number: it is written with the decimals
 * of the start, the step and the stop time (0.05, not 0.050000000000000003,
 * nor 0.30000000000000004 for the third step of 0.1). Any other time is
 * written in the shortest text that reads back as it. Values keep all 17
 * digits. */
struct TimeFormat {
    int grid_decimals; /* -1 when one of the three is not such a decimal */

    std::string grid_point(double t) const;

    /* The text of a row's time t. The times as read increase from row to
     * row: where t's decimals would read no later than the last row's time
     * (`last`, as read) or no earlier than the next communication point
     * (`next`), it gets as many more as tell them apart (from
     * -39219072.49866 in steps of 0.00184, the 17th point lies one unit in
     * the last place below the stop time -39219072.46737999, which its 8
     * decimals would repeat: it is written -39219072.467379995). */
    std::string row_time(double t, double last, double next) const;

    /* The text of the time t the model stopped at, which need not be a
     * communication point: its shortest exact text. */
    std::string stopped_at(double t) const;
};

/* The format of the times of a run from `start` to `stop` in steps of
 * `step`. */
TimeFormat time_format(double start, double step, double stop);

}  // namespace qel_import

#endif
