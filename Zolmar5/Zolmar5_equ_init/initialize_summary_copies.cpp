/* Initialization piece 14, the last stretch: summary, sensor and bus
 * copies (the dashboard filter's state, chassis directions and points, the
 * driver's output record twice, states from parameters, a record per
 * wheel, the summary record, motors 2 to 4's port heat flows, the model
 * inputs, a translated point), then the force that joint 1 of the
 * front-left lower inner joints takes of their load ("f1"). */
#include "initialize_latch_and_rear_frame_forms.h"
#include "initialize_wheels_battery_and_monitors.h"

namespace zolmar5 {
namespace init1314 {
namespace {

/* e0_x[k], e0_y[k], e0_z[k]: the chassis axes' components. */
inline int e0_x(int k) { return 22237 + k; }
inline int e0_y(int k) { return 22240 + k; }
inline int e0_z(int k) { return 22243 + k; }

/* A chassis-fixed direction p in world coordinates, component k:
 * e0_z[k] p3 + (p1 e0_x[k] + e0_y[k] p2). */
inline double direction(const zvec& z, int p, int k) {
    return z[e0_z(k)] * z[p + 2] + (z[p] * z[e0_x(k)] + z[e0_y(k)] * z[p + 1]);
}

/* s3 d3 + (d1 s1 + s2 d2) of the vector s and the triple at d. */
inline double along(const zvec& z, int s, int d) { return z[s + 2] * z[d + 2] + (z[d] * z[s] + z[s + 1] * z[d + 1]); }

/* A point moved from base[k] by the chassis-fixed offset a, component k:
 * (a3 e0_z[k] + e0_y[k] a2) + (base + a1 e0_x[k]). */
inline double moved(const zvec& z, int a, int k, double base) {
    return (z[a + 2] * z[e0_z(k)] + z[e0_y(k)] * z[a + 1]) + (base + z[a] * z[e0_x(k)]);
}

/* The driver's output record and its second copy 33 entries higher, in
 * the model's order: first-record entry and its source (kZero for the
 * constant 0). Two rows set two entries each. */
constexpr int kZero = -1;
struct record_row {
    int entry, source;
};
constexpr record_row kDriverRecord[] = {
    {22328, 22108}, {22327, 22107}, {22333, kZero}, {22334, 22111}, {22337, 22113}, {22335, kZero},
    {22336, 22112}, {22338, 22114}, {22331, 22109}, {22332, 22110}, {22344, 22120}, {22343, 22119},
    {22326, 22106}, {22330, 22346}, {22342, 22118}, {22340, 22116}, {22341, 22117},
};
constexpr int kSecondRecord = 33;

/* The order in which a wheel record's nine entries are written. */
constexpr int kWheelRecordOrder[9] = {6, 5, 4, 0, 7, 3, 2, 8, 1};

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

using namespace zolmar5;
using namespace zolmar5::init1314;

void initialize_14_summaries(qel_t* qel, piece_14_frame* frame) {
    const zvec z(qel);
    z[21978] = z[21921];

    /* Directions p, q and h (chassis-fixed) and the vector s along them;
     * two chassis points. */
    for (int k = 1; k <= 3; ++k) z[32279 + k] = direction(z, 12542, k);
    z[32272] = along(z, 32274, 32280);
    for (int k = 1; k <= 3; ++k) z[32282 + k] = direction(z, 12545, k);
    z[32273] = along(z, 32274, 32283);
    z[32286] = z[32295] * z[12541] + (z[12539] * z[32293] + z[32294] * z[12540]);
    z[32287] = z[32295] * z[12544] + (z[12542] * z[32293] + z[32294] * z[12543]);
    z[32288] = z[32295] * z[12547] + (z[12545] * z[32293] + z[32294] * z[12546]);
    for (int k = 1; k <= 3; ++k) {
        z[32295 + k] = moved(z, 12552, k, z[22164 + k]);
        z[32288 + k] = moved(z, 14610, k, z[32295 + k]);
    }

    /* The driver's output record; a row with two entries writes both
     * before their copies. */
    for (size_t n = 0; n < sizeof kDriverRecord / sizeof kDriverRecord[0]; ++n) {
        const record_row& row = kDriverRecord[n];
        z[row.entry] = row.source == kZero ? 0.0 : static_cast<double>(z[row.source]);
        const bool first_of_pair = row.entry == 22333 || row.entry == 22335;
        if (first_of_pair) continue;
        if (row.entry == 22334 || row.entry == 22336) z[row.entry - 1 + kSecondRecord] = z[row.entry - 1];
        z[row.entry + kSecondRecord] = z[row.entry];
    }

    /* States from parameters, each with its copy. */
    z[21980] = z[193];
    z[22400] = z[21980];
    z[21981] = z[195];
    z[22398] = z[21981];
    z[21982] = z[197];
    z[22399] = z[21982];

    /* A record per wheel: a shared entry, motor k's speed factor and
     * scaled speed, the wheel's load and sensor outputs. */
    for (int k = 1; k <= 4; ++k) {
        const int record = 22290 + 9 * (k - 1);
        const int source[9] = {22465,          22456 + k,      22460 + k,      22405 + 11 * k, 29025 + 712 * (k - 1),
                               22492 + 4 * k, 22493 + 4 * k, 22494 + 4 * k, 22495 + 4 * k};
        for (int e : kWheelRecordOrder) z[record + e] = z[source[e]];
    }

    /* The summary record. */
    constexpr int kSummary[17][2] = {{22281, 22355}, {22280, 22354}, {22279, 22353}, {22276, 22350}, {22277, 22351},
                                     {22278, 22352}, {22273, 22347}, {22274, 22348}, {22275, 22349}, {22289, 22377},
                                     {22288, 22376}, {22285, 22024}, {22287, 22364}, {22286, 22365}, {22284, 22358},
                                     {22283, 22357}, {22282, 22356}};
    for (const auto& s : kSummary) z[s[0]] = z[s[1]];
    z[31867] = 0.0;

    /* Port heat flows of motors 2 to 4: converter Lc - Q, machine
     * (Q - Le) - Pm. */
    z[32016] = z[10137] - z[32013];
    z[32017] = (z[32013] - z[5555]) - z[32033];
    z[32104] = z[10138] - z[32101];
    z[32105] = (z[32101] - z[5667]) - z[32121];
    z[32194] = z[10139] - z[32191];
    z[32195] = (z[32191] - z[5779]) - z[32211];

    /* The model inputs 2 to 5, and a point translated without rotation. */
    for (int k = 0; k < 4; ++k) z[22038 + k] = z[22034 + k];
    for (int k = 0; k < 3; ++k) z[22766 + k] = z[12565 + k] + z[22165 + k];

    /* Front-left lower inner joints: the share of their load that joint 1
     * takes. */
    force_pair_call& call = frame->force_pair;
    qel_array_t* f = call.f.shape(3);
    z.load(call.f.var, 22832, 3);
    qel_array_t* t = call.t.shape(3);
    z.load(call.t.var, 22812, 3);
    qel_array_t* r1 = call.r1.shape(3);
    z.load(call.r1.var, 10362, 3);
    qel_array_t* r2 = call.r2.shape(3);
    z.load(call.r2.var, 10365, 3);
    qel_array_t* result = call.result.shape(3);
    func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel, f, t, r1, r2, "f1", result);
    z.store(22818, call.result.var, 3);
}
