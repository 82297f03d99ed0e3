/* Initialization piece 12, steering: the steering wheel unit on end b of
 * the steering shaft (the column inertia's centre-of-mass frame, the
 * column's and the torque sensor's mount frames), the shaft's two joint
 * frames with their rates and the checks of its ends, the vectors of both
 * shaft ends turned by their revolute angles, the rack body and the front
 * stabilizer's first link bodies.
 *
 * The joint frames of the shaft are the derivative pieces' statements; the
 * initialization evaluates them unchanged. */
#include "Zolmar5_equ/derivatives_front_joint_forces.h"
#include "initialize_switch_and_latch_forms.h"
#include "initialize_front_suspension_after_solve.h"

namespace zolmar5 {
namespace init_11_12 {
namespace {

using front_forces::load3;
using front_forces::offset_rotated;
using front_forces::product;
using front_forces::rotated;
using front_forces::shifted;
using front_forces::store_product;
using front_forces::store_shifted;
using front_forces::transformed;

constexpr int kChassis = 22238, kChassisW = 22743;

/* ---- Steering column and torque sensor ----
 *
 * A mount with orientation Q and translation t joins frame 1 to frame 2 by
 * R_2 = Q R_1, r_2 = r_1 + R_1^T t, w_2 = Q w_1. Going back over a mount
 * takes Q^T and subtracts the translation. */

/* Element [i,j] of Q^T R_0: R_0[3,j] Q[3,i] + (Q[1,i] R_0[1,j] + R_0[2,j] Q[2,i]). */
inline double back_composed(const zvec& z, int Q, int R0, int i, int j) {
    return z[at(R0, 3, j)] * z[at(Q, 3, i)] +
           (z[at(Q, 1, i)] * z[at(R0, 1, j)] + z[at(R0, 2, j)] * z[at(Q, 2, i)]);
}

/* Component k of r_1 - R^T t: (r_1,k - t_1 R[1,k]) - (t_3 R[3,k] + R[2,k] t_2). */
inline double origin_back(const zvec& z, double r1, int R, int t, int k) {
    return (r1 - z[t] * z[at(R, 1, k)]) - (z[t + 2] * z[at(R, 3, k)] + z[at(R, 2, k)] * z[t + 1]);
}

/* Frame B of shaft end b and the steering wheel unit's parameters. */
enum : int {
    kRB = 25450, kWB = 25209, kOB = 25300,
    kInertiaQ = 7519, kInertiaW = 2168,
    kMountAQ = 15369, kMountAt = 18507, kMountBQ = 15381, kMountBt = 18517,
    kSensorBQ = 13403, kSensorBt = 13400, kSensorAQ = 13384, kSensorAt = 13381,
    /* results: inertia body frame, column X, mountB end Y, sensor S, W */
    kRCM = 25215, kWCM = 25224,
    kOX = 25231, kRX = 25234, kWX = 25243,
    kRY = 25249, kWY = 25258, kOY = 25264,
    kOS = 25267, kRS = 25273, kWS = 25282,
    kOW = 22046, kRW = 32347, kWW = 32356,
};

/* ---- Steering shaft checks ---- */

constexpr const char* kShaftEndsOppositeText =
    "Shaft end spin axes point in opposite directions:\n"
    "  flange_a.frame and flange_b.frame have their x-axes\n"
    "  pointing in opposite directions. This is due to the\n"
    "  parameter n defining the spin axis in nearby components.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";
constexpr const char* kShaftEndsCoincideText =
    "Shaft ends are at the same location:\n"
    " This is due to the mount points of the nearby components, verify that you have "
    "specified a proper geometry.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";

/* ---- Shaft ends ---- */

/* Component i (1-based) of a x b: a_j b_k - a_k b_j, (i, j, k) cyclic. */
inline double cross(const zvec& z, int a, int b, int i) {
    const int j = i % 3, k = (i + 1) % 3;
    return z[a + j] * z[b + k] - z[a + k] * z[b + j];
}

inline void store_cross(const zvec& z, int t, int a, int b) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = cross(z, a, b, i);
}

/* P^T v for the rotation P = e e^T + c (I - e e^T) - s [e x] of a revolute
 * end with unit axis e, cosine c and sine s: v given in the turned frame
 * resolved back, each component written before the next. */
inline void store_turned_back(const zvec& z, int t, int e, int c, int s, const vec3& v) {
    const double e1 = z[e], e2 = z[e + 1], e3 = z[e + 2];
    const double cs = z[c], sn = z[s];
    z[t] = ((e1 * e1 + cs * (1.0 - e1 * e1)) * v[1] + (e1 * e2 - e1 * e2 * cs - sn * e3) * v[2]) +
           (e1 * e3 - e1 * e3 * cs + sn * e2) * v[3];
    z[t + 1] = ((e1 * e2 - e1 * e2 * cs + sn * e3) * v[1] + (e2 * e2 + cs * (1.0 - e2 * e2)) * v[2]) +
               (e2 * e3 - e2 * e3 * cs - sn * e1) * v[3];
    z[t + 2] = ((e1 * e3 - e1 * e3 * cs - sn * e2) * v[1] + (e2 * e3 - e2 * e3 * cs + sn * e1) * v[2]) +
               (e3 * e3 + cs * (1.0 - e3 * e3)) * v[3];
}

/* ---- Rack and stabilizer links ---- */

/* The first link body of a front stabilizer linkage on its link frame a:
 * the revolute's rate copy, two chassis-fixed points, the centre of mass
 * with its velocity (through the link origin's velocity), orientation,
 * angular velocity and two points on the link. */
struct stabilizer_link {
    int rate, rate_copy;
    int o, d1, d2, point1, point2;
    int Ra, wa, oa, vo, wa_t, rl, wa_rl;
    int rcm, va[3], vcm, vcm_copy;
    int E, Tcm, wr[3], wcm;
    int wcm_count;    /* the right linkage's piece ends after two elements */
    int x1, p1, x2, p2; /* further link points (x1 < 0: none here) */
};

constexpr stabilizer_link kLeftLink = {
    32485, 25625, 25667, 17088, 17095, 25658, 25661,
    25613, 25689, 25670, 33298, 35209, 18554, 35212,
    25680, {33335, 33337, 33339}, 32486, 25683,
    7688, 25695, {2389, 2390, 2391}, 25704, 3,
    18557, 25707, 11294, 25610,
};

constexpr stabilizer_link kRightLink = {
    32489, 25812, 25854, 17174, 17181, 25845, 25848,
    25800, 25876, 25857, 33362, 35248, 18596, 35251,
    25867, {33390, 33392, 33394}, 32490, 25870,
    7740, 25882, {2479, 2480, -1}, 25891, 2,
    -1, -1, -1, -1,
};

void stabilizer_link_rows(const zvec& z, const stabilizer_link& L) {
    z[L.rate_copy] = z[L.rate];
    store_shifted(z, L.point1, kChassis, load3(z, L.d1), L.o);
    store_shifted(z, L.point2, kChassis, load3(z, L.d2), L.o);
    store_shifted(z, L.rcm, L.Ra, load3(z, L.rl), L.oa);
    const vec3 wt = load3(z, L.wa_t);
    const vec3 wrl = load3(z, L.wa_rl);
    for (int j = 1; j <= 3; ++j) {
        z[L.va[j - 1]] = shifted(z, L.Ra, j, wt, z[L.vo + j - 1]);
        z[L.vcm + j - 1] = shifted(z, L.Ra, j, wrl, z[L.va[j - 1]]);
        z[L.vcm_copy + j - 1] = z[L.vcm + j - 1];
    }
    store_product(z, L.Tcm, L.E, L.Ra);
    const vec3 w = load3(z, L.wa);
    for (int r = 1; r <= L.wcm_count; ++r) {
        z[L.wcm + r - 1] = offset_rotated(z, L.E, r, w, z[L.wr[r - 1]]);
    }
    if (L.x1 >= 0) {
        store_shifted(z, L.p1, L.Ra, load3(z, L.x1), L.oa);
        store_shifted(z, L.p2, L.Ra, load3(z, L.x2), L.oa);
    }
}

}  // namespace

void steering_column_frames(piece_frame& f) {
    const zvec& z = f.z;
    store_product(z, kRCM, kInertiaQ, kRB);
    const vec3 wB = load3(z, kWB);
    for (int i = 1; i <= 3; ++i) z[kWCM + i - 1] = offset_rotated(z, kInertiaQ, i, wB, z[kInertiaW + i - 1]);
    for (int i = 1; i <= 3; ++i) z[kWX + i - 1] = transformed(z, kMountAQ, i, wB);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) z[at(kRX, i, j)] = back_composed(z, kMountAQ, kRB, i, j);
    }
    for (int k = 1; k <= 3; ++k) z[kOX + k - 1] = origin_back(z, z[kOB + k - 1], kRX, kMountAt, k);
    const vec3 wX = load3(z, kWX);
    for (int i = 1; i <= 3; ++i) z[kWY + i - 1] = rotated(z, kMountBQ, i, wX);
    store_product(z, kRY, kMountBQ, kRX);
    const vec3 tB = load3(z, kMountBt);
    for (int k = 1; k <= 3; ++k) z[kOY + k - 1] = shifted(z, kRX, k, tB, z[kOX + k - 1]);
    z[25186] = z[25187] - z[10040];
    const vec3 wY = load3(z, kWY);
    for (int i = 1; i <= 3; ++i) z[kWS + i - 1] = transformed(z, kSensorBQ, i, wY);
    const vec3 wS = load3(z, kWS);
    for (int i = 1; i <= 3; ++i) z[kWW + i - 1] = rotated(z, kSensorAQ, i, wS);
    /* R_S column by column, each column followed by the element of R_W's
     * first row it completes; then R_W's other rows. */
    for (int j = 1; j <= 3; ++j) {
        for (int i = 1; i <= 3; ++i) z[at(kRS, i, j)] = back_composed(z, kSensorBQ, kRY, i, j);
        z[at(kRW, 1, j)] = product(z, kSensorAQ, kRS, 1, j);
    }
    for (int i = 2; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) z[at(kRW, i, j)] = product(z, kSensorAQ, kRS, i, j);
    }
    const vec3 tSA = load3(z, kSensorAt);
    for (int k = 1; k <= 3; ++k) {
        z[kOS + k - 1] = origin_back(z, z[kOY + k - 1], kRS, kSensorBt, k);
        z[kOW + k - 1] = shifted(z, kRS, k, tSA, z[kOS + k - 1]);
    }
}

void steering_shaft_frames(piece_frame& f) {
    const zvec& z = f.z;
    front_forces::steering_shaft_pinion_side(f);
    front_forces::steering_shaft_column_side(f);
    /* Both spin axes along the shaft, and the shaft of non-zero length. */
    assertion_site(f.qel, 12, z[21463] * z[21462] > 0.0, kShaftEndsOppositeText);
    assertion_site(f.qel, 13, z[25439] * z[25439] + (z[25437] * z[25437] + z[25438] * z[25438]) > 0.0,
                   kShaftEndsCoincideText);
    /* n_12 x a, a = (z25396, z25397, 0) in frame A's x-y plane. */
    z[25410] = (-z[25356]) * z[25397];
    z[25411] = z[25396] * z[25356];
    z[25412] = (-z[25355]) * z[25396] + z[25354] * z[25397];
}

void steering_shaft_end_vectors(piece_frame& f) {
    const zvec& z = f.z;
    constexpr int e2 = 25330, c2 = 37696, s2 = 37697, e3 = 25339, c3 = 37703, s3 = 37704;
    constexpr int p = 25413, a4 = 25360, y4 = 25370, n = 25357, k = 25404, m = 25416, q = 25401;
    store_cross(z, 25398, p, e2);
    z[25486] = 0.0;
    store_turned_back(z, 25384, e2, c2, s2, load3(z, 25398));
    store_turned_back(z, 25390, e2, c2, s2, load3(z, p));
    store_cross(z, 25419, n, k);
    store_cross(z, 25381, a4, y4);
    store_turned_back(z, 25387, e3, c3, s3, load3(z, q));
    store_turned_back(z, 25393, e3, c3, s3, load3(z, m));
}

void rack_and_stabilizer_links(piece_frame& f) {
    const zvec& z = f.z;
    /* The rack body, its frame a parallel to the chassis; its acceleration
     * from the torn block is the derivative of the rack speed. */
    z[21932] = z[33220];
    z[25498] = z[21932];
    store_shifted(z, 25538, kChassis, load3(z, 11250), 23933);
    const int va[3] = {33256, 33258, 33260};
    const vec3 wrl = load3(z, 35143);
    for (int k = 1; k <= 3; ++k) {
        z[32481 + k] = shifted(z, kChassis, k, wrl, z[va[k - 1]]);
        z[25540 + k] = z[32481 + k];
    }
    store_product(z, 25547, 7637, kChassis);
    const vec3 w = load3(z, kChassisW);
    for (int r = 1; r <= 3; ++r) z[25555 + r] = offset_rotated(z, 7637, r, w, z[2309 + r]);

    stabilizer_link_rows(z, kLeftLink);
    stabilizer_link_rows(z, kRightLink);
}

}  // namespace init_11_12
}  // namespace zolmar5
