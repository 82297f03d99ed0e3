/* Values that the model's data writes out: whole sample columns of L, all of
 * A21 and A22, the entries of A12 outside the chassis' angular acceleration,
 * the selections on either side of their tests, and the steering shaft's
 * rate entries. Each is compared with the double that its written form
 * gives for the same variable vector. */
#include <math.h>
#include <string.h>

#include <functional>

#include "values_fixture.h"

namespace {

using namespace torn_values_test;

using Z = const double*;
// One expected entry: part is an index of the fixture's enum (L, A12, A21, A22) and k a position
// in that part's value array in compressed column order, so k is neither a row nor a column. A
// change of the sparsity pattern moves these positions even if no formula changes.
struct Written {
    int part, k;
    // Takes the model's variable vector when the test runs, not when the list is built. Forms that
    // are literals ignore their argument.
    std::function<double(Z)> value;
};

// A single rounded division. The forms below keep their sums, products and quotients in a fixed
// grouping, because the comparison is by bits and an algebraically equal rearrangement can round
// differently.
double q(double n, double d) { return n / d; }

/* Loop-closure angle: the derivative of atan2 of the sine and cosine terms
 * by the second derivative of one of them (lead: c, or -s). */
double angle(double lead, double c, double s) {
    // Q is the squared length of the pair (c, s). With both at zero, the quotient below is 0/0 and
    // the result NaN.
    const double Q = c * c + s * s;
    // Algebraically this is -lead / Q, but the common factors stay in so that the rounding is the
    // same. For lead = c = 1 and s = 1, Q is 2 and the quotient (4 * 2) / (4 * 4) = 0.5, so the
    // result is -0.5.
    return -q((Q * Q) * (lead * Q), (Q * Q) * (Q * Q));
}
double root(double t) {
    // With a = 2t the result is -a^3 / a^4, which equals -1 / (2t) before rounding. For t = 2, a
    // is 4 and 64 / 256 gives -0.25; t = 0 gives NaN through 0/0.
    const double a = t + t;
    return -q((a * a) * a, (a * a) * (a * a));
}

// The list is built at the first call and shared afterwards. Its order groups related entries and
// does not follow k, so a new entry can stand anywhere as long as its part and k are right.
const std::vector<Written>& written() {
    static const std::vector<Written> w = {
        /* L, column 0 and 1: the first link's axis term and a chassis point. */
        {L, 0, [](Z) { return 1.0; }},
        {L, 1, [](Z) { return -1.0; }},
        {L, 2, [](Z) { return 1.0; }},
        {L, 3, [](Z z) { return -z[22238]; }},
        {L, 4, [](Z z) { return -z[22239]; }},
        {L, 5, [](Z z) { return -z[22240]; }},
        {L, 14, [](Z) { return -1.0; }},
        {L, 24, [](Z) { return -1.0; }},
        /* Rod and frame quotients of the front-left king pin. */
        {L, 125, [](Z z) { return -q(z[23407], z[10140] + z[10613]); }},
        {L, 126, [](Z z) { return -q(-z[23409], z[10140] + z[10613]); }},
        {L, 592, [](Z z) { return -q(z[23963], z[10140] + z[10613]); }},
        {L, 593, [](Z z) { return -q(z[23960], z[10140] + z[10613]); }},
        {L, 594, [](Z z) { return -q(z[23957], z[10140] + z[10613]); }},
        {L, 424, [](Z z) { return root(z[37675]); }},
        {L, 429, [](Z z) { return angle(z[23205], z[23205], z[23206]); }},
        {L, 431, [](Z z) { return angle(-z[23206], z[23205], z[23206]); }},
        {L, 626, [](Z z) {
             // p is the sum that multiplies n in the numerator below, with its two products
             // written in opposite factor order, which does not change their rounding.
             const double n = z[23424], p = 0.028500000000000015 * z[23429] + z[23428] * 0.00958;
             // This reduces to -p / n: for n = 2 and p = 3 it is -(4 * 6) / (4 * 4) = -1.5.
             // Cancelling the powers of n would save work but could change the last bit.
             return -q((n * n) * (n * p), (n * n) * (n * n));
         }},
        {L, 920, [](Z z) { return -z[371] * z[22241]; }},
        /* Column 372 of the rear stabilizer's right link. */
        {L, 1621, [](Z) { return 1.0; }},
        {L, 1622, [](Z z) { return -z[28794]; }},
        {L, 1623, [](Z z) { return z[28793]; }},
        {L, 1624, [](Z z) { return -z[28792]; }},
        {L, 1609, [](Z z) { return -q(-z[18969] * z[28784], z[28784] * z[28784]); }},
        {L, 1800, [](Z z) { return -q(z[26690], z[10154] + z[11627]); }},
        {L, 1801, [](Z z) { return -q(-z[26692], z[11627] + z[10154]); }},
        {L, 2769, [](Z z) { return -q(z[28436], 0.28071337695236404 + z[10160]); }},
        {L, 2798, [](Z z) {
             // The same uncancelled quotient as for value 626, here with a single product in place
             // of p; it reduces to -0.0166 * z[27913] / l.
             const double l = z[27908];
             return -q((l * l) * (l * (0.016600000000000004 * z[27913])), (l * l) * (l * l));
         }},
        /* Column 808: fixed-rotation constants stored as literals. */
        {L, 3445, [](Z) { return -1.0; }},
        {L, 3446, [](Z z) { return z[14020]; }},
        {L, 3449, [](Z z) { return -z[14019]; }},
        {L, 3452, [](Z) { return 0.9996573249755573; }},
        {L, 3453, [](Z) { return 0.026176589480742682; }},
        {L, 3454, [](Z) { return -0.0001370615545569644; }},
        {L, 2813, [](Z) { return -0.0712470499879093; }},
        {L, 2814, [](Z) { return -0.997458699830735; }},
        {L, 2818, [](Z) { return 0.9974586998307351; }},
        {L, 2819, [](Z) { return -0.07124704998790932; }},
        /* Column 809. */
        {L, 3455, [](Z) { return -1.0; }},
        {L, 3456, [](Z z) { return -z[14021]; }},
        {L, 3458, [](Z z) { return -z[11939]; }},
        {L, 3459, [](Z z) { return z[14019]; }},
        {L, 3462, [](Z) { return -0.026176948307873208; }},
        {L, 3463, [](Z) { return 0.9996436219202884; }},
        {L, 3464, [](Z) { return -0.005234169597385679; }},
        /* Column 894: the steer link's t_ia_a[2]. */
        {L, 3748, [](Z z) {
             // Inside this lambda, L is a local length that hides the enumerator L used to open
             // the entry. A is a linear combination whose coefficient of z[28157], -0.026, comes
             // back as the factor in the quotient below.
             const double A = (-0.333 * z[28158]) + (z[28157] * -0.026), L = 0.3340134727821619;
             // The first quotient reduces to -0.026 / (A * L). In the second term the product is
             // formed first and then divided by L, unlike in value 3751, where the division comes
             // first.
             return q((A * L) * -0.026, (L * A) * (A * L)) * z[28153] - (z[28154] * z[28156]) / L;
         }},
        {L, 3751, [](Z z) {
             const double A = (-0.333 * z[28158]) + (z[28157] * -0.026), L = 0.3340134727821619;
             // d takes the place that L alone has in value 3748. In the second term below the
             // quotient is rounded before it is multiplied by z[28156], so the two entries cannot
             // share one helper without risking different bits.
             const double d = z[10162] + L;
             return z[28153] * q((A * d) * -0.026, (d * A) * (A * d)) -
                    q(z[28154], L + z[10162]) * z[28156];
         }},
        {L, 3754, [](Z) { return -1.0; }},
        {L, 4851, [](Z z) { return root(z[37717]); }},
        /* Column 1297 and the scaled rotation triple of column 1570. */
        {L, 5236, [](Z z) { return -z[13830]; }},
        {L, 5237, [](Z z) { return z[13828]; }},
        {L, 5248, [](Z) { return -0.9996436219202884; }},
        {L, 5250, [](Z) { return 0.005235963831419592; }},
        {L, 5266, [](Z z) { return -z[17419]; }},
        {L, 6261, [](Z z) { return -z[17387] * z[26450]; }},
        {L, 6263, [](Z z) { return -z[17387] * z[26444]; }},
        {L, 6486, [](Z z) { return q(z[26707], z[11627]) * -z[26709]; }},
        {L, 6489, [](Z z) { return q(z[26707], z[10154] + z[11627]) * -z[26711]; }},
        {L, 6492, [](Z) { return -1.0; }},
        /* Column 1828 of the front-right lower arm. */
        {L, 7171, [](Z z) { return z[15147]; }},
        {L, 7172, [](Z z) { return -z[15146]; }},
        {L, 7177, [](Z z) { return -q(-z[24606], z[10146] + 0.4736032094485847); }},
        {L, 7178, [](Z z) { return -q(z[24607], 0.4736032094485847 + z[10146]); }},
        {L, 7180, [](Z z) { return -z[24638]; }},
        /* Column 2331 (hub through the fixed rotation) and 2588 (king pin). */
        {L, 9239, [](Z) { return -1.0; }},
        {L, 9240, [](Z z) { return z[12881]; }},
        {L, 9245, [](Z z) { return -z[10509]; }},
        {L, 9246, [](Z) { return 0.9999619230641713; }},
        {L, 9248, [](Z) { return -4.569182424308481e-05; }},
        {L, 10131, [](Z z) {
             // The grouping of this three-term sum matters: the last two products are added first,
             // and floating-point addition is not associative.
             const double A = (-0.0008000000000000022 * z[23430]) +
                              ((z[23428] * -0.028500000000000015) + (0.00958 * z[23429]));
             // Here L is a variable of the model, not a literal as in the steer link's entries,
             // and c repeats the coefficient of z[23428] in A. The first quotient below reduces to
             // c / (A * L).
             const double L = z[10613], c = -0.028500000000000015;
             return (z[23425] * q((A * L) * c, (L * A) * (A * L))) - (q(z[23425], L) * z[23428]);
         }},
        {L, 10387, [](Z z) { return angle(z[25647], z[25647], z[25648]); }},
        /* Columns 2709, 3097 and 3099. */
        {L, 10597, [](Z) { return -1.0; }},
        {L, 10599, [](Z z) { return z[23963]; }},
        {L, 10602, [](Z z) { return -z[17142]; }},
        {L, 12117, [](Z) { return -0.395; }},
        {L, 12121, [](Z) { return 0.191; }},
        {L, 12124, [](Z z) { return -z[11287]; }},
        {L, 12129, [](Z z) { return z[25332]; }},
        {L, 12130, [](Z z) { return (z[25336] * z[25338]) + (z[25335] * z[25333]); }},
        {L, 12132, [](Z z) { return (z[25338] * z[25338]) + (z[25335] * z[25335]); }},
        /* Columns 3311, 3373 and the steering shaft's normalisation. */
        {L, 12707, [](Z) { return -0.49987091777247145; }},
        {L, 12708, [](Z) { return 0.8634134034251778; }},
        {L, 12709, [](Z) { return -0.0681642160598824; }},
        {L, 12867, [](Z) { return 1.0; }},
        {L, 12868, [](Z z) { return -z[12615]; }},
        {L, 12869, [](Z z) { return z[12614]; }},
        {L, 13310, [](Z z) {
             // s is the divisor of the normalisation, t its double and u its square. The powers of
             // t and u below cancel on paper but are kept for their rounding.
             const double s = z[25316], t = s + s, u = s * s, x = z[25437];
             // q1 reduces to x / s: for s = 2 and x = 1, t is 4 and (16 * (2 * 4)) / (16 * 16) =
             // 0.5.
             const double q1 = q((t * t) * ((x + x) * t), (t * t) * (t * t));
             // The quotient reduces to (s - q1 * x) / s^2. Continuing with s = 2, x = 1 and q1 =
             // 0.5, u is 4 and (16 * (1.5 * 4)) / 256 = 0.375, which is then scaled by -z[21462].
             return q((u * u) * ((s - q1 * x) * u), (u * u) * (u * u)) * -z[21462];
         }},
        {L, 13311, [](Z z) {
             const double s = z[25316], t = s + s, u = s * s, x = z[25437];
             const double q1 = q((t * t) * ((x + x) * t), (t * t) * (t * t));
             // The companion entry for the other component: the term s is absent because x does
             // not stand in that component's numerator. With s = 2, x = 1 and z[25438] = 1 the
             // quotient is (16 * (-0.5 * 4)) / 256 = -0.125.
             return q((u * u) * ((-z[25438] * q1) * u), (u * u) * (u * u)) * -z[21462];
         }},
        /* A12: the entries outside columns 2 to 4 and 21, and samples. */
        {A12, 0, [](Z z) { return z[25474]; }},
        {A12, 4, [](Z) { return -0.44721359549995787; }},
        {A12, 6, [](Z z) { return -z[12721]; }},
        {A12, 9, [](Z z) { return -z[10346]; }},
        {A12, 37, [](Z) { return 0.05; }},
        {A12, 115, [](Z z) { return -q(-z[28137], 0.3340134727821619 + z[10162]); }},
        {A12, 161, [](Z z) { return -q(-z[24856], 0.31136794953880526 + z[10148]); }},
        {A12, 217, [](Z) { return -0.04999999999999999; }},
        {A12, 436, [](Z) { return 0.04999999999999999; }},
        {A12, 439, [](Z) { return -0.894427190999916; }},
        {A12, 635, [](Z) { return 0.8634134034251778; }},
        {A12, 666, [](Z) { return 1.0; }},
        {A12, 667, [](Z z) { return -z[6463] * z[22244]; }},
        {A12, 678, [](Z) { return -1.0; }},
        {A12, 686, [](Z z) { return -z[9928]; }},
        {A12, 697, [](Z) { return 1.0; }},
        {A12, 699, [](Z z) { return -z[25438]; }},
        {A12, 709, [](Z z) { return -z[25437]; }},
        {A12, 714, [](Z z) { return (z[25336] * z[25337]) + (z[25334] * z[25333]); }},
        {A12, 715, [](Z z) { return (z[25337] * z[25337]) + (z[25334] * z[25334]); }},
        {A12, 717, [](Z) { return 1.0; }},
        {A12, 679, [](Z z) { return -z[7604]; }},
        /* A22, whole. */
        {A22, 0, [](Z) { return 0.894427190999916; }},
        {A22, 1, [](Z z) { return -z[25330]; }},
        {A22, 2, [](Z z) { return -z[25378]; }},
        {A22, 3, [](Z z) { return z[25367]; }},
        {A22, 4, [](Z z) { return -z[25360]; }},
        {A22, 5, [](Z z) { return z[13426]; }},
        {A22, 6, [](Z z) { return z[13425]; }},
        {A22, 7, [](Z z) { return -z[25332]; }},
        {A22, 8, [](Z z) { return z[13423]; }},
        {A22, 9, [](Z z) { return z[13422]; }},
        {A22, 10, [](Z z) { return -z[25331]; }},
        {A22, 11, [](Z z) { return -z[25380]; }},
        {A22, 12, [](Z z) { return z[25369]; }},
        {A22, 13, [](Z z) { return -z[25362]; }},
    };
    return w;
}

/* A21 outside residual 9, whole: (value index, sign, entry or 0 for the
 * constant). */
struct A21Entry {
    int k;
    double sign;
    // Zero serves as the mark for a constant, so an entry that is z[0] itself could not be written
    // in this table.
    int entry;
    // Index of a second variable when the value is a product, otherwise 0. A row with a factor is
    // compared with the negated product whatever its sign field says, so such rows must carry -1
    // to read correctly.
    int factor;
};
// The indices run from 0 to 79 and from 87 to 93. The gap, 80 to 86, is residual 9, whose values
// depend on a guard and are checked in the steering shaft test.
constexpr A21Entry kA21[] = {
    {0, 1, 0, 0},      {1, 1, 0, 0},      {2, 1, 0, 0},      {3, 1, 0, 0},
    {4, 1, 0, 0},      {5, 1, 0, 0},      {6, 1, 0, 0},      {7, -1, 14522, 0},
    {8, -1, 14523, 0}, {9, -1, 14521, 0}, {10, 1, 12368, 0}, {11, -1, 12366, 0},
    {12, 1, 15903, 0}, {13, 1, 15904, 0}, {14, 1, 15905, 0}, {15, -1, 14446, 0},
    {16, -1, 14447, 0}, {17, -1, 14445, 0}, {18, 1, 12328, 0}, {19, -1, 12326, 0},
    {20, 1, 13529, 0}, {21, 1, 13530, 0}, {22, 1, 13531, 0}, {23, -1, 14370, 0},
    {24, -1, 14371, 0}, {25, -1, 14369, 0}, {26, 1, 12288, 0}, {27, -1, 12286, 0},
    {28, -1, 14294, 0}, {29, -1, 14295, 0}, {30, -1, 14293, 0}, {31, 1, 12248, 0},
    {32, -1, 12246, 0}, {33, -1, 7655, 22241}, {34, -1, 7655, 22242}, {35, -1, 7655, 22243},
    {36, -1, 0, 0},    {37, -1, 25375, 0}, {38, 1, 25364, 0}, {39, 1, 0, 0},
    {40, -1, 25376, 0}, {41, 1, 25365, 0}, {42, -1, 25377, 0}, {43, 1, 25366, 0},
    {44, -1, 0, 0},    {45, 1, 0, 0},     {46, 1, 0, 0},     {47, 1, 15131, 0},
    {48, 1, 15132, 0}, {49, 1, 15133, 0}, {50, 1, 0, 0},     {51, 1, 12721, 0},
    {52, 1, 12722, 0}, {53, 1, 12723, 0}, {54, 1, 0, 0},     {55, 1, 0, 0},
    {56, -1, 25379, 0}, {57, 1, 25368, 0}, {58, -1, 25361, 0}, {59, -1, 0, 0},
    {60, 1, 0, 0},     {61, 1, 0, 0},     {62, 1, 0, 0},     {63, 1, 0, 0},
    {64, 1, 0, 0},     {65, 1, 0, 0},     {66, 1, 0, 0},     {67, 1, 0, 0},
    {68, -1, 0, 0},    {69, 1, 0, 0},     {70, 1, 0, 0},     {71, 1, 0, 0},
    {72, 1, 0, 0},     {73, 1, 0, 0},     {74, 1, 0, 0},     {75, 1, 0, 0},
    {76, 1, 0, 0},     {77, 1, 0, 0},     {78, 1, 0, 0},     {79, 1, 0, 0},
    {87, -1, 0, 0},    {88, 1, 0, 0},     {89, 1, 0, 0},     {90, 1, 0, 0},
    {91, 1, 0, 0},     {92, 1, 0, 0},     {93, 1, 0, 0},
};

// Compares bit patterns, not numbers: a difference in the last bit fails, and so does 0.0 against
// -0.0, which == would accept. Several expectations below rely on that to tell a negated zero from
// a plain one.
void expect_same(double actual, double expected, const char* what, int k) {
    EXPECT_EQ(memcmp(&actual, &expected, sizeof(double)), 0)
        << what << "[" << k << "] = " << actual << ", written " << expected;
}

TEST(TornWrittenValues, EveryWrittenValueIsTheDoubleItsFormGives) {
    // The argument false picks the simulation system's block; the initialization block is not
    // examined in these tests.
    BlockModel model(false);
    model.prepare(11);
    // All four parts are fetched once, before the written forms are evaluated, so both sides read
    // the same variable vector.
    const std::vector<Part> parts = model.parts();
    // Indexed by w.part, so the order has to stay that of the fixture's enum.
    const char* names[4] = {"L", "A12", "A21", "A22"};
    for (const Written& w : written())
        expect_same(parts[w.part].values[w.k], w.value(model.z()), names[w.part], w.k);
    for (const A21Entry& e : kA21) {
        double v = e.entry == 0 ? e.sign : e.sign * model.z()[e.entry];
        // Replaces the value from the line above for product rows; value 33, for example, is
        // -z[7655] * z[22241].
        if (e.factor != 0) v = -model.z()[e.entry] * model.z()[e.factor];
        expect_same(parts[A21].values[e.k], v, "A21", e.k);
    }
    // The sizes tie the lists to the pattern: 94 values are the indices 0 to 93, and the 14 of A22
    // are all in the written list. A new nonzero fails here even if it leaves the earlier values
    // in place.
    EXPECT_EQ(parts[A21].values.size(), 94u);
    EXPECT_EQ(parts[A22].values.size(), 14u);
}

/* Four sign selections and the threshold of a loop-closure angle solution
 * (front-left upper inner joint: flag z[21909], guard entry z[23203]). */
TEST(TornWrittenValues, SelectionsTakeTheirBranchForEveryFlag) {
    BlockModel model(false);
    model.prepare(12);
    double* z = model.z();
    struct Case {
        double flag, guard;
        double sign; /* the sign that flag 0 (not 1) gives the first selection */
        // Expected value 422: -1 while the guard exceeds 1e-12, and a negative zero otherwise.
        double threshold;
    };
    // The first three cases vary the flag at a fixed guard, the last three the guard at flag 0.
    // Only a flag of exactly 1 flips the signs, so NaN behaves like 0. The threshold is strict:
    // 1e-12 itself gives -0.0 and 1.0000001e-12 gives -1, while a NaN guard fails the comparison
    // and also gives -0.0.
    const Case cases[] = {{0.0, 1.0, 1.0, -1.0},       {1.0, 1.0, -1.0, -1.0},
                          {NAN, 1.0, 1.0, -1.0},       {0.0, 1e-12, 1.0, -0.0},
                          {0.0, 1.0000001e-12, 1.0, -1.0}, {0.0, NAN, 1.0, -0.0}};
    for (const Case& c : cases) {
        // The flag and guard overwrite what prepare left; the other inputs stay, so differences
        // between cases come from these two entries alone.
        z[21909] = c.flag;
        z[23203] = c.guard;
        const std::vector<double> v = model.parts()[L].values;
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << ", guard " << c.guard);
        expect_same(v[414], c.sign * z[23202], "L", 414);
        expect_same(v[417], -c.sign * z[23202], "L", 417);
        expect_same(v[422], c.threshold, "L", 422);
        // These two selections have opposite signs: flag 0 gives -z[23198] and z[23199], flag 1
        // gives z[23198] and -z[23199].
        expect_same(v[426], c.sign > 0 ? -z[23198] : z[23198], "L", 426);
        expect_same(v[427], c.sign > 0 ? z[23199] : -z[23199], "L", 427);
    }
}

/* The steering column: with the torque mode (z[21884] = 1) the command is
 * the iteration variable itself; otherwise the filter, whose derivative
 * keeps its zero terms. */
TEST(TornWrittenValues, SteeringColumnEntriesFollowTheTorqueMode) {
    BlockModel model(false);
    model.prepare(13);
    double* z = model.z();
    // NaN is included because it is not equal to 1 and must therefore select the filter, as 0
    // does.
    for (double flag : {1.0, 0.0, (double)NAN}) {
        z[21884] = flag;
        const std::vector<Part> p = model.parts();
        const bool torque = flag == 1.0;
        SCOPED_TRACE(flag);
        expect_same(p[L].values[12616], 1.0, "L", 12616);
        // The mode exchanges these two entries: torque gives -1 and -0.0, the filter -0.0 and -1.
        // The inactive one is a stored negative zero, not a missing entry, because the sparsity
        // pattern is the same in both modes.
        expect_same(p[A12].values[718], torque ? -1.0 : -0.0, "A12", 718);
        expect_same(p[A12].values[719], torque ? -0.0 : -1.0, "A12", 719);
    }
    z[21884] = 0.0;
    // Shows that the filter's zero terms are really evaluated: zero times infinity is NaN, whereas
    // a derivative with the term dropped would leave value 718 at -0.0.
    z[6148] = INFINITY;
    EXPECT_TRUE(isnan(model.parts()[A12].values[718]));
}

/* Residual 9 (the steering shaft): inside the range of its guard the
 * coefficient over the root term, by two divisions that are not
 * simplified; outside it zeros, and 1 for its own torn variable. */
TEST(TornWrittenValues, SteeringShaftRateEntriesFollowTheirGuard) {
    BlockModel model(false);
    model.prepare(14);
    double* z = model.z();
    // Small entries keep the first evaluation inside the guard's range.
    for (int i : {25413, 25414, 25415, 25401, 25402}) z[i] = 0.3;
    z[25403] = 0.5;  /* q_3[3], the coefficient of value 80 */
    z[37828] = 0.8;  /* temp_00123884 */
    std::vector<double> v = model.parts()[A21].values;
    // Simplified, the value would be -0.5 / 0.8 = -0.625. The two separate divisions round to the
    // neighbouring double just below that in magnitude, which is what the bitwise comparison
    // expects.
    expect_same(v[80], -0.6249999999999999, "A21", 80);
    expect_same(v[86], 1.0, "A21", 86);
    for (int i : {25413, 25414, 25415, 25401, 25402, 25403}) z[i] = 1.0; /* u = 3 > 1 */
    v = model.parts()[A21].values;
    for (int k = 80; k <= 85; ++k) expect_same(v[k], -0.0, "A21", k);
    expect_same(v[86], 1.0, "A21", 86);
    // The entries are still outside the guard's range, yet a zero root term turns them into NaN:
    // their zeros, and the 1 of value 86, also pass through the divisions.
    z[37828] = 0.0;
    // Drops earlier messages so that the count below covers one evaluation only: seven entries
    // with two divisions each make 14 warnings.
    model.clear_log();
    v = model.parts()[A21].values;
    for (int k = 80; k <= 86; ++k) EXPECT_TRUE(isnan(v[k])) << k;
    /* one warning per division; the long texts span more than one line */
    EXPECT_EQ(model.count("<DivideByZero category"), 14) << model.text();
}

}  // namespace
