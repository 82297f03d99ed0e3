/* The file the CSV rows go to, opened before the unit is loaded and
 * changed only once the run has its first row to write. */
#ifndef QEL_IMPORT_CSV_FILE_H
#define QEL_IMPORT_CSV_FILE_H

#include <stddef.h>
#include <sys/types.h>

#include <string>

#include "removal.h"

namespace qel_import {

class Supervisor;

/* The file the rows go to: standard output, or a file opened (created
 * when missing, and through a link whose target is missing, as a shell's
 * redirection does) before the unit is loaded, so that a path that cannot
 * be written fails the run at once with the system's reason. Its path is
 * resolved then, once: what the unit does to the working directory changes
 * neither the file written nor the one removed. A path that names standard
 * output (/dev/stdout, /dev/fd/1) or its file (the same device and inode,
 * as `--csv out.csv > out.csv` names it) is standard output. A regular
 * file, standard output's too, is locked against another run writing it,
 * also through the one description a shell hands to runs it starts side
 * by side.
 * Nothing in a named file changes until its header is written whole; a
 * file this run created is removed again (by the supervisor) when the run
 * ends before then, however it ends. */
class CsvFile {
public:
    explicit CsvFile(const std::string& path) : path_(path) {}
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;
    ~CsvFile();

    const std::string& name() const;

    /* Opens the file where it is there, or finds that it is not; false
     * with the reason in `error`. What may wait long (a FIFO whose reader
     * has not started, a device) waits here, before the supervisor holds
     * the signals, so that Ctrl-C or SIGTERM ends the wait. Standard output
     * gets a descriptor of its own, and standard output itself then goes to
     * standard error, where what the unit prints there belongs; one that
     * was closed when the importer started (`output_closed`) fails. So
     * does a file that standard error is opened on apart (`> log 2> log`,
     * `--csv log 2>> log`), unless both append: its lines and the rows
     * would write over each other. */
    bool open(bool output_closed, std::string& error);

    /* Makes the file that open() did not find, with the signals held
     * (supervisor.h), telling `supervisor` of it before it is made and
     * once it is; created() then names it. */
    bool make(Supervisor& supervisor, std::string& error);

    /* The descriptor the rows go through, once opened or made. */
    int descriptor() const { return fd_; }

    /* The file this run created, when it did. */
    const Made& created() const { return created_; }

    /* The descriptor for a header of `header_size` bytes and the rows, a
     * regular file written from its start: the one this run made, empty,
     * one that was there cut to the header's length first; -1 with the
     * reason in `error`. A file that was there is left as it was where
     * the header would not fit (past a file-size limit, on a full disk). */
    int start(size_t header_size, std::string& error);

    /* Whether start() empties the file, or cuts it: a regular one, not
     * standard output's. */
    bool emptied_at_start() const { return regular_ && !standard_output_; }

    /* Whether start() cuts a file that was there, whose old bytes the
     * header then writes over. */
    bool written_over_at_start() const { return emptied_at_start() && created_.folder < 0; }

    /* The header is in the file, whole: the file stays, whatever follows. */
    void keep() { kept_ = true; }

    /* Whether the file is one this run created and still removes. */
    bool removed_unless_kept() const { return created_.folder >= 0 && !kept_; }

    /* At the end of a run: false with the reason in `error` where closing
     * the file reports a write that failed (on NFS, or past a disk
     * quota). */
    bool close(std::string& error);

    /* What a failed write of the file says: its name and errno's reason. */
    std::string failure() const;

private:
    static bool where_made(const std::string& path, std::string& folder, std::string& name);
    bool shares_no_offset_with_errors(std::string& error) const;
    bool lock(std::string& error);
    std::string refusal_by_the_lock() const;

    std::string path_;
    int fd_ = -1;
    bool standard_output_ = false;
    /* Whether open() found no file, which make() makes. */
    bool missing_ = false;
    bool regular_ = false;
    /* Whether this run took the file's locks (lock_for_a_run, csv_lock.h). */
    bool locked_ = false;
    Made created_;
    bool kept_ = false;
};

}  // namespace qel_import

#endif
