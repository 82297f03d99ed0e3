/* Steering, front stabilizer, front springs and the point pair of the
 * rear-left lower arm's two points (piece 5, entries 11147..11384). */
#include "dependent_components.h"

#define FS "vehicle.chassis.frontSuspension."

namespace zolmar5 {

namespace {

/* The component's translation: copy, length, copy again. */
void translation_triple(qel_t* qel, const zvec& z, int t, int s, const char* name) {
    alias_run(z, t, s, 3);
    vector_length(qel, z, t + 3, s, name);
    alias_run(z, t + 4, s, 3);
}

/* A bearing's translation with its length, and the six entries after its
 * source. */
void bearing_triple(qel_t* qel, const zvec& z, int t, int s, const char* name) {
    alias_run(z, t, s, 3);
    vector_length(qel, z, t + 3, s, name);
    z.copy(t + 4, s, 3);
    z.copy(t + 7, s + 3, 3);
    z.copy(t + 10, s + 6, 3);
}

/* p + transpose(R) * w into z[t .. t+2], R the unit rows at r. */
void resolved_point(const zvec& z, int t, int p, int w, int r) {
    for (int k = 0; k < 3; ++k) {
        z[t + k] = ((z[r + k] * z[w] + z[w + 1] * z[r + 3 + k]) + z[w + 2] * z[r + 6 + k]) +
                   z[p + k];
    }
}

/* 0.4401136216933077 times the axis e where the flags' product q is not
 * 0 (NaN included), else zeros. */
void conditional_scaled_axis(const zvec& z, int t, double q, int e) {
    if (q != 0.0) {
        for (int k = 0; k < 3; ++k) z[t + k] = 0.4401136216933077 * z[e + k];
    } else {
        for (int k = 0; k < 3; ++k) z[t + k] = 0.0;
    }
}

/* z[t .. t+2] = z[p .. p+2] - M, M the stabilizer mount point. */
void from_mount(const zvec& z, int t, int p) {
    const int m = 7775;
    for (int k = 0; k < 3; ++k) z[t + k] = z[p + k] - z[m + k];
}

/* A front spring: the forces at the inner bounds of the two bump-stop
 * transition regions and the stiffness coefficients over their widths. */
struct front_spring {
    int t, u, g, c1, c2, s11, s12, s21, s22;
    const char* c1_text;
    const char* c2_text;
};

void spring(qel_t* qel, const zvec& z, const front_spring& f) {
    z[f.t] = (z[f.u] + z[f.s12]) * z[f.g];
    z[f.t + 1] = qel_divide_equation(qel, (-z[f.c1]) * 0.5, z[f.s12] - z[f.s11], f.c1_text);
    z[f.t + 2] = (z[f.u] + z[f.s21]) * z[f.g];
    z[f.t + 3] = qel_divide_equation(qel, 0.5 * z[f.c2], z[f.s22] - z[f.s21], f.c2_text);
}

#define SPRING_TEXTS(X)                                                                      \
    "0.5 * (- " FS X ".c1) / (" FS X ".s12 - " FS X ".s11)",                                 \
        "0.5 * " FS X ".c2 / (" FS X ".s22 - " FS X ".s21)"

constexpr front_spring kSprings[2] = {
    {11362, 2551, 2553, 2554, 2556, 7781, 7782, 7783, 7784, SPRING_TEXTS("leftSpring")},
    {11366, 2560, 2562, 2563, 2565, 7787, 7788, 7789, 7790, SPRING_TEXTS("rightSpring")},
};

}  // namespace

void steering_front_stabilizer_and_springs(qel_t* qel, const zvec& z) {
    /* Steering column and wheel: a vector, the inertia matrix twice, the
     * wheel's point resolved with steeringColumn.inertia.body.R_cm. */
    z[11147] = z[7516];
    z[11148] = 0.0;
    z[11149] = 0.0;
    static const int kColumnInertia[9] = {7516, 2165, 2166, 2165, 7518, 2167, 2166, 2167, 7518};
    for (int k = 0; k < 9; ++k) z[11150 + k] = z[kColumnInertia[k]];
    for (int k = 0; k < 9; ++k) z[11159 + k] = z[kColumnInertia[k]];
    resolved_point(z, 11168, 2150, 2153, 7519);

    /* Torque sensor axes, scaled where the two flags select them. */
    const double b1 = z[21774];
    const double b2 = z[21775];
    conditional_scaled_axis(z, 11171, (1.0 - b2) * b1, 7528);
    z.copy(11174, 7531, 3);
    z.copy(11177, 7534, 3);
    conditional_scaled_axis(z, 11180, z[21775] * z[21774], 7543);
    z.copy(11183, 7546, 3);
    z.copy(11186, 7549, 3);
    bearing_triple(qel, z, 11189, 7558,
                   FS "steering.steeringWheel.torqueSensor.rotationalMountA.translation.r");
    bearing_triple(qel, z, 11202, 7573,
                   FS "steering.steeringWheel.torqueSensor.rotationalMountB.translation.r");
    z.copy(11215, 7588, 3);
    alias_run(z, 11218, 7591, 3);
    z.copy(11221, 7605, 3);
    alias_run(z, 11224, 7608, 3);

    /* Rack and pinion, rack body and the steering's mounts. */
    translation_triple(qel, z, 11227, 7621, FS "steering.rackPinion.supportMount.translation.r");
    translation_triple(qel, z, 11234, 7624, FS "steering.rackPinion.steerMount.translation.r");
    z.copy(11241, 7628, 9);
    resolved_point(z, 11250, 2286, 2289, 7637);
    /* The rack's inertia: a bar of mass m = z[7655]. */
    z[11253] = (0.625049 * z[7655]) / 12.0;
    z[11254] = 0.0;
    z[11255] = 0.0;
    z[11256] = 0.0;
    z[11257] = (0.0018 * z[7655]) / 12.0;
    z[11258] = 0.0;
    z[11259] = 0.0;
    z[11260] = 0.0;
    z[11261] = (0.625049 * z[7655]) / 12.0;
    translation_triple(qel, z, 11262, 7656, FS "steering.supportMount.translation.r");
    translation_triple(qel, z, 11269, 7659, FS "steering.steeringMount.translation.r");
    translation_triple(qel, z, 11276, 7662, FS "steering.upperMount.translation1.r");
    translation_triple(qel, z, 11283, 7665, FS "steering.suspensionMount.translation.r");

    /* Front stabilizer: the links' toFrameN[1].r and bodies, the mount,
     * and the bar's points relative to the mount point M. */
    translation_triple(qel, z, 11290, 7706, FS "stabilizer.leftLinkage.link1.toFrameN[1].r");
    z.copy(11297, 7709, 9);
    translation_triple(qel, z, 11306, 7758, FS "stabilizer.rightLinkage.link1.toFrameN[1].r");
    z.copy(11313, 7761, 9);
    translation_triple(qel, z, 11322, 7772, FS "stabilizer.stabilizerMount.translation.r");
    from_mount(z, 11329, 2343);
    from_mount(z, 11332, 2343);
    from_mount(z, 11335, 2340);
    from_mount(z, 11338, 2337);
    negated_copy(z, 11341, 7775);
    constant_difference(z, 11342, 0.75, 7776);
    negated_copy(z, 11343, 7777);
    from_mount(z, 11344, 2352);
    from_mount(z, 11347, 2352);
    from_mount(z, 11350, 2349);
    from_mount(z, 11353, 2346);
    negated_copy(z, 11356, 7775);
    constant_difference(z, 11357, -0.75, 7776);
    negated_copy(z, 11358, 7777);
    z.copy(11359, 7775, 3);

    for (const front_spring& f : kSprings) spring(qel, z, f);

    /* The rear-left lower arm's points a and b (and c, a second copy of
     * a): b - a, the midpoint, and a, b, c relative to it. */
    const int a = 7797, b = 7800, c = 7803;
    for (int k = 0; k < 3; ++k) z[11370 + k] = z[b + k] - z[a + k];
    for (int k = 0; k < 3; ++k) z[11373 + k] = (z[b + k] + z[a + k]) * 0.5;
    for (int k = 0; k < 3; ++k) z[11376 + k] = z[a + k] - (z[b + k] + z[a + k]) * 0.5;
    for (int k = 0; k < 3; ++k) z[11379 + k] = z[b + k] - (z[b + k] + z[a + k]) * 0.5;
    for (int k = 0; k < 3; ++k) z[11382 + k] = z[c + k] - (z[b + k] + z[a + k]) * 0.5;
}

}  // namespace zolmar5
