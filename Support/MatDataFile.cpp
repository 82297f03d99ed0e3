/*
 * Keeps the real double matrices of a MAT file in memory as a list of named entries, each stored
 * column-major. loadFile fills the list from the file through matio, addMatrix appends copies of
 * the caller's data, and saveFile writes the entries out. Lookups go by name through findMatrix,
 * and getMatrix converts to row-major on the way out. Adding sets modified_, which makes the
 * destructor save before it releases the entries.
 */
#include "MatDataFile.h"

#include <limits.h>
#include <matio.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "CsvDataFile.h"
#include "matioFileSize.h"
#include "matioFileStructure.h"
#include "matioMessages.h"
#include "quorvelUtilities.h"
#include "supportMessages.h"

namespace {

// Dividing avoids a product that could overflow. For 65536 x 32768 the limit is INT_MAX / 32768 =
// 65535, so the size is refused; its 2147483648 elements would not fit an int. The zero test on
// cols must come before the division.
bool sizeUsable(size_t rows, size_t cols) {
    return rows > 0 && cols > 0 && rows <= (size_t)INT_MAX / cols;
}

// Copes with an entry whose name or data was never allocated, as appendEntry leaves it when memory
// runs out.
void freeEntry(MatDataEntry* entry) {
    if (entry != nullptr) {
        free(entry->name);
        free(entry->data);
        free(entry);
    }
}

const char kNoMemory[] = "MatDataFile:: Not enough memory available to store array in memory.\n";

}  // namespace

void MatDataFile::errorMsg(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    supportVMessage(fmt, ap);
    va_end(ap);
}

MatDataFile::MatDataFile(const char* fileName)
    : fileName_(getExpandedPath(fileName != nullptr ? fileName : "")), append_(false), loaded_(false),
      modified_(false), entries_(nullptr), nEntries_(0) {}

MatDataFile::~MatDataFile() {
    // Saving comes first because saveFile reads the entries that are freed below.
    if (modified_) {
        saveFile();
    }
    for (int k = 0; k < nEntries_; k++) {
        freeEntry(entries_[k]);
    }
    free(entries_);
    free(fileName_);
}

/* A new entry of zeros after the existing ones. */
bool MatDataFile::appendEntry(const char* name, int rows, int cols) {
    MatDataEntry* entry = static_cast<MatDataEntry*>(calloc(1, sizeof(MatDataEntry)));
    MatDataEntry** grown = static_cast<MatDataEntry**>(realloc(entries_, (nEntries_ + 1) * sizeof(MatDataEntry*)));
    if (grown != nullptr) {
        // Stored even if the entry itself could not be allocated: after a successful realloc the
        // old pointer may no longer be used. The larger array does no harm, since nEntries_ counts
        // only finished entries.
        entries_ = grown;
    }
    if (entry != nullptr) {
        entry->name = strdup(name);
        entry->data = static_cast<double*>(calloc((size_t)rows * (size_t)cols, sizeof(double)));
        entry->rows = rows;
        entry->cols = cols;
    }
    if (grown == nullptr || entry == nullptr || entry->name == nullptr || entry->data == nullptr) {
        freeEntry(entry);
        errorMsg("%s", kNoMemory);
        return false;
    }
    entries_[nEntries_++] = entry;
    return true;
}

int MatDataFile::findMatrix(const char* name) const {
    if (name == nullptr) {
        return -1;
    }
    // The match is exact, including case, and the first entry wins when a name occurs more than
    // once.
    for (int k = 0; k < nEntries_; k++) {
        if (strcmp(entries_[k]->name, name) == 0) {
            return k;
        }
    }
    return -1;
}

bool MatDataFile::loadFile() {
    matioRouteMessages();
    /* The library would trust the file's lengths and allocate what they
     * claim. */
    char why[256];
    if (!matioFileStructureFits(fileName_, why, sizeof why)) {
        errorMsg("MatDataFile:: File \"%s\" is corrupted: %s.\n", fileName_, why);
        return false;
    }
    mat_t* mat = Mat_Open(fileName_, MAT_ACC_RDONLY);
    if (mat == nullptr) {
        errorMsg("MatDataFile:: Unable to open file: \"%s\"\n", fileName_);
        return false;
    }
    const int first = nEntries_;
    // The first pass reads headers only and creates zeroed entries. Variables that are complex,
    // not of class double or not two-dimensional are passed over silently, while a matrix with an
    // unusable size is reported and the others still load.
    for (matvar_t* info = Mat_VarReadNextInfo(mat); info != nullptr; info = Mat_VarReadNextInfo(mat)) {
        if (info->name != nullptr && info->rank == 2 && info->class_type == MAT_C_DOUBLE && !info->isComplex) {
            if (!sizeUsable(info->dims[0], info->dims[1])) {
                errorMsg("MatDataFile:: Matrix \"%s\" in file \"%s\" has no usable size (%zu,%zu).\n", info->name,
                         fileName_, info->dims[0], info->dims[1]);
            } else if (!matioValuesFitFile(mat, info, nullptr)) {
                /* A corrupted header: its values would be read past the end. */
                errorMsg("MatDataFile:: Matrix \"%s\" in file \"%s\" declares (%zu,%zu) values, more than the "
                         "file holds.\n",
                         info->name, fileName_, info->dims[0], info->dims[1]);
            } else {
                appendEntry(info->name, (int)info->dims[0], (int)info->dims[1]);
            }
        }
        Mat_VarFree(info);
    }
    // The second pass starts at first, so entries that existed before this load are not read
    // again.
    for (int k = first; k < nEntries_; k++) {
        MatDataEntry* entry = entries_[k];
        matvar_t* var = Mat_VarReadInfo(mat, entry->name);
        double* row = static_cast<double*>(malloc((size_t)entry->cols * sizeof(double)));
        if (row == nullptr) {
            errorMsg("%s", kNoMemory);
        }
        /* Rows after a failed read stay 0. */
        for (int i = 0; var != nullptr && row != nullptr && i < entry->rows; i++) {
            // Start i, stride rows and cols elements pick one row out of column-major data: in a 2
            // x 3 matrix, row 1 consists of the elements 1, 3 and 5.
            if (Mat_VarReadDataLinear(mat, var, row, i, entry->rows, entry->cols) != 0) {
                break;
            }
            for (int j = 0; j < entry->cols; j++) {
                entry->data[i + (size_t)j * entry->rows] = row[j];
            }
        }
        free(row);
        Mat_VarFree(var);
    }
    Mat_Close(mat);
    if (nEntries_ == 0) {
        errorMsg("MatDataFile:: Invalid file: \"%s\"\n", fileName_);
        return false;
    }
    loaded_ = true;
    return true;
}

bool MatDataFile::addMatrix(const char* name, int rows, int cols, const double* data) {
    if (name == nullptr || strlen(name) > MAT_DATA_FILE_ADDED_NAME_MAX) {
        /* A cut name would be written, and later looked up in vain. */
        errorMsg("MatDataFile:: Matrix name \"%s\" is longer than %d characters; the matrix is not added.\n",
                 name != nullptr ? name : "", MAT_DATA_FILE_ADDED_NAME_MAX);
        return false;
    }
    if (rows <= 0 || cols <= 0 || !sizeUsable((size_t)rows, (size_t)cols) || data == nullptr) {
        errorMsg("MatDataFile:: Matrix \"%s\" has no usable size (%d,%d); the matrix is not added.\n", name, rows,
                 cols);
        return false;
    }
    if (!appendEntry(name, rows, cols)) {
        return false;
    }
    MatDataEntry* entry = entries_[nEntries_ - 1];
    for (int i = 0; i < rows; i++) {
        for (int j = 0; j < cols; j++) {
            // The caller's data is row-major and is copied, so it need not outlive the call. In a
            // 2 x 3 matrix, element (1,0) moves from data[3] to position 1.
            entry->data[i + (size_t)j * rows] = data[(size_t)i * cols + j];
        }
    }
    modified_ = true;
    return true;
}

int MatDataFile::saveFile() {
    // Makes sure that the file exists before matio opens it. When appending, "r+b" keeps the
    // present content and "wb" is used only if that fails; otherwise "wb" empties the file.
    FILE* fp = append_ ? fopen(fileName_, "r+b") : nullptr;
    if (fp == nullptr) {
        fp = fopen(fileName_, "wb");
    }
    if (fp != nullptr) {
        fclose(fp);
    }
    matioRouteMessages();
    /* Appending reads the existing file first. */
    char why[256];
    if (!matioFileStructureFits(fileName_, why, sizeof why)) {
        errorMsg("MatDataFile:: File \"%s\" is corrupted: %s; nothing is written.\n", fileName_, why);
        return 0;
    }
    /* An empty file opened for writing takes MAT version 4 variables. */
    mat_t* mat = Mat_Open(fileName_, MAT_ACC_RDWR);
    if (mat == nullptr) {
        errorMsg("MatDataFile:: Unable to open file for writing: \"%s\"\n", fileName_);
        return 0;
    }
    for (int k = 0; k < nEntries_; k++) {
        MatDataEntry* entry = entries_[k];
        size_t dims[2] = {(size_t)entry->rows, (size_t)entry->cols};
        // With the last argument 0 matio makes its own copy of the values, so freeing the variable
        // below leaves the entry's data alone.
        matvar_t* var = Mat_VarCreate(entry->name, MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims, entry->data, 0);
        if (var == nullptr) {
            errorMsg("MatDataFile:: Error creating variable for: \"%s\"\n", entry->name);
            continue;
        }
        Mat_VarWrite(mat, var, MAT_COMPRESSION_NONE);
        Mat_VarFree(var);
    }
    Mat_Close(mat);
    modified_ = false;
    return 1;
}

bool MatDataFile::getMatrix(const char* name, int rows, int cols, double* out) const {
    int k = findMatrix(name);
    if (k < 0) {
        // The output is zeroed even when the name is unknown, so the caller does not go on with
        // uninitialized values.
        zeroMatrix(rows, cols, out);
        errorMsg("MatDataFile:: Matrix \"%s\" not found in file: \"%s\"\n", name != nullptr ? name : "", fileName_);
        return false;
    }
    const MatDataEntry* entry = entries_[k];
    return copyMatrixOut(entry->data, entry->rows, entry->cols, rows, cols, out, fileName_);
}

int MatDataFile::getMatrixSize(const char* name, int size[2]) const {
    int k = findMatrix(name);
    if (k < 0) {
        // A missing matrix is reported as 1 x 1 along with the result 0; getMatrix called with
        // that size then writes a single 0.
        size[0] = 1;
        size[1] = 1;
        errorMsg("MatDataFile:: Matrix \"%s\" not found in file: \"%s\"\n", name != nullptr ? name : "", fileName_);
        return 0;
    }
    size[0] = entries_[k]->rows;
    size[1] = entries_[k]->cols;
    return 1;
}
