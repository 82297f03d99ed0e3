/*
 * Evaluates one value column of a table over u, together with its first and second time
 * derivatives. A query checks that the table is loaded, sorts u into left, inside or right, and
 * dispatches through member function pointers chosen once from interpType. Inside, the interval
 * search yields a segment index, the segment is fetched or kept from the previous query, and a
 * polynomial is evaluated. The search cache, the kept segments and scope are shared by the
 * queries, so even a value query changes the object. The queries do not load anything: a file
 * table needs delayLoad first, and until then they answer 0.
 */
#include "QuorvelTable1D.h"

#include <math.h>
#include <stdlib.h>

namespace {
// Expects lo <= hi; with lo = 1 and hi = 4, an index of 0 becomes 1 and 5 becomes 4.
int clampIndex(int i, int lo, int hi) {
    return i < lo ? lo : (i > hi ? hi : i);
}
}  // namespace

QuorvelTable1D::QuorvelTable1D(int interpType_, int extrapLeft_, int extrapRight_, int tableType_,
                               const char* descriptor_, const char* tableName_, const char* fileName_,
                               double* array, int* sizes)
    : QuorvelTable(1, interpType_, extrapLeft_, extrapRight_, tableType_, descriptor_, tableName_, fileName_,
                   array, sizes),
      linearSegment(), cubicSegment(), linearCoeffs(nullptr), cubicCoeffs(nullptr), scope(0),
      interpOp(nullptr), interpDerOp(nullptr), interpDerDerOp(nullptr), extrapOp(nullptr), extrapDerOp(nullptr),
      extrapDerDerOp(nullptr), buildOp(nullptr), segmentOp(nullptr) {
    // An array table has its row count by now. For a file table it is known only after loading, so
    // delayLoad makes the same call.
    if (isArrayTable()) {
        holdSingleRow();
    }
    precalculate = true;
    selectOperations();
}

QuorvelTable1D::~QuorvelTable1D() {
    // Both arrays come from calloc and belong to this class alone. At most one is filled, since
    // the interpolation kind picks a single build method, and free accepts the null pointer of the
    // other.
    free(linearCoeffs);
    free(cubicCoeffs);
}

// Linear extrapolation needs two rows. With a single row the left side would read row 2 and the
// right side row 0, so both sides are forced to hold. nRows must be final before the call.
void QuorvelTable1D::holdSingleRow() {
    if (nRows == 1) {
        extrapLeft = QUORVEL_EXTRAP_HOLD;
        extrapRight = QUORVEL_EXTRAP_HOLD;
    }
}

// Pointers that a case does not set stay null from the constructor, and the places that call
// through interpOp, extrapOp and their derivatives test for that. A new kind needs its evaluation
// pointers here and, if it uses cubic segments, both buildOp and segmentOp, because
// calcCoeffsCubic calls segmentOp without a test.
void QuorvelTable1D::selectOperations() {
    switch (interpType) {
    case QUORVEL_INTERP_LINEAR:
        interpOp = &QuorvelTable1D::interpLinear;
        interpDerOp = &QuorvelTable1D::interpDerLinear;
        interpDerDerOp = &QuorvelTable1D::interpDerDerLinear;
        extrapOp = &QuorvelTable1D::extrapLinear;
        extrapDerOp = &QuorvelTable1D::extrapDerLinear;
        extrapDerDerOp = &QuorvelTable1D::extrapDerDerLinear;
        buildOp = &QuorvelTable1D::calcCoeffsLinear;
        break;
    case QUORVEL_INTERP_AKIMA:
        // Akima has its own evaluation methods instead of the general cubic ones because its
        // extrapolation continues a segment, whereas the other cubic kinds follow the end tangent.
        interpOp = &QuorvelTable1D::interpAkima;
        interpDerOp = &QuorvelTable1D::interpDerAkima;
        interpDerDerOp = &QuorvelTable1D::interpDerDerAkima;
        extrapOp = &QuorvelTable1D::extrapAkima;
        extrapDerOp = &QuorvelTable1D::extrapDerAkima;
        extrapDerDerOp = &QuorvelTable1D::extrapDerDerAkima;
        buildOp = &QuorvelTable1D::calcCoeffsCubic;
        segmentOp = &QuorvelTable1D::calcCoeffsAkima;
        break;
    case QUORVEL_INTERP_CONSTANT:
        /* Outside the table a constant table continues linearly through its
         * last two points. */
        interpOp = &QuorvelTable1D::interpNone;
        // buildOp and segmentOp stay null here: the constant kind reads the matrix directly and
        // has no segments to store.
        interpDerOp = &QuorvelTable1D::interpDerNone;
        interpDerDerOp = &QuorvelTable1D::interpDerDerNone;
        extrapOp = &QuorvelTable1D::extrapLinear;
        extrapDerOp = &QuorvelTable1D::extrapDerLinear;
        extrapDerDerOp = &QuorvelTable1D::extrapDerDerLinear;
        break;
    case QUORVEL_INTERP_FRITSCH_BUTLAND:
    case QUORVEL_INTERP_STEFFEN:
    case QUORVEL_INTERP_MAKIMA:
        interpOp = &QuorvelTable1D::interpCubic;
        interpDerOp = &QuorvelTable1D::interpDerCubic;
        interpDerDerOp = &QuorvelTable1D::interpDerDerCubic;
        extrapOp = &QuorvelTable1D::extrapCubic;
        extrapDerOp = &QuorvelTable1D::extrapDerCubic;
        extrapDerDerOp = &QuorvelTable1D::extrapDerDerCubic;
        buildOp = &QuorvelTable1D::calcCoeffsCubic;
        segmentOp = interpType == QUORVEL_INTERP_FRITSCH_BUTLAND ? &QuorvelTable1D::calcCoeffsFritschButland
                    : interpType == QUORVEL_INTERP_STEFFEN       ? &QuorvelTable1D::calcCoeffsSteffen
                                                                 : &QuorvelTable1D::calcCoeffsMakima;
        break;
    default:
        /* The table keeps no operations: its values and derivatives are 0. */
        errorMsg("Unknown interpolation method (interpType=%d) in \"QuorvelTable1D\"\n"
                 "has to be 0 (linear), or 1 (cubic), or 2 (constant)\n",
                 interpType);
        break;
    }
}

bool QuorvelTable1D::delayLoad() {
    if (loaded) {
        return true;
    }
    // An array table that was not loaded at creation stays unloaded, as there is no file to turn
    // to.
    if (!isFileTable()) {
        return false;
    }
    bool ok = loadFile();
    if (ok) {
        // Must follow the load, which sets the row count, and precede the first query, which
        // already relies on the extrapolation kinds.
        holdSingleRow();
    }
    return ok;
}

/* ---- evaluation entry points ---- */

double QuorvelTable1D::interp(int icol, double u) {
    if (!loaded) {
        return 0.0;
    }
    /* No interval holds a NaN abscissa: answer NaN rather than the row the
     * search would otherwise settle on. */
    if (isnan(u)) {
        return NAN;
    }
    // One row has no interval to search, so its value holds for every u except NaN, and both
    // derivatives are 0.
    if (nRows == 1) {
        return getY(1, icol);
    }
    int s = checkScopeU1(u);
    // Stored before any evaluation because getCoeffsAkima reads it to decide whether stored
    // coefficients may be used.
    scope = s;
    if (s == 0) {
        return interpOp != nullptr ? (this->*interpOp)(icol, u) : 0.0;
    }
    if (interpType != QUORVEL_INTERP_AKIMA) {
        return extrap(s, icol, u);
    }
    /* Akima continues its end segments for every extrapolation kind but hold. */
    if ((s < 0 ? extrapLeft : extrapRight) == QUORVEL_EXTRAP_HOLD) {
        // Moving u to the end abscissa makes the segment evaluation below deliver the border
        // value.
        u = getHoldX(s < 0);
    }
    return interpAkima(icol, u);
}

double QuorvelTable1D::interpDer(int icol, double u, double du) {
    if (!loaded) {
        return 0.0;
    }
    if (isnan(u)) {
        return NAN;
    }
    if (nRows == 1) {
        return 0.0;
    }
    int s = checkScopeU1(u);
    scope = s;
    if (s == 0) {
        return interpDerOp != nullptr ? (this->*interpDerOp)(icol, u, du) : 0.0;
    }
    // Akima needs no special branch here, since its extrapolation pointers lead back to its
    // interpolation methods.
    return extrapDer(s, icol, u, du);
}

double QuorvelTable1D::interpDerDer(int icol, double u, double du, double ddu) {
    if (!loaded) {
        return 0.0;
    }
    if (isnan(u)) {
        return NAN;
    }
    if (nRows == 1) {
        return 0.0;
    }
    int s = checkScopeU1(u);
    scope = s;
    if (s == 0) {
        return interpDerDerOp != nullptr ? (this->*interpDerDerOp)(icol, u, du, ddu) : 0.0;
    }
    return extrapDerDer(s, icol, u, du, ddu);
}

namespace {
const char kUnknownExtrapolation[] =
    "Unknown extrapolation method (expoType=%d) in function \"QuorvelTable1D:extrap\"\n"
    "has to be (0: hold, or 1: last 2 points)\n";
}

double QuorvelTable1D::extrap(int s, int icol, double u) {
    // Only the sign of s counts: negative means below the table, anything else is treated as above
    // it.
    bool left = s < 0;
    int e = left ? extrapLeft : extrapRight;
    if (e == QUORVEL_EXTRAP_HOLD) {
        return extrapHold(left, icol);
    }
    if (e == QUORVEL_EXTRAP_LAST_TWO_POINTS) {
        return extrapOp != nullptr ? (this->*extrapOp)(left, icol, u) : 0.0;
    }
    errorMsg(kUnknownExtrapolation, e);
    return 0.0;
}

double QuorvelTable1D::extrapDer(int s, int icol, double u, double du) {
    bool left = s < 0;
    int e = left ? extrapLeft : extrapRight;
    if (e == QUORVEL_EXTRAP_HOLD) {
        // A held value does not change with u, so its derivative is 0 whatever du is.
        return 0.0;
    }
    if (e == QUORVEL_EXTRAP_LAST_TWO_POINTS) {
        return extrapDerOp != nullptr ? (this->*extrapDerOp)(left, icol, u, du) : 0.0;
    }
    errorMsg(kUnknownExtrapolation, e);
    return 0.0;
}

double QuorvelTable1D::extrapDerDer(int s, int icol, double u, double du, double ddu) {
    bool left = s < 0;
    int e = left ? extrapLeft : extrapRight;
    if (e == QUORVEL_EXTRAP_HOLD) {
        return 0.0;
    }
    if (e == QUORVEL_EXTRAP_LAST_TWO_POINTS) {
        return extrapDerDerOp != nullptr ? (this->*extrapDerDerOp)(left, icol, u, du, ddu) : 0.0;
    }
    errorMsg(kUnknownExtrapolation, e);
    return 0.0;
}

/* ---- interval and segment bookkeeping ---- */

void QuorvelTable1D::remember(int index, int icol) {
    // Compares with the previous query before overwriting it. The flag tells the getCoeffs methods
    // whether the kept segment still fits, so this has to run before them. The column counts as
    // well, because the same interval has different values in another column.
    AxisCache& axis = cache[0];
    axis.changed = index != axis.lastIndex || icol != axis.lastColumn;
    axis.lastIndex = index;
    axis.lastColumn = icol;
}

/* The interval of u: for the linear and constant kinds the lower row of the
 * segment, for the cubic kinds the upper one (the cubic slot). */
int QuorvelTable1D::lookUp(int icol, double u, bool linearIndex) {
    // Starting from the last index helps when successive arguments lie close together. For the
    // linear kinds the upper row becomes the lower one: with 5 rows, a result of 3 gives segment
    // 2, while 1 gives 0 and is clamped to 1, so that row index + 1 exists.
    int r = getIndexX(cache[0].lastIndex, u);
    int index = linearIndex ? clampIndex(r - 1, 1, nRows - 1) : r;
    remember(index, icol);
    return index;
}

int QuorvelTable1D::getCoeffIndex(int iu, int icol) {
    // Coefficients lie column by column, starting with matrix column 2. With 4 coefficient rows,
    // iu = 2 and icol = 3 give (3 - 2) * 4 + 2 - 1 = 5. Out of range, -1 makes the caller compute
    // the segment directly.
    if (iu < 1 || iu > nCoeffRows) {
        errorMsg("Index out of range for precalculated coefficients (iu=%d) in \"QuorvelTable1D\"\n", iu);
        return -1;
    }
    if (icol < 2 || icol > nCoeffCols + 1) {
        errorMsg("Index out of range for precalculated coefficients (icol=%d) in \"QuorvelTable1D\"\n", icol);
        return -1;
    }
    return (icol - 2) * nCoeffRows + iu - 1;
}

void QuorvelTable1D::getCoeffsLinear(int iu, int icol, Linear1D* segment) {
    AxisCache& axis = cache[0];
    // On an early return the segment is left as it was, so callers must pass the same object each
    // time, here the member linearSegment.
    if (!axis.changed && !axis.recalc) {
        return;
    }
    int index = -1;
    // precalculate is tested first because preCalculate also returns true when precalculation is
    // switched off, and then there may be no array to read. The first query that gets here builds
    // the whole array.
    if (precalculate && preCalculate() && (index = getCoeffIndex(iu, icol)) >= 0) {
        *segment = linearCoeffs[index];
    } else {
        calcCoeffsLinear(iu, icol, segment);
    }
    // Cleared only after the segment has been renewed, so a forced recalculation takes effect
    // once. With stored coefficients it copies the entry again and does not rebuild the array.
    axis.recalc = false;
}

void QuorvelTable1D::getCoeffsCubic(int iu, int icol, CubicH1D* segment) {
    AxisCache& axis = cache[0];
    // The same contract as in getCoeffsLinear, with cubicSegment as the object that is kept
    // between queries.
    if (!axis.changed && !axis.recalc) {
        return;
    }
    int index = -1;
    if (precalculate && preCalculate() && (index = getCoeffIndex(iu, icol)) >= 0) {
        *segment = cubicCoeffs[index];
    } else if (segmentOp != nullptr) {
        (this->*segmentOp)(iu, icol, segment);
    }
    axis.recalc = false;
}

void QuorvelTable1D::getCoeffsAkima(int iu, int icol, CubicH1D* segment) {
    AxisCache& axis = cache[0];
    if (!axis.changed && !axis.recalc) {
        return;
    }
    int index = -1;
    // Outside the table the segment is computed from the matrix even when stored coefficients
    // exist, and such a query does not trigger the precalculation either.
    if (precalculate && scope == 0 && preCalculate() && (index = getCoeffIndex(iu, icol)) >= 0) {
        *segment = cubicCoeffs[index];
    } else {
        calcCoeffsAkima(iu, icol, segment);
    }
    axis.recalc = false;
}

// Needs 1 <= iu <= nRows - 1, since it reads row iu + 1; the clamp in lookUp and the row count in
// preCalculate keep to that.
void QuorvelTable1D::calcCoeffsLinear(int iu, int icol, Linear1D* segment) const {
    segment->x0 = getU1(iu);
    segment->x1 = getU1(iu + 1);
    segment->y0 = getY(iu, icol);
    segment->y1 = getY(iu + 1, icol);
    segment->slope = linearSlope(segment->x0, segment->x1, segment->y0, segment->y1);
}

bool QuorvelTable1D::preCalculate() {
    // True here means that nothing is left to do, not that an array exists.
    if (!precalculate || preCalculated) {
        return true;
    }
    // n rows have n - 1 straight segments, but the cubic kinds use one slot per row. For 5 rows
    // and 3 columns that makes 4 * 2 = 8 linear or 5 * 2 = 10 cubic entries.
    nCoeffRows = interpType == QUORVEL_INTERP_LINEAR ? nRows - 1 : nRows;
    nCoeffCols = nCols - 1;
    nCoeffs = nCoeffRows * nCoeffCols;
    if (nCoeffs <= 0 || buildOp == nullptr) {
        errorMsg("Unable to precalculate coefficients (interpType=%d) in \"QuorvelTable1D\"\n", ipoType);
    } else {
        preCalculated = (this->*buildOp)();
    }
    if (!preCalculated) {
        // After a failure the attempt is not repeated at each query; segments are then computed
        // one at a time when needed.
        precalculate = false;
    }
    return preCalculated;
}

bool QuorvelTable1D::calcCoeffsLinear() {
    // Freeing first lets a repeated build replace the old array without leaking it.
    free(linearCoeffs);
    linearCoeffs = static_cast<Linear1D*>(calloc((size_t)nCoeffs, sizeof(Linear1D)));
    if (linearCoeffs == nullptr) {
        errorMsg("Not enough memory available to store coefficients (interpType=%d) in \"QuorvelTable1D\"\n",
                 ipoType);
        return false;
    }
    // iu stops at nRows - 1, so the segment method's access to row iu + 1 stays inside the matrix.
    for (int iu = 1; iu <= nCoeffRows; iu++) {
        for (int icol = 2; icol <= nCols; icol++) {
            calcCoeffsLinear(iu, icol, &linearCoeffs[getCoeffIndex(iu, icol)]);
        }
    }
    return true;
}

bool QuorvelTable1D::calcCoeffsCubic() {
    free(cubicCoeffs);
    cubicCoeffs = static_cast<CubicH1D*>(calloc((size_t)nCoeffs, sizeof(CubicH1D)));
    if (cubicCoeffs == nullptr) {
        errorMsg("Not enough memory available to store coefficients (interpType=%d) in \"QuorvelTable1D\"\n",
                 ipoType);
        return false;
    }
    // Slot 1 is filled as well, although no interval ends at row 1: the cubic lookup can return
    // it, and cubicEndSlope uses it for the left side.
    for (int iu = 1; iu <= nCoeffRows; iu++) {
        for (int icol = 2; icol <= nCols; icol++) {
            (this->*segmentOp)(iu, icol, &cubicCoeffs[getCoeffIndex(iu, icol)]);
        }
    }
    return true;
}

/* ---- linear kind ---- */

double QuorvelTable1D::interpLinear(int icol, double u) {
    int b = lookUp(icol, u, true);
    getCoeffsLinear(b, icol, &linearSegment);
    // When the check rejects the two abscissae of the segment, the answer is 0 instead of a value
    // built on their slope.
    if (!checkU1(b, linearSegment.x0, linearSegment.x1)) {
        return 0.0;
    }
    return (u - linearSegment.x0) * linearSegment.slope + linearSegment.y0;
}

double QuorvelTable1D::interpDerLinear(int icol, double u, double du) {
    int b = lookUp(icol, u, true);
    getCoeffsLinear(b, icol, &linearSegment);
    if (!checkU1(b, linearSegment.x0, linearSegment.x1)) {
        return 0.0;
    }
    return linearSegment.slope * du;
}

double QuorvelTable1D::interpDerDerLinear(int icol, double u, double du, double ddu) {
    int b = lookUp(icol, u, true);
    getCoeffsLinear(b, icol, &linearSegment);
    if (!checkU1(b, linearSegment.x0, linearSegment.x1)) {
        return 0.0;
    }
    // The second derivative of a straight line is 0, so the du * du term drops out and only slope
    // * ddu remains.
    return linearSegment.slope * ddu;
}

double QuorvelTable1D::extrapLinear(bool left, int icol, double u) {
    // The two outermost rows on the side in question: with 5 rows, 1 and 2 on the left, 4 and 5 on
    // the right. Needs at least two rows.
    int i0 = left ? 1 : nRows - 1;
    double x0 = getU1(i0);
    double x1 = getU1(i0 + 1);
    // Equal abscissae define no line, so the border value is held instead.
    if (x0 == x1) {
        return extrapHold(left, icol);
    }
    return linearInterp(u, x0, x1, getY(i0, icol), getY(i0 + 1, icol));
}

double QuorvelTable1D::extrapDerLinear(bool left, int icol, double u, double du) {
    int i0 = left ? 1 : nRows - 1;
    return linearSlope(getU1(i0), getU1(i0 + 1), getY(i0, icol), getY(i0 + 1, icol)) * du;
}

double QuorvelTable1D::extrapDerDerLinear(bool left, int icol, double u, double du, double ddu) {
    int i0 = left ? 1 : nRows - 1;
    return linearSlope(getU1(i0), getU1(i0 + 1), getY(i0, icol), getY(i0 + 1, icol)) * ddu;
}

/* ---- constant kind: the interval (u(b), u(b + 1)] takes the value of row b ---- */

double QuorvelTable1D::interpNone(int icol, double u) {
    // At the first abscissa the clamp in lookUp gives row 1, and at the last one it gives row
    // nRows - 1, in line with intervals closed on the right.
    return getY(lookUp(icol, u, true), icol);
}

double QuorvelTable1D::interpDerNone(int icol, double u, double du) {
    return 0.0;
}

double QuorvelTable1D::interpDerDerNone(int icol, double u, double du, double ddu) {
    return 0.0;
}

/* ---- cubic kinds ---- */

double QuorvelTable1D::cubicValue(const CubicH1D& s, double u) const {
    // Nested form of the cubic. With x0 = 1, coefficients 2, 3, 4, 5 and u = 3, t is 2 and the
    // value is 2 + 2 * (3 + 2 * (4 + 2 * 5)) = 64.
    double t = u - s.x0;
    return s.c0 + t * (s.c1 + t * (s.c2 + t * s.c3));
}

double QuorvelTable1D::cubicSlope(const CubicH1D& s, double u) const {
    // Derivative by u, not by time; the callers multiply by du. The numbers above give 3 + 16 + 60
    // = 79.
    double t = u - s.x0;
    return s.c1 + 2.0 * s.c2 * t + 3.0 * s.c3 * t * t;
}

double QuorvelTable1D::cubicCurvature(const CubicH1D& s, double u) const {
    double t = u - s.x0;
    return 2.0 * s.c2 + 6.0 * s.c3 * t;
}

double QuorvelTable1D::interpAkima(int icol, double u) {
    // The lookup runs as the argument, hence before getCoeffsAkima tests the changed flag that it
    // sets.
    getCoeffsAkima(lookUp(icol, u, false), icol, &cubicSegment);
    return cubicValue(cubicSegment, u);
}

double QuorvelTable1D::interpDerAkima(int icol, double u, double du) {
    getCoeffsAkima(lookUp(icol, u, false), icol, &cubicSegment);
    return cubicSlope(cubicSegment, u) * du;
}

double QuorvelTable1D::interpDerDerAkima(int icol, double u, double du, double ddu) {
    getCoeffsAkima(lookUp(icol, u, false), icol, &cubicSegment);
    // Chain rule for f(u(t)): f'' * du^2 + f' * ddu. With curvature 2, slope 3, du = 4 and ddu = 5
    // this is 32 + 15 = 47.
    return cubicCurvature(cubicSegment, u) * du * du + cubicSlope(cubicSegment, u) * ddu;
}

/* Below the table the search yields Akima's extension segment (slot 1),
 * above it the last segment, which is continued. */
double QuorvelTable1D::extrapAkima(bool left, int icol, double u) {
    // left is not needed, because the search finds the end segment from u itself.
    return interpAkima(icol, u);
}

double QuorvelTable1D::extrapDerAkima(bool left, int icol, double u, double du) {
    return interpDerAkima(icol, u, du);
}

double QuorvelTable1D::extrapDerDerAkima(bool left, int icol, double u, double du, double ddu) {
    return interpDerDerAkima(icol, u, du, ddu);
}

double QuorvelTable1D::interpCubic(int icol, double u) {
    getCoeffsCubic(lookUp(icol, u, false), icol, &cubicSegment);
    return cubicValue(cubicSegment, u);
}

double QuorvelTable1D::interpDerCubic(int icol, double u, double du) {
    getCoeffsCubic(lookUp(icol, u, false), icol, &cubicSegment);
    return cubicSlope(cubicSegment, u) * du;
}

double QuorvelTable1D::interpDerDerCubic(int icol, double u, double du, double ddu) {
    getCoeffsCubic(lookUp(icol, u, false), icol, &cubicSegment);
    return cubicCurvature(cubicSegment, u) * du * du + cubicSlope(cubicSegment, u) * ddu;
}

/* The tangent at the first or last abscissa, from the first or last segment. */
double QuorvelTable1D::cubicEndSlope(bool left, int icol) {
    // No search is needed, as the slot follows from the side. It must still be remembered, or
    // getCoeffsCubic could keep the segment of an earlier interval and return its slope. The next
    // search then starts from this end.
    int slot = indexHoldX(left);
    remember(slot, icol);
    getCoeffsCubic(slot, icol, &cubicSegment);
    return cubicSlope(cubicSegment, getHoldX(left));
}

double QuorvelTable1D::extrapCubic(bool left, int icol, double u) {
    // The line leaves the border point with the cubic's own slope, which avoids a kink there. With
    // slope 2 at u = 10 and a border value of 7, u = 13 gives 2 * 3 + 7 = 13.
    double slope = cubicEndSlope(left, icol);
    return slope * (u - getHoldX(left)) + extrapHold(left, icol);
}

double QuorvelTable1D::extrapDerCubic(bool left, int icol, double u, double du) {
    return cubicEndSlope(left, icol) * du;
}

double QuorvelTable1D::extrapDerDerCubic(bool left, int icol, double u, double du, double ddu) {
    // The tangent has no curvature, so du does not enter.
    return cubicEndSlope(left, icol) * ddu;
}
