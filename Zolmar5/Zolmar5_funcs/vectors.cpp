/* Vector and frame mathematics of the multibody equations: length and
 * normalisations, resolution between frames given by orientation records,
 * projections, a perpendicular vector, the minimal solution of z = x × y,
 * the split of a force and torque into a force pair, and the transfer of a
 * torque to another point and frame. */
#include "funcs_frame.h"

#include <string.h>

void func_Modelica_Math_Vectors_length_def12(qel_t* qel, qel_array_t* v, double* result) {
    qel_local_dynamic_function_memory_t mark = {};
    double sum = 0.0;
    const int n = qel_fn_size(v, 1);
    for (int i = 1; i <= n; ++i) {
        const double vi = *qel_fn_at1(v, i);
        sum = sum + vi * vi;
    }
    const double len = qel_sqrt_function("Modelica.Math.Vectors.length", sum, "sqrt(temp_00000001)");
    if (result != NULL) *result = len;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Math_Vectors_length_exp12(qel_t* qel, qel_array_t* v) {
    double result = 0.0;
    func_Modelica_Math_Vectors_length_def12(qel, v, &result);
    return result;
}

/* Each element divides by the length of v as it is when the element is
 * computed, as the element-wise form of v / length(v) does. The length
 * reads only v and reports nothing (a sum of squares is never negative), so
 * while the result does not overlap v it is the same number for every
 * element and is taken once; otherwise it is taken again for each. */
void func_Modelica_Math_Vectors_normalize_def14(qel_t* qel, qel_array_t* v, double eps,
                                                qel_array_t* result) {
    qel_local_dynamic_function_memory_t mark = {};
    const int n = qel_fn_size(v, 1);
    qel_array_t* out = result != NULL ? result : qel_fn_pool_vector(&mark, n);
    const bool fixed = out->var + n <= v->var || v->var + n <= out->var;
    double length = fixed ? func_Modelica_Math_Vectors_length_exp12(qel, v) : 0.0;
    for (int i = 1; i <= n; ++i) {
        if (!fixed) length = func_Modelica_Math_Vectors_length_exp12(qel, v);
        double value;
        if (length >= eps) {
            value = qel_divide_function("Modelica.Math.Vectors.normalize", *qel_fn_at1(v, i),
                                        length, "v[i1] / Modelica.Math.Vectors.length(v)");
        } else {
            value = qel_divide_function("Modelica.Math.Vectors.normalize", *qel_fn_at1(v, i), eps,
                                        "v[i1] / eps");
        }
        *qel_fn_at1(out, i) = value;
    }
    qel_dynamic_function_free(&mark);
}

/* Normalisation without a lower bound: a zero vector divides by zero. The
 * length as in the normalisation above. */
void func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel_t* qel, qel_array_t* r,
                                                              qel_array_t* result) {
    qel_local_dynamic_function_memory_t mark = {};
    const int n = qel_fn_size(r, 1);
    qel_array_t* out = result != NULL ? result : qel_fn_pool_vector(&mark, n);
    const bool fixed = out->var + n <= r->var || r->var + n <= out->var;
    double length = fixed ? func_Modelica_Math_Vectors_length_exp12(qel, r) : 0.0;
    for (int i = 1; i <= n; ++i) {
        if (!fixed) length = func_Modelica_Math_Vectors_length_exp12(qel, r);
        *qel_fn_at1(out, i) = qel_divide_function("Quorvel.Mechanics.MultiBody.Frames.normalize2",
                                                  *qel_fn_at1(r, i), length,
                                                  "r[i1] / Modelica.Math.Vectors.length(r)");
    }
    qel_dynamic_function_free(&mark);
}

/* v_1 = transpose(T) * v_2 into a temporary, then copied. */
void func_Modelica_Mechanics_MultiBody_Frames_resolve1_def13(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* v_2,
    qel_array_t* v_1) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* out = qel_fn_vec3_out(v_1, &local);
    double tmp[3];
    for (int j = 1; j <= 3; ++j) {
        double s = 0.0;
        for (int i = 1; i <= 3; ++i) s = s + *qel_fn_at2(R->T, i, j) * *qel_fn_at1(v_2, i);
        tmp[j - 1] = s;
    }
    qel_fn_assign(out, tmp);
    qel_dynamic_function_free(&mark);
}

/* v_2 = T * v_1 into a temporary, then copied. */
void func_Modelica_Mechanics_MultiBody_Frames_resolve2_def18(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* v_1,
    qel_array_t* v_2) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* out = qel_fn_vec3_out(v_2, &local);
    double tmp[3];
    for (int i = 1; i <= 3; ++i) {
        double s = 0.0;
        for (int j = 1; j <= 3; ++j) s = s + *qel_fn_at2(R->T, i, j) * *qel_fn_at1(v_1, j);
        tmp[i - 1] = s;
    }
    qel_fn_assign(out, tmp);
    qel_dynamic_function_free(&mark);
}

void func_Modelica_Mechanics_MultiBody_Frames_resolveRelative_def17(
    qel_t* qel, qel_array_t* v_1, Modelica_Mechanics_MultiBody_Frames_Orientation* R_1,
    Modelica_Mechanics_MultiBody_Frames_Orientation* R_2, qel_array_t* v_2) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local_out;
    qel_fn_vec3_t between;
    qel_array_t* out = qel_fn_vec3_out(v_2, &local_out);
    qel_array_t* v_0 = qel_fn_vec3(&between);
    func_Modelica_Mechanics_MultiBody_Frames_resolve1_def13(qel, R_1, v_1, v_0);
    func_Modelica_Mechanics_MultiBody_Frames_resolve2_def18(qel, R_2, v_0, out);
    qel_dynamic_function_free(&mark);
}

/* The unit direction of n and the scalar product of v with it, shared by
 * both projections. */
static double project_prepare(qel_t* qel, qel_array_t* v, qel_array_t* n, qel_array_t* e) {
    func_Modelica_Math_Vectors_normalize_def14(qel, n, 1e-13, e);
    return qel_fn_dot3(v->var, e->var);
}

void func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(qel_t* qel, qel_array_t* v,
                                                                     qel_array_t* n,
                                                                     qel_array_t* result) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local_out;
    qel_fn_vec3_t local_e;
    qel_array_t* out = qel_fn_vec3_out(result, &local_out);
    qel_array_t* e = qel_fn_vec3(&local_e);
    const double s = project_prepare(qel, v, n, e);
    for (int i = 1; i <= 3; ++i) *qel_fn_at1(out, i) = s * *qel_fn_at1(e, i);
    qel_dynamic_function_free(&mark);
}

void func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21(qel_t* qel, qel_array_t* v,
                                                                    qel_array_t* n,
                                                                    qel_array_t* result) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local_out;
    qel_fn_vec3_t local_e;
    qel_array_t* out = qel_fn_vec3_out(result, &local_out);
    qel_array_t* e = qel_fn_vec3(&local_e);
    const double s = project_prepare(qel, v, n, e);
    for (int i = 1; i <= 3; ++i) *qel_fn_at1(out, i) = *qel_fn_at1(v, i) - s * *qel_fn_at1(e, i);
    qel_dynamic_function_free(&mark);
}

/* Zeroes the component of smallest magnitude and swaps the other two with
 * one sign change; ties are ordered as the sort leaves them. */
void func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7(qel_t* qel, qel_array_t* v,
                                                                   qel_array_t* n) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local_out;
    qel_fn_vec3_t local_a;
    qel_fn_vec3_t local_k;
    qel_array_t* out = qel_fn_vec3_out(n, &local_out);
    qel_array_t* a = qel_fn_vec3(&local_a);
    qel_array_t* k = qel_fn_vec3(&local_k);
    for (int i = 1; i <= 3; ++i) *qel_fn_at1(a, i) = qel_abs(*qel_fn_at1(v, i));
    func_Quorvel_Math_RealVectors_sort_def8(qel, a, NULL, k);
    const int k1 = (int)*qel_fn_at1(k, 1);
    const int k2 = (int)*qel_fn_at1(k, 2);
    const int k3 = (int)*qel_fn_at1(k, 3);
    *qel_fn_at1(out, k1) = 0.0;
    *qel_fn_at1(out, k2) = *qel_fn_at1(v, k3);
    *qel_fn_at1(out, k3) = -*qel_fn_at1(v, k2);
    qel_dynamic_function_free(&mark);
}

/* y = (z × x) / |x|², the solution of smallest norm. */
void func_Quorvel_Mechanics_MultiBody_Frames_solveZeqXcrossYwrtY_def16(qel_t* qel,
                                                                       qel_array_t* x,
                                                                       qel_array_t* z,
                                                                       qel_array_t* y) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local_out;
    qel_array_t* out = qel_fn_vec3_out(y, &local_out);
    double c[3];
    qel_fn_cross3(z->var, x->var, c);
    const double q = qel_fn_sumsq3(x->var);
    for (int i = 1; i <= 3; ++i) {
        *qel_fn_at1(out, i) = qel_divide_function("Quorvel.Mechanics.MultiBody.Frames.solveZeqXcrossYwrtY",
                                                  c[i - 1], q, "temp_00000001[i1] / temp_00000002");
    }
    qel_dynamic_function_free(&mark);
}

/* Splits force f and torque t into f1 at r_1 and f2 at r_2 (f1 + f2 = f)
 * and returns f1 when forceName is exactly "f1", else f2. */
void func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel_t* qel, qel_array_t* f,
                                                             qel_array_t* t, qel_array_t* r_1,
                                                             qel_array_t* r_2,
                                                             const char* forceName,
                                                             qel_array_t* force) {
    static const char* const fname = "Quorvel.Mechanics.MultiBody.Frames.forcePair";
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local_d, local_e, local_ft;
    qel_array_t* d = qel_fn_vec3(&local_d);
    qel_array_t* e = qel_fn_vec3(&local_e);
    qel_array_t* ft = qel_fn_vec3(&local_ft);
    double fa[3], fb[3], f1[3], f2[3];

    for (int i = 0; i < 3; ++i) {
        d->var[i] = r_2->var[i] - r_1->var[i];
        e->var[i] = r_1->var[i] - r_2->var[i];
    }
    if (!(func_Modelica_Math_Vectors_length_exp12(qel, e) > 0.0)) {
        qel_assert_failed("Points in a force pair calculation cannot be at the same location",
                          QEL_ASSERT_ERROR);
    }
    const double s_a = qel_fn_dot3(d->var, r_2->var);
    double q = qel_fn_sumsq3(d->var);
    for (int i = 0; i < 3; ++i) {
        fa[i] = qel_divide_function(fname, f->var[i] * s_a, q, "f[i1] * temp_00000002 / temp_00000004");
    }
    const double s_b = qel_fn_dot3(d->var, r_1->var);
    q = qel_fn_sumsq3(d->var);
    for (int i = 0; i < 3; ++i) {
        fb[i] = qel_divide_function(fname, (-f->var[i]) * s_b, q,
                                    "(- f[i1]) * temp_00000006 / temp_00000008");
    }
    func_Quorvel_Mechanics_MultiBody_Frames_solveZeqXcrossYwrtY_def16(qel, d, t, ft);
    for (int i = 0; i < 3; ++i) {
        f1[i] = fa[i] - ft->var[i];
        f2[i] = fb[i] + ft->var[i];
    }
    if (force != NULL) qel_fn_assign(force, strcmp(forceName, "f1") == 0 ? f1 : f2);
    qel_dynamic_function_free(&mark);
}

/* Moves torque t_a (about r_1, resolved in frame a with force f_a) to r_2
 * and resolves it in frame b. */
void func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R_a,
    Modelica_Mechanics_MultiBody_Frames_Orientation* R_b, qel_array_t* r_1, qel_array_t* r_2,
    qel_array_t* f_a, qel_array_t* t_a, qel_array_t* t_b) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local_out, local_d, local_da, local_m;
    qel_array_t* out = qel_fn_vec3_out(t_b, &local_out);
    qel_array_t* d = qel_fn_vec3(&local_d);
    qel_array_t* d_a = qel_fn_vec3(&local_da);
    qel_array_t* m = qel_fn_vec3(&local_m);
    double c[3];
    for (int i = 0; i < 3; ++i) d->var[i] = r_1->var[i] - r_2->var[i];
    func_Modelica_Mechanics_MultiBody_Frames_resolve2_def18(qel, R_a, d, d_a);
    qel_fn_cross3(d_a->var, f_a->var, c);
    for (int i = 0; i < 3; ++i) m->var[i] = t_a->var[i] + c[i];
    func_Modelica_Mechanics_MultiBody_Frames_resolveRelative_def17(qel, m, R_a, R_b, out);
    qel_dynamic_function_free(&mark);
}
