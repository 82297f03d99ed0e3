/* The compiled functions that pieces 15 to 17 call, counted through
 * link-time wrappers (their mangled names are wrapped in CMakeLists.txt):
 * how many calls of each, and the force pair's labels in order. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Zolmar5_funcs.h"
#include "zolmar5_model.h"

namespace {

// Keyed by the short names the wrappers use. An entry appears at the first call, so a function
// that is not called has no key at all, not a zero.
std::map<std::string, int> g_calls;
// Holds copies, so a label's pointer need not outlive the call that passed it.
std::vector<std::string> g_labels;

}  // namespace

typedef qel_array_t A;
typedef Modelica_Mechanics_MultiBody_Frames_Orientation O;

// These strings must match the mangled names character by character. The number after _Z is the
// length of the function's name, here 55, and S2_ repeats an earlier parameter type, here the
// array pointer. Renaming a function or changing its parameters therefore changes its string.
#define FORCE_PAIR "_Z55func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15P5qel_tP12_qel_array_tS2_S2_S2_PKcS2_"
#define ONTO_PLANE "_Z62func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21P5qel_tP12_qel_array_tS2_S2_"
#define ONTO_VECTOR "_Z63func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19P5qel_tP12_qel_array_tS2_S2_"
#define TORQUES                                                                                   \
    "_Z70func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20P5qel_"            \
    "tP47Modelica_Mechanics_MultiBody_Frames_OrientationS2_P12_qel_array_tS4_S4_S4_S4_"
#define DIFF_X "_Z72func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34P5qel_tP12_qel_array_tS2_"
#define DIFF_Y "_Z72func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceY_def35P5qel_tP12_qel_array_tS2_"
#define MEAN1 \
    "_Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32P5qel_tP12_qel_array_tS2_S2_S2_"

// The asm labels replace the C++ mangled names, so that the linker's wrap option finds both ends:
// outside references to the symbol go to __wrap_, and __real_ leads back to the compiled function.
#define WRAPPED(stem, symbol, params)                      \
    void real_##stem params __asm__("__real_" symbol);     \
    void wrap_##stem params __asm__("__wrap_" symbol);

// The parameter lists are kept in step by hand, because the linker does not compare types. Each
// declaration must precede its wrapper's definition for the label to apply.
WRAPPED(force_pair, FORCE_PAIR, (qel_t*, A*, A*, A*, A*, const char*, A*))
WRAPPED(onto_plane, ONTO_PLANE, (qel_t*, A*, A*, A*))
WRAPPED(onto_vector, ONTO_VECTOR, (qel_t*, A*, A*, A*))
WRAPPED(torques, TORQUES, (qel_t*, O*, O*, A*, A*, A*, A*, A*))
WRAPPED(diff_x, DIFF_X, (qel_t*, A*, A*))
WRAPPED(diff_y, DIFF_Y, (qel_t*, A*, A*))
WRAPPED(mean1, MEAN1, (qel_t*, A*, A*, A*, A*))

void wrap_force_pair(qel_t* q, A* f, A* t, A* r1, A* r2, const char* label, A* out) {
    // Counted before forwarding, so a call that ends in an error is still recorded.
    ++g_calls["forcePair"];
    g_labels.push_back(label);
    real_force_pair(q, f, t, r1, r2, label, out);
}
void wrap_onto_plane(qel_t* q, A* v, A* n, A* out) {
    ++g_calls["projectOntoPlane"];
    real_onto_plane(q, v, n, out);
}
void wrap_onto_vector(qel_t* q, A* v, A* n, A* out) {
    ++g_calls["projectOntoVector"];
    real_onto_vector(q, v, n, out);
}
void wrap_torques(qel_t* q, O* a, O* b, A* r1, A* r2, A* f, A* t, A* out) {
    ++g_calls["transformTorquesLocation"];
    real_torques(q, a, b, r1, r2, f, t, out);
}
void wrap_diff_x(qel_t* q, A* x, A* out) {
    ++g_calls["differenceX"];
    real_diff_x(q, x, out);
}
void wrap_diff_y(qel_t* q, A* x, A* out) {
    ++g_calls["differenceY"];
    real_diff_y(q, x, out);
}
void wrap_mean1(qel_t* q, A* x, A* w, A* y, A* out) {
    ++g_calls["weightedMeanValues1"];
    real_mean1(q, x, w, y, out);
}

namespace {

int piece15(qel_t* qel) { return model_ode_initialize_15(qel); }
int piece16(qel_t* qel) { return model_ode_initialize_16(qel); }
int piece17(qel_t* qel) { return model_ode_initialize_17(qel); }

TEST(JointLoadPieceCalls, EachPieceCallsItsCompiledFunctions) {
    struct Case {
        model_piece_t piece;
        std::map<std::string, int> calls;
        std::vector<std::string> labels;
    };
    // Labels have one entry per forcePair call: three for piece 15, four for piece 16. Piece 17
    // has none, and its map leaves the key out because {"forcePair", 0} would not compare equal.
    const Case cases[] = {
        {piece15,
         {{"forcePair", 3}, {"projectOntoVector", 18}, {"projectOntoPlane", 8}, {"transformTorquesLocation", 5}},
         {"f2", "f1", "f2"}},
        {piece16,
         {{"forcePair", 4}, {"projectOntoVector", 18}, {"projectOntoPlane", 6}, {"transformTorquesLocation", 5}},
         {"f1", "f2", "f1", "f2"}},
        {piece17,
         {{"projectOntoVector", 4},
          {"projectOntoPlane", 2},
          {"transformTorquesLocation", 2},
          {"weightedMeanValues1", 4},
          {"differenceX", 4},
          {"differenceY", 4}},
         {}},
    };
    zolmar5_test::Zolmar5Model model{3};
    ASSERT_EQ(model.evaluate_parameters(), 0);
    for (const Case& c : cases) {
        // Without this, piece 16 would show 3 + 4 = 7 forcePair calls. It also drops anything
        // counted while the parameters were evaluated.
        g_calls.clear();
        g_labels.clear();
        EXPECT_EQ(model.run(c.piece), 0) << model.text();
        // Comparing whole maps also catches calls to a wrapped function the case does not list.
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(g_labels, c.labels);
    }
}

}  // namespace
