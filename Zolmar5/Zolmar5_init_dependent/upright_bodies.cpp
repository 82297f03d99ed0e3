/* The upright bodies upright.toFrame_b and upright.toFrame_c of each
 * linkage (orthogonal directions, copies, rod products with the factor
 * 0.02, points in world coordinates and box moments) with the directions
 * of the hub translations, the front-right upper wishbone's second stage
 * and two spring-damper mount copies: the statements that share the lower
 * arm's runs. The right-hand toFrame_b bodies have a constant length
 * (front 0.3857926904439741, rear 0.16552945357246848). */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

/* Stage values and body data of one upright body. */
struct body_inputs {
    int first_copy; /* of its r */
    int length;
    int q;
    int half;
    int T;          /* row-normalised body.R_cm.T */
    int p;
    int second_copy;
};

/* Body block at u: direction and copy of the first copy, rod product,
 * point in world coordinates, copy of the second copy. */
void body_block(piece_frame* f, int u, const body_inputs& in) {
    zvec z(f->qel);
    orthogonal(f, z, u, in.first_copy);
    z.copy(u + 3, in.first_copy, 3);
    z[u + 6] = rod_product(z[in.length], z[in.q], 0.02);
    world_point(z, u + 7, in.T, in.half, in.p);
    z.copy(u + 10, in.second_copy, 3);
}

/* The toFrame_c block and the hub directions: rows u+13 .. u+37 of the
 * first part. */
void toframe_c_and_hub(piece_frame* f, int u, const body_inputs& toframe_c, int mount2,
                       int mount1, int bearing) {
    zvec z(f->qel);
    body_block(f, u + 13, toframe_c);
    orthogonal(f, z, u + 26, mount2);
    orthogonal(f, z, u + 29, mount1);
    orthogonal(f, z, u + 32, bearing);
    z.copy(u + 35, bearing, 3);
}

/* First part of a left linkage at u. */
void first_part(piece_frame* f, int u, const body_inputs& toframe_b, const body_inputs& toframe_c,
                int mount2, int mount1, int bearing) {
    body_block(f, u, toframe_b);
    toframe_c_and_hub(f, u, toframe_c, mount2, mount1, bearing);
}

/* Box moments of a rod product m and body length L: (0.0008 m) / 12, then
 * twice ((L L + 0.0004) m) / 12. */
void box_moments(const zvec& z, int t, int m, int L) {
    z[t] = (0.0008 * z[m]) / 12;
    z[t + 1] = ((z[L] * z[L] + 0.0004) * z[m]) / 12;
    z[t + 2] = ((z[L] * z[L] + 0.0004) * z[m]) / 12;
}

/* Second part of a left linkage at w, with the first part at u. */
void second_part(piece_frame* f, int w, int u, int toframe_b_length, int toframe_c_length,
                 int fixed_offset) {
    zvec z(f->qel);
    z.copy(w, u, 3);
    box_moments(z, w + 3, u + 6, toframe_b_length);
    z.copy(w + 6, u + 7, 3);
    z.copy(w + 9, u + 13, 3);
    box_moments(z, w + 12, u + 19, toframe_c_length);
    z.copy(w + 15, u + 20, 3);
    z.copy(w + 18, u + 26, 9);
    orthogonal(f, z, w + 27, fixed_offset);
}

}  // namespace

/* Rear-right toFrame_b: rod product with its constant length, the copy of
 * its symmetric matrix and its point; then the first copy of toFrame_c.r. */
void rear_right_upright_body_11892(piece_frame* f) {
    zvec z(f->qel);
    z[11892] = rod_product(0.16552945357246848, z[8446], 0.02);
    z.copy(11893, 8447, 9);
    world_point(z, 11902, 8456, 3677, 3674);
    z.copy(11905, 8474, 3);
}

void front_left_upright_bodies_12841(piece_frame* f) {
    first_part(f, 12841, {10449, 10452, 6612, 10453, 6622, 717, 10465},
               {10477, 10480, 6643, 10481, 6653, 772, 10493}, 10505, 10512, 10519);
}

/* Front-right: the box moments of its constant-length toFrame_b (rod
 * product written by piece 4), a copy of its point, then as on the left. */
void front_right_upright_bodies_13180(piece_frame* f) {
    zvec z(f->qel);
    z[13180] = (0.0008 * z[10878]) / 12;
    z[13181] = (0.149236 * z[10878]) / 12;
    z[13182] = (0.149236 * z[10878]) / 12;
    z.copy(13183, 10888, 3);
    toframe_c_and_hub(f, 13173, {10891, 10894, 7172, 10895, 7182, 1613, 10907}, 10919, 10926, 10933);
}

void rear_left_upright_bodies_13649(piece_frame* f) {
    first_part(f, 13649, {11463, 11466, 7917, 11467, 7927, 2833, 11479},
               {11491, 11494, 7948, 11495, 7958, 2888, 11507}, 11519, 11526, 11533);
}

/* Rear-right: one moment of each form for the constant-length toFrame_b. */
void rear_right_upright_bodies_13988(piece_frame* f) {
    zvec z(f->qel);
    z[13988] = (0.0008 * z[11892]) / 12;
    z[13989] = (0.0278 * z[11892]) / 12;
    z.copy(13990, 11902, 3);
    toframe_c_and_hub(f, 13980, {11905, 11908, 8477, 11909, 8487, 3729, 11921}, 11933, 11940, 11947);
}

void front_left_upright_bodies_14831(piece_frame* f) {
    second_part(f, 14831, 12841, 10452, 10480, 12898);
}

void front_right_spring_damper_mount_copy_15117(piece_frame* f) { zvec(f->qel).copy(15117, 13112, 3); }

/* Front-right upper inner joints and upper arm, second stage, from the
 * upper joint points of the hardpoint block. */
void front_right_upper_arm_second_stage_15207(piece_frame* f) { upper_arm_second_stage(f, 15207, 13151); }

/* Front-right second part: the toFrame_b moments resolved on the body's
 * axes (scaled moments), then rows w+9 .. w+29 as on the left. */
void front_right_upright_bodies_15267(piece_frame* f) {
    zvec z(f->qel);
    z[15267] = -0.11405089077598737 * z[13180];
    z[15268] = 0.25920656994542585 * z[13180];
    z[15269] = 0.9590643087980757 * z[13180];
    z[15270] = 0.030608893848655092 * z[13181];
    z[15271] = 0.9658219059936087 * z[13181];
    z[15272] = -0.2573929710000542 * z[13181];
    z[15273] = -0.993003267834787 * z[13182];
    z[15274] = -0.11808687509386656 * z[13182];
    z.copy(15275, 13186, 3);
    box_moments(z, 15278, 13192, 10894);
    z.copy(15281, 13193, 3);
    z.copy(15284, 13199, 9);
    orthogonal(f, z, 15293, 13230);
}

void rear_left_upright_bodies_15604(piece_frame* f) {
    second_part(f, 15604, 13649, 11466, 11494, 13706);
}

void rear_right_spring_damper_mount_copy_15889(piece_frame* f) { zvec(f->qel).copy(15889, 13920, 3); }

}  // namespace zolmar5
