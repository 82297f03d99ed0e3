/* Derivative piece 0 as a piece of the derivative sequence: what it writes
 * and in which order, that it reads nothing before writing it, its checked
 * mathematics with the model's texts, its blocks and its compiled-function
 * calls, and its result. */
#include <gtest/gtest.h>
#include <math.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vehicle_and_rear_positions_fixture.h"
#include "qel_array_none.h"

namespace piece0_test {

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// Both uses of this operator rely on plain vector concatenation. The left operand is taken by
// value and returned, so a chain such as a + b + c keeps appending to one growing vector and
// leaves the named section lists unchanged. Order matters, because a + b and b + a describe
// different write sequences.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/* The entries the piece writes between two events, in the model's order.
 * pre_side_flag: the pre value of boolean discrete 0. */
std::vector<int> expected_writes(int pre_side_flag) {
    // The sections between here and the return are concatenated into one exact sequence, so moving
    // a number inside a list changes what is demanded of the piece. State derivatives can be
    // picked out by their low indices: der(0) is 21921, so 21959 to 21961 here are those of states
    // 38 to 40. The last entry, 21922, is der(1), and block 2 is solved straight after it.
    const std::vector<int> body = {
        21921, 34437, 34440, 34439, 22243, 34441, 22238, 34438, 22241, 22244, 32277, 21953,
        32361, 21961, 21959, 31791, 22744, 21960, 31792, 22745, 37614, 31790, 22743, 37615,
        37616, 34250, 32293, 32294, 32295, 37611, 37612, 37613, 32274,
        22239, 22242, 22245, 32278, 21954, 32362, 34251, 32275,
        22240, 22246, 32279, 21955, 32363, 34252, 32276, 32271, 21922};
    // The side flag 37841 is followed at once by its pre value, whose index depends on the
    // runtime's offset and is therefore passed in. Block 1 is solved between 22063 and 22346. What
    // a block solve stores itself is not in these lists: der(47), which block 3 sets, is absent.
    const std::vector<int> driver = {
        22345,                                        // desiredVelocity.y
        32292, 22115, 22066, 22058, 22063,            // tracker inputs
        22346,                                        // desiredVelocityPreview.y
        22064, 22065, 22073, 22062, 22060, 22061, 22072, 22070, 22071, 22056, 22059, 37841,
        pre_side_flag, 22068, 22069, 22067, 22057, 21923};
    // Motor 1 is split in two, with these eight entries ahead of the battery section and the other
    // 19 after it. The expected switch order shows the same split, with motor 1's switch 54 ahead
    // of the pack's 39 and 37.
    const std::vector<int> motor1_request = {31849, 31905, 21939, 32598, 31899, 31904, 31898,
                                             31900};
    const std::vector<int> battery = {31853, 31875, 31870, 32254, 31880, 32178,
                                      31874, 31871, 31881, 32179};
    // This continues motor 1 after the battery. Its two lists hold 27 entries, against 21 for each
    // of motors 4, 3 and 2, the extra six being 31872, 31873, 31876, 31877, 31882 and 31883.
    const std::vector<int> motor1 = {31896, 31901, 31872, 31882, 31877, 31954, 31908,
                                     31873, 31883, 31876, 31956, 31909, 31903, 31897,
                                     31902, 31907, 31911, 31912, 31983};
    // Motors 4, 3 and 2 each keep request and limits in one list with the same pattern of 21
    // entries. The third entry is the state derivative: 21951, 21947 and 21943 are der(30),
    // der(26) and der(22). The descending motor order must agree with the loop over {1, 4, 3, 2}
    // in expected_calls.
    const std::vector<int> motor4 = {31852, 32173, 21951, 32601, 32167, 32172, 32166,
                                     32168, 32164, 32169, 32220, 32176, 32222, 32177,
                                     32171, 32165, 32170, 32175, 32181, 32182, 32250};
    const std::vector<int> motor3 = {31851, 32085, 21947, 32600, 32079, 32084, 32078,
                                     32080, 32076, 32081, 32130, 32088, 32132, 32089,
                                     32083, 32077, 32082, 32087, 32091, 32092, 32160};
    const std::vector<int> motor2 = {31850, 31997, 21943, 32599, 31991, 31996, 31990,
                                     31992, 31988, 31993, 32042, 32000, 32044, 32001,
                                     31995, 31989, 31994, 31999, 32003, 32004, 32072};
    // 31878 is the battery current, a held quotient that block 3 needs in place before it is
    // solved. The next entry the piece writes itself, 22465, comes after that solve. The closing
    // 21924 is der(3).
    const std::vector<int> bus = {31862, 31878, 22465, 22378, 22379, 22380, 22381, 22382, 21924};
    // 22391 to 22393 receive the road coordinates of the body. Then 22385 and 34306 take the two
    // path results and 22386 the lateral deviation, so the path entries depend on the road query
    // having succeeded. 21926 and 21927 at the end are der(5) and der(6).
    const std::vector<int> road = {22329, 22362, 22339, 22372, 22384, 22383, 21925, 22165,
                                   22388, 22166, 22389, 22167, 22390, 22391, 22392, 22393,
                                   22385, 34306, 22386, 22397, 21926, 21927};
    // The right side comes first, then the left. The two sides' entries lie 1202 apart where they
    // correspond, as in 27272 and 26070. The last six entries, 27276 to 27278 and 27273 to 27275,
    // belong to the right side again and stand just ahead of its upper section.
    const std::vector<int> rear_lower = {
        31842, 28411, 27294,
        27272, 37724, 27279, 37725, 27280, 27281, 28436, 27282, 27283, 27284, 28439, 27285,
        27286, 27287, 28442,
        27437, 28433, 28801, 28840, 28463, 28716, 36377,
        31843, 28412, 27295, 28437, 28440, 28443, 27438, 28434, 28802, 28841, 28464, 28717, 36378,
        31844, 28413, 27296, 28438, 28441, 28444, 27439, 28435, 28803, 28842, 28465, 28718, 36379,
        28673, 28672, 28671, 28690, 28688, 28691, 28689, 28692, 28694, 28695, 37739, 28693,
        28697, 28696, 28687, 37737, 37738, 28677, 28680, 28683,
        27219, 26092,
        26070, 37713, 26077, 37714, 26078, 26079, 27244, 26080, 26081, 26082, 27247, 26083,
        26084, 26085, 27250,
        26235, 27241, 28614, 28529, 36367,
        27220, 26093, 27245, 27248, 27251, 26236, 27242, 28615, 28530, 36368,
        27221, 26094, 27246, 27249, 27252, 26237, 27243, 28616, 28531, 36369,
        28486, 28485, 28484, 28503, 28501, 28504, 28502, 28505, 28507, 28508, 37736, 28506,
        28510, 28509, 28500, 37734, 37735, 28490, 28493, 28496,
        27276, 27277, 27278, 27273, 27274, 27275};
    // This is the longer half of the right side: the upper inner joint, the king pin and then the
    // closing joint after it. The calls that go with it in expected_calls are the first pass of
    // the loop over rightLinkage and leftLinkage.
    const std::vector<int> rear_right_upper = {
        27449, 28019, 28390, 27634, 27710, 36309,
        27450, 28020, 28391, 27635, 27711, 36310,
        27451, 28021, 28392, 27636, 27712, 36311,
        27666, 27665, 27664, 27684, 27682, 27685, 27683, 27686, 27688, 27689, 37728, 27687,
        27691, 27690, 27681, 37726, 27669, 37727,
        27670, 27671, 27646, 27672, 27673, 27674, 27649, 27675, 27676, 27677, 27652,
        27643, 27840, 28025, 28052, 27647, 27650, 27653, 27644, 27841, 28026, 28053,
        27648, 27651, 27654, 27645, 27842, 28027, 28054,
        27892, 27889, 27923, 27893, 27890, 27894, 27891, 27905, 27906, 27907, 37729, 27908,
        27909, 27924, 27910, 27925,
        28013, 28399, 28225, 36334, 28014, 28400, 28226, 36335, 28015, 28401, 28227, 36336,
        27967,
        27920, 27921, 27922, 28010, 28011, 28012, 27966,
        27911, 27912, 27913, 28007, 28008, 28009, 27965,
        27984, 27982, 27985, 27983, 27986, 27988, 27989, 37731, 27987, 27991, 27990, 27981,
        27970, 37730,
        27971, 27972, 28424, 27973, 27974, 27975, 28427, 27976, 27977, 27978, 28430,
        28103, 28231, 28252, 28425, 28428, 28431, 28104, 28232, 28253,
        28426, 28429, 28432, 28105, 28233, 28254,
        28135, 28136};
    // The first six entries are the left counterparts of the six that end rear_lower. The rest is
    // not the right side's list shifted by 1202. Where the right writes 27643, 27840, 28025,
    // 28052, the left writes five entries, 26441, 26638, 26830, 26827, 26860. Neither list can be
    // generated from the other.
    const std::vector<int> rear_left_upper = {
        26074, 26075, 26076, 26071, 26072, 26073,
        26247, 26821, 27198, 26432, 26508, 36238,
        26248, 26822, 27199, 26433, 26509, 36239,
        26249, 26823, 27200, 26434, 26510, 36240,
        26464, 26463, 26462, 26482, 26480, 26483, 26481, 26484, 26486, 26487, 37717, 26485,
        26489, 26488, 26479, 37715, 26467, 37716,
        26468, 26469, 26444, 26470, 26471, 26472, 26447, 26473, 26474, 26475, 26450,
        26441, 26638, 26830, 26827, 26860, 26445, 26448, 26451, 26442, 26639, 26831, 26828,
        26861, 26446, 26449, 26452, 26443, 26640, 26832, 26829, 26862,
        26690, 26687, 26691, 26688, 26704, 26692, 26689, 26703, 26705, 37718, 26706, 26708,
        26707, 26709, 26724, 26710, 26725, 26711, 26726,
        26815, 27207, 27033, 36263, 26816, 27208, 27034, 36264, 26817, 27209, 27035, 36265,
        26768,
        26721, 26722, 26723, 26812, 26813, 26814, 26767,
        26718, 26719, 26720, 26809, 26810, 26811, 26766,
        26786, 26784, 26787, 26785, 26788, 26790, 26791, 37721, 26789, 26793, 26792, 26783,
        37719, 26771, 37720,
        26772, 26773, 27232, 26774, 26775, 26776, 27235, 26777, 26778, 26779, 27238,
        26911, 27039, 27060, 27233, 27236, 27239, 26912, 27040, 27061,
        27234, 27237, 27240, 26913, 27041, 27062,
        26943, 26944};
    // The four force elements come in the order of the add_line_force calls in expected_calls.
    // Only the dampers set a state derivative: 21935 is der(14) for the right one and 21933 is
    // der(12) for the left.
    const std::vector<int> line_forces = {
        // rear right damper
        28366, 28357, 28331, 28319, 28367, 28358, 28332, 28320, 28368, 28359, 28333, 28321,
        37733, 28318, 28322,
        35942, 35943, 35944, 33434, 35494, 35495, 35496, 33701, 35482, 35483, 35484, 33698,
        21935, 27289, 27396, 27290, 27397, 35485, 27288, 27395, 35486, 35487, 33700,
        37522, 37523, 37524, 34097, 35569, 35570, 35571, 33775, 37525, 37526, 37527, 34094,
        37519, 37520, 37521, 34091, 34088,
        33487, 33709, 33706, 33708, 34098, 33776, 34095, 34092, 34089,
        33507, 33717, 33714, 33716, 34099, 33777, 34096, 34093, 34090,
        28873, 28875, 36358, 28323, 36359, 28324, 36360, 28361, 28360, 28365, 28395,
        // rear right spring
        28306, 28280, 28268, 28307, 28281, 28269, 28308, 28282, 28270, 28267, 28271, 28420,
        28866, 28867, 36349, 28272, 36350, 28273, 36351, 28310, 28309, 28314, 28389,
        // rear left damper
        27174, 27165, 27139, 27127, 27175, 27166, 27140, 27128, 27176, 27167, 27141, 27129,
        37723, 27126, 27130,
        35287, 35288, 35289, 33433, 35260, 35261, 35262, 33424,
        21933, 26087, 26194, 26088, 26195, 35263, 26086, 26193, 35264, 35265, 33426,
        37513, 37514, 37515, 34085, 35371, 35372, 35373, 33565, 37516, 37517, 37518, 34082,
        37510, 37511, 37512, 34079, 34076,
        33486, 33478, 33480, 34086, 33566, 34083, 34080, 34077,
        33506, 33498, 33500, 34087, 33567, 34084, 34081, 34078,
        28868, 28870, 36289, 27131, 36290, 27132, 36291, 27169, 27168, 27173, 27203,
        // rear left spring
        27114, 27088, 27076, 27115, 27089, 27077, 27116, 27090, 27078, 27075, 27079, 27228,
        28864, 28865, 36280, 27080, 36281, 27081, 36282, 27118, 27117, 27122, 27197};
    // Only the right front linkage appears, and it stops partway through its king pin. That is why
    // expected_calls has no n2_a divisions and no second closing joint for the front.
    const std::vector<int> front_right = {
        31839, 25118, 24007,
        23985, 37682, 23992, 37683, 23993, 23994, 25149, 23995, 23996, 23997, 25152, 23998,
        23999, 24000, 25155,
        24150, 24162, 24738, 25109, 24347, 24423, 36125,
        31840, 25119, 24008, 25150, 25153, 25156, 24151, 24163, 24739, 25110, 24348, 24424, 36126,
        31841, 25120, 24009, 25151, 25154, 25157, 24152, 24164, 24740, 25111, 24349, 24425, 36127,
        24379, 24378, 24377, 24397, 24395, 24398, 24396, 24399, 24401, 24402, 37686, 24400,
        24404, 24403, 24394, 37684, 24382, 37685,
        24383, 24384, 24359, 24385, 24386, 24387, 24362, 24388, 24389, 24390, 24365,
        24356, 24553, 24744, 24771, 24360, 24363, 24366, 24357, 24554, 24745, 24772,
        24361, 24364, 24367, 24358, 24555, 24746, 24773,
        24605, 24602, 24607, 24604, 24606, 24603, 24618, 24619, 24620, 24621, 37687, 24622};
    // The result is the run order of the whole piece. Swapping two operands would make every test
    // that compares against it fail, even though the set of entries stays the same.
    return body + driver + motor1_request + battery + motor1 + motor4 + motor3 + motor2 + bus +
           road + rear_lower + rear_right_upper + rear_left_upper + line_forces + front_right;
}

/* Checked-mathematics texts of the model, by their rules. */
std::string sqrt_of(const std::string& name) { return "sqrt(" + name + ")"; }
std::string cos_of(const std::string& name) { return "cos(" + name + ")"; }
std::string sin_of(const std::string& name) { return "sin(" + name + ")"; }

// A joint of this kind makes just two checked calls, cosine before sine, both on the angle as it
// stands. There is no atan2 because nothing has to be solved for first.
void add_state_joint(Calls& c, const std::string& joint) {
    c.push_back({"qel_cos_equation", cos_of(joint + ".motion.angle")});
    c.push_back({"qel_sin_equation", sin_of(joint + ".motion.angle")});
}

// A closing joint has its angle worked out from a square root and an atan2, and only then are
// cosine and sine taken of it. The four calls depend on each other in this order. Each joint
// therefore adds one sqrt and one atan2 to the totals checked further down.
void add_closing_joint(Calls& c, const std::string& path) {
    c.push_back({"qel_sqrt_equation", sqrt_of(path + ".k1b")});
    c.push_back({"qel_atan2_equation", "atan2(" + path + ".ksin_angle, " + path + ".kcos_angle)"});
    c.push_back({"qel_cos_equation", cos_of(path + ".angle")});
    c.push_back({"qel_sin_equation", sin_of(path + ".angle")});
}

// The rod vector is divided by the rod length, the length of n2_a is taken as a square root, and
// components of n2_a are divided by it. The callers pass the component orders because they differ
// between linkages. The length is passed as text because the model prints either a literal number
// or rod_length. An empty e2_order means that no n2_a division is expected.
void add_king_pin(Calls& c, const std::string& motion, const std::string& length,
                  const std::vector<int>& rod_order, const std::vector<int>& e2_order) {
    for (int i : rod_order) {
        c.push_back({"qel_divide_equation",
                     motion + ".rRod_a[" + std::to_string(i) + "] / (" + length + ")"});
    }
    c.push_back({"qel_sqrt_equation", sqrt_of(motion + ".length2_n2_a")});
    for (int i : e2_order) {
        c.push_back({"qel_divide_equation",
                     motion + ".n2_a[" + std::to_string(i) + "] / " + motion + ".length_n2_a"});
    }
}

// The length of the relative position is a square root of its squared components, and each
// component is then divided by that length. A non-null temp marks an element that also needs the
// rate of change of its length, as the dampers do. A null temp leaves that one division out,
// giving four calls instead of five.
void add_line_force(Calls& c, const std::string& P, const char* temp) {
    const std::string r = P + ".r_rel_0", v = P + "._der_r_rel_0";
    c.push_back({"qel_sqrt_equation", "sqrt(" + r + "[1] * " + r + "[1] + " + r + "[2] * " + r +
                                          "[2] + " + r + "[3] * " + r + "[3])"});
    c.push_back({"qel_divide_equation", r + "[1] / " + P + ".length"});
    if (temp != nullptr) {
        // The rate is the derivative of r·r over twice the square root. The text opens with one
        // bracket, leaves the first term bare and brackets the second and third, for example
        // "(r[1] * v[1] + v[1] * r[1] + (r[2] * ...) + (r[3] * ...)) / (2 * temp)". The model's
        // text is compared character by character, so this uneven bracketing has to stay.
        std::string rate = "(";
        for (int i = 1; i <= 3; ++i) {
            const std::string k = "[" + std::to_string(i) + "]";
            const std::string term = r + k + " * " + v + k + " + " + v + k + " * " + r + k;
            rate += i == 1 ? term : " + (" + term + ")";
        }
        // This division falls between those of components 1 and 2, not after all three, so it
        // cannot be moved out of the middle of the function.
        c.push_back({"qel_divide_equation", rate + ") / (2 * " + temp + ")"});
    }
    c.push_back({"qel_divide_equation", r + "[2] / " + P + ".length"});
    c.push_back({"qel_divide_equation", r + "[3] / " + P + ".length"});
}

/* The runtime calls of the ready vehicle between events (rising ramps,
 * factors at 1, motors at rest on a live bus). */
Calls expected_calls() {
    const std::string phi = "vehicle.chassis.motion.freeMotion.phi";
    const std::string lp = "driverCommands.longitudinalTracker.lpFilter";
    const std::string pd = "driverCommands.longitudinalTracker.pdFilterLP";
    const std::string pack = "vehicle.powertrain.batteryPack";
    // Each pair is the runtime function and the text it is given. A changed operand, bracket or
    // number format shows up as a mismatch at one position. Block solves and the final free call
    // carry an empty text here because the test clears theirs before comparing.
    Calls c = {
        {"qel_cos_equation", cos_of(phi + "3")},
        {"qel_cos_equation", cos_of(phi + "1")},
        {"qel_sin_equation", sin_of(phi + "3")},
        {"qel_sin_equation", sin_of(phi + "2")},
        {"qel_sin_equation", sin_of(phi + "1")},
        {"qel_cos_equation", cos_of(phi + "2")},
        {"qel_solve_block_residual", ""},
        {"qel_divide_equation",
         "desiredVelocity.amplitude * (time - desiredVelocity.T_start) / desiredVelocity.rising"},
        {"qel_divide_equation", "1.0 / " + lp + ".a_end"},
        {"qel_divide_hold_equation", "(- " + lp + ".x[1]) / (- 1.0 / " + lp + ".a_end)"},
        {"qel_solve_block_residual", ""},
        {"qel_divide_equation",
         "desiredVelocityPreview.amplitude * (time - desiredVelocityPreview.T_start) / "
         "desiredVelocityPreview.T_rising"},
        {"qel_divide_equation",
         "(" + lp + ".bb[2] - " + lp + ".d * " + lp + ".a[2]) * " + lp + ".x_scaled[1] / " + lp + ".a_end"},
        {"qel_divide_equation", "1.0 / " + pd + ".a_end"},
        {"qel_divide_hold_equation", "(- " + pd + ".x[1]) / (- 1.0 / " + pd + ".a_end)"},
        {"qel_divide_equation",
         "(" + pd + ".bb[2] - " + pd + ".d * " + pd + ".a[2]) * " + pd + ".x_scaled[1] / " + pd + ".a_end"},
        {"qel_divide_equation", pack + ".core.capacity.Q / " + pack + ".summary.Q_cap"},
        {"qel_divide_equation",
         "min(vehicle.powertrain.initVoltage.v_start / 2, max(0, vehicle.powertrain.initVoltage.v_start - " +
             pack + ".core.ngs * " + pack + ".core.vCellMin)) / max(1.0E-15, " + pack +
             ".summary.core_R_max_dch[1,1])"},
        {"qel_divide_equation",
         "max(0, " + pack + ".core.ngs * " + pack +
             ".core.vCellMax - vehicle.powertrain.initVoltage.v_start) / max(1.0E-15, " + pack +
             ".summary.core_R_max_dch[1,1])"},
    };
    // The motors follow the order in which their entries are written, 1, 4, 3, 2. Each makes one
    // checked division by the bus voltage, whose magnitude is kept at 1.0E-15 or more so that a
    // dead bus does not give a zero denominator.
    for (int m : {1, 4, 3, 2}) {
        c.push_back({"qel_divide_equation",
                     "vehicle.powertrain.motor" + std::to_string(m) +
                         ".core.limits.power / max(abs(vehicle.powertrain.initVoltage.v), 1.0E-15)"});
    }
    // This is the third and last held quotient. It gives the battery current in entry 31878, and
    // the block solve that follows it is block 3.
    c.push_back({"qel_divide_hold_equation", "(- " + pack + ".core.summary.v_drop) / (- (- " + pack +
                                                 ".summary.core_R_max_dch[1,1]))"});
    c.push_back({"qel_solve_block_residual", ""});

    // The lower joints and the stabilizer joints of both sides come before any upper joint. The
    // loop below then finishes the right side completely before it starts the left.
    const std::string rear = "vehicle.chassis.rearSuspension.";
    add_state_joint(c, rear + "rightLinkage.lowerInnerJoints");
    add_closing_joint(c, rear + "stabilizer.rightLinkage.revolute.motion");
    add_state_joint(c, rear + "leftLinkage.lowerInnerJoints");
    add_closing_joint(c, rear + "stabilizer.leftLinkage.revolute.motion");
    for (const char* side : {"rightLinkage", "leftLinkage"}) {
        const std::string group = rear + side + ".steerAndUpperJoints";
        const std::string motion = group + ".kingPin.motion";
        // The two sides differ in text only at the king pin. The right prints its rod length as a
        // number and divides n2_a components 2 then 3, while the left prints rod_length and
        // divides 3 then 2. Component 1 has no checked division on either side.
        const bool right = std::string(side) == "rightLinkage";
        add_closing_joint(c, group + ".upperInnerJoints.motion");
        add_king_pin(c, motion,
                     right ? "0.28071337695236404 + " + motion + ".s"
                           : motion + ".rod_length + " + motion + ".s",
                     {1, 2, 3}, right ? std::vector<int>{2, 3} : std::vector<int>{3, 2});
        add_closing_joint(c, group + ".kingPin.motion2");
    }
    // Dampers pass the name of the temporary that stands in the rate's denominator, and springs
    // pass nullptr. The temporaries' numbers are part of the model's text and differ between the
    // sides.
    add_line_force(c, rear + "rightLinkage.damper.lineForce", "temp_00123715");
    add_line_force(c, rear + "rightLinkage.spring.lineForce", nullptr);
    add_line_force(c, rear + "leftLinkage.damper.lineForce", "temp_00123704");
    add_line_force(c, rear + "leftLinkage.spring.lineForce", nullptr);

    const std::string front = "vehicle.chassis.frontSuspension.rightLinkage";
    add_state_joint(c, front + ".lowerInnerJoints");
    add_closing_joint(c, front + ".steerAndUpperJoints.upperInnerJoints.motion");
    const std::string fmotion = front + ".steerAndUpperJoints.kingPin.motion";
    // The front rod components are divided in the order 1, 3, 2, unlike the rear's 1, 2, 3. The
    // empty list ends the sequence at the square root for n2_a.
    add_king_pin(c, fmotion, "0.4736032094485847 + " + fmotion + ".s", {1, 3, 2}, {});
    // The runtime's free call comes once, after all the mathematics, so it must stay the last
    // entry.
    c.push_back({"qel_dynamic_function_free", ""});
    return c;
}

/* Events of the ready vehicle between events, after an event evaluation
 * has set its switches. */
Events ready_between_events(Piece0& p) {
    p.vehicle_ready();
    p.at_event();
    // EXPECT is used because the ASSERT macros need a function returning void, and this one
    // returns the events. A failed run is therefore reported, but the caller still goes on with
    // what was traced.
    EXPECT_EQ(p.run(), 0) << p.model().text();
    p.between_events();
    // The event run above has already logged its block solves. Without this clearing, the callers
    // would find two passes, 2, 1, 3, 2, 1, 3, where they expect one.
    Piece0::block_calls().clear();
    Events events;
    EXPECT_EQ(p.run_traced(&events), 0) << p.model().text();
    return events;
}

TEST(DerivativePiece0, WritesItsEntriesOnceInTheModelsOrder) {
    Piece0 p;
    Events events = ready_between_events(p);
    const std::vector<int> expected = expected_writes(p.qel()->offs_pre_boolean_d);
    // The expected list is checked for duplicates first. Once it is known to hold distinct
    // indices, the equality below proves both the order and that each entry is written just once.
    EXPECT_EQ(std::set<int>(expected.begin(), expected.end()).size(), expected.size());
    EXPECT_EQ(zolmar5_test::writes(events), expected);
}

/* The state derivatives it sets: states 0..6, 12, 14, 18, 22, 26, 30,
 * 32..34 and 38..40 (block 3 sets that of state 47). */
TEST(DerivativePiece0, SetsItsStateDerivatives) {
    Piece0 p;
    Events events = ready_between_events(p);
    std::set<int> derivatives;
    for (int i : zolmar5_test::writes(events)) {
        // Writes outside the range of the 56 state derivatives are dropped and the rest are turned
        // into state numbers, for example 21939 into 18. A set is compared, so this test says
        // nothing about order, which the test above covers.
        if (i >= der(0) && i <= der(55)) derivatives.insert(i - der(0));
    }
    EXPECT_EQ(derivatives, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 12, 14, 18, 22, 26, 30, 32, 33,
                                          34, 38, 39, 40}));
}

/* Only the divide-hold targets are read before their write: the value of
 * the last evaluation is what a 0/0 falls back on. */
TEST(DerivativePiece0, ReadsNothingBeforeItWritesItExceptHeldQuotients) {
    Piece0 p;
    Events events = ready_between_events(p);
    // The three targets belong to the three qel_divide_hold_equation calls and stand in the same
    // order: lpFilter's scaled state, pdFilterLP's, then the battery current. A further index here
    // would mean that the piece uses a value left over from an earlier evaluation.
    EXPECT_EQ(zolmar5_test::reads_before_write(events), (std::vector<int>{22063, 22060, 31878}));
}

TEST(DerivativePiece0, ChecksItsMathematicsWithTheModelsTextsInOrder) {
    Piece0 p;
    Events events = ready_between_events(p);
    Calls calls = zolmar5_test::calls(events);
    for (auto& call : calls) {
        // The texts of these two calls are not part of what is tested. They are blanked so that
        // only the position of the call counts.
        if (call.first == "qel_solve_block_residual" || call.first == "qel_dynamic_function_free") {
            call.second.clear();
        }
    }
    const Calls expected = expected_calls();
    // The sizes must agree before the loop indexes both vectors with the same i, so this one has
    // to be an ASSERT.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], expected[i]) << "call " << i;
    }
    /* seven closing joints, three king pins, four line forces */
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_sqrt_equation"), 14);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_atan2_equation"), 7);
}

/* Blocks 2, 1 and 3 at their places: block 2 after the body section and
 * before desiredVelocity.y, block 1 right before desiredVelocityPreview.y,
 * block 3 between the battery current and the metered current. */
TEST(DerivativePiece0, SolvesBlocksTwoOneThreeAtTheirPlaces) {
    Piece0 p;
    Events events = ready_between_events(p);
    // The trace is replayed while remembering the latest entry written, and that index is noted at
    // each solve. It pins down a solve's place from the left, and the fixed write order then tells
    // which entry comes next. A solve before any write would be noted as -1.
    std::vector<int> written_before_solve;
    int last_write = -1;
    for (const zolmar5_trace::Event& e : events) {
        if (e.kind == zolmar5_trace::Kind::Write) last_write = e.index;
        if (e.kind == zolmar5_trace::Kind::Call && std::string(e.name) == "qel_solve_block_residual") {
            written_before_solve.push_back(last_write);
        }
    }
    EXPECT_EQ(written_before_solve, (std::vector<int>{21922, 22063, 31878}));
    EXPECT_EQ(Piece0::block_calls().front(), 2);
    std::vector<int> order;
    for (int b : Piece0::block_calls()) {
        // The log can hold the same block several times running, so neighbouring repeats are
        // merged: 2, 2, 1, 3, 3 becomes 2, 1, 3. A block that came back after another one would
        // still appear twice and fail the comparison.
        if (order.empty() || order.back() != b) order.push_back(b);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

/* A failed block solve is ORed into the result; the other blocks are
 * solved and every statement still runs. */
TEST(DerivativePiece0, FailedBlockTwoStillSolvesOneAndThree) {
    Piece0 p;
    p.vehicle_ready();
    p.fail_block(2);
    Events events;
    // Only a nonzero result is required, since the failure is combined with the other statuses and
    // its exact value is not the point. The comparison of all writes below shows that the failure
    // does not cut the run short.
    EXPECT_NE(p.run_traced(&events), 0);
    EXPECT_EQ(zolmar5_test::writes(events), expected_writes(p.qel()->offs_pre_boolean_d));
    std::vector<int> order;
    for (int b : Piece0::block_calls()) {
        if (order.empty() || order.back() != b) order.push_back(b);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

/* ---- switches ---- */

/* The switches an event evaluation of the ready vehicle turns, in order:
 * each source its period pair, its start switch and (in its rising phase)
 * only its rising switch; the dead zone above its upper limit (switch 3
 * stays); the pack's factors at their full branches (40 and 38 stay);
 * each motor its first voltage switch of each set (the bus is live) and
 * the whole of both power chains (no bound and no battery limit hold). */
std::vector<int> expected_event_switches() {
    // These 13 come before the motors: 174 to 177 for desiredVelocity, 172, 173, 180 and 181 for
    // its preview, then the tracker, motor 1's 54 and the pack's 39 and 37. Motor 1 adds 14 more
    // and each other motor 15, which makes 72 in all.
    std::vector<int> s = {174, 175, 176, 177, 172, 173, 180, 181, 2, 6, 54, 39, 37};
    // Each motor turns its first switch, one for each of the two voltage sets, and then two runs
    // of six consecutive switches. with_request is false for motor 1 because its first switch, 54,
    // is already in the list ahead of the pack's.
    auto motor = [&s](int mech, int max, int min, int power, int current, bool with_request) {
        if (with_request) s.push_back(mech);
        s.push_back(max);
        s.push_back(min);
        for (int k = 0; k < 6; ++k) s.push_back(power + k);
        for (int k = 0; k < 6; ++k) s.push_back(current + k);
    };
    motor(54, 48, 51, 63, 57, false);
    motor(150, 144, 147, 159, 153, true);
    motor(122, 116, 119, 131, 125, true);
    motor(94, 88, 91, 103, 97, true);
    return s;
}

// Traced writes are turned into switch numbers from 0 to 259, keeping their order and any repeats.
// A switch turned twice would therefore show up as an extra element.
std::vector<int> switches_written(const Events& events) {
    std::vector<int> out;
    for (int i : zolmar5_test::writes(events)) {
        if (i >= sw(0) && i < sw(260)) out.push_back(i - sw(0));
    }
    return out;
}

// The two flags are doubles, as in the runtime's structure, and are set directly, so that each can
// be tried alone and with values other than 0 and 1.
struct FlagCase {
    const char* label;
    double at_initial, at_event;
    bool turns;
};

class SwitchFrame : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SwitchFrame, TurnsTheReachableSwitchesOnlyAtInitialTimeOrEvents) {
    const FlagCase& c = GetParam();
    Piece0 p;
    p.vehicle_ready();
    p.at(160) = -1e9; /* dead zone's upper limit: the controller output is above it */
    p.qel()->atInitial = c.at_initial;
    p.qel()->atEvent = c.at_event;
    Events events;
    EXPECT_EQ(p.run_traced(&events), 0) << p.model().text();
    const std::vector<int> turned = switches_written(events);
    EXPECT_EQ(turned, c.turns ? expected_event_switches() : std::vector<int>{});
    // Every switch write should come from one of the two turn functions. Equal totals show that no
    // switch is stored without such a call and that no call goes without a write.
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch") +
                  zolmar5_test::count_calls(events, "qel_turn_switch_time"),
              (int)turned.size());
    if (c.turns) {
        EXPECT_EQ(p.at(sw(177)), 1.0);  /* rising */
        EXPECT_EQ(p.at(sw(2)), 1.0);
        EXPECT_EQ(p.at(sw(39)), 1.0);
        EXPECT_EQ(p.at(sw(37)), 1.0);
        EXPECT_EQ(p.at(sw(54)), 1.0);
        // Switch 68 is the last of motor 1's first run of six, 63 + 5.
        EXPECT_EQ(p.at(sw(68)), 1.0);   /* motor 1: a live bus */
    }
}

// The NaN case fixes that the event flag is tested for being different from zero. NaN differs from
// zero, so it counts as an event, whereas a test such as "greater than zero" would miss it.
INSTANTIATE_TEST_SUITE_P(
    Flags, SwitchFrame,
    ::testing::Values(FlagCase{"between_events", 0.0, 0.0, false},
                      FlagCase{"event", 0.0, 1.0, true},
                      FlagCase{"event_nan", 0.0, NAN, true},
                      FlagCase{"initial", 1.0, 0.0, true}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.label); });

/* Between events a switch keeps its value although its indicator crossed:
 * the outputs follow the frozen branch. */
TEST(DerivativePiece0, SwitchesStayFrozenBetweenEvents) {
    Piece0 p;
    p.vehicle_ready();
    p.at_event();
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(sw(177)), 1.0);
    std::vector<double> before(260);
    for (int n = 0; n < 260; ++n) before[n] = p.at(sw(n));
    /* time moves past the end of the ramp and the pack nearly empties */
    p.between_events();
    // The ramp starts at 5 and lasts 5, so it ends at 10. At time 12 a freshly decided branch
    // would give the plateau value of 15, while the frozen ramp runs on to 15 * 7 / 5 = 21. The
    // two results differ clearly, which is what makes the check below meaningful.
    p.at(kTime) = 12.0;
    p.at(22021) = 1000.0;
    ASSERT_EQ(p.run(), 0);
    for (int n = 0; n < 260; ++n) EXPECT_EQ(p.at(sw(n)), before[n]) << "switch " << n;
    EXPECT_EQ(p.at(22345), 15.0 * 7.0 / 5.0); /* still the ramp, past its end */
    EXPECT_EQ(p.at(31875), 1.0);              /* still the full discharge factor */
}

/* ---- compiled functions ---- */

struct Record {
    // A record holds copies of an array's shape and elements, so it stays valid after the call has
    // returned and the caller has reused or released its storage.
    int num_dims, num_elems, size0;
    std::vector<double> values;
};
struct RoadCall {
    Record in;
    double cp;
    void* road;
};
struct PathCall {
    // The wrapper fills this struct by position, and three of the fields are doubles. The order
    // here is s, spare, L, table, while the function takes the table before L, so reordering the
    // fields can mix up values without a compile error.
    double s, spare, L;
    void* table;
    Record out;
};
// These recorders are shared by all runs in the program, because each call to the wrapped
// functions adds to them whichever test made it. A test that reads them has to reset them first.
int g_max_calls = 0;
std::vector<RoadCall> g_road_calls;
std::vector<PathCall> g_path_calls;

Record recorded(const qel_array_t* a) {
    // A missing size array is recorded as -1, which no real extent can equal, and missing data as
    // an empty vector. A badly shaped record thus fails a comparison instead of crashing the
    // recorder.
    return {a->num_dims, a->num_elems, a->size != nullptr ? a->size[0] : -1,
            a->var != nullptr ? std::vector<double>(a->var, a->var + a->num_elems)
                              : std::vector<double>{}};
}

}  // namespace
}  // namespace piece0_test

extern "C" {
// With the linker's wrap option, calls to a symbol go to its __wrap_ version and the __real_ name
// reaches the function itself. The names contain the mangled C++ symbol, so extern "C" is needed
// to keep them from being mangled again. The compiler cannot check these declarations against the
// real functions: the parameter types must match those encoded in the name, such as P5qel_tdd for
// a qel_t pointer and two doubles.
double __real__Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd(
    qel_t* qel, double a, double b);
void __real__Z47func_Tarmacor_Grounds_External_OpenCRG_sG_def67P5qel_tP12_qel_array_tdPvS2_(
    qel_t* qel, qel_array_t* r, double cp, void* road, qel_array_t* out);
void __real__Z30func_Zolmar5_ground_rP_G_def41P5qel_tddPvdP12_qel_array_t(
    qel_t* qel, double s, double spare, void* table, double L, qel_array_t* out);

double __wrap__Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd(
    qel_t* qel, double a, double b) {
    ++piece0_test::g_max_calls;
    return __real__Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd(
        qel, a, b);
}
void __wrap__Z47func_Tarmacor_Grounds_External_OpenCRG_sG_def67P5qel_tP12_qel_array_tdPvS2_(
    qel_t* qel, qel_array_t* r, double cp, void* road, qel_array_t* out) {
    // The input is recorded before the real call, so the test sees the position as the piece
    // passed it in, and a query that fails is still recorded.
    piece0_test::g_road_calls.push_back({piece0_test::recorded(r), cp, road});
    __real__Z47func_Tarmacor_Grounds_External_OpenCRG_sG_def67P5qel_tP12_qel_array_tdPvS2_(
        qel, r, cp, road, out);
}
void __wrap__Z30func_Zolmar5_ground_rP_G_def41P5qel_tddPvdP12_qel_array_t(
    qel_t* qel, double s, double spare, void* table, double L, qel_array_t* out) {
    // Here the real function runs first, because the record of interest is the output array it
    // fills. Recording earlier would capture whatever the array held before.
    __real__Z30func_Zolmar5_ground_rP_G_def41P5qel_tddPvdP12_qel_array_t(qel, s, spare, table, L,
                                                                            out);
    piece0_test::g_path_calls.push_back({s, spare, L, table, piece0_test::recorded(out)});
}
}

namespace piece0_test {
namespace {

TEST(DerivativePiece0, CallsItsCompiledFunctionsWithShapedRecords) {
    Piece0 p;
    p.vehicle_ready();
    p.at(22009) = 3.0, p.at(22010) = -1.5, p.at(22011) = 0.4; /* body position */
    p.at(10076) = 0.25;                                         /* body frame offset x */
    // Earlier runs have left their calls in the shared recorders, so they are emptied just before
    // the single run that is counted.
    g_max_calls = 0;
    g_road_calls.clear();
    g_path_calls.clear();
    ASSERT_EQ(p.run(), 0) << p.model().text();

    EXPECT_EQ(g_max_calls, 7);
    ASSERT_EQ(g_road_calls.size(), 1u);
    const RoadCall& road = g_road_calls[0];
    EXPECT_EQ(road.in.num_dims, 1);
    EXPECT_EQ(road.in.num_elems, 3);
    EXPECT_EQ(road.in.size0, 3);
    // The body stands unrotated, so the frame offset adds directly to x: 3.0 + 0.25 = 3.25, with y
    // and z passed on unchanged.
    EXPECT_EQ(road.in.values, (std::vector<double>{3.25, -1.5, 0.4}));
    EXPECT_EQ(road.cp, p.at(21680));
    // The handle is compared by address. This shows that the piece passes the instance's own
    // object from slot 1, and the path table further down is checked the same way against slot 5.
    EXPECT_EQ(road.road, p.qel()->ext_objs[1]);

    /* no road object: the flat-ground answer (0, 0, z) */
    EXPECT_EQ(p.at(22391), 0.0);
    EXPECT_EQ(p.at(22392), 0.0);
    EXPECT_EQ(p.at(22393), 0.4);
    ASSERT_EQ(g_path_calls.size(), 1u);
    const PathCall& path = g_path_calls[0];
    EXPECT_EQ(path.s, 0.0);
    EXPECT_EQ(path.spare, p.at(21519));
    EXPECT_EQ(path.L, -1.0);
    EXPECT_EQ(path.table, p.qel()->ext_objs[5]);
    EXPECT_EQ(path.out.num_dims, 1);
    EXPECT_EQ(path.out.num_elems, 2);
    EXPECT_EQ(path.out.size0, 2);
    EXPECT_EQ(p.at(22385), path.out.values[0]);
    EXPECT_EQ(p.at(34306), 0.5);
    /* lateral deviation from the path: 0.5 - v */
    EXPECT_EQ(p.at(22386), 0.5);
    EXPECT_EQ(p.at(der(5)), 0.25 * p.at(196));
}

/* The body's position on the road: its road coordinates; off the road the
 * evaluation fails with the road's message instead of working at (0, 0). */
TEST(DerivativePiece0, RoadThatCannotLocateTheBodyFailsTheEvaluation) {
    Piece0 p;
    p.vehicle_ready();
    p.use_road(short_road_file());
    p.at(22009) = 4.0, p.at(22010) = 1.0, p.at(22011) = 0.5;
    // The first run is on the road and must succeed, giving back (4, 1, 0.5). It shows that the
    // road file is loaded and usable, so the failure that follows comes from the position alone.
    ASSERT_EQ(p.run(), 0) << p.model().text();
    EXPECT_EQ(p.at(22391), 4.0);
    EXPECT_EQ(p.at(22392), 1.0);
    EXPECT_EQ(p.at(22393), 0.5);

    // The log is cleared so that the messages checked below can only come from the second run.
    p.model().clear_log();
    p.at(22009) = 50.0;
    // The first run left 4.0 in this entry. Planting 7.0 lets the last check tell an untouched
    // entry from one that was written again, whether with a new coordinate or with 0.
    p.at(22391) = 7.0;
    EXPECT_EQ(p.run(), -1);
    EXPECT_TRUE(p.model().logged("ModelicaError")) << p.model().text();
    EXPECT_TRUE(p.model().logged("Unable to find SG for x,y,z (50.000,  1,0.500) in function sg"))
        << p.model().text();
    EXPECT_EQ(p.at(22391), 7.0); /* the query's results are not stored */
}

}  // namespace
}  // namespace piece0_test
