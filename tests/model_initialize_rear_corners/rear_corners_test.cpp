/* Initialization pieces 6 and 7 as whole pieces: the entries each writes,
 * once each and section after section, nothing read before it is written,
 * the switches of piece 6 (none in piece 7), the checked operations with
 * their texts, the status, and the equalities the two pieces promise. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "support.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;
using ranges = std::vector<std::pair<int, int>>;

/* The entries of each section, in section order. */
const std::vector<ranges> kPiece6Sections = {
    /* wheel_3 contact frame and vertical factors */
    {{30837, 30860}, {30892, 30894}, {30906, 30908}, {34578, 34580}, {37822, 37822},
     {30912, 30917}, {30922, 30927}, {30931, 30933}, {30982, 30990}, {30994, 30994},
     {30898, 30898}, {30900, 30900}, {30366, 30366}, {36623, 36624}, {30444, 30446}},
    /* rear-left king pin rates and the chain to the hub */
    {{26587, 26587}, {26589, 26589}, {35389, 35391}, {35443, 35451}, {33591, 33591},
     {33595, 33595}, {33599, 33599}, {33629, 33631}, {33682, 33684}, {33688, 33690},
     {32521, 32523}, {26712, 26717}, {26727, 26729}, {26818, 26820}, {35281, 35286},
     {33432, 33432}, {33485, 33485}, {33505, 33505}, {33430, 33430}, {33483, 33483},
     {33503, 33503}, {35437, 35442}, {37239, 37241}, {33615, 33628}, {32527, 32527},
     {26780, 26782}, {26312, 26314}, {26393, 26395}, {26402, 26404}, {35470, 35472},
     {35350, 35352}, {35866, 35868}, {33530, 33531}, {33534, 33535}, {33538, 33539},
     {34181, 34184}, {34190, 34193}, {34199, 34202}, {26390, 26392}, {35860, 35865},
     {35869, 35874}, {32332, 32334}, {31055, 31057}, {32620, 32622}, {30958, 30960},
     {30938, 30940}, {30934, 30936}},
    /* rear-left tyre forces */
    {{30901, 30902}, {30954, 30954}, {30447, 30449}, {30378, 30378}, {30367, 30367},
     {30386, 30386}, {30371, 30371}, {30387, 30387}, {30375, 30375},
     {34427, 34428}, {30429, 30430}, {30947, 30949}, {30363, 30365},
     {36431, 36431}, {30432, 30432}, {21472, 21472}, {21474, 21475}, {30443, 30443},
     {30368, 30368}, {22004, 22004}, {21947, 21947}, {30376, 30376}, {22001, 22002},
     {30451, 30451}, {30379, 30385}, {30411, 30421}, {30395, 30396}, {30374, 30374},
     {30370, 30370}, {22504, 22505}, {30995, 30996}, {30388, 30394}, {31059, 31059},
     {31008, 31008}, {30964, 30964}},
    /* rear-left linkage and hub rotation terms */
    {{37242, 37259}, {37263, 37265}, {33635, 33649}, {37126, 37126}, {37189, 37189},
     {35452, 35463}, {35473, 35475}, {35398, 35399}, {35296, 35297}, {35305, 35310},
     {35314, 35316}, {35359, 35361}, {35877, 35892}, {22003, 22003}, {31005, 31007},
     {30961, 30961}, {31029, 31029}},
    /* motor 3 and the rim */
    {{31851, 31851}, {32076, 32085}, {32087, 32090}, {32130, 32130}, {32132, 32132},
     {32600, 32600}, {22459, 22459}, {30962, 30963}, {30965, 30969}, {31028, 31028},
     {31030, 31030}, {35857, 35859}, {35875, 35876}},
    /* tyre moments, hub wrench and point velocities */
    {{30360, 30362}, {36432, 36434}, {36436, 36437}, {36439, 36445}, {30399, 30404},
     {30406, 30409}, {30422, 30428}, {30431, 30431}, {30433, 30433}, {30436, 30437},
     {30439, 30439}, {30441, 30442}, {30377, 30377}, {37746, 37747}, {21946, 21946},
     {30991, 30993}, {30997, 30999}, {31058, 31058}, {31060, 31063}, {32116, 32116},
     {35347, 35349}, {35356, 35358}, {35464, 35469}, {35332, 35343}, {35266, 35271},
     {35299, 35304}, {35320, 35331}, {31049, 31049}, {32136, 32136}},
    /* rear-left linkage terms, first group */
    {{32262, 32263}, {32137, 32137}, {35344, 35346}, {35353, 35355}},
    /* steering link */
    {{26911, 26913}, {27039, 27041}, {27060, 27062}, {26940, 26945}, {26956, 26981},
     {37722, 37722}, {35290, 35292}, {35278, 35280}, {33429, 33429}, {33431, 33431},
     {33435, 33436}, {33484, 33484}, {33504, 33504}, {32531, 32533}, {37128, 37136},
     {27000, 27002}, {27024, 27032}, {35476, 35481}, {35311, 35313}, {33440, 33456},
     {36267, 36269}, {26932, 26933}},
    /* rear-left linkage terms, second group */
    {{35431, 35436}, {35392, 35397}, {35401, 35430}, {36250, 36252}, {26685, 26686},
     {36283, 36285}, {36292, 36294}, {27123, 27123}, {27125, 27125}, {27177, 27177},
     {27179, 27180}, {27182, 27182}, {27184, 27184}},
    /* rear stabilizer and the rear-right lower arm */
    {{27241, 27243}, {28614, 28616}, {28840, 28842}, {28463, 28465}, {28529, 28531},
     {36367, 36369}, {28484, 28486}, {28500, 28510}, {37736, 37736}, {21919, 21919},
     {28849, 28850}, {28411, 28413}, {27294, 27296}, {21991, 21991}, {27272, 27272},
     {37724, 37725}, {27279, 27287}, {28436, 28444}, {27437, 27439}, {28433, 28435},
     {28801, 28803}, {28716, 28718}, {36377, 36379}, {28671, 28673}, {28687, 28697},
     {37739, 37739}, {21920, 21920}, {28856, 28856}, {28878, 28878}, {37734, 37735},
     {28488, 28496}, {28498, 28499}, {35695, 35715}, {33958, 33986}, {37439, 37443},
     {32578, 32578}},
};

// Each pair is an inclusive range of entry numbers. Writes within one section may come in any
// order, but the order of the sections themselves is checked. Some ranges fill gaps that piece 6
// leaves: it writes 27177, 27179 and 27180, and 27178 is written here. An entry may stand in only
// one range of the whole table, so moving one to another section means removing it from the old
// place.
const std::vector<ranges> kPiece7Sections = {
    /* rear stabilizer, rest */
    {{35716, 35745}, {37447, 37452}, {37456, 37458}, {37438, 37438}, {28497, 28497},
     {28551, 28553}, {28475, 28483}, {28532, 28534}, {28584, 28586}, {28578, 28580},
     {28620, 28622}, {28596, 28597}, {28599, 28607}, {36371, 36373}},
    /* rear-left load and upper inner joints' rates */
    {{27178, 27178}, {27124, 27124}, {27181, 27181}, {27183, 27183}, {27185, 27185},
     {37194, 37199}, {37203, 37205}, {35377, 35379}},
    /* rear-right spring and damper */
    {{28366, 28368}, {28390, 28392}, {28357, 28359}, {28331, 28333}, {28318, 28324},
     {37733, 37733}, {33698, 33698}, {33700, 33701}, {33706, 33706}, {33708, 33709},
     {33714, 33714}, {33716, 33717}, {21992, 21992}, {21935, 21935}, {27288, 27290},
     {27395, 27397}, {34088, 34099}, {33775, 33777}, {28873, 28873}, {28875, 28875},
     {36358, 36360}, {28362, 28362}, {35482, 35487}, {35494, 35496}, {37519, 37527},
     {35569, 35571}, {28306, 28308}, {28280, 28282}, {28267, 28273}, {28420, 28420},
     {28866, 28867}, {36349, 36351}, {28311, 28311}},
    /* rear-right upper inner joints, king pin and steering revolute */
    {{27449, 27451}, {28019, 28021}, {27634, 27636}, {27710, 27712}, {36309, 36311},
     {27664, 27666}, {27681, 27691}, {37726, 37728}, {21917, 21918}, {27669, 27680},
     {27646, 27654}, {35554, 35568}, {35572, 35574}, {33749, 33774}, {37326, 37328}, {32552, 32552},
     {37323, 37323}, {37325, 37325}, {27790, 27790}, {35584, 35592}, {35604, 35604},
     {35497, 35499}, {35502, 35502}, {35509, 35511}, {37284, 37284}, {37286, 37286},
     {27643, 27645}, {27840, 27842}, {28025, 28027}, {28052, 28054}, {27889, 27894},
     {27905, 27913}, {27920, 27925}, {37729, 37731}, {28007, 28015}, {28399, 28401},
     {28225, 28227}, {36334, 36336}, {27965, 27967}, {27970, 27978}, {27981, 27991},
     {28424, 28424}, {28427, 28427}, {28430, 28430}, {27583, 27583}, {27586, 27586},
     {27589, 27589}, {32335, 32335}, {32338, 32338}, {32341, 32341}, {31180, 31180}},
    /* wheel_4 contact frame */
    {{28425, 28426}, {28428, 28429}, {28431, 28432}, {27584, 27585}, {27587, 27588},
     {27590, 27591}, {32336, 32337}, {32339, 32340}, {32342, 32343}, {31181, 31182},
     {31165, 31179}, {31183, 31185}, {27655, 27657}, {28421, 28423}, {27598, 27600},
     {27574, 27576}, {27613, 27615}, {22410, 22412}, {31667, 31669}, {31663, 31664},
     {31201, 31201}, {31208, 31210}, {36636, 36641}, {31301, 31315}, {31319, 31320},
     {31337, 31337}, {31352, 31352}, {34581, 34589}, {34434, 34436}, {37751, 37751},
     {37823, 37825}},
    /* wheel_4 compression grid */
    {{31321, 31327}, {31316, 31318}, {31338, 31351}, {31353, 31381}, {31397, 31516},
     {31211, 31300}, {31517, 31548}},
};

// Both ends count, so {22410, 22412} gives 22410, 22411 and 22412, and a pair with equal ends
// gives one entry. A pair with its ends swapped gives nothing and raises no error.
std::vector<int> expand(const ranges& r) {
    std::vector<int> out;
    for (const auto& p : r) {
        for (int i = p.first; i <= p.second; ++i) out.push_back(i);
    }
    return out;
}

/* Checks that every entry is written exactly once, that the entries are
 * those of the sections and that no section starts before the previous
 * one has finished. */
void expect_sections(const std::vector<int>& written, const std::vector<ranges>& sections) {
    // Maps an entry number to the position of its section in the table, so that a write can be
    // placed whatever the order of the ranges.
    std::map<int, int> section_of;
    size_t expected = 0;
    for (size_t s = 0; s < sections.size(); ++s) {
        for (int i : expand(sections[s])) {
            // Overlapping ranges are a mistake in the table, not in the piece. Without this stop
            // the later section would silently replace the earlier one and the order check would
            // use the wrong number. A fatal failure leaves only this function; the calling test
            // goes on.
            ASSERT_EQ(section_of.count(i), 0u) << "entry " << i << " listed twice";
            section_of[i] = static_cast<int>(s);
            ++expected;
        }
    }
    std::map<int, int> times;
    // The highest section reached so far; a write may belong to this section or to a later one.
    int current = 0;
    for (int i : written) {
        // Counted before the lookup, so an entry outside the table still takes part in the
        // once-only check and in the comparison of totals.
        ++times[i];
        const auto it = section_of.find(i);
        if (it == section_of.end()) {
            ADD_FAILURE() << "unexpected write of entry " << i;
            // An unknown entry has no section, and the iterator must not be dereferenced for it.
            continue;
        }
        EXPECT_GE(it->second, current) << "entry " << i << " of section " << it->second
                                       << " written after section " << current << " began";
        // The maximum keeps a late write from lowering the bar. With sections written in the order
        // 0, 2, 1, 1, both late writes are reported; plain assignment would set the bar back to 1
        // and let the second one pass.
        current = std::max(current, it->second);
    }
    for (const auto& t : times) EXPECT_EQ(t.second, 1) << "entry " << t.first;
    // One unexpected entry and one unwritten entry would balance in this total, so the loop below
    // also names each listed entry that was never written.
    EXPECT_EQ(times.size(), expected);
    for (const auto& s : section_of) {
        if (times.count(s.first) == 0) ADD_FAILURE() << "entry " << s.first << " not written";
    }
}

// The events are kept beside the status because the tests examine one run in several ways: by
// writes, by reads and by checked calls.
struct PieceRun {
    int status;
    std::vector<Event> events;
};

// Hands the status back instead of asserting it: GoogleTest's fatal assertions need a function
// returning void. Each caller therefore checks the status itself before it relies on the events.
PieceRun run_piece(Zolmar5Model& model, model_piece_t piece) {
    PieceRun r;
    r.status = model.run_traced(piece, &r.events);
    return r;
}

// GoogleTest builds a new fixture for each test, so entries and switches changed in one test do
// not reach the next. Within a test the model keeps its state from run to run, which is how piece
// 7 gets the results of piece 6.
class InitializationPieces : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        place_vehicle(model);
        set(model, 22743, {0.01, -0.02, 0.03}); /* a turning chassis */
        // Motor 3's switches turn only while the solver reports initialization or an event. With
        // both flags at 0 its equations would read the stored switches and the switch test would
        // have no writes to look at.
        model.qel()->atInitial = 1.0;
        model.qel()->atEvent = 1.0;
        model.qel()->events_epsilon = 0.0;
    }
    // Switches lie in the same array as the entries, from offs_sw upwards. The offset is taken off
    // here, so the element at offs_sw + 116 is returned as 116. Repeats are kept, because a test
    // looks for switches turned twice.
    std::vector<int> switch_writes(const std::vector<Event>& events) {
        std::vector<int> out;
        for (int i : writes(events)) {
            if (i >= model.qel()->offs_sw) out.push_back(i - model.qel()->offs_sw);
        }
        return out;
    }
    // The other half of the split at offs_sw. Numbers stay as they are, since the section tables
    // use positions in the whole array.
    std::vector<int> entry_writes(const std::vector<Event>& events) {
        std::vector<int> out;
        for (int i : writes(events)) {
            if (i < model.qel()->offs_sw) out.push_back(i);
        }
        return out;
    }
    Zolmar5Model model{3};
};

TEST_F(InitializationPieces, PieceSixWritesItsSectionsOnceEachInOrder) {
    const PieceRun r = run_piece(model, piece6);
    // Stops before the section check, since a piece that ended part way would add one failure for
    // every entry it had not reached.
    ASSERT_EQ(r.status, 0) << model.text();
    expect_sections(entry_writes(r.events), kPiece6Sections);
    /* Only the switches are read before they are turned: each update
     * starts from the switch's present value. */
    for (int i : reads_before_write(r.events)) {
        EXPECT_GE(i, model.qel()->offs_sw) << "entry " << i;
    }
}

TEST_F(InitializationPieces, PieceSevenWritesItsSectionsOnceEachInOrder) {
    // Run without a trace, so that its writes do not mix with those of piece 7, where the section
    // check would report them as unexpected.
    ASSERT_EQ(model.run(piece6), 0) << model.text();
    const PieceRun r = run_piece(model, piece7);
    ASSERT_EQ(r.status, 0) << model.text();
    expect_sections(entry_writes(r.events), kPiece7Sections);
    // Piece 7 does read results of piece 6, such as the drop link's 28529. The list must be empty
    // for the entries that piece 7 writes itself. Comparing with an empty vector prints the
    // offending numbers on failure.
    EXPECT_EQ(reads_before_write(r.events), std::vector<int>{});
}

TEST_F(InitializationPieces, OnlyPieceSixTurnsSwitchesAndOnlyMotorThreesOnes) {
    const PieceRun six = run_piece(model, piece6);
    ASSERT_EQ(six.status, 0);
    std::set<int> turned;
    for (int k : switch_writes(six.events)) {
        // The first range belongs to the motor's voltage regions and the second to its limiter
        // cases. Switches 125 to 130 lie between them and must not be turned by this piece.
        EXPECT_TRUE((k >= 116 && k <= 124) || (k >= 131 && k <= 142)) << "switch " << k;
        // The insertion reports false for a number already in the set, which reveals a second turn
        // of the same switch.
        EXPECT_TRUE(turned.insert(k).second) << "switch " << k << " turned twice";
    }
    // Ties each runtime call to one switch: a write that bypasses the call, or a call that writes
    // no switch, makes the two numbers differ.
    EXPECT_EQ(count_calls(six.events, "qel_turn_switch"), static_cast<int>(turned.size()));

    const PieceRun seven = run_piece(model, piece7);
    ASSERT_EQ(seven.status, 0);
    EXPECT_TRUE(switch_writes(seven.events).empty());
    EXPECT_EQ(count_calls(seven.events, "qel_turn_switch"), 0);
    // Reads are checked as well as writes, because an equation can depend on a stored switch
    // without ever turning it.
    for (const Event& e : seven.events) {
        if (e.kind == zolmar5_trace::Kind::Read) {
            EXPECT_LT(e.index, model.qel()->offs_sw);
        }
    }
}

/* The checked operations of each piece by function: the counts the
 * sections make, and the first texts of each piece in order. */
TEST_F(InitializationPieces, CheckedOperationsCarryTheirTextsInOrder) {
    const PieceRun six = run_piece(model, piece6);
    ASSERT_EQ(six.status, 0);
    const auto c6 = calls(six.events);
    // Guards the fixed positions used below; indexing a shorter vector would be undefined.
    ASSERT_GE(c6.size(), 5u);
    const std::string t = "temp_00025302 * temp_00025302 + temp_00025303 * temp_00025303 + "
                          "temp_00025304 * temp_00025304";
    // The texts are compared character by character, so even a reordering of the terms in the
    // generated expression fails here.
    EXPECT_EQ(c6[0], std::make_pair(std::string("qel_sqrt_equation"), "sqrt(" + t + ")"));
    EXPECT_EQ(c6[1].first, "qel_sqrt_equation");
    EXPECT_EQ(c6[2], std::make_pair(std::string("qel_divide_equation"),
                                    "temp_00025302 / sqrt(" + t + ")"));
    // Position 3 is the fourth division, counting divisions alone, whereas c6 counts checked calls
    // of every kind.
    EXPECT_EQ(texts_of(six.events, "qel_divide_equation")[3],
              "vehicle.chassis.wheel_3.summary_rho / "
              "vehicle.chassis.wheel_3.forces.verticalDynamics.rho_transition");
    EXPECT_EQ(count_calls(six.events, "qel_asin_equation"), 1);
    EXPECT_EQ(count_calls(six.events, "qel_exp_equation"), 2);
    EXPECT_EQ(count_calls(six.events, "qel_tan_equation"), 4);
    /* The stabilizer's two roots and angles close the piece's square roots
     * and two-argument arc tangents. */
    const auto roots = texts_of(six.events, "qel_sqrt_equation");
    // The size is unsigned, so with fewer than two roots the subtraction below would wrap round to
    // a huge index.
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[roots.size() - 2],
              "sqrt(vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.k1b)");
    EXPECT_EQ(roots.back(),
              "sqrt(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.k1b)");
    EXPECT_EQ(count_calls(six.events, "qel_atan2_equation"), 2);

    const PieceRun seven = run_piece(model, piece7);
    ASSERT_EQ(seven.status, 0);
    for (const char* absent :
         {"qel_asin_equation", "qel_exp_equation", "qel_tan_equation", "qel_atan_equation"}) {
        EXPECT_EQ(count_calls(seven.events, absent), 0) << absent;
    }
    /* Per grid point: two divisions, three sines, one square root, one
     * two-argument arc tangent and one cosine. */
    const auto sines = texts_of(seven.events, "qel_sin_equation");
    // Only sines that name wheel_4 are counted, so sines of other parts of the piece do not
    // disturb the number.
    const int grid_sines = static_cast<int>(
        std::count_if(sines.begin(), sines.end(), [](const std::string& s) {
            return s.find("wheel_4") != std::string::npos;
        }));
    // Three sines at each of 15 grid points.
    EXPECT_EQ(grid_sines, 45);
    const auto atan2s = texts_of(seven.events, "qel_atan2_equation");
    // The 15 grid points account for 15 of these and two more come before the grid. Position 2 is
    // therefore the first grid point, whose text carries the indices [1,1,1].
    ASSERT_EQ(atan2s.size(), 17u);
    EXPECT_EQ(atan2s[2],
              "atan2(vehicle.chassis.wheel_4.contact.resultingContactPoint.geometric."
              "compressionProfile.r1_C_grid[1,1,1], - vehicle.chassis.wheel_4.contact."
              "resultingContactPoint.geometric.compressionProfile.r1_C_grid[3,1,1])");
    const auto divisions = texts_of(seven.events, "qel_divide_equation");
    // The two divisions by a wavelength at each of the 15 points give 30.
    EXPECT_EQ(std::count_if(divisions.begin(), divisions.end(),
                            [](const std::string& s) {
                                return s.find("_wavelength") != std::string::npos;
                            }),
              30);
}

TEST_F(InitializationPieces, BothPiecesReturnZeroAndLeaveThePoolWhereItWas) {
    EXPECT_EQ(model.run(piece6), 0);
    EXPECT_EQ(model.run(piece7), 0);
    /* A second call with unchanged inputs writes the same values. */
    std::vector<double> first(model.z(), model.z() + model.qel()->offs_sw);
    // In this second round piece 6 finds the entries of piece 7 already filled, so a dependence on
    // one of them can show up as a changed value.
    EXPECT_EQ(model.run(piece6), 0);
    EXPECT_EQ(model.run(piece7), 0);
    // The comparison ends at offs_sw, so the switches are left out of it.
    for (int i = 0; i < model.qel()->offs_sw; ++i) {
        // An entry that was NaN after the first round is not compared.
        if (isnan(first[i])) continue;
        // Comparing bits also tells 0.0 from -0.0, which an ordinary comparison treats as equal.
        // The loop stops at the first entry that differs.
        ASSERT_EQ(bits(first[i]), bits(model.z()[i])) << "entry " << i;
    }
}

// Piece 6 computes this rate twice, at 33615 in its second section and at 35452 in its fourth.
// Equal bits require both sums to round alike, so regrouping the terms of just one of them can
// break the test. The steering link's two forms, by contrast, are compared only within a
// tolerance.
TEST_F(InitializationPieces, SecondNearPointRateEqualsTheFirstBitForBit) {
    set(model, 26193, {0.2, -0.1, 0.05});
    set(model, 33428, {1.5, 0.2, -0.1});
    set(model, 33434, {1.2, -0.3, 0.05});
    set(model, 36263, {0.01, 0.3, -0.2});
    ASSERT_EQ(model.run(piece6), 0);
    for (int i = 0; i < 3; ++i) {
        // The inputs above are chosen to make each component nonzero; otherwise two zeros would
        // agree and prove nothing.
        EXPECT_NE(model.at(33615 + i), 0.0);
        EXPECT_EQ(bits(model.at(35452 + i)), bits(model.at(33615 + i))) << i;
    }
}

TEST_F(InitializationPieces, ZeroSpinJointOffsetGivesNegativeZeroSine) {
    set(model, 5049, {0.0});
    ASSERT_EQ(model.run(piece6), 0);
    // With an offset of 0 the three entries are 0.0, -0.0 and 1.0.
    EXPECT_EQ(model.at(31005), 0.0);
    EXPECT_EQ(model.at(31007), 1.0);
    EXPECT_EQ(model.at(31006), 0.0);
    // The equality above accepts either zero, so the sign needs its own check. Negating sin(0)
    // gives -0.0, while writing it as 0 - sin(0) would give +0.0 and fail here.
    EXPECT_TRUE(signbit(model.at(31006)));
    EXPECT_EQ(model.at(22003), 0.0);
}

}  // namespace
}  // namespace zolmar5_test
