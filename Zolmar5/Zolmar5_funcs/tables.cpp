/* Wrappers of the interpolation tables: the one-dimensional combi tables
 * of the Modelica Standard Library and the one-dimensional support tables
 * of the driver's path. Constructors return handles that belong to the
 * caller's external-object slot until the matching destructor. Column
 * numbers are 1-based and count the abscissa column. */
#include "ModelicaStandardTables.h"
#include "funcs_frame.h"
#include "tblAccess.h"

/* Integer copy of a Real array for an external function, in the pool. */
static int* pool_int_copy(qel_local_dynamic_function_memory_t* mark, qel_array_t* a) {
    // The buffer holds every element of a, whatever its dimensions, and comes from the caller's
    // mark. The pointer is therefore valid only until the caller frees that mark, so the external
    // call has to come before the free.
    int* ints = qel_fn_pool_ints(mark, a->num_elems);
    qel_copy_matrix_to_int(a, a->var, ints);
    return ints;
}

// Creates a combi table and hands its handle out through the last argument. Options and sizes
// reach the C library as integers, so the Real arguments must hold whole numbers: the casts drop
// any fraction, and 2.9 would become 2.
void func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_def3(
    qel_t* qel, const char* tableName, const char* fileName, qel_array_t* table,
    qel_array_t* columns, double smoothness, double extrapolation, double verboseRead,
    void** externalCombiTable1D) {
    qel_local_dynamic_function_memory_t mark = {};
    // This copy lasts from here to the free at the end, which covers the init call but not the
    // lifetime of the handle.
    int* int_columns = pool_int_copy(&mark, columns);
    // The library takes fileName before tableName, the reverse of this function's parameters. Both
    // are plain strings, so the compiler would not notice a swap. Rows and columns come from
    // dimensions 1 and 2: a 5 by 3 table passes 5 and 3.
    void* handle = ModelicaStandardTables_CombiTable1D_init2(
        fileName, tableName, table->var, (size_t)qel_fn_size(table, 1), (size_t)qel_fn_size(table, 2),
        int_columns, (size_t)qel_fn_size(columns, 1), (int)smoothness, (int)extrapolation, (int)verboseRead);
    // The handle is stored nowhere else, so a caller that will close the table later has to supply
    // a slot.
    if (externalCombiTable1D != NULL) *externalCombiTable1D = handle;
    qel_dynamic_function_free(&mark);
}

// Value form of the constructor for use inside expressions. It passes its own local as the slot,
// so the handle is always stored before it is returned.
void* func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_exp3(
    qel_t* qel, const char* tableName, const char* fileName, qel_array_t* table,
    qel_array_t* columns, double smoothness, double extrapolation, double verboseRead) {
    void* handle = NULL;
    func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_def3(qel, tableName, fileName, table, columns,
                                                                     smoothness, extrapolation, verboseRead, &handle);
    return handle;
}

// Ends the life of a handle made by the combi table constructor above; the abscissa and value
// functions must not receive it afterwards.
void func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1(qel_t* qel,
                                                                       void* externalCombiTable1D) {
    qel_local_dynamic_function_memory_t mark = {};
    ModelicaStandardTables_CombiTable1D_close(externalCombiTable1D);
    qel_dynamic_function_free(&mark);
}

// Asks the library for the lower end of the abscissa range. The table must already be constructed,
// and a null uMin merely discards the answer.
void func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_def0(qel_t* qel, void* tableID,
                                                                       double* uMin) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = ModelicaStandardTables_CombiTable1D_minimumAbscissa(tableID);
    if (uMin != NULL) *uMin = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_exp0(qel_t* qel, void* tableID) {
    // The zero is only a placeholder, since the call below gets a non-null pointer and overwrites
    // it.
    double uMin = 0.0;
    func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_def0(qel, tableID, &uMin);
    return uMin;
}

// Upper counterpart of the minimum query, with the same need for a live handle.
void func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_def2(qel_t* qel, void* tableID,
                                                                       double* uMax) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = ModelicaStandardTables_CombiTable1D_maximumAbscissa(tableID);
    if (uMax != NULL) *uMax = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_exp2(qel_t* qel, void* tableID) {
    double uMax = 0.0;
    func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_def2(qel, tableID, &uMax);
    return uMax;
}

// Interpolates one output of a combi table at u. Here icol picks an entry of the columns vector
// given to the constructor, not a table column directly: with columns {2, 4}, icol 2 reads table
// column 4.
void func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_def65(qel_t* qel, void* tableID,
                                                                       double icol, double u,
                                                                       double* y) {
    qel_local_dynamic_function_memory_t mark = {};
    // The cast truncates, so icol must be an exact whole number; 1.999 would select entry 1.
    const double result = ModelicaStandardTables_CombiTable1D_getValue(tableID, (int)icol, u);
    if (y != NULL) *y = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(qel_t* qel, void* tableID,
                                                                         double icol, double u) {
    double y = 0.0;
    func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_def65(qel, tableID, icol, u, &y);
    return y;
}

// Creates a table of the second family. Unlike the combi constructor, it passes the extents as one
// integer array instead of separate row and column counts.
void func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_def52(
    qel_t* qel, double interpType, double extrapLeft, double extrapRight, double tableType,
    const char* descriptor, const char* tableName, const char* fileName, qel_array_t* data,
    qel_array_t* dataSize, void** table) {
    qel_local_dynamic_function_memory_t mark = {};
    // Only the extents need converting; data goes to the library as the doubles it already holds.
    int* int_sizes = pool_int_copy(&mark, dataSize);
    // Here the strings go through in the order they arrive, with tableName before fileName, unlike
    // in the combi table call.
    void* handle = QuorvelTable1dCreate((int)interpType, (int)extrapLeft, (int)extrapRight, (int)tableType,
                                        descriptor, tableName, fileName, data->var, int_sizes);
    if (table != NULL) *table = handle;
    qel_dynamic_function_free(&mark);
}

void* func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_exp52(
    qel_t* qel, double interpType, double extrapLeft, double extrapRight, double tableType,
    const char* descriptor, const char* tableName, const char* fileName, qel_array_t* data,
    qel_array_t* dataSize) {
    void* table = NULL;
    func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_def52(
        qel, interpType, extrapLeft, extrapRight, tableType, descriptor, tableName, fileName, data, dataSize, &table);
    return table;
}

// Closes handles from QuorvelTable1dCreate only. Combi table handles belong to a different library
// and need their own destructor.
void func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_destructor_def42(qel_t* qel,
                                                                                  void* table) {
    qel_local_dynamic_function_memory_t mark = {};
    QuorvelTable1dClose(table);
    qel_dynamic_function_free(&mark);
}

// Evaluates a support table at u for column icol, which is truncated to an integer as in the combi
// lookup. The handle must come from the support table constructor and still be open.
void func_Quorvel_Math_Interpolation_External_tableIpo1D_def44(qel_t* qel, void* table,
                                                                double icol, double u, double* y) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = QuorvelTableInterp1(table, (int)icol, u);
    if (y != NULL) *y = result;
    qel_dynamic_function_free(&mark);
}

double func_Quorvel_Math_Interpolation_External_tableIpo1D_exp44(qel_t* qel, void* table,
                                                                  double icol, double u) {
    double y = 0.0;
    func_Quorvel_Math_Interpolation_External_tableIpo1D_def44(qel, table, icol, u, &y);
    return y;
}
