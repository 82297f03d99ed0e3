/* The limit monitors in derivative piece 16: the parameter monitors'
 * checks and their messages (exact concatenation, the limit printed, the
 * length cut), once per episode while active and nothing while not; the
 * signal monitors' blocks solved by the piece, the lower discharge-current
 * monitor printing its constant limit, and an error-level monitor failing
 * every evaluation without leaking the function memory pool. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <vector>

#include "summaries_support.h"
#include "qel_try.h"

namespace {

using piece_test::assertions;
using piece_test::prepare;
using piece_test::set_string;
using piece_test::solves;
using piece_test::switch_entry;
using zolmar5_test::Zolmar5Model;

/* A parameter monitor: its active boolean, signal, limit, slot, name and
 * hint variables, and the name the model gives it. */
struct ParameterMonitor {
    const char* label;
    bool upper;
    int active, s, L, slot, name, hint;
    const char* model_name;
};
const ParameterMonitor kMonitors[] = {
    {"BatteryUpper", true, 37852, 12460, 12568, 59, 88, 188, "Battery temperature"},
    {"BatteryLower", false, 37853, 12460, 12569, 60, 88, 188, "Battery temperature"},
    {"MotorTwoConverterUpper", true, 37860, 12482, 12574, 75, 100, 191, "Converter/inverter temperature"},
    {"MotorTwoConverterLower", false, 37861, 12482, 12575, 76, 100, 191, "Converter/inverter temperature"},
    {"MotorTwoMachineUpper", true, 37862, 12483, 12576, 77, 101, 192, "Machine temperature"},
    {"MotorTwoMachineLower", false, 37863, 12483, 12577, 78, 101, 192, "Machine temperature"},
    {"MotorThreeConverterUpper", true, 37864, 12497, 12578, 80, 107, 193, "Converter/inverter temperature"},
    {"MotorThreeConverterLower", false, 37865, 12497, 12579, 81, 107, 193, "Converter/inverter temperature"},
    {"MotorThreeMachineUpper", true, 37866, 12498, 12580, 82, 108, 194, "Machine temperature"},
    {"MotorThreeMachineLower", false, 37867, 12498, 12581, 83, 108, 194, "Machine temperature"},
    {"MotorFourConverterUpper", true, 37868, 12512, 12582, 85, 114, 195, "Converter/inverter temperature"},
    {"MotorFourConverterLower", false, 37869, 12512, 12583, 86, 114, 195, "Converter/inverter temperature"},
    {"MotorFourMachineUpper", true, 37870, 12513, 12584, 87, 115, 196, "Machine temperature"},
    {"MotorFourMachineLower", false, 37871, 12513, 12585, 88, 115, 196, "Machine temperature"},
};

std::string string_variable(Zolmar5Model& model, int k) { return model.qel()->z_t.strings.values[k]; }

/* Beyond its limit, an active monitor reports its name, the limit and its
 * hint once; back within, its slot clears and a new excursion is reported
 * again. */
class ParameterMonitorCheck : public ::testing::TestWithParam<ParameterMonitor> {};

TEST_P(ParameterMonitorCheck, WarnsOncePerExcursionWhileActive) {
    Zolmar5Model model(3);
    prepare(model);
    const ParameterMonitor& m = GetParam();
    const double limit = m.upper ? 318.15 : 253.15;
    const double beyond = m.upper ? 330.0 : 240.0, within = m.upper ? 300.0 : 260.0;
    model.at(m.L) = limit;
    model.at(m.s) = beyond;
    EXPECT_EQ(model.run(model_ode_derivatives_16), 0);
    EXPECT_TRUE(assertions().empty()); /* not active */

    model.at(m.active) = 1.0;
    EXPECT_EQ(model.run(model_ode_derivatives_16), 0);
    EXPECT_EQ(model.run(model_ode_derivatives_16), 0);
    ASSERT_EQ(assertions().size(), 1u);
    const std::string hint = string_variable(model, m.hint);
    EXPECT_EQ(string_variable(model, m.name), m.model_name);
    EXPECT_EQ(hint.substr(0, 7), "(unit: ");
    EXPECT_EQ(assertions()[0].text, std::string(m.model_name) + (m.upper ? " above limit " : " below limit ") +
                                        (m.upper ? "318.15" : "253.15") + "!\n  " + hint);
    EXPECT_EQ(assertions()[0].level, QEL_ASSERT_WARNING);
    EXPECT_EQ(model.qel()->has_generated_assert_message[m.slot], 1);

    model.at(m.s) = within;
    EXPECT_EQ(model.run(model_ode_derivatives_16), 0);
    EXPECT_EQ(model.qel()->has_generated_assert_message[m.slot], 0);
    model.at(m.s) = limit; /* on the limit is within */
    EXPECT_EQ(model.run(model_ode_derivatives_16), 0);
    model.at(m.s) = beyond;
    EXPECT_EQ(model.run(model_ode_derivatives_16), 0);
    EXPECT_EQ(assertions().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, ParameterMonitorCheck, ::testing::ValuesIn(kMonitors),
                         [](const ::testing::TestParamInfo<ParameterMonitor>& info) {
                             return std::string(info.param.label);
                         });

class LimitMonitors : public ::testing::Test {
protected:
    void SetUp() override { prepare(model); }
    int run() { return model.run(model_ode_derivatives_16); }
    Zolmar5Model model{3};
};

/* A NaN signal or limit fails the within test: the monitor reports. */
TEST_F(LimitMonitors, ANotANumberSignalOrLimitIsReported) {
    const ParameterMonitor& m = kMonitors[0];
    model.at(m.active) = 1.0;
    model.at(m.L) = NAN;
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_NE(assertions()[0].text.find("above limit nan!"), std::string::npos);
    model.at(m.L) = 318.15;
    model.at(m.s) = NAN;
    model.qel()->has_generated_assert_message[m.slot] = 0;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(assertions().size(), 2u);
}

/* While inactive the slot keeps whatever it holds. */
TEST_F(LimitMonitors, AnInactiveMonitorLeavesItsSlot) {
    const ParameterMonitor& m = kMonitors[1];
    model.qel()->has_generated_assert_message[m.slot] = 1;
    model.at(m.s) = 300.0;
    model.at(m.L) = 253.15;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(model.qel()->has_generated_assert_message[m.slot], 1);
}

/* The message is the name, the side, the limit printed with six
 * significant digits, "!", a new line, two blanks and the hint. */
TEST_F(LimitMonitors, ComposesTheMessageFromNameLimitAndHint) {
    const ParameterMonitor& m = kMonitors[2];
    set_string(model, m.name, "Inverter");
    set_string(model, m.hint, "Check the cooling.");
    model.at(m.active) = 1.0;
    model.at(m.L) = 1234567.0;
    model.at(m.s) = 2e6;
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, "Inverter above limit 1.23457e+06!\n  Check the cooling.");
}

/* Name and hint longer than the message room: the text is cut at 16383
 * characters. */
TEST_F(LimitMonitors, CutsALongMessageAt16383Characters) {
    const ParameterMonitor& m = kMonitors[3];
    const std::string name(20000, 'n');
    set_string(model, m.name, name);
    model.at(m.active) = 1.0;
    model.at(m.L) = 253.15;
    model.at(m.s) = 200.0;
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, name.substr(0, 16383));

    /* Just fitting: name and hint of 16352 characters with the 31 of the
     * rest. */
    set_string(model, m.name, std::string(16000, 'n'));
    set_string(model, m.hint, std::string(352, 'h'));
    model.qel()->has_generated_assert_message[m.slot] = 0;
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(assertions().size(), 2u);
    EXPECT_EQ(assertions()[1].text.size(), 16000u + 13u + 6u + 4u + 352u);
    EXPECT_EQ(assertions()[1].text.substr(16000), " below limit 253.15!\n  " + std::string(352, 'h'));
}

/* The lower discharge-current monitor (block 18), active and not within
 * its limit, prints the constant limit -1e60 as the model's "%-.*g". */
TEST_F(LimitMonitors, TheLowerDischargeCurrentMonitorPrintsItsConstantLimit) {
    solves().stubbed = false;
    model.at(37855) = 1.0; /* active */
    switch_entry(model, 46) = 0.0;
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, "Battery discharge current below limit -1e+60!\n  " +
                                        string_variable(model, 91));
    EXPECT_EQ(assertions()[0].level, QEL_ASSERT_WARNING);
}

/* An active state-of-charge monitor (block 5, error level) beyond its
 * limit fails every evaluation, reporting each time; the pool and the
 * block nesting level are where they were before. */
TEST_F(LimitMonitors, AnErrorMonitorFailingEveryEvaluationLeaksNothing) {
    solves().stubbed = false;
    model.at(37842) = 1.0;          /* active */
    switch_entry(model, 10) = 0.0;  /* not within its limit */
    qel_t* qel = model.qel();
    qel_dynamic_function_memory_t* pool = qel->dyn_fcn_mem;
    char* position = pool->cur_pos;
    const size_t trailing = pool->cur_trailing_memory;
    const int evaluations = 500;
    for (int k = 0; k < evaluations; ++k) ASSERT_EQ(run(), -1) << k;
    EXPECT_EQ(assertions().size(), (size_t)evaluations);
    EXPECT_EQ(assertions()[0].level, QEL_ASSERT_ERROR);
    EXPECT_EQ(assertions()[0].text.substr(0, 34), "State of Charge (SoC) above limit ");
    EXPECT_EQ(qel->has_generated_assert_message[36], 0);
    EXPECT_EQ(pool->cur_pos, position);
    EXPECT_EQ(pool->cur_trailing_memory, trailing);
    EXPECT_EQ(qel->block_level, 0);
}

/* Warnings composed by the piece itself come from the pool under its mark
 * and go back when it returns; no monitor of the model terminates. */
TEST_F(LimitMonitors, ThePiecesMessageBuffersGoBackToThePool) {
    for (const ParameterMonitor& m : kMonitors) {
        model.at(m.active) = 1.0;
        model.at(m.s) = 0.0;
        model.at(m.L) = m.upper ? -1.0 : 1.0;
    }
    qel_dynamic_function_memory_t* pool = model.qel()->dyn_fcn_mem;
    char* position = pool->cur_pos;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(assertions().size(), 14u);
    EXPECT_EQ(pool->cur_pos, position);
    /* None of them asks to stop the simulation instead. */
    EXPECT_EQ(piece_test::count_compiled("print"), 0);
    EXPECT_EQ(model.qel()->model_terminate, 0);
}

}  // namespace
