/* Initialization piece 14, the four wheel sections (vehicle.chassis.wheel_1
 * front left, wheel_2 front right, wheel_3 rear left, wheel_4 rear right),
 * each in this order: the tyre patch's aligning torque and the rate of its
 * longitudinal deflection; the road point under the contact point and the
 * contact kinematics; the contact grid's heights and the contact frame; the
 * wheel body's kinematics and the torques per unit load. The wheels run
 * the same statements on their own entries; the right wheels carry no sign
 * of their own. */
#include <initializer_list>

#include "Zolmar5_equ/derivatives_summary_forms.h"
#include "initialize_latch_and_rear_frame_forms.h"
#include "initialize_wheels_battery_and_monitors.h"

namespace zolmar5 {
namespace init1314 {
namespace {

/* The entries of wheel k: each class of entries moves by its own stride
 * from one wheel to the next. */
struct wheel {
    int k;
    int own(int wheel_1_entry) const { return wheel_1_entry + 712 * (k - 1); }
    int tyre_parameter(int wheel_1_entry) const { return wheel_1_entry + 178 * (k - 1); }
    int body_rate_offset(int wheel_1_entry) const { return wheel_1_entry + 195 * (k - 1); }
    int geometry_parameter(int wheel_1_entry) const { return wheel_1_entry + 40 * (k - 1); }
    int state(int wheel_1_entry) const { return wheel_1_entry + 4 * (k - 1); }
    int velocity(int wheel_1_entry) const { return wheel_1_entry + 3 * (k - 1); }
    int patch_term(int wheel_1_entry) const { return wheel_1_entry + 16 * (k - 1); }
    int body_point_rate() const { return 35785 + 36 * (k - 1); }
    int cos_alpha() const { return 37740 + 3 * (k - 1); }
    /* The negated spin acceleration of the hub revolute, solved by the
     * torn block. */
    int negated_spin_acceleration() const {
        constexpr int kEntries[4] = {31939, 32027, 32115, 32205};
        return kEntries[k - 1];
    }
};

struct wheel_texts {
    const char* slip_limit;
    const char* trail_slip_angle;
    const char* trail_shaped_angle;
    const char* trail_cos;
    const char* residual_angle;
    const char* residual_cos;
    const char* deflection_rate;
    const char* deflection;
    const char* contact_rate;
    const char* camber;
    const char* torque_y_ratio;
    const char* torque_x_ratio;
};

#define I14_PATCH(W) W ".forces.patchForces."
#define I14_BT_ALPHAT(W) I14_PATCH(W) "Bt * " I14_PATCH(W) "alphat"
#define I14_TRAIL_ATAN(W) \
    "atan(" I14_BT_ALPHAT(W) " - " I14_PATCH(W) "Et * (" I14_BT_ALPHAT(W) " - atan(" I14_BT_ALPHAT(W) ")))"
#define I14_EWZ(W, i) W ".contact.generic.eW_z[" i "]"
#define I14_ECZ(W, i) W ".contact.generic.eC_z[" i "]"
#define I14_ECY(W, i) W ".contact.generic.eC_y[" i "]"
#define I14_HUB_POINT_RATE(W, k, i, j)                                                          \
    "(- " I14_EWZ(W, k) ") * (" W ".contact.hubFrame._der_r[" k "] + (" W ".contact.generic.wH[" i \
    "] * (" W ".contact.generic.rW[" j "] - " W ".contact.hubFrame.r[" j "]) - " W               \
    ".contact.generic.wH[" j "] * (" W ".contact.generic.rW[" i "] - " W ".contact.hubFrame.r[" i "])))"
#define I14_WHEEL_TEXTS(W)                                                                                 \
    {"abs(3 * " I14_PATCH(W) "Dx) / max(abs(" I14_PATCH(W) "Kx), 1)",                                       \
     "atan(" I14_BT_ALPHAT(W) ")",                                                                          \
     I14_TRAIL_ATAN(W),                                                                                     \
     "cos(" W ".forces.QCZ1 * " I14_TRAIL_ATAN(W) ")",                                                      \
     "atan(" I14_PATCH(W) "Br * " I14_PATCH(W) "alphar)",                                                   \
     "cos(atan(" I14_PATCH(W) "Br * " I14_PATCH(W) "alphar))",                                              \
     "abs(" W ".summary_vW_x) * " I14_PATCH(W) "u / " I14_PATCH(W) "sigmakappa",                            \
     "(- " W ".forces.fz_nonplanar) / (- " W ".forces.CZ)",                                                 \
     "(" I14_HUB_POINT_RATE(W, "1", "2", "3") " + " I14_HUB_POINT_RATE(W, "2", "3", "1") " + "              \
         I14_HUB_POINT_RATE(W, "3", "1", "2") ") / (" I14_EWZ(W, "1") " * " I14_ECZ(W, "1") " + "           \
         I14_EWZ(W, "2") " * " I14_ECZ(W, "2") " + " I14_EWZ(W, "3") " * " I14_ECZ(W, "3") ")",             \
     "asin(max(-1, min(1, " I14_EWZ(W, "1") " * " I14_ECY(W, "1") " + " I14_EWZ(W, "2") " * "               \
         I14_ECY(W, "2") " + " I14_EWZ(W, "3") " * " I14_ECY(W, "3") ")))",                                 \
     W ".summary_tW_y / max(5, " W ".forces.fz_nonplanar)",                                                 \
     W ".summary_tW_x / max(5, " W ".forces.fz_nonplanar)"}

constexpr wheel_texts kTexts[4] = {
    I14_WHEEL_TEXTS("vehicle.chassis.wheel_1"),
    I14_WHEEL_TEXTS("vehicle.chassis.wheel_2"),
    I14_WHEEL_TEXTS("vehicle.chassis.wheel_3"),
    I14_WHEEL_TEXTS("vehicle.chassis.wheel_4"),
};

/* The tyre patch at the initial time: the longitudinal slip limit and the
 * combined-slip ellipse; the pure-slip trail, residual torque, aligning
 * torque and trail stiffness; the rate of the longitudinal deflection u,
 * its relaxation weighted down past the slip limit at low speed; the
 * deflection of the non-planar vertical force (kept on 0/0); the slip
 * output. */
void tyre_patch(qel_t* qel, const zvec& z, const wheel& w, const wheel_texts& t) {
    const int Kx = w.own(28951), Dx = w.own(28956), kappa = w.own(29027), alpha = w.own(28946);
    const int lateral_limit = w.own(29009), slip_limit = w.own(29010);
    const int Bt = w.own(28976), alphat = w.own(28977), Et = w.own(28978);
    const int trail = w.own(28974), residual = w.own(28981);
    const int u = w.state(21993), excess = w.patch_term(36403), saturation = w.own(29014);
    const int free_rate = w.own(29011), growth_argument = w.patch_term(36406), growth = w.own(29016);
    const int deflection = w.own(29026);

    z[slip_limit] = qel_divide_equation(qel, qel_abs(3.0 * z[Dx]), qel_max(qel_abs(z[Kx]), 1.0), t.slip_limit);
    z[w.own(29028)] = ((z[kappa] * z[lateral_limit]) * (z[lateral_limit] * z[kappa]) +
                       (z[alpha] * z[slip_limit]) * (z[slip_limit] * z[alpha])) +
                      (z[lateral_limit] * z[lateral_limit]) * (-(z[slip_limit] * z[slip_limit]));

    const double slip_angle = qel_atan_equation(qel, z[Bt] * z[alphat], t.trail_slip_angle);
    const double shaped =
        qel_atan_equation(qel, z[Bt] * z[alphat] - z[Et] * (z[Bt] * z[alphat] - slip_angle), t.trail_shaped_angle);
    z[trail] = qel_cos_equation(qel, z[w.tyre_parameter(9020)] * shaped, t.trail_cos) * z[w.own(28975)] *
               z[w.cos_alpha()];
    z[residual] = qel_cos_equation(qel, qel_atan_equation(qel, z[w.own(28983)] * z[w.own(28984)], t.residual_angle),
                                   t.residual_cos) *
                  z[w.own(28982)] * z[w.cos_alpha()];
    z[w.own(28973)] = (-z[trail]) * z[w.own(28964)] + z[residual];
    z[w.own(28986)] = (-z[trail]) * z[w.own(28950)];

    z[excess] = (qel_abs(z[kappa]) - z[slip_limit]) * 10.0;
    z[saturation] = deriv::smooth_step(z[excess]);
    z[free_rate] = -qel_divide_equation(qel, z[u] * qel_abs(z[w.own(28940)]), z[w.own(29005)], t.deflection_rate) -
                   z[w.own(28952)];
    z[growth_argument] = (10.0 * z[free_rate]) * z[u];
    z[growth] = deriv::smooth_step(z[growth_argument]);
    z[w.state(21937)] = ((-z[u]) * z[w.own(29018)]) * z[saturation] +
                        z[free_rate] * (1.0 - (z[w.own(29015)] * z[saturation]) * z[growth]);
    z[deflection] = qel_divide_hold_equation(qel, -z[w.own(29025)], -z[w.tyre_parameter(8946)], t.deflection,
                                             z[deflection]);
    z[w.state(22499)] = z[kappa] * z[w.tyre_parameter(9075)];
}

/* The road point rW at the contact point's road coordinates (u, v), the
 * hub's angular velocity wH, the rate q along eC_z that cancels the normal
 * velocity of the hub-fixed point at rW, the contact velocity and its
 * components along the contact axes, the wheel's angular velocity and its
 * component along the road normal, the inclination of the wheel axis. */
void road_contact(qel_t* qel, const zvec& z, const wheel& w, const wheel_texts& t, deriv::vector3* road_point) {
    const int rW = w.own(29050), wH = w.own(29053), r = w.own(29531), dr = w.velocity(32614);
    const int wL = w.own(29534), H1 = w.own(29029), eCy = w.own(29044), H3 = w.own(29032);
    const int eWz = w.own(29038), eCz = w.own(29047), q = w.own(29069), vC = w.own(29062), wW = w.own(29056);

    qel_array_t* point = road_point->shape(3);
    func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel, deriv::road_surface(qel), (double)w.k,
                                                        z[w.own(29527)], z[w.own(29528)], point);
    z.store(rW, point->var, 3);

    for (int k : {1, 2, 0}) z[wH + k] = (z[H1 + k] * z[wL] + z[eCy + k] * z[wL + 1]) + z[H3 + k] * z[wL + 2];

    /* wH x (rW - r) + dr, component k, with (i, j) the other two in cyclic
     * order. */
    double terms[3];
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        terms[k] = (-z[eWz + k]) *
                   ((z[wH + i] * (z[rW + j] - z[r + j]) - z[wH + j] * (z[rW + i] - z[r + i])) + z[dr + k]);
    }
    z[q] = qel_divide_equation(qel, (terms[0] + terms[1]) + terms[2],
                               (z[eWz] * z[eCz] + z[eWz + 1] * z[eCz + 1]) + z[eWz + 2] * z[eCz + 2], t.contact_rate);
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        z[vC + k] = (z[eWz + k] * z[q] - z[wH + j] * (z[rW + i] - z[r + i])) +
                    (z[dr + k] + z[wH + i] * (z[rW + j] - z[r + j]));
    }
    z[w.own(29070)] = deriv::dot3(z, w.own(29041), vC);
    z[w.own(29071)] = deriv::dot3(z, w.own(29035), vC);
    for (int k = 0; k < 3; ++k) z[wW + k] = z[w.own(28939)] * z[eCy + k] + z[wH + k];
    z[w.own(29066)] = deriv::dot3(z, eWz, wW);
    z[w.own(29067)] = qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, deriv::dot3(z, eWz, eCy))), t.camber);
}

/* The grid points' heights along the road frame's third axis, the contact
 * position, the wheel's angular velocity and its normal spin, and the
 * contact frame whose x axis is the contact direction and whose y axis is
 * as near the wheel axis eC_y as orthogonality allows. */
void contact_grid_and_frame(qel_t* qel, const zvec& z, const wheel& w, contact_frame_call* call) {
    const int to_road = w.own(29189), points = w.own(29201), heights = w.own(29246);
    for (int k = 0; k < 15; ++k) {
        z[heights + k] = (z[to_road] * z[points + k] + z[to_road + 1] * z[points + 15 + k]) +
                         z[to_road + 2] * z[points + 30 + k];
    }
    for (int i = 0; i < 3; ++i) z[w.own(29555) + i] = z[w.own(29510) + i] + z[w.own(29531) + i];
    const int rate = w.own(29517), eCy = w.own(29044);
    for (int i = 0; i < 3; ++i) z[rate + i] = z[w.own(28939)] * z[eCy + i] + z[w.own(29514) + i];
    z[w.own(29526)] = deriv::dot3(z, rate, w.own(29498));

    qel_array_t* frame = call->frame.shape(3, 3);
    qel_array_t* n_x = call->n_x.shape(3);
    z.load(call->n_x.var, w.own(29504), 3);
    qel_array_t* n_y = call->n_y.shape(3);
    z.load(call->n_y.var, eCy, 3);
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y, frame);
    z.store(w.own(29546), call->frame.var, 9);
}

/* The hub revolute's spin acceleration, a point fixed in the turning frame
 * T with its velocity, the wheel body's frame P T and rate P w + u, the
 * spin rate's copy and the torques per unit load (the load floored at 5). */
void wheel_body(qel_t* qel, const zvec& z, const wheel& w, const wheel_texts& t) {
    const int a = w.state(21940), T = w.own(29537), r = w.own(29531), c = w.geometry_parameter(12246);
    const int d = w.body_point_rate(), P = w.tyre_parameter(9086);
    z[a] = -z[w.negated_spin_acceleration()];
    z[w.own(29579)] = z[a];
    store_placed(z, w.own(29595), T, c, r);
    for (int i = 1; i <= 3; ++i) {
        z[w.velocity(32586) + i - 1] = placed(z, T, i, entries(z, d), z[w.velocity(32614) + i - 1]);
        z[w.own(29598) + i - 1] = z[w.velocity(32586) + i - 1];
    }
    store_turned(z, w.own(29610), P, T);
    store_turned_rate(z, w.own(29619), P, w.own(29604), w.body_rate_offset(4675));
    z[w.state(22498)] = z[w.state(21939)];
    const int fz = w.own(29025);
    z[w.own(29640)] = qel_divide_equation(qel, z[w.own(28937)], qel_max(5.0, z[fz]), t.torque_y_ratio);
    z[w.own(29641)] = qel_divide_equation(qel, z[w.own(28936)], qel_max(5.0, z[fz]), t.torque_x_ratio);
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

void initialize_14_wheel(qel_t* qel, int k, zolmar5::init1314::piece_14_frame* frame) {
    using namespace zolmar5::init1314;
    const zolmar5::zvec z(qel);
    const wheel w{k};
    const wheel_texts& t = kTexts[k - 1];
    tyre_patch(qel, z, w, t);
    road_contact(qel, z, w, t, &frame->road_point[k - 1]);
    contact_grid_and_frame(qel, z, w, &frame->contact[k - 1]);
    wheel_body(qel, z, w, t);
}
