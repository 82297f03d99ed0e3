/* Corrupted states of the vehicle a little way into its run, fed through
 * deserialization, restoring and stepping as an importer would: values
 * that are not numbers, huge values in each part of the integrator's data,
 * and cut streams. Each case ends within seconds, either refused with a
 * message or with a status; no step reports success on values that are not
 * finite; and the unit goes on from a good state as before. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "Zolmar5_model.h"
#include "importer.h"
#include "vehicle_state_layout.h"
#include "wall_clock.h"
#include "zolmar5_entries.h"

namespace qel_test {
namespace {

using namespace zolmar5_entries;

const double kStart = 0.98;   /* the good state: integrator mid-run, no pending event */
const double kStep = 0.02;    /* the manoeuvre's communication step */
/* A case's time limit. */
const double kWithinSeconds = 30.0 * kSlowdown;
const int kStates = zolmar5_entries::kStates;

/* The car as the manoeuvre runs it: the driver's loop closed before every
 * step (steering and the four motor torques from the driver's commands). */
class Car {
public:
    explicit Car(Importer& importer) : f(importer.fmi()) {
        const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
        c = importer.instantiate(Zolmar5_guid, resources, "car");
    }
    ~Car() {
        if (c != nullptr) f.FreeInstance(c);
    }
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;

    fmi2Status initialize() {
        fmi2Status s = f.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, 25.0);
        if (s == fmi2OK) s = f.EnterInitializationMode(c);
        if (s == fmi2OK) s = f.ExitInitializationMode(c);
        return s;
    }
    void close_the_loop() {
        const fmi2ValueReference commands[3] = {kSteeringCommand, kBrakeCommand, kAcceleratorCommand};
        double v[3] = {0, 0, 0};
        f.GetReal(c, commands, 3, v);
        const double torque = 75 * v[2] - 0.75 * v[1];
        const fmi2ValueReference inputs[5] = {kSteeringInput, kMotorTorqueInputs[0],
                                              kMotorTorqueInputs[1], kMotorTorqueInputs[2],
                                              kMotorTorqueInputs[3]};
        const double u[5] = {v[0], torque, torque, torque, torque};
        f.SetReal(c, inputs, 5, u);
    }
    /* Steps of `step` from `from` to `to`, the first without setting
     * inputs (they are the state's own); stops at the first status that is
     * not OK. */
    fmi2Status run(double from, double to, double step = kStep) {
        for (int i = 1; from + (i - 1) * step < to - 1e-9; ++i) {
            if (i > 1) close_the_loop();
            const double t = from + (i - 1) * step;
            const fmi2Status s = f.DoStep(c, t, step, fmi2True);
            if (s != fmi2OK) return s;
        }
        return fmi2OK;
    }
    /* The states and the judged outputs. */
    std::vector<double> values() {
        std::vector<fmi2ValueReference> vrs;
        for (int k = 0; k < kStates; ++k) vrs.push_back(kFirstState + k);
        vrs.push_back(kSpeed);
        for (fmi2ValueReference w : kWheelLoads) vrs.push_back(w);
        std::vector<double> v(vrs.size(), NAN);
        f.GetReal(c, vrs.data(), vrs.size(), v.data());
        return v;
    }
    std::vector<char> serialize(fmi2FMUstate state) {
        size_t size = 0;
        EXPECT_EQ(f.SerializedFMUstateSize(c, state, &size), fmi2OK);
        std::vector<char> bytes(size);
        EXPECT_EQ(f.SerializeFMUstate(c, state, bytes.data(), size), fmi2OK);
        return bytes;
    }

    const UnitFunctions& f;
    fmi2Component c = nullptr;
};

using Layout = VehicleStateLayout;

struct Corruption {
    const char* what;
    std::function<void(std::vector<char>&, const Layout&)> apply;
    /* The message of a refusal; null when the state may be taken, and then
     * its two steps must end within seconds on finite values or with an
     * error. */
    const char* refused;
};

void put(std::vector<char>& b, size_t at, double v) { set_field<double>(b, at, v); }
void put_int(std::vector<char>& b, size_t at, int v) { set_field<int32_t>(b, at, v); }

const Corruption kCorruptions[] = {
    /* The co-simulation problem. */
    {"problem state NaN", [](std::vector<char>& b, const Layout& l) { put(b, l.problem + 8 * 3, NAN); },
     "<value name=\"field\">states</value>"},
    {"problem state huge",
     [](std::vector<char>& b, const Layout& l) { put(b, l.problem + 8 * 3, -1e300); }, nullptr},
    {"problem time infinite",
     [](std::vector<char>& b, const Layout& l) { put(b, l.problem + 8 * kStates + 16, -INFINITY); },
     "<value name=\"field\">time</value>"},
    {"problem time huge",
     [](std::vector<char>& b, const Layout& l) { put(b, l.problem + 8 * kStates + 16, 1e10); },
     "cv_tretlast"},
    {"next time event long past",
     [](std::vector<char>& b, const Layout& l) { put(b, l.problem + 8 * kStates + 8, -1e300); }, nullptr},
    {"next time event far ahead",
     [](std::vector<char>& b, const Layout& l) { put(b, l.problem + 8 * kStates + 8, 1e10); }, nullptr},
    /* The integrator: history, working states, step control, matrices. */
    {"history NaN", [](std::vector<char>& b, const Layout& l) { put(b, l.solver + 4 + 8 * 7, NAN); },
     "cv_zn"},
    {"history huge", [](std::vector<char>& b, const Layout& l) { put(b, l.solver + 4 + 8 * 7, 1e300); },
     nullptr},
    {"working state infinite",
     [](std::vector<char>& b, const Layout& l) { put(b, l.working_states, INFINITY); }, "y_work"},
    {"working state huge",
     [](std::vector<char>& b, const Layout& l) { put(b, l.working_states, -1e300); }, nullptr},
    {"working state large", [](std::vector<char>& b, const Layout& l) { put(b, l.working_states, 1e10); },
     nullptr},
    {"next step huge", [](std::vector<char>& b, const Layout& l) { put(b, l.fields + 16 + 24, 1e10); },
     nullptr},
    {"next step negative", [](std::vector<char>& b, const Layout& l) { put(b, l.fields + 16 + 24, -1e-3); },
     "a negative step size"},
    {"next step NaN", [](std::vector<char>& b, const Layout& l) { put(b, l.fields + 16 + 24, NAN); },
     "cv_next_h"},
    {"saved at the start time",
     [](std::vector<char>& b, const Layout& l) { put(b, l.fields + 16 + 56, 0.0); }, "cv_tretlast"},
    {"saved long before", [](std::vector<char>& b, const Layout& l) { put(b, l.fields + 16 + 56, -1e300); },
     "cv_tretlast"},
    {"order above the method's", [](std::vector<char>& b, const Layout& l) { put_int(b, l.fields, 1000); },
     "cv_qprime"},
    {"negative step count", [](std::vector<char>& b, const Layout& l) { put_int(b, l.fields + 404, -1); },
     "cv_nst"},
    {"Newton matrix NaN",
     [](std::vector<char>& b, const Layout& l) { put(b, l.fields + 600 + 8 * kStates, NAN); }, "d_M"},
    /* The instance: its variables, last accepted values, tolerances, blocks. */
    {"state NaN", [](std::vector<char>& b, const Layout& l) { put(b, l.variable(kFirstState + 2), NAN); },
     "holds a state that is not finite"},
    {"state huge", [](std::vector<char>& b, const Layout& l) { put(b, l.variable(kFirstState + 2), 1e300); },
     nullptr},
    {"output infinite",
     [](std::vector<char>& b, const Layout& l) { put(b, l.variable(kWheelLoads[0]), -INFINITY); },
     "holds a variable that is not finite"},
    {"last accepted state NaN",
     [](std::vector<char>& b, const Layout& l) { put(b, l.z_last + 8 * (kFirstState + 5), NAN); },
     "last accepted values hold a state"},
    {"event tolerance negative", [](std::vector<char>& b, const Layout& l) { put(b, l.scalars + 28, -1.0); },
     "events_epsilon"},
    {"Newton tolerance NaN", [](std::vector<char>& b, const Layout& l) { put(b, l.scalars + 44, NAN); },
     "newton_tolerance"},
    {"option out of its range", [](std::vector<char>& b, const Layout& l) { put(b, l.variable(5971), 0.0); },
     "_cs_rel_tol"},
    {"block iteration value huge",
     [](std::vector<char>& b, const Layout& l) { put(b, l.first_block + 16 + 8 * 22, 1e300); }, nullptr},
    /* 203 zero bytes over saved variables 18560 to 18585 (parameters).
     * The car then moves so fast that the integrator progresses in steps
     * of about 1.5e-7 s: the step ends when it has taken as many internal
     * steps as its length allows, instead of after some 145,000 (two
     * minutes). */
    {"zeros over parameters",
     [](std::vector<char>& b, const Layout& l) { memset(b.data() + l.variable(18560), 0, 203); }, nullptr},
};

class VehicleCorruptedState : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        importer = new Importer(QEL_UNIT_ZOLMAR5);
        car = new Car(*importer);
        ASSERT_EQ(car->initialize(), fmi2OK) << importer->log();
        ASSERT_EQ(car->run(0.0, kStart), fmi2OK) << importer->log();
        ASSERT_EQ(car->f.GetFMUstate(car->c, &good_state), fmi2OK);
        good = new std::vector<char>(car->serialize(good_state));
        /* Where the good state goes in one step once restored (a restored
         * integrator starts afresh at the saved point). */
        ASSERT_EQ(car->f.SetFMUstate(car->c, good_state), fmi2OK) << importer->log();
        ASSERT_EQ(car->run(kStart, kStart + kStep), fmi2OK) << importer->log();
        after_one_step = new std::vector<double>(car->values());
    }
    static void TearDownTestSuite() {
        car->f.FreeFMUstate(car->c, &good_state);
        delete after_one_step;
        delete good;
        delete car;
        delete importer;
    }

    /* The unit takes the good state again and repeats its step exactly. */
    void expect_unit_goes_on(const char* what) {
        ASSERT_EQ(car->f.SetFMUstate(car->c, good_state), fmi2OK) << what;
        ASSERT_EQ(car->run(kStart, kStart + kStep), fmi2OK) << what << "\n" << importer->log();
        EXPECT_EQ(car->values(), *after_one_step) << what;
    }

    static Importer* importer;
    static Car* car;
    static fmi2FMUstate good_state;
    static std::vector<char>* good;
    static std::vector<double>* after_one_step;
};

Importer* VehicleCorruptedState::importer = nullptr;
Car* VehicleCorruptedState::car = nullptr;
fmi2FMUstate VehicleCorruptedState::good_state = nullptr;
std::vector<char>* VehicleCorruptedState::good = nullptr;
std::vector<double>* VehicleCorruptedState::after_one_step = nullptr;

TEST_F(VehicleCorruptedState, EachCorruptionEndsWithinSecondsAndNeverInSuccessOnValuesThatAreNotFinite) {
    const Layout layout(*good);
    ASSERT_GE(layout.q, 1);
    for (const Corruption& c : kCorruptions) {
        std::vector<char> bytes = *good;
        c.apply(bytes, layout);
        importer->clear_messages();
        const double started = seconds();
        fmi2FMUstate state = nullptr;
        const fmi2Status read = car->f.DeSerializeFMUstate(car->c, bytes.data(), bytes.size(), &state);
        if (c.refused != nullptr) {
            EXPECT_EQ(read, fmi2Error) << c.what;
            EXPECT_TRUE(importer->logged(c.refused)) << c.what << "\n" << importer->log();
        } else if (read == fmi2OK) {
            ASSERT_EQ(car->f.SetFMUstate(car->c, state), fmi2OK) << c.what << "\n" << importer->log();
            const fmi2Status stepped = car->run(kStart, kStart + 2 * kStep);
            if (stepped == fmi2OK) {
                for (double v : car->values()) ASSERT_TRUE(isfinite(v)) << c.what;
            } else {
                EXPECT_EQ(stepped, fmi2Error) << c.what;
            }
        }
        car->f.FreeFMUstate(car->c, &state);
        EXPECT_LT(seconds() - started, kWithinSeconds) << c.what;
        expect_unit_goes_on(c.what);
    }
}

TEST_F(VehicleCorruptedState, CutStreamsAreRefused) {
    const Layout layout(*good);
    const size_t cuts[] = {0, 4, layout.z + 100, layout.scalars + 40, layout.problem + 10,
                           layout.fields + 300, good->size() - 1};
    for (size_t length : cuts) {
        std::vector<char> bytes(good->begin(), good->begin() + (long)length);
        fmi2FMUstate state = nullptr;
        EXPECT_EQ(car->f.DeSerializeFMUstate(car->c, bytes.data(), bytes.size(), &state), fmi2Error)
            << length;
        EXPECT_EQ(state, nullptr) << length;
    }
    expect_unit_goes_on("after the cut streams");
}

}  // namespace
}  // namespace qel_test
