/* The model descriptions that the describe tool writes for the decay test
 * model and for the vehicle: well formed, legal in the FMI 2.0 sense
 * (causality and variability that go together, a start value exactly where
 * the importer needs one, a model structure that lists every output and
 * every derivative), and true to the model: its inputs, states, outputs and
 * parameters, with the start values the model itself evaluates, under
 * names by which the command-line importer reads and sets them. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "Zolmar5_start_values.h"
#include "fmi2_rules.h"
#include "importer.h"

namespace {

using fmi2_rules::Element;

// Runs a shell command line and returns its standard output, which is why run_importer can pass a
// command with arguments and a redirection. A command that ends with a status other than 0 fails
// the test, but the text read so far is still returned.
std::string run_describe(const char* program) {
    std::string text;
    FILE* p = popen(program, "r");
    EXPECT_NE(p, nullptr);
    char buffer[65536];
    // A read of 0 bytes marks the end of the output. Appending by count keeps the text whole
    // whatever the size of the pieces.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    EXPECT_EQ(pclose(p), 0) << program;
    return text;
}

// md and variables point into root, so the Element pointers that the helpers return are good only
// as long as this object lives and root is unchanged. The pointers of a copy would still lead into
// the root it was copied from.
struct Description {
    Element root;
    std::vector<std::string> violations; /* of FMI 2.0's rules */
    const Element* md = nullptr;
    std::vector<const Element*> variables;
    std::map<std::string, int> index_of; /* name -> 1-based index */
};

// Reads a description once and prepares the two ways the tests look at it, by position and by
// name. Problems are recorded without ending the test, so a caller can get a Description with a
// null md or with no variables.
Description load(const char* program) {
    Description d;
    std::string error;
    const std::string text = run_describe(program);
    d.root = fmi2_rules::parse(text, error);
    // The rules are checked on the text, not on the parsed tree, and only collected here. They
    // fail a test when expect_legal looks at them.
    d.violations = fmi2_rules::violations(text);
    EXPECT_EQ(error, "");
    d.md = d.root.child("fmiModelDescription");
    if (d.md == nullptr || d.md->child("ModelVariables") == nullptr) {
        ADD_FAILURE() << "no fmiModelDescription/ModelVariables";
        return d;
    }
    for (const Element& v : d.md->child("ModelVariables")->children) {
        d.variables.push_back(&v);
        // The size after the push is the 1-based index, 1 for the first variable. The description
        // itself counts this way in the derivative attribute and in the ModelStructure lists.
        // Should a name occur twice, the later index holds.
        d.index_of[v.at("name")] = (int)d.variables.size();
    }
    return d;
}

// Returns null for an unknown name. The stored index counts from 1, hence the - 1 for the vector.
const Element* variable(const Description& d, const std::string& name) {
    auto it = d.index_of.find(name);
    return it == d.index_of.end() ? nullptr : d.variables[it->second - 1];
}

// A variable's first child is its type element, named Real, Integer, Boolean or Enumeration.
// Start, unit, derivative and declaredType are attributes of that element, whereas valueReference,
// causality and variability belong to the variable itself.
const Element& type_of(const Element& v) { return v.children.at(0); }

// Returns the 1-based indices of one ModelStructure list in the order of the file. A missing list
// gives the same empty result as an empty one. d.md must not be null.
std::vector<int> unknowns(const Description& d, const char* list) {
    std::vector<int> out;
    const Element* s = d.md->child("ModelStructure");
    const Element* l = s != nullptr ? s->child(list) : nullptr;
    if (l != nullptr) {
        for (const Element& u : l->children) out.push_back(atoi(u.at("index").c_str()));
    }
    return out;
}

/* FMI 2.0's rules (see fmi2_rules.h), and what this unit promises beyond
 * them: a description on every variable, every output listed with what it
 * depends on and none of them depending on an input. */
void expect_legal(const Description& d) {
    // A failed ASSERT leaves only this function, which must therefore return void. It protects the
    // uses of md below.
    ASSERT_NE(d.md, nullptr);
    // The violations are joined into one string so that a single failure message shows them
    // together.
    std::string violations;
    for (const std::string& v : d.violations) violations += v + "\n";
    EXPECT_EQ(violations, "");
    EXPECT_EQ(d.md->at("guid").size(), 32u);
    std::set<int> inputs;
    for (size_t i = 0; i < d.variables.size(); ++i) {
        SCOPED_TRACE(d.variables[i]->at("name"));
        EXPECT_NE(d.variables[i]->at("description"), "");
        // The set holds 1-based indices, as the dependencies do: the variable at position 0 is
        // entered as 1.
        if (d.variables[i]->at("causality") == "input") inputs.insert((int)i + 1);
    }
    const Element* outputs = d.md->child("ModelStructure")->child("Outputs");
    ASSERT_NE(outputs, nullptr);
    for (const Element& u : outputs->children) {
        SCOPED_TRACE(u.at("index"));
        // The attribute must be present even when it is empty. In FMI 2.0 a missing list means
        // that the output may depend on everything, including the inputs, while an empty one means
        // that it depends on nothing.
        ASSERT_NE(u.get("dependencies"), nullptr);
        std::stringstream list(u.at("dependencies"));
        // The indices are separated by blanks, and the loop ends when no further number can be
        // read, at once for an empty list.
        for (int k; list >> k;) EXPECT_EQ(inputs.count(k), 0u) << "depends on an input";
    }
}

/* ---- The decay test model --------------------------------------------------- */

TEST(DescribeModel, DecayDescriptionIsLegal) { expect_legal(load(DECAY_DESCRIBE)); }

// The expected value references carry the type in the bits from 28 up: 268435467 is 2^28 + 11, the
// Integer entry 11, and 536870936 is 2^29 + 24, the Boolean entry 24. Reals have no such bits, so
// their reference is the plain index. Starts are compared as text with up to 17 significant
// digits, enough to give back the same double: 0.3 appears as 0.29999999999999999.
TEST(DescribeModel, DecayListsItsVariablesWithTheirRolesAndStarts) {
    const Description d = load(DECAY_DESCRIBE);
    struct Case {
        const char* name;
        const char* vr;
        const char* causality;
        const char* variability;
        const char* type;
        const char* start; /* null: no start */
    };
    const Case cases[] = {
        {"k", "0", "parameter", "fixed", "Real", "1"},
        {"t_event", "2", "parameter", "fixed", "Real", "0.29999999999999999"},
        {"flips", "268435467", "parameter", "fixed", "Integer", "0"},
        {"_cs_step_size", "6", "parameter", "fixed", "Real", "0.10000000000000001"},
        {"u", "15", "input", "continuous", "Real", "0"},
        {"b", "536870936", "input", "discrete", "Boolean", "false"},
        {"x", "14", "local", "continuous", "Real", nullptr},
        {"der(x)", "13", "local", "continuous", "Real", nullptr},
        {"y", "16", "output", "continuous", "Real", nullptr},
        {"above", "536870935", "local", "discrete", "Boolean", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Element* v = variable(d, c.name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->at("valueReference"), c.vr);
        EXPECT_EQ(v->at("causality"), c.causality);
        EXPECT_EQ(v->at("variability"), c.variability);
        EXPECT_EQ(type_of(*v).name, c.type);
        // A null start is only skipped here, its absence is not checked.
        if (c.start != nullptr) {
            EXPECT_EQ(type_of(*v).at("start"), c.start);
        }
    }
    // The derivative attribute names the state by its position in the list of variables, not by
    // its value reference, which is 14 for x.
    EXPECT_EQ(type_of(*variable(d, "der(x)")).at("derivative"), std::to_string(d.index_of.at("x")));
    EXPECT_EQ(variable(d, "y")->at("description"), "2 x");
    EXPECT_EQ(type_of(*variable(d, "_cs_solver")).name, "Enumeration") << "a choice of integrators";
    EXPECT_EQ(type_of(*variable(d, "_cs_solver")).at("declaredType"), "CoSimulationSolver");
    const std::string x = std::to_string(d.index_of.at("x")), der = std::to_string(d.index_of.at("der(x)")),
                      y = std::to_string(d.index_of.at("y"));
    const Element* outputs = d.md->child("ModelStructure")->child("Outputs");
    ASSERT_EQ(outputs->children.size(), 1u);
    // The whole attribute must equal the one index, so a second dependency of y would fail as
    // well.
    EXPECT_EQ(outputs->children[0].at("dependencies"), x) << "y = 2 x";
    // Vectors are compared, so the order x, y, der(x) counts along with the members.
    EXPECT_EQ(unknowns(d, "InitialUnknowns"), (std::vector<int>{atoi(x.c_str()), atoi(y.c_str()), atoi(der.c_str())}));
    EXPECT_EQ(variable(d, "above")->at("description"), "u > u_threshold") << "escaped and read back";
}

/* ---- The vehicle -------------------------------------------------------------- */

/* Layout of the vehicle's variable vector. */
constexpr int kFirstStateDerivative = 21921;
// The blocks lie next to each other: 21921 + 56 = 21977 and 21977 + 56 = 22033. State k therefore
// has its derivative 56 entries before it, and the inputs follow the last state.
constexpr int kFirstState = 21977;
constexpr int kStates = 56;
constexpr int kFirstInput = 22033;
constexpr int kInputs = 5;

TEST(DescribeModel, VehicleDescriptionIsLegal) { expect_legal(load(ZOLMAR5_DESCRIBE)); }

// Looks the variables up by value reference, then checks that the names and the derivative links
// agree with the layout given above.
TEST(DescribeModel, VehicleListsEveryInputAndStateOnce) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    std::map<int, const Element*> by_vr;
    for (const Element* v : d.variables) {
        // Only Reals are entered, because for them the value reference is the index in the
        // variable vector. Other types carry their type bits and would not match the layout.
        if (type_of(*v).name == "Real") {
            by_vr[atoi(v->at("valueReference").c_str())] = v;
        }
    }
    for (int k = 0; k < kInputs; ++k) {
        ASSERT_EQ(by_vr.count(kFirstInput + k), 1u) << "input " << k + 1;
        EXPECT_EQ(by_vr[kFirstInput + k]->at("causality"), "input");
    }
    // The loop above shows that the five expected inputs exist. Counting over variables of any
    // type shows that there is no sixth, not even a Boolean one.
    int inputs = 0;
    for (const Element* v : d.variables) {
        inputs += v->at("causality") == "input";
    }
    EXPECT_EQ(inputs, kInputs);
    for (int k = 0; k < kStates; ++k) {
        SCOPED_TRACE(kFirstState + k);
        ASSERT_EQ(by_vr.count(kFirstState + k), 1u);
        ASSERT_EQ(by_vr.count(kFirstStateDerivative + k), 1u);
        const Element& der = *by_vr[kFirstStateDerivative + k];
        EXPECT_EQ(der.at("name"), "der(" + by_vr[kFirstState + k]->at("name") + ")");
        // The state's name is turned into its 1-based position, which the derivative attribute
        // must give.
        EXPECT_EQ(type_of(der).at("derivative"),
                  std::to_string(d.index_of.at(by_vr[kFirstState + k]->at("name"))));
    }
    // Together with the 56 derivatives found above, the count shows that the list has no entries
    // too few or too many.
    EXPECT_EQ(unknowns(d, "Derivatives").size(), (size_t)kStates);
}

// The inputs are pinned by name to consecutive entries from 22033 on, the steering wheel first and
// then the four torques. The default experiment is compared as text, so 1e-06 must be spelled this
// way. Its 25 s at 0.02 s make 1250 steps.
TEST(DescribeModel, VehicleNamesItsInputsAndProposesTheManoeuvre) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    const std::pair<const char*, int> inputs[] = {
        {"steeringWheelAngle", 22033}, {"motorTorque[1]", 22034}, {"motorTorque[2]", 22035},
        {"motorTorque[3]", 22036},     {"motorTorque[4]", 22037}};
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.first);
        const Element* v = variable(d, in.first);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->at("valueReference"), std::to_string(in.second));
        EXPECT_EQ(v->at("causality"), "input");
    }
    const Element* x = d.md->child("DefaultExperiment");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->at("startTime"), "0");
    EXPECT_EQ(x->at("stopTime"), "25");
    EXPECT_EQ(x->at("tolerance"), "1e-06");
    EXPECT_EQ(x->at("stepSize"), "0.02");
}

/* Units from the model's table, a derivative's the state's per second,
 * and the integer options that choose as enumerations. */
TEST(DescribeModel, VehicleGivesUnitsAndNamesTheChoices) {
    // Rates with a unit of their own must use it: the derivative of the battery's Q is in A and
    // that of energyLoss in W, not in a quotient by s. A quantity without dimension has the unit
    // "1", not an empty one.
    const Description d = load(ZOLMAR5_DESCRIBE);
    const std::pair<const char*, const char*> units[] = {
        {"motorTorque[1]", "N.m"},
        {"steeringWheelAngle", "rad"},
        {"vehicle.chassis.summary_v_x", "m/s"},
        {"vehicle.chassis.wheel_2.forces.fz_nonplanar", "N"},
        {"vehicle.powertrain.batteryPack.core.capacity.SoC", "1"},
        {"vehicle.chassis.motion.freeMotion.r[1]", "m"},
        {"der(vehicle.chassis.motion.freeMotion.r[1])", "m/s"},
        {"der(vehicle.chassis.motion.freeMotion.v[1])", "m/s2"},
        {"der(vehicle.chassis.wheel_1.hubSpinRate)", "rad/s2"},
        {"der(vehicle.powertrain.batteryPack.core.capacity.Q)", "A"},
        {"der(vehicle.powertrain.motor1.energyLoss)", "W"},
        {"vehicle.powertrain.initVoltage.v", "V"},
        {"vehicle.powertrain.motor1.thermal.converterMass.T", "K"},
        {"desiredVelocity.rising", "s"},
        {"_cs_step_size", "s"},
        {"vehicle.chassis.body.massProperties.body.m", "kg"},
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.first);
        const Element* v = variable(d, u.first);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(type_of(*v).at("unit"), u.second);
    }
    for (const char* choice : {"_cs_solver", "_nle_jacobian_update_mode", "_nle_solver_exit_criterion",
                               "_residual_equation_scaling", "_iteration_variable_scaling"}) {
        EXPECT_EQ(type_of(*variable(d, choice)).name, "Enumeration") << choice;
    }
    // An enumeration's start is written as the number of the choice, not as its name.
    EXPECT_EQ(type_of(*variable(d, "_nle_jacobian_update_mode")).at("start"), "2");
    EXPECT_EQ(type_of(*variable(d, "_nle_solver_max_iter")).name, "Integer") << "a count, not a choice";
    const Element* categories = d.md->child("LogCategories");
    ASSERT_EQ(categories->children.size(), 6u);
    // Categories are addressed by position, so the third one must be logLevel3, the level whose
    // description mentions warnings.
    EXPECT_EQ(categories->children[2].at("name"), "logLevel3") << "the names the unit accepts";
    EXPECT_NE(categories->children[2].at("description").find("warnings"), std::string::npos);
    for (const Element& category : categories->children) {
        EXPECT_NE(category.at("description").find("holds only until the unit's next integrator step"),
                  std::string::npos)
            << category.at("name") << ": a category's level gives way to the runtime option's";
        EXPECT_NE(category.at("description").find("_log_level (default 3)"), std::string::npos)
            << category.at("name") << ": the vehicle's start value of the option";
    }
}

// The value references tie the published names to entries of the variable vector. If the layout
// moved while the table of names stayed, the legality test could still pass, but this one would
// fail.
TEST(DescribeModel, VehicleReportsTheManoeuvresQuantitiesAsOutputs) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    const std::pair<const char*, int> outputs[] = {
        {"desiredVelocity.y", 22345},
        {"vehicle.chassis.summary_v_x", 31829},
        {"driverCommands.driverOutputs.v_veh_percepts", 22115},
        {"vehicle.powertrain.batteryPack.core.capacity.SoC", 31853},
        {"vehicle.chassis.wheel_1.forces.fz_nonplanar", 29025},
        {"vehicle.chassis.wheel_2.forces.fz_nonplanar", 29737},
        {"vehicle.chassis.wheel_3.forces.fz_nonplanar", 30449},
        {"vehicle.chassis.wheel_4.forces.fz_nonplanar", 31161},
        {"vehicle.chassis.wheel_1.forces.kappa", 29027},
        {"vehicle.chassis.wheel_4.summary_alpha", 31082},
        {"vehicle.chassis.motion.freeMotion.r[1]", 22009},
        {"vehicle.chassis.motion.freeMotion.r[2]", 22010},
        {"driverCommands.steering", 22359},
        {"driverCommands.brake", 22360},
        {"driverCommands.accelerator", 22361},
    };
    for (const auto& o : outputs) {
        SCOPED_TRACE(o.first);
        const Element* v = variable(d, o.first);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->at("valueReference"), std::to_string(o.second));
        EXPECT_EQ(v->at("causality"), "output");
        EXPECT_EQ(v->at("variability"), "continuous");
    }
}

/* A state named as the rate of another is that state's derivative: the
 * body's velocity v[k] beside its position r[k], the rates phi_dk beside
 * its Cardan angles, a joint's rate w beside its coordinate phi, the rack's
 * rate v beside its travel s, a wheel's spin rate beside its hub angle.
 * Read from the running unit by the names of the description, with the car
 * accelerating and turning, so that none of the rates is zero. */
TEST(DescribeModel, VehicleRatesAreTheDerivativesOfTheStatesNamedBesideThem) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    const std::string body = "vehicle.chassis.motion.freeMotion.";
    // Fifteen pairs are gathered: six of the body, four joints, the rack and four wheels.
    std::vector<std::pair<std::string, std::string>> pairs; /* state, its rate */
    for (const char* k : {"1", "2", "3"}) {
        pairs.push_back({body + "r[" + k + "]", body + "v[" + k + "]"});
        pairs.push_back({body + "phi" + k, body + "phi_d" + k});
    }
    for (const char* axle : {"front", "rear"}) {
        for (const char* side : {"left", "right"}) {
            const std::string joint = std::string("vehicle.chassis.") + axle + "Suspension." + side +
                                      "Linkage.lowerInnerJoints.motion.";
            pairs.push_back({joint + "phi", joint + "w"});
        }
    }
    pairs.push_back({"vehicle.chassis.frontSuspension.steering.rackPinion.s",
                     "vehicle.chassis.frontSuspension.steering.rackPinion.v"});
    for (const char* wheel : {"wheel_1", "wheel_2", "wheel_3", "wheel_4"}) {
        const std::string w = std::string("vehicle.chassis.") + wheel;
        pairs.push_back({w + ".hub.rev.phi", w + ".hubSpinRate"});
    }
    // A lambda that returns a value cannot use ASSERT, so an unknown name is recorded as a failure
    // and 0 is returned to let the test go on.
    auto vr_of = [&](const std::string& name) {
        const Element* v = variable(d, name);
        EXPECT_NE(v, nullptr) << name;
        return v != nullptr ? (fmi2ValueReference)atoll(v->at("valueReference").c_str()) : 0u;
    };

    qel_test::Importer importer(ZOLMAR5_UNIT);
    const qel_test::UnitFunctions& fmi = importer.fmi();
    // The guid is taken from the description just read, so the unit is instantiated with the very
    // identity that the describe tool wrote.
    fmi2Component c = importer.instantiate(d.md->at("guid"), "file://" ZOLMAR5_RESOURCES);
    ASSERT_NE(c, nullptr) << importer.log();
    // FMI prescribes this order: the experiment is set up before initialization mode is entered,
    // and steps may be taken only after that mode is left. The two fmi2False say that neither a
    // tolerance nor a stop time is given.
    ASSERT_EQ(fmi.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2False, 0.0), fmi2OK);
    ASSERT_EQ(fmi.EnterInitializationMode(c), fmi2OK) << importer.log();
    ASSERT_EQ(fmi.ExitInitializationMode(c), fmi2OK) << importer.log();
    /* Full torque on every wheel, the steering wheel turning on. */
    const fmi2ValueReference inputs[5] = {vr_of("steeringWheelAngle"), vr_of("motorTorque[1]"),
                                          vr_of("motorTorque[2]"), vr_of("motorTorque[3]"),
                                          vr_of("motorTorque[4]")};
    // Fifty steps of 0.02 s make one second. The steering angle grows by 0.5 rad per second, from
    // 0 to 0.49 rad in the last step, and the order of the commands must be that of the references
    // in inputs. Each step begins where the one before ended, at i * 0.02.
    for (int i = 0; i < 50; ++i) {
        const double commands[5] = {0.5 * i * 0.02, 40.0, 40.0, 40.0, 40.0};
        ASSERT_EQ(fmi.SetReal(c, inputs, 5, commands), fmi2OK);
        ASSERT_EQ(fmi.DoStep(c, i * 0.02, 0.02, fmi2True), fmi2OK) << importer.log();
    }
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.first);
        // Both values are fetched in one call, so they belong to the same instant.
        const fmi2ValueReference vrs[2] = {vr_of("der(" + p.first + ")"), vr_of(p.second)};
        double values[2] = {0.0, 0.0};
        ASSERT_EQ(fmi.GetReal(c, vrs, 2, values), fmi2OK);
        // Without this check a pair at rest would pass by comparing zero with zero.
        EXPECT_GT(fabs(values[1]), 1e-6) << p.second << " is at rest";
        // The comparison is exact on purpose: the derivative has to be the rate itself, not a
        // value close to it.
        EXPECT_EQ(values[0], values[1]) << p.second;
    }
    // The component belongs to the unit that importer holds, so it is freed while importer is
    // still in scope.
    fmi.FreeInstance(c);
}

/* The tyres' lateral forces and the road's waviness, by which the car's
 * rest at the end of the manoeuvre is explained, under the model's names
 * and at the value references of the variable vector. */
struct Published {
    const char* name;
    // Kept as text because it is compared with an attribute and also handed to the importer as an
    // argument.
    const char* vr;
    const char* causality;
    const char* variability;
    const char* unit;
    const char* start; /* null: none, the unit calculates it */
};
// The order matters to both tests that use this table: the four tyres come first, in the order of
// the wheels array, and the road's amplitude is last. A new entry has to respect the i < 4 below
// and the use of column n for the amplitude.
const Published kLateralForcesAndRoad[] = {
    {"sensorPackage.wheelOutputs[1].f_y", "22496", "local", "continuous", "N", nullptr},
    {"sensorPackage.wheelOutputs[2].f_y", "22500", "local", "continuous", "N", nullptr},
    {"sensorPackage.wheelOutputs[3].f_y", "22504", "local", "continuous", "N", nullptr},
    {"sensorPackage.wheelOutputs[4].f_y", "22508", "local", "continuous", "N", nullptr},
    {"ground.height_amplitude", "5906", "parameter", "fixed", "m", "0.01"},
};

TEST(DescribeModel, VehiclePublishesTheTyresLateralForcesAndTheRoadsWaviness) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    const char* const wheels[] = {"front-left", "front-right", "rear-left", "rear-right"};
    for (size_t i = 0; i < sizeof kLateralForcesAndRoad / sizeof kLateralForcesAndRoad[0]; ++i) {
        const Published& p = kLateralForcesAndRoad[i];
        SCOPED_TRACE(p.name);
        const Element* v = variable(d, p.name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->at("valueReference"), p.vr);
        EXPECT_EQ(v->at("causality"), p.causality);
        EXPECT_EQ(v->at("variability"), p.variability);
        EXPECT_EQ(type_of(*v).name, "Real");
        EXPECT_EQ(type_of(*v).at("unit"), p.unit);
        // Unlike in the decay test, a null start here demands that the attribute is absent.
        if (p.start != nullptr) {
            EXPECT_EQ(type_of(*v).at("start"), p.start);
        } else {
            EXPECT_EQ(type_of(*v).get("start"), nullptr);
        }
        // Only the first four entries are tyres, so the amplitude at index 4 must not reach
        // wheels, which has four elements.
        if (i < 4) {
            EXPECT_NE(v->at("description").find(std::string("lateral force of the ") + wheels[i] + " tyre"),
                      std::string::npos)
                << v->at("description");
        }
    }
}

/* The importer, which finds a variable by the description's name, reads
 * by name what it reads by value reference, and sets the road's amplitude
 * by name before initialization as by its value reference: the road made
 * flat changes the tyres' forces from the first steps on. */
std::string run_importer(const std::vector<std::string>& args) {
    // From 0 to 0.1 s in steps of 0.02 s the importer prints six rows, which with the header make
    // the seven that the tests expect.
    std::string command = QEL_IMPORT " " ZOLMAR5_FMU " --stop-time 0.1 --step 0.02";
    // The quotes keep the shell from treating the brackets in names such as wheelOutputs[1] as a
    // pattern. An argument must therefore not contain a single quote itself.
    for (const std::string& a : args) command += " '" + a + "'";
    // Only standard output is read as CSV. The importer's messages on standard error are dropped,
    // while its exit status is still checked by run_describe.
    return run_describe((command + " 2>/dev/null").c_str());
}

// Cells stay text, so runs are compared digit by digit as printed. Quoted cells are not
// understood, and an empty cell at the end of a line is not kept.
std::vector<std::vector<std::string>> csv_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        rows.emplace_back();
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) rows.back().push_back(cell);
    }
    return rows;
}

TEST(DescribeModel, VehicleTyresLateralForcesAndRoadsWavinessGoByNameThroughTheImporter) {
    const size_t n = sizeof kLateralForcesAndRoad / sizeof kLateralForcesAndRoad[0];
    std::vector<std::string> names, vrs;
    // Adds two arguments for each variable, the option and its value.
    for (const Published& p : kLateralForcesAndRoad) names.insert(names.end(), {"--output", p.name});
    for (const Published& p : kLateralForcesAndRoad) vrs.insert(vrs.end(), {"--output", p.vr});
    // The settings are taken by value because the outputs are appended to them, which gives each
    // run a list of its own.
    auto run = [&](std::vector<std::string> settings, const std::vector<std::string>& outputs) {
        settings.insert(settings.end(), outputs.begin(), outputs.end());
        return csv_rows(run_importer(settings));
    };
    const auto by_name = run({"--set", "ground.height_amplitude=0"}, names);
    const auto set_by_vr = run({"--set", "5906=0"}, names);
    // The header is part of the comparison below, so a column asked for by number must still carry
    // the variable's name.
    const auto read_by_vr = run({"--set", "ground.height_amplitude=0"}, vrs);
    const auto wavy = run({}, names);
    const auto wavy_by_vr = run({}, vrs);
    ASSERT_EQ(by_name.size(), 7u) << "a header and the rows of 0 to 0.1 s";
    ASSERT_EQ(wavy.size(), by_name.size());
    EXPECT_EQ(by_name, set_by_vr) << "set by name as by value reference";
    EXPECT_EQ(by_name, read_by_vr) << "read by name as by value reference, under the name";
    EXPECT_EQ(wavy, wavy_by_vr) << "read by name as by value reference, under the name";
    // Column 0 is the time, so variable k of the table is in column 1 + k.
    ASSERT_EQ(by_name[0].size(), 1 + n);
    for (size_t k = 0; k < n; ++k) {
        EXPECT_EQ(by_name[0][1 + k], kLateralForcesAndRoad[k].name);
    }
    // Row 0 is the header. Column n is the last one, the road's amplitude: 0 where it was set, and
    // its start value 0.01 where it was not.
    for (size_t r = 1; r < by_name.size(); ++r) {
        EXPECT_EQ(strtod(by_name[r][n].c_str(), nullptr), 0.0) << "row " << r;
        EXPECT_EQ(strtod(wavy[r][n].c_str(), nullptr), 0.01) << "row " << r;
    }
    // The bound leaves out the amplitude, which was compared above. The tyres are compared in the
    // last row, after five steps on the different roads, and it is enough that the printed values
    // differ.
    for (size_t k = 0; k + 1 < n; ++k) {
        EXPECT_NE(by_name.back()[1 + k], wavy.back()[1 + k]) << kLateralForcesAndRoad[k].name;
    }
}

/* The packaged unit's description names this project's writer as its
 * generation tool, by which the importer takes a value reference the
 * description does not list, its type in bits 28 to 31: 5, a Real the
 * model does not publish, 9.80665 (the standard acceleration of gravity). */
TEST(DescribeModel, VehicleTakesANumberItsDescriptionDoesNotListThroughTheImporter) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    ASSERT_NE(d.md, nullptr);
    // The test has a meaning only while no variable has the reference 5, so this is established
    // first. If the entry is published one day, another number is needed here.
    for (const Element* v : d.variables) EXPECT_NE(v->at("valueReference"), "5") << v->at("name");
    const auto rows = csv_rows(run_importer({"--output", "5"}));
    ASSERT_EQ(rows.size(), 7u) << "a header and the rows of 0 to 0.1 s";
    // With no name to show, the header repeats the number as it was given. Bits 28 to 31 of 5 are
    // zero, which marks a Real.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"time", "5"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"0.00", "9.80665"}));
}

TEST(DescribeModel, VehicleParametersStartFromTheModelsData) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    // The list of start values may store into one index several times. Assigning in list order
    // leaves the last value in the map.
    std::map<int, double> data; /* the last store into an entry holds */
    for (int i = 0; i < Zolmar5_start_values_count; ++i) {
        data[Zolmar5_start_values[i].index] = Zolmar5_start_values[i].value;
    }
    int parameters = 0;
    for (const Element* v : d.variables) {
        // Names with a leading underscore, such as _cs_step_size, are options of the runtime, so
        // they are not looked up in the model's data.
        if (v->at("causality") != "parameter" || v->at("name")[0] == '_') {
            continue;
        }
        SCOPED_TRACE(v->at("name"));
        ++parameters;
        const int vr = atoi(v->at("valueReference").c_str());
        // Only for a Real is the value reference also the index into data, so the type is settled
        // before the lookup.
        ASSERT_EQ(type_of(*v).name, "Real");
        // Must come before data[vr], which would insert a 0 for a missing index and compare the
        // start with that.
        ASSERT_EQ(data.count(vr), 1u);
        EXPECT_EQ(strtod(type_of(*v).at("start").c_str(), nullptr), data[vr]);
    }
    // Without this the loop would also pass if the description had no model parameters at all.
    EXPECT_GT(parameters, 0);
    EXPECT_EQ(type_of(*variable(d, "desiredVelocity.amplitude")).at("start"), "15");
    EXPECT_EQ(type_of(*variable(d, "desiredVelocity.startTime")).at("start"), "5");
}

}  // namespace
