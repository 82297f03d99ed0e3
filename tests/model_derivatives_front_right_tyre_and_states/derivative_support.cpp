/*
 * Brings a model into a known state for one derivative piece and records what the piece calls
 * while it runs. prepare finds the piece's inputs with a traced run, fills them, then clears the
 * records that this run left behind. The wrappers further down note their arguments first and then
 * forward to the real function, except that a solve can return a chosen status and the
 * path-position query can raise an error. The records are shared by the whole process, so a test
 * calls prepare first, changes inputs or stubs next, and reads the records after its own run.
 */
#include "derivative_support.h"

#include "ModelicaUtilities.h"
#include "Zolmar5_funcs.h"

namespace derivative_test {

// Built on the first call and returned by reference, so the tests and the solver wrapper work on
// the same object.
Solves& solves() {
    static Solves s;
    return s;
}

// Calls are appended in order until prepare clears them. A reference to an element does not
// survive the next recorded call, because the vector may reallocate.
std::vector<CompiledCall>& compiled_calls() {
    static std::vector<CompiledCall> calls;
    return calls;
}

// Returns a copy in call order; a function called twice appears twice.
std::vector<std::string> compiled_function_names() {
    std::vector<std::string> out;
    for (const CompiledCall& c : compiled_calls()) out.push_back(c.function);
    return out;
}

// One-shot switch: the path-position wrapper turns it off again before it raises.
bool g_raise_in_path_position = false;

// The piece really runs here, so its outputs, the recorded calls and the log change too. Only
// reads on the branches taken in this run are found.
std::vector<int> piece_inputs(zolmar5_test::Zolmar5Model& model, model_piece_t piece) {
    std::vector<zolmar5_trace::Event> events;
    model.run_traced(piece, &events);
    return zolmar5_test::inputs(events);
}

// The switches lie in the same vector as the other entries, from offs_sw on. The reference allows
// assignment; k must lie between 0 and n_sw - 1.
double& switch_entry(zolmar5_test::Zolmar5Model& model, int k) { return model.at(model.qel()->offs_sw + k); }

void prepare(zolmar5_test::Zolmar5Model& model, model_piece_t piece) {
    // Nothing after this makes sense without parameters, so a failure ends the whole test process.
    if (model.evaluate_parameters() != 0) abort();
    for (int i : piece_inputs(model, piece)) {
        // Entries below 21921 keep their evaluated values. The others get 0.1 to 0.196, positive
        // and different between neighbours: 21921 % 97 is 96, giving 0.196, and 21922 starts again
        // at 0.1. Entries 97 apart share a value.
        if (i >= 21921) model.at(i) = 0.1 + 1e-3 * (i % 97);
    }
    // This and the fixed positions below come after the fill, which would otherwise overwrite
    // those that the piece reads.
    for (int k = 0; k < model.qel()->n_sw; ++k) switch_entry(model, k) = 0.0;
    /* The chassis body frame's origin over the road (its reference line
     * runs along +x from the origin, 8 m wide). */
    model.at(22165) = 20.0;
    model.at(22166) = 0.5;
    model.at(22167) = 0.3;
    model.qel()->atInitial = 0.0;
    // A test that wants its switches evaluated as in an event sets atEvent after prepare.
    model.qel()->atEvent = 0.0;
    // Also turns stubbing back on and drops chosen statuses, so a test selects the real solver or
    // a failing block only after prepare.
    solves() = Solves();
    compiled_calls().clear();
    g_raise_in_path_position = false;
    model.clear_log();
}

}  // namespace derivative_test

/* ---- Link-time wrappers (C++ symbols, hence mangled names) ---- */

using derivative_test::compiled_calls;
using derivative_test::CompiledCall;

namespace {

// Stores extents, element counts and scalars, not array contents. Arrays and scalars go into
// separate lists, so their relative position in the argument list is lost.
void record(const char* function, std::initializer_list<const qel_array_t*> arrays,
            std::initializer_list<double> scalars) {
    CompiledCall call;
    call.function = function;
    for (const qel_array_t* a : arrays) {
        std::vector<int> dims;
        // An array without a size vector gets -1 for each dimension, which keeps its rank visible.
        for (int k = 0; k < a->num_dims; ++k) dims.push_back(a->size != nullptr ? a->size[k] : -1);
        call.arrays.push_back(dims);
        call.elements.push_back(a->num_elems);
    }
    call.scalars = scalars;
    compiled_calls().push_back(call);
}

}  // namespace

// Mangled names carry the parameter types: 24 is the length of the function name and P20 a pointer
// to a type name of 20 characters. A changed signature therefore needs a new symbol here.
#define SOLVE _Z24qel_solve_block_residualP20qel_block_residual_t
#define AREAS _Z77func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28P5qel_tP12_qel_array_tS2_
#define ELEMENTWISE_MAX _Z75func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31P5qel_tP12_qel_array_tS2_S2_
#define MEANS _Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29P5qel_tP12_qel_array_tS2_
#define WEIGHTED_MEANS _Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33P5qel_tP12_qel_array_tS2_S2_dS2_
#define NORMALS _Z68func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30P5qel_tP12_qel_array_tS2_
#define FROM_NXY _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_
#define MU _Z28func_Zolmar5_ground_mu_exp91P5qel_tddddP12_qel_array_tS2_S2_S2_S2_d
// The repeated array pointer is S4_ here and not S2_, because the orientation type and its pointer
// take two earlier places in the substitution count.
#define ANGLES _Z66func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69P5qel_tP47Modelica_Mechanics_MultiBody_Frames_OrientationP12_qel_array_tdS4_
#define TABLE _Z64func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65P5qel_tPvdd
#define SG _Z47func_Tarmacor_Grounds_External_OpenCRG_sG_def67P5qel_tP12_qel_array_tdPvS2_
#define RP_G _Z30func_Zolmar5_ground_rP_G_def41P5qel_tddPvdP12_qel_array_t
#define UV2XYZ _Z51func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66P5qel_tPvdddP12_qel_array_t
#define UV2EX _Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t
#define UV2EZ _Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t
#define VP _Z28func_Zolmar5_ground_vP_exp68P5qel_tddPvddd

#define CAT(a, b) CAT_(a, b)
#define CAT_(a, b) a##b
// Follows the GNU linker's --wrap convention: calls to a symbol land in __wrap_symbol, and
// __real_symbol reaches the original. Pasting directly with ## here would give __real_SOLVE, since
// operands of ## are not macro-expanded.
#define REAL(f) CAT(__real_, f)
#define WRAP(f) CAT(__wrap_, f)

extern "C" {

// C linkage keeps the already mangled names from being mangled again. It also drops type checking
// at link time, so each parameter list must match its symbol by hand.
int REAL(SOLVE)(qel_block_residual_t* block);
int WRAP(SOLVE)(qel_block_residual_t* block) {
    derivative_test::Solves& s = derivative_test::solves();
    s.solved.push_back(block->index);
    if (!s.stubbed) return REAL(SOLVE)(block);
    // find does not insert missing blocks into the map, as operator[] would. With status {{5, 1}},
    // block 5 returns 1 and the others 0; a stubbed solve writes no unknowns, so the piece goes on
    // with the values already in the model.
    auto found = s.status.find(block->index);
    return found == s.status.end() ? 0 : found->second;
}

void REAL(AREAS)(qel_t*, qel_array_t*, qel_array_t*);
void WRAP(AREAS)(qel_t* qel, qel_array_t* grid, qel_array_t* areas) {
    // Recording before the real call keeps the entry even if that call raises an error.
    record("projectedAreasXY", {grid, areas}, {});
    REAL(AREAS)(qel, grid, areas);
}
void REAL(ELEMENTWISE_MAX)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(ELEMENTWISE_MAX)(qel_t* qel, qel_array_t* a, qel_array_t* b, qel_array_t* c) {
    record("elementwiseMax", {a, b, c}, {});
    REAL(ELEMENTWISE_MAX)(qel, a, b, c);
}
void REAL(MEANS)(qel_t*, qel_array_t*, qel_array_t*);
void WRAP(MEANS)(qel_t* qel, qel_array_t* grid, qel_array_t* means) {
    record("meanValues22", {grid, means}, {});
    REAL(MEANS)(qel, grid, means);
}
void REAL(WEIGHTED_MEANS)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*, double, qel_array_t*);
void WRAP(WEIGHTED_MEANS)(qel_t* qel, qel_array_t* A, qel_array_t* W, qel_array_t* e, double We,
                          qel_array_t* means) {
    // We stands before means in the call but is stored under scalars, so means is the fourth
    // array.
    record("weightedMeanValues2", {A, W, e, means}, {We});
    REAL(WEIGHTED_MEANS)(qel, A, W, e, We, means);
}
void REAL(NORMALS)(qel_t*, qel_array_t*, qel_array_t*);
void WRAP(NORMALS)(qel_t* qel, qel_array_t* grid, qel_array_t* normals) {
    record("normals", {grid, normals}, {});
    REAL(NORMALS)(qel, grid, normals);
}
void REAL(FROM_NXY)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(FROM_NXY)(qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T) {
    record("from_nxy", {n_x, n_y, T}, {});
    REAL(FROM_NXY)(qel, n_x, n_y, T);
}
double REAL(MU)(qel_t*, double, double, double, double, qel_array_t*, qel_array_t*, qel_array_t*,
                qel_array_t*, qel_array_t*, double);
double WRAP(MU)(qel_t* qel, double x, double y, double wheel, double mu0, qel_array_t* mu,
                qel_array_t* x_min, qel_array_t* x_max, qel_array_t* y_min, qel_array_t* y_max,
                double transit) {
    // The transition length follows the arrays in the call and ends up as the fifth scalar, after
    // mu0.
    record("mu", {mu, x_min, x_max, y_min, y_max}, {x, y, wheel, mu0, transit});
    return REAL(MU)(qel, x, y, wheel, mu0, mu, x_min, x_max, y_min, y_max, transit);
}
void REAL(ANGLES)(qel_t*, Modelica_Mechanics_MultiBody_Frames_Orientation*, qel_array_t*, double,
                  qel_array_t*);
void WRAP(ANGLES)(qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* sequence,
                  double guess, qel_array_t* angles) {
    // The orientation counts as two arrays, T and w. The sequence's values are stored as scalars
    // because extents alone would not show the axis order; it must hold at least three elements.
    record("axesRotationsAngles", {R->T, R->w, sequence, angles},
           {sequence->var[0], sequence->var[1], sequence->var[2], guess});
    REAL(ANGLES)(qel, R, sequence, guess, angles);
}
double REAL(TABLE)(qel_t*, void*, double, double);
double WRAP(TABLE)(qel_t* qel, void* table, double output, double u) {
    record("table", {}, {output, u});
    // A table's address differs between runs, so its slot in ext_objs is stored as a third scalar
    // after output and u, or -1 for a pointer in none of these slots.
    compiled_calls().back().scalars.push_back(table == qel->ext_objs[2]   ? 2.0
                                              : table == qel->ext_objs[3] ? 3.0
                                              : table == qel->ext_objs[4] ? 4.0
                                              : table == qel->ext_objs[6] ? 6.0
                                              : table == qel->ext_objs[7] ? 7.0
                                                                          : -1.0);
    return REAL(TABLE)(qel, table, output, u);
}
void REAL(SG)(qel_t*, qel_array_t*, double, void*, qel_array_t*);
void WRAP(SG)(qel_t* qel, qel_array_t* r, double cp, void* crg, qel_array_t* uvs) {
    record("sG", {r, uvs}, {cp});
    REAL(SG)(qel, r, cp, crg, uvs);
}
void REAL(RP_G)(qel_t*, double, double, void*, double, qel_array_t*);
void WRAP(RP_G)(qel_t* qel, double s, double id, void* table, double L, qel_array_t* r) {
    record("rP_G", {r}, {s, id, L});
    if (derivative_test::g_raise_in_path_position) {
        // Cleared first, because ModelicaError does not return. The failed query stays recorded,
        // and the next one reaches the real function.
        derivative_test::g_raise_in_path_position = false;
        ModelicaError("path position query failed (test)");
    }
    REAL(RP_G)(qel, s, id, table, L, r);
}
void REAL(UV2XYZ)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2XYZ)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    // The three road queries from here on share one signature, so only the recorded name tells
    // them apart; the road handle is left out.
    record("uv2xyz", {out}, {cp, u, v});
    REAL(UV2XYZ)(qel, crg, cp, u, v, out);
}
void REAL(UV2EX)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2EX)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    record("uv2ex", {out}, {cp, u, v});
    REAL(UV2EX)(qel, crg, cp, u, v, out);
}
void REAL(UV2EZ)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2EZ)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    record("uv2ez", {out}, {cp, u, v});
    REAL(UV2EZ)(qel, crg, cp, u, v, out);
}
double REAL(VP)(qel_t*, double, double, void*, double, double, double);
double WRAP(VP)(qel_t* qel, double s, double id, void* table, double mode, double L, double v) {
    // The table pointer is skipped, so mode directly follows id in the scalars.
    record("vP", {}, {s, id, mode, L, v});
    return REAL(VP)(qel, s, id, table, mode, L, v);
}

}  // extern "C"
