/* The messages of the fourteen assertion sites of initialization pieces 11
 * and 12, whole, at error level; the limiters' messages with numbers of
 * the longest printed form, which must fit their buffers uncut. */
#include <gtest/gtest.h>

#include <math.h>

#include <functional>
#include <string>

#include "init_fixture.h"
#include "qel_try.h"
#include "wrapped_calls.h"

namespace {

using namespace init_11_12_test;
using zolmar5_test::Zolmar5Model;

// Expected at sites 4, 5, 8 and 9. The test compares whole strings, so the indentation, the space
// after "90 degrees." and the missing final newline all count.
const std::string kJointSingularity =
    "\n"
    "        A Quorvel.Mechanics.MultiBody.Joints.UniversalSpherical joint is in the singular configuration of the\n"
    "        universal joint. This typically occurs when the universal joint has been rotated close to 90 degrees. \n"
    "        Try another \"n1_a\" vector or a joint with two spherical joints if possible";
// Expected at the four line force sites, 6, 7, 10 and 11. The newline at the start and the one at
// the end belong to the message and to its checked length.
const std::string kLineForceDistance =
    "\n"
    "The distance between the origin of frame_a and the origin of frame_b\n"
    "of a line force component became smaller as parameter s_small\n"
    "(= a small number, defined in the \"Advanced\" menu). The distance is\n"
    "set to s_small, although it is smaller, to avoid a division by zero\n"
    "when computing the direction of the line force. Possible reasons\n"
    "for this situation:\n"
    "- At initial time the distance may already be zero: Change the initial\n"
    "  positions of the bodies connected by this element.\n"
    "- Hardware stops are not modeled or are modeled not stiff enough.\n"
    "  Include stops, e.g., stiff springs, or increase the stiffness\n"
    "  if already present.\n"
    "- Another error in your model may lead to unrealistically large forces\n"
    "  and torques that would in reality destroy the stops.\n"
    "- The flange_b connector might be defined by a pre-defined motion,\n"
    "  e.g., with Modelica.Mechanics.Translational.Position and the\n"
    "  predefined flange_b.s is zero or negative.\n";
// Expected at site 12, where one of the two spin signs is turned to -1.0.
const std::string kShaftEndsOpposite =
    "Shaft end spin axes point in opposite directions:\n"
    "  flange_a.frame and flange_b.frame have their x-axes\n"
    "  pointing in opposite directions. This is due to the\n"
    "  parameter n defining the spin axis in nearby components.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";
// The second line is indented by one space and the later ones by two; the exact comparison needs
// this kept.
const std::string kShaftEndsCoincide =
    "Shaft ends are at the same location:\n"
    " This is due to the mount points of the nearby components, verify that you have specified a proper geometry.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";
/* Numbers printed at their longest (13 characters each). */
const std::string kLimitsCrossed =
    "Limiter: Limits must be consistent. However, uMax (=-9.87654e-300) < uMin (=-1.23456e-300)";
// The numbers appear in the order u, uMin, uMax, while the message above names uMax before uMin.
const std::string kLimitsIgnored =
    "Limiter: During initialization the limits have been ignored.\n"
    "However, the result is that the input u is not within the required limits:\n"
    "  u = -5.55555e+300, uMin = -9.87654e-300, uMax = -1.23456e-300";

// Six significant digits, a minus sign and a three-digit exponent give the 13 characters. kLow is
// below kHigh, so using them as uMax and uMin crosses the limits, and kFar is below both, so it
// lies outside them either way round.
constexpr double kLow = -9.87654e-300, kHigh = -1.23456e-300, kFar = -5.55555e+300;

// One way to make a single assertion fail. message refers to a constant above instead of copying
// it, and a length of 0 means that the size is not checked separately.
struct Site {
    int site;
    model_piece_t piece;
    std::function<void(Zolmar5Model&)> fail;
    const std::string& message;
    size_t length;
};

// Site numbers index the latches. For the distance checks the values include 1e-10 itself, which
// already fails, as well as zero, a negative number and NaN; a NaN fails because no comparison
// finds it greater than the limit.
const Site kSites[] = {
    {0, model_ode_initialize_11, [](Zolmar5Model& m) { m.at(156) = kLow, m.at(157) = kHigh; }, kLimitsCrossed, 90},
    {1, model_ode_initialize_11,
     [](Zolmar5Model& m) {
         /* the dead zone passes -z[160] on, the gain turns it back */
         m.at(160) = kFar, m.at(6172) = -1.0;
         // The limits are in order here, so site 0 stays quiet. The input becomes -(-5.55555e+300)
         // times -1.0, that is kFar again, which lies below uMin.
         m.at(157) = kLow, m.at(156) = kHigh, m.at(21758) = 0.0;
     },
     kLimitsIgnored, 199},
    {2, model_ode_initialize_11, [](Zolmar5Model& m) { m.at(6170) = kLow, m.at(161) = kHigh; }, kLimitsCrossed, 90},
    {3, model_ode_initialize_11,
     [](Zolmar5Model& m) {
         // kFar passes through the first limiter's input as well, so 21758 is set to 1.0 to keep
         // site 1 from reporting first.
         m.at(160) = kFar, m.at(6168) = -1.0, m.at(21758) = 1.0;
         // The second limiter gets limits in the right order and its own start check through
         // 21759, so only site 3 fails.
         m.at(161) = kLow, m.at(6170) = kHigh, m.at(21759) = 0.0;
     },
     kLimitsIgnored, 199},
    {4, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(23423) = 1e-10; }, kJointSingularity, 0},
    {5, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(23678) = 0.0; }, kJointSingularity, 0},
    {6, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(23794) = 1e-10; }, kLineForceDistance, 930},
    {7, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(23845) = -1.0; }, kLineForceDistance, 930},
    {8, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(24621) = NAN; }, kJointSingularity, 0},
    {9, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(24870) = 1e-10; }, kJointSingularity, 0},
    {10, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(24986) = NAN; }, kLineForceDistance, 930},
    {11, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(25037) = 1e-10; }, kLineForceDistance, 930},
    {12, model_ode_initialize_12, [](Zolmar5Model& m) { m.at(21463) = -1.0; }, kShaftEndsOpposite, 0},
    {13, model_ode_initialize_12, [](Zolmar5Model& m) { set_vector(m, 25437, 0.0, 0.0, 0.0); },
     kShaftEndsCoincide, 0},
};

TEST(InitializationAssertionMessages, ReportEachSiteWholeAtErrorLevel) {
    for (const Site& s : kSites) {
        SCOPED_TRACE("site " + std::to_string(s.site));
        // A new model for each site, so no changed entry or latch carries over to the next.
        Zolmar5Model m;
        prepare_inputs(m);
        // Must follow prepare_inputs, which would set entries such as 23423 back to 0.5.
        s.fail(m);
        // Created only now, so that reports made while preparing the model are not recorded.
        Recorder r;
        // The failed assertion throws to the try point that run opens, hence -1.
        EXPECT_EQ(m.run(s.piece), -1);
        // Stops the test if there is no report, since the lines below read element 0.
        ASSERT_EQ(r.reports().size(), 1u) << m.text();
        EXPECT_EQ(r.reports()[0].message, s.message);
        EXPECT_EQ(r.reports()[0].level, QEL_ASSERT_ERROR);
        if (s.length != 0) {
            EXPECT_EQ(r.reports()[0].message.size(), s.length);
        }
        // The recorder notes the call before the real function runs; this checks that the report
        // also reached the log, exactly once.
        EXPECT_EQ(m.count("AssertionError"), 1);
    }
}

}  // namespace
