/* Planar rotations and rotation angles, in two families that compute the
 * same things: one on bare 3x3 transformation matrices, one on orientation
 * records. A planar rotation is the matrix of a turn by an angle about a
 * fixed axis; the angle functions recover such angles from vectors and
 * their images, and the three successive axis rotation angles (Cardan or
 * Euler angles) of a transformation matrix. */
#include "funcs_frame.h"

/* v_1 = transpose(T) * v_2 into a temporary, then copied. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve1_def36(
    qel_t* qel, qel_array_t* T, qel_array_t* v_2, qel_array_t* v_1) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* out = qel_fn_vec3_out(v_1, &local);
    double tmp[3];
    for (int j = 1; j <= 3; ++j) {
        double s = 0.0;
        for (int i = 1; i <= 3; ++i) s = s + *qel_fn_at2(T, i, j) * *qel_fn_at1(v_2, i);
        tmp[j - 1] = s;
    }
    qel_fn_assign(out, tmp);
    qel_dynamic_function_free(&mark);
}

/* v_2 = T * v_1 into a temporary, then copied. */
void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve2_def40(
    qel_t* qel, qel_array_t* T, qel_array_t* v_1, qel_array_t* v_2) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* out = qel_fn_vec3_out(v_2, &local);
    double tmp[3];
    for (int i = 1; i <= 3; ++i) {
        double s = 0.0;
        for (int j = 1; j <= 3; ++j) s = s + *qel_fn_at2(T, i, j) * *qel_fn_at1(v_1, j);
        tmp[i - 1] = s;
    }
    qel_fn_assign(out, tmp);
    qel_dynamic_function_free(&mark);
}

/* Element (i, j) of the rotation by angle about e:
 *   (cos(angle)*(I - e e')[i,j] + e[i]e[j]) - sin(angle)*skew(e)[i,j]
 * with cosine and sine taken once per element, written directly. */
static void planar_rotation_matrix(const char* fname, const qel_array_t* e, double angle,
                                   qel_array_t* T) {
    const double* ev = e->var;
    const double skew[3][3] = {{0.0, -ev[2], ev[1]}, {ev[2], 0.0, -ev[0]}, {-ev[1], ev[0], 0.0}};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const double eiej = ev[i - 1] * ev[j - 1];
            const double identity = i == j ? 1.0 : 0.0;
            const double c = qel_cos_function(fname, angle, "cos(angle)");
            const double s = qel_sin_function(fname, angle, "sin(angle)");
            *qel_fn_at2(T, i, j) = (c * (identity - eiej) + eiej) - s * skew[i - 1][j - 1];
        }
    }
}

void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotation_def38(
    qel_t* qel, qel_array_t* e, double angle, qel_array_t* T) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_mat33_t local;
    qel_array_t* out = qel_fn_mat33_out(T, &local);
    planar_rotation_matrix("Modelica.Mechanics.MultiBody.Frames.TransformationMatrices.planarRotation",
                           e, angle, out);
    qel_dynamic_function_free(&mark);
}

void func_Modelica_Mechanics_MultiBody_Frames_planarRotation_def71(
    qel_t* qel, qel_array_t* e, double angle, double angle_rate,
    Modelica_Mechanics_MultiBody_Frames_Orientation* R) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_orientation_t local;
    Modelica_Mechanics_MultiBody_Frames_Orientation* out = R != NULL ? R : qel_fn_orientation(&local);
    planar_rotation_matrix("Modelica.Mechanics.MultiBody.Frames.planarRotation", e, angle, out->T);
    for (int i = 1; i <= 3; ++i) *qel_fn_at1(out->w, i) = angle_rate * *qel_fn_at1(e, i);
    qel_dynamic_function_free(&mark);
}

/* Angle of the rotation about e that takes v_1 to v_2. The sine side is
 * accumulated by subtraction from +0.0, so it is never -0.0 when every
 * product is zero: a half turn comes out as +pi. */
static double planar_rotation_angle(const char* fname, const qel_array_t* e, const qel_array_t* v_1,
                                     const qel_array_t* v_2) {
    double c[3];
    qel_fn_cross3(e->var, v_1->var, c);
    const double num = ((0.0 - c[0] * v_2->var[0]) - c[1] * v_2->var[1]) - c[2] * v_2->var[2];
    const double p = qel_fn_dot3(v_1->var, v_2->var);
    const double a = qel_fn_dot3(e->var, v_1->var);
    const double b = qel_fn_dot3(e->var, v_2->var);
    const double den = p - b * a;
    return qel_atan2_function(fname, num, den,
                              "atan2(temp_00000001, temp_00000004 - temp_00000006 * temp_00000008)");
}

void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotationAngle_def39(
    qel_t* qel, qel_array_t* e, qel_array_t* v_1, qel_array_t* v_2, double* angle) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = planar_rotation_angle(
        "Modelica.Mechanics.MultiBody.Frames.TransformationMatrices.planarRotationAngle", e, v_1, v_2);
    if (angle != NULL) *angle = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotationAngle_exp39(
    qel_t* qel, qel_array_t* e, qel_array_t* v_1, qel_array_t* v_2) {
    double angle = 0.0;
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotationAngle_def39(qel, e, v_1,
                                                                                          v_2, &angle);
    return angle;
}

void func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_def70(qel_t* qel,
                                                                        qel_array_t* e,
                                                                        qel_array_t* v_1,
                                                                        qel_array_t* v_2,
                                                                        double* angle) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result =
        planar_rotation_angle("Modelica.Mechanics.MultiBody.Frames.planarRotationAngle", e, v_1, v_2);
    if (angle != NULL) *angle = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_exp70(qel_t* qel,
                                                                          qel_array_t* e,
                                                                          qel_array_t* v_1,
                                                                          qel_array_t* v_2) {
    double angle = 0.0;
    func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_def70(qel, e, v_1, v_2, &angle);
    return angle;
}

/* Unit vector of axis k: x for 1, y for 2, z for any other value. */
static qel_array_t* axis(qel_fn_vec3_t* local, double k) {
    if (k == 1.0) return qel_fn_vec3_of(local, 1.0, 0.0, 0.0);
    if (k == 2.0) return qel_fn_vec3_of(local, 0.0, 1.0, 0.0);
    return qel_fn_vec3_of(local, 0.0, 0.0, 1.0);
}

typedef double (*angle_func_t)(qel_t* qel, qel_array_t* e, qel_array_t* v_1, qel_array_t* v_2);

/* Angles of T = planarRotation(axis(s3), a3) * planarRotation(axis(s2), a2)
 * * planarRotation(axis(s1), a1); the first angle takes the candidate
 * nearer to guess, or guess itself when it is undetermined. Both families
 * differ only in the atan2 function name and their own angle function. */
static void axes_rotations_angles(qel_t* qel, const char* fname, angle_func_t angle_of,
                                  qel_array_t* T, qel_array_t* sequence, double guess,
                                  qel_array_t* angles) {
    const double s1 = *qel_fn_at1(sequence, 1);
    const double s2 = *qel_fn_at1(sequence, 2);
    const double s3 = *qel_fn_at1(sequence, 3);
    if (s2 == s1 || s2 == s3) {
        qel_assert_failed("input argument 'sequence[1:3]' is not valid", QEL_ASSERT_ERROR);
    }
    qel_fn_vec3_t l_e1, l_e2, l_e3, l_t3, l_T1v, l_r1, l_r2;
    qel_fn_mat33_t l_T1;
    qel_array_t* e_1 = axis(&l_e1, s1);
    qel_array_t* e_2 = axis(&l_e2, s2);
    qel_array_t* t_3 = qel_fn_vec3(&l_t3);
    const int row = (int)s3;
    for (int j = 1; j <= 3; ++j) *qel_fn_at1(t_3, j) = *qel_fn_at2(T, row, j);
    qel_array_t* e_3 = axis(&l_e3, s3);

    double e1xe2[3];
    qel_fn_cross3(e_1->var, e_2->var, e1xe2);
    const double A = qel_fn_dot3(e_2->var, t_3->var);
    const double B = qel_fn_dot3(e1xe2, t_3->var);
    if (qel_abs(A) <= 1e-12 && qel_abs(B) <= 1e-12) {
        *qel_fn_at1(angles, 1) = guess;
    } else {
        const double a = qel_atan2_function(fname, A, -B, "atan2(A, - B)");
        const double b = qel_atan2_function(fname, -A, B, "atan2(- A, B)");
        *qel_fn_at1(angles, 1) = qel_abs(a - guess) <= qel_abs(b - guess) ? a : b;
    }

    qel_array_t* T_1 = qel_fn_mat33(&l_T1);
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotation_def38(
        qel, e_1, *qel_fn_at1(angles, 1), T_1);

    qel_array_t* t3_in_1 = qel_fn_vec3(&l_T1v);
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve2_def40(qel, T_1, t_3, t3_in_1);
    const double angle_2 = angle_of(qel, e_2, t3_in_1, e_3);

    qel_array_t* e2_back = qel_fn_vec3(&l_r1);
    qel_array_t* e2_in_T = qel_fn_vec3(&l_r2);
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve1_def36(qel, T_1, e_2, e2_back);
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve2_def40(qel, T, e2_back, e2_in_T);
    const double angle_3 = angle_of(qel, e_3, e_2, e2_in_T);

    *qel_fn_at1(angles, 2) = angle_2;
    *qel_fn_at1(angles, 3) = angle_3;
}

void func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_axesRotationsAngles_def37(
    qel_t* qel, qel_array_t* T, qel_array_t* sequence, double guess, qel_array_t* angles) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    axes_rotations_angles(qel, "Modelica.Mechanics.MultiBody.Frames.TransformationMatrices.axesRotationsAngles",
                          func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotationAngle_exp39,
                          T, sequence, guess, qel_fn_vec3_out(angles, &local));
    qel_dynamic_function_free(&mark);
}

void func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(
    qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* sequence,
    double guess, qel_array_t* angles) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    axes_rotations_angles(qel, "Modelica.Mechanics.MultiBody.Frames.axesRotationsAngles",
                          func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_exp70, R->T,
                          sequence, guess, qel_fn_vec3_out(angles, &local));
    qel_dynamic_function_free(&mark);
}
