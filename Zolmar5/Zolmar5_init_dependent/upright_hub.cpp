/* Upright and hub of the suspension linkages: the wheel carrier with its
 * translations toFrame_c, toFrameN[1] and toFrame_d, and the hub with its
 * mounts, bearing, the direction parameters n0H and n0C and the fixed
 * offset. First stage: lengths, copies, normalised hub directions and the
 * fixed-offset vector; second stage: widths, the bearing frame, the hub
 * direction signed by the side (+1 left, -1 right) and its cross product
 * with n0C; third stage: the last width and directions. The first stage
 * lays its values out from the bearing length a; the later stages read
 * them by offset from a and from the second stage's first index b. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

void second_stage(piece_frame* f, const char* linkage, int b, int a, double side) {
    zvec z(f->qel);
    width(f->qel, z, b, a, model_name(linkage, ".upright.hub.bearing.translation.length"));
    z.copy(b + 1, a + 1, 3);
    frame_nxy_at(f, z, b + 4, a + 4, a + 7);
    /* The signed n0H direction h, and h x n0C with the sign applied to the
     * first-stage values in place. */
    const int n0H = a + 10, n0C = a + 13;
    for (int k = 0; k < 3; ++k) z[b + 13 + k] = side > 0 ? (double)z[n0H + k] : -z[n0H + k];
    auto h = [&](int k) -> double { return side > 0 ? (double)z[n0H + k] : -z[n0H + k]; };
    z[b + 16] = h(1) * z[n0C + 2] - h(2) * z[n0C + 1];
    z[b + 17] = h(2) * z[n0C] - h(0) * z[n0C + 2];
    z[b + 18] = h(0) * z[n0C + 1] - h(1) * z[n0C];
    z.copy(b + 19, a + 16, 3);
    length(f->qel, z, b + 22, a + 16, model_name(linkage, ".upright.hub.fixedOffset.r"));
    z.copy(b + 23, a + 16, 3);
    orthogonal(f, z, b + 26, a + 19);
    width(f->qel, z, b + 29, a + 22, model_name(linkage, ".upright.toFrameN[1].length"));
    z.copy(b + 30, a + 26, 3);
    length(f->qel, z, b + 33, a + 26, model_name(linkage, ".upright.toFrame_d.r"));
    z.copy(b + 34, a + 26, 3);
}

void third_stage(piece_frame* f, const char* linkage, int c, int b) {
    zvec z(f->qel);
    width(f->qel, z, c, b + 22, model_name(linkage, ".upright.hub.fixedOffset.length"));
    z.copy(c + 1, b + 26, 3);
    orthogonal(f, z, c + 4, b + 30);
}

}  // namespace

/* Rear-right first stage, from the toFrame_c length on (its first copy
 * closes the upright-body run before); bearing length at a = 11950. */
void rear_right_upright_first_stage_11908(piece_frame* f) {
    zvec z(f->qel);
    const char* rr = kRearRight;
    length(f->qel, z, 11908, 8474, model_name(rr, ".upright.toFrame_c.r"));
    half(z, 11909, 8474);
    rod_frame(f, z, 11912, 8474);
    z.copy(11921, 8474, 3);
    z.copy(11924, 8478, 9);
    triplet(f->qel, z, 11933, 8506, model_name(rr, ".upright.hub.mount2.translation.r"));
    triplet(f->qel, z, 11940, 8509, model_name(rr, ".upright.hub.mount1.translation.r"));
    triplet(f->qel, z, 11947, 8512, model_name(rr, ".upright.hub.bearing.translation.r"));
    z.copy(11954, 8515, 3);
    z.copy(11957, 8518, 3);
    normalise_vector(f->qel, z, 11960, 8527, model_name(rr, ".upright.hub.n0H"));
    normalise_vector(f->qel, z, 11963, 8530, model_name(rr, ".upright.hub.n0C"));
    /* hub.fixedOffset.r: the offset distance along -y on the right. */
    z[11966] = 0.0;
    z[11967] = -z[8533];
    z[11968] = 0.0;
    triplet(f->qel, z, 11969, 8534, model_name(rr, ".upright.toFrameN[1].r"));
    for (int k = 0; k < 3; ++k) z[11976 + k] = z[8537 + k] - z[3845 + k]; /* toFrame_d.r */
}

void front_left_upright_second_stage_12879(piece_frame* f) {
    second_stage(f, kFrontLeft, 12879, 10522, +1.0);
}

void front_right_upright_second_stage_13211(piece_frame* f) {
    second_stage(f, kFrontRight, 13211, 10936, -1.0);
}

void rear_left_upright_second_stage_13687(piece_frame* f) {
    second_stage(f, kRearLeft, 13687, 11536, +1.0);
}

void rear_right_upright_second_stage_14018(piece_frame* f) {
    second_stage(f, kRearRight, 14018, 11950, -1.0);
}

void front_left_upright_third_stage_14861(piece_frame* f) {
    third_stage(f, kFrontLeft, 14861, 12879);
}

void front_right_upright_third_stage_15296(piece_frame* f) {
    third_stage(f, kFrontRight, 15296, 13211);
}

void rear_left_upright_third_stage_15634(piece_frame* f) {
    third_stage(f, kRearLeft, 15634, 13687);
}

}  // namespace zolmar5
