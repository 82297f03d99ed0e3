/* Initialization piece 11, chassis: the rotation angles of the four wheel
 * hub frames relative to the chassis (axis sequence 3, 1, 2), the chassis
 * state sensor (a frame fixed to the chassis at an offset and turned by a
 * fixed rotation: position, velocity, acceleration, angles in the sequence
 * 1, 2, 3, angular velocity), the frames of the nine mass elements of the
 * chassis body, and the front-left lower arm with its three bars.
 *
 * Chassis frame: orientation R = z[22238..22246] (rows e0_x, e0_y, e0_z),
 * origin z[22165..22167] moving at z[32361..32363] and accelerating at
 * z[32629..32631], angular velocity w = z[22743..22745] and acceleration
 * z[22746..22748] in chassis coordinates. */
#include "initialize_switch_and_latch_forms.h"
#include "initialize_driver_and_dc_bus_calls.h"

namespace zolmar5 {
namespace init_11_12 {
namespace {

using front_forces::dot3_12;
using front_forces::load3;
using front_forces::offset_rotated;
using front_forces::product;
using front_forces::rotated;
using front_forces::shifted;
using front_forces::store_product;
using front_forces::store_shifted;
using front_forces::transformed;

constexpr int kR = 22238, kOrigin = 22165, kVelocity = 32361, kAcceleration = 32629;
constexpr int kW = 22743, kWDot = 22746;

/* Row i of the matrix at a times row j of the matrix at b. */
inline double rows(const zvec& z, int a, int i, int b, int j) {
    const int x = a + 3 * (i - 1), y = b + 3 * (j - 1);
    return (z[x] * z[y] + z[x + 1] * z[y + 1]) + z[x + 2] * z[y + 2];
}

/* Row i of the matrix at m times the vector v. */
inline double row_times(const zvec& z, int m, int i, const vec3& v) {
    const int x = m + 3 * (i - 1);
    return (z[x] * v[1] + z[x + 1] * v[2]) + z[x + 2] * v[3];
}

/* ---- Wheel frames ---- */

/* Wheel k's hub frame T (world to hub) and its angular velocity w_k; the
 * guess of the first angle and the side sign; the three angles and the
 * signed second and first angles; the permuted w_k, the copy of the
 * chassis w and that w in the world. */
struct wheel {
    int T, w, guess, sign;
    int a1, a2, a3, signed_a2, signed_a1;
    int w_copy, wc_copy, wc_world;
};

constexpr wheel kWheels[4] = {
    {32299, 32308, 201, 6201, 22416, 22413, 22415, 22414, 22417, 22418, 22421, 36016},
    {32311, 32320, 202, 6202, 22427, 22424, 22426, 22425, 22428, 22429, 22432, 36019},
    {32323, 32332, 203, 6203, 22438, 22435, 22437, 22436, 22439, 22440, 22443, 36022},
    {32335, 32344, 204, 6204, 22449, 22446, 22448, 22447, 22450, 22451, 22454, 36025},
};

void wheel_angles(piece11_frame& f, const wheel& k) {
    const zvec& z = f.z;
    z[k.w_copy] = z[k.w + 2];
    z[k.w_copy + 1] = z[k.w];
    z[k.w_copy + 2] = z[k.w + 1];
    for (int i = 0; i < 3; ++i) z[k.wc_copy + i] = z[kW + i];
    const vec3 wc = load3(z, k.wc_copy);
    for (int i = 1; i <= 3; ++i) z[k.wc_world + i - 1] = transformed(z, kR, i, wc);

    /* The hub frame with its axes taken in the order 3, 1, 2, relative to
     * the chassis: P R^T, and w_copy - P (R^T w) for its angular velocity. */
    const int permuted[3] = {k.T + 6, k.T, k.T + 3};
    angles_call call = begin_angles(f, 3.0, 1.0, 2.0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 1; j <= 3; ++j) call.record->T->var[3 * i + j - 1] = rows(z, permuted[i], 1, kR, j);
    }
    const vec3 world = load3(z, k.wc_world);
    for (int i = 0; i < 3; ++i) {
        call.record->w->var[i] = z[k.w_copy + i] - row_times(z, permuted[i], 1, world);
    }
    const double* a = finish_angles(f, call, z[k.guess]);
    z[k.a1] = a[0];
    z[k.a2] = a[1];
    z[k.a3] = a[2];
    z[k.signed_a2] = z[k.a2] * z[k.sign];
    z[k.signed_a1] = z[k.a1] * z[k.sign];
}

/* ---- Mass elements ---- */

/* Element offset r and w x r from the chassis origin, orientation Q and
 * added angular velocity q relative to the chassis; its position P, the
 * velocity U with its second variable V, orientation T and angular
 * velocity W. */
struct mass_element {
    int r, c, Q, q;
    int P, U, V, T, W;
};

constexpr mass_element kMassElements[9] = {
    {12613, 34602, 6232, 271, 22518, 32367, 22521, 22527, 22536}, /* driver seat */
    {12625, 34608, 6262, 293, 22545, 32370, 22548, 22554, 22563}, /* front passenger seat */
    {12637, 34614, 6292, 315, 22572, 32373, 22575, 22581, 22590}, /* rear left seat */
    {12649, 34620, 6322, 337, 22599, 32376, 22602, 22608, 22617}, /* rear middle seat */
    {12661, 34626, 6352, 359, 22626, 32379, 22629, 22635, 22644}, /* rear right seat */
    {12673, 34632, 6382, 381, 22653, 32382, 22656, 22662, 22671}, /* trunk */
    {12685, 34638, 6412, 403, 22680, 32385, 22683, 22689, 22698}, /* top */
    {12697, 34644, 6442, 425, 22707, 32388, 22710, 22716, 22725}, /* tank */
    {10344, 34650, 6470, 446, 22734, 32391, 22737, 22749, 22758}, /* body */
};

void mass_element_frames(const zvec& z, const mass_element& e) {
    store_shifted(z, e.P, kR, load3(z, e.r), kOrigin);
    const vec3 c = load3(z, e.c);
    for (int i = 1; i <= 3; ++i) {
        z[e.U + i - 1] = shifted(z, kR, i, c, z[kVelocity + i - 1]);
        z[e.V + i - 1] = z[e.U + i - 1];
    }
    store_product(z, e.T, e.Q, kR);
    const vec3 w = load3(z, kW);
    for (int i = 1; i <= 3; ++i) z[e.W + i - 1] = offset_rotated(z, e.Q, i, w, z[e.q + i - 1]);
}

/* ---- Front-left lower arm ---- */

constexpr arm_frame kLeftLowerArm = {23957, 22910, 22952, {32638, 32642, 32646}};
constexpr bar kLeftLowerBars[3] = {
    {10402, 14791, 14794, 6511, 538, 34665, 34662, 22862, 22838, {32637, 32641, 32645}, 32394,
     22841, 22850, 22859, 22868},
    {12767, 14804, 14807, 6539, 593, 34674, 34671, 22892, 22871, {32648, 32652, 32656}, 32397,
     22874, 22880, 22889, 22898},
    {12831, 14817, 14820, 6567, 648, 34692, 34689, 22925, 22901, {32660, 32662, 32664}, 32400,
     22904, 22913, 22922, 22931},
};

}  // namespace

void wheel_frame_angles(piece11_frame& f) {
    for (const wheel& k : kWheels) wheel_angles(f, k);
}

void chassis_state_sensor(piece11_frame& f) {
    const zvec& z = f.z;
    constexpr int Tp = 10230, rs = 12610, M = 22481, p = 22490, N = 34383, Omega = 22493;
    constexpr int c = 34596, v = 32364, d = 34599, e = 36645, a = 22478, q = 36028;
    /* sensor axes (rows of M = Tp R) and position p = rc + R^T rs */
    const vec3 s = load3(z, rs);
    for (int j = 1; j <= 3; ++j) {
        z[at(M, 1, j)] = product(z, Tp, kR, 1, j);
        z[p + j - 1] = shifted(z, kR, j, s, z[kOrigin + j - 1]);
    }
    z[22466] = dot3_12(load3(z, M), load3(z, p));
    for (int j = 1; j <= 3; ++j) z[at(M, 2, j)] = product(z, Tp, kR, 2, j);
    z[22467] = dot3_12(load3(z, M + 3), load3(z, p));
    for (int j = 1; j <= 3; ++j) z[at(M, 3, j)] = product(z, Tp, kR, 3, j);
    z[22468] = dot3_12(load3(z, M + 6), load3(z, p));

    /* velocity: c = w x rs, v = vc + R^T c, resolved along the sensor axes
     * (axis 1 at the highest entry) */
    z[c] = z[kW + 1] * z[rs + 2] - z[kW + 2] * z[rs + 1];
    z[c + 1] = z[kW + 2] * z[rs] - z[kW] * z[rs + 2];
    z[c + 2] = z[kW] * z[rs + 1] - z[kW + 1] * z[rs];
    const vec3 cv = load3(z, c);
    for (int j = 1; j <= 3; ++j) z[v + j - 1] = shifted(z, kR, j, cv, z[kVelocity + j - 1]);
    const vec3 vv = load3(z, v);
    z[22358] = row_times(z, M, 1, vv);
    z[22357] = row_times(z, M, 2, vv);
    z[22356] = row_times(z, M, 3, vv);
    for (int j = 0; j < 3; ++j) z[22472 + j] = z[v + j];

    /* acceleration: e = w x c + w' x rs + w x d, d = 0 the offset's rate */
    auto e_component = [&](int j, int k) {
        return ((z[kW + j] * z[c + k] - z[kW + k] * z[c + j]) +
                (z[kWDot + j] * z[rs + k] - z[kWDot + k] * z[rs + j])) +
               (z[kW + j] * z[d + k] - z[kW + k] * z[d + j]);
    };
    z[d + 2] = 0.0;
    z[d + 1] = 0.0;
    z[e] = e_component(1, 2);
    z[d] = 0.0;
    z[e + 1] = e_component(2, 0);
    z[e + 2] = e_component(0, 1);
    const vec3 ev = load3(z, e);
    for (int j = 1; j <= 3; ++j) z[a + j - 1] = shifted(z, kR, j, ev, z[kAcceleration + j - 1]);
    const vec3 av = load3(z, a);
    z[22355] = row_times(z, M, 1, av);
    z[22354] = row_times(z, M, 2, av);
    z[22353] = row_times(z, M, 3, av);
    for (int j = 0; j < 3; ++j) z[22475 + j] = z[v + j];

    /* N = M M, Omega = Tp w, q = -M^T Omega */
    store_product(z, N, M, M);
    const vec3 w = load3(z, kW);
    for (int i = 1; i <= 3; ++i) z[Omega + i - 1] = rotated(z, Tp, i, w);
    const vec3 Om = load3(z, Omega);
    for (int k = 1; k <= 3; ++k) z[q + k - 1] = -transformed(z, M, k, Om);

    /* The frame M applied twice, relative to the frame M: its angles. */
    angles_call call = begin_angles(f, 1.0, 2.0, 3.0);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) call.record->T->var[3 * (i - 1) + j - 1] = rows(z, N, i, M, j);
    }
    const vec3 qv = load3(z, q);
    for (int i = 1; i <= 3; ++i) {
        call.record->w->var[i - 1] = (row_times(z, M, i, Om) + Om[i]) + row_times(z, N, i, qv);
    }
    const double* angles = finish_angles(f, call, z[217]);
    z[22347] = angles[0];
    z[22348] = angles[1];
    z[22349] = angles[2];

    /* angular velocity: in the world, then in sensor coordinates */
    for (int k = 1; k <= 3; ++k) z[36030 + k] = transformed(z, M, k, Om);
    const vec3 ww = load3(z, 36031);
    for (int i = 1; i <= 3; ++i) z[22349 + i] = row_times(z, M, i, ww);
}

void chassis_mass_elements(piece11_frame& f) {
    const zvec& z = f.z;
    for (const mass_element& e : kMassElements) mass_element_frames(z, e);
    /* the chassis velocity relative to the parameter velocity, along e0_z */
    z[22772] = rotated(z, kR, 3, load3(z, 22769));
}

void front_left_lower_arm(piece11_frame& f) {
    const zvec& z = f.z;
    /* the lower inner joint's angular acceleration from the torn block */
    z[21928] = z[32632];
    z[22786] = z[21928];
    store_shifted(z, 22821, kR, load3(z, 12735), 22809);
    store_shifted(z, 22827, kR, load3(z, 12742), 22809);
    for (const bar& b : kLeftLowerBars) bar_rows(z, kLeftLowerArm, b);
    store_resolved(z, 36046, kLeftLowerArm.R, 22955);
    store_resolved(z, 36049, kLeftLowerArm.R, 22958);
}

}  // namespace init_11_12
}  // namespace zolmar5
