/* Chassis start pose and mounts, battery pack, the four motors, the
 * dashboard and two constant tables (piece 3, entries 9658..9995 with
 * their integer and boolean parameters and strings 185, 186). */
#include "dependent_components.h"

#define POSE "vehicle.chassis.motion.initialization.pG_0"
#define PACK "vehicle.powertrain.batteryPack."
#define ADAPT_AMBIENT PACK "thermal.adaptAmbient.batteryGeometry."
#define ADAPT_CELLS PACK "thermal.adaptCellsLumped.batteryGeometry."

namespace zolmar5 {

void chassis_start_pose_and_mounts(qel_t* qel, const zvec& z) {
    /* Two points' difference, twice, and a copied vector. */
    z[9658] = z[5289] - z[5292];
    z[9659] = z[5290] - z[5293];
    z[9660] = z[5291] - z[5294];
    z[9661] = z[5289] - z[5292];
    z[9662] = z[5290] - z[5293];
    z[9663] = z[5291] - z[5294];
    z.copy(9664, 5329, 3);

    /* Elementary rotations of the start pose, 2x2 blocks row-major:
     * (cos, sin, -sin, cos) about the first two angles, (cos, -sin, sin,
     * cos) about the third. */
    cosine(qel, z, 9667, 5310, "cos(" POSE "[1])");
    sine(qel, z, 9668, 5310, "sin(" POSE "[1])");
    negated_sine(qel, z, 9669, 5310, "sin(" POSE "[1])");
    cosine(qel, z, 9670, 5310, "cos(" POSE "[1])");
    cosine(qel, z, 9671, 5311, "cos(" POSE "[2])");
    sine(qel, z, 9672, 5311, "sin(" POSE "[2])");
    negated_sine(qel, z, 9673, 5311, "sin(" POSE "[2])");
    cosine(qel, z, 9674, 5311, "cos(" POSE "[2])");
    z[9675] = ((z[5945] * z[5950]) + (z[5946] * z[5951])) + (z[5949] * z[5952]);
    cosine(qel, z, 9676, 5312, "cos(" POSE "[3])");
    negated_sine(qel, z, 9677, 5312, "sin(" POSE "[3])");
    sine(qel, z, 9678, 5312, "sin(" POSE "[3])");
    cosine(qel, z, 9679, 5312, "cos(" POSE "[3])");
    z[9680] = ((z[5960] * z[5965]) + (z[5961] * z[5966])) + (z[5964] * z[5967]);

    /* frontMount and rearMount translations; start parameters of the
     * chassis motion. */
    z.copy(9681, 5323, 3);
    z.copy(9684, 5326, 3);
    alias_run(z, 9687, 5890, 9);

    four_way_min(z, 21681, 21533, 21536, 21539, 21542);
    four_way_max(z, 21682, 21533, 21536, 21539, 21542);
}

void battery_pack(qel_t* qel, const zvec& z) {
    /* Nominal charge: from energy and voltage when the flag selects it. */
    z[9696] = (z[21784] == 1.0)
                  ? qel_divide_equation(qel, z[5339], z[5337],
                                        PACK "core.energyNom / " PACK "core.vNom")
                  : static_cast<double>(z[5338]);
    z[9697] = z[5368];
    z[9698] = z[5348];
    alias_run(z, 9699, 5351, 2);
    alias_run(z, 9701, 5407, 2);
    alias_run(z, 9703, 5410, 3);
    z[9706] = z[5409];
    z[9707] = z[5406];
    z[9708] = z[5375];
    /* Cell counts ns and np of the core. */
    z[21683] = z[21564];
    z[21684] = z[21565];
    z[9709] = z[5369];
    z[9710] = z[5375];
    /* Cells per group of the two thermal adapters. */
    integer_quotient_of(qel, z, 21685, 21544, 21546, "div(" ADAPT_AMBIENT "ns, " ADAPT_AMBIENT "gs)");
    integer_quotient_of(qel, z, 21686, 21545, 21547, "div(" ADAPT_AMBIENT "np, " ADAPT_AMBIENT "gp)");
    integer_quotient_of(qel, z, 21687, 21551, 21553, "div(" ADAPT_CELLS "ns, " ADAPT_CELLS "gs)");
    integer_quotient_of(qel, z, 21688, 21552, 21554, "div(" ADAPT_CELLS "np, " ADAPT_CELLS "gp)");
    alias_run(z, 21689, 21558, 3);
    string_copy(qel, 185, 89);
    z[9711] = z[5414];
    z[21747] = z[21622];
    /* ns, np of the thermal part; the controller's factor limits. */
    z[21692] = z[21564];
    z[21693] = z[21565];
    alias_run(z, 9712, 5377, 5);
    alias_run(z, 9717, 5359, 6);
    z[21694] = z[21564];
    z[21695] = z[21565];
    symmetric_inertia(z, 9723, 5399);
    z[21696] = z[21564];
    z[21697] = z[21565];
    z[9732] = z[5413];
    /* ns, np of the summary and the geometry. */
    z[21698] = z[21564];
    z[21699] = z[21565];
    z[21700] = z[21564];
    z[21701] = z[21565];
    alias_run(z, 21702, 21558, 3);
    string_copy(qel, 186, 89);
    integer_quotient_by_one(qel, z, 21705, 21564, "div(" PACK "ns, 1)");
    integer_quotient_by_one(qel, z, 21706, 21565, "div(" PACK "np, 1)");
}

namespace {

/* The sources of one motor. */
struct motor_sources {
    const char* name;      /* "vehicle.powertrain.motorM" */
    int first[4];          /* b+0..b+3 */
    int current_setting;   /* integer copied into b+4..b+9 */
    int copies[7];         /* b+10..b+16 */
    int b17;               /* b+17 */
    int integer_target, integer_source;
    int ratio;             /* b+18, mechanical.ratio */
    int reduce, inertia, unreduced; /* flag, J_total and the alternative of b+19 */
    int copies20[4];       /* b+20..b+23 */
    int flag1_target, flag1_source;
    int run;               /* b+24..b+30, then b+31..b+33 from run+6, +4, +5 */
    int flag2_target, flag2_source;
    int b34;
    int inertia_components; /* b+35..b+43 */
    int vectors_a;         /* b+44..b+49, two vectors */
    double offset[2];      /* nonzero literals of the offset point's first two components */
    int factors;           /* p, multiplied with the literals */
    int offsets;           /* o, the point's offset */
    int vectors_b;         /* b+53..b+58, two vectors */
};

/* Motors 1 and 2 sit at the front axle (0, +-0.75, 0), motors 3 and 4 at
 * the rear axle (-2.7, +-0.75, 0). */
constexpr motor_sources kMotors[4] = {
    {"vehicle.powertrain.motor1", {5418, 5419, 5422, 5442}, 21566,
     {5444, 5447, 5446, 5449, 5455, 5448, 5454}, 5524, 21748, 21623, 5458, 21808, 5456, 5457,
     {5459, 5526, 5525, 5464}, 21876, 21809, 5472, 21877, 21810, 5471, 5499, 5512,
     {0.0, 0.75}, 5506, 5509, 5518},
    {"vehicle.powertrain.motor2", {5529, 5530, 5533, 5553}, 21570,
     {5556, 5559, 5558, 5561, 5567, 5560, 5566}, 5636, 21749, 21624, 5570, 21819, 5568, 5569,
     {5571, 5638, 5637, 5576}, 21878, 21820, 5584, 21879, 21821, 5583, 5611, 5624,
     {0.0, -0.75}, 5618, 5621, 5630},
    {"vehicle.powertrain.motor3", {5641, 5642, 5645, 5665}, 21574,
     {5668, 5671, 5670, 5673, 5679, 5672, 5678}, 5748, 21750, 21625, 5682, 21831, 5680, 5681,
     {5683, 5750, 5749, 5688}, 21880, 21832, 5696, 21881, 21833, 5695, 5723, 5736,
     {-2.7, 0.75}, 5730, 5733, 5742},
    {"vehicle.powertrain.motor4", {5753, 5754, 5757, 5777}, 21578,
     {5780, 5783, 5782, 5785, 5791, 5784, 5790}, 5860, 21751, 21626, 5794, 21843, 5792, 5793,
     {5795, 5862, 5861, 5800}, 21882, 21844, 5808, 21883, 21845, 5807, 5835, 5848,
     {-2.7, -0.75}, 5842, 5845, 5854},
};

/* One component of a motor's offset point: the offset alone where the
 * literal is 0, else (literal * p) + o. */
void offset_component(const zvec& z, int t, double literal, int p, int o) {
    if (literal == 0.0) {
        z[t] = z[o];
    } else {
        z[t] = (literal * z[p]) + z[o];
    }
}

void motor(qel_t* qel, const zvec& z, int b, const motor_sources& m) {
    for (int k = 0; k < 4; ++k) z[b + k] = z[m.first[k]];
    for (int k = 4; k < 10; ++k) z[b + k] = z[m.current_setting];
    for (int k = 0; k < 7; ++k) z[b + 10 + k] = z[m.copies[k]];
    z[b + 17] = z[m.b17];
    z[m.integer_target] = z[m.integer_source];
    z[b + 18] = z[m.ratio];
    /* Inertia seen through the gear: J_total / ratio^2 when the flag
     * selects it. */
    char text[160];
    snprintf(text, sizeof text, "%s.mechanical.J_total / %s.mechanical.ratio ^ 2", m.name,
             m.name);
    if (z[m.reduce] == 1.0) {
        const double r = z[m.ratio];
        z[b + 19] = qel_divide_equation(qel, z[m.inertia], r * r, text);
    } else {
        z[b + 19] = z[m.unreduced];
    }
    for (int k = 0; k < 4; ++k) z[b + 20 + k] = z[m.copies20[k]];
    z[m.flag1_target] = z[m.flag1_source];
    alias_run(z, b + 24, m.run, 7);
    z[b + 31] = z[m.run + 6];
    z[b + 32] = z[m.run + 4];
    z[b + 33] = z[m.run + 5];
    z[m.flag2_target] = z[m.flag2_source];
    z[b + 34] = z[m.b34];
    symmetric_inertia(z, b + 35, m.inertia_components);
    z.copy(b + 44, m.vectors_a, 3);
    z.copy(b + 47, m.vectors_a + 3, 3);
    offset_component(z, b + 50, m.offset[0], m.factors, m.offsets);
    offset_component(z, b + 51, m.offset[1], m.factors + 1, m.offsets + 1);
    z[b + 52] = z[m.offsets + 2];
    z.copy(b + 53, m.vectors_b, 3);
    z.copy(b + 56, m.vectors_b + 3, 3);
}

}  // namespace

void motors(qel_t* qel, const zvec& z) {
    for (int m = 0; m < 4; ++m) motor(qel, z, 9733 + 59 * m, kMotors[m]);
}

void dashboard_and_constant_tables(const zvec& z) {
    four_way_min(z, 21707, 21583, 21586, 21589, 21592);
    four_way_max(z, 21708, 21583, 21586, 21589, 21592);

    /* velocityFilter.w0[1] = 2 pi f; velX.toSensor.r and the dashboard's
     * other vectors; translation.r last. */
    z[9969] = 6.283185307179586 * z[5866];
    z.copy(9970, 5871, 3);
    z.copy(9973, 5874, 3);
    z.copy(9976, 5877, 3);
    z.copy(9979, 5880, 3);
    z.copy(9982, 5883, 3);
    z.copy(9985, 5863, 3);

    z.copy(21709, 21582, 12);

    /* Two tables [[0, v], [100, v]]: a constant value over 0..100; the
     * first feeds the path-velocity table. */
    z[9988] = 0.0;
    z[9989] = z[5909];
    z[9990] = 100.0;
    z[9991] = z[5909];
    z[9992] = 0.0;
    z[9993] = z[5910];
    z[9994] = 100.0;
    z[9995] = z[5910];
}

}  // namespace zolmar5
