#include "vehicle_and_rear_positions_fixture.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include "Zolmar5_funcs.h"
#include "qel_block_residual.h"
#include "qel_try.h"
#include "temp_folder.h"

namespace piece0_test {

namespace {

int integer_ref(int index) { return index + 0x10000000; }
int boolean_ref(int index) { return index + 0x20000000; }

/* A sample clock: period start (real discrete), period index, new-period
 * flag and period counter; it moves none of them. */
template <int kStart, int kIndex, int kFlag, int kCounter, int kBlock>
int sample_clock_double(qel_t*, qel_real_t* x, qel_real_t*, int mode) {
    switch (mode) {
        case QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE:
        case QEL_BLOCK_MODE_DISCRETE_REAL_VALUE_REFERENCE:
            x[0] = kStart;
            break;
        case QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE:
            x[0] = integer_ref(kIndex);
            x[1] = boolean_ref(kFlag);
            x[2] = integer_ref(kCounter);
            break;
        case QEL_BLOCK_MODE_DIRECT_NON_REAL_VALUE_REFERENCE:
            x[0] = boolean_ref(kFlag);
            break;
        default:
            if (mode & (QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_WRITE_BACK)) {
                Piece0::block_calls().push_back(kBlock);
            }
            break;
    }
    return 0;
}

/* The DC bus: the derivative of the bus voltage (the iteration variable)
 * charges the motors' link capacitances; the capacitor and bus currents of
 * motors 4, 3, 1, 2 are its torn values; the residual is the battery
 * current minus the four bus currents. */
struct bus_motor {
    int capacitance, capacitor_current, supply_current, bus_current;
};
constexpr bus_motor kBusMotors[] = {
    {9920, 32190, 32250, 32249},  // motor 4
    {9861, 32100, 32160, 32159},  // motor 3
    {9743, 31922, 31983, 31982},  // motor 1
    {9802, 32012, 32072, 32071},  // motor 2
};
constexpr int kDerBusVoltage = 21968, kBatteryCurrent = 31878;

int bus_double(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    double* z = *qel->z;
    switch (mode) {
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            x[0] = kDerBusVoltage;
            return 0;
        case QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE:
            for (int k = 0; k < 4; ++k) {
                x[2 * k] = kBusMotors[k].capacitor_current;
                x[2 * k + 1] = kBusMotors[k].bus_current;
            }
            return 0;
        case QEL_BLOCK_MODE_INITIALIZE:
        case QEL_BLOCK_MODE_START:
            x[0] = z[kDerBusVoltage];
            return 0;
        case QEL_BLOCK_MODE_JACOBIAN: {
            double sum = 0.0;
            for (const bus_motor& m : kBusMotors) sum += z[m.capacitance];
            residual[0] = sum; /* the negated derivative of the residual */
            return 0;
        }
        default:
            break;
    }
    if (!(mode & (QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_WRITE_BACK))) return 0;
    Piece0::block_calls().push_back(3);
    if (!(mode & QEL_BLOCK_MODE_DISCRETE)) z[kDerBusVoltage] = x[0];
    for (const bus_motor& m : kBusMotors) {
        z[m.capacitor_current] = z[kDerBusVoltage] * z[m.capacitance];
        z[m.bus_current] = z[m.supply_current] + z[m.capacitor_current];
    }
    if (mode & QEL_BLOCK_MODE_RESIDUAL) {
        residual[0] = -((((z[31982] - z[kBatteryCurrent]) + z[32071]) + z[32159]) + z[32249]);
    }
    return 0;
}

template <int kBlock>
int failing_double(qel_t*, qel_real_t*, qel_real_t*, int mode) {
    if (mode & (QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_WRITE_BACK)) {
        Piece0::block_calls().push_back(kBlock);
        qel_throw();
    }
    return 0;
}

/* A linear path: station = s, lateral position 0.5. */
void* path_table(qel_t* qel) {
    int size_list[2] = {2, 3};
    double data[6] = {0, 0, 0.5, 1000, 1000, 0.5};
    qel_array_t d = {size_list, 2, 6, 6, data};
    int sizes_list[1] = {2};
    double sizes[2] = {2, 3};
    qel_array_t s = {sizes_list, 1, 2, 2, sizes};
    return func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_exp52(
        qel, 1, 2, 2, 1, "pathPosition", "NoName", "NoName", &d, &s);
}

}  // namespace

std::vector<int>& Piece0::block_calls() {
    static std::vector<int> calls;
    return calls;
}

Piece0::Piece0() : model_(3) {
    EXPECT_EQ(model_.run_dependent_pieces(1), 0);
    qel_t* q = qel();
    for (int n = 1; n <= 3; ++n) model_blocks_[n] = q->dae_block_residuals[n]->F;
    q->dae_block_residuals[2]->F = sample_clock_double<37835, 37840, 37872, 37837, 2>;
    q->dae_block_residuals[1]->F = sample_clock_double<37836, 37839, 37873, 37838, 1>;
    q->dae_block_residuals[3]->F = bus_double;
    volatile int status = 0;
    void* volatile table = nullptr;
    QEL_TRY_CALL(q, status, table = path_table(q));
    EXPECT_EQ(status, 0);
    q->ext_objs[5] = table;
    at(14639) = -1.0; /* the path does not repeat */
    /* the motors' link capacitances (0.1 each) */
    for (int i : {9743, 9802, 9861, 9920}) at(i) = 0.1;
    between_events();
    block_calls().clear();
}

Piece0::~Piece0() { block_calls().clear(); }

void Piece0::fail_block(int n) {
    qel_block_residual_func_t f = n == 1 ? failing_double<1> : n == 2 ? failing_double<2>
                                                                     : failing_double<3>;
    qel()->dae_block_residuals[n]->F = f;
}

void Piece0::use_model_block(int n) { qel()->dae_block_residuals[n]->F = model_blocks_[n]; }

void Piece0::use_road(const std::string& file) {
    volatile int status = 0;
    void* volatile road = nullptr;
    QEL_TRY_CALL(qel(), status,
                 road = func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_exp45(
                     qel(), file.c_str(), 1));
    ASSERT_EQ(status, 0);
    qel()->ext_objs[1] = road;
}

void Piece0::body_at_rest() {
    for (int k = 32; k <= 43; ++k) at(state(k)) = 0.0;
    for (int i = 10076; i <= 10078; ++i) at(i) = 0.0; /* body frame offset */
}

void Piece0::vehicle_ready() {
    body_at_rest();
    /* desiredVelocity (start 5, rising 5, width 5, falling 5, period 20)
     * and its preview one second earlier: hold and falling end times */
    at(10218) = at(183) + at(6193);
    at(10219) = at(6196) + at(6195);
    at(12601) = at(184) + at(10218);
    at(12602) = at(6197) + at(10219);
    at(kTime) = 7.5;
    at(37835) = 5.0, at(37836) = 4.0;  /* T_start */
    at(37837) = 0.0, at(37838) = 0.0;  /* periods begun, minus one */
    at(qel()->offs_pre_integer_d + 2) = 0.0, at(qel()->offs_pre_integer_d + 3) = 0.0;

    /* tracker: first-order filters T s + c with c = z[153] */
    const double c = at(153);
    at(10203) = -c * c, at(10204) = c, at(12589) = 0.0;  /* pdFilterLP bb[2], a_end, d */
    at(10206) = c, at(10207) = c, at(12590) = 0.0;       /* lpFilter bb[2], a_end, d */
    at(10201) = 1.0 / at(6167);                          /* 1 / Tt */
    at(12563) = at(179) * at(6173), at(12564) = at(179) * at(6174);
    at(state(2)) = 0.0, at(state(54)) = 0.0, at(state(55)) = 0.0;

    /* pack: capacity, SoC 0.5, controller ramps, maxima, cells */
    at(16487) = 180000.0, at(22021) = 90000.0;
    at(9714) = 0.2, at(9715) = 0.1, at(9713) = 0.8, at(9712) = 0.9;
    at(12464) = 100000.0, at(12465) = 50000.0, at(12466) = 300.0, at(12467) = 200.0;
    at(21722) = 100.0, at(22022) = 4.0, at(5349) = 1.0;
    at(21726) = 100.0, at(5360) = 2.8, at(5359) = 4.2, at(20235) = 0.1;
    at(22024) = 400.0;
    at(21877) = 1.0; /* motor 1 meters its supply current */
    for (int m = 1; m <= 4; ++m) motor_ready(m);
}

void Piece0::motor_ready(int m) {
    struct motor_parameters {
        int input, gain, hub_speed, ratio, limit_pos, limit_neg, v_min, v_0;
        int dch_scale, share, ch_scale, multiplier, supply_scale;
    };
    static const motor_parameters kMotors[4] = {
        {22034, 5465, 21996, 9751, 10085, 9733, 5420, 5421, 9764, 9767, 9763, 9738, 5430},
        {22035, 5577, 22000, 9810, 10086, 9792, 5531, 5532, 9823, 9826, 9822, 9797, 5541},
        {22036, 5689, 22004, 9869, 10087, 9851, 5643, 5644, 9882, 9885, 9881, 9856, 5653},
        {22037, 5801, 22008, 9928, 10088, 9910, 5755, 5756, 9941, 9944, 9940, 9915, 5765},
    };
    const motor_parameters& p = kMotors[m - 1];
    at(p.input) = 0.0, at(p.gain) = 1.0, at(p.hub_speed) = 0.0, at(p.ratio) = 10.0;
    at(p.limit_pos) = 75.0, at(p.limit_neg) = 75.0, at(p.v_min) = 1.0, at(p.v_0) = 0.0;
    at(p.dch_scale) = 1.0, at(p.share) = 0.25, at(p.ch_scale) = 1.0;
    at(p.multiplier) = 1.0, at(p.supply_scale) = 1.0;
}

std::string short_road_file() {
    const std::string path = qel_test::program_folder() / "flat_road_10m_without_borders.crg";
    FILE* f = fopen(path.c_str(), "w");
    fprintf(f, "$CT\nShort test road without border values, placed at the origin.\n$\n");
    fprintf(f, "$ROAD_CRG\nREFERENCE_LINE_START_U   = 0.0\nREFERENCE_LINE_END_U     = 10.0\n");
    fprintf(f, "REFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_RIGHT     = -2.0\n");
    fprintf(f, "LONG_SECTION_V_LEFT      = 2.0\nLONG_SECTION_V_INCREMENT = 2.0\n$\n");
    fprintf(f, "$ROAD_CRG_OPTS\nBORDER_MODE_U = 0\nBORDER_MODE_V = 0\n$\n");
    fprintf(f, "$ROAD_CRG_MODS\nREFPOINT_U_FRACTION = 0.0\nREFPOINT_V_FRACTION = 0.5\n");
    fprintf(f, "REFPOINT_X = 0.0\nREFPOINT_Y = 0.0\nREFPOINT_Z = 0.0\nREFPOINT_PHI = 0.0\n$\n");
    fprintf(f, "$KD_DEFINITION\n#:LRFI\nD:long section 1,m\nD:long section 2,m\nD:long section 3,m\n$\n");
    fprintf(f, "$$$$$$$$10$$$$$$$$20$$$$$$$$30$$$$$$$$40$$$$$$$$50$$$$$$$$60$$$$$$$$70$$$$$$$$80\n");
    for (int j = 0; j <= 10; ++j) fprintf(f, "%10.7f%10.7f%10.7f\n", 0.0, 0.0, 0.0);
    fclose(f);
    return path;
}

}  // namespace piece0_test
