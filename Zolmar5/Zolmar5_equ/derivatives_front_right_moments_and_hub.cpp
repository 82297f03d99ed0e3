/* Derivative piece 8, third stretch: the front-right tyre's moments, the
 * rate of its lateral deflection, the moment of tyre force and moment about
 * the hub origin (resolved on the hub axes e1 = spin axis z[29756..29758],
 * e2 = z[29744..29746], e3 = z[29741..29743]), the wheel joint, the
 * velocities of body-fixed points of the front-right linkage, upright and
 * wheel body, and motor 2's torque limit. */
#include "derivatives_front_right_tyre.h"
#include "derivatives_common_forms.h"
#include "qel_types.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

#define W2 "vehicle.chassis.wheel_2."
#define F2 "vehicle.chassis.wheel_2.forces."
#define P2 "vehicle.chassis.wheel_2.forces.patchForces."

namespace {

/* Velocities w x r of fixed points of the front-right lower arm's cross rod
 * (w = z[24108..24110]), the upright (z[24227..24229]) and the wheel body
 * (z[30316..30318]), each with the zero rate of its fixed vector. */
constexpr point_velocity kLinkagePoints[8] = {
    {24108, 16830, 34896, 34902}, {24108, 15204, 34899, 34905}, {24108, 16788, 34872, 34887},
    {24108, 10861, 34875, 34890}, {24108, 16843, 34908, 34914}, {24108, 15107, 34911, 34917},
    {24227, 13282, 35049, 35052}, {24227, 13193, 34923, 34932},
};
constexpr point_velocity kWheelBodyPoint = {30316, 12286, 35821, 35839};

/* Equivalent slip angle sign(a) atan(sqrt(kappa^2 (Kx / |Ky|)^2 + tan(a)^2))
 * of the trail (a = alphat) and of the residual torque (a = alphar). */
struct equivalent_slip_texts {
    const char* tan;
    const char* sqrt;
    const char* atan;
};
#define EQUIVALENT(A)                                                                            \
    {"tan(" P2 A ")",                                                                            \
     "sqrt(tan(" P2 A ") ^ 2 + (" P2 "Kx / max(abs(" P2 "Ky), 0.001)) ^ 2 * " F2 "kappa ^ 2)", \
     "atan(sqrt(tan(" P2 A ") ^ 2 + (" P2 "Kx / max(abs(" P2 "Ky), 0.001)) ^ 2 * " F2 "kappa ^ 2))"}
constexpr equivalent_slip_texts kAlphateq = EQUIVALENT("alphat");
constexpr equivalent_slip_texts kAlphareq = EQUIVALENT("alphar");

double equivalent_slip(qel_t* qel, const zvec& z, int angle, const equivalent_slip_texts& t) {
    const char* ratio_text = "(" P2 "Kx / max(abs(" P2 "Ky), 0.001))";
    const double t1 = qel_tan_equation(qel, z[angle], t.tan);
    const double t2 = qel_tan_equation(qel, z[angle], t.tan);
    const double k1 = qel_divide_equation(qel, z[29663], qel_max(qel_abs(z[29662]), 0.001), ratio_text);
    const double k2 = qel_divide_equation(qel, z[29663], qel_max(qel_abs(z[29662]), 0.001), ratio_text);
    const double root = qel_sqrt_equation(qel, (z[29739] * z[29739]) * (k1 * k2) + t1 * t2, t.sqrt);
    return qel_sign(z[angle]) * qel_atan_equation(qel, root, t.atan);
}

/* Rolling resistance: the first term 0.01 S(x) with the end values taken as
 * the constants themselves. */
inline double rolling_resistance_level(double x) {
    if (x < -1.0) return -0.01;
    if (x > 1.0) return 0.01;
    return 0.01 * smooth_sign_polynomial(x);
}

void tyre_moments(qel_t* qel, const zvec& z) {
    /* Overturning moment; the camber enters with its own sign. */
    {
        const double q = qel_divide_equation(qel, z[9242] * -z[22500], z[9126],
                                             F2 "QSX3 * (- sensorPackage.wheelOutputs[2].f_y) / " F2 "FNOMIN");
        z[29648] = ((q + z[9241] * z[29655]) * z[9148] + z[9240] * z[9149]) * (-z[12305] * z[29737]);
    }
    z[30280] = z[30275] * z[29743] + (z[29741] * z[30273] + z[30274] * z[29742]);
    z[36417] = qel_divide_equation(qel, z[29652], z[12305], W2 "summary_vW_x / " W2 "R0");
    /* Rolling-resistance moment. */
    {
        const double a = rolling_resistance_level(z[36417]);
        const double b = qel_divide_equation(qel, z[9243] * z[29652], z[9245],
                                             F2 "QSY3 * " W2 "summary_vW_x / " F2 "LONGVL");
        const char* ratio_text = "(" W2 "summary_vW_x / " F2 "LONGVL)";
        const double s = smooth_sign(z[29652]) * z[9244];
        const double r1 = qel_divide_equation(qel, z[29652], z[9245], ratio_text);
        const double r2 = qel_divide_equation(qel, z[29652], z[9245], ratio_text);
        const double r3 = qel_divide_equation(qel, z[29652], z[9245], ratio_text);
        const double r4 = qel_divide_equation(qel, z[29652], z[9245], ratio_text);
        const double c = s * (((r1 * r2) * r3) * r4);
        z[29649] = (-z[12305] * z[29737]) * (a + b + c);
    }
    z[30281] = z[30278] * z[29743] + (z[29741] * z[30276] + z[30277] * z[29742]);
    /* Pneumatic trail; the camber enters negated from here on. */
    z[29692] = -z[29655] * z[9147];
    z[29687] = qel_divide_equation(qel, z[12305], z[9126], "(" W2 "R0 / " F2 "FNOMIN)") *
               (z[29737] * (z[9199] + z[9200] * z[29666]) *
                (1.0 + z[9201] * z[29692] + z[9202] * (z[29692] * z[29692]))) *
               z[9145];
    z[29688] = qel_divide_equation(
        qel,
        (z[9195] * qel_abs(z[29692]) + (z[9194] * z[29692] + 1.0)) *
            ((z[9191] + z[9192] * z[29666]) + z[9193] * (z[29666] * z[29666])) * z[9141],
        z[9139] * z[29659],
        "(" F2 "QBZ1 + " F2 "QBZ2 * " P2 "dfz + " F2 "QBZ3 * " P2 "dfz ^ 2) * (1 + " F2 "QBZ4 * " P2
        "gammaz + " F2 "QBZ5 * abs(" P2 "gammaz)) * " F2 "LKY / (" F2 "LMUY * " W2 "summary_friction)");
    z[29691] = (z[9214] + z[9215] * z[29666]) * z[29692] + (z[9212] + z[9213] * z[29666]);
    z[29689] = z[29691] - z[29658];
    z[29715] = equivalent_slip(qel, z, 29689, kAlphateq);
    {
        const double A = qel_atan_equation(qel, z[9198] * z[29688] * z[29689],
                                           "atan(" P2 "Bt * " F2 "QCZ1 * " P2 "alphat)");
        z[29690] = qel_min((1.0 + A * (z[9210] + z[9211] * z[29692]) * 0.6366197723675814) *
                               ((z[9207] + z[9208] * z[29666]) + z[9209] * (z[29666] * z[29666])),
                           1.0);
    }
    z[37743] = qel_cos_equation(qel, -z[29658], "cos(- " W2 "summary_alpha)");
    {
        const double x = z[29715] * z[29688];
        const double a1 = qel_atan_equation(qel, x, "atan(" P2 "Bt * " P2 "alphateq)");
        const double a2 = qel_atan_equation(
            qel, x - (x - a1) * z[29690],
            "atan(" P2 "Bt * " P2 "alphateq - " P2 "Et * (" P2 "Bt * " P2 "alphateq - atan(" P2 "Bt * " P2
            "alphateq)))");
        const double c = qel_cos_equation(
            qel, z[9198] * a2,
            "cos(" F2 "QCZ1 * atan(" P2 "Bt * " P2 "alphateq - " P2 "Et * (" P2 "Bt * " P2 "alphateq - atan(" P2
            "Bt * " P2 "alphateq))))");
        z[29711] = c * z[29687] * z[37743];
    }
    z[29712] = -z[22500] - z[29707];
    /* Residual torque. */
    z[29694] = ((z[9205] + z[9206] * z[29666]) * z[29692] + z[9146] * (z[9203] + z[9204] * z[29666])) * z[29737] *
               z[12305] * z[9139] * z[29659];
    {
        const double d = qel_divide_equation(qel, z[9196] * z[9141], z[9139] * z[29659],
                                             F2 "QBZ9 * " F2 "LKY / (" F2 "LMUY * " W2 "summary_friction)");
        z[29695] = z[29678] * z[9197] * z[12284] + d;
    }
    z[36416] = z[29662] / 0.001;
    {
        const double e = qel_divide_equation(qel, z[29681], qel_max(qel_abs(z[29662]), 0.001),
                                             P2 "SVy / max(abs(" P2 "Ky), 0.001)");
        z[29697] = smooth_sign(z[36416]) * e + z[29682];
    }
    z[29696] = z[29697] - z[29658];
    z[29716] = equivalent_slip(qel, z, 29696, kAlphareq);
    z[37744] = qel_cos_equation(
        qel, qel_atan_equation(qel, z[29716] * z[29695], "atan(" P2 "Br * " P2 "alphareq)"),
        "cos(atan(" P2 "Br * " P2 "alphareq))");
    z[29713] = z[37744] * z[29694] * z[37743];
    /* Arm of the longitudinal force and the aligning moment before its
     * gyroscopic part. */
    {
        const double p = qel_divide_equation(qel, -z[22500], z[9126],
                                             "((- sensorPackage.wheelOutputs[2].f_y) / " F2 "FNOMIN)");
        z[29714] = (-z[29655] * (z[9238] + z[9239] * z[29666]) + (z[9236] + z[9237] * p)) * z[12305] * z[9154];
    }
    z[29710] = z[22501] * z[29714] + (z[29713] - z[29711] * z[29712]);
}

/* Lateral relaxation with its low-speed treatment, the gyroscopic aligning
 * moment, and the hub moment about e3. */
void lateral_relaxation(qel_t* qel, const zvec& z) {
    z[29665] = z[29651] * z[29656];
    z[29724] = -qel_divide_equation(qel, z[21998] * qel_abs(z[29652]), z[29718],
                                    "abs(" W2 "summary_vW_x) * " P2 "v / " P2 "sigmaalpha") -
               z[29653];
    {
        const double d1 = qel_divide_equation(qel, qel_abs(z[29677] + z[29677]), qel_max(qel_abs(z[29663]), 1.0),
                                              "abs(2 * " P2 "Dy) / max(abs(" P2 "Kx), 1)");
        const double d2 = qel_divide_equation(qel, qel_abs(z[29677]), qel_max(qel_abs(z[29662]), 1.0),
                                              "abs(" P2 "Dy) / max(abs(" P2 "Ky), 1)");
        z[29721] = d2 + d1;
    }
    z[36418] = (qel_abs(-z[29658]) - z[29721]) * 10.0;
    z[29725] = smooth_step(z[36418]);
    z[36421] = qel_divide_equation(qel, qel_abs(z[29652]), z[4833], "abs(" W2 "summary_vW_x) / " P2 "Vlow");
    z[29727] = smooth_step_down(z[36421]);
    z[36423] = 10.0 * z[29724] * z[21998];
    z[29729] = smooth_step(z[36423]);
    z[36420] = qel_divide_equation(qel, qel_abs(z[29656] * z[29651]), z[4833],
                                   "abs(" W2 "summary_w * " W2 "summary_Re) / " P2 "Vlow");
    z[29730] = smooth_step_down(z[36420]);
    z[21942] = -z[21998] * z[29730] * z[29725] + z[29724] * (1.0 - z[29727] * z[29725] * z[29729]);
    z[29719] = z[9252] * z[12285] * z[29665] * z[21942] * z[37744];
    z[29650] = -z[29710] - z[29719];
    /* M p3 + (r x F) along e3, with r1 = z[36428], r2 = z[36429],
     * F1 = z[30347], F2 = z[30348]. */
    z[30349] = z[29650] * z[30281] + z[29649] * z[30280] + (z[36428] * z[30348] - z[36429] * z[30347]) +
               z[29648] * z[30279];
}

/* Motor 2: the limited power over the motor speed whenever one of the
 * power limits holds, else the torque demand with the sign of the supply
 * voltage, or nothing without voltage. */
void motor_2_torque_limit(qel_t* qel, const zvec& z) {
    const int sw = qel->offs_sw;
    const bool gate = switches_may_turn(qel);
    auto upper_bound = [&]() {
        return truth(z[31995] >= z[31993]) * truth(z[31992] >= z[31993]) * 0.0 +
               z[sw + 109] * truth(0.0 + z[sw + 110] > 0.0);
    };
    auto lower_bound = [&]() {
        return truth(z[31994] >= -z[31995]) * truth(z[31994] >= z[31992]) * 0.0 +
               z[sw + 111] * truth(0.0 + z[sw + 112] > 0.0);
    };
    auto limited_power = [&]() {
        return qel_divide_equation(
                   qel, z[31999], qel_max(qel_abs(z[32599]), 1.0E-15),
                   "vehicle.powertrain.motor2.core.limits.power / "
                   "max(abs(vehicle.powertrain.motor2.mechanical.inertia._der_phi), 1.0E-15)") *
               qel_sign(z[32599]);
    };

    if (gate) {
        z[sw + 109] = qel_turn_switch(qel, z[31992] - z[31993], z[sw + 109], 2);
        z[sw + 110] = qel_turn_switch(qel, z[31995] - z[31993], z[sw + 110], 2);
    }
    if (!(upper_bound() > 0.0)) {
        if (gate) {
            z[sw + 111] = qel_turn_switch(qel, z[31992] - z[31994], z[sw + 111], 8);
            z[sw + 112] = qel_turn_switch(qel, -z[31995] - z[31994], z[sw + 112], 8);
        }
        if (!(lower_bound() > 0.0)) {
            if (gate) z[sw + 113] = qel_turn_switch(qel, qel_abs(z[31992]) - z[31995], z[sw + 113], 0);
            if (!(0.0 + z[sw + 113] > 0.0)) {
                if (gate) z[sw + 114] = qel_turn_switch(qel, qel_abs(z[22024]), z[sw + 114], 0);
            }
        }
    }

    if (upper_bound() > 0.0) {
        z[32002] = limited_power();
    } else if (lower_bound() > 0.0) {
        z[32002] = limited_power();
    } else if (z[sw + 113] > 0.0) {
        z[32002] = limited_power();
    } else if (z[sw + 114] > 0.0) {
        z[32002] = (z[22024] < 0.0 ? -1.0 : 1.0) * z[31990];
    } else {
        z[32002] = 0.0;
    }
    z[22458] = z[32002] * z[9796];
}

}  // namespace

void derivatives_8_moments_and_hub(qel_t* qel) {
    const zvec z(qel);
    tyre_moments(qel, z);
    lateral_relaxation(qel, z);

    /* Wheel body: angular velocity in its own axes (the hub's, turned by
     * the wheel's rotation angle, plus the spin on the spin axis). */
    z[30316] = z[30248] * z[30294] + z[30295] * z[30246];
    z[30296] = 1.0;
    z[30317] = z[30247] * z[30296] + z[21943];
    z[30318] = z[30248] * z[30295] + z[30246] * -z[30294];

    /* Tyre force along e3 and the hub moment about e2. */
    z[36427] = z[36426] * z[29743] + (z[29741] * z[36424] + z[36425] * z[29742]);
    z[30346] = z[29737] * z[30281] + (z[30279] * z[22501] + z[22500] * z[30280]);
    z[30351] = z[29650] * z[30287] + z[29649] * z[30286] + (z[36427] * z[30347] - z[36428] * z[30346]) +
               z[29648] * z[30285];

    z[30337] = 0.0;
    /* Spin damping torque. */
    z[32028] = -z[21943] * z[9812];

    motor_2_torque_limit(qel, z);

    /* Front stabilizer, right side: two components of b x a. */
    z[25095] = -z[25093] * z[15121] + z[15123] * z[25091];
    z[25094] = -z[25092] * z[15123] + z[15122] * z[25093];
    for (const point_velocity& m : kLinkagePoints) body_point_velocity(z, m);

    /* Wheel-body axes f2 and f3 (turned about the spin axis) and f1. */
    for (int i = 0; i < 3; ++i) z[30255 + i] = z[29744 + i] * z[30295] + z[29741 + i] * -z[30294];
    z[30251] = z[29746] * z[30294] + z[30295] * z[29743];
    z[30254] = z[29758] * z[30296];
    body_point_velocity(z, kWheelBodyPoint);
    z[30250] = z[29745] * z[30294] + z[30295] * z[29742];
    z[30253] = z[29757] * z[30296];
    z[30249] = z[29744] * z[30294] + z[30295] * z[29741];

    /* Hub moment about the spin axis e1. */
    z[30350] = z[29650] * z[30284] + z[29649] * z[30283] + (z[36429] * z[30346] - z[36427] * z[30348]) +
               z[29648] * z[30282];
}
