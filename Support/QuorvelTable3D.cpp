/*
 * Evaluates a table of three arguments by reducing the dimension: the slices are interpolated at
 * (u1, u2), their results become the second column of u3Values, and a one-argument table over that
 * column is interpolated at u3. delayLoad has to succeed first; until then queries return default
 * values. It cuts the slices out of one array or loads them as separate tables from a file. Both
 * query methods share u3Values: they overwrite its result column and hand it to u3Table again
 * before reading from that table. A plain matrix table read from a file is defined at the end.
 */
#include "QuorvelTable3D.h"

#include <limits.h>
#include <new>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {
int clampIndex(int i, int lo, int hi) {
    return i < lo ? lo : (i > hi ? hi : i);
}
// Room for a slice name with its suffix and terminating null; snprintf cuts longer names to 1023
// characters.
const int kNameBufferSize = 1024;
}  // namespace

// Null pointers and nSlices 0 let releaseSlices run before anything has been built.
QuorvelTable3D::QuorvelTable3D(int interpType_, int interpType3_, int extrapLeft_, int extrapRight_,
                               int extrapLeftZ_, int extrapRightZ_, int extrapLeft3_, int extrapRight3_,
                               int tableType_, const char* descriptor_, const char* tableName_,
                               const char* fileName_, double* array, int* sizes)
    : QuorvelTable(3, interpType_, extrapLeft_, extrapRight_, tableType_, descriptor_, tableName_, fileName_, array,
                   sizes),
      extrapLeftZ(extrapLeftZ_), extrapRightZ(extrapRightZ_), extrapLeft3(extrapLeft3_),
      extrapRight3(extrapRight3_), interpType3(interpType3_), u3Values(nullptr), u3Table(nullptr),
      slices(nullptr), nSlices(0) {
    /* The slices are built at the first query. */
    loaded = false;
}

QuorvelTable3D::~QuorvelTable3D() {
    releaseSlices();
}

// Frees what a complete or an interrupted build left behind. The loop goes by nSlices, the slices
// actually appended, and not by nTables, which may be larger after a failure. Resetting the
// pointers and the count permits repeated calls and a new build.
void QuorvelTable3D::releaseSlices() {
    free(u3Values);
    u3Values = nullptr;
    delete u3Table;
    u3Table = nullptr;
    for (int s = 0; s < nSlices; s++) {
        delete slices[s];
    }
    free(slices);
    slices = nullptr;
    nSlices = 0;
}

// A failed attempt leaves its partial allocations in place with loaded false; the next attempt or
// the destructor releases them.
bool QuorvelTable3D::delayLoad() {
    if (loaded) {
        return true;
    }
    if (loadRefused) {
        return false;
    }
    releaseSlices();
    bool built = isArrayTable() ? buildFromArray() : isFileTable() ? buildFromFile() : false;
    loaded = built && nSlices > 0;
    if (!loaded && isFileTable()) {
        noteFailedLoad();
    }
    return loaded;
}

/* The u3 table over u3Values (nTables rows of u3 value and slice result);
 * its values change with every query, so it precalculates nothing. */
bool QuorvelTable3D::buildU3Table() {
    // The source is an array even for file tables, because the u3 values and slice results are
    // held in memory.
    int sizes[2] = {nTables, 2};
    u3Table = new (std::nothrow) QuorvelTable1D(interpType3, extrapLeft3, extrapRight3, QUORVEL_TABLE_FROM_ARRAY,
                                                descriptor, tableName, fileName, u3Values, sizes);
    if (u3Table == nullptr) {
        errorMsg("Not enough memory available to store array in memory.\n");
        return false;
    }
    u3Table->setPrecalculate(false);
    return true;
}

// Takes ownership of the slice, which releaseSlices deletes later. Callers pass the result of a
// nothrow new unchecked, so null means no memory. The array has nTables entries, which bounds the
// number of calls per build.
bool QuorvelTable3D::appendSlice(QuorvelTable2D* slice) {
    if (slice == nullptr) {
        errorMsg("Not enough memory available to store array in memory.\n");
        return false;
    }
    slices[nSlices++] = slice;
    return true;
}

bool QuorvelTable3D::buildFromArray() {
    if (data == nullptr || nTables <= 0) {
        return false;
    }
    const size_t sliceSize = (size_t)nRows * (size_t)nCols;
    u3Values = static_cast<double*>(calloc((size_t)nTables * 2, sizeof(double)));
    slices = static_cast<QuorvelTable2D**>(calloc((size_t)nTables, sizeof(QuorvelTable2D*)));
    if (u3Values == nullptr || slices == nullptr) {
        errorMsg("Not enough memory available to store array in memory.\n");
        return false;
    }
    for (int s = 0; s < nTables; s++) {
        // A slice's u3 value is the first element of its block. With 3 rows and 4 columns a block
        // has 12 values, so s = 2 copies data[24] to u3Values[4].
        u3Values[2 * s] = data[s * sliceSize];
    }
    if (!buildU3Table()) {
        return false;
    }
    double* buffer = static_cast<double*>(malloc(sliceSize * sizeof(double)));
    if (buffer == nullptr) {
        errorMsg("Not enough memory available to store array in memory.\n");
        return false;
    }
    bool ok = true;
    // A failure ends the loop instead of returning, so that buffer is freed either way.
    for (int s = 0; s < nTables && ok; s++) {
        memcpy(buffer, data + s * sliceSize, sliceSize * sizeof(double));
        int sizes[2] = {nRows, nCols};
        ok = appendSlice(new (std::nothrow) QuorvelTable2D(ipoType, extrapLeft, extrapRight, extrapLeftZ,
                                                           extrapRightZ, tableType, descriptor, tableName,
                                                           fileName, buffer, sizes));
    }
    free(buffer);
    return ok;
}

bool QuorvelTable3D::buildFromFile() {
    int count = 0;
    int sizes[3] = {nRows, nCols, nTables};
    tablesInFile(&count, sizes);
    if (count == 0) {
        return false;
    }
    nRows = sizes[0];
    nCols = sizes[1];
    nTables = sizes[2];
    /* The number of slices may still be the one given at creation. */
    if (nTables <= 0 || nTables > INT_MAX / 2) {
        // The upper limit keeps the int index 2 * s + 1 into u3Values from overflowing.
        errorMsg("Table \"%s\" has an invalid number of slices (%d).\n", tableName != nullptr ? tableName : "",
                 nTables);
        return false;
    }
    u3Values = static_cast<double*>(calloc((size_t)nTables * 2, sizeof(double)));
    slices = static_cast<QuorvelTable2D**>(calloc((size_t)nTables, sizeof(QuorvelTable2D*)));
    if (u3Values == nullptr || slices == nullptr) {
        errorMsg("Not enough memory available to store array in memory.\n");
        return false;
    }
    // Provisional u3 values 0, 1, 2, ... let u3Table be constructed before the slices are loaded.
    // The loop below replaces them, and refreshU3Table passes the real ones on at the first query.
    for (int s = 0; s < nTables; s++) {
        u3Values[2 * s] = s;
    }
    if (!buildU3Table()) {
        return false;
    }
    char name[kNameBufferSize];
    for (int s = 1; s <= nTables; s++) {
        // Names count from 1: a table "T" with three slices uses T_1, T_2 and T_3.
        snprintf(name, sizeof name, "%s_%d", tableName, s);
        int sliceSizes[2] = {nRows, nCols};
        QuorvelTable2D* slice = new (std::nothrow) QuorvelTable2D(ipoType, extrapLeft, extrapRight, extrapLeftZ,
                                                                  extrapRightZ, tableType, descriptor, name,
                                                                  fileName, nullptr, sliceSizes);
        if (!appendSlice(slice)) {
            return false;
        }
        /* A slice that cannot be loaded stays, with values and u3 value 0. */
        slice->delayLoad();
        u3Values[2 * (s - 1)] = slice->get_value(1, 1);
    }
    return true;
}

// Has to follow a rewrite of the result column and precede the next read of u3Table.
void QuorvelTable3D::refreshU3Table() {
    u3Table->loadArray(u3Values);
    u3Table->forceRecalc(0);
}

// Column 2 of u3Table, counted from 1, holds the slice results. With linear interpolation and
// slices at u3 = 0 and 10 that give 4 and 8, u3 = 5 yields 6.
double QuorvelTable3D::interp(double u1, double u2, double u3) {
    if (!loaded) {
        return 0.0;
    }
    for (int s = 0; s < nSlices; s++) {
        u3Values[2 * s + 1] = slices[s]->interp(u1, u2);
    }
    refreshU3Table();
    return u3Table->interp(2, u3);
}

// Applies the chain rule in two passes: the slice derivatives interpolated at a fixed u3, plus the
// change along u3 with the slice results fixed. With linear interpolation, slices at u3 = 0 and
// 10, derivatives 1 and 3, results 4 and 8, u3 = 5 and du3 = 2, the sum is 2 + 0.4 * 2 = 2.8.
double QuorvelTable3D::interpDer(double u1, double u2, double u3, double du1, double du2, double du3) {
    if (!loaded) {
        return 0.0;
    }
    for (int s = 0; s < nSlices; s++) {
        u3Values[2 * s + 1] = slices[s]->interpDer(u1, u2, du1, du2);
    }
    refreshU3Table();
    double sliceDerivatives = u3Table->interp(2, u3);
    // The first pass left derivatives in the result column; the slope along u3 needs the slice
    // results there.
    for (int s = 0; s < nSlices; s++) {
        u3Values[2 * s + 1] = slices[s]->interp(u1, u2);
    }
    refreshU3Table();
    return sliceDerivatives + u3Table->interpDer(2, u3, du3);
}

// Out-of-range numbers select the nearest slice: with three slices, 0 gives the first and 9 the
// third. Null means the table is not loaded, and the accessors below turn it into their default
// results.
const QuorvelTable2D* QuorvelTable3D::slice(int s) const {
    if (!loaded || nSlices == 0) {
        return nullptr;
    }
    return slices[clampIndex(s, 1, nSlices) - 1];
}

double QuorvelTable3D::get_u1(int i, int s) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->get_u1(i) : 0.0;
}

double QuorvelTable3D::get_u2(int j, int s) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->get_u2(j) : 0.0;
}

double QuorvelTable3D::get_y(int i, int j, int s) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->get_y(i, j) : 0.0;
}

double QuorvelTable3D::get_value(int i, int j, int s) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->get_value(i, j) : 0.0;
}

double QuorvelTable3D::find_u1(int j, int s, double y) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->find_u1(j, y) : 0.0;
}

int QuorvelTable3D::checkScopeU1(int s, double x) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->checkScopeU1(x) : 0;
}

int QuorvelTable3D::checkScopeU2(int s, double x) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->checkScopeU2(x) : 0;
}

// u3 is the sole argument of u3Table, hence the U1 check.
int QuorvelTable3D::checkScopeU3(double x) const {
    return loaded && u3Table != nullptr ? u3Table->checkScopeU1(x) : 0;
}

// Without a loaded slice the result is -1 rather than the 0 of the other accessors.
int QuorvelTable3D::maxRowY(int i, int s) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->maxRowY(i) : -1;
}

int QuorvelTable3D::maxColumnY(int j, int s) const {
    const QuorvelTable2D* t = slice(s);
    return t != nullptr ? t->maxColumnY(j) : -1;
}

DataTable::DataTable(const char* descriptor_, const char* tableName_, const char* fileName_)
    : QuorvelTable(1, QUORVEL_INTERP_AKIMA, QUORVEL_EXTRAP_HOLD, QUORVEL_EXTRAP_HOLD, QUORVEL_TABLE_FROM_FILE,
                   descriptor_, tableName_, fileName_, nullptr, nullptr) {
    rawMatrix = true;
}

// Loads the matrix directly, with no slices to build; a table that does not come from a file
// reports failure.
bool DataTable::delayLoad() {
    if (loaded) {
        return true;
    }
    return isFileTable() ? loadFile() : false;
}
