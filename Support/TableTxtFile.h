/* Reader of text table files.
 *
 * The first line of a text table file is "#1". A table starts with a header
 * line "double name(rows,cols)" and its rows follow, separated by white
 * space; a row may continue over several lines. "##" starts a comment line
 * and '#' ends the data of any line. The matrix is delivered column-major. */
#ifndef QUORVEL_TABLE_TXT_FILE_H
#define QUORVEL_TABLE_TXT_FILE_H

#include <stdio.h>

#include "textLines.h"

class TableTxtFile {
public:
    explicit TableTxtFile(const char* path);
    ~TableTxtFile();
    TableTxtFile(const TableTxtFile&) = delete;
    TableTxtFile& operator=(const TableTxtFile&) = delete;

    /* Rewinds and positions the file right after the header of that table;
     * rows and columns then hold its declared size. A header whose size is
     * not positive or too large is reported and not taken. */
    bool findTable(const char* name);
    /* Reads the rows following the header into out (rows x cols, column-major). */
    bool readData(int rows, int cols, double* out);

    bool isOpen() const { return open_; }
    int nRows() const { return rows_; }
    int nCols() const { return cols_; }

    static void errorMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

private:
    bool parseHeader(const char* name, bool* matches);

    const char* path_;       /* borrowed */
    const char* tableName_;  /* borrowed: the name last searched */
    FILE* fp_;
    TextLine line_;
    bool open_;
    int rows_;
    int cols_;
};

#endif
