/*
 * Prepares a vehicle model with known inputs, runs its pieces 12 to 16, and condenses their traces
 * into maps, lists and sets that tests can compare. Construction fills the entries below 15932 and
 * places the path table. After that the pieces must run in ascending order, because later ones
 * read what earlier ones wrote. Call counting relies on one process-wide record: a Counting object
 * clears it and switches it on, and the link-time wrappers add to it while no compiled function is
 * active. The trace helpers at the end are plain functions of an event list and touch no model.
 */
#include "geometry_fixture.h"

#include <math.h>
#include <stdint.h>

#include "ModelicaStandardTables.h"
#include "qel_array_none.h"
#include "tblAccess.h"

namespace zolmar5_test {

// The runs are inclusive and adjoin: 16783 ends piece 12 and 16784 starts piece 13. Rows must stay
// in ascending order without gaps, since callers find piece n at index n - 12.
const PieceRun kPieces[5] = {
    {12, 15932, 16783, model_init_eval_dependent_parameters_12},
    {13, 16784, 17508, model_init_eval_dependent_parameters_13},
    {14, 17509, 18326, model_init_eval_dependent_parameters_14},
    {15, 18327, 19002, model_init_eval_dependent_parameters_15},
    {16, 19003, 19975, model_init_eval_dependent_parameters_16},
};

double generic_value(int i) {
    // Unsigned arithmetic wraps modulo 2^32, so the product is well defined for any index. The
    // upper 24 bits become u in [0, 1) and the lowest bit picks the sign; index 0 hashes to 0 and
    // yields +0.2.
    uint32_t h = (uint32_t)i * 2654435761u;
    h ^= h >> 15;
    const double u = (double)(h >> 8) / 16777216.0;
    return ((h & 1u) ? -1.0 : 1.0) * (0.2 + u);
}

/* ---- Counted calls ---- */

namespace {

struct Counters {
    bool on = false;
    int depth = 0;
    std::map<std::string, int> calls;
};
Counters& counters() {
    static Counters c;
    return c;
}

const char* const kCompiled[] = {"orthogonalVector", "from_nxy", "from_nxz", "axesRotationsAngles",
                                 "ground_rP_G",      "getTable1DAbscissaUmin",
                                 "getTable1DAbscissaUmax"};

/* A compiled function called by a piece: counted, and the plain runtime
 * functions it calls itself are not. */
struct CompiledCall {
    explicit CompiledCall(const char* name) {
        Counters& c = counters();
        // Tested before the depth rises, so an outermost call counts itself while calls nested in
        // it do not. The depth moves even when counting is off, which keeps it balanced with the
        // destructor.
        if (c.on && c.depth == 0) ++c.calls[name];
        ++c.depth;
    }
    ~CompiledCall() { --counters().depth; }
};

void plain_call(const char* name) {
    Counters& c = counters();
    if (c.on && c.depth == 0) ++c.calls[name];
}

}  // namespace

Counting::Counting() {
    // Replaces the whole record, depth included. A depth left above zero by a jump past a
    // destructor would otherwise suppress further counts. It also means that a second Counting
    // wipes the first one's numbers.
    counters() = Counters();
    counters().on = true;
}
Counting::~Counting() { counters().on = false; }

int Counting::operator[](const std::string& name) const {
    // find leaves the map unchanged, so asking for a name that was not called gives 0 without
    // adding an entry.
    auto it = counters().calls.find(name);
    return it == counters().calls.end() ? 0 : it->second;
}

int Counting::compiled_calls() const {
    int n = 0;
    for (const char* name : kCompiled) n += (*this)[name];
    return n;
}

}  // namespace zolmar5_test

/* Link-time wrappers (see CMakeLists.txt). A compiled function that ends in
 * a Modelica error jumps past its wrapper; the depth is reset with the next
 * Counting. */
#define ZOLMAR5_ORTHO _Z61func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7P5qel_tP12_qel_array_tS2_
#define ZOLMAR5_NXY \
    _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_
#define ZOLMAR5_NXZ \
    _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72P5qel_tP12_qel_array_tS2_S2_
#define ZOLMAR5_AXES \
    _Z89func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_axesRotationsAngles_def37P5qel_tP12_qel_array_tS2_dS2_
#define ZOLMAR5_GROUND _Z30func_Zolmar5_ground_rP_G_def41P5qel_tddPvdP12_qel_array_t
#define ZOLMAR5_UMIN _Z64func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_exp0P5qel_tPv
#define ZOLMAR5_UMAX _Z64func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_exp2P5qel_tPv
#define ZOLMAR5_JOIN(a, b) a##b
// The extra step through ZOLMAR5_JOIN lets the argument expand first. Pasting here directly would
// glue the prefix to the macro's own name, such as ZOLMAR5_ORTHO, instead of to the mangled
// symbol.
#define ZOLMAR5_REAL(s) ZOLMAR5_JOIN(__real_, s)
#define ZOLMAR5_WRAP(s) ZOLMAR5_JOIN(__wrap_, s)

extern "C" {
// The names are already mangled, so C linkage is needed to keep them exactly as spelled. With the
// linker's wrap option, __real_ reaches the original function and __wrap_ receives the redirected
// calls.
void ZOLMAR5_REAL(ZOLMAR5_ORTHO)(qel_t*, qel_array_t*, qel_array_t*);
void ZOLMAR5_REAL(ZOLMAR5_NXY)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void ZOLMAR5_REAL(ZOLMAR5_NXZ)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void ZOLMAR5_REAL(ZOLMAR5_AXES)(qel_t*, qel_array_t*, qel_array_t*, double, qel_array_t*);
void ZOLMAR5_REAL(ZOLMAR5_GROUND)(qel_t*, double, double, void*, double, qel_array_t*);
double ZOLMAR5_REAL(ZOLMAR5_UMIN)(qel_t*, void*);
double ZOLMAR5_REAL(ZOLMAR5_UMAX)(qel_t*, void*);
double __real__Z7qel_absd(double);
double __real__Z7qel_mindd(double, double);
double __real__Z7qel_maxdd(double, double);

void ZOLMAR5_WRAP(ZOLMAR5_ORTHO)(qel_t* q, qel_array_t* e, qel_array_t* n) {
    zolmar5_test::CompiledCall c("orthogonalVector");
    ZOLMAR5_REAL(ZOLMAR5_ORTHO)(q, e, n);
}
void ZOLMAR5_WRAP(ZOLMAR5_NXY)(qel_t* q, qel_array_t* x, qel_array_t* y, qel_array_t* T) {
    zolmar5_test::CompiledCall c("from_nxy");
    ZOLMAR5_REAL(ZOLMAR5_NXY)(q, x, y, T);
}
void ZOLMAR5_WRAP(ZOLMAR5_NXZ)(qel_t* q, qel_array_t* x, qel_array_t* z, qel_array_t* T) {
    zolmar5_test::CompiledCall c("from_nxz");
    ZOLMAR5_REAL(ZOLMAR5_NXZ)(q, x, z, T);
}
void ZOLMAR5_WRAP(ZOLMAR5_AXES)(qel_t* q, qel_array_t* T, qel_array_t* s, double g,
                                qel_array_t* a) {
    zolmar5_test::CompiledCall c("axesRotationsAngles");
    ZOLMAR5_REAL(ZOLMAR5_AXES)(q, T, s, g, a);
}
void ZOLMAR5_WRAP(ZOLMAR5_GROUND)(qel_t* q, double s, double p, void* t, double L,
                                  qel_array_t* r) {
    zolmar5_test::CompiledCall c("ground_rP_G");
    ZOLMAR5_REAL(ZOLMAR5_GROUND)(q, s, p, t, L, r);
}
double ZOLMAR5_WRAP(ZOLMAR5_UMIN)(qel_t* q, void* t) {
    zolmar5_test::CompiledCall c("getTable1DAbscissaUmin");
    // The result is computed before c is destroyed, so the depth is still raised during the real
    // call.
    return ZOLMAR5_REAL(ZOLMAR5_UMIN)(q, t);
}
double ZOLMAR5_WRAP(ZOLMAR5_UMAX)(qel_t* q, void* t) {
    zolmar5_test::CompiledCall c("getTable1DAbscissaUmax");
    return ZOLMAR5_REAL(ZOLMAR5_UMAX)(q, t);
}
double __wrap__Z7qel_absd(double v) {
    zolmar5_test::plain_call("qel_abs");
    return __real__Z7qel_absd(v);
}
double __wrap__Z7qel_mindd(double x, double y) {
    zolmar5_test::plain_call("qel_min");
    return __real__Z7qel_mindd(x, y);
}
double __wrap__Z7qel_maxdd(double x, double y) {
    zolmar5_test::plain_call("qel_max");
    return __real__Z7qel_maxdd(x, y);
}
}

namespace zolmar5_test {


GeometryPieces::GeometryPieces() {
    for (int i = 0; i < 15932; ++i) model.at(i) = generic_value(i);
    model.at(21620) = 5.0; /* r_int given */
    model.at(21723) = 2.0; /* impedance.ngs */
    model.at(21727) = 3.0; /* div(np, 1) */
    model.at(21729) = 4.0; /* impedance.ngp */
    install_path_table();
}

void GeometryPieces::install_path_table() {
    // Stored row by row, three values to a row: coordinate, the coordinate again, and its double.
    // Static storage keeps the array valid after this method returns.
    static double data[] = {-1000.0, -1000.0, -2000.0, 1000.0, 1000.0, 2000.0};
    int sizes[2] = {2, 3};
    model.qel()->ext_objs[5] =
        QuorvelTable1dCreate(1, 2, 2, 1, "path", "NoName", "NoName", data, sizes);
}

void GeometryPieces::install_limit_tables() {
    // Two values to a row with the abscissa first, so slot 6 spans -1.5 to 7.25 and slot 7 spans
    // 0.5 to 40.
    static double slot6[] = {-1.5, 0.0, 2.0, 1.0, 7.25, 3.0};
    static double slot7[] = {0.5, 1.0, 40.0, 2.0};
    int columns[] = {2};
    model.qel()->ext_objs[6] =
        ModelicaStandardTables_CombiTable1D_init2("NoName", "NoName", slot6, 3, 2, columns, 1, 1, 2, 0);
    model.qel()->ext_objs[7] =
        ModelicaStandardTables_CombiTable1D_init2("NoName", "NoName", slot7, 2, 2, columns, 1, 1, 2, 0);
}

void GeometryPieces::run_all() {
    // ASSERT leaves this method at the first failing piece, but the calling test carries on after
    // it.
    for (const PieceRun& p : kPieces) ASSERT_EQ(model.run(p.piece), 0) << "piece " << p.number;
}

std::vector<zolmar5_trace::Event> GeometryPieces::trace_piece(int n) {
    for (const PieceRun& p : kPieces) {
        if (p.number < n) {
            EXPECT_EQ(model.run(p.piece), 0);
        }
    }
    std::vector<zolmar5_trace::Event> events;
    // n must lie in 12 to 16, as the index is not checked; 14 selects row 2. EXPECT is used
    // because ASSERT cannot appear in a function that returns a value.
    EXPECT_EQ(model.run_traced(kPieces[n - 12].piece, &events), 0);
    return events;
}

std::map<std::string, int> form_counts(const std::vector<zolmar5_trace::Event>& events) {
    std::map<std::string, int> out;
    for (const auto& e : events) {
        if (e.kind == zolmar5_trace::Kind::Call && std::string(e.name) == "form") ++out[e.text];
    }
    return out;
}

std::map<std::string, int> descriptor_counts(const std::vector<zolmar5_trace::Event>& events,
                                             const std::string& event) {
    std::map<std::string, int> out;
    for (const auto& e : events) {
        if (e.kind == zolmar5_trace::Kind::Call && event == e.name) ++out[e.text];
    }
    return out;
}

std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                  const std::string& function) {
    std::vector<std::string> out;
    for (const auto& e : events) {
        if (e.kind == zolmar5_trace::Kind::Call && function == e.name) out.push_back(e.text);
    }
    return out;
}

std::set<int> reads_for(const std::vector<zolmar5_trace::Event>& events,
                        const std::vector<int>& written) {
    const std::set<int> wanted(written.begin(), written.end());
    std::set<int> out;
    // Reads collect here until the next write, which claims them and empties the list. For read 3,
    // read 4, write 10, read 5, write 11, asking for {11} gives {5}. Reads after the last write
    // are dropped.
    std::vector<int> pending;
    for (const auto& e : events) {
        if (e.kind == zolmar5_trace::Kind::Read) pending.push_back(e.index);
        if (e.kind == zolmar5_trace::Kind::Write) {
            if (wanted.count(e.index)) out.insert(pending.begin(), pending.end());
            pending.clear();
        }
    }
    return out;
}

}  // namespace zolmar5_test
