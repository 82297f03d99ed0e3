/* The right rear linkage's entries are generated from the left linkage's
 * through the entry map. Checked against the left and right columns of
 * each group's tables, and by running both linkages: the right writes the
 * twins of what the left writes, in the same order, and reads the twins of
 * what the left reads, save the values it holds as numbers. */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Zolmar5_equ/derivatives_rear_joint_loads.h"
#include "Zolmar5_equ/derivatives_rear_linkage_instances.h"
#include "joint_forces_fixture.h"

namespace {

using zolmar5::joint_forces::kNoTwin;
using zolmar5::joint_forces::right_twin;
using zolmar5_test::Zolmar5Model;

/* left first entry, right first entry, number of consecutive entries */
struct Twin {
    // A row stands for the pairs left + k and right + k with k from 0 to count - 1. For example
    // {26101, 27303, 14} pairs 26101 to 26114 with 27303 to 27316. A row can only span entries
    // whose distance to the twin stays the same.
    int left, right, count;
};

/* The group tables' left and right columns, written and read entries. */
const Twin kLowerArmAndUpright[] = {
    {26069, 27271, 1}, {26101, 27303, 14}, {26145, 27347, 3}, {26121, 27323, 3}, {33425, 33699, 1},
    {33479, 33707, 1}, {33499, 33715, 1}, {32496, 32537, 3}, {26124, 27326, 3}, {26133, 27335, 9},
    {26142, 27344, 3}, {26151, 27353, 3}, {26175, 27377, 3}, {26154, 27356, 3}, {33518, 33722, 1},
    {33520, 33724, 1}, {33522, 33726, 1}, {32499, 32540, 3}, {26157, 27359, 3}, {26163, 27365, 9},
    {26172, 27374, 3}, {26181, 27383, 3}, {26208, 27410, 3}, {26184, 27386, 3}, {33524, 33728, 1},
    {33526, 33730, 1}, {33528, 33732, 1}, {32502, 32543, 3}, {26187, 27389, 3}, {26196, 27398, 9},
    {26205, 27407, 3}, {26214, 27416, 3}, {26261, 27463, 9}, {36538, 36568, 3}, {26253, 27455, 4},
    {36535, 36565, 3}, {26257, 27459, 4}, {26270, 27472, 3}, {26285, 27487, 3}, {26288, 27490, 3},
    {37780, 37790, 2}, {26291, 27493, 6}, {36230, 36301, 6}, {26297, 27499, 6}, {26303, 27505, 6},
    {32505, 32546, 6}, {26318, 27520, 12}, {26342, 27544, 6}, {26351, 27553, 12}, {26423, 27625, 9},
    /* inputs */
    {21934, 21936, 1}, {26115, 27317, 3}, {26095, 27297, 3}, {22238, 22238, 9}, {27244, 28436, 9},
    {26193, 27395, 3}, {26092, 27294, 3}, {26235, 27437, 3}, {26821, 28019, 3}, {33426, 33700, 1},
    {33480, 33708, 1}, {33500, 33716, 1}, {35269, 35491, 3}, {35266, 35488, 3}, {35323, 35515, 3},
    {35320, 35512, 3}, {35335, 35527, 3}, {35332, 35524, 3}, {26279, 27481, 3}, {26273, 27475, 3},
    {26238, 27440, 6}, {27232, 28424, 9}, {26312, 27514, 3}, {26453, 27655, 3}, {27229, 28421, 3},
    {35344, 35536, 3}, {33530, 33734, 1}, {33534, 33738, 1}, {33538, 33742, 1}, {33531, 33735, 1},
    {33535, 33739, 1}, {33539, 33743, 1}, {35347, 35539, 3},
    /* parameters */
    {11376, 13935, 6}, {13543, 15924, 3}, {13550, 15931, 3}, {11416, 11875, 3}, {13575, 15976, 3},
    {13639, 15879, 3}, {15567, 17461, 3}, {15580, 17503, 3}, {15593, 17516, 3}, {15564, 17458, 3},
    {15577, 17500, 3}, {15590, 17513, 3}, {7816, 8354, 9}, {7844, 8382, 9}, {7872, 8410, 9},
    {2654, 3495, 3}, {2709, 3550, 3}, {2764, 3605, 3}, {11451, 13950, 9}, {11430, 11889, 3},
    {13656, 11902, 3}, {13669, 14000, 3}, {7927, 8456, 9}, {7958, 8487, 9}, {2854, 3698, 3},
    {2909, 3750, 3}, {11559, 11973, 3}, {13721, 14052, 3},
};
// The distance to the twin is not constant even within the group: 26465 lies 1202 below its twin,
// 26824 lies 1198 below and 26830 only 1195. The same distance therefore cannot be assumed for a
// new row, and both columns have to be looked up.
const Twin kUpperArm[] = {
    {26465, 27667, 2}, {26499, 27701, 6}, {26511, 27713, 1}, {26652, 27854, 9}, {36544, 36574, 3},
    {26644, 27846, 4}, {36541, 36571, 3}, {26648, 27850, 4}, {26661, 27863, 6}, {26667, 27869, 3},
    {37782, 37792, 2}, {26670, 27872, 6}, {36244, 36315, 3}, {26676, 27878, 3},
    {26539, 27741, 3}, {26515, 27717, 3}, {33592, 33808, 1}, {33596, 33812, 1}, {33600, 33816, 1},
    {32512, 32553, 3}, {26518, 27720, 3}, {26527, 27729, 9}, {26536, 27738, 3}, {26545, 27747, 3},
    {26569, 27771, 3}, {26548, 27750, 3}, {33603, 33819, 1}, {33605, 33821, 1}, {33607, 33823, 1},
    {32515, 32556, 3}, {26551, 27753, 3}, {26557, 27759, 9}, {26566, 27768, 3}, {26575, 27777, 3},
    {26602, 27804, 3}, {26578, 27780, 3}, {33609, 33825, 1}, {33611, 33827, 1}, {33613, 33829, 1},
    {32518, 32559, 3}, {26581, 27783, 3}, {26590, 27792, 9}, {26599, 27801, 3}, {26608, 27810, 3},
    /* inputs */
    {26444, 27646, 9}, {26587, 27789, 3}, {26441, 27643, 3}, {33591, 33807, 1}, {33595, 33811, 1},
    {33599, 33815, 1}, {26508, 27710, 3}, {26830, 28025, 3}, {26505, 27707, 3}, {26629, 27831, 3},
    {26824, 28022, 3}, {26479, 27681, 1}, {32511, 32552, 1}, {35392, 35596, 6}, {35407, 35611, 6},
    {35419, 35623, 6},
    /* parameters */
    {13763, 16018, 9}, {8029, 8552, 1}, {15659, 17541, 3}, {15666, 17548, 3}, {15683, 17565, 3},
    {15690, 17572, 3}, {15754, 17636, 3}, {17365, 18847, 3}, {17378, 18860, 3}, {17391, 18873, 3},
    {17362, 18844, 3}, {17375, 18857, 3}, {17388, 18870, 3}, {8045, 8568, 9}, {8073, 8596, 9},
    {8101, 8624, 9}, {3105, 3940, 3}, {3160, 3995, 3}, {3215, 4050, 3}, {11621, 12017, 3},
};
// Ranges may overlap, within the table and with other groups, as long as they agree. The row from
// 26730 with 12 entries already pairs 26739 with 27938, which a later row states again, and 26824
// also appears among the upper arm's inputs.
const Twin kKingPin[] = {
    {26679, 27881, 3}, {26730, 27929, 12}, {32524, 32565, 3}, {26739, 27938, 3}, {26745, 27944, 12},
    {26763, 27962, 3}, {26769, 27968, 2}, {26842, 28034, 6}, {36547, 36577, 3}, {26848, 28040, 12},
    {37784, 37794, 2}, {26863, 28055, 6}, {36550, 36580, 6}, {26869, 28061, 3}, {34325, 34331, 3},
    {26872, 28064, 6}, {34488, 34500, 6},
    /* inputs */
    {26279, 27481, 6}, {26824, 28022, 3}, {26836, 28028, 3}, {26693, 27895, 1}, {26687, 27889, 3},
    {26712, 27914, 3}, {26193, 27395, 3}, {26809, 28007, 9}, {33428, 33772, 1}, {33482, 33773, 1},
    {33502, 33774, 1}, {35431, 35647, 3}, {26783, 27981, 1}, {32527, 32568, 1}, {26860, 28052, 3},
    /* parameters */
    {13794, 14071, 3}, {13791, 14068, 3}, {8154, 8674, 9}, {3284, 4116, 3}, {8175, 8692, 1},
};
// In the 26878 to 27212 region the twins lie a steady 1192 higher. The input 22743 is its own
// twin: both linkages read the same three entries there, so the map must return them unchanged.
const Twin kSteerLink[] = {
    {26878, 28070, 3}, {34494, 34506, 6}, {26881, 28073, 6}, {32528, 32569, 3}, {26890, 28082, 15},
    {37786, 37796, 4}, {26914, 28106, 6}, {26926, 28118, 3}, {26982, 28174, 6}, {26991, 28183, 6},
    {32534, 32575, 3}, {27006, 28198, 15}, {27042, 28234, 6}, {36556, 36586, 9}, {27048, 28240, 12},
    {37788, 37798, 2}, {27063, 28255, 9}, {34328, 34334, 3}, {27072, 28264, 3},
    /* inputs */
    {27036, 28228, 3}, {27210, 28402, 6}, {26946, 28138, 1}, {26940, 28132, 3}, {26967, 28159, 3},
    {26911, 28103, 3}, {27060, 28252, 3}, {22743, 22743, 3}, {35464, 35668, 3}, {27024, 28216, 9},
    {27000, 28192, 3}, {27033, 28225, 3}, {33430, 33891, 1}, {33483, 33892, 1}, {33503, 33893, 1},
    {35476, 35680, 3}, {27039, 28231, 3}, {27207, 28399, 3},
    /* parameters */
    {13828, 14089, 3}, {8211, 8719, 9}, {3319, 4145, 3}, {13861, 14118, 6}, {8261, 8767, 9},
    {3349, 4175, 3},
};
// The parameter rows are split where the distance changes: 8291 is 505 below its twin and 8295 is
// 504 below. Likewise 3390 is 825 below and 3402 is 824 below, with 3401, an entry without a twin,
// between those two ranges.
const Twin kSpringDamper[] = {
    {27082, 28274, 6}, {27104, 28296, 10}, {27098, 28290, 3}, {27101, 28293, 3}, {36286, 36355, 3},
    {27095, 28287, 3}, {27091, 28283, 4}, {27133, 28325, 6}, {28871, 28876, 1}, {27155, 28347, 10},
    {27149, 28341, 3}, {27152, 28344, 3}, {36295, 36364, 3}, {27146, 28338, 3}, {27142, 28334, 4},
    /* inputs */
    {27076, 28268, 6}, {27075, 28267, 1}, {27228, 28420, 1}, {27088, 28280, 3}, {27174, 28366, 3},
    {27127, 28319, 6}, {27126, 28318, 1}, {27139, 28331, 3},
    /* parameters */
    {10158, 10164, 2}, {8291, 8796, 1}, {8295, 8799, 1}, {3390, 4215, 7}, {3402, 4226, 7},
};

// Expands each table row into single entries and asks the map for every one, so a wrong distance
// in the middle of a range is found as well. A failure names the group and the left entry.
TEST(EntryMap, GivesTheRightTwinOfEveryLeftEntryOfTheGroupTables) {
    struct Group {
        const char* name;
        const Twin* twins;
        size_t n;
    };
    // The lengths come from sizeof, so rows added to a table are picked up by themselves. A new
    // table is tested only after it gets a line here.
    const Group groups[] = {
        {"lower arm and upright", kLowerArmAndUpright, sizeof kLowerArmAndUpright / sizeof(Twin)},
        {"upper arm", kUpperArm, sizeof kUpperArm / sizeof(Twin)},
        {"king pin", kKingPin, sizeof kKingPin / sizeof(Twin)},
        {"steer link", kSteerLink, sizeof kSteerLink / sizeof(Twin)},
        {"spring and damper", kSpringDamper, sizeof kSpringDamper / sizeof(Twin)},
    };
    for (const Group& g : groups) {
        for (size_t i = 0; i < g.n; ++i) {
            for (int k = 0; k < g.twins[i].count; ++k) {
                EXPECT_EQ(right_twin(g.twins[i].left + k), g.twins[i].right + k) << g.name << ": " << g.twins[i].left + k;
            }
        }
    }
}

/* The values the right linkage holds as numbers, and the king pin's extra
 * torque, which it takes as zero. */
TEST(EntryMap, LeavesTheValuesTheRightHoldsAsNumbersWithoutATwin) {
    // The gap also shows in the numbering: left entries 26830 to 26832 pair with 28025 to 28027,
    // and 26836 pairs with 28028. Nothing is left on the right for 26833 to 26835, so the map has
    // to answer kNoTwin and not a neighbouring entry.
    for (int left : {3296, 3297, 3298, 3401, 10099, 10101, 10102, 10104, 13659, 13661, 13825, 13827, 15775, 15777,
                     17406, 17408, 26833, 26835}) {
        EXPECT_EQ(right_twin(left), kNoTwin) << left;
    }
}

// Runs the left linkage in the order lower arm, upper arm, king pin, steer link, spring and
// damper. The first four calls belong to piece 13 and the last two to piece 14, with the steer
// link split into head and tail. The order matters because the writes are compared in sequence.
// The int result gives it the form run_traced takes.
int left_linkage(qel_t* qel) {
    derivatives_13_rear_left_lower_arm(qel);
    derivatives_13_rear_left_upper_arm(qel);
    derivatives_13_rear_left_king_pin(qel);
    derivatives_13_rear_left_steer_link_head(qel);
    derivatives_14_rear_left_steer_link_tail(qel);
    derivatives_14_rear_left_spring_damper(qel);
    return 0;
}
// Keeps the same order of groups as left_linkage, with the steer link as a single call. A
// different order here would break the comparison of the writes even if each value were right.
int right_linkage(qel_t* qel) {
    derivatives_14_rear_right_lower_arm(qel);
    derivatives_14_rear_right_upper_arm(qel);
    derivatives_14_rear_right_king_pin(qel);
    derivatives_14_rear_right_steer_link(qel);
    derivatives_14_rear_right_spring_damper(qel);
    return 0;
}

TEST(EntryMap, TheRightLinkageWritesAndReadsTheTwinsOfTheLeftLinkages) {
    Zolmar5Model model{3};
    joint_forces_test::prepare_inputs(model);
    std::vector<zolmar5_trace::Event> left, right;
    // Both linkages run on the same model after one preparation of the inputs, the left one first,
    // and each gets its own trace.
    ASSERT_EQ(model.run_traced(left_linkage, &left), 0);
    ASSERT_EQ(model.run_traced(right_linkage, &right), 0);

    /* Writes: twin for twin, in order; the right adds
     * steerLink.external_torque[1] before the joint-1 force's magnitude. */
    std::vector<int> expected;
    for (int i : zolmar5_test::writes(left)) {
        // The extra write goes in ahead of the twin of 27042. The expected sequence therefore has
        // 28213 directly followed by 28234 at that place.
        if (i == 27042) expected.push_back(28213);
        expected.push_back(right_twin(i));
    }
    EXPECT_EQ(zolmar5_test::writes(right), expected);
    // The fixed totals guard the comparison above, which would also pass if both traces were
    // empty. The right has one more because of the single extra write.
    EXPECT_EQ(zolmar5_test::writes(left).size(), 624u);
    EXPECT_EQ(zolmar5_test::writes(right).size(), 625u);

    /* Reads: the twins of the left's inputs that have one, and the two
     * torque terms of the right-only statement; not the king pin's first
     * rod-direction rate and the first row of its motion frame, which meet
     * only the right's zero first components. */
    std::set<int> twins;
    // Reads are compared as sets, since the two sides need not read in the same order or equally
    // often. Left inputs without a twin are dropped here and looked at separately at the end.
    for (int i : zolmar5_test::inputs(left)) {
        if (right_twin(i) != kNoTwin) twins.insert(right_twin(i));
    }
    // 27914 is the twin of 26712, and 28007 to 28009 are the twins of 26809 to 26811. The left
    // reads them, but the right has no use for them, so they must not be expected.
    for (int i : {27914, 28007, 28008, 28009}) twins.erase(i);
    // No row of the group tables leads to these two entries, so they are added by hand.
    twins.insert(28115);
    twins.insert(27661);
    const std::vector<int> r = zolmar5_test::inputs(right);
    const std::set<int> right_inputs(r.begin(), r.end());
    // The two loops check inclusion in both directions, which together means equal sets, and each
    // names the entry that is too many or missing.
    for (int i : right_inputs) EXPECT_TRUE(twins.count(i)) << "the right reads " << i;
    for (int i : twins) EXPECT_TRUE(right_inputs.count(i)) << "the right does not read " << i;

    /* The left reads every value the right holds as a number. */
    const std::vector<int> l = zolmar5_test::inputs(left);
    const std::set<int> left_inputs(l.begin(), l.end());
    // Nine of the eighteen entries tested above for having no twin. Because the loop over the
    // left's inputs skips such entries silently, this check confirms that the left really reads
    // them.
    for (int i : {3296, 3401, 10099, 10102, 13659, 13825, 15775, 17406, 26833}) {
        EXPECT_TRUE(left_inputs.count(i)) << i;
    }
}

}  // namespace
