/* Akima's bivariate interpolation for one grid cell (ACM Algorithm 474).
 *
 * The partial derivatives dz/du1, dz/du2 and d2z/du1du2 at the cell's four
 * corners are estimated from local divided differences; the cell's bicubic
 * polynomial follows from them. Below the first grid line of either
 * argument an extension cell continues the surface. Names follow the
 * published method; arrays are indexed from 1 as there. */
#include <math.h>

#include "QuorvelTable2D.h"

namespace {

/* Akima's weights of a node between two slopes, from the differences of the
 * slopes beyond it (d2) and before it (d3). */
void nodeWeights(double d2, double d3, double* w2, double* w3) {
    // The slope on the calmer side of the node gets the larger weight: d2 = 3 and d3 = 1 give w2 =
    // 0.75 to the slope before the node. Both differences are absolute values, so the sum is zero
    // just when both are, and the plain mean then avoids 0 / 0.
    if (d2 + d3 == 0.0) {
        *w2 = 0.5;
        *w3 = 0.5;
    } else {
        *w2 = d2 / (d2 + d3);
        *w3 = d3 / (d2 + d3);
    }
}

}  // namespace

bool QuorvelTable2D::calcCoeffsAkima(int iu1, int iu2, Akima2D* out) const {
    // LX and LY count the data lines without the header, and the accessors below shift by one to
    // match: X(1) is row 2. On a false return *out is left untouched.
    const int LX = nRows - 1;
    const int LY = nCols - 1;
    if (LX < 2 || LY < 2) {
        return false;
    }
    auto X = [this](int k) { return getY(k + 1, 1); };
    auto Y = [this](int l) { return getY(1, l + 1); };
    auto Z = [this](int k, int l) { return getY(k + 1, l + 1); };

    // ZA[k][m] holds slopes along u1 in five neighbouring intervals, with k = 3 the cell itself
    // and m the line; ZB[m][l] does the same along u2. ZAB holds mixed differences of the 3 by 3
    // cells around it, with the cell at [2][2]. Index 0 is unused.
    double ZA[6][3] = {};
    double ZB[3][6] = {};
    double ZAB[4][4] = {};
    double ZX[5][5] = {};
    double ZY[5][5] = {};
    double ZXY[5][5] = {};
    double A1 = 1.0, A2 = 1.0, A4 = 1.0, A5 = 1.0;
    double B1 = 1.0, B2 = 1.0, B4 = 1.0, B5 = 1.0;

    /* 1. Location of the cell. */
    const int IX = iu1 - 1;
    const int IY = iu2 - 1;
    // Slot 2 is the extension and slot 3 the first real cell. Both start from JX = 2, the cell
    // between X(1) and X(2); step 7 then moves the results of slot 2 outwards.
    const int JX = IX == 1 ? 2 : IX;
    const int JY = IY == 1 ? 2 : IY;
    // X3, Y3, Z33, A3 and B3 are not const because the extension steps move them to the new cell.
    double X3 = X(JX - 1);
    const double X4 = X(JX);
    double Y3 = Y(JY - 1);
    const double Y4 = Y(JY);
    // The reciprocal width requires neighbouring grid values to differ.
    double A3 = 1.0 / (X4 - X3);
    double B3 = 1.0 / (Y4 - Y3);
    double Z33 = Z(JX - 1, JY - 1);
    const double Z43 = Z(JX, JY - 1);
    const double Z34 = Z(JX - 1, JY);
    const double Z44 = Z(JX, JY);

    /* 2. Differences of the cell itself. */
    ZA[3][1] = (Z43 - Z33) * A3;
    ZA[3][2] = (Z44 - Z34) * A3;
    ZB[1][3] = (Z34 - Z33) * B3;
    ZB[2][3] = (Z44 - Z43) * B3;
    ZAB[2][2] = (ZB[2][3] - ZB[1][3]) * A3;

    /* 3. Along u1, on the lines Y3 (m = 1) and Y4 (m = 2). */
    for (int m = 1; m <= 2; m++) {
        const int l = JY - 2 + m;
        // With two lines the outer slopes all become the slope of the cell, which makes the
        // estimate along u1 linear. A4 keeps its initial 1.0, so an extension cell is then one
        // unit wide.
        if (LX == 2) {
            ZA[2][m] = ZA[3][m];
        } else {
            if (JX > 2) {
                A2 = 1.0 / (X3 - X(JX - 2));
                ZA[2][m] = (Z(JX - 1, l) - Z(JX - 2, l)) * A2;
            }
            if (JX < LX) {
                A4 = 1.0 / (X(JX + 1) - X4);
                ZA[4][m] = (Z(JX + 1, l) - Z(JX, l)) * A4;
            }
            // This must follow the computation of ZA[4][m]. For JX = 2, slopes 3 and 5 in ZA[3]
            // and ZA[4] give ZA[2] = 1 here and ZA[1] = -1 below.
            if (JX == 2) {
                ZA[2][m] = 2.0 * ZA[3][m] - ZA[4][m];
            }
        }
        if (JX == LX || LX == 2) {
            ZA[4][m] = 2.0 * ZA[3][m] - ZA[2][m];
        }
        if (JX >= 4) {
            A1 = 1.0 / (X(JX - 2) - X(JX - 3));
            ZA[1][m] = (Z(JX - 2, l) - Z(JX - 3, l)) * A1;
        } else {
            ZA[1][m] = 2.0 * ZA[2][m] - ZA[3][m];
        }
        // The fifth slope needs two more lines above the cell; otherwise the last two slopes are
        // continued linearly.
        if (JX <= LX - 2) {
            A5 = 1.0 / (X(JX + 2) - X(JX + 1));
            ZA[5][m] = (Z(JX + 2, l) - Z(JX + 1, l)) * A5;
        } else {
            ZA[5][m] = 2.0 * ZA[4][m] - ZA[3][m];
        }
    }
    // The slope differences between lines Y3 and Y4, divided by their distance, are the mixed
    // differences of the cells before and after along u1.
    ZAB[1][2] = (ZA[2][2] - ZA[2][1]) * B3;
    ZAB[3][2] = (ZA[4][2] - ZA[4][1]) * B3;

    /* 4. Along u2, on the lines X3 (m = 1) and X4 (m = 2). */
    for (int m = 1; m <= 2; m++) {
        const int k = JX - 2 + m;
        if (LY == 2) {
            ZB[m][2] = ZB[m][3];
        } else {
            if (JY > 2) {
                B2 = 1.0 / (Y3 - Y(JY - 2));
                ZB[m][2] = (Z(k, JY - 1) - Z(k, JY - 2)) * B2;
            }
            if (JY < LY) {
                B4 = 1.0 / (Y(JY + 1) - Y4);
                ZB[m][4] = (Z(k, JY + 1) - Z(k, JY)) * B4;
            }
            if (JY == 2) {
                ZB[m][2] = 2.0 * ZB[m][3] - ZB[m][4];
            }
        }
        if (JY == LY || LY == 2) {
            ZB[m][4] = 2.0 * ZB[m][3] - ZB[m][2];
        }
        if (JY >= 4) {
            B1 = 1.0 / (Y(JY - 2) - Y(JY - 3));
            ZB[m][1] = (Z(k, JY - 2) - Z(k, JY - 3)) * B1;
        } else {
            ZB[m][1] = 2.0 * ZB[m][2] - ZB[m][3];
        }
        if (JY <= LY - 2) {
            B5 = 1.0 / (Y(JY + 2) - Y(JY + 1));
            ZB[m][5] = (Z(k, JY + 2) - Z(k, JY + 1)) * B5;
        } else {
            ZB[m][5] = 2.0 * ZB[m][4] - ZB[m][3];
        }
    }
    ZAB[2][1] = (ZB[2][2] - ZB[1][2]) * A3;
    ZAB[2][3] = (ZB[2][4] - ZB[1][4]) * A3;

    /* 5. Mixed differences of the four neighbouring corner cells. */
    if (LX == 2) {
        // With a single interval along u1 the mixed differences cannot vary in that direction, so
        // the middle ones are copied outwards.
        for (int l = 1; l <= 3; l += 2) {
            ZAB[1][l] = ZAB[2][l];
            ZAB[3][l] = ZAB[2][l];
        }
    } else if (LY == 2) {
        for (int k = 1; k <= 3; k += 2) {
            ZAB[k][1] = ZAB[k][2];
            ZAB[k][3] = ZAB[k][2];
        }
    } else {
        // Both arguments have at least three lines here, so along each of them the cell has a real
        // neighbour on one side or both.
        const bool before1 = JX > 2;
        const bool after1 = JX < LX;
        const bool before2 = JY > 2;
        const bool after2 = JY < LY;
        auto mixed = [&](int xa, int ya, double a, double b) {
            return ((Z(xa + 1, ya + 1) - Z(xa + 1, ya)) - (Z(xa, ya + 1) - Z(xa, ya))) * a * b;
        };
        if (before1 && before2) ZAB[1][1] = mixed(JX - 2, JY - 2, A2, B2);
        if (after1 && before2) ZAB[3][1] = mixed(JX, JY - 2, A4, B2);
        if (before1 && after2) ZAB[1][3] = mixed(JX - 2, JY, A2, B4);
        if (after1 && after2) ZAB[3][3] = mixed(JX, JY, A4, B4);
        // Corners are filled in two passes, first along u2 where a real neighbour exists along u1,
        // then along u1 from those results. For JX = JY = 2 just [3][3] is measured; [3][1]
        // follows from it in this pass, and [1][1] and [1][3] in the next.
        for (int k = 1; k <= 3; k += 2) {
            if ((k == 1 && !before1) || (k == 3 && !after1)) {
                continue;
            }
            if (!before2) ZAB[k][1] = 2.0 * ZAB[k][2] - ZAB[k][3];
            if (!after2) ZAB[k][3] = 2.0 * ZAB[k][2] - ZAB[k][1];
        }
        for (int l = 1; l <= 3; l += 2) {
            if (!before1) ZAB[1][l] = 2.0 * ZAB[2][l] - ZAB[3][l];
            if (!after1) ZAB[3][l] = 2.0 * ZAB[2][l] - ZAB[1][l];
        }
    }

    /* 6. Partial derivatives at the cell's corners. */
    for (int p = 2; p <= 3; p++) {
        for (int q = 2; q <= 3; q++) {
            // p = 2 and 3 stand for X3 and X4, q = 2 and 3 for Y3 and Y4. The node lies between
            // slopes p and p + 1, and its mixed derivative blends the four cells around it with
            // the products of both weight pairs.
            const int m = q - 1;
            const int n = p - 1;
            double wx2 = 0.0;
            double wx3 = 0.0;
            double wy2 = 0.0;
            double wy3 = 0.0;
            nodeWeights(fabs(ZA[p + 2][m] - ZA[p + 1][m]), fabs(ZA[p][m] - ZA[p - 1][m]), &wx2, &wx3);
            ZX[p][q] = wx2 * ZA[p][m] + wx3 * ZA[p + 1][m];
            nodeWeights(fabs(ZB[n][q + 2] - ZB[n][q + 1]), fabs(ZB[n][q] - ZB[n][q - 1]), &wy2, &wy3);
            ZY[p][q] = wy2 * ZB[n][q] + wy3 * ZB[n][q + 1];
            ZXY[p][q] = wy2 * (wx2 * ZAB[p - 1][q - 1] + wx3 * ZAB[p][q - 1]) +
                        wy3 * (wx2 * ZAB[p - 1][q] + wx3 * ZAB[p][q]);
        }
    }

    /* 7. Extension cell below X(1). */
    if (IX == 1) {
        // The weights depend on the widths: with A3 = A4 = 1 both are 4, and the outer derivative
        // is the mean of ZA[1] and ZA[2]. They must be formed before A3 is replaced below.
        const double W2 = A4 * (3.0 * A3 + A4);
        const double W1 = 2.0 * A3 * (A3 - A4) + W2;
        for (int q = 2; q <= 3; q++) {
            ZX[1][q] = (W1 * ZA[1][q - 1] + W2 * ZA[2][q - 1]) / (W1 + W2);
            ZY[1][q] = 2.0 * ZY[2][q] - ZY[3][q];
            ZXY[1][q] = 2.0 * ZXY[2][q] - ZXY[3][q];
            // Counting down moves the values at X(1) to the upper corner before the new outer ones
            // take their place.
            for (int r = 3; r >= 2; r--) {
                ZX[r][q] = ZX[r - 1][q];
                ZY[r][q] = ZY[r - 1][q];
                ZXY[r][q] = ZXY[r - 1][q];
            }
        }
        // The new cell is as wide as the second real interval. With A4 = 0.5 and ZA[2][1] = 3, X3
        // moves down by 2 and Z33 by 6.
        X3 = X3 - 1.0 / A4;
        Z33 = Z33 - ZA[2][1] / A4;
        // The slopes on X(1) are saved as the upper line before ZB[1] is moved to the outer line.
        // ZB[1][1] has no matching mixed difference and is left as it was.
        for (int l = 1; l <= 5; l++) {
            ZB[2][l] = ZB[1][l];
        }
        for (int l = 2; l <= 4; l++) {
            ZB[1][l] = ZB[1][l] - ZAB[1][l - 1] / A4;
        }
        A3 = A4;
        ZA[3][1] = ZA[2][1];
        for (int l = 1; l <= 3; l++) {
            ZAB[2][l] = ZAB[1][l];
        }
    }

    /* 8. Extension cell below Y(1). */
    if (IY == 1) {
        const double W2 = B4 * (3.0 * B3 + B4);
        const double W1 = 2.0 * B3 * (B3 - B4) + W2;
        for (int p = 2; p <= 3; p++) {
            // The outer line's ZB[1][1] was not moved in step 7, so this corner cannot be
            // estimated here and is left to step 9.
            if (p == 2 && IX == 1) {
                continue;
            }
            ZY[p][1] = (W1 * ZB[p - 1][1] + W2 * ZB[p - 1][2]) / (W1 + W2);
            ZX[p][1] = 2.0 * ZX[p][2] - ZX[p][3];
            ZXY[p][1] = 2.0 * ZXY[p][2] - ZXY[p][3];
        }
        // The shift also runs for p = 2 when both extensions apply: it puts the values at Y(1) in
        // their place, while [2][2] is filled in step 9.
        for (int p = 2; p <= 3; p++) {
            for (int s = 3; s >= 2; s--) {
                ZX[p][s] = ZX[p][s - 1];
                ZY[p][s] = ZY[p][s - 1];
                ZXY[p][s] = ZXY[p][s - 1];
            }
        }
        Y3 = Y3 - 1.0 / B4;
        // ZB[1][2] and ZAB[2][1] already belong to the extension along u1 if step 7 ran, so this
        // step must come after it.
        Z33 = Z33 - ZB[1][2] / B4;
        ZA[3][1] = ZA[3][1] - ZAB[2][1] / B4;
        ZB[1][3] = ZB[1][2];
        ZAB[2][2] = ZAB[2][1];
        B3 = B4;
    }

    /* 9. Both extensions: the far corner from the other three. */
    if (IX == 1 && IY == 1) {
        // The differences along one argument are taken as equal on both lines: 4 + 5 - 7 gives 2.
        ZX[2][2] = ZX[3][2] + ZX[2][3] - ZX[3][3];
        ZY[2][2] = ZY[3][2] + ZY[2][3] - ZY[3][3];
        ZXY[2][2] = ZXY[3][2] + ZXY[2][3] - ZXY[3][3];
    }

    /* 10. Coefficients of the bicubic polynomial. */
    const double ZX33 = ZX[2][2], ZX43 = ZX[3][2], ZX34 = ZX[2][3], ZX44 = ZX[3][3];
    const double ZY33 = ZY[2][2], ZY43 = ZY[3][2], ZY34 = ZY[2][3], ZY44 = ZY[3][3];
    const double ZXY33 = ZXY[2][2], ZXY43 = ZXY[3][2], ZXY34 = ZXY[2][3], ZXY44 = ZXY[3][3];
    // In the names below, 3 marks the lower and 4 the upper line, first along u1, then along u2.
    const double ZX3B3 = (ZX34 - ZX33) * B3;
    const double ZX4B3 = (ZX44 - ZX43) * B3;
    const double ZY3A3 = (ZY43 - ZY33) * A3;
    const double ZY4A3 = (ZY44 - ZY34) * A3;
    const double A = ZAB[2][2] - ZX3B3 - ZY3A3 + ZXY33;
    const double B = ZX4B3 - ZX3B3 - ZXY43 + ZXY33;
    const double C = ZY4A3 - ZY3A3 - ZXY34 + ZXY33;
    const double D = ZXY44 - ZXY43 - ZXY34 + ZXY33;
    const double E = 2.0 * A - B - C;
    const double A3sq = A3 * A3;
    const double B3sq = B3 * B3;
    double* c = out->c;
    c[4 * 0 + 0] = Z33;
    c[4 * 1 + 0] = ZX33;
    c[4 * 0 + 1] = ZY33;
    c[4 * 1 + 1] = ZXY33;
    // Along each edge from the lower corner this is the cubic Hermite form. With slope 2, end
    // derivatives 1 and 2 and width 1, the coefficients are 1, 2 and -1, and their sum is the rise
    // of 2.
    c[4 * 2 + 0] = (2.0 * (ZA[3][1] - ZX33) + ZA[3][1] - ZX43) * A3;
    c[4 * 3 + 0] = (-2.0 * ZA[3][1] + ZX43 + ZX33) * A3sq;
    c[4 * 0 + 2] = (2.0 * (ZB[1][3] - ZY33) + ZB[1][3] - ZY34) * B3;
    c[4 * 0 + 3] = (-2.0 * ZB[1][3] + ZY34 + ZY33) * B3sq;
    c[4 * 1 + 2] = (2.0 * (ZX3B3 - ZXY33) + ZX3B3 - ZXY34) * B3;
    c[4 * 1 + 3] = (-2.0 * ZX3B3 + ZXY34 + ZXY33) * B3sq;
    c[4 * 2 + 1] = (2.0 * (ZY3A3 - ZXY33) + ZY3A3 - ZXY43) * A3;
    c[4 * 3 + 1] = (-2.0 * ZY3A3 + ZXY43 + ZXY33) * A3sq;
    // The four highest mixed terms make the patch also match the values and derivatives at the
    // corner opposite Z33.
    c[4 * 2 + 2] = (3.0 * (A + E) + D) * A3 * B3;
    c[4 * 2 + 3] = (-3.0 * E - B - D) * A3 * B3sq;
    c[4 * 3 + 2] = (-3.0 * E - C - D) * B3 * A3sq;
    c[4 * 3 + 3] = (D + 2.0 * E) * A3sq * B3sq;
    // The origin is the lower corner after any extension, so evaluation must subtract these values
    // and not the grid line of the slot.
    out->x0 = X3;
    out->z0 = Y3;
    out->valid = true;
    return true;
}
