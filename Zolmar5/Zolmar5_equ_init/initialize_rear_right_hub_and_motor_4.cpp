/* Initialization piece 8, fourth stretch: the rear-right king pin's rod
 * and normal rates, the rear-right hub's rotation (its angle state starts
 * at 0) and motor 4's torque and power limits at the initial voltage, with
 * the 21 switches of their if-expressions; around them the zero rates of
 * fixed vectors that the torn multibody block reads.
 *
 * Three-term dot products are summed t3 + (t1 + t2) as the model states
 * them. */
#include "Zolmar5_equ/derivatives_loop_closure_forms.h"
#include "initialize_rear_right_tyre.h"
#include "initialize_rear_right_texts.h"

namespace zolmar5 {
namespace init89 {

namespace {

using d12::dot_312;
using d12::el;

constexpr int kTs = 28436;            /* lower arm (stabilizer frame), row by row */
constexpr int kWs = 27395;            /* its angular velocity */
constexpr int kWa = 22743;            /* chassis angular velocity */
constexpr int kDn1 = 32562;           /* rate of the king pin's axial vector */
constexpr int kRodLength = 10160;     /* king pin rod length offset s */

/* Row r (1-based) of the lower-arm frame times the vector at v, summed
 * (t1 + t2) + t3. */
double ts_row(const zvec& z, int r, int v) {
    const int t = el(kTs, r, 1);
    return (z[t] * z[v] + z[v + 1] * z[t + 1]) + z[v + 2] * z[t + 2];
}

/* The king pin's rod and normal: rates of the rod vector in lower-arm
 * axes, of its unit direction, of n2_a and its length, of e2 and e3. */
void king_pin_rates(qel_t* qel, const zvec& z) {
    constexpr int p = 28052;
    z[37381] = dot_312(z, kDn1, el(kTs, 2, 1));
    z[37380] = dot_312(z, kDn1, el(kTs, 1, 1));
    z[37377] = dot_312(z, p, el(kTs, 1, 1));
    z[37379] = dot_312(z, p, el(kTs, 3, 1));
    z[33842] = (z[37379] * z[kWs] - z[37377] * z[kWs + 2]) + ts_row(z, 2, kDn1);
    z[37378] = dot_312(z, p, el(kTs, 2, 1));
    z[33841] = (z[37378] * z[kWs + 2] - z[37379] * z[kWs + 1]) + ts_row(z, 1, kDn1);
    z[33839] = qel_divide_equation(qel, z[33842], 0.28071337695236404 + z[kRodLength],
                                   kKingPinUnitRate2);
    z[33845] = 0.016600000000000004 * z[33839];
    z[33843] = (z[37377] * z[kWs + 1] - z[37378] * z[kWs]) + ts_row(z, 3, kDn1);
    z[33840] = qel_divide_equation(qel, z[33843], 0.28071337695236404 + z[kRodLength],
                                   kKingPinUnitRate3);
    z[33844] = -0.016600000000000004 * z[33840];
    z[33846] = 2.0 * (z[33845] * z[27906]) + 2.0 * (z[33844] * z[27905]);
    z[33847] = qel_divide_equation(qel, z[33846], 2.0 * z[37729], kKingPinLengthRate);
    z[33849] = qel_divide_equation(qel, z[27908] * z[33845] - z[33847] * z[27906],
                                   z[27908] * z[27908], kKingPinAxisRate3);
    z[33838] = qel_divide_equation(qel, z[33841], 0.28071337695236404 + z[kRodLength],
                                   kKingPinUnitRate1);
    z[33851] = (-z[33838]) * z[27910] - z[33849] * z[27889];
    z[37382] = dot_312(z, kDn1, el(kTs, 3, 1));
    z[33848] = qel_divide_equation(qel, z[27908] * z[33844] - z[33847] * z[27905],
                                   z[27908] * z[27908], kKingPinAxisRate2);
    z[33852] = z[27909] * z[33838] + z[27889] * z[33848];
    z[33850] = ((-z[33840]) * z[27909] - z[33848] * z[27891]) +
               (z[27890] * z[33849] + z[27910] * z[33839]);
}

/* The rate of the steer link's relative position resolved in the rod
 * frame, evaluated a second time on copies for the torn block. */
void steer_link_position_rate(const zvec& z) {
    constexpr int Q1 = 28007, Q2 = 28010, Q3 = 28013, a = 35653, b = 35656, w = 28016;
    z[37419] = dot_312(z, b, Q3);
    z[37418] = dot_312(z, b, Q2);
    z[37408] = z[35656];
    z[37409] = z[35657];
    z[37410] = z[35658];
    z[37412] = dot_312(z, a, Q2);
    z[37411] = dot_312(z, a, Q1);
    const auto row = [&](int q) {
        return (z[q] * z[37408] + z[37409] * z[q + 1]) + z[37410] * z[q + 2];
    };
    z[35667] = (z[37411] * z[w + 1] - z[37412] * z[w]) + row(Q3);
    z[37413] = dot_312(z, a, Q3);
    z[35666] = (z[37413] * z[w] - z[37411] * z[w + 2]) + row(Q2);
    z[37417] = dot_312(z, b, Q1);
    z[35665] = (z[37412] * z[w + 2] - z[37413] * z[w + 1]) + row(Q1);
}

/* ---- Motor 4 ---- */

constexpr int kGreater = QEL_REL_GT, kGreaterEqual = QEL_REL_GEQ, kLessEqual = QEL_REL_LEQ;

bool event_guard(const qel_t* qel) {
    return qel->atInitial != 0.0 || qel->atEvent != 0.0; /* NaN counts as set */
}

/* One switch update under the event guard. */
void turn(qel_t* qel, const zvec& z, int k, double indicator, int kind) {
    if (!event_guard(qel)) return;
    const int s = qel->offs_sw + k;
    z[s] = qel_turn_switch(qel, indicator, z[s], kind);
}

bool on(qel_t* qel, const zvec& z, int k) { return z[qel->offs_sw + k] > 0.0; }

/* Both switches of a pair set: the first times [the second > 0]. */
bool pair(qel_t* qel, const zvec& z, int first) {
    const int s = qel->offs_sw + first;
    return z[s] * (z[s + 1] > 0.0 ? 1.0 : 0.0) > 0.0;
}

/* The voltage regions of the supply: at least V_dc_min, at least V_dc_0,
 * at least 0; a later switch is turned only while the earlier ones are
 * off. Returns the region's switch set, or -1 below 0. */
int voltage_region(qel_t* qel, const zvec& z, int first) {
    constexpr int v = 22024, v_min = 5755, v_0 = 5756;
    turn(qel, z, first, z[v] - z[v_min], kGreaterEqual);
    if (on(qel, z, first)) return 0;
    turn(qel, z, first + 1, z[v] - z[v_0], kGreaterEqual);
    if (on(qel, z, first + 1)) return 1;
    turn(qel, z, first + 2, z[v], kGreaterEqual);
    if (on(qel, z, first + 2)) return 2;
    return -1;
}

/* The power limit: at the upper bound (pair at first), at the lower bound
 * (pair at first + 2), beyond the magnitude bound (first + 4), otherwise
 * with a supply voltage (first + 5). Returns 0 to 3 for the four cases, 4
 * when none holds. */
int power_case(qel_t* qel, const zvec& z, int first) {
    constexpr int demand = 32168, upper = 32169, lower = 32170, bound = 32171, v = 22024;
    const int s = qel->offs_sw + first;
    if (event_guard(qel)) {
        z[s] = qel_turn_switch(qel, z[demand] - z[upper], z[s], kGreaterEqual);
        z[s + 1] = qel_turn_switch(qel, z[bound] - z[upper], z[s + 1], kGreaterEqual);
    }
    if (pair(qel, z, first)) return 0;
    if (event_guard(qel)) {
        z[s + 2] = qel_turn_switch(qel, z[demand] - z[lower], z[s + 2], kLessEqual);
        z[s + 3] = qel_turn_switch(qel, (-z[bound]) - z[lower], z[s + 3], kLessEqual);
    }
    if (pair(qel, z, first + 2)) return 1;
    turn(qel, z, first + 4, qel_abs(z[demand]) - z[bound], kGreater);
    if (on(qel, z, first + 4)) return 2;
    turn(qel, z, first + 5, qel_abs(z[v]), kGreater);
    if (on(qel, z, first + 5)) return 3;
    return 4;
}

void motor4_limits(qel_t* qel, const zvec& z) {
    constexpr int v = 22024, v_min = 5755, v_0 = 5756;
    constexpr int demand = 32168, upper = 32169, lower = 32170, bound = 32171;
    z[31852] = z[22037];
    z[32173] = z[31852] * z[5801];
    z[32601] = z[21951] * z[9928];
    z[32167] = z[32173] * z[32601];
    /* Choices by the sign of the demanded power (NaN takes the second). */
    const auto choose = [&](int if_driving, int if_braking) {
        return z[32167] >= 0.0 ? z[if_driving] : z[if_braking];
    };
    z[32172] = choose(10088, 9910);
    z[32166] = qel_min(qel_max(0.0, z[32172]), qel_abs(z[32173])) * qel_sign(z[32173]);

    z[demand] = voltage_region(qel, z, 150) >= 0 ? z[32601] * z[32166] : (-z[32166]) * z[32601];
    switch (voltage_region(qel, z, 144)) {
        case 0: z[32164] = choose(32178, 32179); break;
        case 1: {
            const double q = qel_divide_equation(qel, z[v] - z[v_0], z[v_min] - z[v_0],
                                                 kMotor4VoltageRatio);
            z[32164] = choose(32178, 32179) * q;
            break;
        }
        case 2: z[32164] = 0.0; break;
        default: z[32164] = -choose(32178, 32179); break;
    }
    z[upper] = z[v] * z[32164];
    z[32220] = z[31877] * z[9941];
    z[32176] = z[32220] * z[9944];
    z[32222] = z[31876] * z[9940];
    z[32177] = z[32222] * z[9944];
    z[bound] = choose(32176, 32177);
    z[32165] = voltage_region(qel, z, 147) >= 0 ? -choose(32178, 32179) : 0.0;
    z[lower] = qel_max(z[v], 0.0) * z[32165];

    switch (power_case(qel, z, 159)) {
        case 0: z[32175] = z[upper]; break;
        case 1: z[32175] = z[lower]; break;
        case 2: z[32175] = z[demand] < 0.0 ? -z[bound] : z[bound]; break;
        case 3: z[32175] = z[demand]; break;
        default: z[32175] = 0.0; break;
    }
    /* The torque of the limited power at the rotor speed, floored at
     * 1e-15; otherwise the clamped demand signed by the voltage. */
    switch (power_case(qel, z, 165)) {
        case 0:
        case 1:
        case 2: {
            const double speed = z[32601];
            z[32180] = qel_sign(speed) * qel_divide_equation(qel, z[32175],
                                                             qel_max(qel_abs(speed), 1e-15),
                                                             kMotor4Torque);
            break;
        }
        case 3: z[32180] = z[v] < 0.0 ? -z[32166] : z[32166]; break;
        default: z[32180] = 0.0; break;
    }
}

}  // namespace

void rear_right_hub_and_motor4(qel_t* qel) {
    const zvec z(qel);
    z[35678] = 0.0;
    z[37285] = dot_312(z, kWa, 27282);
    z[37383] = dot_312(z, kWs, 27911);
    z[37385] = dot_312(z, kWs, 27923);
    z[35643] = 0.0;
    z[35642] = 0.0;
    z[37324] = dot_312(z, kWa, 27672);
    for (int i : {35641, 35646, 35645, 35644, 35602, 35603, 35500, 35501, 35577, 35576, 35575, 35580,
                  35579, 35578}) {
        z[i] = 0.0;
    }
    king_pin_rates(qel, z);
    z[37384] = dot_312(z, kWs, 27920);
    z[37386] = dot_312(z, 28016, 27970);
    z[35694] = 0.0;
    z[35693] = 0.0;
    z[35692] = 0.0;
    steer_link_position_rate(z);
    for (int i : {35677, 35553, 35552, 35551, 35922, 35921, 35920, 35916, 35915, 35914, 35919, 35918,
                  35917, 35925, 35924, 35923, 35928, 35927, 35926}) {
        z[i] = 0.0;
    }

    /* The hub's rotation starts at 0; the wheel side's frame turns by its
     * angle about the spin axis. */
    z[22007] = 0.0;
    z[31717] = z[5244] + z[22007];
    z[31719] = qel_cos_equation(qel, z[31717], kHubCos);
    z[31718] = -qel_sin_equation(qel, z[31717], kHubSin);
    z[31673] = z[31168] * z[31718] + z[31719] * z[31165];
    z[31741] = z[31671] * z[31720] + z[21951];
    z[35913] = 0.0;

    motor4_limits(qel, z);

    z[22460] = z[32180] * z[9914];
    z[31742] = z[31672] * z[31719] - z[31670] * z[31718];
    z[31740] = z[31672] * z[31718] + z[31719] * z[31670];
}

}  // namespace init89
}  // namespace zolmar5
