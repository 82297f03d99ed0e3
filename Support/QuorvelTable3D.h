/* Interpolation table over three arguments.
 *
 * A stack of two-argument tables (slices), one per value of u3, and a
 * one-argument table over the slices' u3 values that interpolates between
 * the slice results. An array table holds the slices one after the other,
 * each with its own first row and column of abscissae and its u3 value in
 * element (1,1); a file table holds them as separate tables named after the
 * table name with the suffixes _1, _2, ... */
#ifndef QUORVEL_TABLE_3D_H
#define QUORVEL_TABLE_3D_H

#include "QuorvelTable.h"
#include "QuorvelTable1D.h"
#include "QuorvelTable2D.h"

class QuorvelTable3D : public QuorvelTable {
public:
    /* sizes: (slices, rows, columns). */
    QuorvelTable3D(int interpType, int interpType3, int extrapLeft, int extrapRight, int extrapLeftZ,
                   int extrapRightZ, int extrapLeft3, int extrapRight3, int tableType, const char* descriptor,
                   const char* tableName, const char* fileName, double* array, int* sizes);
    ~QuorvelTable3D() override;

    bool delayLoad() override;

    double interp(double u1, double u2, double u3);
    double interpDer(double u1, double u2, double u3, double du1, double du2, double du3);

    /* Accessors of slice s (1-based, clamped to the slices). */
    double get_u1(int i, int s) const;
    double get_u2(int j, int s) const;
    double get_y(int i, int j, int s) const;
    double get_value(int i, int j, int s) const;
    double find_u1(int j, int s, double y) const;
    int checkScopeU1(int s, double x) const;
    int checkScopeU2(int s, double x) const;
    int checkScopeU3(double x) const;
    int maxRowY(int i, int s) const;
    int maxColumnY(int j, int s) const;

private:
    void releaseSlices();
    bool buildU3Table();
    bool buildFromArray();
    bool buildFromFile();
    bool appendSlice(QuorvelTable2D* slice);
    const QuorvelTable2D* slice(int s) const;
    /* Loads the slices' results into the u3 table. */
    void refreshU3Table();

    int extrapLeftZ;
    int extrapRightZ;
    int extrapLeft3;
    int extrapRight3;
    int interpType3;
    double* u3Values;
    QuorvelTable1D* u3Table;
    QuorvelTable2D** slices;
    int nSlices;
};

/* A plain matrix read from a file, read element by element. */
class DataTable : public QuorvelTable {
public:
    DataTable(const char* descriptor, const char* tableName, const char* fileName);
    bool delayLoad() override;
};

#endif
