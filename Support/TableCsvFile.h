/* Reader of comma-separated table files, and the CSV line grammar shared
 * with the CSV matrix data files.
 *
 * Each line is one row. After the line end and surrounding white space are
 * removed and every run of white space or control characters has become one
 * blank, a number is read (0 where none can be read), one character is
 * skipped, and so on to the end of the line. A comma, semicolon or blank thus
 * separates numbers, an empty field gives 0 and a text field one 0 per
 * character. Shorter rows are filled with 0 up to the longest row. */
#ifndef QUORVEL_TABLE_CSV_FILE_H
#define QUORVEL_TABLE_CSV_FILE_H

#include <stdint.h>
#include <stdio.h>

enum CsvReadStatus {
    CSV_READ_OK = 0,
    CSV_READ_NO_MEMORY = 4,
    CSV_READ_TOO_LARGE = 5
};

/* Reads every line of fp from its start. On success *matrix is a new
 * column-major buffer (standard allocator, at least one element) of
 * rows x cols doubles; rows x cols never exceeds INT_MAX. */
CsvReadStatus csvReadMatrix(FILE* fp, int64_t* rows, int64_t* cols, double** matrix);

class TableCsvFile {
public:
    explicit TableCsvFile(const char* path);
    ~TableCsvFile();
    TableCsvFile(const TableCsvFile&) = delete;
    TableCsvFile& operator=(const TableCsvFile&) = delete;

    /* The whole file as a new column-major buffer that the caller frees;
     * status 0, or 4 (no memory) or 5 (too large) with a null result. */
    double* readData(int* status, double* ignored);

    bool isOpen() const { return open_; }
    int nRows() const { return (int)rows_; }
    int nCols() const { return (int)cols_; }

    static void errorMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

private:
    char* path_;
    FILE* fp_;
    bool open_;
    int64_t rows_;
    int64_t cols_;
};

#endif
