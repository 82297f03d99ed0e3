/* Function interface of the interpolation tables for compiled model
 * functions: create, query and close with opaque handles.
 *
 * Interpolation and extrapolation kinds arrive as the 1-based numbers of the
 * model's enumerations (interpolation 1 linear, 2 Akima, 3 constant,
 * 4 Fritsch-Butland, 5 Steffen, 6 modified Akima; extrapolation 1 hold,
 * 2 last two points); table types 1 FromArray, 2 FromFile, 3 AccessArray,
 * 4 AccessFile. A file table is read at its first query. A query on a table
 * that cannot be loaded raises a Modelica error, which returns to the
 * runtime's innermost try point. Indices are 1-based. Handles are passed
 * back as they were returned; a query never accepts a closed handle. */
#ifndef QUORVEL_TBL_ACCESS_H
#define QUORVEL_TBL_ACCESS_H

class QuorvelTable;
class QuorvelTable1D;
class QuorvelTable2D;
class QuorvelTable3D;
class DataTable;

extern "C" {

/* Create and close. sizes: (rows, columns); for three arguments (slices,
 * rows, columns). An unknown table type raises a Modelica error. */
QuorvelTable1D* QuorvelTable1dCreate(int interp, int extrapLeft, int extrapRight, int tableType,
                                     const char* descriptor, const char* tableName, const char* fileName,
                                     double* array, int* sizes);
QuorvelTable2D* QuorvelTable2dCreate(int interp, int extrapLeftU1, int extrapRightU1, int extrapLeftU2,
                                     int extrapRightU2, int tableType, const char* descriptor,
                                     const char* tableName, const char* fileName, double* array, int* sizes);
QuorvelTable3D* QuorvelTable3dCreate(int interp, int interpU3, int extrapLeftU1, int extrapRightU1,
                                     int extrapLeftU2, int extrapRightU2, int extrapLeftU3, int extrapRightU3,
                                     int tableType, const char* descriptor, const char* tableName,
                                     const char* fileName, double* array, int* sizes);
DataTable* DataTableCreate(const char* descriptor, const char* tableName, const char* fileName);
void QuorvelTable1dClose(void* table);
void QuorvelTable2dClose(void* table);
void QuorvelTable3dClose(void* table);
void QuorvelTableClose(void* table);

/* Loading: 1 when the table is loaded afterwards, else 0; never raises. */
int QuorvelTableLoadArray(void* table, double* array, int* sizes);
int QuorvelTableLoadMemory(void* table, double* array, int* sizes);
int QuorvelTableLoadFile(void* table, const char* tableName, const char* fileName);

/* Queries of every table class */
int QuorvelTableGetStatus(void* table);
const char* QuorvelTableGetDescriptor(void* table);
double QuorvelTableGetU1(void* table, int i);
double QuorvelTableGetU2(void* table, int j);
double QuorvelTableGetY(void* table, int i, int j);
int QuorvelTableMaxRowY(void* table, int i);
int QuorvelTableMaxColY(void* table, int j);
double QuorvelTableFindU1(void* table, int j, double y);
void QuorvelTableSize(void* table, int n, int* sizes);
int QuorvelTableSizeU1(void* table);
int QuorvelTableSizeU2(void* table);
int QuorvelTableSizeU3(void* table);
int QuorvelTableSizeY(void* table);
int QuorvelTableCheckScopeU1(void* table, double x);
int QuorvelTableCheckScopeU2(void* table, double x);

/* Three-argument tables: slice s is 1-based */
double QuorvelTable3GetU1(void* table, int i, int s);
double QuorvelTable3GetU2(void* table, int j, int s);
double QuorvelTable3GetY(void* table, int i, int j, int s);
int QuorvelTable3MaxRowY(void* table, int i, int s);
int QuorvelTable3MaxColY(void* table, int j, int s);
double QuorvelTable3FindU1(void* table, int j, int s, double y);
int QuorvelTable3CheckScopeU1(void* table, int s, double x);
int QuorvelTable3CheckScopeU2(void* table, int s, double x);
int QuorvelTable3CheckScopeU3(void* table, double x);

/* Interpolation. icol is the matrix column of a one-argument table (2 is
 * the first value column); a column outside the table raises an error. */
double QuorvelTableInterp1(void* table, int icol, double u);
double QuorvelTableInterp1Der(void* table, int icol, double u, double du);
double QuorvelTableInterp1DerDer(void* table, int icol, double u, double du, double ddu);
double QuorvelTableInterp2(void* table, double u1, double u2);
double QuorvelTableInterp2Der(void* table, double u1, double u2, double du1, double du2);
double QuorvelTableInterp2DerDer(void* table, double u1, double u2, double du1, double du2, double ddu1,
                                 double ddu2);
double QuorvelTableInterp3(void* table, double u1, double u2, double u3);
double QuorvelTableInterp3Der(void* table, double u1, double u2, double u3, double du1, double du2, double du3);

/* Data tables */
double DataTableGetValue(void* table, int i, int j);
void DataTableGetValues(void* table, int nRows, int nCols, double* values);

}  // extern "C"

#endif
