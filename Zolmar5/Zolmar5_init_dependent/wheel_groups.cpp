/* The two groups of dependent parameters of each wheel: the tyre-force
 * group (coefficients of the tyre model copied from the wheel's own
 * parameters) and the hub group (the hub body's inertia frame, hub
 * vectors and the tyre sizes). Wheel 1's tyre-force group closes piece 2;
 * piece 3 finishes it and evaluates the rest. The four wheels differ only
 * in their index offsets and their names. */
#include "dependent_components.h"

namespace zolmar5 {

namespace {

/* Indices of wheel N (1..4). */
struct wheel_layout {
    int hub_target;    /* 9086 + 178(N-1) */
    int hub_source;    /* 4666 + 195(N-1) */
    int force_target;  /* 8946 + 178(N-1) */
    int force_source;  /* 4509 + 195(N-1) */
    int strings;       /* first of three independent strings, 47 + 7(N-1) */
    int first_triple;  /* first dependent string of the wheel, 149 + 9(N-1) */
    int flag_target;   /* boolean 21871 + N */
    int flag_source;   /* boolean 21779 + N */
};

wheel_layout layout(int wheel) {
    const int n = wheel - 1;
    return {9086 + 178 * n, 4666 + 195 * n, 8946 + 178 * n, 4509 + 195 * n,
            47 + 7 * n,     149 + 9 * n,    21871 + wheel,  21779 + wheel};
}

void string_triple(qel_t* qel, int target, int source) {
    for (int k = 0; k < 3; ++k) string_copy(qel, target + k, source + k);
}

}  // namespace

void wheel_tyre_force_group(qel_t* qel, const zvec& z, int wheel) {
    const wheel_layout w = layout(wheel);
    const int g = w.force_target;
    const int f = w.force_source;
    alias_run(z, g, f, 129);
    z[g + 129] = z[f + 134];
    string_triple(qel, w.first_triple, w.strings);
    /* Start value of forces.fz_nonplanar (a source among the hub's), then
     * an input of the wheel's revolute-surface function. */
    z[g + 130] = z[f + 189];
    z[g + 131] = z[f + 135];
    z.copy(g + 132, f + 136, 8);
    z[w.flag_target] = z[w.flag_source];
    string_copy(qel, w.first_triple + 3, w.strings);
    string_copy(qel, w.first_triple + 4, w.strings + 1);
}

void wheel_tyre_force_group_last_string(qel_t* qel, int wheel) {
    const wheel_layout w = layout(wheel);
    string_copy(qel, w.first_triple + 5, w.strings + 2);
}

void wheel_hub_group(qel_t* qel, const zvec& z, int wheel) {
    const wheel_layout w = layout(wheel);
    const int t = w.hub_target;
    const int h = w.hub_source;
    char name[64];
    snprintf(name, sizeof name, "vehicle.chassis.wheel_%d.hub.wheelBody.R_I.T", wheel);
    normalise_matrix(qel, z, t, h, name);
    normalise_matrix(qel, z, t + 9, h, name);
    /* rotationalMount.translation.r and four further hub vectors. */
    for (int k = 0; k < 5; ++k) z.copy(t + 18 + 3 * k, h + 15 + 3 * k, 3);
    string_triple(qel, w.first_triple + 6, w.strings);
    /* Tyre sizes: the rim diameter in inches as a radius in metres and the
     * width in millimetres in metres; a later piece forms the unloaded
     * radius R0 from them and the aspect ratio. */
    z[t + 33] = z[h + 36];
    z[t + 34] = z[h + 37];
    z[t + 35] = (25.4 * z[h + 35]) / 2000.0;
    z[t + 36] = z[h + 33] / 1000.0;
    z[t + 37] = z[h + 37] / 2.0;
}

}  // namespace zolmar5
