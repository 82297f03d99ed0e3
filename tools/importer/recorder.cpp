#include "recorder.h"

#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>

#include "c_locale.h"
#include "messages.h"
#include "write_all.h"

namespace qel_import {

namespace {

/* What a file that is not a regular one is, as a message names it. */
const char* file_kind(int fd, const struct stat& st) {
    if (S_ISFIFO(st.st_mode)) return "a pipe";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (isatty(fd)) return "a terminal";
    return "a device";
}

/* A CSV cell of text: one holding a comma, a quote or a line break (a
 * matrix element's name such as "R[1,2]", a String's value) is quoted,
 * its quotes doubled, as RFC 4180 writes it. */
void append_text(std::string& row, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        row += text;
        return;
    }
    row += '"';
    for (char c : text) {
        row += c;
        if (c == '"') {
            row += '"';
        }
    }
    row += '"';
}

/* A value's cell: a Real in the shortest text that reads back as the
 * same double (0.98798275, not 0.98798275000000124), as a reader of the
 * CSV file parses it, a NaN without its sign bit, which no reader keeps,
 * and the infinities as inf and -inf; an Integer or an Enumeration as a
 * whole number (1000000, not the double's 1e+06); a Boolean as 0 or 1; a
 * String as its text. */
void append_value(std::string& row, VariableType type, const Value& value) {
    char cell[32];
    std::to_chars_result written = {cell, std::errc()};
    switch (type) {
    case VariableType::String:
        append_text(row, value.text);
        return;
    case VariableType::Integer:
    case VariableType::Boolean:
        written = std::to_chars(cell, cell + sizeof cell, (long long)value.number);
        break;
    default:
        if (isnan(value.number)) {
            row += "nan";
            return;
        }
        written = std::to_chars(cell, cell + sizeof cell, value.number);
    }
    row.append(cell, written.ptr);
}

/* One row: the time, then the chosen variables, read from the unit first
 * so that a failed read writes nothing; false naming the variable the
 * unit did not give in `error`. */
bool format_row(const Functions& f, fmi2Component c, const std::string& time,
                const std::vector<Target>& outputs, std::vector<Value>& values, std::string& row,
                std::string& error) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!read_value(f, c, outputs[i], values[i])) {
            error = "cannot read " + outputs[i].label + " from the unit at t = " + time;
            return false;
        }
    }
    row = time;
    for (size_t i = 0; i < outputs.size(); ++i) {
        row += ',';
        append_value(row, outputs[i].type, values[i]);
    }
    row += '\n';
    return true;
}

}  // namespace

Recorder::Recorder(CsvFile& csv, const Functions& f, fmi2Component c,
                   const std::vector<Target>& outputs, const TimeFormat& format)
    : csv_(csv), f_(f), c_(c), outputs_(outputs), format_(format), values_(outputs.size()) {}

bool Recorder::start(std::string& error) {
    for (size_t i = 0; i < outputs_.size(); ++i) {
        if (!read_value(f_, c_, outputs_[i], values_[i])) {
            error = "cannot read " + outputs_[i].label + " from the unit";
            return false;
        }
    }
    line_ = "time";
    for (const Target& target : outputs_) {
        line_ += ',';
        append_text(line_, target.label);
    }
    line_ += "\n";
    if ((fd_ = csv_.start(line_.size(), error)) < 0) {
        return false;
    }
    /* The same terminal as standard error's, whatever the descriptors'
     * numbers: the same character device. */
    struct stat rows, messages;
    shares_terminal_ = isatty(fd_) && isatty(STDERR_FILENO) && fstat(fd_, &rows) == 0 &&
                       fstat(STDERR_FILENO, &messages) == 0 && rows.st_rdev == messages.st_rdev;
    checked_ = fstat(fd_, &rows) == 0 && S_ISREG(rows.st_mode);
    crc_ = crc32(0, nullptr, 0);
    if (!put(line_, error)) {
        return false;
    }
    header_written_ = true;
    csv_.keep();
    return true;
}

bool Recorder::point_row(double k, double t, double next, std::string& error) {
    if (!write_row(format_.row_time(k, t, last_row_, next), error)) {
        return false;
    }
    last_point_ = t;
    return true;
}

bool Recorder::stop_row(double reached, std::string& error) {
    return reached > last_row_ && reached > last_point_
               ? write_row(format_.stopped_at(reached), error)
               : true;
}

bool Recorder::finish(std::string& error) {
    struct stat st;
    const std::string file = csv_.name() == "standard output"
                                 ? std::string("the file of standard output")
                                 : "the CSV file " + csv_.name();
    if (fd_ >= 0 && fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 0) {
        error = file + " was removed during the run (it or its folder): its rows are lost";
        return false;
    }
    if (fd_ >= 0 && checked_ && !holds_what_was_written()) {
        error = file + " was cut or written over during the run (by another program, or by a "
                       "shell emptying it for another run): it does not hold the rows as they "
                       "were written";
        return false;
    }
    return csv_.close(error);
}

bool Recorder::holds_what_was_written() const {
    const off_t end = lseek(fd_, 0, SEEK_CUR);
    struct stat st;
    if (first_byte_ < 0 || end < 0 || fstat(fd_, &st) != 0) return true;
    /* Another's bytes among the rows (a descriptor shared, or one that
     * appends), or the file cut after the last row. */
    if ((uint64_t)(end - first_byte_) != bytes_ || st.st_size < end) return false;
    /* A hole where rows were: the file was cut, and the rows after the
     * cut went on at their offset. (The offset, which others may share,
     * is put back.) */
    const off_t hole = lseek(fd_, first_byte_, SEEK_HOLE);
    lseek(fd_, end, SEEK_SET);
    if (hole >= 0 && hole < end) return false;
    /* The rows themselves, read back through a descriptor of its own; a
     * file this run may not read is judged by the above alone. */
    const int fd = open(("/proc/self/fd/" + std::to_string(fd_)).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    unsigned long crc = crc32(0, nullptr, 0);
    std::vector<char> buffer(1 << 16);
    off_t at = first_byte_;
    bool unread = false;
    while (at < end && !unread) {
        const size_t want = (size_t)std::min<off_t>(end - at, (off_t)buffer.size());
        const ssize_t n = pread(fd, buffer.data(), want, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            /* Cut meanwhile (the end), or unreadable. */
            unread = n < 0;
            break;
        }
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), (uInt)n);
        at += n;
    }
    close(fd);
    return unread || crc == crc_;
}

bool Recorder::write_row(const std::string& time, std::string& error) {
    if (!format_row(f_, c_, time, outputs_, values_, line_, error)) {
        return false;
    }
    if (!put(line_, error)) {
        return false;
    }
    last_row_ = c_strtod(time.c_str(), nullptr);
    last_time_ = time;
    return true;
}

bool Recorder::put(const std::string& text, std::string& error) {
    /* In one call where the system takes it so: a signal that ends the
     * importer then finds every line written whole. */
    size_t done = 0;
    const bool lifted = shares_terminal_ && lift_progress_line();
    const bool written = write_all(fd_, text.data(), text.size(), done);
    if (lifted) {
        redraw_progress_line();
    }
    if (written && checked_) {
        crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(text.data()), (uInt)text.size());
        bytes_ += text.size();
        if (first_byte_ < 0) {
            /* Where the header went: at the file's end, for one opened to
             * append. */
            const off_t end = lseek(fd_, 0, SEEK_CUR);
            first_byte_ = end >= (off_t)text.size() ? end - (off_t)text.size() : -1;
            checked_ = first_byte_ >= 0;
        }
    }
    if (written) {
        return true;
    }
    error = csv_.failure();
    const std::string whole =
        !header_written_     ? std::string("nothing of this run")
        : last_time_.empty() ? std::string("the header alone")
                             : "the header and the rows up to t = " + last_time_;
    struct stat st = {};
    const bool regular = fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && !header_written_ && csv_.removed_unless_kept()) {
        error += "; it held nothing of this run, and is removed";
    } else if (regular) {
        /* The part of the row that went out is cut off again, so that no
         * cut number reads as a value (a full disk left 35.713,2.71067). */
        const off_t end = done > 0 ? lseek(fd_, 0, SEEK_CUR) : 0;
        if (done > 0 && (end < (off_t)done || ftruncate(fd_, end - (off_t)done) != 0)) {
            error += "; it keeps " + whole + ", then " +
                     (header_written_ ? "a row" : "the header") +
                     " cut short: cutting it back failed (" + strerror(errno) + ")";
        } else {
            error += "; it keeps " + whole;
        }
    } else if (done > 0) {
        error += "; " + (header_written_ ? whole + " went out whole, then a row"
                                         : std::string("the header went out")) +
                 " cut short: " + file_kind(fd_, st) + " cannot be cut back";
    } else if (header_written_) {
        error += "; " + whole + " went out whole";
    }
    return false;
}

}  // namespace qel_import
