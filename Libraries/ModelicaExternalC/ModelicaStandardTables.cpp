/*
 * Builds one-dimensional interpolation tables and evaluates them. Creation copies the matrix or
 * loads it from a file, validates it, and for the cubic kinds computes the derivatives at all
 * nodes once, so that a query needs only an interval search and one formula. A query first maps an
 * argument outside the abscissae by the extrapolation kind, then finds its interval and evaluates
 * the segment by the smoothness kind. The object remembers the interval of its last query, so even
 * a lookup writes to it. It must be created before any query and closed once after the last.
 */
#include "ModelicaStandardTables.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ModelicaIO.h"
#include "ModelicaUtilities.h"
#include "cubicHermiteNodes.h"

namespace {

// The object owns the three arrays. slopes stays null for the kinds that are not cubic and for a
// one-row table; the derivative of output k at node i is slopes[k * nRow + i].
struct CombiTable1D {
    double* table;    /* nRow x nColumn, row-major */
    size_t nRow;
    size_t nColumn;
    int* cols;        /* 0-based matrix column of each output */
    size_t nCols;
    int smoothness;
    int extrapolation;
    double* slopes;   /* cubic kinds: node derivatives, nRow per output */
    size_t last;      /* interval of the last query */
};

/* A name is unset when missing, "NoName" or only blanks. */
bool nameUnset(const char* name) {
    if (name == nullptr || strcmp(name, "NoName") == 0) {
        return true;
    }
    for (const char* p = name; *p != '\0'; p++) {
        if (*p != ' ' && *p != '\t') {
            return false;
        }
    }
    return true;
}

bool isCubic(int smoothness) {
    return smoothness == MODELICA_TABLE_CONTINUOUS_DERIVATIVE ||
           smoothness == MODELICA_TABLE_MONOTONE_CONTINUOUS_DERIVATIVE1 ||
           smoothness == MODELICA_TABLE_MONOTONE_CONTINUOUS_DERIVATIVE2 ||
           smoothness == MODELICA_TABLE_MODIFIED_CONTINUOUS_DERIVATIVE;
}

// Also releases a partly built object: creation zeroes it, so arrays not yet allocated are null
// and free ignores them.
void freeTable(CombiTable1D* t) {
    if (t != nullptr) {
        free(t->table);
        free(t->cols);
        free(t->slopes);
        free(t);
    }
}

inline double X(const CombiTable1D* t, size_t i) {
    return t->table[i * t->nColumn];
}

// col is the 0-based matrix column taken from cols, not the output number.
inline double Y(const CombiTable1D* t, size_t i, int col) {
    return t->table[i * t->nColumn + (size_t)col];
}

/* Node derivatives of one output column for the cubic kinds. */
void computeSlopes(const CombiTable1D* t, int col, double* d) {
    const size_t n = t->nRow;
    // Slope of interval j, between nodes j and j + 1. The divisor is nonzero only because creation
    // checks that the abscissae strictly increase before it computes derivatives.
    auto delta = [t, col](long j) {
        return (Y(t, (size_t)j + 1, col) - Y(t, (size_t)j, col)) / (X(t, (size_t)j + 1) - X(t, (size_t)j));
    };
    // Two rows have a single interval, and the continuation below needs two; delta(1) would read
    // past the table. Both ends take the one slope, which makes the cubic a straight line.
    if (n == 2) {
        d[0] = d[1] = delta(0);
        return;
    }
    /* Interval slopes continued by two beyond each end, as in Akima's end
     * treatment. */
    auto extended = [&](long j) {
        const long last = (long)n - 2;
        // Continues the slopes linearly: with delta(0) = 1 and delta(1) = 3, the slopes at -1 and
        // -2 become -1 and -3.
        if (j == -1) return 2.0 * delta(0) - delta(1);
        if (j == -2) return 3.0 * delta(0) - 2.0 * delta(1);
        if (j == last + 1) return 2.0 * delta(last) - delta(last - 1);
        if (j == last + 2) return 3.0 * delta(last) - 2.0 * delta(last - 1);
        return delta(j);
    };
    for (size_t i = 0; i < n; i++) {
        const long k = (long)i;
        switch (t->smoothness) {
        case MODELICA_TABLE_CONTINUOUS_DERIVATIVE:
            // Node k lies between intervals k - 1 and k, so these are the two slopes on its left
            // and the two on its right. At k = 0 the first two are continued ones, at k = n - 1
            // the last two.
            d[i] = akimaNodeDerivative(extended(k - 2), extended(k - 1), extended(k), extended(k + 1));
            break;
        case MODELICA_TABLE_MODIFIED_CONTINUOUS_DERIVATIVE:
            d[i] = makimaNodeDerivative(extended(k - 2), extended(k - 1), extended(k), extended(k + 1));
            break;
        default:
            /* The monotone kinds take the end interval's slope at the ends. */
            if (i == 0) {
                d[i] = delta(0);
            } else if (i == n - 1) {
                d[i] = delta(k - 1);
            } else {
                double h1 = X(t, i) - X(t, i - 1);
                double h2 = X(t, i + 1) - X(t, i);
                d[i] = t->smoothness == MODELICA_TABLE_MONOTONE_CONTINUOUS_DERIVATIVE1
                           ? fritschButlandNodeDerivative(delta(k - 1), delta(k), h1, h2)
                           : steffenNodeDerivative(delta(k - 1), delta(k), h1, h2);
            }
            break;
        }
    }
}

/* The interval i with X(i) <= u < X(i + 1), the last interval for u at the
 * last abscissa; starts from the interval of the last query. */
size_t findInterval(CombiTable1D* t, double u) {
    const size_t n = t->nRow;
    // Successive queries often lie close together, so the remembered interval is tried before the
    // search. The bound keeps i + 1 a valid row.
    size_t i = t->last < n - 1 ? t->last : 0;
    if (!(X(t, i) <= u && u < X(t, i + 1))) {
        size_t lo = 0;
        size_t hi = n - 1;
        // Keeps X(lo) <= u while halving the range. For abscissae 0, 1, 2, 3 and u = 2.5, lo goes
        // 0, 1, 2 and the result is 2; u = 3 also ends at 2 because hi itself is never returned.
        while (hi - lo > 1) {
            size_t mid = lo + (hi - lo) / 2;
            if (X(t, mid) <= u) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        i = lo;
    }
    t->last = i;
    return i;
}

// Slope used to continue beyond an end. k picks the output's stored derivatives for the cubic
// kinds, so the line joins the curve smoothly; the other kinds use the straight line through the
// two end points, read from matrix column col.
double endSlope(const CombiTable1D* t, size_t k, int col, bool left) {
    if (isCubic(t->smoothness)) {
        return t->slopes[k * t->nRow + (left ? 0 : t->nRow - 1)];
    }
    size_t i = left ? 0 : t->nRow - 2;
    return (Y(t, i + 1, col) - Y(t, i, col)) / (X(t, i + 1) - X(t, i));
}

}  // namespace

void* ModelicaStandardTables_CombiTable1D_init2(const char* fileName, const char* tableName, const double* table,
                                                size_t nRow, size_t nColumn, const int* columns, size_t nCols,
                                                int smoothness, int extrapolation, int verbose) {
    /* Failures are formatted here and raised only after everything taken
     * so far is released: the error leaves by a non-local return. */
    char failure[512] = "";
    double* data = nullptr;
    size_t m = nRow;
    size_t n = nColumn;
    // A file takes precedence over the array: when its name is set, nRow, nColumn and table are
    // not used, and m and n receive the size read.
    if (!nameUnset(fileName)) {
        if (nameUnset(tableName)) {
            ModelicaFormatError("CombiTable1D: the table file \"%s\" is given, but not the table's name.\n",
                                fileName);
            return nullptr;
        }
        /* Raises its own errors while nothing is held here. */
        data = ModelicaIO_readRealTable(fileName, tableName, &m, &n, verbose);
        if (data == nullptr) {
            return nullptr;
        }
    } else if (table == nullptr || nRow == 0 || nColumn == 0 || nRow > (size_t)INT_MAX / nColumn) {
        ModelicaFormatError("CombiTable1D: the table matrix (%zu x %zu) has no usable size.\n", nRow, nColumn);
        return nullptr;
    } else {
        // The array is copied, so the caller's matrix may change or go away after creation, and
        // freeTable can free the data the same way for both sources.
        data = static_cast<double*>(malloc(nRow * nColumn * sizeof(double)));
        if (data != nullptr) {
            memcpy(data, table, nRow * nColumn * sizeof(double));
        }
    }
    // From here on the object holds the data, and each check runs only while failure is empty, so
    // the first problem found is the one reported.
    CombiTable1D* t = static_cast<CombiTable1D*>(calloc(1, sizeof(CombiTable1D)));
    if (t == nullptr || data == nullptr) {
        free(t);
        free(data);
        ModelicaError("CombiTable1D: not enough memory for the table.\n");
        return nullptr;
    }
    t->table = data;
    t->nRow = m;
    t->nColumn = n;
    t->smoothness = smoothness;
    t->extrapolation = extrapolation;

    if (failure[0] == '\0' && t->nColumn < 2) {
        snprintf(failure, sizeof failure,
                 "CombiTable1D: the table matrix (%zu x %zu) needs an abscissa column and a value column.\n",
                 t->nRow, t->nColumn);
    }
    if (failure[0] == '\0' && (smoothness < 1 || smoothness > 6)) {
        snprintf(failure, sizeof failure, "CombiTable1D: unknown smoothness %d (has to be 1 to 6).\n", smoothness);
    }
    if (failure[0] == '\0' && (extrapolation < 1 || extrapolation > 4)) {
        snprintf(failure, sizeof failure, "CombiTable1D: unknown extrapolation %d (has to be 1 to 4).\n",
                 extrapolation);
    }
    if (failure[0] == '\0' && nCols > 0) {
        t->cols = static_cast<int*>(malloc(nCols * sizeof(int)));
        if (t->cols == nullptr || columns == nullptr) {
            snprintf(failure, sizeof failure, "CombiTable1D: the columns to interpolate are missing.\n");
        }
        for (size_t k = 0; failure[0] == '\0' && k < nCols; k++) {
            // Column numbers come in 1-based and are stored 0-based: column 2 becomes index 1.
            // Column 1 is allowed and returns the interpolated abscissa itself.
            if (columns[k] < 1 || (size_t)columns[k] > t->nColumn) {
                snprintf(failure, sizeof failure,
                         "CombiTable1D: column %d is out of range for the table matrix of %zu columns.\n",
                         columns[k], t->nColumn);
            } else {
                t->cols[k] = columns[k] - 1;
            }
        }
        t->nCols = nCols;
    }
    for (size_t i = 0; failure[0] == '\0' && i + 1 < t->nRow; i++) {
        // Written as a negated "less than" so that a NaN abscissa is refused too, along with equal
        // and falling ones.
        if (!(X(t, i) < X(t, i + 1))) {
            snprintf(failure, sizeof failure,
                     "CombiTable1D: the abscissae (first column) are not strictly increasing:\n"
                     "   table(%zu,1) = %.15g >= table(%zu,1) = %.15g.\n",
                     i + 1, X(t, i), i + 2, X(t, i + 1));
        }
    }
    // Runs after the abscissa check because the slopes divide by the interval widths. A single row
    // has no interval and needs no derivatives.
    if (failure[0] == '\0' && isCubic(smoothness) && t->nRow > 1 && t->nCols > 0) {
        t->slopes = static_cast<double*>(malloc(t->nCols * t->nRow * sizeof(double)));
        if (t->slopes == nullptr) {
            snprintf(failure, sizeof failure, "CombiTable1D: not enough memory for the table.\n");
        }
        for (size_t k = 0; failure[0] == '\0' && k < t->nCols; k++) {
            computeSlopes(t, t->cols[k], t->slopes + k * t->nRow);
        }
    }
    if (failure[0] != '\0') {
        freeTable(t);
        ModelicaError(failure);
        return nullptr;
    }
    return t;
}

void ModelicaStandardTables_CombiTable1D_close(void* tableID) {
    freeTable(static_cast<CombiTable1D*>(tableID));
}

// iCol counts the outputs chosen at creation, not the matrix columns: with columns {3, 2}, output
// 1 reads matrix column 3.
double ModelicaStandardTables_CombiTable1D_getValue(void* tableID, int iCol, double u) {
    CombiTable1D* t = static_cast<CombiTable1D*>(tableID);
    if (t == nullptr || t->table == nullptr) {
        return 0.0;
    }
    if (iCol < 1 || (size_t)iCol > t->nCols) {
        ModelicaFormatError("CombiTable1D: output %d is out of range (the table has %zu outputs).\n", iCol,
                            t->nCols);
        return 0.0;
    }
    const size_t k = (size_t)iCol - 1;
    const int col = t->cols[k];
    const size_t n = t->nRow;
    // One row means a constant for any argument, whatever the extrapolation kind. Returning here
    // also guarantees at least one interval to the code below.
    if (n == 1) {
        return Y(t, 0, col);
    }
    const double uMin = X(t, 0);
    const double uMax = X(t, n - 1);
    // Both end abscissae count as inside. Holding and linear continuation return at once, while
    // the periodic kind moves u into the range and goes on to the normal lookup.
    if (u < uMin || u > uMax) {
        const bool left = u < uMin;
        switch (t->extrapolation) {
        case MODELICA_TABLE_HOLD_LAST_POINT:
            return Y(t, left ? 0 : n - 1, col);
        case MODELICA_TABLE_LAST_TWO_POINTS: {
            const size_t end = left ? 0 : n - 1;
            return Y(t, end, col) + endSlope(t, k, col, left) * (u - X(t, end));
        }
        case MODELICA_TABLE_PERIODIC: {
            const double period = uMax - uMin;
            // fmod keeps the sign of its first argument, so an argument on the left gives a
            // negative phase and needs one period added. For abscissae 0 to 4, u = 9 becomes 1, u
            // = -1 becomes 3 and u = 8 becomes 4.
            const double phase = fmod(u - uMin, period);
            /* Whole periods past the right end come back to the right end,
             * whole periods before the left end to the left end. */
            u = phase == 0.0 ? (left ? uMin : uMax) : uMin + phase;
            if (u < uMin) {
                u += period;
            }
            break;
        }
        default:
            ModelicaFormatError("CombiTable1D: the argument u = %.15g lies outside the table's abscissae "
                                "[%.15g, %.15g] and extrapolation is not allowed.\n",
                                u, uMin, uMax);
            return 0.0;
        }
    }
    const size_t i = findInterval(t, u);
    const size_t j = i + 1 < n ? i + 1 : i;
    const double x0 = X(t, i);
    const double x1 = X(t, j);
    const double y0 = Y(t, i, col);
    const double y1 = Y(t, j, col);
    switch (t->smoothness) {
    case MODELICA_TABLE_CONSTANT_SEGMENTS:
        // The value holds from its node up to the next one. y1 is taken only at the last abscissa,
        // which belongs to the final interval.
        return u < x1 ? y0 : y1;
    case MODELICA_TABLE_LINEAR_SEGMENTS:
        return y0 + (y1 - y0) * (u - x0) / (x1 - x0);
    default: {
        /* Cubic Hermite segment with the node derivatives at both ends. */
        const double h = x1 - x0;
        // s runs from 0 to 1 across the interval. The slopes are per unit of u, so they are scaled
        // by h. With y0 = 0, y1 = 4, h = 2, both slopes 2 and s = 0.5, the terms 0 + 0.5 + 2 - 0.5
        // give 2.
        const double s = (u - x0) / h;
        const double d0 = t->slopes[k * n + i];
        const double d1 = t->slopes[k * n + j];
        const double h00 = (1.0 + 2.0 * s) * (1.0 - s) * (1.0 - s);
        const double h10 = s * (1.0 - s) * (1.0 - s);
        const double h01 = s * s * (3.0 - 2.0 * s);
        const double h11 = s * s * (s - 1.0);
        return h00 * y0 + h10 * h * d0 + h01 * y1 + h11 * h * d1;
    }
    }
}

// The abscissae increase strictly, so the first and last rows hold the extremes without a search.
// A missing table gives 0.
double ModelicaStandardTables_CombiTable1D_minimumAbscissa(void* tableID) {
    const CombiTable1D* t = static_cast<const CombiTable1D*>(tableID);
    return t != nullptr && t->table != nullptr ? X(t, 0) : 0.0;
}

double ModelicaStandardTables_CombiTable1D_maximumAbscissa(void* tableID) {
    const CombiTable1D* t = static_cast<const CombiTable1D*>(tableID);
    return t != nullptr && t->table != nullptr ? X(t, t->nRow - 1) : 0.0;
}
