/* The front wheels as instances of the road contact and tyre forms:
 * entry indexes and message texts of the front-left wheel (wheel_1) and
 * the front-right wheel (wheel_2). The right wheel's toe-camber literals
 * and its lateral texts are mirrored. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_WHEEL_INSTANCES_H
#define ZOLMAR5_DERIVATIVES_FRONT_WHEEL_INSTANCES_H

#include "derivatives_front_tyre_forms.h"

namespace zolmar5 {
namespace d67 {

/* ---- Message texts ---- */

#define D67_W(n) "vehicle.chassis.wheel_" #n
#define D67_F(n) D67_W(n) ".forces"
#define D67_PF(n) D67_W(n) ".forces.patchForces"

/* Grid point [i,j] of wheel n. */
#define D67_GRID(n) D67_W(n) ".contact.resultingContactPoint.geometric.compressionProfile."
#define D67_GRID_POINT(n, i, j)                                                                   \
    {                                                                                             \
        "6.283185307179586 * " D67_GRID(n) "r1_G_grid[1," #i "," #j                               \
                                           "] / ground.longitudinal_wavelength",                  \
            "sin(6.283185307179586 * " D67_GRID(n) "r1_G_grid[1," #i "," #j                       \
                                                   "] / ground.longitudinal_wavelength)",         \
            "6.283185307179586 * " D67_GRID(n) "r1_G_grid[2," #i "," #j                           \
                                               "] / ground.lateral_wavelength",                   \
            "sin(6.283185307179586 * " D67_GRID(n) "r1_G_grid[2," #i "," #j                       \
                                                   "] / ground.lateral_wavelength)",              \
            "sqrt(" D67_GRID(n) "r1_C_grid[3," #i "," #j "] ^ 2 + " D67_GRID(n) "r1_C_grid[1," #i \
                                                                                "," #j "] ^ 2)", \
            "atan2(" D67_GRID(n) "r1_C_grid[1," #i "," #j "], - " D67_GRID(n) "r1_C_grid[3," #i   \
                                                                                "," #j "])",      \
            "sin(" D67_GRID(n) "r_S_grid[1," #i "," #j "])",                                      \
            "cos(" D67_GRID(n) "r_S_grid[1," #i "," #j "])"                                       \
    }
#define D67_GRID_TEXTS(n)                                                                    \
    {                                                                                        \
        D67_GRID_POINT(n, 1, 1), D67_GRID_POINT(n, 1, 2), D67_GRID_POINT(n, 1, 3),           \
            D67_GRID_POINT(n, 2, 1), D67_GRID_POINT(n, 2, 2), D67_GRID_POINT(n, 2, 3),       \
            D67_GRID_POINT(n, 3, 1), D67_GRID_POINT(n, 3, 2), D67_GRID_POINT(n, 3, 3),       \
            D67_GRID_POINT(n, 4, 1), D67_GRID_POINT(n, 4, 2), D67_GRID_POINT(n, 4, 3),       \
            D67_GRID_POINT(n, 5, 1), D67_GRID_POINT(n, 5, 2), D67_GRID_POINT(n, 5, 3)        \
    }

/* The three checked calls of a Magic Formula curve and the cosine text
 * of a weighting curve. */
#define D67_CURVE_ARG(B, X, E) B " * " X " - " E " * (" B " * " X " - atan(" B " * " X "))"
#define D67_CURVE(B, X, E, C, TRIG) \
    { "atan(" B " * " X ")", "atan(" D67_CURVE_ARG(B, X, E) ")", TRIG "(" C " * atan(" D67_CURVE_ARG(B, X, E) "))" }
#define D67_COS_CURVE(B, X, E, C) "cos(" C " * atan(" D67_CURVE_ARG(B, X, E) "))"

#define D67_VERTICAL_TEXTS(n)                                                                  \
    {                                                                                          \
        D67_W(n) ".summary_rho / " D67_F(n) ".verticalDynamics.rho_transition",                 \
        "(" D67_F(n) ".fz_nonplanar - " D67_PF(n) ".Fz0prime) / " D67_PF(n) ".Fz0prime",        \
        "asin(max(-1, min(1, " D67_EZ(n) "[1] * " D67_EY(n) "[1] + " D67_EZ(n) "[2] * " D67_EY(n) \
        "[2] + " D67_EZ(n) "[3] * " D67_EY(n) "[3])))",                                           \
        D67_W(n) ".summary_rho / " D67_F(n) ".effectiveRollingRadius.rho_Fz0",                  \
        "atan(" D67_F(n) ".BREFF * " D67_F(n) ".effectiveRollingRadius.rho_d)"                  \
    }
#define D67_EZ(n) D67_W(n) ".contact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z"
#define D67_EY(n) D67_W(n) ".contact.generic.eC_y"

/* VY: the lateral velocity as the damping term sees it. */
#define D67_SA_Q(n) "max(" D67_F(n) ".fz_nonplanar, 1) / (" D67_F(n) ".PTY2 * " D67_F(n) ".FNOMIN * " D67_F(n) ".LFZ0)"
#define D67_KY_Q(n) D67_F(n) ".fz_nonplanar / (" D67_F(n) ".PKY2 * " D67_F(n) ".FNOMIN * " D67_F(n) ".LFZ0)"
#define D67_ALPHA_DAMPING(n, VY) D67_PF(n) ".kVlow * " VY " / max(abs(" D67_PF(n) ".Ky), 1)"
#define D67_SLIP_TEXTS(n, VY)                                                                  \
    {                                                                                          \
        "exp(" D67_F(n) ".PKX3 * " D67_PF(n) ".dfz)",                                          \
        "exp((- " D67_F(n) ".PTX3) * " D67_PF(n) ".dfz)",                                       \
        "(" D67_W(n) ".R0 / " D67_F(n) ".FNOMIN)",                                             \
        "abs(" D67_W(n) ".summary_vW_x) / " D67_PF(n) ".Vlow",                                  \
        D67_PF(n) ".u / " D67_PF(n) ".sigmakappa",                                              \
        D67_PF(n) ".kVlow * " D67_PF(n) ".Vsx / max(abs(" D67_PF(n) ".Kx), 1)",                 \
        D67_SA_Q(n), "atan(" D67_SA_Q(n) ")", "sin(2 * atan(" D67_SA_Q(n) "))",                \
        D67_KY_Q(n), "atan(" D67_KY_Q(n) ")", "sin(2 * atan(" D67_KY_Q(n) "))",                \
        D67_PF(n) ".v / " D67_PF(n) ".sigmaalpha",                                              \
        D67_ALPHA_DAMPING(n, VY),                                                               \
        "atan(" D67_PF(n) ".v / " D67_PF(n) ".sigmaalpha + " D67_ALPHA_DAMPING(n, VY) ")"      \
    }

/* B_FLOOR: a stiffness factor over its floored peak; ALPHA_LEAD and
 * ALPHA: the slip angle leading a difference and as a factor. */
#define D67_FLOOR(K, T) K " / noEvent(if " T " > 0.0 then max(" T ", 0.001) else min(" T ", -0.001))"
#define D67_FORCE_TEXTS(n, TX, TY, ALPHA_LEAD, ALPHA)                                                 \
    {                                                                                                 \
        D67_FLOOR(D67_PF(n) ".Kx", TX),                                                               \
        D67_CURVE(D67_PF(n) ".Bx", D67_PF(n) ".kappax", D67_PF(n) ".Ex", D67_PF(n) ".Cx", "sin"),     \
        "atan(" D67_F(n) ".RBX2 * " D67_F(n) ".kappa)",                                               \
        "cos(atan(" D67_F(n) ".RBX2 * " D67_F(n) ".kappa))",                                          \
        D67_CURVE(D67_PF(n) ".Bxalpha", D67_F(n) ".RHX1", D67_PF(n) ".Exalpha", D67_F(n) ".RCX1", "cos"), \
        D67_CURVE(D67_PF(n) ".Bxalpha", D67_PF(n) ".alphas", D67_PF(n) ".Exalpha", D67_F(n) ".RCX1", "cos"), \
        D67_COS_CURVE(D67_PF(n) ".Bxalpha", D67_PF(n) ".alphas", D67_PF(n) ".Exalpha", D67_F(n) ".RCX1") \
        " / max(0.001, " D67_COS_CURVE(D67_PF(n) ".Bxalpha", D67_F(n) ".RHX1", D67_PF(n) ".Exalpha", D67_F(n) ".RCX1") ")", \
        D67_FLOOR(D67_PF(n) ".Ky", TY),                                                               \
        D67_CURVE(D67_PF(n) ".By", D67_PF(n) ".alphay", D67_PF(n) ".Ey", D67_PF(n) ".Cy", "sin"),     \
        "atan(" D67_F(n) ".RBY2 * (" ALPHA_LEAD " - " D67_F(n) ".RBY3))",                             \
        "cos(atan(" D67_F(n) ".RBY2 * (" ALPHA_LEAD " - " D67_F(n) ".RBY3)))",                        \
        D67_CURVE(D67_PF(n) ".Bykappa", D67_PF(n) ".SHykappa", D67_PF(n) ".Eykappa", D67_F(n) ".RCY1", "cos"), \
        D67_CURVE(D67_PF(n) ".Bykappa", D67_PF(n) ".kappas", D67_PF(n) ".Eykappa", D67_F(n) ".RCY1", "cos"), \
        D67_COS_CURVE(D67_PF(n) ".Bykappa", D67_PF(n) ".kappas", D67_PF(n) ".Eykappa", D67_F(n) ".RCY1") \
        " / max(0.001, " D67_COS_CURVE(D67_PF(n) ".Bykappa", D67_PF(n) ".SHykappa", D67_PF(n) ".Eykappa", D67_F(n) ".RCY1") ")", \
        "atan(" D67_F(n) ".RVY4 * " ALPHA ")",                                                        \
        "cos(atan(" D67_F(n) ".RVY4 * " ALPHA "))",                                                   \
        "atan(" D67_F(n) ".RVY6 * " D67_F(n) ".kappa)",                                               \
        "sin(" D67_F(n) ".RVY5 * atan(" D67_F(n) ".RVY6 * " D67_F(n) ".kappa))"                       \
    }

/* FY: the lateral force as the moments see it. */
#define D67_Q_TEXT(n) "(" D67_PF(n) ".Kx / max(abs(" D67_PF(n) ".Ky), 0.001))"
#define D67_EQ_ROOT(n, A) "sqrt(tan(" D67_PF(n) "." A ") ^ 2 + " D67_Q_TEXT(n) " ^ 2 * " D67_F(n) ".kappa ^ 2)"
#define D67_MOMENT_TEXTS(n, FY, ALPHA_LEAD)                                                           \
    {                                                                                                 \
        D67_F(n) ".QSX3 * " FY " / " D67_F(n) ".FNOMIN",                                              \
        D67_W(n) ".summary_vW_x / " D67_W(n) ".R0",                                                   \
        D67_F(n) ".QSY3 * " D67_W(n) ".summary_vW_x / " D67_F(n) ".LONGVL",                           \
        "(" D67_W(n) ".summary_vW_x / " D67_F(n) ".LONGVL)",                                          \
        "(" D67_W(n) ".R0 / " D67_F(n) ".FNOMIN)",                                                    \
        "(" D67_F(n) ".QBZ1 + " D67_F(n) ".QBZ2 * " D67_PF(n) ".dfz + " D67_F(n) ".QBZ3 * " D67_PF(n) \
        ".dfz ^ 2) * (1 + " D67_F(n) ".QBZ4 * " D67_PF(n) ".gammaz + " D67_F(n) ".QBZ5 * abs("        \
        D67_PF(n) ".gammaz)) * " D67_F(n) ".LKY / (" D67_F(n) ".LMUY * " D67_W(n) ".summary_friction)", \
        "tan(" D67_PF(n) ".alphat)",                                                                  \
        D67_Q_TEXT(n),                                                                                \
        D67_EQ_ROOT(n, "alphat"),                                                                     \
        "atan(" D67_EQ_ROOT(n, "alphat") ")",                                                         \
        "atan(" D67_PF(n) ".Bt * " D67_F(n) ".QCZ1 * " D67_PF(n) ".alphat)",                          \
        "cos(" ALPHA_LEAD ")",                                                                        \
        D67_CURVE(D67_PF(n) ".Bt", D67_PF(n) ".alphateq", D67_PF(n) ".Et", D67_F(n) ".QCZ1", "cos"),  \
        D67_F(n) ".QBZ9 * " D67_F(n) ".LKY / (" D67_F(n) ".LMUY * " D67_W(n) ".summary_friction)",    \
        D67_PF(n) ".SVy / max(abs(" D67_PF(n) ".Ky), 0.001)",                                         \
        "tan(" D67_PF(n) ".alphar)",                                                                  \
        D67_EQ_ROOT(n, "alphar"),                                                                     \
        "atan(" D67_EQ_ROOT(n, "alphar") ")",                                                         \
        "atan(" D67_PF(n) ".Br * " D67_PF(n) ".alphareq)",                                            \
        "cos(atan(" D67_PF(n) ".Br * " D67_PF(n) ".alphareq))",                                       \
        "(" FY " / " D67_F(n) ".FNOMIN)",                                                             \
        "abs(" D67_W(n) ".summary_vW_x) * " D67_PF(n) ".v / " D67_PF(n) ".sigmaalpha",                \
        "abs(2 * " D67_PF(n) ".Dy) / max(abs(" D67_PF(n) ".Kx), 1)",                                  \
        "abs(" D67_PF(n) ".Dy) / max(abs(" D67_PF(n) ".Ky), 1)",                                      \
        "abs(" D67_W(n) ".summary_vW_x) / " D67_PF(n) ".Vlow",                                        \
        "abs(" D67_W(n) ".summary_w * " D67_W(n) ".summary_Re) / " D67_PF(n) ".Vlow"                  \
    }

/* ---- Front-right hub, road search and frames ---- */

constexpr contact_frame_wheel kWheel2ContactFrame = {
    32048, 32049, 19272, 19273, 32259, 32260,
    30293, 4854, 21999, 30295, 30294,
    "cos(vehicle.chassis.wheel_2.hub.rev.angle)", "sin(vehicle.chassis.wheel_2.hub.rev.angle)",
    25137,
    {0.9999862922474267, 0.005235963831419592, -0.005235764461960782, 0.9999482158335473,
     -0.008726535498373886, -4.569182424308481e-05, 0.008726415877184453, 0.9999619230641713},
    24296, 13215, 32311, 14312,
    29756, 29744, 29741,
    24738,
    {11065, 13196, 10930, 10923, 13234, 13212},
    {24368, 25134, 24311, 24287, 24326, 22404},
    14309, 30243,
    2.0,
    30239, 30240, 29777,
    29750,
    29753, 29759, 36614, 36617, 29877, 29747, 29784, 29886, 29895,
    34551, 37813,
    34557, 37815,
    34554, 37814,
    34424, 37745,
    D67_UNIT_TEXTS("temp_00024544", "temp_00024545", "temp_00024546"),
    D67_UNIT_TEXTS("temp_00024640", "temp_00024641", "temp_00024642"),
    D67_UNIT_TEXTS("temp_00024592", "temp_00024593", "temp_00024594"),
    D67_UNIT_TEXTS("temp_00014589", "temp_00014590", "temp_00014591"),
};

/* ---- Compression-profile grids ---- */

constexpr grid_wheel kWheel1Grid = {
    17889, 19056,
    29065, 29527, 29528, 29174, 29183,
    29075, 29090, 29105, 29120, 29201, 29261, 29306, 29351, 29366,
    D67_GRID_TEXTS(1),
};

constexpr grid_wheel kWheel2Grid = {
    17937, 19116,
    29777, 30239, 30240, 29886, 29895,
    29787, 29802, 29817, 29832, 29913, 29973, 30018, 30063, 30078,
    D67_GRID_TEXTS(2),
};

/* ---- Resulting contact points ---- */

constexpr contact_patch_wheel kWheel1Patch = {
    29090, 29135, 29105, 29120, 29075,
    29041, 29044, 29047, 29072, 29032,
    12265, 4655, 4657,
    29389, 29381, 29437, 29452, 29460,
    29479, 29510, 36408, 36412, 29471,
    34545, 37811, 29485, 29504,
    29413, 29468, 29482,
    34548, 37812, 29488, 29501,
    29558, 29573, 29474, 29491, 29498, 29507, 29476, 28942,
    D67_UNIT_TEXTS("temp_00024302", "temp_00024303", "temp_00024304"),
    D67_UNIT_TEXTS("temp_00024350", "temp_00024351", "temp_00024352"),
};

constexpr contact_patch_wheel kWheel2Patch = {
    29802, 29847, 29817, 29832, 29787,
    29753, 29756, 29759, 29784, 29744,
    12305, 4850, 4852,
    30101, 30093, 30149, 30164, 30172,
    30191, 30222, 36424, 36428, 30183,
    34560, 37816, 30197, 30216,
    30125, 30180, 30194,
    34563, 37817, 30200, 30213,
    30270, 30285, 30186, 30203, 30210, 30219, 30188, 29654,
    D67_UNIT_TEXTS("temp_00024778", "temp_00024779", "temp_00024780"),
    D67_UNIT_TEXTS("temp_00024826", "temp_00024827", "temp_00024828"),
};

/* ---- Tyres ---- */

constexpr tyre_wheel kWheel1Tyre = {
    +1,
    /* vertical */
    {4641, 8946, 8947, 4654, 4656, 12242, 4658, 12241, 12265, 8949, 8950, 8951, {10709, 12864,
     10516, 10509, 12902, 12880, 14233}, 12883, 14236, {0.9999862922474267, -0.005235963831419592,
     0.005235764461960782, 0.9999482158335473, 0.008726535498373886, -4.569182424308481e-05,
     -0.008726415877184453, 0.9999619230641713}, 28942, 23029, 23945, 32704, 23098, 29044, 29032,
     29029, 29498, 29510, 36601, 29020, 29022, 36602, 29021, {34854, 34707, 35794, 35788, 35791,
     35797, 35800}, {{32666, 32670, 32674}, {32667, 32671, 32675}, {34111, 34120, 34129}, {34110,
     34119, 34128}, {34112, 34121, 34130}, {34109, 34118, 34127}}, 23110, 23119, 23107, 32308,
     29631, 32614, 29534, 29514, 29477, 29530, 29023, 29024, 29025, 28954, 29478, 28943, 29019,
     28944},
    /* slip */
    {8948, 8952, 8988, 8989, 8990, 8956, 9068, 9069, 9070, 8977, 4638, 4639, 9071, 9072, 8978, 8966,
     9003, 9004, 9005, 8963, 29504, 29501, 21939, 21993, 21994, 28951, 29005, 29523, 28940, 36399,
     29008, 28939, 28952, 29027, 29006, 28941, 28971, 28950, 28946},
    /* force */
    {8959, 8981, 8982, 8983, 8954, 12243, 8991, 8992, 8957, 8984, 8985, 8986, 8987, 8955, 8993,
     8994, 8958, 9038, 9039, 8973, 9040, 9041, 9042, 9043, 8996, 8997, 8998, 8961, 12244, 9006,
     9007, 9008, 8964, 8999, 9000, 9001, 9002, 8962, 9009, 9010, 9011, 9012, 8965, 9044, 9045, 9046,
     8974, 9047, 9048, 9049, 9050, 9051, 9052, 9053, 9054, 9055, 9056, 9057, 8975, 5911, 29527,
     29528, 1.0, 28962, 28947, 28963, 28956, 34417, 28957, 28961, 28958, 28959, 28960, 28955, 28988,
     28987, 28989, 28990, 22497, 28972, 28965, 34418, 28966, 28970, 28967, 28968, 28969, 28964,
     28992, 28994, 28991, 28993, 28997, 28996, 28995, 22496},
    /* moment */
    {8967, 8968, 8969, 8970, 8971, 8976, 9013, 9014, 9015, 9016, 9017, 9018, 9019, 9020, 9021, 9022,
     9023, 9024, 9025, 9026, 9027, 9028, 9029, 9030, 9031, 9032, 9033, 9034, 9035, 9036, 9037, 9058,
     9059, 9060, 9061, 9062, 9063, 9064, 9065, 9066, 9067, 9074, 12245, 28936, 36401, 28937, 28980,
     28975, 28976, 28979, 28977, 29003, 28978, 37740, 28999, 29000, 28982, 28983, 36400, 28985,
     28984, 29004, 37741, 29001, 29002, 28998, 28953, 29012, 29009, 36402, 29013, 36405, 29015,
     36407, 29017, 36404, 29018, 21938, 29007, 28938},
    /* hub */
    {29558, 36408, 29582, 29583, 12246, 29567, 29634, 36411, 29637, 29584, 29604, 35785, 29537,
     29625, {35803, 34716, 35812, 35806, 35809, 35815, 35818}},
    D67_VERTICAL_TEXTS(1),
    D67_SLIP_TEXTS(1, D67_W(1) ".summary_vW_y"),
    D67_FORCE_TEXTS(1, "temp_00014089", "temp_00014091", D67_W(1) ".summary_alpha",
                    D67_W(1) ".summary_alpha"),
    D67_MOMENT_TEXTS(1, "sensorPackage.wheelOutputs[1].f_y", D67_W(1) ".summary_alpha"),
};

constexpr tyre_wheel kWheel2Tyre = {
    -1,
    /* vertical */
    {4836, 9124, 9125, 4849, 4851, 12282, 4853, 12281, 12305, 9127, 9128, 9129, {11065, 13196,
     10930, 10923, 13234, 13212, 14309}, 13215, 14312, {0.9999862922474267, 0.005235963831419592,
     -0.005235764461960782, 0.9999482158335473, -0.008726535498373886, -4.569182424308481e-05,
     0.008726415877184453, 0.9999619230641713}, 29654, 24227, 25137, 32978, 24296, 29756, 29744,
     29741, 30210, 30222, 36612, 29732, 29734, 36613, 29733, {35055, 34926, 35830, 35824, 35827,
     35833, 35836}, {{32940, 32944, 32948}, {32941, 32945, 32949}, {34147, 34156, 34165}, {34146,
     34155, 34164}, {34148, 34157, 34166}, {34145, 34154, 34163}}, 24308, 24317, 24305, 32320,
     30343, 32617, 30246, 30226, 30189, 30242, 29735, 29736, 29737, 29666, 30190, 29655, 29731,
     29656},
    /* slip */
    {9126, 9130, 9166, 9167, 9168, 9134, 9246, 9247, 9248, 9155, 4833, 4834, 9249, 9250, 9156, 9144,
     9181, 9182, 9183, 9141, 30216, 30213, 21943, 21997, 21998, 29663, 29717, 30235, 29652, 36415,
     29720, 29651, 29664, 29739, 29718, 29653, 29683, 29662, 29658},
    /* force */
    {9137, 9159, 9160, 9161, 9132, 12283, 9169, 9170, 9135, 9162, 9163, 9164, 9165, 9133, 9171,
     9172, 9136, 9216, 9217, 9151, 9218, 9219, 9220, 9221, 9174, 9175, 9176, 9139, 12284, 9184,
     9185, 9186, 9142, 9177, 9178, 9179, 9180, 9140, 9187, 9188, 9189, 9190, 9143, 9222, 9223, 9224,
     9152, 9225, 9226, 9227, 9228, 9229, 9230, 9231, 9232, 9233, 9234, 9235, 9153, 5911, 30239,
     30240, 2.0, 29674, 29659, 29675, 29668, 34422, 29669, 29673, 29670, 29671, 29672, 29667, 29700,
     29699, 29701, 29702, 22501, 29684, 29677, 34423, 29678, 29682, 29679, 29680, 29681, 29676,
     29704, 29706, 29703, 29705, 29709, 29708, 29707, 22500},
    /* moment */
    {9145, 9146, 9147, 9148, 9149, 9154, 9191, 9192, 9193, 9194, 9195, 9196, 9197, 9198, 9199, 9200,
     9201, 9202, 9203, 9204, 9205, 9206, 9207, 9208, 9209, 9210, 9211, 9212, 9213, 9214, 9215, 9236,
     9237, 9238, 9239, 9240, 9241, 9242, 9243, 9244, 9245, 9252, 12285, 29648, 36417, 29649, 29692,
     29687, 29688, 29691, 29689, 29715, 29690, 37743, 29711, 29712, 29694, 29695, 36416, 29697,
     29696, 29716, 37744, 29713, 29714, 29710, 29665, 29724, 29721, 36418, 29725, 36421, 29727,
     36423, 29729, 36420, 29730, 21942, 29719, 29650},
    /* hub */
    {30270, 36424, 30294, 30295, 12286, 30279, 30346, 36427, 30349, 30296, 30316, 35821, 30249,
     30337, {35839, 34935, 35848, 35842, 35845, 35851, 35854}},
    D67_VERTICAL_TEXTS(2),
    D67_SLIP_TEXTS(2, "(- " D67_W(2) ".summary_vW_y)"),
    D67_FORCE_TEXTS(2, "temp_00014585", "temp_00014587", "- " D67_W(2) ".summary_alpha",
                    "(- " D67_W(2) ".summary_alpha)"),
    D67_MOMENT_TEXTS(2, "(- sensorPackage.wheelOutputs[2].f_y)", "- " D67_W(2) ".summary_alpha"),
};

}  // namespace d67
}  // namespace zolmar5

#endif
