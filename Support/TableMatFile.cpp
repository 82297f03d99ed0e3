/*
 * Finds a numeric table in a MAT-file by name, where dots lead into nested structures, and copies
 * its values out. The constructor checks the file's structure before opening it; findTable then
 * locates the variable and checks its declared size, and readData fetches the values from the
 * file. A table inside a structure belongs to that structure, so structure_ and isField_ decide
 * what may be freed. A new search releases the variables of the previous one.
 */
#include "TableMatFile.h"

#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "matioFileSize.h"
#include "matioFileStructure.h"
#include "matioMessages.h"
#include "supportMessages.h"

namespace {
/* Longest part of a dotted name; longer parts cannot name a variable. */
constexpr size_t kNamePartSize = 1024;

/* Copies the part of a dotted name that starts at *p and moves *p past its
 * dot; false when there is no further part. */
bool nextPart(const char** p, char (&part)[kNamePartSize]) {
    // A null *p marks the end of the name. "a.b" yields "a", then "b", and the third call returns
    // false.
    if (*p == nullptr) {
        return false;
    }
    const char* dot = strchr(*p, '.');
    size_t length = dot != nullptr ? (size_t)(dot - *p) : strlen(*p);
    if (length >= kNamePartSize) {
        length = kNamePartSize - 1;
    }
    memcpy(part, *p, length);
    part[length] = '\0';
    *p = dot != nullptr ? dot + 1 : nullptr;
    return true;
}

// Only a 1x1 structure has a single element, so that index 0 in locate is unambiguous. The rank is
// tested before the two dimensions are read.
bool isScalarStructure(const matvar_t* var) {
    return var->class_type == MAT_C_STRUCT && var->rank == 2 && var->dims[0] == 1 && var->dims[1] == 1;
}
}  // namespace

void TableMatFile::errorMsg(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    supportVMessage(fmt, ap);
    va_end(ap);
}

TableMatFile::TableMatFile(const char* path)
    : path_(path), tableName_(nullptr), mat_(nullptr), structure_(nullptr), table_(nullptr),
      open_(false), isField_(false), rows_(0), cols_(0) {
    // Done before the first library call, so that messages from opening the file are routed too.
    matioRouteMessages();
    /* The library would trust the file's lengths and allocate what they
     * claim. */
    char why[256];
    if (!matioFileStructureFits(path, why, sizeof why)) {
        errorMsg("TableMatFile:: File \"%s\" is corrupted: %s.\n", path, why);
        return;
    }
    mat_ = Mat_Open(path, MAT_ACC_RDONLY);
    if (mat_ == nullptr) {
        errorMsg("TableMatFile:: Unable to open file: \"%s\"\n", path);
        return;
    }
    open_ = true;
}

TableMatFile::~TableMatFile() {
    releaseVariables();
    if (mat_ != nullptr) {
        Mat_Close(mat_);
    }
}

// Freeing a structure also frees its fields, and table_ may be one of them or the structure
// itself. Freeing both would release the same memory twice.
void TableMatFile::releaseVariables() {
    if (structure_ != nullptr) {
        Mat_VarFree(structure_);
    } else if (table_ != nullptr) {
        Mat_VarFree(table_);
    }
    structure_ = nullptr;
    table_ = nullptr;
    isField_ = false;
}

// Leaves a field alone, since its structure owns it; releaseVariables frees it with the structure.
// After a top-level table is freed, readData returns false until the next findTable.
void TableMatFile::freeTable() {
    if (!isField_ && table_ != nullptr) {
        Mat_VarFree(table_);
        table_ = nullptr;
    }
}

// For "s.t.m" it reads the header of s, then steps to field t and field m. The result is owned by
// this object: through structure_ if the top-level variable is a structure, otherwise through
// table_.
matvar_t* TableMatFile::locate(const char* name) {
    const char* rest = name;
    char part[kNamePartSize];
    if (!nextPart(&rest, part)) {
        return nullptr;
    }
    matvar_t* var = Mat_VarReadInfo(mat_, part);
    if (var == nullptr || var->class_type != MAT_C_STRUCT) {
        return var;
    }
    // Recorded before the descent, so that the structure is still released when a field is
    // missing.
    structure_ = var;
    isField_ = true;
    // The scalar test comes first, so that no name part is consumed at a variable that cannot be
    // entered.
    while (isScalarStructure(var) && nextPart(&rest, part)) {
        var = Mat_VarGetStructField(var, part, MAT_BY_NAME, 0);
        if (var == nullptr) {
            return nullptr;
        }
    }
    return var;
}

// With verify the table must be a real double matrix of rank 2, and a failed search is reported.
// Without it a missing table stays silent, but size errors are still reported.
bool TableMatFile::findTable(const char* name, bool verify) {
    releaseVariables();
    tableName_ = name;
    rows_ = 0;
    cols_ = 0;
    if (!open_ || name == nullptr) {
        return false;
    }
    table_ = locate(name);
    bool found = table_ != nullptr;
    if (found && verify) {
        if (table_->rank != 2) {
            errorMsg("TableMatFile:: Table (%s) is not the required rank > 2.\n", name);
            found = false;
        } else if (table_->class_type != MAT_C_DOUBLE) {
            errorMsg("TableMatFile:: Table (%s) is not the required double precision type.\n", name);
            found = false;
        } else if (table_->isComplex) {
            errorMsg("TableMatFile:: Table (%s) can not be complex.\n", name);
            found = false;
        }
    }
    if (found) {
        size_t rows = table_->rank >= 1 ? table_->dims[0] : 0;
        size_t cols = table_->rank >= 2 ? table_->dims[1] : 1;
        // Testing cols for 0 first protects the division. The limit keeps rows * cols within int.
        if (rows == 0 || cols == 0 || rows > (size_t)INT_MAX / cols) {
            errorMsg("TableMatFile:: Table (%s) has an invalid size in file: %s\n", name, path_);
            found = false;
        } else if (!matioValuesFitFile(mat_, table_, isField_ ? structure_ : nullptr)) {
            /* A corrupted header: its values would be read past the end. */
            errorMsg("TableMatFile:: Table (%s) declares (%zu,%zu) values, more than file %s holds.\n", name,
                     rows, cols, path_);
            found = false;
        } else {
            rows_ = (int)rows;
            cols_ = (int)cols;
        }
    }
    if (!found && verify) {
        errorMsg("TableMatFile:: Table (%s) not found in file: %s\n", name, path_);
    }
    return found;
}

// Needs a preceding findTable and room for rows * cols values in out, which is filled
// column-major. On failure out may already hold the rows read so far.
bool TableMatFile::readData(int rows, int cols, double* out) {
    if (table_ == nullptr || rows <= 0 || cols <= 0) {
        return false;
    }
    double* row = static_cast<double*>(malloc((size_t)cols * sizeof(double)));
    if (row == nullptr) {
        errorMsg("TableMatFile:: Not enough memory available to store array in memory.\n");
        return false;
    }
    int read = 0;
    for (; read < rows; read++) {
        // Reads one row by starting at element read and stepping by rows, which must therefore be
        // the variable's row count. With 3 rows and 2 columns, row 1 takes elements 1 and 4.
        if (Mat_VarReadDataLinear(mat_, table_, row, read, rows, cols) != 0) {
            break;
        }
        for (int j = 0; j < cols; j++) {
            // The cast makes the index size_t arithmetic, so the product cannot overflow int.
            out[read + (size_t)j * rows] = row[j];
        }
    }
    free(row);
    if (read < rows) {
        errorMsg("TableMatFile:: Table (%s) defined as (%d,%d), but only %d rows found.\n",
                 tableName_ != nullptr ? tableName_ : "", rows, cols, read);
        return false;
    }
    return true;
}
