#include "recorder.h"

#include <errno.h>
#include <math.h>
#include <signal.h>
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
#include "whole_rows.h"
#include "write_all.h"

namespace qel_import {

namespace {

/* The most bytes looked through for a write that another's came between
 * (a line or a few, each as long as a log's line may be). */
constexpr off_t kLookedFor = 1 << 16;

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

/* A count as LEB128: seven bits a byte, the lowest first, each byte but
 * the last with its top bit set. */
void append_count(std::string& to, uint64_t n) {
    do {
        const unsigned char low = n & 0x7f;
        n >>= 7;
        to += (char)(n != 0 ? low | 0x80 : low);
    } while (n != 0);
}

uint64_t next_count(const std::string& from, size_t& at) {
    uint64_t n = 0;
    for (int shift = 0; at < from.size(); shift += 7) {
        const unsigned char byte = (unsigned char)from[at++];
        n |= (uint64_t)(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) break;
    }
    return n;
}

/* A file read in order from an offset on, in large reads whatever the
 * pieces asked for, for the CRC-32 of some of its bytes. */
class ReadBack {
public:
    ReadBack(int fd, off_t at) : fd_(fd), at_(at), buffer_(1 << 16) {}

    /* Passes over the next `n` bytes. */
    void skip(uint64_t n) {
        const uint64_t held = std::min<uint64_t>(n, held_);
        next_ += held;
        held_ -= held;
        at_ += (off_t)(n - held);
    }

    /* Adds the next `n` bytes to `crc`; false where the file ends before
     * them (it was cut meanwhile) or cannot be read (unreadable()). */
    bool take(uint64_t n, unsigned long& crc) {
        while (n > 0) {
            if (held_ == 0 && !fill()) return false;
            const uInt part = (uInt)std::min<uint64_t>(n, held_);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer_.data() + next_), part);
            next_ += part;
            held_ -= part;
            n -= part;
        }
        return true;
    }

    bool unreadable() const { return unreadable_; }

private:
    bool fill() {
        for (;;) {
            const ssize_t n = pread(fd_, buffer_.data(), buffer_.size(), at_);
            if (n < 0 && errno == EINTR) continue;
            unreadable_ = n < 0;
            if (n <= 0) return false;
            at_ += n;
            next_ = 0;
            held_ = (size_t)n;
            return true;
        }
    }

    int fd_;
    /* The offset of the next read, and the bytes read and not yet used. */
    off_t at_;
    std::vector<char> buffer_;
    size_t next_ = 0;
    size_t held_ = 0;
    bool unreadable_ = false;
};

}  // namespace

Recorder::Recorder(CsvFile& csv, const Functions& f, fmi2Component c,
                   const std::vector<Target>& outputs, const TimeFormat& format)
    : csv_(csv), f_(f), c_(c), outputs_(outputs), format_(format), values_(outputs.size()) {}

Recorder::~Recorder() {
    if (reader_ >= 0) close(reader_);
}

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
    /* From the emptying of a regular file (one that was there is cut to
     * the header's length) until its header is written whole, no signal
     * that can be held ends the run: one in between would leave the file
     * without its old rows and no header in their place. One that comes
     * meanwhile ends it after the header. A fault's signals are the
     * process's own, and not held; nor is any where nothing is emptied (a
     * pipe, whose reader may keep the write waiting). */
    sigset_t held, before;
    sigemptyset(&held);
    if (csv_.emptied_at_start()) {
        sigfillset(&held);
        for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
            sigdelset(&held, fault);
        }
    }
    sigprocmask(SIG_BLOCK, &held, &before);
    const bool started = start_file(error);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return started;
}

bool Recorder::start_file(std::string& error) {
    if ((fd_ = csv_.start(line_.size(), error)) < 0) {
        return false;
    }
    /* The same terminal as standard error's, whatever the descriptors'
     * numbers: the same character device. */
    struct stat rows, messages;
    shares_terminal_ = isatty(fd_) && isatty(STDERR_FILENO) && fstat(fd_, &rows) == 0 &&
                       fstat(STDERR_FILENO, &messages) == 0 && rows.st_rdev == messages.st_rdev;
    checked_ = fstat(fd_, &rows) == 0 && S_ISREG(rows.st_mode);
    whole_rows_ = checked_;
    size_at_start_ = checked_ ? rows.st_size : 0;
    /* The same file as standard error's, checked once: its lines then
     * come among the rows, from the unit's log and the progress line,
     * through the rows' own offset (standard error opened on it apart was
     * refused as the file was opened, csv_file.h). */
    shares_errors_ = checked_ && fstat(STDERR_FILENO, &messages) == 0 &&
                     S_ISREG(messages.st_mode) && messages.st_dev == rows.st_dev &&
                     messages.st_ino == rows.st_ino;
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
    const Found found = fd_ >= 0 && checked_ ? what_the_file_holds() : Found::Rows;
    if (found == Found::CutOrWrittenOver) {
        error = file + " was cut or written over during the run (by another program, or by a "
                       "shell emptying it for another run): it does not hold the rows as they "
                       "were written";
        return false;
    }
    if (found == Found::AppendedTo) {
        error = file + " was appended to during the run (by another program): it holds bytes "
                       "after the rows that this run did not write";
        return false;
    }
    return csv_.close(error);
}

Recorder::Found Recorder::what_the_file_holds() const {
    const off_t offset = lseek(fd_, 0, SEEK_CUR);
    struct stat st;
    if (first_byte_ < 0 || offset < 0 || fstat(fd_, &st) != 0) return Found::Rows;
    off_t rows_end = rows_end_;
    /* Where the file ends, as the run left it. */
    off_t end = size_at_start_;
    if (!shares_errors_) {
        /* Another's bytes among the rows (a descriptor shared, or one that
         * appends). */
        if ((uint64_t)(offset - first_byte_) != bytes_) return Found::CutOrWrittenOver;
        rows_end = offset;
    } else {
        if (landed_back_) return Found::CutOrWrittenOver;
        /* Standard error's last line, where it came after the last row:
         * its offset is where that line ended, shared with the rows or
         * appending. */
        end = std::max(end, lseek(STDERR_FILENO, 0, SEEK_CUR));
    }
    end = std::max(end, rows_end);
    /* Cut after the last row, or written past the end the run left. */
    if (st.st_size < end) return Found::CutOrWrittenOver;
    if (st.st_size > end) return Found::AppendedTo;
    /* A hole where rows were: the file was cut, and the rows after the
     * cut went on at their offset. (The offset, which others may share,
     * is put back.) */
    const off_t hole = lseek(fd_, first_byte_, SEEK_HOLE);
    lseek(fd_, offset, SEEK_SET);
    if (hole >= 0 && hole < end) return Found::CutOrWrittenOver;
    /* The rows themselves, read back through a descriptor of its own; a
     * file this run may not read is judged by the above alone. */
    const int fd = open(("/proc/self/fd/" + std::to_string(fd_)).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Found::Rows;
    unsigned long crc = crc32(0, nullptr, 0);
    ReadBack file(fd, first_byte_);
    bool whole = true;
    for (size_t at = 0; whole && at < gaps_.size();) {
        const uint64_t rows = next_count(gaps_, at);
        whole = file.take(rows, crc);
        file.skip(next_count(gaps_, at));
    }
    whole = whole && file.take(since_gap_, crc);
    close(fd);
    if (file.unreadable()) return Found::Rows;
    return whole && crc == crc_ ? Found::Rows : Found::CutOrWrittenOver;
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

/* Where `text`, just written, landed, where the offset after it stands
 * at `end` and it landed at `from` or after: where another's write
 * through the same description came between the row's and the look at
 * the offset (another's line of standard error, where it is the same
 * file: a second run's refusal, a process the unit started), the row is
 * not where the offset tells. The file is read there: where it holds the
 * row, that is where it landed, as it does after standard error's lines;
 * else it is looked for in what came since `from`, the last of those
 * bytes as far as kLookedFor. Where the file cannot be read, or the row
 * is not found, it is taken to end where the offset stands (and the file
 * is judged at the end by what can be told without it). */
off_t Recorder::where_landed(const std::string& text, off_t from, off_t end) {
    const off_t size = (off_t)text.size();
    const off_t at_end = end - size;
    if (from < 0 || at_end <= from) return at_end;
    if (reader_ == kNotOpened) {
        reader_ = open(("/proc/self/fd/" + std::to_string(fd_)).c_str(), O_RDONLY | O_CLOEXEC);
        if (reader_ < 0) reader_ = kUnreadable;
    }
    if (reader_ < 0) return at_end;
    /* The row itself first, where it is likeliest to be. */
    std::string& there = read_;
    there.resize(text.size());
    ssize_t got;
    while ((got = pread(reader_, &there[0], there.size(), at_end)) < 0 && errno == EINTR) {
    }
    if (got == (ssize_t)text.size() && there == text) return at_end;
    const off_t first = std::max(from, end - kLookedFor);
    there.resize((size_t)(end - first));
    while ((got = pread(reader_, &there[0], there.size(), first)) < 0 && errno == EINTR) {
    }
    if (got < (ssize_t)text.size()) return at_end;
    const size_t found = there.find(text);
    return found != std::string::npos && found + text.size() <= (size_t)got ? first + (off_t)found
                                                                             : at_end;
}

void Recorder::note_landed(const std::string& text, off_t before) {
    const off_t size = (off_t)text.size();
    /* After the write: at the file's end, for a descriptor that appends,
     * which only the write finds. */
    const off_t end = lseek(fd_, 0, SEEK_CUR);
    if (end < size) {
        checked_ = false;
        return;
    }
    /* Where nothing came between, the offset moved by the write alone:
     * from where it stood before the write, where that was looked at,
     * or else from the last row's end. */
    const off_t from = before >= 0 ? before : rows_end_;
    const off_t at = end - from == size ? from : where_landed(text, from, end);
    const bool header = first_byte_ < 0;
    if (header) {
        first_byte_ = at;
    } else if (at < rows_end_) {
        landed_back_ = true;
    } else if (at > rows_end_) {
        append_count(gaps_, since_gap_);
        append_count(gaps_, (uint64_t)(at - rows_end_));
        since_gap_ = 0;
    }
    /* Lines before this row (a unit that logs at every step): the next
     * row is found from the offset before its write, which they moved,
     * and the file is read only where another's write comes between. */
    look_before_ = !header && at > rows_end_;
    rows_end_ = at + size;
}

bool Recorder::put(const std::string& text, std::string& error) {
    if (!whole_rows_) {
        return put_now(text, error);
    }
    /* A signal that ends the run (Ctrl-C, SIGTERM) waits for the row, and
     * for the cutting back of one that failed (whole_rows.h). */
    row_begins();
    const bool written = put_now(text, error);
    row_ends();
    return written;
}

bool Recorder::put_now(const std::string& text, std::string& error) {
    /* In one call where the system takes it so. */
    size_t done = 0;
    const bool lifted = shares_terminal_ && lift_progress_line();
    /* Where the write is to be found: from the offset before it, which
     * another write through the same description may move before the
     * write or after it, for the header and for a row after standard
     * error's lines; from the row before, for one right after it. */
    const bool noted = checked_ && (first_byte_ < 0 || shares_errors_);
    const off_t before =
        checked_ && (first_byte_ < 0 || (shares_errors_ && look_before_)) ? lseek(fd_, 0, SEEK_CUR)
                                                                          : -1;
    const bool written = write_all(fd_, text.data(), text.size(), done);
    if (lifted) {
        redraw_progress_line();
    }
    if (written && checked_) {
        crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(text.data()), (uInt)text.size());
        bytes_ += text.size();
        /* Where the header went, and where standard error shares the
         * file, every row. */
        if (noted) note_landed(text, before);
        since_gap_ += text.size();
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
    } else if (regular && !header_written_ && csv_.written_over_at_start()) {
        /* Cut to the header's length, it holds the part of the header
         * written and the old bytes after it, which are emptied too. */
        error += "; it keeps nothing of this run, nor what it held before";
        if (ftruncate(fd_, 0) != 0) {
            error += std::string(", but bytes of both: emptying it failed (") + strerror(errno) +
                     ")";
        }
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
