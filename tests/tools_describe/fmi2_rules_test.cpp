/* FMI 2.0's structural rules for model descriptions: every rule breaks on a
 * small description that violates it and on nothing else, and the
 * description inside every packaged unit follows them all (and is well
 * formed XML by xmllint's reading too). */
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmi2_rules.h"

namespace {

/* A small description that follows every rule: a parameter, an input, a
 * state with its derivative, an output of the state, an enumeration
 * option. Indices: 1 k, 2 u, 3 x, 4 der(x), 5 y, 6 mode. */
const char kValid[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<fmiModelDescription fmiVersion="2.0" modelName="m" guid="0123" variableNamingConvention="structured">
  <CoSimulation modelIdentifier="m"/>
  <UnitDefinitions>
    <Unit name="s"><BaseUnit s="1"/></Unit>
    <Unit name="1/s"><BaseUnit s="-1"/></Unit>
  </UnitDefinitions>
  <TypeDefinitions>
    <SimpleType name="Mode"><Enumeration><Item name="A" value="0"/><Item name="B" value="1"/></Enumeration></SimpleType>
  </TypeDefinitions>
  <LogCategories><Category name="logLevel1"/></LogCategories>
  <DefaultExperiment startTime="0" stopTime="1" tolerance="1e-6" stepSize="0.01"/>
  <ModelVariables>
    <!-- 1 --><ScalarVariable name="k" valueReference="0" causality="parameter" variability="fixed"><Real unit="1/s" start="1"/></ScalarVariable>
    <ScalarVariable name="u" valueReference="1" causality="input"><Real start="0"/></ScalarVariable>
    <ScalarVariable name="x" valueReference="2"><Real unit="s"/></ScalarVariable>
    <ScalarVariable name="der(x)" valueReference="3"><Real derivative="3"/></ScalarVariable>
    <ScalarVariable name="y" valueReference="4" causality="output"><Real/></ScalarVariable>
    <ScalarVariable name="mode" valueReference="268435456" causality="parameter" variability="fixed"><Enumeration declaredType="Mode" start="1"/></ScalarVariable>
  </ModelVariables>
  <ModelStructure>
    <Outputs><Unknown index="5" dependencies="3"/></Outputs>
    <Derivatives><Unknown index="4" dependencies="2 3"/></Derivatives>
    <InitialUnknowns><Unknown index="3"/><Unknown index="4"/><Unknown index="5" dependencies="1"/></InitialUnknowns>
  </ModelStructure>
</fmiModelDescription>
)xml";

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(Fmi2Rules, TheSmallDescriptionFollowsThem) { EXPECT_EQ(joined(fmi2_rules::violations(kValid)), ""); }

TEST(Fmi2Rules, EachBrokenRuleIsReported) {
    const struct {
        const char* rule;
        const char* from;
        const char* to;
        const char* reported;
    } kCases[] = {
        {"well formed", "</ModelVariables>", "", "not well formed"},
        {"version", "fmiVersion=\"2.0\"", "fmiVersion=\"1.0\"", "fmiVersion is not 2.0"},
        {"unique names", "name=\"u\"", "name=\"k\"", "variable k: the name is given twice"},
        {"structured names", "name=\"y\"", "name=\"2y\"", "variable 2y: not a structured name"},
        {"unique value references", "valueReference=\"1\"", "valueReference=\"0\"",
         "aliases with more than one settable variable"},
        {"causality with variability", "causality=\"input\"", "causality=\"input\" variability=\"fixed\"",
         "causality input with variability fixed is not allowed"},
        {"initial allowed", "<ScalarVariable name=\"y\" valueReference=\"4\" causality=\"output\">",
         "<ScalarVariable name=\"y\" valueReference=\"4\" causality=\"output\" initial=\"bogus\">",
         "initial=\"bogus\" is not allowed"},
        {"parameter needs a start", "<Real unit=\"1/s\" start=\"1\"/>", "<Real unit=\"1/s\"/>",
         "variable k: needs a start value"},
        {"input needs a start", "<Real start=\"0\"/>", "<Real/>", "variable u: needs a start value"},
        {"calculated has no start", "<Real unit=\"s\"/>", "<Real unit=\"s\" start=\"1\"/>",
         "variable x: must not have a start value"},
        {"units defined", "<Real unit=\"s\"/>", "<Real unit=\"m\"/>", "unit m is not defined"},
        {"declared type defined", "declaredType=\"Mode\"", "declaredType=\"Other\"",
         "declaredType Other is not a defined Enumeration type"},
        {"enumeration start is an item", "declaredType=\"Mode\" start=\"1\"", "declaredType=\"Mode\" start=\"2\"",
         "start 2 is no item of Mode"},
        {"derivative in range", "derivative=\"3\"", "derivative=\"9\"", "der(x): derivative does not point"},
        {"outputs complete", "<Outputs><Unknown index=\"5\" dependencies=\"3\"/></Outputs>", "<Outputs/>",
         "Outputs lacks y"},
        {"outputs are outputs", "<Outputs><Unknown index=\"5\" dependencies=\"3\"/></Outputs>",
         "<Outputs><Unknown index=\"3\"/><Unknown index=\"5\" dependencies=\"3\"/></Outputs>",
         "Outputs must not list x"},
        {"derivatives complete", "<Derivatives><Unknown index=\"4\" dependencies=\"2 3\"/></Derivatives>", "",
         "Derivatives lacks der(x)"},
        {"initial unknowns hold the states", "<Unknown index=\"3\"/><Unknown index=\"4\"/>",
         "<Unknown index=\"4\"/>", "InitialUnknowns lacks x"},
        {"initial unknowns hold no input", "<InitialUnknowns>", "<InitialUnknowns><Unknown index=\"2\"/>",
         "InitialUnknowns must not list u"},
        {"indices in range", "<Unknown index=\"5\" dependencies=\"3\"/></Outputs>",
         "<Unknown index=\"5\" dependencies=\"3\"/><Unknown index=\"7\"/></Outputs>",
         "Outputs: an entry without an index in range"},
        {"indices in order", "<Unknown index=\"3\"/><Unknown index=\"4\"/>",
         "<Unknown index=\"4\"/><Unknown index=\"3\"/>", "InitialUnknowns 3: not in increasing order"},
        {"output depends on states and inputs", "index=\"5\" dependencies=\"3\"", "index=\"5\" dependencies=\"1\"",
         "depends on k, which is not an input or a continuous state"},
        {"dependencies in range", "dependencies=\"2 3\"", "dependencies=\"2 30\"", "dependency 30 out of range"},
        {"dependencies in order", "dependencies=\"2 3\"", "dependencies=\"3 2\"",
         "dependencies not in increasing order"},
        {"initial dependencies are exact or inputs", "index=\"5\" dependencies=\"1\"",
         "index=\"5\" dependencies=\"3\"", "depends on x, which is not an input or a variable with an exact"},
        {"dependency kinds match", "dependencies=\"2 3\"", "dependencies=\"2 3\" dependenciesKind=\"fixed\"",
         "dependenciesKind does not match dependencies"},
        {"default experiment ordered", "stopTime=\"1\"", "stopTime=\"0\"", "stopTime is not after startTime"},
        {"default experiment step", "stepSize=\"0.01\"", "stepSize=\"-1\"", "stepSize is not a positive number"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rule);
        std::string text = kValid;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, strlen(c.from), c.to);
        const std::string found = joined(fmi2_rules::violations(text));
        if (c.reported[0] == '\0') {
            EXPECT_EQ(found, "");
        } else {
            EXPECT_NE(found.find(c.reported), std::string::npos) << found;
        }
    }
}

TEST(Fmi2Rules, AContinuousIntegerIsReported) {
    std::string text = kValid;
    const std::string from = "<ScalarVariable name=\"x\" valueReference=\"2\"><Real unit=\"s\"/>";
    text.replace(text.find(from), from.size(), "<ScalarVariable name=\"x\" valueReference=\"268435457\"><Integer/>");
    EXPECT_NE(joined(fmi2_rules::violations(text)).find("variable x: only a Real can be continuous"),
              std::string::npos);
}

/* ---- The packaged units ------------------------------------------------------ */

std::vector<std::string> packaged_descriptions() {
    std::vector<std::string> out;
    std::stringstream list(QEL_PACKAGED_DESCRIPTIONS);
    for (std::string path; std::getline(list, path, ',');) {
        if (!path.empty()) out.push_back(path);
    }
    return out;
}

TEST(Fmi2Rules, EveryPackagedDescriptionFollowsThem) {
    const std::vector<std::string> paths = packaged_descriptions();
    ASSERT_GE(paths.size(), 2u) << "the vehicle and the decay test model are packaged";
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::ifstream in(path);
        ASSERT_TRUE(in.good());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(joined(fmi2_rules::violations(text.str())), "");
        /* A second, independent reading of the XML. */
        const std::string command = "xmllint --noout '" + path + "' 2>&1";
        FILE* p = popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buffer[4096];
        std::string said;
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) said.append(buffer, n);
        EXPECT_EQ(pclose(p), 0) << said;
    }
}

/* Beyond FMI 2.0's rules: every packaged description says in one line
 * what its unit is, and names every state by what it is, not by a
 * placeholder of its place in the layout. */
TEST(Fmi2Rules, EveryPackagedDescriptionSaysWhatItsUnitIsAndNamesEveryState) {
    for (const std::string& path : packaged_descriptions()) {
        SCOPED_TRACE(path);
        std::ifstream in(path);
        ASSERT_TRUE(in.good());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const fmi2_rules::Element root = fmi2_rules::parse(text.str(), error);
        ASSERT_EQ(error, "");
        const fmi2_rules::Element* md = root.child("fmiModelDescription");
        ASSERT_NE(md, nullptr);
        const std::string summary = md->at("description");
        EXPECT_NE(summary, "") << "the root has no description";
        EXPECT_EQ(summary.find('\n'), std::string::npos) << "more than one line: " << summary;
        const fmi2_rules::Element* list = md->child("ModelVariables");
        ASSERT_NE(list, nullptr);
        for (const fmi2_rules::Element& v : list->children) {
            const fmi2_rules::Element* real = v.child("Real");
            const std::string of = real != nullptr ? real->at("derivative") : "";
            if (of.empty()) continue;
            const size_t state = strtoul(of.c_str(), nullptr, 10);
            ASSERT_GE(state, 1u);
            ASSERT_LE(state, list->children.size());
            const std::string name = list->children[state - 1].at("name");
            EXPECT_NE(name.compare(0, 7, "_state["), 0) << name << " is a placeholder";
        }
    }
}

}  // namespace
