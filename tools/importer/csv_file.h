/* The file the CSV rows go to, opened before the unit is loaded and
 * changed only once the run has its first row to write. */
#ifndef QEL_IMPORT_CSV_FILE_H
#define QEL_IMPORT_CSV_FILE_H

#include <string>

namespace qel_import {

/* The file the rows go to: standard output, or a file opened (created
 * when missing, and through a link whose target is missing, as a shell's
 * redirection does) before the unit is loaded, so that a path that cannot
 * be written fails the run at once with the system's reason. Nothing in
 * it changes until `start` empties it for the header; a file this
 * importer created is removed again when the run ends with an error
 * before its header is written whole, or by a signal before then (a run
 * killed by SIGKILL leaves it empty). */
class CsvFile {
public:
    explicit CsvFile(const std::string& path) : path_(path) {}
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;
    ~CsvFile();

    const std::string& name() const;

    /* Opens the file for writing; false with the reason in `error`. */
    bool open(std::string& error);

    /* The descriptor for the rows, the file emptied first when it is a
     * regular one, and written from its start; -1 with the reason in
     * `error`. */
    int start(std::string& error);

    /* The header is in the file, whole: the file stays, whatever follows. */
    void keep();

    /* Whether the file is one this importer created and still removes. */
    bool removed_unless_kept() const { return !created_.empty() && !kept_; }

    /* What a failed write of the file says: its name and errno's reason. */
    std::string failure() const;

private:
    static bool is_link(const std::string& path);

    std::string path_;
    int fd_ = -1;
    /* The file this importer created, when it did. */
    std::string created_;
    bool kept_ = false;
};

}  // namespace qel_import

#endif
