/* The rear suspension linkages (vehicle.chassis.rearSuspension.leftLinkage
 * and .rightLinkage) as initialization piece 13 sees them: for each of its
 * five sections, the entries it reads and writes. The left linkage's
 * entries are written out once; the right linkage's are their twins under
 * the rear linkages' entry map of the derivative pieces. Where the right
 * linkage holds a value as a number its section takes the number (see the
 * sections' code); such entries have no twin.
 *
 * The sections are templates on the linkage, so each side compiles to its
 * own straight run of statements with its entries as constants. */
#ifndef ZOLMAR5_INITIALIZE_REAR_LINKAGE_SECTIONS_H
#define ZOLMAR5_INITIALIZE_REAR_LINKAGE_SECTIONS_H

#include "Zolmar5_equ/derivatives_rear_linkage_entry_map.h"
#include "initialize_latch_and_rear_frame_forms.h"

namespace zolmar5 {
namespace init1314 {

/* The entry of a left-linkage entry on the given side. The torn block's
 * angular acceleration of the lower inner joints is the one entry the
 * derivative pieces' map does not carry. */
constexpr int side_entry(bool right, int left) {
    if (!right) return left;
    if (left == 33420) return 33694;
    return joint_forces::right_twin(left);
}

struct triple {
    int c[3];
    int operator[](int k) const { return c[k - 1]; }
};

/* ---- Lower inner joints and lower arm ---- */

/* A rod of the lower arm, fixed to the stabilizer frame: start offset a
 * from the arm origin, body offset b from the start, rod vector l, fixed
 * body rotation M with its rate c, the arm's rate crossed with a and b
 * (inputs); start point A, body point B, their velocities VA, VB (with
 * VB's second entry VC), body frame Rb, wb and end point E (outputs). */
struct lower_rod {
    int a, b, l, M, c, w_x_a, w_x_b;
    int A, B;
    triple VA;
    int VB, VC, Rb, wb, E;
};

struct lower_arm_entries {
    int acceleration_source, acceleration, acceleration_copy;
    int J, T, w, o;
    triple q;
    int force, torque, p1, p2, n;
    lower_rod rods[3]; /* link1, link2, crossRod */
    int joint1, joint2, force_world, torque_world, frame_n;
};

/* ---- Upright and the start of the upper arm ---- */

struct upright_entries {
    int o_u, T_u, w_u;
    triple v_u;
    int B;
    triple v_B;
    int J, o_a, T_a;
    triple v_a;
    int phi, phi_rate, phi0;
    int w_x_pb, w_x_pc, w_x_pt, w_x_pl;
    int M_b, M_c, M_l, rate_b, rate_c;
    int p_b, e_b, p_c, e_d, e_n, e_1, e_2, p_t, p_l;
    /* outputs, in the order of the section */
    int b_point, b_velocity, b_velocity_copy, b_frame, b_rate, b_end;
    int c_point, c_velocity, c_velocity_copy, c_frame, c_rate;
    int d_end, n_end, relative_angle, rate_copy, joint1, joint2;
    int to_link1;
    int link1_point;
    triple to_link1_velocity;
    int link1_velocity, link1_velocity_copy, link1_frame;
};

/* ---- Upper-arm link frames ---- */

/* A link body of the upper arm: fixed rotation C of its centre-of-mass
 * frame and that frame's own rate k, attachment offset a and centre-of-mass
 * offset c with the arm's rate crossed with them, link vector l (inputs);
 * attachment point Pa, centre-of-mass point Pc, their velocities Va, Vc
 * with Vc's copy, frame T, its rate W and far end Pb (outputs). link1's
 * Pa is an input and its Pc, velocities and first five frame entries come
 * from the upright section. */
struct upper_link {
    int C, k, a, c, l, d_a, d_c;
    int Pa, Pc;
    triple Va;
    int Vc, Vc_copy, T, W, Pb;
};

struct upper_arm_entries {
    int A, r_o, w;
    triple v_o;
    upper_link links[3]; /* link1, link2, crossRod */
    int n, frame_n, force, force_world;
    int rod_force, rod_direction, frame_force, king_pin_force;
};

/* ---- Universal-spherical joints ---- */

/* A point fixed in a body (orientation T, base point, its velocity and the
 * body's angular velocity), with its offset r and the body's rate crossed
 * with r where the point's velocity is written. */
struct body_entries {
    int T, base;
    triple base_velocity;
    int w;
};

struct joint_entries {
    int hK, eK, dK, SK, CK, aK, oK, vK;
    body_entries upright;
    int r1, r2, r3, r4, c1, c3, Q1, q1, Q2, q2;
    int hS, eS, dS, fS, bS;
    body_entries rod;
    int r5, r6, c5, Q3, q3;
    /* outputs */
    int king_pin_motion; /* sin, cos, der_sin, der_cos, angle, rate */
    int p1, p1_velocity, p1_velocity_copy, frame1, frame1_rate, p2;
    int second_angle, second_rate;
    int p3, p3_velocity, p3_velocity_copy, frame2, frame2_rate, p4;
    int steer_force;
    int steer_link_motion;
    int p5, p5_velocity, p5_velocity_copy, frame3, frame3_rate, p6;
    int king_pin_latch, steer_link_latch;
};

/* ---- Spring and damper line forces ---- */

struct line_entries {
    int length, r_rel, ps, pc, Ts, qs, qc, hs, hc, l0;
    int latch;
    int excess; /* the damper's length less l0; no entry for the spring */
    int V, u, g, k, a, b, d, w, S, e;
};

struct rear_linkage {
    bool right;
    lower_arm_entries lower;
    upright_entries upright;
    upper_arm_entries upper;
    joint_entries joints;
    line_entries spring, damper;
};

/* ---- The two linkages ---- */

constexpr triple side(bool r, int a, int b, int c) { return {{side_entry(r, a), side_entry(r, b), side_entry(r, c)}}; }

constexpr lower_rod lower_rod_of(bool r, int a, int b, int l, int M, int c, int w_x_a, int w_x_b, int A, int B,
                                 triple VA, int VB, int VC, int Rb, int wb, int E) {
    return {side_entry(r, a),  side_entry(r, b),  side_entry(r, l),  side_entry(r, M),  side_entry(r, c),
            side_entry(r, w_x_a), side_entry(r, w_x_b), side_entry(r, A), side_entry(r, B), VA,
            side_entry(r, VB), side_entry(r, VC), side_entry(r, Rb), side_entry(r, wb), side_entry(r, E)};
}

constexpr lower_arm_entries lower_arm_of(bool r) {
    lower_arm_entries e{};
    e.acceleration_source = side_entry(r, 33420);
    e.acceleration = side_entry(r, 21934);
    e.acceleration_copy = side_entry(r, 26069);
    e.J = side_entry(r, 26092);
    e.T = side_entry(r, 27244);
    e.w = side_entry(r, 26193);
    e.o = side_entry(r, 26235);
    e.q = side(r, 33426, 33480, 33500);
    e.force = side_entry(r, 26238);
    e.torque = side_entry(r, 26241);
    e.p1 = side_entry(r, 13543);
    e.p2 = side_entry(r, 13550);
    e.n = side_entry(r, 11430);
    e.rods[0] = lower_rod_of(r, 11416, 15564, 15567, 7816, 2654, 35269, 35266, 26145, 26121,
                             side(r, 33425, 33479, 33499), 32496, 26124, 26133, 26142, 26151);
    e.rods[1] = lower_rod_of(r, 13575, 15577, 15580, 7844, 2709, 35323, 35320, 26175, 26154,
                             side(r, 33518, 33520, 33522), 32499, 26157, 26163, 26172, 26181);
    e.rods[2] = lower_rod_of(r, 13639, 15590, 15593, 7872, 2764, 35335, 35332, 26208, 26184,
                             side(r, 33524, 33526, 33528), 32502, 26187, 26196, 26205, 26214);
    e.joint1 = side_entry(r, 26104);
    e.joint2 = side_entry(r, 26110);
    e.force_world = side_entry(r, 36230);
    e.torque_world = side_entry(r, 36233);
    e.frame_n = side_entry(r, 26285);
    return e;
}

constexpr upright_entries upright_of(bool r) {
    upright_entries e{};
    e.o_u = side_entry(r, 27229);
    e.T_u = side_entry(r, 27232);
    e.w_u = side_entry(r, 26312);
    e.v_u = side(r, 33531, 33535, 33539);
    e.B = side_entry(r, 26453);
    e.v_B = side(r, 33530, 33534, 33538);
    e.J = side_entry(r, 26508);
    e.o_a = side_entry(r, 26441);
    e.T_a = side_entry(r, 26444);
    e.v_a = side(r, 33591, 33595, 33599);
    e.phi = side_entry(r, 26479);
    e.phi_rate = side_entry(r, 32511);
    e.phi0 = side_entry(r, 8029);
    e.w_x_pb = side_entry(r, 35344);
    e.w_x_pc = side_entry(r, 35347);
    e.w_x_pt = side_entry(r, 35395);
    e.w_x_pl = side_entry(r, 35392);
    e.M_b = side_entry(r, 7927);
    e.M_c = side_entry(r, 7958);
    e.M_l = side_entry(r, 8045);
    e.rate_b = side_entry(r, 2854);
    e.rate_c = side_entry(r, 2909);
    e.p_b = side_entry(r, 13656);
    e.e_b = side_entry(r, 13659); /* none on the right */
    e.p_c = side_entry(r, 13669);
    e.e_d = side_entry(r, 13721);
    e.e_n = side_entry(r, 11559);
    e.e_1 = side_entry(r, 15659);
    e.e_2 = side_entry(r, 15666);
    e.p_t = side_entry(r, 15683);
    e.p_l = side_entry(r, 17362);
    e.b_point = side_entry(r, 26303);
    e.b_velocity = side_entry(r, 32505);
    e.b_velocity_copy = side_entry(r, 26306);
    e.b_frame = side_entry(r, 26318);
    e.b_rate = side_entry(r, 26327);
    e.b_end = side_entry(r, 26423);
    e.c_point = side_entry(r, 26342);
    e.c_velocity = side_entry(r, 32508);
    e.c_velocity_copy = side_entry(r, 26345);
    e.c_frame = side_entry(r, 26351);
    e.c_rate = side_entry(r, 26360);
    e.d_end = side_entry(r, 26429);
    e.n_end = side_entry(r, 26426);
    e.relative_angle = side_entry(r, 26465);
    e.rate_copy = side_entry(r, 26466);
    e.joint1 = side_entry(r, 26499);
    e.joint2 = side_entry(r, 26502);
    e.to_link1 = side_entry(r, 26539);
    e.link1_point = side_entry(r, 26515);
    e.to_link1_velocity = side(r, 33592, 33596, 33600);
    e.link1_velocity = side_entry(r, 32512);
    e.link1_velocity_copy = side_entry(r, 26518);
    e.link1_frame = side_entry(r, 26527);
    return e;
}

constexpr upper_link upper_link_of(bool r, int C, int k, int a, int c, int l, int d_a, int d_c, int Pa, int Pc,
                                   triple Va, int Vc, int Vc_copy, int T, int W, int Pb) {
    return {side_entry(r, C),  side_entry(r, k),  side_entry(r, a),  side_entry(r, c),
            side_entry(r, l),  side_entry(r, d_a), side_entry(r, d_c), side_entry(r, Pa),
            side_entry(r, Pc), Va,               side_entry(r, Vc), side_entry(r, Vc_copy),
            side_entry(r, T),  side_entry(r, W),  side_entry(r, Pb)};
}

constexpr upper_arm_entries upper_arm_of(bool r) {
    upper_arm_entries e{};
    e.A = side_entry(r, 26444);
    e.r_o = side_entry(r, 26441);
    e.w = side_entry(r, 26587);
    e.v_o = side(r, 33591, 33595, 33599);
    /* link1: attachment and centre-of-mass parts come from the upright
     * section (the offsets and cross products it uses are its own). */
    e.links[0] = upper_link_of(r, 8045, 3105, 15683, 17362, 17365, 35395, 35392, 26539, 26515,
                               side(r, 33592, 33596, 33600), 32512, 26518, 26527, 26536, 26545);
    e.links[1] = upper_link_of(r, 8073, 3160, 15690, 17375, 17378, 35410, 35407, 26569, 26548,
                               side(r, 33603, 33605, 33607), 32515, 26551, 26557, 26566, 26575);
    e.links[2] = upper_link_of(r, 8101, 3215, 15754, 17388, 17391, 35422, 35419, 26602, 26578,
                               side(r, 33609, 33611, 33613), 32518, 26581, 26590, 26599, 26608);
    e.n = side_entry(r, 11621);
    e.frame_n = side_entry(r, 26664);
    e.force = side_entry(r, 26629);
    e.force_world = side_entry(r, 36244);
    e.rod_force = side_entry(r, 26693);
    e.rod_direction = side_entry(r, 26687);
    e.frame_force = side_entry(r, 26279);
    e.king_pin_force = side_entry(r, 26679);
    return e;
}

constexpr joint_entries joints_of(bool r) {
    joint_entries e{};
    e.hK = side_entry(r, 26705);
    e.eK = side_entry(r, 26687);
    e.dK = side_entry(r, 26712);
    e.SK = side_entry(r, 15775); /* none on the right */
    e.CK = side_entry(r, 17406); /* none on the right */
    e.aK = side_entry(r, 26783);
    e.oK = side_entry(r, 8175);
    e.vK = side_entry(r, 32527);
    e.upright = {side_entry(r, 27232), side_entry(r, 26821), side(r, 33428, 33482, 33502), side_entry(r, 26312)};
    e.r1 = side_entry(r, 13794);
    e.r2 = side_entry(r, 13791);
    e.r3 = side_entry(r, 13828);
    e.r4 = side_entry(r, 13825); /* none on the right */
    e.c1 = side_entry(r, 35431);
    e.c3 = side_entry(r, 35464);
    e.Q1 = side_entry(r, 8154);
    e.q1 = side_entry(r, 3284);
    e.Q2 = side_entry(r, 8211);
    e.q2 = side_entry(r, 3319);
    e.hS = side_entry(r, 26959);
    e.eS = side_entry(r, 26940);
    e.dS = side_entry(r, 26967);
    e.fS = side_entry(r, 26946);
    e.bS = side_entry(r, 27210);
    e.rod = {side_entry(r, 27024), side_entry(r, 27033), side(r, 33430, 33483, 33503), side_entry(r, 27000)};
    e.r5 = side_entry(r, 13861);
    e.r6 = side_entry(r, 13864);
    e.c5 = side_entry(r, 35476);
    e.Q3 = side_entry(r, 8261);
    e.q3 = side_entry(r, 3349);
    e.king_pin_motion = side_entry(r, 26730);
    e.p1 = side_entry(r, 26736);
    e.p1_velocity = side_entry(r, 32524);
    e.p1_velocity_copy = side_entry(r, 26739);
    e.frame1 = side_entry(r, 26745);
    e.frame1_rate = side_entry(r, 26754);
    e.p2 = side_entry(r, 26763);
    e.second_angle = side_entry(r, 26769);
    e.second_rate = side_entry(r, 26770);
    e.p3 = side_entry(r, 26881);
    e.p3_velocity = side_entry(r, 32528);
    e.p3_velocity_copy = side_entry(r, 26884);
    e.frame2 = side_entry(r, 26890);
    e.frame2_rate = side_entry(r, 26899);
    e.p4 = side_entry(r, 26902);
    e.steer_force = side_entry(r, 26926);
    e.steer_link_motion = side_entry(r, 26982);
    e.p5 = side_entry(r, 26991);
    e.p5_velocity = side_entry(r, 32534);
    e.p5_velocity_copy = side_entry(r, 26994);
    e.frame3 = side_entry(r, 27006);
    e.frame3_rate = side_entry(r, 27015);
    e.p6 = side_entry(r, 27018);
    e.king_pin_latch = r ? 22 : 18;
    e.steer_link_latch = r ? 23 : 19;
    return e;
}

/* The spring and the damper of a linkage. The damper's fixed length l0 is
 * a parameter on the left and a number on the right; the spring has none. */
constexpr line_entries line_of(bool r, int length, int r_rel, int pc, int qs, int qc, int hs, int hc, int l0,
                               int latch, int excess, int V, int u, int g, int k, int a, int b, int d, int w,
                               int S, int e) {
    return {side_entry(r, length), side_entry(r, r_rel), side_entry(r, 27174), side_entry(r, pc),
            side_entry(r, 27244),  side_entry(r, qs),    side_entry(r, qc),    side_entry(r, hs),
            side_entry(r, hc),     l0 < 0 ? l0 : side_entry(r, l0), latch,     excess < 0 ? excess : side_entry(r, excess),
            side_entry(r, V),      side_entry(r, u),     side_entry(r, g),     side_entry(r, k),
            side_entry(r, a),      side_entry(r, b),     side_entry(r, d),     side_entry(r, w),
            side_entry(r, S),      side_entry(r, e)};
}

constexpr int kNone = -1;

constexpr rear_linkage linkage_of(bool r) {
    return {r,
            lower_arm_of(r),
            upright_of(r),
            upper_arm_of(r),
            joints_of(r),
            line_of(r, 27075, 27076, 27088, 3390, 3393, 3396, 8291, kNone, r ? 24 : 20, kNone, 27104, 27105,
                    27108, 27111, 27098, 27101, 36286, 27095, 27091, 27092),
            line_of(r, 27126, 27127, 27139, 3402, 3405, 3408, 8295, 3401, r ? 25 : 21, 28871, 27155, 27156,
                    27159, 27162, 27149, 27152, 36295, 27146, 27142, 27143)};
}

inline constexpr rear_linkage kRearLeft = linkage_of(false);
inline constexpr rear_linkage kRearRight = linkage_of(true);

}  // namespace init1314
}  // namespace zolmar5

#endif
