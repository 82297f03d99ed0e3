/* A matrix data file in CSV form: exactly one real matrix, read with the
 * CSV line grammar of the table readers. The file is opened at creation and
 * read at the first query. Matrices leave row-major; inside they are held
 * column-major. */
#ifndef QUORVEL_CSV_DATA_FILE_H
#define QUORVEL_CSV_DATA_FILE_H

#include <stdint.h>
#include <stdio.h>

class CsvDataFile {
public:
    explicit CsvDataFile(const char* fileName);
    ~CsvDataFile();
    CsvDataFile(const CsvDataFile&) = delete;
    CsvDataFile& operator=(const CsvDataFile&) = delete;

    bool loadFile();
    bool delayLoad() { return loaded_ || loadFile(); }
    bool isOpen() const { return open_; }
    /* Copies the matrix into out (rows x cols, row-major), zeros where the
     * file has no element; false when the sizes differ. */
    bool getMatrix(int rows, int cols, double* out) const;
    void getMatrixSize(int size[2]) const;
    const char* getFilename() const { return fileName_; }

    static void errorMsg(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

private:
    char* fileName_;
    FILE* fp_;
    bool open_;
    bool loaded_;
    int64_t rows_;
    int64_t cols_;
    double* matrix_;
};

/* Fills rows x cols of out with zeros and copies the block common to both
 * sizes of a column-major matrix; false (with the size message naming the
 * file) when the sizes differ. Shared by both data-file kinds. */
bool copyMatrixOut(const double* columnMajor, int64_t storedRows, int64_t storedCols, int rows, int cols,
                   double* out, const char* fileName);
/* Zeros rows x cols values of out; nothing for sizes that are not positive. */
void zeroMatrix(int rows, int cols, double* out);

#endif
