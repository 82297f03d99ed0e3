/*
 * Puts a vehicle model into a known state for the tests of two initialization pieces, and lists in
 * order the model entries those pieces write. prepare_inputs evaluates the parameters, fills the
 * variables with a bounded pattern and then overwrites the entries that must meet particular
 * conditions, so its later steps rely on its earlier ones. The expected lists are put together by
 * a small builder, Writes, whose methods append groups of indices; the order of the calls is
 * therefore part of the result.
 */
#include "init_fixture.h"

#include <math.h>
#include <stdlib.h>

#include <initializer_list>

namespace init_11_12_test {

using zolmar5_test::Zolmar5Model;

// Multiplies out a turn by yaw about z, then pitch about y, then roll about x. Up to rounding the
// rows are unit vectors at right angles with determinant +1, whatever the angles. For example, yaw
// pi/2 with pitch and roll 0 gives the rows (0, 1, 0), (-1, 0, 0), (0, 0, 1): row 1 is the turned
// x axis in the old coordinates.
std::vector<double> rotation(double yaw, double pitch, double roll) {
    const double cz = cos(yaw), sz = sin(yaw), cy = cos(pitch), sy = sin(pitch);
    const double cx = cos(roll), sx = sin(roll);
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

// Fills the nine consecutive entries from at to at + 8. rows must hold at least nine values, since
// operator[] does not check its index.
void set_matrix(Zolmar5Model& m, int at, const std::vector<double>& rows) {
    for (int k = 0; k < 9; ++k) m.at(at + k) = rows[k];
}

void set_vector(Zolmar5Model& m, int at, double x1, double x2, double x3) {
    m.at(at) = x1;
    m.at(at + 1) = x2;
    m.at(at + 2) = x3;
}

// These accessors return references, so assigning through them changes the model itself. Switches
// and pre-integers share the array behind at() and are found through offsets the model holds; the
// latches are a separate byte array, indexed by assertion site.
double& switch_of(Zolmar5Model& m, int k) { return m.at(m.qel()->offs_sw + k); }
double& pre_integer(Zolmar5Model& m, int k) { return m.at(m.qel()->offs_pre_integer_d + k); }
unsigned char& latch(Zolmar5Model& m, int site) { return m.qel()->has_generated_assert_message[site]; }

void prepare_inputs(Zolmar5Model& m) {
    // A failure here ends the whole test program, because no test could draw anything from a model
    // without parameters.
    if (m.evaluate_parameters() != 0) abort();
    // Every value lies between -0.25 and 0.75. The range also covers many entries the pieces write
    // themselves, so these start with pattern values too. The loop has to run before the settings
    // below, which replace parts of it.
    for (int i = 21921; i <= 37775; ++i) m.at(i) = 0.25 + 0.5 * sin(0.7 * i);
    /* chassis, lower arms, uprights, upper arms, steer-link frames, shaft
     * frames A and B, stabilizer link frames, wheel hub frames */
    const int matrices[] = {22238, 23957, 25149, 23945, 25137, 23161, 24359, 23743, 24935,
                            25474, 25450, 25613, 25800, 32299, 32311, 32323, 32335};
    // Each matrix gets its own angles, so that reading the wrong frame changes the numbers. The
    // first uses yaw 0.1, pitch -0.05, roll 0.03; the next 0.23, -0.115, 0.069; the seventeenth
    // and last has yaw 2.18.
    double angle = 0.1;
    for (int at : matrices) {
        set_matrix(m, at, rotation(angle, -0.5 * angle, 0.3 * angle));
        angle += 0.13;
    }
    /* The shaft's frame T_2 and T_3's first row (equal for equal signs). */
    set_matrix(m, 25330, rotation(0.4, 0.2, -0.3));
    // Entries 25339 to 25341 follow directly after the nine of the matrix just set, so the copy
    // has to come after set_matrix.
    for (int k = 0; k < 3; ++k) m.at(25339 + k) = m.at(25330 + k);
    /* The chassis on the road, ahead of its start. */
    set_vector(m, 22165, 20.0, 0.5, 0.4);
    /* Joint check values and line lengths well above their limits. */
    for (int at : {23423, 23678, 24621, 24870}) m.at(at) = 0.5;
    // Both groups stay far above 1e-10, the value at which the tests make these checks fail.
    for (int at : {23794, 23845, 24986, 25037}) m.at(at) = 0.35;
    /* Each motor between its bounds with |P| above P_max. */
    for (int P : {31900, 31992, 32080, 32168}) {
        // The value 0.5 lies between -1.0 and 1.0, and its magnitude exceeds 0.1. All four entries
        // are set together, because the case depends on how they compare with each other.
        m.at(P) = 0.5;
        m.at(P + 1) = 1.0;
        m.at(P + 2) = -1.0;
        m.at(P + 3) = 0.1;
    }
    // Far outside the pattern's range, so this must come after the loop that fills 22024.
    m.at(22024) = 400.0;
    /* The shaft ends' spin signs, which piece 0 sets, both +1. */
    m.at(21462) = 1.0;
    // The message test sets this entry to -1.0 to make the shaft axes point in opposite
    // directions; equal signs keep that assertion quiet.
    m.at(21463) = 1.0;
    m.at(m.qel()->offs_t) = 0.0;
    m.qel()->atInitial = 1.0;
    m.qel()->atEvent = 0.0;
    for (int k = 0; k < 260; ++k) switch_of(m, k) = 0.0;
    // Comes last, so that nothing logged during the parameter evaluation is counted by tests that
    // expect an exact number of AssertionError entries.
    m.clear_log();
}

namespace {

// Collects indices in call order and neither sorts them nor removes duplicates. The larger methods
// are built from one, run, vec and mat, so a change to one of these affects both piece lists.
class Writes {
public:
    void one(int i) { w_.push_back(i); }
    // Both ends are included: run(23449, 23454) adds six indices. If last is below first, nothing
    // is added.
    void run(int first, int last) {
        for (int i = first; i <= last; ++i) w_.push_back(i);
    }
    void vec(int first) { run(first, first + 2); }
    void mat(int first) { run(first, first + 8); }
    void each(std::initializer_list<int> list) {
        for (int i : list) w_.push_back(i);
    }
    /* velocity stores each followed by their copy */
    void copied(int first, int copy) {
        // Alternates between the two groups instead of appending one after the other:
        // copied(32367, 22521) adds 32367, 22521, 32368, 22522, 32369, 22523.
        for (int k = 0; k < 3; ++k) each({first + k, copy + k});
    }
    /* a bar of an arm, rows 1 to 4 and 5 to 7 */
    void bar_points(int S, int C, std::initializer_list<int> vS, int vC, int copy) {
        // First come three pairs, then three triples, fifteen indices in all. With S 22862, C
        // 22838, vS {32637, 32641, 32645}, vC 32394 and copy 22841, the pairs start 22862, 22838
        // and the triples start 32637, 32394, 22841.
        for (int k = 0; k < 3; ++k) each({S + k, C + k});
        // vS is a list and not a start index because its entries are not adjacent. It must hold at
        // least three, as the loop reads v[0] to v[2].
        const int* v = vS.begin();
        for (int k = 0; k < 3; ++k) each({v[k], vC + k, copy + k});
    }
    // Adds the fifteen indices that complete a bar. It is separate from bar_points because piece
    // 12 puts the two halves of one bar under different headings.
    void bar_frame(int R, int w, int E) {
        mat(R);
        vec(w);
        vec(E);
    }
    /* a body: centre of mass, velocity with copy, orientation, angular
     * velocity (and its end point) */
    void body(int C, int vC, int copy, int R, int w) {
        // Every start index is passed on its own because the gaps vary: in the left upright the
        // matrix begins 12 after the velocity copy for the first body (23023, 23035) but 6 after
        // it for the second (23062, 23068).
        vec(C);
        copied(vC, copy);
        mat(R);
        vec(w);
    }
    void upright(int Cb, int vCb, int cb, int Rb, int wb, int Eb, int Cc, int vCc, int cc, int Rc,
                 int wc, int Ed, int En) {
        // Two bodies, the first followed by one point and the second by two, which makes 51
        // indices.
        body(Cb, vCb, cb, Rb, wb);
        vec(Eb);
        body(Cc, vCc, cc, Rc, wc);
        vec(Ed);
        vec(En);
    }
    void line(int reduced, int L, int e, int ae, int be, int EA, int EB, int d, int q, int s, int u) {
        // 0 means that the line has no such entry, giving 26 indices instead of 27.
        if (reduced > 0) one(reduced);
        one(L);
        vec(e), vec(ae), vec(be), vec(EA), vec(EB), vec(d), vec(q);
        one(s);
        vec(u);
    }
    /* a path station: u, v, point, d, rows, ex, ez, ey */
    void station(int u, int v, int p, int d, int r1, int r2, int r3, int ex, int ez, int ey) {
        // ez goes before ey, so the indices jump: in the first station 22075 to 22077 is followed
        // by 22081 to 22083 and only then 22078 to 22080.
        each({u, v}), vec(p), vec(d), each({r1, r2, r3}), vec(ex), vec(ez), vec(ey);
    }
    void lifted(int ua, int va, int ub, int vb, int ex, int ez, int ey, int pa, int pb, int l, int s) {
        // Four single indices and seven vectors, 25 in all, again with ez ahead of ey.
        each({ua, va, ub, vb}), vec(ex), vec(ez), vec(ey), vec(pa), vec(pb), vec(l), vec(s);
    }
    // Returns a copy, so the builder keeps its contents.
    std::vector<int> take() { return w_; }

private:
    std::vector<int> w_;
};

}  // namespace

const std::vector<int>& block1_entries() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<int> entries = {21968, 32190, 32249, 32100, 32159,
                                             31922, 31982, 32012, 32071};
    return entries;
}

std::vector<int> piece11_writes(const qel_t* qel) {
    // The pre-integer entries have no fixed index here, which is why this list needs the model
    // while piece12_writes does not.
    const int pre = qel->offs_pre_integer_d;
    Writes w;
    /* driver perception */
    w.mat(35980), w.each({22139, 22140, 22141, 22116, 22117, 22164, 22247, 22113});
    w.each({22235, 22236, 22237}), w.vec(22148), w.each({22251, 34304, 22201, 22120, 22119});
    w.vec(22256), w.vec(36004), w.each({22110, 22109, 22051, 22052, 22050, 22114, 22053, 22106});
    /* controller at rest, limiters, integrator start */
    w.each({22056, 22059, 22054, 22055, 22108, 21979, 22071, 22168});
    /* desiredVelocity, dashboard filter */
    w.each({37837, 37835, 22345});
    w.each({21922, 32277, 37614, 37615, 37616, 34250, 32293, 32294, 32295, 37611, 37612, 37613});
    w.each({32274, 32278, 34251, 32275, 32279, 34252, 32276, 32271, 21921, 21977, 32292, 22115});
    /* feed path, preview source, reference filter */
    w.each({22066, 22058, 37841, 22068, 22069, 22067, 22057, 21923, 22031, 22060, 32359, 22061});
    w.each({22062, 22070, 22072, 22073, 22065});
    w.each({37838, 37836, 22346});
    w.each({22064, 22063, 32360, 22032});
    /* road preview */
    w.each({22111, 22112});
    w.station(22261, 22262, 22263, 35989, 22259, 22260, 22074, 22075, 22081, 22078);
    w.lifted(22096, 22097, 22098, 22099, 22090, 22100, 22093, 22087, 35992, 22084, 22103);
    w.vec(22121), w.vec(22124), w.vec(22127), w.each({22130, 22131, 22250, 22248, 22249, 22132});
    w.each({22159, 34305, 22252, 22160}), w.vec(22133), w.vec(22161), w.vec(22136), w.mat(35995);
    w.each({22118, 22142, 22143}), w.vec(22145), w.each({22144, 22157, 22158});
    w.vec(22154), w.vec(22151), w.each({22254, 22253, 22107, 22255});
    w.one(22169), w.vec(22170), w.vec(22176), w.vec(22173);
    w.lifted(22191, 22192, 22193, 22194, 22185, 22195, 22188, 22182, 36007, 22179, 22198);
    w.one(22234);
    w.station(22268, 22269, 22270, 36010, 22266, 22267, 22202, 22203, 22209, 22206);
    w.lifted(22224, 22225, 22226, 22227, 22218, 22228, 22221, 22215, 36013, 22212, 22231);
    /* period counters, speed copies */
    w.each({pre + 3, 37840, pre + 0, 37872, pre + 2, 37839, pre + 1, 37873});
    w.each({22329, 22362, 22339, 22372});
    /* speed error, motors, battery */
    w.each({22384, 31911, 31912, 31983, 31862, 31878});
    w.each({32003, 32004, 32072, 32091, 32092, 32160, 32181, 32182, 32250});
    /* integrator inputs, road and path points */
    w.each({22465, 22378, 22379, 22380, 22381, 22382, 21924, 22383, 21925, 22388, 22389, 22390});
    w.vec(22391), w.vec(22394), w.each({22385, 34306, 22386, 22387, 22397, 21926});
    /* wheel frame angles */
    for (int k = 0; k < 4; ++k) {
        // Each wheel fills a block of eleven entries without gaps: 22413 to 22423 for k = 0 and
        // 22424 to 22434 for k = 1. The vectors from 36016 advance by 3 instead.
        const int o = 11 * k;
        w.vec(22418 + o), w.vec(22421 + o), w.vec(36016 + 3 * k);
        w.each({22416 + o, 22413 + o, 22415 + o, 22414 + o, 22417 + o});
    }
    /* chassis state sensor */
    w.each({22481, 22490, 22482, 22491, 22483, 22492, 22466});
    w.vec(22484), w.one(22467), w.vec(22487), w.one(22468);
    w.vec(34596), w.vec(32364), w.each({22358, 22357, 22356}), w.vec(22472);
    w.each({34601, 34600, 36645, 34599, 36646, 36647}), w.vec(22478);
    w.each({22355, 22354, 22353}), w.vec(22475), w.mat(34383), w.vec(22493), w.vec(36028);
    w.vec(22347), w.vec(36031), w.vec(22350);
    /* chassis mass elements */
    const int elements[9][5] = {
        {22518, 32367, 22521, 22527, 22536}, {22545, 32370, 22548, 22554, 22563},
        {22572, 32373, 22575, 22581, 22590}, {22599, 32376, 22602, 22608, 22617},
        {22626, 32379, 22629, 22635, 22644}, {22653, 32382, 22656, 22662, 22671},
        {22680, 32385, 22683, 22689, 22698}, {22707, 32388, 22710, 22716, 22725},
        {22734, 32391, 22737, 22749, 22758}};
    for (const auto& e : elements) {
        w.vec(e[0]);
        w.copied(e[1], e[2]);
        w.mat(e[3]);
        w.vec(e[4]);
    }
    w.one(22772);
    /* front-left lower arm */
    w.each({21928, 22786}), w.vec(22821), w.vec(22827);
    w.bar_points(22862, 22838, {32637, 32641, 32645}, 32394, 22841), w.bar_frame(22850, 22859, 22868);
    w.bar_points(22892, 22871, {32648, 32652, 32656}, 32397, 22874), w.bar_frame(22880, 22889, 22898);
    w.bar_points(22925, 22901, {32660, 32662, 32664}, 32400, 22904), w.bar_frame(22913, 22922, 22931);
    w.vec(36046), w.vec(36049);
    return w.take();
}

std::vector<int> piece12_writes() {
    Writes w;
    /* left lower arm's attachment point, upright, upper inner joints */
    w.vec(23002);
    w.upright(23020, 32403, 23023, 23035, 23044, 23140, 23059, 32406, 23062, 23068, 23077, 23146,
              23143);
    w.each({23182, 23183}), w.vec(23216), w.vec(23219);
    /* left upper arm, king-pin force row */
    w.bar_points(23256, 23232, {32749, 32753, 32757}, 32410, 23235), w.bar_frame(23244, 23253, 23262);
    w.bar_points(23286, 23265, {32760, 32762, 32764}, 32413, 23268), w.bar_frame(23274, 23283, 23292);
    w.bar_points(23319, 23295, {32766, 32768, 32770}, 32416, 23298), w.bar_frame(23307, 23316, 23325);
    w.vec(36060), w.vec(23381), w.vec(23396);
    /* left joints, bodies, line elements */
    w.run(23449, 23454);
    w.body(23455, 32422, 23458, 23464, 23473), w.vec(23482), w.each({23488, 23489});
    w.body(23600, 32426, 23603, 23609, 23618), w.vec(23621), w.vec(23645);
    w.run(23704, 23709);
    w.body(23710, 32432, 23713, 23725, 23734), w.vec(23737);
    w.line(0, 23823, 23824, 23827, 23830, 23817, 23820, 36102, 23814, 23810, 23811);
    // The second line element has a leading entry, 26009, which the first lacks; most of its other
    // starts are those of the first plus 51.
    w.line(26009, 23874, 23875, 23878, 23881, 23868, 23871, 36111, 23865, 23861, 23862);
    w.each({21930, 23984}), w.vec(24019), w.vec(24025);
    w.bar_points(24060, 24036, {32905, 32913, 32921}, 32435, 24039);
    /* right lower arm from link1's orientation, upright, upper joints */
    w.bar_frame(24048, 24057, 24066);
    w.bar_points(24090, 24069, {32928, 32930, 32932}, 32438, 24072), w.bar_frame(24078, 24087, 24096);
    w.bar_points(24123, 24099, {32934, 32936, 32938}, 32441, 24102), w.bar_frame(24111, 24120, 24129);
    w.vec(36117), w.vec(36120), w.vec(24200);
    // The right side mirrors the left with shifted indices: here 23020 becomes 24218, a shift of
    // 1198, while the velocities move by 41, from 32403 to 32444.
    w.upright(24218, 32444, 24221, 24233, 24242, 24338, 24257, 32447, 24260, 24266, 24275, 24344,
              24341);
    w.each({24380, 24381}), w.vec(24414), w.vec(24417);
    w.bar_points(24454, 24430, {33014, 33018, 33022}, 32451, 24433), w.bar_frame(24442, 24451, 24460);
    w.bar_points(24484, 24463, {33025, 33027, 33029}, 32454, 24466), w.bar_frame(24472, 24481, 24490);
    w.bar_points(24517, 24493, {33031, 33033, 33035}, 32457, 24496), w.bar_frame(24505, 24514, 24523);
    w.vec(36131), w.vec(24579), w.vec(24594);
    /* right joints, bodies, line elements, steering scalars */
    w.run(24647, 24652);
    w.body(24653, 32463, 24656, 24662, 24671), w.vec(24680), w.each({24686, 24687});
    // From this body on the shift from the left side is 1192, not 1198: 23600 becomes 24792,
    // whereas 23455 above became 24653.
    w.body(24792, 32467, 24795, 24801, 24810), w.vec(24813), w.vec(24837);
    w.run(24896, 24901);
    w.body(24902, 32473, 24905, 24917, 24926), w.vec(24929);
    w.line(0, 25015, 25016, 25019, 25022, 25009, 25012, 36171, 25006, 25002, 25003);
    w.line(26014, 25066, 25067, 25070, 25073, 25060, 25063, 36180, 25057, 25053, 25054);
    w.each({25179, 25176, 25188, 25192}), w.vec(25200), w.copied(32478, 25203);
    /* steering column and torque sensor */
    w.mat(25215), w.vec(25224), w.vec(25243), w.mat(25234), w.vec(25231), w.vec(25258);
    w.mat(25249), w.vec(25264), w.one(25186), w.vec(25282), w.vec(32356);
    // Takes one index from each of four groups per pass, so the first pass adds 25273, 25276,
    // 25279, 32347.
    for (int j = 0; j < 3; ++j) w.each({25273 + j, 25276 + j, 25279 + j, 32347 + j});
    w.run(32350, 32355);
    for (int k = 0; k < 3; ++k) w.each({25267 + k, 22046 + k});
    /* steering shaft joint frames */
    w.mat(25288);
    // These indices are out of numeric order on purpose of the sequence; sorting them or folding
    // them into runs would change the expected order.
    w.each({33163, 33164, 33168, 35068, 33169, 35067, 35069, 33171, 33172, 33165, 33170, 33167});
    w.each({35071, 33166, 35070, 35072, 33159, 33160, 32602, 33173, 32603, 32604});
    w.each({25348, 25297, 25349, 25298, 25350, 25299});
    w.vec(25303), w.each({34415, 34414, 34416, 37706, 25346, 25347, 25342, 25345, 25343, 25344});
    w.run(25306, 25311);
    w.each({35096, 35097, 36990, 35095, 36991, 36992, 33206, 33208, 35090, 33207, 35089, 35091});
    w.each({33210, 33211, 33203, 33209, 33205, 35093, 33204, 35092, 35094});
    w.each({33201, 33202, 32608, 33212, 32609, 32610});
    w.each({25351, 25312, 25352, 25313, 25353, 25314});
    w.vec(25410);
    /* shaft end vectors */
    w.vec(25398), w.one(25486), w.vec(25384), w.vec(25390), w.vec(25419), w.vec(25381);
    w.vec(25387), w.vec(25393);
    /* rack, stabilizer links */
    w.each({21932, 25498}), w.vec(25538), w.copied(32482, 25541), w.mat(25547), w.vec(25556);
    w.one(25625), w.vec(25658), w.vec(25661), w.vec(25680);
    w.each({33335, 32486, 25683, 33337, 32487, 25684, 33339, 32488, 25685});
    w.mat(25695), w.vec(25704), w.vec(25707), w.vec(25610);
    w.one(25812), w.vec(25845), w.vec(25848), w.vec(25867);
    w.each({33390, 32490, 25870, 33392, 32491, 25871, 33394, 32492, 25872});
    // Stops after two entries, whereas the first link has a whole vector at the matching place,
    // 25704. Using vec here would add 25893 to the list.
    w.mat(25882), w.each({25891, 25892});
    return w.take();
}

}  // namespace init_11_12_test
