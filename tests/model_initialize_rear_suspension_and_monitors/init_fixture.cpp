#include "init_fixture.h"

#include <stdlib.h>
#include <string.h>

#include <initializer_list>
#include <set>

#include "Zolmar5_funcs.h"
#include "qel_try.h"

namespace init_test {

Solves& solves() {
    static Solves s;
    return s;
}

std::vector<CompiledCall>& compiled_calls() {
    static std::vector<CompiledCall> calls;
    return calls;
}

int count_compiled(const std::string& function) {
    int n = 0;
    for (const CompiledCall& c : compiled_calls()) n += c.function == function;
    return n;
}

std::vector<Assertion>& assertions() {
    static std::vector<Assertion> all;
    return all;
}

PlainMath& plain_math() {
    static PlainMath counts;
    return counts;
}

double& switch_entry(zolmar5_test::Zolmar5Model& m, int k) { return m.at(m.qel()->offs_sw + k); }
double& pre_entry(zolmar5_test::Zolmar5Model& m, int k) { return m.at(m.qel()->offs_pre_boolean_d + k); }
double& time_entry(zolmar5_test::Zolmar5Model& m) { return m.at(m.qel()->offs_t); }
unsigned char& latch(zolmar5_test::Zolmar5Model& m, int k) {
    return reinterpret_cast<unsigned char&>(m.qel()->has_generated_assert_message[k]);
}
int switch_index(zolmar5_test::Zolmar5Model& m, int k) { return m.qel()->offs_sw + k; }
int pre_index(zolmar5_test::Zolmar5Model& m, int k) { return m.qel()->offs_pre_boolean_d + k; }

void set_string(zolmar5_test::Zolmar5Model& m, int k, const std::string& text) {
    free(m.qel()->z_t.strings.values[k]);
    m.qel()->z_t.strings.values[k] = strdup(text.c_str());
}

void clear_records(zolmar5_test::Zolmar5Model& m) {
    solves().solved.clear();
    compiled_calls().clear();
    assertions().clear();
    plain_math() = PlainMath();
    compiled_depth = 0;
    m.clear_log();
}

int run(zolmar5_test::Zolmar5Model& m, model_piece_t piece) { return m.run(piece); }

/* Depth of compiled-function calls in progress: the plain maths they make
 * are not the piece's. A compiled function that throws leaves its wrapper
 * without coming back, so the records' reset clears it. */
int compiled_depth = 0;

namespace {

/* Values the pieces' checks and monitors need to pass at the initial
 * instant: the battery's state of charge, pack voltage and drawn current
 * inside their monitors' limits (cell voltage 3.7 V, cell current 10 A),
 * the motors' mechanical losses negative so that their power losses are
 * positive. */
const std::pair<int, double> kGiven[] = {
    {31853, 0.5},  {22024, 370.0}, {31878, -10.0}, {31880, 100.0},
    {31940, -0.1}, {32028, -0.1},  {32116, -0.1},  {32206, -0.1},
};

}  // namespace

void prepare(zolmar5_test::Zolmar5Model& m) {
    if (m.evaluate_parameters() != 0) abort();
    qel_t* qel = m.qel();
    solves() = Solves();
    std::set<int> given;
    for (const auto& g : kGiven) {
        m.at(g.first) = g.second;
        given.insert(g.first);
    }
    for (int k = 0; k < qel->n_sw; ++k) switch_entry(m, k) = 0.0;
    time_entry(m) = 0.0;
    qel->atInitial = 1.0;
    qel->atEvent = 1.0;
    qel->events_epsilon = 0.0;
    /* A check that fails on an input not set yet ends a piece early:
     * collect the inputs until the pieces read no new one. */
    for (bool more = true; more;) {
        more = false;
        for (model_piece_t piece : {model_ode_initialize_13, model_ode_initialize_14}) {
            std::vector<zolmar5_trace::Event> events;
            m.run_traced(piece, &events);
            for (int i : zolmar5_test::inputs(events)) {
                if (i >= 21921 && i < qel->offs_t && given.insert(i).second) {
                    m.at(i) = 0.1 + 1e-3 * (i % 97);
                    more = true;
                }
            }
        }
    }
    for (int k = 0; k < qel->n_sw; ++k) switch_entry(m, k) = 0.0;
    for (int k = 0; k < 92; ++k) qel->has_generated_assert_message[k] = 0;
    solves() = Solves();
    clear_records(m);
}

void arm_all_monitors(zolmar5_test::Zolmar5Model& m) {
    constexpr int kUseStartTime[15] = {21785, 21787, 21789, 21791, 21793, 21796, 21802, 21804,
                                       21806, 21815, 21817, 21827, 21829, 21839, 21841};
    for (int flag : kUseStartTime) {
        m.at(flag) = 0.0;
        m.at(flag + 1) = 1.0; /* arm when inside */
    }
    /* The cell open-circuit voltage's limits and value. */
    m.at(10111) = 4.2;
    m.at(10112) = 2.8;
    m.at(22022) = 3.7;
}

}  // namespace init_test

/* ---- Link-time wrappers (C++ symbols, hence mangled names) ---- */

namespace {

using init_test::CompiledCall;
using init_test::compiled_depth;

void record(const char* function, std::initializer_list<const qel_array_t*> arrays,
            std::initializer_list<double> scalars, const char* label = "") {
    CompiledCall call;
    call.function = function;
    for (const qel_array_t* a : arrays) {
        std::vector<int> dims;
        for (int k = 0; k < a->num_dims; ++k) dims.push_back(a->size != nullptr ? a->size[k] : -1);
        call.dims.push_back(dims);
        call.elements.push_back(a->num_elems);
        call.arrays.emplace_back(a->var, a->var + (a->var != nullptr ? a->num_elems : 0));
    }
    call.scalars = scalars;
    call.label = label;
    init_test::compiled_calls().push_back(call);
}

}  // namespace

#define ASSERT_FAILED _Z17qel_assert_failedPKci
#define SOLVE _Z24qel_solve_block_residualP20qel_block_residual_t
#define ABS _Z7qel_absd
#define MAX _Z7qel_maxdd
#define MIN _Z7qel_mindd
#define ANGLES                                                                                         \
    _Z66func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69P5qel_tP47Modelica_Mechanics_\
MultiBody_Frames_OrientationP12_qel_array_tdS4_
#define MAX_WITHOUT_EVENT _Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd
#define UV2XYZ _Z51func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66P5qel_tPvdddP12_qel_array_t
#define FROM_NXY _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_
#define FORCE_PAIR _Z55func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15P5qel_tP12_qel_array_tS2_S2_S2_PKcS2_

#define CAT(a, b) CAT_(a, b)
#define CAT_(a, b) a##b
#define REAL(f) CAT(__real_, f)
#define WRAP(f) CAT(__wrap_, f)

extern "C" {

void REAL(ASSERT_FAILED)(const char* msg, int level);
void WRAP(ASSERT_FAILED)(const char* msg, int level) {
    init_test::assertions().push_back({msg, level});
    REAL(ASSERT_FAILED)(msg, level);
}

int REAL(SOLVE)(qel_block_residual_t* block);
int WRAP(SOLVE)(qel_block_residual_t* block) {
    init_test::Solves& s = init_test::solves();
    s.solved.push_back(block->index);
    if (!s.stubbed) return REAL(SOLVE)(block);
    auto found = s.status.find(block->index);
    return found == s.status.end() ? 0 : found->second;
}

double REAL(ABS)(double v);
double WRAP(ABS)(double v) {
    if (compiled_depth == 0) ++init_test::plain_math().abs;
    return REAL(ABS)(v);
}
double REAL(MAX)(double x, double y);
double WRAP(MAX)(double x, double y) {
    if (compiled_depth == 0) ++init_test::plain_math().max;
    return REAL(MAX)(x, y);
}
double REAL(MIN)(double x, double y);
double WRAP(MIN)(double x, double y) {
    if (compiled_depth == 0) ++init_test::plain_math().min;
    return REAL(MIN)(x, y);
}

void REAL(ANGLES)(qel_t*, Modelica_Mechanics_MultiBody_Frames_Orientation*, qel_array_t*, double, qel_array_t*);
void WRAP(ANGLES)(qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* sequence,
                  double guess, qel_array_t* angles) {
    record("axesRotationsAngles", {R->T, R->w, sequence, angles}, {guess});
    ++compiled_depth;
    REAL(ANGLES)(qel, R, sequence, guess, angles);
    --compiled_depth;
}

double REAL(MAX_WITHOUT_EVENT)(qel_t*, double, double);
double WRAP(MAX_WITHOUT_EVENT)(qel_t* qel, double u1, double u2) {
    record("maxWithoutEvent", {}, {u1, u2});
    ++compiled_depth;
    const double result = REAL(MAX_WITHOUT_EVENT)(qel, u1, u2);
    --compiled_depth;
    return result;
}

void REAL(UV2XYZ)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2XYZ)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    record("uv2xyz", {out}, {cp, u, v});
    ++compiled_depth;
    REAL(UV2XYZ)(qel, crg, cp, u, v, out);
    --compiled_depth;
}

void REAL(FROM_NXY)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(FROM_NXY)(qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T) {
    record("from_nxy", {n_x, n_y, T}, {});
    ++compiled_depth;
    REAL(FROM_NXY)(qel, n_x, n_y, T);
    --compiled_depth;
}

void REAL(FORCE_PAIR)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*, qel_array_t*, const char*, qel_array_t*);
void WRAP(FORCE_PAIR)(qel_t* qel, qel_array_t* f, qel_array_t* t, qel_array_t* r1, qel_array_t* r2,
                      const char* label, qel_array_t* out) {
    record("forcePair", {f, t, r1, r2, out}, {}, label);
    ++compiled_depth;
    REAL(FORCE_PAIR)(qel, f, t, r1, r2, label, out);
    --compiled_depth;
}

}  // extern "C"
