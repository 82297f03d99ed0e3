/* Dependent-parameter piece 16: z[19003 .. 19975].
 *
 * The end of the rear stabilizer's right linkage, the wheel-contact
 * compression profiles, the composed start frame of the chassis, battery
 * and motor terms, the chassis-motion initialization direction, and the
 * body properties of the suspensions in two passes: the first pass for the
 * front and then (shifted) the rear suspension, with the stabilizer bodies
 * of each; the second pass for the front suspension, which piece 17
 * finishes. */
#include <array>

#include "Zolmar5_sequence_functions.h"
#include "body_groups.h"

#define BC "vehicle.powertrain.batteryPack.core"
#define INIT "vehicle.chassis.motion.initialization"

namespace zolmar5 {
namespace geometry {
namespace {

/* ---- Body-property steps ---- */

/* One step of a body-property pass; the meaning of a and b depends on the
 * kind:
 *   cross              u = a, w = b: the three elements of u x w
 *   copy               n elements from a
 *   rotated            transpose(P) * R, P = a (row by row), R = b
 *   pick               symmetric pick of the matrix at a
 *   scaled             scaled matrix of the matrix at a by the values at b
 *   unit               guarded unit vector of a, texts from temporaries n
 *   box_inertia        rod box inertia with length a and mass b
 *   symmetric_product  the six values at a times the matrix at b */
enum class step_kind { cross, copy, rotated, pick, scaled, unit, box_inertia, symmetric_product };

struct body_step {
    step_kind kind;
    int t;
    int a, b;
    int n;
};

constexpr body_step cross(int t, int u, int w) { return {step_kind::cross, t, u, w, 0}; }
constexpr body_step copy_of(int t, int s, int n) { return {step_kind::copy, t, s, 0, n}; }
constexpr body_step rotated(int t, int P, int R) { return {step_kind::rotated, t, P, R, 0}; }
constexpr body_step pick(int t, int M) { return {step_kind::pick, t, M, 0, 0}; }
constexpr body_step scaled(int t, int M, int v) { return {step_kind::scaled, t, M, v, 0}; }
constexpr body_step unit(int t, int x, int temp) { return {step_kind::unit, t, x, 0, temp}; }
constexpr body_step inertia(int t, int L, int m) { return {step_kind::box_inertia, t, L, m, 0}; }
constexpr body_step sym_product(int t, int s, int R) {
    return {step_kind::symmetric_product, t, s, R, 0};
}

void run_step(qel_t* qel, const zvec& z, const body_step& s) {
    switch (s.kind) {
        case step_kind::cross:
            cross_product(z, s.t, s.a, s.b);
            break;
        case step_kind::copy:
            copy_run(z, s.t, s.a, s.n);
            break;
        case step_kind::rotated:
            rotated_matrix(z, s.t, s.a, layout::rows, s.b);
            break;
        case step_kind::pick:
            symmetric_pick(z, s.t, s.a);
            break;
        case step_kind::scaled:
            scaled_matrix(z, s.t, s.b, s.a);
            break;
        case step_kind::unit:
            guarded_unit_vector(qel, z, s.t, s.a, temporaries(s.n));
            break;
        case step_kind::box_inertia:
            rod_box_inertia(z, s.t, s.a, s.b);
            break;
        case step_kind::symmetric_product:
            symmetric_product(z, s.t, s.a, s.b);
            break;
    }
}

template <size_t N>
void run_steps(qel_t* qel, const zvec& z, const std::array<body_step, N>& steps) {
    for (const body_step& s : steps) run_step(qel, z, s);
}

/* First pass over the front suspension's bodies (paths relative to
 * vehicle.chassis.frontSuspension). */
constexpr std::array<body_step, 39> kFrontFirstPass = {{
    /* leftLinkage.lowerInnerJoints: unit auxiliary axis x motion.n, and the axis */
    cross(19289, 18186, 12721),
    copy_of(19292, 18186, 3),
    /* leftLinkage.lowerArm link1, link2, crossRod: rotated inertia */
    rotated(19295, 18192, 12777),
    rotated(19304, 18204, 12796),
    rotated(19313, 18216, 12815),
    /* leftLinkage.upright toFrame_b, toFrame_c boxes */
    pick(19322, 18225),
    pick(19328, 18234),
    /* leftLinkage.steerAndUpperJoints.upperArm link1, link2, crossRod */
    copy_of(19334, 18261, 3),
    scaled(19337, 14927, 18264),
    copy_of(19346, 18270, 3),
    scaled(19349, 14946, 18273),
    copy_of(19358, 18279, 3),
    scaled(19361, 14965, 18282),
    copy_of(19370, 18294, 3), /* leftLinkage king pin */
    pick(19373, 18318),       /* leftLinkage steerLink.rod */
    /* rightLinkage.lowerArm.link1 */
    copy_of(19379, 18327, 3),
    scaled(19382, 15091, 18330),
    unit(19391, 18348, 36678), /* rightLinkage.lowerInnerJoints auxiliary axis */
    /* rightLinkage.lowerArm link2, crossRod */
    copy_of(19394, 18363, 3),
    scaled(19397, 15169, 18366),
    copy_of(19406, 18372, 3),
    scaled(19409, 15188, 18375),
    /* rightLinkage.steerAndUpperJoints: joints and upper arm with its rods */
    copy_of(19418, 18387, 9),
    copy_of(19427, 18399, 6),
    copy_of(19433, 18406, 3),
    copy_of(19436, 18410, 3),
    inertia(19439, 16908, 18416), /* upperArm.link1 */
    copy_of(19442, 18417, 3),
    copy_of(19445, 18423, 3),
    inertia(19448, 16927, 18429), /* upperArm.link2 */
    copy_of(19451, 18430, 3),
    copy_of(19454, 18436, 3),
    inertia(19457, 16946, 18442), /* upperArm.crossRod */
    copy_of(19460, 18443, 3),
    copy_of(19463, 18449, 3),
    copy_of(19466, 18453, 3),
    sym_product(19469, 18458, 7160), /* rightLinkage.upright.toFrame_b */
    /* rightLinkage.upright.toFrame_c and steerLink.rod */
    pick(19478, 18464),
    pick(19484, 18491),
}};
/* Front only: the steering column mounts' orthogonal vectors. */
constexpr std::array<body_step, 2> kSteeringColumnCopies = {{
    copy_of(19490, 18500, 3),
    copy_of(19493, 18510, 3),
}};

/* Bodies of the front stabilizer's linkages. */
constexpr std::array<body_step, 12> kFrontStabilizerBodies = {{
    /* leftLinkage: revolute joint vectors, link1 body, link2 vectors */
    copy_of(19496, 18532, 9),
    copy_of(19505, 18544, 6),
    inertia(19511, 17111, 18553),
    copy_of(19514, 18554, 3),
    copy_of(19517, 18560, 3),
    copy_of(19520, 18565, 6),
    /* rightLinkage: the same */
    copy_of(19526, 18574, 9),
    copy_of(19535, 18586, 6),
    inertia(19541, 17197, 18595),
    copy_of(19544, 18596, 3),
    copy_of(19547, 18602, 3),
    copy_of(19550, 18607, 6),
}};

/* ---- The rear instance: the front steps shifted ---- */

/* An input of the front instance that an earlier piece wrote, and where
 * the rear instance finds its counterpart. */
struct replacement {
    int front, rear, count;
};

/* How the rear instance of a pass follows from the front one: elements
 * written `written` higher, inputs that pieces 14 and 15 wrote (between
 * `first_read` and `last_read`) `read` higher, the other inputs replaced
 * by the table, and the temporaries of a unit vector's texts renamed. */
struct rear_shift {
    int written, read, first_read, last_read;
    const replacement* replaced;
    int n_replaced;
    int temp_front, temp_rear;
};

constexpr replacement kRearBodyReplacements[] = {
    {12721, 13529, 3}, /* leftLinkage.lowerInnerJoints.motion.n, unit */
    {12777, 13585, 9}, /* frames of leftLinkage.lowerArm link1, link2, crossRod */
    {12796, 13604, 9},
    {12815, 13623, 9},
    {14927, 15700, 9}, /* frames of leftLinkage upper arm link1, link2, crossRod */
    {14946, 15719, 9},
    {14965, 15738, 9},
    {15091, 15863, 9}, /* frames of rightLinkage.lowerArm link1, link2, crossRod */
    {15169, 15941, 9},
    {15188, 15960, 9},
    {16908, 17578, 1}, /* lengths of rightLinkage upper arm link1, link2, crossRod */
    {16927, 17597, 1},
    {16946, 17616, 1},
    {7160, 8465, 9}, /* rightLinkage.upright.toFrame_b.body.R_I.T, unit rows */
};
constexpr rear_shift kRearBodyShift = {267,
                                       427,
                                       17509,
                                       19002,
                                       kRearBodyReplacements,
                                       sizeof kRearBodyReplacements / sizeof kRearBodyReplacements[0],
                                       36678,
                                       51565};

constexpr replacement kRearStabilizerReplacements[] = {
    {17111, 17752, 1}, /* length of stabilizer.leftLinkage.link1.body.r */
    {17197, 17838, 1}, /* length of stabilizer.rightLinkage.link1.body.r */
};
constexpr rear_shift kRearStabilizerShift = {261,
                                             398,
                                             18327,
                                             19002,
                                             kRearStabilizerReplacements,
                                             sizeof kRearStabilizerReplacements /
                                                 sizeof kRearStabilizerReplacements[0],
                                             0,
                                             0};

/* The rear counterpart of a front input, or -1 when it has none. */
constexpr int rear_input(int x, const rear_shift& s) {
    if (x >= s.first_read && x <= s.last_read) return x + s.read;
    for (int i = 0; i < s.n_replaced; ++i) {
        const replacement& r = s.replaced[i];
        if (x >= r.front && x < r.front + r.count) return r.rear + (x - r.front);
    }
    return -1;
}

constexpr body_step rear_step(const body_step& f, const rear_shift& s) {
    body_step r = f;
    r.t = f.t + s.written;
    r.a = rear_input(f.a, s);
    switch (f.kind) {
        case step_kind::copy:
        case step_kind::pick:
            break;
        case step_kind::unit:
            r.n = f.n == s.temp_front ? s.temp_rear : -1;
            break;
        default:
            r.b = rear_input(f.b, s);
            break;
    }
    return r;
}

template <size_t N>
constexpr std::array<body_step, N> rear_steps(const std::array<body_step, N>& front,
                                              const rear_shift& s) {
    std::array<body_step, N> rear{};
    for (size_t i = 0; i < N; ++i) rear[i] = rear_step(front[i], s);
    return rear;
}

template <size_t N>
constexpr bool all_mapped(const std::array<body_step, N>& steps) {
    for (const body_step& s : steps) {
        if (s.a < 0 || s.b < 0 || s.n < 0) return false;
    }
    return true;
}

constexpr auto kRearFirstPass = rear_steps(kFrontFirstPass, kRearBodyShift);
constexpr auto kRearStabilizerBodies = rear_steps(kFrontStabilizerBodies, kRearStabilizerShift);
static_assert(all_mapped(kRearFirstPass) && all_mapped(kRearStabilizerBodies),
              "every input of the front instance has a rear counterpart");

/* Second pass over the front suspension's bodies; its last scaled matrix
 * is begun below and finished by piece 17. */
constexpr std::array<body_step, 19> kFrontSecondPass = {{
    unit(19839, 19289, 30243), /* leftLinkage.lowerInnerJoints cross product */
    /* leftLinkage.lowerArm rotated inertia */
    pick(19842, 19295),
    pick(19848, 19304),
    pick(19854, 19313),
    /* leftLinkage.upright toFrame_b, toFrame_c */
    sym_product(19860, 19322, 6631),
    sym_product(19869, 19328, 6662),
    /* leftLinkage upper arm link1, link2, crossRod */
    rotated(19878, 19337, 14927),
    rotated(19887, 19349, 14946),
    rotated(19896, 19361, 14965),
    sym_product(19905, 19373, 6965), /* leftLinkage steerLink.rod */
    rotated(19914, 19382, 15091), /* rightLinkage.lowerArm.link1 */
    /* rightLinkage.lowerInnerJoints: unit auxiliary axis x motion.n, and the axis */
    cross(19923, 19391, 15131),
    copy_of(19926, 19391, 3),
    /* rightLinkage.lowerArm link2, crossRod */
    rotated(19929, 19397, 15169),
    rotated(19938, 19409, 15188),
    /* rightLinkage upper arm link1, link2 */
    copy_of(19947, 19436, 3),
    scaled(19950, 16912, 19439),
    copy_of(19959, 19445, 3),
    scaled(19962, 16931, 19448),
}};

/* ---- The other statements ---- */

/* Each wheel's compression-profile grid P (3 x 5 x 3, last index fastest)
 * and the distance of its 15 points from the axis of component 2. */
struct wheel_grid {
    int G, D;
    const char* path;
};
constexpr wheel_grid kWheelGrids[] = {
    {17889, 19011, "vehicle.chassis.wheel_1.contact.resultingContactPoint.geometric.compressionProfile.r0_C_grid"},
    {17937, 19071, "vehicle.chassis.wheel_2.contact.resultingContactPoint.geometric.compressionProfile.r0_C_grid"},
    {17985, 19131, "vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r0_C_grid"},
    {18033, 19191, "vehicle.chassis.wheel_4.contact.resultingContactPoint.geometric.compressionProfile.r0_C_grid"},
};

void compression_profile(qel_t* qel, const zvec& z, const wheel_grid& w) {
    copy_run(z, w.D, w.G, 45);
    char text[kTextSize];
    for (int j = 1; j <= 5; ++j) {
        for (int k = 1; k <= 3; ++k) {
            const int m = 3 * (j - 1) + (k - 1);
            format_text(text, sizeof text, "sqrt(%s[3,%d,%d] ^ 2 + %s[1,%d,%d] ^ 2)", w.path, j, k,
                     w.path, j, k);
            planar_checked_length(qel, z, w.D + 45 + m, w.G + m, w.G + 30 + m, text);
        }
    }
}

/* The composed frame C = A * B of the chassis' start, stored column by
 * column: A from piece 14, B the road frame. */
void composed_frame(const zvec& z) {
    static const int B[3][3] = {{14632, 14633, 14634}, {16558, 16559, 16560}, {14635, 14636, 14637}};
    const int A = 18081;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            row_product(z, 19251 + 3 * c + r,
                        {A + 3 * r, B[0][c], A + 3 * r + 1, B[1][c], A + 3 * r + 2, B[2][c]});
        }
    }
}

/* Motors: the orthogonal vector of the bearing mount and the mount's
 * vector resolved in its frame F (components in the order 3, 1, 2),
 * negated. */
void motors(const zvec& z) {
    for (int n = 0; n < 4; ++n) {
        const int o = 6 * n, f = 19 * n, v = 3 * n;
        copy_run(z, 19262 + o, 18091 + f, 3);
        const int F = 18101 + f;
        for (int r = 0; r < 3; ++r) {
            negated_row_product(z, 19265 + o + r,
                                {F + 3 * r, 10170 + v, F + 3 * r + 1, 10168 + v, F + 3 * r + 2,
                                 10169 + v});
        }
    }
}

/* The chassis start composition o + transpose(C) w + b x a for one
 * component (b = z[5313 ..], a = z[12436 ..], w = z[12448 ..]). */
struct start_component {
    int t;
    int b_neg, a_neg;     /* (-b_neg) * a_neg */
    int c3, b_pos, a_pos; /* C entry times w3, then b_pos * a_pos */
    int o, c1, c2;        /* o + C entry times w1, + C entry times w2 */
};
constexpr start_component kStartComposition[] = {
    {19817, 5315, 12437, 19253, 5314, 12438, 18177, 19251, 19252},
    {19818, 5313, 12438, 19256, 5315, 12436, 18179, 19254, 19255},
    {19822, 5314, 12436, 19259, 5313, 12437, 18184, 19257, 19258},
};

void start_composition(const zvec& z, const start_component& s) {
    form_mark("singles");
    z[s.t] = ((-z[s.b_neg]) * z[s.a_neg] + (z[s.c3] * z[12450] + z[s.b_pos] * z[s.a_pos])) +
             ((z[s.o] + z[s.c1] * z[12448]) + z[s.c2] * z[12449]);
}

void chassis_start(qel_t* qel, const zvec& z, array_pool& arrays) {
    start_composition(z, kStartComposition[0]);
    start_composition(z, kStartComposition[1]);
    /* the orientation angles of C, from its columns (C is stored column by column) */
    static const int kC[9] = {19251, 19254, 19257, 19252, 19255, 19258, 19253, 19256, 19259};
    axes_rotation_angles(qel, z, arrays, 19819, kC, z[12439] + z[18181]);
    start_composition(z, kStartComposition[2]);
}

}  // namespace
}  // namespace geometry
}  // namespace zolmar5

int model_init_eval_dependent_parameters_16(qel_t* qel) {
    using namespace zolmar5::geometry;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::zvec z(qel);
    piece_arrays<6, 1, 0> arrays(qel);

    /* end of the rear stabilizer's right linkage */
    width_from_length(qel, z, 19003, 17857,
                      "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.toFrameB");
    dot_product(z, 19004, 17797, 17861);
    orthogonal_vector(qel, z, arrays, 19005, 17864); /* link2.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 19008, 17872); /* link2.fromJoint2.r */

    for (const wheel_grid& w : kWheelGrids) compression_profile(qel, z, w);
    composed_frame(z);

    /* battery pack core */
    form_mark("singles");
    z[19260] = z[18090] * z[12454] + z[5337];
    form_mark("checked quotient");
    z[19261] = qel_divide_equation(qel, (z[5350] * z[18090]) * z[21723], z[21729],
                                   BC ".impedance.k_R * " BC ".r_int * " BC ".impedance.ngs / " BC
                                      ".impedance.ngp");
    motors(z);

    /* chassis-motion initialization direction */
    static const char* const kDirectionTexts[3] = {
        "(" INIT ".eG_0_x_p[1] - " INIT ".eG_0_x_n[1]) / " INIT ".ds1",
        "(" INIT ".eG_0_x_p[2] - " INIT ".eG_0_x_n[2]) / " INIT ".ds1",
        "(" INIT ".eG_0_x_p[3] - " INIT ".eG_0_x_n[3]) / " INIT ".ds1",
    };
    for (int k = 0; k < 3; ++k) {
        form_mark("checked quotient");
        z[19286 + k] =
            qel_divide_equation(qel, z[18170 + k] - z[18174 + k], z[18173], kDirectionTexts[k]);
    }

    /* first pass: front suspension, front stabilizer, rear suspension,
     * rear stabilizer */
    run_steps(qel, z, kFrontFirstPass);
    run_steps(qel, z, kSteeringColumnCopies);
    run_steps(qel, z, kFrontStabilizerBodies);
    run_steps(qel, z, kRearFirstPass);
    run_steps(qel, z, kRearStabilizerBodies);

    chassis_start(qel, z, arrays);
    product(z, 19823, 10082, 19261); /* battery */
    for (int n = 0; n < 4; ++n) copy_run(z, 19824 + 3 * n, 19262 + 6 * n, 3);
    /* the initialization direction in the road frame, its third component
     * negated */
    dot_product(z, 19836, 14632, 19286);
    dot_product(z, 19837, 16558, 19286);
    negated_row_product(z, 19838, {14635, 19286, 14636, 19287, 14637, 19288});

    /* second pass over the front suspension */
    run_steps(qel, z, kFrontSecondPass);
    copy_run(z, 19971, 19454, 3); /* rightLinkage upper arm crossRod, begun */
    product(z, 19974, 19457, 16950);
    product(z, 19975, 19457, 16951);

    qel_dynamic_function_free(&mark);
    return status;
}
