/*
 * Loads one named table from a text or MAT file into a new row-major array of doubles. The public
 * function picks a reader by the file name's extension; each reader finds the table, checks its
 * declared size before allocating, and fills the array. The text reader passes line by line
 * through one growing buffer: format line, header search, then values until the declared number is
 * reached. The MAT reader checks the file's structure before matio opens it, then reads column by
 * column and transposes. Failures met while the file is open are recorded, and raised after the
 * cleanup at the end.
 */
#include "ModelicaIO.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <matio.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ModelicaUtilities.h"
#include "matioFileSize.h"
#include "matioFileStructure.h"
#include "matioMessages.h"

/* The readers release everything they hold before they raise an error:
 * the error leaves by a non-local return. */

namespace {

/* Largest table accepted: its elements must be countable in an int. */
bool sizeUsable(long rows, long cols) {
    // Dividing instead of multiplying keeps the test itself from overflowing, and cols > 0 is
    // tested first, so the division is defined. With 1000 columns and a 32-bit int, up to 2147483
    // rows pass.
    return rows > 0 && cols > 0 && rows <= INT_MAX / cols;
}

// The comparison is exact, so "a.mat" and "a.MAT" match while "a.Mat" does not and goes to the
// text reader.
bool hasMatExtension(const char* fileName) {
    const char* dot = strrchr(fileName, '.');
    return dot != nullptr && (strcmp(dot, ".mat") == 0 || strcmp(dot, ".MAT") == 0);
}

/* One whole line of fp into a growing buffer; false at the end of file or
 * when memory runs out (*noMemory). */
bool readLine(FILE* fp, char** line, size_t* capacity, bool* noMemory) {
    // The buffer and its capacity belong to the caller and carry over from line to line. Each call
    // overwrites the previous line, and the caller frees the buffer once after the last call.
    size_t length = 0;
    for (;;) {
        // fgets needs room for one character and the terminator; with a single free byte it could
        // store no text and the loop would make no progress. The capacity runs 256, 512, 1024 and
        // so on.
        if (*capacity - length < 2) {
            size_t grown = *capacity == 0 ? 256 : 2 * *capacity;
            char* p = static_cast<char*>(realloc(*line, grown));
            // The old block stays valid when realloc fails, so *line is left untouched and the
            // caller can still free it.
            if (p == nullptr) {
                *noMemory = true;
                return false;
            }
            *line = p;
            *capacity = grown;
        }
        if (fgets(*line + length, (int)(*capacity - length), fp) == nullptr) {
            // A last line without a line end may fill the buffer exactly, so that the end of file
            // shows up here on the next read. The characters gathered before it still count as a
            // line.
            return length > 0;
        }
        length += strlen(*line + length);
        if (length > 0 && (*line)[length - 1] == '\n') {
            return true;
        }
        if (feof(fp)) {
            return length > 0;
        }
    }
}

/* "double name(rows,cols)" or "float name(rows,cols)": true when the line
 * is a header of that name; *sizeOk tells whether its size is usable. */
bool isHeaderOf(const char* line, const char* name, long* rows, long* cols, bool* sizeOk) {
    // Matches keyword, blanks, name and parenthesis in turn. False means the line is not this
    // table's header and the search goes on; once the name matches the result is true even when
    // the size is bad, so the caller can tell a missing table from an unusable one.
    const char* p = line;
    if (strncmp(p, "double", 6) == 0) {
        p += 6;
    } else if (strncmp(p, "float", 5) == 0) {
        p += 5;
    } else {
        return false;
    }
    if (!isspace((unsigned char)*p)) {
        return false;
    }
    while (isspace((unsigned char)*p)) {
        p++;
    }
    const char* paren = strchr(p, '(');
    if (paren == nullptr) {
        return false;
    }
    const char* end = paren;
    // Trims blanks between the name and the parenthesis, so "double tab (3,2)" still names "tab".
    while (end > p && isspace((unsigned char)end[-1])) {
        end--;
    }
    // The lengths are compared as well as the characters; otherwise a header of "tab" would match
    // a request for "tab1".
    if ((size_t)(end - p) != strlen(name) || strncmp(p, name, (size_t)(end - p)) != 0) {
        return false;
    }
    char* stop = nullptr;
    // strtol reports overflow through errno, which it does not clear on success, so it is reset
    // before the two conversions.
    errno = 0;
    *rows = strtol(paren + 1, &stop, 10);
    while (isspace((unsigned char)*stop)) {
        stop++;
    }
    // stop equal to the start of the number means that no digits were found. *cols is written only
    // when the row count parsed, so the caller's zero remains otherwise.
    bool parsed = errno == 0 && stop != paren + 1 && *stop == ',';
    if (parsed) {
        const char* second = stop + 1;
        *cols = strtol(second, &stop, 10);
        parsed = errno == 0 && stop != second;
    }
    *sizeOk = parsed && sizeUsable(*rows, *cols);
    return true;
}

/* A value separator of the text format. */
bool isSeparator(char c) {
    return isspace((unsigned char)c) || c == ',' || c == ';';
}

/* Reads the values of one data line (its comment removed) into table from
 * *count on, up to total. Returns false with the failure formatted when the
 * line holds text that is not a number, or a value beyond the total. */
bool readValues(const char* line, double* table, size_t total, size_t* count, const char* fileName,
                const char* tableName, long rows, long cols, size_t lineNumber, char* failure,
                size_t failureSize) {
    // Each pass skips separators, converts one number and continues where strtod stopped. A run of
    // separators counts as one, so "1,,2" gives two values, not three.
    for (const char* p = line;;) {
        while (*p != '\0' && isSeparator(*p)) {
            p++;
        }
        if (*p == '\0') {
            return true;
        }
        char* stop = nullptr;
        double value = strtod(p, &stop);
        // A number must end at a separator or at the end of the line: for "1.5abc" strtod stops at
        // the 'a' and the text is rejected as a whole instead of being read as 1.5.
        if (stop == p || (*stop != '\0' && !isSeparator(*stop))) {
            // Extends the quoted text to the next separator so that the message shows the full
            // word, cut to 40 characters when printed.
            const char* end = stop == p ? p : stop;
            while (*end != '\0' && !isSeparator(*end)) {
                end++;
            }
            snprintf(failure, failureSize,
                     "The table \"%s\" in the file \"%s\" holds \"%.*s\" in line %zu, which is not a "
                     "number.\n",
                     tableName, fileName, (int)(end - p < 40 ? end - p : 40), p, lineNumber);
            return false;
        }
        // Tested before the store, so the array is never written past its total elements.
        if (*count == total) {
            snprintf(failure, failureSize,
                     "The table \"%s\" in the file \"%s\" is declared with %ld x %ld values, but line %zu "
                     "holds more.\n",
                     tableName, fileName, rows, cols, lineNumber);
            return false;
        }
        table[(*count)++] = value;
        p = stop;
    }
}

// An empty failure text means success so far; each later stage runs only while it stays empty, and
// the first failure recorded is the one raised.
double* readTextTable(const char* fileName, const char* tableName, size_t* m, size_t* n) {
    FILE* fp = fopen(fileName, "r");
    if (fp == nullptr) {
        ModelicaFormatError("The table file \"%s\" cannot be opened for reading.\n", fileName);
        return nullptr;
    }
    char* line = nullptr;
    size_t capacity = 0;
    size_t lineNumber = 0;
    bool noMemory = false;
    double* table = nullptr;
    long rows = 0;
    long cols = 0;
    char failure[512] = "";

    bool formatLine = readLine(fp, &line, &capacity, &noMemory);
    if (formatLine) {
        lineNumber++;
        /* A UTF-8 byte-order mark may precede the format line. */
        const char* first = strncmp(line, "\xEF\xBB\xBF", 3) == 0 ? line + 3 : line;
        // The character after "#1" must end the line or be white space, so "#10" is not accepted.
        // first[2] is read only after both characters matched, which keeps it inside the string.
        formatLine = strncmp(first, "#1", 2) == 0 && (first[2] == '\0' || isspace((unsigned char)first[2]));
    }
    bool found = false;
    bool sizeOk = false;
    if (!formatLine) {
        snprintf(failure, sizeof failure, "The table file \"%s\" does not begin with the line \"#1\".\n",
                 fileName);
    } else {
        // Lines that are not the wanted header, including other tables' headers and values, are
        // passed over. Testing found first keeps the line after the header unread for the value
        // loop.
        while (!found && readLine(fp, &line, &capacity, &noMemory)) {
            lineNumber++;
            found = isHeaderOf(line, tableName, &rows, &cols, &sizeOk);
        }
        if (!found) {
            snprintf(failure, sizeof failure, "The table \"%s\" is not in the file \"%s\".\n", tableName,
                     fileName);
        } else if (!sizeOk) {
            snprintf(failure, sizeof failure, "The table \"%s\" in the file \"%s\" has no usable size.\n",
                     tableName, fileName);
        }
    }
    if (failure[0] == '\0') {
        // Reached only with a size that isHeaderOf accepted, so both factors are positive and
        // their product fits an int.
        table = static_cast<double*>(malloc((size_t)rows * (size_t)cols * sizeof(double)));
        noMemory = table == nullptr;
        const size_t total = (size_t)rows * (size_t)cols;
        size_t count = 0;
        /* The values run on over lines; the line that completes them must
         * hold no more. */
        while (table != nullptr && failure[0] == '\0' && count < total &&
               readLine(fp, &line, &capacity, &noMemory)) {
            lineNumber++;
            // The comment is cut off before parsing, so a line that is all comment adds no values.
            char* hash = strchr(line, '#');
            if (hash != nullptr) {
                *hash = '\0';
            }
            // The result can be ignored because a false return has also filled failure, which ends
            // the loop.
            readValues(line, table, total, &count, fileName, tableName, rows, cols, lineNumber, failure,
                       sizeof failure);
        }
        if (table != nullptr && failure[0] == '\0' && count < total) {
            snprintf(failure, sizeof failure, "The table \"%s\" in the file \"%s\" ends before all its values.\n",
                     tableName, fileName);
        }
    }
    free(line);
    fclose(fp);
    if (noMemory && failure[0] == '\0') {
        snprintf(failure, sizeof failure, "Not enough memory to read the table \"%s\" from the file \"%s\".\n",
                 tableName, fileName);
    }
    if (failure[0] != '\0') {
        free(table);
        ModelicaError(failure);
        return nullptr;
    }
    *m = (size_t)rows;
    *n = (size_t)cols;
    return table;
}

/* Reads count values of var from start on (stride apart) as doubles,
 * whatever the real numeric class the file stores them in. */
int readAsDoubles(mat_t* mat, matvar_t* var, double* out, void* scratch, int start, int stride, int count) {
    // Doubles go straight into out. Other classes are read into scratch in their stored width and
    // widened one by one; 64-bit integers beyond 2^53 may be rounded.
    if (var->class_type == MAT_C_DOUBLE) {
        return Mat_VarReadDataLinear(mat, var, out, start, stride, count);
    }
    int rc = Mat_VarReadDataLinear(mat, var, scratch, start, stride, count);
    for (int i = 0; rc == 0 && i < count; i++) {
        switch (var->class_type) {
        case MAT_C_SINGLE: out[i] = static_cast<const float*>(scratch)[i]; break;
        case MAT_C_INT8: out[i] = static_cast<const int8_t*>(scratch)[i]; break;
        case MAT_C_UINT8: out[i] = static_cast<const uint8_t*>(scratch)[i]; break;
        case MAT_C_INT16: out[i] = static_cast<const int16_t*>(scratch)[i]; break;
        case MAT_C_UINT16: out[i] = static_cast<const uint16_t*>(scratch)[i]; break;
        case MAT_C_INT32: out[i] = static_cast<const int32_t*>(scratch)[i]; break;
        case MAT_C_UINT32: out[i] = static_cast<const uint32_t*>(scratch)[i]; break;
        case MAT_C_INT64: out[i] = (double)static_cast<const int64_t*>(scratch)[i]; break;
        case MAT_C_UINT64: out[i] = (double)static_cast<const uint64_t*>(scratch)[i]; break;
        default: rc = -1; break;
        }
    }
    return rc;
}

// Lists the same classes that readAsDoubles can convert; a class added to one needs adding to the
// other. Complex matrices are refused whatever their class.
bool isRealNumeric(const matvar_t* var) {
    switch (var->class_type) {
    case MAT_C_DOUBLE:
    case MAT_C_SINGLE:
    case MAT_C_INT8:
    case MAT_C_UINT8:
    case MAT_C_INT16:
    case MAT_C_UINT16:
    case MAT_C_INT32:
    case MAT_C_UINT32:
    case MAT_C_INT64:
    case MAT_C_UINT64:
        return !var->isComplex;
    default:
        return false;
    }
}

double* readMatTable(const char* fileName, const char* tableName, size_t* m, size_t* n) {
    matioRouteMessages();
    /* The library would trust the file's lengths and allocate what they
     * claim. */
    char why[256];
    if (!matioFileStructureFits(fileName, why, sizeof why)) {
        ModelicaFormatError("The table file \"%s\" is corrupted: %s.\n", fileName, why);
        return nullptr;
    }
    mat_t* mat = Mat_Open(fileName, MAT_ACC_RDONLY);
    if (mat == nullptr) {
        ModelicaFormatError("The table file \"%s\" cannot be opened for reading.\n", fileName);
        return nullptr;
    }
    const char* failure = nullptr;
    double* table = nullptr;
    double* column = nullptr;
    void* scratch = nullptr;
    size_t rows = 0;
    size_t cols = 0;
    matvar_t* var = Mat_VarReadInfo(mat, tableName);
    if (var == nullptr) {
        // The messages use numbered arguments because the final call passes the file name first
        // and the table name second, while the text names them in the other order.
        failure = "The table \"%2$s\" is not in the file \"%1$s\".\n";
    } else if (var->rank != 2 || !isRealNumeric(var)) {
        failure = "The table \"%2$s\" in the file \"%1$s\" is not a real matrix.\n";
    } else {
        rows = var->dims[0];
        cols = var->dims[1];
        // The limit matters for the reading below as well: it keeps every start offset j * rows
        // and the count rows within the int parameters of readAsDoubles.
        if (rows == 0 || cols == 0 || rows > (size_t)INT_MAX / cols) {
            failure = "The table \"%2$s\" in the file \"%1$s\" has no usable size.\n";
        } else if (!matioValuesFitFile(mat, var, nullptr)) {
            failure = "The table \"%2$s\" in the file \"%1$s\" declares more values than the file holds.\n";
        }
    }
    if (failure == nullptr) {
        table = static_cast<double*>(malloc(rows * cols * sizeof(double)));
        column = static_cast<double*>(malloc(rows * sizeof(double)));
        /* Room for a column in any numeric class: none is wider than a
         * double. */
        scratch = malloc(rows * sizeof(double));
        if (table == nullptr || column == nullptr || scratch == nullptr) {
            failure = "Not enough memory to read the table \"%2$s\" from the file \"%1$s\".\n";
        }
    }
    /* Column by column from the file's column-major order into rows. */
    for (size_t j = 0; failure == nullptr && j < cols; j++) {
        if (readAsDoubles(mat, var, column, scratch, (int)(j * rows), 1, (int)rows) != 0) {
            failure = "The table \"%2$s\" in the file \"%1$s\" cannot be read.\n";
            break;
        }
        for (size_t i = 0; i < rows; i++) {
            // With 2 rows and 3 columns, the file's element 3 is row 1 of column 1 (both from 0)
            // and lands in table[1 * 3 + 1], which is index 4.
            table[i * cols + j] = column[i];
        }
    }
    free(scratch);
    free(column);
    Mat_VarFree(var);
    Mat_Close(mat);
    if (failure != nullptr) {
        free(table);
        ModelicaFormatError(failure, fileName, tableName);
        return nullptr;
    }
    *m = rows;
    *n = cols;
    return table;
}

}  // namespace

// The null check comes first because the message and the extension test both use the names. The
// returned array passes to the caller, and *m and *n are set only when a table is returned.
double* ModelicaIO_readRealTable(const char* fileName, const char* tableName, size_t* m, size_t* n, int verbose) {
    if (fileName == nullptr || tableName == nullptr) {
        ModelicaError("readRealTable: the file name and the table name must be given.\n");
        return nullptr;
    }
    if (verbose) {
        ModelicaFormatMessage("... loading \"%s\" from \"%s\"\n", tableName, fileName);
    }
    return hasMatExtension(fileName) ? readMatTable(fileName, tableName, m, n)
                                     : readTextTable(fileName, tableName, m, n);
}
