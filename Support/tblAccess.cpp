/*
 * Gives compiled models plain functions over the table classes, with tables passed as untyped
 * handles. The Create functions shift the option numbers and allocate the object, the Load
 * functions replace its data, and the Close functions delete it. A query turns its handle into a
 * typed pointer through loadedTable, forwards its arguments to one method and returns that answer.
 * Where no table comes back, it returns a neutral value: 0, -1 or null. The casts check nothing,
 * so a handle must be used with functions for its own kind of table.
 */
#include "tblAccess.h"

#include <stddef.h>

#include <new>

#include "QuorvelTable.h"
#include "QuorvelTable1D.h"
#include "QuorvelTable2D.h"
#include "QuorvelTable3D.h"

/* Every query first lets the table load (a file table reads its file at the
 * first query) and raises its message with the table's descriptor when that
 * fails. The frames here hold nothing that needs destruction: the error
 * leaves them by a non-local return. */

namespace {

/* Stands in for the descriptor when a query gets no table at all. */
const char kNoTable[] = "(no table)";

// T names the class whose methods the query needs, and the handle must really point to such an
// object. message is a printf format that may hold one %s, filled with the descriptor.
template <class T>
T* loadedTable(void* handle, const char* message) {
    T* table = static_cast<T*>(handle);
    if (table != nullptr && table->delayLoad()) {
        return table;
    }
    QuorvelTable::abortMsg(message, table != nullptr ? table->getDescriptor() : kNoTable);
    // Reached when abortMsg comes back; the null then leads the query to its neutral value.
    return nullptr;
}

// Runs before the table is allocated, so an error that leaves from here has no object to leak.
bool checkTableType(int tableType) {
    if (QuorvelTable::validTableType(tableType)) {
        return true;
    }
    QuorvelTable::abortMsg("Argument 5 (tableType=%d) of function \"QuorvelTable:QuorvelTable\"\n"
                           "has to be (1: FromArray, 2: FromFile, 3: AccessArray, or 4: AccessFile)\n",
                           tableType);
    return false;
}

// A failed allocation is reported through errorMsg, not abortMsg, and the null goes on to the
// caller as the handle.
template <class T>
T* created(T* table) {
    if (table == nullptr) {
        QuorvelTable::errorMsg("Not enough memory available to store array in memory.\n");
    }
    return table;
}

/* A one-argument table reads only columns that exist. */
QuorvelTable1D* column(QuorvelTable1D* table, int icol, const char* function) {
    // A null table passes straight through, because loadedTable has already reported it. Columns
    // count from 1: with 3 columns, 1 to 3 are accepted and 0 and 4 are not.
    if (table == nullptr || (icol >= 1 && icol <= table->columns())) {
        return table;
    }
    QuorvelTable::abortMsg("%s : column %d is out of range for '%s' table.\n", function, icol,
                           table->getDescriptor());
    return nullptr;
}

}  // namespace

extern "C" {

// The interpolation and extrapolation choices count from 1 in the model and from 0 in the table
// classes, so an interp of 1 arrives as 0. tableType is handed on unshifted, in the numbering
// checkTableType has tested.
QuorvelTable1D* QuorvelTable1dCreate(int interp, int extrapLeft, int extrapRight, int tableType,
                                     const char* descriptor, const char* tableName, const char* fileName,
                                     double* array, int* sizes) {
    if (!checkTableType(tableType)) {
        return nullptr;
    }
    return created(new (std::nothrow) QuorvelTable1D(interp - 1, extrapLeft - 1, extrapRight - 1, tableType,
                                                     descriptor, tableName, fileName, array, sizes));
}

// Each of the two arguments has its own left and right extrapolation; all four are shifted like
// interp, so a new option here needs the same - 1.
QuorvelTable2D* QuorvelTable2dCreate(int interp, int extrapLeftU1, int extrapRightU1, int extrapLeftU2,
                                     int extrapRightU2, int tableType, const char* descriptor,
                                     const char* tableName, const char* fileName, double* array, int* sizes) {
    if (!checkTableType(tableType)) {
        return nullptr;
    }
    return created(new (std::nothrow) QuorvelTable2D(interp - 1, extrapLeftU1 - 1, extrapRightU1 - 1,
                                                     extrapLeftU2 - 1, extrapRightU2 - 1, tableType, descriptor,
                                                     tableName, fileName, array, sizes));
}

// The third argument has its own interpolation choice, interpU3, besides its extrapolation pair.
// The constructor takes a long run of ints, so the compiler would not notice two of them swapped.
QuorvelTable3D* QuorvelTable3dCreate(int interp, int interpU3, int extrapLeftU1, int extrapRightU1,
                                     int extrapLeftU2, int extrapRightU2, int extrapLeftU3, int extrapRightU3,
                                     int tableType, const char* descriptor, const char* tableName,
                                     const char* fileName, double* array, int* sizes) {
    if (!checkTableType(tableType)) {
        return nullptr;
    }
    return created(new (std::nothrow) QuorvelTable3D(interp - 1, interpU3 - 1, extrapLeftU1 - 1,
                                                     extrapRightU1 - 1, extrapLeftU2 - 1, extrapRightU2 - 1,
                                                     extrapLeftU3 - 1, extrapRightU3 - 1, tableType, descriptor,
                                                     tableName, fileName, array, sizes));
}

// Takes names alone, with no options to shift and no table type to check.
DataTable* DataTableCreate(const char* descriptor, const char* tableName, const char* fileName) {
    return created(new (std::nothrow) DataTable(descriptor, tableName, fileName));
}

// Deleting null does nothing, so a handle from a failed Create can be closed. After the call the
// handle must not be used again.
void QuorvelTable1dClose(void* table) {
    delete static_cast<QuorvelTable1D*>(table);
}

void QuorvelTable2dClose(void* table) {
    delete static_cast<QuorvelTable2D*>(table);
}

void QuorvelTable3dClose(void* table) {
    delete static_cast<QuorvelTable3D*>(table);
}

// Deletes through QuorvelTable instead of a class of fixed dimension; for an object of a derived
// class, C++ requires a virtual destructor there.
void QuorvelTableClose(void* table) {
    delete static_cast<QuorvelTable*>(table);
}

// Skips loadedTable on purpose of the result: no delayed load is started, and a null handle, null
// sizes or a refused array gives 0 instead of an error. array itself is not checked here.
int QuorvelTableLoadArray(void* table, double* array, int* sizes) {
    QuorvelTable* t = static_cast<QuorvelTable*>(table);
    return t != nullptr && sizes != nullptr && t->loadArray(array, sizes) ? 1 : 0;
}

// Same behaviour under a second name; a change to QuorvelTableLoadArray applies here too.
int QuorvelTableLoadMemory(void* table, double* array, int* sizes) {
    return QuorvelTableLoadArray(table, array, sizes);
}

// Like QuorvelTableLoadArray, answers 0 on failure without raising an error here, and does not
// first load what the table was created with.
int QuorvelTableLoadFile(void* table, const char* tableName, const char* fileName) {
    QuorvelTable* t = static_cast<QuorvelTable*>(table);
    return t != nullptr && t->loadFile(tableName, fileName) ? 1 : 0;
}

// Asking for the status can itself load the table. A failed load raises the error in loadedTable
// first, so 0 is not the usual way to learn of it.
int QuorvelTableGetStatus(void* table) {
    QuorvelTable* t = loadedTable<QuorvelTable>(table, "QuorvelTableGetStatus : table is not loaded properly.\n");
    return t != nullptr && t->isLoaded() ? 1 : 0;
}

// The pointer is the one the table hands out, not a copy made here, so callers should not count on
// it after the table is closed.
const char* QuorvelTableGetDescriptor(void* table) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableGetTableDescriptor : table is not loaded properly.\n");
    return t != nullptr ? t->getDescriptor() : nullptr;
}

// The index goes to the table unchanged, with no range check at this level; the same holds for the
// other element queries below.
double QuorvelTableGetU1(void* table, int i) {
    QuorvelTable* t = loadedTable<QuorvelTable>(table, "QuorvelTableGetU1 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->get_u1(i) : 0.0;
}

double QuorvelTableGetU2(void* table, int j) {
    QuorvelTable* t = loadedTable<QuorvelTable>(table, "QuorvelTableGetU2 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->get_u2(j) : 0.0;
}

double QuorvelTableGetY(void* table, int i, int j) {
    QuorvelTable* t = loadedTable<QuorvelTable>(table, "QuorvelTableGetY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->get_y(i, j) : 0.0;
}

// The fallback is -1 and not 0, so that it stands apart from a count of zero.
int QuorvelTableMaxRowY(void* table, int i) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableMaxRowY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->maxRowY(i) : -1;
}

int QuorvelTableMaxColY(void* table, int j) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableMaxColY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->maxColumnY(j) : -1;
}

// j is passed first and the value y second, the order find_u1 takes them in.
double QuorvelTableFindU1(void* table, int j, double y) {
    QuorvelTable* t = loadedTable<QuorvelTable>(table, "QuorvelTableGetY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->find_u1(j, y) : 0.0;
}

// Writes at most three entries: n = 2 fills sizes[0] and sizes[1], n = 5 fills three and leaves
// the last two as they were, and n of 0 or less writes nothing.
void QuorvelTableSize(void* table, int n, int* sizes) {
    QuorvelTable* t = loadedTable<QuorvelTable>(table, "QuorvelTableSize : '%s' table is not loaded properly.\n");
    if (t == nullptr || sizes == nullptr) {
        return;
    }
    const int all[3] = {t->sizeU1(), t->sizeU2(), t->sizeU3()};
    for (int k = 0; k < n && k < 3; k++) {
        sizes[k] = all[k];
    }
}

// A size query also triggers the delayed load, since a file table may not know its size before
// that.
int QuorvelTableSizeU1(void* table) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableSizeU1 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->sizeU1() : 0;
}

int QuorvelTableSizeU2(void* table) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableSizeU2 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->sizeU2() : 0;
}

int QuorvelTableSizeU3(void* table) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableSizeU3 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->sizeU3() : 0;
}

int QuorvelTableSizeY(void* table) {
    QuorvelTable* t = loadedTable<QuorvelTable>(table, "QuorvelTableSizeY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->sizeY() : 0;
}

// x is judged by the table; the 0 returned without a table is a fallback and no judgement on x.
int QuorvelTableCheckScopeU1(void* table, double x) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableCheckScopeU1 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->checkScopeU1(x) : 0;
}

int QuorvelTableCheckScopeU2(void* table, double x) {
    QuorvelTable* t =
        loadedTable<QuorvelTable>(table, "QuorvelTableCheckScopeU2 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->checkScopeU2(x) : 0;
}

// The functions named QuorvelTable3 cast to QuorvelTable3D, whose methods take the further index
// s. A one- or two-argument table must not be passed to them.
double QuorvelTable3GetU1(void* table, int i, int s) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTable3GetU1 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->get_u1(i, s) : 0.0;
}

double QuorvelTable3GetU2(void* table, int j, int s) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTable3GetU2 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->get_u2(j, s) : 0.0;
}

double QuorvelTable3GetY(void* table, int i, int j, int s) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTable3GetY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->get_y(i, j, s) : 0.0;
}

int QuorvelTable3MaxRowY(void* table, int i, int s) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTableMaxRowY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->maxRowY(i, s) : -1;
}

int QuorvelTable3MaxColY(void* table, int j, int s) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTableMaxColY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->maxColumnY(j, s) : -1;
}

// s stands between j and y here, so the arguments do not line up with those of QuorvelTableFindU1
// beyond j.
double QuorvelTable3FindU1(void* table, int j, int s, double y) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTableGetY : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->find_u1(j, s, y) : 0.0;
}

// s comes before x, and the compiler would silently convert the two if they were swapped.
int QuorvelTable3CheckScopeU1(void* table, int s, double x) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTable3CheckScopeU1 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->checkScopeU1(s, x) : 0;
}

int QuorvelTable3CheckScopeU2(void* table, int s, double x) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTable3CheckScopeU2 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->checkScopeU2(s, x) : 0;
}

// Takes no s, unlike the two checks above it.
int QuorvelTable3CheckScopeU3(void* table, double x) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTable3CheckScopeU3 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->checkScopeU3(x) : 0;
}

// The load has to come first, because column asks the table for its number of columns. An icol out
// of range is raised as an error and does not reach interp.
double QuorvelTableInterp1(void* table, int icol, double u) {
    QuorvelTable1D* t = column(
        loadedTable<QuorvelTable1D>(table, "QuorvelTableInterp1 : '%s' table is not loaded properly.\n"), icol,
        "QuorvelTableInterp1");
    return t != nullptr ? t->interp(icol, u) : 0.0;
}

// Makes the same load and column checks as QuorvelTableInterp1, then hands du on beside u.
double QuorvelTableInterp1Der(void* table, int icol, double u, double du) {
    QuorvelTable1D* t = column(
        loadedTable<QuorvelTable1D>(table, "QuorvelTableInterp1Der : '%s' table is not loaded properly.\n"), icol,
        "QuorvelTableInterp1Der");
    return t != nullptr ? t->interpDer(icol, u, du) : 0.0;
}

// Adds ddu to the arguments of QuorvelTableInterp1Der; the name given to column is what a range
// error shows.
double QuorvelTableInterp1DerDer(void* table, int icol, double u, double du, double ddu) {
    QuorvelTable1D* t = column(
        loadedTable<QuorvelTable1D>(table, "QuorvelTableInterp1DerDer : '%s' table is not loaded properly.\n"),
        icol, "QuorvelTableInterp1DerDer");
    return t != nullptr ? t->interpDerDer(icol, u, du, ddu) : 0.0;
}

// Needs no column check: the two arguments alone select the value.
double QuorvelTableInterp2(void* table, double u1, double u2) {
    QuorvelTable2D* t =
        loadedTable<QuorvelTable2D>(table, "QuorvelTableInterp2 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->interp(u1, u2) : 0.0;
}

double QuorvelTableInterp2Der(void* table, double u1, double u2, double du1, double du2) {
    QuorvelTable2D* t =
        loadedTable<QuorvelTable2D>(table, "QuorvelTableInterp2Der : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->interpDer(u1, u2, du1, du2) : 0.0;
}

// Arguments go in groups: both values, then du1 and du2, then ddu1 and ddu2. All are doubles, so a
// mix-up compiles without complaint.
double QuorvelTableInterp2DerDer(void* table, double u1, double u2, double du1, double du2, double ddu1,
                                 double ddu2) {
    QuorvelTable2D* t =
        loadedTable<QuorvelTable2D>(table, "QuorvelTableInterp2DerDer : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->interpDerDer(u1, u2, du1, du2, ddu1, ddu2) : 0.0;
}

double QuorvelTableInterp3(void* table, double u1, double u2, double u3) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTableInterp3 : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->interp(u1, u2, u3) : 0.0;
}

// Grouped like the two-argument form: the three values first, then du1 to du3 in the same order.
double QuorvelTableInterp3Der(void* table, double u1, double u2, double u3, double du1, double du2, double du3) {
    QuorvelTable3D* t =
        loadedTable<QuorvelTable3D>(table, "QuorvelTableInterp3Der : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->interpDer(u1, u2, u3, du1, du2, du3) : 0.0;
}

// i and j go on unchanged; DataTableGetValues calls the same method with indices starting at 1.
double DataTableGetValue(void* table, int i, int j) {
    DataTable* t = loadedTable<DataTable>(table, "DataTableGetValue : '%s' table is not loaded properly.\n");
    return t != nullptr ? t->get_value(i, j) : 0.0;
}

// Loads once, then copies element by element. values must have room for nRows * nCols doubles, and
// a count of 0 or less copies nothing.
void DataTableGetValues(void* table, int nRows, int nCols, double* values) {
    DataTable* t = loadedTable<DataTable>(table, "DataTableGetValues : '%s' table is not loaded properly.\n");
    if (t == nullptr || values == nullptr) {
        return;
    }
    for (int i = 1; i <= nRows; i++) {
        for (int j = 1; j <= nCols; j++) {
            // The result is row-major: with nCols = 4, i = 2 and j = 3 go to 1 * 4 + 2 = 6. The
            // cast to size_t comes before the product, so a large matrix does not overflow int.
            values[(size_t)(i - 1) * nCols + (j - 1)] = t->get_value(i, j);
        }
    }
}

}  // extern "C"
