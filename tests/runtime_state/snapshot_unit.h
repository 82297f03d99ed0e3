/* The oscillator test model as a co-simulation unit driven through the
 * importer fixture, with the snapshot operations at hand. */
#ifndef QEL_TEST_SNAPSHOT_UNIT_H
#define QEL_TEST_SNAPSHOT_UNIT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importer.h"
#include "oscillator_layout.h"

namespace qel_test {

const char kOscillatorToken[] = "05c111a7000000000000000000000001";
const double kStep = 0.05;

/* The integrators a unit can be asked for, by their option value. */
enum Integrator { kCvode = 0, kEuler = 1, kRk2 = 2 };

/* Continuing from a restored state repeats the run: exactly with the
 * fixed-step integrators, within the integrator's tolerance with CVODE,
 * whose restored history restarts its error weights and root search. */
inline void expect_same_run(const std::vector<double>& run, const std::vector<double>& expected,
                            int solver) {
    ASSERT_EQ(run.size(), expected.size());
    if (solver != kCvode) {
        EXPECT_EQ(run, expected);
        return;
    }
    for (size_t i = 0; i < run.size(); ++i) {
        EXPECT_NEAR(run[i], expected[i], 1e-5) << "value " << i;
    }
}

class OscillatorUnit {
public:
    explicit OscillatorUnit(Importer& importer, int solver = kCvode) : fmi(importer.fmi()) {
        c = importer.instantiate(kOscillatorToken, "file:///tmp/resources");
        const fmi2ValueReference vr = 0x10000000u + OS_CS_SOLVER;
        const int value = solver;
        fmi.SetInteger(c, &vr, 1, &value);
    }
    ~OscillatorUnit() {
        if (c != nullptr) fmi.FreeInstance(c);
    }
    OscillatorUnit(const OscillatorUnit&) = delete;
    OscillatorUnit& operator=(const OscillatorUnit&) = delete;

    fmi2Status initialize() {
        fmi2Status s = fmi.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, 10.0);
        if (s == fmi2OK) s = fmi.EnterInitializationMode(c);
        if (s == fmi2OK) s = fmi.ExitInitializationMode(c);
        return s;
    }
    /* n communication steps from t; the outputs after each. */
    std::vector<double> steps(double& t, int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(fmi.DoStep(c, t, kStep, fmi2True), fmi2OK) << "t=" << t;
            t += kStep;
            for (double v : values()) out.push_back(v);
        }
        return out;
    }
    std::vector<double> values() {
        const fmi2ValueReference vrs[] = {OS_X1, OS_X2, OS_Y, OS_C_NOW, OS_TIME};
        std::vector<double> v(5);
        fmi.GetReal(c, vrs, 5, v.data());
        return v;
    }
    std::string label() {
        const fmi2ValueReference vr = 0x30000000u + OS_LABEL;
        fmi2String s = nullptr;
        fmi.GetString(c, &vr, 1, &s);
        return s != nullptr ? s : "(null)";
    }
    fmi2Status set_label(const char* text) {
        const fmi2ValueReference vr = 0x30000000u + OS_LABEL;
        return fmi.SetString(c, &vr, 1, &text);
    }
    std::vector<char> serialize(fmi2FMUstate state) {
        size_t size = 0;
        EXPECT_EQ(fmi.SerializedFMUstateSize(c, state, &size), fmi2OK);
        std::vector<char> bytes(size);
        EXPECT_EQ(fmi.SerializeFMUstate(c, state, bytes.data(), size), fmi2OK);
        return bytes;
    }

    const UnitFunctions& fmi;
    fmi2Component c = nullptr;
};

}  // namespace qel_test

#endif
