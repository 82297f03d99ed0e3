/* The registration of the 39 simulation and 7 initialization blocks: every
 * call with its arguments, in order, and an instance that refuses to come
 * up when one registration fails. The registration services are wrapped at
 * link time (-Wl,--wrap) to record the calls. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zolmar5_torn_block.h"
#include "vehicle_unit.h"
#include "zolmar5_model.h"

namespace {

// One recorded call. The residual is kept as a pointer so that a test can tell which function was
// registered, while for the other three callbacks only their presence is kept. The wrapper macro
// fills this by position, so the fields must stay in the order of its braced list; two swapped
// ints would still compile.
struct Registration {
    bool init;
    qel_block_residual_func_t F;
    bool dF, J, J_structure;
    int n, n_sr, n_dr, n_nr, n_dinr, n_nrt, n_str, n_sw, n_disw;
    int jacobian_variability, attribute_variability;
    int solver, index;
    std::string label;
    int parent_index;
};

// Both wrappers append here, so a position gives the order across the two systems: 0 to 38 are
// simulation calls, 39 to 45 initialization calls. Earlier models leave their records behind, so a
// test that counts or indexes must clear the list before it builds one.
std::vector<Registration> g_calls;
// At -1 it matches no call, because the compared position is at least 0. A test that sets it must
// put -1 back, or later instances would fail as well.
int g_fail_at = -1; /* number of the call (both systems, from 0) that fails */

}  // namespace

extern "C" {
// With --wrap the linker resolves a __real_ name to the wrapped function itself. The mangled name
// is spelled out under extern "C" so that the compiler does not mangle it a second time.
int __real__Z26qel_dae_add_equation_blockP5qel_tPFiS0_PdS1_iEPFiS0_S1_S1_S1_S1_iEPFiS0_S1_PS1_iEPFiS0_S1_PPiiEiiiiiiiiiii23qel_block_solver_kind_eiPKci(qel_t*, qel_block_residual_func_t, qel_block_dir_der_func_t,
                                      qel_block_jacobian_func_t,
                                      qel_block_jacobian_structure_func_t, int, int, int, int, int,
                                      int, int, int, int, int, int, qel_block_solver_kind_t, int,
                                      const char*, int);
int __real__Z31qel_dae_init_add_equation_blockP5qel_tPFiS0_PdS1_iEPFiS0_S1_S1_S1_S1_iEPFiS0_S1_PS1_iEPFiS0_S1_PPiiEiiiiiiiiiii23qel_block_solver_kind_eiPKci(qel_t*, qel_block_residual_func_t,
                                           qel_block_dir_der_func_t, qel_block_jacobian_func_t,
                                           qel_block_jacobian_structure_func_t, int, int, int, int,
                                           int, int, int, int, int, int, int,
                                           qel_block_solver_kind_t, int, const char*, int);
}

// Records the call before deciding whether it fails, so the failing call is in the list too. With
// g_fail_at 0 the first call makes the size 1, 1 - 1 equals 0, and -1 is returned without reaching
// the real function. It expands to several statements that use the wrapper's parameter names, so
// it has to be the body of such a wrapper.
#define ZOLMAR5_WRAP(init_flag, real)                                                            \
    g_calls.push_back({init_flag, F, dF != nullptr, J != nullptr, Js != nullptr, n, n_sr, n_dr, \
                       n_nr, n_dinr, n_nrt, n_str, n_sw, n_disw, jv, av, (int)solver, index,     \
                       label, parent});                                                          \
    if ((int)g_calls.size() - 1 == g_fail_at) return -1;                                         \
    return real(qel, F, dF, J, Js, n, n_sr, n_dr, n_nr, n_dinr, n_nrt, n_str, n_sw, n_disw, jv,  \
                av, solver, index, label, parent)

extern "C" int __wrap__Z26qel_dae_add_equation_blockP5qel_tPFiS0_PdS1_iEPFiS0_S1_S1_S1_S1_iEPFiS0_S1_PS1_iEPFiS0_S1_PPiiEiiiiiiiiiii23qel_block_solver_kind_eiPKci(
    qel_t* qel, qel_block_residual_func_t F, qel_block_dir_der_func_t dF,
    qel_block_jacobian_func_t J, qel_block_jacobian_structure_func_t Js, int n, int n_sr,
    int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str, int n_sw, int n_disw, int jv, int av,
    qel_block_solver_kind_t solver, int index, const char* label, int parent) {
    ZOLMAR5_WRAP(false, __real__Z26qel_dae_add_equation_blockP5qel_tPFiS0_PdS1_iEPFiS0_S1_S1_S1_S1_iEPFiS0_S1_PS1_iEPFiS0_S1_PPiiEiiiiiiiiiii23qel_block_solver_kind_eiPKci);
}

extern "C" int __wrap__Z31qel_dae_init_add_equation_blockP5qel_tPFiS0_PdS1_iEPFiS0_S1_S1_S1_S1_iEPFiS0_S1_PS1_iEPFiS0_S1_PPiiEiiiiiiiiiii23qel_block_solver_kind_eiPKci(
    qel_t* qel, qel_block_residual_func_t F, qel_block_dir_der_func_t dF,
    qel_block_jacobian_func_t J, qel_block_jacobian_structure_func_t Js, int n, int n_sr,
    int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str, int n_sw, int n_disw, int jv, int av,
    qel_block_solver_kind_t solver, int index, const char* label, int parent) {
    ZOLMAR5_WRAP(true, __real__Z31qel_dae_init_add_equation_blockP5qel_tPFiS0_PdS1_iEPFiS0_S1_S1_S1_S1_iEPFiS0_S1_PS1_iEPFiS0_S1_PPiiEiiiiiiiiiii23qel_block_solver_kind_eiPKci);
}

namespace {

/* Index, n, n_sr, n_dr, n_nr, n_dinr and Jacobian variability of each
 * simulation call, in the order of the calls. */
struct Row {
    int index, n, n_sr, n_dr, n_nr, n_dinr, variability;
};
// The rows follow the calls, not the indices: index 2 comes before 1, index 0 is fourth, and 19
// precedes 5. Expected labels are therefore built from the row's index, not from its position.
const Row kSimulation[39] = {
    {2, 0, 1, 1, 3, 1, 4},  {1, 0, 1, 1, 3, 1, 4},     {3, 1, 8, 0, 0, 0, 1},
    {0, 22, 3670, 0, 0, 0, 4}, {4, 2, 0, 0, 0, 0, 4},  {19, 1, 3, 0, 0, 0, 1},
    {5, 0, 0, 0, 3, 2, 4},  {6, 0, 0, 0, 3, 2, 4},     {7, 0, 0, 0, 3, 2, 4},
    {8, 0, 0, 0, 3, 2, 4},  {9, 0, 0, 0, 3, 2, 4},     {10, 0, 0, 0, 3, 2, 4},
    {11, 0, 0, 0, 3, 2, 4}, {12, 0, 0, 0, 3, 2, 4},    {13, 0, 0, 0, 3, 2, 4},
    {14, 0, 0, 0, 3, 2, 4}, {15, 0, 0, 0, 2, 0, 4},    {16, 0, 0, 0, 2, 0, 4},
    {17, 0, 0, 0, 3, 2, 4}, {18, 0, 0, 0, 3, 2, 4},    {20, 0, 0, 0, 3, 2, 4},
    {21, 0, 0, 0, 3, 2, 4}, {22, 0, 0, 0, 3, 2, 4},    {23, 0, 0, 0, 3, 2, 4},
    {24, 1, 3, 0, 0, 0, 1}, {25, 0, 0, 0, 2, 0, 4},    {26, 0, 0, 0, 2, 0, 4},
    {27, 0, 0, 0, 2, 0, 4}, {28, 0, 0, 0, 2, 0, 4},    {29, 1, 3, 0, 0, 0, 1},
    {30, 0, 0, 0, 2, 0, 4}, {31, 0, 0, 0, 2, 0, 4},    {32, 0, 0, 0, 2, 0, 4},
    {33, 0, 0, 0, 2, 0, 4}, {34, 1, 3, 0, 0, 0, 1},    {35, 0, 0, 0, 2, 0, 4},
    {36, 0, 0, 0, 2, 0, 4}, {37, 0, 0, 0, 2, 0, 4},    {38, 0, 0, 0, 2, 0, 4},
};
// Here index and position agree. Sizes and variability repeat those of simulation blocks 0, 3, 4,
// 19, 24, 29 and 34, in that order.
const Row kInitialization[7] = {
    {0, 22, 3670, 0, 0, 0, 4}, {1, 1, 8, 0, 0, 0, 1}, {2, 2, 0, 0, 0, 0, 4},
    {3, 1, 3, 0, 0, 0, 1},     {4, 1, 3, 0, 0, 0, 1}, {5, 1, 3, 0, 0, 0, 1},
    {6, 1, 3, 0, 0, 0, 1},
};

void expect_row(const Registration& r, const Row& row, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(r.index, row.index);
    EXPECT_EQ(r.label, label);
    EXPECT_EQ(r.n, row.n);
    EXPECT_EQ(r.n_sr, row.n_sr);
    EXPECT_EQ(r.n_dr, row.n_dr);
    EXPECT_EQ(r.n_nr, row.n_nr);
    EXPECT_EQ(r.n_dinr, row.n_dinr);
    EXPECT_EQ(r.jacobian_variability, row.variability);
    EXPECT_FALSE(r.dF);
    // In either system only index 0 brings a Jacobian and its structure; every other call must
    // pass null for both.
    EXPECT_EQ(r.J, row.index == 0);
    EXPECT_EQ(r.J_structure, row.index == 0);
    EXPECT_EQ(r.n_nrt + r.n_str + r.n_sw + r.n_disw, 0);
    EXPECT_EQ(r.attribute_variability, 0);
    EXPECT_EQ(r.solver, QEL_LINEAR_SOLVER);
    EXPECT_EQ(r.parent_index, -1);
    EXPECT_NE(r.F, nullptr);
}

TEST(BlockRegistration, RegistersTheBlocksOfBothSystemsInTheirOrder) {
    g_calls.clear();
    g_fail_at = -1;
    zolmar5_test::Zolmar5Model m;
    // Fatal on purpose, since the loops below index the list up to 45.
    ASSERT_EQ(g_calls.size(), 46u);
    for (int k = 0; k < 39; ++k) {
        EXPECT_FALSE(g_calls[k].init);
        // Labels count from one, so index 2 is registered as "3".
        expect_row(g_calls[k], kSimulation[k], std::to_string(kSimulation[k].index + 1));
    }
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(g_calls[39 + k].init);
        expect_row(g_calls[39 + k], kInitialization[k], "(init)" + std::to_string(k + 1));
    }
    /* block 0 of both systems is the torn multibody block */
    EXPECT_EQ(g_calls[3].F, dae_block_0);
    EXPECT_EQ(g_calls[39].F, dae_init_block_0);
    /* every record is its own, and carries its registration */
    qel_t* qel = m.qel();
    // Records are found by index whatever the order of the calls: block 2 is registered first, yet
    // slot 2 carries "3".
    for (int i = 0; i < 39; ++i) {
        ASSERT_NE(qel->dae_block_residuals[i], nullptr);
        EXPECT_EQ(std::string(qel->dae_block_residuals[i]->label), std::to_string(i + 1));
        for (int k = 0; k < 7; ++k) {
            EXPECT_NE(qel->dae_block_residuals[i], qel->dae_init_block_residuals[k]);
        }
    }
    // These two blocks have the same sizes (n 1, n_sr 8), but each needs its own buffer.
    EXPECT_NE(qel->dae_block_residuals[3]->Q1, qel->dae_init_block_residuals[1]->Q1);
    EXPECT_EQ(qel->dae_block_residuals[1]->J, nullptr);
    EXPECT_NE(qel->dae_block_residuals[0]->J, nullptr);
    /* the shared options keep the last registration's label */
    EXPECT_STREQ(qel->options.block_solver_options.label, "(init)7");
}

class FailedRegistration : public ::testing::TestWithParam<int> {};

TEST_P(FailedRegistration, FailsTheInstantiationWithAClearMessage) {
    g_calls.clear();
    // Has to be set before the unit is built, because the blocks are registered during its
    // construction.
    g_fail_at = GetParam();
    vehicle_test::messages().clear();
    {
        // The messages outlive the unit, as they are kept outside it, so they can still be
        // searched after this scope.
        vehicle_test::VehicleUnit unit;
        EXPECT_EQ(unit.c, nullptr);
    }
    g_fail_at = -1;
    EXPECT_NE(vehicle_test::messages().find("BlockRegistrationFailed"), std::string::npos)
        << vehicle_test::messages();
    EXPECT_NE(vehicle_test::messages().find("could not all be registered"), std::string::npos);
}

/* the first simulation call, a monitor, and an initialization copy */
INSTANTIATE_TEST_SUITE_P(Calls, FailedRegistration, ::testing::Values(0, 9, 41),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The parameter is a position in the call order: 9 is the block with
                             // index 8, and 41 is 39 + 2, the initialization block with index 2.
                             return "Call" + std::to_string(info.param);
                         });

// The counterpart of the failing cases: the same construction without an injected failure gives a
// component, so the null above comes from the failed call.
TEST(BlockRegistration, AnInstanceWithAllBlocksComesUp) {
    g_fail_at = -1;
    vehicle_test::VehicleUnit unit;
    EXPECT_NE(unit.c, nullptr) << vehicle_test::messages();
}

}  // namespace
