#include "messages.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "c_locale.h"
#include "supervisor.h"
#include "unit_functions.h"

namespace qel_import {

namespace {

/* Whether a progress line stands unfinished on the terminal; a message
 * first clears it, and the next progress report draws it again. The text
 * of the last one drawn, to draw it again after a row. */
bool progress_line_shown = false;
std::string progress_text;

bool every_message = false;

/* The line's state, noted for the supervisor too (supervisor.h). */
void set_progress_line_shown(bool shown) {
    progress_line_shown = shown;
    note_progress_line(shown);
}

}  // namespace

void clear_progress_line() {
    if (progress_line_shown) {
        fputs("\r\033[K", stderr);
        set_progress_line_shown(false);
    }
}

bool lift_progress_line() {
    const bool shown = progress_line_shown;
    clear_progress_line();
    return shown;
}

void redraw_progress_line() {
    fputs(progress_text.c_str(), stderr);
    set_progress_line_shown(true);
}

void print_every_message(bool all) { every_message = all; }

void logger(fmi2ComponentEnvironment, fmi2String instance, fmi2Status status, fmi2String category,
            fmi2String message, ...) {
    if (status == fmi2OK && !every_message) {
        return;
    }
    clear_progress_line();
    fprintf(stderr, "[%s][%s] %s: ", status_name(status), category != nullptr ? category : "",
            instance != nullptr ? instance : "");
    /* The unit's numbers read as the importer's own do, with a decimal
     * point, even where the unit took a locale of a decimal comma; a
     * message the C locale cannot write (a wide string beyond ASCII) is
     * written in the process's locale, as the unit would have it, rather
     * than lost. */
    va_list ap, as_given;
    va_start(ap, message);
    va_copy(as_given, ap);
    std::string text;
    if (c_vformat(text, message, ap)) {
        fwrite(text.data(), 1, text.size(), stderr);
    } else {
        vfprintf(stderr, message, as_given);
    }
    va_end(as_given);
    va_end(ap);
    fputc('\n', stderr);
}

int fail(const std::string& message) {
    clear_progress_line();
    fprintf(stderr, "qel_import: %s\n", message.c_str());
    return 1;
}

int refuse(const std::string& message) {
    /* The message stays in view, the usage left to --help, as GNU tools
     * point to it. */
    fail(message + "\nTry 'qel_import --help' for more information.");
    return 2;
}

Progress::Progress(bool wanted, double start, double stop, const TimeFormat& format)
    : on_(wanted || isatty(STDERR_FILENO)), terminal_(isatty(STDERR_FILENO)),
      start_(start), stop_(stop), format_(format) {
    clock_gettime(CLOCK_MONOTONIC, &began_);
}

void Progress::report(double t, const std::string& text, bool last) {
    if (!on_) {
        return;
    }
    const double elapsed = seconds_since(began_);
    const double fraction = stop_ > start_ && !last ? (t - start_) / (stop_ - start_) : 1.0;
    if (terminal_) {
        if (elapsed - drawn_at_ < 0.2 && !last) {
            return;
        }
        drawn_at_ = elapsed;
    } else {
        const int tenth = (int)floor(fraction * 10.0 + 1e-9);
        if (tenth <= tenths_shown_) {
            return;
        }
        tenths_shown_ = tenth;
    }
    char figures[64];
    c_snprintf(figures, sizeof figures, " s (%d %%), %.0f s elapsed",
               (int)floor(fraction * 100.0 + 1e-9), elapsed);
    const std::string line =
        "qel_import: t = " + text + " s of " + format_.grid_point(stop_) + figures;
    fprintf(stderr, "%s%s%s", terminal_ ? "\r\033[K" : "", line.c_str(), terminal_ ? "" : "\n");
    set_progress_line_shown(terminal_);
    progress_text = terminal_ ? line : std::string();
}

void Progress::finish() {
    if (progress_line_shown) {
        fputc('\n', stderr);
        set_progress_line_shown(false);
    }
    progress_text.clear();
}

double Progress::seconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - then.tv_sec) + 1e-9 * (double)(now.tv_nsec - then.tv_nsec);
}

}  // namespace qel_import
