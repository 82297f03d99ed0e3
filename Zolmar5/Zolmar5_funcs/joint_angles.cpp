/* Rotation angles between shafts whose axes are not aligned: the angle
 * difference across an intermediate shaft with a joint at each end, and the
 * rotation angle across one joint of a given kind. Both end in an arcsine of
 * a scalar product clamped to [-1, 1]; the clamp lets NaN through. */
#include "funcs_frame.h"

#include <string.h>

/* out = normalize2(a × b), a and b given as element pointers. */
static void normalized2_cross(qel_t* qel, const double* a, const double* b, qel_array_t* out) {
    qel_fn_vec3_t local;
    qel_array_t* c = qel_fn_vec3(&local);
    qel_fn_cross3(a, b, c->var);
    func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel, c, out);
}

/* asin(min(1, max(-1, p))) with the function's name and source text. */
static double clamped_asin(const char* fname, double p, const char* text) {
    return qel_asin_function(fname, qel_min(1.0, qel_max(-1.0, p)), text);
}

void func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_def81(
    qel_t* qel, qel_array_t* n_1, qel_array_t* n_m, qel_array_t* n_2, qel_array_t* ref_1,
    qel_array_t* ref_2, double s_1, double s_2, double* phi_diff, qel_array_t* q_1,
    qel_array_t* q_2) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t l_q1, l_q2, l_v, l_u1, l_u2, l_u3, l_u4, l_u5, l_u6;
    qel_array_t* out_q_1 = qel_fn_vec3_out(q_1, &l_q1);
    qel_array_t* out_q_2 = qel_fn_vec3_out(q_2, &l_q2);
    qel_array_t* v = qel_fn_vec3(&l_v);
    qel_array_t* u_1 = qel_fn_vec3(&l_u1);
    qel_array_t* u_2 = qel_fn_vec3(&l_u2);
    qel_array_t* u_3 = qel_fn_vec3(&l_u3);
    qel_array_t* u_4 = qel_fn_vec3(&l_u4);
    qel_array_t* u_5 = qel_fn_vec3(&l_u5);
    qel_array_t* u_6 = qel_fn_vec3(&l_u6);
    double c_1[3], h[3], m[3], c_2[3], tmp[3];

    /* Side 1: the intermediate shaft's reference direction towards n_1. */
    qel_fn_cross3(n_1->var, ref_1->var, c_1);
    for (int i = 0; i < 3; ++i) v->var[i] = s_1 * n_m->var[i] + n_1->var[i];
    func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel, v, u_1);
    normalized2_cross(qel, c_1, u_1->var, u_2);
    for (int i = 0; i < 3; ++i) h[i] = s_1 * n_m->var[i];
    normalized2_cross(qel, h, u_2->var, u_3);
    qel_fn_cross3(u_3->var, n_m->var, tmp);
    qel_fn_assign(out_q_1, tmp);

    /* Side 2: the same towards n_2, with the shaft axis oriented by s_2. */
    for (int i = 0; i < 3; ++i) m[i] = (s_1 * n_m->var[i]) * s_2;
    qel_fn_cross3(n_2->var, ref_2->var, c_2);
    for (int i = 0; i < 3; ++i) v->var[i] = s_2 * m[i] + n_2->var[i];
    func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel, v, u_4);
    normalized2_cross(qel, c_2, u_4->var, u_5);
    normalized2_cross(qel, m, u_5->var, u_6);
    qel_fn_cross3(u_6->var, m, tmp);
    qel_fn_assign(out_q_2, tmp);

    const double p = qel_fn_dot3(u_3->var, out_q_2->var);
    const double result = clamped_asin("Quorvel.Mechanics.Rotational3D.Internal.getPhiDiff", p,
                                       "asin(min(1, max(-1, temp_00000013)))");
    if (phi_diff != NULL) *phi_diff = result;
    qel_dynamic_function_free(&mark);
}

double func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_exp81(
    qel_t* qel, qel_array_t* n_1, qel_array_t* n_m, qel_array_t* n_2, qel_array_t* ref_1,
    qel_array_t* ref_2, double s_1, double s_2) {
    double phi_diff = 0.0;
    func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_def81(qel, n_1, n_m, n_2, ref_1, ref_2, s_1,
                                                                  s_2, &phi_diff, NULL, NULL);
    return phi_diff;
}

/* ref resolved back through the planar rotation by phi about n. */
static void rotate_back(qel_t* qel, qel_array_t* n, double phi, qel_array_t* ref, qel_array_t* out) {
    qel_fn_orientation_t local;
    Modelica_Mechanics_MultiBody_Frames_Orientation* R = qel_fn_orientation(&local);
    func_Modelica_Mechanics_MultiBody_Frames_planarRotation_def71(qel, n, phi, 0.0, R);
    func_Modelica_Mechanics_MultiBody_Frames_resolve1_def13(qel, R, ref, out);
}

/* Only a "universal" joint has a relative angle; every other kind (the
 * model passes "convel") gives 0. */
void func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_def82(
    qel_t* qel, const char* jointType, double phi, qel_array_t* n_r, qel_array_t* n_o,
    qel_array_t* ref_r, qel_array_t* ref_o, double s, double* phi_12) {
    qel_local_dynamic_function_memory_t mark = {};
    double result = 0.0;
    if (strcmp(jointType, "universal") == 0) {
        qel_fn_vec3_t l_co, l_refr, l_coo, l_u;
        qel_array_t* c_o = qel_fn_vec3(&l_co);
        qel_array_t* ref_r_rot = qel_fn_vec3(&l_refr);
        qel_array_t* c_o_rot = qel_fn_vec3(&l_coo);
        qel_array_t* u = qel_fn_vec3(&l_u);
        double c_r[3], y[3];
        qel_fn_cross3(n_o->var, ref_o->var, c_o->var);
        rotate_back(qel, n_r, phi, ref_r, ref_r_rot);
        qel_fn_cross3(n_r->var, ref_r_rot->var, c_r);
        rotate_back(qel, n_o, phi, c_o, c_o_rot);
        if (s > 0.0) {
            normalized2_cross(qel, n_o->var, ref_r_rot->var, u);
            qel_fn_cross3(u->var, n_o->var, y);
        } else {
            normalized2_cross(qel, n_o->var, c_r, u);
            for (int i = 0; i < 3; ++i) y[i] = -u->var[i];
        }
        const double p = qel_fn_dot3(c_o_rot->var, y);
        result = clamped_asin("Quorvel.Mechanics.Rotational3D.Internal.getPhi12", p,
                              "asin(min(1, max(-1, temp_00000010)))");
    }
    if (phi_12 != NULL) *phi_12 = result;
    qel_dynamic_function_free(&mark);
}

double func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_exp82(
    qel_t* qel, const char* jointType, double phi, qel_array_t* n_r, qel_array_t* n_o,
    qel_array_t* ref_r, qel_array_t* ref_o, double s) {
    double phi_12 = 0.0;
    func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_def82(qel, jointType, phi, n_r, n_o, ref_r,
                                                                ref_o, s, &phi_12);
    return phi_12;
}
