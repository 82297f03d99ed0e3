/* Wheel hubs, tyre load and revolute surfaces of the four wheels
 * (vehicle.chassis.wheel_1 front left, _2 front right, _3 rear left, _4
 * rear right). Group A (piece 6): tyre quantities from the nominal load,
 * the wheel radius R0 from the tyre size, the wheel body's offset position,
 * the hub mount's translation and axes, and the wheel body's inertia with
 * its product by the wheel-body rotation. Group B (pieces 9 and 10): the
 * hub frame, the grid of points on the tyre's running surface and the
 * resolved inertia. The wheels differ only by index offsets: group A
 * every 40, group B every 76, dependent inputs every 178 and independent
 * inputs every 195. Also here: the chassis motion's fixed length, summary
 * translation and initial-orientation product that follow wheel 4. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

/* Indices of one wheel. */
struct wheel {
    int n;   /* 1 to 4 */
    int a;   /* group A */
    int b;   /* group B */
    int dep; /* offset of the dependent inputs from wheel 1's */
    int ind; /* offset of the independent inputs from wheel 1's */
    const char* name;
};

const wheel kWheels[4] = {
    {1, 12241, 14223, 0, 0, "vehicle.chassis.wheel_1"},
    {2, 12281, 14299, 178, 195, "vehicle.chassis.wheel_2"},
    {3, 12321, 14375, 356, 390, "vehicle.chassis.wheel_3"},
    {4, 12361, 14451, 534, 585, "vehicle.chassis.wheel_4"},
};

/* The wheel body's symmetric inertia I (diagonal J/2, J, J/2) as the
 * sources of its elements, row-major. */
void inertia_sources(const wheel& w, int (&src)[9]) {
    const int half_j = 9123 + w.dep, j = 9120 + w.dep;
    const int i12 = 4678 + w.ind, i13 = 4679 + w.ind, i23 = 4680 + w.ind;
    const int s[9] = {half_j, i12, i13, i12, j, i23, i13, i23, half_j};
    for (int k = 0; k < 9; ++k) src[k] = s[k];
}

void group_a(piece_frame* f, const wheel& w) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const int a = w.a, d = w.dep, i = w.ind;
    char text[kTextSize];
    snprintf(text, sizeof text, "%s.forces.FNOMIN / %s.forces.CZ", w.name, w.name);
    z[a] = qel_divide_equation(qel, z[8948 + d], z[8946 + d], text); /* forces.effectiveRollingRadius.rho_Fz0 */
    z[a + 1] = z[8952 + d] * z[8948 + d];                          /* forces.patchForces.Fz0prime */
    z[a + 2] = z[8953 + d] * z[8980 + d];                          /* forces.patchForces.Cx */
    z[a + 3] = z[8960 + d] * z[8995 + d];                          /* forces.patchForces.Cy */
    z[a + 4] = z[8979 + d] * z[9073 + d];
    world_point(z, a + 5, 9086 + d, 4663 + i, 4660 + i);           /* offset position */
    triplet(qel, z, a + 8, 9104 + d, model_name(w.name, ".hub.rotationalMount.translation.r"));
    z.copy(a + 15, 9107 + d, 3); /* the mount's two axis vectors */
    z.copy(a + 18, 9110 + d, 3);
    /* P = transpose(R_b) * I, stored split: column 2 first, then columns 1
     * and 3 interleaved by rows. */
    int I[9];
    inertia_sources(w, I);
    const int Rb = 9095 + d;
    auto P = [&](int r, int c) -> double {
        return (z[Rb + r] * z[I[c]] + z[Rb + 3 + r] * z[I[3 + c]]) + z[Rb + 6 + r] * z[I[6 + c]];
    };
    for (int r = 0; r < 3; ++r) z[a + 21 + r] = P(r, 1);
    /* R0: sidewall height (aspect ratio times width over 100) plus rim radius. */
    z[a + 24] = (z[4700 + i] * z[9122 + d]) / 100 + z[9121 + d];
    for (int k = 0; k < 9; ++k) z[a + 25 + k] = z[I[k]];
    for (int r = 0; r < 3; ++r) {
        z[a + 34 + 2 * r] = P(r, 0);
        z[a + 35 + 2 * r] = P(r, 2);
    }
}

/* Group B, statements first .. last (offsets from b; wheel 4's group is
 * cut between pieces 9 and 10 after offset 12). */
void group_b(piece_frame* f, const wheel& w, int first, int last) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const int a = w.a, b = w.b, d = w.dep;
    if (first == 0) {
        z.copy(b, a + 5, 3);
        orthogonal(f, z, b + 3, a + 8);
        z.copy(b + 6, a + 8, 3);
        width(qel, z, b + 9, a + 11, model_name(w.name, ".hub.rotationalMount.translation.length"));
        z.copy(b + 10, a + 12, 3);
    }
    if (last < 13) return;
    frame_nxy_at(f, z, b + 13, a + 15, a + 18); /* hub frame */
    {
        /* Running surface: the tyre profile (width w, radius R0) turned
         * over five angles spanning s. */
        qel_array_t* surf = piece_array(f, 3, 5, 3);
        qel_array_t* profile = piece_array(f, 2, 3);
        const double width_w = z[9122 + d], r0 = z[a + 24];
        profile->var[0] = -width_w / 2;
        profile->var[1] = 0.0;
        profile->var[2] = width_w / 2;
        profile->var[3] = r0;
        profile->var[4] = r0;
        profile->var[5] = r0;
        qel_array_t* phi = piece_array(f, 5);
        const double s = z[9077 + d];
        phi->var[0] = -0.5 * s;
        phi->var[1] = (0.5 * s) * -0.5;
        phi->var[2] = 0.0;
        phi->var[3] = (0.5 * s) * 0.5;
        phi->var[4] = 0.5 * s;
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_revoluteSurf_def26(qel, profile, phi,
                                                                                  surf);
        z.store(b + 22, surf->var, surf->num_elems);
    }
    /* Q = P * R_b with P from group A (column 2 at a+21.., columns 1 and 3
     * interleaved at a+34..). */
    const int Rb = 9095 + d;
    for (int r = 0; r < 3; ++r) {
        const int p1 = a + 34 + 2 * r, p2 = a + 21 + r, p3 = a + 35 + 2 * r;
        for (int c = 0; c < 3; ++c) {
            z[b + 67 + 3 * r + c] = (z[p1] * z[Rb + c] + z[p2] * z[Rb + 3 + c]) + z[p3] * z[Rb + 6 + c];
        }
    }
}

}  // namespace

void wheel_group_a_12241(piece_frame* f) {
    for (const wheel& w : kWheels) group_a(f, w);
}

/* Chassis motion: fixed length, toSummary.r and the rows of the initial
 * orientation product E * F that depend on the first two angles, then the
 * first copy of the chassis front mount's vector. */
void chassis_motion_orientation_12401(piece_frame* f) {
    zvec z(f->qel);
    length_with_text(f->qel, z, 12401, 9661,
                     "sqrt(temp_00060894 * temp_00060894 + temp_00060895 * temp_00060895 + "
                     "temp_00060896 * temp_00060896)");
    z.copy(12402, 9664, 3);
    z[12405] = (z[5950] * z[9667] + z[9669] * z[5951]) + z[5947] * z[5952];
    z[12406] = (z[5950] * z[9668] + z[9670] * z[5951]) + z[5948] * z[5952];
    z[12407] = (z[5953] * z[9667] + z[9669] * z[9671]) + z[5947] * z[9672];
    z[12408] = (z[5953] * z[9668] + z[9670] * z[9671]) + z[5948] * z[9672];
    z[12409] = (z[5953] * z[5945] + z[5946] * z[9671]) + z[5949] * z[9672];
    z[12410] = (z[5954] * z[9667] + z[9669] * z[9673]) + z[5947] * z[9674];
    z[12411] = (z[5954] * z[9668] + z[9670] * z[9673]) + z[5948] * z[9674];
    z[12412] = (z[5954] * z[5945] + z[5946] * z[9673]) + z[5949] * z[9674];
    z.copy(12413, 9681, 3);
}

/* Group B of wheels 1 to 3 and the first statements of wheel 4's. */
void wheel_group_b_14223(piece_frame* f) {
    for (int k = 0; k < 3; ++k) group_b(f, kWheels[k], 0, 75);
    group_b(f, kWheels[3], 0, 12);
}

/* The rest of wheel 4's group B. */
void wheel_4_group_b_14464(piece_frame* f) { group_b(f, kWheels[3], 13, 75); }

}  // namespace zolmar5
