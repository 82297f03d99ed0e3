/* The compiled functions that piece 8 calls, seen through link-time
 * wrappers: which, in which order, with which array records (dimension
 * sizes and element counts), and the friction map's numbers. Piece 9
 * calls none. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zolmar5_funcs.h"
#include "support.h"

namespace {

// Holds a copy of the sizes, so a test can still read them after the piece has returned, whatever
// has become of the record by then.
struct Array {
    std::vector<int> size;
    int num_elems;
};
// The numbers keep the double arguments in parameter order, apart from the arrays; the model
// pointer is not recorded.
struct CompiledCall {
    std::string function;
    std::vector<Array> arrays;
    std::vector<double> numbers;
};
// Global because the wrappers are free functions that cannot reach the fixture. It only grows, so
// each test has to start from an empty list.
std::vector<CompiledCall> g_calls;

// A null size pointer gives an empty size, not a read through null. The record pointer itself must
// be valid. A 3 x 5 x 3 record gives {3, 5, 3} and 45.
Array shape(const qel_array_t* a) {
    Array r{{}, a->num_elems};
    if (a->size != nullptr) r.size.assign(a->size, a->size + a->num_dims);
    return r;
}

}  // namespace

// The linker wraps symbols by their mangled names, so these must match exactly. The tail spells
// the parameter types: P is a pointer, d a double, and S2_ repeats the array pointer. A changed
// signature therefore needs a new name here and new declarations below.
#define EMAX _Z75func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31P5qel_tP12_qel_array_tS2_S2_
#define MEAN _Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29P5qel_tP12_qel_array_tS2_
#define WMEAN _Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33P5qel_tP12_qel_array_tS2_S2_dS2_
#define NORMALS _Z68func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30P5qel_tP12_qel_array_tS2_
#define NXY _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_
#define MU _Z28func_Zolmar5_ground_mu_exp91P5qel_tddddP12_qel_array_tS2_S2_S2_S2_d
#define MAXD _Z73func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76P5qel_tdddd
#define GLUE(a, b) a##b
// The extra level lets EMAX expand to its symbol first; GLUE used directly would paste the bare
// word and give __real_EMAX.
#define REAL_OF(name) GLUE(__real_, name)
#define WRAP_OF(name) GLUE(__wrap_, name)

extern "C" {
// The linker resolves the __real_ names to the compiled functions. C linkage keeps these names,
// already mangled, from being mangled again.
void REAL_OF(EMAX)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void REAL_OF(MEAN)(qel_t*, qel_array_t*, qel_array_t*);
void REAL_OF(WMEAN)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*, double, qel_array_t*);
void REAL_OF(NORMALS)(qel_t*, qel_array_t*, qel_array_t*);
void REAL_OF(NXY)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
double REAL_OF(MU)(qel_t*, double, double, double, double, qel_array_t*, qel_array_t*, qel_array_t*,
                   qel_array_t*, qel_array_t*, double);
double REAL_OF(MAXD)(qel_t*, double, double, double, double);

// The call is recorded before it is forwarded, so the list follows the order of entry and the
// shapes are those passed in.
void WRAP_OF(EMAX)(qel_t* q, qel_array_t* a, qel_array_t* b, qel_array_t* c) {
    g_calls.push_back({"elementwiseMax", {shape(a), shape(b), shape(c)}, {}});
    REAL_OF(EMAX)(q, a, b, c);
}
void WRAP_OF(MEAN)(qel_t* q, qel_array_t* a, qel_array_t* b) {
    g_calls.push_back({"meanValues22", {shape(a), shape(b)}, {}});
    REAL_OF(MEAN)(q, a, b);
}
// The number we stands between the arrays, so m is arrays[3] and we is numbers[0].
void WRAP_OF(WMEAN)(qel_t* q, qel_array_t* a, qel_array_t* w, qel_array_t* e, double we, qel_array_t* m) {
    g_calls.push_back({"weightedMeanValues2", {shape(a), shape(w), shape(e), shape(m)}, {we}});
    REAL_OF(WMEAN)(q, a, w, e, we, m);
}
void WRAP_OF(NORMALS)(qel_t* q, qel_array_t* a, qel_array_t* b) {
    g_calls.push_back({"normals", {shape(a), shape(b)}, {}});
    REAL_OF(NORMALS)(q, a, b);
}
void WRAP_OF(NXY)(qel_t* q, qel_array_t* a, qel_array_t* b, qel_array_t* c) {
    g_calls.push_back({"from_nxy", {shape(a), shape(b), shape(c)}, {}});
    REAL_OF(NXY)(q, a, b, c);
}
double WRAP_OF(MU)(qel_t* q, double x, double y, double wheel, double mu0, qel_array_t* a, qel_array_t* b,
                   qel_array_t* c, qel_array_t* d, qel_array_t* e, double transit) {
    g_calls.push_back(
        {"ground_mu", {shape(a), shape(b), shape(c), shape(d), shape(e)}, {x, y, wheel, mu0, transit}});
    // The real result goes back unchanged, so the piece computes as it would without the wrapper.
    return REAL_OF(MU)(q, x, y, wheel, mu0, a, b, c, d, e, transit);
}
double WRAP_OF(MAXD)(qel_t* q, double u1, double u2, double d1, double d2) {
    g_calls.push_back({"maxWithoutEvent_d", {}, {u1, u2, d1, d2}});
    return REAL_OF(MAXD)(q, u1, u2, d1, d2);
}
}

namespace zolmar5_test {
namespace {

class CompiledCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        // Cleared after the parameters are evaluated, so that no call made there counts towards
        // the piece under test.
        g_calls.clear();
    }
    Zolmar5Model model{3};
};

TEST_F(CompiledCalls, Piece8CallsItsFunctionsInOrderWithTheirRecords) {
    set(model, 31663, {12.5, -0.75});
    ASSERT_EQ(model.run(model_ode_initialize_8), 0);
    std::vector<std::string> names;
    for (const CompiledCall& c : g_calls) names.push_back(c.function);
    EXPECT_EQ(names, (std::vector<std::string>{"elementwiseMax", "meanValues22", "weightedMeanValues2", "normals",
                                               "weightedMeanValues2", "from_nxy", "maxWithoutEvent_d", "ground_mu",
                                               "maxWithoutEvent_d"}));
    // An assertion, since the name check above lets the test go on and the indexing below needs
    // nine entries.
    ASSERT_EQ(g_calls.size(), 9u);
    // A grid of 5 x 3 points encloses 4 x 2 cells; the leading 1 or 3 is the number of values held
    // at each.
    const std::vector<int> grid{1, 5, 3}, cells{1, 4, 2}, cell_points{3, 4, 2}, v3{3};
    EXPECT_EQ(g_calls[0].arrays[0].size, grid);
    EXPECT_EQ(g_calls[0].arrays[1].size, grid);
    EXPECT_EQ(g_calls[0].arrays[2].size, grid);
    EXPECT_EQ(g_calls[1].arrays[0].size, grid);
    EXPECT_EQ(g_calls[1].arrays[1].size, cells);
    // Calls 2 and 4 are the two weighted means.
    for (int k : {2, 4}) {
        EXPECT_EQ(g_calls[k].arrays[0].size, cell_points);
        EXPECT_EQ(g_calls[k].arrays[1].size, cells);
        EXPECT_EQ(g_calls[k].arrays[2].size, v3);
        EXPECT_EQ(g_calls[k].arrays[3].size, v3);
        EXPECT_EQ(g_calls[k].numbers, std::vector<double>{1e-9});
    }
    EXPECT_EQ(g_calls[3].arrays[0].size, (std::vector<int>{3, 5, 3}));
    EXPECT_EQ(g_calls[3].arrays[0].num_elems, 45);
    EXPECT_EQ(g_calls[3].arrays[1].size, cell_points);
    EXPECT_EQ(g_calls[5].arrays[2].size, (std::vector<int>{3, 3}));
    /* The friction map: at the contact point's road coordinates, wheel 4,
     * the base friction, five empty patch lists and the transit length. */
    const CompiledCall& mu = g_calls[7];
    // An empty list still has one dimension, of size 0, which differs from the empty size recorded
    // for a null pointer.
    for (const Array& a : mu.arrays) {
        EXPECT_EQ(a.size, std::vector<int>{0});
        EXPECT_EQ(a.num_elems, 0);
    }
    EXPECT_EQ(mu.numbers, (std::vector<double>{12.5, -0.75, 4.0, model.at(5911), 0.04}));
    // With no patches listed, the resulting friction is exactly the base value.
    EXPECT_EQ(model.at(31083), model.at(5911));
    /* Both rate limits pass the derivative above the floor 1e-12. */
    EXPECT_EQ(g_calls[6].numbers[1], 1e-12);
    EXPECT_EQ(g_calls[8].numbers[1], 1e-12);
    // The second bound is a constant, so its derivative is zero.
    EXPECT_EQ(g_calls[8].numbers[3], 0.0);
}

// The empty list carries weight because the test above shows that the wrappers do record.
TEST_F(CompiledCalls, Piece9CallsNone) {
    ASSERT_EQ(model.run(model_ode_initialize_9), 0);
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
}  // namespace zolmar5_test
