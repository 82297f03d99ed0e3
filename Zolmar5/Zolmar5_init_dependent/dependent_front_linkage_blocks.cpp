/* Dependent parameters, piece 0: the driver's tracker gains and leading
 * parameters, the body's mass-property items, and the front-left linkage
 * from its opening values to its spring, damper and mounts, with the
 * front-right linkage's mirrored hard points and its lower arm.
 * Real entries 6148 to 7140 and integer entries 21674 to 21680. */
#include "Zolmar5_sequence_functions.h"
#include "dependent_forms.h"
#include "linkage_forms.h"

namespace {

using zolmar5::zvec;

/* ---- Driver: longitudinal tracker, desired-velocity preview and the
 * leading parameters (6148 .. 6219, integers 21674 .. 21680) ---- */
void driver_and_leading_parameters(qel_t* qel, const zvec& z) {
    z[6148] = 6.283185307179586 * z[131];
    z[6149] = 0.0;
    z[6150] = z[133];
    z[6151] = z[134];
    z[6152] = 20.0;
    z[6153] = z[133];
    z[6154] = z[134];
    z.copy(6155, 135, 6);
    z.copy(6161, 141, 6);
    z[6167] = z[151] / 4.0; /* driverCommands.longitudinalTracker.Tt */
    z[6168] = -z[148];
    z[6169] = -qel_abs(z[154]);
    z[6170] = z[155];
    z[6171] = qel_divide_equation(
        qel, z[150], z[151],
        "driverCommands.longitudinalTracker.K / driverCommands.longitudinalTracker.Ti");
    z[6172] = z[149];
    z[6173] = qel_divide_equation(qel, 1.0, z[149], "1 / driverCommands.longitudinalTracker.K_acc");
    z[6174] =
        qel_divide_equation(qel, -1.0, z[148], "-1 / driverCommands.longitudinalTracker.K_brk");
    z[6175] = -(z[153] * z[153]);
    z[6176] = z[152]; /* driverCommands.longitudinalTracker.pdFilterLP.a[1] */
    z[6177] = z[153]; /* driverCommands.longitudinalTracker.pdFilterLP.a[2] */
    z[6178] = 1.0 + z[153];
    z[6179] = z[153];
    z[6180] = z[152]; /* driverCommands.longitudinalTracker.lpFilter.a[1] */
    z[6181] = z[153]; /* driverCommands.longitudinalTracker.lpFilter.a[2] */
    z[6182] = z[150];
    z[6183] = 0.0;
    z[6184] = z[152] * z[147];
    z[6185] = z[147];
    z[6186] = z[152] * z[147];
    z[6187] = 20.0 * z[147];
    z[6188] = (20.0 * z[147]) * z[152];
    z[6189] = 0.0;
    z[6190] = z[152];
    z[6191] = 20.0;
    z[6192] = z[152];
    z[21674] = z[21509];
    z[21675] = z[21510];
    z[21676] = z[21510];
    z[21677] = z[21514];
    z[21678] = z[21516];
    z[6193] = z[182];
    z[6194] = z[181];
    z[6195] = z[182]; /* desiredVelocityPreview.T_rising */
    z[6196] = z[183];
    z[6197] = z[184]; /* desiredVelocityPreview.falling */
    z[6198] = z[185]; /* desiredVelocityPreview.period */
    z[21679] = z[21517];
    z[6199] = z[186];
    z[6200] = z[187] - 1.0;
    z[21680] = z[21518];
    zolmar5::boolean_sign(z, 6201, 21767);
    zolmar5::boolean_sign(z, 6202, 21768);
    zolmar5::boolean_sign(z, 6203, 21769);
    zolmar5::boolean_sign(z, 6204, 21770);
    z.copy(6205, 218, 3); /* sensorPackage.chassisStates.toSensor.r */
    z.copy(6208, 221, 3);
    z.copy(6211, 224, 3);
    z.copy(6214, 227, 3);
    z.copy(6217, 230, 3);
}

/* ---- Body mass-property items (6220 .. 6487) ----
 * Each seat-type item: its position, its inertia tensor and its one
 * orientation matrix normalised twice, where a link body has its R_cm.T and
 * its R_I.T rows. */
struct mass_item {
    const char* path;
    int t0, position, orientation, inertia;
};

constexpr mass_item kSeatTypeItems[] = {
    {"vehicle.chassis.body.massProperties.driverSeat", 6220, 234, 262, 274},
    {"vehicle.chassis.body.massProperties.frontPassengerSeat", 6250, 237, 284, 296},
    {"vehicle.chassis.body.massProperties.rearLeftSeat", 6280, 240, 306, 318},
    {"vehicle.chassis.body.massProperties.rearMidSeat", 6310, 243, 328, 340},
    {"vehicle.chassis.body.massProperties.rearRightSeat", 6340, 246, 350, 362},
    {"vehicle.chassis.body.massProperties.trunk", 6370, 249, 372, 384},
    {"vehicle.chassis.body.massProperties.top", 6400, 252, 394, 406},
    {"vehicle.chassis.body.massProperties.tank", 6430, 255, 416, 428},
};

void seat_type_item(qel_t* qel, const zvec& z, const mass_item& m) {
    z.copy(m.t0, m.position, 3);
    zolmar5::symmetric_inertia(z, m.t0 + 3, m.inertia);
    zolmar5::normalise_matrix_of(qel, z, m.t0 + 12, m.orientation, m.path, ".bodyShape.R_I.T");
    zolmar5::normalise_matrix_of(qel, z, m.t0 + 21, m.orientation, m.path, ".bodyShape.R_I.T");
}

/* The car body itself: its own position, then its mass and inertia
 * components as they are, then its orientation normalised twice. */
void body_item(qel_t* qel, const zvec& z) {
    static const char kBody[] = "vehicle.chassis.body.massProperties.body";
    z.copy(6460, 449, 3);
    for (int i = 0; i < 7; ++i) z[6463 + i] = z[452 + i];
    zolmar5::normalise_matrix_of(qel, z, 6470, 437, kBody, ".R_I.T");
    zolmar5::normalise_matrix_of(qel, z, 6479, 437, kBody, ".R_I.T");
}

/* ---- Front-left linkage ---- */
constexpr char kFrontLeftSteer[] =
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints";

/* Four linkage scalars and the lower hard points H1 and H2 (6488 .. 6500). */
constexpr zolmar5::linkage_opening kFrontLeftOpening = {6488, {482, 483, 484, 488}, 469, 472};

/* The arm's outer joint, the third point of its pair, is fixed in the model. */
constexpr zolmar5::lower_arm kFrontLeftLowerArm = {
    6501, "vehicle.chassis.frontSuspension.leftLinkage.lowerArm", /* link1 */ 511,
    /* pair: P0 = H1, P1 = H2, outer point */ true, 469, 472, {-0.014, 0.7, -0.1}};

constexpr zolmar5::upright kFrontLeftUpright = {
    6609, "vehicle.chassis.frontSuspension.leftLinkage.upright", /* full */ true,
    /* points A, B, C */ 888, 891, 894, {0.0, 0.0, 0.0},
    /* bars: density, inertia, R_cm.T, R_I.T */ {907, 711, 720, 729}, {907, 766, 775, 784},
    /* scalar, hub mount2, mount1, bearing, directions */ 802, 803, 824, 827, 830,
    /* n0H, n0C, hub offset, toFrameN[1].r, fourth tensor */ 901, 904, 900, 897, 924,
    /* upper hard points H3 and H4, angles, scalars */ 475, 930, 933, 939};

constexpr zolmar5::upper_arm kFrontLeftUpperArm = {
    6730, "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm", 962};

constexpr zolmar5::king_pin kFrontLeftKingPin = {
    6829, kFrontLeftSteer, /* angles, W1, W2 */ 1143, 1144, 1145, 1146, /* r0J2 */ 1147,
    /* L, density, U, V, Q, R_I.T, inertia */ 1150, 1151, 1152, 1155, 1158, 1159, 1171};

constexpr zolmar5::steering_lever kFrontLeftSteeringLever = {
    6889, kFrontLeftSteer, /* lever vector */ 1180,
    /* toFrameN[1].r, density, U, V, Q, R_I.T, inertia */ 1183, 1186, 1187, 1190, 1193, 1194, 1206,
    /* width fraction, not read */ -1};

constexpr zolmar5::steer_link kFrontLeftSteerLink = {
    6939, kFrontLeftSteer, /* R_cm.T, R_I.T, W1, W2 */ 1215, 1224, 1242, 1243,
    /* L, density, U, V, Q, inertia */ 1244, 1245, 1246, 1249, 1252, 1265,
    /* direction and vector of the rod */
    {0.1766398888564651, 0.97954847456767, 0.09634903028534461},
    {0.05499999999999999, 0.30499999999999994, 0.030000000000000002}};

/* Hard points of the left front linkage: H1, H2 (lower), H3, H4 (upper). */
constexpr int kH1 = 469, kH2 = 472, kH3 = 475, kH4 = 478;

/* The left linkage's spring and damper, the offsets of its hard points
 * from the outer points of the car's front track, its mounts, then the
 * right linkage's hard points (the left ones mirrored across the car's
 * centre plane) and four right-linkage scalars (6985 .. 7038). */
void front_linkage_values(const zvec& z) {
    z[6985] = z[1273] / 4.0; /* spring */
    z[6986] = z[1272];
    z[6987] = z[1281];
    z[6988] = z[1282];
    z[6989] = z[1285] / 4.0; /* damper */
    z[6990] = z[1284];
    z[6991] = z[1293];
    z[6992] = z[1294];
    z[6993] = -z[kH1];
    z[6994] = 0.65 - z[kH1 + 1];
    z[6995] = -0.08 - z[kH1 + 2];
    z[6996] = -z[kH3];
    z[6997] = 0.65 - z[kH3 + 1];
    z[6998] = -0.08 - z[kH3 + 2];
    z[6999] = (-(z[kH4] + z[kH3])) / 2.0;
    z[7000] = 0.75 - (z[kH4 + 1] + z[kH3 + 1]) / 2.0;
    z[7001] = (-(z[kH4 + 2] + z[kH3 + 2])) / 2.0;
    z[7002] = -z[kH1];
    z[7003] = 0.75 - z[kH1 + 1];
    z[7004] = -z[kH1 + 2];
    for (int k = 0; k < 6; ++k) z.copy(7005 + 3 * k, 1298 + 3 * k, 3); /* mounts */
    const int hard_points[4] = {kH1, kH2, kH3, kH4};
    for (int k = 0; k < 4; ++k) {
        const int h = hard_points[k];
        z[7023 + 3 * k] = z[h];
        z[7024 + 3 * k] = -z[h + 1];
        z[7025 + 3 * k] = z[h + 2];
    }
    z[7035] = z[1323];
    z[7036] = z[1324];
    z[7037] = z[1325];
    z[7038] = z[1329];
}

/* The front-right lower arm closes the piece; its upright opens the next. */
constexpr zolmar5::lower_arm kFrontRightLowerArm = {
    7039, "vehicle.chassis.frontSuspension.rightLinkage.lowerArm", /* link1 */ 1352,
    /* no pair */ false, 0, 0, {0.0, 0.0, 0.0}};

}  // namespace

int model_init_eval_dependent_parameters_0(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    const zvec z(qel);
    driver_and_leading_parameters(qel, z);
    for (const mass_item& m : kSeatTypeItems) seat_type_item(qel, z, m);
    body_item(qel, z);
    zolmar5::linkage_opening_values(z, kFrontLeftOpening);
    zolmar5::lower_arm_block(qel, z, kFrontLeftLowerArm);
    zolmar5::upright_block(qel, z, kFrontLeftUpright);
    zolmar5::upper_arm_block(qel, z, kFrontLeftUpperArm);
    zolmar5::king_pin_block(qel, z, kFrontLeftKingPin);
    zolmar5::steering_lever_block(qel, z, kFrontLeftSteeringLever);
    zolmar5::steer_link_block(qel, z, kFrontLeftSteerLink);
    front_linkage_values(z);
    zolmar5::lower_arm_block(qel, z, kFrontRightLowerArm);
    qel_dynamic_function_free(&mark);
    return 0;
}
