/* Ground functions of the model: the closed-circuit data of the road and
 * the driver's path, the wrap-around of a path coordinate, the path tables'
 * interpolation kind, the path position and velocity, and the friction map
 * with its rectangular patches. */
#include "funcs_frame.h"

void func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_def54(qel_t* qel, void* crg,
                                                                  double* closed) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = qel_fn_bool(func_Tarmacor_Grounds_External_OpenCRG_closed_exp55(qel, crg) > 0.0);
    if (closed != NULL) *closed = result;
    qel_dynamic_function_free(&mark);
}

double func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_exp54(qel_t* qel, void* crg) {
    double closed = 0.0;
    func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_def54(qel, crg, &closed);
    return closed;
}

void func_Tarmacor_Grounds_Internal_OpenCRG_circuitLength_def63(qel_t* qel, void* crg, double* L) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = func_Tarmacor_Grounds_External_OpenCRG_circuitLength_exp64(qel, crg);
    if (L != NULL) *L = result;
    qel_dynamic_function_free(&mark);
}

double func_Tarmacor_Grounds_Internal_OpenCRG_circuitLength_exp63(qel_t* qel, void* crg) {
    double L = 0.0;
    func_Tarmacor_Grounds_Internal_OpenCRG_circuitLength_def63(qel, crg, &L);
    return L;
}

/* [[lap length, path wrap length]]: the lap length from the road when its
 * track is closed, else -1; the wrap length from the path data file's
 * "circuit_parameters" when usable, else the lap length. */
void func_Tarmacor_Grounds_Internal_OpenCRG_circuitParameters_def56(qel_t* qel, void* crg,
                                                                    const char* fileName,
                                                                    qel_array_t* parameters) {
    static const char* const matrix_name = "circuit_parameters";
    static const char* const size_message = "Mismatching sizes in Tarmacor.Grounds.Internal.OpenCRG.circuitParameters";
    qel_local_dynamic_function_memory_t mark = {};
    int local_size[2] = {1, 2};
    double local_data[2] = {0.0, 0.0};
    qel_array_t local = {local_size, 2, 2, 2, local_data};
    qel_array_t* out = parameters != NULL ? parameters : &local;

    if (func_Modelica_Utilities_Files_exist_exp57(qel, fileName) == 0.0 ||
        func_Quorvel_Velmora_DataFiles_readMatMatrixExists_exp59(qel, fileName, matrix_name) == 0.0) {
        *qel_fn_at2(out, 1, 1) = -1.0;
        *qel_fn_at2(out, 1, 2) = -1.0;
    } else {
        int size_dims[1] = {2};
        double size_data[2] = {0.0, 0.0};
        qel_array_t sizes = {size_dims, 1, 2, 2, size_data};
        func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel, fileName, matrix_name, &sizes);
        if (!(size_data[0] == 1.0)) qel_assert_failed(size_message, QEL_ASSERT_ERROR);
        func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel, fileName, matrix_name, &sizes);
        if (!(size_data[1] == 2.0)) qel_assert_failed(size_message, QEL_ASSERT_ERROR);
        func_Quorvel_Velmora_DataFiles_readMatMatrix_def60(qel, fileName, matrix_name, out);
        /* A lap length of a million metres or more marks the file's data as
         * unusable. */
        if (*qel_fn_at2(out, 1, 1) >= 1e6) {
            *qel_fn_at2(out, 1, 1) = -1.0;
            *qel_fn_at2(out, 1, 2) = -1.0;
        }
    }
    const double L = func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_exp54(qel, crg) != 0.0
                         ? func_Tarmacor_Grounds_Internal_OpenCRG_circuitLength_exp63(qel, crg)
                         : -1.0;
    *qel_fn_at2(out, 1, 1) = L;
    if (*qel_fn_at2(out, 1, 2) < 0.0) *qel_fn_at2(out, 1, 2) = L;
    qel_dynamic_function_free(&mark);
}

/* x wrapped into [0, y) for y > 0; a negative y switches the wrap off and
 * y = 0 gives NaN after a division warning. */
void func_Tarmacor_Grounds_Internal_mod2_def43(qel_t* qel, double x, double y, double* z) {
    qel_local_dynamic_function_memory_t mark = {};
    double result;
    if (y < 0.0) {
        result = x;
    } else {
        result = x - y * floor(qel_divide_function("Tarmacor.Grounds.Internal.mod2", x, y, "x / y"));
    }
    if (z != NULL) *z = result;
    qel_dynamic_function_free(&mark);
}

double func_Tarmacor_Grounds_Internal_mod2_exp43(qel_t* qel, double x, double y) {
    double z = 0.0;
    func_Tarmacor_Grounds_Internal_mod2_def43(qel, x, y, &z);
    return z;
}

/* Interpolation kind of the path tables: 2 and 3 pass, anything else is
 * linear (1). */
void func_Tarmacor_Grounds_Internal_interpolationMap_def53(qel_t* qel, double x, double* y) {
    qel_local_dynamic_function_memory_t mark = {};
    double result;
    if (x == 2.0) {
        result = 2.0;
    } else if (x == 3.0) {
        result = 3.0;
    } else {
        result = 1.0;
    }
    if (y != NULL) *y = result;
    qel_dynamic_function_free(&mark);
}

double func_Tarmacor_Grounds_Internal_interpolationMap_exp53(qel_t* qel, double x) {
    double y = 0.0;
    func_Tarmacor_Grounds_Internal_interpolationMap_def53(qel, x, &y);
    return y;
}

/* Path position (x, y) at path coordinate s, wrapped by the lap length L. */
void func_Zolmar5_ground_rP_G_def41(qel_t* qel, double s, double pathId, void* table, double L,
                                    qel_array_t* r) {
    qel_local_dynamic_function_memory_t mark = {};
    const double s_wrapped = func_Tarmacor_Grounds_Internal_mod2_exp43(qel, s, L);
    double tmp[2];
    tmp[0] = func_Quorvel_Math_Interpolation_External_tableIpo1D_exp44(qel, table, 2.0, s_wrapped);
    tmp[1] = func_Quorvel_Math_Interpolation_External_tableIpo1D_exp44(qel, table, 3.0, s_wrapped);
    if (r != NULL) qel_fn_assign(r, tmp);
    qel_dynamic_function_free(&mark);
}

/* Desired velocity at path coordinate s: the constant when the flag is
 * set (the table is then not queried), else the velocity table. */
void func_Zolmar5_ground_vP_def68(qel_t* qel, double s, double pathId, void* table,
                                  double constantVelocity, double L, double vConstant, double* v) {
    qel_local_dynamic_function_memory_t mark = {};
    const double s_wrapped = func_Tarmacor_Grounds_Internal_mod2_exp43(qel, s, L);
    double result;
    if (constantVelocity == 1.0) {
        result = vConstant;
    } else {
        result = func_Quorvel_Math_Interpolation_External_tableIpo1D_exp44(qel, table, 2.0, s_wrapped);
    }
    if (v != NULL) *v = result;
    qel_dynamic_function_free(&mark);
}

double func_Zolmar5_ground_vP_exp68(qel_t* qel, double s, double pathId, void* table,
                                    double constantVelocity, double L, double vConstant) {
    double v = 0.0;
    func_Zolmar5_ground_vP_def68(qel, s, pathId, table, constantVelocity, L, vConstant, &v);
    return v;
}

/* Smooth step of one patch edge: 0.5 + 0.5*tanh(2.5/transit_length * d),
 * with the factor re-evaluated for each edge. */
static inline double patch_edge(double transit_length, double d, const char* text) {
    static const char* const fname = "Zolmar5.ground.mu";
    const double k = qel_divide_function(fname, 2.5, transit_length, "2.5 / transit_length");
    return 0.5 + 0.5 * qel_tanh_function(fname, k * d, text);
}

/* Friction coefficient at (x, y): mu0, plus for each patch its difference
 * to mu0 faded in over about transit_length across each edge. */
void func_Zolmar5_ground_mu_def91(qel_t* qel, double x, double y, double wheelId, double mu0,
                                  qel_array_t* mu, qel_array_t* x_min, qel_array_t* x_max,
                                  qel_array_t* y_min, qel_array_t* y_max, double transit_length,
                                  double* mu_out) {
    qel_local_dynamic_function_memory_t mark = {};
    double m = mu0;
    const int n = qel_fn_size(mu, 1);
    for (int i = 1; i <= n; ++i) {
        const double a = patch_edge(transit_length, x - *qel_fn_at1(x_min, i),
                                    "tanh(2.5 / transit_length * (x - x_min[i]))");
        const double b = patch_edge(transit_length, y - *qel_fn_at1(y_min, i),
                                    "tanh(2.5 / transit_length * (y - y_min[i]))");
        const double c = patch_edge(transit_length, *qel_fn_at1(x_max, i) - x,
                                    "tanh(2.5 / transit_length * (x_max[i] - x))");
        const double d = patch_edge(transit_length, *qel_fn_at1(y_max, i) - y,
                                    "tanh(2.5 / transit_length * (y_max[i] - y))");
        m = m + (*qel_fn_at1(mu, i) - mu0) * (a * b) * c * d;
    }
    if (!(m >= 0.0)) {
        qel_assert_failed(
            "Friction patches are configured so that the resulting friction is less than 0. This is most likely due to overlapping friction patches.",
            QEL_ASSERT_ERROR);
    }
    if (mu_out != NULL) *mu_out = m;
    qel_dynamic_function_free(&mark);
}

double func_Zolmar5_ground_mu_exp91(qel_t* qel, double x, double y, double wheelId, double mu0,
                                    qel_array_t* mu, qel_array_t* x_min, qel_array_t* x_max,
                                    qel_array_t* y_min, qel_array_t* y_max,
                                    double transit_length) {
    double m = 0.0;
    func_Zolmar5_ground_mu_def91(qel, x, y, wheelId, mu0, mu, x_min, x_max, y_min, y_max, transit_length, &m);
    return m;
}
