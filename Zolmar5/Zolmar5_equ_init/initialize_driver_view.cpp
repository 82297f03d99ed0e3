/* Initialization piece 11, the driver's view: the perceived frame and
 * speed, the look-ahead point on the road's reference path and the heading
 * towards it (first section of the piece), and the road preview at the
 * driver's path coordinate s0 and the two look-ahead coordinates s1 and s2:
 * road points and axes, points lifted along the road normal, the road frame
 * beside the path, path velocities and the perceived yaw quantities.
 *
 * Every sum of three products adds the first two and then the third. */
#include "initialize_driver_and_dc_bus_calls.h"
#include "qel_math.h"

namespace zolmar5 {
namespace init_11_12 {
namespace {

constexpr int kBody = 22238;      /* E: rows e0_x, e0_y, e0_z of the body */
constexpr int kPerceived = 35980; /* T: the perceived frame */
constexpr int kDriver = 22235;    /* r_D: the perception point */
constexpr int kSpeed = 22247;     /* driverCommands.perceptsOut.vV */

/* Row i (1-based) of the matrix at m times the vector at x. */
inline double row(const zvec& z, int m, int i, int x) {
    const int r = m + 3 * (i - 1);
    return (z[r] * z[x] + z[r + 1] * z[x + 1]) + z[r + 2] * z[x + 2];
}

/* Column i of the matrix at m times the vector at x (M^T x). */
inline double column(const zvec& z, int m, int i, int x) {
    const int c = m + i - 1;
    return (z[c] * z[x] + z[c + 3] * z[x + 1]) + z[c + 6] * z[x + 2];
}

/* b x a into t .. t+2: b2 a3 - b3 a2, b3 a1 - b1 a3, b1 a2 - b2 a1. */
inline void store_cross(const zvec& z, int t, int b, int a) {
    z[t] = z[b + 1] * z[a + 2] - z[b + 2] * z[a + 1];
    z[t + 1] = z[b + 2] * z[a] - z[b] * z[a + 2];
    z[t + 2] = z[b] * z[a + 1] - z[b + 1] * z[a];
}

/* A point of the reference path seen from the driver: its road
 * coordinates, the road point, the vector from the perception point, that
 * vector in the perceived frame, and the road's axes there. */
struct path_station {
    int s, c, u, v, p, d, along, across, up, ex, ez, ey;
};
constexpr path_station kAtDriver = {22251, 21508, 22261, 22262, 22263, 35989,
                                    22259, 22260, 22074, 22075, 22081, 22078};
constexpr path_station kLookAhead = {22201, 21513, 22120, 22119, 22256, 36004,
                                     22109, 22110, 22169, 22170, 22176, 22173};
constexpr path_station kFarLookAhead = {22234, 21515, 22268, 22269, 22270, 36010,
                                        22266, 22267, 22202, 22203, 22209, 22206};

void station_axes(piece11_frame& f, const path_station& p) {
    road(f, kRoadTangent, p.c, p.u, p.v, p.ex);
    road(f, kRoadNormal, p.c, p.u, p.v, p.ez);
    store_cross(f.z, p.ey, p.ez, p.ex);
}

void path_station_rows(piece11_frame& f, const path_station& p) {
    const zvec& z = f.z;
    path_point(f, z[p.s], p.c, p.u, p.v);
    road(f, kRoadPoint, p.c, p.u, p.v, p.p);
    for (int k = 0; k < 3; ++k) z[p.d + k] = z[p.p + k] - z[kDriver + k];
    z[p.along] = row(z, kPerceived, 1, p.d);
    z[p.across] = row(z, kPerceived, 2, p.d);
    z[p.up] = row(z, kPerceived, 3, p.d);
    station_axes(f, p);
}

/* A point of the road surface under the path, lifted 0.05 along the road
 * normal where its flag is set: two identical path queries (a and b), the
 * axes at b, the road points at a and b, the lifted point and the point
 * selected component by component. */
struct lifted_point {
    int s, c, ua, va, ub, vb, ex, ez, ey, pa, pb, lifted, flags, selected;
};
constexpr lifted_point kLiftedAtDriver = {22251, 21674, 22096, 22097, 22098, 22099, 22090,
                                          22100, 22093, 22087, 35992, 22084, 21885, 22103};
constexpr lifted_point kLiftedLookAhead = {22201, 21677, 22191, 22192, 22193, 22194, 22185,
                                           22195, 22188, 22182, 36007, 22179, 21888, 22198};
constexpr lifted_point kLiftedFarLookAhead = {22234, 21678, 22224, 22225, 22226, 22227, 22218,
                                              22228, 22221, 22215, 36013, 22212, 21891, 22231};

void lifted_point_rows(piece11_frame& f, const lifted_point& p) {
    const zvec& z = f.z;
    path_point(f, z[p.s], p.c, p.ua, p.va);
    path_point(f, z[p.s], p.c, p.ub, p.vb);
    road(f, kRoadTangent, p.c, p.ub, p.vb, p.ex);
    road(f, kRoadNormal, p.c, p.ub, p.vb, p.ez);
    store_cross(z, p.ey, p.ez, p.ex);
    road(f, kRoadPoint, p.c, p.ua, p.va, p.pa);
    road(f, kRoadPoint, p.c, p.ub, p.vb, p.pb);
    for (int k = 0; k < 3; ++k) z[p.lifted + k] = 0.05 * z[p.ez + k] + z[p.pb + k];
    for (int k = 0; k < 3; ++k) {
        z[p.selected + k] = z[p.flags + k] == 1.0 ? z[p.lifted + k] : z[p.pa + k];
    }
}

}  // namespace

void driver_perception(piece11_frame& f) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    frame_from_axes(f, kBody, kBody + 3, kPerceived);
    z[22139] = z[32361];
    z[22140] = z[32362];
    z[22141] = z[32363];
    /* velocity along the body's own axes */
    z[22116] = row(z, kBody, 1, 22139);
    z[22117] = row(z, kBody, 2, 22139);
    z[22164] = row(z, kBody, 3, 22139);
    z[kSpeed] = qel_sqrt_equation(
        qel, (z[22116] * z[22116] + z[22117] * z[22117]) + z[22164] * z[22164],
        "sqrt(driverCommands.driverOutputs.vV_x_percepts * driverCommands.driverOutputs.vV_x_percepts + "
        "driverCommands.driverOutputs.vV_y_percepts * driverCommands.driverOutputs.vV_y_percepts + "
        "driverCommands.perception.speed.u[3] * driverCommands.perception.speed.u[3])");
    z[22113] = table_value(f, 3, 1.0, z[kSpeed]); /* look-ahead distance */
    z[22235] = z[22165];
    z[22236] = z[22166];
    z[22237] = z[22167];
    road_contact(f, kDriver, 21675, 22148);
    /* the driver's path coordinate s0 at the road coordinate u */
    path_point(f, z[22148], 21676, 22251, 34304);
    z[22201] = z[22251] + z[22113];
    /* the look-ahead point at s1: (u, v) = (first, second) result */
    path_point(f, z[22201], 21513, 22120, 22119);
    road(f, kRoadPoint, 21513, 22120, 22119, 22256);
    for (int k = 0; k < 3; ++k) z[36004 + k] = z[22256 + k] - z[kDriver + k];
    z[22110] = row(z, kPerceived, 2, 36004);
    z[22109] = row(z, kPerceived, 1, 36004);
    z[22051] = qel_atan2_equation(qel, z[22110], z[22109],
                                  "atan2(driverCommands.driverOutputs.rV_y, driverCommands.driverOutputs.rV_x)");
    z[22052] = table_value(f, 2, 1.0, z[kSpeed]);
    z[22050] = table_value(f, 2, 2.0, z[kSpeed]);
    z[22114] = table_value(f, 4, 1.0, z[kSpeed]);
    z[22053] = z[22052] * z[22051];
    z[22106] = z[22050] + z[22053];
}

void road_preview(piece11_frame& f) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    z[22111] = table_value(f, 6, 1.0, z[kSpeed]);
    z[22112] = table_value(f, 7, 1.0, z[kSpeed]);
    path_station_rows(f, kAtDriver);
    lifted_point_rows(f, kLiftedAtDriver);

    /* The body's angular velocity in the world and back along the body
     * axes, two copies of its velocity, its acceleration along the axes. */
    for (int i = 1; i <= 3; ++i) z[22120 + i] = column(z, kBody, i, 22743);
    for (int k = 0; k < 3; ++k) z[22124 + k] = z[32361 + k];
    for (int k = 0; k < 3; ++k) z[22127 + k] = z[32361 + k];
    z[22130] = row(z, kBody, 1, 22121);
    z[22131] = row(z, kBody, 2, 22121);
    z[22250] = row(z, kBody, 3, 22121);
    z[22248] = row(z, kBody, 1, 32629);
    z[22249] = row(z, kBody, 2, 32629);
    z[22132] = row(z, kBody, 3, 32629);

    /* The road frame beside the path at s0, and the body velocity in it. */
    path_point(f, z[22251], 21511, 22159, 34305);
    z[22252] = z[34304] - z[22149];
    z[22160] = z[22252] + z[34305];
    road(f, kRoadTangent, 21511, 22159, 22160, 22133);
    road(f, kRoadNormal, 21511, 22159, 22160, 22161);
    store_cross(z, 22136, 22161, 22133);
    frame_from_axes(f, 22133, 22136, 35995);
    z[22118] = row(z, 35995, 1, 22139);
    z[22142] = row(z, 35995, 2, 22139);
    z[22143] = row(z, 35995, 3, 22139);

    road(f, kRoadPoint, 21675, 22148, 22149, 22145);
    z[22144] = path_velocity(f, z[22251], 21676);
    path_point(f, z[22251], 21511, 22157, 22158);
    road(f, kRoadPoint, 21511, 22157, 22158, 22154);
    road(f, kRoadPoint, 21511, 22159, 22160, 22151);

    /* Yaw rate over the speed, kept away from zero without an event. */
    const double v = z[kSpeed];
    const double guarded = qel_abs(v) > 0.01 ? v : (v >= 0.0 ? 0.01 : -0.01);
    z[22254] = qel_divide_equation(
        qel, z[22250], guarded,
        "driverCommands.perceptsOut.wV_z / (if noEvent(abs(driverCommands.perceptsOut.vV) > 0.01) then "
        "driverCommands.perceptsOut.vV elseif noEvent(driverCommands.perceptsOut.vV >= 0) then 0.01 else -0.01)");
    z[22253] = qel_atan2_equation(
        qel, z[22117], z[22116],
        "atan2(driverCommands.driverOutputs.vV_y_percepts, driverCommands.driverOutputs.vV_x_percepts)");
    z[22107] = z[22168] * z[180];
    z[22255] = path_velocity(f, z[22201], 21512);

    /* s1: the rest of its station (the perception section did the first
     * two rows), then its lifted point. */
    z[kLookAhead.up] = row(z, kPerceived, 3, kLookAhead.d);
    station_axes(f, kLookAhead);
    lifted_point_rows(f, kLiftedLookAhead);

    z[22234] = z[22251] + z[22111];
    path_station_rows(f, kFarLookAhead);
    lifted_point_rows(f, kLiftedFarLookAhead);
}

}  // namespace init_11_12
}  // namespace zolmar5
