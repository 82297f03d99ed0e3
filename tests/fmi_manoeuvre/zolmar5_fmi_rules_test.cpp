/* The vehicle unit as an importer that follows FMI 2.0's calling rules
 * meets it: runtime options set after the experiment's set-up take effect,
 * and after initialization only inputs are set; a road file that cannot be
 * read is named by the error. Short runs through the exported functions. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Zolmar5_model.h"
#include "importer.h"
#include "temp_folder.h"
#include "zolmar5_entries.h"

namespace {

using namespace zolmar5_entries;
using qel_test::Importer;
using qel_test::Message;
using qel_test::UnitFunctions;

/* Runtime options and parameters, by their value references. */
const fmi2ValueReference kRelativeTolerance = 5971;      /* _cs_rel_tol */
const fmi2ValueReference kSolver = 0x10000000u + 21601;  /* _cs_solver */
const fmi2ValueReference kStepSize = 5972;               /* _cs_step_size */
const fmi2ValueReference kAmplitude = 181;               /* desiredVelocity.amplitude */
const fmi2ValueReference kRoadAmplitude = 5906;          /* ground.height_amplitude */
const fmi2ValueReference kRoadWavelength = 5907;         /* the waviness's wavelength, not published */
/* der(vehicle.chassis.wheel_1.hubSpinRate): the derivatives lie just
 * before the states, in their order. */
const fmi2ValueReference kWheelSpinAcceleration = kWheelSpinRates[0] - kStates;
const char kWheelSpinAccelerationRefusal[] =
    "Cannot set Real state derivative der(vehicle.chassis.wheel_1.hubSpinRate) (<value "
    "name=\"variable\">\"#r21940#\"</value>): it is computed by the model";

class Car {
public:
    Car() : importer(QEL_UNIT_ZOLMAR5), f(importer.fmi()) {
        c = importer.instantiate(Zolmar5_guid, std::string("file://") + QEL_ZOLMAR5_RESOURCES, "car");
    }
    ~Car() {
        if (c != nullptr) f.FreeInstance(c);
    }
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;

    fmi2Status set_real(fmi2ValueReference vr, double v) { return f.SetReal(c, &vr, 1, &v); }
    fmi2Status set_integer(fmi2ValueReference vr, int v) { return f.SetInteger(c, &vr, 1, &v); }
    double real(fmi2ValueReference vr) {
        double v = -1e300;
        EXPECT_EQ(f.GetReal(c, &vr, 1, &v), fmi2OK);
        return v;
    }
    fmi2Status set_up() { return f.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, 25.0); }
    fmi2Status initialize() {
        fmi2Status s = f.EnterInitializationMode(c);
        return s == fmi2OK ? f.ExitInitializationMode(c) : s;
    }
    /* The states and the wheel loads after steps of 0.02 s to 0.1 s. */
    std::vector<double> run() {
        std::vector<double> values;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.DoStep(c, 0.02 * i, 0.02, fmi2True), fmi2OK) << importer.log();
        }
        for (int k = 0; k < kStates; ++k) values.push_back(real(kFirstState + k));
        for (fmi2ValueReference w : kWheelLoads) values.push_back(real(w));
        return values;
    }

    Importer importer;
    const UnitFunctions& f;
    fmi2Component c = nullptr;
};

struct OptionCase {
    const char* name;
    std::function<fmi2Status(Car&)> set;
};

const OptionCase kOptions[] = {
    {"_cs_rel_tol 1e-4", [](Car& car) { return car.set_real(kRelativeTolerance, 1e-4); }},
    {"_cs_solver RK2", [](Car& car) { return car.set_integer(kSolver, 2); }},
    {"_cs_step_size 1 ms of RK2",
     [](Car& car) {
         const fmi2Status s = car.set_integer(kSolver, 2);
         return s != fmi2OK ? s : car.set_real(kStepSize, 1e-3);
     }},
};

/* An importer that applies start values after fmi2SetupExperiment gets
 * the same run as one that applies them before; both differ from the
 * defaults'. */
TEST(Zolmar5RuntimeOptions, SetAfterTheSetUpChangeTheRunAsWhenSetBefore) {
    std::vector<double> by_default;
    {
        Car car;
        ASSERT_EQ(car.set_up(), fmi2OK);
        ASSERT_EQ(car.initialize(), fmi2OK) << car.importer.log();
        by_default = car.run();
    }
    for (const OptionCase& option : kOptions) {
        SCOPED_TRACE(option.name);
        std::vector<double> runs[2];
        for (int after = 0; after < 2; ++after) {
            Car car;
            if (!after) {
                ASSERT_EQ(option.set(car), fmi2OK) << car.importer.log();
            }
            ASSERT_EQ(car.set_up(), fmi2OK);
            if (after) {
                ASSERT_EQ(option.set(car), fmi2OK) << car.importer.log();
            }
            ASSERT_EQ(car.initialize(), fmi2OK) << car.importer.log();
            runs[after] = car.run();
        }
        EXPECT_NE(runs[0], by_default);
        EXPECT_EQ(runs[1], runs[0]);
    }
}

/* Before initialization every parameter is set, published or not; after
 * it a parameter is refused (its dependent parameters would not follow),
 * as is a local (a state's derivative among them) at any time, while
 * inputs are set. Each refusal says why
 * and names the variable by FMI's placeholder, and by its name where the
 * model description lists it; the value stays. */
TEST(Zolmar5SetRules, AfterInitializationOnlyInputsAreSet) {
    Car car;
    ASSERT_EQ(car.set_real(kAmplitude, 14.0), fmi2OK) << car.importer.log();
    ASSERT_EQ(car.set_real(kRoadAmplitude, 0.0), fmi2OK) << car.importer.log();
    ASSERT_EQ(car.set_real(kRoadWavelength, 3.0), fmi2OK) << car.importer.log();
    EXPECT_EQ(car.set_real(kWheelSpinRates[0], 1.0), fmi2Error);
    EXPECT_TRUE(car.importer.logged("Cannot set Real local variable vehicle.chassis.wheel_1.hubSpinRate "
                                    "(<value name=\"variable\">\"#r21996#\"</value>)"))
        << car.importer.log();
    /* Every derivative of a state is a local of the description. */
    for (int k = 0; k < kStates; ++k) {
        EXPECT_EQ(car.set_real(kFirstState - kStates + k, 1.0), fmi2Error) << k;
    }
    EXPECT_TRUE(car.importer.logged(kWheelSpinAccelerationRefusal)) << car.importer.log();
    ASSERT_EQ(car.set_up(), fmi2OK);
    ASSERT_EQ(car.initialize(), fmi2OK) << car.importer.log();

    const struct {
        const char* what;
        fmi2ValueReference vr;
        double value;
        const char* refusal; /* null: set */
    } cases[] = {
        {"fixed parameter", kAmplitude, 20.0,
         "Cannot set Real parameter desiredVelocity.amplitude (<value name=\"variable\">\"#r181#\"</value>) "
         "after initialization"},
        {"parameter of the road", kRoadAmplitude, 0.01,
         "Cannot set Real parameter ground.height_amplitude (<value name=\"variable\">\"#r5906#\"</value>) "
         "after initialization"},
        {"parameter not published", kRoadWavelength, 2.7,
         "Cannot set Real parameter <value name=\"variable\">\"#r5907#\"</value> after initialization"},
        {"runtime option", kRelativeTolerance, 1e-4,
         "Cannot set Real parameter _cs_rel_tol (<value name=\"variable\">\"#r5971#\"</value>) after "
         "initialization"},
        {"local", kWheelSpinRates[0], 1.0,
         "Cannot set Real local variable vehicle.chassis.wheel_1.hubSpinRate (<value "
         "name=\"variable\">\"#r21996#\"</value>): it is computed by the model"},
        {"derivative", kWheelSpinAcceleration, 1.0, kWheelSpinAccelerationRefusal},
        {"output", kSteeringCommand, 0.1,
         "Cannot set Real output driverCommands.steering (<value name=\"variable\">\"#r22359#\"</value>): "
         "outputs are computed by the model"},
        {"input", kSteeringInput, 0.01, nullptr},
        {"motor torque input", kMotorTorqueInputs[2], 5.0, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        car.importer.clear_messages();
        const double before = car.real(k.vr);
        const fmi2Status s = car.set_real(k.vr, k.value);
        if (k.refusal == nullptr) {
            EXPECT_EQ(s, fmi2OK) << car.importer.log();
            EXPECT_EQ(car.real(k.vr), k.value);
            continue;
        }
        EXPECT_EQ(s, fmi2Error);
        EXPECT_TRUE(car.importer.logged(k.refusal)) << car.importer.log();
        EXPECT_EQ(car.real(k.vr), before);
    }
    EXPECT_EQ(car.real(kAmplitude), 14.0);
    EXPECT_EQ(car.real(kRoadAmplitude), 0.0);
    EXPECT_EQ(car.real(kRoadWavelength), 3.0);
}

/* A road file that cannot be read, missing from the resources or holding
 * no road, fails initialization with an error that names the file and
 * says that reading it failed. (The road's own message is a warning: the
 * runtime recovers from many errors of the model's functions.) */
TEST(Zolmar5Road, AFileThatCannotBeReadIsNamedByTheError) {
    namespace fs = std::filesystem;
    const qel_test::TempFolder folder("zolmar5_resources_");
    ASSERT_NE(folder.path(), "");
    const std::string resources = folder.path();
    const std::string road = resources + "/0/flat_250.crg";
    const struct {
        const char* what;
        const char* content; /* null: no file */
    } cases[] = {{"missing", nullptr}, {"no road", "no road in here\n"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fs::remove_all(resources + "/0");
        if (k.content != nullptr) {
            fs::create_directories(resources + "/0");
            std::ofstream(road) << k.content;
        }
        Importer importer(QEL_UNIT_ZOLMAR5);
        const UnitFunctions& f = importer.fmi();
        fmi2Component c = importer.instantiate(Zolmar5_guid, "file://" + resources, "car");
        ASSERT_NE(c, nullptr) << importer.log();
        ASSERT_EQ(f.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, 25.0), fmi2OK);
        EXPECT_EQ(f.EnterInitializationMode(c), fmi2Error);
        const std::string expected =
            "Error evaluating dependent parameters and start values: tqxOpenCRG :: Error reading "
            "CRG file: " + road + "!";
        bool named = false;
        for (const Message& m : importer.messages()) {
            named = named || (m.status == fmi2Error && m.text.find(expected) != std::string::npos);
        }
        EXPECT_TRUE(named) << importer.log();
        f.FreeInstance(c);
    }
}

}  // namespace
