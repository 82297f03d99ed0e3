/* The model descriptions that the describe tool writes for the decay test
 * model and for the vehicle: well formed, legal in the FMI 2.0 sense
 * (causality and variability that go together, a start value exactly where
 * the importer needs one, a model structure that lists every output and
 * every derivative), and true to the model: its inputs, states, outputs and
 * parameters, with the start values the model itself evaluates. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Zolmar5_start_values.h"

namespace {

/* ---- A small reader of the description's elements --------------------------- */

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;

    const std::string* get(const std::string& key) const {
        auto it = attributes.find(key);
        return it == attributes.end() ? nullptr : &it->second;
    }
    std::string at(const std::string& key) const {
        const std::string* v = get(key);
        return v != nullptr ? *v : std::string();
    }
    const Element* child(const std::string& n) const {
        for (const Element& c : children) {
            if (c.name == n) {
                return &c;
            }
        }
        return nullptr;
    }
};

std::string unescape(const std::string& s, std::string& error) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            error = "raw < in an attribute";
        }
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        static const std::pair<const char*, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool known = false;
        for (const auto& e : kEntities) {
            const std::string entity = e.first;
            if (s.compare(i, entity.size(), entity) == 0) {
                out += e.second;
                i += entity.size() - 1;
                known = true;
                break;
            }
        }
        if (!known) {
            error = "unknown entity in " + s;
        }
    }
    return out;
}

/* Parses the elements of an XML text (declaration, no text content, no
 * comments); an unbalanced or malformed tag sets `error`. */
Element parse(const std::string& text, std::string& error) {
    Element root;
    std::vector<Element*> stack{&root};
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos && error.empty()) {
        if (text.compare(pos, 2, "<?") == 0) {
            pos = text.find("?>", pos);
            continue;
        }
        const size_t end = text.find('>', pos);
        if (end == std::string::npos) {
            error = "unterminated tag";
            break;
        }
        std::string tag = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        if (tag[0] == '/') {
            if (stack.size() < 2 || stack.back()->name != tag.substr(1)) {
                error = "unbalanced </" + tag.substr(1) + ">";
                break;
            }
            stack.pop_back();
            continue;
        }
        const bool empty = !tag.empty() && tag.back() == '/';
        if (empty) {
            tag.pop_back();
        }
        Element e;
        size_t i = tag.find_first_of(" \n");
        e.name = tag.substr(0, i);
        while (i != std::string::npos && error.empty()) {
            i = tag.find_first_not_of(" \n", i);
            if (i == std::string::npos) {
                break;
            }
            const size_t eq = tag.find("=\"", i);
            const size_t close = eq == std::string::npos ? eq : tag.find('"', eq + 2);
            if (close == std::string::npos) {
                error = "malformed attribute in <" + e.name + ">";
                break;
            }
            const std::string key = tag.substr(i, eq - i);
            if (e.attributes.count(key) != 0) {
                error = "attribute " + key + " given twice";
            }
            e.attributes[key] = unescape(tag.substr(eq + 2, close - eq - 2), error);
            i = close + 1;
        }
        stack.back()->children.push_back(e);
        if (!empty) {
            stack.push_back(&stack.back()->children.back());
        }
    }
    if (error.empty() && stack.size() != 1) {
        error = "unclosed <" + stack.back()->name + ">";
    }
    return root;
}

std::string run_describe(const char* program) {
    std::string text;
    FILE* p = popen(program, "r");
    EXPECT_NE(p, nullptr);
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    EXPECT_EQ(pclose(p), 0) << program;
    return text;
}

struct Description {
    Element root;
    const Element* md = nullptr;
    std::vector<const Element*> variables;
    std::map<std::string, int> index_of; /* name -> 1-based index */
};

Description load(const char* program) {
    Description d;
    std::string error;
    d.root = parse(run_describe(program), error);
    EXPECT_EQ(error, "");
    d.md = d.root.child("fmiModelDescription");
    if (d.md == nullptr || d.md->child("ModelVariables") == nullptr) {
        ADD_FAILURE() << "no fmiModelDescription/ModelVariables";
        return d;
    }
    for (const Element& v : d.md->child("ModelVariables")->children) {
        d.variables.push_back(&v);
        d.index_of[v.at("name")] = (int)d.variables.size();
    }
    return d;
}

const Element* variable(const Description& d, const std::string& name) {
    auto it = d.index_of.find(name);
    return it == d.index_of.end() ? nullptr : d.variables[it->second - 1];
}

const Element& type_of(const Element& v) { return v.children.at(0); }

std::vector<int> unknowns(const Description& d, const char* list) {
    std::vector<int> out;
    const Element* s = d.md->child("ModelStructure");
    const Element* l = s != nullptr ? s->child(list) : nullptr;
    if (l != nullptr) {
        for (const Element& u : l->children) out.push_back(atoi(u.at("index").c_str()));
    }
    return out;
}

/* The rules of an FMI 2.0 description that an importer relies on. */
void expect_legal(const Description& d) {
    ASSERT_NE(d.md, nullptr);
    EXPECT_EQ(d.md->at("fmiVersion"), "2.0");
    EXPECT_EQ(d.md->at("guid").size(), 32u);
    EXPECT_NE(d.md->child("CoSimulation"), nullptr);
    EXPECT_EQ(d.index_of.size(), d.variables.size()) << "names are unique";
    static const std::set<std::pair<std::string, std::string>> kLegal = {
        {"parameter", "fixed"},      {"parameter", "tunable"},       {"calculatedParameter", "fixed"},
        {"calculatedParameter", "tunable"}, {"input", "discrete"},   {"input", "continuous"},
        {"output", "constant"},      {"output", "discrete"},         {"output", "continuous"},
        {"local", "constant"},       {"local", "fixed"},             {"local", "tunable"},
        {"local", "discrete"},       {"local", "continuous"}};
    std::set<std::pair<std::string, std::string>> references; /* type, vr */
    std::vector<int> outputs, initial, derivatives;
    for (size_t i = 0; i < d.variables.size(); ++i) {
        const Element& v = *d.variables[i];
        const std::string name = v.at("name");
        SCOPED_TRACE(name);
        const std::string causality = v.at("causality");
        const std::string variability = v.at("variability");
        EXPECT_EQ(kLegal.count({causality, variability}), 1u) << causality << "/" << variability;
        ASSERT_EQ(v.children.size(), 1u);
        const Element& t = type_of(v);
        EXPECT_TRUE(references.insert({t.name, v.at("valueReference")}).second)
            << "value reference given twice";
        /* Parameters and inputs need a start value; what the unit calculates
         * must not have one (its initial is "calculated"). */
        const bool needs_start = causality == "parameter" || causality == "input" ||
                                 variability == "constant";
        EXPECT_EQ(t.get("start") != nullptr, needs_start);
        if (causality == "output") {
            outputs.push_back((int)i + 1);
        }
        if (causality == "output" || causality == "calculatedParameter") {
            initial.push_back((int)i + 1);
        }
        if (const std::string* of = t.get("derivative")) {
            derivatives.push_back((int)i + 1);
            const int state = atoi(of->c_str());
            ASSERT_TRUE(state >= 1 && state <= (int)d.variables.size());
            EXPECT_EQ(name, "der(" + d.variables[state - 1]->at("name") + ")");
            EXPECT_EQ(t.name, "Real");
            EXPECT_EQ(d.variables[state - 1]->at("variability"), "continuous");
        }
    }
    EXPECT_EQ(unknowns(d, "Outputs"), outputs);
    EXPECT_EQ(unknowns(d, "Derivatives"), derivatives);
    EXPECT_EQ(unknowns(d, "InitialUnknowns"), initial);
}

/* ---- The decay test model --------------------------------------------------- */

TEST(DescribeModel, DecayDescriptionIsLegal) { expect_legal(load(DECAY_DESCRIBE)); }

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
        if (c.start != nullptr) {
            EXPECT_EQ(type_of(*v).at("start"), c.start);
        }
    }
    EXPECT_EQ(type_of(*variable(d, "der(x)")).at("derivative"), std::to_string(d.index_of.at("x")));
    EXPECT_EQ(variable(d, "y")->at("description"), "2 x");
    EXPECT_EQ(variable(d, "above")->at("description"), "u > u_threshold") << "escaped and read back";
}

/* ---- The vehicle -------------------------------------------------------------- */

/* Layout of the vehicle's variable vector. */
constexpr int kFirstStateDerivative = 21921;
constexpr int kFirstState = 21977;
constexpr int kStates = 56;
constexpr int kFirstInput = 22033;
constexpr int kInputs = 5;

TEST(DescribeModel, VehicleDescriptionIsLegal) { expect_legal(load(ZOLMAR5_DESCRIBE)); }

TEST(DescribeModel, VehicleListsEveryInputAndStateOnce) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    std::map<int, const Element*> by_vr;
    for (const Element* v : d.variables) {
        if (type_of(*v).name == "Real") {
            by_vr[atoi(v->at("valueReference").c_str())] = v;
        }
    }
    for (int k = 0; k < kInputs; ++k) {
        ASSERT_EQ(by_vr.count(kFirstInput + k), 1u) << "input " << k + 1;
        EXPECT_EQ(by_vr[kFirstInput + k]->at("causality"), "input");
    }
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
        EXPECT_EQ(type_of(der).at("derivative"),
                  std::to_string(d.index_of.at(by_vr[kFirstState + k]->at("name"))));
    }
    EXPECT_EQ(unknowns(d, "Derivatives").size(), (size_t)kStates);
}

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
        {"_state[33]", 22009},
        {"_state[34]", 22010},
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

TEST(DescribeModel, VehicleParametersStartFromTheModelsData) {
    const Description d = load(ZOLMAR5_DESCRIBE);
    std::map<int, double> data; /* the last store into an entry holds */
    for (int i = 0; i < Zolmar5_start_values_count; ++i) {
        data[Zolmar5_start_values[i].index] = Zolmar5_start_values[i].value;
    }
    int parameters = 0;
    for (const Element* v : d.variables) {
        if (v->at("causality") != "parameter" || v->at("name")[0] == '_') {
            continue;
        }
        SCOPED_TRACE(v->at("name"));
        ++parameters;
        const int vr = atoi(v->at("valueReference").c_str());
        ASSERT_EQ(type_of(*v).name, "Real");
        ASSERT_EQ(data.count(vr), 1u);
        EXPECT_EQ(strtod(type_of(*v).at("start").c_str(), nullptr), data[vr]);
    }
    EXPECT_GT(parameters, 0);
    EXPECT_EQ(type_of(*variable(d, "desiredVelocity.amplitude")).at("start"), "15");
    EXPECT_EQ(type_of(*variable(d, "desiredVelocity.startTime")).at("start"), "5");
}

}  // namespace
