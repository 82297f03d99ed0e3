/* Compiled Modelica functions of the Zolmar5 vehicle model.
 *
 * Each Modelica function is a definition function (suffix _def and its
 * number) that takes the runtime instance, its inputs in declaration order
 * and one pointer per output, any of which may be null; functions with one
 * scalar or handle output used in expressions also have an expression
 * function (suffix _exp, same number) that returns that output.
 *
 * Real, Integer, Boolean and enumeration values travel as double; arrays as
 * qel_array_t records (row-major elements); strings as NUL-terminated text
 * owned by the caller; external objects as opaque handles owned by the
 * caller's external-object slot between constructor and destructor.
 * Failures leave through the instance's innermost try point. */
#ifndef ZOLMAR5_FUNCS_H
#define ZOLMAR5_FUNCS_H

#include "qel.h"
#include "qel_array_none.h"

/* Orientation of frame 2 relative to frame 1: T takes frame-1 coordinates
 * to frame-2 coordinates (3x3), w is the angular velocity of frame 2
 * relative to frame 1 resolved in frame 2 (3-vector). */
typedef struct Modelica_Mechanics_MultiBody_Frames_Orientation {
    /* T is orthonormal, so its transpose is its inverse, and its rows are the axes of frame 2 in
       frame-1 coordinates. After a quarter turn about z the nine elements read 0,1,0, -1,0,0,
       0,0,1 and take the frame-1 vector (1,0,0) to (0,-1,0). The record holds only pointers, so
       copying it shares both arrays instead of duplicating them. */
    qel_array_t* T;
    qel_array_t* w;
} Modelica_Mechanics_MultiBody_Frames_Orientation;

/* ---- Combi tables, support tables, MAT data files, files and strings ---- */

void func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_def3(
    qel_t* qel, const char* tableName, const char* fileName, qel_array_t* table,
    qel_array_t* columns, double smoothness, double extrapolation, double verboseRead,
    void** externalCombiTable1D);
/* The returned handle has to be stored at once, because it is what the destructor needs later; a
   dropped result leaves nothing to release. smoothness and extrapolation are enumeration values
   and verboseRead is a Boolean, although the compiler sees three interchangeable doubles. */
void* func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_exp3(
    qel_t* qel, const char* tableName, const char* fileName, qel_array_t* table,
    qel_array_t* columns, double smoothness, double extrapolation, double verboseRead);
/* The handle arrives by value, so the caller's own copy still holds the old pointer afterwards and
   must not be passed to a table function again. */
void func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1(qel_t* qel,
                                                                       void* externalCombiTable1D);
/* Together with getTable1DAbscissaUmax this gives the interval in which a lookup interpolates;
   outside it the extrapolation mode given to the constructor decides the result. */
void func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_def0(qel_t* qel, void* tableID,
                                                                       double* uMin);
double func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_exp0(qel_t* qel, void* tableID);
void func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_def2(qel_t* qel, void* tableID,
                                                                       double* uMax);
double func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_exp2(qel_t* qel, void* tableID);
/* icol is a whole number counted from 1 and refers to the list of columns given to the
   constructor, not to the raw table. With columns {2,4}, icol 2 reads table column 4. */
void func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_def65(qel_t* qel, void* tableID,
                                                                       double icol, double u,
                                                                       double* y);
double func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(qel_t* qel, void* tableID,
                                                                         double icol, double u);

/* The handle leaves through the last parameter. A null pointer there is allowed by the calling
   convention but leaves the caller with nothing to give to the destructor. */
void func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_def52(
    qel_t* qel, double interpType, double extrapLeft, double extrapRight, double tableType,
    const char* descriptor, const char* tableName, const char* fileName, qel_array_t* data,
    qel_array_t* dataSize, void** table);
void* func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_exp52(
    qel_t* qel, double interpType, double extrapLeft, double extrapRight, double tableType,
    const char* descriptor, const char* tableName, const char* fileName, qel_array_t* data,
    qel_array_t* dataSize);
/* Constructor and destructor do not share a number: 52 creates and 42 releases. The pair is linked
   by the handle alone. */
void func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_destructor_def42(qel_t* qel,
                                                                                  void* table);
/* The handle is an untyped pointer, so a combi table handle from ExternalCombiTable1D would
   compile here too. The two table kinds have their own constructors and destructors and must not
   be mixed. */
void func_Quorvel_Math_Interpolation_External_tableIpo1D_def44(qel_t* qel, void* table,
                                                                double icol, double u, double* y);
double func_Quorvel_Math_Interpolation_External_tableIpo1D_exp44(qel_t* qel, void* table,
                                                                  double icol, double u);

void func_Quorvel_Velmora_DataFiles_readMatMatrixExists_def59(qel_t* qel, const char* fileName,
                                                               const char* matrixName,
                                                               double* exists);
double func_Quorvel_Velmora_DataFiles_readMatMatrixExists_exp59(qel_t* qel, const char* fileName,
                                                                 const char* matrixName);
/* The result is an array, so there is only a definition form, and the caller supplies the record
   that receives it. */
void func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel_t* qel, const char* fileName,
                                                              const char* matrixName,
                                                              qel_array_t* dim);
/* rows and cols are whole numbers carried as doubles. With row-major storage, element (i,j)
   counted from 1 lies at offset (i-1)*cols + (j-1); with cols 3, element (2,1) is at offset 3, so
   a wrong cols shifts every row after the first. */
void func_Quorvel_Velmora_Internal_DataFiles_readMatMatrixExt_def62(qel_t* qel,
                                                                     const char* fileName,
                                                                     const char* matrixName,
                                                                     double rows, double cols,
                                                                     qel_array_t* matrix);
void func_Quorvel_Velmora_DataFiles_readMatMatrix_def60(qel_t* qel, const char* fileName,
                                                         const char* matrixName,
                                                         qel_array_t* matrix);

/* fileType is an enumeration value, and Modelica numbers enumeration literals from 1. A name with
   no file behind it therefore gives 1, not 0, and the result must not be tested as a truth value. */
void func_Modelica_Utilities_Internal_FileSystem_stat_def58(qel_t* qel, const char* name,
                                                             double* fileType);
double func_Modelica_Utilities_Internal_FileSystem_stat_exp58(qel_t* qel, const char* name);
/* Derived from stat: true for each file type other than the no-file literal, so a directory counts
   as existing as well as a regular file. */
void func_Modelica_Utilities_Files_exist_def57(qel_t* qel, const char* name, double* result);
double func_Modelica_Utilities_Files_exist_exp57(qel_t* qel, const char* name);
void func_Modelica_Utilities_Strings_length_def6(qel_t* qel, const char* string, double* result);
double func_Modelica_Utilities_Strings_length_exp6(qel_t* qel, const char* string);
/* Indices count from 1, as in Modelica strings. For two blanks followed by ab, a start at 1 gives
   3; if only white space remains, the result is one past the last character. */
void func_Modelica_Utilities_Strings_Advanced_skipWhiteSpace_def5(qel_t* qel, const char* string,
                                                                   double startIndex,
                                                                   double* nextIndex);
double func_Modelica_Utilities_Strings_Advanced_skipWhiteSpace_exp5(qel_t* qel,
                                                                     const char* string,
                                                                     double startIndex);
/* A string of nothing but white space counts as empty. The test combines skipWhiteSpace and
   length: three blanks have length 3 and a next index of 4, and 4 > 3 makes the result true. */
void func_Modelica_Utilities_Strings_isEmpty_def4(qel_t* qel, const char* string, double* result);
double func_Modelica_Utilities_Strings_isEmpty_exp4(qel_t* qel, const char* string);
/* There is no output argument because the effect is the printed line itself, so a repeated call
   prints again. */
void func_Modelica_Utilities_Streams_print_def73(qel_t* qel, const char* string,
                                                  const char* fileName);

/* ---- Road surface and ground ---- */

void func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_def45(qel_t* qel,
                                                                             const char* fileName,
                                                                             double nContactPoints,
                                                                             void** crg);
/* The number of contact points is fixed here, once, while the evaluation functions below pick one
   of them by cpId on each call. */
void* func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_exp45(
    qel_t* qel, const char* fileName, double nContactPoints);
/* Has to come after the last query on the same crg, since all the road functions below work
   through that handle. */
void func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_destructor_def23(qel_t* qel, void* crg);
/* In OpenCRG coordinates u runs along the road's reference line and v across it. uMin and uMax
   bound the first, vMin and vMax the second. */
void func_Tarmacor_Grounds_External_OpenCRG_uMin_def46(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_uMin_exp46(qel_t* qel, void* crg);
void func_Tarmacor_Grounds_External_OpenCRG_uMax_def47(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_uMax_exp47(qel_t* qel, void* crg);
void func_Tarmacor_Grounds_External_OpenCRG_vMin_def48(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_vMin_exp48(qel_t* qel, void* crg);
void func_Tarmacor_Grounds_External_OpenCRG_vMax_def49(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_vMax_exp49(qel_t* qel, void* crg);
/* The spacing of the road grid along u. A range from 0 to 100 with a spacing of 0.5 has 201 cross
   sections, one more than the number of intervals. */
void func_Tarmacor_Grounds_External_OpenCRG_uInc_def50(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_uInc_exp50(qel_t* qel, void* crg);
void func_Tarmacor_Grounds_External_OpenCRG_vInc_def51(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_vInc_exp51(qel_t* qel, void* crg);
void func_Tarmacor_Grounds_External_OpenCRG_closed_def55(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_closed_exp55(qel_t* qel, void* crg);
void func_Tarmacor_Grounds_External_OpenCRG_circuitLength_def64(qel_t* qel, void* crg, double* y);
double func_Tarmacor_Grounds_External_OpenCRG_circuitLength_exp64(qel_t* qel, void* crg);
/* Takes road coordinates and fills a caller-supplied array, so unlike the scalar queries above it
   has no expression form. */
void func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel_t* qel, void* crg, double cpId,
                                                         double u, double v, qel_array_t* xyz);
void func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel_t* qel, void* crg, double cpId,
                                                        double u, double v, qel_array_t* ex);
void func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel_t* qel, void* crg, double cpId,
                                                        double u, double v, qel_array_t* ez);
/* The argument order differs from the other road functions: the point r and cpId come before the
   handle, not after it. */
void func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel_t* qel, qel_array_t* r, double cpId,
                                                     void* crg, qel_array_t* uvs);
/* As sG, with one more vector n between r and cpId. r and n have the same type, so exchanging them
   compiles without a message. */
void func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel_t* qel, qel_array_t* r,
                                                           qel_array_t* n, double cpId, void* crg,
                                                           qel_array_t* uvs);

void func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_def54(qel_t* qel, void* crg,
                                                                  double* closed);
double func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_exp54(qel_t* qel, void* crg);
/* circuitLength exists twice, as 63 here and as 64 among the External functions, with the same
   parameter types. A call to the wrong one compiles, so check the prefix and the number. */
void func_Tarmacor_Grounds_Internal_OpenCRG_circuitLength_def63(qel_t* qel, void* crg,
                                                                double* L);
double func_Tarmacor_Grounds_Internal_OpenCRG_circuitLength_exp63(qel_t* qel, void* crg);
void func_Tarmacor_Grounds_Internal_OpenCRG_circuitParameters_def56(qel_t* qel, void* crg,
                                                                    const char* fileName,
                                                                    qel_array_t* parameters);
void func_Tarmacor_Grounds_Internal_mod2_def43(qel_t* qel, double x, double y, double* z);
double func_Tarmacor_Grounds_Internal_mod2_exp43(qel_t* qel, double x, double y);
void func_Tarmacor_Grounds_Internal_interpolationMap_def53(qel_t* qel, double x, double* y);
double func_Tarmacor_Grounds_Internal_interpolationMap_exp53(qel_t* qel, double x);
void func_Zolmar5_ground_rP_G_def41(qel_t* qel, double s, double pathId, void* table, double L,
                                    qel_array_t* r);
/* constantVelocity, L and vConstant are three doubles in a row, and the two with similar names are
   separated by L. Exchanged arguments compile silently. */
void func_Zolmar5_ground_vP_def68(qel_t* qel, double s, double pathId, void* table,
                                  double constantVelocity, double L, double vConstant, double* v);
double func_Zolmar5_ground_vP_exp68(qel_t* qel, double s, double pathId, void* table,
                                    double constantVelocity, double L, double vConstant);
/* The four limit arrays come as the x pair and then the y pair, minimum before maximum. All have
   the same type as mu, so the compiler cannot detect a wrong order. mu0 is a scalar input, mu an
   array and mu_out the result. */
void func_Zolmar5_ground_mu_def91(qel_t* qel, double x, double y, double wheelId, double mu0,
                                  qel_array_t* mu, qel_array_t* x_min, qel_array_t* x_max,
                                  qel_array_t* y_min, qel_array_t* y_max, double transit_length,
                                  double* mu_out);
double func_Zolmar5_ground_mu_exp91(qel_t* qel, double x, double y, double wheelId, double mu0,
                                    qel_array_t* mu, qel_array_t* x_min, qel_array_t* x_max,
                                    qel_array_t* y_min, qel_array_t* y_max,
                                    double transit_length);

/* ---- Vector sorting ---- */

void func_Quorvel_Math_RealVectors_sort_def8(qel_t* qel, qel_array_t* v, qel_array_t* sorted,
                                             qel_array_t* indices);
/* Orders a list of indices into v and returns it in idxSorted, apart from the input idx. Modelica
   indices count from 1: for v = {30,10,20} and idx = {1,2,3}, ascending order is {2,3,1}. */
void func_Quorvel_Math_RealVectors_Internal_qSort2_def9(qel_t* qel, qel_array_t* v,
                                                        qel_array_t* idx,
                                                        qel_array_t* idxSorted);
/* Has the same parameter list as qSort2, so either can stand in a call to the other as far as the
   compiler can tell. */
void func_Quorvel_Math_RealVectors_Internal_iSort_def10(qel_t* qel, qel_array_t* v,
                                                        qel_array_t* idx,
                                                        qel_array_t* idxSorted);
void func_Quorvel_Math_RealVectors_Internal_insert_def11(qel_t* qel, qel_array_t* x,
                                                         qel_array_t* y, qel_array_t* merged,
                                                         qel_array_t* positions);

/* ---- Wheel contact grids ---- */

void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_revoluteSurf_def26(
    qel_t* qel, qel_array_t* profile, qel_array_t* phi_grid, qel_array_t* surf);
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(
    qel_t* qel, qel_array_t* grid, qel_array_t* areas);
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(
    qel_t* qel, qel_array_t* grid, qel_array_t* means);
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel_t* qel,
                                                                          qel_array_t* grid,
                                                                          qel_array_t* normals);
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(
    qel_t* qel, qel_array_t* A, qel_array_t* B, qel_array_t* C);
/* epsilon is an array here, whereas weightedMeanValues2 takes an array e and an additional scalar
   We. The two calls are not interchangeable. */
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32(
    qel_t* qel, qel_array_t* A, qel_array_t* W, qel_array_t* epsilon, qel_array_t* means);
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
    qel_t* qel, qel_array_t* A, qel_array_t* W, qel_array_t* e, double We, qel_array_t* means);
/* differenceX and differenceY have identical signatures, so a mistaken grid direction shows only
   in the numbers. */
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34(qel_t* qel,
                                                                              qel_array_t* grid,
                                                                              qel_array_t* diff);
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceY_def35(qel_t* qel,
                                                                              qel_array_t* grid,
                                                                              qel_array_t* diff);

/* ---- Vector and frame mathematics ---- */

void func_Modelica_Math_Vectors_length_def12(qel_t* qel, qel_array_t* v, double* result);
/* The Euclidean norm, not the number of elements: {3,4} gives 5. */
double func_Modelica_Math_Vectors_length_exp12(qel_t* qel, qel_array_t* v);
/* Divides v by its length, or by eps when the length is below eps. This keeps a zero vector at
   zero instead of dividing by zero, but a very short vector does not reach unit length: with eps
   0.1, {0.05,0,0} becomes {0.5,0,0}. */
void func_Modelica_Math_Vectors_normalize_def14(qel_t* qel, qel_array_t* v, double eps,
                                                qel_array_t* result);
/* Takes no eps, so a caller cannot set the threshold for short vectors as it can with normalize
   above. */
void func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel_t* qel, qel_array_t* r,
                                                              qel_array_t* result);
/* Multiplies by the transpose of R's T, which undoes resolve2. With the quarter turn about z, the
   frame-2 vector (0,-1,0) returns to (1,0,0). */
void func_Modelica_Mechanics_MultiBody_Frames_resolve1_def13(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* v_2,
    qel_array_t* v_1);
/* Multiplies by T itself, so it goes from frame 1 to frame 2. Confusing it with resolve1 reverses
   the sense of the rotation without any error. */
void func_Modelica_Mechanics_MultiBody_Frames_resolve2_def18(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* v_1,
    qel_array_t* v_2);
/* Goes through the common base frame: the transpose of R_1's T first, then R_2's T. The result has
   a meaning only if both orientations are relative to the same frame. */
void func_Modelica_Mechanics_MultiBody_Frames_resolveRelative_def17(
    qel_t* qel, qel_array_t* v_1, Modelica_Mechanics_MultiBody_Frames_Orientation* R_1,
    Modelica_Mechanics_MultiBody_Frames_Orientation* R_2, qel_array_t* v_2);
void func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(qel_t* qel, qel_array_t* v,
                                                                     qel_array_t* n,
                                                                     qel_array_t* result);
void func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21(qel_t* qel, qel_array_t* v,
                                                                    qel_array_t* n,
                                                                    qel_array_t* result);
void func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7(qel_t* qel, qel_array_t* v,
                                                                   qel_array_t* n);
/* Solves z = x cross y for y. A solution exists only when z is perpendicular to x, and it is not
   unique, since any multiple of x can be added to y without changing the product. The output y is
   last, after the inputs x and z. */
void func_Quorvel_Mechanics_MultiBody_Frames_solveZeqXcrossYwrtY_def16(qel_t* qel,
                                                                       qel_array_t* x,
                                                                       qel_array_t* z,
                                                                       qel_array_t* y);
void func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel_t* qel, qel_array_t* f,
                                                             qel_array_t* t, qel_array_t* r_1,
                                                             qel_array_t* r_2,
                                                             const char* forceName,
                                                             qel_array_t* force);
void func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R_a,
    Modelica_Mechanics_MultiBody_Frames_Orientation* R_b, qel_array_t* r_1, qel_array_t* r_2,
    qel_array_t* f_a, qel_array_t* t_a, qel_array_t* t_b);

/* ---- Transformation matrices from axis directions ---- */

void func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T);
/* n_x has priority: the x axis follows it exactly, while n_z only fixes the plane and need not be
   perpendicular. For n_x = (0,2,0) and n_z = (0,1,1) the rows of T are (0,1,0), (-1,0,0) and
   (0,0,1), so the z axis is n_z without its part along n_x. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_z, qel_array_t* T);
/* Same parameters as the Modelica function of this name above; only the prefix and the number tell
   the two apart. */
void func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_z, qel_array_t* T);

/* ---- Planar rotations and rotation angles ---- */

void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve1_def36(
    qel_t* qel, qel_array_t* T, qel_array_t* v_2, qel_array_t* v_1);
/* The matrix form of resolve2, for callers that have a bare T and no angular velocity. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve2_def40(
    qel_t* qel, qel_array_t* T, qel_array_t* v_1, qel_array_t* v_2);
/* e must have unit length, because the matrix is built from products of its components and is not
   orthonormal otherwise. For e = (0,0,1) and an angle of pi/2, T takes (1,0,0) to (0,-1,0): the
   coordinates turn opposite to the frame. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotation_def38(
    qel_t* qel, qel_array_t* e, double angle, qel_array_t* T);
/* Adds the angular velocity to planarRotation: w is e times angle_rate. The axis has the same
   coordinates in both frames, so w needs no transformation. */
void func_Modelica_Mechanics_MultiBody_Frames_planarRotation_def71(
    qel_t* qel, qel_array_t* e, double angle, double angle_rate,
    Modelica_Mechanics_MultiBody_Frames_Orientation* R);
/* The inverse question to planarRotation: the angle at which v_1 in frame 1 becomes v_2 in frame
   2. For e = (0,0,1), v_1 = (1,0,0) and v_2 = (0,-1,0) it is +pi/2. A vector parallel to e does
   not change under the rotation, so it leaves the angle undetermined. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotationAngle_def39(
    qel_t* qel, qel_array_t* e, qel_array_t* v_1, qel_array_t* v_2, double* angle);
double func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotationAngle_exp39(
    qel_t* qel, qel_array_t* e, qel_array_t* v_1, qel_array_t* v_2);
void func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_def70(qel_t* qel,
                                                                        qel_array_t* e,
                                                                        qel_array_t* v_1,
                                                                        qel_array_t* v_2,
                                                                        double* angle);
double func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_exp70(qel_t* qel,
                                                                          qel_array_t* e,
                                                                          qel_array_t* v_1,
                                                                          qel_array_t* v_2);
/* sequence holds three axis numbers from 1 to 3, and neighbours must differ. Two sets of angles
   describe the same T: for axes 1,2,3 the set (a, b, c) equals (a+pi, pi-b, c+pi). guess selects
   the set whose first angle is nearer to it. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_axesRotationsAngles_def37(
    qel_t* qel, qel_array_t* T, qel_array_t* sequence, double guess, qel_array_t* angles);
/* The angles depend only on R's T; its angular velocity plays no part. */
void func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* sequence,
    double guess, qel_array_t* angles);

/* ---- Loop-closure branch selection ---- */

/* Declares the definition and expression form of one joint's selectBranch. */
#define ZOLMAR5_DECLARE_SELECT_BRANCH(path, number)                                         \
    void func_Zolmar5_##path##_selectBranch_def##number(qel_t* qel, double L_c,             \
                                                        qel_array_t* e, double guess,       \
                                                        qel_array_t* p_a, qel_array_t* p_b, \
                                                        double* first);                     \
    double func_Zolmar5_##path##_selectBranch_exp##number(qel_t* qel, double L_c,           \
                                                          qel_array_t* e, double guess,     \
                                                          qel_array_t* p_a, qel_array_t* p_b);

/* e must be a unit vector, since the coefficients use plain projections onto it. Example: e =
   (0,0,1), p_a = p_b = (1,0,0) and L_c squared 2 give c_cos = -2, c_sin = 0, c_0 = 0 and k = 2,
   hence angles of +pi/2 and -pi/2. A guess of 0.1 is 1.47 from the first and 1.67 from the second,
   so the result is 1.0; a guess of -0.1 gives 0.0. Guesses are in radians and are compared without
   wrapping with angles from -pi to pi. Path and number in each row must match the defining row. */
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion, 74)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2, 77)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion, 78)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2, 79)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_frontSuspension_stabilizer_leftLinkage_revolute_motion, 83)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_frontSuspension_stabilizer_rightLinkage_revolute_motion, 84)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion, 85)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2, 86)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion, 87)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2, 88)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_rearSuspension_stabilizer_leftLinkage_revolute_motion, 89)
ZOLMAR5_DECLARE_SELECT_BRANCH(vehicle_chassis_rearSuspension_stabilizer_rightLinkage_revolute_motion, 90)

void func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_def75(qel_t* qel,
                                                                             double u_1,
                                                                             double u_2,
                                                                             double* y);
/* Argument order matters for NaN: with u_1 NaN and u_2 = 1 the result is 1, but with u_1 = 1 and
   u_2 NaN it is NaN. */
double func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel_t* qel,
                                                                               double u_1,
                                                                               double u_2);
/* The values decide and the derivatives are only passed through: u_1 = 3, u_2 = 2 returns der_u_1,
   while 2 and 2 with derivatives 5 and 7 returns 7. The comparison has to stay the same as in
   maxWithoutEvent, or value and derivative would come from different arguments. */
void func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_def76(
    qel_t* qel, double u_1, double u_2, double der_u_1, double der_u_2, double* y_d);
/* Both values come first, then both derivatives; interleaving them as value and derivative pairs
   compiles but compares the wrong numbers. */
double func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
    qel_t* qel, double u_1, double u_2, double der_u_1, double der_u_2);

/* ---- Three-dimensional joint rotation angles ---- */

void func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_def81(
    qel_t* qel, qel_array_t* n_1, qel_array_t* n_m, qel_array_t* n_2, qel_array_t* ref_1,
    qel_array_t* ref_2, double s_1, double s_2, double* phi_diff, qel_array_t* q_1,
    qel_array_t* q_2);
/* Returns phi_diff only. A caller that also needs q_1 and q_2 has to use the definition form,
   which has pointers for all three outputs. */
double func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_exp81(
    qel_t* qel, qel_array_t* n_1, qel_array_t* n_m, qel_array_t* n_2, qel_array_t* ref_1,
    qel_array_t* ref_2, double s_1, double s_2);
/* The joint kind is passed as text, not as an enumeration value, so the compiler cannot notice a
   misspelt one. */
void func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_def82(
    qel_t* qel, const char* jointType, double phi, qel_array_t* n_r, qel_array_t* n_o,
    qel_array_t* ref_r, qel_array_t* ref_o, double s, double* phi_12);
double func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_exp82(
    qel_t* qel, const char* jointType, double phi, qel_array_t* n_r, qel_array_t* n_o,
    qel_array_t* ref_r, qel_array_t* ref_o, double s);

#endif
