/*
 * Evaluates a two-argument table: a query is tested against both argument ranges, moved to the
 * border or continued where it lies outside, and handed to the function chosen for the
 * interpolation kind. That function first calls locate, which finds the cell and records in the
 * cache whether it changed; the interpolating kinds then fetch the cell's coefficients, which are
 * reused, copied from a precalculated array or computed on the spot. The order matters, because
 * the fetch relies on the flags of the locate just before it. Queries write to the cache, the
 * scopes and the current cell, so one table object must not be queried from two threads at once.
 */
#include "QuorvelTable2D.h"

#include <stdlib.h>

namespace {
// The lower bound is tested first and wins when hi is below lo: clampIndex(1, 2, 1), as can arise
// with a single data row, gives 2.
int clampIndex(int i, int lo, int hi) {
    return i < lo ? lo : (i > hi ? hi : i);
}

const char kUnknownExtrapolation[] =
    "Unknown extrapolation method (expoType=%d) in function \"QuorvelTable2D:extrap\"\n"
    "has to be (0: hold, or 1: last 2 points)\n";
}  // namespace

// An array table has its single lines set to hold at once; a file table gets the same treatment in
// delayLoad, after its data has been read. The coefficient arrays start null and are built by
// preCalculate.
QuorvelTable2D::QuorvelTable2D(int interpType_, int extrapLeft_, int extrapRight_, int extrapLeftZ_,
                               int extrapRightZ_, int tableType_, const char* descriptor_, const char* tableName_,
                               const char* fileName_, double* array, int* sizes)
    : QuorvelTable(2, interpType_, extrapLeft_, extrapRight_, tableType_, descriptor_, tableName_, fileName_,
                   array, sizes),
      extrapLeftZ(extrapLeftZ_), extrapRightZ(extrapRightZ_), bilinearCell(), akimaPatch(),
      linearCells(nullptr), akimaPatches(nullptr), scopeX(0), scopeZ(0), valueOp(nullptr), derOp(nullptr),
      derDerOp(nullptr) {
    if (isArrayTable()) {
        holdSingleLines();
    }
    akimaPatch.valid = false;
    // The constant kind reads grid values directly and has no coefficients to store.
    precalculate = ipoType == QUORVEL_INTERP_LINEAR || ipoType == QUORVEL_INTERP_AKIMA;
    selectOperations();
}

// Both arrays come from calloc, so they are released with free; one that was not built is null,
// which free accepts.
QuorvelTable2D::~QuorvelTable2D() {
    free(linearCells);
    free(akimaPatches);
}

/* A single data row holds along u1, a single data column along u2. */
void QuorvelTable2D::holdSingleLines() {
    // nRows counts the header row, so 2 means one data row. Linear continuation on the right would
    // need rows nRows - 1 and nRows, and here row 1 is the header with the u2 values.
    if (nRows == 2) {
        extrapLeft = QUORVEL_EXTRAP_HOLD;
        extrapRight = QUORVEL_EXTRAP_HOLD;
    }
    if (nCols == 2) {
        extrapLeftZ = QUORVEL_EXTRAP_HOLD;
        extrapRightZ = QUORVEL_EXTRAP_HOLD;
    }
}

void QuorvelTable2D::selectOperations() {
    // The pointers are cleared first, so a kind that ends in an error branch leaves them null, and
    // value() and interpDer then give 0.0.
    valueOp = nullptr;
    derOp = nullptr;
    derDerOp = nullptr;
    switch (interpType) {
    case QUORVEL_INTERP_LINEAR:
        valueOp = &QuorvelTable2D::interpLinear;
        derOp = &QuorvelTable2D::interpLinearDer;
        derDerOp = &QuorvelTable2D::interpLinearDerDer;
        break;
    case QUORVEL_INTERP_AKIMA:
        valueOp = &QuorvelTable2D::interpAkima;
        derOp = &QuorvelTable2D::interpAkimaDer;
        derDerOp = &QuorvelTable2D::interpAkimaDerDer;
        break;
    case QUORVEL_INTERP_CONSTANT:
        valueOp = &QuorvelTable2D::interpNone;
        derOp = &QuorvelTable2D::interpNoneDer;
        derDerOp = &QuorvelTable2D::interpNoneDerDer;
        break;
    case QUORVEL_INTERP_FRITSCH_BUTLAND:
    case QUORVEL_INTERP_STEFFEN:
        errorMsg("Bivariate monotone C1 interpolation is not implemented\n");
        break;
    case QUORVEL_INTERP_MAKIMA:
        errorMsg("Bivariate modified Akima interpolation is not implemented\n");
        break;
    default:
        errorMsg("Unknown interpolation method (interpType=%d) in \"QuorvelTable1D\"\n"
                 "has to be 0 (linear), or 1 (cubic), or 2 (constant)\n",
                 interpType);
        break;
    }
}

bool QuorvelTable2D::delayLoad() {
    if (loaded) {
        return true;
    }
    if (!isFileTable()) {
        return false;
    }
    // Loading can change interpType, while the operation pointers still belong to the old kind.
    // The old value is kept so that the change can be noticed and the pointers chosen again.
    int kindBefore = interpType;
    bool ok = loadFile();
    if (ok) {
        holdSingleLines();
        if (interpType != kindBefore) {
            /* The dimension check switched a single data line to linear. */
            selectOperations();
        }
    }
    return ok;
}

/* ---- entry points ---- */

double QuorvelTable2D::interp(double u1, double u2) {
    if (!loaded) {
        return 0.0;
    }
    // Both counts include the header line, so the table holds one value, at row 2 and column 2,
    // and it is the result for all arguments.
    if (nRows < 3 && nCols < 3) {
        return getY(2, 2);
    }
    // The scopes are members because the extrapolation methods read the side from them: negative
    // is left, any other nonzero value is right.
    scopeX = checkScopeU1(u1);
    scopeZ = checkScopeU2(u2);
    if (scopeX == 0 && scopeZ == 0) {
        return value(u1, u2);
    }
    if (ipoType == QUORVEL_INTERP_AKIMA) {
        /* The bicubic patches continue beyond the table for every
         * extrapolation kind but hold. */
        if (scopeX != 0 && extrapTypeX(scopeX) == QUORVEL_EXTRAP_HOLD) {
            // Just the held argument moves to its border; the other keeps its value, so hold along
            // one argument can go with a continued patch along the other.
            u1 = getHoldX(scopeX < 0);
        }
        if (scopeZ != 0 && extrapTypeZ(scopeZ) == QUORVEL_EXTRAP_HOLD) {
            u2 = getHoldZ(scopeZ < 0);
        }
        return interpAkima(u1, u2);
    }
    if (scopeZ == 0) {
        return extrapX(u1, u2);
    }
    if (scopeX == 0) {
        return extrapZ(u1, u2);
    }
    return extrapXZ(u1, u2);
}

double QuorvelTable2D::interpDer(double u1, double u2, double du1, double du2) {
    if (!loaded || (nRows < 3 && nCols < 3)) {
        return 0.0;
    }
    scopeX = checkScopeU1(u1);
    scopeZ = checkScopeU2(u2);
    if (scopeX != 0 && extrapTypeX(scopeX) == QUORVEL_EXTRAP_HOLD) {
        // Along a held argument the value is constant, so its derivative factor becomes zero. An
        // outside argument without hold stays as it is: for the linear kind, locate clamps to the
        // border cell, whose slope is also that of the linear continuation.
        u1 = getHoldX(scopeX < 0);
        du1 = 0.0;
    }
    if (scopeZ != 0 && extrapTypeZ(scopeZ) == QUORVEL_EXTRAP_HOLD) {
        u2 = getHoldZ(scopeZ < 0);
        du2 = 0.0;
    }
    return derOp != nullptr ? (this->*derOp)(u1, u2, du1, du2) : 0.0;
}

double QuorvelTable2D::interpDerDer(double u1, double u2, double du1, double du2, double ddu1, double ddu2) {
    if (!loaded || (nRows < 3 && nCols < 3)) {
        return 0.0;
    }
    scopeX = checkScopeU1(u1);
    scopeZ = checkScopeU2(u2);
    if (scopeX != 0 && extrapTypeX(scopeX) == QUORVEL_EXTRAP_HOLD) {
        u1 = getHoldX(scopeX < 0);
        du1 = 0.0;
        ddu1 = 0.0;
    }
    if (scopeZ != 0 && extrapTypeZ(scopeZ) == QUORVEL_EXTRAP_HOLD) {
        u2 = getHoldZ(scopeZ < 0);
        du2 = 0.0;
        ddu2 = 0.0;
    }
    return derDerOp != nullptr ? (this->*derDerOp)(u1, u2, du1, du2, ddu1, ddu2) : 0.0;
}

/* ---- extrapolation ---- */

double QuorvelTable2D::extrapX(double u1, double u2) {
    // scopeX must be nonzero and belong to this query, since zero would be read as the right side.
    bool left = scopeX < 0;
    int e = extrapTypeX(scopeX);
    if (e == QUORVEL_EXTRAP_HOLD) {
        return value(getHoldX(left), u2);
    }
    if (e == QUORVEL_EXTRAP_LAST_TWO_POINTS) {
        return extrapLinearX(left, u1, u2);
    }
    errorMsg(kUnknownExtrapolation, e);
    return 0.0;
}

double QuorvelTable2D::extrapZ(double u1, double u2) {
    bool left = scopeZ < 0;
    int e = extrapTypeZ(scopeZ);
    if (e == QUORVEL_EXTRAP_HOLD) {
        return value(u1, getHoldZ(left));
    }
    if (e == QUORVEL_EXTRAP_LAST_TWO_POINTS) {
        return extrapLinearZ(left, u1, u2);
    }
    errorMsg(kUnknownExtrapolation, e);
    return 0.0;
}

double QuorvelTable2D::extrapXZ(double u1, double u2) {
    // Each argument follows the rule of its own side: a held one is replaced by its border value,
    // and a linear one is continued from there. With hold in u1 and continuation in u2, the line
    // runs along u2 at the border row.
    bool leftX = scopeX < 0;
    bool leftZ = scopeZ < 0;
    int eX = extrapTypeX(scopeX);
    int eZ = extrapTypeZ(scopeZ);
    if (eX == QUORVEL_EXTRAP_HOLD && eZ == QUORVEL_EXTRAP_HOLD) {
        return value(getHoldX(leftX), getHoldZ(leftZ));
    }
    if (eX == QUORVEL_EXTRAP_LAST_TWO_POINTS && eZ == QUORVEL_EXTRAP_HOLD) {
        return extrapLinearX(leftX, u1, getHoldZ(leftZ));
    }
    if (eX == QUORVEL_EXTRAP_HOLD && eZ == QUORVEL_EXTRAP_LAST_TWO_POINTS) {
        return extrapLinearZ(leftZ, getHoldX(leftX), u2);
    }
    if (eX == QUORVEL_EXTRAP_LAST_TWO_POINTS && eZ == QUORVEL_EXTRAP_LAST_TWO_POINTS) {
        return extrapLinearXZ(leftX, leftZ, u1, u2);
    }
    return value(u1, u2);
}

/* Linear continuation through the two border rows (columns) of that side;
 * a single data line has no second border line and holds. */
double QuorvelTable2D::extrapLinearX(bool left, double u1, double u2) {
    if (nRows < 3) {
        return value(getHoldX(left), u2);
    }
    // For nRows = 5 the left side uses rows 2 and 3, the right side rows 4 and 5.
    int ra = left ? 2 : nRows - 1;
    double xa = getU1(ra);
    double xb = getU1(ra + 1);
    // Each value() call locates its own point at the unchanged u2, so the cache is left on the
    // cell of the second one.
    double fa = value(xa, u2);
    double fb = value(xb, u2);
    return linearInterp(u1, xa, xb, fa, fb);
}

double QuorvelTable2D::extrapLinearZ(bool left, double u1, double u2) {
    if (nCols < 3) {
        return value(u1, getHoldZ(left));
    }
    int ca = left ? 2 : nCols - 1;
    double za = getU2(ca);
    double zb = getU2(ca + 1);
    double fa = value(u1, za);
    double fb = value(u1, zb);
    return linearInterp(u2, za, zb, fa, fb);
}

double QuorvelTable2D::extrapLinearXZ(bool leftX, bool leftZ, double u1, double u2) {
    if (nRows < 3 || nCols < 3) {
        // An argument with a single data line is held. The other is passed on unmoved, and for the
        // linear kind its clamped border cell continues the line.
        return value(nRows < 3 ? getHoldX(leftX) : u1, nCols < 3 ? getHoldZ(leftZ) : u2);
    }
    int ra = leftX ? 2 : nRows - 1;
    int ca = leftZ ? 2 : nCols - 1;
    double xa = getU1(ra);
    double xb = getU1(ra + 1);
    // Corner values come straight from the grid instead of through value(). The border cell's
    // bilinear form is continued along u1 on columns ca and ca + 1, then along u2 between the two
    // results.
    double fa = linearInterp(u1, xa, xb, getY(ra, ca), getY(ra + 1, ca));
    double fb = linearInterp(u1, xa, xb, getY(ra, ca + 1), getY(ra + 1, ca + 1));
    return linearInterp(u2, getU2(ca), getU2(ca + 1), fa, fb);
}

/* ---- cells and patches ---- */

/* The cell of (u1, u2): for the linear and constant kinds its lower grid
 * lines, for the Akima kind its upper ones (the patch slot). */
void QuorvelTable2D::locate(double u1, double u2, bool cellIndex, int* i, int* j) {
    // A cell index names the lower line, one less than the search result, and stops at nRows - 1
    // because the cell also reads the next line. With nRows = 5, search results 2, 3, 4, 5 give 2,
    // 2, 3, 4.
    int rX = getIndexX(cache[0].lastIndex, u1);
    int rZ = getIndexZ(cache[1].lastIndex, u2);
    *i = cellIndex ? clampIndex(rX - 1, 2, nRows - 1) : rX;
    *j = cellIndex ? clampIndex(rZ - 1, 2, nCols - 1) : rZ;
    // The comparison must come before lastIndex is overwritten. Each call rewrites both flags, so
    // the coefficients must be fetched before the next locate: a second one at the same place
    // would clear the flags, and the fetch would keep the old cell.
    cache[0].changed = *i != cache[0].lastIndex;
    cache[0].lastIndex = *i;
    cache[1].changed = *j != cache[1].lastIndex;
    cache[1].lastIndex = *j;
}

// Coefficients are stored column by column, with slot (2, 2) at position 0. With nCoeffRows = 3,
// slot (4, 3) is at (3 - 2) * 3 + (4 - 2) = 5. The counts must have been set by preCalculate. On
// -1 the fetch methods compute the cell directly.
int QuorvelTable2D::getCoeffIndex(int iu1, int iu2) {
    if (iu1 - 2 < 0 || iu1 - 2 > nCoeffRows - 1) {
        errorMsg("Index out of range for precalculated coefficients (iu1=%d) in \"QuorvelTable2D\"\n", iu1);
        return -1;
    }
    if (iu2 - 2 < 0 || iu2 - 2 > nCoeffCols - 1) {
        errorMsg("Index out of range for precalculated coefficients (iu2=%d) in \"QuorvelTable2D\"\n", iu2);
        return -1;
    }
    return (iu2 - 2) * nCoeffRows + (iu1 - 2);
}

void QuorvelTable2D::calcCoeffsLinear(int iu1, int iu2, Linear2D* cell) const {
    // The upper line is capped at the last one. With a single data row i2 equals iu1, so the cell
    // has zero width along u1, and the linear functions must leave u1 out.
    int i2 = iu1 + 1 < nRows ? iu1 + 1 : nRows;
    int j2 = iu2 + 1 < nCols ? iu2 + 1 : nCols;
    cell->x0 = getU1(iu1);
    cell->x1 = getU1(i2);
    cell->z0 = getU2(iu2);
    cell->z1 = getU2(j2);
    cell->y00 = getY(iu1, iu2);
    cell->y01 = getY(iu1, j2);
    cell->y10 = getY(i2, iu2);
    cell->y11 = getY(i2, j2);
}

void QuorvelTable2D::getCoeffsLinear(int iu1, int iu2, Linear2D* cell) {
    // An unchanged location can keep its coefficients because the callers pass the same member
    // cell each time.
    if (!cache[0].changed && !cache[1].changed && !cache[0].recalc) {
        return;
    }
    int index = -1;
    // preCalculate also returns true when precalculation is switched off, so the flag is tested
    // first. getCoeffIndex comes last because it needs the counts that preCalculate sets.
    if (precalculate && preCalculate() && (index = getCoeffIndex(iu1, iu2)) >= 0) {
        *cell = linearCells[index];
    } else {
        calcCoeffsLinear(iu1, iu2, cell);
    }
    cache[0].recalc = false;
}

void QuorvelTable2D::getCoeffsAkima(int iu1, int iu2, Akima2D* patch) {
    // A failed calculation leaves the patch invalid, and it is then tried again even at an
    // unchanged location.
    if (!cache[0].changed && !cache[1].changed && !cache[0].recalc && patch->valid) {
        return;
    }
    int index = -1;
    if (precalculate && preCalculate() && iu1 <= nRows && iu2 <= nCols &&
        (index = getCoeffIndex(iu1, iu2)) >= 0) {
        *patch = akimaPatches[index];
    } else {
        patch->valid = calcCoeffsAkima(iu1, iu2, patch);
    }
    cache[0].recalc = false;
}

bool QuorvelTable2D::preCalculate() {
    if (!precalculate || preCalculated) {
        return true;
    }
    bool cubic = ipoType == QUORVEL_INTERP_AKIMA;
    // With nRows = 5 there are four data rows and so three cells between them. The cubic kind adds
    // one for the extension cell below the first grid line, giving slots 2 to 5.
    nCoeffRows = nRows - 2 + (cubic ? 1 : 0);
    nCoeffCols = nCols - 2 + (cubic ? 1 : 0);
    nCoeffs = nCoeffRows * nCoeffCols;
    if (nCoeffs <= 0) {
        errorMsg("Unable to precalculate coefficients (interpType=%d) in \"QuorvelTable2D\"\n", ipoType);
    } else {
        preCalculated = cubic ? buildAkimaPatches() : buildLinearCells();
    }
    // A failure switches precalculation off, so later queries compute their cell directly instead
    // of repeating the attempt and its message.
    if (!preCalculated) {
        precalculate = false;
    }
    return preCalculated;
}

bool QuorvelTable2D::buildLinearCells() {
    free(linearCells);
    linearCells = static_cast<Linear2D*>(calloc((size_t)nCoeffs, sizeof(Linear2D)));
    if (linearCells == nullptr) {
        errorMsg("Not enough memory available to store coefficients (interpType=%d) in \"QuorvelTable2D\"\n",
                 ipoType);
        return false;
    }
    // The limits match nCoeffRows and nCoeffCols, so getCoeffIndex stays in range and its result
    // needs no test.
    for (int i = 2; i <= nRows - 1; i++) {
        for (int j = 2; j <= nCols - 1; j++) {
            calcCoeffsLinear(i, j, &linearCells[getCoeffIndex(i, j)]);
        }
    }
    return true;
}

bool QuorvelTable2D::buildAkimaPatches() {
    free(akimaPatches);
    akimaPatches = static_cast<Akima2D*>(calloc((size_t)nCoeffs, sizeof(Akima2D)));
    if (akimaPatches == nullptr) {
        errorMsg("Not enough memory available to store coefficients (interpType=%d) in \"QuorvelTable2D\"\n",
                 ipoType);
        return false;
    }
    // Unlike the linear cells, the patches run up to the last line, because a patch slot names the
    // upper line of its cell and slot 2 is the extension.
    for (int i = 2; i <= nRows; i++) {
        for (int j = 2; j <= nCols; j++) {
            Akima2D* patch = &akimaPatches[getCoeffIndex(i, j)];
            patch->valid = calcCoeffsAkima(i, j, patch);
        }
    }
    return true;
}

/* ---- linear kind ---- */

double QuorvelTable2D::interpLinear(double u1, double u2) {
    int i = 0;
    int j = 0;
    locate(u1, u2, true, &i, &j);
    getCoeffsLinear(i, j, &bilinearCell);
    const Linear2D& c = bilinearCell;
    // With one data row x0 equals x1, so the value depends on u2 alone.
    if (nRows == 2) {
        return linearInterp(u2, c.z0, c.z1, c.y00, c.y01);
    }
    if (nCols == 2) {
        return linearInterp(u1, c.x0, c.x1, c.y00, c.y10);
    }
    // fa lies on column z0 and fb on column z1. With y00 = 0, y10 = 2, y01 = 4, y11 = 6 and the
    // cell's midpoint, they are 1 and 5, and the result is 3.
    double fa = linearInterp(u1, c.x0, c.x1, c.y00, c.y10);
    double fb = linearInterp(u1, c.x0, c.x1, c.y01, c.y11);
    return linearInterp(u2, c.z0, c.z1, fa, fb);
}

double QuorvelTable2D::interpLinearDer(double u1, double u2, double du1, double du2) {
    int i = 0;
    int j = 0;
    locate(u1, u2, true, &i, &j);
    getCoeffsLinear(i, j, &bilinearCell);
    const Linear2D& c = bilinearCell;
    if (nRows == 2) {
        return linearInterpDer(du2, c.z0, c.z1, c.y00, c.y01);
    }
    if (nCols == 2) {
        return linearInterpDer(du1, c.x0, c.x1, c.y00, c.y10);
    }
    double fa = linearInterp(u1, c.x0, c.x1, c.y00, c.y10);
    double fb = linearInterp(u1, c.x0, c.x1, c.y01, c.y11);
    // ga and gb are the changes along u1 on the two columns, blended at u2. Adding the change
    // along u2 between fa and fb gives the total derivative.
    double ga = linearInterpDer(du1, c.x0, c.x1, c.y00, c.y10);
    double gb = linearInterpDer(du1, c.x0, c.x1, c.y01, c.y11);
    return linearInterp(u2, c.z0, c.z1, ga, gb) + linearInterpDer(du2, c.z0, c.z1, fa, fb);
}

double QuorvelTable2D::interpLinearDerDer(double, double, double, double, double, double) {
    return 0.0;
}

/* ---- constant kind: the value at the cell's lower corner ---- */

double QuorvelTable2D::interpNone(double u1, double u2) {
    int i = 0;
    int j = 0;
    locate(u1, u2, true, &i, &j);
    return getY(i, j);
}

double QuorvelTable2D::interpNoneDer(double, double, double, double) {
    return 0.0;
}

double QuorvelTable2D::interpNoneDerDer(double, double, double, double, double, double) {
    return 0.0;
}

/* ---- Akima kind ---- */

double QuorvelTable2D::interpAkima(double u1, double u2) {
    int i = 0;
    int j = 0;
    locate(u1, u2, false, &i, &j);
    getCoeffsAkima(i, j, &akimaPatch);
    // calcCoeffsAkima refuses a table with fewer than two data lines along either argument.
    if (!akimaPatch.valid) {
        return 0.0;
    }
    const double* c = akimaPatch.c;
    double a = u1 - akimaPatch.x0;
    double b = u2 - akimaPatch.z0;
    double result = 0.0;
    // Horner's scheme in a, from the highest power down; the four coefficients in row p form the
    // cubic in b that multiplies a^p.
    for (int p = 3; p >= 0; p--) {
        const double* row = c + 4 * p;
        result = result * a + (row[0] + b * (row[1] + b * (row[2] + b * row[3])));
    }
    return result;
}

double QuorvelTable2D::interpAkimaDer(double u1, double u2, double du1, double du2) {
    int i = 0;
    int j = 0;
    locate(u1, u2, false, &i, &j);
    getCoeffsAkima(i, j, &akimaPatch);
    if (!akimaPatch.valid) {
        return 0.0;
    }
    const double* c = akimaPatch.c;
    double a = u1 - akimaPatch.x0;
    double b = u2 - akimaPatch.z0;
    double dA = 0.0;
    double dB = 0.0;
    for (int p = 3; p >= 0; p--) {
        const double* row = c + 4 * p;
        double inB = row[0] + b * (row[1] + b * (row[2] + b * row[3]));
        double inBDer = row[1] + b * (2.0 * row[2] + b * 3.0 * row[3]);
        // dA gathers p * inB over a^(p - 1): 3 * inB of row 3, then times a plus 2 * inB of row 2,
        // and so on. Row 0 is constant in a and must not multiply dA once more.
        if (p > 0) {
            dA = dA * a + p * inB;
        }
        dB = dB * a + inBDer;
    }
    return du1 * dA + du2 * dB;
}

double QuorvelTable2D::interpAkimaDerDer(double, double, double, double, double, double) {
    return 0.0;
}
