/*
 * Holds the one matrix of a CSV file and hands it out in whatever size the caller asks for. The
 * constructor expands the name and opens the file, loadFile parses it into a column-major array,
 * and getMatrix passes that array to copyMatrixOut, which turns it row-major. A load has to come
 * before the queries, because they use whatever is stored and do not trigger one themselves.
 */
#include "CsvDataFile.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "TableCsvFile.h"
#include "quorvelUtilities.h"
#include "supportMessages.h"

void CsvDataFile::errorMsg(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    supportVMessage(fmt, ap);
    va_end(ap);
}

void zeroMatrix(int rows, int cols, double* out) {
    if (out != nullptr && rows > 0 && cols > 0) {
        memset(out, 0, (size_t)rows * (size_t)cols * sizeof(double));
    }
}

bool copyMatrixOut(const double* columnMajor, int64_t storedRows, int64_t storedCols, int rows, int cols,
                   double* out, const char* fileName) {
    zeroMatrix(rows, cols, out);
    if (out != nullptr && columnMajor != nullptr) {
        int64_t commonRows = rows < storedRows ? rows : storedRows;
        int64_t commonCols = cols < storedCols ? cols : storedCols;
        for (int64_t i = 0; i < commonRows; i++) {
            for (int64_t j = 0; j < commonCols; j++) {
                // For a stored 2 x 3 matrix, element (0,1) lies at 0 + 1 * 2 = 2 and goes to out[0
                // * 3 + 1], the second value of the first row.
                out[i * cols + j] = columnMajor[i + j * storedRows];
            }
        }
    }
    if (rows == storedRows && cols == storedCols) {
        return true;
    }
    supportMessage("DataFiles :: Variable size(%d,%d) is inconsistent with csv file data in:\n   %s!\n", rows, cols,
                   fileName);
    return false;
}

CsvDataFile::CsvDataFile(const char* fileName)
    : fileName_(getExpandedPath(fileName != nullptr ? fileName : "")), fp_(nullptr), open_(false), loaded_(false),
      rows_(0), cols_(0), matrix_(nullptr) {
    fp_ = fopen(fileName_ != nullptr ? fileName_ : "", "rb");
    if (fp_ == nullptr) {
        errorMsg("CsvDataFile:: Unable to open file: \"%s\"\n", fileName_ != nullptr ? fileName_ : "");
        return;
    }
    open_ = true;
}

CsvDataFile::~CsvDataFile() {
    if (fp_ != nullptr) {
        fclose(fp_);
    }
    free(matrix_);
    free(fileName_);
}

bool CsvDataFile::loadFile() {
    if (!open_) {
        return false;
    }
    // The old matrix and its sizes are dropped first, so a failed read leaves an empty object and
    // not stale data.
    free(matrix_);
    matrix_ = nullptr;
    rows_ = 0;
    cols_ = 0;
    loaded_ = false;
    int64_t rows = 0;
    int64_t cols = 0;
    double* matrix = nullptr;
    CsvReadStatus status = csvReadMatrix(fp_, &rows, &cols, &matrix);
    if (status == CSV_READ_NO_MEMORY) {
        errorMsg("Not enough memory available to read matrix\nfrom file \"%s\".\n", fileName_);
        return false;
    }
    if (status == CSV_READ_TOO_LARGE) {
        errorMsg("CsvDataFile:: Matrix in file \"%s\" is too large (%lld rows, %lld columns).\n", fileName_,
                 (long long)rows, (long long)cols);
        return false;
    }
    matrix_ = matrix;
    rows_ = rows;
    cols_ = cols;
    loaded_ = true;
    return true;
}

// Before a successful load the stored size is 0 x 0, so a request for a positive size gets zeros,
// the size message and false.
bool CsvDataFile::getMatrix(int rows, int cols, double* out) const {
    return copyMatrixOut(matrix_, rows_, cols_, rows, cols, out, fileName_);
}

void CsvDataFile::getMatrixSize(int size[2]) const {
    size[0] = (int)rows_;
    size[1] = (int)cols_;
}
