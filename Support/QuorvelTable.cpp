/*
 * Holds a table of numbers for interpolation, fills it from an array or a file, and answers
 * lookups and searches on it. Both ways of loading end in the same checks of method, dimensions
 * and rising abscissae, and loaded is set only when they pass. Rows and columns count from 1; in a
 * two-argument table, column 1 and row 1 hold the abscissae and the values start at cell (2,2).
 * The searches turn an argument into an index, helped by a step kept per axis, and the static
 * functions at the end compute values between the points found.
 */
#include "QuorvelTable.h"

#include <ctype.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "TableCsvFile.h"
#include "TableMatFile.h"
#include "TableTxtFile.h"
#include "supportMessages.h"

#include "quorvelUtilities.h"

namespace {

int clampIndex(int i, int lo, int hi) {
    return i < lo ? lo : (i > hi ? hi : i);
}

char* copyText(const char* text) {
    return text != nullptr ? strdup(text) : nullptr;
}

/* A name is set unless it is missing, "NoName" or only blanks. */
bool checkName(const char* name) {
    if (name == nullptr || strcmp(name, "NoName") == 0) {
        return false;
    }
    for (const char* p = name; *p != '\0'; p++) {
        if (*p != ' ') {
            return true;
        }
    }
    return false;
}

// Compares only four characters from the last dot, in all lower or all upper case: "a.MAT"
// matches, "a.Mat" does not and is read as text by importFile.
bool hasExtension(const char* fileName, const char* lower, const char* upper) {
    const char* dot = strrchr(fileName, '.');
    return dot != nullptr && (strncmp(dot, lower, 4) == 0 || strncmp(dot, upper, 4) == 0);
}

const int kNameBufferSize = 1024;

/* Printed once per process, when the first table is created. */
bool versionNoticeWritten = false;

}  // namespace

void QuorvelTable::errorMsg(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    supportVMessage(fmt, ap);
    va_end(ap);
}

void QuorvelTable::abortMsg(const char* fmt, ...) {
    char buffer[512];
    va_list ap;
    va_start(ap, fmt);
    // The text is finished and va_end called before supportAbort, which need not return. It is
    // then passed through "%s", so a percent sign in a file name is not taken for a format.
    if (vsnprintf(buffer, sizeof buffer, fmt, ap) < 0) {
        buffer[0] = '\0';
    }
    va_end(ap);
    supportAbort("%s", buffer);
}

// Only an array table with sizes is loaded here; otherwise the names are just recorded for
// loadFile. interpType keeps the requested method, while ipoType turns whatever is neither linear
// nor constant into Akima.
QuorvelTable::QuorvelTable(int nipo_, int interpType_, int extrapLeft_, int extrapRight_, int tableType_,
                           const char* descriptor_, const char* tableName_, const char* fileName_,
                           double* array, int* sizes)
    : loaded(false), loadRefused(false), ownsData(false), rawMatrix(false), precalculate(false), preCalculated(false),
      nCoeffRows(0), nCoeffCols(0), nCoeffs(0), descriptor(copyText(descriptor_ != nullptr ? descriptor_ : "")),
      tableName(copyText(tableName_)), fileName(fileName_ != nullptr ? getExpandedPath(fileName_) : nullptr),
      tableType(tableType_), data(nullptr), columnMajor(false), nipo(nipo_), extrapLeft(extrapLeft_),
      extrapRight(extrapRight_),
      ipoType(interpType_ == QUORVEL_INTERP_LINEAR || interpType_ == QUORVEL_INTERP_CONSTANT ? interpType_
                                                                                           : QUORVEL_INTERP_AKIMA),
      interpType(interpType_), nRows(0), nCols(0), nTables(1) {
    if (sizes != nullptr) {
        // With three arguments the table count comes first in sizes: {3, 5, 4} means 3 tables of 5
        // rows and 4 columns. loadArray wants rows, columns, tables, hence the reordered copy
        // below.
        if (nipo > 2) {
            nRows = sizes[1];
            nCols = sizes[2];
            nTables = sizes[0];
        } else {
            nRows = sizes[0];
            nCols = sizes[1];
        }
    }
    for (int axis = 0; axis < 3; axis++) {
        cache[axis].lastIndex = nipo == 2 ? 2 : 1;
        cache[axis].step = 0;
        cache[axis].lastColumn = 1;
        cache[axis].changed = true;
        cache[axis].recalc = true;
    }
    /* An unknown table type is raised by the create functions, which own the
     * object; it leaves the table empty and never loaded. */
    if (isArrayTable() && sizes != nullptr) {
        int taken[3] = {nRows, nCols, nTables};
        loadArray(array, taken);
    }
    if (!versionNoticeWritten) {
        versionNoticeWritten = true;
        errorMsg("QuorvelTable: interpolation tables over one, two and three arguments, version 1.0\n");
    }
}

QuorvelTable::~QuorvelTable() {
    releaseData();
    free(descriptor);
    free(tableName);
    free(fileName);
    loaded = false;
}

// Data the table does not own is only forgotten, not freed.
void QuorvelTable::releaseData() {
    if (ownsData) {
        free(data);
    }
    data = nullptr;
}

bool QuorvelTable::sizeUsable() const {
    if (nRows <= 0 || nCols <= 0 || nTables <= 0) {
        return false;
    }
    // The product is formed in long long and tested before the table count is multiplied in, so
    // neither step can overflow: 50000 x 50000 gives 2500000000, above INT_MAX, and is refused.
    long long elements = (long long)nRows * nCols;
    return elements <= INT_MAX && elements * nTables <= INT_MAX;
}

bool QuorvelTable::loadArray(double* array, int* sizes) {
    if (loaded) {
        return true;
    }
    releaseData();
    ownsData = true;
    columnMajor = false;
    nRows = sizes[0];
    nCols = sizes[1];
    nTables = nipo == 3 ? sizes[2] : 1;
    /* Sizes come from the caller: never let a non-positive or overflowing
     * size reach the allocation. */
    if (!sizeUsable()) {
        // For one or two arguments checkDimensions prints the more exact message. It accepts a
        // size that is merely too large, such as 50000 x 50000, and that case goes on to the
        // general message.
        if (nipo < 3 && !checkDimensions()) {
            return false;
        }
        errorMsg("Table \"%s\" has an invalid size (%d rows, %d columns, %d tables).\n",
                 tableName != nullptr ? tableName : "", nRows, nCols, nTables);
        return false;
    }
    size_t elements = (size_t)nRows * (size_t)nCols * (size_t)nTables;
    data = static_cast<double*>(calloc(elements, sizeof(double)));
    if (data == nullptr) {
        errorMsg("Not enough memory available to store array in memory.\n");
        return false;
    }
    // Without an array the zeros from calloc stay, and go through the same checks.
    if (array != nullptr) {
        memcpy(data, array, elements * sizeof(double));
    }
    // The order matters: checkData compares neighbouring entries and relies on the dimensions
    // being accepted first. After a refusal the data stays allocated until the next load or the
    // destructor releases it.
    loaded = checkInterpParameters() && checkDimensions() && checkData();
    return loaded;
}

// Replaces the values in place, keeping size and layout. The array must hold nRows x nCols values
// already in that layout, and the order of the abscissae is not checked again.
void QuorvelTable::loadArray(double* array) {
    if (data == nullptr || array == nullptr) {
        return;
    }
    memcpy(data, array, (size_t)nRows * (size_t)nCols * sizeof(double));
}

bool QuorvelTable::loadFile() {
    if (loaded) {
        return true;
    }
    if (loadRefused) {
        return false;
    }
    releaseData();
    ownsData = true;
    // Values from a file are held column-major, those from an array row-major; the flag is set
    // before the checks read any entry.
    columnMajor = true;
    if (!checkName(fileName)) {
        errorMsg("The file name for a table (\"%s\") is not defined.\n", tableName != nullptr ? tableName : "");
        return false;
    }
    if (!checkName(tableName)) {
        errorMsg("The file name (\"%s\") for a table is defined,\nbut not the corresponding table name (tableName).\n",
                 fileName);
        return false;
    }
    loaded = importFile() && checkInterpParameters() && checkDimensions() && checkData();
    if (!loaded) {
        noteFailedLoad();
    }
    return loaded;
}

// A file that exists but did not load is not read again by later calls, which saves repeating the
// work and the messages. While the file is missing, stat fails and each call tries anew, so a file
// written later is still found.
void QuorvelTable::noteFailedLoad() {
    struct stat st;
    loadRefused = fileName != nullptr && stat(fileName, &st) == 0;
}

// Clears the refusal, which belonged to the former file. The arguments must not point at the
// table's own names, as these are freed before the copies are made.
bool QuorvelTable::loadFile(const char* tableName_, const char* fileName_) {
    free(tableName);
    free(fileName);
    tableName = copyText(tableName_);
    fileName = copyText(fileName_);
    loadRefused = false;
    return loadFile();
}

bool QuorvelTable::importFile() {
    releaseData();
    bool ok = false;
    bool noMemory = false;
    if (hasExtension(fileName, ".mat", ".MAT")) {
        TableMatFile reader(fileName);
        if (reader.isOpen() && reader.findTable(tableName, true)) {
            errorMsg("... \"%s\" loading (\"%s\" for interpolation)\n", fileName, tableName);
            nRows = reader.nRows();
            nCols = reader.nCols();
            data = static_cast<double*>(calloc((size_t)nRows * (size_t)nCols, sizeof(double)));
            noMemory = data == nullptr;
            ok = data != nullptr && reader.readData(nRows, nCols, data);
        }
    } else if (hasExtension(fileName, ".csv", ".CSV")) {
        // A CSV file is not searched by table name, and its reader returns the block itself, so
        // nothing is allocated here; the table owns that block and frees it in releaseData.
        TableCsvFile reader(fileName);
        if (reader.isOpen()) {
            errorMsg("... \"%s\" loading data\n", fileName);
            int status = 0;
            data = reader.readData(&status, nullptr);
            nRows = reader.nRows();
            nCols = reader.nCols();
            ok = status == 0 && data != nullptr;
        }
    } else {
        TableTxtFile reader(fileName);
        if (reader.isOpen() && reader.findTable(tableName)) {
            errorMsg("... \"%s\" loading (\"%s\" for interpolation)\n", fileName, tableName);
            nRows = reader.nRows();
            nCols = reader.nCols();
            data = static_cast<double*>(calloc((size_t)nRows * (size_t)nCols, sizeof(double)));
            noMemory = data == nullptr;
            ok = data != nullptr && reader.readData(nRows, nCols, data);
        }
    }
    if (noMemory) {
        errorMsg("Not enough memory available to read matrix\nfrom file \"%s\".\n", fileName);
    }
    return ok;
}

// Counts the tables called tableName_1, tableName_2 and so on, up to the first gap: with T_1, T_2
// and T_4 the count is 2. The rows and columns come from the first table alone. sizes needs room
// for three numbers; it is untouched when no table is found, and its third is set only from two
// tables on.
void QuorvelTable::tablesInFile(int* count, int* sizes) {
    char name[kNameBufferSize];
    *count = 0;
    if (fileName == nullptr || tableName == nullptr) {
        return;
    }
    snprintf(name, sizeof name, "%s_1", tableName);
    if (hasExtension(fileName, ".mat", ".MAT")) {
        TableMatFile reader(fileName);
        while (reader.findTable(name, false)) {
            if (*count == 0) {
                sizes[0] = reader.nRows();
                sizes[1] = reader.nCols();
            }
            reader.freeTable();
            ++*count;
            snprintf(name, sizeof name, "%s_%d", tableName, *count + 1);
        }
    } else {
        TableTxtFile reader(fileName);
        while (reader.findTable(name)) {
            if (*count == 0) {
                sizes[0] = reader.nRows();
                sizes[1] = reader.nCols();
            }
            ++*count;
            snprintf(name, sizeof name, "%s_%d", tableName, *count + 1);
        }
    }
    if (*count > 1) {
        sizes[2] = *count;
    }
}

bool QuorvelTable::checkInterpParameters() {
    return nipo >= 1 && nipo <= 3 && ipoType >= QUORVEL_INTERP_LINEAR && ipoType <= QUORVEL_INTERP_CONSTANT;
}

bool QuorvelTable::checkDimensions() {
    const char* name = tableName != nullptr ? tableName : "";
    if (nipo == 1) {
        if (nRows > 0 && nCols > 1) {
            return true;
        }
        errorMsg("Table \"%s(%d,%d)\" does not have appropriate\ndimensions for 1D interpolation.\n", name, nRows,
                 nCols);
        return false;
    }
    if (nipo == 2) {
        if (nRows <= 1 || nCols <= 1) {
            errorMsg("Table \"%s(%d,%d)\" does not have appropriate\ndimensions for 2D interpolation.\n", name,
                     nRows, nCols);
            return false;
        }
        // Two rows or two columns leave a single abscissa on that axis, too few for the spline.
        // Both method fields change, so the table also reports itself as linear from then on.
        if (ipoType == QUORVEL_INTERP_AKIMA && (nRows == 2 || nCols == 2)) {
            errorMsg("Table \"%s(%d,%d)\" does not have appropriate\ndimensions for 2D spline interpolation.\n"
                     "Switching to linear interpolation!\n",
                     name, nRows, nCols);
            ipoType = QUORVEL_INTERP_LINEAR;
            interpType = QUORVEL_INTERP_LINEAR;
        }
        return true;
    }
    return true;
}

bool QuorvelTable::checkU1(int i, double a, double b) {
    /* Every table is checked, including a one-argument table of two rows:
     * equal or falling abscissae there would break the scope test. */
    if (a >= b) {
        errorMsg("The values of the first column of table \"%s(%d,%d)\" are\nNOT IN STRICT monotonically increasing "
                 "order because:\n   (%d,1)=%23.15e >=\n   (%d,1)=%23.15e.\n",
                 tableName != nullptr ? tableName : "", nRows, nCols, i, a, i + 1, b);
        return false;
    }
    return true;
}

bool QuorvelTable::checkU1(int i) {
    return checkU1(i, getU1(i), getU1(i + 1));
}

bool QuorvelTable::checkU2(int j) {
    double a = getU2(j);
    double b = getU2(j + 1);
    if (a >= b) {
        errorMsg("The values of the first row of table \"%s(%d,%d)\" are\nNOT IN STRICT monotonically increasing "
                 "order because:\n   (1,%d)=%23.15e >=\n   (1,%d)=%23.15e.\n",
                 tableName != nullptr ? tableName : "", nRows, nCols, j, a, j + 1, b);
        return false;
    }
    return true;
}

bool QuorvelTable::checkData() {
    if (rawMatrix) {
        return true;
    }
    for (int i = firstRow(); i < nRows; i++) {
        if (!checkU1(i)) {
            return false;
        }
    }
    if (nipo == 2) {
        // Starts at column 2 because the corner cell (1,1) is no abscissa. The loop stops before
        // nCols, as each step compares a column with the next one.
        for (int j = 2; j < nCols; j++) {
            if (!checkU2(j)) {
                return false;
            }
        }
    }
    return true;
}

// i counts abscissae, not matrix rows: with two arguments i = 1 is row 2. An index outside is
// clamped, so i = 99 in a table of 5 rows gives the value of row 5.
double QuorvelTable::get_u1(int i) const {
    if (!readable()) {
        return 0.0;
    }
    int d = nipo > 1 ? 1 : 0;
    return getU1(clampIndex(i + d, firstRow(), nRows));
}

double QuorvelTable::get_u2(int j) const {
    if (!readable()) {
        return 0.0;
    }
    return getY(1, clampIndex(j + 1, 2, nCols));
}

// With two arguments (1,1) is the first value, cell (2,2). With one argument there is no shift: j
// is the matrix column, and j = 1 is clamped to column 2, as column 1 holds the abscissae.
double QuorvelTable::get_y(int i, int j) const {
    if (!readable()) {
        return 0.0;
    }
    int d = nipo > 1 ? 1 : 0;
    return getY(clampIndex(i + d, firstRow(), nRows), clampIndex(j + d, 2, nCols));
}

int QuorvelTable::get_index(int i, int j) const {
    if (!readable()) {
        return -1;
    }
    int d = nipo > 1 ? 1 : 0;
    return getIndex(clampIndex(i + d, firstRow(), nRows), clampIndex(j + d, 2, nCols));
}

// Takes plain matrix positions without a shift, so the abscissae can be read too.
double QuorvelTable::get_value(int i, int j) const {
    if (!readable()) {
        return 0.0;
    }
    return getY(clampIndex(i, 1, nRows), clampIndex(j, 1, nCols));
}

int QuorvelTable::sizeU1() const {
    if (!loaded) {
        return 0;
    }
    return nipo > 1 ? nRows - 1 : nRows;
}

int QuorvelTable::sizeU2() const {
    if (!loaded) {
        return 0;
    }
    return rawMatrix ? nCols : nCols - 1;
}

int QuorvelTable::sizeU3() const {
    return loaded ? nTables : 0;
}

int QuorvelTable::sizeY() const {
    return loaded ? nCols - 1 : 0;
}

// Returns a matrix column, not a shifted j. The last of equal maxima wins because of >=: values 7,
// 7, 5 in columns 2 to 4 give 3. With two arguments the loop starts at column 3, column 2 being
// the starting value.
int QuorvelTable::maxRowY(int i) const {
    if (!readable()) {
        return -1;
    }
    int d = nipo > 1 ? 1 : 0;
    int row = clampIndex(i + d, firstRow(), nRows);
    int best = 2;
    double bestValue = getY(row, 2);
    for (int j = 2; j <= nCols; j++) {
        int c = clampIndex(j + d, 2, nCols);
        double value = getY(row, c);
        if (value >= bestValue) {
            best = c;
            bestValue = value;
        }
    }
    return best;
}

// The counterpart along a column, returning a matrix row. With a shift, the final step is clamped
// to the last row and merely looks at it twice.
int QuorvelTable::maxColumnY(int j) const {
    if (!readable()) {
        return -1;
    }
    int d = nipo > 1 ? 1 : 0;
    int column = clampIndex(j + d, 2, nCols);
    int best = clampIndex(1 + d, firstRow(), nRows);
    double bestValue = getY(best, column);
    for (int i = 1; i <= nRows; i++) {
        int r = clampIndex(i + d, firstRow(), nRows);
        double value = getY(r, column);
        if (value >= bestValue) {
            best = r;
            bestValue = value;
        }
    }
    return best;
}

// Inverse lookup: finds the rows whose values in matrix column j enclose y, then interpolates the
// abscissa with the roles of x and y exchanged. The search needs values that rise down the column.
// Since e is clamped to the last full interval, y beyond the ends extrapolates: values 10, 20, 30
// at u1 = 1, 2, 3 give 4 for y = 40.
double QuorvelTable::find_u1(int j, double y) const {
    if (!readable()) {
        return 0.0;
    }
    int first = firstRow();
    /* A single data row has no second row to interpolate towards. */
    if (nRows - first < 1) {
        return getU1(first);
    }
    int column = clampIndex(j, 2, nCols);
    int e = binarySearchY(column, y, first - 1, nRows - 1);
    e = clampIndex(e, first, nRows - 1);
    return linearInterp(y, getY(e, column), getY(e + 1, column), getU1(e), getU1(e + 1));
}

int QuorvelTable::getIndexX(int start, double x) {
    return searchIndex(cache[0], start, x, true);
}

int QuorvelTable::getIndexZ(int start, double x) {
    return searchIndex(cache[1], start, x, false);
}

// Returns the index of x itself on an exact hit, otherwise that of the next larger abscissa,
// limited to f..n. It first probes one and two steps away from start and then halves only the
// range left. With abscissae 10, 20, ... 80, start 2 and step 1, x = 45 lies beyond the probes 30
// and 40, so entries 4 to 8 are searched and the answer is 5.
int QuorvelTable::searchIndex(AxisCache& axis, int start, double x, bool alongRows) {
    int f = alongRows ? firstRow() : 2;
    int n = alongRows ? nRows : nCols;
    int k = axis.step;
    int i0 = clampIndex(start, f, n);
    int result = i0;
    double v0 = abscissa(i0, alongRows);
    if (x > v0) {
        int j1 = clampIndex(i0 + k, f, n);
        int j2 = clampIndex(i0 + 2 * k, f, n);
        double v1 = abscissa(j1, alongRows);
        double v2 = abscissa(j2, alongRows);
        // lo and hi count from 0, one less than the matrix index. This default covers everything
        // past the second probe; with step still 0 both probes fall on i0, so the whole rest is
        // searched.
        int lo = j2 - 1;
        int hi = n - 1;
        if (x < v1) {
            lo = i0 - 1;
            hi = j1 - 1;
        } else if (v1 < x && x < v2) {
            lo = j1 - 1;
            hi = j2 - 1;
        } else if (x == v1) {
            lo = i0 - 1;
            hi = j2 - 1;
        } else if (x == v2) {
            lo = i0 - 1;
        }
        result = binarySearch(x, lo, hi, alongRows) + 1;
    } else if (x < v0) {
        int j1 = clampIndex(i0 - k, f, n);
        int j2 = clampIndex(i0 - 2 * k, f, n);
        double v1 = abscissa(j1, alongRows);
        double v2 = abscissa(j2, alongRows);
        int lo = f - 1;
        int hi = j2 - 1;
        if (x > v1) {
            lo = j1 - 1;
            hi = i0 - 1;
        } else if (v2 < x && x < v1) {
            lo = j2 - 1;
            hi = j1 - 1;
        } else if (x == v1) {
            lo = j2 - 1;
            hi = i0 - 1;
        } else if (x == v2) {
            hi = i0 - 1;
        }
        result = binarySearch(x, lo, hi, alongRows) + 1;
    }
    // The distance from lastIndex becomes the next step, at least 1, so the probes widen after a
    // jump and narrow when x moves slowly. lastIndex itself is only read here.
    int moved = result - axis.lastIndex;
    axis.step = moved != 0 ? (moved < 0 ? -moved : moved) : 1;
    return result;
}

namespace {

/* Halving search for the interval of v among the 1-based entries lo + 1 to
 * hi + 1 given by `at`; an exact hit answers its own index. */
template <typename At>
int halvingSearch(At at, double v, int lo, int hi) {
    // For entries 10, 20, 30, 40 with lo = 0 and hi = 3, v = 25 narrows to lo = 1, hi = 2 and
    // returns 2: the lower entry counted from 1, or the upper one counted from 0. An exact 20
    // returns 1, its position from 0. Once hi is lo + 1, mid equals lo, and the two tests for that
    // end the loop.
    for (;;) {
        if (hi < lo) {
            return lo;
        }
        int mid = lo + (hi - lo) / 2;
        double entry = at(mid + 1);
        if (entry <= v) {
            if (v == entry) {
                return mid;
            }
            if (lo == mid) {
                return hi;
            }
            lo = mid;
        } else {
            if (lo == mid) {
                return lo;
            }
            hi = mid;
        }
    }
}

}  // namespace

int QuorvelTable::binarySearch(double x, int lo, int hi, bool alongRows) const {
    return halvingSearch([&](int i) { return abscissa(i, alongRows); }, x, lo, hi);
}

int QuorvelTable::binarySearchY(int column, double y, int lo, int hi) const {
    return halvingSearch([&](int i) { return getY(i, column); }, y, lo, hi);
}

// Tells whether x lies below (-1), within (0) or above (1) the axis; both end points count as
// within. Looking at the ends is enough because checkData demands rising abscissae.
int QuorvelTable::checkScope(double x, int axis) const {
    if (!readable()) {
        return 0;
    }
    bool alongRows = axis == 0;
    int first = nipo < 2 ? 1 : 2;
    int last = alongRows ? nRows : nCols;
    if (x < abscissa(first, alongRows)) {
        return -1;
    }
    if (x > abscissa(last, alongRows)) {
        return 1;
    }
    return 0;
}

// Coinciding points give a zero slope instead of a division by zero.
double QuorvelTable::linearSlope(double x0, double x1, double y0, double y1) {
    return x0 == x1 ? 0.0 : (y1 - y0) / (x1 - x0);
}

// x outside x0..x1 continues the same line. For x = 15 between (10, 1) and (20, 3) the result is 1
// + 2 / 10 * 5 = 2.
double QuorvelTable::linearInterp(double x, double x0, double x1, double y0, double y1) {
    return x0 == x1 ? y0 : y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

// dx is the rate of change of x, so the result is slope times dx, not the slope alone.
double QuorvelTable::linearInterpDer(double dx, double x0, double x1, double y0, double y1) {
    return x0 == x1 ? 0.0 : (y1 - y0) / (x1 - x0) * dx;
}

// In y01 the first digit belongs to x and the second to z, so y01 is the value at (x0, z1). Mind
// the argument order: z0 and z1 stand between y01 and y10. With corners y00 = 0, y10 = 10, y01 =
// 20, y11 = 30 and x, z halfway, the two steps along x give 5 and 25, and the step along z gives
// 15.
double QuorvelTable::biLinearInterp(double x, double z, double x0, double x1, double y00, double y01, double z0,
                                    double z1, double y10, double y11) {
    return linearInterp(z, z0, z1, linearInterp(x, x0, x1, y00, y10), linearInterp(x, x0, x1, y01, y11));
}
