/* The steering after the torn block: the column's speed and the viscous
 * friction's power, the column's centre-of-mass frame, the column end
 * frame's angular velocity carried through the steering wheel's fixed
 * rotations, the intermediate shaft's two joint frames (the second and
 * third rows of the column-side frame T_3, the time derivatives of the
 * normalised vectors both frames are built from, the angular velocities),
 * the bending angles of the two joints, reference vectors turned by the
 * shaft angles, the column end frame relative to the pinion end frame, and
 * the rack body's centre-of-mass frame.
 *
 * The rates are the product-rule derivatives of the cross products and
 * normalisations the kinematic pieces formed, stored component by component
 * in the order in which their operands become available. */
#include "derivatives_front_joint_force_forms.h"
#include "derivatives_front_joint_forces.h"

namespace zolmar5 {
namespace front_forces {
namespace {

#define ZF_SHAFT "vehicle.chassis.frontSuspension.steering.steeringShaft"

/* A vector whose components lie at three entries, some stored negated;
 * only the components a statement uses are read. */
struct lazy {
    int at[3];
    bool negated[3];
    double operator()(const zvec& z, int k) const {
        const double v = z[at[k - 1]];
        return negated[k - 1] ? -v : v;
    }
};
constexpr lazy run(int v) { return {{v, v + 1, v + 2}, {false, false, false}}; }

/* The two other components of component i in the cyclic order (i, j, k). */
constexpr int next1(int i) { return i % 3 + 1; }
constexpr int next2(int i) { return (i + 1) % 3 + 1; }

/* Component i of a x b: (-a_k b_j) + a_j b_k. */
inline double cross(const zvec& z, const lazy& a, const lazy& b, int i) {
    const int j = next1(i), k = next2(i);
    return (-a(z, k)) * b(z, j) + a(z, j) * b(z, k);
}

/* Component i of the rate of a x b, the product rule on each of its two
 * products: (((-a'_k) b_j + b'_j (-a_k)) + a_j b'_k) + b_k a'_j. */
inline double cross_rate(const zvec& z, const lazy& a, const lazy& da, const lazy& b,
                         const lazy& db, int i) {
    const int j = next1(i), k = next2(i);
    return (((-da(z, k)) * b(z, j) + db(z, j) * (-a(z, k))) + a(z, j) * db(z, k)) + b(z, k) * da(z, j);
}

/* The texts of the rate of a normalised vector: the rate of its length,
 * and for each component the rate of that component. */
struct rate_texts {
    const char* length;
    const char* component[3];
};

#define ZF_RATE_SUM(X1, D1, X2, D2, X3, D3)                                                  \
    X1 " * " D1 " + " D1 " * " X1 " + (" X2 " * " D2 " + " D2 " * " X2 ") + (" X3 " * " D3 \
       " + " D3 " * " X3 ")"
#define ZF_RATE_LENGTH(X1, D1, X2, D2, X3, D3, N) \
    "((" ZF_RATE_SUM(X1, D1, X2, D2, X3, D3) ") / (2 * " N "))"
#define ZF_RATE_COMPONENT(Xi, Di, N, LENGTH) "(" Di " * " N " - " Xi " * " LENGTH ") / " N " ^ 2"
#define ZF_RATE_TEXTS(X1, D1, X2, D2, X3, D3, N)                                                \
    {                                                                                           \
        ZF_RATE_LENGTH(X1, D1, X2, D2, X3, D3, N), {                                            \
            ZF_RATE_COMPONENT(X1, D1, N, ZF_RATE_LENGTH(X1, D1, X2, D2, X3, D3, N)),            \
                ZF_RATE_COMPONENT(X2, D2, N, ZF_RATE_LENGTH(X1, D1, X2, D2, X3, D3, N)),        \
                ZF_RATE_COMPONENT(X3, D3, N, ZF_RATE_LENGTH(X1, D1, X2, D2, X3, D3, N))         \
        }                                                                                       \
    }
/* A temporary's group: names T1..T3, rates _der_T1.., length N. */
#define ZF_TEMP_RATE_TEXTS(T1, T2, T3, N) \
    ZF_RATE_TEXTS(T1, "_der_" T1, T2, "_der_" T2, T3, "_der_" T3, N)

/* Rate of component i of x / N, N the stored length of x: the length's rate
 * D = ((x1 x1' + x1' x1) + (x2 x2' + x2' x2)) + (x3 x3' + x3' x3) over N + N,
 * formed anew for every component, then (x_i' N - x_i D) / (N N). */
inline double normalised_rate(piece_frame& f, const lazy& x, const lazy& dx, int N, int i,
                              const rate_texts& text) {
    const zvec& z = f.z;
    double s[3];
    for (int k = 1; k <= 3; ++k) {
        const double p = x(z, k) * dx(z, k);
        s[k - 1] = p + p;
    }
    const double n = z[N];
    const double D = qel_divide_equation(f.qel, (s[0] + s[1]) + s[2], n + n, text.length);
    return qel_divide_equation(f.qel, dx(z, i) * n - x(z, i) * D, n * n, text.component[i - 1]);
}

/* Component i of u turned about the unit axis e by the angle whose cosine
 * and sine are stored at c and s: the sum over j of M[j,i] u_j with the
 * diagonal coefficient (1 - e_i e_i) c + e_i e_i and the others
 * e_j e_i (1 - c) - [e x][j,i] s. */
inline double turned(const zvec& z, int e, int c, int s, const vec3& u, int i) {
    const vec3 a = load3(z, e);
    const double cs = z[c];
    const double sn = z[s];
    /* [e x] with rows (0, -e3, e2), (e3, 0, -e1), (-e2, e1, 0) */
    const double X[3][3] = {{0.0, -a[3], a[2]}, {a[3], 0.0, -a[1]}, {-a[2], a[1], 0.0}};
    double coefficient[3];
    for (int j = 1; j <= 3; ++j) {
        coefficient[j - 1] = j == i ? (1.0 - a[i] * a[i]) * cs + a[i] * a[i]
                                    : a[j] * a[i] * (1.0 - cs) - X[j - 1][i - 1] * sn;
    }
    return (coefficient[0] * u[1] + coefficient[1] * u[2]) + coefficient[2] * u[3];
}

inline void store_turned(const zvec& z, int t, int e, int c, int s, const vec3& u) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = turned(z, e, c, s, u, i);
}

/* Entries of the steering. */
enum : int {
    kTc = 22238, kWc = 22743,
    kRa = 25474, kWa = 25483, kRb = 25450, kWb = 25209, kRb0 = 25300, kCb = 35155,
    kT2 = 25330, kT2dot1 = 32605, kT1plus = 34392, kN12 = 37693, kn12 = 25354,
    kPhi2cos = 37696, kPhi2sin = 37697, kPhi2speed = 32481,
    ka12 = 34396, kNa = 37698, kA12 = 25375, kg2 = 25364, kb2 = 34399, kNb = 37699,
    kT3 = 25339, kT3dot1 = 32611, kn4 = 25360, kyb = 25407, kybdot = 33188,
    km = 25357, kmdot = 33174, kColcos = 37703, kColsin = 37704, kColspeed = 32477,
    kv = 25370, ka34 = 34411, kNc = 37705, kU = 25378, kg3 = 25367,
    kq = 25413, kp = 25401, kk = 25404, kj = 25416,
};

const rate_texts kBisectorRate = ZF_RATE_TEXTS(
    "temp_00008128", ZF_SHAFT "._der_T_2[1,1]", ZF_SHAFT ".T_2[1,2]", ZF_SHAFT "._der_T_2[1,2]",
    ZF_SHAFT ".T_2[1,3]", ZF_SHAFT "._der_T_2[1,3]", "temp_00123673");
const rate_texts kA12Rate =
    ZF_TEMP_RATE_TEXTS("temp_00008350", "temp_00008351", "temp_00008352", "temp_00123679");
const rate_texts kB2Rate =
    ZF_TEMP_RATE_TEXTS("temp_00008377", "temp_00008378", "temp_00008379", "temp_00123680");
const rate_texts kA34Rate =
    ZF_TEMP_RATE_TEXTS("temp_00008599", "temp_00008600", "temp_00008601", "temp_00123686");
const rate_texts kC3Rate =
    ZF_TEMP_RATE_TEXTS("temp_00008626", "temp_00008627", "temp_00008628", "temp_00123687");

/* The viscous friction's power, the column angle and speed, the column's
 * centre-of-mass frame and frame b's angular velocity through the steering
 * wheel's fixed rotations. */
void column(piece_frame& f) {
    const zvec& z = f.z;
    z[25176] = z[32476];
    z[25179] = (-z[25178]) * z[32476];
    z[25186] = z[25187] - z[10040];
    z[25188] = z[kColspeed];
    z[25192] = z[kWb] + z[kColspeed];

    store_shifted(z, 25200, kRb, load3(z, 11168), kRb0);
    const int v_b[3] = {33262, 33266, 33270};
    for (int k = 1; k <= 3; ++k) {
        z[32477 + k] = shifted(z, kRb, k, load3(z, kCb), z[v_b[k - 1]]);
        z[25202 + k] = z[32477 + k];
    }
    store_product(z, 25215, 7519, kRb);
    for (int r = 1; r <= 3; ++r) z[25223 + r] = offset_rotated(z, 7519, r, load3(z, kWb), z[2167 + r]);

    for (int i = 1; i <= 3; ++i) z[25242 + i] = transformed(z, 15369, i, load3(z, kWb));
    for (int i = 1; i <= 3; ++i) z[25257 + i] = rotated(z, 15381, i, load3(z, 25243));
    for (int i = 1; i <= 3; ++i) z[25281 + i] = transformed(z, 13403, i, load3(z, 25258));
}

}  // namespace

/* The pinion-side frame T_2: its absolute orientation, the rates of the
 * vectors it is built from and of its rows, and its angular velocities. */
void steering_shaft_pinion_side(piece_frame& f) {
    const zvec& z = f.z;
    store_product(z, 25288, kT2, kRa);

    /* Rate of the bisector n_12 = (1 + T_2[1,1], T_2[1,2], T_2[1,3]) / N_12. */
    const lazy bisector = {{kT1plus, kT2 + 1, kT2 + 2}, {false, false, false}};
    z[33163] = normalised_rate(f, bisector, run(kT2dot1), kN12, 3, kBisectorRate);

    /* y_1 = (z25363, z25374, -z25373) and its rate. */
    const lazy n12 = run(kn12);
    const lazy n12dot = run(33161);
    const lazy y1 = {{25363, 25374, 25373}, {false, false, true}};
    const lazy y1dot = {{33164, 33169, 33168}, {false, false, true}};
    z[33164] = 0.0;
    z[33168] = (-z[kPhi2cos]) * z[kPhi2speed];
    z[35068] = cross_rate(z, n12, n12dot, y1, y1dot, 2);
    z[33169] = (-z[kPhi2sin]) * z[kPhi2speed];
    z[35067] = cross_rate(z, n12, n12dot, y1, y1dot, 1);
    z[35069] = cross_rate(z, n12, n12dot, y1, y1dot, 3);

    /* Rate of the unit vector of a_12, of g_2 = a_12 x n_12 / |a_12| and of
     * b_2 = e_2 x g_2. */
    const lazy a12 = run(ka12);
    const lazy a12dot = run(35067);
    const lazy unit = run(kA12);
    const lazy unitdot = run(33170);
    const lazy e2 = run(kT2);
    const lazy e2dot = run(kT2dot1);
    const lazy g2 = run(kg2);
    const lazy g2dot = run(33165);
    z[33171] = normalised_rate(f, a12, a12dot, kNa, 2, kA12Rate);
    z[33172] = normalised_rate(f, a12, a12dot, kNa, 3, kA12Rate);
    z[33165] = cross_rate(z, unit, unitdot, n12, n12dot, 1);
    z[33170] = normalised_rate(f, a12, a12dot, kNa, 1, kA12Rate);
    z[33167] = cross_rate(z, unit, unitdot, n12, n12dot, 3);
    z[35071] = cross_rate(z, e2, e2dot, g2, g2dot, 2);
    z[33166] = cross_rate(z, unit, unitdot, n12, n12dot, 2);
    z[35070] = cross_rate(z, e2, e2dot, g2, g2dot, 1);
    z[35072] = cross_rate(z, e2, e2dot, g2, g2dot, 3);

    /* Rates of T_2's third row b_2 / N_b and second row (third x e_2). */
    const lazy b2 = run(kb2);
    const lazy b2dot = run(35070);
    const lazy row3 = run(kT2 + 6);
    const lazy row3dot = {{33173, 33159, 33160}, {false, false, false}};
    z[33159] = normalised_rate(f, b2, b2dot, kNb, 2, kB2Rate);
    z[33160] = normalised_rate(f, b2, b2dot, kNb, 3, kB2Rate);
    z[32602] = cross_rate(z, row3, row3dot, e2, e2dot, 1);
    z[33173] = normalised_rate(f, b2, b2dot, kNb, 1, kB2Rate);
    z[32603] = cross_rate(z, row3, row3dot, e2, e2dot, 2);
    z[32604] = cross_rate(z, row3, row3dot, e2, e2dot, 3);

    /* Relative and absolute angular velocities, alternately. */
    const vec3 r2 = load3(z, kT2 + 3);
    const vec3 r3 = load3(z, kT2 + 6);
    const vec3 w_a = load3(z, kWa);
    z[25348] = dot3_12(r3, load3(z, 32602));
    z[25297] = offset_rotated(z, kT2, 1, w_a, z[25348]);
    z[25349] = -dot3_12(r3, load3(z, kT2dot1));
    z[25298] = offset_rotated(z, kT2, 2, w_a, z[25349]);
    z[25350] = dot3_12(r2, load3(z, kT2dot1));
    z[25299] = offset_rotated(z, kT2, 3, w_a, z[25350]);
}

/* The column-side frame T_3: its second and third rows from e_3 and g_3,
 * its absolute orientation, the rates it is built from, and its angular
 * velocities. */
void steering_shaft_column_side(piece_frame& f) {
    const zvec& z = f.z;
    for (int j = 1; j <= 3; ++j) z[25302 + j] = product(z, kT3, kRa, 1, j);

    const lazy e3 = run(kT3);
    const lazy g3 = run(kg3);
    z[34415] = cross(z, e3, g3, 2);
    z[34414] = cross(z, e3, g3, 1);
    z[34416] = cross(z, e3, g3, 3);
    z[37706] = qel_sqrt_equation(
        f.qel, sumsq(load3(z, 34414)),
        "sqrt(temp_00008626 * temp_00008626 + temp_00008627 * temp_00008627 + temp_00008628 * "
        "temp_00008628)");
    const lazy row3 = run(kT3 + 6);
    z[25346] = qel_divide_equation(f.qel, z[34415], z[37706], "temp_00008627 / temp_00123687");
    z[25347] = qel_divide_equation(f.qel, z[34416], z[37706], "temp_00008628 / temp_00123687");
    z[25342] = cross(z, row3, e3, 1);
    z[25345] = qel_divide_equation(f.qel, z[34414], z[37706], "temp_00008626 / temp_00123687");
    z[25343] = cross(z, row3, e3, 2);
    z[25344] = cross(z, row3, e3, 3);
    for (int r = 2; r <= 3; ++r) {
        for (int j = 1; j <= 3; ++j) z[25303 + 3 * (r - 1) + (j - 1)] = product(z, kT3, kRa, r, j);
    }

    /* Rate of v = y_b turned about n_4 by the column angle, the axis held. */
    z[35096] = z[kColspeed] * z[kn4 + 1];
    z[35097] = z[kColspeed] * z[kn4 + 2];
    const vec3 y = load3(z, kyb);
    z[36990] = (-z[35097] * y[2]) + (z[kybdot] + y[3] * z[35096]);
    z[35095] = z[kColspeed] * z[kn4];
    z[36991] = (-z[35095] * y[3]) + (z[kybdot + 1] + y[1] * z[35097]);
    z[36992] = (-z[35096] * y[1]) + (z[kybdot + 2] + y[2] * z[35095]);

    const lazy m = run(km);
    const lazy mdot = run(kmdot);
    const lazy v = run(kv);
    const lazy vdot = run(33206);
    const vec3 turning = load3(z, 36990);
    z[33206] = turned(z, kn4, kColcos, kColsin, turning, 1);
    z[33208] = turned(z, kn4, kColcos, kColsin, turning, 3);
    z[35090] = cross_rate(z, m, mdot, v, vdot, 2);
    z[33207] = turned(z, kn4, kColcos, kColsin, turning, 2);
    z[35089] = cross_rate(z, m, mdot, v, vdot, 1);
    z[35091] = cross_rate(z, m, mdot, v, vdot, 3);

    /* Rates of the unit vector of a_34, of g_3 and of c_3 = e_3 x g_3. */
    const lazy a34 = run(ka34);
    const lazy a34dot = run(35089);
    const lazy unit = run(kU);
    const lazy unitdot = run(33209);
    const lazy e3dot = run(kT3dot1);
    const lazy g3dot = run(33203);
    z[33210] = normalised_rate(f, a34, a34dot, kNc, 2, kA34Rate);
    z[33211] = normalised_rate(f, a34, a34dot, kNc, 3, kA34Rate);
    z[33203] = cross_rate(z, unit, unitdot, m, mdot, 1);
    z[33209] = normalised_rate(f, a34, a34dot, kNc, 1, kA34Rate);
    z[33205] = cross_rate(z, unit, unitdot, m, mdot, 3);
    z[35093] = cross_rate(z, e3, e3dot, g3, g3dot, 2);
    z[33204] = cross_rate(z, unit, unitdot, m, mdot, 2);
    z[35092] = cross_rate(z, e3, e3dot, g3, g3dot, 1);
    z[35094] = cross_rate(z, e3, e3dot, g3, g3dot, 3);

    /* Rates of T_3's third row c_3 / N_d and second row (third x e_3). */
    const lazy c3 = run(34414);
    const lazy c3dot = run(35092);
    const lazy row3dot = {{33212, 33201, 33202}, {false, false, false}};
    z[33201] = normalised_rate(f, c3, c3dot, 37706, 2, kC3Rate);
    z[33202] = normalised_rate(f, c3, c3dot, 37706, 3, kC3Rate);
    z[32608] = cross_rate(z, row3, row3dot, e3, e3dot, 1);
    z[33212] = normalised_rate(f, c3, c3dot, 37706, 1, kC3Rate);
    z[32609] = cross_rate(z, row3, row3dot, e3, e3dot, 2);
    z[32610] = cross_rate(z, row3, row3dot, e3, e3dot, 3);

    const vec3 r2 = load3(z, kT3 + 3);
    const vec3 r3 = load3(z, kT3 + 6);
    const vec3 w_a = load3(z, kWa);
    z[25351] = dot3_12(r3, load3(z, 32608));
    z[25312] = offset_rotated(z, kT3, 1, w_a, z[25351]);
    z[25352] = -dot3_12(r3, load3(z, kT3dot1));
    z[25313] = offset_rotated(z, kT3, 2, w_a, z[25352]);
    z[25353] = dot3_12(r2, load3(z, kT3dot1));
    z[25314] = offset_rotated(z, kT3, 3, w_a, z[25353]);
}

namespace {

/* Bending angles of the two joints, the argument clamped into [-1, 1]. */
void bending_angles(piece_frame& f) {
    const zvec& z = f.z;
    z[25317] = qel_acos_equation(f.qel, qel_max(-1.0, qel_min(1.0, z[kT2])),
                                 "acos(max(-1, min(1, " ZF_SHAFT ".T_2[1,1])))");
    z[25318] = qel_acos_equation(
        f.qel, qel_max(-1.0, qel_min(1.0, dot12_3(load3(z, kT3), load3(z, kn4)))),
        "acos(max(-1, min(1, " ZF_SHAFT ".T_3[1,1] * " ZF_SHAFT ".n_4[1] + " ZF_SHAFT
        ".T_3[1,2] * " ZF_SHAFT ".n_4[2] + " ZF_SHAFT ".T_3[1,3] * " ZF_SHAFT ".n_4[3])))");
}

/* Reference vectors turned by the shaft angles, frame b relative to frame
 * a, and the rows of both joint frames resolved in T_2. */
void shaft_vectors(piece_frame& f) {
    const zvec& z = f.z;
    for (int i = 1; i <= 3; ++i) z[25380 + i] = cross(z, run(kn4), run(kv), i);
    for (int i = 1; i <= 3; ++i) z[25397 + i] = cross(z, run(kq), run(kT2), i);
    store_turned(z, 25384, kT2, kPhi2cos, kPhi2sin, load3(z, 25398));
    store_turned(z, 25387, kT3, kColcos, kColsin, load3(z, kp));
    store_turned(z, 25390, kT2, kPhi2cos, kPhi2sin, load3(z, kq));
    store_turned(z, 25393, kT3, kColcos, kColsin, load3(z, kj));
    /* n_12 x h_12, h_12 having no third component. */
    z[25410] = (-z[kn12 + 2]) * z[25397];
    z[25411] = z[25396] * z[kn12 + 2];
    z[25412] = (-z[kn12 + 1]) * z[25396] + z[kn12] * z[25397];
    for (int i = 1; i <= 3; ++i) z[25418 + i] = cross(z, run(km), run(kk), i);

    for (int k = 1; k <= 3; ++k) {
        const vec3 row_b = load3(z, kRb + 3 * (k - 1));
        for (int i = 1; i <= 3; ++i) {
            z[25425 + 3 * (k - 1) + (i - 1)] = dot12_3(row_b, load3(z, kRa + 3 * (i - 1)));
        }
    }
    for (int i = 1; i <= 3; ++i) z[36522 + i] = out_of(z, kRa, i, load3(z, kWa));
    {
        const vec3 x = load3(z, 36523);
        for (int i = 1; i <= 3; ++i) {
            z[25433 + i] = (z[kWb + i - 1] + (-z[at(kRb, i, 1)]) * x[1]) +
                           ((-z[at(kRb, i, 2)]) * x[2] + (-z[at(kRb, i, 3)]) * x[3]);
        }
    }

    for (int i = 1; i <= 3; ++i) {
        z[25442 + i] = dot12_3(load3(z, kT2 + 3 * (i - 1)), load3(z, kT2 + 3));
    }
    for (int i = 1; i <= 3; ++i) {
        z[25445 + i] = dot12_3(load3(z, kT2 + 3 * (i - 1)), load3(z, kT3 + 6));
    }
}

/* The rack body, oriented like the chassis, and the closing entries. */
void rack(piece_frame& f) {
    const zvec& z = f.z;
    z[25486] = 0.0;
    z[25498] = z[21932];
    store_shifted(z, 25538, kTc, load3(z, 11250), 23933);
    const int v_r[3] = {33256, 33258, 33260};
    for (int k = 1; k <= 3; ++k) {
        z[32481 + k] = shifted(z, kTc, k, load3(z, 35143), z[v_r[k - 1]]);
        z[25540 + k] = z[32481 + k];
    }
    store_product(z, 25547, 7637, kTc);
    for (int r = 1; r <= 3; ++r) z[25555 + r] = offset_rotated(z, 7637, r, load3(z, kWc), z[2309 + r]);
    z[25591] = z[kColspeed];
    z[25592] = 0.0;
}

}  // namespace

void steering_shaft(piece_frame& f) {
    column(f);
    steering_shaft_pinion_side(f);
    steering_shaft_column_side(f);
    bending_angles(f);
    shaft_vectors(f);
    rack(f);
}

}  // namespace front_forces
}  // namespace zolmar5
