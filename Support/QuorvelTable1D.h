/* Interpolation table over one argument u.
 *
 * The first column holds the abscissae, columns 2 to nCols the values. The
 * table delivers the value of a column and its first and second time
 * derivative along given derivatives of u, with linear, constant or cubic
 * Hermite interpolation (Akima, Fritsch-Butland, Steffen, modified Akima)
 * and hold or linear extrapolation on either side. */
#ifndef QUORVEL_TABLE_1D_H
#define QUORVEL_TABLE_1D_H

#include "QuorvelTable.h"

/* The straight segment between rows iu and iu + 1 of one value column. */
struct Linear1D {
    double x0;
    double x1;
    double y0;
    double y1;
    double slope;
};

/* A cubic segment: c0 + c1 t + c2 t^2 + c3 t^3 with t = u - x0. */
struct CubicH1D {
    double x0;
    double c0;
    double c1;
    double c2;
    double c3;
};

class QuorvelTable1D : public QuorvelTable {
public:
    QuorvelTable1D(int interpType, int extrapLeft, int extrapRight, int tableType, const char* descriptor,
                   const char* tableName, const char* fileName, double* array, int* sizes);
    ~QuorvelTable1D() override;

    /* icol is the matrix column: 2 is the first value column. */
    double interp(int icol, double u);
    double interpDer(int icol, double u, double du);
    double interpDerDer(int icol, double u, double du, double ddu);

    double extrap(int scope, int icol, double u);
    double extrapDer(int scope, int icol, double u, double du);
    double extrapDerDer(int scope, int icol, double u, double du, double ddu);
    double extrapHold(bool left, int icol) const { return getY(indexHoldX(left), icol); }
    int indexHoldX(bool left) const { return left ? 1 : nRows; }
    double getHoldX(bool left) const { return getU1(indexHoldX(left)); }

    bool preCalculate() override;
    bool delayLoad() override;
    int columns() const { return nCols; }

    int getCoeffIndex(int iu, int icol);
    void getCoeffsLinear(int iu, int icol, Linear1D* segment);
    void getCoeffsAkima(int iu, int icol, CubicH1D* segment);
    void getCoeffsCubic(int iu, int icol, CubicH1D* segment);
    void calcCoeffsLinear(int iu, int icol, Linear1D* segment) const;

    /* Cubic segment methods: the segment of slot iu, column icol. */
    void calcCoeffsAkima(int iu, int icol, CubicH1D* segment) const;
    void calcCoeffsFritschButland(int iu, int icol, CubicH1D* segment) const;
    void calcCoeffsSteffen(int iu, int icol, CubicH1D* segment) const;
    void calcCoeffsMakima(int iu, int icol, CubicH1D* segment) const;

private:
    typedef double (QuorvelTable1D::*InterpOp)(int icol, double u);
    typedef double (QuorvelTable1D::*InterpDerOp)(int icol, double u, double du);
    typedef double (QuorvelTable1D::*InterpDerDerOp)(int icol, double u, double du, double ddu);
    typedef double (QuorvelTable1D::*ExtrapOp)(bool left, int icol, double u);
    typedef double (QuorvelTable1D::*ExtrapDerOp)(bool left, int icol, double u, double du);
    typedef double (QuorvelTable1D::*ExtrapDerDerOp)(bool left, int icol, double u, double du, double ddu);
    typedef bool (QuorvelTable1D::*BuildOp)();
    typedef void (QuorvelTable1D::*SegmentOp)(int iu, int icol, CubicH1D* segment) const;

    void selectOperations();
    void holdSingleRow();
    int lookUp(int icol, double u, bool linearIndex);
    void remember(int index, int icol);
    double cubicValue(const CubicH1D& s, double u) const;
    double cubicSlope(const CubicH1D& s, double u) const;
    double cubicCurvature(const CubicH1D& s, double u) const;
    double cubicEndSlope(bool left, int icol);

    bool calcCoeffsLinear();
    bool calcCoeffsCubic();

    double interpLinear(int icol, double u);
    double interpDerLinear(int icol, double u, double du);
    double interpDerDerLinear(int icol, double u, double du, double ddu);
    double extrapLinear(bool left, int icol, double u);
    double extrapDerLinear(bool left, int icol, double u, double du);
    double extrapDerDerLinear(bool left, int icol, double u, double du, double ddu);

    double interpNone(int icol, double u);
    double interpDerNone(int icol, double u, double du);
    double interpDerDerNone(int icol, double u, double du, double ddu);

    double interpAkima(int icol, double u);
    double interpDerAkima(int icol, double u, double du);
    double interpDerDerAkima(int icol, double u, double du, double ddu);
    double extrapAkima(bool left, int icol, double u);
    double extrapDerAkima(bool left, int icol, double u, double du);
    double extrapDerDerAkima(bool left, int icol, double u, double du, double ddu);

    double interpCubic(int icol, double u);
    double interpDerCubic(int icol, double u, double du);
    double interpDerDerCubic(int icol, double u, double du, double ddu);
    double extrapCubic(bool left, int icol, double u);
    double extrapDerCubic(bool left, int icol, double u, double du);
    double extrapDerDerCubic(bool left, int icol, double u, double du, double ddu);

    Linear1D linearSegment;
    CubicH1D cubicSegment;
    Linear1D* linearCoeffs;
    CubicH1D* cubicCoeffs;
    int scope;

    InterpOp interpOp;
    InterpDerOp interpDerOp;
    InterpDerDerOp interpDerDerOp;
    ExtrapOp extrapOp;
    ExtrapDerOp extrapDerOp;
    ExtrapDerDerOp extrapDerDerOp;
    BuildOp buildOp;
    SegmentOp segmentOp;
};

#endif
