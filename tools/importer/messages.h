/* What the importer writes to standard error: its own messages, the
 * unit's log (through the FMI logger) and the progress of the run, which
 * share the terminal's last line, also with the rows where they go to the
 * same terminal. */
#ifndef QEL_IMPORT_MESSAGES_H
#define QEL_IMPORT_MESSAGES_H

#include <time.h>

#include <string>

#include "fmi2_types.h"
#include "time_format.h"

namespace qel_import {

/* Clears a progress line that stands unfinished on the terminal, so that
 * a message starts on a line of its own; the next progress report draws
 * it again. */
void clear_progress_line();

/* Where the rows go to the terminal that shows the progress line: before
 * a row the line is taken away (answering whether it stood there), and
 * drawn again after it, so that no row shares a line with it. */
bool lift_progress_line();
void redraw_progress_line();

/* Whether the unit's messages of status OK are printed too (--log-all);
 * those of every other status always are. A unit may log a line for each
 * call it takes, and its warnings and errors would drown among them. */
void print_every_message(bool all);

/* The unit's log, each message headed by its status, category and
 * instance. */
void logger(fmi2ComponentEnvironment, fmi2String instance, fmi2Status status, fmi2String category,
            fmi2String message, ...);

/* Says `message` as the importer's error and answers the exit status of
 * a failed run, 1: a call, a read or a write failed (a unit or a
 * description that cannot be read among them). */
int fail(const std::string& message);

/* Says `message` as the importer's error about a command line it cannot
 * run (an option, a variable, a value or a connection that cannot be
 * resolved against the unit's description, times it cannot step through),
 * with a line that points to --help, and answers that exit status, 2. */
int refuse(const std::string& message);

/* The simulated time on standard error: on a terminal one line redrawn in
 * place at most five times a second, elsewhere one line for every tenth of
 * the run, so that a log file gets ten. */
class Progress {
public:
    Progress(bool wanted, double start, double stop, const TimeFormat& format);

    /* The point t, which its row writes as `text`; `last` tells whether it
     * ends the run (for a unit that takes one step size throughout, the
     * sum of the steps, which may lie a rounding before the stop time). */
    void report(double t, const std::string& text, bool last);

    /* Leaves the last line standing on a terminal. */
    void finish();

private:
    static double seconds_since(const timespec& then);

    bool on_;
    bool terminal_;
    double start_;
    double stop_;
    TimeFormat format_;
    timespec began_;
    double drawn_at_ = -1.0;
    int tenths_shown_ = 0;
};

}  // namespace qel_import

#endif
