/* The road-surface functions of the compiled model: the model's flat road,
 * a tilted plane whose values are known in closed form, the neutral
 * answers for a null handle and the messages of failed evaluations. */
#include <math.h>

#include <string>

#include <gtest/gtest.h>

#include "OpenCRGGround.h"
#include "bare_instance.h"
#include "guarded_call.h"
#include "road_files.h"
#include "tqxOpenCRG.h"

using road_test::dataFile;
using road_test::guardedCall;

namespace {

// Compares the road queries, contact searches and their difference forms with values computed
// independently in the tests. The fixture loads a flat road and a tilted plane inside a guarded
// call, clears the log and makes its instance current, so a test can demand either silence or a
// given message. Small helpers give the plane's coordinates, height and line crossing in closed
// form, and these serve as the reference for the library's results. Two tests write small roads of
// their own, one steep and one bounded, to reach the limits of the line search and the failure
// paths.
constexpr double kTol = 1e-12;

// With a tolerance of 0 the components must match exactly, as the null handle tests require.
void expectVector(const double* actual, double x, double y, double z, double tol,
                  const std::string& what) {
    EXPECT_NEAR(actual[0], x, tol) << what;
    EXPECT_NEAR(actual[1], y, tol) << what;
    EXPECT_NEAR(actual[2], z, tol) << what;
}

// Works in place and divides by the length, so the vector must not be zero.
void normalize(double a[3]) {
    double n = sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    for (int k = 0; k < 3; ++k) a[k] /= n;
}

// The output must be a separate array: out[0] is written while a[0] and b[0] are still needed for
// the other two components.
void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

class RoadInterface : public ::testing::Test {
protected:
    void SetUp() override {
        /* Loaded here, so the queries below run without raising. */
        flat_ = createOpenCRG(ZOLMAR5_RESOURCES_DIR "/0/flat_250.crg", 5);
        // The second argument covers the contact point indices used below: 0 and 1 on this road, 0
        // to 4 on the flat one.
        plane_ = createOpenCRG(dataFile("road/sloped_banked_plane.crg").c_str(), 2);
        ASSERT_EQ(guardedCall(qel(),
                              [&] {
                                  uMin(flat_);
                                  uMin(plane_);
                              }),
                  0)
            << instance_.text();
        // Messages written while loading would otherwise break the checks for an empty log at the
        // end of the tests.
        instance_.clear_lines();
        /* Messages reach the log through the current instance. */
        qel_set_current(qel());
    }
    // Also runs when the assertion in SetUp fails, so it must cope with roads that did not load.
    void TearDown() override {
        qel_set_current(nullptr);
        destroyOpenCRG(flat_);
        destroyOpenCRG(plane_);
    }

    qel_t* qel() { return instance_.qel(); }
    bool logged(const std::string& text) const { return instance_.contains(text); }

    qel_test::BareInstance instance_;
    // Both roads are owned by the fixture: created in SetUp and destroyed in TearDown.
    OpenCRGGround* flat_ = nullptr;
    OpenCRGGround* plane_ = nullptr;
};

TEST_F(RoadInterface, FlatRoadOfTheModel) {
    EXPECT_DOUBLE_EQ(uMin(flat_), 0.0);
    EXPECT_DOUBLE_EQ(uMax(flat_), 250.0);
    EXPECT_DOUBLE_EQ(vMin(flat_), -4.0);
    EXPECT_DOUBLE_EQ(vMax(flat_), 4.0);
    EXPECT_DOUBLE_EQ(uInc(flat_), 1.0);
    EXPECT_DOUBLE_EQ(vInc(flat_), 2.0);
    EXPECT_EQ(isClosed(flat_), 0);
    // On an open road the circuit length is the plain extent in u, here 250 - 0.
    EXPECT_DOUBLE_EQ(circuitLength(flat_), 250.0);

    double p[3], e[3], u, v;
    // Each contact point must give the same answers, whatever the ones before it were asked.
    for (int cp = 0; cp < 5; ++cp) {
        // The road starts at the origin and runs along x, so (u, v) and (x, y) are the same
        // numbers.
        uv2xyz(flat_, cp, 100.0, 1.5, p);
        expectVector(p, 100.0, 1.5, 0.0, kTol, "uv2xyz");
        uv2ex(flat_, cp, 100.0, 1.5, e);
        expectVector(e, 1.0, 0.0, 0.0, kTol, "uv2ex");
        uv2ey(flat_, cp, 100.0, 1.5, e);
        expectVector(e, 0.0, 1.0, 0.0, kTol, "uv2ey");
        uv2ez(flat_, cp, 100.0, 1.5, e);
        expectVector(e, 0.0, 0.0, 1.0, kTol, "uv2ez");
        // The two outputs are u and v here, while the same variables receive x and y from uv2xy
        // below.
        xy2uv(flat_, cp, 30.0, -2.0, &u, &v);
        EXPECT_NEAR(u, 30.0, kTol);
        EXPECT_NEAR(v, -2.0, kTol);
        EXPECT_NEAR(xy2z(flat_, cp, 30.0, -2.0), 0.0, kTol);
        EXPECT_NEAR(uv2z(flat_, cp, 249.5, 3.9), 0.0, kTol);
        uv2xy(flat_, cp, 7.0, -3.0, &u, &v);
        EXPECT_NEAR(u, 7.0, kTol);
        EXPECT_NEAR(v, -3.0, kTol);
    }
    EXPECT_TRUE(instance_.lines().empty()) << instance_.text();
}

TEST_F(RoadInterface, ContactsOnTheFlatRoad) {
    const double camber = 0.1;
    // The expected triple is u, v and distance. sg keeps the sign of the height, -0.1 below the
    // road, while sg_line gives a positive distance on either side. For sg_plane, dir is the
    // normal of the wheel plane: with camber 0.1 the search runs along (0, -sin 0.1, cos 0.1) and
    // meets the road at v = 0.5 + 0.0301 after 0.3015 m.
    struct Case {
        const char* name;
        int kind; /* 0 sg, 1 sg_line, 2 sg_plane */
        double p[3], dir[3], expected[3];
    } cases[] = {
        {"above", 0, {50.0, 1.0, 0.2}, {0, 0, 0}, {50.0, 1.0, 0.2}},
        {"below", 0, {50.0, 1.0, -0.1}, {0, 0, 0}, {50.0, 1.0, -0.1}},
        {"line straight up", 1, {20.0, 0.5, 0.3}, {0, 0, 1}, {20.0, 0.5, 0.3}},
        {"line below the road", 1, {20.0, 0.5, -0.3}, {0, 0, 1}, {20.0, 0.5, 0.3}},
        {"on the road", 1, {10.0, 0.0, 0.0}, {0, 0, 1}, {10.0, 0.0, 0.0}},
        {"upright wheel", 2, {20.0, 0.5, 0.3}, {0, 1, 0}, {20.0, 0.5, 0.3}},
        /* The cambered wheel searches within its plane, sideways down. */
        {"cambered wheel",
         2,
         {20.0, 0.5, 0.3},
         {0, cos(camber), sin(camber)},
         {20.0, 0.5 + 0.3 * tan(camber), 0.3 / cos(camber)}},
    };
    for (const Case& c : cases) {
        // Started at -1, so an output that is not written shows up as a mismatch.
        double out[3] = {-1, -1, -1};
        int ok = c.kind == 0   ? sg(flat_, 1, c.p, out)
                 : c.kind == 1 ? sg_line(flat_, 2, c.p, c.dir, out)
                               : sg_plane(flat_, 3, c.p, c.dir, out);
        EXPECT_EQ(ok, 1) << c.name;
        expectVector(out, c.expected[0], c.expected[1], c.expected[2], 1e-10, c.name);
    }
    EXPECT_TRUE(instance_.lines().empty()) << instance_.text();
}

/* The tilted plane: start (10, 5), heading pi/6, u from 5;
 * z = 0.053 (u - 5) + 0.03 v. */
const double kC = cos(M_PI / 6.0), kS = sin(M_PI / 6.0);

// Shifts to the road's start and turns back by the heading of 30 degrees. The start (10, 5) itself
// gives u = 5 and v = 0.
void planeUV(double x, double y, double* u, double* v) {
    double dx = x - 10.0, dy = y - 5.0;
    *u = 5.0 + dx * kC + dy * kS;
    *v = -dx * kS + dy * kC;
}

// Height of the plane above a ground position, found by way of its (u, v).
double planeZ(double x, double y) {
    double u, v;
    planeUV(x, y, &u, &v);
    return 0.053 * (u - 5.0) + 0.03 * v;
}

/* Where the line p - s e meets the plane: the road point, its (u, v) and
 * the distance s (e of unit length). */
void planeHit(const double p[3], const double e[3], double out[3]) {
    // Slopes of the plane along x and y, by the chain rule: u grows with x by kC and v by -kS, so
    // gx is about 0.031; gy is about 0.052.
    const double gx = 0.053 * kC - 0.03 * kS, gy = 0.053 * kS + 0.03 * kC;
    // Moving s along -e lowers the point by s e_z and the plane below it by s (gx e_x + gy e_y);
    // the vertical gap divided by the difference of these rates gives s. For e straight up s is
    // the gap itself. A line parallel to the plane would divide by zero.
    double s = (p[2] - planeZ(p[0], p[1])) / (e[2] - gx * e[0] - gy * e[1]);
    planeUV(p[0] - s * e[0], p[1] - s * e[1], &out[0], &out[1]);
    // Without the sign, to match the distance that sg_line reports.
    out[2] = fabs(s);
}

TEST_F(RoadInterface, TiltedPlaneMatchesItsClosedForm) {
    // The tangents are the changes of (x, y, z) for a unit step in u and in v, hence the slopes
    // 0.053 and 0.03 as third components.
    double ex[3] = {kC, kS, 0.053}, ey[3] = {-kS, kC, 0.03}, ez[3];
    normalize(ex);
    normalize(ey);
    cross(ex, ey, ez);
    // Still needed after the cross product: ex and ey are not quite perpendicular, as their
    // unscaled dot product is 0.053 * 0.03, so the product is slightly shorter than 1.
    normalize(ez);
    for (double u : {5.0, 9.7, 18.0}) {
        for (double v : {-2.5, 0.0, 1.5}) {
            double p[3], e[3];
            uv2xyz(plane_, 0, u, v, p);
            expectVector(p, 10.0 + (u - 5.0) * kC - v * kS, 5.0 + (u - 5.0) * kS + v * kC,
                         0.053 * (u - 5.0) + 0.03 * v, kTol, "uv2xyz");
            uv2ex(plane_, 0, u, v, e);
            expectVector(e, ex[0], ex[1], ex[2], 1e-10, "uv2ex");
            uv2ey(plane_, 1, u, v, e);
            expectVector(e, ey[0], ey[1], ey[2], 1e-10, "uv2ey");
            uv2ez(plane_, 1, u, v, e);
            expectVector(e, ez[0], ez[1], ez[2], 1e-10, "uv2ez");
            double back[2];
            // Goes back from the computed point, so this checks that xy2uv inverts uv2xyz.
            xy2uv(plane_, 0, p[0], p[1], &back[0], &back[1]);
            EXPECT_NEAR(back[0], u, 1e-12);
            EXPECT_NEAR(back[1], v, 1e-12);
            EXPECT_NEAR(xy2z(plane_, 0, p[0], p[1]), p[2], 1e-12);
        }
    }
    EXPECT_TRUE(instance_.lines().empty()) << instance_.text();
}

TEST_F(RoadInterface, ContactsOnTheTiltedPlane) {
    /* Points above the road: wheel centres. */
    const double points[][3] = {{14.0, 9.0, 0.8}, {20.0, 10.0, 1.1}, {12.0, 8.0, 0.25}};
    for (const auto& p : points) {
        double out[3], expected[3], u, v;
        planeUV(p[0], p[1], &u, &v);
        // The third value is the vertical gap below the wheel centre, not the shortest distance to
        // the plane.
        ASSERT_EQ(sg(plane_, 0, p, out), 1);
        expectVector(out, u, v, p[2] - planeZ(p[0], p[1]), 1e-12, "sg");

        double e[3] = {0.2, -0.1, 1.0};
        // planeHit treats s as a length, which holds just for a unit vector.
        normalize(e);
        ASSERT_EQ(sg_line(plane_, 1, p, e, out), 1);
        planeHit(p, e, expected);
        expectVector(out, expected[0], expected[1], expected[2], 1e-9, "sg_line");

        /* A wheel turned by 0.3 rad and cambered by 0.05 rad. */
        double n[3] = {-sin(0.3) * cos(0.05), cos(0.3) * cos(0.05), sin(0.05)};
        double N[3];
        // The road normal is taken at the road point vertically below the wheel centre, using the
        // (u, v) from planeUV.
        uv2ez(plane_, 1, u, v, N);
        double along = N[0] * n[0] + N[1] * n[1] + N[2] * n[2];
        // Takes the part along the wheel axis n out of the road normal. What is left lies in the
        // wheel plane and, once normalized, is the line along which the contact is expected.
        double e0[3] = {N[0] - along * n[0], N[1] - along * n[1], N[2] - along * n[2]};
        normalize(e0);
        ASSERT_EQ(sg_plane(plane_, 1, p, n, out), 1);
        planeHit(p, e0, expected);
        expectVector(out, expected[0], expected[1], expected[2], 1e-9, "sg_plane");
    }
    EXPECT_TRUE(instance_.lines().empty()) << instance_.text();
}

TEST_F(RoadInterface, DerivativeTwinsAreDifferences) {
    const double u = 9.0, v = -1.0, du = 0.3, dv = -0.2, ddu = -0.1, ddv = 0.4;
    double out[3];
    // The steps are finite differences, not small rates: du = 0.3 and dv = -0.2 change the height
    // by 0.0159 - 0.006 = 0.0099. On a plane this is exact for a step of this size.
    der_uv2xyz(plane_, 0, u, v, du, dv, out);
    expectVector(out, du * kC - dv * kS, du * kS + dv * kC, 0.053 * du + 0.03 * dv, 1e-12,
                 "der_uv2xyz");
    // The expected value contains ddu and ddv but not du and dv, since a plane has no curvature
    // for the first steps to act on.
    der2_uv2xyz(plane_, 0, u, v, du, dv, ddu, ddv, out);
    expectVector(out, ddu * kC - ddv * kS, ddu * kS + ddv * kC, 0.053 * ddu + 0.03 * ddv, 1e-12,
                 "der2_uv2xyz");
    /* Unit vectors of a plane do not change. */
    der_uv2ex(plane_, 0, u, v, du, dv, out);
    expectVector(out, 0.0, 0.0, 0.0, 1e-12, "der_uv2ex");
    der2_uv2ez(plane_, 0, u, v, du, dv, ddu, ddv, out);
    expectVector(out, 0.0, 0.0, 0.0, 1e-12, "der2_uv2ez");

    const double p[3] = {14.0, 9.0, 0.8}, dp[3] = {0.5, -0.25, 0.1};
    // The reference is a second contact at the position moved by the whole of dp.
    const double moved[3] = {p[0] + dp[0], p[1] + dp[1], p[2] + dp[2]};
    double a[3], b[3];
    sg(plane_, 0, p, a);
    sg(plane_, 0, moved, b);
    ASSERT_EQ(der_sg(plane_, 0, p, dp, out), 1);
    expectVector(out, b[0] - a[0], b[1] - a[1], b[2] - a[2], 1e-12, "der_sg");

    const double up[3] = {0.0, 0.0, 1.0}, level[3] = {1.0, 0.0, 0.0};
    // The line direction stays the same for both contacts; the point alone moves.
    ASSERT_EQ(der_sg_line(plane_, 0, p, up, dp, out), 1);
    sg_line(plane_, 0, p, up, a);
    sg_line(plane_, 0, moved, up, b);
    expectVector(out, b[0] - a[0], b[1] - a[1], b[2] - a[2], 1e-12, "der_sg_line");
    /* A failed contact makes the difference zero. */
    out[0] = out[1] = out[2] = 7.0;
    // The 7.0 must be overwritten, unlike the plain contact functions, which leave their output
    // untouched when they fail.
    EXPECT_EQ(der_sg_line(plane_, 0, p, level, dp, out), 0);
    expectVector(out, 0.0, 0.0, 0.0, 0.0, "failed der_sg_line");
}

TEST_F(RoadInterface, NullHandleGivesNeutralValues) {
    OpenCRGGround* none = nullptr;
    double e[3];
    // Without a road the three unit vectors are the global axes, so code that uses them still gets
    // a valid frame.
    uv2ex(none, 0, 1.0, 2.0, e);
    expectVector(e, 1.0, 0.0, 0.0, 0.0, "uv2ex");
    uv2ey(none, 0, 1.0, 2.0, e);
    expectVector(e, 0.0, 1.0, 0.0, 0.0, "uv2ey");
    uv2ez(none, 0, 1.0, 2.0, e);
    expectVector(e, 0.0, 0.0, 1.0, 0.0, "uv2ez");
    uv2xyz(none, 0, 1.0, 2.0, e);
    expectVector(e, 0.0, 0.0, 0.0, 0.0, "uv2xyz");
    der_uv2xyz(none, 0, 1.0, 2.0, 0.25, -0.5, e);
    // The steps pass straight through as x and y, although uv2xyz itself returns the origin for a
    // null handle.
    expectVector(e, 0.25, -0.5, 0.0, 0.0, "der_uv2xyz");
    der2_uv2xyz(none, 0, 1.0, 2.0, 0.25, -0.5, 0.75, 1.5, e);
    expectVector(e, 0.75, 1.5, 0.0, 0.0, "der2_uv2xyz");
    der_uv2ey(none, 0, 1.0, 2.0, 0.25, -0.5, e);
    expectVector(e, 0.0, 0.0, 0.0, 0.0, "der_uv2ey");

    const double p[3] = {3.0, 4.0, 0.7}, dp[3] = {0.1, 0.2, 0.3}, n[3] = {0.0, 1.0, 0.0};
    double out[3];
    // A null handle counts as success with the road at height 0: u and v are 0 and the distance is
    // the height of the point, 0.7.
    EXPECT_EQ(sg(none, 0, p, out), 1);
    expectVector(out, 0.0, 0.0, 0.7, 0.0, "sg");
    EXPECT_EQ(sg_plane(none, 0, p, n, out), 1);
    expectVector(out, 0.0, 0.0, 0.7, 0.0, "sg_plane");
    EXPECT_EQ(der_sg_plane(none, 0, p, n, dp, out), 1);
    // Follows the change in height, dp[2] = 0.3; the tiny tolerance leaves room for rounding.
    expectVector(out, 0.0, 0.0, 0.3, 1e-15, "der_sg_plane");

    // The start values differ from 0, which shows that both outputs are written.
    double u = 9.0, v = 9.0;
    xy2uv(none, 0, 1.0, 2.0, &u, &v);
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(uv2z(none, 0, 1.0, 2.0), 0.0);
    EXPECT_EQ(uMax(none), 0.0);
    EXPECT_EQ(vInc(none), 0.0);
    EXPECT_EQ(isClosed(none), 0);
    EXPECT_EQ(circuitLength(none), 0.0);
    // Destroying a null handle is allowed and must not log anything, as the next line checks.
    destroyOpenCRG(none);
    EXPECT_TRUE(instance_.lines().empty());
}

/* The line search of the contacts is a fixed-point iteration on the
 * distance s along q(s) = p - s e. On a road rising 4 m per metre of x,
 * with p one metre above it, the gap shrinks or grows by the factor
 * r = 1 - (e_z - 4 e_x) per iteration, so the distance after n iterations
 * is known in closed form: s_n = s* + r^n (1 - s*), s* = 1/(e_z - 4 e_x). */
TEST_F(RoadInterface, LineSearchStopsWhenTheGapGrowsOrAfter26Iterations) {
    std::string rows;
    char line[32];
    // Eleven rows one metre apart give u from 0 to 10 with z = 4 u across the whole width.
    for (int i = 0; i <= 10; ++i) {
        snprintf(line, sizeof line, "%10.4f%10.4f\n", 4.0 * i, 4.0 * i);
        rows += line;
    }
    OpenCRGGround* ramp =
        createOpenCRG(road_test::writeTempFile("ramp.crg", road_test::smallRoad("", rows, road_test::kNoModifiers)).c_str(), 1);
    // Loads the road under guard before the unguarded contact calls.
    ASSERT_EQ(guardedCall(qel(), [&] { uMin(ramp); }), 0) << instance_.text();
    instance_.clear_lines();

    // The road is 20 m high at x = 5, so the vertical gap at the start is 1, which is the first
    // value of s in the formula above.
    const double p[3] = {5.0, 0.0, 21.0};
    /* The road point below the last line point tried: after n iterations
     * the line point is q(s_(n-1)). */
    auto after = [&](const double e[3], int n, double out[3]) {
        // Closing rate of the gap per metre along the line; the factor r is 1 - k, and the exact
        // crossing lies at s = 1 / k.
        const double k = e[2] - 4.0 * e[0];
        const double fixed = 1.0 / k;
        const double s = fixed + pow(1.0 - k, n - 1) * (1.0 - fixed);
        const double x = p[0] - s * e[0];
        const double f[3] = {x, p[1] - s * e[1], 4.0 * x};
        // The road runs along x from the origin, so x and y serve directly as u and v.
        out[0] = x;
        out[1] = f[1];
        // The distance is measured from p to the road point. It differs from s because the search
        // stops before the line reaches the road.
        out[2] = sqrt((f[0] - p[0]) * (f[0] - p[0]) + (f[1] - p[1]) * (f[1] - p[1]) +
                      (f[2] - p[2]) * (f[2] - p[2]));
    };
    const double root17 = sqrt(17.0);
    /* Along the road normal: r = 1 - sqrt(17), the first iteration already
     * widens the gap. Nearly along the road: r = 0.9, the gap still shrinks
     * after the 26 iterations allowed. */
    const double ex = (-0.8 + sqrt(0.64 + 68 * 0.99)) / 34;
    struct Case {
        const char* name;
        double e[3];
        int iterations;
    } cases[] = {
        {"gap grows", {-4.0 / root17, 0.0, 1.0 / root17}, 1},
        {"gap shrinks slowly", {ex, 0.0, 0.1 + 4 * ex}, 26},
    };
    for (const Case& c : cases) {
        double out[3], expected[3];
        // Both searches end away from the crossing and still return 1, so the return value does
        // not tell a caller that the search converged.
        ASSERT_EQ(sg_line(ramp, 0, p, c.e, out), 1) << c.name;
        after(c.e, c.iterations, expected);
        expectVector(out, expected[0], expected[1], expected[2], 1e-9, c.name);
    }
    EXPECT_TRUE(instance_.lines().empty()) << instance_.text();
    destroyOpenCRG(ramp);
}

TEST_F(RoadInterface, FailedEvaluationsWriteAMessageAndGiveNeutralValues) {
    /* A road that refuses elevations outside its grid (u 0 to 2, v -1 to 1). */
    OpenCRGGround* bounded = createOpenCRG(
        road_test::writeTempFile(
            "bounded.crg",
            road_test::smallRoad("", road_test::flatRows(3, 0.5),
                                 "$ROAD_CRG_OPTS\nBORDER_MODE_U = 0\nBORDER_MODE_V = 0\n"))
            .c_str(),
        1);
    qel_set_current(nullptr);
    ASSERT_EQ(guardedCall(qel(), [&] { uMin(bounded); }), 0);
    qel_set_current(qel());
    instance_.clear_lines();
    // The messages of most functions carry this id, not the index 0 passed to the call.
    const int cp = bounded->getContactPointId(0);
    const std::string id = std::to_string(cp);

    // The value 5.0 marks out as untouched: a failed contact returns 0 and must leave it alone.
    double e[3], out[3] = {5.0, 5.0, 5.0};
    const double outside[3] = {300.0, 0.0, 0.5}, level[3] = {1.0, 0.0, 0.0},
                 upright[3] = {0.0, 0.0, 1.0};
    // The calls run while the array is being filled, one after the other, so the log already holds
    // every message when the loop starts. The comma expressions read e right after their own call,
    // before the next one overwrites it. Note that uv2ex fails at u = 2 and uv2ey at v = 1, on the
    // edge of the grid itself.
    struct Case {
        const char* message;
        bool neutral;
    } cases[] = {
        {"Unable to evaluate u,v (300.000,  0) in function uv2z(id=",
         uv2z(bounded, 0, 300.0, 0.0) == 0.0},
        {"Unable to evaluate u,v (300.000,  0) in function uv2xyz(cpId=",
         (uv2xyz(bounded, 0, 300.0, 0.0, e), e[0] == 0.0 && e[1] == 0.0 && e[2] == 0.0)},
        {"Unable to evaluate u,v (2.000,  0) in function uv2ex(cpId=",
         (uv2ex(bounded, 0, 2.0, 0.0, e), e[0] == 1.0 && e[1] == 0.0 && e[2] == 0.0)},
        {"Unable to evaluate u,v (1.000,  1) in function uv2ey(cpId=",
         (uv2ey(bounded, 0, 1.0, 1.0, e), e[0] == 0.0 && e[1] == 1.0 && e[2] == 0.0)},
        {"Unable to evaluate x,y (300.000,  0) in function xy2z(id=",
         xy2z(bounded, 0, 300.0, 0.0) == 0.0},
        {"Unable to find SG for x,y,z (300.000,  0,0.500) in function sg(id=7)",
         sg(bounded, 7, outside, out) == 0 && out[0] == 5.0},
        {"Unable to find SG for e_0 (1.000,  0,0.000) in function sg_line(cpId=",
         sg_line(bounded, 0, outside, level, out) == 0 && out[0] == 5.0},
        {"Unable to find SG for e_0 (0.000,  0,1.000) in function sg_plane(cpId=",
         sg_plane(bounded, 0, outside, upright, out) == 0 && out[0] == 5.0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.neutral) << c.message;
        // The expected texts stop at the id where it is that of the contact point; sg is matched
        // with its own argument, 7.
        EXPECT_TRUE(logged(std::string("tqxOpenCRG :: ") + c.message)) << c.message << "\n"
                                                                        << instance_.text();
    }
    // Completes the check for uv2z, whose text above ended before the number.
    EXPECT_TRUE(logged("uv2z(id=" + id + ")!")) << instance_.text();
    destroyOpenCRG(bounded);
}

}  // namespace
