/* Initialization piece 12: the front-left king pin's angle and rate from
 * its projections, a spring's line geometry, the damper's reduced
 * lengths, and the shaft-end check that abandons the piece. */
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>
#include <vector>

#include "init_fixture.h"
#include "qel_try.h"
#include "wrapped_calls.h"

namespace {

using namespace init_11_12_test;
using zolmar5_test::Zolmar5Model;

/* The front-left king pin's constant axis n. */
constexpr double kNx = -0.028500000000000015, kNy = 0.00958;

/* Gives the front-left king pin the projections sin_phi = 1 and
 * cos_phi = cos_phi_wanted (1 or 0) with the rates 1 and 0, exactly: the
 * rod direction (n_y, -n_x, 0) is perpendicular to n in floating point,
 * and p1, p2 (parameters for this joint) pick one component each. */
void king_pin_projections(Zolmar5Model& m, double cos_phi_wanted) {
    set_vector(m, 23404, kNy, -kNx, 0.0);           /* rod direction v */
    set_vector(m, 23431, kNy, 0.0, 0.0);            /* its rate u */
    set_vector(m, 15003, 1.0 / kNy, 0.0, 0.0);      /* p1 */
    set_vector(m, 16736, 0.0, cos_phi_wanted / -kNx, 0.0); /* p2 */
}

TEST(InitializationJointAngles, NegateTheArcTangentAndItsRate) {
    Zolmar5Model m;
    prepare_inputs(m);
    king_pin_projections(m, 1.0);
    ASSERT_EQ(m.run(model_ode_initialize_12), 0) << m.text();
    EXPECT_EQ(m.at(23449), 1.0); /* sin_phi */
    EXPECT_EQ(m.at(23450), 1.0); /* cos_phi */
    EXPECT_EQ(m.at(23451), 1.0); /* der_sin_phi */
    EXPECT_EQ(m.at(23452), 0.0); /* der_cos_phi */
    EXPECT_EQ(m.at(23453), -0.7853981633974483);
    EXPECT_EQ(m.at(23454), -0.5);
}

TEST(InitializationJointAngles, GiveANotANumberRateWithThreeWarningsAtCosineZero) {
    Zolmar5Model m;
    prepare_inputs(m);
    king_pin_projections(m, 0.0);
    ASSERT_EQ(m.run(model_ode_initialize_12), 0) << m.text();
    EXPECT_EQ(m.at(23450), 0.0);
    EXPECT_EQ(m.at(23453), -1.5707963267948966);
    EXPECT_TRUE(isnan(m.at(23454)));
    EXPECT_EQ(m.count("DivideByZero"), 3) << m.text();
    EXPECT_EQ(m.count("IllegalAtan2Input"), 0);
}

TEST(InitializationLineGeometry, MovesTheEndsAlongTheLineAndResolvesTheirDistance) {
    Zolmar5Model m;
    prepare_inputs(m);
    const std::vector<double> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    set_matrix(m, 23957, identity); /* lower arm */
    set_matrix(m, 22238, identity); /* chassis */
    /* front-left spring: linkage end at the origin, chassis end 0.5 above */
    set_vector(m, 23893, 0.0, 0.0, 0.0);
    set_vector(m, 23807, 0.0, 0.0, 0.5);
    set_vector(m, 23795, 0.0, 0.0, -0.5);
    m.at(23794) = 0.5;
    m.at(1280) = 0.125, m.at(6986) = 0.0625;
    set_vector(m, 1274, 0.0, 0.0, 0.0);
    set_vector(m, 1277, 0.0, 0.0, 0.0);
    ASSERT_EQ(m.run(model_ode_initialize_12), 0) << m.text();
    const struct {
        int at;
        double x3;
    } rows[] = {{23824, 1.0},    /* e */
                {23817, 0.125},  /* EA */
                {23820, 0.4375}, /* EB */
                {36102, 0.3125}, /* d */
                {23814, 0.3125}, /* vis.r_rel_a */
                {23811, 1.0}};   /* its unit vector */
    EXPECT_EQ(m.at(23823), 0.5);  /* vis.length */
    EXPECT_EQ(m.at(23810), 0.3125); /* vis.s */
    for (const auto& r : rows) {
        EXPECT_EQ(m.at(r.at), 0.0) << r.at;
        EXPECT_EQ(m.at(r.at + 1), 0.0) << r.at;
        EXPECT_EQ(m.at(r.at + 2), r.x3) << r.at;
    }
}

TEST(InitializationLineGeometry, FloorsAShortLineWithoutReport) {
    Zolmar5Model m;
    prepare_inputs(m);
    set_vector(m, 23795, 0.0, 3e-7, -4e-7);
    m.at(23794) = 5e-7;
    ASSERT_EQ(m.run(model_ode_initialize_12), 0) << m.text();
    EXPECT_EQ(m.at(23823), 1e-6);
    EXPECT_EQ(m.at(23825), -3e-7 / 1e-6); /* e of length 0.5 */
    EXPECT_EQ(m.at(23826), 4e-7 / 1e-6);
    EXPECT_EQ(m.count("AssertionError"), 0);
}

TEST(InitializationLineGeometry, ReducesTheLeftDamperByItsParameterAndTheRightByTheLiteral) {
    Zolmar5Model m;
    prepare_inputs(m);
    m.at(1285) = 0.25;
    ASSERT_EQ(m.run(model_ode_initialize_12), 0) << m.text();
    EXPECT_EQ(m.at(26009), m.at(23845) - 0.25);
    EXPECT_EQ(m.at(26014), m.at(25037) - 0.5399305510896749);
}

TEST(InitializationShaftEnds, ReportOppositeSpinAxesOnEveryEvaluationUntilAReportReturns) {
    Zolmar5Model m;
    prepare_inputs(m);
    m.at(21463) = -1.0;
    const std::vector<int> w = piece12_writes();
    for (int i : w) m.at(i) = NAN;
    Recorder r;
    EXPECT_EQ(m.run(model_ode_initialize_12), -1);
    EXPECT_EQ(latch(m, 12), 0);
    /* the frames before the checks are written, the vector after them and
     * the later sections are not */
    const auto last = std::find(w.begin(), w.end(), 25410);
    ASSERT_NE(last, w.end());
    for (auto i = w.begin(); i != last; ++i) EXPECT_FALSE(isnan(m.at(*i))) << *i;
    for (auto i = last; i != w.end(); ++i) EXPECT_TRUE(isnan(m.at(*i))) << *i;

    EXPECT_EQ(m.run(model_ode_initialize_12), -1);
    ASSERT_EQ(r.reports().size(), 2u);
    EXPECT_EQ(r.reports()[1].message.rfind("Shaft end spin axes point in opposite directions:", 0), 0u);

    /* a report that returns (no try point open) sets the latch; then the
     * check passes silently and the piece completes */
    if (!qel_current_is_set()) qel_set_current(m.qel());
    EXPECT_EQ(model_ode_initialize_12(m.qel()), 0);
    EXPECT_EQ(latch(m, 12), 1);
    EXPECT_EQ(m.run(model_ode_initialize_12), 0);
    EXPECT_EQ(r.reports().size(), 3u);
    EXPECT_FALSE(isnan(m.at(25410)));
}

TEST(InitializationShaftEnds, FailTheSecondCheckForCoincidentOrUndefinedEnds) {
    for (double x : {0.0, static_cast<double>(NAN)}) {
        SCOPED_TRACE(x);
        Zolmar5Model m;
        prepare_inputs(m);
        set_vector(m, 25437, x, 0.0, 0.0);
        Recorder r;
        EXPECT_EQ(m.run(model_ode_initialize_12), -1);
        ASSERT_EQ(r.reports().size(), 1u);
        EXPECT_EQ(r.reports()[0].message.rfind("Shaft ends are at the same location:", 0), 0u);
        EXPECT_EQ(latch(m, 13), 0);
    }
}

}  // namespace
