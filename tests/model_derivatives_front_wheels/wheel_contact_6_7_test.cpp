/* Road contact of the front wheels: the contact frames on the road
 * surface, the compression-profile grid and the resulting contact point. */
#include <math.h>

#include "compiled_calls_6_7.h"
#include "derivatives_front_wheels.h"
#include "derivatives_front_wheel_instances.h"
#include "front_wheels_fixture.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::d67;
using zolmar5_trace::Event;

// Writes the inputs of one front wheel into the model, runs single steps of its road contact and
// compares the entries they write with closed-form values. The fields of the wheel instances serve
// as entry numbers, which at() turns into the stored value, so setup, calculation and checks share
// the model's state. The fixtures build on each other: this one places the hub, FlatGrid67 lays
// out a tread on a flat road, and ContactPoint67 runs that grid and then the contact patch. Inputs
// have to be set before the step that uses them runs.
class WheelContact67 : public Pieces67 {
protected:
    /* The front-right hub with the given rows (spin axis eC_y, hub axes 2
     * and 3) and centre: upright and bearing as identities and no chain
     * offsets, so the mount rotation alone turns the toe-camber rotation
     * into the hub rows. */
    void place_hub(const double (&rows)[9], double x, double y, double h) {
        // The instance holds entry numbers, not values, so a const reference is enough to write
        // the wheel's entries in the model.
        const contact_frame_wheel& c = kWheel2ContactFrame;
        static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        set33(c.upright, identity);
        set33(c.bearing_rotation, identity);
        /* H = S^T C, so S = C H^T up to the rounding of C's orthonormality */
        double S[9];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                S[3 * i + j] = 0.0;
                // The second index walks along row j of the wanted hub matrix, which is what makes
                // this a product with its transpose. With j = 0 it multiplies by the spin axis.
                for (int k = 0; k < 3; ++k) S[3 * i + j] += toe_camber(i, k) * rows[3 * j + k];
            }
        }
        set33(c.mount_rotation, S);
        for (int k = 0; k < 6; ++k) set3(c.chain_offset[k], 0.0, 0.0, 0.0);
        set3(c.mount_offset, 0.0, 0.0, 0.0);
        set3(c.chain_start, x, y, h);
    }
    static double toe_camber(int i, int k) {
        const double* c = kWheel2ContactFrame.toe_camber;
        // The model stores eight of the nine elements. The one in the first row and third column
        // is absent and is filled in as zero, so stored element 2 is already the start of the
        // second row.
        const double C[9] = {c[0], c[1], 0.0, c[2], c[3], c[4], c[5], c[6], c[7]};
        return C[3 * i + k];
    }
    void run_front_right_contact() {
        piece7_records records;
        // The records are prepared before they are handed to the piece, as in the other tests that
        // use records.
        records.prepare();
        piece7_front_right_contact(model.qel(), records);
    }
    // Takes the first of three consecutive entries. A failure prints the number of the entry that
    // differs, not the component.
    void expect_vector(int i, double a, double b, double c, double tolerance = 1e-12) {
        EXPECT_NEAR(at(i), a, tolerance) << i;
        EXPECT_NEAR(at(i + 1), b, tolerance) << i + 1;
        EXPECT_NEAR(at(i + 2), c, tolerance) << i + 2;
    }
    void expect_matrix(int i, const double (&m)[9], double tolerance = 1e-12) {
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(at(i + k), m[k], tolerance) << i + k;
    }
};

const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST_F(WheelContact67, UprightWheelOnALevelRoadHasIdentityCosines) {
    // The rows are the spin axis along y, hub axis 2 along z and hub axis 3 along x. The centre
    // stands 0.3 above the road, so the search straight down must find a distance of 0.3 at the
    // centre's own x and y.
    const double rows[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    place_hub(rows, 10.0, 0.5, 0.3);
    // Emptied just before the run so that the message count at the end covers the contact
    // calculation alone.
    model.clear_log();
    run_front_right_contact();
    const contact_frame_wheel& c = kWheel2ContactFrame;
    expect_vector(c.hub_row1, 0, 1, 0);
    EXPECT_NEAR(at(c.u), 10.0, 1e-9);
    EXPECT_NEAR(at(c.v), 0.5, 1e-9);
    EXPECT_NEAR(at(c.distance), 0.3, 1e-9);
    expect_vector(c.road_normal, 0, 0, 1);
    expect_vector(c.eC_x, 1, 0, 0);
    expect_vector(c.eC_z, 0, 0, 1);
    expect_vector(c.eP_y, 0, 1, 0);
    expect_vector(c.eP_z, 0, 0, 1);
    expect_matrix(c.T_PC, kIdentity);
    expect_matrix(c.T_G, kIdentity);
    expect_matrix(c.T_GP, kIdentity);
    EXPECT_EQ(model.lines().size(), 0u);
}

TEST_F(WheelContact67, TiltedWheelTurnsOnlyTheWheelFrame) {
    const double g = 0.1, cg = cos(g), sg = sin(g);
    // The spin axis is tilted by 0.1 rad towards the road normal. Its cross product with the
    // normal is (cg, 0, 0), which normalizes to (1, 0, 0), so the longitudinal axis stays put
    // while eC_z turns to (0, -sg, cg).
    const double rows[9] = {0, cg, sg, 0, -sg, cg, 1, 0, 0};
    place_hub(rows, 20.0, -0.5, 0.3);
    run_front_right_contact();
    const contact_frame_wheel& c = kWheel2ContactFrame;
    expect_vector(c.eC_x, 1, 0, 0);
    expect_vector(c.eC_z, 0, -sg, cg);
    expect_vector(c.eP_y, 0, 1, 0);
    expect_vector(c.eP_z, 0, 0, 1);
    // Rows belong to the road-plane axes and columns to the wheel axes: the element -sg is eP_y
    // times eC_z, and sg is eP_z times the spin axis.
    const double T_PC[9] = {1, 0, 0, 0, cg, -sg, 0, sg, cg};
    expect_matrix(c.T_PC, T_PC);
    expect_matrix(c.T_GP, kIdentity);
    /* The search runs in the wheel plane, along -eC_z */
    EXPECT_NEAR(at(c.distance), 0.3 / cg, 1e-9);
}

TEST_F(WheelContact67, SpinAxisAlongTheRoadNormalGivesZeroAxesWithoutAMessage) {
    const contact_frame_wheel& c = kWheel2ContactFrame;
    CompiledCalls calls;
    calls.stand_in_for_road({{10.0, 0.5, 0.3}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}});
    // With both vectors along z their cross product is zero, so no longitudinal direction exists.
    // The zero vector then carries through to the axes and cosines derived from it.
    set3(c.hub_row1, 0.0, 0.0, 1.0);
    set3(c.road_normal, 0.0, 0.0, 1.0);
    at(c.u) = 10.0;
    at(c.v) = 0.5;
    model.clear_log();
    std::vector<Event> events;
    road_contact_records records;
    records.prepare();
    {
        zolmar5_trace::Recording recording;
        const zolmar5::zvec z(model.qel());
        wheel_axes(model.qel(), z, c);
        road_frame(model.qel(), z, records, c);
        // These three cosines are evaluated ahead of the y and z axes. The loop below runs through
        // all nine index pairs of both matrices and so repeats them.
        road_cosine(z, c, 0, 0);
        contact_cosine(z, c, 0, 0);
        contact_cosine(z, c, 0, 1);
        contact_y_axis(model.qel(), z, c);
        contact_z_axis(model.qel(), z, c);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                contact_cosine(z, c, a, b);
                road_cosine(z, c, a, b);
            }
        }
        // The events are copied out while the recording is still in scope, because the counts are
        // checked after it has ended.
        events = recording.events();
    }
    for (int v : {c.eC_x, c.eC_z, c.eP_y, c.eP_z}) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(at(v + k), 0.0) << v + k;
    }
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(at(c.T_PC + k), 0.0);
        EXPECT_EQ(at(c.T_GP + k), 0.0);
    }
    // Four square roots and no call of the checked division: a zero length is handled without the
    // division that could report an error, and 0 / 1e-13 gives exactly 0.
    EXPECT_EQ(count_calls(events, "qel_divide_equation"), 0);
    EXPECT_EQ(count_calls(events, "qel_sqrt_equation"), 4);
    EXPECT_EQ(model.lines().size(), 0u);
}

TEST_F(WheelContact67, LengthAtTheThresholdDividesByTheLengthBelowItBy1e13) {
    const contact_frame_wheel& c = kWheel2ContactFrame;
    const zolmar5::zvec z(model.qel());
    model.clear_log();
    /* eC_y x eW_z = (1e-13, 0, 0) and (0.9e-13, 0, 0) */
    set3(c.road_normal, 0.0, 0.0, 1.0);
    set3(c.hub_row1, 0.0, 1e-13, 1.0);
    unit_cross(model.qel(), z, c.hub_row1, c.road_normal, c.eC_x_temps, c.eC_x_length, c.eC_x,
               c.eC_x_texts);
    EXPECT_EQ(at(c.eC_x), 1.0);
    set3(c.hub_row1, 0.0, 0.9e-13, 1.0);
    unit_cross(model.qel(), z, c.hub_row1, c.road_normal, c.eC_x_temps, c.eC_x_length, c.eC_x,
               c.eC_x_texts);
    EXPECT_EQ(at(c.eC_x), 0.9e-13 / 1e-13);
    // A NaN component has to reach the axis as NaN, and without a message, rather than be replaced
    // by a finite value through the length floor.
    set3(c.hub_row1, 0.0, NAN, 1.0);
    unit_cross(model.qel(), z, c.hub_row1, c.road_normal, c.eC_x_temps, c.eC_x_length, c.eC_x,
               c.eC_x_texts);
    EXPECT_TRUE(isnan(at(c.eC_x)));
    EXPECT_EQ(model.lines().size(), 0u);
}

TEST_F(WheelContact67, HubAngleAtItsZeroOffsetFollowsTheState) {
    const contact_frame_wheel& c = kWheel2ContactFrame;
    at(c.angle_state) = 0.0;
    hub_angle(model.qel(), zolmar5::zvec(model.qel()), c);
    EXPECT_EQ(at(c.angle), 0.0);
    EXPECT_EQ(at(c.angle_cos), 1.0);
    EXPECT_EQ(at(c.angle_neg_sin), 0.0);
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign bit is checked separately: the entry
    // holds the negated sine, which is -0.0 at angle zero.
    EXPECT_TRUE(signbit(at(c.angle_neg_sin)));
    // 7 rad is more than a full turn, and the cosine must still equal cos(7.0) exactly.
    at(c.angle_state) = 7.0;
    hub_angle(model.qel(), zolmar5::zvec(model.qel()), c);
    EXPECT_EQ(at(c.angle_cos), cos(7.0));
    hub_mount_torque(zolmar5::zvec(model.qel()), c);
    EXPECT_EQ(at(c.mount_torque3), at(c.torque_offset3));
    EXPECT_EQ(at(c.mount_torque2), at(c.torque_offset2));
}

/* ---- Compression-profile grid ---- */

class FlatGrid67 : public WheelContact67 {
protected:
    /* Tread radius R0, angular span span, width width; frames identical,
     * contact point at road (0, 0), no undulation. */
    void flat(const grid_wheel& g, double R0, double span, double width, double distance) {
        const double phi[5] = {-0.5, -0.25, 0.0, 0.25, 0.5};
        const double y[3] = {-0.5, 0.0, 0.5};
        // Points are numbered with the lateral position running fastest: p / 3 selects the angle
        // and p % 3 the lateral position. Coordinates lie in blocks of 15, first x, then y, then
        // z. Point 7 has angle 0 and lateral position 0, so it sits at (0, 0, -R0).
        for (int p = 0; p < 15; ++p) {
            const double f = phi[p / 3] * span;
            at(g.r0_C + p) = R0 * sin(f);
            at(g.r0_C + 15 + p) = y[p % 3] * width;
            at(g.r0_C + 30 + p) = -R0 * cos(f);
            at(g.radius0 + p) = R0;
        }
        set33(g.T_PC, kIdentity);
        set33(g.T_GP, kIdentity);
        at(g.u) = 0.0;
        at(g.v) = 0.0;
        at(g.distance) = distance;
        at(kHeightAmplitude) = 0.0;
    }
    void run_grid(const grid_wheel& g) {
        const zolmar5::zvec z(model.qel());
        // The closing passes work on the whole grid, so they come after all 15 points have been
        // evaluated.
        for (int p = 0; p < 15; ++p) grid_point(model.qel(), z, g, p);
        grid_closing_passes(model.qel(), z, g);
    }
};

TEST_F(FlatGrid67, FlatCheck) {
    const grid_wheel& g = kWheel2Grid;
    // The span of 2.4 puts the five angles at -1.2, -0.6, 0, 0.6 and 1.2. At 0.6 the tread reaches
    // down 0.5 cos(0.6) = 0.413, beyond the distance 0.25, so those rows are compressed.
    flat(g, 0.5, 2.4, 0.2, 0.25);
    run_grid(g);
    const double phi[5] = {-1.2, -0.6, 0.0, 0.6, 1.2};
    for (int p = 0; p < 15; ++p) {
        EXPECT_EQ(at(g.r1_C1 + p), 0.5 * sin(phi[p / 3])) << p;
        EXPECT_EQ(at(g.r1_C3 + p), -0.25) << p;
        EXPECT_EQ(at(g.r_S + 15 + p), at(g.r0_C + 15 + p)) << p;
        EXPECT_EQ(at(g.r1_G + 30 + p), 0.0) << p;
    }
    const int centre = 7; /* point [3,2] */
    EXPECT_EQ(at(g.compression + centre), 0.25);
    EXPECT_EQ(at(g.r_S + centre), 0.0);
    EXPECT_EQ(at(g.r_S + 30 + centre), 0.25);
    EXPECT_EQ(at(g.cartesian1 + centre), 0.0);
    EXPECT_EQ(at(g.cartesian3 + centre), -0.25);
    /* 0.5 cos(1.2) lies below the contact distance: the road is outside
     * the tread there */
    for (int p : {0, 1, 2, 12, 13, 14}) EXPECT_LT(at(g.compression + p), 0.0) << p;
    for (int p = 3; p < 12; ++p) EXPECT_GT(at(g.compression + p), 0.0) << p;
    /* The Cartesian grid reproduces the road point */
    for (int p = 0; p < 15; ++p) {
        EXPECT_NEAR(at(g.cartesian1 + p), at(g.r1_C1 + p), 1e-15) << p;
        EXPECT_NEAR(at(g.cartesian3 + p), at(g.r1_C3 + p), 1e-15) << p;
    }
}

TEST_F(FlatGrid67, PointWhoseUndeformedHeightEqualsTheDistanceHasNoCompression) {
    const grid_wheel& g = kWheel1Grid;
    // The angles are -1, -0.5, 0, 0.5 and 1. The distance is chosen so that the rows at -0.5 and
    // 0.5, points 3 to 5 and 9 to 11, just touch the road.
    flat(g, 0.5, 2.0, 0.2, 0.5 * cos(0.5));
    run_grid(g);
    for (int p : {3, 4, 5, 9, 10, 11}) EXPECT_NEAR(at(g.compression + p), 0.0, 1e-15) << p;
}

TEST_F(FlatGrid67, UndulationRaisesTheRoadUnderAPoint) {
    const grid_wheel& g = kWheel1Grid;
    flat(g, 0.5, 1.0, 0.2, 0.45);
    at(g.u) = 0.675; /* a quarter of the longitudinal wavelength */
    at(g.v) = 0.375; /* a quarter of the lateral wavelength */
    at(kHeightAmplitude) = 0.01;
    run_grid(g);
    const int centre = 7;
    // The centre point has no offset from the contact point, so it meets the undulation at (u, v)
    // itself, where the height is the full amplitude. The road rises from -0.45 to -0.44 and the
    // compression grows from 0.05 to 0.06.
    EXPECT_NEAR(at(g.r1_G + 30 + centre), 0.01, 1e-15);
    EXPECT_NEAR(at(g.r1_C3 + centre), 0.01 - 0.45, 1e-15);
    EXPECT_NEAR(at(g.compression + centre), 0.5 - 0.44, 1e-15);
}

/* ---- Resulting contact point ---- */

class ContactPoint67 : public FlatGrid67 {
protected:
    /* The front-left wheel upright on a flat road: its wheel frame and the
     * road-plane normal are the world axes. */
    void upright_front_left(double R0, double distance) {
        flat(kWheel1Grid, R0, 1.0, 0.2, distance);
        // The grid has to run first, because the contact patch works from the compressions it
        // leaves in the model.
        run_grid(kWheel1Grid);
        const contact_patch_wheel& w = kWheel1Patch;
        set3(w.eC_x, 1, 0, 0);
        set3(w.eC_y, 0, 1, 0);
        set3(w.eC_z, 0, 0, 1);
        set3(w.eP_z, 0, 0, 1);
        set3(w.hub_row2, 0, 0, 1);
        at(w.R0) = R0;
        contact_patch_records records;
        records.prepare();
        const zolmar5::zvec z(model.qel());
        // The cell centres go into the records that contact_point then receives, so the two calls
        // cannot be swapped.
        cell_centres(model.qel(), z, records.centres_out, records.centres_in, w);
        contact_point(model.qel(), z, records, w);
    }
};

TEST_F(ContactPoint67, NoCompressedPointLeavesTheContactBelowTheCentreAtR0) {
    // The distance 0.6 exceeds the radius 0.5, so no point is compressed and the cell weights sum
    // to zero. The result must then fall back to a point R0 below the centre, with the road-plane
    // normal as its normal.
    upright_front_left(0.5, 0.6);
    const contact_patch_wheel& w = kWheel1Patch;
    EXPECT_EQ(at(w.rW1_C), 0.0);
    EXPECT_EQ(at(w.rW1_C + 1), 0.0);
    EXPECT_EQ(at(w.rW1_C + 2), -0.5);
    for (int p = 0; p < 15; ++p) EXPECT_EQ(at(w.compression_pos + p), 0.0);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(at(w.cell_weights + n), 0.0);
    EXPECT_EQ(at(w.rho_max), 0.0);
    EXPECT_EQ(at(w.rho_geo), 0.0);
    EXPECT_EQ(at(w.rho), 0.0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(at(w.nW1_C + k), at(w.eP_z_C + k), 1e-15);
}

TEST_F(ContactPoint67, FlatContactGivesTheWheelFrameAndTheCentreCompression) {
    // Angles run from -0.5 to 0.5. The tread reaches 0.5 cos(0.25) = 0.484 in the inner rows but
    // only 0.5 cos(0.5) = 0.439 in the outer ones, so at distance 0.45 just the middle three rows
    // are compressed.
    upright_front_left(0.5, 0.45);
    const contact_patch_wheel& w = kWheel1Patch;
    for (int n = 0; n < 8; ++n) {
        EXPECT_NEAR(at(w.cell_normals + n), 0.0, 1e-12);
        EXPECT_NEAR(at(w.cell_normals + 8 + n), 0.0, 1e-12);
        EXPECT_NEAR(at(w.cell_normals + 16 + n), 1.0, 1e-12);
    }
    expect_matrix(w.TW1, kIdentity, 1e-12);
    EXPECT_NEAR(at(w.rW1_C + 2), -0.45, 1e-6);
    EXPECT_EQ(at(w.rho_max), at(kWheel1Grid.compression + 7));
    EXPECT_NEAR(at(w.rho_geo), 0.05, 1e-12);
    // A geometric compression of 0.05 lies beyond the band of 0.025, so the characteristic gives
    // about 0.025 + 2.5 * 0.025 = 0.0875.
    EXPECT_EQ(at(w.rho), compression_characteristic(at(w.rho_geo), 2.5, 0.025));
    // The spin axis is (0, 1, 0) here, so the axial part equals the second component. In the same
    // way hub_row2 = (0, 0, 1) picks element 2 of TW1 in the next check.
    EXPECT_EQ(at(w.rW1_0_axial), at(w.rW1_0_copy + 1));
    EXPECT_EQ(at(w.TW1_x_hub_row2), at(w.TW1 + 2));
}

TEST(CompressionCharacteristic67, UnitSlopeWithinTheBandAndRhoSlopeBeyond) {
    struct Case {
        double geometric, expected;
    };
    // Within 0.025 the value passes through. Beyond it the slope is 2.5: 0.04 gives 0.025 + 2.5 *
    // 0.015 = 0.0625, with the sign mirrored for negative input. The last digit of the 0.01 case
    // is rounding, and the exact comparison makes a reordering of the arithmetic show up.
    const Case cases[] = {{0.0, 0.0}, {0.01, 0.010000000000000002}, {0.04, 0.0625},
                          {-0.04, -0.0625}};
    for (const Case& c : cases) {
        EXPECT_EQ(compression_characteristic(c.geometric, 2.5, 0.025), c.expected) << c.geometric;
    }
}

}  // namespace
}  // namespace zolmar5_test
