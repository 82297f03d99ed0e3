/* Spring and damper of the front linkages after the torn block: two points
 * on each element's axis, the damper's length less its offset (which a
 * later piece reads), and the element's drawing geometry (vis): its length
 * held at 1e-6 or more, the end points moved along the axis, the vector
 * between them in lower-arm coordinates, its length held the same way, and
 * its direction. */
#include "derivatives_front_joint_force_forms.h"
#include "derivatives_front_joint_forces.h"

namespace zolmar5 {
namespace front_forces {
namespace {

#define ZF_FRONT "vehicle.chassis.frontSuspension."

/* One line-force element between a chassis point r_a and an arm point. */
struct line_element {
    int r_a, r_rel, e;           /* chassis point, r_rel_0 = r_b - r_a, its unit vector */
    int length;                  /* lineForce.length (damper only, else -1) */
    int q;                       /* length less offset: read (spring) or written (damper) */
    scalar_operand offset;       /* length offset (damper only) */
    int d, o_a, o_b, l_a, l_b;   /* axis offset, end offsets and insets */

    int P1, P2, vis_length, u, g_a, E_a, g_b, E_b, D, r_v, s_v, n_v;

    const char* r_rel_text;
    const char* u_text[3];
    const char* r_v_text;
    const char* n_v_text[3];
};

struct line_elements {
    int T_c, T_s, r_b;
    line_element spring, damper;
};

#define ZF_LINE_TEXTS(E)                                                                     \
    ZF_NEG_LENGTH(E ".lineForce.r_rel_0"),                                                   \
        {ZF_NEG(E ".lineForce.r_rel_0", 1) " / " E ".vis.length",                            \
         ZF_NEG(E ".lineForce.r_rel_0", 2) " / " E ".vis.length",                            \
         ZF_NEG(E ".lineForce.r_rel_0", 3) " / " E ".vis.length"},                           \
        ZF_LENGTH(E ".vis.r_rel_a"),                                                         \
    {                                                                                        \
        E ".vis.r_rel_a[1] / " E ".vis.s", E ".vis.r_rel_a[2] / " E ".vis.s",                \
            E ".vis.r_rel_a[3] / " E ".vis.s"                                                \
    }

constexpr line_elements kLeftLineElements = {
    22238, 23957, 23893,
    {23807, 23795, 23798, -1, 23932, {-1, 0.0}, 10144, 1277, 1274, 6986, 1280,
     23801, 23804, 23823, 23824, 23830, 23820, 23827, 23817, 36102, 23814, 23810, 23811,
     ZF_LINE_TEXTS(ZF_FRONT "leftLinkage.spring")},
    {23858, 23846, 23849, 23845, 26009, {1285, 0.0}, 10145, 1289, 1286, 6990, 1292,
     23852, 23855, 23874, 23875, 23881, 23871, 23878, 23868, 36111, 23865, 23861, 23862,
     ZF_LINE_TEXTS(ZF_FRONT "leftLinkage.damper")},
};

/* The right damper's length offset is model data. */
constexpr line_elements kRightLineElements = {
    22238, 25149, 25085,
    {24999, 24987, 24990, -1, 25124, {-1, 0.0}, 10150, 2102, 2099, 7491, 2105,
     24993, 24996, 25015, 25016, 25022, 25012, 25019, 25009, 36171, 25006, 25002, 25003,
     ZF_LINE_TEXTS(ZF_FRONT "rightLinkage.spring")},
    {25050, 25038, 25041, 25037, 26014, {-1, 0.5399305510896749}, 10151, 2113, 2110, 7494, 2116,
     25044, 25047, 25066, 25067, 25073, 25063, 25070, 25060, 36180, 25057, 25053, 25054,
     ZF_LINE_TEXTS(ZF_FRONT "rightLinkage.damper")},
};

/* A length held at 1e-6 or more, without an event. */
inline double at_least_micro(qel_t* qel, double length) {
    return func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, length, 1e-6);
}

template <const line_elements& S, bool damper>
void line_geometry(piece_frame& f) {
    const zvec& z = f.z;
    constexpr const line_element& E = damper ? S.damper : S.spring;
    for (int i = 0; i < 3; ++i) z[E.P1 + i] = z[E.e + i] * z[E.d] + z[E.r_a + i];
    if constexpr (damper) z[E.q] = z[E.length] - load1(z, E.offset);
    for (int i = 0; i < 3; ++i) z[E.P2 + i] = z[E.r_a + i] + z[E.q] * z[E.e + i];

    z[E.vis_length] =
        at_least_micro(f.qel, qel_sqrt_equation(f.qel, sumsq(load3(z, E.r_rel)), E.r_rel_text));
    for (int i = 1; i <= 3; ++i) {
        const int k = i - 1;
        z[E.u + k] = qel_divide_equation(f.qel, -z[E.r_rel + k], z[E.vis_length], E.u_text[k]);
        z[E.g_a + k] = (-z[E.u + k]) * z[E.l_a];
        z[E.E_a + k] = (z[at(S.T_c, 2, i)] * z[E.o_a + 1] + z[at(S.T_c, 3, i)] * z[E.o_a + 2]) +
                       ((z[E.r_a + k] + z[E.g_a + k]) + z[at(S.T_c, 1, i)] * z[E.o_a]);
        z[E.g_b + k] = z[E.u + k] * z[E.l_b];
        z[E.E_b + k] = (z[at(S.T_s, 2, i)] * z[E.o_b + 1] + z[at(S.T_s, 3, i)] * z[E.o_b + 2]) +
                       ((z[S.r_b + k] + z[E.g_b + k]) + z[at(S.T_s, 1, i)] * z[E.o_b]);
        z[E.D + k] = z[E.E_a + k] - z[E.E_b + k];
    }
    for (int i = 1; i <= 3; ++i) z[E.r_v + i - 1] = into(z, S.T_s, i, load3(z, E.D));
    z[E.s_v] = at_least_micro(f.qel, qel_sqrt_equation(f.qel, sumsq(load3(z, E.r_v)), E.r_v_text));
    for (int k = 0; k < 3; ++k) {
        z[E.n_v + k] = qel_divide_equation(f.qel, z[E.r_v + k], z[E.s_v], E.n_v_text[k]);
    }
}

}  // namespace

void front_left_line_forces(piece_frame& f) {
    line_geometry<kLeftLineElements, false>(f);
    line_geometry<kLeftLineElements, true>(f);
}

void front_right_line_forces(piece_frame& f) {
    line_geometry<kRightLineElements, false>(f);
    line_geometry<kRightLineElements, true>(f);
}

}  // namespace front_forces
}  // namespace zolmar5
