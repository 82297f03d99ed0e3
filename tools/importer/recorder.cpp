#include "recorder.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace qel_import {

namespace {

/* Writes all of `text` to `fd`, in one call where the system takes it so:
 * a signal that ends the importer then finds every line written whole.
 * False with errno's reason. */
bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) {
            return false;
        }
        done += n > 0 ? (size_t)n : 0;
    }
    return true;
}

/* One row: the time, then the chosen variables, read from the unit first
 * so that a failed read writes nothing. */
bool format_row(const Functions& f, fmi2Component c, const std::string& time,
                const std::vector<Target>& outputs, std::vector<double>& values, std::string& row) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!read_value(f, c, outputs[i], values[i])) {
            return false;
        }
    }
    row = time;
    for (double value : values) {
        char cell[40];
        snprintf(cell, sizeof cell, ",%.17g", value);
        row += cell;
    }
    row += '\n';
    return true;
}

/* A CSV header cell: a name holding a comma, a quote or a line break (a
 * matrix element such as "R[1,2]") is quoted, its quotes doubled. */
std::string csv_cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

}  // namespace

Recorder::Recorder(CsvFile& csv, const Functions& f, fmi2Component c,
                   const std::vector<Target>& outputs, const TimeFormat& format)
    : csv_(csv), f_(f), c_(c), outputs_(outputs), format_(format), values_(outputs.size(), 0.0) {}

bool Recorder::start(std::string& error) {
    for (size_t i = 0; i < outputs_.size(); ++i) {
        if (!read_value(f_, c_, outputs_[i], values_[i])) {
            error = "cannot read " + outputs_[i].label + " from the unit";
            return false;
        }
    }
    if ((fd_ = csv_.start(error)) < 0) {
        return false;
    }
    line_ = "time";
    for (const Target& target : outputs_) {
        line_ += "," + csv_cell(target.label);
    }
    if (!write_all(fd_, line_ + "\n")) {
        error = csv_.failure();
        return false;
    }
    return true;
}

bool Recorder::point_row(double t, double next, std::string& error) {
    return write_row(format_.row_time(t, last_row_, next), error);
}

bool Recorder::stop_row(double reached, std::string& error) {
    return reached > last_row_ ? write_row(format_.stopped_at(reached), error) : true;
}

bool Recorder::write_row(const std::string& time, std::string& error) {
    if (!format_row(f_, c_, time, outputs_, values_, line_)) {
        error = "reading the outputs failed";
        return false;
    }
    if (!write_all(fd_, line_)) {
        error = csv_.failure();
        return false;
    }
    last_row_ = strtod(time.c_str(), nullptr);
    return true;
}

}  // namespace qel_import
