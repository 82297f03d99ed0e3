/* Dependent parameters, piece 1: the front-right linkage from its upright
 * on, the front steering, the front stabilizer, the suspension-level values
 * and the rear-left linkage up to the cross rod of its upper arm.
 * Real entries 7141 to 8091. */
#include "Zolmar5_funcs.h"
#include "Zolmar5_sequence_functions.h"
#include "dependent_forms.h"
#include "linkage_forms.h"

namespace {

using zolmar5::zvec;

/* ---- Front-right linkage (7141 .. 7514) ---- */
constexpr char kFrontRightSteer[] =
    "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints";

/* The right upright's point C is fixed: the left one's start value with
 * its lateral element negated. */
constexpr zolmar5::upright kFrontRightUpright = {
    7141, "vehicle.chassis.frontSuspension.rightLinkage.upright", /* reduced */ false,
    /* points A, B, C */ 1729, -1, -1, {0.014, -0.050000000000000044, 0.1},
    /* bars: density, inertia, R_cm.T, R_I.T */ {1742, 1552, 1564, 1573}, {1742, 1607, 1616, 1625},
    /* scalar, hub mount2, mount1, bearing, directions */ 1643, 1644, 1665, 1668, 1671,
    /* n0H, n0C, hub offset, toFrameN[1].r, fourth tensor */ 1736, 1739, 1735, 1732, 1759,
    /* no hard points; angles, scalars */ -1, 1765, 1768, 1774};

constexpr zolmar5::upper_arm kFrontRightUpperArm = {
    7253, "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm", 1797};

constexpr zolmar5::king_pin kFrontRightKingPin = {
    7352, kFrontRightSteer, /* angles, W1, W2 */ 1978, 1979, 1980, 1981, /* r0J2 fixed */ -1,
    /* L, density, U, V, Q, R_I.T, inertia */ 1982, 1983, 1984, 1987, 1990, 1991, 2003};

constexpr zolmar5::steering_lever kFrontRightSteeringLever = {
    7400, kFrontRightSteer, /* lever vector fixed */ -1,
    /* toFrameN[1].r, density, U, V, Q, R_I.T, inertia */ 2009, 2012, 2013, 2016, 2019, 2020, 2032,
    /* world.defaultWidthFraction */ 5928};

constexpr zolmar5::steer_link kFrontRightSteerLink = {
    7445, kFrontRightSteer, /* R_cm.T, R_I.T, W1, W2 */ 2041, 2050, 2068, 2069,
    /* L, density, U, V, Q, inertia */ 2070, 2071, 2072, 2075, 2078, 2091,
    /* direction and vector of the rod, the left ones mirrored */
    {0.1766398888564651, -0.97954847456767, 0.09634903028534461},
    {0.05499999999999999, -0.30499999999999994, 0.030000000000000002}};

/* The right linkage's spring and damper values (its reference lengths are
 * fixed in the model, so it has no quarter values) and its six mounts. */
void front_right_linkage_values(const zvec& z) {
    z[7491] = z[2098]; /* spring */
    z[7492] = z[2106];
    z[7493] = z[2107];
    z[7494] = z[2109]; /* damper */
    z[7495] = z[2117];
    z[7496] = z[2118];
    for (int k = 0; k < 6; ++k) z.copy(7497 + 3 * k, 2122 + 3 * k, 3);
}

/* ---- Front steering (7515 .. 7667) ---- */
constexpr char kSteering[] = "vehicle.chassis.frontSuspension.steering";

/* Argument records of the compiled-function calls, one set per call site,
 * with their element storage. */
struct vector_argument {
    qel_array_t record;
    int size[1];
    double elements[3];
};
struct matrix_argument {
    qel_array_t record;
    int size[2];
    double elements[9];
};
struct steering_call_arguments {
    vector_argument nxy_x[2], nxy_y[2];
    matrix_argument nxy_t[2];
    vector_argument orthogonal_v[2], orthogonal_n[2];
};

void prepare(vector_argument* a) {
    a->record.num_dims = 1;
    a->record.num_elems = 3;
}
void prepare(matrix_argument* a) {
    a->record.num_dims = 2;
    a->record.num_elems = 9;
}
qel_array_t* bind(vector_argument* a) {
    a->record.size = a->size;
    a->size[0] = 3;
    a->record.var = a->elements;
    return &a->record;
}
qel_array_t* bind(matrix_argument* a) {
    a->record.size = a->size;
    a->size[0] = 3;
    a->size[1] = 3;
    a->record.var = a->elements;
    return &a->record;
}

/* The unit x-axis of the steering column's frame: the first row of the
 * transformation matrix from the directions n_x (z[2177..2179]) and n_y
 * (z[2180..2182]), stored at t. */
void column_x_axis(qel_t* qel, const zvec& z, int t, steering_call_arguments* a, int site) {
    qel_array_t* n_x = bind(&a->nxy_x[site]);
    qel_array_t* n_y = bind(&a->nxy_y[site]);
    qel_array_t* T = bind(&a->nxy_t[site]);
    for (int i = 0; i < 3; ++i) n_x->var[i] = z[2177 + i];
    for (int i = 0; i < 3; ++i) n_y->var[i] = z[2180 + i];
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y,
                                                                                  T);
    z.store(t, T->var, 3);
}

/* A vector orthogonal to the direction at z[v ..], stored at t. */
void orthogonal_to(qel_t* qel, const zvec& z, int t, int v, steering_call_arguments* a, int site) {
    qel_array_t* in = bind(&a->orthogonal_v[site]);
    qel_array_t* out = bind(&a->orthogonal_n[site]);
    z.load(in->var, v, 3);
    func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7(qel, in, out);
    z.store(t, out->var, 3);
}

void front_steering(qel_t* qel, const zvec& z, steering_call_arguments* a) {
    /* Steering column */
    z[7515] = z[2146];
    z[7516] = z[2147];
    z[7517] = z[2149];
    z[7518] = z[2148];
    zolmar5::normalise_matrix_of(qel, z, 7519, 2156, kSteering,
                                 ".steeringWheel.steeringColumn.inertia.body.R_cm.T");
    column_x_axis(qel, z, 7528, a, 0);
    z.copy(7531, 2177, 3);
    z.copy(7534, 2180, 3);
    z.copy(7537, 2183, 3);
    z.copy(7540, 2186, 3);
    column_x_axis(qel, z, 7543, a, 1);
    z.copy(7546, 2177, 3);
    z.copy(7549, 2180, 3);
    z.copy(7552, 2189, 3);
    z.copy(7555, 2192, 3);
    /* Torque sensor mounts */
    z.copy(7558, 2196, 3); /* steeringWheel.torqueSensor.rotationalMountA.translation.r */
    for (int k = 0; k < 4; ++k) z.copy(7561 + 3 * k, 2199 + 3 * k, 3);
    z.copy(7573, 2211, 3); /* steeringWheel.torqueSensor.rotationalMountB.translation.r */
    for (int k = 0; k < 5; ++k) z.copy(7576 + 3 * k, 2214 + 3 * k, 3);
    /* Upper bearing */
    orthogonal_to(qel, z, 7591, 2235, a, 0);
    z[7594] = qel_divide_equation(
        qel, z[2238], z[5928],
        "vehicle.chassis.frontSuspension.steering.upperBearing.translation.length / "
        "world.defaultWidthFraction");
    for (int k = 0; k < 3; ++k) z.copy(7595 + 3 * k, 2229 + 3 * k, 3);
    /* Rack and pinion */
    z[7604] = qel_divide_equation(
        qel, 1.0, z[2239], "1 / vehicle.chassis.frontSuspension.steering.rackPinion.gear.length");
    z.copy(7605, 2241, 3);
    orthogonal_to(qel, z, 7608, 2250, a, 1);
    z[7611] = qel_divide_equation(
        qel, z[2253], z[5928],
        "vehicle.chassis.frontSuspension.steering.rackPinion.bearing.translation.length / "
        "world.defaultWidthFraction");
    for (int k = 0; k < 3; ++k) z.copy(7612 + 3 * k, 2244 + 3 * k, 3);
    z.copy(7621, 2254, 3); /* rackPinion.supportMount.translation.r */
    z.copy(7624, 2257, 3); /* rackPinion.steerMount.translation.r */
    /* Rack */
    z[7627] = qel_divide_equation(qel, 0.4415948369263391, z[5928],
                                  "0.4415948369263391 / world.defaultWidthFraction");
    char rack[zolmar5::kPathSize];
    zolmar5::format_text(rack, sizeof rack, "%s.rack.body", kSteering);
    zolmar5::body_tensor_and_rows(qel, z, 7628, 2280, 2292, 2301, rack);
    z[7655] = ((0.7900310120495271 * z[2260]) * 0.03) * 0.03;
    /* Steering mounts */
    z.copy(7656, 2316, 3); /* supportMount.translation.r */
    z.copy(7659, 2319, 3); /* steeringMount.translation.r */
    z.copy(7662, 2322, 3); /* upperMount.translation1.r */
    z.copy(7665, 2328, 3); /* suspensionMount.translation.r */
}

/* ---- Front stabilizer (7668 .. 7790) ---- */
struct stabilizer_linkage {
    int t0;
    const char* path;
    int b; /* base of the linkage's sources */
};

constexpr stabilizer_linkage kStabilizerLinkages[] = {
    {7668, "vehicle.chassis.frontSuspension.stabilizer.leftLinkage", 2355},
    {7720, "vehicle.chassis.frontSuspension.stabilizer.rightLinkage", 2445},
};

/* One linkage's link: its two angles, copied settings, the inertia
 * components as they are, the normalised rows of its body's R_cm.T and
 * R_I.T, link1.toFrameN[1].r, and the inertia components again as the
 * full tensor. */
void stabilizer_linkage_block(qel_t* qel, const zvec& z, const stabilizer_linkage& s) {
    const int t = s.t0;
    const int b = s.b;
    char body[zolmar5::kPathSize];
    zolmar5::format_text(body, sizeof body, "%s.link1.body.body", s.path);
    z[t] = zolmar5::kDegreesToRadians * z[b];
    z[t + 1] = zolmar5::kDegreesToRadians * z[b + 1];
    z[t + 2] = z[b + 3];
    z[t + 3] = z[b + 4];
    z[t + 4] = z[b + 5];
    z[t + 5] = z[b + 9];
    z[t + 6] = z[b + 46];
    z.copy(t + 7, b + 47, 3);
    z.copy(t + 10, b + 50, 3);
    z[t + 13] = z[b + 53];
    for (int i = 0; i < 6; ++i) z[t + 14 + i] = z[b + 66 + i];
    zolmar5::normalise_matrix_of(qel, z, t + 20, b + 16, body, ".R_cm.T");
    zolmar5::normalise_matrix_of(qel, z, t + 29, b + 25, body, ".R_I.T");
    for (int i = 0; i < 3; ++i) z[t + 38 + i] = z[b + 43 + i]; /* link1.toFrameN[1].r */
    zolmar5::symmetric_inertia(z, t + 41, b + 66);
    z[t + 50] = z[b + 72];
    z[t + 51] = z[b + 73];
}

/* A bump stop's two stop positions z[g+4] and z[g+6] with the widths
 * z[g+7] and z[g+8] of their transition regions: two force offsets, then
 * the ends of both transition regions. */
void bump_stop_group(const zvec& z, int t, int g) {
    z[t] = ((z[g] + z[g + 4]) * z[g + 2]) - (z[g + 7] * z[g + 3]) / 2.0;
    z[t + 1] = (z[g + 8] * z[g + 5]) / 2.0 + z[g + 2] * (z[g] + z[g + 6]);
    z[t + 2] = z[g + 4] - z[g + 7] / 2.0;
    z[t + 3] = z[g + 7] / 2.0 + z[g + 4];
    z[t + 4] = z[g + 6] - z[g + 8] / 2.0;
    z[t + 5] = z[g + 8] / 2.0 + z[g + 6];
}

void front_stabilizer(qel_t* qel, const zvec& z) {
    for (const stabilizer_linkage& s : kStabilizerLinkages) stabilizer_linkage_block(qel, z, s);
    z.copy(7772, 2535, 3); /* stabilizerMount.translation.r */
    /* Midpoint of the stabilizer's two end points */
    z[7775] = (z[2352] + z[2343]) / 2.0;
    z[7776] = (z[2353] + z[2344]) / 2.0;
    z[7777] = (z[2354] + z[2345]) / 2.0;
    z[7778] = z[2538];
    bump_stop_group(z, 7779, 2551);
    bump_stop_group(z, 7785, 2560);
}

/* ---- Rear-left linkage (7791 .. 8091) ---- */

/* Four scalars and the lower hard points P0 and P1 that open the linkage,
 * as in the front. */
constexpr zolmar5::linkage_opening kRearLeftOpening = {7793, {2598, 2599, 2600, 2604}, 2585, 2588};

/* The arm's outer joint, fixed in the model, lies at the rear axle, 2.7 m
 * behind the front one. */
constexpr zolmar5::lower_arm kRearLeftLowerArm = {
    7806, "vehicle.chassis.rearSuspension.leftLinkage.lowerArm", /* link1 */ 2627,
    /* pair: P0, P1, outer point */ true, 2585, 2588, {-2.7, 0.7, -0.13}};

constexpr zolmar5::upright kRearLeftUpright = {
    7914, "vehicle.chassis.rearSuspension.leftLinkage.upright", /* full */ true,
    /* points A, B, C */ 3004, 3007, 3010, {0.0, 0.0, 0.0},
    /* bars: density, inertia, R_cm.T, R_I.T */ {3023, 2827, 2836, 2845}, {3023, 2882, 2891, 2900},
    /* scalar, hub mount2, mount1, bearing, directions */ 2918, 2919, 2940, 2943, 2946,
    /* n0H, n0C, hub offset, toFrameN[1].r, fourth tensor */ 3017, 3020, 3016, 3013, 3040,
    /* upper hard points, angles, scalars */ 2591, 3046, 3049, 3055};

constexpr zolmar5::upper_arm kRearLeftUpperArm = {
    8035, "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm", 3078};

void rear_left_linkage(qel_t* qel, const zvec& z) {
    /* Two values of the suspension level, then the linkage's opening */
    z[7791] = z[2582];
    z[7792] = z[2583];
    zolmar5::linkage_opening_values(z, kRearLeftOpening);
    zolmar5::lower_arm_block(qel, z, kRearLeftLowerArm);
    zolmar5::upright_block(qel, z, kRearLeftUpright);
    /* The upper arm's link bodies and the density that opens its cross
     * rod's block; the next piece goes on with the cross rod's tensor. */
    const zolmar5::upper_arm& arm = kRearLeftUpperArm;
    const int density = zolmar5::upper_arm_density(arm.link1);
    zolmar5::arm_link_body(qel, z, arm.t0, arm.link1, density, arm.path, "link1");
    zolmar5::arm_link_body(qel, z, arm.t0 + 28, arm.link1 + 55, density, arm.path, "link2");
    z[arm.t0 + 56] = z[density];
}

}  // namespace

int model_init_eval_dependent_parameters_1(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    steering_call_arguments arguments = {};
    for (int site = 0; site < 2; ++site) {
        prepare(&arguments.nxy_x[site]);
        prepare(&arguments.nxy_y[site]);
        prepare(&arguments.nxy_t[site]);
        prepare(&arguments.orthogonal_v[site]);
        prepare(&arguments.orthogonal_n[site]);
    }
    const zvec z(qel);
    zolmar5::upright_block(qel, z, kFrontRightUpright);
    zolmar5::upper_arm_block(qel, z, kFrontRightUpperArm);
    zolmar5::king_pin_block(qel, z, kFrontRightKingPin);
    zolmar5::steering_lever_block(qel, z, kFrontRightSteeringLever);
    zolmar5::steer_link_block(qel, z, kFrontRightSteerLink);
    front_right_linkage_values(z);
    front_steering(qel, z, &arguments);
    front_stabilizer(qel, z);
    rear_left_linkage(qel, z);
    qel_dynamic_function_free(&mark);
    return 0;
}
