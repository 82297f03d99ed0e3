/* Reader of tables in MAT files (versions 4, 5, compressed 7 and 7.3).
 *
 * A table is a real double matrix of rank 2. Its name may be a dotted path
 * into 1 x 1 structures ("tables.road.speed"). The matrix is delivered
 * column-major. */
#ifndef QUORVEL_TABLE_MAT_FILE_H
#define QUORVEL_TABLE_MAT_FILE_H

#include <matio.h>

class TableMatFile {
public:
    explicit TableMatFile(const char* path);
    ~TableMatFile();
    TableMatFile(const TableMatFile&) = delete;
    TableMatFile& operator=(const TableMatFile&) = delete;

    /* Locates the variable; with verify it must be a real double matrix, and
     * every failure is reported. Without verify an absent name is quiet (the
     * search for numbered slices of a table). A variable whose size is not
     * positive or too large is reported and not taken. */
    bool findTable(const char* name, bool verify);
    /* Releases the variable found unless it is a structure field (fields go
     * with their structure). */
    void freeTable();
    /* Reads the variable into out (rows x cols, column-major). */
    bool readData(int rows, int cols, double* out);

    bool isOpen() const { return open_; }
    int nRows() const { return rows_; }
    int nCols() const { return cols_; }

    static void errorMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

private:
    void releaseVariables();
    matvar_t* locate(const char* name);

    const char* path_;       /* borrowed */
    const char* tableName_;  /* borrowed: the name last searched */
    mat_t* mat_;
    matvar_t* structure_;    /* top-level structure when the table is a field */
    matvar_t* table_;
    bool open_;
    bool isField_;
    int rows_;
    int cols_;
};

#endif
