/* The limit monitors at the initial instant, run one at a time on the
 * vehicle's instance: arming, checks, report texts and latches, for the
 * signal form (relation switches) and the parameter form (plain
 * comparisons); and, in the whole piece, that the cell voltage's monitor
 * never reports and that an error-level report ends the piece. */
#include <gtest/gtest.h>
#include <math.h>

#include <string>
#include <vector>

#include "Zolmar5_equ_init/initialize_wheels_battery_and_monitors.h"
#include "init_fixture.h"

namespace {

using zolmar5_test::Zolmar5Model;

const double kNaN = nan("");

/* Where one monitor keeps its inputs and flags. */
struct Monitor {
    int number;
    int value, upper, lower, use_start_time, start_time_parameter, arm_when_inside;
    int armed_upper, armed_lower;
    std::vector<int> switches; /* all of them, cleared before a case */
    int latch;                 /* upper; lower at latch + 1 */
};

/* Monitor 4, battery cell current (signal form, warning), named "Cell
 * current" with an empty hint. */
const Monitor kCellCurrent = {4,     31886, 10115, 10116, 21791, 9704, 21792, 37848, 37849,
                              {190, 191, 25, 26, 27, 28, 29, 30, 226, 227, 228, 229},
                              51};
/* Monitor 6, battery temperature (parameter form, warning). */
const Monitor kBatteryTemperature = {6, 12460, 12568, 12569, 21796, 9711, 21797, 37852, 37853,
                                     {194, 195, 234, 235}, 59};

class LimitMonitor : public ::testing::Test {
protected:
    LimitMonitor() : m(3) { init_test::prepare(m); }

    /* The monitor with limits [lower, upper], starting now unless start
     * is given, switches off and latches clear. */
    void set_up(const Monitor& mon, double value, double inside, double start = kNaN) {
        for (int k : mon.switches) init_test::switch_entry(m, k) = 0.0;
        init_test::latch(m, mon.latch) = 0;
        init_test::latch(m, mon.latch + 1) = 0;
        m.at(mon.upper) = 10.0;
        m.at(mon.lower) = -2.5;
        m.at(mon.value) = value;
        m.at(mon.arm_when_inside) = inside;
        m.at(mon.use_start_time) = isnan(start) ? 0.0 : 1.0;
        m.at(mon.start_time_parameter) = isnan(start) ? 0.0 : start;
    }
    /* Runs the monitor once with its own mark; the reports it made. */
    std::vector<init_test::Assertion> evaluate(const Monitor& mon) {
        init_test::clear_records(m);
        qel_local_dynamic_function_memory_t mark = {0, 0, 0};
        qel_t* qel = m.qel();
        init_test::without_try_point(m, [&] { initialize_14_limit_monitor(qel, mon.number, &mark); });
        qel_dynamic_function_free(&mark);
        return init_test::assertions();
    }

    Zolmar5Model m;
};

struct Case {
    const char* name;
    double value, inside, start;
    double armed_upper, armed_lower;
    std::vector<std::string> reports;
};

TEST_F(LimitMonitor, SignalFormArmsChecksAndReports) {
    const std::string above = "Cell current above limit 10!\n  ";
    const std::string below = "Cell current below limit -2.5!\n  ";
    const Case cases[] = {
        {"inside, armed when inside", 1.0, 1.0, kNaN, 1.0, 1.0, {}},
        {"inside, armed at once", 1.0, 0.0, kNaN, 1.0, 1.0, {}},
        {"on the upper limit, armed at once", 10.0, 0.0, kNaN, 1.0, 1.0, {}},
        {"on the upper limit, armed when inside", 10.0, 1.0, kNaN, 0.0, 1.0, {}},
        {"on the lower limit, armed at once", -2.5, 0.0, kNaN, 1.0, 1.0, {}},
        {"on the lower limit, armed when inside", -2.5, 1.0, kNaN, 1.0, 0.0, {}},
        {"above, armed at once", 10.5, 0.0, kNaN, 1.0, 1.0, {above}},
        {"above, armed when inside", 10.5, 1.0, kNaN, 0.0, 1.0, {}},
        {"below, armed at once", -3.0, 0.0, kNaN, 1.0, 1.0, {below}},
        {"below, armed when inside", -3.0, 1.0, kNaN, 1.0, 0.0, {}},
        {"above, future start time", 10.5, 0.0, 5.0, 0.0, 0.0, {}},
        {"above, start time reached", 10.5, 0.0, 0.0, 1.0, 1.0, {above}},
        /* A NaN indicator leaves the check switches off: both fail. */
        {"NaN, armed at once", kNaN, 0.0, kNaN, 1.0, 1.0, {above, below}},
        {"NaN, armed when inside", kNaN, 1.0, kNaN, 0.0, 0.0, {}},
    };
    for (const Case& c : cases) {
        set_up(kCellCurrent, c.value, c.inside, c.start);
        std::vector<std::string> reports;
        for (const init_test::Assertion& a : evaluate(kCellCurrent)) {
            reports.push_back(a.text);
            EXPECT_EQ(a.level, 1) << c.name;
        }
        EXPECT_EQ(reports, c.reports) << c.name;
        EXPECT_EQ(m.at(kCellCurrent.armed_upper), c.armed_upper) << c.name;
        EXPECT_EQ(m.at(kCellCurrent.armed_lower), c.armed_lower) << c.name;
    }
}

TEST_F(LimitMonitor, ParameterFormArmsChecksAndReports) {
    const std::string hint = m.qel()->z_t.strings.values[188];
    ASSERT_EQ(hint.substr(0, 7), "(unit: ");
    const std::string above = "Battery temperature above limit 10!\n  " + hint;
    const std::string below = "Battery temperature below limit -2.5!\n  " + hint;
    const Case cases[] = {
        {"inside, armed when inside", 1.0, 1.0, kNaN, 1.0, 1.0, {}},
        {"on the upper limit, armed at once", 10.0, 0.0, kNaN, 1.0, 1.0, {}},
        {"on the upper limit, armed when inside", 10.0, 1.0, kNaN, 0.0, 1.0, {}},
        {"on the lower limit, armed when inside", -2.5, 1.0, kNaN, 1.0, 0.0, {}},
        {"above, armed at once", 10.5, 0.0, kNaN, 1.0, 1.0, {above}},
        {"above, armed when inside", 10.5, 1.0, kNaN, 0.0, 1.0, {}},
        {"below, armed at once", -3.0, 0.0, kNaN, 1.0, 1.0, {below}},
        {"below, armed when inside", -3.0, 1.0, kNaN, 1.0, 0.0, {}},
        {"below, future start time", -3.0, 0.0, 5.0, 0.0, 0.0, {}},
        {"NaN, armed at once", kNaN, 0.0, kNaN, 1.0, 1.0, {above, below}},
        {"NaN, armed when inside", kNaN, 1.0, kNaN, 0.0, 0.0, {}},
    };
    for (const Case& c : cases) {
        set_up(kBatteryTemperature, c.value, c.inside, c.start);
        std::vector<std::string> reports;
        for (const init_test::Assertion& a : evaluate(kBatteryTemperature)) {
            reports.push_back(a.text);
            EXPECT_EQ(a.level, 1) << c.name;
        }
        EXPECT_EQ(reports, c.reports) << c.name;
        EXPECT_EQ(m.at(kBatteryTemperature.armed_upper), c.armed_upper) << c.name;
        EXPECT_EQ(m.at(kBatteryTemperature.armed_lower), c.armed_lower) << c.name;
    }
}

/* A violation is reported once; the latch clears when the check holds. */
TEST_F(LimitMonitor, ReportsAViolationOncePerEpisode) {
    for (const Monitor* mon : {&kCellCurrent, &kBatteryTemperature}) {
        set_up(*mon, 11.0, 0.0);
        EXPECT_EQ(evaluate(*mon).size(), 1u) << mon->number;
        EXPECT_EQ(init_test::latch(m, mon->latch), 1) << mon->number;
        EXPECT_EQ(evaluate(*mon).size(), 0u) << mon->number;
        m.at(mon->value) = 9.0;
        EXPECT_EQ(evaluate(*mon).size(), 0u) << mon->number;
        EXPECT_EQ(init_test::latch(m, mon->latch), 0) << mon->number;
        m.at(mon->value) = 11.0;
        EXPECT_EQ(evaluate(*mon).size(), 1u) << mon->number;
    }
}

/* The report's exact bytes with a hint, and a hint long enough to cut the
 * message at the 16384-byte buffer. */
TEST_F(LimitMonitor, ReportTextIsNamePhraseLimitAndHint) {
    const Monitor ocv = {2,     22022, 10111, 10112, 21787, 9698, 21788, 37844, 37845,
                         {186, 187, 13, 14, 15, 16, 17, 18, 218, 219, 220, 221},
                         40};
    /* Run without a try point, so the error-level report comes back. */
    set_up(ocv, 4.25, 0.0);
    m.at(ocv.upper) = 4.2;
    std::vector<init_test::Assertion> reports = evaluate(ocv);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Battery cell OCV above limit 4.2!\n  The OCV model is outside of its valid range");
    EXPECT_EQ(reports[0].level, 0);

    init_test::set_string(m, 82, std::string(20000, 'h'));
    set_up(kCellCurrent, 0.123456789, 0.0);
    m.at(kCellCurrent.upper) = 0.1;
    reports = evaluate(kCellCurrent);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text.size(), 16383u);
    EXPECT_EQ(reports[0].text.substr(0, 32), "Cell current above limit 0.1!\n  ");

    /* Monitor 7's missing lower limit is the model constant -1e+60. */
    const Monitor discharge = {7, 31878, 31879, 125, 21802, 9732, 21803, 37854, 37855,
                               {196, 197, 41, 42, 43, 44, 45, 46, 236, 237, 238, 239}, 65};
    set_up(discharge, -1e61, 0.0);
    m.at(125) = -1e+60;
    reports = evaluate(discharge);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text.substr(0, 45), "Battery discharge current below limit -1e+60!");
}

/* In the whole piece: the cell voltage's monitor (3) never checks, and an
 * error-level report (state of charge, monitor 1) ends the piece. */
TEST_F(LimitMonitor, CellVoltageNeverReportsAndAnErrorReportEndsThePiece) {
    init_test::arm_all_monitors(m);
    m.at(21790) = 0.0; /* monitor 3 armed at once */
    m.at(10113) = -1e300;
    m.at(10114) = 1e300;
    std::vector<zolmar5_trace::Event> events;
    EXPECT_EQ(m.run_traced(model_ode_initialize_14, &events), 0);
    for (const init_test::Assertion& a : init_test::assertions()) {
        EXPECT_EQ(a.text.find("Battery cell voltage"), std::string::npos) << a.text;
    }
    const int sw = init_test::switch_index(m, 0);
    for (int k : {22, 24}) {
        for (const int w : zolmar5_test::writes(events)) {
            EXPECT_NE(w, sw + k);
        }
    }

    init_test::prepare(m);
    init_test::arm_all_monitors(m);
    m.at(21786) = 0.0;
    m.at(12456) = 0.4; /* state of charge 0.5 above it */
    EXPECT_EQ(m.run_traced(model_ode_initialize_14, &events), -1);
    ASSERT_EQ(init_test::assertions().size(), 1u);
    EXPECT_EQ(init_test::assertions()[0].text, "State of Charge (SoC) above limit 0.4!\n  ");
    EXPECT_EQ(init_test::latch(m, 36), 0);
    EXPECT_EQ(init_test::solves().solved, (std::vector<int>{2}));
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_dynamic_function_free"), 0);
}

}  // namespace
