/* Derivative pieces 15 and 16: the force and contact summaries of the four
 * wheels (vehicle.chassis.wheel_1 front left, wheel_2 front right, wheel_3
 * rear left, wheel_4 rear right).
 *
 * One group of 120 assignments per wheel, on the wheel's own entries:
 * the pure-slip aligning-torque terms of the tyre, the peak sums of its
 * force curves, the vertical deflection its load implies, the combined-slip
 * ellipse value, the road point under the wheel and the contact-point
 * velocity, the camber angle to the road, the contact axes in the road's
 * frame, grid heights along the road normal, contact-patch statistics, the
 * rotating wheel body's point, frame and angular velocity, and the tyre
 * torques per unit load. Wheels 1 and 2 and the first 110 assignments of
 * wheel 3 end piece 15; piece 16 begins with wheel 3's last 10 and wheel 4. */
#include "derivatives_summaries.h"
#include "derivatives_summary_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

/* The entries of wheel k: each class of entries moves by its own stride
 * from one wheel to the next. */
struct wheel {
    int k;
    int own(int wheel_1_entry) const { return wheel_1_entry + 712 * (k - 1); }
    int tyre_parameter(int wheel_1_entry) const { return wheel_1_entry + 178 * (k - 1); }
    int body_rate_offset(int wheel_1_entry) const { return wheel_1_entry + 195 * (k - 1); }
    int geometry_parameter(int wheel_1_entry) const { return wheel_1_entry + 40 * (k - 1); }
    int spin_acceleration() const { return 21940 + 4 * (k - 1); }
    int velocity(int wheel_1_entry) const { return wheel_1_entry + 3 * (k - 1); }
    int difference(int wheel_1_entry) const { return wheel_1_entry + 10 * (k - 1); }
    int body_point_rate() const { return 35785 + 36 * (k - 1); }
    int zero_rate() const { return 36609 + 11 * (k - 1); }
    /* The right wheels' lateral curve is signed by the negated slip angle. */
    bool right() const { return k == 2 || k == 4; }
};

struct wheel_texts {
    const char* slip_atan;
    const char* trail_atan;
    const char* trail_cos;
    const char* residual_atan;
    const char* residual_cos;
    const char* deflection;
    const char* contact_rate;
    const char* camber;
    const char* torque_y_ratio;
    const char* torque_x_ratio;
};

#define PATCH(W) W ".forces.patchForces."
#define BT_ALPHAT(W) PATCH(W) "Bt * " PATCH(W) "alphat"
#define TRAIL_ATAN(W) \
    "atan(" BT_ALPHAT(W) " - " PATCH(W) "Et * (" BT_ALPHAT(W) " - atan(" BT_ALPHAT(W) ")))"
#define EWZ(W, i) W ".contact.generic.eW_z[" i "]"
#define ECZ(W, i) W ".contact.generic.eC_z[" i "]"
#define ECY(W, i) W ".contact.generic.eC_y[" i "]"
#define HUB_POINT_RATE(W, k, i, j)                                                          \
    "(- " EWZ(W, k) ") * (" W ".contact.hubFrame._der_r[" k "] + (" W ".contact.generic.wH[" i \
    "] * (" W ".contact.generic.rW[" j "] - " W ".contact.hubFrame.r[" j "]) - " W           \
    ".contact.generic.wH[" j "] * (" W ".contact.generic.rW[" i "] - " W ".contact.hubFrame.r[" i "])))"
#define WHEEL_TEXTS(W)                                                                          \
    {"atan(" BT_ALPHAT(W) ")", TRAIL_ATAN(W), "cos(" W ".forces.QCZ1 * " TRAIL_ATAN(W) ")",       \
     "atan(" PATCH(W) "Br * " PATCH(W) "alphar)", "cos(atan(" PATCH(W) "Br * " PATCH(W) "alphar))", \
     "(- " W ".forces.fz_nonplanar) / (- " W ".forces.CZ)",                                      \
     "(" HUB_POINT_RATE(W, "1", "2", "3") " + " HUB_POINT_RATE(W, "2", "3", "1") " + "           \
     HUB_POINT_RATE(W, "3", "1", "2") ") / (" EWZ(W, "1") " * " ECZ(W, "1") " + " EWZ(W, "2")    \
     " * " ECZ(W, "2") " + " EWZ(W, "3") " * " ECZ(W, "3") ")",                                   \
     "asin(max(-1, min(1, " EWZ(W, "1") " * " ECY(W, "1") " + " EWZ(W, "2") " * " ECY(W, "2")    \
     " + " EWZ(W, "3") " * " ECY(W, "3") ")))",                                                   \
     W ".summary_tW_y / max(5, " W ".forces.fz_nonplanar)",                                      \
     W ".summary_tW_x / max(5, " W ".forces.fz_nonplanar)"}

constexpr wheel_texts kTexts[4] = {
    WHEEL_TEXTS("vehicle.chassis.wheel_1"),
    WHEEL_TEXTS("vehicle.chassis.wheel_2"),
    WHEEL_TEXTS("vehicle.chassis.wheel_3"),
    WHEEL_TEXTS("vehicle.chassis.wheel_4"),
};

/* Rows 1 to 38 of the group, then the first `body_frame_entries` entries
 * of the body frame (row 39). */
void wheel_head(qel_t* qel, const zvec& z, const wheel& w, wheel_summary_calls* calls,
                int body_frame_entries) {
    const wheel_texts& t = kTexts[w.k - 1];
    const int fz = w.own(29025), kappa = w.own(29027), alpha = w.own(28946);

    /* Slip velocity, peak sums of the force curves */
    z[w.own(28945)] = z[w.own(28940)] - z[w.own(28944)] * z[w.own(28939)];
    z[w.own(28948)] = z[w.own(28956)] + qel_sign(z[kappa]) * z[w.own(28960)];
    z[w.own(28949)] = z[w.own(28965)] + qel_sign(w.right() ? -z[alpha] : z[alpha]) * z[w.own(28969)];

    /* Trail, residual torque, aligning torque and stiffness of pure side
     * slip */
    const int Bt = w.own(28976), alphat = w.own(28977), Et = w.own(28978);
    const double slip_angle = qel_atan_equation(qel, z[Bt] * z[alphat], t.slip_atan);
    const double shaped =
        qel_atan_equation(qel, z[Bt] * z[alphat] - z[Et] * (z[Bt] * z[alphat] - slip_angle), t.trail_atan);
    z[w.own(28974)] = (qel_cos_equation(qel, z[w.tyre_parameter(9020)] * shaped, t.trail_cos) * z[w.own(28975)]) *
                      z[w.velocity(37740)];
    const double residual_angle = qel_atan_equation(qel, z[w.own(28983)] * z[w.own(28984)], t.residual_atan);
    z[w.own(28981)] = (qel_cos_equation(qel, residual_angle, t.residual_cos) * z[w.own(28982)]) * z[w.velocity(37740)];
    z[w.own(28973)] = z[w.own(28981)] - z[w.own(28974)] * z[w.own(28964)];
    z[w.own(28986)] = -z[w.own(28974)] * z[w.own(28950)];

    /* Vertical deflection under the tyre load; kept when both are zero */
    const int deflection = w.own(29026);
    z[deflection] = qel_divide_hold_equation(qel, -z[fz], -z[w.tyre_parameter(8946)], t.deflection, z[deflection]);

    /* Combined-slip ellipse: negative inside, zero on it */
    const int sa = w.own(29009), sk = w.own(29010);
    z[w.own(29028)] = ((z[kappa] * z[sa]) * (z[sa] * z[kappa]) + (z[sk] * z[alpha]) * (z[alpha] * z[sk])) +
                      (z[sa] * z[sa]) * -(z[sk] * z[sk]);

    /* Road point under the wheel */
    const int rW = w.own(29050);
    {
        qel_array_t* out = calls->road_point.shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel, road_surface(qel), (double)w.k, z[road_u(w.k)],
                                                            z[road_v(w.k)], out);
        z.store(rW, calls->road_point.var, 3);
    }

    /* Hub and wheel angular velocities in world axes */
    const int e1 = w.own(29029), e3 = w.own(29032), eCy = w.own(29044), wHl = w.own(29534);
    const int wH = w.own(29053), wW = w.own(29056), spin = w.own(28939);
    for (int i = 0; i < 3; ++i) {
        z[wH + i] = (z[wHl] * z[e1 + i] + z[wHl + 1] * z[eCy + i]) + z[wHl + 2] * z[e3 + i];
    }
    for (int i = 0; i < 3; ++i) z[wW + i] = z[spin] * z[eCy + i] + z[wH + i];
    const int vH = w.velocity(32614);
    z.copy(w.own(29059), vH, 3);

    /* Velocity of the contact point: the hub-fixed point at the road point,
     * moved along the road normal until it leaves the road plane's normal
     * velocity at zero. */
    const int eWz = w.own(29038), eCz = w.own(29047), rH = w.own(29531), s = w.own(29069);
    double numerator = 0.0;
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        const double hub_point_rate =
            (z[wH + i] * (z[rW + j] - z[rH + j]) - z[wH + j] * (z[rW + i] - z[rH + i])) + z[vH + k];
        const double term = -z[eWz + k] * hub_point_rate;
        numerator = k == 0 ? term : numerator + term;
    }
    z[s] = qel_divide_equation(qel, numerator, dot3(z, eWz, eCz), t.contact_rate);
    const int vC = w.own(29062);
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        z[vC + k] = (z[eWz + k] * z[s] - z[wH + j] * (z[rW + i] - z[rH + i])) +
                    (z[vH + k] + z[wH + i] * (z[rW + j] - z[rH + j]));
    }
    z[w.own(29066)] = dot3(z, eWz, wW);
    z[w.own(29067)] = qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, dot3(z, eWz, eCy))), t.camber);
    z[w.own(29068)] = z[w.geometry_parameter(12265)] - z[w.own(29065)];
    z[w.own(29070)] = dot3(z, vC, w.own(29041));
    z[w.own(29071)] = dot3(z, vC, w.own(29035));

    /* Contact axes eCx, eCy, eCz resolved in the road's local frame */
    const int road_frame = w.own(29165);
    const int axes[3] = {w.own(29041), eCy, eCz};
    for (int a = 0; a < 3; ++a) {
        for (int j = 0; j < 3; ++j) z[w.own(29192) + 3 * a + j] = dot3(z, axes[a], road_frame + 3 * j);
    }

    /* Grid points' heights along the road normal */
    const int g = w.own(29189);
    for (int p = 0; p < 15; ++p) {
        z[w.own(29246) + p] = (z[g] * z[w.own(29201) + p] + z[g + 1] * z[w.own(29216) + p]) +
                              z[g + 2] * z[w.own(29231) + p];
    }

    /* Contact patch: compression weighted by the cells' compressed volumes,
     * total area, roughness along and across, total compressed volume */
    const int compression = w.own(29452), area = w.own(29381), volume = w.own(29460);
    {
        qel_array_t* values = calls->mean_values.shape(1, 4, 2);
        z.load(calls->mean_values.var, compression, 8);
        qel_array_t* weights = calls->mean_weights.shape(1, 4, 2);
        z.load(calls->mean_weights.var, volume, 8);
        qel_array_t* epsilon = calls->mean_epsilon.shape(1);
        calls->mean_epsilon.var[0] = 0.0001;
        qel_array_t* mean = calls->mean.shape(1);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32(qel, values, weights,
                                                                                         epsilon, mean);
        z[w.own(29475)] = calls->mean.var[0];
    }
    double total_area = z[area];
    for (int c = 1; c < 8; ++c) total_area = total_area + z[area + c];
    z[w.own(29494)] = total_area;
    z[w.own(29495)] = dot3(z, w.own(29507), w.own(29498));
    {
        qel_array_t* grid = calls->x_differences_of.shape(1, 4, 2);
        z.load(calls->x_differences_of.var, compression, 8);
        qel_array_t* out = calls->x_differences.shape(1, 3, 2);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34(qel, grid, out);
        z.store(w.difference(34343), calls->x_differences.var, 6);
        double roughness = qel_abs(z[w.difference(34343)]);
        for (int c = 1; c < 6; ++c) roughness = roughness + qel_abs(z[w.difference(34343) + c]);
        z[w.own(29496)] = roughness;
    }
    {
        qel_array_t* grid = calls->y_differences_of.shape(1, 4, 2);
        z.load(calls->y_differences_of.var, compression, 8);
        qel_array_t* out = calls->y_differences.shape(1, 4, 1);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceY_def35(qel, grid, out);
        z.store(w.difference(34349), calls->y_differences.var, 4);
        double roughness = qel_abs(z[w.difference(34349)]);
        for (int c = 1; c < 4; ++c) roughness = roughness + qel_abs(z[w.difference(34349) + c]);
        z[w.own(29497)] = roughness;
    }
    double total_volume = z[volume];
    for (int c = 1; c < 8; ++c) total_volume = total_volume + z[volume + c];
    z[w.own(29513)] = total_volume;

    /* Resulting contact point: wheel rate about its normal, loaded radius,
     * frame and position */
    const int rate = w.own(29517), eW1 = w.own(29498);
    for (int i = 0; i < 3; ++i) z[rate + i] = z[spin] * z[eCy + i] + z[w.own(29514) + i];
    z.copy(w.own(29520), vH, 3);
    z[w.own(29526)] = dot3(z, rate, eW1);
    z[w.own(29529)] = (z[w.own(29068)] + z[w.own(29065)]) - z[w.own(29476)];
    {
        qel_array_t* n_x = calls->n_x.shape(3);
        z.load(calls->n_x.var, w.own(29504), 3);
        qel_array_t* n_y = calls->n_y.shape(3);
        z.load(calls->n_y.var, eCy, 3);
        qel_array_t* frame = calls->contact_frame.shape(3, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y, frame);
        z.store(w.own(29546), calls->contact_frame.var, 9);
    }
    for (int i = 0; i < 3; ++i) z[w.own(29555) + i] = z[w.own(29510) + i] + z[rH + i];

    /* Hub angular velocity relative to a non-rotating reference (zero) */
    const int zero = w.zero_rate();
    for (int i = 0; i < 3; ++i) z[zero + i] = 0.0;
    const int hub_axes[3] = {e1, eCy, e3};
    for (int i = 0; i < 3; ++i) z[w.own(29576) + i] = z[wHl + i] - dot3(z, hub_axes[i], zero);
    z[w.own(29579)] = z[w.spin_acceleration()];

    /* The rotating wheel body: a body-fixed point, its velocity, the frame
     * turned by the body's fixed rotation Rp */
    const int b = w.own(29537), p = w.geometry_parameter(12246), wp = w.body_point_rate();
    for (int i = 0; i < 3; ++i) {
        z[w.own(29595) + i] =
            (z[rH + i] + z[p] * z[b + i]) + (z[p + 1] * z[b + 3 + i] + z[p + 2] * z[b + 6 + i]);
    }
    for (int i = 0; i < 3; ++i) {
        z[w.velocity(32586) + i] =
            (z[vH + i] + z[wp] * z[b + i]) + (z[wp + 1] * z[b + 3 + i] + z[wp + 2] * z[b + 6 + i]);
        z[w.own(29598) + i] = z[w.velocity(32586) + i];
    }
    const int Rp = w.tyre_parameter(9086);
    for (int e = 0; e < body_frame_entries; ++e) {
        const int r = e / 3, i = e % 3;
        z[w.own(29610) + e] = (element(z, Rp, r, 0) * z[b + i] + element(z, Rp, r, 1) * z[b + 3 + i]) +
                              element(z, Rp, r, 2) * z[b + 6 + i];
    }
}

/* The rest of the body frame from entry `body_frame_first`, the body's
 * angular velocity and the torques per unit load (floored at 5). */
void wheel_tail(qel_t* qel, const zvec& z, const wheel& w, int body_frame_first) {
    const wheel_texts& t = kTexts[w.k - 1];
    const int b = w.own(29537), Rp = w.tyre_parameter(9086);
    for (int e = body_frame_first; e < 9; ++e) {
        const int r = e / 3, i = e % 3;
        z[w.own(29610) + e] = (element(z, Rp, r, 0) * z[b + i] + element(z, Rp, r, 1) * z[b + 3 + i]) +
                              element(z, Rp, r, 2) * z[b + 6 + i];
    }
    const int wB = w.own(29604), p0 = w.body_rate_offset(4675);
    for (int r = 0; r < 3; ++r) {
        z[w.own(29619) + r] = (element(z, Rp, r, 0) * z[wB] + element(z, Rp, r, 1) * z[wB + 1]) +
                              (element(z, Rp, r, 2) * z[wB + 2] + z[p0 + r]);
    }
    const int fz = w.own(29025);
    z[w.own(29640)] = qel_divide_equation(qel, z[w.own(28937)], qel_max(5.0, z[fz]), t.torque_y_ratio);
    z[w.own(29641)] = qel_divide_equation(qel, z[w.own(28936)], qel_max(5.0, z[fz]), t.torque_x_ratio);
}

/* Wheel 3's group is cut after the fourth entry of its body frame. */
constexpr int kWheel3HeadBodyFrameEntries = 4;

}  // namespace

void derivatives_15_16_wheel_summary(qel_t* qel, int k, wheel_summary_calls* calls) {
    const zvec z(qel);
    const wheel w{k};
    wheel_head(qel, z, w, calls, 9);
    wheel_tail(qel, z, w, 9);
}

void derivatives_15_16_wheel_3_summary_head(qel_t* qel, wheel_summary_calls* calls) {
    const zvec z(qel);
    wheel_head(qel, z, wheel{3}, calls, kWheel3HeadBodyFrameEntries);
}

void derivatives_15_16_wheel_3_summary_rest(qel_t* qel) {
    const zvec z(qel);
    wheel_tail(qel, z, wheel{3}, kWheel3HeadBodyFrameEntries);
}
