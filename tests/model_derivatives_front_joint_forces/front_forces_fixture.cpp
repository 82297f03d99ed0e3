#include "front_forces_fixture.h"

#include <math.h>
#include <stdlib.h>

#include <initializer_list>

#include "Zolmar5_funcs.h"

namespace front_forces_test {

using zolmar5_test::Zolmar5Model;

std::vector<double> rotation(double yaw, double pitch, double roll) {
    const double cz = cos(yaw), sz = sin(yaw), cy = cos(pitch), sy = sin(pitch);
    const double cx = cos(roll), sx = sin(roll);
    /* Rows of Rx(roll) Ry(pitch) Rz(yaw). */
    return {cy * cz,
            cy * sz,
            -sy,
            sx * sy * cz - cx * sz,
            sx * sy * sz + cx * cz,
            sx * cy,
            cx * sy * cz + sx * sz,
            cx * sy * sz - sx * cz,
            cx * cy};
}

void set_matrix(Zolmar5Model& m, int at, const std::vector<double>& rows) {
    for (int k = 0; k < 9; ++k) m.at(at + k) = rows[k];
}

void set_vector(Zolmar5Model& m, int at, double x1, double x2, double x3) {
    m.at(at) = x1;
    m.at(at + 1) = x2;
    m.at(at + 2) = x3;
}

void prepare_inputs(Zolmar5Model& m) {
    if (m.evaluate_parameters() != 0) abort();
    for (int i = 21921; i <= 37775; ++i) m.at(i) = 0.25 + 0.5 * sin(0.7 * i);
    /* chassis, lower arms, king pin bodies, upper arms, king pin rod frames,
     * steer-link rod frames, steering shaft ends, stabilizer link 1 */
    const int matrices[] = {22238, 23957, 25149, 23945, 25137, 23161, 24359,
                            23528, 24726, 23743, 24935, 25474, 25450, 25613};
    double angle = 0.1;
    for (int at : matrices) {
        set_matrix(m, at, rotation(angle, -0.5 * angle, 0.3 * angle));
        angle += 0.13;
    }
    /* The shaft's pinion-side frame T_2 and the first row of T_3 (equal
     * when both sign parameters are +1). */
    set_matrix(m, 25330, rotation(0.4, 0.2, -0.3));
    for (int k = 0; k < 3; ++k) m.at(25339 + k) = m.at(25330 + k);
    m.clear_log(); /* the messages of the road and tables built with the parameters */
}

namespace {

class Writes {
public:
    void one(int i) { w_.push_back(i); }
    void run(int first, int last) {
        for (int i = first; i <= last; ++i) w_.push_back(i);
    }
    void vec(int first) { run(first, first + 2); }
    void mat(int first) { run(first, first + 8); }
    void each(std::initializer_list<int> list) {
        for (int i : list) w_.push_back(i);
    }
    /* A rod of an arm: start and centre of mass interleaved; per element
     * start velocity, centre-of-mass velocity, its copy; orientation,
     * angular velocity, end. */
    void rod(int start, int cm, std::initializer_list<int> start_velocity, int cm_velocity,
             int copy, int orientation, int angular_velocity, int end) {
        for (int k = 0; k < 3; ++k) each({start + k, cm + k});
        const int* sv = start_velocity.begin();
        for (int k = 0; k < 3; ++k) each({sv[k], cm_velocity + k, copy + k});
        mat(orientation);
        vec(angular_velocity);
        vec(end);
    }
    /* Velocity stores each followed by their copy. */
    void copied(int first, int copy) {
        for (int k = 0; k < 3; ++k) each({first + k, copy + k});
    }
    /* Summary frame rows interleaved with the outer force, the two end
     * forces' summary components and magnitudes. */
    void summary(int G, int u_b, int s_b, int m_b, int u_a, int s_a, int m_a) {
        each({G, u_b, G + 1, u_b + 1, G + 2, u_b + 2, s_b});
        each({G + 3, G + 4, G + 5, s_b + 1, G + 6, G + 7, G + 8, s_b + 2, m_b});
        vec(u_a);
        vec(s_a);
        one(m_a);
    }
    void line(int P1, int q, int P2, int Lv, int u, int g_a, int E_a, int g_b, int E_b, int D,
              int r_v, int s_v, int n_v) {
        vec(P1);
        if (q > 0) one(q);
        vec(P2);
        one(Lv);
        for (int k = 0; k < 3; ++k) each({u + k, g_a + k, E_a + k, g_b + k, E_b + k, D + k});
        vec(r_v);
        one(s_v);
        vec(n_v);
    }
    std::vector<int> take() { return w_; }

private:
    std::vector<int> w_;
};

}  // namespace

std::vector<int> piece11_writes() {
    Writes w;
    /* chassis outputs */
    w.each({22760, 22766, 22767, 22768, 22772});
    /* left lower inner joints, lower arm, upright */
    w.one(22786);
    w.vec(22818), w.vec(22821), w.vec(22824), w.vec(22827), w.each({22830, 22831});
    w.rod(22862, 22838, {32637, 32641, 32645}, 32394, 22841, 22850, 22859, 22868);
    w.rod(22892, 22871, {32648, 32652, 32656}, 32397, 22874, 22880, 22889, 22898);
    w.rod(22925, 22901, {32660, 32662, 32664}, 32400, 22904, 22913, 22922, 22931);
    w.summary(22978, 36466, 22971, 22970, 36463, 22975, 22974);
    w.vec(22987), w.vec(23002), w.vec(23005), w.one(37752), w.vec(23008), w.one(37753);
    w.vec(23011), w.vec(36046), w.vec(23014), w.vec(36049), w.vec(23017);
    w.vec(23020), w.copied(32403, 23023), w.mat(23035), w.vec(23044);
    w.vec(23059), w.copied(32406, 23062), w.mat(23068), w.vec(23077);
    w.vec(23140), w.vec(23143), w.vec(23146);
    /* left upper inner joints and upper arm */
    w.each({23182, 23183}), w.vec(23216), w.vec(23219), w.one(23228);
    w.rod(23256, 23232, {32749, 32753, 32757}, 32410, 23235, 23244, 23253, 23262);
    w.rod(23286, 23265, {32760, 32762, 32764}, 32413, 23268, 23274, 23283, 23292);
    w.rod(23319, 23295, {32766, 32768, 32770}, 32416, 23298, 23307, 23316, 23325);
    w.summary(23369, 36472, 23362, 23361, 36469, 23366, 23365);
    w.vec(23378), w.vec(23381), w.vec(23384), w.one(37754), w.vec(23387), w.one(37755);
    w.vec(23390), w.vec(36060), w.vec(23393);
    /* left king pin */
    w.vec(23396), w.run(23449, 23454), w.vec(23455), w.copied(32422, 23458), w.mat(23464);
    w.vec(23473), w.vec(23482), w.each({23488, 23489, 23561}), w.vec(36475), w.vec(23567);
    w.one(23562), w.vec(23570), w.each({23563, 23564}), w.vec(36478), w.vec(23573), w.one(23565);
    w.vec(23576), w.each({23566, 37756}), w.vec(23582), w.one(37757), w.vec(23585);
    w.vec(36481), w.vec(23588), w.vec(34307), w.vec(23591), w.one(23594), w.vec(34442);
    w.one(23595), w.vec(34445), w.one(23596);
    /* left steering lever and steering link */
    w.one(23597), w.vec(34448), w.one(23598), w.vec(34451), w.one(23599);
    w.vec(23600), w.copied(32426, 23603), w.mat(23609), w.vec(23618), w.vec(23621);
    w.one(37758), w.vec(23633), w.one(37759), w.vec(23636), w.vec(23645), w.run(23704, 23709);
    w.vec(23710), w.copied(32432, 23713), w.mat(23725), w.vec(23734), w.vec(23737);
    w.one(23761), w.vec(36484), w.vec(23767), w.one(23762), w.vec(23770), w.one(23763);
    w.one(23764), w.vec(36487), w.vec(23773), w.one(23765), w.vec(23776), w.one(23766);
    w.one(37760), w.vec(23782), w.one(37761), w.vec(23785);
    w.vec(36490), w.vec(23788), w.vec(34310), w.vec(23791);
    /* left spring and damper */
    w.line(23801, 0, 23804, 23823, 23824, 23830, 23820, 23827, 23817, 36102, 23814, 23810, 23811);
    w.line(23852, 26009, 23855, 23874, 23875, 23881, 23871, 23878, 23868, 36111, 23865, 23861,
           23862);
    /* right lower inner joints and lower arm, up to the cut */
    w.one(23984);
    w.vec(24016), w.vec(24019), w.vec(24022), w.vec(24025), w.each({24028, 24029});
    w.rod(24060, 24036, {32905, 32913, 32921}, 32435, 24039, 24048, 24057, 24066);
    w.rod(24090, 24069, {32928, 32930, 32932}, 32438, 24072, 24078, 24087, 24096);
    w.rod(24123, 24099, {32934, 32936, 32938}, 32441, 24102, 24111, 24120, 24129);
    w.summary(24176, 36496, 24169, 24168, 36493, 24173, 24172);
    w.vec(24185), w.vec(24200), w.vec(24203), w.one(37762), w.vec(24206), w.one(37763);
    w.vec(24209), w.vec(36117), w.vec(24212), w.vec(36120), w.vec(24215);
    w.vec(24218), w.one(32444);
    return w.take();
}

std::vector<int> piece12_writes() {
    Writes w;
    /* right lower arm from the cut: the upright's bodies and points */
    w.each({24221, 32445, 24222, 32446, 24223}), w.mat(24233), w.vec(24242);
    w.vec(24257), w.copied(32447, 24260), w.mat(24266), w.vec(24275);
    w.vec(24338), w.vec(24341), w.vec(24344);
    /* right upper inner joints and upper arm */
    w.each({24380, 24381}), w.vec(24414), w.vec(24417), w.one(24426);
    w.rod(24454, 24430, {33014, 33018, 33022}, 32451, 24433, 24442, 24451, 24460);
    w.rod(24484, 24463, {33025, 33027, 33029}, 32454, 24466, 24472, 24481, 24490);
    w.rod(24517, 24493, {33031, 33033, 33035}, 32457, 24496, 24505, 24514, 24523);
    w.summary(24567, 36502, 24560, 24559, 36499, 24564, 24563);
    w.vec(24576), w.vec(24579), w.vec(24582), w.one(37764), w.vec(24585), w.one(37765);
    w.vec(24588), w.vec(36131), w.vec(24591);
    /* right king pin */
    w.vec(24594), w.run(24647, 24652), w.vec(24653), w.copied(32463, 24656), w.mat(24662);
    w.vec(24671), w.vec(24680), w.each({24686, 24687, 24753}), w.vec(36505), w.vec(24759);
    w.one(24754), w.vec(24762), w.each({24755, 24756}), w.vec(36508), w.vec(24765), w.one(24757);
    w.vec(24768), w.each({24758, 37766}), w.vec(24774), w.one(37767), w.vec(24777);
    w.vec(36511), w.vec(24780), w.vec(34313), w.vec(24783), w.one(24786);
    w.each({34454, 34455, 24787}), w.vec(34456), w.one(24788);
    /* right steering lever and steering link */
    w.each({24789, 34459, 34460, 24790}), w.vec(34461), w.one(24791);
    w.vec(24792), w.copied(32467, 24795), w.mat(24801), w.vec(24810), w.vec(24813);
    w.one(37768), w.vec(24825), w.one(37769), w.vec(24828), w.vec(24837), w.run(24896, 24901);
    w.vec(24902), w.copied(32473, 24905), w.mat(24917), w.vec(24926), w.vec(24929);
    w.one(24953), w.vec(36514), w.vec(24959), w.one(24954), w.vec(24962), w.one(24955);
    w.one(24956), w.vec(36517), w.vec(24965), w.one(24957), w.vec(24968), w.one(24958);
    w.one(37770), w.vec(24974), w.one(37771), w.vec(24977);
    w.vec(36520), w.vec(24980), w.vec(34316), w.vec(24983);
    /* right spring and damper */
    w.line(24993, 0, 24996, 25015, 25016, 25022, 25012, 25019, 25009, 36171, 25006, 25002, 25003);
    w.line(25044, 26014, 25047, 25066, 25067, 25073, 25063, 25070, 25060, 36180, 25057, 25053,
           25054);
    /* steering column, shaft and rack */
    w.each({25176, 25179, 25186, 25188, 25192}), w.vec(25200), w.copied(32478, 25203);
    w.mat(25215), w.vec(25224), w.vec(25243), w.vec(25258), w.vec(25282), w.mat(25288);
    w.each({33163, 33164, 33168, 35068, 33169, 35067, 35069});
    w.each({33171, 33172, 33165, 33170, 33167, 35071, 33166, 35070, 35072});
    w.each({33159, 33160, 32602, 33173, 32603, 32604});
    w.each({25348, 25297, 25349, 25298, 25350, 25299});
    w.vec(25303), w.each({34415, 34414, 34416, 37706, 25346, 25347, 25342, 25345, 25343, 25344});
    w.run(25306, 25311);
    w.each({35096, 35097, 36990, 35095, 36991, 36992, 33206, 33208, 35090, 33207, 35089, 35091});
    w.each({33210, 33211, 33203, 33209, 33205, 35093, 33204, 35092, 35094});
    w.each({33201, 33202, 32608, 33212, 32609, 32610});
    w.each({25351, 25312, 25352, 25313, 25353, 25314, 25317, 25318});
    w.vec(25381), w.vec(25398), w.vec(25384), w.vec(25387), w.vec(25390), w.vec(25393);
    w.vec(25410), w.vec(25419), w.mat(25425), w.vec(36523), w.vec(25434), w.run(25443, 25448);
    w.each({25486, 25498}), w.vec(25538), w.copied(32482, 25541), w.mat(25547), w.vec(25556);
    w.each({25591, 25592});
    /* front stabilizer's left linkage */
    w.vec(25610), w.one(25625), w.vec(25658), w.vec(25661), w.each({25673, 25674});
    w.vec(34464), w.one(25675), w.vec(34467), w.each({25676, 25677}), w.vec(34470);
    w.one(25678), w.vec(34473), w.one(25679), w.vec(25680);
    w.each({33335, 32486, 25683, 33337, 32487, 25684, 33339, 32488, 25685});
    w.mat(25695), w.vec(25704), w.vec(25707), w.one(37772), w.vec(25725), w.one(37773);
    w.vec(25728), w.vec(25746), w.one(25761), w.vec(25767), w.one(25762), w.vec(25770);
    w.each({25763, 25764}), w.vec(25773), w.one(25765), w.vec(25776), w.one(25766);
    w.one(37774), w.vec(25779), w.one(37775), w.vec(25782), w.vec(36529), w.vec(25785);
    return w.take();
}

std::vector<CompiledCall>& compiled_calls() {
    static std::vector<CompiledCall> calls;
    return calls;
}

namespace {

ArrayArgument argument(const qel_array_t* a) {
    ArrayArgument out{a, a->size, {}, a->num_dims, a->num_elems, a->num_elems_alloced, a->var, {}};
    if (a->size != nullptr) {
        for (int k = 0; k < a->num_dims; ++k) out.dims.push_back(a->size[k]);
    }
    return out;
}

size_t record(const char* function, std::initializer_list<const qel_array_t*> arrays) {
    CompiledCall call;
    call.function = function;
    for (const qel_array_t* a : arrays) call.arrays.push_back(argument(a));
    compiled_calls().push_back(call);
    return compiled_calls().size() - 1;
}

void finished(size_t at) {
    for (ArrayArgument& a : compiled_calls()[at].arrays) a.values.assign(a.var, a.var + a.num_elems);
}

}  // namespace
}  // namespace front_forces_test

using front_forces_test::compiled_calls;
using front_forces_test::finished;
using front_forces_test::record;

#define FORCE_PAIR \
    _Z55func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15P5qel_tP12_qel_array_tS2_S2_S2_PKcS2_
#define ONTO_PLANE \
    _Z62func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21P5qel_tP12_qel_array_tS2_S2_
#define ONTO_VECTOR \
    _Z63func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19P5qel_tP12_qel_array_tS2_S2_
#define TORQUES \
    _Z70func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20P5qel_tP47Modelica_Mechanics_MultiBody_Frames_OrientationS2_P12_qel_array_tS4_S4_S4_S4_
#define MAX_WITHOUT_EVENT \
    _Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd

#define CAT(a, b) CAT_(a, b)
#define CAT_(a, b) a##b
#define REAL(f) CAT(__real_, f)
#define WRAP(f) CAT(__wrap_, f)

extern "C" {

/* A force pair whose points coincide leaves by a jump from inside the real
 * function: the record is complete before the call, and nothing here needs
 * destroying. */
void REAL(FORCE_PAIR)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*, qel_array_t*, const char*,
                      qel_array_t*);
void WRAP(FORCE_PAIR)(qel_t* qel, qel_array_t* f, qel_array_t* t, qel_array_t* r1,
                      qel_array_t* r2, const char* name, qel_array_t* out) {
    const size_t at = record("force_pair", {out, f, t, r1, r2});
    compiled_calls()[at].name = name;
    REAL(FORCE_PAIR)(qel, f, t, r1, r2, name, out);
    finished(at);
}

void REAL(ONTO_VECTOR)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(ONTO_VECTOR)(qel_t* qel, qel_array_t* v, qel_array_t* n, qel_array_t* out) {
    const size_t at = record("onto_vector", {out, v, n});
    REAL(ONTO_VECTOR)(qel, v, n, out);
    finished(at);
}

void REAL(ONTO_PLANE)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(ONTO_PLANE)(qel_t* qel, qel_array_t* v, qel_array_t* n, qel_array_t* out) {
    const size_t at = record("onto_plane", {out, v, n});
    REAL(ONTO_PLANE)(qel, v, n, out);
    finished(at);
}

void REAL(TORQUES)(qel_t*, Modelica_Mechanics_MultiBody_Frames_Orientation*,
                   Modelica_Mechanics_MultiBody_Frames_Orientation*, qel_array_t*, qel_array_t*,
                   qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(TORQUES)(qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* ra,
                   Modelica_Mechanics_MultiBody_Frames_Orientation* rb, qel_array_t* r1,
                   qel_array_t* r2, qel_array_t* f, qel_array_t* t, qel_array_t* out) {
    const size_t at = record("torques", {out, ra->T, ra->w, rb->T, rb->w, r1, r2, f, t});
    REAL(TORQUES)(qel, ra, rb, r1, r2, f, t, out);
    finished(at);
}

double REAL(MAX_WITHOUT_EVENT)(qel_t*, double, double);
double WRAP(MAX_WITHOUT_EVENT)(qel_t* qel, double a, double b) {
    const size_t at = record("max", {});
    const double y = REAL(MAX_WITHOUT_EVENT)(qel, a, b);
    compiled_calls()[at].a = a;
    compiled_calls()[at].b = b;
    compiled_calls()[at].result = y;
    return y;
}

}  // extern "C"
