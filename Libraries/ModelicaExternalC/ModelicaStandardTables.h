/* One-dimensional combi tables of the Modelica Standard Library
 * (Modelica.Blocks.Tables.CombiTable1Ds and its external object).
 *
 * A table matrix has the strictly increasing abscissae in its first column;
 * the columns listed at creation are interpolated, output i (1-based) in
 * column columns[i]. Smoothness: 1 linear segments, 2 continuous derivative
 * (Akima), 3 constant segments, 4 monotone continuous derivative
 * (Fritsch-Butland), 5 monotone continuous derivative (Steffen), 6 modified
 * continuous derivative (modified Akima). Extrapolation: 1 hold the last
 * point, 2 continue with the derivative at the first or last point,
 * 3 periodic, 4 none (an argument outside the table is an error). Errors
 * are raised as Modelica errors. */
#ifndef MODELICA_STANDARD_TABLES_H
#define MODELICA_STANDARD_TABLES_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum ModelicaTableSmoothness {
    MODELICA_TABLE_LINEAR_SEGMENTS = 1,
    MODELICA_TABLE_CONTINUOUS_DERIVATIVE = 2,
    MODELICA_TABLE_CONSTANT_SEGMENTS = 3,
    MODELICA_TABLE_MONOTONE_CONTINUOUS_DERIVATIVE1 = 4,
    MODELICA_TABLE_MONOTONE_CONTINUOUS_DERIVATIVE2 = 5,
    MODELICA_TABLE_MODIFIED_CONTINUOUS_DERIVATIVE = 6
};

enum ModelicaTableExtrapolation {
    MODELICA_TABLE_HOLD_LAST_POINT = 1,
    MODELICA_TABLE_LAST_TWO_POINTS = 2,
    MODELICA_TABLE_PERIODIC = 3,
    MODELICA_TABLE_NO_EXTRAPOLATION = 4
};

/* The table comes from the array (table, nRow x nColumn, row-major) when
 * fileName is "NoName" or blank, else from the table tableName of that
 * file. Returns the table object; null only when an error returns. */
void* ModelicaStandardTables_CombiTable1D_init2(const char* fileName, const char* tableName, const double* table,
                                                size_t nRow, size_t nColumn, const int* columns, size_t nCols,
                                                int smoothness, int extrapolation, int verbose);
void ModelicaStandardTables_CombiTable1D_close(void* tableID);
/* Value of output iCol (1-based index into the columns) at u; 0 for a
 * missing table. */
double ModelicaStandardTables_CombiTable1D_getValue(void* tableID, int iCol, double u);
double ModelicaStandardTables_CombiTable1D_minimumAbscissa(void* tableID);
double ModelicaStandardTables_CombiTable1D_maximumAbscissa(void* tableID);

#ifdef __cplusplus
}
#endif

#endif
