/* How the CSV file writes a time: a communication point as the decimal
 * number it stands for, each row's time apart from its neighbours as read,
 * and a time the model stopped at in its shortest exact text. Every time
 * the importer writes, in a row or in its progress, is written here. */
#ifndef QEL_IMPORT_TIME_FORMAT_H
#define QEL_IMPORT_TIME_FORMAT_H

#include <string>

namespace qel_import {

/* A decimal number as a whole number of units of its last decimal (-1.75
 * with 3 decimals is -1750): wide enough for start + k step with k up to
 * 2^53 wherever the start and the step have a short decimal text. */
typedef __int128 DecimalUnits;

/* How a time is written. A communication point (start + k step, or the
 * stop time) is meant as a decimal number: it is written with the decimals
 * of the start, the step and the stop time (0.05, not 0.050000000000000003,
 * nor 0.30000000000000004 for the third step of 0.1). Any other time is
 * written in the shortest text that reads back as it, as the values
 * are.
 *
 * A stop time whose shortest text has more than 9 decimals (one a script
 * printed with 16 digits: 0.7000000000000001, Python's 7 * 0.1) gives the
 * column no decimals of its own: the points are written with the decimals
 * of the start and the step. Where it lies on one of those points, as near
 * as the rounding of the times can bring it (CommunicationPoints's bound:
 * 0.7000000000000001 is the 7th point of 0.1 from 0, 0.7), its row is that
 * point's decimal; otherwise (it lies between two points) its row has its
 * own shortest text, as the stop time after a shorter last step does. */
struct TimeFormat {
    int grid_decimals; /* -1 when the start or the step is not such a
                        * decimal */
    /* The start, the step and the stop time in units of the grid's last
     * decimal, when they fit (`exact`); a stop time of more than 9
     * decimals that is a point, in that point's units. */
    bool exact;
    DecimalUnits start_units, step_units, stop_units;
    double stop;
    /* Whether the stop time is written in its own shortest text: one of
     * more than 9 decimals that lies on no point. */
    bool stop_own_text;

    /* A time with the grid's decimals (the stop time in the progress lines),
     * the stop time of its own text in that text. */
    std::string grid_point(double t) const;

    /* The text of the row of the k-th communication point t (the start
     * is the 0th, the stop time the last). The times as read increase from
     * row to row, and each lies before the next point (`next`): the
     * decimal the point stands for, start + k step computed exactly (or
     * the stop time), where it reads later than the last row's time
     * (`last`, as read) and earlier than `next`, which it does wherever it
     * reads back as t (from 1e10 in steps of 0.0001 the first point is
     * 10000000000.000099182, written 10000000000.000100 and not
     * 10000000000.000099 when the stop time has 6 decimals), and
     * elsewhere too (from 4e13 on the times are 1/128 apart: from
     * -39626776805524.42 in steps of 0.01 the 6th point lies nearest to
     * ...524.38, as the 5th does, and ...524.37 as meant reads between
     * them). Else t with the grid's decimals, and as many more as tell it
     * apart (from ...524.42 to ...524.05 the 37th point, meant as ...524.05
     * too, lies 1/128 below the stop time and is written ...524.055). Where
     * the decimal does not fit, t's own decimals alone. */
    std::string row_time(double k, double t, double last, double next) const;

    /* The text of the time t the model stopped at, which need not be a
     * communication point: its shortest exact text. */
    std::string stopped_at(double t) const;
};

/* The format of the times of a run from `start` to `stop` in steps of
 * `step`. */
TimeFormat time_format(double start, double step, double stop);

}  // namespace qel_import

#endif
