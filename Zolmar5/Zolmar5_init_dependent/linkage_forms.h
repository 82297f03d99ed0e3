/* Parameter blocks of the suspension linkages' parts, shared by the
 * dependent-parameter pieces that evaluate them: the link bodies of the
 * arms and of the upright's bars, the lower arm, the upright, the upper
 * arm, the king pin, the steering lever and the steer link, and the values
 * that open a linkage.
 *
 * Each family is one inline form over an instance record; the pieces hold
 * the instance tables. A form writes its targets in ascending order and
 * reads independent parameters only. Where a part's geometry vector is a
 * fixed value of the model in one linkage (the right king pin's joint, the
 * right steering lever, the upright's point C on the right), the values
 * that depend on it alone have no target, and the values that also depend
 * on a parameter carry its numbers as literals. */
#ifndef ZOLMAR5_LINKAGE_FORMS_H
#define ZOLMAR5_LINKAGE_FORMS_H

#include "dependent_forms.h"

namespace zolmar5 {

/* Length of a Modelica component path with a part name appended. */
enum { kPathSize = 160 };

/* Degrees to radians, as the model converts its angle parameters. */
constexpr double kDegreesToRadians = 0.017453292519943295;

/* ---- Body parameter block of a rigid body (28 values) ----
 * From t: the density, the symmetric inertia tensor, the rows of the body's
 * R_cm.T and of its R_I.T, each row scaled to unit length. `body` is the
 * body's path, e.g. "....lowerArm.link1.body". */
inline void body_tensor_and_rows(qel_t* qel, const zvec& z, int t, int inertia, int r_cm, int r_i,
                                 const char* body) {
    symmetric_inertia(z, t, inertia);
    normalise_matrix_of(qel, z, t + 9, r_cm, body, ".R_cm.T");
    normalise_matrix_of(qel, z, t + 18, r_i, body, ".R_I.T");
}

inline void body_parameter_block(qel_t* qel, const zvec& z, int t, int density, int inertia,
                                 int r_cm, int r_i, const char* body) {
    z[t] = z[density];
    body_tensor_and_rows(qel, z, t + 1, inertia, r_cm, r_i, body);
}

/* A link body of an arm: its inertia components at b, R_cm.T at b+9 and
 * R_I.T at b+18; the arm's one density at `density`. */
inline void arm_link_body(qel_t* qel, const zvec& z, int t, int b, int density, const char* arm,
                          const char* link) {
    char body[kPathSize];
    format_text(body, sizeof body, "%s.%s.body", arm, link);
    body_parameter_block(qel, z, t, density, b, b + 9, b + 18, body);
}

/* ---- Values that open a linkage (13 values) ----
 * Four scalars of the linkage and its two lower hard points P0 and P1,
 * then P0 again; the lower arm reads the same points. */
struct linkage_opening {
    int t0;
    int scalars[4];
    int p0, p1;
};

inline void linkage_opening_values(const zvec& z, const linkage_opening& o) {
    for (int k = 0; k < 4; ++k) z[o.t0 + k] = z[o.scalars[k]];
    z.copy(o.t0 + 4, o.p0, 3);
    z.copy(o.t0 + 7, o.p1, 3);
    z.copy(o.t0 + 10, o.p0, 3);
}

/* ---- Lower arm (108 values with the point pair, 102 without) ----
 * link1, link2 and crossRod, their bases 55 apart; the arm's own sources
 * are placed relative to the cross rod's base c. The point pair is P1 - P0
 * and Q - P0, Q being the arm's outer point, fixed in the model. */
struct lower_arm {
    int t0;
    const char* path;
    int link1; /* base b of link1's sources */
    bool point_pair;
    int p0, p1;
    double q[3];
};

inline void lower_arm_block(qel_t* qel, const zvec& z, const lower_arm& a) {
    const int c = a.link1 + 110;
    const int density = c + 45;
    arm_link_body(qel, z, a.t0, a.link1, density, a.path, "link1");
    arm_link_body(qel, z, a.t0 + 28, a.link1 + 55, density, a.path, "link2");
    arm_link_body(qel, z, a.t0 + 56, c, density, a.path, "crossRod");
    int t = a.t0 + 84;
    z.copy(t, c + 39, 3);     /* toLink1.r */
    z.copy(t + 3, c + 36, 3); /* mountA.translation.r */
    z[t + 6] = z[c + 42];     /* toFrameN[1].r */
    z[t + 7] = z[c + 43];
    z[t + 8] = z[c + 44];
    t += 9;
    if (a.point_pair) {
        for (int i = 0; i < 3; ++i) z[t + i] = z[a.p1 + i] - z[a.p0 + i];
        for (int i = 0; i < 3; ++i) z[t + 3 + i] = a.q[i] - z[a.p0 + i];
        t += 6;
    }
    symmetric_inertia(z, t, c + 65);
}

/* ---- Upright (121 values in the full form, 112 in the reduced) ----
 * The bars toFrame_b and toFrame_c place the upright's frames between its
 * points A, B and C; the hub carries two mounts, a bearing and its axis
 * directions. In the reduced form (a right linkage) the translation of
 * toFrame_b and point C are fixed in the model: no toFrame_b.r, C taken
 * from `c_fixed`, and no copies of the linkage's two upper points. */
struct upright_bar {
    int density, inertia, r_cm, r_i;
};

struct upright {
    int t0;
    const char* path;
    bool full;
    int point_a, point_b, point_c; /* point_b and point_c: full form only */
    double c_fixed[3];             /* reduced form only */
    upright_bar to_frame_b, to_frame_c;
    int scalar;
    int mount2, mount1, bearing;
    int directions; /* four 3-vectors */
    int n0_h, n0_c, hub_offset, to_frame_n;
    int fourth_inertia;
    int linkage_points; /* two 3-vectors; full form only */
    int angles;         /* two, in degrees */
    int scalars;        /* three */
    int last_scalar;
};

/* z[t .. t+2] = C - A, with C a parameter or the fixed point. */
inline void upright_c_minus_a(const zvec& z, int t, const upright& u) {
    for (int i = 0; i < 3; ++i) {
        if (u.full) {
            z[t + i] = z[u.point_c + i] - z[u.point_a + i];
        } else {
            z[t + i] = u.c_fixed[i] - z[u.point_a + i];
        }
    }
}

inline void upright_bar_block(qel_t* qel, const zvec& z, int t, const upright_bar& bar,
                              const char* upright_path, const char* name) {
    char body[kPathSize];
    format_text(body, sizeof body, "%s.%s.body", upright_path, name);
    body_parameter_block(qel, z, t, bar.density, bar.inertia, bar.r_cm, bar.r_i, body);
}

inline void upright_block(qel_t* qel, const zvec& z, const upright& u) {
    int t = u.t0;
    if (u.full) { /* toFrame_b.r = B - C */
        for (int i = 0; i < 3; ++i) z[t + i] = z[u.point_b + i] - z[u.point_c + i];
        t += 3;
    }
    upright_bar_block(qel, z, t, u.to_frame_b, u.path, "toFrame_b");
    t += 28;
    upright_c_minus_a(z, t, u); /* toFrame_c.r */
    t += 3;
    upright_bar_block(qel, z, t, u.to_frame_c, u.path, "toFrame_c");
    t += 28;
    z[t] = z[u.scalar];
    z.copy(t + 1, u.mount2, 3);  /* hub.mount2.translation.r */
    z.copy(t + 4, u.mount1, 3);  /* hub.mount1.translation.r */
    z.copy(t + 7, u.bearing, 3); /* hub.bearing.translation.r */
    t += 10;
    for (int k = 0; k < 4; ++k) z.copy(t + 3 * k, u.directions + 3 * k, 3);
    t += 12;
    z.copy(t, u.n0_h, 3);
    z.copy(t + 3, u.n0_c, 3);
    z[t + 6] = z[u.hub_offset];
    for (int i = 0; i < 3; ++i) z[t + 7 + i] = z[u.to_frame_n + i];
    z.copy(t + 10, u.point_a, 3);
    t += 13;
    upright_c_minus_a(z, t, u);
    t += 3;
    symmetric_inertia(z, t, u.fourth_inertia);
    t += 9;
    if (u.full) {
        z.copy(t, u.linkage_points, 3);
        z.copy(t + 3, u.linkage_points + 3, 3);
        t += 6;
    }
    z[t] = kDegreesToRadians * z[u.angles];
    z[t + 1] = kDegreesToRadians * z[u.angles + 1];
    for (int i = 0; i < 3; ++i) z[t + 2 + i] = z[u.scalars + i];
    z[t + 5] = z[u.last_scalar];
}

/* ---- Upper arm (99 values) ----
 * link1, link2 and crossRod as in the lower arm, then the arm's tail:
 * mountA.translation.r, toFrameN[1].r and a fourth inertia tensor, all
 * relative to the cross rod's base c; the density is at c+42. */
inline int upper_arm_density(int link1) { return link1 + 110 + 42; }

inline void upper_arm_tail(const zvec& z, int t, int link1) {
    const int c = link1 + 110;
    for (int i = 0; i < 3; ++i) z[t + i] = z[c + 36 + i];     /* mountA.translation.r */
    for (int i = 0; i < 3; ++i) z[t + 3 + i] = z[c + 39 + i]; /* toFrameN[1].r */
    symmetric_inertia(z, t + 6, c + 62);
}

struct upper_arm {
    int t0;
    const char* path;
    int link1; /* base b of link1's sources */
};

inline void upper_arm_block(qel_t* qel, const zvec& z, const upper_arm& a) {
    const int density = upper_arm_density(a.link1);
    arm_link_body(qel, z, a.t0, a.link1, density, a.path, "link1");
    arm_link_body(qel, z, a.t0 + 28, a.link1 + 55, density, a.path, "link2");
    arm_link_body(qel, z, a.t0 + 56, a.link1 + 110, density, a.path, "crossRod");
    upper_arm_tail(z, a.t0 + 84, a.link1);
}

/* ---- King pin (60 values on the left, 48 on the right) ----
 * The pin's rod runs from its joint vector r0J2, extended by the length L
 * along its own direction. On the right the joint vector is fixed in the
 * model: no copies or negations of it, and the rod from its literals. */
struct king_pin {
    int t0;
    const char* path; /* the linkage's steerAndUpperJoints */
    int angle1, angle2, w1, w2;
    int joint; /* r0J2, or -1 when fixed */
    int length, density, u, v, q, r_i, inertia;
};

/* The right front joint vector r0J2 and its direction. */
constexpr double kRightKingPinJoint[3] = {-0.03, 0.04999999999999993, 0.47};
constexpr double kRightKingPinDirection[3] = {-0.063344165329726, 0.10557360888287652,
                                              0.9923919234990406};

/* Copies of the density, the vectors U and V, the scalar Q and the six
 * inertia components, then the R_I.T rows twice (the king pin and the
 * steering lever have one orientation matrix, read as both the centre of
 * mass and the inertia frame). Returns the next target. */
inline int single_frame_body(qel_t* qel, const zvec& z, int t, int density, int u, int v, int q,
                             int inertia, int r_i, const char* part) {
    z[t] = z[density];
    z.copy(t + 1, u, 3);
    z.copy(t + 4, v, 3);
    z[t + 7] = z[q];
    for (int i = 0; i < 6; ++i) z[t + 8 + i] = z[inertia + i];
    normalise_matrix_of(qel, z, t + 14, r_i, part, ".R_I.T");
    normalise_matrix_of(qel, z, t + 23, r_i, part, ".R_I.T");
    return t + 32;
}

inline void king_pin_block(qel_t* qel, const zvec& z, const king_pin& k) {
    char part[kPathSize];
    char joint[kPathSize];
    format_text(part, sizeof part, "%s.kingPin", k.path);
    format_text(joint, sizeof joint, "%s.kingPin.r0J2", k.path);
    const bool free_joint = k.joint >= 0;
    const int p = k.joint;
    int t = k.t0;
    if (free_joint) {
        for (int i = 0; i < 3; ++i) z[t + i] = z[p + i]; /* motion.r */
        t += 3;
        row_texts texts;
        make_row_texts(&texts, joint, 1, 0);
        for (int i = 0; i < 3; ++i) { /* rod.r */
            z[t + i] = normalised_row_element(qel, z, p, i, texts) * z[k.length] + z[p + i];
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            z[t + i] = kRightKingPinDirection[i] * z[k.length] + kRightKingPinJoint[i];
        }
    }
    t += 3;
    t = single_frame_body(qel, z, t, k.density, k.u, k.v, k.q, k.inertia, k.r_i, part);
    if (free_joint) {
        for (int i = 0; i < 3; ++i) z[t + i] = -z[p + i]; /* motion2.n */
        t += 3;
    }
    z[t] = kDegreesToRadians * z[k.angle1];
    z[t + 1] = kDegreesToRadians * z[k.angle2];
    z[t + 2] = z[k.w1];
    t += 3;
    if (free_joint) { /* fromJoint2.r */
        z[t] = -0.03 - z[p];
        z[t + 1] = -0.04999999999999993 - z[p + 1];
        z[t + 2] = 0.47 - z[p + 2];
        t += 3;
    }
    z[t] = z[k.w2];
    symmetric_inertia(z, t + 1, k.inertia);
    t += 10;
    if (free_joint) normalise_vector(qel, z, t, p, joint); /* unit joint vector */
}

/* ---- Steering lever (50 values on the left, 45 on the right) ----
 * On the right the lever vector is fixed in the model: no body.r or
 * toFrameB.r, and in place of toFrameB.r its length over the world's
 * default width fraction. */
struct steering_lever {
    int t0;
    const char* path; /* the linkage's steerAndUpperJoints */
    int lever;        /* G, or -1 when fixed */
    int to_frame_n, density, u, v, q, r_i, inertia;
    int width_fraction; /* read when the lever is fixed */
};

/* Length of the right front steering lever's fixed vector. */
constexpr double kRightSteeringLeverLength = 0.1458903697986951;

inline void steering_lever_block(qel_t* qel, const zvec& z, const steering_lever& s) {
    char part[kPathSize];
    format_text(part, sizeof part, "%s.steeringLever", s.path);
    const bool free_lever = s.lever >= 0;
    int t = s.t0;
    if (free_lever) {
        z.copy(t, s.lever, 3); /* body.r */
        t += 3;
    }
    t = single_frame_body(qel, z, t, s.density, s.u, s.v, s.q, s.inertia, s.r_i, part);
    if (free_lever) {
        z.copy(t, s.lever, 3); /* toFrameB.r */
        t += 3;
    } else {
        z[t] = qel_divide_equation(qel, kRightSteeringLeverLength, z[s.width_fraction],
                                   "0.1458903697986951 / world.defaultWidthFraction");
        t += 1;
    }
    for (int i = 0; i < 3; ++i) z[t + i] = z[s.to_frame_n + i]; /* toFrameN[1].r */
    symmetric_inertia(z, t + 3, s.inertia);
}

/* ---- Steer link (46 values) ----
 * The rod vector is the linkage's fixed vector R extended by L along its
 * own direction n. */
struct steer_link {
    int t0;
    const char* path; /* the linkage's steerAndUpperJoints */
    int r_cm, r_i, w1, w2, length, density, u, v, q, inertia;
    double n[3], r[3];
};

inline void steer_link_block(qel_t* qel, const zvec& z, const steer_link& s) {
    char body[kPathSize];
    format_text(body, sizeof body, "%s.steerLink.rod.body", s.path);
    const int t = s.t0;
    for (int i = 0; i < 3; ++i) z[t + i] = s.n[i] * z[s.length] + s.r[i]; /* rod.r */
    z[t + 3] = z[s.density];
    z.copy(t + 4, s.u, 3);
    z.copy(t + 7, s.v, 3);
    z[t + 10] = z[s.q];
    for (int i = 0; i < 6; ++i) z[t + 11 + i] = z[s.inertia + i];
    normalise_matrix_of(qel, z, t + 17, s.r_cm, body, ".R_cm.T");
    normalise_matrix_of(qel, z, t + 26, s.r_i, body, ".R_I.T");
    z[t + 35] = z[s.w1];
    z[t + 36] = z[s.w2];
    symmetric_inertia(z, t + 37, s.inertia);
}

}  // namespace zolmar5

#endif
