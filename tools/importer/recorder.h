/* The recorder of a run: it writes the CSV file, the header of the chosen
 * variables' names and then a row of their values at every communication
 * point and where the model stopped, each row reaching the file whole as
 * it is made. The loop asks it for the rows; every cell's text is made
 * here and, for the times, by time_format.h. */
#ifndef QEL_IMPORT_RECORDER_H
#define QEL_IMPORT_RECORDER_H

#include <math.h>
#include <stdint.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "csv_file.h"
#include "fmi2_types.h"
#include "time_format.h"
#include "unit_functions.h"

namespace qel_import {

/* Every row reaches the file as it is written, whole: a run stopped
 * from outside keeps the rows computed before, and a file that cannot
 * take them fails the run rather than losing them. A write that fails
 * (a full disk, or a file-size limit) cuts a regular file back to its
 * last whole row, which its message names; a pipe or a terminal cannot
 * be cut back, and its message says so where a row went out cut short.
 * Each call answers false with the reason in `error` when the unit or the
 * file fails. */
class Recorder {
public:
    /* The rows of `outputs`, read from the unit `c`, into `csv`. */
    Recorder(CsvFile& csv, const Functions& f, fmi2Component c, const std::vector<Target>& outputs,
             const TimeFormat& format);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    /* Every chosen variable is read once before the CSV is emptied: one the
     * unit does not have leaves the file as it was, or none. Then the file
     * is emptied and gets its header. */
    bool start(std::string& error);

    /* The row of the k-th communication point t, its time reading later
     * than the last row's and earlier than `next`, the point after t
     * (INFINITY after the last one). */
    bool point_row(double k, double t, double next, std::string& error);

    /* The row of the model's stop at `reached`, written only where the
     * stop lies past the last point both as computed and as written (its
     * time read back from its text), so that the times as read increase
     * whether or not the stop is a communication point. A stop no later
     * than either has its row already: the 3rd point of 0.7 is
     * 2.0999999999999996, written 2.1, where the model stops at 2.1; the
     * 17th of 0.1 is 1.7000000000000002, written 1.7, where it stops at
     * 1.7000000000000002; from -1 in steps of 0.3 the 4th point is
     * -0.10000000000000009, written -0.1, and a stop at
     * -0.10000000000000007 adds no row. */
    bool stop_row(double reached, std::string& error);

    /* The time of the last row as it is written, for the messages. */
    const std::string& last_time() const { return last_time_; }

    /* The text the row of the k-th point t would have, were it written
     * next (see point_row), and that of a time the model stopped at. */
    std::string time_text(double k, double t, double next) const {
        return format_.row_time(k, t, last_row_, next);
    }
    std::string stop_time_text(double reached) const { return format_.stopped_at(reached); }

    /* At the end of a run: false where the file the rows went to was
     * removed while they were written (it, or its folder), which loses
     * them all; where another program cut it or wrote over the rows (the
     * shell that empties a file for a second run redirected into it), or
     * appended to it past them; or where closing it reports a failed
     * write. Standard error's lines among the rows, where it is the same
     * file (`> run.log 2>&1`), are what the user chose. */
    bool finish(std::string& error);

private:
    /* What a regular file holds at the end of the run. */
    enum class Found { Rows, CutOrWrittenOver, AppendedTo };

    /* Empties the file and writes the header (start()). */
    bool start_file(std::string& error);
    bool write_row(const std::string& time, std::string& error);
    /* Whether a regular file still holds what this run wrote, where it
     * wrote it, and nothing past it that the run did not write. */
    Found what_the_file_holds() const;
    /* Notes where `text`, just written, landed: the header, and where
     * standard error shares the file, every row. It is looked for from
     * `before`, the offset before its write, or where that was not read
     * (-1), from the last row's end. */
    void note_landed(const std::string& text, off_t before);
    off_t where_landed(const std::string& text, off_t from, off_t end);
    /* Writes `text`, whole or, where the file fails, not at all; in a
     * regular file, whole also where a signal comes that ends the run,
     * which then ends it after the write. */
    bool put(const std::string& text, std::string& error);
    bool put_now(const std::string& text, std::string& error);

    CsvFile& csv_;
    const Functions& f_;
    fmi2Component c_;
    const std::vector<Target> outputs_;
    const TimeFormat format_;
    std::vector<Value> values_;
    int fd_ = -1;
    /* Whether the rows go to the terminal that shows the progress line. */
    bool shares_terminal_ = false;
    /* Whether the file is a regular one, whose write the system completes:
     * a signal that ends the run waits for the row written. */
    bool whole_rows_ = false;
    std::string line_;
    /* The last row's time as read from its text, and as computed. */
    double last_row_ = -INFINITY;
    double last_point_ = -INFINITY;
    /* What the file holds whole: the header, and the last row's time. */
    bool header_written_ = false;
    std::string last_time_;
    /* What this run wrote to a regular file, to be found there at the
     * end: where it starts, how many bytes, and their CRC-32. */
    bool checked_ = false;
    off_t first_byte_ = -1;
    uint64_t bytes_ = 0;
    unsigned long crc_ = 0;
    /* The file's size as the run began to write it: one written over in
     * place (`1<> out.csv`) keeps what lay past the rows. */
    off_t size_at_start_ = 0;
    /* Where standard error is the same file, its lines come between the
     * rows, and the rows are pieces, each found where its write landed
     * (the ordinary file holds them in one). For each gap between two
     * pieces, `gaps_` holds the bytes of the rows since the gap before
     * and the gap's size, as LEB128 counts: two or three bytes where a
     * unit logs a line at every step. */
    bool shares_errors_ = false;
    std::string gaps_;
    uint64_t since_gap_ = 0;
    /* Where standard error shares the file: where the last write ended,
     * and whether a write landed before that (the file cut under a
     * descriptor that appends). */
    off_t rows_end_ = -1;
    bool landed_back_ = false;
    /* Whether the next row is found from the offset before its write,
     * where lines came before the last one. */
    bool look_before_ = false;
    /* The file opened for reading, once where_landed() has had to look
     * (kUnreadable where it cannot be), and what it read there. */
    static constexpr int kNotOpened = -1, kUnreadable = -2;
    int reader_ = kNotOpened;
    std::string read_;
};

}  // namespace qel_import

#endif
