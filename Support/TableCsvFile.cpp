/*
 * Reads a text file of numbers into one column-major matrix. Lines are parsed into separately
 * growing rows first, because the column count is known only after the longest row has been seen;
 * then the rows are copied into a zero-filled buffer and freed. TableCsvFile wraps this for a file
 * it opens by path, keeps the size of the last read and reports failures as messages. A read
 * starts by rewinding, so it can be repeated on the same open file.
 */
#include "TableCsvFile.h"

#include <ctype.h>
#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "supportMessages.h"
#include "textLines.h"

namespace {

struct CsvRow {
    double* values = nullptr;
    int64_t count = 0;
    int64_t capacity = 0;
};

struct CsvRows {
    CsvRow* rows = nullptr;
    int64_t count = 0;
    int64_t capacity = 0;
};

// Also resets the struct to empty, so that it holds no dangling pointers.
void freeRows(CsvRows* rows) {
    for (int64_t i = 0; i < rows->count; i++) {
        free(rows->rows[i].values);
    }
    free(rows->rows);
    *rows = CsvRows();
}

// Capacity grows 8, 16, 32 and so on. If realloc fails, the row still owns its old values and
// freeRows releases them.
bool appendValue(CsvRow* row, double value) {
    if (row->count == row->capacity) {
        int64_t capacity = row->capacity == 0 ? 8 : 2 * row->capacity;
        double* values = static_cast<double*>(realloc(row->values, (size_t)capacity * sizeof(double)));
        if (values == nullptr) {
            return false;
        }
        row->values = values;
        row->capacity = capacity;
    }
    row->values[row->count++] = value;
    return true;
}

// The returned pointer holds only until the next call, since realloc may move the rows. Null means
// no memory, with the existing rows intact.
CsvRow* appendRow(CsvRows* rows) {
    if (rows->count == rows->capacity) {
        int64_t capacity = rows->capacity == 0 ? 16 : 2 * rows->capacity;
        CsvRow* grown = static_cast<CsvRow*>(realloc(rows->rows, (size_t)capacity * sizeof(CsvRow)));
        if (grown == nullptr) {
            return nullptr;
        }
        rows->rows = grown;
        rows->capacity = capacity;
    }
    // realloc leaves new entries uninitialised, so the row must be cleared before appendValue
    // reads its capacity.
    CsvRow* row = &rows->rows[rows->count++];
    *row = CsvRow();
    return row;
}

/* Turns every run of white space or control characters into one blank and
 * removes them at both ends; the line end is already gone. */
void collapseBlanks(char* text) {
    char* out = text;
    bool pendingBlank = false;
    for (const char* p = text; *p != '\0'; p++) {
        // The character tests are undefined for negative values, which a plain char can have.
        unsigned char c = (unsigned char)*p;
        if (isspace(c) || iscntrl(c)) {
            // A run at the start is dropped because nothing has been written yet, and one at the
            // end because its blank is never flushed. A blank is written only after a character
            // was dropped, so out cannot overtake p. "  1,\t\t2 " becomes "1, 2".
            pendingBlank = out != text;
            continue;
        }
        if (pendingBlank) {
            *out++ = ' ';
            pendingBlank = false;
        }
        *out++ = *p;
    }
    *out = '\0';
}

// "1,,2" gives 1, 0, 2, while "1,2," gives just 1 and 2, since skipping the last comma reaches the
// end. An empty line adds no values but remains a row, later filled with 0.
bool parseLine(char* text, CsvRow* row) {
    text[strcspn(text, "\r\n")] = '\0';
    collapseBlanks(text);
    size_t length = strlen(text);
    size_t pos = 0;
    while (pos < length) {
        char* end = nullptr;
        double value = strtod(text + pos, &end);
        if (end == text + pos) {
            value = 0.0;
        } else {
            pos = (size_t)(end - text);
        }
        if (!appendValue(row, value)) {
            return false;
        }
        // Skips the separator after a number, or the character that could not be read; without it
        // unreadable text would loop forever.
        pos++;
    }
    return true;
}

}  // namespace

CsvReadStatus csvReadMatrix(FILE* fp, int64_t* rowsOut, int64_t* colsOut, double** matrix) {
    *matrix = nullptr;
    *rowsOut = 0;
    *colsOut = 0;
    CsvRows rows;
    TextLine line;
    CsvReadStatus status = CSV_READ_OK;
    rewind(fp);
    for (;;) {
        TextLineStatus read = readTextLine(fp, &line);
        if (read == TEXT_LINE_END_OF_FILE) {
            break;
        }
        CsvRow* row = read == TEXT_LINE_READ ? appendRow(&rows) : nullptr;
        if (row == nullptr || !parseLine(line.text, row)) {
            status = CSV_READ_NO_MEMORY;
            break;
        }
    }
    freeTextLine(&line);
    int64_t cols = 0;
    for (int64_t i = 0; i < rows.count; i++) {
        if (rows.rows[i].count > cols) {
            cols = rows.rows[i].count;
        }
    }
    *rowsOut = rows.count;
    *colsOut = cols;
    // Dividing avoids overflow in the product, and cols > 0 avoids division by zero. With 100000
    // columns the limit is 21474 rows.
    if (status == CSV_READ_OK && cols > 0 && rows.count > INT_MAX / cols) {
        status = CSV_READ_TOO_LARGE;
    }
    if (status == CSV_READ_OK) {
        size_t elements = (size_t)(rows.count * cols);
        // Zeroed memory supplies the padding of short rows. Asking for at least one element makes
        // null mean no memory even for an empty file.
        double* data = static_cast<double*>(calloc(elements > 0 ? elements : 1, sizeof(double)));
        if (data == nullptr) {
            status = CSV_READ_NO_MEMORY;
        } else {
            for (int64_t i = 0; i < rows.count; i++) {
                for (int64_t j = 0; j < rows.rows[i].count; j++) {
                    // Column-major position: with 3 rows, i = 1 and j = 2 go to element 7.
                    data[i + j * rows.count] = rows.rows[i].values[j];
                }
            }
            *matrix = data;
        }
    }
    freeRows(&rows);
    return status;
}

void TableCsvFile::errorMsg(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    supportVMessage(fmt, ap);
    va_end(ap);
}

TableCsvFile::TableCsvFile(const char* path)
    : path_(strdup(path != nullptr ? path : "")), fp_(nullptr), open_(false), rows_(0), cols_(0) {
    // Binary mode leaves line ends as they are; parseLine cuts at the first CR or LF.
    fp_ = fopen(path_ != nullptr ? path_ : "", "rb");
    if (fp_ == nullptr) {
        errorMsg("TableCsvFile:: Unable to open file: \"%s\"\n", path != nullptr ? path : "");
        return;
    }
    open_ = true;
}

TableCsvFile::~TableCsvFile() {
    free(path_);
    if (fp_ != nullptr) {
        fclose(fp_);
    }
}

double* TableCsvFile::readData(int* status, double* /*ignored*/) {
    double* matrix = nullptr;
    rows_ = 0;
    cols_ = 0;
    // The constructor has already reported the failed open, so only the status is set here.
    if (!open_) {
        *status = (int)CSV_READ_NO_MEMORY;
        return nullptr;
    }
    CsvReadStatus read = csvReadMatrix(fp_, &rows_, &cols_, &matrix);
    if (read == CSV_READ_NO_MEMORY) {
        errorMsg("Not enough memory available to read matrix\nfrom file \"%s\".\n", path_);
    } else if (read == CSV_READ_TOO_LARGE) {
        // The size found stays in rows_ and cols_ although no matrix is returned.
        errorMsg("TableCsvFile:: Table in file \"%s\" is too large (%lld rows, %lld columns).\n",
                 path_, (long long)rows_, (long long)cols_);
    }
    *status = (int)read;
    return matrix;
}
