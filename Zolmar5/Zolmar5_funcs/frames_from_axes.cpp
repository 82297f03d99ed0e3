/* Transformation matrices of a frame from two axis directions given in the
 * parent frame. Rows of the result are the unit vectors of the new axes, so
 * the matrix takes parent coordinates to new-frame coordinates. Degenerate
 * input is replaced: a (nearly) zero direction by a default axis, a second
 * direction (nearly) parallel to the first by a fallback axis. */
#include "funcs_frame.h"

/* Directions shorter than this are replaced by the default axis. */
static const double kMinDirectionLength = 1e-10;
/* Squared sine of the angle between the two directions below which the
 * second one is replaced by the fallback axis. */
static const double kMinCrossSquared = 1e-6;
/* First component of e_x above which the fallback axis is the default
 * second axis rather than the x axis. */
static const double kFallbackComponent = 1e-6;
/* eps of every normalisation. */
static const double kNormalizeEps = 1e-13;

/* n / len, or the default axis when len < 1e-10 (a NaN length divides). */
static void unit_or_default(const char* fname, const qel_array_t* n, double len, const char* text,
                            const double* default_axis, double* out) {
    if (len < kMinDirectionLength) {
        for (int i = 0; i < 3; ++i) out[i] = default_axis[i];
    } else {
        for (int i = 0; i < 3; ++i) out[i] = qel_divide_function(fname, n->var[i], len, text);
    }
}

/* The given second direction, or the fallback axis when the auxiliary
 * cross product is too short (or NaN). */
static void second_axis(const double* aux_cross, const double* given, const double* e_x,
                        const double* second_default, double* out) {
    static const double x_axis[3] = {1.0, 0.0, 0.0};
    const double* chosen;
    if (qel_fn_sumsq3(aux_cross) > kMinCrossSquared) {
        chosen = given;
    } else if (qel_abs(e_x[0]) > kFallbackComponent) {
        chosen = second_default;
    } else {
        chosen = x_axis;
    }
    for (int i = 0; i < 3; ++i) out[i] = chosen[i];
}

/* out = normalize(a × b) with eps 1e-13. */
static void normalized_cross(qel_t* qel, const double* a, const double* b, double* out) {
    qel_fn_vec3_t local_c, local_n;
    qel_array_t* c = qel_fn_vec3(&local_c);
    qel_array_t* n = qel_fn_vec3(&local_n);
    qel_fn_cross3(a, b, c->var);
    func_Modelica_Math_Vectors_normalize_def14(qel, c, kNormalizeEps, n);
    for (int i = 0; i < 3; ++i) out[i] = n->var[i];
}

/* The rows assembled in a local 3x3 temporary and copied at the end. */
static void write_rows(qel_array_t* T, const double* r1, const double* r2, const double* r3) {
    if (T == NULL) return;
    double tmp[9];
    for (int j = 0; j < 3; ++j) {
        tmp[j] = r1[j];
        tmp[3 + j] = r2[j];
        tmp[6 + j] = r3[j];
    }
    qel_fn_assign(T, tmp);
}

static const double kXAxis[3] = {1.0, 0.0, 0.0};
static const double kYAxis[3] = {0.0, 1.0, 0.0};
static const double kZAxis[3] = {0.0, 0.0, 1.0};

void func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T) {
    static const char* const fname = "Quorvel.Mechanics.MultiBody.Frames.TransformationMatrices.from_nxy";
    qel_local_dynamic_function_memory_t mark = {};
    double e_x[3], e_y_aux[3], n_z_aux[3], e_y_fix[3], e_z[3], e_y[3];
    const double len_n_x = func_Modelica_Math_Vectors_length_exp12(qel, n_x);
    const double len_n_y = func_Modelica_Math_Vectors_length_exp12(qel, n_y);
    unit_or_default(fname, n_x, len_n_x, "n_x[i1] / len_n_x", kXAxis, e_x);
    unit_or_default(fname, n_y, len_n_y, "n_y[i1] / len_n_y", kYAxis, e_y_aux);
    qel_fn_cross3(e_x, e_y_aux, n_z_aux);
    second_axis(n_z_aux, e_y_aux, e_x, kYAxis, e_y_fix);
    normalized_cross(qel, e_x, e_y_fix, e_z);
    normalized_cross(qel, e_z, e_x, e_y);
    write_rows(T, e_x, e_y, e_z);
    qel_dynamic_function_free(&mark);
}

/* A direction normalised with the eps branch, or the default axis. */
static void normalized_or_default(qel_t* qel, qel_array_t* n, const double* default_axis,
                                  double* out) {
    if (func_Modelica_Math_Vectors_length_exp12(qel, n) < kMinDirectionLength) {
        for (int i = 0; i < 3; ++i) out[i] = default_axis[i];
    } else {
        qel_fn_vec3_t local;
        qel_array_t* u = qel_fn_vec3(&local);
        func_Modelica_Math_Vectors_normalize_def14(qel, n, kNormalizeEps, u);
        for (int i = 0; i < 3; ++i) out[i] = u->var[i];
    }
}

/* Third row is the plain cross product e_x × e_y, not normalised again. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_z, qel_array_t* T) {
    qel_local_dynamic_function_memory_t mark = {};
    double e_x[3], e_z_aux[3], n_y_aux[3], e_z_fix[3], e_y[3], e_z[3];
    normalized_or_default(qel, n_x, kXAxis, e_x);
    normalized_or_default(qel, n_z, kZAxis, e_z_aux);
    qel_fn_cross3(e_z_aux, e_x, n_y_aux);
    second_axis(n_y_aux, e_z_aux, e_x, kZAxis, e_z_fix);
    normalized_cross(qel, e_z_fix, e_x, e_y);
    qel_fn_cross3(e_x, e_y, e_z);
    write_rows(T, e_x, e_y, e_z);
    qel_dynamic_function_free(&mark);
}

void func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_z, qel_array_t* T) {
    static const char* const fname = "Quorvel.Mechanics.MultiBody.Frames.TransformationMatrices.from_nxz";
    qel_local_dynamic_function_memory_t mark = {};
    double e_x[3], e_z_aux[3], n_y_aux[3], e_z_fix[3], e_y[3], e_z[3];
    const double len_n_x = func_Modelica_Math_Vectors_length_exp12(qel, n_x);
    const double len_n_z = func_Modelica_Math_Vectors_length_exp12(qel, n_z);
    unit_or_default(fname, n_x, len_n_x, "n_x[i1] / len_n_x", kXAxis, e_x);
    unit_or_default(fname, n_z, len_n_z, "n_z[i1] / len_n_z", kZAxis, e_z_aux);
    qel_fn_cross3(e_z_aux, e_x, n_y_aux);
    second_axis(n_y_aux, e_z_aux, e_x, kZAxis, e_z_fix);
    normalized_cross(qel, e_z_fix, e_x, e_y);
    normalized_cross(qel, e_x, e_y, e_z);
    write_rows(T, e_x, e_y, e_z);
    qel_dynamic_function_free(&mark);
}
