/* Initialization piece 13, front suspension: the closing quantities of the
 * front stabilizer's right revolute frame, the front dampers, the steered
 * frames' angles relative to the chassis and the front slip angle; and the
 * bump-stop checks of all four springs. */
#include "initialize_rear_suspension_after_solve.h"
#include "initialize_latch_and_rear_frame_forms.h"

namespace zolmar5 {
namespace init1314 {
namespace {

/* ---- Front stabilizer, right revolute frame S (orientation z[25800..],
 * a point b fixed in it at z[25857..]) ---- */
constexpr int kStabilizerFrame = 25800, kStabilizerPoint = 25857;

/* ---- Bump stops: positions p1 < p2 with transition regions of widths w1,
 * w2 centred on them ---- */
struct bump_stops {
    int p1, p2, w1, w2, latch;
};
constexpr bump_stops kFrontSprings[] = {
    {2555, 2557, 2558, 2559, 14}, /* vehicle.chassis.frontSuspension.leftSpring */
    {2564, 2566, 2567, 2568, 16}, /* vehicle.chassis.frontSuspension.rightSpring */
};
constexpr bump_stops kRearSprings[] = {
    {4480, 4482, 4483, 4484, 26}, /* vehicle.chassis.rearSuspension.leftSpring */
    {4489, 4491, 4492, 4493, 28}, /* vehicle.chassis.rearSuspension.rightSpring */
};
constexpr const char* kBothEngagedText = "Invalid bump-stop settings (both bump stops engaged)";
constexpr const char* kOverlappingText = "Invalid bump stop settings (transition regions overlapping)";

void check_bump_stops(qel_t* qel, const zvec& z, const bump_stops& s) {
    latched_check(qel, s.latch, z[s.p2] > z[s.p1], kBothEngagedText, QEL_ASSERT_ERROR);
    latched_check(qel, s.latch + 1, z[s.p2] - z[s.p1] > 0.5 * (z[s.w2] + z[s.w1]), kOverlappingText,
                  QEL_ASSERT_ERROR);
}

/* ---- Front steered frames ----
 * The steered frame A (rows at A) relative to the chassis, its axes taken
 * in the order 3, 1, 2, and its angular velocity W (copied with the third
 * component first) less the chassis rate v in world coordinates, both in
 * steered-frame coordinates; turned into the angles about axes 3, 1, 2. */
struct steered_frame {
    int A;        /* orientation, rows 1 to 3 */
    int rate;     /* its angular velocity in its own coordinates */
    int W;        /* copies of the rate, third component first */
    int chassis_rate_copy;
    int v;        /* the chassis rate in world coordinates */
    int guess;
    int angles[3];
};
constexpr steered_frame kFrontLeft = {32299, 32308, 26039, 26042, 36215, 2580, {37829, 37830, 26038}};
constexpr steered_frame kFrontRight = {32311, 32320, 26046, 26049, 36218, 2581, {26028, 26026, 26045}};

/* The row of A that is axis i of the reordered frame. */
constexpr int reordered_row(int i) { return i == 1 ? 3 : i - 1; }

void steered_frame_angles(qel_t* qel, const zvec& z, const steered_frame& f) {
    z[f.W] = z[f.rate + 2];
    z[f.W + 1] = z[f.rate];
    z[f.W + 2] = z[f.rate + 1];
    z.copy(f.chassis_rate_copy, kChassisRate, 3);
    store_to_world(z, f.v, kChassis, f.chassis_rate_copy);

    /* The records of this call, in the piece's frame. */
    deriv::vector3 angles, sequence;
    deriv::local_orientation relative;
    angles.enter();
    sequence.enter();
    relative.enter();
    qel_array_t* out = angles.shape(3);
    Modelica_Mechanics_MultiBody_Frames_Orientation* R = relative.shape();
    for (int i = 1; i <= 3; ++i) {
        const int row = at(f.A, reordered_row(i), 1);
        for (int j = 1; j <= 3; ++j) R->T->var[3 * (i - 1) + (j - 1)] = to_frame(z, kChassis, j, entries(z, row));
    }
    for (int i = 1; i <= 3; ++i) {
        const int row = at(f.A, reordered_row(i), 1);
        R->w->var[i - 1] = z[f.W + i - 1] - to_frame(z, row, 1, entries(z, f.v));
    }
    qel_array_t* axes = sequence.shape(3);
    axes->var[0] = 3.0;
    axes->var[1] = 1.0;
    axes->var[2] = 2.0;
    func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(qel, R, axes, z[f.guess], out);
    for (int k = 0; k < 3; ++k) z[f.angles[k]] = out->var[k];
}

/* World vector from the front reference point to a wheel-side point, then
 * that vector in chassis coordinates (components 1, 2, 3 at c1, c2, c3). */
void wheel_side_point(const zvec& z, int point, int world, const int (&chassis)[3]) {
    constexpr int kReferencePoint = 31839;
    for (int m = 0; m < 3; ++m) z[world + m] = z[point + m] - z[kReferencePoint + m];
    for (int i = 1; i <= 3; ++i) z[chassis[i - 1]] = to_frame(z, kChassis, i, entries(z, world));
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

using namespace zolmar5;
using namespace zolmar5::init1314;

void initialize_13_front_stabilizer(qel_t* qel) {
    const zvec z(qel);
    /* Its rate along the link's axis n, plus a constant. */
    z[25893] = (z[25878] * z[7748] + z[2481]) + (z[7746] * z[25876] + z[25877] * z[7747]);
    store_placed(z, 25894, kStabilizerFrame, 18599, kStabilizerPoint);
    store_placed(z, 25797, kStabilizerFrame, 11310, kStabilizerPoint);
}

void initialize_13_front_bump_stops(qel_t* qel) {
    const zvec z(qel);
    for (const bump_stops& s : kFrontSprings) check_bump_stops(qel, z, s);
}

void initialize_13_rear_bump_stops(qel_t* qel) {
    const zvec z(qel);
    for (const bump_stops& s : kRearSprings) check_bump_stops(qel, z, s);
}

void initialize_13_front_closing(qel_t* qel) {
    const zvec z(qel);
    /* Front dampers: power (the negated force times the length's rate),
     * travel (length excess less the offset). */
    z[26010] = (-z[26008]) * z[26006];
    z[26007] = z[26009] - z[10145];
    z[26015] = (-z[26013]) * z[26011];
    z[26012] = z[26014] - z[10151];

    steered_frame_angles(qel, z, kFrontLeft);
    steered_frame_angles(qel, z, kFrontRight);

    z[26052] = z[32310];
    z[26053] = z[32308];
    z[26054] = z[32309];
    wheel_side_point(z, 22401, 36221, {26017, 26019, 26021});
    z[26055] = z[32322];
    z[26056] = z[32320];
    z[26057] = z[32321];
    wheel_side_point(z, 22404, 36224, {26018, 26020, 26022});

    /* Velocity of the front reference point in chassis coordinates, and the
     * slip angle there: lateral speed over the longitudinal speed's
     * magnitude, held at the lower bound z[7791] or more. */
    for (int i = 1; i <= 3; ++i) z[26063 + i] = to_frame(z, kChassis, i, entries(z, 32493));
    z.copy(26058, 32493, 3);
    z[26068] = z[26065] * z[7792];
    z[26067] = qel_max(z[7791], qel_abs(z[26064]));
    z[26029] = qel_atan2_equation(qel, z[26068], z[26067],
                                  "atan2(vehicle.chassis.frontSuspension.slipAngle.slipAngle.vy, "
                                  "vehicle.chassis.frontSuspension.slipAngle.slipAngle.vx)");
    z.copy(26061, kChassisRate, 3);
}
