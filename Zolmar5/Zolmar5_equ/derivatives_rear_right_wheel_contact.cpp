/* Derivative piece 2, groups 5 to 7: the rear-right wheel (wheel_4). Its
 * hub frame from the upright, its contact point on the road surface with
 * the wheel, contact and road axes, the compression-profile grid of its
 * tread over the road's tangent plane with its sinusoidal unevenness, and
 * the centres of the deformed grid's cells. */
#include "derivatives_loop_closure_forms.h"
#include "derivatives_rear_right_rates_and_contact.h"

namespace zolmar5 {

using namespace d12;

namespace {

/* Texts of the grid's checked operations, one per grid point [i,j] in
 * the order k = 3·(i − 1) + (j − 1). */
#define CP "vehicle.chassis.wheel_4.contact.resultingContactPoint.geometric.compressionProfile"
// Entry k must describe the point that ground_height computes for the same k; entry 7, for
// example, is [3,2], since 3·2 + 1 = 7. The leading index 1 is the coordinate along the road's
// first axis, held at z[31397 + k].
const char* const kLongitudinalDivision[15] = {
    "6.283185307179586 * " CP ".r1_G_grid[1,1,1] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,1,2] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,1,3] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,2,1] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,2,2] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,2,3] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,3,1] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,3,2] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,3,3] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,4,1] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,4,2] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,4,3] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,5,1] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,5,2] / ground.longitudinal_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[1,5,3] / ground.longitudinal_wavelength",
};
// Each sine text repeats the division text of the same k as its argument, because ground_height
// feeds that quotient straight into the sine. A change to one table has to be carried into the
// other.
const char* const kLongitudinalSine[15] = {
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,1,1] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,1,2] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,1,3] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,2,1] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,2,2] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,2,3] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,3,1] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,3,2] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,3,3] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,4,1] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,4,2] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,4,3] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,5,1] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,5,2] / ground.longitudinal_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[1,5,3] / ground.longitudinal_wavelength)",
};
// Leading index 2 is the second road coordinate, held at z[31412 + k], with its own wavelength in
// z[5908].
const char* const kLateralDivision[15] = {
    "6.283185307179586 * " CP ".r1_G_grid[2,1,1] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,1,2] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,1,3] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,2,1] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,2,2] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,2,3] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,3,1] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,3,2] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,3,3] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,4,1] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,4,2] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,4,3] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,5,1] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,5,2] / ground.lateral_wavelength",
    "6.283185307179586 * " CP ".r1_G_grid[2,5,3] / ground.lateral_wavelength",
};
const char* const kLateralSine[15] = {
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,1,1] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,1,2] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,1,3] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,2,1] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,2,2] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,2,3] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,3,1] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,3,2] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,3,3] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,4,1] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,4,2] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,4,3] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,5,1] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,5,2] / ground.lateral_wavelength)",
    "sin(6.283185307179586 * " CP ".r1_G_grid[2,5,3] / ground.lateral_wavelength)",
};
// The two squares are the third and first wheel-plane components of the ground point, r3 and r1 in
// deformed_point. Component 2 lies along the spin axis and does not enter the radial distance.
const char* const kRadialRoot[15] = {
    "sqrt(" CP ".r1_C_grid[3,1,1] ^ 2 + " CP ".r1_C_grid[1,1,1] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,1,2] ^ 2 + " CP ".r1_C_grid[1,1,2] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,1,3] ^ 2 + " CP ".r1_C_grid[1,1,3] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,2,1] ^ 2 + " CP ".r1_C_grid[1,2,1] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,2,2] ^ 2 + " CP ".r1_C_grid[1,2,2] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,2,3] ^ 2 + " CP ".r1_C_grid[1,2,3] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,3,1] ^ 2 + " CP ".r1_C_grid[1,3,1] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,3,2] ^ 2 + " CP ".r1_C_grid[1,3,2] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,3,3] ^ 2 + " CP ".r1_C_grid[1,3,3] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,4,1] ^ 2 + " CP ".r1_C_grid[1,4,1] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,4,2] ^ 2 + " CP ".r1_C_grid[1,4,2] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,4,3] ^ 2 + " CP ".r1_C_grid[1,4,3] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,5,1] ^ 2 + " CP ".r1_C_grid[1,5,1] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,5,2] ^ 2 + " CP ".r1_C_grid[1,5,2] ^ 2)",
    "sqrt(" CP ".r1_C_grid[3,5,3] ^ 2 + " CP ".r1_C_grid[1,5,3] ^ 2)",
};
// The minus sign belongs to the third component, so the angle is zero for a point straight below
// the wheel centre.
const char* const kAngleAtan2[15] = {
    "atan2(" CP ".r1_C_grid[1,1,1], - " CP ".r1_C_grid[3,1,1])",
    "atan2(" CP ".r1_C_grid[1,1,2], - " CP ".r1_C_grid[3,1,2])",
    "atan2(" CP ".r1_C_grid[1,1,3], - " CP ".r1_C_grid[3,1,3])",
    "atan2(" CP ".r1_C_grid[1,2,1], - " CP ".r1_C_grid[3,2,1])",
    "atan2(" CP ".r1_C_grid[1,2,2], - " CP ".r1_C_grid[3,2,2])",
    "atan2(" CP ".r1_C_grid[1,2,3], - " CP ".r1_C_grid[3,2,3])",
    "atan2(" CP ".r1_C_grid[1,3,1], - " CP ".r1_C_grid[3,3,1])",
    "atan2(" CP ".r1_C_grid[1,3,2], - " CP ".r1_C_grid[3,3,2])",
    "atan2(" CP ".r1_C_grid[1,3,3], - " CP ".r1_C_grid[3,3,3])",
    "atan2(" CP ".r1_C_grid[1,4,1], - " CP ".r1_C_grid[3,4,1])",
    "atan2(" CP ".r1_C_grid[1,4,2], - " CP ".r1_C_grid[3,4,2])",
    "atan2(" CP ".r1_C_grid[1,4,3], - " CP ".r1_C_grid[3,4,3])",
    "atan2(" CP ".r1_C_grid[1,5,1], - " CP ".r1_C_grid[3,5,1])",
    "atan2(" CP ".r1_C_grid[1,5,2], - " CP ".r1_C_grid[3,5,2])",
    "atan2(" CP ".r1_C_grid[1,5,3], - " CP ".r1_C_grid[3,5,3])",
};
// The angle named here is the one deformed_point stores at z[31256 + k] just before taking its
// sine.
const char* const kAngleSine[15] = {
    "sin(" CP ".r_S_grid[1,1,1])",
    "sin(" CP ".r_S_grid[1,1,2])",
    "sin(" CP ".r_S_grid[1,1,3])",
    "sin(" CP ".r_S_grid[1,2,1])",
    "sin(" CP ".r_S_grid[1,2,2])",
    "sin(" CP ".r_S_grid[1,2,3])",
    "sin(" CP ".r_S_grid[1,3,1])",
    "sin(" CP ".r_S_grid[1,3,2])",
    "sin(" CP ".r_S_grid[1,3,3])",
    "sin(" CP ".r_S_grid[1,4,1])",
    "sin(" CP ".r_S_grid[1,4,2])",
    "sin(" CP ".r_S_grid[1,4,3])",
    "sin(" CP ".r_S_grid[1,5,1])",
    "sin(" CP ".r_S_grid[1,5,2])",
    "sin(" CP ".r_S_grid[1,5,3])",
};
// The cosines are taken later than the sines, in cell_centres_group, from the same stored angles.
const char* const kAngleCosine[15] = {
    "cos(" CP ".r_S_grid[1,1,1])",
    "cos(" CP ".r_S_grid[1,1,2])",
    "cos(" CP ".r_S_grid[1,1,3])",
    "cos(" CP ".r_S_grid[1,2,1])",
    "cos(" CP ".r_S_grid[1,2,2])",
    "cos(" CP ".r_S_grid[1,2,3])",
    "cos(" CP ".r_S_grid[1,3,1])",
    "cos(" CP ".r_S_grid[1,3,2])",
    "cos(" CP ".r_S_grid[1,3,3])",
    "cos(" CP ".r_S_grid[1,4,1])",
    "cos(" CP ".r_S_grid[1,4,2])",
    "cos(" CP ".r_S_grid[1,4,3])",
    "cos(" CP ".r_S_grid[1,5,1])",
    "cos(" CP ".r_S_grid[1,5,2])",
    "cos(" CP ".r_S_grid[1,5,3])",
};

/* The constant rotation inside the upright's hub (0.3 degrees about the
 * third axis, then −1.5 degrees about the new first axis). */
constexpr double kHubTilt[3][3] = {
    {0.9999862922474267, 0.005235963831419592, 0.0},
    {-0.005234169597385679, 0.9996436219202884, -0.026176948307873208},
    {-0.0001370615545569644, 0.026176589480742682, 0.9996573249755573}};

// Positions in z where each matrix or vector starts. The orientations build on each other: kUh
// comes from kTup, kBear from kP and kUh, and the hub frame from kQ and kBear, so within a column
// they must be filled in that order.
constexpr int kTup = 28424, kUh = 27583, kBear = 32335, kP = 14022, kQ = 14464, kS = 14461;
/* Rows of the hub frame's orientation, stored apart. */
constexpr int kHrow[3] = {31180, 31168, 31165};

/* Element [r][c] of the upright hub's orientation F·T_up. */
void hub_orientation(const zvec& z, int r, int c) {
    // Rows and columns are counted from 1 here, while the table counts from 0.
    const double* f = kHubTilt[r - 1];
    // The first row of the tilt ends in 0.0, so its third product is left out; the result is
    // 0.99998629·T[1][c] + 0.00523596·T[2][c]. If the tilt ever gets a nonzero element there, this
    // branch has to go.
    if (r == 1) {
        z[el(kUh, 1, c)] = f[0] * z[el(kTup, 1, c)] + f[1] * z[el(kTup, 2, c)];
    } else {
        z[el(kUh, r, c)] = (f[0] * z[el(kTup, 1, c)] + f[1] * z[el(kTup, 2, c)]) + f[2] * z[el(kTup, 3, c)];
    }
}
/* Element [r][c] of Qᵀ·B, the hub frame's orientation. */
void hub_frame(const zvec& z, int r, int c) {
    // The three rows do not lie next to each other in z, so the row start comes from kHrow. The
    // transpose shows in the indices: row r of the result reads column r of kQ.
    z[kHrow[r - 1] + c - 1] = (z[el(kQ, 1, r)] * z[el(kBear, 1, c)] + z[el(kQ, 2, r)] * z[el(kBear, 2, c)]) +
                              z[el(kQ, 3, r)] * z[el(kBear, 3, c)];
}
/* The chain from the upright out to the hub bearing, component k. */
constexpr int kChain[6][4] = {
    /* point, from, frame, offset */
    {27655, 28019, kTup, 12079}, {28421, 27655, kTup, 14003}, {27598, 28421, kTup, 11944},
    {27574, 27598, kUh, 11937},  {27613, 27574, kUh, 14041},  {22410, 27613, kUh, 14019}};
// Each link starts from the point the previous link produced, so links must run in ascending
// order, and a split run must continue where the last one stopped. Component k of a link also
// needs its frame's orientation beforehand.
void hub_chain(const zvec& z, int first, int last, int k) {
    for (int i = first; i <= last; ++i) chain(z, kChain[i][0], kChain[i][1], kChain[i][2], kChain[i][3], k);
}
/* The wheel centre: the bearing's origin walked back over the rotational
 * mount's offset. */
void wheel_centre(const zvec& z, int k) {
    // For k = 1 this starts from z[22410], the end point of the last chain link, and writes
    // z[31667], where the road contact later loads the wheel centre. Column k of all three hub
    // frame rows must be ready, because the offset is given in hub frame axes.
    z[31666 + k] = (z[22409 + k] - z[kHrow[0] + k - 1] * z[kS]) -
                   (z[kHrow[1] + k - 1] * z[kS + 1] + z[kHrow[2] + k - 1] * z[kS + 2]);
}

// Works column by column: upright hub, bearing, hub frame, then the matching component of the
// point chain and the wheel centre. The statements are interleaved, but each reads only values
// that are already filled. The hub angle in z[31717] must be set before this group starts.
void hub_frame_group(qel_t* qel, const zvec& z) {
    z[31719] = qel_cos_equation(qel, z[31717], "cos(vehicle.chassis.wheel_4.hub.rev.angle)");
    z[31718] = -qel_sin_equation(qel, z[31717], "sin(vehicle.chassis.wheel_4.hub.rev.angle)");
    // Columns 1 and 2 are completed up to the bearing before any point is computed, since the
    // first two components of the chain depend on them. Hub frame rows 2 and 3 follow later, just
    // ahead of the wheel centre component that reads them.
    for (int c = 1; c <= 2; ++c) {
        for (int r = 1; r <= 3; ++r) hub_orientation(z, r, c);
        for (int r = 1; r <= 3; ++r) mat_mul(z, kBear, kP, kUh, r, c);
        hub_frame(z, 1, c);
    }
    hub_chain(z, 0, 5, 1);
    hub_frame(z, 2, 1);
    hub_frame(z, 3, 1);
    wheel_centre(z, 1);
    hub_chain(z, 0, 5, 2);
    hub_frame(z, 2, 2);
    hub_frame(z, 3, 2);
    wheel_centre(z, 2);
    // Links 0 to 2 use the upright's orientation and can run now. Links 3 to 5 use kUh, whose
    // third column is only filled by the next statement, which is why the chain is split here.
    hub_chain(z, 0, 2, 3);
    for (int r = 1; r <= 3; ++r) hub_orientation(z, r, 3);
    hub_chain(z, 3, 5, 3);
    for (int r = 1; r <= 3; ++r) mat_mul(z, kBear, kP, kUh, r, 3);
    for (int r = 1; r <= 3; ++r) hub_frame(z, r, 3);
    wheel_centre(z, 3);
}

/* The array record's sizes and storage, set just before a call. */
qel_array_t* bind(derivatives_2_arrays_t* a, int which, double* storage, int d0, int d1 = 0,
                  int d2 = 0) {
    // The record points into the same structure for its sizes, and the callers pass storage from
    // it too, so a copied structure would still refer to the original. Dimension and element
    // counts are not touched here; they come from the entry function, so the extents must multiply
    // to that count, as 3·5·3 = 45 does for the grid.
    qel_array_t* r = &a->record[which];
    a->size[which][0] = d0;
    a->size[which][1] = d1;
    a->size[which][2] = d2;
    r->size = a->size[which];
    r->var = storage;
    // Returning the record lets a call bind its arguments in place. Their evaluation order is
    // unspecified in C++, so a single call must not bind the same record twice.
    return r;
}

/* A unit vector by guarded normalisation of t = x × y: the length, then
 * each component divided by the length evaluated anew, or by 1e-13 when
 * the length is below it (or NaN). */
struct unit_cross_t {
    // All five are positions in z: the two operands, the raw cross product, its length and the
    // normalised result.
    int x, y, t, length, result;
    const char* root_text;
    const char* div_text[3];
};
// Expands to the last two initialisers of unit_cross_t, the root text and the three quotient
// texts, so it must stay last in the braces. The arguments have to be string literals, as they are
// joined by adjacency.
#define UNIT_TEXTS(a, b, c)                                                              \
    "sqrt(" a " * " a " + " b " * " b " + " c " * " c ")",                             \
    {                                                                                    \
        a " / sqrt(" a " * " a " + " b " * " b " + " c " * " c ")",                    \
            b " / sqrt(" a " * " a " + " b " * " b " + " c " * " c ")",                \
            c " / sqrt(" a " * " a " + " b " * " b " + " c " * " c ")"                 \
    }
// The wheel axes are W1 (rolling), W2 (spin) and W3 (up); the contact axes are W1, C2 and C3. W2
// has the same position as the first hub frame row in kHrow, so hub_frame already fills it and
// nothing copies it.
constexpr int kW1 = 31177, kW2 = 31180, kW3 = 31183, kNormal = 31174, kC2 = 31171, kC3 = 31208;
// The road axes are the three rows of one 3×3 result stored in a single block of nine from kR1, so
// these positions must stay three apart. M1 takes wheel axes to contact axes, M2 contact axes to
// road axes.
constexpr int kR1 = 31301, kR2 = 31304, kR3 = 31307, kM1 = 31310, kM2 = 31319;
// Spin axis times road normal: with (0, 1, 0) and (0, 0, 1) the result is (1, 0, 0), a direction
// lying both in the wheel plane and in the road's tangent plane.
const unit_cross_t kRolling = {kW2, kNormal, 34581, 37823, kW1,
                               UNIT_TEXTS("temp_00025496", "temp_00025497", "temp_00025498")};
// Needs the rolling direction first. W1 × W2 completes a right-handed set that tilts with the
// wheel, unlike the contact axes, which follow the road normal.
const unit_cross_t kWheelUp = {kW1, kW2, 34587, 37825, kW3,
                               UNIT_TEXTS("temp_00025592", "temp_00025593", "temp_00025594")};
// Normal times rolling direction lies in the tangent plane, so C2 differs from the spin axis W2 as
// soon as the wheel is cambered.
const unit_cross_t kContactLateral = {kNormal, kW1, 34584, 37824, kC2,
                                      UNIT_TEXTS("temp_00025544", "temp_00025545", "temp_00025546")};
// As W1 is perpendicular to the normal, this gives back the normal's direction at unit length, up
// to rounding.
const unit_cross_t kContactUp = {kW1, kC2, 34434, 37751, kC3,
                                 UNIT_TEXTS("temp_00015581", "temp_00015582", "temp_00015583")};

// The operands must already be in z, so the calls have an order: rolling direction first, then
// wheel up and contact lateral, and contact up last.
void unit_cross(qel_t* qel, const zvec& z, const unit_cross_t& u) {
    cross3(z, u.t, u.x, u.y);
    const int t = u.t;
    z[u.length] = qel_sqrt_equation(qel, dot(z, t, t), u.root_text);
    for (int c = 0; c < 3; ++c) {
        // The divisor below repeats the expression whose value is tested here, so the test covers
        // it too. With parallel operands the cross product is zero and the other branch yields a
        // zero vector; a product of length 5e-14 yields one of length 0.5, so the result is not a
        // unit vector there.
        if (z[u.length] >= 1e-13) {
            z[u.result + c] = qel_divide_equation(qel, z[t + c], qel_sqrt_equation(qel, dot(z, t, t), u.root_text),
                                                  u.div_text[c]);
        } else {
            z[u.result + c] = z[t + c] / 1e-13;
        }
    }
}

/* Steps 1 to 3 of a grid point: the tread point relative to the contact
 * point along the contact axes. */
void tread_point(const zvec& z, int k, int r) {
    constexpr int d = 31201, g = 18033;
    // Adding d to the third wheel coordinate moves the origin from the wheel centre to the contact
    // point. With d = 0.30, a tread point at −0.32 and aligned axes, the third component becomes
    // −0.02, so the undeformed tread reaches 0.02 below the contact point. Row r of M1 must be
    // complete.
    z[31337 + 15 * (r - 1) + k] = (z[el(kM1, r, 1)] * z[g + k] + z[el(kM1, r, 2)] * z[g + 15 + k]) +
                                  z[el(kM1, r, 3)] * (z[d] + z[g + 30 + k]);
}
/* Steps 4 and 5: its road coordinates. */
void road_coordinate(const zvec& z, int k, int r, int origin) {
    // The caller has to pair r with its origin, u for row 1 and v for row 2. All three components
    // of the tread point are read, so tread_point must have run for each r.
    z[31397 + 15 * (r - 1) + k] = (z[origin] + z[el(kM2, r, 1)] * z[31337 + k]) +
                                  (z[el(kM2, r, 2)] * z[31352 + k] + z[el(kM2, r, 3)] * z[31367 + k]);
}
/* Steps 7 to 9: the ground point relative to the contact point along the
 * contact axes, s = M2ᵀ·(x − u, y − v, h). */
void ground_point(const zvec& z, int k, int c) {
    // Subtracting u and v undoes the origin added in road_coordinate, and the height replaces the
    // tread point's own distance from the tangent plane. Column c of M2 is read, the transpose of
    // the use in road_coordinate.
    z[31442 + 15 * (c - 1) + k] = (z[el(kM2, 1, c)] * (z[31397 + k] - z[31663]) +
                                   z[el(kM2, 2, c)] * (z[31412 + k] - z[31664])) +
                                  z[el(kM2, 3, c)] * z[31427 + k];
}
/* Step 16 (and the cell group's lateral positions): M1ᵀ·s, component 2. */
void lateral_position(const zvec& z, int k) {
    // The shift d acts along W3 only, so the lateral component needs no correction, unlike the
    // third one in deformed_point.
    z[31271 + k] = (z[el(kM1, 1, 2)] * z[31442 + k] + z[el(kM1, 2, 2)] * z[31457 + k]) +
                   z[el(kM1, 3, 2)] * z[31472 + k];
}

/* Step 6: the ground's height over the road's tangent plane. */
void ground_height(qel_t* qel, const zvec& z, int k) {
    // The amplitude z[5906] enters only this factor, so the product of both sines carries it once.
    // At a quarter wavelength in both directions both sines are 1 and the height equals z[5906].
    const double hx =
        z[5906] * qel_sin_equation(qel,
                                   qel_divide_equation(qel, 6.283185307179586 * z[31397 + k], z[5907],
                                                       kLongitudinalDivision[k]),
                                   kLongitudinalSine[k]);
    const double hy = qel_sin_equation(
        qel, qel_divide_equation(qel, 6.283185307179586 * z[31412 + k], z[5908], kLateralDivision[k]),
        kLateralSine[k]);
    z[31427 + k] = hy * hx;
}
/* Steps 10 to 15: the ground point in the wheel plane, its compression,
 * angle and radial distance. */
void deformed_point(qel_t* qel, const zvec& z, int k) {
    constexpr int d = 31201, R = 19236;
    const int s1 = 31442 + k, s2 = 31457 + k, s3 = 31472 + k, r1 = 31487 + k, r3 = 31502 + k;
    // Subtracting d moves the origin back from the contact point to the wheel centre, the reverse
    // of tread_point. A point below the centre therefore has a negative r3.
    z[r3] = (z[el(kM1, 1, 3)] * z[s1] + z[el(kM1, 2, 3)] * z[s2]) + (z[el(kM1, 3, 3)] * z[s3] - z[d]);
    z[r1] = (z[el(kM1, 1, 1)] * z[s1] + z[el(kM1, 2, 1)] * z[s2]) + z[el(kM1, 3, 1)] * z[s3];
    // Compression is the point's undeformed radius less the ground's distance from the centre in
    // the wheel plane. With radius 0.33, r1 = 0.03 and r3 = −0.30 the distance is about 0.3015 and
    // the compression about 0.0285. It turns negative where the ground lies beyond the tread, and
    // is not clipped here.
    z[31211 + k] = z[R + k] - qel_sqrt_equation(qel, z[r1] * z[r1] + z[r3] * z[r3], kRadialRoot[k]);
    // This gives the radial distance back from the compression, so it follows the line above and
    // would change with it if the compression were ever limited.
    z[31286 + k] = z[R + k] - z[31211 + k];
    z[31256 + k] = qel_atan2_equation(qel, z[r1], -z[r3], kAngleAtan2[k]);
    // Sine of the angle times the radial distance is the longitudinal position. In the example
    // above the angle is about 0.0997 and the product 0.03, which is r1 again.
    z[31226 + k] = qel_sin_equation(qel, z[31256 + k], kAngleSine[k]) * z[31286 + k];
}

// Goes from the wheel centre and spin axis to the contact point, then to the wheel, road and
// contact axes and the two matrices between them. It also starts grid point 0, and leaves two
// elements of M2 for compression_grid_group to fill.
void road_contact_group(qel_t* qel, const zvec& z, derivatives_2_arrays_t* a) {
    typedef derivatives_2_arrays_t A;
    void* road = qel->ext_objs[1];
    constexpr int u = 31663, v = 31664, d = 31201;

    /* The contact point in the wheel plane: from the wheel centre, in the
     * plane normal to the spin axis. */
    z.load(a->point, 31667, 3);
    z.load(a->plane_normal, kW2, 3);
    func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(
        qel, bind(a, A::kPoint, a->point, 3), bind(a, A::kPlaneNormal, a->plane_normal, 3), 4.0, road,
        bind(a, A::kContact, a->contact, 3));
    // The result holds two road coordinates and then the distance d between wheel centre and
    // contact point; the road calls below are evaluated at this u and v.
    z[u] = a->contact[0];
    z[v] = a->contact[1];
    z[d] = a->contact[2];
    func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, 4.0, z[u], z[v],
                                                       bind(a, A::kRoadNormal, a->road_normal, 3));
    // The normal must be in z before the axes are built, since the rolling direction and the
    // contact lateral axis take it as an operand.
    z.store(kNormal, a->road_normal, 3);

    unit_cross(qel, z, kRolling);
    unit_cross(qel, z, kWheelUp);
    // Element [r][c] of M1 is the dot product of contact axis r and wheel axis c. Both sets share
    // W1, so the first row is built from wheel axes alone.
    z[el(kM1, 1, 3)] = dot(z, kW1, kW3);

    /* The road axes at the contact point from the tangent along u and the
     * normal. */
    func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road, 4.0, z[u], z[v],
                                                       bind(a, A::kRoadTangent, a->road_tangent, 3));
    z.store(36636, a->road_tangent, 3);
    func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, 4.0, z[u], z[v],
                                                       bind(a, A::kRoadNormal2, a->road_normal2, 3));
    z.store(36639, a->road_normal2, 3);
    z.load(a->axis_x, 36636, 3);
    z.load(a->axis_z, 36639, 3);
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(
        qel, bind(a, A::kAxisX, a->axis_x, 3), bind(a, A::kAxisZ, a->axis_z, 3),
        bind(a, A::kRoadAxes, a->road_axes, 3, 3));
    z.store(kR1, a->road_axes, 9);

    /* The wheel-to-contact and contact-to-road matrices, and the first
     * grid point's tread point in contact and road coordinates. */
    z[el(kM2, 1, 1)] = dot(z, kR1, kW1);
    z[el(kM1, 1, 1)] = dot(z, kW1, kW1);
    z[el(kM1, 1, 2)] = dot(z, kW1, kW2);
    // The first row of M1 is now complete, which is all that component 1 of the tread point needs.
    // Components 2 and 3 wait in the same way for C2 and C3.
    tread_point(z, 0, 1);
    unit_cross(qel, z, kContactLateral);
    z[el(kM2, 1, 2)] = dot(z, kR1, kC2);
    z[el(kM1, 2, 1)] = dot(z, kC2, kW1);
    z[el(kM1, 2, 2)] = dot(z, kC2, kW2);
    z[el(kM1, 2, 3)] = dot(z, kC2, kW3);
    tread_point(z, 0, 2);
    unit_cross(qel, z, kContactUp);
    z[el(kM2, 1, 3)] = dot(z, kR1, kC3);
    z[el(kM1, 3, 1)] = dot(z, kC3, kW1);
    z[el(kM1, 3, 2)] = dot(z, kC3, kW2);
    z[el(kM1, 3, 3)] = dot(z, kC3, kW3);
    tread_point(z, 0, 3);
    // Possible only now that the first row of M2 and all three components of tread point 0 exist.
    road_coordinate(z, 0, 1, u);
    z[el(kM2, 2, 1)] = dot(z, kR2, kW1);
    z[el(kM2, 2, 2)] = dot(z, kR2, kC2);
    z[el(kM2, 2, 3)] = dot(z, kR2, kC3);
    road_coordinate(z, 0, 2, v);
    // Elements [3][2] and [3][3] follow in compression_grid_group, which must therefore run after
    // this group.
    z[el(kM2, 3, 1)] = dot(z, kR3, kW1);
}

void compression_grid_group(qel_t* qel, const zvec& z) {
    /* Grid point [1,1] completes the contact-to-road matrix on the way. */
    ground_height(qel, z, 0);
    // Column 1 of M2 is complete at this point. Each further component waits for the element of
    // row 3 filled just before it.
    ground_point(z, 0, 1);
    z[el(kM2, 3, 2)] = dot(z, kR3, kC2);
    ground_point(z, 0, 2);
    z[el(kM2, 3, 3)] = dot(z, kR3, kC3);
    ground_point(z, 0, 3);
    deformed_point(qel, z, 0);
    // Both matrices are complete from here on, so the remaining 14 points run the same steps in a
    // plain loop. Within a point the order is fixed: tread point, road coordinates, height, ground
    // point, deformed point.
    for (int k = 1; k < 15; ++k) {
        for (int r = 1; r <= 3; ++r) tread_point(z, k, r);
        road_coordinate(z, k, 1, 31663);
        road_coordinate(z, k, 2, 31664);
        ground_height(qel, z, k);
        for (int c = 1; c <= 3; ++c) ground_point(z, k, c);
        deformed_point(qel, z, k);
    }
    // Only points 0 to 10 are done here; cell_centres_group does 11 to 14, so the two ranges must
    // be changed together to cover all 15.
    for (int k = 0; k <= 10; ++k) lateral_position(z, k);
}

void cell_centres_group(qel_t* qel, const zvec& z, derivatives_2_arrays_t* a) {
    typedef derivatives_2_arrays_t A;
    for (int k = 11; k <= 14; ++k) lateral_position(z, k);
    for (int k = 0; k < 15; ++k) {
        // Cosine of the angle times the negative radial distance is the height relative to the
        // wheel centre, −0.30 in the example of deformed_point. It reads the angle and distance
        // stored there for every point.
        z[31241 + k] = qel_cos_equation(qel, z[31256 + k], kAngleCosine[k]) * (-z[31286 + k]);
    }
    /* The deformed grid {3, 5, 3}: along w1, along w2, along w3. */
    z.load(a->grid, 31226, 15);
    z.load(a->grid + 15, 31271, 15);
    z.load(a->grid + 30, 31241, 15);
    // Averaging each 2×2 set of neighbouring points turns the 5×3 points into 4×2 cells, with
    // three coordinates each: 3·4·2 = 24 values.
    func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(
        qel, bind(a, A::kGrid, a->grid, 3, 5, 3), bind(a, A::kCells, a->cells, 3, 4, 2));
    z.store(31525, a->cells, 24);
}

}  // namespace

// The groups pass their results to each other through z and must run in this order; the array
// records only serve the external calls. The linkage step has to come first, because it supplies
// the hub angle.
void derivatives_2_rear_right_wheel(qel_t* qel, derivatives_2_arrays_t* arrays) {
    // The view is handed on as a const reference, yet its elements are written through it, so
    // const in the helpers' signatures does not mean that z stays unchanged.
    const zvec z(qel);
    hub_frame_group(qel, z);
    road_contact_group(qel, z, arrays);
    compression_grid_group(qel, z);
    cell_centres_group(qel, z, arrays);
}

}  // namespace zolmar5
