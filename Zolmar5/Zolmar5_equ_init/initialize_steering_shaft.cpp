/* Initialization piece 0: the steering shaft between its frames a and b.
 *
 * The shaft's direction r_rel_ab / s, oriented by two signs that the two
 * initial switches fix once, gives the first rows of T_2 and T_3; the
 * joint at frame a is described by p_2, the one at frame b by q_3, and
 * the steering column's angle by asin(p_2 . q_3). Frame b is a fixed
 * rotation of the body with rows c, d and e (c a constant direction).
 * The rates differentiate the same chain once more. */
#include "initialize_front_left_forms.h"

#define SHAFT "vehicle.chassis.frontSuspension.steering.steeringShaft."
#define SHAFT_LENGTH_ROOT                                                                   \
    "sqrt(" SHAFT "r_rel_ab[1] * " SHAFT "r_rel_ab[1] + " SHAFT "r_rel_ab[2] * " SHAFT      \
    "r_rel_ab[2] + " SHAFT "r_rel_ab[3] * " SHAFT "r_rel_ab[3])"

namespace zolmar5 {
namespace init01 {

namespace {

/* Shaft quantities (frame a components unless said otherwise). */
enum {
    kRelAB = 25437,        /* r_rel_ab */
    kDerRelAB = 34256,     /* its rate */
    kLength = 25316,       /* s */
    kDirection = 21447,    /* fixed: r_rel_ab / s */
    kCWorld = 25450,       /* direction c, world */
    kDWorld = 25453,       /* direction d, world */
    kEWorld = 25456,       /* direction e, world */
    kCInA = 21450,         /* fixed: direction c in frame a */
    kSign1 = 21462,
    kSign2 = 21463,
    kT2 = 25330,           /* first row of T_2 */
    kT3 = 25339,           /* first row of T_3 */
    kN4 = 25360,
    kDInA = 25407,
    kN4xD = 25422,
    kBisector2 = 25357,
    kK = 25404,
    kJ = 25416,
    kQ3 = 25401,
    kP2 = 25413,
    kN12 = 25354,          /* n_12[1], n_12[2] */
    kPlanar = 25396,       /* (-n_12[2], n_12[1]) / length */
    kWa = 25483,           /* body angular velocity in frame a */
};

/* Directions c and d of frame b in body components; c is a constant. */
constexpr double kC[3] = {-0.8634134034251778, 0.0681642160598824, 0.49987091777247145};

/* The world image of a body direction, component j. */
double world_image(const zvec& z, int direction, int j) { return column_dot(z, kBody, j, direction); }
double world_image_of_c(const zvec& z, int j) {
    return (kC[0] * z[at(kBody, 1, j)] + kC[1] * z[at(kBody, 2, j)]) + kC[2] * z[at(kBody, 3, j)];
}

/* Sign of an initial switch: +1 only when the switch is on. */
double sign_of(double sw) { return sw == 1.0 ? 1.0 : -1.0; }

/* The unit vector of the temporaries t, its length stored first. */
struct normalised {
    int t, length, unit;
    const char* root;
    const char* divide[3];
};
double unit_component(qel_t* qel, const zvec& z, const normalised& n, int k) {
    return qel_divide_equation(qel, z[n.t + k - 1], z[n.length], n.divide[k - 1]);
}
void unit_length(qel_t* qel, const zvec& z, const normalised& n) {
    z[n.length] = qel_sqrt_equation(qel, dot(z, n.t, n.t), n.root);
}

#define ROOT3(a, b, c) "sqrt(" a " * " a " + " b " * " b " + " c " * " c ")"
constexpr normalised kP2Unit = {34393, 37695, kP2,
                                ROOT3("temp_00008209", "temp_00008210", "temp_00008211"),
                                {"temp_00008209 / temp_00123676", "temp_00008210 / temp_00123676",
                                 "temp_00008211 / temp_00123676"}};
constexpr normalised kBisector2Unit = {
    34402, 37700, kBisector2, ROOT3("temp_00008404", "temp_00008405", "temp_00008406"),
    {"temp_00008404 / temp_00123681", "temp_00008405 / temp_00123681",
     "temp_00008406 / temp_00123681"}};
constexpr normalised kKUnit = {34405, 37701, kK,
                               ROOT3("temp_00008431", "temp_00008432", "temp_00008433"),
                               {"temp_00008431 / temp_00123682", "temp_00008432 / temp_00123682",
                                "temp_00008433 / temp_00123682"}};
constexpr normalised kJUnit = {34408, 37702, kJ,
                               ROOT3("temp_00008458", "temp_00008459", "temp_00008460"),
                               {"temp_00008458 / temp_00123683", "temp_00008459 / temp_00123683",
                                "temp_00008460 / temp_00123683"}};

/* Component k of r_rel_ab / s with a fresh root of the squares. */
const char* const kDirectionText[3] = {
    SHAFT "r_rel_ab[1] / " SHAFT_LENGTH_ROOT,
    SHAFT "r_rel_ab[2] / " SHAFT_LENGTH_ROOT,
    SHAFT "r_rel_ab[3] / " SHAFT_LENGTH_ROOT,
};
void fixed_direction(qel_t* qel, const zvec& z, int k) {
    const double root = qel_sqrt_equation(qel, dot(z, kRelAB, kRelAB), SHAFT_LENGTH_ROOT);
    z[kDirection + k - 1] =
        qel_divide_equation(qel, z[kRelAB + k - 1], root, kDirectionText[k - 1]);
}

const char* const kT2Text[3] = {
    "(" SHAFT "r_rel_ab[1] / " SHAFT "s)",
    "(" SHAFT "r_rel_ab[2] / " SHAFT "s)",
    "(" SHAFT "r_rel_ab[3] / " SHAFT "s)",
};
void shaft_row(qel_t* qel, const zvec& z, int k) {
    z[kT2 + k - 1] =
        qel_divide_equation(qel, z[kRelAB + k - 1], z[kLength], kT2Text[k - 1]) * z[kSign1];
}
void shaft_row3(const zvec& z, int k) {
    z[kT3 + k - 1] = (z[kSign1] * z[kSign2]) * z[kT2 + k - 1];
}

/* Turns an initial switch at the initial time or at an event (a flag
 * that is not a number counts as set) and returns its sign. */
double initial_switch(qel_t* qel, const zvec& z, int k, double indicator) {
    const int sw = qel->offs_sw_init + k;
    if (qel->atInitial != 0.0 || qel->atEvent != 0.0) {
        z[sw] = qel_turn_switch(qel, indicator, z[sw], QEL_REL_GT);
    }
    return sign_of(z[sw]);
}

/* ---- Rates ---- */

/* Rate of the component k of a normalised vector a / L: the length's rate
 * (a . a' / L, each product doubled as a sum) and the quotient rule. */
struct unit_rate {
    int a[3], da[3], L;
    const char* inner;
    const char* outer[3];
};
double unit_rate_component(qel_t* qel, const zvec& z, const unit_rate& q, int k) {
    double pair[3];
    for (int n = 0; n < 3; ++n) pair[n] = z[q.a[n]] * z[q.da[n]] + z[q.da[n]] * z[q.a[n]];
    const double dL = qel_divide_equation(qel, (pair[0] + pair[1]) + pair[2], z[q.L] + z[q.L], q.inner);
    return qel_divide_equation(qel, z[q.da[k - 1]] * z[q.L] - z[q.a[k - 1]] * dL, z[q.L] * z[q.L],
                               q.outer[k - 1]);
}

/* The texts of the quotient rule, from the names of a, a' and L. */
#define Q_PAIR(a, da) a " * " da " + " da " * " a
#define Q_INNER(a1, d1, a2, d2, a3, d3, L) \
    "((" Q_PAIR(a1, d1) " + (" Q_PAIR(a2, d2) ") + (" Q_PAIR(a3, d3) ")) / (2 * " L "))"
#define Q_OUTER(a, da, inner, L) "(" da " * " L " - " a " * " inner ") / " L " ^ 2"
#define Q_TEXTS(a1, d1, a2, d2, a3, d3, L)                                                   \
    Q_INNER(a1, d1, a2, d2, a3, d3, L), {                                                    \
        Q_OUTER(a1, d1, Q_INNER(a1, d1, a2, d2, a3, d3, L), L),                              \
            Q_OUTER(a2, d2, Q_INNER(a1, d1, a2, d2, a3, d3, L), L),                          \
            Q_OUTER(a3, d3, Q_INNER(a1, d1, a2, d2, a3, d3, L), L)                           \
    }
#define Q_TEMPS(t1, t2, t3, L) \
    Q_TEXTS(t1, "_der_" t1, t2, "_der_" t2, t3, "_der_" t3, L)

#define R_AB(k) SHAFT "r_rel_ab[" #k "]"
#define DR_AB(k) SHAFT "_der_r_rel_ab[" #k "]"
#define Q1_INNER Q_INNER(R_AB(1), DR_AB(1), R_AB(2), DR_AB(2), R_AB(3), DR_AB(3), SHAFT "s")

/* r_rel_ab / s, the rates of whose components carry one more pair of
 * parentheses in their texts. */
constexpr unit_rate kShaftRate = {
    {kRelAB, kRelAB + 1, kRelAB + 2},
    {kDerRelAB, kDerRelAB + 1, kDerRelAB + 2},
    kLength,
    Q1_INNER,
    {"(" Q_OUTER(R_AB(1), DR_AB(1), Q1_INNER, SHAFT "s") ")",
     "(" Q_OUTER(R_AB(2), DR_AB(2), Q1_INNER, SHAFT "s") ")",
     "(" Q_OUTER(R_AB(3), DR_AB(3), Q1_INNER, SHAFT "s") ")"}};

constexpr unit_rate kN12Rate = {
    {34392, kT2 + 1, kT2 + 2},
    {32605, 32606, 32607},
    37693,
    Q_TEXTS("temp_00008128", SHAFT "_der_T_2[1,1]", SHAFT "T_2[1,2]", SHAFT "_der_T_2[1,2]",
            SHAFT "T_2[1,3]", SHAFT "_der_T_2[1,3]", "temp_00123673")};
constexpr unit_rate kP2Rate = {{34393, 34394, 34395}, {35073, 35074, 35075}, 37695,
                               Q_TEMPS("temp_00008209", "temp_00008210", "temp_00008211",
                                       "temp_00123676")};
constexpr unit_rate kBisector2Rate = {{34402, 34403, 34404}, {35076, 35077, 35078}, 37700,
                                      Q_TEMPS("temp_00008404", "temp_00008405", "temp_00008406",
                                              "temp_00123681")};
constexpr unit_rate kKRate = {{34405, 34406, 34407}, {35079, 35080, 35081}, 37701,
                              Q_TEMPS("temp_00008431", "temp_00008432", "temp_00008433",
                                      "temp_00123682")};
constexpr unit_rate kJRate = {{34408, 34409, 34410}, {35082, 35083, 35084}, 37702,
                              Q_TEMPS("temp_00008458", "temp_00008459", "temp_00008460",
                                      "temp_00123683")};

/* The planar normal (-n_12[2], n_12[1]) / |.| and its rate. */
#define N12(k) SHAFT "n_12[" #k "]"
#define DN12(k) SHAFT "_der_n_12[" #k "]"
#define PLANAR_INNER                                                                   \
    "(((- " N12(2) ") * (- " DN12(2) ") + (- " DN12(2) ") * (- " N12(2) ") + (" N12(1) \
    " * " DN12(1) " + " DN12(1) " * " N12(1) ")) / (2 * temp_00123674))"
constexpr const char* kPlanarRateText[2] = {
    "((- " DN12(2) ") * temp_00123674 - (- " N12(2) ") * " PLANAR_INNER ") / temp_00123674 ^ 2",
    "(" DN12(1) " * temp_00123674 - " N12(1) " * " PLANAR_INNER ") / temp_00123674 ^ 2",
};
double planar_length_rate(qel_t* qel, const zvec& z) {
    const int n = kN12, dn = 33161, L = 37694;
    const double sigma = ((-z[n + 1]) * (-z[dn + 1]) + (-z[dn + 1]) * (-z[n + 1])) +
                         (z[n] * z[dn] + z[dn] * z[n]);
    return qel_divide_equation(qel, sigma, z[L] + z[L], PLANAR_INNER);
}

/* Rate of a vector resolved in frame a, component k: Y x wa + a_k . X'
 * with Y the vector resolved once more. */
double frame_a_rate(const zvec& z, int Y, int dX, int k) {
    const int p = k % 3, q = (k + 1) % 3;
    return (z[Y + p] * z[kWa + q] - z[Y + q] * z[kWa + p]) + row_dot(z, kFrameA, k, dX);
}

/* Rate of component k of x × y: the two negative products, then the two
 * positive ones. */
double cross_rate(const zvec& z, int x, int dx, int y, int dy, int k) {
    const int p = k % 3, q = (k + 1) % 3;
    return ((-z[dx + q]) * z[y + p] - z[x + q] * z[dy + p]) +
           (z[x + p] * z[dy + q] + z[dx + p] * z[y + q]);
}

/* World rate of a frame-b axis from its components along c, d, e. */
double axis_rate(const zvec& z, int alongC, int alongD, int alongE, int j) {
    return (z[kCWorld + j - 1] * z[alongC] + z[kDWorld + j - 1] * z[alongD]) +
           z[kEWorld + j - 1] * z[alongE];
}

#define P2Q3                                                                               \
    SHAFT "p_2[1] * " SHAFT "q_3[1] + " SHAFT "p_2[2] * " SHAFT "q_3[2] + " SHAFT         \
          "p_2[3] * " SHAFT "q_3[3]"
#define P2Q3_RATE                                                                          \
    SHAFT "p_2[1] * " SHAFT "_der_q_3[1] + " SHAFT "_der_p_2[1] * " SHAFT "q_3[1] + (" SHAFT \
          "p_2[2] * " SHAFT "_der_q_3[2] + " SHAFT "_der_p_2[2] * " SHAFT "q_3[2]) + (" SHAFT \
          "p_2[3] * " SHAFT "_der_q_3[3] + " SHAFT "_der_p_2[3] * " SHAFT "q_3[3])"

}  // namespace

void shaft_geometry(qel_t* qel) {
    const zvec z(qel);
    z[kLength] = qel_sqrt_equation(qel, dot(z, kRelAB, kRelAB), SHAFT_LENGTH_ROOT);
    fixed_direction(qel, z, 1);
    z[kSign1] = initial_switch(qel, z, 0, z[kDirection]);

    /* T_2's first row and the bisector n_12 of it and frame a's first axis. */
    shaft_row(qel, z, 3);
    shaft_row(qel, z, 1);
    z[34392] = 1.0 + z[kT2];
    shaft_row(qel, z, 2);
    z[37693] = qel_sqrt_equation(
        qel, (z[34392] * z[34392] + z[kT2 + 1] * z[kT2 + 1]) + z[kT2 + 2] * z[kT2 + 2],
        "sqrt(temp_00008128 * temp_00008128 + " SHAFT "T_2[1,2] * " SHAFT "T_2[1,2] + " SHAFT
        "T_2[1,3] * " SHAFT "T_2[1,3])");
    z[kN12] = qel_divide_equation(qel, z[34392], z[37693], "temp_00008128 / temp_00123673");
    z[kN12 + 1] =
        qel_divide_equation(qel, z[kT2 + 1], z[37693], SHAFT "T_2[1,2] / temp_00123673");

    /* p_2 from T_2's row and the planar normal of n_12. */
    z[37694] = qel_sqrt_equation(
        qel, z[kN12 + 1] * z[kN12 + 1] + z[kN12] * z[kN12],
        "sqrt((- " SHAFT "n_12[2]) * (- " SHAFT "n_12[2]) + " SHAFT "n_12[1] * " SHAFT "n_12[1])");
    z[kPlanar + 1] = qel_divide_equation(qel, z[kN12], z[37694], SHAFT "n_12[1] / temp_00123674");
    z[34393] = (-z[kT2 + 2]) * z[kPlanar + 1];
    z[kPlanar] =
        qel_divide_equation(qel, -z[kN12 + 1], z[37694], "(- " SHAFT "n_12[2]) / temp_00123674");
    z[34394] = z[kPlanar] * z[kT2 + 2];
    z[34395] = z[kT2] * z[kPlanar + 1] - z[kT2 + 1] * z[kPlanar];
    unit_length(qel, z, kP2Unit);
    z[kP2] = unit_component(qel, z, kP2Unit, 1);

    /* Direction c in the world and in frame a, the second switch. */
    for (int j = 1; j <= 3; ++j) z[kCWorld + j - 1] = world_image_of_c(z, j);
    z[kCInA] = row_dot(z, kFrameA, 1, kCWorld);
    fixed_direction(qel, z, 2);
    z[kCInA + 1] = row_dot(z, kFrameA, 2, kCWorld);
    fixed_direction(qel, z, 3);
    z[kCInA + 2] = row_dot(z, kFrameA, 3, kCWorld);
    z[kSign2] = initial_switch(qel, z, 1, dot(z, kDirection, kCInA));

    /* Frame b's axes in frame a, T_3's row and the second bisector. */
    shaft_row3(z, 3);
    z[kN4 + 2] = row_dot(z, kFrameA, 3, kCWorld);
    for (int j = 1; j <= 3; ++j) z[kDWorld + j - 1] = world_image(z, 13412, j);
    z[kDInA] = row_dot(z, kFrameA, 1, kDWorld);
    z[kN4] = row_dot(z, kFrameA, 1, kCWorld);
    z[kDInA + 2] = row_dot(z, kFrameA, 3, kDWorld);
    z[kN4xD + 1] = cross(z, kN4, kDInA, 2);
    z[34404] = z[kT3 + 2] + z[kN4 + 2];
    shaft_row3(z, 1);
    z[34402] = z[kT3] + z[kN4];
    z[kN4 + 1] = row_dot(z, kFrameA, 2, kCWorld);
    shaft_row3(z, 2);
    z[34403] = z[kT3 + 1] + z[kN4 + 1];
    unit_length(qel, z, kBisector2Unit);
    z[kBisector2 + 2] = unit_component(qel, z, kBisector2Unit, 3);
    z[kDInA + 1] = row_dot(z, kFrameA, 2, kDWorld);
    z[kN4xD + 2] = cross(z, kN4, kDInA, 3);
    z[kBisector2 + 1] = unit_component(qel, z, kBisector2Unit, 2);

    /* q_3 through k and j. */
    z[34405] = cross(z, kN4xD, kBisector2, 1);
    z[kBisector2] = unit_component(qel, z, kBisector2Unit, 1);
    z[kN4xD] = cross(z, kN4, kDInA, 1);
    z[34406] = cross(z, kN4xD, kBisector2, 2);
    z[34407] = cross(z, kN4xD, kBisector2, 3);
    unit_length(qel, z, kKUnit);
    z[kK] = unit_component(qel, z, kKUnit, 1);
    z[kK + 2] = unit_component(qel, z, kKUnit, 3);
    z[34409] = cross(z, kT3, kK, 2);
    z[kK + 1] = unit_component(qel, z, kKUnit, 2);
    z[34408] = cross(z, kT3, kK, 1);
    z[34410] = cross(z, kT3, kK, 3);
    unit_length(qel, z, kJUnit);
    z[kJ + 1] = unit_component(qel, z, kJUnit, 2);
    z[kJ + 2] = unit_component(qel, z, kJUnit, 3);
    z[kQ3] = cross(z, kJ, kT3, 1);
    z[kP2 + 1] = unit_component(qel, z, kP2Unit, 2);
    z[kJ] = unit_component(qel, z, kJUnit, 1);
    z[kQ3 + 1] = cross(z, kJ, kT3, 2);
    z[kP2 + 2] = unit_component(qel, z, kP2Unit, 3);
    z[kQ3 + 2] = cross(z, kJ, kT3, 3);
}

void shaft_rates(qel_t* qel) {
    const zvec z(qel);
    const int w = kBodyRate;
    const int dT2 = 32605, dT3 = 32611;
    const int dN4 = 33177, dDInA = 33188, dN4xD = 33197, dBisector2 = 33174, dK = 33185;
    const int dJ = 33194, dQ3 = 33182, dP2 = 33191, dPlanar = 33180;
    const int cRate = 36978, dRate = 36984, cInA = 36981, dInA = 36987;

    z[dT2 + 2] = unit_rate_component(qel, z, kShaftRate, 3) * z[kSign1];
    z[dT3 + 2] = (z[kSign1] * z[kSign2]) * z[dT2 + 2];

    /* The rate of direction c in the world: components 0, w.e, -w.d
     * along c, d, e. */
    z[35085] = 0.0;
    z[25211] = dot(z, 13415, w);
    z[kEWorld] = world_image(z, 13415, 1);
    z[25210] = dot(z, 13412, w);
    z[35086] = -z[25210];
    z[cRate] = axis_rate(z, 35085, 25211, 35086, 1);
    z[kEWorld + 1] = world_image(z, 13415, 2);
    z[cRate + 1] = axis_rate(z, 35085, 25211, 35086, 2);
    z[kEWorld + 2] = world_image(z, 13415, 3);
    z[cRate + 2] = axis_rate(z, 35085, 25211, 35086, 3);

    /* n_4's rate, T_3's and the second bisector's. */
    z[cInA + 1] = row_dot(z, kFrameA, 2, kCWorld);
    z[cInA] = row_dot(z, kFrameA, 1, kCWorld);
    z[dN4 + 2] = frame_a_rate(z, cInA, cRate, 3);
    z[35078] = z[dT3 + 2] + z[dN4 + 2];
    z[cInA + 2] = row_dot(z, kFrameA, 3, kCWorld);
    z[dN4] = frame_a_rate(z, cInA, cRate, 1);
    z[dT2] = unit_rate_component(qel, z, kShaftRate, 1) * z[kSign1];
    z[dT3] = (z[kSign1] * z[kSign2]) * z[dT2];
    z[35076] = z[dT3] + z[dN4];
    z[dN4 + 1] = frame_a_rate(z, cInA, cRate, 2);
    z[dT2 + 1] = unit_rate_component(qel, z, kShaftRate, 2) * z[kSign1];
    z[dT3 + 1] = (z[kSign1] * z[kSign2]) * z[dT2 + 1];
    z[35077] = z[dT3 + 1] + z[dN4 + 1];
    z[dBisector2 + 2] = unit_rate_component(qel, z, kBisector2Rate, 3);

    /* The rate of direction d in the world: components -w.e, 0, w.c. */
    z[35087] = -z[25211];
    z[35088] = 0.0;
    z[25209] = (kC[0] * z[w] + kC[1] * z[w + 1]) + kC[2] * z[w + 2];
    for (int j = 1; j <= 3; ++j) z[dRate + j - 1] = axis_rate(z, 35087, 35088, 25209, j);

    /* The rates of q_3's chain. */
    z[dInA + 2] = row_dot(z, kFrameA, 3, kDWorld);
    z[dInA + 1] = row_dot(z, kFrameA, 2, kDWorld);
    z[dDInA] = frame_a_rate(z, dInA, dRate, 1);
    z[dInA] = row_dot(z, kFrameA, 1, kDWorld);
    z[dDInA + 2] = frame_a_rate(z, dInA, dRate, 3);
    z[dN4xD + 1] = cross_rate(z, kN4, dN4, kDInA, dDInA, 2);
    z[dBisector2 + 1] = unit_rate_component(qel, z, kBisector2Rate, 2);
    z[dDInA + 1] = frame_a_rate(z, dInA, dRate, 2);
    z[dN4xD + 2] = cross_rate(z, kN4, dN4, kDInA, dDInA, 3);
    z[35079] = cross_rate(z, kN4xD, dN4xD, kBisector2, dBisector2, 1);
    z[dBisector2] = unit_rate_component(qel, z, kBisector2Rate, 1);
    z[dN4xD] = cross_rate(z, kN4, dN4, kDInA, dDInA, 1);
    z[35080] = cross_rate(z, kN4xD, dN4xD, kBisector2, dBisector2, 2);
    z[35081] = cross_rate(z, kN4xD, dN4xD, kBisector2, dBisector2, 3);
    z[dK] = unit_rate_component(qel, z, kKRate, 1);
    z[dK + 2] = unit_rate_component(qel, z, kKRate, 3);
    z[35083] = cross_rate(z, kT3, dT3, kK, dK, 2);
    z[dK + 1] = unit_rate_component(qel, z, kKRate, 2);
    z[35082] = cross_rate(z, kT3, dT3, kK, dK, 1);
    z[35084] = cross_rate(z, kT3, dT3, kK, dK, 3);
    z[dJ + 1] = unit_rate_component(qel, z, kJRate, 2);
    z[dJ + 2] = unit_rate_component(qel, z, kJRate, 3);
    z[dQ3] = cross_rate(z, kJ, dJ, kT3, dT3, 1);

    /* The rates of p_2's chain. */
    z[33161] = unit_rate_component(qel, z, kN12Rate, 1);
    z[33162] = unit_rate_component(qel, z, kN12Rate, 2);
    {
        const double dL = planar_length_rate(qel, z);
        z[dPlanar + 1] = qel_divide_equation(qel, z[33161] * z[37694] - z[kN12] * dL,
                                             z[37694] * z[37694], kPlanarRateText[1]);
    }
    z[35073] = (-z[dT2 + 2]) * z[kPlanar + 1] - z[dPlanar + 1] * z[kT2 + 2];
    {
        const double dL = planar_length_rate(qel, z);
        z[dPlanar] = qel_divide_equation(qel, dL * z[kN12 + 1] - z[33162] * z[37694],
                                         z[37694] * z[37694], kPlanarRateText[0]);
    }
    z[35074] = z[kPlanar] * z[dT2 + 2] + z[kT2 + 2] * z[dPlanar];
    z[35075] = ((-z[dT2 + 1]) * z[kPlanar] - z[dPlanar] * z[kT2 + 1]) +
               (z[kT2] * z[dPlanar + 1] + z[kPlanar + 1] * z[dT2]);
    z[dP2] = unit_rate_component(qel, z, kP2Rate, 1);
    z[dJ] = unit_rate_component(qel, z, kJRate, 1);
    z[dQ3 + 1] = cross_rate(z, kJ, dJ, kT3, dT3, 2);
    z[dP2 + 1] = unit_rate_component(qel, z, kP2Rate, 2);
    z[dQ3 + 2] = cross_rate(z, kJ, dJ, kT3, dT3, 3);
    z[dP2 + 2] = unit_rate_component(qel, z, kP2Rate, 3);

    /* The column angle term asin(min(1, max(-1, p_2 . q_3))) and its rate.
     * While the clamp holds the term at +-1 (|p_2 . q_3| >= 1 as computed)
     * the term does not move: its rate is 0, where the quotient rule would
     * divide by the vanishing root. */
    {
        const double m1 = qel_min(1.0, qel_max(-1.0, dot(z, kP2, kQ3)));
        const double m2 = qel_min(1.0, qel_max(-1.0, dot(z, kP2, kQ3)));
        z[37828] = qel_sqrt_equation(qel, 1.0 - m1 * m2, "sqrt(1 - min(1, max(-1, " P2Q3 ")) ^ 2)");
    }
    {
        const double P = dot(z, kP2, kQ3);
        if (P >= 1.0 || P <= -1.0) {
            z[33200] = 0.0;
        } else {
            const double N = ((z[kP2] * z[dQ3] + z[dP2] * z[kQ3]) +
                              (z[kP2 + 1] * z[dQ3 + 1] + z[dP2 + 1] * z[kQ3 + 1])) +
                             (z[kP2 + 2] * z[dQ3 + 2] + z[dP2 + 2] * z[kQ3 + 2]);
            z[33200] = qel_divide_equation(
                qel, N, z[37828],
                "noEvent(if 1 < max(-1, " P2Q3 ") then 0 else noEvent(if -1 > " P2Q3
                " then 0 else " P2Q3_RATE ")) / temp_00123884");
        }
    }
    z[32477] = z[32481] - z[33200];
    z[22042] = z[32477];

    /* The front-left lower inner joint starts at its angle offset. */
    z[21983] = 0.0;
    z[22787] = z[481] + z[21983];
}

}  // namespace init01
}  // namespace zolmar5
