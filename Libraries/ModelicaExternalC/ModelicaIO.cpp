#include "ModelicaIO.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <matio.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ModelicaUtilities.h"
#include "matioMessages.h"

/* The readers release everything they hold before they raise an error:
 * the error leaves by a non-local return. */

namespace {

/* Largest table accepted: its elements must be countable in an int. */
bool sizeUsable(long rows, long cols) {
    return rows > 0 && cols > 0 && rows <= INT_MAX / cols;
}

bool hasMatExtension(const char* fileName) {
    const char* dot = strrchr(fileName, '.');
    return dot != nullptr && (strcmp(dot, ".mat") == 0 || strcmp(dot, ".MAT") == 0);
}

/* One whole line of fp into a growing buffer; false at the end of file or
 * when memory runs out (*noMemory). */
bool readLine(FILE* fp, char** line, size_t* capacity, bool* noMemory) {
    size_t length = 0;
    for (;;) {
        if (*capacity - length < 2) {
            size_t grown = *capacity == 0 ? 256 : 2 * *capacity;
            char* p = static_cast<char*>(realloc(*line, grown));
            if (p == nullptr) {
                *noMemory = true;
                return false;
            }
            *line = p;
            *capacity = grown;
        }
        if (fgets(*line + length, (int)(*capacity - length), fp) == nullptr) {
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
    while (end > p && isspace((unsigned char)end[-1])) {
        end--;
    }
    if ((size_t)(end - p) != strlen(name) || strncmp(p, name, (size_t)(end - p)) != 0) {
        return false;
    }
    char* stop = nullptr;
    errno = 0;
    *rows = strtol(paren + 1, &stop, 10);
    while (isspace((unsigned char)*stop)) {
        stop++;
    }
    bool parsed = errno == 0 && stop != paren + 1 && *stop == ',';
    if (parsed) {
        const char* second = stop + 1;
        *cols = strtol(second, &stop, 10);
        parsed = errno == 0 && stop != second;
    }
    *sizeOk = parsed && sizeUsable(*rows, *cols);
    return true;
}

double* readTextTable(const char* fileName, const char* tableName, size_t* m, size_t* n) {
    FILE* fp = fopen(fileName, "r");
    if (fp == nullptr) {
        ModelicaFormatError("The table file \"%s\" cannot be opened for reading.\n", fileName);
        return nullptr;
    }
    char* line = nullptr;
    size_t capacity = 0;
    bool noMemory = false;
    double* table = nullptr;
    long rows = 0;
    long cols = 0;
    const char* failure = nullptr;

    bool formatLine = readLine(fp, &line, &capacity, &noMemory) && strncmp(line, "#1", 2) == 0 &&
                      (line[2] == '\0' || isspace((unsigned char)line[2]));
    bool found = false;
    bool sizeOk = false;
    if (!formatLine) {
        failure = "The table file \"%s\" does not begin with the line \"#1\".\n";
    } else {
        while (!found && readLine(fp, &line, &capacity, &noMemory)) {
            found = isHeaderOf(line, tableName, &rows, &cols, &sizeOk);
        }
        if (!found) {
            failure = "The table \"%2$s\" is not in the file \"%1$s\".\n";
        } else if (!sizeOk) {
            failure = "The table \"%2$s\" in the file \"%1$s\" has no usable size.\n";
        }
    }
    size_t count = 0;
    if (failure == nullptr) {
        table = static_cast<double*>(malloc((size_t)rows * (size_t)cols * sizeof(double)));
        noMemory = table == nullptr;
        const size_t total = (size_t)rows * (size_t)cols;
        while (table != nullptr && count < total && readLine(fp, &line, &capacity, &noMemory)) {
            char* hash = strchr(line, '#');
            if (hash != nullptr) {
                *hash = '\0';
            }
            for (char* p = line; count < total;) {
                while (*p != '\0' && (isspace((unsigned char)*p) || *p == ',' || *p == ';')) {
                    p++;
                }
                if (*p == '\0') {
                    break;
                }
                char* stop = nullptr;
                double value = strtod(p, &stop);
                if (stop == p) {
                    break;
                }
                table[count++] = value;
                p = stop;
            }
        }
        if (table != nullptr && count < total) {
            failure = "The table \"%2$s\" in the file \"%1$s\" ends before all its values.\n";
        }
    }
    free(line);
    fclose(fp);
    if (noMemory && failure == nullptr) {
        failure = "Not enough memory to read the table \"%2$s\" from the file \"%1$s\".\n";
    }
    if (failure != nullptr) {
        free(table);
        ModelicaFormatError(failure, fileName, tableName);
        return nullptr;
    }
    *m = (size_t)rows;
    *n = (size_t)cols;
    return table;
}

double* readMatTable(const char* fileName, const char* tableName, size_t* m, size_t* n) {
    matioRouteMessages();
    mat_t* mat = Mat_Open(fileName, MAT_ACC_RDONLY);
    if (mat == nullptr) {
        ModelicaFormatError("The table file \"%s\" cannot be opened for reading.\n", fileName);
        return nullptr;
    }
    const char* failure = nullptr;
    double* table = nullptr;
    double* column = nullptr;
    size_t rows = 0;
    size_t cols = 0;
    matvar_t* var = Mat_VarReadInfo(mat, tableName);
    if (var == nullptr) {
        failure = "The table \"%2$s\" is not in the file \"%1$s\".\n";
    } else if (var->rank != 2 || var->class_type != MAT_C_DOUBLE || var->isComplex) {
        failure = "The table \"%2$s\" in the file \"%1$s\" is not a real double matrix.\n";
    } else {
        rows = var->dims[0];
        cols = var->dims[1];
        if (rows == 0 || cols == 0 || rows > (size_t)INT_MAX / cols) {
            failure = "The table \"%2$s\" in the file \"%1$s\" has no usable size.\n";
        }
    }
    if (failure == nullptr) {
        table = static_cast<double*>(malloc(rows * cols * sizeof(double)));
        column = static_cast<double*>(malloc(rows * sizeof(double)));
        if (table == nullptr || column == nullptr) {
            failure = "Not enough memory to read the table \"%2$s\" from the file \"%1$s\".\n";
        }
    }
    /* Column by column from the file's column-major order into rows. */
    for (size_t j = 0; failure == nullptr && j < cols; j++) {
        if (Mat_VarReadDataLinear(mat, var, column, (int)(j * rows), 1, (int)rows) != 0) {
            failure = "The table \"%2$s\" in the file \"%1$s\" cannot be read.\n";
            break;
        }
        for (size_t i = 0; i < rows; i++) {
            table[i * cols + j] = column[i];
        }
    }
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
