/*
 * Finds a named matrix in a text table file and parses its rows into the caller's array. The
 * constructor opens the file and accepts it by its first line; findTable then scans from the top
 * for the header, and readData goes on from the file position that search left. A successful
 * findTable must therefore come directly before readData. Both use the one line buffer line_,
 * which each read overwrites.
 */
#include "TableTxtFile.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "supportMessages.h"

namespace {

const char kHeaderKeyword[] = "double ";
constexpr size_t kHeaderKeywordLength = sizeof kHeaderKeyword - 1;

// The '(' required here lets parseHeader use its strchr result without a null check.
bool isHeader(const char* text) {
    return strncmp(text, kHeaderKeyword, kHeaderKeywordLength) == 0 && strchr(text, '(') != nullptr;
}

/* A decimal int of the size text, with its sign; false when there is none or
 * it does not fit. */
bool parseInt(const char* text, const char** end, int* value) {
    char* stop = nullptr;
    errno = 0;
    long v = strtol(text, &stop, 10);
    // Where long is wider than int, the INT bounds catch what ERANGE does not, such as 3000000000.
    if (stop == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
        return false;
    }
    *value = (int)v;
    *end = stop;
    return true;
}

/* Rows and columns from the text after '(' with every blank removed:
 * "rows,cols" followed by anything. */
bool parseSize(const char* afterParen, int* rows, int* cols) {
    char compact[64];
    size_t n = 0;
    // "3, 2) # x" becomes "3,2)#x" and gives 3 and 2, since each number ends at the first
    // character that is no digit.
    for (const char* p = afterParen; *p != '\0' && n < sizeof compact - 1; p++) {
        if (*p != ' ' && *p != '\t') {
            compact[n++] = *p;
        }
    }
    compact[n] = '\0';
    const char* p = compact;
    if (!parseInt(p, &p, rows) || *p != ',') {
        return false;
    }
    return parseInt(p + 1, &p, cols);
}

// The product is formed in 64 bits: 65536 x 32768 is 2147483648, one above INT_MAX, and is refused
// although both factors fit an int.
bool sizeUsable(int rows, int cols) {
    return rows > 0 && cols > 0 && (long long)rows * cols <= INT_MAX;
}

}  // namespace

void TableTxtFile::errorMsg(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    supportVMessage(fmt, ap);
    va_end(ap);
}

TableTxtFile::TableTxtFile(const char* path)
    : path_(path), tableName_(nullptr), fp_(nullptr), open_(false), rows_(0), cols_(0) {
    fp_ = fopen(path, "rb");
    if (fp_ == nullptr) {
        errorMsg("TableTxtFile:: Unable to open file: \"%s\"\n", path);
        return;
    }
    TextLineStatus status = readTextLine(fp_, &line_);
    // An empty file leaves the object not open without a message.
    if (status == TEXT_LINE_END_OF_FILE) {
        return;
    }
    if (status == TEXT_LINE_READ) {
        trimLineEnd(&line_);
        if (strcmp(line_.text, "#1") == 0) {
            open_ = true;
            return;
        }
    }
    errorMsg("TableTxtFile:: Invalid file format: \"%s\"\n", path);
}

TableTxtFile::~TableTxtFile() {
    if (fp_ != nullptr) {
        fclose(fp_);
    }
    freeTextLine(&line_);
}

// matches reports the name alone and the return value adds a usable size, so findTable can tell
// another table from a bad header of the wanted one.
bool TableTxtFile::parseHeader(const char* name, bool* matches) {
    const char* text = line_.text;
    const char* paren = strchr(text, '(');
    const char* nameStart = text + kHeaderKeywordLength;
    const char* nameEnd = paren;
    while (nameEnd > nameStart && isspace((unsigned char)nameEnd[-1])) {
        nameEnd--;
    }
    size_t length = (size_t)(nameEnd - nameStart);
    *matches = strlen(name) == length && strncmp(nameStart, name, length) == 0;
    if (!*matches) {
        return false;
    }
    int rows = 0;
    int cols = 0;
    if (!parseSize(paren + 1, &rows, &cols) || !sizeUsable(rows, cols)) {
        errorMsg("TableTxtFile:: Table (%s) has an invalid size in file: \"%s\"\n", name, path_);
        return false;
    }
    rows_ = rows;
    cols_ = cols;
    return true;
}

bool TableTxtFile::findTable(const char* name) {
    tableName_ = name;
    if (!open_ || name == nullptr) {
        return false;
    }
    rewind(fp_);
    while (readTextLine(fp_, &line_) == TEXT_LINE_READ) {
        if (!isHeader(line_.text)) {
            continue;
        }
        trimLineEnd(&line_);
        bool matches = false;
        bool usable = parseHeader(name, &matches);
        // The first header with this name decides, even when its size is bad; a later one of the
        // same name is not reached.
        if (matches) {
            return usable;
        }
    }
    return false;
}

bool TableTxtFile::readData(int rows, int cols, double* out) {
    int row = 0;
    int col = 0;
    while (row < rows && readTextLine(fp_, &line_) == TEXT_LINE_READ) {
        if (isHeader(line_.text)) {
            break;
        }
        trimLineEnd(&line_);
        char* text = line_.text;
        if (text[0] == '#' && text[1] == '#') {
            continue;
        }
        char* hash = strchr(text, '#');
        if (hash != nullptr) {
            *hash = '\0';
        }
        const char* p = text;
        while (row < rows) {
            char* end = nullptr;
            double value = strtod(p, &end);
            // No number here means either blanks up to the line end, and the row stays open for
            // the next line, or other text. With 4 columns, "1 2 abc" gives 1 2 0 0.
            if (end == p) {
                while (isspace((unsigned char)*p)) {
                    p++;
                }
                if (*p != '\0') {
                    /* Text that is no number completes the row with zeros. */
                    for (; col < cols; col++) {
                        out[row + (size_t)col * rows] = 0.0;
                    }
                    row++;
                    col = 0;
                }
                break;
            }
            // With 3 rows, the value at row 1, col 1 (both counted from 0) goes to 1 + 1 * 3 = 4.
            out[row + (size_t)col * rows] = value;
            p = end;
            if (++col == cols) {
                /* The rest of the line is dropped; the next row starts on the
                 * next line. */
                row++;
                col = 0;
                break;
            }
        }
    }
    // row counts completed rows, so a last row cut short by the next header or the file's end is
    // not in the number reported.
    if (row < rows) {
        errorMsg("TableTxtFile:: Table (%s) defined as (%d,%d), but only %d rows found.\n",
                 tableName_ != nullptr ? tableName_ : "", rows, cols, row);
        return false;
    }
    return true;
}
