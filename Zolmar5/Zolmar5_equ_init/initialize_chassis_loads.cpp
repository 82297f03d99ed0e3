/* Initialization piece 9, last stretch: the spring and damper loads of the
 * four linkages reversed into chassis axes with their torques about the
 * body's reference point, the lower inner joints' rotated vectors, the
 * quadratic air drag along the chassis y axis and the steering shaft's
 * axes: the remaining inputs of the torn multibody block. */
#include "initialize_rear_right_tyre.h"
#include "initialize_rear_stabilizer_right_forms.h"
#include "initialize_rear_right_texts.h"

namespace zolmar5 {
namespace init89 {

using stab::at;
using stab::kRc;
using stab::kWc;

namespace {

/* Row i of the matrix at m times the vector at v, left to right. */
double row_dot(const zvec& z, int m, int i, int v) {
    return (z[at(m, i, 1)] * z[v] + z[at(m, i, 2)] * z[v + 1]) + z[at(m, i, 3)] * z[v + 2];
}
/* Component i of −Rc f: the force on the chassis side in chassis axes. */
double reversed(const zvec& z, int i, int f) {
    return ((-z[at(kRc, i, 1)] * z[f]) - z[f + 1] * z[at(kRc, i, 2)]) - z[f + 2] * z[at(kRc, i, 3)];
}
/* A component of M = M0 + r × F whose cross term is a·b − c·d: the bracket
 * is formed first, as the simulation forms it. */
double moved(double m0, double a, double b, double c, double d) { return m0 - (a * b - c * d); }

/* One spring or damper: f (world), F = −Rc f at F1..F3, M0 = r0 × F at
 * M0..M0+2, M = M0 + r × F at M..M+2, r at r. */
struct line_load {
    int f, F, M0, M, r;
};
constexpr line_load kFrontLeftDamper = {36105, 23887, 23890, 23920, 10780};
constexpr line_load kFrontLeftSpring = {36096, 23836, 23839, 23914, 10773};
constexpr line_load kFrontRightDamper = {36174, 25079, 25082, 25112, 11130};
constexpr line_load kFrontRightSpring = {36165, 25028, 25031, 25106, 11123};
constexpr line_load kRearLeftDamper = {36289, 27168, 27171, 27201, 11794};
constexpr line_load kRearLeftSpring = {36280, 27117, 27120, 27195, 11787};
constexpr line_load kRearRightDamper = {36358, 28360, 28363, 28393, 12144};
constexpr line_load kRearRightSpring = {36349, 28309, 28312, 28387, 12137};
constexpr const line_load* kRear[4] = {&kRearLeftDamper, &kRearLeftSpring, &kRearRightDamper,
                                       &kRearRightSpring};
constexpr const line_load* kFront[4] = {&kFrontLeftDamper, &kFrontLeftSpring, &kFrontRightDamper,
                                        &kFrontRightSpring};
/* The lever arms' y component: +0.541 / +0.55 on the left, mirrored on the
 * right (rear rows: left damper, left spring, right damper, right spring;
 * front rows likewise). */
constexpr double kRearY[4] = {0.541, 0.541, -0.541, -0.541};
constexpr double kFrontY[4] = {0.55, 0.55, -0.55, -0.55};

/* The y component of M0 and M at the rear: r0 = (−2.7, ±0.541, 0.325). */
void rear_y(const zvec& z, const line_load& l) {
    const int F = l.F, r = l.r;
    z[l.M0 + 1] = 2.7 * z[F + 2] + 0.325 * z[F];
    z[l.M + 1] = moved(z[l.M0 + 1], z[r], z[F + 2], z[r + 2], z[F]);
}
/* The x components: M0 from r0's y and z arms. */
void rear_x(const zvec& z, const line_load& l, double y) {
    const int F = l.F, r = l.r;
    z[l.M0] = -0.325 * z[F + 1] + y * z[F + 2];
    z[l.M] = moved(z[l.M0], z[r + 2], z[F + 1], z[r + 1], z[F + 2]);
}
void front_x(const zvec& z, const line_load& l, double y) {
    const int F = l.F, r = l.r;
    z[l.M0] = -0.45 * z[F + 1] + y * z[F + 2];
    z[l.M] = moved(z[l.M0], z[r + 2], z[F + 1], z[r + 1], z[F + 2]);
}
/* The z components: r0's x arm is −2.7 at the rear, 0.025 at the front. */
void rear_z(const zvec& z, const line_load& l, double y) {
    const int F = l.F, r = l.r;
    z[l.M0 + 2] = -y * z[F] - 2.7 * z[F + 1];
    z[l.M + 2] = moved(z[l.M0 + 2], z[r + 1], z[F], z[r], z[F + 1]);
}
void front_z(const zvec& z, const line_load& l, double y) {
    const int F = l.F, r = l.r;
    z[l.M0 + 2] = -y * z[F] + 0.025 * z[F + 1];
    z[l.M + 2] = moved(z[l.M0 + 2], z[r + 1], z[F], z[r], z[F + 1]);
}

/* A joint matrix applied to a parameter vector, x, y, z in turn. */
void turned(const zvec& z, int out, int m, int v) {
    for (int i = 1; i <= 3; ++i) z[out + i - 1] = row_dot(z, m, i, v);
}

}  // namespace

void chassis_frame_loads(qel_t* qel) {
    const zvec z(qel);
    /* Steering column: components 2 and 3 of c × (g q). */
    const double g = z[32477];
    z[25195] = g * z[11147] * z[25211] - g * z[11149] * z[25209];
    z[25196] = g * z[11148] * z[25209] - g * z[11147] * z[25210];

    /* Front lower inner joints. */
    turned(z, 22791, 22794, 19839);
    turned(z, 22788, 22794, 18186);
    turned(z, 23989, 23992, 20319);
    turned(z, 23986, 23992, 19391);

    z[25510] = 0.0;
    z[25511] = 0.0;
    z[31802] = z[129];
    for (const line_load* l : kRear) z[l->F] = reversed(z, 1, l->f);
    z[31800] = z[129];
    z[31806] = z[5300] + z[31800];
    for (const line_load* l : kRear) rear_y(z, *l);

    /* Rear lower inner joints. */
    turned(z, 26074, 26077, 20040);
    turned(z, 26071, 26077, 18613);
    turned(z, 27276, 27279, 20487);
    turned(z, 27273, 27279, 19658);

    /* wc × p for a point fixed on the chassis. */
    constexpr int p = 10344;
    z[34655] = 0.0;
    z[34654] = 0.0;
    z[34652] = z[kWc] * z[p + 1] - z[kWc + 1] * z[p];
    z[34651] = z[kWc + 2] * z[p] - z[kWc] * z[p + 2];
    z[34653] = 0.0;
    z[34650] = z[kWc + 1] * z[p + 2] - z[kWc + 2] * z[p + 1];

    /* Quadratic air drag along the chassis y axis. */
    z[22774] = row_dot(z, kRc, 2, 22769);
    z[22776] = qel_abs(z[22774]) * ((((-0.5 * z[464]) * z[10016]) * z[465]) * z[22774]);
    z[22777] = z[22776] * z[468];

    for (int k = 0; k < 4; ++k) {
        const line_load& l = *kFront[k];
        z[l.F + 1] = reversed(z, 2, l.f);
        front_x(z, l, kFrontY[k]);
    }
    z[31803] = z[129];
    for (const line_load* l : kRear) z[l->F + 1] = reversed(z, 2, l->f);
    z[31799] = z[129];
    z[31805] = z[5299] + z[31799];
    for (int k = 0; k < 4; ++k) rear_x(z, *kRear[k], kRearY[k]);

    z[29541] = z[29045] * z[29584];
    z[34712] = 0.0;
    z[34703] = z[23029] * z[12849] - z[23030] * z[12848];
    z[36783] = z[23490] * z[23537] + z[23491] * z[23538] + z[23492] * z[23539];
    z[36782] = z[22910] * z[23443] + z[22911] * z[23444] + z[22912] * z[23445];
    z[36676] = row_dot(z, 22794, 2, kWc);
    z[36675] = row_dot(z, 22794, 1, kWc);
    z[36677] = row_dot(z, 22794, 3, kWc);

    /* Steering shaft: the unit axis u and u × the shaft's second axis. */
    z[25379] = qel_divide_equation(qel, z[34412], z[37705], kShaftAxis2);
    z[25380] = qel_divide_equation(qel, z[34413], z[37705], kShaftAxis3);
    constexpr int u = 25378, a = 25357;
    z[25367] = z[u + 1] * z[a + 2] - z[u + 2] * z[a + 1];
    z[25368] = z[u + 2] * z[a] - z[u] * z[a + 2];
    z[25369] = z[u] * z[a + 1] - z[u + 1] * z[a];
    z[25335] = z[25331] * z[25336] - z[25330] * z[25337];

    z[25178] = -z[7515] * z[32476];
    z[22779] = z[22775] * z[462] - z[22776] * z[466];

    for (int k = 0; k < 4; ++k) front_z(z, *kFront[k], kFrontY[k]);
    z[31801] = z[129];
    z[31807] = z[5301] + z[31801];
    for (int k = 0; k < 4; ++k) rear_z(z, *kRear[k], kRearY[k]);
}

}  // namespace init89
}  // namespace zolmar5
