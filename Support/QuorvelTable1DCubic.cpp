/* Cubic Hermite segments of one-argument tables.
 *
 * Between two neighbouring abscissae a cubic Hermite segment runs with end
 * derivatives estimated from the neighbouring data; the four methods differ
 * only in that estimate. Slot iu selects the interval from row c - 1 to row
 * c, c = clamp(iu, 2, n); slot 1 is the first interval again, except for
 * Akima, where it is the extension segment left of the first abscissa. */
#include "QuorvelTable1D.h"
#include "cubicHermiteNodes.h"

namespace {

int clampIndex(int i, int lo, int hi) {
    return i < lo ? lo : (i > hi ? hi : i);
}

/* The segment from x0 with value c0, slope m over width h and end
 * derivatives dL and dR. */
void hermite(double x0, double c0, double dL, double dR, double m, double h, CubicH1D* out) {
    out->x0 = x0;
    out->c0 = c0;
    out->c1 = dL;
    out->c2 = (3.0 * m - 2.0 * dL - dR) / h;
    out->c3 = (dL + dR - 2.0 * m) / (h * h);
}

}  // namespace

void QuorvelTable1D::calcCoeffsAkima(int iu, int icol, CubicH1D* out) const {
    const int n = nRows;
    const int c = clampIndex(iu, 2, n);
    auto u = [this](int j) { return getU1(j); };
    auto y = [this, icol](int j) { return getY(j, icol); };

    const double h = u(c) - u(c - 1);
    const double m = (y(c) - y(c - 1)) / h;
    double mL;
    double mR;
    double hR;
    if (n == 2) {
        mL = m;
        mR = m;
        hR = 1.0;
    } else if (c == 2) {
        hR = u(3) - u(2);
        mR = (y(3) - y(2)) / hR;
        mL = 2.0 * m - mR;
    } else {
        mL = (y(c - 1) - y(c - 2)) / (u(c - 1) - u(c - 2));
        if (c == n) {
            hR = 1.0;
            mR = 2.0 * m - mL;
        } else {
            hR = u(c + 1) - u(c);
            mR = (y(c + 1) - y(c)) / hR;
        }
    }
    const double mLL = c >= 4 ? (y(c - 2) - y(c - 3)) / (u(c - 2) - u(c - 3)) : 2.0 * mL - m;
    const double mRR = c <= n - 2 ? (y(c + 2) - y(c + 1)) / (u(c + 2) - u(c + 1)) : 2.0 * mR - m;
    const double dL = akimaNodeDerivative(mLL, mL, m, mR);

    if (iu >= 2) {
        hermite(u(c - 1), y(c - 1), dL, akimaNodeDerivative(mL, m, mR, mRR), m, h, out);
        return;
    }
    /* Slot 1: the extension segment of width hR that ends at u(1) with the
     * value y(1) and the derivative dL there; the point beyond the end
     * continues the interval widths mirrored. */
    const double start = (mLL + mL - (m - mR) * (h - hR) * hR / ((h + hR) * (h + hR))) / 2.0;
    hermite(u(1) - hR, y(1) - mL * hR, start, dL, mL, hR, out);
}

namespace {
/* The interval of slot iu with its neighbours' slopes and widths; at a table
 * end the interval itself stands in for the missing neighbour. */
struct MonotoneWindow {
    double x0, y0, h, m, hL, sL, hR, sR;
};
}  // namespace

static MonotoneWindow monotoneWindow(const QuorvelTable1D& t, int n, int iu, int icol) {
    const int c = clampIndex(iu, 2, n);
    MonotoneWindow w;
    w.x0 = t.getU1(c - 1);
    w.y0 = t.getY(c - 1, icol);
    w.h = t.getU1(c) - w.x0;
    w.m = QuorvelTable::linearSlope(w.x0, t.getU1(c), w.y0, t.getY(c, icol));
    if (c > 2) {
        w.hL = t.getU1(c - 1) - t.getU1(c - 2);
        w.sL = (t.getY(c - 1, icol) - t.getY(c - 2, icol)) / w.hL;
    } else {
        w.hL = w.h;
        w.sL = w.m;
    }
    if (c < n) {
        w.hR = t.getU1(c + 1) - t.getU1(c);
        w.sR = (t.getY(c + 1, icol) - t.getY(c, icol)) / w.hR;
    } else {
        w.hR = w.h;
        w.sR = w.m;
    }
    return w;
}

void QuorvelTable1D::calcCoeffsFritschButland(int iu, int icol, CubicH1D* out) const {
    MonotoneWindow w = monotoneWindow(*this, nRows, iu, icol);
    hermite(w.x0, w.y0, fritschButlandNodeDerivative(w.sL, w.m, w.hL, w.h), fritschButlandNodeDerivative(w.m, w.sR, w.h, w.hR), w.m,
            w.h, out);
}

void QuorvelTable1D::calcCoeffsSteffen(int iu, int icol, CubicH1D* out) const {
    MonotoneWindow w = monotoneWindow(*this, nRows, iu, icol);
    hermite(w.x0, w.y0, steffenNodeDerivative(w.sL, w.m, w.hL, w.h), steffenNodeDerivative(w.m, w.sR, w.h, w.hR), w.m, w.h, out);
}

void QuorvelTable1D::calcCoeffsMakima(int iu, int icol, CubicH1D* out) const {
    const int n = nRows;
    const int c = clampIndex(iu, 2, n);
    const double x0 = getU1(c - 1);
    const double y0 = getY(c - 1, icol);
    const double h = getU1(c) - x0;
    /* Interval slope j (rows j and j + 1), continued beyond both ends. */
    auto slope = [this, icol](int j) { return linearSlope(getU1(j), getU1(j + 1), getY(j, icol), getY(j + 1, icol)); };
    const double m = slope(c - 1);
    if (n < 3) {
        /* The continued slopes need a third row: two rows give the straight
         * line. */
        hermite(x0, y0, m, m, m, h, out);
        return;
    }
    auto S = [&](int j) {
        if (j == 0) return 2.0 * slope(1) - slope(2);
        if (j == -1) return 3.0 * slope(1) - 2.0 * slope(2);
        if (j == n) return 2.0 * slope(n - 1) - slope(n - 2);
        if (j == n + 1) return 3.0 * slope(n - 1) - 2.0 * slope(n - 2);
        return slope(j);
    };
    const double W0 = S(c - 3);
    const double W1 = S(c - 2);
    const double W2 = S(c - 1);
    const double W3 = S(c);
    const double W4 = S(c + 1);
    hermite(x0, y0, makimaNodeDerivative(W0, W1, W2, W3), makimaNodeDerivative(W1, W2, W3, W4), m, h, out);
}
