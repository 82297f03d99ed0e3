/* Branch selection of the suspension joints' loop closures and the
 * event-free maximum used by the same loop equations.
 *
 * A revolute joint closes its loop when the point p_a of the first body,
 * turned about the joint axis e by phi, lies at distance L_c from the point
 * p_b of the second body: c_cos*cos(phi) + c_sin*sin(phi) + c_0 = 0, with
 * two solutions. Each joint that needs it has its own generated
 * selectBranch; all share one body and differ only in the function name
 * that their domain warnings carry. */
#include "funcs_frame.h"

/* 1.0 when the first closed-form solution is at least as close to guess as
 * the second, else 0.0 (also when either distance is NaN). */
static double select_branch(const char* fname, double L_c, const qel_array_t* e, double guess,
                            const qel_array_t* p_a, const qel_array_t* p_b) {
    const double a = qel_fn_dot3(e->var, p_a->var);
    const double b = qel_fn_dot3(e->var, p_b->var);
    const double p = qel_fn_dot3(p_b->var, p_a->var);
    const double c_cos = (p - a * b) * (-2.0);
    qel_fn_vec3_t local_c;
    qel_array_t* c = qel_fn_vec3(&local_c);
    qel_fn_cross3(e->var, p_a->var, c->var);
    double c_sin = 0.0;
    for (int i = 0; i < 3; ++i) c_sin = c_sin + (p_b->var[i] + p_b->var[i]) * c->var[i];
    const double c_0 = ((qel_fn_sumsq3(p_a->var) + qel_fn_sumsq3(p_b->var)) - L_c * L_c) - (b + b) * a;
    /* An unreachable constraint (negative discriminant) still yields two
     * angles and a decision. */
    const double k1b = qel_max(c_sin * c_sin + c_cos * c_cos - c_0 * c_0, 1e-12);
    const double k = qel_sqrt_function(fname, k1b, "sqrt(k1b)");
    const double ksin1 = (-c_sin) * c_0 - c_cos * k;
    const double kcos1 = (-c_cos) * c_0 + c_sin * k;
    const double ksin2 = (-c_sin) * c_0 + c_cos * k;
    const double kcos2 = (-c_cos) * c_0 - c_sin * k;
    const double angle_1 = qel_atan2_function(fname, ksin1, kcos1, "atan2(ksin1, kcos1)");
    const double angle_2 = qel_atan2_function(fname, ksin2, kcos2, "atan2(ksin2, kcos2)");
    return qel_fn_bool(qel_abs(angle_1 - guess) <= qel_abs(angle_2 - guess));
}

#define ZOLMAR5_DEFINE_SELECT_BRANCH(path, number, dotted)                                      \
    void func_Zolmar5_##path##_selectBranch_def##number(qel_t* qel, double L_c,                 \
                                                        qel_array_t* e, double guess,           \
                                                        qel_array_t* p_a, qel_array_t* p_b,     \
                                                        double* first) {                        \
        qel_local_dynamic_function_memory_t mark = {};                                         \
        const double result = select_branch("Zolmar5." dotted ".selectBranch", L_c, e, guess, \
                                            p_a, p_b);                                          \
        if (first != NULL) *first = result;                                                     \
        qel_dynamic_function_free(&mark);                                                       \
    }                                                                                           \
    double func_Zolmar5_##path##_selectBranch_exp##number(qel_t* qel, double L_c,               \
                                                          qel_array_t* e, double guess,         \
                                                          qel_array_t* p_a, qel_array_t* p_b) { \
        double first = 0.0;                                                                     \
        func_Zolmar5_##path##_selectBranch_def##number(qel, L_c, e, guess, p_a, p_b, &first);   \
        return first;                                                                           \
    }

/* One row per joint: its component path, function number and dotted path. */
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion, 74,
                             "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2, 77,
                             "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion, 78,
                             "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2, 79,
                             "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_frontSuspension_stabilizer_leftLinkage_revolute_motion, 83,
                             "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_frontSuspension_stabilizer_rightLinkage_revolute_motion, 84,
                             "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.revolute.motion")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion, 85,
                             "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2, 86,
                             "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion, 87,
                             "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2, 88,
                             "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_rearSuspension_stabilizer_leftLinkage_revolute_motion, 89,
                             "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion")
ZOLMAR5_DEFINE_SELECT_BRANCH(vehicle_chassis_rearSuspension_stabilizer_rightLinkage_revolute_motion, 90,
                             "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion")

/* u_1 when u_1 > u_2, else u_2 (also when either is NaN); registers no
 * relation, so it never triggers an event. */
void func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_def75(qel_t* qel,
                                                                             double u_1,
                                                                             double u_2,
                                                                             double* y) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = u_1 > u_2 ? u_1 : u_2;
    if (y != NULL) *y = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel_t* qel,
                                                                               double u_1,
                                                                               double u_2) {
    double y = 0.0;
    func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_def75(qel, u_1, u_2, &y);
    return y;
}

/* Derivative of maxWithoutEvent: the same strict test picks the derivative
 * of the second argument at equality. */
void func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_def76(
    qel_t* qel, double u_1, double u_2, double der_u_1, double der_u_2, double* y_d) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = u_1 > u_2 ? der_u_1 : der_u_2;
    if (y_d != NULL) *y_d = result;
    qel_dynamic_function_free(&mark);
}

double func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
    qel_t* qel, double u_1, double u_2, double der_u_1, double der_u_2) {
    double y_d = 0.0;
    func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_def76(qel, u_1, u_2, der_u_1,
                                                                             der_u_2, &y_d);
    return y_d;
}
