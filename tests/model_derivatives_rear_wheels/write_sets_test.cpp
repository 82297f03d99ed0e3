/* Derivative pieces 3, 4 and 5 as whole pieces: the entries each writes,
 * once each and stage after stage, nothing read before it is written, the
 * compiled functions called with their array arguments, the checked
 * operations made and the status and memory mark. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "support.h"
#include "wrapped_calls.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

/* The entries of each stage of the three pieces, in stage order. */
const std::vector<stage_ranges> kPiece3Stages = {
    /* wheel_4 contact patch and contact frame */
    {{31078, 31078}, {31517, 31524}, {31549, 31610}, {31612, 31612}, {31615, 31629}, {31634, 31648},
     {31694, 31702}, {31709, 31709}, {34590, 34595}, {36456, 36458}, {36460, 36460},
     {37826, 37827}},
    /* vertical load, friction, longitudinal force */
    {{27592, 27597}, {27604, 27606}, {31075, 31077}, {31079, 31080}, {31083, 31083}, {31087, 31088},
     {31090, 31099}, {31124, 31124}, {31141, 31142}, {31144, 31144}, {31155, 31161}, {31163, 31163},
     {31613, 31614}, {31650, 31652}, {31659, 31661}, {31666, 31666}, {31670, 31672}, {31767, 31769},
     {32344, 32346}, {32623, 32625}, {33734, 33735}, {33738, 33739}, {33742, 33743}, {34217, 34220},
     {34226, 34229}, {34235, 34238}, {34432, 34432}, {35542, 35544}, {35674, 35676}, {35896, 35910},
     {36447, 36447}, {36634, 36635}},
    /* lateral force, combined slip, moments */
    {{21950, 21950}, {22508, 22509}, {31072, 31074}, {31082, 31082}, {31086, 31086}, {31089, 31089},
     {31100, 31108}, {31111, 31116}, {31118, 31121}, {31123, 31123}, {31125, 31140}, {31143, 31143},
     {31145, 31145}, {31148, 31149}, {31151, 31151}, {31153, 31154}, {31703, 31708}, {31710, 31711},
     {31720, 31720}, {31740, 31742}, {31761, 31761}, {31770, 31773}, {31775, 31775}, {34433, 34433},
     {36448, 36450}, {36452, 36453}, {36455, 36455}, {36459, 36459}, {36461, 36461}, {37749, 37750}},
    /* motor 4 */
    {{22460, 22460}, {32180, 32180}, {32206, 32206}},
    /* rear suspension velocity kinematics */
    {{26476, 26478}, {26587, 26589}, {26685, 26686}, {27123, 27125}, {27177, 27182}, {27185, 27185},
     {28375, 28376}, {28497, 28499}, {28532, 28534}, {28551, 28553}, {28578, 28580}, {28584, 28586},
     {28596, 28597}, {28599, 28607}, {28620, 28622}, {31673, 31681}, {31774, 31774}, {32511, 32511},
     {32578, 32578}, {33427, 33428}, {33481, 33482}, {33501, 33502}, {33545, 33564}, {33591, 33591},
     {33629, 33631}, {33838, 33838}, {33841, 33841}, {33850, 33852}, {33958, 33960}, {33964, 33983},
     {35272, 35277}, {35362, 35370}, {35374, 35379}, {35389, 35397}, {35401, 35430}, {35443, 35451},
     {35488, 35493}, {35497, 35535}, {35539, 35541}, {35548, 35553}, {35575, 35580}, {35584, 35592},
     {35602, 35604}, {35641, 35646}, {35665, 35673}, {35677, 35679}, {35692, 35709}, {35716, 35745},
     {35893, 35895}, {35911, 35928}, {36250, 36252}, {36283, 36285}, {36292, 36294}, {36371, 36373},
     {37191, 37199}, {37203, 37205}, {37284, 37286}, {37323, 37325}, {37380, 37386}, {37408, 37413},
     {37417, 37419}, {37438, 37443}, {37447, 37452}, {37456, 37458}},
};

// Ranges include both ends. The four stages hold 153, 114, 263 and 113 entries, 643 in all; the
// grid stage, for example, is 90 + 3 + 7 + 14 + 29 + 120 = 263. Moving an entry to another stage
// keeps the total but has to be done in both stages' lists.
const std::vector<stage_ranges> kPiece4Stages = {
    /* rear-left linkage */
    {{26312, 26314}, {26712, 26717}, {26727, 26729}, {26780, 26782}, {26818, 26820}, {26932, 26933},
     {26967, 26972}, {26979, 26981}, {27000, 27002}, {27024, 27032}, {32521, 32523}, {32527, 32527},
     {32531, 32533}, {33429, 33432}, {33435, 33436}, {33440, 33456}, {33483, 33485}, {33503, 33505},
     {33595, 33595}, {33599, 33599}, {33615, 33628}, {33682, 33684}, {33688, 33690}, {35278, 35286},
     {35290, 35292}, {35311, 35313}, {35344, 35346}, {35353, 35355}, {35431, 35442}, {35476, 35481},
     {36267, 36269}, {37128, 37136}, {37239, 37241}},
    /* wheel_3 hub, road query and frames */
    {{22407, 22409}, {26372, 26374}, {26381, 26389}, {26396, 26398}, {26411, 26413}, {26453, 26455},
     {27229, 27231}, {30453, 30473}, {30489, 30489}, {30496, 30498}, {30589, 30603}, {30607, 30608},
     {30625, 30625}, {30640, 30640}, {30951, 30952}, {30955, 30957}, {31005, 31007}, {32136, 32137},
     {32262, 32263}, {32323, 32331}, {34429, 34431}, {34566, 34574}, {36625, 36630}, {37748, 37748},
     {37818, 37820}},
    /* wheel_3 compression grid */
    {{30499, 30588}, {30604, 30606}, {30609, 30615}, {30626, 30639}, {30641, 30669}, {30685, 30804}},
    /* wheel_3 contact patch, first part */
    {{30805, 30897}, {30903, 30905}, {30909, 30911}, {30928, 30930}, {30934, 30936}, {34575, 34577},
     {36440, 36442}, {36444, 36444}, {37821, 37821}},
};

// This piece finishes wheel_3's patch, which piece 4 begins, and stops part way through wheel_1's
// grid: 93 entries against the 263 of wheel_3's whole grid. The wheel_1 hub stage has 114 entries,
// as many as wheel_3's in piece 4. In the lateral force stage the entries from 30360 to 31063 are
// those of wheel_4 in kPiece3Stages less 712, for example 31072 becomes 30360, which helps when
// both lists have to change.
const std::vector<stage_ranges> kPiece5Stages = {
    /* wheel_3 contact patch, second part */
    {{30366, 30366}, {30898, 30898}, {30900, 30900}, {30906, 30908}, {30912, 30917}, {30922, 30927},
     {30931, 30933}, {30982, 30990}, {30997, 30997}, {34578, 34580}, {37822, 37822}},
    /* vertical load, friction, longitudinal force */
    {{26390, 26395}, {26402, 26404}, {30363, 30365}, {30367, 30368}, {30371, 30371}, {30375, 30376},
     {30378, 30387}, {30412, 30412}, {30429, 30430}, {30432, 30432}, {30443, 30449}, {30451, 30451},
     {30901, 30902}, {30938, 30940}, {30947, 30949}, {30954, 30954}, {30958, 30960}, {31055, 31057},
     {32332, 32334}, {32620, 32622}, {33530, 33531}, {33534, 33535}, {33538, 33539}, {34181, 34184},
     {34190, 34193}, {34199, 34202}, {34427, 34427}, {35350, 35352}, {35470, 35472}, {35860, 35874},
     {36431, 36431}, {36623, 36624}},
    /* lateral force, combined slip, moments */
    {{21946, 21946}, {22504, 22505}, {30360, 30362}, {30370, 30370}, {30374, 30374}, {30377, 30377},
     {30388, 30396}, {30399, 30404}, {30406, 30409}, {30411, 30411}, {30413, 30428}, {30431, 30431},
     {30433, 30433}, {30436, 30437}, {30439, 30439}, {30441, 30442}, {30991, 30996}, {30998, 30999},
     {31008, 31008}, {31028, 31030}, {31049, 31049}, {31058, 31061}, {31063, 31063}, {34428, 34428},
     {36432, 36434}, {36436, 36437}, {36439, 36439}, {36443, 36443}, {36445, 36445}, {37746, 37747}},
    /* motor 3 */
    {{22459, 22459}, {32090, 32090}, {32116, 32116}},
    /* rear suspension velocity kinematics, second stretch */
    {{23685, 23685}, {23694, 23694}, {23697, 23697}, {23700, 23700}, {24877, 24877}, {24886, 24886},
     {24889, 24889}, {24892, 24892}, {27183, 27184}, {30961, 30969}, {31062, 31062}, {31804, 31804},
     {32419, 32421}, {32748, 32748}, {32752, 32752}, {32756, 32756}, {32795, 32797}, {32888, 32890},
     {32894, 32896}, {33635, 33649}, {34608, 34649}, {34767, 34769}, {34824, 34832}, {35155, 35157},
     {35164, 35166}, {35266, 35271}, {35293, 35310}, {35314, 35343}, {35347, 35349}, {35356, 35361},
     {35380, 35388}, {35398, 35400}, {35452, 35469}, {35473, 35475}, {35857, 35859}, {35875, 35892},
     {35945, 35947}, {37125, 37127}, {37188, 37190}, {37242, 37259}, {37263, 37265}},
    /* front-left linkage */
    {{23029, 23031}, {23402, 23403}, {23431, 23436}, {23446, 23448}, {23499, 23501}, {23537, 23539},
     {23686, 23691}, {23701, 23703}, {23719, 23721}, {23743, 23751}, {23842, 23844}, {23896, 23904},
     {32425, 32425}, {32429, 32431}, {32772, 32794}, {32836, 32852}, {33213, 33213}, {33215, 33216},
     {33228, 33228}, {33230, 33231}, {33242, 33242}, {33244, 33245}, {33256, 33256}, {33258, 33258},
     {33260, 33260}, {34689, 34702}, {34710, 34711}, {34770, 34775}, {34779, 34823}, {34836, 34838},
     {34848, 34853}, {34860, 34865}, {35101, 35109}, {35140, 35142}, {35152, 35154}, {36066, 36068},
     {36099, 36101}, {36108, 36110}, {36771, 36773}, {36786, 36794}},
    /* wheel_1 hub, road query and frames */
    {{22401, 22403}, {23089, 23091}, {23098, 23106}, {23113, 23115}, {23128, 23130}, {23170, 23172},
     {23942, 23944}, {29029, 29049}, {29065, 29065}, {29072, 29074}, {29165, 29179}, {29183, 29184},
     {29201, 29201}, {29216, 29216}, {29527, 29528}, {29531, 29533}, {29581, 29583}, {31959, 31960},
     {32256, 32257}, {32299, 32307}, {34419, 34421}, {34536, 34544}, {36603, 36608}, {37742, 37742},
     {37808, 37810}},
    /* wheel_1 compression grid, first points */
    {{29075, 29079}, {29090, 29094}, {29120, 29124}, {29150, 29154}, {29180, 29182}, {29185, 29191},
     {29202, 29206}, {29217, 29221}, {29231, 29236}, {29261, 29266}, {29276, 29281}, {29291, 29296},
     {29306, 29311}, {29321, 29326}, {29336, 29341}, {29351, 29355}, {29366, 29371}},
};

/* The writes of one run, cut into the stages' blocks: each block must be
 * exactly its stage's entries, each written once. */
void expect_stage_writes(const std::vector<int>& written, const std::vector<stage_ranges>& stages,
                         int total) {
    // The table is checked against the total first, so a mistyped range is reported as a wrong
    // table and not as a wrong write. The two fatal checks also guard the block loop below: it
    // steps through written by the sizes of the stages, and these have to fit inside the vector.
    int expected_total = 0;
    for (const stage_ranges& s : stages) expected_total += stage_size(s);
    ASSERT_EQ(expected_total, total);
    ASSERT_EQ((int)written.size(), total);
    // A repeated write leaves the set smaller than the total. The check is not fatal, so the loop
    // still runs and names the stages whose blocks differ.
    const std::set<int> distinct(written.begin(), written.end());
    EXPECT_EQ((int)distinct.size(), total) << "an entry is written more than once";
    size_t at = 0;
    for (size_t k = 0; k < stages.size(); ++k) {
        std::set<int> expected;
        for (const auto& r : stages[k]) {
            // The upper bound is included: {26312, 26314} stands for three entries and {32527,
            // 32527} for one.
            for (int i = r.first; i <= r.second; ++i) expected.insert(i);
        }
        // The block is compared as a set, so the order of writes inside a stage is free while the
        // order of the stages is fixed. For piece 4 the blocks are positions 0 to 152, 153 to 266,
        // 267 to 529 and 530 to 642 of the writes. An entry written one stage too early displaces
        // another from its block, so both stages fail.
        const std::set<int> block(written.begin() + at, written.begin() + at + expected.size());
        EXPECT_EQ(block, expected) << "stage " << k + 1;
        at += expected.size();
    }
}

// Gives each test its own model, since the test framework builds a new fixture object for every
// test. Switches and entries that one test sets therefore do not reach the next.
class DerivativePieces : public ::testing::Test {
protected:
    // Parameters are evaluated before the uprights and rear wheels are placed, and the initial and
    // event flags are cleared last. A failed parameter evaluation is fatal here, and the framework
    // then skips the test body, so no piece runs on an unprepared model.
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        place_left_uprights(model);
        upright_rear_wheels(model);
        model.qel()->atInitial = 0.0;
        model.qel()->atEvent = 0.0;
    }
    Zolmar5Model model{3};
};

// The trace of one run serves both checks: which entries are written, block by block, and whether
// one is read ahead of its own write. The total 719 has to be changed together with kPiece3Stages.
TEST_F(DerivativePieces, Piece3WritesItsEntriesOnceStageByStage) {
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece3, &events), 0);
    expect_stage_writes(entry_writes(model, events), kPiece3Stages, 719);
    EXPECT_TRUE(reads_before_write(events).empty());
}

// The total of 643 is the sum of the four stages in kPiece4Stages. A new entry needs both its
// range in the right stage and a larger total here.
TEST_F(DerivativePieces, Piece4WritesItsEntriesOnceStageByStage) {
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece4, &events), 0);
    expect_stage_writes(entry_writes(model, events), kPiece4Stages, 643);
    EXPECT_TRUE(reads_before_write(events).empty());
}

// The eight stages run from the rest of wheel_3's patch to the start of wheel_1's grid. Moving the
// point where the piece ends changes the last stage's ranges and the total of 914 with them, as
// well as the call counts and call lists expected further down.
TEST_F(DerivativePieces, Piece5WritesItsEntriesOnceStageByStage) {
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece5, &events), 0);
    expect_stage_writes(entry_writes(model, events), kPiece5Stages, 914);
    EXPECT_TRUE(reads_before_write(events).empty());
}

/* Number of calls of each checked operation. */
std::map<std::string, int> call_counts(const std::vector<Event>& events) {
    // An operation that is never called has no key at all. The expected maps therefore list only
    // operations that occur, and comparing whole maps also fails on an operation nobody listed.
    std::map<std::string, int> n;
    for (const auto& c : calls(events)) ++n[c.first];
    return n;
}

TEST_F(DerivativePieces, Piece3MakesItsCheckedCallsAndReleasesItsMark) {
    /* Motor 4 in a limiting region, so that its division is made. */
    model.at(model.qel()->offs_sw + 165) = 1.0;
    // The switches are written straight into the model's array, so this has to come before the
    // traced run. The expected 52 divisions include the single one this enables.
    model.at(model.qel()->offs_sw + 166) = 1.0;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece3, &events), 0);
    const std::map<std::string, int> expected = {
        /* patch 6 + stage 2 10 + stage 3 27 + motor 1 + rear kinematics 8 */
        {"qel_divide_equation", 52},
        {"qel_sqrt_equation", 8 + 2},
        {"qel_exp_equation", 2},
        {"qel_asin_equation", 1},
        {"qel_atan_equation", 5 + 21},
        {"qel_sin_equation", 2 + 3},
        {"qel_cos_equation", 1 + 9},
        {"qel_tan_equation", 4},
        {"qel_dynamic_function_free", 1},
    };
    EXPECT_EQ(call_counts(events), expected);
    // The free has to be the last checked call as well as the only one of its kind: a division or
    // root after it would mean work done once the memory mark is already released.
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");
}

// The grid terms follow from its fifteen points: 30 divisions are two a point, 45 sines three a
// point, and 15 cosines, 15 square roots and 15 atan2 calls one a point. The patch adds 3
// divisions and 4 roots, and piece 5 makes the same numbers again for the second part; together
// they match the 6 divisions and 8 roots of wheel_4's patch in piece 3.
TEST_F(DerivativePieces, Piece4MakesItsCheckedCalls) {
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece4, &events), 0);
    const std::map<std::string, int> expected = {
        /* linkage 17, hub frames 12, grid 30, patch 3 */
        {"qel_divide_equation", 17 + 12 + 30 + 3},
        {"qel_sqrt_equation", 16 + 15 + 4},
        {"qel_sin_equation", 1 + 45},
        {"qel_cos_equation", 1 + 15},
        {"qel_atan2_equation", 15},
        {"qel_dynamic_function_free", 1},
    };
    EXPECT_EQ(call_counts(events), expected);
}

// The grid terms show where the piece ends. Five atan2 calls and five square roots are five
// finished points, but at two divisions a point 12 divisions reach into a sixth. The division
// total is 3 + 37 + 1 + 6 + 17 + 12 + 12 = 88, and the 37 tyre divisions are the same 10 + 27 as
// for wheel_4 in piece 3.
TEST_F(DerivativePieces, Piece5MakesItsCheckedCalls) {
    // Motor 3's counterpart of the switches set for motor 4 in the piece 3 test; its one division
    // in the expected count depends on them.
    model.at(model.qel()->offs_sw + 137) = 1.0;
    model.at(model.qel()->offs_sw + 138) = 1.0;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece5, &events), 0);
    const std::map<std::string, int> expected = {
        /* patch 3, tyre 10 + 27, motor 1, rear kinematics 6, front-left
         * linkage 17, hub frames 12, grid 12 */
        {"qel_divide_equation", 3 + 37 + 1 + 6 + 17 + 12 + 12},
        {"qel_sqrt_equation", 4 + 2 + 16 + 5},
        {"qel_exp_equation", 2},
        {"qel_asin_equation", 1},
        {"qel_atan_equation", 26},
        {"qel_sin_equation", 5 + 1 + 17},
        {"qel_cos_equation", 10 + 1},
        {"qel_tan_equation", 4},
        {"qel_atan2_equation", 5},
        {"qel_dynamic_function_free", 1},
    };
    EXPECT_EQ(call_counts(events), expected);
}

/* Array arguments as the callee receives them: dimension sizes, element
 * counts, caller-owned storage. */
struct Shape {
    // Compared with the extents of the size array, so the number of dimensions is checked along
    // with their values.
    std::vector<int> size;
    // Has to be the product of the extents, for example 3 * 5 * 3 = 45; it is compared with the
    // element count that the array itself carries.
    int elements;
};

// The argument count is checked fatally because the loop indexes call.arrays by the expected
// shapes. The fatal check leaves only this helper, so the calling test goes on to its next call.
// The call's short name in each message tells which call failed.
void expect_arrays(const WrappedCall& call, const std::vector<Shape>& shapes) {
    ASSERT_EQ(call.arrays.size(), shapes.size()) << call.name;
    for (size_t k = 0; k < shapes.size(); ++k) {
        const ArrayArgument& a = call.arrays[k];
        EXPECT_EQ(a.size, shapes[k].size) << call.name << " argument " << k;
        EXPECT_EQ(a.num_elems, shapes[k].elements) << call.name << " argument " << k;
        // Zero allocated elements together with a storage pointer that is not null is what marks
        // the storage as the caller's own. Both are required of every array, the empty ones
        // included.
        EXPECT_EQ(a.num_elems_alloced, 0) << call.name;
        EXPECT_TRUE(a.storage) << call.name;
    }
}

// The grid has 5 by 3 points, and the cells between them are one fewer each way, 4 by 2. A leading
// 3 holds the three coordinates and a leading 1 a single value for each point or cell, so kCells
// has 3 * 4 * 2 = 24 elements and kScalarCells 8. kEmpty is one dimension of extent zero, not an
// array without dimensions.
const Shape kGrid{{3, 5, 3}, 45}, kScalarGrid{{1, 5, 3}, 15}, kCells{{3, 4, 2}, 24},
    kScalarCells{{1, 4, 2}, 8}, kVector{{3}, 3}, kMatrix{{3, 3}, 9}, kEmpty{{0}, 0};

TEST_F(DerivativePieces, Piece3CallsItsCompiledFunctionsWithTheirArrays) {
    // The recorder is built after SetUp, so calls made while the parameters are evaluated and the
    // wheels placed are not in the list. It also has to outlive the reference c taken below.
    WrappedCalls wrapped;
    ASSERT_EQ(model.run(piece3), 0);
    const std::vector<std::string> names = {"areas", "max", "means", "weighted", "normals",
                                            "weighted", "nxy", "mu", "max_d", "max_d"};
    // The names are checked fatally before any call is indexed: the fixed positions below are
    // valid only if the list has exactly this length and order.
    ASSERT_EQ(wrapped.names(), names);
    const auto& c = wrapped.calls();
    expect_arrays(c[0], {kGrid, kScalarCells});
    expect_arrays(c[1], {kScalarGrid, kScalarGrid, kScalarGrid});
    expect_arrays(c[2], {kScalarGrid, kScalarCells});
    // Both weighted means take a value with three components for each cell, one weight for each
    // cell and two vectors. The first follows the area and mean steps, the second the normals.
    expect_arrays(c[3], {kCells, kScalarCells, kVector, kVector});
    expect_arrays(c[4], {kGrid, kCells});
    expect_arrays(c[5], {kCells, kScalarCells, kVector, kVector});
    expect_arrays(c[6], {kVector, kVector, kMatrix});
    // The friction call receives five empty arrays. They still have one dimension and a storage
    // pointer, which the helper checks. The two max_d calls after it carry no arrays, so only
    // their names are tested.
    expect_arrays(c[7], {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_EQ(c[7].contact_point, 4.0);
}

// Covers wheel_3 from its hub to the normals of its patch. The second weighted mean and the nxy
// call, which piece 3 makes for wheel_4 right after the normals, come first in piece 5 for this
// wheel.
TEST_F(DerivativePieces, Piece4CallsItsCompiledFunctionsWithTheirArrays) {
    WrappedCalls wrapped;
    ASSERT_EQ(model.run(piece4), 0);
    const std::vector<std::string> names = {"max_d",  "sg_plane", "uv2ez",   "uv2ex",
                                            "uv2ez",  "nxz",      "means",   "areas",
                                            "max",    "means",    "weighted", "normals"};
    ASSERT_EQ(wrapped.names(), names);
    const auto& c = wrapped.calls();
    expect_arrays(c[1], {kVector, kVector, kVector});
    // The three road height and direction queries each pass only a result vector. The plane query
    // at index 1 takes three vectors and has its contact point checked after the loop.
    for (int k = 2; k <= 4; ++k) {
        expect_arrays(c[k], {kVector});
        EXPECT_EQ(c[k].contact_point, 3.0);
    }
    EXPECT_EQ(c[1].contact_point, 3.0);
    expect_arrays(c[5], {kVector, kVector, kMatrix});
    // The first means call averages the three coordinates of the points, 45 elements, onto the
    // cells, 24 elements. The one at index 9 does the same for a single value, 15 elements onto 8.
    expect_arrays(c[6], {kGrid, kCells});
    expect_arrays(c[7], {kGrid, kScalarCells});
    expect_arrays(c[8], {kScalarGrid, kScalarGrid, kScalarGrid});
    expect_arrays(c[9], {kScalarGrid, kScalarCells});
    expect_arrays(c[10], {kCells, kScalarCells, kVector, kVector});
    expect_arrays(c[11], {kGrid, kCells});
}

// Two wheels share this piece. The calls up to the friction call still belong to wheel_3 and use
// contact point 3; from the plane query on they belong to wheel_1 and use contact point 1.
TEST_F(DerivativePieces, Piece5CallsItsCompiledFunctionsWithTheirArrays) {
    WrappedCalls wrapped;
    ASSERT_EQ(model.run(piece5), 0);
    const std::vector<std::string> names = {"weighted", "nxy",   "mu",    "max_d", "sg_plane",
                                            "uv2ez",    "uv2ex", "uv2ez", "nxz"};
    ASSERT_EQ(wrapped.names(), names);
    const auto& c = wrapped.calls();
    expect_arrays(c[0], {kCells, kScalarCells, kVector, kVector});
    expect_arrays(c[1], {kVector, kVector, kMatrix});
    expect_arrays(c[2], {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_EQ(c[2].contact_point, 3.0);
    expect_arrays(c[4], {kVector, kVector, kVector});
    // The loop starts at the plane query, index 4, and takes in the three road queries after it. A
    // wheel_3 contact point left in one of them would show up here.
    for (int k = 4; k <= 7; ++k) EXPECT_EQ(c[k].contact_point, 1.0);
    expect_arrays(c[8], {kVector, kVector, kMatrix});
}

/* The model's texts, in the order the calls are made. */
#define W4 "vehicle.chassis.wheel_4"
// These prefixes are joined with the literals next to them by the compiler, so the expected texts
// have to match to the last space. The macros are not confined to a namespace or function and stay
// defined to the end of the file.
#define W3 "vehicle.chassis.wheel_3"
// K is passed as a string literal, "1" and not 1, because it is pasted between two literals. The
// same holds for the index arguments of the other text macros.
#define EW1(W, K) W ".contact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z[" K "]"
#define LIM "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints."
#define RIM "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints."
#define L2 "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.motion."
#define SR "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion."
#define UIJ LIM "upperInnerJoints.motion."
// Expands to a bare product without brackets, just as the model's text has it; the uses below add
// their own brackets where the text needs them.
#define BK W4 ".forces.patchForces.Bx * " W4 ".forces.patchForces.kappax"
// Starts in the middle of an expression: the use has to supply the opening "max(", and the 1) in
// the text closes it. With "atan(max(" in front, a further ")" is needed at the end for the atan.
#define SIGA W4 ".forces.fz_nonplanar, 1) / (" W4 ".forces.PTY2 * " W4 ".forces.FNOMIN * " W4 ".forces.LFZ0)"

// Checks two stretches of piece 3, the vertical and longitudinal stage across all checked
// operations and the rear kinematics by its divisions alone. The 21 texts of the first stretch
// contain the 10 divisions, 5 arctangents and 2 exponentials that the call count test attributes
// to the second stage.
TEST_F(DerivativePieces, Piece3PassesTheModelsTextsInOrder) {
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece3, &events), 0);
    const auto all = calls(events);
    const std::vector<std::string> vertical_and_longitudinal = {
        W4 ".summary_rho / " W4 ".forces.verticalDynamics.rho_transition",
        W4 ".summary_rho / " W4 ".forces.verticalDynamics.rho_transition",
        "(" W4 ".forces.fz_nonplanar - " W4 ".forces.patchForces.Fz0prime) / " W4
        ".forces.patchForces.Fz0prime",
        "asin(max(-1, min(1, " EW1(W4, "1") " * " W4 ".contact.generic.eC_y[1] + " EW1(W4, "2")
        " * " W4 ".contact.generic.eC_y[2] + " EW1(W4, "3") " * " W4 ".contact.generic.eC_y[3])))",
        "exp(" W4 ".forces.PKX3 * " W4 ".forces.patchForces.dfz)",
        W4 ".forces.patchForces.Kx / noEvent(if temp_00015577 > 0.0 then max(temp_00015577, "
        "0.001) else min(temp_00015577, -0.001))",
        "exp((- " W4 ".forces.PTX3) * " W4 ".forces.patchForces.dfz)",
        "(" W4 ".R0 / " W4 ".forces.FNOMIN)",
        "abs(" W4 ".summary_vW_x) / " W4 ".forces.patchForces.Vlow",
        W4 ".summary_rho / " W4 ".forces.effectiveRollingRadius.rho_Fz0",
        "atan(" W4 ".forces.BREFF * " W4 ".forces.effectiveRollingRadius.rho_d)",
        W4 ".forces.patchForces.u / " W4 ".forces.patchForces.sigmakappa",
        W4 ".forces.patchForces.kVlow * " W4 ".forces.patchForces.Vsx / max(abs(" W4
        ".forces.patchForces.Kx), 1)",
        "atan(" BK ")",
        "atan(" BK " - " W4 ".forces.patchForces.Ex * (" BK " - atan(" BK ")))",
        "sin(" W4 ".forces.patchForces.Cx * atan(" BK " - " W4 ".forces.patchForces.Ex * (" BK
        " - atan(" BK "))))",
        "atan(" W4 ".forces.RBX2 * " W4 ".forces.kappa)",
        "cos(atan(" W4 ".forces.RBX2 * " W4 ".forces.kappa))",
        "max(" SIGA,
        "atan(max(" SIGA ")",
        "sin(2 * atan(max(" SIGA "))",
    };
    // The patch's calls come first, so the stage is found by its opening text. That text occurs
    // twice in a row, and the search stops at the first of the pair, which is where the list
    // begins.
    size_t first = 0;
    while (first < all.size() && all[first].second != vertical_and_longitudinal[0]) ++first;
    // If the text is not found, first equals the size of the list and this fails before the loop
    // can index past the end.
    ASSERT_LE(first + vertical_and_longitudinal.size(), all.size());
    // The calls are compared one after another without gaps, so an extra checked operation in this
    // stretch fails from that position on.
    for (size_t k = 0; k < vertical_and_longitudinal.size(); ++k) {
        EXPECT_EQ(all[first + k].second, vertical_and_longitudinal[k]) << k;
    }
    // The order is that of evaluation and jumps between the links: the first component of the
    // stabilizer rod comes after the second and third, and the steering angle's rate comes last
    // although its k1b term is second.
    const std::vector<std::string> kinematics = {
        RIM "kingPin.motion._der_rRod_a[1] / (0.28071337695236404 + " RIM "kingPin.motion.s)",
        UIJ "_der_k1b / (2 * temp_00123698)",
        L2 "rRod_a[2] / (" L2 "rod_length + " L2 "s)",
        L2 "rRod_a[3] / (" L2 "rod_length + " L2 "s)",
        SR "_der_k1b / (2 * temp_00123718)",
        "(" SR "_der_ksin_angle * " SR "kcos_angle - " SR "ksin_angle * " SR
        "_der_kcos_angle) / (" SR "ksin_angle * " SR "ksin_angle + " SR "kcos_angle * " SR
        "kcos_angle)",
        L2 "rRod_a[1] / (" L2 "rod_length + " L2 "s)",
        "(" UIJ "_der_ksin_angle * " UIJ "kcos_angle - " UIJ "ksin_angle * " UIJ
        "_der_kcos_angle) / (" UIJ "ksin_angle * " UIJ "ksin_angle + " UIJ "kcos_angle * " UIJ
        "kcos_angle)",
    };
    const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    // Rear kinematics is the piece's last stage, so its divisions are the last eight of the run.
    // The 8 has to follow the length of the list above, and the run must have made at least that
    // many divisions.
    EXPECT_EQ(std::vector<std::string>(divisions.end() - 8, divisions.end()), kinematics);
}

TEST_F(DerivativePieces, Piece5PassesTheLeftWheelsUnmirroredTexts) {
    // The last of the expected texts is motor 3's power limit division, so the switches are set
    // here as in the call count test.
    model.at(model.qel()->offs_sw + 137) = 1.0;
    model.at(model.qel()->offs_sw + 138) = 1.0;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece5, &events), 0);
    // A set is enough because this test is about which texts occur, not about their order or
    // number; each count below is therefore 0 or 1.
    std::set<std::string> texts;
    for (const auto& c : calls(events)) texts.insert(c.second);
    // The lateral speed and the slip angle stand in these texts without a sign in front, and the
    // side force is that of wheel output 3. A sign or index taken over from another wheel would
    // make the text differ and its count 0.
    const std::vector<std::string> left = {
        W3 ".forces.patchForces.kVlow * " W3 ".summary_vW_y / max(abs(" W3
        ".forces.patchForces.Ky), 1)",
        "atan(" W3 ".forces.patchForces.v / " W3 ".forces.patchForces.sigmaalpha + " W3
        ".forces.patchForces.kVlow * " W3 ".summary_vW_y / max(abs(" W3 ".forces.patchForces.Ky), 1))",
        "atan(" W3 ".forces.RBY2 * (" W3 ".summary_alpha - " W3 ".forces.RBY3))",
        "cos(atan(" W3 ".forces.RBY2 * (" W3 ".summary_alpha - " W3 ".forces.RBY3)))",
        "atan(" W3 ".forces.RVY4 * " W3 ".summary_alpha)",
        "cos(atan(" W3 ".forces.RVY4 * " W3 ".summary_alpha))",
        W3 ".forces.QSX3 * sensorPackage.wheelOutputs[3].f_y / " W3 ".forces.FNOMIN",
        "cos(" W3 ".summary_alpha)",
        "(sensorPackage.wheelOutputs[3].f_y / " W3 ".forces.FNOMIN)",
        W3 ".forces.patchForces.Kx / noEvent(if temp_00015081 > 0.0 then max(temp_00015081, "
        "0.001) else min(temp_00015081, -0.001))",
        W3 ".forces.patchForces.Ky / noEvent(if temp_00015083 > 0.0 then max(temp_00015083, "
        "0.001) else min(temp_00015083, -0.001))",
        "vehicle.powertrain.motor3.core.limits.power / "
        "max(abs(vehicle.powertrain.motor3.mechanical.inertia._der_phi), 1.0E-15)",
    };
    for (const std::string& t : left) EXPECT_EQ(texts.count(t), 1u) << t;
    // The reverse check: wheel_3 and wheel_4 go through the same kind of stages, and a wheel_4
    // name in this piece would mean that a text was passed on with the wrong wheel.
    for (const std::string& t : texts) EXPECT_EQ(t.find("wheel_4"), std::string::npos) << t;
}

// The rear-left linkage is the first stage of piece 4, so its 17 divisions open the run: 6 for the
// king pin with its angle and 11 for the steer link.
TEST_F(DerivativePieces, Piece4PassesTheRearLeftLinkageTextsInOrder) {
#define KP LIM "kingPin.motion."
#define SL LIM "steerLink.motion."
#define ROW(K, J) "vehicle.chassis.rearSuspension.leftLinkage.stabilizerFrame.R.T[" K "," J "]"
#define N1 LIM "kingPin._der_n1_axial_vector"
#define WA "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.crossRod.body.w_a"
// Row K of the stabilizer frame times the axis rate, less component K of the cross product of w_a
// and rRod_a, over the rod's length plus s. A and B have to be the two indices that follow K in
// cyclic order: for K = 3 they are 1 and 2, giving w_a[1] * rRod_a[2] - w_a[2] * rRod_a[1].
#define KING(K, A, B)                                                                        \
    "(" ROW(K, "1") " * " N1 "[1] + " ROW(K, "2") " * " N1 "[2] + " ROW(K, "3") " * " N1     \
    "[3] - (" WA "[" A "] * " KP "rRod_a[" B "] - " WA "[" B "] * " KP "rRod_a[" A "])) / (" \
    KP "rod_length + " KP "s)"
// The direction is a letter, not a number, because the name ends in x, y or z. The front linkage
// test uses this macro and BW too, so both have to stay defined above it.
#define E0(R) "driverCommands.perceptsOut.e0_" R
#define SN1 LIM "steerLink._der_n1_axial_vector"
#define BW "vehicle.chassis.body.massProperties.body.w_a"
// The same form as KING with the body's angular velocity and the directions x, y and z in place of
// the frame's rows; x goes with 2 and 3, y with 3 and 1, z with 1 and 2. The rod length is a
// number in the text here and has to agree digit for digit.
#define STEER(R, A, B)                                                                        \
    "(" E0(R) "[1] * " SN1 "[1] + " E0(R) "[2] * " SN1 "[2] + " E0(R) "[3] * " SN1 "[3] - (" \
    BW "[" A "] * " SL "rRod_a[" B "] - " BW "[" B "] * " SL "rRod_a[" A "])) / (0.3340134727821619 + " SL "s)"
#define M2 LIM "kingPin.motion2."
// The quotient rule for a vector component divided by its length: rate times length less component
// times rate of length, over the length squared. Only the outer division is a checked one, so each
// component gives one text.
#define E2(K) "(" SL "_der_n2_a[" K "] * " SL "length_n2_a - " SL "n2_a[" K "] * " SL \
    "_der_length_n2_a) / " SL "length_n2_a ^ 2"
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece4, &events), 0);
    const std::vector<std::string> expected = {
        KING("3", "1", "2"),
        KING("2", "3", "1"),
        "(" KP "e3_a[2] * (- -0.016600000000000004 * " KP "der_rRod_a_L[3]) + " KP
        "e3_a[3] * (-0.016600000000000004 * " KP "der_rRod_a_L[2])) / " KP "length_n2_a",
        KING("1", "2", "3"),
        M2 "_der_k1b / (2 * temp_00123702)",
        "(" M2 "_der_ksin_angle * " M2 "kcos_angle - " M2 "ksin_angle * " M2
        "_der_kcos_angle) / (" M2 "ksin_angle * " M2 "ksin_angle + " M2 "kcos_angle * " M2
        "kcos_angle)",
        STEER("x", "2", "3"),
        STEER("y", "3", "1"),
        STEER("z", "1", "2"),
        "(" SL "e3_a[1] * (-0.026 * " SL "der_rRod_a_L[3] - 0.333 * " SL "der_rRod_a_L[2]) + " SL
        "e3_a[2] * (0.333 * " SL "der_rRod_a_L[1]) + " SL "e3_a[3] * (- -0.026 * " SL
        "der_rRod_a_L[1])) / " SL "length_n2_a",
        SL "_der_rRod_a[1] / (0.3340134727821619 + " SL "s)",
        SL "_der_rRod_a[2] / (0.3340134727821619 + " SL "s)",
        SL "_der_rRod_a[3] / (0.3340134727821619 + " SL "s)",
        SL "_der_length2_n2_a / (2 * temp_00123703)",
        E2("1"),
        E2("2"),
        E2("3"),
    };
    const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    // Guards the range built next, which takes as many divisions from the front as there are
    // expected texts.
    ASSERT_GE(divisions.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(divisions.begin(), divisions.begin() + expected.size()),
              expected);
}

}  // namespace
}  // namespace zolmar5_test

namespace zolmar5_test {
namespace {

/* The front-left linkage's divisions: the rear-left texts with the front
 * linkage's names, steer-link length and temporaries, its king pin and
 * steer link in the order 3, 2, 1 and their own first relative rates. */
TEST_F(DerivativePieces, Piece5PassesTheFrontLeftLinkageTextsInOrder) {
// The rear linkage's macros are still defined at this point, so the front ones carry their own
// names; giving KP or SL a different text here would be a conflicting redefinition.
#define FKP "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion."
#define FSL "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion."
#define FM2 "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2."
#define FROW(K, J) "vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame.R.T[" K "," J "]"
#define FN1 "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector"
#define FWA "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.crossRod.body.w_a"
// Follows the same cyclic rule for A and B as KING, with the front linkage's frame, axis rate and
// lower arm.
#define FKING(K, A, B)                                                                          \
    "(" FROW(K, "1") " * " FN1 "[1] + " FROW(K, "2") " * " FN1 "[2] + " FROW(K, "3") " * " FN1 \
    "[3] - (" FWA "[" A "] * " FKP "rRod_a[" B "] - " FWA "[" B "] * " FKP "rRod_a[" A "])) / (" \
    FKP "rod_length + " FKP "s)"
#define FSN1 "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector"
// Only the link's own names and the rod length differ from STEER. The e0_ directions and the
// body's angular velocity are shared by the front and rear linkages.
#define FSTEER(R, A, B)                                                                           \
    "(" E0(R) "[1] * " FSN1 "[1] + " E0(R) "[2] * " FSN1 "[2] + " E0(R) "[3] * " FSN1 "[3] - (" \
    BW "[" A "] * " FSL "rRod_a[" B "] - " BW "[" B "] * " FSL "rRod_a[" A                      \
    "])) / (0.31136794953880526 + " FSL "s)"
#define FE2(K)                                                                       \
    "(" FSL "_der_n2_a[" K "] * " FSL "length_n2_a - " FSL "n2_a[" K "] * " FSL \
    "_der_length_n2_a) / " FSL "length_n2_a ^ 2"
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece5, &events), 0);
    // Again 17 divisions, but the king pin's three components come in an unbroken row here, while
    // in the rear list the e3_a term stands between the second and third. The final FE2 terms run
    // 1, 2, 3, unlike the rates before them.
    const std::vector<std::string> expected = {
        FKING("3", "1", "2"),
        FKING("2", "3", "1"),
        FKING("1", "2", "3"),
        "(" FKP "e3_a[1] * (0.00958 * " FKP "der_rRod_a_L[3] - -8.000000000000022E-4 * " FKP
        "der_rRod_a_L[2]) + " FKP "e3_a[2] * (-8.000000000000022E-4 * " FKP
        "der_rRod_a_L[1] - -0.028500000000000015 * " FKP "der_rRod_a_L[3]) + " FKP
        "e3_a[3] * (-0.028500000000000015 * " FKP "der_rRod_a_L[2] - 0.00958 * " FKP
        "der_rRod_a_L[1])) / " FKP "length_n2_a",
        FM2 "_der_k1b / (2 * temp_00123659)",
        "(" FM2 "_der_ksin_angle * " FM2 "kcos_angle - " FM2 "ksin_angle * " FM2
        "_der_kcos_angle) / (" FM2 "ksin_angle * " FM2 "ksin_angle + " FM2 "kcos_angle * " FM2
        "kcos_angle)",
        FSTEER("z", "1", "2"),
        FSTEER("y", "3", "1"),
        FSTEER("x", "2", "3"),
        "(" FSL "e3_a[1] * (-0.05499999999999999 * " FSL "der_rRod_a_L[3]) + " FSL
        "e3_a[2] * (- 0.30499999999999994 * " FSL "der_rRod_a_L[3]) + " FSL
        "e3_a[3] * (0.30499999999999994 * " FSL "der_rRod_a_L[2] - -0.05499999999999999 * " FSL
        "der_rRod_a_L[1])) / " FSL "length_n2_a",
        FSL "_der_rRod_a[3] / (0.31136794953880526 + " FSL "s)",
        FSL "_der_rRod_a[2] / (0.31136794953880526 + " FSL "s)",
        FSL "_der_rRod_a[1] / (0.31136794953880526 + " FSL "s)",
        FSL "_der_length2_n2_a / (2 * temp_00123660)",
        FE2("1"),
        FE2("2"),
        FE2("3"),
    };
    const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    // The linkage is searched for instead of being taken at a fixed position. The call count test
    // has 3 + 37 + 1 + 6 = 47 divisions ahead of it, but the motor's depends on switches that this
    // test does not set.
    size_t first = 0;
    while (first < divisions.size() && divisions[first] != expected[0]) ++first;
    // With no match first is the full size, so this fails before an iterator past the end is
    // formed.
    ASSERT_LE(first + expected.size(), divisions.size());
    EXPECT_EQ(std::vector<std::string>(divisions.begin() + first,
                                       divisions.begin() + first + expected.size()),
              expected);
}

}  // namespace
}  // namespace zolmar5_test
