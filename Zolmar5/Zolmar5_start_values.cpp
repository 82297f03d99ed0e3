/* The start values of the Zolmar5 vehicle: every store into the variable
 * vector, in store order, as rows {entry, value, origin}. Integers and
 * booleans are stored as doubles. SV_GIVEN rows are the vehicle's data;
 * SV_CHOSEN rows are values picked for a mid-size electric car where the
 * vehicle's data gives none and are to be corrected once known. Entries
 * without a row keep 0.0. The comment names the parameter where its name or
 * role is known. */
#include "Zolmar5_start_values.h"

#define G SV_GIVEN
#define C SV_CHOSEN

const zolmar5_start_value_t Zolmar5_start_values[] = {
    /* Real constants */
    {0, 3.141592653589793, C},           /* model constant pi */
    {1, 2.718281828459045, C},           /* model constant e */
    {2, 2.220446049250313e-16, C},       /* model constant eps */
    {3, 1e-60, C},                       /* model constant small */
    {4, 1e+60, C},                       /* model constant inf */
    {5, 9.80665, C},                     /* model constant g_n */
    {6, 6.6743e-11, C},                  /* model constant G */
    {7, 299792458.0, C},                 /* model constant c */
    {8, 6.62607015e-34, C},              /* model constant h */
    {9, 1.380649e-23, C},                /* model constant k */
    {10, 1.602176634e-19, C},            /* model constant q */
    {11, 6.02214076e+23, C},             /* model constant N_A */
    {12, 8.31446261815324, C},           /* model constant R */
    {13, 5.670374419e-08, C},            /* model constant sigma */
    {14, 1.25663706212e-06, C},          /* model constant mu_0 */
    {15, 8.8541878128e-12, C},           /* model constant epsilon_0 */
    {16, -273.15, C},                    /* model constant T_zero */
    {17, 0.017453292519943295, C},       /* model constant D2R */
    {18, 57.29577951308232, C},          /* model constant R2D */
    {19, 6.283185307179586, C},          /* model constant 2 pi */
    {20, 0.5, C},                        /* model constant half */
    {21, 2.0, C},                        /* model constant two */
    {22, 3.0, C},                        /* model constant three */
    {23, 1e-15, C},                      /* model constant tolerance 1e-15 */
    {24, 1e-10, C},                      /* model constant tolerance 1e-10 */
    {25, 1e-12, C},                      /* model constant tolerance 1e-12 */
    {26, 1e-06, C},                      /* model constant tolerance 1e-6 */
    {28, 1.0, C},                        /* model constant */
    {29, 1.0, C},                        /* model constant */
    {30, 0.0, C},                        /* model constant */
    {31, 1.0, C},                        /* model constant */
    {32, 1.0, C},                        /* model constant */
    {33, 0.0, C},                        /* model constant */
    {34, 1.0, C},                        /* model constant */
    {35, 1.0, C},                        /* model constant */
    {36, 0.0, C},                        /* model constant */
    {37, 1.0, C},                        /* model constant */
    {38, 1.0, C},                        /* model constant */
    {39, 0.0, C},                        /* model constant */
    {40, 1.0, C},                        /* model constant */
    {41, 1.0, C},                        /* model constant */
    {42, 0.0, C},                        /* model constant */
    {43, 1.0, C},                        /* model constant */
    {44, 1.0, C},                        /* model constant */
    {45, 0.0, C},                        /* model constant */
    {46, 1.0, C},                        /* model constant */
    {47, 1.0, C},                        /* model constant */
    {48, 0.0, C},                        /* model constant */
    {49, 1.0, C},                        /* model constant */
    {50, 1.0, C},                        /* model constant */
    {51, 0.0, C},                        /* model constant */
    {52, 1.0, C},                        /* model constant */
    {53, 1.0, C},                        /* model constant */
    {54, 0.0, C},                        /* model constant */
    {55, 1.0, C},                        /* model constant */
    {56, 1.0, C},                        /* model constant */
    {57, 0.0, C},                        /* model constant */
    {58, 1.0, C},                        /* model constant */
    {59, 1.0, C},                        /* model constant */
    {61, 1.0, C},                        /* model constant */
    {62, 1.0, C},                        /* model constant */
    {63, 0.0, C},                        /* model constant */
    {64, 1.0, C},                        /* model constant */
    {65, 1.0, C},                        /* model constant */
    {66, 0.0, C},                        /* model constant */
    {67, 1.0, C},                        /* model constant */
    {68, 1.0, C},                        /* model constant */
    {69, 0.0, C},                        /* model constant */
    {70, 1.0, C},                        /* model constant */
    {71, 1.0, C},                        /* model constant */
    {72, 0.0, C},                        /* model constant */
    {73, 1.0, C},                        /* model constant */
    {74, 1.0, C},                        /* model constant */
    {75, 0.0, C},                        /* model constant */
    {76, 1.0, C},                        /* model constant */
    {77, 1.0, C},                        /* model constant */
    {78, 0.0, C},                        /* model constant */
    {79, 1.0, C},                        /* model constant */
    {80, 1.0, C},                        /* model constant */
    {81, 0.0, C},                        /* model constant */
    {82, 1.0, C},                        /* model constant */
    {83, 1.0, C},                        /* model constant */
    {84, 0.0, C},                        /* model constant */
    {85, 1.0, C},                        /* model constant */
    {86, 1.0, C},                        /* model constant */
    {87, 0.0, C},                        /* model constant */
    {88, 1.0, C},                        /* model constant */
    {89, 1.0, C},                        /* model constant */
    {90, 0.0, C},                        /* model constant */
    {91, 1.0, C},                        /* model constant */
    {92, 1.0, C},                        /* model constant */
    {93, 0.0, C},                        /* model constant */
    {94, 1.0, C},                        /* model constant */
    {95, 1.0, C},                        /* model constant */
    {96, 0.0, C},                        /* model constant */
    {97, 1.0, C},                        /* model constant */
    {98, 1.0, C},                        /* model constant */
    {99, 0.0, C},                        /* model constant */
    {100, 1.0, C},                       /* model constant */
    {101, 1.0, C},                       /* model constant */
    {102, 0.0, C},                       /* model constant */
    {103, 1.0, C},                       /* model constant */
    {104, 1.0, C},                       /* model constant */
    {105, 0.0, C},                       /* model constant */
    {106, 1.0, C},                       /* model constant */
    {107, 1.0, C},                       /* model constant */
    {108, 0.0, C},                       /* model constant */
    {109, 1.0, C},                       /* model constant */
    {110, 1.0, C},                       /* model constant */
    {111, 0.0, C},                       /* model constant */
    {112, 1.0, C},                       /* model constant */
    {113, 1.0, C},                       /* model constant */
    {114, 0.0, C},                       /* model constant */
    {115, 1.0, C},                       /* model constant */
    {116, 1.0, C},                       /* model constant */
    {117, 0.0, C},                       /* model constant */
    {118, 1.0, C},                       /* model constant */
    {119, 1.0, C},                       /* model constant */
    {120, 0.0, C},                       /* model constant */
    {121, 1.0, C},                       /* model constant */
    {122, 1.0, C},                       /* model constant */
    {123, 0.0, C},                       /* model constant */
    {124, 1.0, C},                       /* model constant */
    {125, -1e+60, G},                    /* lower limit of the battery discharge-current monitor */
    {126, 0.0, C},                       /* model constant */
    {127, 1.0, C},                       /* model constant */
    {128, 1.0, C},                       /* model constant */
    {130, 1.0, C},                       /* model constant */
    /* Integer constants */
    {21495, 3.0, C},                     /* integer constant */
    {21496, 1.0, C},                     /* integer constant */
    {21497, 2.0, C},                     /* integer constant */
    {21499, 4.0, C},                     /* integer constant */
    {21500, 5.0, C},                     /* integer constant */
    {21501, 1.0, C},                     /* integer constant */
    /* Boolean constants */
    {21752, 0.0, G},                     /* boolean constant false */
    {21753, 1.0, G},                     /* boolean constant true */
    /* Driver: steering column, longitudinal tracker, desired-velocity profile */
    {131, 50.0, G},                      /* steering column filter frequency factor (2*pi*x) */
    {132, 6.283185307179586, G},         /* steering column angle limit */
    {133, 16.0, G},
    {135, 0.0, G},                       /* driver 6-vector a[1] */
    {136, 5.0, G},                       /* driver 6-vector a[2] */
    {137, 5.0, G},                       /* driver 6-vector a[3] */
    {138, 5.0, G},                       /* driver 6-vector a[4] */
    {139, 10.0, G},                      /* driver 6-vector a[5] */
    {140, 10.0, G},                      /* driver 6-vector a[6] */
    {141, 0.0, G},                       /* driver 6-vector b[1] */
    {142, 1.0, G},                       /* driver 6-vector b[2] */
    {143, 1.0, G},                       /* driver 6-vector b[3] */
    {144, 1.0, G},                       /* driver 6-vector b[4] */
    {145, 10.0, G},                      /* driver 6-vector b[5] */
    {146, 1.0, G},                       /* driver 6-vector b[6] */
    {147, 2.0, G},
    {148, 30.0, G},                      /* driverCommands.longitudinalTracker.K_brk */
    {149, 0.3, G},                       /* driverCommands.longitudinalTracker.K_acc */
    {150, 1.0, G},                       /* driverCommands.longitudinalTracker.K */
    {151, 2.0, G},                       /* driverCommands.longitudinalTracker.Ti */
    {152, 1.0, G},                       /* tracker filters a[1] */
    {153, 1e-06, G},                     /* tracker filters a[2] */
    {155, 500.0, G},                     /* brake limiter upper limit */
    {156, 1.0, C},                       /* accelerator limiter uMax */
    {157, 0.0, C},                       /* accelerator limiter uMin */
    {158, 4.0, C},                       /* driverCommands.longitudinalTracker.pid.k1: proportional weight, so that the pedal follows the 3 m/s2 ramps within half a metre per second */
    {159, 1.0, C},                       /* driverCommands.longitudinalTracker.pid.k2 */
    {160, 0.0, C},                       /* pid output threshold */
    {161, 0.0, C},                       /* brake limiter uMin */
    {162, 1.0, C},                       /* integrator gain */
    {163, 0.0, C},                       /* integrator start value */
    {164, 0.0, C},                       /* dead-zone side threshold */
    {165, 0.0, C},                       /* pdFilterLP start value */
    {169, 1.0, C},                       /* driver gain or weight */
    {170, 0.0, C},                       /* weight of the tracking feedback in the tracker's integrator input: off, the integrator integrates the speed error alone */
    {171, 1.0, C},                       /* driver gain or weight */
    {172, -1.0, C},                      /* tracking sum weight of the dead-zone output */
    {173, 1.0, C},                       /* driver gain or weight */
    {174, 1.0, C},                       /* driver gain or weight */
    {175, 1.0, C},                       /* driver gain or weight */
    {176, 0.0, C},                       /* lpFilter weight of desiredVelocity */
    {177, 1.0, C},                       /* driver gain or weight */
    {178, 1.0, C},                       /* driver gain or weight */
    {179, 1.0, C},                       /* driver gain or weight */
    {180, 1.0, C},                       /* driver gain or weight */
    {181, 15.0, G},                      /* desiredVelocity.amplitude */
    {182, 5.0, G},                       /* desiredVelocity.rising */
    {183, 5.0, G},                       /* desiredVelocity.width */
    {184, 5.0, G},                       /* desiredVelocity.falling */
    {185, 20.0, G},                      /* desiredVelocity.period */
    {187, 5.0, G},                       /* desiredVelocity.startTime */
    {188, 1.0, G},                       /* motor power weight */
    {189, 1.0, G},                       /* motor power weight */
    {190, 1.0, G},                       /* motor power weight */
    {191, 1.0, G},                       /* motor power weight */
    {192, 1.0, G},                       /* driver metric gain */
    {193, 0.0, C},                       /* driver metric state start value */
    {194, 1.0, G},                       /* driver metric gain */
    {195, 0.0, C},                       /* driver metric state start value */
    {196, 1.0, G},                       /* driver metric gain */
    {197, 0.0, C},                       /* driver metric state start value */
    /* Body mass properties: seat-type items and the body */
    {234, -1.3, G},                      /* vehicle.chassis.body.massProperties.driverSeat position[1] */
    {235, 0.4, G},                       /* vehicle.chassis.body.massProperties.driverSeat position[2] */
    {236, 0.5, G},                       /* vehicle.chassis.body.massProperties.driverSeat position[3] */
    {237, -1.3, G},                      /* vehicle.chassis.body.massProperties.frontPassengerSeat position[1] */
    {238, -0.4, G},                      /* vehicle.chassis.body.massProperties.frontPassengerSeat position[2] */
    {239, 0.5, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat position[3] */
    {240, -2.2, G},                      /* vehicle.chassis.body.massProperties.rearLeftSeat position[1] */
    {241, 0.45, G},                      /* vehicle.chassis.body.massProperties.rearLeftSeat position[2] */
    {242, 0.55, G},                      /* vehicle.chassis.body.massProperties.rearLeftSeat position[3] */
    {243, -2.2, G},                      /* vehicle.chassis.body.massProperties.rearMidSeat position[1] */
    {244, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat position[2] */
    {245, 0.55, G},                      /* vehicle.chassis.body.massProperties.rearMidSeat position[3] */
    {246, -2.2, G},                      /* vehicle.chassis.body.massProperties.rearRightSeat position[1] */
    {247, -0.45, G},                     /* vehicle.chassis.body.massProperties.rearRightSeat position[2] */
    {248, 0.55, G},                      /* vehicle.chassis.body.massProperties.rearRightSeat position[3] */
    {249, -3.2, G},                      /* vehicle.chassis.body.massProperties.trunk position[1] */
    {250, 0.0, G},                       /* vehicle.chassis.body.massProperties.trunk position[2] */
    {251, 0.4, G},                       /* vehicle.chassis.body.massProperties.trunk position[3] */
    {252, -1.5, G},                      /* vehicle.chassis.body.massProperties.top position[1] */
    {253, 0.0, G},                       /* vehicle.chassis.body.massProperties.top position[2] */
    {254, 1.32, G},                      /* vehicle.chassis.body.massProperties.top position[3] */
    {255, -2.5, G},                      /* vehicle.chassis.body.massProperties.tank position[1] */
    {256, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank position[2] */
    {257, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank position[3] */
    {262, 1.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[1,1] */
    {263, 0.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[1,2] */
    {264, 0.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[1,3] */
    {265, 0.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,1] */
    {266, 1.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,2] */
    {267, 0.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,3] */
    {268, 0.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[3,1] */
    {269, 0.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[3,2] */
    {270, 1.0, G},                       /* vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[3,3] */
    {284, 1.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[1,1] */
    {285, 0.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[1,2] */
    {286, 0.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[1,3] */
    {287, 0.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[2,1] */
    {288, 1.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[2,2] */
    {289, 0.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[2,3] */
    {290, 0.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[3,1] */
    {291, 0.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[3,2] */
    {292, 1.0, G},                       /* vehicle.chassis.body.massProperties.frontPassengerSeat.bodyShape.R_I.T[3,3] */
    {296, 0.0, C},                       /* seat-type item inertia components[1] */
    {297, 0.0, C},                       /* seat-type item inertia components[2] */
    {298, 0.0, C},                       /* seat-type item inertia components[3] */
    {299, 0.0, C},                       /* seat-type item inertia components[4] */
    {300, 0.0, C},                       /* seat-type item inertia components[5] */
    {301, 0.0, C},                       /* seat-type item inertia components[6] */
    {306, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[1,1] */
    {307, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[1,2] */
    {308, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[1,3] */
    {309, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[2,1] */
    {310, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[2,2] */
    {311, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[2,3] */
    {312, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[3,1] */
    {313, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[3,2] */
    {314, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearLeftSeat.bodyShape.R_I.T[3,3] */
    {318, 0.0, C},                       /* seat-type item inertia components[1] */
    {319, 0.0, C},                       /* seat-type item inertia components[2] */
    {320, 0.0, C},                       /* seat-type item inertia components[3] */
    {321, 0.0, C},                       /* seat-type item inertia components[4] */
    {322, 0.0, C},                       /* seat-type item inertia components[5] */
    {323, 0.0, C},                       /* seat-type item inertia components[6] */
    {328, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[1,1] */
    {329, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[1,2] */
    {330, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[1,3] */
    {331, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[2,1] */
    {332, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[2,2] */
    {333, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[2,3] */
    {334, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[3,1] */
    {335, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[3,2] */
    {336, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearMidSeat.bodyShape.R_I.T[3,3] */
    {340, 0.0, C},                       /* seat-type item inertia components[1] */
    {341, 0.0, C},                       /* seat-type item inertia components[2] */
    {342, 0.0, C},                       /* seat-type item inertia components[3] */
    {343, 0.0, C},                       /* seat-type item inertia components[4] */
    {344, 0.0, C},                       /* seat-type item inertia components[5] */
    {345, 0.0, C},                       /* seat-type item inertia components[6] */
    {350, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[1,1] */
    {351, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[1,2] */
    {352, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[1,3] */
    {353, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[2,1] */
    {354, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[2,2] */
    {355, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[2,3] */
    {356, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[3,1] */
    {357, 0.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[3,2] */
    {358, 1.0, G},                       /* vehicle.chassis.body.massProperties.rearRightSeat.bodyShape.R_I.T[3,3] */
    {362, 0.0, C},                       /* seat-type item inertia components[1] */
    {363, 0.0, C},                       /* seat-type item inertia components[2] */
    {364, 0.0, C},                       /* seat-type item inertia components[3] */
    {365, 0.0, C},                       /* seat-type item inertia components[4] */
    {366, 0.0, C},                       /* seat-type item inertia components[5] */
    {367, 0.0, C},                       /* seat-type item inertia components[6] */
    {372, 1.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[1,1] */
    {373, 0.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[1,2] */
    {374, 0.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[1,3] */
    {375, 0.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[2,1] */
    {376, 1.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[2,2] */
    {377, 0.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[2,3] */
    {378, 0.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[3,1] */
    {379, 0.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[3,2] */
    {380, 1.0, G},                       /* vehicle.chassis.body.massProperties.trunk.bodyShape.R_I.T[3,3] */
    {384, 0.0, C},                       /* seat-type item inertia components[1] */
    {385, 0.0, C},                       /* seat-type item inertia components[2] */
    {386, 0.0, C},                       /* seat-type item inertia components[3] */
    {387, 0.0, C},                       /* seat-type item inertia components[4] */
    {388, 0.0, C},                       /* seat-type item inertia components[5] */
    {389, 0.0, C},                       /* seat-type item inertia components[6] */
    {394, 1.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[1,1] */
    {395, 0.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[1,2] */
    {396, 0.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[1,3] */
    {397, 0.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[2,1] */
    {398, 1.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[2,2] */
    {399, 0.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[2,3] */
    {400, 0.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[3,1] */
    {401, 0.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[3,2] */
    {402, 1.0, G},                       /* vehicle.chassis.body.massProperties.top.bodyShape.R_I.T[3,3] */
    {406, 0.0, C},                       /* seat-type item inertia components[1] */
    {407, 0.0, C},                       /* seat-type item inertia components[2] */
    {408, 0.0, C},                       /* seat-type item inertia components[3] */
    {409, 0.0, C},                       /* seat-type item inertia components[4] */
    {410, 0.0, C},                       /* seat-type item inertia components[5] */
    {411, 0.0, C},                       /* seat-type item inertia components[6] */
    {416, 1.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[1,1] */
    {417, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[1,2] */
    {418, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[1,3] */
    {419, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[2,1] */
    {420, 1.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[2,2] */
    {421, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[2,3] */
    {422, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[3,1] */
    {423, 0.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[3,2] */
    {424, 1.0, G},                       /* vehicle.chassis.body.massProperties.tank.bodyShape.R_I.T[3,3] */
    {428, 0.0, C},                       /* seat-type item inertia components[1] */
    {429, 0.0, C},                       /* seat-type item inertia components[2] */
    {430, 0.0, C},                       /* seat-type item inertia components[3] */
    {431, 0.0, C},                       /* seat-type item inertia components[4] */
    {432, 0.0, C},                       /* seat-type item inertia components[5] */
    {433, 0.0, C},                       /* seat-type item inertia components[6] */
    {437, 1.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[1,1] */
    {438, 0.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[1,2] */
    {439, 0.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[1,3] */
    {440, 0.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[2,1] */
    {441, 1.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[2,2] */
    {442, 0.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[2,3] */
    {443, 0.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[3,1] */
    {444, 0.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[3,2] */
    {445, 1.0, G},                       /* vehicle.chassis.body.massProperties.body.R_I.T[3,3] */
    {449, -1.3, G},                      /* vehicle.chassis.body.massProperties.body position[1] */
    {450, 0.0, G},                       /* vehicle.chassis.body.massProperties.body position[2] */
    {451, 0.261, G},                     /* vehicle.chassis.body.massProperties.body position[3] */
    {452, 1426.0, G},                    /* vehicle.chassis.body.massProperties.body.m */
    {453, 530.0, G},                     /* vehicle.chassis.body.massProperties.body.I_11 */
    {454, 2700.0, G},                    /* vehicle.chassis.body.massProperties.body.I_22 */
    {455, 2815.0, G},                    /* vehicle.chassis.body.massProperties.body.I_33 */
    {456, 0.0001, G},                    /* vehicle.chassis.body.massProperties.body.I_21 */
    {457, 0.0001, G},                    /* vehicle.chassis.body.massProperties.body.I_31 */
    {458, 0.0001, G},                    /* vehicle.chassis.body.massProperties.body.I_32 */
    /* Air resistance */
    {459, 0.38, G},                      /* air resistance cx */
    {460, 2.7, G},                       /* air resistance Ax */
    {462, 0.0, G},                       /* lever arm of Fx in Mz */
    {464, 1.0, G},                       /* air resistance cy */
    {465, 5.0, G},                       /* air resistance Ay */
    {466, -1.0, G},                      /* lever arm of Fy in Mz */
    {468, 0.5, G},                       /* lever arm of Fy about chassis x */
    /* Front-left suspension linkage */
    {469, 0.0, G},                       /* frontSuspension.leftLinkage hard point H1[1] */
    {470, 0.37, G},                      /* frontSuspension.leftLinkage hard point H1[2] */
    {471, -0.1, G},                      /* frontSuspension.leftLinkage hard point H1[3] */
    {472, -0.31, G},                     /* frontSuspension.leftLinkage hard point H2[1] */
    {473, 0.37, G},                      /* frontSuspension.leftLinkage hard point H2[2] */
    {474, 0.0, G},                       /* frontSuspension.leftLinkage hard point H2[3] */
    {475, 0.105, G},                     /* frontSuspension.leftLinkage hard point H3[1] */
    {476, 0.42, G},                      /* frontSuspension.leftLinkage hard point H3[2] */
    {477, 0.35, G},                      /* frontSuspension.leftLinkage hard point H3[3] */
    {478, -0.105, G},                    /* frontSuspension.leftLinkage hard point H4[1] */
    {479, 0.42, G},                      /* frontSuspension.leftLinkage hard point H4[2] */
    {480, 0.34, G},                      /* frontSuspension.leftLinkage hard point H4[3] */
    {481, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints angle offset */
    {482, 0.02, G},                      /* frontSuspension.leftLinkage scalar */
    {483, 0.02, G},                      /* frontSuspension.leftLinkage scalar */
    {484, 0.02, G},                      /* frontSuspension.leftLinkage scalar */
    {488, 0.02, G},                      /* frontSuspension.leftLinkage scalar */
    {511, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body inertia components */
    {512, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body inertia components */
    {513, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body inertia components */
    {514, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body inertia components */
    {515, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body inertia components */
    {516, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body inertia components */
    {520, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,1] */
    {521, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,2] */
    {522, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,3] */
    {523, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[2,1] */
    {524, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[2,2] */
    {525, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[2,3] */
    {526, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[3,1] */
    {527, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[3,2] */
    {528, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[3,3] */
    {529, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[1,1] */
    {530, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[1,2] */
    {531, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[1,3] */
    {532, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[2,1] */
    {533, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[2,2] */
    {534, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[2,3] */
    {535, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[3,1] */
    {536, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[3,2] */
    {537, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_I.T[3,3] */
    {566, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body inertia components */
    {567, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body inertia components */
    {568, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body inertia components */
    {569, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body inertia components */
    {570, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body inertia components */
    {571, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body inertia components */
    {575, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[1,1] */
    {576, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[1,2] */
    {577, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[1,3] */
    {578, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[2,1] */
    {579, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[2,2] */
    {580, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[2,3] */
    {581, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[3,1] */
    {582, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[3,2] */
    {583, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[3,3] */
    {584, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[1,1] */
    {585, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[1,2] */
    {586, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[1,3] */
    {587, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[2,1] */
    {588, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[2,2] */
    {589, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[2,3] */
    {590, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[3,1] */
    {591, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[3,2] */
    {592, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link2.body.R_I.T[3,3] */
    {621, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body inertia compone */
    {622, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body inertia compone */
    {623, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body inertia compone */
    {624, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body inertia compone */
    {625, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body inertia compone */
    {626, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body inertia compone */
    {630, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[1,1] */
    {631, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[1,2] */
    {632, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[1,3] */
    {633, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[2,1] */
    {634, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[2,2] */
    {635, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[2,3] */
    {636, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[3,1] */
    {637, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[3,2] */
    {638, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[3,3] */
    {639, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[1,1] */
    {640, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[1,2] */
    {641, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[1,3] */
    {642, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[2,1] */
    {643, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[2,2] */
    {644, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[2,3] */
    {645, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[3,1] */
    {646, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[3,2] */
    {647, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[3,3] */
    {657, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.mountA.translation.r[1] */
    {658, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.mountA.translation.r[2] */
    {659, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.mountA.translation.r[3] */
    {660, -0.155, C},                    /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink1.r[1] */
    {661, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink1.r[2] */
    {662, 0.05, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink1.r[3] */
    {663, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toFrameN[1].r[1] */
    {664, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toFrameN[1].r[2] */
    {665, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toFrameN[1].r[3] */
    {666, 3000.0, G},                    /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm density of link1, link2 and crossRod */
    {686, 0.001, G},                     /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm fourth inertia tensor[1] */
    {687, 0.001, G},                     /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm fourth inertia tensor[2] */
    {688, 0.001, G},                     /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm fourth inertia tensor[3] */
    {689, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm fourth inertia tensor[4] */
    {690, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm fourth inertia tensor[5] */
    {691, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.lowerArm fourth inertia tensor[6] */
    {711, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body inertia compone */
    {712, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body inertia compone */
    {713, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body inertia compone */
    {714, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body inertia compone */
    {715, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body inertia compone */
    {716, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body inertia compone */
    {720, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,1] */
    {721, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,2] */
    {722, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,3] */
    {723, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[2,1] */
    {724, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[2,2] */
    {725, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[2,3] */
    {726, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[3,1] */
    {727, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[3,2] */
    {728, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[3,3] */
    {729, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[1,1] */
    {730, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[1,2] */
    {731, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[1,3] */
    {732, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[2,1] */
    {733, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[2,2] */
    {734, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[2,3] */
    {735, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[3,1] */
    {736, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[3,2] */
    {737, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[3,3] */
    {766, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body inertia compone */
    {767, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body inertia compone */
    {768, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body inertia compone */
    {769, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body inertia compone */
    {770, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body inertia compone */
    {771, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body inertia compone */
    {775, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[1,1] */
    {776, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[1,2] */
    {777, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[1,3] */
    {778, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[2,1] */
    {779, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[2,2] */
    {780, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[2,3] */
    {781, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[3,1] */
    {782, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[3,2] */
    {783, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[3,3] */
    {784, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[1,1] */
    {785, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[1,2] */
    {786, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[1,3] */
    {787, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[2,1] */
    {788, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[2,2] */
    {789, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[2,3] */
    {790, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[3,1] */
    {791, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[3,2] */
    {792, 1.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[3,3] */
    {802, 0.02, G},                      /* frontSuspension.leftLinkage.upright scalar */
    /* An upright's points B and C are given from point A, the lower ball
     * joint, which is the upright's own origin: point A is zero. Point C is
     * the wheel centre, so the hub's mount, bearing and axial offset
     * translations add nothing either, and every wheel centre lies on its
     * axle at the half-track (the same on all four uprights). */
    {803, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.mount2.translation.r[1] */
    {804, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.mount2.translation.r[2] */
    {805, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.mount2.translation.r[3] */
    {824, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.mount1.translation.r[1] */
    {825, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.mount1.translation.r[2] */
    {826, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.mount1.translation.r[3] */
    {827, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.bearing.translation.r[1] */
    {828, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.bearing.translation.r[2] */
    {829, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.hub.bearing.translation.r[3] */
    {830, 0.0, G},                       /* front-left upright hub direction vectors[1] */
    {831, 1.0, G},                       /* front-left upright hub direction vectors[2] */
    {832, 0.0, G},                       /* front-left upright hub direction vectors[3] */
    {833, 0.0, G},                       /* front-left upright hub direction vectors[4] */
    {834, 0.0, G},                       /* front-left upright hub direction vectors[5] */
    {835, 1.0, G},                       /* front-left upright hub direction vectors[6] */
    {836, 1.0, G},                       /* front-left upright hub direction vectors[7] */
    {837, 0.0, G},                       /* front-left upright hub direction vectors[8] */
    {838, 0.0, G},                       /* front-left upright hub direction vectors[9] */
    {839, 0.0, G},                       /* front-left upright hub direction vectors[10] */
    {840, 0.0, G},                       /* front-left upright hub direction vectors[11] */
    {841, 1.0, G},                       /* front-left upright hub direction vectors[12] */
    {888, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright point A[1] */
    {889, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright point A[2] */
    {890, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright point A[3] */
    {891, -0.03, G},                     /* frontSuspension.leftLinkage.upright point B[1] */
    {892, -0.04999999999999993, G},      /* frontSuspension.leftLinkage.upright point B[2] */
    {893, 0.47, G},                      /* frontSuspension.leftLinkage.upright point B[3] */
    {894, 0.014, G},                     /* frontSuspension.leftLinkage.upright point C[1] */
    {895, 0.050000000000000044, G},      /* frontSuspension.leftLinkage.upright point C[2] */
    {896, 0.1, G},                       /* frontSuspension.leftLinkage.upright point C[3] */
    {897, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrameN[1].r[1] */
    {898, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrameN[1].r[2] */
    {899, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright.toFrameN[1].r[3] */
    {900, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright hub offset */
    {901, 0.0, G},                       /* front-left upright hub.n0H[1] */
    {902, 1.0, G},                       /* front-left upright hub.n0H[2] */
    {903, 0.0, G},                       /* front-left upright hub.n0H[3] */
    {904, 0.0, G},                       /* front-left upright hub.n0C[1] */
    {905, 0.0, G},                       /* front-left upright hub.n0C[2] */
    {906, 1.0, G},                       /* front-left upright hub.n0C[3] */
    {907, 3000.0, G},                    /* vehicle.chassis.frontSuspension.leftLinkage.upright density of the toFrame_b and toFrame_c bars */
    {924, 0.001, G},                     /* front-left upright fourth inertia tensor diagonal[1] */
    {925, 0.001, G},                     /* front-left upright fourth inertia tensor diagonal[2] */
    {926, 0.001, G},                     /* front-left upright fourth inertia tensor diagonal[3] */
    {927, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright fourth inertia tensor[4] */
    {928, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright fourth inertia tensor[5] */
    {929, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright fourth inertia tensor[6] */
    {930, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright angles in degrees[1] */
    {931, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.upright angles in degrees[2] */
    {933, 0.02, G},                      /* frontSuspension.leftLinkage.upright scalar */
    {934, 0.02, G},                      /* frontSuspension.leftLinkage.upright scalar */
    {935, 0.02, G},                      /* frontSuspension.leftLinkage.upright scalar */
    {939, 0.02, G},                      /* frontSuspension.leftLinkage.upright scalar */
    {962, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {963, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {964, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {965, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {966, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {967, 0.0, C},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {971, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,1] */
    {972, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,2] */
    {973, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,3] */
    {974, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[2,1] */
    {975, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[2,2] */
    {976, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[2,3] */
    {977, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[3,1] */
    {978, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[3,2] */
    {979, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[3,3] */
    {980, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[1,1] */
    {981, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[1,2] */
    {982, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[1,3] */
    {983, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[2,1] */
    {984, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[2,2] */
    {985, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[2,3] */
    {986, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[3,1] */
    {987, 0.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[3,2] */
    {988, 1.0, G},                       /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[3,3] */
    {1017, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {1018, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {1019, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {1020, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {1021, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {1022, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {1026, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[1,1] */
    {1027, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[1,2] */
    {1028, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[1,3] */
    {1029, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[2,1] */
    {1030, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[2,2] */
    {1031, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[2,3] */
    {1032, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[3,1] */
    {1033, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[3,2] */
    {1034, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[3,3] */
    {1035, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[1,1] */
    {1036, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[1,2] */
    {1037, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[1,3] */
    {1038, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[2,1] */
    {1039, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[2,2] */
    {1040, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[2,3] */
    {1041, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[3,1] */
    {1042, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[3,2] */
    {1043, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[3,3] */
    {1072, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {1073, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {1074, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {1075, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {1076, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {1077, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {1081, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[1,1] */
    {1082, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[1,2] */
    {1083, 0.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[1,3] */
    {1085, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[2,2] */
    {1089, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[3,3] */
    {1090, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[1,1] */
    {1094, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[2,2] */
    {1098, 1.0, G},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[3,3] */
    {1109, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.mountA.tr */
    {1110, 0.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.mountA.tr */
    {1114, 3000.0, G},                   /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm density of link1, link2 and crossRod */
    {1134, 0.001, G},                    /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[1] */
    {1135, 0.001, G},                    /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[2] */
    {1136, 0.001, G},                    /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[3] */
    {1145, 0.02, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin widths[1] */
    {1146, 0.02, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin widths[2] */
    {1147, -0.03, G},                    /* frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[1] */
    {1148, -0.04999999999999993, G},     /* frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[2] */
    {1149, 0.47, G},                     /* frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[3] */
    {1151, 3000.0, C},                   /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin density */
    /* The king pin's and the steering lever's centres of mass (chosen):
     * U + R_I^T V in the upright's axes, from the lower ball joint, the
     * bodies' frame point. U stays zero and V is the middle of the body:
     * half the king pin's r0J2 (the upper ball joint) and half the lever
     * arm (the tie-rod joint), mirrored left to right; the same in the
     * other three linkages. */
    {1155, -0.015, C},                   /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin centre of mass V[1] */
    {1156, -0.024999999999999967, C},    /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin centre of mass V[2] */
    {1157, 0.235, C},                    /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin centre of mass V[3] */
    {1158, 0.02, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin scalar Q */
    {1159, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.R_I.T[1,1] */
    {1163, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.R_I.T[2,2] */
    {1167, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.R_I.T[3,3] */
    {1180, -0.12200000000000001, G},     /* frontSuspension.leftLinkage.steerAndUpperJoints.leverArm[1] */
    {1181, 0.0, G},                      /* frontSuspension.leftLinkage.steerAndUpperJoints.leverArm[2] */
    {1182, 0.08, G},                     /* frontSuspension.leftLinkage.steerAndUpperJoints.leverArm[3] */
    {1186, 3000.0, C},                   /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steeringLever dens */
    {1190, -0.061000000000000006, C},    /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steeringLever centre of mass V[1] */
    {1192, 0.04, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steeringLever centre of mass V[3] */
    {1193, 0.02, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steeringLever scal */
    {1194, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steeringLever.R_I. */
    {1198, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steeringLever.R_I. */
    {1202, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steeringLever.R_I. */
    {1215, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {1219, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {1223, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {1224, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {1228, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {1232, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {1242, 0.02, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink widths[1] */
    {1243, 0.02, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink widths[2] */
    {1245, 3000.0, C},                   /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink density */
    {1246, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink vector U */
    {1250, 1.0, C},                      /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink vector V */
    {1252, 0.02, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink scalar Q */
    {1273, 0.5399305510896749, G},       /* frontSuspension.leftLinkage.spring reference length */
    {1281, 0.05, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.spring widths[1] */
    {1282, 0.05, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.spring widths[2] */
    {1285, 0.5399305510896749, G},       /* frontSuspension.leftLinkage.damper reference length */
    {1293, 0.04, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.damper widths[1] */
    {1294, 0.04, C},                     /* vehicle.chassis.frontSuspension.leftLinkage.damper widths[2] */
    /* The six body mounts of a linkage (upperMount.translation2 to
     * lowerArmMount.translation) and the arms' mountA translations add no
     * offset: the hard points and the model's fixed points (joint centres,
     * spring and damper tops, steer-link inner joints) are body coordinates,
     * so every chain from the body through the axle mount and these mounts
     * lands on them. Entries without a row here (front-left 1298..1315,
     * rear-right 4238..4255) keep 0.0 as well. */
    /* Front-right suspension linkage */
    {1323, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.scalar */
    {1324, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.scalar */
    {1325, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.scalar */
    {1329, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.scalar */
    {1352, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body inertia component */
    {1353, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body inertia component */
    {1354, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body inertia component */
    {1355, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body inertia component */
    {1356, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body inertia component */
    {1357, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body inertia component */
    {1361, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[1,1] */
    {1362, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[1,2] */
    {1363, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[1,3] */
    {1364, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[2,1] */
    {1365, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[2,2] */
    {1366, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[2,3] */
    {1367, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[3,1] */
    {1368, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[3,2] */
    {1369, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[3,3] */
    {1370, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[1,1] */
    {1371, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[1,2] */
    {1372, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[1,3] */
    {1373, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[2,1] */
    {1374, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[2,2] */
    {1375, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[2,3] */
    {1376, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[3,1] */
    {1377, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[3,2] */
    {1378, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link1.body.R_I.T[3,3] */
    {1407, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body inertia component */
    {1408, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body inertia component */
    {1409, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body inertia component */
    {1410, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body inertia component */
    {1411, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body inertia component */
    {1412, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body inertia component */
    {1416, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[1,1] */
    {1417, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[1,2] */
    {1418, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[1,3] */
    {1419, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[2,1] */
    {1420, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[2,2] */
    {1421, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[2,3] */
    {1422, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[3,1] */
    {1423, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[3,2] */
    {1424, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[3,3] */
    {1425, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[1,1] */
    {1426, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[1,2] */
    {1427, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[1,3] */
    {1428, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[2,1] */
    {1429, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[2,2] */
    {1430, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[2,3] */
    {1431, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[3,1] */
    {1432, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[3,2] */
    {1433, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.link2.body.R_I.T[3,3] */
    {1462, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body inertia compon */
    {1463, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body inertia compon */
    {1464, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body inertia compon */
    {1465, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body inertia compon */
    {1466, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body inertia compon */
    {1467, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body inertia compon */
    {1471, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[1,1] */
    {1472, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[1,2] */
    {1473, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[1,3] */
    {1474, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[2,1] */
    {1475, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[2,2] */
    {1476, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[2,3] */
    {1477, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[3,1] */
    {1478, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[3,2] */
    {1479, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[3,3] */
    {1480, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[1,1] */
    {1481, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[1,2] */
    {1482, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[1,3] */
    {1483, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[2,1] */
    {1484, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[2,2] */
    {1485, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[2,3] */
    {1486, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[3,1] */
    {1487, 0.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[3,2] */
    {1488, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[3,3] */
    {1499, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.mountA.translation.r[2] */
    {1500, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.mountA.translation.r[3] */
    {1501, -0.155, C},                   /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.toLink1.r[1] */
    {1503, 0.05, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm.toLink1.r[3] */
    {1507, 3000.0, G},                   /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm density of link1, link2 and crossRod */
    {1527, 0.001, G},                    /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm fourth inertia tensor[1] */
    {1528, 0.001, G},                    /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm fourth inertia tensor[2] */
    {1529, 0.001, G},                    /* vehicle.chassis.frontSuspension.rightLinkage.lowerArm fourth inertia tensor[3] */
    {1561, -0.022, C},                   /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body: half its rod vector[1] */
    {1562, 0.04999999999999999, C},      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body: half its rod vector[2] */
    {1563, 0.185, C},                    /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body: half its rod vector[3] */
    {1564, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body.R_cm.T[1,1] (as the left) */
    {1568, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body.R_cm.T[2,2] (as the left) */
    {1572, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body.R_cm.T[3,3] (as the left) */
    {1573, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body.R_I.T[1,1] (as the left) */
    {1577, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body.R_I.T[2,2] (as the left) */
    {1581, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_b.body.R_I.T[3,3] (as the left) */
    {1616, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_c.body.R_cm.T[1,1] */
    {1620, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_c.body.R_cm.T[2,2] */
    {1624, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_c.body.R_cm.T[3,3] */
    {1625, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_c.body.R_I.T[1,1] */
    {1629, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_c.body.R_I.T[2,2] */
    {1633, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_c.body.R_I.T[3,3] */
    {1643, 0.02, G},                     /* frontSuspension.rightLinkage.upright scalar */
    {1645, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.upright.hub.mount2.translation.r[2] */
    {1666, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.upright.hub.mount1.translation.r[2] */
    {1669, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.upright.hub.bearing.translation.r[2] */
    {1671, 0.0, G},                      /* front-right upright hub direction vectors[1] */
    {1672, 1.0, G},                      /* front-right upright hub direction vectors[2] */
    {1673, 0.0, G},                      /* front-right upright hub direction vectors[3] */
    {1674, 0.0, G},                      /* front-right upright hub direction vectors[4] */
    {1675, 0.0, G},                      /* front-right upright hub direction vectors[5] */
    {1676, 1.0, G},                      /* front-right upright hub direction vectors[6] */
    {1677, 1.0, G},                      /* front-right upright hub direction vectors[7] */
    {1678, 0.0, G},                      /* front-right upright hub direction vectors[8] */
    {1679, 0.0, G},                      /* front-right upright hub direction vectors[9] */
    {1680, 0.0, G},                      /* front-right upright hub direction vectors[10] */
    {1681, 0.0, G},                      /* front-right upright hub direction vectors[11] */
    {1682, 1.0, G},                      /* front-right upright hub direction vectors[12] */
    {1729, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright point A[1] */
    {1731, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright point A[3] */
    {1735, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upright hub offset */
    {1736, 0.0, G},                      /* front-right upright hub.n0H[1] */
    {1737, 1.0, G},                      /* front-right upright hub.n0H[2] */
    {1738, 0.0, G},                      /* front-right upright hub.n0H[3] */
    {1739, 0.0, G},                      /* front-right upright hub.n0C[1] */
    {1740, 0.0, G},                      /* front-right upright hub.n0C[2] */
    {1741, 1.0, G},                      /* front-right upright hub.n0C[3] */
    {1742, 3000.0, G},                   /* vehicle.chassis.frontSuspension.rightLinkage.upright density of the toFrame_b and toFrame_c bars */
    {1759, 0.001, G},                    /* front-right upright fourth inertia tensor diagonal[1] */
    {1760, 0.001, G},                    /* front-right upright fourth inertia tensor diagonal[2] */
    {1761, 0.001, G},                    /* front-right upright fourth inertia tensor diagonal[3] */
    {1768, 0.02, G},                     /* frontSuspension.rightLinkage.upright scalar */
    {1769, 0.02, G},                     /* frontSuspension.rightLinkage.upright scalar */
    {1770, 0.02, G},                     /* frontSuspension.rightLinkage.upright scalar */
    {1774, 0.02, G},                     /* frontSuspension.rightLinkage.upright scalar */
    {1806, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,1] */
    {1810, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[2,2] */
    {1814, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[3,3] */
    {1815, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[1,1] */
    {1819, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[2,2] */
    {1823, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[3,3] */
    {1861, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[1,1] */
    {1865, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[2,2] */
    {1869, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[3,3] */
    {1870, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[1,1] */
    {1874, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[2,2] */
    {1878, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[3,3] */
    {1916, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[1,1] */
    {1920, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[2,2] */
    {1924, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[3,3] */
    {1925, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[1,1] */
    {1929, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[2,2] */
    {1933, 1.0, G},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[3,3] */
    {1944, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.mountA.t */
    {1945, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.mountA.t */
    {1949, 3000.0, G},                   /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm density of link1, link2 and crossRod */
    {1969, 0.001, G},                    /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[1] */
    {1970, 0.001, G},                    /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[2] */
    {1971, 0.001, G},                    /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[3] */
    {1980, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin widths[1] */
    {1981, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin widths[2] */
    {1983, 3000.0, C},                   /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin density */
    {1987, -0.015, C},                   /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin centre of mass V[1] */
    {1988, 0.024999999999999967, C},     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin centre of mass V[2] */
    {1989, 0.235, C},                    /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin centre of mass V[3] */
    {1990, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin scalar Q */
    {1991, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.R_I.T[1,1] */
    {1995, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.R_I.T[2,2] */
    {1999, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.R_I.T[3,3] */
    {2012, 3000.0, C},                   /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever den */
    {2016, -0.061000000000000006, C},    /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever centre of mass V[1] */
    {2018, 0.04, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever centre of mass V[3] */
    {2019, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever sca */
    {2020, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever.R_I */
    {2024, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever.R_I */
    {2028, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever.R_I */
    {2041, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.bod */
    {2045, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.bod */
    {2049, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.bod */
    {2050, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.bod */
    {2054, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.bod */
    {2058, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.bod */
    {2068, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink widths[ */
    {2069, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink widths[ */
    {2071, 3000.0, C},                   /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink density */
    {2072, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink vector  */
    {2076, 1.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink vector  */
    {2078, 0.02, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink scalar Q */
    {2106, 0.05, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.spring widths[1] */
    {2107, 0.05, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.spring widths[2] */
    {2117, 0.04, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.damper widths[1] */
    {2118, 0.04, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.damper widths[2] */
    {2123, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.upperMount.translation2.r[2] */
    {2124, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.upperMount.translation2.r[3] */
    {2128, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.springMount.translation.r[1] */
    {2129, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.springMount.translation.r[2] */
    {2130, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.springMount.translation.r[3] */
    {2131, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.damperMount.translation.r[1] */
    {2132, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.damperMount.translation.r[2] */
    {2133, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.damperMount.translation.r[3] */
    {2134, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.innerSteerLinkMount.translation.r[1] */
    {2136, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.innerSteerLinkMount.translation.r[3] */
    {2138, -0.0, C},                     /* vehicle.chassis.frontSuspension.rightLinkage.lowerArmMount.translation.r[2] */
    {2139, 0.0, C},                      /* vehicle.chassis.frontSuspension.rightLinkage.lowerArmMount.translation.r[3] */
    /* Front steering */
    {2146, 0.03, C},                     /* steering column scalars[1] */
    {2147, 0.1, C},                      /* steering column scalars[2] */
    {2149, 0.02, C},                     /* steering column scalars[4] */
    {2156, 1.0, C},                      /* vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body */
    {2160, 1.0, C},                      /* vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body */
    {2164, 1.0, C},                      /* vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body */
    {2177, 1.0, G},                      /* steering matrix input n_x[1] */
    {2178, 0.0, G},                      /* steering matrix input n_x[2] */
    {2179, 0.0, G},                      /* steering matrix input n_x[3] */
    {2180, 0.0, G},                      /* steering matrix input n_y[1] */
    {2181, 1.0, G},                      /* steering matrix input n_y[2] */
    {2182, 0.0, G},                      /* steering matrix input n_y[3] */
    {2185, 1.0, C},                      /* steering frame direction[3] */
    {2187, 1.0, C},                      /* steering frame direction[2] */
    {2191, 1.0, C},                      /* steering frame direction[3] */
    {2193, 1.0, C},                      /* steering frame direction[2] */
    {2198, 0.05, C},                     /* steeringWheel.torqueSensor.rotationalMountA.translation.r[3] */
    {2213, 0.05, C},                     /* steeringWheel.torqueSensor.rotationalMountB.translation.r[3] */
    {2235, 1.0, C},                      /* steering first orthogonal-vector direction[1] */
    {2238, 0.7516648189186454, G},       /* steering.upperBearing.translation.length */
    {2239, -0.007, G},                   /* steering.rackPinion.gear.length */
    {2250, -0.04999999999999999, G},     /* steering second orthogonal-vector direction[1] */
    {2251, 0.5925, G},                   /* steering second orthogonal-vector direction[2] */
    {2252, 0.093, G},                    /* steering second orthogonal-vector direction[3] */
    {2256, 0.05, C},                     /* rackPinion.supportMount.translation.r[3] */
    {2259, -0.05, C},                    /* rackPinion.steerMount.translation.r[3] */
    {2260, 3000.0, G},                   /* steering rack density */
    {2280, 0.001, G},                    /* steering.rack inertia components[1] */
    {2281, 0.001, G},                    /* steering.rack inertia components[2] */
    {2282, 0.001, G},                    /* steering.rack inertia components[3] */
    {2283, 0.0, G},                      /* steering.rack inertia components[4] */
    {2284, 0.0, G},                      /* steering.rack inertia components[5] */
    {2285, 0.0, G},                      /* steering.rack inertia components[6] */
    {2287, -0.395, C},                   /* steering.rack centre of mass r[2]: the middle of the 0.79 m rack, whose frame is its left end */
    {2292, 1.0, G},                      /* steering.rack.body.R_cm.T[1,1] */
    {2293, 0.0, G},                      /* steering.rack.body.R_cm.T[1,2] */
    {2294, 0.0, G},                      /* steering.rack.body.R_cm.T[1,3] */
    {2295, 0.0, G},                      /* steering.rack.body.R_cm.T[2,1] */
    {2296, 1.0, G},                      /* steering.rack.body.R_cm.T[2,2] */
    {2297, 0.0, G},                      /* steering.rack.body.R_cm.T[2,3] */
    {2298, 0.0, G},                      /* steering.rack.body.R_cm.T[3,1] */
    {2299, 0.0, G},                      /* steering.rack.body.R_cm.T[3,2] */
    {2300, 1.0, G},                      /* steering.rack.body.R_cm.T[3,3] */
    {2301, 1.0, G},                      /* steering.rack.body.R_I.T[1,1] */
    {2302, 0.0, G},                      /* steering.rack.body.R_I.T[1,2] */
    {2303, 0.0, G},                      /* steering.rack.body.R_I.T[1,3] */
    {2304, 0.0, G},                      /* steering.rack.body.R_I.T[2,1] */
    {2305, 1.0, G},                      /* steering.rack.body.R_I.T[2,2] */
    {2306, 0.0, G},                      /* steering.rack.body.R_I.T[2,3] */
    {2307, 0.0, G},                      /* steering.rack.body.R_I.T[3,1] */
    {2308, 0.0, G},                      /* steering.rack.body.R_I.T[3,2] */
    {2309, 1.0, G},                      /* steering.rack.body.R_I.T[3,3] */
    {2316, 0.0, C},                      /* steering.supportMount.translation.r[1] */
    {2317, 0.0, C},                      /* steering.supportMount.translation.r[2] */
    {2318, 0.0, C},                      /* steering.supportMount.translation.r[3] */
    {2319, 0.0, C},                      /* steering.steeringMount.translation.r[1] */
    {2320, 0.0, C},                      /* steering.steeringMount.translation.r[2] */
    {2321, 0.0, C},                      /* steering.steeringMount.translation.r[3] */
    /* Front stabilizer, springs and dampers */
    {2337, -0.1, C},                     /* front stabilizer leftLinkage.link2 joint 1 on the lower arm (drop link lower end)[1] */
    {2338, 0.55, C},                     /* front stabilizer leftLinkage.link2 joint 1 on the lower arm (drop link lower end)[2] */
    {2339, -0.075, C},                   /* front stabilizer leftLinkage.link2 joint 1 on the lower arm (drop link lower end)[3] */
    {2340, -0.1, C},                     /* front stabilizer leftLinkage.link1 far end (drop link upper end)[1] */
    {2341, 0.55, C},                     /* front stabilizer leftLinkage.link1 far end (drop link upper end)[2] */
    {2342, 0.125, C},                    /* front stabilizer leftLinkage.link1 far end (drop link upper end)[3] */
    {2343, -0.241, G},                   /* front stabilizer point P[1] */
    {2344, 0.345, G},                    /* front stabilizer point P[2] */
    {2345, 0.035, G},                    /* front stabilizer point P[3] */
    {2346, -0.1, C},                     /* front stabilizer rightLinkage.link2 joint 1 on the lower arm (drop link lower end)[1] */
    {2347, -0.55, C},                    /* front stabilizer rightLinkage.link2 joint 1 on the lower arm (drop link lower end)[2] */
    {2348, -0.075, C},                   /* front stabilizer rightLinkage.link2 joint 1 on the lower arm (drop link lower end)[3] */
    {2349, -0.1, C},                     /* front stabilizer rightLinkage.link1 far end (drop link upper end)[1] */
    {2350, -0.55, C},                    /* front stabilizer rightLinkage.link1 far end (drop link upper end)[2] */
    {2351, 0.125, C},                    /* front stabilizer rightLinkage.link1 far end (drop link upper end)[3] */
    {2352, -0.241, G},                   /* front stabilizer point Q[1] */
    {2353, -0.345, G},                   /* front stabilizer point Q[2] */
    {2354, 0.035, G},                    /* front stabilizer point Q[3] */
    {2358, 0.02, C},                     /* frontSuspension.stabilizer.leftLinkage scalars[1] */
    {2359, 0.02, C},                     /* frontSuspension.stabilizer.leftLinkage scalars[2] */
    {2360, 0.02, C},                     /* frontSuspension.stabilizer.leftLinkage scalars[3] */
    {2364, 0.02, C},                     /* frontSuspension.stabilizer.leftLinkage scalar */
    {2371, 1.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,1] */
    {2372, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,2] */
    {2373, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,3] */
    {2374, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[2,1] */
    {2375, 1.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[2,2] */
    {2376, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[2,3] */
    {2377, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[3,1] */
    {2378, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[3,2] */
    {2379, 1.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[3,3] */
    {2380, 1.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[1,1] */
    {2381, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[1,2] */
    {2382, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[1,3] */
    {2383, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[2,1] */
    {2384, 1.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[2,2] */
    {2385, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[2,3] */
    {2386, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[3,1] */
    {2387, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[3,2] */
    {2388, 1.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[3,3] */
    {2401, 3000.0, G},                   /* frontSuspension.stabilizer.leftLinkage density */
    {2402, 1.0, C},                      /* frontSuspension.stabilizer.leftLinkage vector[1] */
    {2406, 1.0, C},                      /* frontSuspension.stabilizer.leftLinkage vector[2] */
    {2408, 0.02, C},                     /* frontSuspension.stabilizer.leftLinkage scalar */
    {2421, 0.001, G},                    /* frontSuspension.stabilizer.leftLinkage.link1 inertia[1] */
    {2422, 0.001, G},                    /* frontSuspension.stabilizer.leftLinkage.link1 inertia[2] */
    {2423, 0.001, G},                    /* frontSuspension.stabilizer.leftLinkage.link1 inertia[3] */
    {2424, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1 inertia[4] */
    {2425, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1 inertia[5] */
    {2426, 0.0, G},                      /* frontSuspension.stabilizer.leftLinkage.link1 inertia[6] */
    {2427, 0.02, C},                     /* frontSuspension.stabilizer.leftLinkage scalars[1] */
    {2428, 0.02, C},                     /* frontSuspension.stabilizer.leftLinkage scalars[2] */
    {2448, 0.02, C},                     /* frontSuspension.stabilizer.rightLinkage scalars[1] */
    {2449, 0.02, C},                     /* frontSuspension.stabilizer.rightLinkage scalars[2] */
    {2450, 0.02, C},                     /* frontSuspension.stabilizer.rightLinkage scalars[3] */
    {2454, 0.02, C},                     /* frontSuspension.stabilizer.rightLinkage scalar */
    {2461, 1.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[1,1] */
    {2462, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[1,2] */
    {2463, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[1,3] */
    {2464, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[2,1] */
    {2465, 1.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[2,2] */
    {2466, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[2,3] */
    {2467, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[3,1] */
    {2468, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[3,2] */
    {2469, 1.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[3,3] */
    {2470, 1.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[1,1] */
    {2471, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[1,2] */
    {2472, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[1,3] */
    {2473, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[2,1] */
    {2474, 1.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[2,2] */
    {2475, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[2,3] */
    {2476, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[3,1] */
    {2477, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[3,2] */
    {2478, 1.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[3,3] */
    {2491, 3000.0, G},                   /* frontSuspension.stabilizer.rightLinkage density */
    {2492, 1.0, C},                      /* frontSuspension.stabilizer.rightLinkage vector[1] */
    {2496, 1.0, C},                      /* frontSuspension.stabilizer.rightLinkage vector[2] */
    {2498, 0.02, C},                     /* frontSuspension.stabilizer.rightLinkage scalar */
    {2511, 0.001, G},                    /* frontSuspension.stabilizer.rightLinkage.link1 inertia[1] */
    {2512, 0.001, G},                    /* frontSuspension.stabilizer.rightLinkage.link1 inertia[2] */
    {2513, 0.001, G},                    /* frontSuspension.stabilizer.rightLinkage.link1 inertia[3] */
    {2514, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1 inertia[4] */
    {2515, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1 inertia[5] */
    {2516, 0.0, G},                      /* frontSuspension.stabilizer.rightLinkage.link1 inertia[6] */
    {2517, 0.02, C},                     /* frontSuspension.stabilizer.rightLinkage scalars[1] */
    {2518, 0.02, C},                     /* frontSuspension.stabilizer.rightLinkage scalars[2] */
    {2552, 4460.0, G},                   /* vehicle.chassis.frontSuspension.leftSpring.f0 */
    {2553, 28300.0, G},                  /* vehicle.chassis.frontSuspension.leftSpring.c */
    {2554, 300000.0, G},                 /* vehicle.chassis.frontSuspension.leftSpring.c1 */
    {2555, -0.08, G},                    /* vehicle.chassis.frontSuspension.leftSpring.s1 */
    {2556, 60000.0, G},                  /* vehicle.chassis.frontSuspension.leftSpring.c2 */
    {2557, 0.1, G},                      /* vehicle.chassis.frontSuspension.leftSpring.s2 */
    {2558, 0.01, G},                     /* vehicle.chassis.frontSuspension.leftSpring.ds1 */
    {2559, 0.01, G},                     /* vehicle.chassis.frontSuspension.leftSpring.ds2 */
    {2561, 4460.0, G},                   /* vehicle.chassis.frontSuspension.rightSpring.f0 */
    {2562, 28300.0, G},                  /* vehicle.chassis.frontSuspension.rightSpring.c */
    {2563, 300000.0, G},                 /* vehicle.chassis.frontSuspension.rightSpring.c1 */
    {2564, -0.08, G},                    /* vehicle.chassis.frontSuspension.rightSpring.s1 */
    {2565, 60000.0, G},                  /* vehicle.chassis.frontSuspension.rightSpring.c2 */
    {2566, 0.1, G},                      /* vehicle.chassis.frontSuspension.rightSpring.s2 */
    {2567, 0.01, G},                     /* vehicle.chassis.frontSuspension.rightSpring.ds1 */
    {2568, 0.01, G},                     /* vehicle.chassis.frontSuspension.rightSpring.ds2 */
    {2569, 3500.0, G},                   /* frontSuspension.leftLinkage damper d */
    {2570, 3500.0, G},                   /* frontSuspension.rightLinkage damper d */
    {2573, 500.0, C},                    /* vehicle.chassis.frontSuspension.stabilizerCompliance.stiffness */
    {2582, 0.25, G},                     /* front slip angle longitudinal speed floor */
    {2583, 1.0, G},                      /* front slip angle lateral gain */
    /* Rear-left suspension linkage */
    {2585, -2.407, G},                   /* rearSuspension.leftLinkage point P0[1] */
    {2586, 0.329, G},                    /* rearSuspension.leftLinkage point P0[2] */
    {2587, -0.03, G},                    /* rearSuspension.leftLinkage point P0[3] */
    {2588, -2.7, G},                     /* rearSuspension.leftLinkage point P1[1] */
    {2589, 0.329, G},                    /* rearSuspension.leftLinkage point P1[2] */
    {2590, -0.13, G},                    /* rearSuspension.leftLinkage point P1[3] */
    {2591, -2.6, G},                     /* rearSuspension.leftLinkage point p3[1] */
    {2592, 0.35, G},                     /* rearSuspension.leftLinkage point p3[2] */
    {2593, 0.115, G},                    /* rearSuspension.leftLinkage point p3[3] */
    {2594, -2.8, G},                     /* rearSuspension.leftLinkage point p4[1] */
    {2595, 0.35, G},                     /* rearSuspension.leftLinkage point p4[2] */
    {2596, 0.115, G},                    /* rearSuspension.leftLinkage point p4[3] */
    {2598, 0.02, G},                     /* rearSuspension.leftLinkage scalar */
    {2599, 0.02, G},                     /* rearSuspension.leftLinkage scalar */
    {2600, 0.02, G},                     /* rearSuspension.leftLinkage scalar */
    {2604, 0.02, G},                     /* rearSuspension.leftLinkage scalar */
    {2627, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body inertia components[ */
    {2628, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body inertia components[ */
    {2629, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body inertia components[ */
    {2630, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body inertia components[ */
    {2631, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body inertia components[ */
    {2632, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body inertia components[ */
    {2636, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,1] */
    {2637, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,2] */
    {2638, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,3] */
    {2639, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[2,1] */
    {2640, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[2,2] */
    {2641, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[2,3] */
    {2642, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[3,1] */
    {2643, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[3,2] */
    {2644, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[3,3] */
    {2645, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[1,1] */
    {2646, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[1,2] */
    {2647, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[1,3] */
    {2648, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[2,1] */
    {2649, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[2,2] */
    {2650, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[2,3] */
    {2651, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[3,1] */
    {2652, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[3,2] */
    {2653, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link1.body.R_I.T[3,3] */
    {2682, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body inertia components[ */
    {2683, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body inertia components[ */
    {2684, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body inertia components[ */
    {2685, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body inertia components[ */
    {2686, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body inertia components[ */
    {2687, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body inertia components[ */
    {2691, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[1,1] */
    {2692, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[1,2] */
    {2693, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[1,3] */
    {2694, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[2,1] */
    {2695, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[2,2] */
    {2696, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[2,3] */
    {2697, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[3,1] */
    {2698, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[3,2] */
    {2699, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_cm.T[3,3] */
    {2700, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[1,1] */
    {2701, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[1,2] */
    {2702, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[1,3] */
    {2703, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[2,1] */
    {2704, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[2,2] */
    {2705, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[2,3] */
    {2706, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[3,1] */
    {2707, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[3,2] */
    {2708, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.link2.body.R_I.T[3,3] */
    {2737, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body inertia componen */
    {2738, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body inertia componen */
    {2739, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body inertia componen */
    {2740, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body inertia componen */
    {2741, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body inertia componen */
    {2742, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body inertia componen */
    {2746, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[1,1] */
    {2747, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[1,2] */
    {2748, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[1,3] */
    {2749, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[2,1] */
    {2750, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[2,2] */
    {2751, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[2,3] */
    {2752, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[3,1] */
    {2753, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[3,2] */
    {2754, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_cm.T[3,3] */
    {2755, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[1,1] */
    {2756, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[1,2] */
    {2757, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[1,3] */
    {2758, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[2,1] */
    {2759, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[2,2] */
    {2760, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[2,3] */
    {2761, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[3,1] */
    {2762, 0.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[3,2] */
    {2763, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.R_I.T[3,3] */
    {2773, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.mountA.translation.r[1] */
    {2774, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.mountA.translation.r[2] */
    {2775, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.mountA.translation.r[3] */
    {2776, -0.155, C},                   /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.toLink1.r[1] */
    {2778, 0.05, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm.toLink1.r[3] */
    {2782, 3000.0, G},                   /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm density of link1, link2 and crossRod */
    {2802, 0.001, G},                    /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm fourth inertia tensor[1] */
    {2803, 0.001, G},                    /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm fourth inertia tensor[2] */
    {2804, 0.001, G},                    /* vehicle.chassis.rearSuspension.leftLinkage.lowerArm fourth inertia tensor[3] */
    {2836, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,1] */
    {2840, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[2,2] */
    {2844, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[3,3] */
    {2845, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[1,1] */
    {2849, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[2,2] */
    {2853, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_b.body.R_I.T[3,3] */
    {2891, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[1,1] */
    {2895, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[2,2] */
    {2899, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_c.body.R_cm.T[3,3] */
    {2900, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[1,1] */
    {2904, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[2,2] */
    {2908, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.toFrame_c.body.R_I.T[3,3] */
    {2918, 0.02, G},                     /* rearSuspension.leftLinkage.upright scalar */
    {2920, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.hub.mount2.translation.r[2] */
    {2941, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.hub.mount1.translation.r[2] */
    {2944, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright.hub.bearing.translation.r[2] */
    {2946, 0.0, G},                      /* rear-left upright hub direction vectors[1] */
    {2947, 1.0, G},                      /* rear-left upright hub direction vectors[2] */
    {2948, 0.0, G},                      /* rear-left upright hub direction vectors[3] */
    {2949, 0.0, G},                      /* rear-left upright hub direction vectors[4] */
    {2950, 0.0, G},                      /* rear-left upright hub direction vectors[5] */
    {2951, 1.0, G},                      /* rear-left upright hub direction vectors[6] */
    {2952, 1.0, G},                      /* rear-left upright hub direction vectors[7] */
    {2953, 0.0, G},                      /* rear-left upright hub direction vectors[8] */
    {2954, 0.0, G},                      /* rear-left upright hub direction vectors[9] */
    {2955, 0.0, G},                      /* rear-left upright hub direction vectors[10] */
    {2956, 0.0, G},                      /* rear-left upright hub direction vectors[11] */
    {2957, 1.0, G},                      /* rear-left upright hub direction vectors[12] */
    {3004, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright point A[1] */
    {3006, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright point A[3] */
    {3008, -0.019999999999999907, C},    /* vehicle.chassis.rearSuspension.leftLinkage.upright point B (the king pin joint vec */
    {3009, 0.28, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.upright point B (the king pin joint vec */
    {3011, 0.050000000000000044, C},     /* vehicle.chassis.rearSuspension.leftLinkage.upright point C[2] */
    {3012, 0.13, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.upright point C[3] */
    {3016, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upright hub offset */
    {3017, 0.0, G},                      /* rear-left upright hub.n0H[1] */
    {3018, 1.0, G},                      /* rear-left upright hub.n0H[2] */
    {3019, 0.0, G},                      /* rear-left upright hub.n0H[3] */
    {3020, 0.0, G},                      /* rear-left upright hub.n0C[1] */
    {3021, 0.0, G},                      /* rear-left upright hub.n0C[2] */
    {3022, 1.0, G},                      /* rear-left upright hub.n0C[3] */
    {3023, 3000.0, G},                   /* vehicle.chassis.rearSuspension.leftLinkage.upright density of the toFrame_b and toFrame_c bars */
    {3040, 0.001, G},                    /* rear-left upright fourth inertia tensor diagonal[1] */
    {3041, 0.001, G},                    /* rear-left upright fourth inertia tensor diagonal[2] */
    {3042, 0.001, G},                    /* rear-left upright fourth inertia tensor diagonal[3] */
    {3049, 0.02, G},                     /* rearSuspension.leftLinkage.upright scalar */
    {3050, 0.02, G},                     /* rearSuspension.leftLinkage.upright scalar */
    {3051, 0.02, G},                     /* rearSuspension.leftLinkage.upright scalar */
    {3055, 0.02, G},                     /* rearSuspension.leftLinkage.upright scalar */
    {3087, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,1] */
    {3091, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[2,2] */
    {3095, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[3,3] */
    {3096, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[1,1] */
    {3100, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[2,2] */
    {3104, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_I.T[3,3] */
    {3142, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[1,1] */
    {3146, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[2,2] */
    {3150, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_cm.T[3,3] */
    {3151, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[1,1] */
    {3155, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[2,2] */
    {3159, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[3,3] */
    {3197, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[1,1] */
    {3201, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[2,2] */
    {3205, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm.T[3,3] */
    {3206, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[1,1] */
    {3210, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[2,2] */
    {3214, 1.0, G},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I.T[3,3] */
    {3224, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.mountA.tra */
    {3225, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.mountA.tra */
    {3226, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.mountA.tra */
    {3230, 3000.0, G},                   /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm density of link1, link2 and crossRod */
    {3250, 0.001, G},                    /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[1] */
    {3251, 0.001, G},                    /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[2] */
    {3252, 0.001, G},                    /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm fourth inertia tensor[3] */
    {3261, 0.02, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin widths[1] */
    {3262, 0.02, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin widths[2] */
    {3263, 0.0, G},                      /* rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[1] */
    {3264, -0.019999999999999907, G},    /* rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[2] */
    {3265, 0.28, G},                     /* rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[3] */
    {3267, 3000.0, C},                   /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin density */
    {3272, -0.009999999999999953, C},    /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin centre of mass V[2] */
    {3273, 0.14, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin centre of mass V[3] */
    {3274, 0.02, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin scalar Q */
    {3275, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.R_I.T[1,1] */
    {3279, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.R_I.T[2,2] */
    {3283, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.R_I.T[3,3] */
    {3296, 0.15000000000000036, G},      /* rearSuspension.leftLinkage.steerAndUpperJoints.leverArm[1] */
    {3297, -0.03699999999999992, G},     /* rearSuspension.leftLinkage.steerAndUpperJoints.leverArm[2] */
    {3298, 0.13, G},                     /* rearSuspension.leftLinkage.steerAndUpperJoints.leverArm[3] */
    {3302, 3000.0, C},                   /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever densi */
    {3306, 0.07500000000000018, C},      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever centre of mass V[1] */
    {3307, -0.01849999999999996, C},     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever centre of mass V[2] */
    {3308, 0.065, C},                    /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever centre of mass V[3] */
    {3309, 0.02, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever scala */
    {3310, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever.R_I.T */
    {3314, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever.R_I.T */
    {3318, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steeringLever.R_I.T */
    {3331, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body. */
    {3335, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body. */
    {3339, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body. */
    {3340, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body. */
    {3344, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body. */
    {3348, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body. */
    {3358, 0.02, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink widths[1] */
    {3359, 0.02, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink widths[2] */
    {3361, 3000.0, C},                   /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink density */
    {3362, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink vector U[ */
    {3366, 1.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink vector V[ */
    {3368, 0.02, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink scalar Q */
    {3389, 0.44401126111845407, G},      /* rearSuspension.leftLinkage.spring reference length */
    {3397, 0.05, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.spring widths[1] */
    {3398, 0.05, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.spring widths[2] */
    {3401, 0.44401126111845407, G},      /* rearSuspension.leftLinkage.damper reference length */
    {3409, 0.04, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.damper widths[1] */
    {3410, 0.04, C},                     /* vehicle.chassis.rearSuspension.leftLinkage.damper widths[2] */
    {3414, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[1] */
    {3415, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[2] */
    {3416, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[3] */
    {3417, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.upperArmMount.translation.r[1] */
    {3420, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.springMount.translation.r[1] */
    {3421, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.springMount.translation.r[2] */
    {3422, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.springMount.translation.r[3] */
    {3423, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.damperMount.translation.r[1] */
    {3424, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.damperMount.translation.r[2] */
    {3425, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.damperMount.translation.r[3] */
    {3426, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.innerSteerLinkMount.translation.r[1] */
    {3428, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.innerSteerLinkMount.translation.r[3] */
    {3429, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArmMount.translation.r[1] */
    {3430, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArmMount.translation.r[2] */
    {3431, 0.0, C},                      /* vehicle.chassis.rearSuspension.leftLinkage.lowerArmMount.translation.r[3] */
    /* Rear-right suspension linkage */
    {3438, 0.0, G},                      /* rear-right lower inner joint angle offset */
    {3439, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.scalar */
    {3440, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.scalar */
    {3441, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.scalar */
    {3445, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.scalar */
    {3477, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[1,1] */
    {3481, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[2,2] */
    {3485, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link1.body.R_cm.T[3,3] */
    {3486, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link1.body.R_I.T[1,1] */
    {3490, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link1.body.R_I.T[2,2] */
    {3494, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link1.body.R_I.T[3,3] */
    {3532, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[1,1] */
    {3536, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[2,2] */
    {3540, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.body.R_cm.T[3,3] */
    {3541, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.body.R_I.T[1,1] */
    {3545, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.body.R_I.T[2,2] */
    {3549, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.body.R_I.T[3,3] */
    {3587, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[1,1] */
    {3591, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[2,2] */
    {3595, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.R_cm.T[3,3] */
    {3596, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[1,1] */
    {3600, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[2,2] */
    {3604, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.R_I.T[3,3] */
    {3614, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.mountA.translation.r[1] */
    {3615, -0.0, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.mountA.translation.r[2] */
    {3616, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.mountA.translation.r[3] */
    {3617, -0.155, C},                   /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.toLink1.r[1] */
    {3619, 0.05, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm.toLink1.r[3] */
    {3623, 3000.0, C},                   /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm density */
    {3643, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm fourth inertia tensor[1] */
    {3644, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm fourth inertia tensor[2] */
    {3645, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.lowerArm fourth inertia tensor[3] */
    {3677, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body: half its rod vector[1] */
    {3678, 0.034999999999999976, C},     /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body: half its rod vector[2] */
    {3679, 0.07500000000000001, C},      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body: half its rod vector[3] */
    {3680, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body.R_cm.T[1,1] */
    {3684, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body.R_cm.T[2,2] */
    {3688, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body.R_cm.T[3,3] */
    {3689, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body.R_I.T[1,1] */
    {3693, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body.R_I.T[2,2] */
    {3697, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_b.body.R_I.T[3,3] */
    {3732, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.body.R_cm.T[1,1] */
    {3736, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.body.R_cm.T[2,2] */
    {3740, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.body.R_cm.T[3,3] */
    {3741, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.body.R_I.T[1,1] */
    {3745, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.body.R_I.T[2,2] */
    {3749, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.body.R_I.T[3,3] */
    {3759, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright scalar */
    {3761, -0.0, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright.hub.mount2.translation.r[2] */
    {3782, -0.0, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright.hub.mount1.translation.r[2] */
    {3785, -0.0, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright.hub.bearing.translation.r[2] */
    {3788, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright hub direction vectors[2] */
    {3792, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright hub direction vectors[6] */
    {3793, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright hub direction vectors[7] */
    {3798, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright hub direction vectors[12] */
    {3845, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright point A[1] */
    {3847, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright point A[3] */
    {3851, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright hub offset */
    {3853, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0H[2] */
    {3857, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[3] */
    {3858, 3000.0, C},                   /* vehicle.chassis.rearSuspension.rightLinkage.upright bar density */
    {3875, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.upright fourth inertia tensor[1] */
    {3876, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.upright fourth inertia tensor[2] */
    {3877, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.upright fourth inertia tensor[3] */
    {3884, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright scalar */
    {3885, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright scalar */
    {3886, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright scalar */
    {3890, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.upright scalar */
    {3922, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {3926, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {3930, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {3931, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {3935, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {3939, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.bod */
    {3977, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {3981, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {3985, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {3986, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {3990, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {3994, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.bod */
    {4032, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {4036, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {4040, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {4041, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {4045, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {4049, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod. */
    {4059, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.mountA.tr */
    {4060, -0.0, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.mountA.tr */
    {4061, 0.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.mountA.tr */
    {4065, 3000.0, C},                   /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm density */
    {4085, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm fourth in */
    {4086, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm fourth in */
    {4087, 0.001, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm fourth in */
    {4096, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin widths[1] */
    {4097, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin widths[2] */
    {4099, 3000.0, C},                   /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin density */
    {4104, 0.009999999999999953, C},     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin centre of mass V[2] */
    {4105, 0.14, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin centre of mass V[3] */
    {4106, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin scalar Q */
    {4107, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.R_I.T[1,1] */
    {4111, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.R_I.T[2,2] */
    {4115, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.R_I.T[3,3] */
    {4128, 3000.0, C},                   /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever dens */
    {4132, 0.07500000000000018, C},      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever centre of mass V[1] */
    {4133, 0.01849999999999996, C},      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever centre of mass V[2] */
    {4134, 0.065, C},                    /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever centre of mass V[3] */
    {4135, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever scal */
    {4136, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever.R_I. */
    {4140, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever.R_I. */
    {4144, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steeringLever.R_I. */
    {4157, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {4161, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {4165, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {4166, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {4170, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {4174, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {4184, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink widths[1] */
    {4185, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink widths[2] */
    {4187, 3000.0, C},                   /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink density */
    {4188, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink vector U */
    {4192, 1.0, C},                      /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink vector V */
    {4194, 0.02, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink scalar Q */
    {4222, 0.05, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.spring widths[1] */
    {4223, 0.05, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.spring widths[2] */
    {4233, 0.04, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.damper widths[1] */
    {4234, 0.04, C},                     /* vehicle.chassis.rearSuspension.rightLinkage.damper widths[2] */
    /* Rear stabilizer, springs and dampers */
    {4262, -2.6, C},                     /* rear stabilizer leftLinkage.link2 joint 1 on the lower arm (drop link lower end)[1] */
    {4263, 0.55, C},                     /* rear stabilizer leftLinkage.link2 joint 1 on the lower arm (drop link lower end)[2] */
    {4264, -0.11, C},                    /* rear stabilizer leftLinkage.link2 joint 1 on the lower arm (drop link lower end)[3] */
    {4265, -2.6, C},                     /* rear stabilizer leftLinkage.link1 far end (drop link upper end)[1] */
    {4266, 0.55, C},                     /* rear stabilizer leftLinkage.link1 far end (drop link upper end)[2] */
    {4267, 0.09, C},                     /* rear stabilizer leftLinkage.link1 far end (drop link upper end)[3] */
    {4268, -2.459, C},                   /* rear stabilizer point P[1] */
    {4269, 0.345, C},                    /* rear stabilizer point P[2] */
    {4270, 0.035, C},                    /* rear stabilizer point P[3] */
    {4271, -2.6, C},                     /* rear stabilizer rightLinkage.link2 joint 1 on the lower arm (drop link lower end)[1] */
    {4272, -0.55, C},                    /* rear stabilizer rightLinkage.link2 joint 1 on the lower arm (drop link lower end)[2] */
    {4273, -0.11, C},                    /* rear stabilizer rightLinkage.link2 joint 1 on the lower arm (drop link lower end)[3] */
    {4274, -2.6, C},                     /* rear stabilizer rightLinkage.link1 far end (drop link upper end)[1] */
    {4275, -0.55, C},                    /* rear stabilizer rightLinkage.link1 far end (drop link upper end)[2] */
    {4276, 0.09, C},                     /* rear stabilizer rightLinkage.link1 far end (drop link upper end)[3] */
    {4277, -2.459, C},                   /* rear stabilizer point Q[1] */
    {4278, -0.345, C},                   /* rear stabilizer point Q[2] */
    {4279, 0.035, C},                    /* rear stabilizer point Q[3] */
    {4280, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage angles in degrees[1] */
    {4281, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage angles in degrees[2] */
    {4283, 0.02, C},                     /* rearSuspension.stabilizer.leftLinkage scalars[1] */
    {4284, 0.02, C},                     /* rearSuspension.stabilizer.leftLinkage scalars[2] */
    {4285, 0.02, C},                     /* rearSuspension.stabilizer.leftLinkage scalars[3] */
    {4286, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[1] */
    {4287, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[2] */
    {4288, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[3] */
    {4289, 0.02, C},                     /* rearSuspension.stabilizer.leftLinkage scalar */
    {4290, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[1] */
    {4291, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[2] */
    {4292, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[3] */
    {4296, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,1] */
    {4297, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,2] */
    {4298, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,3] */
    {4299, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[2,1] */
    {4300, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[2,2] */
    {4301, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[2,3] */
    {4302, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[3,1] */
    {4303, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[3,2] */
    {4304, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[3,3] */
    {4305, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[1,1] */
    {4306, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[1,2] */
    {4307, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[1,3] */
    {4308, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[2,1] */
    {4309, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[2,2] */
    {4310, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[2,3] */
    {4311, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[3,1] */
    {4312, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[3,2] */
    {4313, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1.body.body.R_I.T[3,3] */
    {4326, 3000.0, C},                   /* rearSuspension.stabilizer.leftLinkage density */
    {4327, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage vector[1] */
    {4328, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage vector[2] */
    {4329, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage vector[3] */
    {4330, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage vector[1] */
    {4331, 1.0, C},                      /* rearSuspension.stabilizer.leftLinkage vector[2] */
    {4332, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage vector[3] */
    {4333, 0.02, C},                     /* rearSuspension.stabilizer.leftLinkage scalar */
    {4346, 0.001, C},                    /* rearSuspension.stabilizer.leftLinkage.link1 inertia[1] */
    {4347, 0.001, C},                    /* rearSuspension.stabilizer.leftLinkage.link1 inertia[2] */
    {4348, 0.001, C},                    /* rearSuspension.stabilizer.leftLinkage.link1 inertia[3] */
    {4349, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1 inertia[4] */
    {4350, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1 inertia[5] */
    {4351, 0.0, C},                      /* rearSuspension.stabilizer.leftLinkage.link1 inertia[6] */
    {4352, 0.02, C},                     /* rearSuspension.stabilizer.leftLinkage scalars[1] */
    {4353, 0.02, C},                     /* rearSuspension.stabilizer.leftLinkage scalars[2] */
    {4370, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage angles in degrees[1] */
    {4371, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage angles in degrees[2] */
    {4373, 0.02, C},                     /* rearSuspension.stabilizer.rightLinkage scalars[1] */
    {4374, 0.02, C},                     /* rearSuspension.stabilizer.rightLinkage scalars[2] */
    {4375, 0.02, C},                     /* rearSuspension.stabilizer.rightLinkage scalars[3] */
    {4376, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[1] */
    {4377, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[2] */
    {4378, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[3] */
    {4379, 0.02, C},                     /* rearSuspension.stabilizer.rightLinkage scalar */
    {4380, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[1] */
    {4381, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[2] */
    {4382, 0.0, G},                      /* rear stabilizer pivot torque parameter vector[3] */
    {4386, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[1,1] */
    {4387, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[1,2] */
    {4388, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[1,3] */
    {4389, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[2,1] */
    {4390, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[2,2] */
    {4391, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[2,3] */
    {4392, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[3,1] */
    {4393, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[3,2] */
    {4394, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_cm.T[3,3] */
    {4395, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[1,1] */
    {4396, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[1,2] */
    {4397, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[1,3] */
    {4398, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[2,1] */
    {4399, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[2,2] */
    {4400, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[2,3] */
    {4401, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[3,1] */
    {4402, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[3,2] */
    {4403, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1.body.body.R_I.T[3,3] */
    {4416, 3000.0, C},                   /* rearSuspension.stabilizer.rightLinkage density */
    {4417, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage vector[1] */
    {4418, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage vector[2] */
    {4419, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage vector[3] */
    {4420, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage vector[1] */
    {4421, 1.0, C},                      /* rearSuspension.stabilizer.rightLinkage vector[2] */
    {4422, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage vector[3] */
    {4423, 0.02, C},                     /* rearSuspension.stabilizer.rightLinkage scalar */
    {4436, 0.001, C},                    /* rearSuspension.stabilizer.rightLinkage.link1 inertia[1] */
    {4437, 0.001, C},                    /* rearSuspension.stabilizer.rightLinkage.link1 inertia[2] */
    {4438, 0.001, C},                    /* rearSuspension.stabilizer.rightLinkage.link1 inertia[3] */
    {4439, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1 inertia[4] */
    {4440, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1 inertia[5] */
    {4441, 0.0, C},                      /* rearSuspension.stabilizer.rightLinkage.link1 inertia[6] */
    {4442, 0.02, C},                     /* rearSuspension.stabilizer.rightLinkage scalars[1] */
    {4443, 0.02, C},                     /* rearSuspension.stabilizer.rightLinkage scalars[2] */
    {4463, 0.0, C},                      /* rear stabilizer scalar */
    {4477, 4185.0, G},                   /* vehicle.chassis.rearSuspension.leftSpring.F0 */
    {4478, 64000.0, G},                  /* vehicle.chassis.rearSuspension.leftSpring.c */
    {4479, 300000.0, G},                 /* vehicle.chassis.rearSuspension.leftSpring.c1 */
    {4480, -0.08, G},                    /* vehicle.chassis.rearSuspension.leftSpring.s1 */
    {4481, 60000.0, G},                  /* vehicle.chassis.rearSuspension.leftSpring.c2 */
    {4482, 0.1, G},                      /* vehicle.chassis.rearSuspension.leftSpring.s2 */
    {4483, 0.01, G},                     /* vehicle.chassis.rearSuspension.leftSpring.ds1 */
    {4484, 0.01, G},                     /* vehicle.chassis.rearSuspension.leftSpring.ds2 */
    {4486, 4185.0, G},                   /* vehicle.chassis.rearSuspension.rightSpring.F0 */
    {4487, 64000.0, G},                  /* vehicle.chassis.rearSuspension.rightSpring.c */
    {4488, 300000.0, G},                 /* vehicle.chassis.rearSuspension.rightSpring.c1 */
    {4489, -0.08, G},                    /* vehicle.chassis.rearSuspension.rightSpring.s1 */
    {4490, 60000.0, G},                  /* vehicle.chassis.rearSuspension.rightSpring.c2 */
    {4491, 0.1, G},                      /* vehicle.chassis.rearSuspension.rightSpring.s2 */
    {4492, 0.01, G},                     /* vehicle.chassis.rearSuspension.rightSpring.ds1 */
    {4493, 0.01, G},                     /* vehicle.chassis.rearSuspension.rightSpring.ds2 */
    {4494, 5000.0, G},                   /* rearSuspension.leftLinkage damper d */
    {4495, 5000.0, G},                   /* rearSuspension.rightLinkage damper d */
    {4496, 0.0, G},                      /* rear stabilizerCompliance angle offset */
    {4497, 0.0, G},                      /* rear stabilizerCompliance torque offset */
    {4498, 500.0, G},                    /* rear stabilizerCompliance stiffness */
    {4507, 0.25, G},                     /* rear slip angle longitudinal speed floor */
    {4508, 1.0, G},                      /* rear slip angle lateral gain */
    /* Wheel 1: tyre and hub */
    {4509, 250000.0, C},                 /* vehicle.chassis.wheel_1.forces.CZ */
    {4510, 500.0, C},                    /* vehicle.chassis.wheel_1.forces.vertical damping */
    {4511, 4000.0, C},                   /* vehicle.chassis.wheel_1.forces.FNOMIN */
    {4512, 8.386, C},                    /* vehicle.chassis.wheel_1.forces.BREFF */
    {4513, 0.25826, C},                  /* vehicle.chassis.wheel_1.forces.DREFF */
    {4514, 0.07394, C},                  /* vehicle.chassis.wheel_1.forces.FREFF */
    {4515, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LFZ0 */
    {4516, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LCX */
    {4517, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LMUX */
    {4518, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LEX */
    {4519, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LKX */
    {4520, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LHX */
    {4521, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LVX */
    {4522, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LGAX */
    {4523, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LCY */
    {4524, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LMUY */
    {4525, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LEY */
    {4526, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LKY */
    {4527, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LHY */
    {4528, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LVY */
    {4529, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LGAY */
    {4530, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LTR */
    {4531, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LRES */
    {4532, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LGAZ */
    {4533, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LMX */
    {4534, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LVMX */
    {4535, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LMY */
    {4536, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LXAL */
    {4537, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LYKA */
    {4538, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LVYKA */
    {4539, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LS */
    {4540, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LSGKP */
    {4541, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LSGAL */
    {4542, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.LGYR */
    {4543, 1.65, C},                     /* vehicle.chassis.wheel_1.forces.PCX1 */
    {4544, 1.21, C},                     /* vehicle.chassis.wheel_1.forces.PDX1 */
    {4545, -0.037, C},                   /* vehicle.chassis.wheel_1.forces.PDX2 */
    {4546, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PDX3 */
    {4547, 0.344, C},                    /* vehicle.chassis.wheel_1.forces.PEX1 */
    {4548, 0.095, C},                    /* vehicle.chassis.wheel_1.forces.PEX2 */
    {4549, -0.02, C},                    /* vehicle.chassis.wheel_1.forces.PEX3 */
    {4550, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PEX4 */
    {4551, 21.51, C},                    /* vehicle.chassis.wheel_1.forces.PKX1 */
    {4552, -0.163, C},                   /* vehicle.chassis.wheel_1.forces.PKX2 */
    {4553, 0.245, C},                    /* vehicle.chassis.wheel_1.forces.PKX3 */
    {4554, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PHX1: no longitudinal force at zero slip, so the car stands at rest */
    {4555, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PHX2 */
    {4556, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PVX1 */
    {4557, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PVX2 */
    {4558, 1.3, C},                      /* vehicle.chassis.wheel_1.forces.PCY1 */
    {4559, 0.9, C},                      /* vehicle.chassis.wheel_1.forces.PDY1 */
    {4560, -0.08, C},                    /* vehicle.chassis.wheel_1.forces.PDY2 */
    {4561, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PDY3 */
    {4562, -1.0, C},                     /* vehicle.chassis.wheel_1.forces.PEY1 */
    {4563, -0.1, C},                     /* vehicle.chassis.wheel_1.forces.PEY2 */
    {4564, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PEY3 */
    {4565, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PEY4 */
    {4566, -16.0, C},                    /* vehicle.chassis.wheel_1.forces.PKY1 */
    {4567, 1.7, C},                      /* vehicle.chassis.wheel_1.forces.PKY2 */
    {4568, 0.4, C},                      /* vehicle.chassis.wheel_1.forces.PKY3 */
    {4569, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PHY1 */
    {4570, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PHY2 */
    {4571, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PHY3 */
    {4572, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PVY1 */
    {4573, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PVY2 */
    {4574, -0.1, C},                     /* vehicle.chassis.wheel_1.forces.PVY3 */
    {4575, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.PVY4 */
    {4576, 10.0, C},                     /* vehicle.chassis.wheel_1.forces.QBZ1 */
    {4577, -1.0, C},                     /* vehicle.chassis.wheel_1.forces.QBZ2 */
    {4578, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QBZ3 */
    {4579, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QBZ4 */
    {4580, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QBZ5 */
    {4581, 10.0, C},                     /* vehicle.chassis.wheel_1.forces.QBZ9 */
    {4582, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QBZ10 */
    {4583, 1.1, C},                      /* vehicle.chassis.wheel_1.forces.QCZ1 */
    {4584, 0.09, C},                     /* vehicle.chassis.wheel_1.forces.QDZ1 */
    {4585, -0.002, C},                   /* vehicle.chassis.wheel_1.forces.QDZ2 */
    {4586, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QDZ3 */
    {4587, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QDZ4 */
    {4588, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QDZ6 */
    {4589, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QDZ7 */
    {4590, -0.3, C},                     /* vehicle.chassis.wheel_1.forces.QDZ8 */
    {4591, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QDZ9 */
    {4592, -1.6, C},                     /* vehicle.chassis.wheel_1.forces.QEZ1 */
    {4593, 0.3, C},                      /* vehicle.chassis.wheel_1.forces.QEZ2 */
    {4594, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QEZ3 */
    {4595, 0.2, C},                      /* vehicle.chassis.wheel_1.forces.QEZ4 */
    {4596, -3.0, C},                     /* vehicle.chassis.wheel_1.forces.QEZ5 */
    {4597, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QHZ1 */
    {4598, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QHZ2 */
    {4599, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QHZ3 */
    {4600, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QHZ4 */
    {4601, 13.0, C},                     /* vehicle.chassis.wheel_1.forces.RBX1 */
    {4602, 9.7, C},                      /* vehicle.chassis.wheel_1.forces.RBX2 */
    {4603, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.RCX1 */
    {4604, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.REX1 */
    {4605, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.REX2 */
    {4606, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RHX1 */
    {4607, 10.0, C},                     /* vehicle.chassis.wheel_1.forces.RBY1 */
    {4608, 7.8, C},                      /* vehicle.chassis.wheel_1.forces.RBY2 */
    {4609, 0.002, C},                    /* vehicle.chassis.wheel_1.forces.RBY3 */
    {4610, 1.05, C},                     /* vehicle.chassis.wheel_1.forces.RCY1 */
    {4611, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.REY1 */
    {4612, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.REY2 */
    {4613, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RHY1 */
    {4614, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RHY2 */
    {4615, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RVY1 */
    {4616, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RVY2 */
    {4617, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RVY3 */
    {4618, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RVY4 */
    {4619, 1.9, C},                      /* vehicle.chassis.wheel_1.forces.RVY5 */
    {4620, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.RVY6 */
    {4621, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.SSZ1 */
    {4622, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.SSZ2 */
    {4623, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.SSZ3 */
    {4624, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.SSZ4 */
    {4625, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QSX1 */
    {4626, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QSX2 */
    {4627, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QSX3 */
    {4628, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QSY3 */
    {4629, 0.01, C},                     /* vehicle.chassis.wheel_1.forces.QSY1 */
    {4630, 16.7, C},                     /* vehicle.chassis.wheel_1.forces.LONGVL */
    {4631, 2.3, C},                      /* vehicle.chassis.wheel_1.forces.PTX1 */
    {4632, 1.4, C},                      /* vehicle.chassis.wheel_1.forces.PTX2 */
    {4633, 1.0, C},                      /* vehicle.chassis.wheel_1.forces.PTX3 */
    {4634, 2.1, C},                      /* vehicle.chassis.wheel_1.forces.PTY1 */
    {4635, 1.9, C},                      /* vehicle.chassis.wheel_1.forces.PTY2 */
    {4636, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.QTZ1 */
    {4637, 0.0, C},                      /* vehicle.chassis.wheel_1.forces.MBELT */
    {4638, 2.5, G},                      /* vehicle.chassis.wheel_1.forces.patchForces.Vlow */
    {4639, 7700.0, G},                   /* vehicle.chassis.wheel_1 low-speed damping gain kVlow */
    {4641, 0.01, G},                     /* vehicle.chassis.wheel_1.forces.verticalDynamics.rho_transition */
    {4643, 1.0, G},                      /* vehicle.chassis.wheel_1 slip factor */
    {4644, 0.7853981633974475, C},       /* vehicle.chassis.wheel_1 angle span of the running-surface grid (45 degrees) */
    {4654, 0.01, G},                     /* vehicle.chassis.wheel_1 compression-rate outer slope */
    {4655, 2.5, G},                      /* vehicle.chassis.wheel_1 deflection slope rhoSlope */
    {4656, 0.15, G},                     /* vehicle.chassis.wheel_1 compression-rate knee */
    {4657, 0.025, G},                    /* vehicle.chassis.wheel_1 deflection limit rhoLimit */
    {4658, 1.0, G},                      /* vehicle.chassis.wheel_1 inclination limit */
    {4659, 0.0, G},                      /* vehicle.chassis.wheel_1 hub angle offset */
    {4666, 1.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[1,1] */
    {4667, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[1,2] */
    {4668, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[1,3] */
    {4669, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[2,1] */
    {4670, 1.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[2,2] */
    {4671, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[2,3] */
    {4672, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[3,1] */
    {4673, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[3,2] */
    {4674, 1.0, C},                      /* vehicle.chassis.wheel_1.hub.wheelBody.R_I.T[3,3] */
    {4681, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[1] */
    {4682, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[2] */
    {4683, 0.0, C},                      /* vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[3] */
    {4684, 1.0, C},                      /* vehicle.chassis.wheel_1.hub rotational mount n_x[1] (wheel frame along the hub frame) */
    {4685, 0.0, C},                      /* vehicle.chassis.wheel_1.hub rotational mount n_x[2] (wheel frame along the hub frame) */
    {4686, 0.0, C},                      /* vehicle.chassis.wheel_1.hub rotational mount n_x[3] (wheel frame along the hub frame) */
    {4687, 0.0, C},                      /* vehicle.chassis.wheel_1.hub rotational mount n_y[1] (spin axis along y) */
    {4688, 1.0, C},                      /* vehicle.chassis.wheel_1.hub rotational mount n_y[2] (spin axis along y) */
    {4689, 0.0, C},                      /* vehicle.chassis.wheel_1.hub rotational mount n_y[3] (spin axis along y) */
    {4690, 0.0, C},                      /* vehicle.chassis.wheel_1 hub vector[1] */
    {4691, 1.0, C},                      /* vehicle.chassis.wheel_1 hub vector[2] */
    {4692, 0.0, C},                      /* vehicle.chassis.wheel_1 hub vector[3] */
    {4693, 0.0, C},                      /* vehicle.chassis.wheel_1 hub vector[1] */
    {4694, 0.0, C},                      /* vehicle.chassis.wheel_1 hub vector[2] */
    {4695, 1.0, C},                      /* vehicle.chassis.wheel_1 hub vector[3] */
    {4698, 4000.0, C},                   /* vehicle.chassis.wheel_1 start value of forces.fz_nonplanar */
    {4699, 225.0, C},                    /* vehicle.chassis.wheel_1 tyre width in mm */
    {4700, 45.0, C},                     /* vehicle.chassis.wheel_1 tyre aspect ratio in percent */
    {4701, 17.0, C},                     /* vehicle.chassis.wheel_1 rim diameter in inches */
    {4702, 20.0, C},                     /* vehicle.chassis.wheel_1 wheel mass */
    {4703, 1.2, C},                      /* vehicle.chassis.wheel_1 wheel spin inertia */
    /* Wheel 2: tyre and hub */
    {4704, 250000.0, C},                 /* vehicle.chassis.wheel_2.forces.CZ */
    {4705, 500.0, C},                    /* vehicle.chassis.wheel_2.forces.vertical damping */
    {4706, 4000.0, C},                   /* vehicle.chassis.wheel_2.forces.FNOMIN */
    {4707, 8.386, C},                    /* vehicle.chassis.wheel_2.forces.BREFF */
    {4708, 0.25826, C},                  /* vehicle.chassis.wheel_2.forces.DREFF */
    {4709, 0.07394, C},                  /* vehicle.chassis.wheel_2.forces.FREFF */
    {4710, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LFZ0 */
    {4711, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LCX */
    {4712, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LMUX */
    {4713, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LEX */
    {4714, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LKX */
    {4715, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LHX */
    {4716, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LVX */
    {4717, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LGAX */
    {4718, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LCY */
    {4719, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LMUY */
    {4720, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LEY */
    {4721, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LKY */
    {4722, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LHY */
    {4723, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LVY */
    {4724, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LGAY */
    {4725, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LTR */
    {4726, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LRES */
    {4727, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LGAZ */
    {4728, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LMX */
    {4729, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LVMX */
    {4730, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LMY */
    {4731, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LXAL */
    {4732, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LYKA */
    {4733, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LVYKA */
    {4734, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LS */
    {4735, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LSGKP */
    {4736, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LSGAL */
    {4737, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.LGYR */
    {4738, 1.65, C},                     /* vehicle.chassis.wheel_2.forces.PCX1 */
    {4739, 1.21, C},                     /* vehicle.chassis.wheel_2.forces.PDX1 */
    {4740, -0.037, C},                   /* vehicle.chassis.wheel_2.forces.PDX2 */
    {4741, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PDX3 */
    {4742, 0.344, C},                    /* vehicle.chassis.wheel_2.forces.PEX1 */
    {4743, 0.095, C},                    /* vehicle.chassis.wheel_2.forces.PEX2 */
    {4744, -0.02, C},                    /* vehicle.chassis.wheel_2.forces.PEX3 */
    {4745, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PEX4 */
    {4746, 21.51, C},                    /* vehicle.chassis.wheel_2.forces.PKX1 */
    {4747, -0.163, C},                   /* vehicle.chassis.wheel_2.forces.PKX2 */
    {4748, 0.245, C},                    /* vehicle.chassis.wheel_2.forces.PKX3 */
    {4749, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PHX1: no longitudinal force at zero slip, so the car stands at rest */
    {4750, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PHX2 */
    {4751, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PVX1 */
    {4752, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PVX2 */
    {4753, 1.3, C},                      /* vehicle.chassis.wheel_2.forces.PCY1 */
    {4754, 0.9, C},                      /* vehicle.chassis.wheel_2.forces.PDY1 */
    {4755, -0.08, C},                    /* vehicle.chassis.wheel_2.forces.PDY2 */
    {4756, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PDY3 */
    {4757, -1.0, C},                     /* vehicle.chassis.wheel_2.forces.PEY1 */
    {4758, -0.1, C},                     /* vehicle.chassis.wheel_2.forces.PEY2 */
    {4759, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PEY3 */
    {4760, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PEY4 */
    {4761, -16.0, C},                    /* vehicle.chassis.wheel_2.forces.PKY1 */
    {4762, 1.7, C},                      /* vehicle.chassis.wheel_2.forces.PKY2 */
    {4763, 0.4, C},                      /* vehicle.chassis.wheel_2.forces.PKY3 */
    {4764, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PHY1 */
    {4765, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PHY2 */
    {4766, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PHY3 */
    {4767, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PVY1 */
    {4768, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PVY2 */
    {4769, -0.1, C},                     /* vehicle.chassis.wheel_2.forces.PVY3 */
    {4770, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.PVY4 */
    {4771, 10.0, C},                     /* vehicle.chassis.wheel_2.forces.QBZ1 */
    {4772, -1.0, C},                     /* vehicle.chassis.wheel_2.forces.QBZ2 */
    {4773, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QBZ3 */
    {4774, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QBZ4 */
    {4775, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QBZ5 */
    {4776, 10.0, C},                     /* vehicle.chassis.wheel_2.forces.QBZ9 */
    {4777, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QBZ10 */
    {4778, 1.1, C},                      /* vehicle.chassis.wheel_2.forces.QCZ1 */
    {4779, 0.09, C},                     /* vehicle.chassis.wheel_2.forces.QDZ1 */
    {4780, -0.002, C},                   /* vehicle.chassis.wheel_2.forces.QDZ2 */
    {4781, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QDZ3 */
    {4782, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QDZ4 */
    {4783, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QDZ6 */
    {4784, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QDZ7 */
    {4785, -0.3, C},                     /* vehicle.chassis.wheel_2.forces.QDZ8 */
    {4786, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QDZ9 */
    {4787, -1.6, C},                     /* vehicle.chassis.wheel_2.forces.QEZ1 */
    {4788, 0.3, C},                      /* vehicle.chassis.wheel_2.forces.QEZ2 */
    {4789, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QEZ3 */
    {4790, 0.2, C},                      /* vehicle.chassis.wheel_2.forces.QEZ4 */
    {4791, -3.0, C},                     /* vehicle.chassis.wheel_2.forces.QEZ5 */
    {4792, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QHZ1 */
    {4793, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QHZ2 */
    {4794, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QHZ3 */
    {4795, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QHZ4 */
    {4796, 13.0, C},                     /* vehicle.chassis.wheel_2.forces.RBX1 */
    {4797, 9.7, C},                      /* vehicle.chassis.wheel_2.forces.RBX2 */
    {4798, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.RCX1 */
    {4799, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.REX1 */
    {4800, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.REX2 */
    {4801, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RHX1 */
    {4802, 10.0, C},                     /* vehicle.chassis.wheel_2.forces.RBY1 */
    {4803, 7.8, C},                      /* vehicle.chassis.wheel_2.forces.RBY2 */
    {4804, 0.002, C},                    /* vehicle.chassis.wheel_2.forces.RBY3 */
    {4805, 1.05, C},                     /* vehicle.chassis.wheel_2.forces.RCY1 */
    {4806, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.REY1 */
    {4807, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.REY2 */
    {4808, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RHY1 */
    {4809, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RHY2 */
    {4810, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RVY1 */
    {4811, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RVY2 */
    {4812, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RVY3 */
    {4813, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RVY4 */
    {4814, 1.9, C},                      /* vehicle.chassis.wheel_2.forces.RVY5 */
    {4815, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.RVY6 */
    {4816, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.SSZ1 */
    {4817, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.SSZ2 */
    {4818, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.SSZ3 */
    {4819, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.SSZ4 */
    {4820, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QSX1 */
    {4821, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QSX2 */
    {4822, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QSX3 */
    {4823, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QSY3 */
    {4824, 0.01, C},                     /* vehicle.chassis.wheel_2.forces.QSY1 */
    {4825, 16.7, C},                     /* vehicle.chassis.wheel_2.forces.LONGVL */
    {4826, 2.3, C},                      /* vehicle.chassis.wheel_2.forces.PTX1 */
    {4827, 1.4, C},                      /* vehicle.chassis.wheel_2.forces.PTX2 */
    {4828, 1.0, C},                      /* vehicle.chassis.wheel_2.forces.PTX3 */
    {4829, 2.1, C},                      /* vehicle.chassis.wheel_2.forces.PTY1 */
    {4830, 1.9, C},                      /* vehicle.chassis.wheel_2.forces.PTY2 */
    {4831, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.QTZ1 */
    {4832, 0.0, C},                      /* vehicle.chassis.wheel_2.forces.MBELT */
    {4833, 2.5, G},                      /* vehicle.chassis.wheel_2.forces.patchForces.Vlow */
    {4834, 7700.0, G},                   /* vehicle.chassis.wheel_2 low-speed damping gain kVlow */
    {4836, 0.01, G},                     /* vehicle.chassis.wheel_2.forces.verticalDynamics.rho_transition */
    {4838, 1.0, G},                      /* vehicle.chassis.wheel_2 slip factor */
    {4839, 0.7853981633974475, C},       /* vehicle.chassis.wheel_2 angle span of the running-surface grid (45 degrees) */
    {4849, 0.01, G},                     /* vehicle.chassis.wheel_2 compression-rate outer slope */
    {4850, 2.5, G},                      /* vehicle.chassis.wheel_2 deflection slope rhoSlope */
    {4851, 0.15, G},                     /* vehicle.chassis.wheel_2 compression-rate knee */
    {4852, 0.025, G},                    /* vehicle.chassis.wheel_2 deflection limit rhoLimit */
    {4853, 1.0, G},                      /* vehicle.chassis.wheel_2 inclination limit */
    {4854, 0.0, G},                      /* vehicle.chassis.wheel_2 hub angle offset */
    {4861, 1.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[1,1] */
    {4862, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[1,2] */
    {4863, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[1,3] */
    {4864, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[2,1] */
    {4865, 1.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[2,2] */
    {4866, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[2,3] */
    {4867, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[3,1] */
    {4868, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[3,2] */
    {4869, 1.0, C},                      /* vehicle.chassis.wheel_2.hub.wheelBody.R_I.T[3,3] */
    {4876, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.rotationalMount.translation.r[1] */
    {4877, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.rotationalMount.translation.r[2] */
    {4878, 0.0, C},                      /* vehicle.chassis.wheel_2.hub.rotationalMount.translation.r[3] */
    {4879, 1.0, C},                      /* vehicle.chassis.wheel_2.hub rotational mount n_x[1] (wheel frame along the hub frame) */
    {4880, 0.0, C},                      /* vehicle.chassis.wheel_2.hub rotational mount n_x[2] (wheel frame along the hub frame) */
    {4881, 0.0, C},                      /* vehicle.chassis.wheel_2.hub rotational mount n_x[3] (wheel frame along the hub frame) */
    {4882, 0.0, C},                      /* vehicle.chassis.wheel_2.hub rotational mount n_y[1] (spin axis along y) */
    {4883, 1.0, C},                      /* vehicle.chassis.wheel_2.hub rotational mount n_y[2] (spin axis along y) */
    {4884, 0.0, C},                      /* vehicle.chassis.wheel_2.hub rotational mount n_y[3] (spin axis along y) */
    {4885, 0.0, C},                      /* vehicle.chassis.wheel_2 hub vector[1] */
    {4886, 1.0, C},                      /* vehicle.chassis.wheel_2 hub vector[2] */
    {4887, 0.0, C},                      /* vehicle.chassis.wheel_2 hub vector[3] */
    {4888, 0.0, C},                      /* vehicle.chassis.wheel_2 hub vector[1] */
    {4889, 0.0, C},                      /* vehicle.chassis.wheel_2 hub vector[2] */
    {4890, 1.0, C},                      /* vehicle.chassis.wheel_2 hub vector[3] */
    {4893, 4000.0, C},                   /* vehicle.chassis.wheel_2 start value of forces.fz_nonplanar */
    {4894, 225.0, C},                    /* vehicle.chassis.wheel_2 tyre width in mm */
    {4895, 45.0, C},                     /* vehicle.chassis.wheel_2 tyre aspect ratio in percent */
    {4896, 17.0, C},                     /* vehicle.chassis.wheel_2 rim diameter in inches */
    {4897, 20.0, C},                     /* vehicle.chassis.wheel_2 wheel mass */
    {4898, 1.2, C},                      /* vehicle.chassis.wheel_2 wheel spin inertia */
    /* Wheel 3: tyre and hub */
    {4899, 198000.0, C},                 /* vehicle.chassis.wheel_3.forces.CZ: softer than the front, so that the rear tyres carry the rear axle's static load at the common start height */
    {4900, 500.0, C},                    /* vehicle.chassis.wheel_3.forces.vertical damping */
    {4901, 4000.0, C},                   /* vehicle.chassis.wheel_3.forces.FNOMIN */
    {4902, 8.386, C},                    /* vehicle.chassis.wheel_3.forces.BREFF */
    {4903, 0.25826, C},                  /* vehicle.chassis.wheel_3.forces.DREFF */
    {4904, 0.07394, C},                  /* vehicle.chassis.wheel_3.forces.FREFF */
    {4905, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LFZ0 */
    {4906, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LCX */
    {4907, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LMUX */
    {4908, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LEX */
    {4909, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LKX */
    {4910, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LHX */
    {4911, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LVX */
    {4912, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LGAX */
    {4913, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LCY */
    {4914, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LMUY */
    {4915, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LEY */
    {4916, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LKY */
    {4917, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LHY */
    {4918, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LVY */
    {4919, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LGAY */
    {4920, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LTR */
    {4921, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LRES */
    {4922, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LGAZ */
    {4923, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LMX */
    {4924, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LVMX */
    {4925, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LMY */
    {4926, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LXAL */
    {4927, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LYKA */
    {4928, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LVYKA */
    {4929, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LS */
    {4930, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LSGKP */
    {4931, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LSGAL */
    {4932, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.LGYR */
    {4933, 1.65, C},                     /* vehicle.chassis.wheel_3.forces.PCX1 */
    {4934, 1.21, C},                     /* vehicle.chassis.wheel_3.forces.PDX1 */
    {4935, -0.037, C},                   /* vehicle.chassis.wheel_3.forces.PDX2 */
    {4936, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PDX3 */
    {4937, 0.344, C},                    /* vehicle.chassis.wheel_3.forces.PEX1 */
    {4938, 0.095, C},                    /* vehicle.chassis.wheel_3.forces.PEX2 */
    {4939, -0.02, C},                    /* vehicle.chassis.wheel_3.forces.PEX3 */
    {4940, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PEX4 */
    {4941, 21.51, C},                    /* vehicle.chassis.wheel_3.forces.PKX1 */
    {4942, -0.163, C},                   /* vehicle.chassis.wheel_3.forces.PKX2 */
    {4943, 0.245, C},                    /* vehicle.chassis.wheel_3.forces.PKX3 */
    {4944, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PHX1: no longitudinal force at zero slip, so the car stands at rest */
    {4945, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PHX2 */
    {4946, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PVX1 */
    {4947, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PVX2 */
    {4948, 1.3, C},                      /* vehicle.chassis.wheel_3.forces.PCY1 */
    {4949, 0.9, C},                      /* vehicle.chassis.wheel_3.forces.PDY1 */
    {4950, -0.08, C},                    /* vehicle.chassis.wheel_3.forces.PDY2 */
    {4951, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PDY3 */
    {4952, -1.0, C},                     /* vehicle.chassis.wheel_3.forces.PEY1 */
    {4953, -0.1, C},                     /* vehicle.chassis.wheel_3.forces.PEY2 */
    {4954, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PEY3 */
    {4955, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PEY4 */
    {4956, -16.0, C},                    /* vehicle.chassis.wheel_3.forces.PKY1 */
    {4957, 1.7, C},                      /* vehicle.chassis.wheel_3.forces.PKY2 */
    {4958, 0.4, C},                      /* vehicle.chassis.wheel_3.forces.PKY3 */
    {4959, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PHY1 */
    {4960, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PHY2 */
    {4961, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PHY3 */
    {4962, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PVY1 */
    {4963, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PVY2 */
    {4964, -0.1, C},                     /* vehicle.chassis.wheel_3.forces.PVY3 */
    {4965, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.PVY4 */
    {4966, 10.0, C},                     /* vehicle.chassis.wheel_3.forces.QBZ1 */
    {4967, -1.0, C},                     /* vehicle.chassis.wheel_3.forces.QBZ2 */
    {4968, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QBZ3 */
    {4969, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QBZ4 */
    {4970, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QBZ5 */
    {4971, 10.0, C},                     /* vehicle.chassis.wheel_3.forces.QBZ9 */
    {4972, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QBZ10 */
    {4973, 1.1, C},                      /* vehicle.chassis.wheel_3.forces.QCZ1 */
    {4974, 0.09, C},                     /* vehicle.chassis.wheel_3.forces.QDZ1 */
    {4975, -0.002, C},                   /* vehicle.chassis.wheel_3.forces.QDZ2 */
    {4976, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QDZ3 */
    {4977, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QDZ4 */
    {4978, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QDZ6 */
    {4979, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QDZ7 */
    {4980, -0.3, C},                     /* vehicle.chassis.wheel_3.forces.QDZ8 */
    {4981, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QDZ9 */
    {4982, -1.6, C},                     /* vehicle.chassis.wheel_3.forces.QEZ1 */
    {4983, 0.3, C},                      /* vehicle.chassis.wheel_3.forces.QEZ2 */
    {4984, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QEZ3 */
    {4985, 0.2, C},                      /* vehicle.chassis.wheel_3.forces.QEZ4 */
    {4986, -3.0, C},                     /* vehicle.chassis.wheel_3.forces.QEZ5 */
    {4987, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QHZ1 */
    {4988, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QHZ2 */
    {4989, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QHZ3 */
    {4990, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QHZ4 */
    {4991, 13.0, C},                     /* vehicle.chassis.wheel_3.forces.RBX1 */
    {4992, 9.7, C},                      /* vehicle.chassis.wheel_3.forces.RBX2 */
    {4993, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.RCX1 */
    {4994, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.REX1 */
    {4995, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.REX2 */
    {4996, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RHX1 */
    {4997, 10.0, C},                     /* vehicle.chassis.wheel_3.forces.RBY1 */
    {4998, 7.8, C},                      /* vehicle.chassis.wheel_3.forces.RBY2 */
    {4999, 0.002, C},                    /* vehicle.chassis.wheel_3.forces.RBY3 */
    {5000, 1.05, C},                     /* vehicle.chassis.wheel_3.forces.RCY1 */
    {5001, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.REY1 */
    {5002, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.REY2 */
    {5003, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RHY1 */
    {5004, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RHY2 */
    {5005, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RVY1 */
    {5006, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RVY2 */
    {5007, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RVY3 */
    {5008, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RVY4 */
    {5009, 1.9, C},                      /* vehicle.chassis.wheel_3.forces.RVY5 */
    {5010, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.RVY6 */
    {5011, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.SSZ1 */
    {5012, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.SSZ2 */
    {5013, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.SSZ3 */
    {5014, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.SSZ4 */
    {5015, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QSX1 */
    {5016, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QSX2 */
    {5017, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QSX3 */
    {5018, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QSY3 */
    {5019, 0.01, C},                     /* vehicle.chassis.wheel_3.forces.QSY1 */
    {5020, 16.7, C},                     /* vehicle.chassis.wheel_3.forces.LONGVL */
    {5021, 2.3, C},                      /* vehicle.chassis.wheel_3.forces.PTX1 */
    {5022, 1.4, C},                      /* vehicle.chassis.wheel_3.forces.PTX2 */
    {5023, 1.0, C},                      /* vehicle.chassis.wheel_3.forces.PTX3 */
    {5024, 2.1, C},                      /* vehicle.chassis.wheel_3.forces.PTY1 */
    {5025, 1.9, C},                      /* vehicle.chassis.wheel_3.forces.PTY2 */
    {5026, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.QTZ1 */
    {5027, 0.0, C},                      /* vehicle.chassis.wheel_3.forces.MBELT */
    {5028, 2.5, G},                      /* vehicle.chassis.wheel_3.forces.patchForces.Vlow */
    {5029, 7700.0, G},                   /* vehicle.chassis.wheel_3 low-speed damping gain kVlow */
    {5031, 0.01, G},                     /* vehicle.chassis.wheel_3.forces.verticalDynamics.rho_transition */
    {5033, 1.0, G},                      /* vehicle.chassis.wheel_3 slip factor */
    {5034, 0.7853981633974475, C},       /* vehicle.chassis.wheel_3 angle span of the running-surface grid (45 degrees) */
    {5044, 0.01, G},                     /* vehicle.chassis.wheel_3 compression-rate outer slope */
    {5045, 2.5, G},                      /* vehicle.chassis.wheel_3 deflection slope rhoSlope */
    {5046, 0.15, G},                     /* vehicle.chassis.wheel_3 compression-rate knee */
    {5047, 0.025, G},                    /* vehicle.chassis.wheel_3 deflection limit rhoLimit */
    {5048, 1.0, G},                      /* vehicle.chassis.wheel_3 inclination limit */
    {5049, 0.0, G},                      /* vehicle.chassis.wheel_3 hub angle offset */
    {5056, 1.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[1,1] */
    {5057, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[1,2] */
    {5058, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[1,3] */
    {5059, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[2,1] */
    {5060, 1.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[2,2] */
    {5061, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[2,3] */
    {5062, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[3,1] */
    {5063, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[3,2] */
    {5064, 1.0, C},                      /* vehicle.chassis.wheel_3.hub.wheelBody.R_I.T[3,3] */
    {5071, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.rotationalMount.translation.r[1] */
    {5072, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.rotationalMount.translation.r[2] */
    {5073, 0.0, C},                      /* vehicle.chassis.wheel_3.hub.rotationalMount.translation.r[3] */
    {5074, 1.0, C},                      /* vehicle.chassis.wheel_3.hub rotational mount n_x[1] (wheel frame along the hub frame) */
    {5075, 0.0, C},                      /* vehicle.chassis.wheel_3.hub rotational mount n_x[2] (wheel frame along the hub frame) */
    {5076, 0.0, C},                      /* vehicle.chassis.wheel_3.hub rotational mount n_x[3] (wheel frame along the hub frame) */
    {5077, 0.0, C},                      /* vehicle.chassis.wheel_3.hub rotational mount n_y[1] (spin axis along y) */
    {5078, 1.0, C},                      /* vehicle.chassis.wheel_3.hub rotational mount n_y[2] (spin axis along y) */
    {5079, 0.0, C},                      /* vehicle.chassis.wheel_3.hub rotational mount n_y[3] (spin axis along y) */
    {5080, 0.0, C},                      /* vehicle.chassis.wheel_3 hub vector[1] */
    {5081, 1.0, C},                      /* vehicle.chassis.wheel_3 hub vector[2] */
    {5082, 0.0, C},                      /* vehicle.chassis.wheel_3 hub vector[3] */
    {5083, 0.0, C},                      /* vehicle.chassis.wheel_3 hub vector[1] */
    {5084, 0.0, C},                      /* vehicle.chassis.wheel_3 hub vector[2] */
    {5085, 1.0, C},                      /* vehicle.chassis.wheel_3 hub vector[3] */
    {5088, 4000.0, C},                   /* vehicle.chassis.wheel_3 start value of forces.fz_nonplanar */
    {5089, 225.0, C},                    /* vehicle.chassis.wheel_3 tyre width in mm */
    {5090, 45.0, C},                     /* vehicle.chassis.wheel_3 tyre aspect ratio in percent */
    {5091, 17.0, C},                     /* vehicle.chassis.wheel_3 rim diameter in inches */
    {5092, 20.0, C},                     /* vehicle.chassis.wheel_3 wheel mass */
    {5093, 1.2, C},                      /* vehicle.chassis.wheel_3 wheel spin inertia */
    /* Wheel 4: tyre and hub */
    {5094, 198000.0, C},                 /* vehicle.chassis.wheel_4.forces.CZ: as wheel_3 */
    {5095, 500.0, C},                    /* vehicle.chassis.wheel_4.forces.vertical damping */
    {5096, 4000.0, C},                   /* vehicle.chassis.wheel_4.forces.FNOMIN */
    {5097, 8.386, C},                    /* vehicle.chassis.wheel_4.forces.BREFF */
    {5098, 0.25826, C},                  /* vehicle.chassis.wheel_4.forces.DREFF */
    {5099, 0.07394, C},                  /* vehicle.chassis.wheel_4.forces.FREFF */
    {5100, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LFZ0 */
    {5101, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LCX */
    {5102, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LMUX */
    {5103, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LEX */
    {5104, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LKX */
    {5105, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LHX */
    {5106, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LVX */
    {5107, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LGAX */
    {5108, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LCY */
    {5109, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LMUY */
    {5110, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LEY */
    {5111, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LKY */
    {5112, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LHY */
    {5113, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LVY */
    {5114, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LGAY */
    {5115, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LTR */
    {5116, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LRES */
    {5117, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LGAZ */
    {5118, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LMX */
    {5119, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LVMX */
    {5120, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LMY */
    {5121, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LXAL */
    {5122, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LYKA */
    {5123, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LVYKA */
    {5124, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LS */
    {5125, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LSGKP */
    {5126, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LSGAL */
    {5127, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.LGYR */
    {5128, 1.65, C},                     /* vehicle.chassis.wheel_4.forces.PCX1 */
    {5129, 1.21, C},                     /* vehicle.chassis.wheel_4.forces.PDX1 */
    {5130, -0.037, C},                   /* vehicle.chassis.wheel_4.forces.PDX2 */
    {5131, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PDX3 */
    {5132, 0.344, C},                    /* vehicle.chassis.wheel_4.forces.PEX1 */
    {5133, 0.095, C},                    /* vehicle.chassis.wheel_4.forces.PEX2 */
    {5134, -0.02, C},                    /* vehicle.chassis.wheel_4.forces.PEX3 */
    {5135, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PEX4 */
    {5136, 21.51, C},                    /* vehicle.chassis.wheel_4.forces.PKX1 */
    {5137, -0.163, C},                   /* vehicle.chassis.wheel_4.forces.PKX2 */
    {5138, 0.245, C},                    /* vehicle.chassis.wheel_4.forces.PKX3 */
    {5139, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PHX1: no longitudinal force at zero slip, so the car stands at rest */
    {5140, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PHX2 */
    {5141, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PVX1 */
    {5142, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PVX2 */
    {5143, 1.3, C},                      /* vehicle.chassis.wheel_4.forces.PCY1 */
    {5144, 0.9, C},                      /* vehicle.chassis.wheel_4.forces.PDY1 */
    {5145, -0.08, C},                    /* vehicle.chassis.wheel_4.forces.PDY2 */
    {5146, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PDY3 */
    {5147, -1.0, C},                     /* vehicle.chassis.wheel_4.forces.PEY1 */
    {5148, -0.1, C},                     /* vehicle.chassis.wheel_4.forces.PEY2 */
    {5149, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PEY3 */
    {5150, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PEY4 */
    {5151, -16.0, C},                    /* vehicle.chassis.wheel_4.forces.PKY1 */
    {5152, 1.7, C},                      /* vehicle.chassis.wheel_4.forces.PKY2 */
    {5153, 0.4, C},                      /* vehicle.chassis.wheel_4.forces.PKY3 */
    {5154, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PHY1 */
    {5155, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PHY2 */
    {5156, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PHY3 */
    {5157, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PVY1 */
    {5158, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PVY2 */
    {5159, -0.1, C},                     /* vehicle.chassis.wheel_4.forces.PVY3 */
    {5160, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.PVY4 */
    {5161, 10.0, C},                     /* vehicle.chassis.wheel_4.forces.QBZ1 */
    {5162, -1.0, C},                     /* vehicle.chassis.wheel_4.forces.QBZ2 */
    {5163, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QBZ3 */
    {5164, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QBZ4 */
    {5165, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QBZ5 */
    {5166, 10.0, C},                     /* vehicle.chassis.wheel_4.forces.QBZ9 */
    {5167, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QBZ10 */
    {5168, 1.1, C},                      /* vehicle.chassis.wheel_4.forces.QCZ1 */
    {5169, 0.09, C},                     /* vehicle.chassis.wheel_4.forces.QDZ1 */
    {5170, -0.002, C},                   /* vehicle.chassis.wheel_4.forces.QDZ2 */
    {5171, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QDZ3 */
    {5172, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QDZ4 */
    {5173, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QDZ6 */
    {5174, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QDZ7 */
    {5175, -0.3, C},                     /* vehicle.chassis.wheel_4.forces.QDZ8 */
    {5176, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QDZ9 */
    {5177, -1.6, C},                     /* vehicle.chassis.wheel_4.forces.QEZ1 */
    {5178, 0.3, C},                      /* vehicle.chassis.wheel_4.forces.QEZ2 */
    {5179, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QEZ3 */
    {5180, 0.2, C},                      /* vehicle.chassis.wheel_4.forces.QEZ4 */
    {5181, -3.0, C},                     /* vehicle.chassis.wheel_4.forces.QEZ5 */
    {5182, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QHZ1 */
    {5183, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QHZ2 */
    {5184, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QHZ3 */
    {5185, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QHZ4 */
    {5186, 13.0, C},                     /* vehicle.chassis.wheel_4.forces.RBX1 */
    {5187, 9.7, C},                      /* vehicle.chassis.wheel_4.forces.RBX2 */
    {5188, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.RCX1 */
    {5189, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.REX1 */
    {5190, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.REX2 */
    {5191, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RHX1 */
    {5192, 10.0, C},                     /* vehicle.chassis.wheel_4.forces.RBY1 */
    {5193, 7.8, C},                      /* vehicle.chassis.wheel_4.forces.RBY2 */
    {5194, 0.002, C},                    /* vehicle.chassis.wheel_4.forces.RBY3 */
    {5195, 1.05, C},                     /* vehicle.chassis.wheel_4.forces.RCY1 */
    {5196, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.REY1 */
    {5197, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.REY2 */
    {5198, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RHY1 */
    {5199, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RHY2 */
    {5200, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RVY1 */
    {5201, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RVY2 */
    {5202, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RVY3 */
    {5203, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RVY4 */
    {5204, 1.9, C},                      /* vehicle.chassis.wheel_4.forces.RVY5 */
    {5205, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.RVY6 */
    {5206, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.SSZ1 */
    {5207, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.SSZ2 */
    {5208, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.SSZ3 */
    {5209, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.SSZ4 */
    {5212, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QSX3 */
    {5213, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QSY3 */
    {5214, 0.01, C},                     /* vehicle.chassis.wheel_4.forces.QSY1 */
    {5215, 16.7, C},                     /* vehicle.chassis.wheel_4.forces.LONGVL */
    {5216, 2.3, C},                      /* vehicle.chassis.wheel_4.forces.PTX1 */
    {5217, 1.4, C},                      /* vehicle.chassis.wheel_4.forces.PTX2 */
    {5218, 1.0, C},                      /* vehicle.chassis.wheel_4.forces.PTX3 */
    {5219, 2.1, C},                      /* vehicle.chassis.wheel_4.forces.PTY1 */
    {5220, 1.9, C},                      /* vehicle.chassis.wheel_4.forces.PTY2 */
    {5221, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.QTZ1 */
    {5222, 0.0, C},                      /* vehicle.chassis.wheel_4.forces.MBELT */
    {5223, 2.5, G},                      /* vehicle.chassis.wheel_4.forces.patchForces.Vlow */
    {5224, 7700.0, G},                   /* vehicle.chassis.wheel_4 low-speed damping gain kVlow */
    {5226, 0.01, G},                     /* vehicle.chassis.wheel_4.forces.verticalDynamics.rho_transition */
    {5228, 1.0, G},                      /* vehicle.chassis.wheel_4 slip factor */
    {5229, 0.7853981633974475, C},       /* vehicle.chassis.wheel_4 angle span of the running-surface grid (45 degrees) */
    {5239, 0.01, G},                     /* vehicle.chassis.wheel_4 compression-rate outer slope */
    {5240, 2.5, G},                      /* vehicle.chassis.wheel_4 deflection slope rhoSlope */
    {5241, 0.15, G},                     /* vehicle.chassis.wheel_4 compression-rate knee */
    {5242, 0.025, G},                    /* vehicle.chassis.wheel_4 deflection limit rhoLimit */
    {5243, 1.0, G},                      /* vehicle.chassis.wheel_4 inclination limit */
    {5244, 0.0, G},                      /* vehicle.chassis.wheel_4 hub angle offset */
    {5251, 1.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[1,1] */
    {5252, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[1,2] */
    {5253, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[1,3] */
    {5254, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[2,1] */
    {5255, 1.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[2,2] */
    {5256, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[2,3] */
    {5257, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[3,1] */
    {5258, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[3,2] */
    {5259, 1.0, C},                      /* vehicle.chassis.wheel_4.hub.wheelBody.R_I.T[3,3] */
    {5266, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.rotationalMount.translation.r[1] */
    {5267, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.rotationalMount.translation.r[2] */
    {5268, 0.0, C},                      /* vehicle.chassis.wheel_4.hub.rotationalMount.translation.r[3] */
    {5269, 1.0, C},                      /* vehicle.chassis.wheel_4.hub rotational mount n_x[1] (wheel frame along the hub frame) */
    {5270, 0.0, C},                      /* vehicle.chassis.wheel_4.hub rotational mount n_x[2] (wheel frame along the hub frame) */
    {5271, 0.0, C},                      /* vehicle.chassis.wheel_4.hub rotational mount n_x[3] (wheel frame along the hub frame) */
    {5272, 0.0, C},                      /* vehicle.chassis.wheel_4.hub rotational mount n_y[1] (spin axis along y) */
    {5273, 1.0, C},                      /* vehicle.chassis.wheel_4.hub rotational mount n_y[2] (spin axis along y) */
    {5274, 0.0, C},                      /* vehicle.chassis.wheel_4.hub rotational mount n_y[3] (spin axis along y) */
    {5275, 0.0, C},                      /* vehicle.chassis.wheel_4 hub vector[1] */
    {5276, 1.0, C},                      /* vehicle.chassis.wheel_4 hub vector[2] */
    {5277, 0.0, C},                      /* vehicle.chassis.wheel_4 hub vector[3] */
    {5278, 0.0, C},                      /* vehicle.chassis.wheel_4 hub vector[1] */
    {5279, 0.0, C},                      /* vehicle.chassis.wheel_4 hub vector[2] */
    {5280, 1.0, C},                      /* vehicle.chassis.wheel_4 hub vector[3] */
    {5283, 4000.0, C},                   /* vehicle.chassis.wheel_4 start value of forces.fz_nonplanar */
    {5284, 225.0, C},                    /* vehicle.chassis.wheel_4 tyre width in mm */
    {5285, 45.0, C},                     /* vehicle.chassis.wheel_4 tyre aspect ratio in percent */
    {5286, 17.0, C},                     /* vehicle.chassis.wheel_4 rim diameter in inches */
    {5287, 20.0, C},                     /* vehicle.chassis.wheel_4 wheel mass */
    {5288, 1.2, C},                      /* vehicle.chassis.wheel_4 wheel spin inertia */
    /* Chassis start pose and mounts */
    {5289, 0.0, C},                      /* chassis point[1] */
    {5290, 0.0, C},                      /* chassis point[2] */
    {5291, 0.0, C},                      /* chassis point[3] */
    {5292, -2.7, C},                     /* chassis point[1] */
    {5293, 0.0, C},                      /* chassis point[2] */
    {5294, 0.0, C},                      /* chassis point[3] */
    {5303, 0.0, C},                      /* vehicle.chassis.motion.initialization start position[1] */
    {5304, 0.0, C},                      /* vehicle.chassis.motion.initialization start position[2] */
    {5305, 0.0, C},                      /* vehicle.chassis.motion.initialization start position[3] */
    {5306, 10.0, C},                     /* ground path coordinate of the start position */
    {5310, 0.0, C},                      /* vehicle.chassis.motion.initialization.pG_0[1] */
    {5311, 0.0, C},                      /* vehicle.chassis.motion.initialization.pG_0[2] */
    {5312, 0.0, C},                      /* vehicle.chassis.motion.initialization.pG_0[3] */
    {5323, 0.0, C},                      /* vehicle.chassis.frontMount.translation.r[1] */
    {5324, 0.0, C},                      /* vehicle.chassis.frontMount.translation.r[2] */
    {5325, 0.0, C},                      /* vehicle.chassis.frontMount.translation.r[3] */
    {5326, 0.0, C},                      /* vehicle.chassis.rearMount.translation.r[1]: the rear suspension's points are body coordinates (x = -2.7 at the rear axle), so its mount sits at the body origin */
    {5329, -1.3, C},                     /* chassis offset vector[1] */
    {5330, 0.0, C},                      /* chassis offset vector[2] */
    {5331, 0.261, C},                    /* chassis offset vector[3] */
    /* Battery pack */
    {5337, 3.7, C},                      /* vehicle.powertrain.batteryPack.core.vNom */
    {5338, 720000.0, C},                 /* cell charge capacity in As */
    {5339, 2664000.0, C},                /* vehicle.powertrain.batteryPack.core.energyNom */
    {5340, 30.0, C},                     /* vehicle.powertrain.batteryPack.core.heatNom */
    {5341, 0.0008, C},                   /* cell internal resistance */
    {5342, 1.0, C},                      /* nominal C-rate */
    {5343, 200.0, C},                    /* nominal current */
    {5344, 740.0, C},                    /* vehicle.powertrain.batteryPack.core.pNom */
    {5345, 1.0, C},                      /* capacity factor */
    {5346, 4.25, C},                     /* battery cell open-circuit voltage, upper limit */
    {5347, 2.75, C},                     /* battery cell open-circuit voltage, lower limit */
    {5348, 1.0, C},                      /* battery factor */
    {5349, 1.0, C},                      /* vehicle.powertrain.batteryPack.core.voltage.k_OCV */
    {5350, 1.0, C},                      /* vehicle.powertrain.batteryPack.core.impedance.k_R */
    {5351, 298.15, C},                   /* reference temperature (K) of the pack's discharge resistance */
    {5352, 0.0, C},                      /* temperature coefficient (1/K) of the pack's discharge resistance */
    {5356, 1.0, C},                      /* battery factor */
    {5357, 1.0, C},                      /* battery capacity factor of vehicle.powertrain.batteryPack.summary.Q_cap */
    {5359, 4.2, C},                      /* vehicle.powertrain.batteryPack.core.vCellMax */
    {5360, 2.8, C},                      /* vehicle.powertrain.batteryPack.core.vCellMin */
    {5361, 450.0, C},                    /* vehicle.powertrain.batteryPack.core.iCellMaxDch */
    {5362, 200.0, C},                    /* cell maximum charge current */
    {5363, 1600.0, C},                   /* vehicle.powertrain.batteryPack.core.pCellMaxDch */
    {5364, 700.0, C},                    /* cell maximum charge power */
    {5365, 0.05, C},                     /* cell voltage margin */
    {5368, 1.0, C},                      /* battery factor */
    {5369, 298.15, C},                   /* battery start temperature */
    {5370, 80000.0, C},                  /* pack heat capacity */
    {5371, 800.0, C},                    /* cell heat capacity */
    {5372, 298.15, C},                   /* ambient temperature */
    {5373, 333.15, C},                   /* vehicle.powertrain.batteryPack temperature upper limit (K) */
    {5374, 253.15, C},                   /* vehicle.powertrain.batteryPack temperature lower limit (K) */
    {5375, 298.15, C},                   /* battery temperature */
    {5377, 0.95, C},                     /* vehicle.powertrain.batteryPack.controller.chargeFactor.u_max */
    {5378, 0.9, C},                      /* vehicle.powertrain.batteryPack.controller.chargeFactor.u_high */
    {5379, 0.1, C},                      /* vehicle.powertrain.batteryPack.controller.dischargeFactor.u_low */
    {5380, 0.05, C},                     /* vehicle.powertrain.batteryPack.controller.dischargeFactor.u_min */
    {5381, 1.0, C},                      /* vehicle.powertrain.batteryPack.controller.factor */
    {5382, 0.0, C},                      /* battery summary offset and factor[1] */
    {5383, 1.0, C},                      /* battery summary offset and factor[2] */
    {5399, 10.0, C},                     /* battery pack inertia components[1] */
    {5400, 20.0, C},                     /* battery pack inertia components[2] */
    {5401, 25.0, C},                     /* battery pack inertia components[3] */
    {5402, 0.0, C},                      /* battery pack inertia components[4] */
    {5403, 0.0, C},                      /* battery pack inertia components[5] */
    {5404, 0.0, C},                      /* battery pack inertia components[6] */
    {5406, 0.8, C},                      /* start state of charge */
    {5407, 0.0, C},                      /* battery start values[1] */
    {5408, 1.0, C},                      /* battery start values[2] */
    {5409, 1.0, C},                      /* battery factor */
    {5410, 0.0, C},                      /* battery pack position[1] */
    {5411, 0.0, C},                      /* battery pack position[2] */
    {5412, -0.1, C},                     /* battery pack position[3] */
    {5413, 1.0, C},                      /* battery factors[1] */
    {5414, 1.0, C},                      /* battery factors[2] */
    {5415, 1e-15, G},                    /* batteryPack discharge-current margin */
    /* Motor 1 */
    {5418, 75.0, G},                     /* vehicle.powertrain.motor1 torque limit */
    {5419, 75.0, C},                     /* vehicle.powertrain.motor1 torque limit when generating */
    {5420, 1.0, G},                      /* vehicle.powertrain.motor1.core.limits.V_dc_min */
    {5421, 0.0, C},                      /* vehicle.powertrain.motor1.core.limits.V_dc_0 */
    {5422, 0.1, C},                      /* vehicle.powertrain.motor1 link capacitance */
    {5430, 1.0, G},                      /* vehicle.powertrain.motor1 supply current scale */
    {5442, 1.0, C},                      /* vehicle.powertrain.motor1 factor */
    {5444, 0.1, G},                      /* vehicle.powertrain.motor1 link capacitance */
    {5446, 100.0, G},                    /* vehicle.powertrain.motor1 thermal conductance Gb */
    {5447, 100.0, G},                    /* vehicle.powertrain.motor1 thermal conductance Ga */
    {5448, 5000.0, C},                   /* vehicle.powertrain.motor1.thermal.machineMass.C */
    {5449, 3000.0, C},                   /* vehicle.powertrain.motor1.thermal.converterMass.C */
    {5450, 423.15, C},                   /* vehicle.powertrain.motor1 second temperature upper limit (K) */
    {5451, 423.15, C},                   /* vehicle.powertrain.motor1 first temperature upper limit (K) */
    {5452, 233.15, C},                   /* vehicle.powertrain.motor1 second temperature lower limit (K) */
    {5453, 233.15, C},                   /* vehicle.powertrain.motor1 first temperature lower limit (K) */
    {5454, 293.15, C},                   /* vehicle.powertrain.motor1 machine start temperature */
    {5455, 293.15, C},                   /* vehicle.powertrain.motor1 converter start temperature */
    {5456, 0.05, C},                     /* vehicle.powertrain.motor1.mechanical.J_total */
    {5457, 0.0005, C},                   /* vehicle.powertrain.motor1 reduced inertia */
    {5458, 10.0, G},                     /* vehicle.powertrain.motor1.mechanical.ratio */
    {5459, 0.0, C},                      /* vehicle.powertrain.motor1 speed-proportional loss */
    {5464, 0.0, C},                      /* vehicle.powertrain.motor1 loss factor */
    {5465, 1.0, G},                      /* vehicle.powertrain.motor1 command gain */
    {5471, 0.25, G},                     /* vehicle.powertrain.motor1 power share */
    {5472, 100.0, G},                    /* vehicle.powertrain.motor1.current limit */
    {5473, 100.0, G},                    /* vehicle.powertrain.motor1.current limit */
    {5474, 35000.0, G},                  /* vehicle.powertrain.motor1.power limit */
    {5475, 35000.0, G},                  /* vehicle.powertrain.motor1.power limit */
    {5476, 0.0, C},                      /* vehicle.powertrain.motor1 limits[1] */
    {5477, 0.0, C},                      /* vehicle.powertrain.motor1 limits[2] */
    {5478, 1.0, G},                      /* vehicle.powertrain.motor1 charge/discharge power scale */
    {5479, 0.0, C},                      /* vehicle.powertrain.motor1 offset */
    {5499, 0.01, C},                     /* vehicle.powertrain.motor1 inertia components[1] */
    {5500, 0.01, C},                     /* vehicle.powertrain.motor1 inertia components[2] */
    {5501, 0.01, C},                     /* vehicle.powertrain.motor1 inertia components[3] */
    {5502, 0.0, C},                      /* vehicle.powertrain.motor1 inertia components[4] */
    {5503, 0.0, C},                      /* vehicle.powertrain.motor1 inertia components[5] */
    {5504, 0.0, C},                      /* vehicle.powertrain.motor1 inertia components[6] */
    {5506, 0.0, C},                      /* vehicle.powertrain.motor1 offset point scale[1] */
    {5507, 1.0, C},                      /* vehicle.powertrain.motor1 offset point scale[2] */
    {5508, 0.0, C},                      /* vehicle.powertrain.motor1 offset point scale[3] */
    {5509, 0.0, C},                      /* vehicle.powertrain.motor1 offset point[1] */
    {5510, 0.0, C},                      /* vehicle.powertrain.motor1 offset point[2] */
    {5511, 0.3, C},                      /* vehicle.powertrain.motor1 offset point[3] */
    {5512, 1.0, C},                      /* vehicle.powertrain.motor1 vector[1] */
    {5513, 0.0, C},                      /* vehicle.powertrain.motor1 vector[2] */
    {5514, 0.0, C},                      /* vehicle.powertrain.motor1 vector[3] */
    {5515, 0.0, C},                      /* vehicle.powertrain.motor1 vector[1] */
    {5516, 1.0, C},                      /* vehicle.powertrain.motor1 vector[2] */
    {5519, 1.0, C},                      /* vehicle.powertrain.motor1 bearing mount vector[2] */
    {5523, 1.0, C},                      /* vehicle.powertrain.motor1 bearing mount vector[3] */
    /* Motor 2 */
    {5529, 75.0, G},                     /* vehicle.powertrain.motor2 torque limit */
    {5530, 75.0, C},                     /* vehicle.powertrain.motor2 torque limit when generating */
    {5531, 1.0, G},                      /* vehicle.powertrain.motor2.core.limits.V_dc_min */
    {5533, 0.1, C},                      /* vehicle.powertrain.motor2 link capacitance */
    {5541, 1.0, G},                      /* vehicle.powertrain.motor2 supply current scale */
    {5553, 1.0, C},                      /* vehicle.powertrain.motor2 factor */
    {5556, 0.1, G},                      /* vehicle.powertrain.motor2 link capacitance */
    {5558, 100.0, G},                    /* vehicle.powertrain.motor2 thermal conductance Gb */
    {5559, 100.0, G},                    /* vehicle.powertrain.motor2 thermal conductance Ga */
    {5560, 5000.0, C},                   /* vehicle.powertrain.motor2.thermal.machineMass.C */
    {5561, 3000.0, C},                   /* vehicle.powertrain.motor2.thermal.converterMass.C */
    {5562, 423.15, C},                   /* vehicle.powertrain.motor2 second temperature upper limit (K) */
    {5563, 423.15, C},                   /* vehicle.powertrain.motor2 first temperature upper limit (K) */
    {5564, 233.15, C},                   /* vehicle.powertrain.motor2 second temperature lower limit (K) */
    {5565, 233.15, C},                   /* vehicle.powertrain.motor2 first temperature lower limit (K) */
    {5566, 293.15, C},                   /* vehicle.powertrain.motor2 machine start temperature */
    {5567, 293.15, C},                   /* vehicle.powertrain.motor2 converter start temperature */
    {5568, 0.05, C},                     /* vehicle.powertrain.motor2.mechanical.J_total */
    {5569, 0.0005, C},                   /* vehicle.powertrain.motor2 reduced inertia */
    {5570, 10.0, G},                     /* vehicle.powertrain.motor2.mechanical.ratio */
    {5577, 1.0, G},                      /* vehicle.powertrain.motor2 command gain */
    {5583, 0.25, G},                     /* vehicle.powertrain.motor2 power share */
    {5584, 100.0, G},                    /* vehicle.powertrain.motor2.current limit */
    {5585, 100.0, G},                    /* vehicle.powertrain.motor2.current limit */
    {5586, 35000.0, G},                  /* vehicle.powertrain.motor2.power limit */
    {5587, 35000.0, G},                  /* vehicle.powertrain.motor2.power limit */
    {5590, 1.0, G},                      /* vehicle.powertrain.motor2 charge/discharge power scale */
    {5611, 0.01, C},                     /* vehicle.powertrain.motor2 inertia components[1] */
    {5612, 0.01, C},                     /* vehicle.powertrain.motor2 inertia components[2] */
    {5613, 0.01, C},                     /* vehicle.powertrain.motor2 inertia components[3] */
    {5619, 1.0, C},                      /* vehicle.powertrain.motor2 offset point scale[2] */
    {5623, 0.3, C},                      /* vehicle.powertrain.motor2 offset point[3] */
    {5624, 1.0, C},                      /* vehicle.powertrain.motor2 vector[1] */
    {5628, 1.0, C},                      /* vehicle.powertrain.motor2 vector[2] */
    {5631, 1.0, C},                      /* vehicle.powertrain.motor2 bearing mount vector[2] */
    {5635, 1.0, C},                      /* vehicle.powertrain.motor2 bearing mount vector[3] */
    /* Motor 3 */
    {5641, 75.0, G},                     /* vehicle.powertrain.motor3 torque limit */
    {5642, 75.0, C},                     /* vehicle.powertrain.motor3 torque limit when generating */
    {5643, 1.0, G},                      /* vehicle.powertrain.motor3.core.limits.V_dc_min */
    {5645, 0.1, C},                      /* vehicle.powertrain.motor3 link capacitance */
    {5653, 1.0, G},                      /* vehicle.powertrain.motor3 supply current scale */
    {5665, 1.0, C},                      /* vehicle.powertrain.motor3 factor */
    {5668, 0.1, G},                      /* vehicle.powertrain.motor3 link capacitance */
    {5670, 100.0, G},                    /* vehicle.powertrain.motor3 thermal conductance Gb */
    {5671, 100.0, G},                    /* vehicle.powertrain.motor3 thermal conductance Ga */
    {5672, 5000.0, C},                   /* vehicle.powertrain.motor3.thermal.machineMass.C */
    {5673, 3000.0, C},                   /* vehicle.powertrain.motor3.thermal.converterMass.C */
    {5674, 423.15, C},                   /* vehicle.powertrain.motor3 second temperature upper limit (K) */
    {5675, 423.15, C},                   /* vehicle.powertrain.motor3 first temperature upper limit (K) */
    {5676, 233.15, C},                   /* vehicle.powertrain.motor3 second temperature lower limit (K) */
    {5677, 233.15, C},                   /* vehicle.powertrain.motor3 first temperature lower limit (K) */
    {5678, 293.15, C},                   /* vehicle.powertrain.motor3 machine start temperature */
    {5679, 293.15, C},                   /* vehicle.powertrain.motor3 converter start temperature */
    {5680, 0.05, C},                     /* vehicle.powertrain.motor3.mechanical.J_total */
    {5681, 0.0005, C},                   /* vehicle.powertrain.motor3 reduced inertia */
    {5682, 10.0, G},                     /* vehicle.powertrain.motor3.mechanical.ratio */
    {5689, 1.0, G},                      /* vehicle.powertrain.motor3 command gain */
    {5695, 0.25, G},                     /* vehicle.powertrain.motor3 power share */
    {5696, 100.0, G},                    /* vehicle.powertrain.motor3.current limit */
    {5697, 100.0, G},                    /* vehicle.powertrain.motor3.current limit */
    {5698, 35000.0, G},                  /* vehicle.powertrain.motor3.power limit */
    {5699, 35000.0, G},                  /* vehicle.powertrain.motor3.power limit */
    {5702, 1.0, G},                      /* vehicle.powertrain.motor3 charge/discharge power scale */
    {5723, 0.01, C},                     /* vehicle.powertrain.motor3 inertia components[1] */
    {5724, 0.01, C},                     /* vehicle.powertrain.motor3 inertia components[2] */
    {5725, 0.01, C},                     /* vehicle.powertrain.motor3 inertia components[3] */
    {5731, 1.0, C},                      /* vehicle.powertrain.motor3 offset point scale[2] */
    {5735, 0.3, C},                      /* vehicle.powertrain.motor3 offset point[3] */
    {5736, 1.0, C},                      /* vehicle.powertrain.motor3 vector[1] */
    {5740, 1.0, C},                      /* vehicle.powertrain.motor3 vector[2] */
    {5743, 1.0, C},                      /* vehicle.powertrain.motor3 bearing mount vector[2] */
    {5747, 1.0, C},                      /* vehicle.powertrain.motor3 bearing mount vector[3] */
    /* Motor 4 */
    {5753, 75.0, G},                     /* vehicle.powertrain.motor4 torque limit */
    {5754, 75.0, C},                     /* vehicle.powertrain.motor4 torque limit when generating */
    {5755, 1.0, G},                      /* vehicle.powertrain.motor4.core.limits.V_dc_min */
    {5757, 0.1, C},                      /* vehicle.powertrain.motor4 link capacitance */
    {5765, 1.0, G},                      /* vehicle.powertrain.motor4 supply current scale */
    {5777, 1.0, C},                      /* vehicle.powertrain.motor4 factor */
    {5780, 0.1, G},                      /* vehicle.powertrain.motor4 link capacitance */
    {5782, 100.0, G},                    /* vehicle.powertrain.motor4 thermal conductance Gb */
    {5783, 100.0, G},                    /* vehicle.powertrain.motor4 thermal conductance Ga */
    {5784, 5000.0, C},                   /* vehicle.powertrain.motor4.thermal.machineMass.C */
    {5785, 3000.0, C},                   /* vehicle.powertrain.motor4.thermal.converterMass.C */
    {5786, 423.15, C},                   /* vehicle.powertrain.motor4 second temperature upper limit (K) */
    {5787, 423.15, C},                   /* vehicle.powertrain.motor4 first temperature upper limit (K) */
    {5788, 233.15, C},                   /* vehicle.powertrain.motor4 second temperature lower limit (K) */
    {5789, 233.15, C},                   /* vehicle.powertrain.motor4 first temperature lower limit (K) */
    {5790, 293.15, C},                   /* vehicle.powertrain.motor4 machine start temperature */
    {5791, 293.15, C},                   /* vehicle.powertrain.motor4 converter start temperature */
    {5792, 0.05, C},                     /* vehicle.powertrain.motor4.mechanical.J_total */
    {5793, 0.0005, C},                   /* vehicle.powertrain.motor4 reduced inertia */
    {5794, 10.0, G},                     /* vehicle.powertrain.motor4.mechanical.ratio */
    {5801, 1.0, G},                      /* vehicle.powertrain.motor4 command gain */
    {5807, 0.25, G},                     /* vehicle.powertrain.motor4 power share */
    {5808, 100.0, G},                    /* vehicle.powertrain.motor4.current limit */
    {5809, 100.0, G},                    /* vehicle.powertrain.motor4.current limit */
    {5810, 35000.0, G},                  /* vehicle.powertrain.motor4.power limit */
    {5811, 35000.0, G},                  /* vehicle.powertrain.motor4.power limit */
    {5814, 1.0, G},                      /* vehicle.powertrain.motor4 charge/discharge power scale */
    {5835, 0.01, C},                     /* vehicle.powertrain.motor4 inertia components[1] */
    {5836, 0.01, C},                     /* vehicle.powertrain.motor4 inertia components[2] */
    {5837, 0.01, C},                     /* vehicle.powertrain.motor4 inertia components[3] */
    {5843, 1.0, C},                      /* vehicle.powertrain.motor4 offset point scale[2] */
    {5847, 0.3, C},                      /* vehicle.powertrain.motor4 offset point[3] */
    {5848, 1.0, C},                      /* vehicle.powertrain.motor4 vector[1] */
    {5852, 1.0, C},                      /* vehicle.powertrain.motor4 vector[2] */
    {5855, 1.0, C},                      /* vehicle.powertrain.motor4 bearing mount vector[2] */
    {5859, 1.0, C},                      /* vehicle.powertrain.motor4 bearing mount vector[3] */
    /* Dashboard */
    {5866, 2.0, C},                      /* vehicle.dashboard.velocityFilter frequency */
    {5871, 1.0, C},                      /* vehicle.dashboard.velX.toSensor.r[1] */
    {5874, 1.0, C},                      /* dashboard vector[1] */
    {5877, 1.0, C},                      /* dashboard vector[1] */
    {5880, 1.0, C},                      /* dashboard frame x direction[1] */
    {5884, 1.0, C},                      /* dashboard frame y direction[2] */
    /* Chassis loads, ground, path and world */
    /* The car starts with its front axle at seven half wavelengths of the
     * ground's waviness; the rear axle (one wavelength behind) and the
     * half-track (half the lateral wavelength) put all four tyres where the
     * waviness is level. The start height is the front tyres' radius R0 less
     * the compression at which they carry the front axle's static load (the
     * spring preload through the linkage plus the unsprung weight, close to
     * FNOMIN), so that the car stands at rest on its four tyres. */
    {5890, 9.45, C},                     /* vehicle.chassis.motion.initialization.start position on the road u */
    {5893, 0.30216, C},                  /* chassis start height above the road (the wheel centres' height) */
    {5902, 1.0, G},                      /* air density factor */
    {5906, 0.01, G},                     /* ground.height_amplitude */
    {5907, 2.7, G},                      /* ground.longitudinal_wavelength */
    {5908, 1.5, G},                      /* ground.lateral_wavelength */
    {5909, 20.0, G},                     /* constant path velocity */
    {5911, 1.0, G},                      /* ground base friction muDefault */
    {5914, -1.0, C},                     /* world.n (gravity direction)[3] */
    {5915, 1.0, C},                      /* world factor */
    {5916, 9.80665, G},                  /* world gravity acceleration */
    {5918, 0.5, C},                      /* world.axisLength */
    {5919, 0.0125, C},                   /* world.axisDiameter */
    {5924, 1.0, C},                      /* world.nominalLength */
    {5925, 0.7, C},                      /* world.defaultSpecularCoefficient */
    {5926, 1000.0, C},                   /* world.defaultN_to_m */
    {5927, 1000.0, C},                   /* world.defaultNm_to_m */
    {5928, 20.0, G},                     /* world.defaultWidthFraction */
    {5929, 40.0, C},                     /* world.defaultFrameDiameterFraction */
    {5930, 0.025, C},                    /* world.defaultArrowDiameter */
    {5931, 0.1, C},                      /* world.defaultJointLength */
    {5932, 0.05, C},                     /* world.defaultJointWidth */
    {5933, 0.1, C},                      /* world.defaultForceLength */
    {5934, 0.05, C},                     /* world.defaultForceWidth */
    {5935, 0.01, C},                     /* world.defaultBodyDiameter */
    {5936, 0.002, C},                    /* world.defaultWidthFraction of lines */
    {5938, 0.01, C},                     /* world box dimensions[1] */
    {5939, 0.01, C},                     /* world box dimensions[2] */
    {5940, 0.0, G},                      /* start orientation constant entries A (pG_0[3])[1] */
    {5941, 0.0, G},                      /* start orientation constant entries A (pG_0[3])[2] */
    {5942, 1.0, G},                      /* start orientation constant entries A (pG_0[3])[3] */
    {5943, 0.0, G},                      /* start orientation constant entries A (pG_0[3])[4] */
    {5944, 0.0, G},                      /* start orientation constant entries A (pG_0[3])[5] */
    {5945, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[1] */
    {5946, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[2] */
    {5947, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[3] */
    {5948, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[4] */
    {5949, 1.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[5] */
    {5950, 1.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[6] */
    {5951, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[7] */
    {5952, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[8] */
    {5953, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[9] */
    {5954, 0.0, G},                      /* start orientation constant entries B (pG_0[1], pG_0[2])[10] */
    {5955, 0.0, G},                      /* road orientation constant entries (pV_G)[1] */
    {5956, 0.0, G},                      /* road orientation constant entries (pV_G)[2] */
    {5957, 1.0, G},                      /* road orientation constant entries (pV_G)[3] */
    {5958, 0.0, G},                      /* road orientation constant entries (pV_G)[4] */
    {5959, 0.0, G},                      /* road orientation constant entries (pV_G)[5] */
    {5960, 0.0, G},                      /* road orientation constant entries (pV_G)[6] */
    {5961, 0.0, G},                      /* road orientation constant entries (pV_G)[7] */
    {5962, 0.0, G},                      /* road orientation constant entries (pV_G)[8] */
    {5963, 0.0, G},                      /* road orientation constant entries (pV_G)[9] */
    {5964, 1.0, G},                      /* road orientation constant entries (pV_G)[10] */
    {5965, 1.0, G},                      /* road orientation constant entries (pV_G)[11] */
    {5966, 0.0, G},                      /* road orientation constant entries (pV_G)[12] */
    {5967, 0.0, G},                      /* road orientation constant entries (pV_G)[13] */
    {5968, 0.0, G},                      /* road orientation constant entries (pV_G)[14] */
    {5969, 0.0, G},                      /* road orientation constant entries (pV_G)[15] */
    /* Runtime options */
    {5970, 1e-06, G},                    /* _block_jacobian_check_tol */
    {5971, 1e-06, G},                    /* _cs_rel_tol */
    {5972, 0.001, G},                    /* _cs_step_size */
    {5973, 1e-10, G},                    /* _events_default_tol */
    {5974, 0.0001, G},                   /* _events_tol_factor */
    {5975, -1e+20, G},                   /* _log_start_time */
    {5976, 1e+20, G},                    /* _log_stop_time */
    {5977, 1.490116119384766e-08, G},    /* _nle_jacobian_finite_difference_delta */
    {5978, 1e-10, G},                    /* _nle_solver_default_tol */
    {5979, 10000000000.0, G},            /* _nle_solver_max_residual_scaling_factor */
    {5980, 1e-10, G},                    /* _nle_solver_min_residual_scaling_factor */
    {5981, 1e-12, G},                    /* _nle_solver_min_tol */
    {5982, -1.0, G},                     /* _nle_solver_regularization_tolerance */
    {5983, 10.0, G},                     /* _nle_solver_step_limit_factor */
    {5984, 0.0001, G},                   /* _nle_solver_tol_factor */
    {5985, 2.220446049250313e-14, G},    /* _time_events_default_tol */
    /* Structural real parameters */
    {5986, 5.0, C},                      /* structural real parameter */
    {5987, 3.0, C},                      /* structural real parameter */
    {5988, 1.0, C},                      /* structural real parameter */
    {5989, 2.0, C},                      /* structural real parameter */
    {5990, 0.5, C},                      /* structural real parameter */
    {5991, 1.0, C},                      /* structural real parameter */
    {5992, 5.0, C},                      /* structural real parameter */
    {5993, 3.0, C},                      /* structural real parameter */
    {5994, 1.0, C},                      /* structural real parameter */
    {5995, 2.0, C},                      /* structural real parameter */
    {5996, 0.5, C},                      /* structural real parameter */
    {5997, 1.0, C},                      /* structural real parameter */
    {5998, 5.0, C},                      /* structural real parameter */
    {5999, 3.0, C},                      /* structural real parameter */
    {6000, 1.0, C},                      /* structural real parameter */
    {6001, 2.0, C},                      /* structural real parameter */
    {6002, 0.5, C},                      /* structural real parameter */
    {6003, 1.0, C},                      /* structural real parameter */
    {6004, 5.0, C},                      /* structural real parameter */
    {6005, 3.0, C},                      /* structural real parameter */
    {6006, 1.0, C},                      /* structural real parameter */
    {6007, 2.0, C},                      /* structural real parameter */
    {6008, 0.5, C},                      /* structural real parameter */
    {6009, 1.0, C},                      /* structural real parameter */
    {6010, 5.0, C},                      /* structural real parameter */
    {6011, 3.0, C},                      /* structural real parameter */
    {6012, 1.0, C},                      /* structural real parameter */
    {6013, 2.0, C},                      /* structural real parameter */
    {6014, 0.5, C},                      /* structural real parameter */
    {6015, 1.0, C},                      /* structural real parameter */
    {6016, 5.0, C},                      /* structural real parameter */
    {6017, 3.0, C},                      /* structural real parameter */
    {6018, 1.0, C},                      /* structural real parameter */
    {6019, 2.0, C},                      /* structural real parameter */
    {6020, 0.5, C},                      /* structural real parameter */
    {6021, 1.0, C},                      /* structural real parameter */
    {6022, 5.0, C},                      /* structural real parameter */
    {6023, 3.0, C},                      /* structural real parameter */
    {6024, 1.0, C},                      /* structural real parameter */
    {6025, 2.0, C},                      /* structural real parameter */
    {6026, 0.5, C},                      /* structural real parameter */
    {6027, 1.0, C},                      /* structural real parameter */
    {6028, 5.0, C},                      /* structural real parameter */
    {6029, 3.0, C},                      /* structural real parameter */
    {6030, 1.0, C},                      /* structural real parameter */
    {6031, 2.0, C},                      /* structural real parameter */
    {6032, 0.5, C},                      /* structural real parameter */
    {6033, 1.0, C},                      /* structural real parameter */
    {6034, 5.0, C},                      /* structural real parameter */
    {6035, 3.0, C},                      /* structural real parameter */
    {6036, 1.0, C},                      /* structural real parameter */
    {6037, 2.0, C},                      /* structural real parameter */
    {6038, 0.5, C},                      /* structural real parameter */
    {6039, 1.0, C},                      /* structural real parameter */
    {6040, 5.0, C},                      /* structural real parameter */
    {6041, 3.0, C},                      /* structural real parameter */
    {6042, 1.0, C},                      /* structural real parameter */
    {6043, 2.0, C},                      /* structural real parameter */
    {6044, 0.5, C},                      /* structural real parameter */
    {6045, 1.0, C},                      /* structural real parameter */
    {6046, 5.0, C},                      /* structural real parameter */
    {6047, 3.0, C},                      /* structural real parameter */
    {6048, 1.0, C},                      /* structural real parameter */
    {6049, 2.0, C},                      /* structural real parameter */
    {6050, 0.5, C},                      /* structural real parameter */
    {6051, 1.0, C},                      /* structural real parameter */
    {6052, 5.0, C},                      /* structural real parameter */
    {6053, 3.0, C},                      /* structural real parameter */
    {6054, 1.0, C},                      /* structural real parameter */
    {6055, 2.0, C},                      /* structural real parameter */
    {6056, 0.5, C},                      /* structural real parameter */
    {6057, 1.0, C},                      /* structural real parameter */
    {6058, 5.0, C},                      /* structural real parameter */
    {6059, 3.0, C},                      /* structural real parameter */
    {6060, 1.0, C},                      /* structural real parameter */
    {6061, 2.0, C},                      /* structural real parameter */
    {6062, 0.5, C},                      /* structural real parameter */
    {6063, 1.0, C},                      /* structural real parameter */
    {6064, 5.0, C},                      /* structural real parameter */
    {6065, 3.0, C},                      /* structural real parameter */
    {6066, 1.0, C},                      /* structural real parameter */
    {6067, 2.0, C},                      /* structural real parameter */
    {6068, 0.5, C},                      /* structural real parameter */
    {6069, 1.0, C},                      /* structural real parameter */
    {6070, 5.0, C},                      /* structural real parameter */
    {6071, 3.0, C},                      /* structural real parameter */
    {6072, 1.0, C},                      /* structural real parameter */
    {6073, 2.0, C},                      /* structural real parameter */
    {6074, 0.5, C},                      /* structural real parameter */
    {6075, 1.0, C},                      /* structural real parameter */
    {6076, 5.0, C},                      /* structural real parameter */
    {6077, 3.0, C},                      /* structural real parameter */
    {6078, 1.0, C},                      /* structural real parameter */
    {6079, 2.0, C},                      /* structural real parameter */
    {6080, 0.5, C},                      /* structural real parameter */
    {6081, 1.0, C},                      /* structural real parameter */
    {6082, 5.0, C},                      /* structural real parameter */
    {6083, 3.0, C},                      /* structural real parameter */
    {6084, 1.0, C},                      /* structural real parameter */
    {6085, 2.0, C},                      /* structural real parameter */
    {6086, 0.5, C},                      /* structural real parameter */
    {6087, 1.0, C},                      /* structural real parameter */
    {6088, 5.0, C},                      /* structural real parameter */
    {6089, 3.0, C},                      /* structural real parameter */
    {6090, 1.0, C},                      /* structural real parameter */
    {6091, 2.0, C},                      /* structural real parameter */
    {6092, 0.5, C},                      /* structural real parameter */
    {6093, 1.0, C},                      /* structural real parameter */
    {6094, 5.0, C},                      /* structural real parameter */
    {6095, 3.0, C},                      /* structural real parameter */
    {6096, 1.0, C},                      /* structural real parameter */
    {6097, 2.0, C},                      /* structural real parameter */
    {6098, 0.5, C},                      /* structural real parameter */
    {6099, 1.0, C},                      /* structural real parameter */
    /* Final real parameters */
    {6100, 0.02, C},                     /* final real parameter */
    {6101, 0.02, C},                     /* final real parameter */
    {6102, 0.03, C},                     /* final real parameter */
    {6103, 0.03, C},                     /* final real parameter */
    {6104, 0.01, C},                     /* final real parameter */
    {6105, 0.01, C},                     /* final real parameter */
    {6106, 0.05, C},                     /* final real parameter */
    {6107, 0.05, C},                     /* final real parameter */
    {6108, 1.0, C},                      /* final real parameter */
    {6109, 1.0, C},                      /* final real parameter */
    {6110, 0.5, C},                      /* final real parameter */
    {6111, 0.5, C},                      /* final real parameter */
    {6112, 0.1, C},                      /* final real parameter */
    {6113, 0.1, C},                      /* final real parameter */
    {6114, 1.0, C},                      /* final real parameter */
    /* Evaluated real parameters */
    {6115, 0.7, C},                      /* evaluated real parameter (visual) */
    {6116, 255.0, C},                    /* evaluated real parameter (visual) */
    {6117, 0.0, C},                      /* evaluated real parameter (visual) */
    {6118, 0.0, C},                      /* evaluated real parameter (visual) */
    {6119, 0.0, C},                      /* evaluated real parameter (visual) */
    {6120, 255.0, C},                    /* evaluated real parameter (visual) */
    {6121, 0.0, C},                      /* evaluated real parameter (visual) */
    {6122, 0.0, C},                      /* evaluated real parameter (visual) */
    {6123, 0.0, C},                      /* evaluated real parameter (visual) */
    {6124, 255.0, C},                    /* evaluated real parameter (visual) */
    {6125, 155.0, C},                    /* evaluated real parameter (visual) */
    {6126, 155.0, C},                    /* evaluated real parameter (visual) */
    {6127, 155.0, C},                    /* evaluated real parameter (visual) */
    {6128, 0.7, C},                      /* evaluated real parameter (visual) */
    {6129, 0.7, C},                      /* evaluated real parameter (visual) */
    {6130, 1.0, C},                      /* evaluated real parameter (visual) */
    {6131, 1.0, C},                      /* evaluated real parameter (visual) */
    {6132, 0.5, C},                      /* evaluated real parameter (visual) */
    {6133, 0.5, C},                      /* evaluated real parameter (visual) */
    {6134, 0.02, C},                     /* evaluated real parameter (visual) */
    {6135, 0.02, C},                     /* evaluated real parameter (visual) */
    {6136, 0.01, C},                     /* evaluated real parameter (visual) */
    {6137, 0.01, C},                     /* evaluated real parameter (visual) */
    {6138, 100.0, C},                    /* evaluated real parameter (visual) */
    {6139, 100.0, C},                    /* evaluated real parameter (visual) */
    {6140, 50.0, C},                     /* evaluated real parameter (visual) */
    {6141, 50.0, C},                     /* evaluated real parameter (visual) */
    {6142, 0.0, C},                      /* evaluated real parameter (visual) */
    {6143, 0.0, C},                      /* evaluated real parameter (visual) */
    {6144, 1.0, C},                      /* evaluated real parameter (visual) */
    {6145, 1.0, C},                      /* evaluated real parameter (visual) */
    {6146, 2.0, C},                      /* evaluated real parameter (visual) */
    {6147, 2.0, C},                      /* evaluated real parameter (visual) */
    /* Integer parameters (runtime options at 21599 to 21611) */
    {21502, 2.0, G},                     /* table slot 2 output columns[1] */
    {21503, 3.0, G},                     /* table slot 2 output columns[2] */
    {21504, 2.0, C},                     /* table slot 3 output column */
    {21505, 2.0, C},                     /* table slot 4 output column */
    {21506, 2.0, G},                     /* table slot 6 output column */
    {21507, 2.0, G},                     /* table slot 7 output column */
    {21517, 1.0, G},                     /* desiredVelocity number of periods */
    {21520, 1.0, C},                     /* integer parameter */
    {21521, 1.0, C},                     /* integer parameter */
    {21522, 1.0, C},                     /* integer parameter */
    {21523, 1.0, C},                     /* integer parameter */
    {21524, 1.0, C},                     /* integer parameter */
    {21525, 1.0, C},                     /* integer parameter */
    {21526, 1.0, C},                     /* integer parameter */
    {21527, 1.0, C},                     /* integer parameter */
    {21528, 1.0, C},                     /* integer parameter */
    {21529, 1.0, C},                     /* integer parameter */
    {21530, 1.0, C},                     /* integer parameter */
    {21531, 1.0, C},                     /* integer parameter */
    {21532, 1.0, C},                     /* integer parameter */
    {21533, 2.0, C},                     /* motor pole-pair count */
    {21534, 1.0, C},                     /* integer parameter */
    {21535, 1.0, C},                     /* integer parameter */
    {21536, 2.0, C},                     /* motor pole-pair count */
    {21537, 1.0, C},                     /* integer parameter */
    {21538, 1.0, C},                     /* integer parameter */
    {21539, 2.0, C},                     /* motor pole-pair count */
    {21540, 1.0, C},                     /* integer parameter */
    {21541, 1.0, C},                     /* integer parameter */
    {21542, 2.0, C},                     /* motor pole-pair count */
    {21543, 1.0, C},                     /* integer parameter */
    {21544, 100.0, C},                   /* vehicle.powertrain.batteryPack.thermal.adaptAmbient.batteryGeometry.ns */
    {21545, 1.0, C},                     /* vehicle.powertrain.batteryPack.thermal.adaptAmbient.batteryGeometry.np */
    {21546, 10.0, C},                    /* vehicle.powertrain.batteryPack.thermal.adaptAmbient.batteryGeometry.gs */
    {21547, 1.0, C},                     /* vehicle.powertrain.batteryPack.thermal.adaptAmbient.batteryGeometry.gp */
    {21548, 1.0, C},                     /* integer parameter */
    {21549, 1.0, C},                     /* integer parameter */
    {21550, 1.0, C},                     /* integer parameter */
    {21551, 100.0, C},                   /* vehicle.powertrain.batteryPack.thermal.adaptCellsLumped.batteryGeometry.ns */
    {21552, 1.0, C},                     /* vehicle.powertrain.batteryPack.thermal.adaptCellsLumped.batteryGeometry.np */
    {21553, 10.0, C},                    /* vehicle.powertrain.batteryPack.thermal.adaptCellsLumped.batteryGeometry.gs */
    {21554, 1.0, C},                     /* vehicle.powertrain.batteryPack.thermal.adaptCellsLumped.batteryGeometry.gp */
    {21555, 1.0, C},                     /* integer parameter */
    {21556, 1.0, C},                     /* integer parameter */
    {21557, 1.0, C},                     /* integer parameter */
    {21558, 1.0, C},                     /* integer parameter */
    {21559, 1.0, C},                     /* integer parameter */
    {21561, 1.0, C},                     /* integer parameter */
    {21562, 1.0, C},                     /* integer parameter */
    {21563, 1.0, C},                     /* integer parameter */
    {21564, 100.0, G},                   /* vehicle.powertrain.batteryPack.ns */
    {21565, 1.0, G},                     /* vehicle.powertrain.batteryPack.np */
    {21566, 1.0, G},                     /* motor torque multiplier */
    {21567, 1.0, C},                     /* integer parameter */
    {21568, 1.0, C},                     /* integer parameter */
    {21569, 1.0, C},                     /* integer parameter */
    {21570, 1.0, G},                     /* motor torque multiplier */
    {21571, 1.0, C},                     /* integer parameter */
    {21572, 1.0, C},                     /* integer parameter */
    {21573, 1.0, C},                     /* integer parameter */
    {21574, 1.0, G},                     /* motor torque multiplier */
    {21575, 1.0, C},                     /* integer parameter */
    {21576, 1.0, C},                     /* integer parameter */
    {21577, 1.0, C},                     /* integer parameter */
    {21578, 1.0, G},                     /* motor torque multiplier */
    {21579, 1.0, C},                     /* integer parameter */
    {21580, 1.0, C},                     /* integer parameter */
    {21581, 1.0, C},                     /* integer parameter */
    {21582, 1.0, C},                     /* integer parameter */
    {21583, 1.0, C},                     /* integer parameter */
    {21584, 1.0, C},                     /* integer parameter */
    {21585, 1.0, C},                     /* integer parameter */
    {21586, 1.0, C},                     /* integer parameter */
    {21587, 1.0, C},                     /* integer parameter */
    {21588, 1.0, C},                     /* integer parameter */
    {21589, 1.0, C},                     /* integer parameter */
    {21590, 1.0, C},                     /* integer parameter */
    {21591, 1.0, C},                     /* integer parameter */
    {21592, 1.0, C},                     /* integer parameter */
    {21593, 1.0, C},                     /* integer parameter */
    {21594, 1.0, C},                     /* integer parameter */
    {21595, 1.0, C},                     /* integer parameter */
    {21596, 5.0, G},                     /* road contact points */
    {21597, 1.0, C},                     /* integer parameter */
    {21598, 1.0, C},                     /* integer parameter */
    {21602, 1.0, G},                     /* _iteration_variable_scaling */
    {21603, 3.0, G},                     /* _log_level */
    {21604, -1.0, G},                    /* _mathematical_domain_warnings_limit */
    {21607, 2.0, G},                     /* _nle_jacobian_update_mode */
    {21608, 3.0, G},                     /* _nle_solver_exit_criterion */
    {21609, 100.0, G},                   /* _nle_solver_max_iter */
    {21610, 10.0, G},                    /* _nle_solver_max_iter_no_jacobian */
    {21611, 1.0, G},                     /* _residual_equation_scaling */
    {21612, 1.0, C},                     /* integer parameter */
    {21613, 1.0, C},                     /* integer parameter */
    {21614, 1.0, C},                     /* integer parameter */
    {21615, 1.0, C},                     /* integer parameter */
    {21616, 1.0, C},                     /* integer parameter */
    {21617, 1.0, C},                     /* integer parameter */
    {21618, 1.0, C},                     /* integer parameter */
    {21620, 5.0, G},                     /* battery r_int selection */
    {21621, 1.0, C},                     /* battery iNom_int selection */
    {21622, 1.0, C},                     /* battery pack temperature display unit (1: Kelvin) */
    {21623, 1.0, C},                     /* integer parameter */
    {21624, 1.0, C},                     /* integer parameter */
    {21625, 1.0, C},                     /* integer parameter */
    {21626, 1.0, C},                     /* integer parameter */
    {21627, 1.0, C},                     /* path-velocity table interpolation */
    {21628, 1.0, C},                     /* path-position table interpolation */
    /* Structural integer parameters */
    {21629, 3.0, C},                     /* structural integer parameter (array size) */
    {21630, 5.0, C},                     /* structural integer parameter (array size) */
    {21631, 3.0, C},                     /* structural integer parameter (array size) */
    {21632, 2.0, C},                     /* structural integer parameter (array size) */
    {21633, 4.0, C},                     /* structural integer parameter (array size) */
    {21634, 1.0, C},                     /* structural integer parameter (array size) */
    {21635, 3.0, C},                     /* structural integer parameter (array size) */
    {21636, 5.0, C},                     /* structural integer parameter (array size) */
    {21637, 3.0, C},                     /* structural integer parameter (array size) */
    {21638, 2.0, C},                     /* structural integer parameter (array size) */
    {21639, 4.0, C},                     /* structural integer parameter (array size) */
    {21640, 1.0, C},                     /* structural integer parameter (array size) */
    {21641, 3.0, C},                     /* structural integer parameter (array size) */
    {21642, 5.0, C},                     /* structural integer parameter (array size) */
    {21643, 3.0, C},                     /* structural integer parameter (array size) */
    {21644, 2.0, C},                     /* structural integer parameter (array size) */
    {21645, 4.0, C},                     /* structural integer parameter (array size) */
    {21646, 1.0, C},                     /* structural integer parameter (array size) */
    {21647, 3.0, C},                     /* structural integer parameter (array size) */
    {21648, 3.0, C},                     /* structural integer parameter (array size) */
    {21649, 2.0, C},                     /* structural integer parameter (array size) */
    {21650, 2.0, C},                     /* structural integer parameter (array size) */
    {21651, 1.0, C},                     /* structural integer parameter (array size) */
    /* Evaluated integer parameters */
    {21652, 1.0, C},                     /* evaluated integer parameter */
    {21653, 2.0, C},                     /* evaluated integer parameter */
    {21654, 3.0, C},                     /* evaluated integer parameter */
    {21655, 1.0, C},                     /* evaluated integer parameter */
    {21656, 2.0, C},                     /* evaluated integer parameter */
    {21657, 3.0, C},                     /* evaluated integer parameter */
    {21658, 1.0, C},                     /* evaluated integer parameter */
    {21659, 1.0, C},                     /* evaluated integer parameter */
    {21660, 2.0, C},                     /* evaluated integer parameter */
    {21661, 2.0, C},                     /* evaluated integer parameter */
    {21662, 3.0, C},                     /* evaluated integer parameter */
    {21663, 3.0, C},                     /* evaluated integer parameter */
    {21664, 1.0, C},                     /* evaluated integer parameter */
    {21665, 2.0, C},                     /* evaluated integer parameter */
    {21666, 3.0, C},                     /* evaluated integer parameter */
    {21667, 4.0, C},                     /* evaluated integer parameter */
    {21668, 1.0, C},                     /* evaluated integer parameter */
    {21669, 2.0, C},                     /* evaluated integer parameter */
    {21670, 3.0, C},                     /* evaluated integer parameter */
    {21671, 4.0, C},                     /* evaluated integer parameter */
    {21672, 1.0, C},                     /* evaluated integer parameter */
    {21673, 1.0, C},                     /* evaluated integer parameter */
    /* Boolean parameters (runtime options from 21858 on) */
    {21754, 0.0, C},                     /* steering torque mode */
    {21755, 0.0, C},                     /* boolean parameter */
    {21756, 0.0, C},                     /* boolean parameter */
    {21757, 0.0, C},                     /* boolean parameter */
    {21758, 1.0, G},                     /* accelerator limiter limits at initialization */
    {21759, 1.0, G},                     /* brake limiter limits at initialization */
    {21760, 0.0, C},                     /* boolean parameter */
    {21761, 0.0, C},                     /* boolean parameter */
    {21762, 0.0, C},                     /* boolean parameter */
    {21763, 0.0, G},                     /* driver preview lift flag */
    {21764, 0.0, G},                     /* driver preview lift flag */
    {21765, 0.0, C},                     /* boolean parameter */
    {21766, 0.0, G},                     /* driver preview lift flag */
    {21767, 1.0, G},                     /* wheel side flag */
    {21768, 1.0, G},                     /* wheel side flag */
    {21769, 1.0, G},                     /* wheel side flag */
    {21770, 1.0, G},                     /* wheel side flag */
    {21771, 0.0, C},                     /* boolean parameter */
    {21772, 0.0, C},                     /* boolean parameter */
    {21773, 0.0, C},                     /* boolean parameter */
    {21774, 1.0, G},                     /* front steering branch flag b1 */
    {21775, 1.0, G},                     /* front steering branch flag b2 */
    {21776, 0.0, C},                     /* boolean parameter */
    {21777, 0.0, C},                     /* boolean parameter */
    {21778, 0.0, C},                     /* boolean parameter */
    {21779, 0.0, C},                     /* boolean parameter */
    {21780, 1.0, G},                     /* vehicle.chassis.wheel_1 boolean */
    {21781, 1.0, C},                     /* wheel boolean (as wheel 1) */
    {21782, 1.0, C},                     /* wheel boolean (as wheel 1) */
    {21783, 1.0, C},                     /* wheel boolean (as wheel 1) */
    {21784, 1.0, C},                     /* battery capacity from energy */
    {21785, 1.0, G},                     /* limit monitor start-time flag */
    {21786, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21787, 1.0, G},                     /* limit monitor start-time flag */
    {21788, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21789, 1.0, G},                     /* limit monitor start-time flag */
    {21790, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21791, 1.0, G},                     /* limit monitor start-time flag */
    {21792, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21793, 1.0, G},                     /* limit monitor start-time flag */
    {21794, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21795, 1.0, C},                     /* battery heat capacity per cell */
    {21796, 1.0, G},                     /* limit monitor start-time flag */
    {21797, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21798, 0.0, C},                     /* boolean parameter */
    {21799, 0.0, C},                     /* boolean parameter */
    {21800, 0.0, C},                     /* boolean parameter */
    {21801, 0.0, C},                     /* boolean parameter */
    {21802, 1.0, G},                     /* limit monitor start-time flag */
    {21803, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21804, 1.0, G},                     /* limit monitor start-time flag */
    {21805, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21806, 1.0, G},                     /* limit monitor start-time flag */
    {21807, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21808, 1.0, C},                     /* motor inertia reduced by the gear ratio */
    {21809, 0.0, C},                     /* boolean parameter */
    {21810, 1.0, G},                     /* motor1 reports the selected current */
    {21811, 0.0, C},                     /* boolean parameter */
    {21812, 0.0, C},                     /* boolean parameter */
    {21813, 0.0, C},                     /* boolean parameter */
    {21814, 0.0, C},                     /* boolean parameter */
    {21815, 1.0, G},                     /* limit monitor start-time flag */
    {21816, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21817, 1.0, G},                     /* limit monitor start-time flag */
    {21818, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21819, 1.0, C},                     /* motor inertia reduced by the gear ratio */
    {21820, 0.0, C},                     /* boolean parameter */
    {21821, 1.0, C},                     /* motor reports the selected current (as motor 1) */
    {21822, 0.0, C},                     /* boolean parameter */
    {21823, 0.0, C},                     /* boolean parameter */
    {21824, 0.0, C},                     /* boolean parameter */
    {21825, 0.0, C},                     /* boolean parameter */
    {21826, 0.0, C},                     /* boolean parameter */
    {21827, 1.0, G},                     /* limit monitor start-time flag */
    {21828, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21829, 1.0, G},                     /* limit monitor start-time flag */
    {21830, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21831, 1.0, C},                     /* motor inertia reduced by the gear ratio */
    {21832, 0.0, C},                     /* boolean parameter */
    {21833, 1.0, C},                     /* motor reports the selected current (as motor 1) */
    {21834, 0.0, C},                     /* boolean parameter */
    {21835, 0.0, C},                     /* boolean parameter */
    {21836, 0.0, C},                     /* boolean parameter */
    {21837, 0.0, C},                     /* boolean parameter */
    {21838, 0.0, C},                     /* boolean parameter */
    {21839, 1.0, G},                     /* limit monitor start-time flag */
    {21840, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21841, 1.0, G},                     /* limit monitor start-time flag */
    {21842, 0.0, G},                     /* limit monitor arm-when-inside flag */
    {21843, 1.0, C},                     /* motor inertia reduced by the gear ratio */
    {21844, 0.0, C},                     /* boolean parameter */
    {21845, 1.0, C},                     /* motor reports the selected current (as motor 1) */
    {21846, 0.0, C},                     /* boolean parameter */
    {21847, 0.0, C},                     /* boolean parameter */
    {21848, 0.0, C},                     /* boolean parameter */
    {21849, 0.0, C},                     /* boolean parameter */
    {21850, 0.0, C},                     /* boolean parameter */
    {21851, 0.0, C},                     /* boolean parameter */
    {21852, 0.0, C},                     /* boolean parameter */
    {21853, 1.0, G},                     /* path velocity table from array */
    {21854, 1.0, G},                     /* constant path velocity */
    {21855, 1.0, C},                     /* path-position table from array */
    {21856, 1.0, C},                     /* path-position data from parameters */
    {21857, 0.0, C},                     /* boolean parameter */
    {21858, 0.0, G},                     /* _block_jacobian_check */
    {21859, 0.0, G},                     /* _block_solver_profiling */
    {21860, 0.0, G},                     /* _cs_profiling */
    {21861, 1.0, G},                     /* _enforce_bounds */
    {21862, 0.0, G},                     /* _nle_brent_ignore_error */
    {21863, 0.0, G},                     /* _nle_solver_check_jac_cond */
    {21864, 1.0, G},                     /* _nle_solver_use_last_integrator_step */
    {21865, 1.0, G},                     /* _nle_solver_use_nominals_as_fallback */
    {21866, 1.0, G},                     /* _rescale_after_singular_jac */
    {21867, 0.0, G},                     /* _rescale_each_step */
    {21868, 0.0, G},                     /* _runtime_log_to_file */
    {21869, 1.0, G},                     /* _use_Brent_in_1d */
    {21870, 0.0, G},                     /* _use_jacobian_equilibration */
    {21871, 1.0, G},                     /* _use_newton_for_brent */
    /* Boolean dependent parameters that start false: branch selectors of the constrained joints */
    {21909, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21910, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21911, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21912, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21913, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21914, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21915, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21916, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21917, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21918, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21919, 0.0, G},                     /* branch selector of a constrained joint, false */
    {21920, 0.0, G},                     /* branch selector of a constrained joint, false */
    /* Algebraic variables with a start value */
    {23203, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23204, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23205, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23206, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23207, 0.47, C},                    /* algebraic start value (rod geometry) */
    {23208, 0.47, C},                    /* algebraic start value (rod geometry) */
    {23508, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23509, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23510, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23511, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23512, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {23513, -0.333, C},                  /* algebraic start value (rod geometry) */
    {23514, -0.333, C},                  /* algebraic start value (rod geometry) */
    {24400, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24401, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24402, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24403, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24404, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24405, 0.47, C},                    /* algebraic start value (rod geometry) */
    {24406, 0.47, C},                    /* algebraic start value (rod geometry) */
    {24706, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24707, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24708, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24709, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24710, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {24711, -0.333, C},                  /* algebraic start value (rod geometry) */
    {24712, -0.333, C},                  /* algebraic start value (rod geometry) */
    {25642, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25643, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25644, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25645, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25646, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25647, 0.47, C},                    /* algebraic start value (rod geometry) */
    {25829, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25830, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25831, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25832, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {25833, -0.333, C},                  /* algebraic start value (rod geometry) */
    {25834, -0.333, C},                  /* algebraic start value (rod geometry) */
    {26485, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26486, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26487, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26488, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26489, 0.47, C},                    /* algebraic start value (rod geometry) */
    {26490, 0.47, C},                    /* algebraic start value (rod geometry) */
    {26784, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26785, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26786, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26787, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {26788, -0.333, C},                  /* algebraic start value (rod geometry) */
    {26789, -0.333, C},                  /* algebraic start value (rod geometry) */
    {27687, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27688, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27689, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27690, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27691, 0.47, C},                    /* algebraic start value (rod geometry) */
    {27692, 0.47, C},                    /* algebraic start value (rod geometry) */
    {27987, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27988, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27989, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27990, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {27991, -0.333, C},                  /* algebraic start value (rod geometry) */
    {27992, -0.333, C},                  /* algebraic start value (rod geometry) */
    {28506, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28507, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28508, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28509, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28510, 0.47, C},                    /* algebraic start value (rod geometry) */
    {28511, 0.47, C},                    /* algebraic start value (rod geometry) */
    {28693, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28694, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28695, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28696, 1.0, C},                     /* algebraic start value (joint kinematics) */
    {28697, -0.333, C},                  /* algebraic start value (rod geometry) */
    {28698, -0.333, C},                  /* algebraic start value (rod geometry) */
    {31928, 288.15, G},                  /* motor thermal network node temperature */
    {32018, 288.15, G},                  /* motor thermal network node temperature */
    {32106, 288.15, G},                  /* motor thermal network node temperature */
    {32196, 288.15, G},                  /* motor thermal network node temperature */
    /* Discrete booleans */
    {37841, 0.0, G},                     /* discrete boolean */
    {37842, 0.0, G},                     /* discrete boolean */
    {37843, 0.0, G},                     /* discrete boolean */
    {37844, 0.0, G},                     /* discrete boolean */
    {37845, 0.0, G},                     /* discrete boolean */
    {37846, 0.0, G},                     /* discrete boolean */
    {37847, 0.0, G},                     /* discrete boolean */
    {37848, 0.0, G},                     /* discrete boolean */
    {37849, 0.0, G},                     /* discrete boolean */
    {37850, 0.0, G},                     /* discrete boolean */
    {37851, 0.0, G},                     /* discrete boolean */
    {37852, 0.0, G},                     /* discrete boolean */
    {37853, 0.0, G},                     /* discrete boolean */
    {37854, 0.0, G},                     /* discrete boolean */
    {37855, 0.0, G},                     /* discrete boolean */
    {37856, 0.0, G},                     /* discrete boolean */
    {37857, 0.0, G},                     /* discrete boolean */
    {37858, 0.0, G},                     /* discrete boolean */
    {37859, 0.0, G},                     /* discrete boolean */
    {37860, 0.0, G},                     /* discrete boolean */
    {37861, 0.0, G},                     /* discrete boolean */
    {37862, 0.0, G},                     /* discrete boolean */
    {37863, 0.0, G},                     /* discrete boolean */
    {37864, 0.0, G},                     /* discrete boolean */
    {37865, 0.0, G},                     /* discrete boolean */
    {37866, 0.0, G},                     /* discrete boolean */
    {37867, 0.0, G},                     /* discrete boolean */
    {37868, 0.0, G},                     /* discrete boolean */
    {37869, 0.0, G},                     /* discrete boolean */
    {37870, 0.0, G},                     /* discrete boolean */
    {37871, 0.0, G},                     /* discrete boolean */
    {37872, 0.0, G},                     /* discrete boolean */
    {37873, 0.0, G},                     /* discrete boolean */
    {37874, 0.0, G},                     /* discrete boolean */
    {37875, 0.0, G},                     /* discrete boolean */
    {37876, 0.0, G},                     /* discrete boolean */
    {37877, 0.0, G},                     /* discrete boolean */
    {37878, 0.0, G},                     /* discrete boolean */
    {37879, 0.0, G},                     /* discrete boolean */
    {37880, 0.0, G},                     /* discrete boolean */
    {37881, 0.0, G},                     /* discrete boolean */
    {37882, 0.0, G},                     /* discrete boolean */
    {37883, 0.0, G},                     /* discrete boolean */
    {37884, 0.0, G},                     /* discrete boolean */
    {37885, 0.0, G},                     /* discrete boolean */
    {37886, 0.0, G},                     /* discrete boolean */
    {37887, 0.0, G},                     /* discrete boolean */
    {37888, 0.0, G},                     /* discrete boolean */
    {37889, 0.0, G},                     /* discrete boolean */
    {37890, 0.0, G},                     /* discrete boolean */
    {37891, 0.0, G},                     /* discrete boolean */
    {37892, 0.0, G},                     /* discrete boolean */
    {37893, 0.0, G},                     /* discrete boolean */
    {37894, 0.0, G},                     /* discrete boolean */
    {37895, 0.0, G},                     /* discrete boolean */
    {37896, 0.0, G},                     /* discrete boolean */
    {37897, 0.0, G},                     /* discrete boolean */
    {37898, 0.0, G},                     /* discrete boolean */
    {37899, 0.0, G},                     /* discrete boolean */
    {37900, 0.0, G},                     /* discrete boolean */
    {37901, 0.0, G},                     /* discrete boolean */
    {37902, 0.0, G},                     /* discrete boolean */
    {37903, 0.0, G},                     /* discrete boolean */
    {37904, 0.0, G},                     /* discrete boolean */
    {37905, 0.0, G},                     /* discrete boolean */
    {37906, 0.0, G},                     /* discrete boolean */
    {37907, 0.0, G},                     /* discrete boolean */
    {37908, 0.0, G},                     /* discrete boolean */
    {37909, 0.0, G},                     /* discrete boolean */
    {37910, 0.0, G},                     /* discrete boolean */
    {37911, 0.0, G},                     /* discrete boolean */
    {37912, 0.0, G},                     /* discrete boolean */
    {37913, 0.0, G},                     /* discrete boolean */
    {37914, 0.0, G},                     /* discrete boolean */
    {37915, 0.0, G},                     /* discrete boolean */
    {37916, 0.0, G},                     /* discrete boolean */
    {37917, 0.0, G},                     /* discrete boolean */
    {37918, 0.0, G},                     /* discrete boolean */
    {37919, 0.0, G},                     /* discrete boolean */
};

const int Zolmar5_start_values_count = (int)(sizeof Zolmar5_start_values / sizeof Zolmar5_start_values[0]);

/* String parameters 0 to 148: independent 0 to 125, structural 126 and 127,
 * final 128 to 136, evaluated 137 to 148. The resource URIs name images and
 * shapes of the vehicle library. */
const zolmar5_start_string_t Zolmar5_start_strings[] = {
    {0, "NoName", G},
    {1, "NoName", G},
    {2, "NoName", G},
    {3, "NoName", G},
    {4, "NoName", G},
    {5, "NoName", G},
    {6, "NoName", G},
    {7, "NoName", G},
    {8, "NoName", G},
    {9, "NoName", G},
    {10, "N.m", G},
    {11, "N.m", G},
    {12, "N.m", G},
    {13, "N.m", G},
    {14, "W", G},
    {15, "W", G},
    {16, "W", G},
    {17, "W", G},
    {18, "A", G},
    {19, "A", G},
    {20, "A", G},
    {21, "A", G},
    {22, "1", G},
    {23, "modelica://Tarmacor/Resources/Images/Icons/motor.png", C},
    {24, "modelica://Tarmacor/Resources/Images/Icons/battery.png", C},
    {25, "modelica://Tarmacor/Resources/Images/Icons/controller.png", C},
    {26, "modelica://Tarmacor/Resources/Images/Icons/inverter.png", C},
    {27, "modelica://Tarmacor/Resources/Images/Icons/motor.png", C},
    {28, "modelica://Tarmacor/Resources/Images/Icons/motor.png", C},
    {29, "modelica://Tarmacor/Resources/Images/Icons/motor.png", C},
    {30, "modelica://Tarmacor/Resources/Images/Icons/suspension.png", C},
    {31, "modelica://Tarmacor/Resources/Images/Icons/suspension.png", C},
    {32, "modelica://Tarmacor/Resources/Images/Icons/steering.png", C},
    {33, "modelica://Tarmacor/Resources/Images/Icons/stabilizer.png", C},
    {34, "modelica://Tarmacor/Resources/Images/Icons/chassis.png", C},
    {35, "pipe", G},
    {36, "pipe", G},
    {37, "pipe", G},
    {38, "modelica://Tarmacor/Resources/Images/Icons/linkage.png", C},
    {39, "modelica://Tarmacor/Resources/Images/Icons/linkage.png", C},
    {40, "pipe", G},
    {41, "pipe", G},
    {42, "modelica://Tarmacor/Resources/Images/Icons/wheel.png", C},
    {43, "modelica://Tarmacor/Resources/Images/Icons/wheel.png", C},
    {44, "unspecified", G},
    {45, "unspecified", G},
    {46, "unspecified", G},
    {47, "unspecified", G},
    {48, "unspecified", G},
    {49, "unspecified", G},
    {50, "modelica://Tarmacor/Resources/Images/Icons/wheel.png", C},
    {51, "unspecified", G},
    {52, "unspecified", G},
    {53, "unspecified", G},
    {54, "unspecified", G},
    {55, "unspecified", G},
    {56, "unspecified", G},
    {57, "modelica://Tarmacor/Resources/Images/Icons/wheel.png", C},
    {58, "unspecified", G},
    {59, "unspecified", G},
    {60, "unspecified", G},
    {61, "unspecified", G},
    {62, "unspecified", G},
    {63, "unspecified", G},
    {64, "modelica://Tarmacor/Resources/Images/Icons/wheel.png", C},
    {65, "unspecified", G},
    {66, "unspecified", G},
    {67, "unspecified", G},
    {68, "unspecified", G},
    {69, "unspecified", G},
    {70, "unspecified", G},
    {71, "cylinder", G},
    {72, "N.m", G},
    {73, "N.m", G},
    {74, "N.m", G},
    {75, "N.m", G},
    {76, "", G},
    {77, "State of Charge (SoC)", G},
    {78, "The OCV model is outside of its valid range", G},
    {79, "Battery cell OCV", G},
    {80, "This may be caused by exceeding the power capability (too high current).", G},
    {81, "Battery cell voltage", G},
    {82, "", G},
    {83, "Cell current", G},
    {84, "", G},
    {85, "Cell power", G},
    {86, "", G},
    {87, "", G},
    {88, "Battery temperature", G},
    {89, "", G},
    {90, "1", G},
    {91, "The battery current has passed the limit of maximum discharge power. This typically results in a large voltage drop and failure to deliver power.", G},
    {92, "Battery discharge current", G},
    {93, "Converter/inverter temperature", G},
    {94, "Machine temperature", G},
    {95, "W", G},
    {96, "N.m", G},
    {97, "rad/s", G},
    {98, "V", G},
    {99, "rad", G},
    {100, "Converter/inverter temperature", G},
    {101, "Machine temperature", G},
    {102, "W", G},
    {103, "N.m", G},
    {104, "rad/s", G},
    {105, "V", G},
    {106, "rad", G},
    {107, "Converter/inverter temperature", G},
    {108, "Machine temperature", G},
    {109, "W", G},
    {110, "N.m", G},
    {111, "rad/s", G},
    {112, "V", G},
    {113, "rad", G},
    {114, "Converter/inverter temperature", G},
    {115, "Machine temperature", G},
    {116, "W", G},
    {117, "N.m", G},
    {118, "rad/s", G},
    {119, "V", G},
    {120, "rad", G},
    {121, "modelica://Tarmacor/Resources/Images/Icons/driver.png", C},
    {122, "modelica://Tarmacor/Resources/Images/Icons/road.png", C},
    {123, "modelica://Tarmacor/Resources/Images/Icons/sensor.png", C},
    {124, "default_path.mat", G},
    {125, "modelica://Tarmacor/Resources/Images/Icons/dashboard.png", C},
    {126, "607", G},
    {127, "modelica://Tarmacor/Resources/Shapes/body.stl", C},
    {128, "modelica://Tarmacor/Resources/Images/Icons/vehicle.png", C},
    {129, "modelica://Tarmacor/Resources/Images/Icons/chassis.png", C},
    {130, "modelica://Tarmacor/Resources/Images/Icons/powertrain.png", C},
    {131, "modelica://Tarmacor/Resources/Images/Icons/ground.png", C},
    {132, "modelica://Tarmacor/Resources/Images/Icons/world.png", C},
    {133, "modelica://Tarmacor/Resources/Images/Icons/sensor.png", C},
    {134, "modelica://Tarmacor/Resources/Images/Icons/driver.png", C},
    {135, "x", G},
    {136, "z", G},
    {137, "cone", G},
    {138, "cylinder", G},
    {139, "sphere", G},
    {140, "convel", G},
    {141, "phi0_1", G},
    {142, "gearwheel", G},
    {143, "Geometry weighted", G},
    {144, "spokes", G},
    {145, "pipe", G},
    {146, "modelica://Tarmacor/Resources/Shapes/rim.stl", C},
    {147, "box", G},
    {148, "OpenCRG", G},
};

const int Zolmar5_start_strings_count = (int)(sizeof Zolmar5_start_strings / sizeof Zolmar5_start_strings[0]);
