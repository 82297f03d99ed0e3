/* Initialization piece 4, groups 5, 7 and 8: the front-left linkage's
 * king pin rates and steer link, and the front-left wheel's (wheel_1) spin
 * frame, tyre moments and hub loads.
 *
 * The steer link joins the chassis to the steering lever that the king pin
 * carries: its rod frame and rates follow from the lever's motion. The
 * tyre moments complete the Magic Formula tyre of wheel_1 (overturning,
 * rolling resistance, aligning torque through pneumatic trail and residual
 * torque) and its lateral relaxation; the hub takes the patch force and
 * these moments. */
#include "initialize_linkage_family_instances.h"
#include "initialize_front_stabilizer_and_rear_left.h"

namespace zolmar5 {
namespace init45 {

namespace {

/* Front-left linkage: the stabilizer frame (frame a of the king pin rod),
 * the frame U that the king pin carries (it carries the steering lever)
 * and its angular velocity. */
constexpr int kFrontLeftFrame = 23957;
constexpr int kLeverFrame = 23945;
constexpr int kLeverFrameRate = 23029;

/* <M[.,k], v> = M[3,k] v3 + (M[1,k] v1 + v2 M[2,k]): a body-fixed vector v
 * turned into world coordinates. */
double column_dot(const zvec& z, int M, int k, int v) {
    return z[at(M, 3, k)] * z[v + 2] + (z[at(M, 1, k)] * z[v] + z[v + 1] * z[at(M, 2, k)]);
}

/* ---- Front-left wheel (wheel_1): tyre moments and lateral relaxation ---- */

#define I45_W1 "vehicle.chassis.wheel_1"
#define I45_PF I45_W1 ".forces.patchForces"
#define I45_KX_KY "(" I45_PF ".Kx / max(abs(" I45_PF ".Ky), 0.001))"
#define I45_EQ_ROOT(ANGLE)                                                                 \
    "sqrt(tan(" I45_PF "." ANGLE ") ^ 2 + " I45_KX_KY " ^ 2 * " I45_W1 ".forces.kappa ^ 2)"
#define I45_BT_ALPHATEQ I45_PF ".Bt * " I45_PF ".alphateq"
#define I45_TRAIL_ATAN \
    "atan(" I45_BT_ALPHATEQ " - " I45_PF ".Et * (" I45_BT_ALPHATEQ " - atan(" I45_BT_ALPHATEQ ")))"

/* Parameters of wheel_1's tyre (real dependent parameters unless noted). */
enum tyre_parameter {
    FNOMIN = 8948, R0 = 12265, QSX3 = 9064, QSX1_FACTOR = 9062, QSX1_SCALE = 8971,
    QSX2 = 9063, LMX = 8970, QSY3 = 9065, QSY4 = 9066, LONGVL = 9067, LGAZ = 8969,
    QDZ1 = 9021, QDZ2 = 9022, QDZ3 = 9023, QDZ4 = 9024, LTR = 8967, QBZ1 = 9013, QBZ2 = 9014,
    QBZ3 = 9015, QBZ4 = 9016, QBZ5 = 9017, LKY = 8963, LMUY = 8961, QHZ1 = 9034, QHZ2 = 9035,
    QHZ3 = 9036, QHZ4 = 9037, QCZ1 = 9020, QEZ1 = 9029, QEZ2 = 9030, QEZ3 = 9031, QEZ4 = 9032,
    QEZ5 = 9033, QDZ6 = 9025, QDZ7 = 9026, LRES = 8968, QDZ8 = 9027, QDZ9 = 9028, QBZ9 = 9018,
    QBZ10 = 9019, CY = 12244, SSZ1 = 9058, SSZ2 = 9059, SSZ3 = 9060, SSZ4 = 9061, LS = 8976,
    RATE_FACTOR = 9074, RATE_SCALE = 12245,
    VLOW = 4638 /* independent parameter */
};

/* Inputs from earlier pieces: vertical load, load change, camber, contact
 * velocities, slip angle, friction, spin, rolling radius, slip ratio, the
 * Magic Formula values, the relaxation length, the deflection state and
 * the patch forces. */
enum tyre_input {
    FZ = 29025, DFZ = 28954, GAMMA = 28943, VX = 28940, VY = 28941, ALPHA = 28946,
    FRICTION = 28947, SPIN = 28939, RE = 28944, KAPPA = 29027, KX = 28951, KY = 28950,
    DY = 28965, BY = 28966, SVY = 28969, SHY = 28970, SHF_FY = 28995, SIGMA_ALPHA = 29006,
    DEFLECTION = 21994, FY = 22496, FX = 22497
};

/* The equivalent slip angle of step 9 and 19: sign(x) atan(sqrt(tan(x)^2 +
 * (Kx / max(|Ky|, 0.001))^2 kappa^2)), each square two evaluations. */
double equivalent_slip(qel_t* qel, const zvec& z, double x, const char* tan_text,
                       const char* root_text, const char* atan_text) {
    const double t1 = qel_tan_equation(qel, x, tan_text);
    const double t2 = qel_tan_equation(qel, x, tan_text);
    const double k1 = qel_divide_equation(qel, z[KX], qel_max(qel_abs(z[KY]), 0.001), I45_KX_KY);
    const double k2 = qel_divide_equation(qel, z[KX], qel_max(qel_abs(z[KY]), 0.001), I45_KX_KY);
    const double r = qel_sqrt_equation(qel, (z[KAPPA] * z[KAPPA]) * (k1 * k2) + t1 * t2, root_text);
    const double a = qel_atan_equation(qel, r, atan_text);
    return qel_sign(x) * a;
}

/* Overturning, rolling-resistance and aligning moments, and the lateral
 * deflection rate. */
void tyre_moments(qel_t* qel, const zvec& z) {
    {
        const double q = qel_divide_equation(
            qel, z[QSX3] * z[FY], z[FNOMIN],
            I45_W1 ".forces.QSX3 * sensorPackage.wheelOutputs[1].f_y / " I45_W1 ".forces.FNOMIN");
        z[28936] = ((q + -z[QSX2] * z[GAMMA]) * z[LMX] + z[QSX1_FACTOR] * z[QSX1_SCALE]) *
                   (z[R0] * z[FZ]);
    }
    z[36401] = qel_divide_equation(qel, z[VX], z[R0], I45_W1 ".summary_vW_x / " I45_W1 ".R0");
    {
        const double m = -z[R0] * z[FZ];
        double b1 = d35::smooth_sign_hundredth(z[36401]);
        b1 = b1 + qel_divide_equation(qel, z[QSY3] * z[VX], z[LONGVL],
                                      I45_W1 ".forces.QSY3 * " I45_W1 ".summary_vW_x / " I45_W1
                                             ".forces.LONGVL");
        const double b2 = d35::smooth_sign(z[VX]) * z[QSY4];
        static const char* const kRatio =
            "(" I45_W1 ".summary_vW_x / " I45_W1 ".forces.LONGVL)";
        const double r1 = qel_divide_equation(qel, z[VX], z[LONGVL], kRatio);
        const double r2 = qel_divide_equation(qel, z[VX], z[LONGVL], kRatio);
        const double r3 = qel_divide_equation(qel, z[VX], z[LONGVL], kRatio);
        const double r4 = qel_divide_equation(qel, z[VX], z[LONGVL], kRatio);
        const double p = r4 * ((r1 * r2) * r3);
        z[28937] = (p * b2 + b1) * m;
    }
    z[28980] = z[LGAZ] * z[GAMMA];
    const int gz = 28980;
    {
        const double q = qel_divide_equation(qel, z[R0], z[FNOMIN],
                                             "(" I45_W1 ".R0 / " I45_W1 ".forces.FNOMIN)");
        z[28975] = (q * ((z[FZ] * (z[DFZ] * z[QDZ2] + z[QDZ1])) *
                         ((z[gz] * z[gz]) * z[QDZ4] + (1.0 + z[gz] * z[QDZ3])))) *
                   z[LTR];
    }
    z[28976] = qel_divide_equation(
        qel,
        ((qel_abs(z[gz]) * z[QBZ5] + (z[gz] * z[QBZ4] + 1.0)) *
         ((z[QBZ1] + z[DFZ] * z[QBZ2]) + (z[DFZ] * z[DFZ]) * z[QBZ3])) *
            z[LKY],
        z[LMUY] * z[FRICTION],
        "(" I45_W1 ".forces.QBZ1 + " I45_W1 ".forces.QBZ2 * " I45_PF ".dfz + " I45_W1
        ".forces.QBZ3 * " I45_PF ".dfz ^ 2) * (1 + " I45_W1 ".forces.QBZ4 * " I45_PF
        ".gammaz + " I45_W1 ".forces.QBZ5 * abs(" I45_PF ".gammaz)) * " I45_W1
        ".forces.LKY / (" I45_W1 ".forces.LMUY * " I45_W1 ".summary_friction)");
    z[28979] = (z[DFZ] * z[QHZ4] + z[QHZ3]) * z[gz] + (z[QHZ1] + z[DFZ] * z[QHZ2]);
    z[28977] = z[28979] + z[ALPHA];
    z[29003] = equivalent_slip(qel, z, z[28977], "tan(" I45_PF ".alphat)",
                               I45_EQ_ROOT("alphat"), "atan(" I45_EQ_ROOT("alphat") ")");
    {
        const double e = qel_atan_equation(
            qel, (z[QCZ1] * z[28976]) * z[28977],
            "atan(" I45_PF ".Bt * " I45_W1 ".forces.QCZ1 * " I45_PF ".alphat)");
        z[28978] = qel_min((e * ((z[gz] * z[QEZ5] + z[QEZ4]) * 0.6366197723675814) + 1.0) *
                               ((z[QEZ1] + z[DFZ] * z[QEZ2]) + (z[DFZ] * z[DFZ]) * z[QEZ3]),
                           1.0);
    }
    z[37740] = qel_cos_equation(qel, z[ALPHA], "cos(" I45_W1 ".summary_alpha)");
    {
        const double bt = z[28976], eq = z[29003];
        const double u = qel_atan_equation(qel, eq * bt, "atan(" I45_BT_ALPHATEQ ")");
        const double w =
            qel_atan_equation(qel, bt * eq - (bt * eq - u) * z[28978], I45_TRAIL_ATAN);
        const double c = qel_cos_equation(qel, w * z[QCZ1],
                                          "cos(" I45_W1 ".forces.QCZ1 * " I45_TRAIL_ATAN ")");
        z[28999] = (c * z[28975]) * z[37740];
    }
    z[29000] = z[FY] - z[SHF_FY];
    z[28982] = (((((z[DFZ] * z[QDZ9] + z[QDZ8]) * z[gz] + z[LRES] * (z[DFZ] * z[QDZ7] + z[QDZ6])) *
                  z[FZ]) *
                 z[R0]) *
                z[LMUY]) *
               z[FRICTION];
    z[28983] = (z[BY] * z[QBZ10]) * z[CY] +
               qel_divide_equation(qel, z[LKY] * z[QBZ9], z[LMUY] * z[FRICTION],
                                   I45_W1 ".forces.QBZ9 * " I45_W1 ".forces.LKY / (" I45_W1
                                          ".forces.LMUY * " I45_W1 ".summary_friction)");
    z[36400] = z[KY] / 0.001;
    {
        const double h = qel_divide_equation(
            qel, z[SVY], qel_max(qel_abs(z[KY]), 0.001),
            I45_PF ".SVy / max(abs(" I45_PF ".Ky), 0.001)");
        z[28985] = d35::smooth_sign(z[36400]) * h + z[SHY];
    }
    z[28984] = z[28985] + z[ALPHA];
    z[29004] = equivalent_slip(qel, z, z[28984], "tan(" I45_PF ".alphar)",
                               I45_EQ_ROOT("alphar"), "atan(" I45_EQ_ROOT("alphar") ")");
    z[37741] = qel_cos_equation(
        qel,
        qel_atan_equation(qel, z[29004] * z[28983],
                          "atan(" I45_PF ".Br * " I45_PF ".alphareq)"),
        "cos(atan(" I45_PF ".Br * " I45_PF ".alphareq))");
    z[29001] = (z[37741] * z[28982]) * z[37740];
    {
        const double g = qel_divide_equation(
            qel, z[FY], z[FNOMIN],
            "(sensorPackage.wheelOutputs[1].f_y / " I45_W1 ".forces.FNOMIN)");
        z[29002] = (((z[DFZ] * z[SSZ4] + z[SSZ3]) * z[GAMMA] + (z[SSZ1] + g * z[SSZ2])) * z[R0]) *
                   z[LS];
    }
    z[28998] = z[FX] * z[29002] + (z[29001] + -z[28999] * z[29000]);
    z[28953] = z[SPIN] * z[RE];
    z[29012] = z[VY] - qel_divide_equation(qel, z[DEFLECTION] * qel_abs(z[VX]), z[SIGMA_ALPHA],
                                           "abs(" I45_W1 ".summary_vW_x) * " I45_PF ".v / " I45_PF
                                           ".sigmaalpha");
    {
        const double d1 = qel_divide_equation(
            qel, qel_abs(z[DY] + z[DY]), qel_max(qel_abs(z[KX]), 1.0),
            "abs(2 * " I45_PF ".Dy) / max(abs(" I45_PF ".Kx), 1)");
        const double d2 = qel_divide_equation(qel, qel_abs(z[DY]), qel_max(qel_abs(z[KY]), 1.0),
                                              "abs(" I45_PF ".Dy) / max(abs(" I45_PF ".Ky), 1)");
        z[29009] = d2 + d1;
    }
    z[36402] = (qel_abs(z[ALPHA]) - z[29009]) * 10.0;
    z[29013] = d35::smooth_step(z[36402]);
    z[36405] = qel_divide_equation(qel, qel_abs(z[VX]), z[VLOW],
                                   "abs(" I45_W1 ".summary_vW_x) / " I45_PF ".Vlow");
    z[29015] = d35::smooth_step_down(z[36405]);
    z[36407] = (10.0 * z[29012]) * z[DEFLECTION];
    z[29017] = d35::smooth_step(z[36407]);
    z[36404] = qel_divide_equation(qel, qel_abs(z[RE] * z[SPIN]), z[VLOW],
                                   "abs(" I45_W1 ".summary_w * " I45_W1 ".summary_Re) / " I45_PF
                                   ".Vlow");
    z[29018] = d35::smooth_step_down(z[36404]);
    z[21938] = (-z[DEFLECTION] * z[29018]) * z[29013] +
               z[29012] * (1.0 - (z[29015] * z[29013]) * z[29017]);
    z[29007] = (((z[RATE_FACTOR] * z[RATE_SCALE]) * z[28953]) * z[21938]) * z[37741];
    z[28938] = z[29007] + z[28998];
}

#undef I45_W1
#undef I45_PF
#undef I45_KX_KY
#undef I45_EQ_ROOT
#undef I45_BT_ALPHATEQ
#undef I45_TRAIL_ATAN

/* ---- Front-left wheel: spin frame and hub loads ----
 * Hub frame rows a1 (29029), a3 (29032), a2 (29044); the contact frame T
 * (29558); the wheel body b turned about a2 by the hub joint's angle, with
 * c = 29583, -s = 29582 and the axis entry 29584. */
void wheel_spin_frame_and_patch_force(const zvec& z) {
    z[31940] = -z[21939] * z[9753];
    z[29606] = z[29536] * z[29583] + z[29534] * -z[29582];
    z[29604] = z[29536] * z[29582] + z[29583] * z[29534];
    z[29605] = z[29535] * z[29584] + z[21939];
    z[29543] = z[29032] * z[29583] + z[29029] * -z[29582];
    z[29544] = z[29033] * z[29583] + z[29030] * -z[29582];
    z[29545] = z[29034] * z[29583] + z[29031] * -z[29582];
    body_point_rates(z, kBodyPointA);
    body_point_rates(z, kBodyPointB);
    body_point_rates(z, kBodyPointC);
    body_point_rates(z, kBodyPointD);
    body_point_rates(z, kBodyPointE);
    body_point_rates(z, kBodyPointF);
    z[29539] = z[29034] * z[29582] + z[29583] * z[29031];
    body_point_term(z, kWheelBody, d3);
    body_point_term(z, kWheelBody, d2);
    body_point_term(z, kWheelBody, c3);
    body_point_term(z, kWheelBody, c2);
    z[29542] = z[29046] * z[29584];
    body_point_term(z, kWheelBody, d1);
    body_point_term(z, kWheelBody, c1);
    /* The lever from the hub origin to the contact point on the hub axes,
     * and the patch force on hub axis 1. */
    z.copy(36408, 29510, 3);
    z[36413] = z[36410] * z[29034] + (z[29032] * z[36408] + z[36409] * z[29033]);
    z[29567] = z[29560] * z[29031] + (z[29029] * z[29558] + z[29559] * z[29030]);
    z[29568] = z[29563] * z[29031] + (z[29029] * z[29561] + z[29562] * z[29030]);
    z[29569] = z[29566] * z[29031] + (z[29029] * z[29564] + z[29565] * z[29030]);
    z[29634] = z[29025] * z[29569] + (z[29567] * z[22497] + z[22496] * z[29568]);
    z[36411] = z[36410] * z[29031] + (z[29029] * z[36408] + z[36409] * z[29030]);
}

/* The hub torque: the tyre moments about the contact frame's axes plus the
 * lever x patch force, on the hub axes. */
void wheel_hub_torque(const zvec& z) {
    z[29638] = (z[28938] * z[29572] + z[29571] * z[28937]) +
               ((z[36413] * z[29634] + -z[36411] * z[29636]) + z[28936] * z[29570]);
    z[29625] = 0.0;
    z[36412] = z[36410] * z[29046] + (z[29044] * z[36408] + z[36409] * z[29045]);
    z[29639] = (z[28938] * z[29575] + z[29574] * z[28937]) +
               ((z[36411] * z[29635] + -z[36412] * z[29634]) + z[28936] * z[29573]);
    z[29637] = (z[28938] * z[29569] + z[29568] * z[28937]) +
               ((z[36412] * z[29636] + -z[36413] * z[29635]) + z[28936] * z[29567]);
}

/* Front-left spring (26003, direction 23798) and damper (26008, direction
 * 23849) force vectors, and component 1 of their negated sum on the
 * stabilizer frame. */
void front_left_force_first_component(const zvec& z) {
    for (int k = 0; k < 3; ++k) z[36108 + k] = z[26008] * z[23849 + k];
    z[23896] = negated_on_row(z, kFrontLeftFrame, 1, 36108);
    for (int k = 0; k < 3; ++k) z[36099 + k] = z[26003] * z[23798 + k];
    z[23842] = negated_on_row(z, kFrontLeftFrame, 1, 36099);
    z[23899] = z[23842] + z[23896];
}

}  // namespace

void front_left_king_pin_rates(qel_t* qel) {
    zvec z(qel);
    const rod& k = kFrontLeftKingPinRod;
    /* Rate terms at the front-left linkage's chassis and arm points. */
    z[37024] = crossed(z, kChassisRate, 35152, 2);
    body_point_rates(z, kChassisPointF2);
    z[36781] = z[22912] * z[23442] + (z[23440] * z[22910] + z[22911] * z[23441]);
    z[36780] = z[22912] * z[23439] + (z[23437] * z[22910] + z[22911] * z[23438]);
    z[34778] = 0.0;
    z[36705] = z[kChassisRate + 2] * z[23186] +
               (z[23184] * z[kChassisRate] + z[kChassisRate + 1] * z[23185]);
    static constexpr int kZeros[] = {34777, 34776, 34841, 34840, 34839, 34844,
                                     34843, 34842, 34847, 34846, 34845};
    d35::zeros(z, kZeros);

    /* The king pin rod's rRod_a rate in the stabilizer frame. */
    rod_R_a_v(z, k, 2);
    rod_R_a_v(z, k, 1);
    rod_r_prime(z, k, 1);
    rod_r_prime(z, k, 3);
    rod_der_rRod_a(z, k, 2);
    rod_r_prime(z, k, 2);
    rod_der_rRod_a(z, k, 1);
    rod_R_a_v(z, k, 3);
    rod_der_rRod_a(z, k, 3);

    rod_du(qel, z, k, 2);
    rod_du(qel, z, k, 1);
    rod_der_n2(z, k, 3);
    rod_du(qel, z, k, 3);
    rod_der_n2(z, k, 1);
    rod_der_n2(z, k, 2);
    rod_der_length(qel, z, k);
    rod_de2(qel, z, k, 3);
    rod_de2(qel, z, k, 2);
    rod_der_e3(z, k, 1);
    rod_de2(qel, z, k, 1);
    rod_der_e3(z, k, 2);
    rod_der_e3(z, k, 3);

    /* The king pin rod frame's rate w_K (23537) on the king pin turn Q
     * (23490); the steer link's chassis end relative to U's origin, r_sk
     * (34815) with its rate v_sk (34818), in the king pin rod frame K
     * (23528), and its rate there K v_sk - w_K x (K r_sk). */
    constexpr int Q = 23490, wK = 23537, K = 23528, r_sk = 34815, v_sk = 34818;
    z[36785] = rod_row_dot(z, Q, 3, wK);
    z[36784] = rod_row_dot(z, Q, 2, wK);
    z[35148] = 0.0;
    z[35147] = 0.0;
    z[35146] = 0.0;
    z[36806] = rod_row_dot(z, K, 3, v_sk);
    z[36805] = rod_row_dot(z, K, 2, v_sk);
    z.copy(36795, v_sk, 3);
    z[36799] = rod_row_dot(z, K, 2, r_sk);
    z[36798] = rod_row_dot(z, K, 1, r_sk);
    z[34835] = turning_rate(z, K, 36795, 36798, wK, 3);
    z[36800] = rod_row_dot(z, K, 3, r_sk);
    z[34834] = turning_rate(z, K, 36795, 36798, wK, 2);
    z[36804] = rod_row_dot(z, K, 1, v_sk);
    z[34833] = turning_rate(z, K, 36795, 36798, wK, 1);
    body_point_rates(z, kSteeringPointR1);
}

void front_left_wheel_loads(qel_t* qel) {
    zvec z(qel);
    wheel_spin_frame_and_patch_force(z);
    tyre_moments(qel, z);
    wheel_hub_torque(z);

    /* A load vector with a constant part: components 2 and 3. */
    z[31959] = 0.0;
    z[32256] = z[19266] + z[31959];
    z[31960] = 0.0;
    z[32257] = z[19267] + z[31960];
    body_point_rates(z, kBodyPointG);
    body_point_rates(z, kBodyPointH);
    body_point_rates(z, kBodyPointI);
    body_point_rates(z, kBodyPointJ);
    front_left_force_first_component(z);
    body_point_rates(z, kBodyPointK);
    body_point_rates(z, kBodyPointL);
    body_point_rates(z, kBodyPointM);
    body_point_rates(z, kBodyPointN);
    body_point_rates(z, kBodyPointO);
    body_point_rates(z, kBodyPointP);
}

void front_left_steer_link(qel_t* qel) {
    zvec z(qel);
    const rod& s = kFrontLeftSteerLink;
    /* The steering lever's axial vector (U^T r_lever), its end point and the
     * steer link's axial vector from its chassis end (23752) to it. */
    for (int k = 1; k <= 3; ++k) {
        z[23629 + k] = column_dot(z, kLeverFrame, k, 10702);
        z[23757 + k] = z[23629 + k] + z[23539 + k];
        z[23778 + k] = z[23757 + k] - z[23751 + k];
    }
    rod_rRod_a(z, s, 1);

    /* Steer link rod: direction, n2_a, e2_a, e3_a and the first row of its
     * rod frame. */
    rod_direction(qel, z, s, 1);
    rod_rRod_a(z, s, 3);
    rod_direction(qel, z, s, 3);
    rod_n2(z, s, 1);
    rod_n2(z, s, 2);
    rod_rRod_a(z, s, 2);
    rod_direction(qel, z, s, 2);
    rod_n2(z, s, 3);
    rod_n2_length(qel, z, s);
    rod_e2(qel, z, s, 1);
    rod_e2(qel, z, s, 3);
    rod_e2(qel, z, s, 2);
    rod_e3(z, s, 1);
    rod_R_rel(z, s, 1, 1);
    rod_e3(z, s, 2);
    rod_R_rel(z, s, 1, 2);
    rod_e3(z, s, 3);
    rod_R_rel(z, s, 1, 3);

    /* The lever end's velocity from U's rate and origin velocity (32704),
     * relative to the steer link's chassis end (32789): v_rod. */
    for (int k = 1; k <= 3; ++k) z[34820 + k] = crossed(z, kLeverFrameRate, 10702, k);
    for (int k = 0; k < 3; ++k) {
        z[32786 + k] = column_dot(z, kLeverFrame, k + 1, 34821);
        z[32792 + k] = z[32786 + k] + z[32704 + k];
        z[32429 + k] = z[32792 + k] - z[32789 + k];
    }

    /* Rod frame angular velocity. */
    rod_rate_L(qel, z, s, 3);
    rod_rate_L(qel, z, s, 2);
    rod_rate_L(qel, z, s, 1);
    rod_W1(qel, z, s);
    rod_W2(z, s);
    rod_W3(z, s);
    rod_w_rel(z, s, 2);
    for (int j = 1; j <= 3; ++j) rod_R_rel(z, s, 3, j);
    rod_R_rel_w(z, s, 3);
    rod_w_rel(z, s, 3);
    for (int j = 1; j <= 3; ++j) rod_R_rel(z, s, 2, j);
    rod_R_rel_w(z, s, 2);
    z[34838] = 0.0;
    z[34837] = 0.0;
    z[34836] = 0.0;

    /* Velocity level of the direction and the axes. */
    rod_R_a_v(z, s, 2);
    rod_R_a_v(z, s, 1);
    rod_r_prime(z, s, 1);
    rod_r_prime(z, s, 3);
    rod_der_rRod_a(z, s, 2);
    rod_r_prime(z, s, 2);
    rod_der_rRod_a(z, s, 1);
    rod_du(qel, z, s, 2);
    rod_du(qel, z, s, 1);
    rod_der_n2(z, s, 3);
    rod_der_rRod_a(z, s, 3);
    rod_du(qel, z, s, 3);
    rod_der_n2(z, s, 1);
    rod_der_n2(z, s, 2);
    rod_der_length(qel, z, s);
    rod_de2(qel, z, s, 3);
    rod_de2(qel, z, s, 2);
    rod_der_e3(z, s, 1);
    rod_de2(qel, z, s, 1);
    rod_der_e3(z, s, 2);
    rod_R_a_v(z, s, 3);
    rod_der_e3(z, s, 3);
    rod_R_rel_w(z, s, 1);
    rod_w_rel(z, s, 1);
    rod_w_b(z, s, 2);
    rod_w_b(z, s, 1);
    rod_w_b(z, s, 3);

    /* Rod frame orientation, with the rate terms of a point on it. */
    rod_R_b(z, s, 3, 1);
    rod_R_b(z, s, 1, 1);
    body_point_term(z, kSteerLinkPointR2, d3);
    body_point_term(z, kSteerLinkPointR2, d2);
    body_point_term(z, kSteerLinkPointR2, c3);
    body_point_term(z, kSteerLinkPointR2, c2);
    rod_R_b(z, s, 2, 1);
    body_point_term(z, kSteerLinkPointR2, d1);
    body_point_term(z, kSteerLinkPointR2, c1);
    rod_R_b(z, s, 3, 2);
    rod_R_b(z, s, 1, 2);
    rod_R_b(z, s, 2, 2);
    rod_R_b(z, s, 3, 3);
    rod_R_b(z, s, 1, 3);
    rod_R_b(z, s, 2, 3);
    body_point_rates(z, kSteeringPointR3);

    /* Front-left spring and damper forces on the stabilizer frame's rows 3
     * and 2 (negated), their sum F and its moment about the lower spring
     * and damper mount (13072). */
    constexpr int T = kFrontLeftFrame, cm = 13072;
    z[23898] = negated_on_row(z, T, 3, 36108);
    z[23844] = negated_on_row(z, T, 3, 36099);
    z[23901] = z[23844] + z[23898];
    z[23903] = -z[23901] * z[cm] + z[cm + 2] * z[23899];
    z[23897] = negated_on_row(z, T, 2, 36108);
    z[23843] = negated_on_row(z, T, 2, 36099);
    z[23900] = z[23843] + z[23897];
    z[23904] = -z[23899] * z[cm + 1] + z[cm] * z[23900];
    z[23902] = -z[23900] * z[cm + 2] + z[cm + 1] * z[23901];

    /* The joint-force denominators of the king pin and the steer link. */
    rod_lever(z, kFrontLeftKingPinRod);
    rod_lever(z, s);

    front_right_side_a_forces(qel);

    body_point_rates(z, kChassisFramePointR4);
    for (const point_rates& p : kChassisPoints) body_point_rates(z, p);
    z[31804] = z[129];
}

}  // namespace init45
}  // namespace zolmar5
