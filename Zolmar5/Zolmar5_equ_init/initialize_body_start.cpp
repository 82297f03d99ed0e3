/* Initialization piece 0: the body's start state and the two ends of the
 * steering shaft, at position and at velocity level.
 *
 * The body's orientation T (z[22238..22246]) turns world components into
 * body components for the axis sequence 3, 1, 2; chassis points follow
 * from the body position by body-fixed offsets. Frame a, the steering
 * shaft's first frame, is a fixed rotation of the body frame. */
#include "initialize_front_left_forms.h"

namespace zolmar5 {
namespace init01 {

namespace {

/* Sines and cosines of the three body angles. */
enum { c1 = 34440, s1 = 34441, c2 = 34438, s2 = 22243, c3 = 34437, s3 = 34439 };

/* The chassis chains from the body reference point to the two ends of
 * the steering shaft: each link moves by a body-fixed offset. */
struct chassis_link {
    int offset;         /* parameter offset, or -1 for the literal one */
    double r[3];
    int from, to;
    int cross;          /* w x r, the link's velocity term */
    int velocity_from[3], velocity_to[3];
};

constexpr int kReferencePoint = 22165, kFrontMount = 31839;
constexpr int kPointB = 25300, kPointA = 25285;

/* Front mount; then the b side (steering mount, point b); then the a
 * side (suspension, upper and support mounts, intermediate point,
 * point a). */
constexpr chassis_link kLinks[] = {
    {12417, {0, 0, 0}, kReferencePoint, kFrontMount, 35936, {32361, 32362, 32363}, {32493, 32494, 32495}},
    {11273, {0, 0, 0}, kFrontMount, 25573, 35161, {32493, 32494, 32495}, {33263, 33267, 33271}},
    {-1, {-0.45, 0.4, 0.45}, 25573, kPointB, 35158, {33263, 33267, 33271}, {33262, 33266, 33270}},
    {11287, {0, 0, 0}, kFrontMount, 25579, 35119, {32493, 32494, 32495}, {33219, 33234, 33248}},
    {11280, {0, 0, 0}, 25579, 25567, 35116, {33219, 33234, 33248}, {33218, 33233, 33247}},
    {11266, {0, 0, 0}, 25567, 25492, 35113, {33218, 33233, 33247}, {33214, 33229, 33243}},
    {-1, {-0.191, -0.395, -0.05}, 25492, 25517, 35110, {33214, 33229, 33243}, {33217, 33232, 33246}},
    {-1, {-0.04999999999999999, 0.5925, 0.093}, 25517, kPointA, 35948, {33217, 33232, 33246}, {34253, 34254, 34255}},
};

/* Component j of a chassis point: (r3 T[3,j] + r2 T[2,j]) + (from + r1 T[1,j]). */
void chassis_point(const zvec& z, const chassis_link& l, int j) {
    const int t = l.to + j - 1, f = l.from + j - 1;
    if (l.offset < 0) {
        z[t] = (l.r[2] * z[at(kBody, 3, j)] + l.r[1] * z[at(kBody, 2, j)]) +
               (z[f] + l.r[0] * z[at(kBody, 1, j)]);
    } else {
        const int r = l.offset;
        z[t] = (z[r + 2] * z[at(kBody, 3, j)] + z[r + 1] * z[at(kBody, 2, j)]) +
               (z[f] + z[r] * z[at(kBody, 1, j)]);
    }
}

/* Component j of every chassis point, in chain order, and of the shaft
 * vector b - a. */
void chassis_points(const zvec& z, int j) {
    for (const chassis_link& l : kLinks) chassis_point(z, l, j);
    z[36526 + j - 1] = z[kPointB + j - 1] - z[kPointA + j - 1];
}

/* Column j of frame a's orientation (rows 3, 1, 2 of it are written by
 * the callers in their own order). */
void frame_a_row1(const zvec& z, int j) {
    z[at(kFrameA, 1, j)] =
        0.894427190999916 * z[at(kBody, 3, j)] + z[at(kBody, 1, j)] * -0.44721359549995787;
}
void frame_a_row(const zvec& z, int i, int fixed_row, int j) {
    z[at(kFrameA, i, j)] =
        z[at(kBody, 3, j)] * z[fixed_row + 2] +
        (z[fixed_row] * z[at(kBody, 1, j)] + z[at(kBody, 2, j)] * z[fixed_row + 1]);
}

/* Component i of the vector at z[x ..] resolved in frame a:
 * a[i,3] x3 + (a[i,1] x1 + x2 a[i,2]). r_rel_ab and its velocity-level
 * twin z[37617..37619] take this same sum, so they agree bit for bit. */
double in_frame_a(const zvec& z, int x, int i) {
    return z[at(kFrameA, i, 3)] * z[x + 2] +
           (z[at(kFrameA, i, 1)] * z[x] + z[x + 1] * z[at(kFrameA, i, 2)]);
}

/* Component k of a link's velocity: the previous point's plus T^T (w x r). */
void link_velocity(const zvec& z, const chassis_link& l, int k) {
    const int c = l.cross;
    z[l.velocity_to[k - 1]] = (z[l.velocity_from[k - 1]] + z[at(kBody, 1, k)] * z[c]) +
                              (z[at(kBody, 2, k)] * z[c + 1] + z[at(kBody, 3, k)] * z[c + 2]);
}

/* w x r of a link, with the link's literal offset where it has one. */
void link_cross(const zvec& z, const chassis_link& l) {
    const int w = kBodyRate, c = l.cross;
    if (l.offset >= 0) {
        cross3_into(z, w, l.offset, c);
        return;
    }
    z[c] = z[w + 1] * l.r[2] - z[w + 2] * l.r[1];
    z[c + 1] = z[w + 2] * l.r[0] - z[w] * l.r[2];
    z[c + 2] = z[w] * l.r[1] - z[w + 1] * l.r[0];
}

}  // namespace

void body_start_state(qel_t* qel) {
    const zvec z(qel);
    /* The steering rack starts at rest. */
    z[21988] = 0.0;
    z[21931] = z[21988];
    z[32476] = z[21931] * z[7604];
    z[32481] = z[32476];

    z[22017] = z[19821];
    z[c3] = qel_cos_equation(qel, z[22017], "cos(vehicle.chassis.motion.freeMotion.phi3)");
    z[22015] = z[19819];
    z[c1] = qel_cos_equation(qel, z[22015], "cos(vehicle.chassis.motion.freeMotion.phi1)");
    z[s3] = qel_sin_equation(qel, z[22017], "sin(vehicle.chassis.motion.freeMotion.phi3)");
    z[22016] = z[19820];
    z[s2] = qel_sin_equation(qel, z[22016], "sin(vehicle.chassis.motion.freeMotion.phi2)");
    z[s1] = qel_sin_equation(qel, z[22015], "sin(vehicle.chassis.motion.freeMotion.phi1)");
    z[22238] = (-z[s1]) * (z[s3] * z[s2]) + z[c3] * z[c1];
    z[c2] = qel_cos_equation(qel, z[22016], "cos(vehicle.chassis.motion.freeMotion.phi2)");
    z[22241] = (-z[s1]) * z[c2];
    z[22244] = (z[s2] * z[c3]) * z[s1] + z[s3] * z[c1];

    /* First components of the chassis points. */
    frame_a_row(z, 3, 13424, 1);
    z[22009] = z[18178];
    z[22165] = z[22009] + z[10076];
    chassis_points(z, 1);

    z[22239] = (z[s2] * z[s3]) * z[c1] + z[c3] * z[s1];
    z[22242] = z[c1] * z[c2];
    z[22245] = ((-z[s2]) * z[c3]) * z[c1] + z[s3] * z[s1];
    frame_a_row(z, 3, 13424, 2);
    z[22010] = z[18180];
    z[22166] = z[22010] + z[10077];
    chassis_points(z, 2);

    z[22240] = (-z[s3]) * z[c2];
    z[22246] = z[c2] * z[c3];
    frame_a_row(z, 3, 13424, 3);
    z[22011] = z[18185];
    z[22167] = z[22011] + z[10078];
    chassis_points(z, 3);

    /* The shaft vector in frame a, r_rel_ab. */
    z[25439] = in_frame_a(z, 36526, 3);
    frame_a_row1(z, 1);
    frame_a_row1(z, 2);
    frame_a_row1(z, 3);
    z[25437] = in_frame_a(z, 36526, 1);
    frame_a_row(z, 2, 13421, 1);
    frame_a_row(z, 2, 13421, 2);
    frame_a_row(z, 2, 13421, 3);
    z[25438] = in_frame_a(z, 36526, 2);
}

void body_velocities(qel_t* qel) {
    const zvec z(qel);
    const int w = kBodyRate;
    /* Velocity and angle-rate states from their start values; the body's
     * angular velocity from the angle rates. */
    z[22012] = z[19817];
    z[21953] = z[22012];
    z[32361] = z[21953];
    z[22020] = z[20900];
    z[21961] = z[22020];
    z[22018] = z[20898];
    z[21959] = z[22018];
    z[31791] = z[21959] * z[s2] + z[21961];
    z[w + 1] = z[31791];
    z[22019] = z[20899];
    z[21960] = z[22019];
    z[31792] = (z[c2] * z[c3]) * z[21959] + z[s3] * z[21960];
    z[w + 2] = z[31792];
    z[35936] = cross(z, w, 12417, 1);
    z[31790] = z[c3] * z[21960] - (z[s3] * z[c2]) * z[21959];
    z[w] = z[31790];
    z[35937] = cross(z, w, 12417, 2);
    z[35938] = cross(z, w, 12417, 3);

    /* First components along both chains, each link after its w x r. */
    link_velocity(z, kLinks[0], 1);
    for (int n = 1; n < 8; ++n) {
        link_cross(z, kLinks[n]);
        link_velocity(z, kLinks[n], 1);
    }
    z[35954] = z[33262] - z[34253];

    z[22013] = z[19818];
    z[21954] = z[22013];
    z[32362] = z[21954];
    for (const chassis_link& l : kLinks) link_velocity(z, l, 2);
    z[35955] = z[33266] - z[34254];

    z[22014] = z[19822];
    z[21955] = z[22014];
    z[32363] = z[21955];
    for (const chassis_link& l : kLinks) link_velocity(z, l, 3);
    z[35956] = z[33270] - z[34255];

    /* The rate of r_rel_ab: the relative velocity of the shaft's ends in
     * frame a, less frame a's rotation (w in frame a is wa). */
    const int wa = 25483, rho = 37617, dv = 35954;
    z[wa] = -0.44721359549995787 * z[w] + 0.894427190999916 * z[w + 2];
    z[35951] = z[36526];
    z[35952] = z[36527];
    z[35953] = z[36528];
    z[rho + 1] = in_frame_a(z, 35951, 2);
    z[wa + 1] = dot(z, 13421, w);
    z[rho] = in_frame_a(z, 35951, 1);
    z[34258] = (z[rho] * z[wa + 1] - z[rho + 1] * z[wa]) + row_dot(z, kFrameA, 3, dv);
    z[rho + 2] = in_frame_a(z, 35951, 3);
    z[wa + 2] = dot(z, 13424, w);
    z[34256] = (z[rho + 1] * z[wa + 2] - z[rho + 2] * z[wa + 1]) + row_dot(z, kFrameA, 1, dv);
    z[34257] = (z[rho + 2] * z[wa] - z[rho] * z[wa + 2]) + row_dot(z, kFrameA, 2, dv);
}

}  // namespace init01
}  // namespace zolmar5
