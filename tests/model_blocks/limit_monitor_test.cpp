/* The limit monitors: arming at the start time, one warning per excursion
 * at warning level, a failed evaluation at error level, their texts (also
 * under a locale with a decimal comma), and the requests they answer. */
#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "block_test_support.h"
#include "qel_try.h"
#include "temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
/* The C library's newlocale and setlocale copy $LOCPATH for a locale they
 * find there and never free the copy (also when the locale is freed): a
 * leak of the library, left out of this program's leak report. */
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

using vehicle_test::assertions;
using vehicle_test::copy_pre;
using zolmar5_test::Zolmar5Model;

constexpr int kTime = 37833;
constexpr int kEvent = QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE;

/* One monitor's data, as the tests need them. */
struct Monitor {
    qel_block_residual_func_t F;
    int index;
    int x, limit, t0, wait;
    int violation, armed, active;
    int latch;
    double inside, beyond; /* quantity within and beyond the limit */
};

/* Block 11: cell current, upper limit, warning level. */
const Monitor kCellCurrentUpper = {dae_block_11, 11, 31886, 10115, 21483, 21792,
                                   37888, 37886, 37848, 51, 50.0, 150.0};
/* Block 5: state of charge, upper limit, error level. */
const Monitor kSocUpper = {dae_block_5, 5, 31853, 12456, 21480, 21786,
                           37876, 37874, 37842, 36, 0.5, 0.97};
/* Block 9: cell voltage, upper limit, does not report. */
const Monitor kCellVoltageUpper = {dae_block_9, 9, 31884, 10113, 21482, 21790,
                                   37884, 37882, 37846, 47, 3.0, 5.0};

void set_up(Zolmar5Model& m, const Monitor& mon, double limit, double quantity, double wait) {
    m.at(kTime) = 10.0;
    m.at(mon.t0) = 5.0;
    m.at(mon.wait) = wait;
    m.at(mon.limit) = limit;
    m.at(mon.x) = quantity;
    copy_pre(m);
    assertions().clear();
}

void set_string(Zolmar5Model& m, int k, const std::string& text) {
    free(m.qel()->z_t.strings.values[k]);
    m.qel()->z_t.strings.values[k] = strdup(text.c_str());
}

/* One discrete evaluation at an event, then the runtime's copy of the
 * values into their previous values. */
int event(Zolmar5Model& m, const Monitor& mon) {
    static qel_block_residual_func_t f;
    f = mon.F;
    const int result = m.run([](qel_t* qel) { return f(qel, nullptr, nullptr, kEvent); });
    copy_pre(m);
    return result;
}

TEST(LimitMonitor, WarnsOncePerExcursionBeyondTheLimit) {
    Zolmar5Model m;
    const Monitor& mon = kCellCurrentUpper;
    set_up(m, mon, 100.0, mon.inside, 0.0);
    EXPECT_EQ(event(m, mon), 0);
    EXPECT_EQ(m.at(mon.active), 1.0); /* armed at the start-time event */
    EXPECT_EQ(event(m, mon), 0);
    EXPECT_EQ(m.at(mon.armed), 0.0);
    EXPECT_EQ(m.at(mon.active), 1.0);
    ASSERT_TRUE(assertions().empty());

    m.at(mon.x) = mon.beyond;
    EXPECT_EQ(event(m, mon), 0);
    EXPECT_EQ(m.at(mon.violation), 1.0);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, "Cell current above limit 100!\n  ");
    EXPECT_EQ(assertions()[0].level, QEL_ASSERT_WARNING);
    EXPECT_EQ(m.qel()->has_generated_assert_message[mon.latch], 1);
    EXPECT_EQ(event(m, mon), 0);                  /* still beyond */
    EXPECT_EQ(mon.F(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL), 0); /* between events */
    EXPECT_EQ(assertions().size(), 1u);

    m.at(mon.x) = mon.inside;
    EXPECT_EQ(event(m, mon), 0);
    EXPECT_EQ(m.qel()->has_generated_assert_message[mon.latch], 0);
    m.at(mon.x) = mon.beyond;
    EXPECT_EQ(event(m, mon), 0);
    EXPECT_EQ(assertions().size(), 2u);
    EXPECT_EQ(m.count("AssertionWarning"), 2);
}

TEST(LimitMonitor, AtTheLimitTheLimitHolds) {
    Zolmar5Model m;
    const Monitor& mon = kCellCurrentUpper;
    set_up(m, mon, 100.0, 100.0, 0.0);
    event(m, mon);
    event(m, mon);
    EXPECT_EQ(m.at(mon.active), 1.0);
    EXPECT_EQ(m.at(mon.violation), 0.0);
    EXPECT_TRUE(assertions().empty());
}

TEST(LimitMonitor, NothingBeforeTheStartTime) {
    Zolmar5Model m;
    const Monitor& mon = kCellCurrentUpper;
    set_up(m, mon, 100.0, mon.beyond, 0.0);
    m.at(kTime) = 1.0;
    event(m, mon);
    event(m, mon);
    EXPECT_EQ(m.at(mon.armed), 0.0);
    EXPECT_EQ(m.at(mon.active), 0.0);
    EXPECT_EQ(m.at(mon.violation), 1.0);
    EXPECT_TRUE(assertions().empty());
}

TEST(LimitMonitor, WithTheWaitFlagArmsOnlyInsideTheLimit) {
    Zolmar5Model m;
    const Monitor& mon = kCellCurrentUpper;
    set_up(m, mon, 100.0, mon.beyond, 1.0);
    event(m, mon);
    event(m, mon);
    EXPECT_EQ(m.at(mon.armed), 0.0);
    EXPECT_EQ(m.at(mon.active), 0.0);
    EXPECT_TRUE(assertions().empty());
    m.at(mon.x) = mon.inside;
    event(m, mon);
    EXPECT_EQ(m.at(mon.active), 1.0);
}

TEST(LimitMonitor, WithoutTheWaitFlagReportsAtOnceAtTheStartTime) {
    Zolmar5Model m;
    const Monitor& mon = kCellCurrentUpper;
    set_up(m, mon, 100.0, mon.beyond, 0.0);
    event(m, mon);
    EXPECT_EQ(m.at(mon.active), 1.0);
    EXPECT_EQ(assertions().size(), 1u);
}

TEST(LimitMonitor, ReportingOffKeepsTheBooleans) {
    Zolmar5Model m;
    const Monitor& mon = kCellVoltageUpper;
    set_up(m, mon, 4.2, mon.beyond, 0.0);
    event(m, mon);
    event(m, mon);
    EXPECT_EQ(m.at(mon.active), 1.0);
    EXPECT_EQ(m.at(mon.violation), 1.0);
    EXPECT_TRUE(assertions().empty());
}

/* An error-level report fails the evaluation from inside the framework's
 * discrete update, which has no try point of its own: the solve's nesting
 * level and the pool come back with the throw, and the latch stays 0 so
 * that the next evaluation reports again. */
TEST(LimitMonitor, ErrorLevelFailsTheEvaluationEveryTime) {
    Zolmar5Model m;
    const Monitor& mon = kSocUpper;
    set_up(m, mon, 0.95, mon.beyond, 0.0);
    m.qel()->atEvent = 1.0;
    char* pool_before = m.qel()->dyn_fcn_mem->cur_pos;
    size_t reported = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_NE(vehicle_test::solve(m, m.qel()->dae_block_residuals[mon.index]), 0);
        EXPECT_EQ(m.qel()->block_level, 0);
        EXPECT_EQ(m.qel()->dyn_fcn_mem->cur_pos, pool_before);
        EXPECT_EQ(m.qel()->has_generated_assert_message[mon.latch], 0);
        EXPECT_GT(assertions().size(), reported) << "attempt " << attempt;
        reported = assertions().size();
    }
    for (const vehicle_test::Assertion& a : assertions()) {
        EXPECT_EQ(a.text, "State of Charge (SoC) above limit 0.95!\n  ");
        EXPECT_EQ(a.level, QEL_ASSERT_ERROR);
    }
    EXPECT_EQ(m.count("AssertionError"), (int)reported);
}

TEST(LimitMonitor, TheConstantLowerLimitReadsAsMinus1e60) {
    Zolmar5Model m;
    /* block 18: battery discharge current against -1e60 */
    const Monitor mon = {dae_block_18, 18, 31878, 125, 21486, 21803,
                         37899, 37897, 37855, 66, 0.0, -2e60};
    set_string(m, 91, "Hint.");
    set_up(m, mon, -1e60, mon.beyond, 0.0);
    event(m, mon);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, "Battery discharge current below limit -1e+60!\n  Hint.");
}

TEST(LimitMonitor, AnOverlongTextIsCut) {
    Zolmar5Model m;
    const Monitor& mon = kCellCurrentUpper;
    set_string(m, 83, std::string(20000, 'n'));
    set_up(m, mon, 100.0, mon.beyond, 0.0);
    event(m, mon);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, std::string(16383, 'n'));
}

/* A locale with a decimal comma, compiled for this test when the system
 * has the tools and sources for it. Its folder is the program's own, so
 * that programs running at once do not write into one another's locale,
 * and it goes as the program exits: the C library may read the locale's
 * files until then. */
bool comma_locale() {
    static int available = -1;
    if (available < 0) {
        static const qel_test::TempFolder locales("zolmar5_locales_");
        const std::string& dir = locales.path();
        const std::string command = "localedef -i de_DE -f UTF-8 '" + dir +
                                    "/de_DE.UTF-8' >/dev/null 2>&1";
        locale_t made = (locale_t)0;
        available = !dir.empty() && system(command.c_str()) == 0 &&
                    setenv("LOCPATH", dir.c_str(), 1) == 0 &&
                    (made = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", (locale_t)0)) != (locale_t)0;
        /* Made only to see that the locale exists. */
        if (made != (locale_t)0) freelocale(made);
    }
    return available == 1;
}

TEST(LimitMonitor, NumbersKeepTheirPointUnderTheImportersLocale) {
    if (!comma_locale()) GTEST_SKIP() << "no locale with a decimal comma can be made here";
    const std::string previous = setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    char probe[16];
    snprintf(probe, sizeof probe, "%g", 0.5);
    EXPECT_STREQ(probe, "0,5");
    Zolmar5Model m;
    const Monitor& mon = kCellCurrentUpper;
    set_up(m, mon, 12.5, mon.beyond, 0.0);
    event(m, mon);
    setlocale(LC_NUMERIC, previous.c_str());
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, "Cell current above limit 12.5!\n  ");
}

TEST(LimitMonitor, AnswersItsBooleans) {
    Zolmar5Model m;
    double x[4] = {-1, -1, -1, -1};
    dae_block_5(m.qel(), x, nullptr, QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE);
    EXPECT_EQ(x[0], 536908788.0);
    EXPECT_EQ(x[1], 536908786.0);
    EXPECT_EQ(x[2], 536908754.0);
    EXPECT_EQ(x[3], -1.0);
    double y[3] = {-1, -1, -1};
    dae_block_5(m.qel(), y, nullptr, QEL_BLOCK_MODE_DIRECT_NON_REAL_VALUE_REFERENCE);
    EXPECT_EQ(y[0], 536908788.0);
    EXPECT_EQ(y[1], 536908754.0);
    EXPECT_EQ(y[2], -1.0);
    double z[3] = {-1, -1, -1};
    for (int mode : {(int)QEL_BLOCK_MODE_START, (int)QEL_BLOCK_MODE_VALUE_REFERENCE,
                     (int)QEL_BLOCK_MODE_SWITCH_INDEX, (int)QEL_BLOCK_MODE_DISCRETE}) {
        EXPECT_EQ(dae_block_23(m.qel(), z, z, mode), 0);
        EXPECT_EQ(z[0], -1.0) << mode;
    }
}

}  // namespace
