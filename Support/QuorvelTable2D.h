/* Interpolation table over two arguments.
 *
 * u1 runs down the first column (rows 2 to nRows), u2 along the first row
 * (columns 2 to nCols); the values fill the rest. Bilinear, bicubic (Akima's
 * bivariate method) and constant interpolation, hold or linear extrapolation
 * chosen separately below and above each argument, and the first time
 * derivative along given argument derivatives. */
#ifndef QUORVEL_TABLE_2D_H
#define QUORVEL_TABLE_2D_H

#include "QuorvelTable.h"

/* The cell between rows x0, x1 and columns z0, z1 with its corner values. */
struct Linear2D {
    double x0;
    double x1;
    double z0;
    double z1;
    double y00;
    double y01;
    double y10;
    double y11;
};

/* A bicubic patch: the sum of c[4a + b] (u1 - x0)^a (u2 - z0)^b. */
struct Akima2D {
    double x0;
    double z0;
    double c[16];
    bool valid;
};

class QuorvelTable2D : public QuorvelTable {
public:
    QuorvelTable2D(int interpType, int extrapLeft, int extrapRight, int extrapLeftZ, int extrapRightZ,
                   int tableType, const char* descriptor, const char* tableName, const char* fileName,
                   double* array, int* sizes);
    ~QuorvelTable2D() override;

    double interp(double u1, double u2);
    double interpDer(double u1, double u2, double du1, double du2);
    double interpDerDer(double u1, double u2, double du1, double du2, double ddu1, double ddu2);

    double extrapX(double u1, double u2);
    double extrapZ(double u1, double u2);
    double extrapXZ(double u1, double u2);
    double extrapLinearX(bool left, double u1, double u2);
    double extrapLinearZ(bool left, double u1, double u2);
    double extrapLinearXZ(bool leftX, bool leftZ, double u1, double u2);

    int indexHoldX(bool left) const { return left ? 2 : nRows; }
    int indexHoldZ(bool left) const { return left ? 2 : nCols; }
    double getHoldX(bool left) const { return getU1(indexHoldX(left)); }
    double getHoldZ(bool left) const { return getU2(indexHoldZ(left)); }
    int extrapTypeX(int scope) const { return scope < 0 ? extrapLeft : extrapRight; }
    int extrapTypeZ(int scope) const { return scope < 0 ? extrapLeftZ : extrapRightZ; }

    bool preCalculate() override;
    bool delayLoad() override;

    int getCoeffIndex(int iu1, int iu2);
    void getCoeffsLinear(int iu1, int iu2, Linear2D* cell);
    void calcCoeffsLinear(int iu1, int iu2, Linear2D* cell) const;
    void getCoeffsAkima(int iu1, int iu2, Akima2D* patch);
    /* Akima's patch for the cell below grid lines iu1 and iu2 (2 .. nRows,
     * 2 .. nCols); false when either argument has fewer than two lines. */
    bool calcCoeffsAkima(int iu1, int iu2, Akima2D* patch) const;

private:
    typedef double (QuorvelTable2D::*ValueOp)(double u1, double u2);
    typedef double (QuorvelTable2D::*DerOp)(double u1, double u2, double du1, double du2);
    typedef double (QuorvelTable2D::*DerDerOp)(double u1, double u2, double du1, double du2, double ddu1,
                                               double ddu2);

    void selectOperations();
    void holdSingleLines();
    void locate(double u1, double u2, bool cellIndex, int* i, int* j);
    double value(double u1, double u2) { return valueOp != nullptr ? (this->*valueOp)(u1, u2) : 0.0; }
    bool buildLinearCells();
    bool buildAkimaPatches();

    double interpLinear(double u1, double u2);
    double interpLinearDer(double u1, double u2, double du1, double du2);
    double interpLinearDerDer(double u1, double u2, double du1, double du2, double ddu1, double ddu2);
    double interpAkima(double u1, double u2);
    double interpAkimaDer(double u1, double u2, double du1, double du2);
    double interpAkimaDerDer(double u1, double u2, double du1, double du2, double ddu1, double ddu2);
    double interpNone(double u1, double u2);
    double interpNoneDer(double u1, double u2, double du1, double du2);
    double interpNoneDerDer(double u1, double u2, double du1, double du2, double ddu1, double ddu2);

    int extrapLeftZ;
    int extrapRightZ;
    Linear2D bilinearCell;
    Akima2D akimaPatch;
    Linear2D* linearCells;
    Akima2D* akimaPatches;
    int scopeX;
    int scopeZ;
    ValueOp valueOp;
    DerOp derOp;
    DerDerOp derDerOp;
};

#endif
