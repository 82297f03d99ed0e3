/* The model description, read as XML: every well-formed description reads
 * as any XML reader reads it (quotes of either kind, white space around
 * '=', comments, entities), and one that is not well-formed, a value
 * reference that is not a 32-bit unsigned number, a number of the default
 * experiment beyond a double, an enumeration's item or bound that is no
 * 32-bit whole number, a variable without a type or of a name already
 * given are refused, naming the attribute and the line; so is a
 * description of another FMI version or of no co-simulation unit. A long
 * token is read in time in proportion to it, memory that runs out is said
 * to, and an archive's description is named by the archive. Run on the
 * decay unit's library with a description of its own. */
#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* A description of the decay unit: its state x (14) and its output y
 * (16), with `experiment` as the default experiment's attributes and
 * `reference` as y's value reference. */
std::string decay_description(const std::string& experiment = "stopTime=\"0.2\" stepSize=\"0.1\"",
                              const std::string& reference = "\"16\"") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<fmiModelDescription fmiVersion=\"2.0\" modelName=\"unit_decay\"\n"
           "    guid=\"d3ca70000000000000000000000000d1\">\n"
           "  <CoSimulation modelIdentifier=\"unit_decay\"/>\n"
           "  <DefaultExperiment " + experiment + "/>\n"
           "  <ModelVariables>\n"
           "    <ScalarVariable name=\"x\" valueReference=\"14\"><Real/></ScalarVariable>\n"
           "    <ScalarVariable name=\"y\" valueReference=" + reference +
           " causality=\"output\"><Real/></ScalarVariable>\n"
           "  </ModelVariables>\n"
           "</fmiModelDescription>\n";
}

/* `text` with its first `from` replaced by `to`. */
std::string with(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/* `text` with every attribute's value in single quotes, the apostrophes
 * in it escaped. */
std::string single_quoted(const std::string& text) {
    std::string quoted;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' && i > 0 && text[i - 1] == '=') {
            const size_t end = text.find('"', i + 1);
            std::string value = text.substr(i + 1, end - i - 1);
            for (size_t a = value.find('\''); a != std::string::npos; a = value.find('\'', a + 6)) {
                value.replace(a, 1, "&apos;");
            }
            quoted += "'" + value + "'";
            i = end;
        } else {
            quoted += text[i];
        }
    }
    return quoted;
}

Outcome run_with(const Folder& dir, const std::string& description,
                 const std::vector<std::string>& more = {}, double seconds = 300) {
    std::ofstream(dir / "modelDescription.xml") << description;
    std::vector<std::string> args = {QEL_UNIT_DECAY, "--description", dir / "modelDescription.xml"};
    args.insert(args.end(), more.begin(), more.end());
    return run(args, seconds);
}

/* Written in any of the forms XML allows, a description reads as the
 * plainest one does. */
TEST(ImporterTool, ReadsADescriptionInEveryFormXmlAllows) {
    const std::string plain = decay_description();
    struct Case {
        const char* what;
        std::string description;
    };
    const Case kCases[] = {
        {"single quotes", single_quoted(plain)},
        {"white space around =",
         decay_description("stopTime = \"0.2\"\n  stepSize =\t'0.1'", "\n  \"16\"")},
        {"a comment, a declaration of its own and entities",
         with(with(plain, "<fmiModelDescription",
                   "<!DOCTYPE fmiModelDescription [<!ENTITY id \"unit_decay\">]>\n"
                   "<!-- made by hand -->\n<fmiModelDescription"),
              "\"unit_decay\"/>", "\"&id;\"/>")},
        {"a value reference with white space, a plus sign and leading zeros",
         decay_description("stopTime=\"0.2\" stepSize=\"0.1\"", "\" +016 \"")},
        {"the largest value reference, 2^32 - 1",
         with(plain, "valueReference=\"14\"", "valueReference=\"4294967295\"")},
        {"model exchange offered beside co-simulation",
         with(plain, "<CoSimulation", "<ModelExchange modelIdentifier=\"unit_decay\"/>\n  <CoSimulation")},
        {"co-simulation with its elements, a variable with its annotations",
         with(with(plain, "<CoSimulation modelIdentifier=\"unit_decay\"/>",
                   "<CoSimulation modelIdentifier=\"unit_decay\"><SourceFiles><File name=\"a.c\"/>"
                   "</SourceFiles></CoSimulation>"),
              "<Real/></ScalarVariable>",
              "<Real start=\"1\"/><Annotations><Tool name=\"t\"><Real/></Tool></Annotations>"
              "</ScalarVariable>")},
        {"a type element on a line of its own, empty or not",
         with(with(plain, "<Real/></ScalarVariable>", "\n      <Real/>\n    </ScalarVariable>"),
              "output\"><Real/>", "output\">\n      <Real unit=\"1\"></Real>\n    ")},
    };
    Folder plain_dir;
    const Outcome expected = run_with(plain_dir, plain);
    ASSERT_EQ(expected.exit_code, 0) << expected.err;
    ASSERT_EQ(expected.rows.size(), 4u) << expected.err;
    EXPECT_EQ(expected.rows[0], "time,y");
    for (const Case& c : kCases) {
        Folder dir;
        const Outcome r = run_with(dir, c.description);
        EXPECT_EQ(r.exit_code, 0) << c.what << "\n" << c.description << r.err;
        EXPECT_EQ(r.rows, expected.rows) << c.what;
    }
}

/* The TypeDefinitions of one Enumeration type, Gear, with the items
 * `items` on line 7, before the default experiment. */
std::string enumeration(const std::string& items) {
    return "  <TypeDefinitions><SimpleType name=\"Gear\">\n    <Enumeration>\n      " + items +
           "</Enumeration>\n  </SimpleType></TypeDefinitions>\n  <DefaultExperiment";
}

/* What cannot be read as the description says is refused, naming what
 * and where. */
TEST(ImporterTool, RefusesADescriptionThatCannotBeRead) {
    const std::string whole = decay_description();
    struct Case {
        const char* what;
        std::string description;
        std::string said;
    };
    const Case kCases[] = {
        {"a value reference beyond 32 bits",
         decay_description("stopTime=\"0.2\"", "\"4294967310\""),
         "line 8: the valueReference of the ScalarVariable y, 4294967310, is not a 32-bit unsigned "
         "number (0 to 4294967295)"},
        {"a value reference that is no number", decay_description("stopTime=\"0.2\"", "\"abc\""),
         "line 8: the valueReference of the ScalarVariable y, abc, is not a 32-bit unsigned number"},
        {"a negative value reference", decay_description("stopTime=\"0.2\"", "\"-1\""),
         "line 8: the valueReference of the ScalarVariable y, -1, is not a 32-bit unsigned number"},
        {"a hexadecimal value reference", decay_description("stopTime=\"0.2\"", "\"0x10\""),
         "line 8: the valueReference of the ScalarVariable y, 0x10, is not a 32-bit unsigned number"},
        {"no value reference", with(whole, " valueReference=\"16\"", ""),
         "line 8: the ScalarVariable y has no valueReference"},
        {"a stop time beyond a double", decay_description("stopTime=\"1e400\""),
         "line 5: the stopTime of the DefaultExperiment, 1e400, is a number beyond the range of a "
         "double"},
        {"a step too close to 0 for a double", decay_description("stepSize=\"1e-400\""),
         "line 5: the stepSize of the DefaultExperiment, 1e-400, is a number too close to 0 for a "
         "double"},
        {"a tolerance that is no number", decay_description("tolerance=\"tight\""),
         "line 5: the tolerance of the DefaultExperiment, tight, is not a finite decimal number"},
        {"an infinite start time", decay_description("startTime=\"INF\""),
         "line 5: the startTime of the DefaultExperiment, INF, is not a finite decimal number"},
        {"a description cut short", whole.substr(0, whole.find("<ScalarVariable name=\"y\"") + 30),
         "is not well-formed XML: unclosed token at line 8"},
        {"a description cut after an element", whole.substr(0, whole.find("  </ModelVariables>")),
         "is not well-formed XML: no element found at line 9"},
        {"another root element", "<fmiModel guid=\"d3ca70000000000000000000000000d1\"/>\n",
         "line 1: the root element is <fmiModel>, not <fmiModelDescription>"},
        {"a value reference 2^64 + 16, which 64 bits take as 16",
         decay_description("stopTime=\"0.2\"", "\"18446744073709551632\""),
         "line 8: the valueReference of the ScalarVariable y, 18446744073709551632, is not a 32-bit "
         "unsigned number"},
        {"a value reference 2^32 + 16", decay_description("stopTime=\"0.2\"", "\"4294967312\""),
         "line 8: the valueReference of the ScalarVariable y, 4294967312, is not a 32-bit"},
        {"a value reference 2^32", decay_description("stopTime=\"0.2\"", "\"4294967296\""),
         "line 8: the valueReference of the ScalarVariable y, 4294967296, is not a 32-bit"},
        {"FMI 3.0", with(whole, "fmiVersion=\"2.0\"", "fmiVersion=\"3.0\""),
         "line 2: the unit is of FMI version 3.0, not 2.0: qel_import runs FMI 2.0 units only"},
        {"FMI 1.0", with(whole, "fmiVersion=\"2.0\"", "fmiVersion=\"1.0\""),
         "line 2: the unit is of FMI version 1.0, not 2.0"},
        {"a version that only begins as 2.0's does",
         with(whole, "fmiVersion=\"2.0\"", "fmiVersion=\"2.5\""),
         "line 2: the unit is of FMI version 2.5, not 2.0"},
        {"a version of three numbers", with(whole, "fmiVersion=\"2.0\"", "fmiVersion=\"2.0.1\""),
         "line 2: the unit is of FMI version 2.0.1, not 2.0"},
        {"a version of one number", with(whole, "fmiVersion=\"2.0\"", "fmiVersion=\"2\""),
         "line 2: the unit is of FMI version 2, not 2.0"},
        {"no version", with(whole, "fmiVersion=\"2.0\" ", ""),
         "line 2: the fmiModelDescription gives no fmiVersion: qel_import runs FMI 2.0 units"},
        {"model exchange only",
         with(whole, "<CoSimulation modelIdentifier", "<ModelExchange modelIdentifier"),
         " offers model exchange only, no co-simulation: qel_import runs co-simulation units"},
        {"neither co-simulation nor model exchange",
         with(whole, "<CoSimulation modelIdentifier=\"unit_decay\"/>", ""),
         " has no CoSimulation element: it describes no co-simulation unit"},
        {"no model identifier", with(whole, " modelIdentifier=\"unit_decay\"", ""),
         " names no co-simulation model identifier"},
        {"no token", with(whole, "guid=\"d3ca70000000000000000000000000d1\"", ""),
         " names no token (guid)"},
        {"a variable without a type element",
         with(whole, "valueReference=\"14\"><Real/></ScalarVariable>",
              "valueReference=\"14\">\n    </ScalarVariable>"),
         "line 7: the ScalarVariable x has no type element (Real, Integer, Enumeration, Boolean or "
         "String)"},
        {"a variable whose only element is not its type",
         with(whole, "valueReference=\"14\"><Real/>", "valueReference=\"14\"><Annotations/>"),
         "line 7: the ScalarVariable x has no type element"},
        {"two variables of one name", with(whole, "name=\"y\"", "name=\"x\""),
         "line 8: a second ScalarVariable named x (the first is at line 7)"},
        {"an enumeration item whose value is no whole number",
         with(whole, "  <DefaultExperiment", enumeration("<Item name=\"a\" value=\"1.5\"/>")),
         "line 7: the value of the Item a of the Enumeration type Gear, 1.5, is not a whole "
         "number from -2147483648 to 2147483647"},
        {"an enumeration item beyond 32 bits",
         with(whole, "  <DefaultExperiment",
              enumeration("<Item name=\"a\" value=\"2147483648\"/>")),
         "line 7: the value of the Item a of the Enumeration type Gear, 2147483648, is not a"},
        {"an enumeration item without a value",
         with(whole, "  <DefaultExperiment", enumeration("<Item name=\"a\"/>")),
         "line 7: the Item a of the Enumeration type Gear has no value"},
        {"an enumeration item without a name",
         with(whole, "  <DefaultExperiment", enumeration("<Item value=\"1\"/>")),
         "line 7: an Item of the Enumeration type Gear has no name"},
        {"an enumeration variable's min that is no whole number",
         with(with(whole, "  <DefaultExperiment", enumeration("<Item name=\"a\" value=\"1\"/>")),
              "valueReference=\"14\"><Real/>",
              "valueReference=\"14\"><Enumeration declaredType=\"Gear\" min=\"-2147483649\"/>"),
         "line 11: the min of the Enumeration variable x, -2147483649, is not a whole number"},
    };
    for (const Case& c : kCases) {
        Folder dir;
        const Outcome r = run_with(dir, c.description);
        EXPECT_EQ(r.exit_code, 1) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find("qel_import: the model description " + dir / "modelDescription.xml"),
                  std::string::npos)
            << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_FALSE(r.csv_created) << c.what;
    }
}

/* The description inside an archive is read the same way: the decay
 * unit's own, written with single quotes, runs as the original does. */
TEST(ImporterTool, RunsAnArchiveWhoseDescriptionUsesSingleQuotes) {
    Folder dir;
    const std::string original = contents(std::string(QEL_DECAY_FMU_DIR) + "/modelDescription.xml");
    ASSERT_FALSE(original.empty());
    const std::string quoted = single_quoted(original);
    ASSERT_EQ(quoted.find("=\""), std::string::npos);
    std::vector<ZipEntry> entries = {{"modelDescription.xml", quoted}, {"resources/", "", 040755}};
    for (const char* name : {"binaries/linux64/unit_decay.so", "binaries/linux64/libgfortran.so.5",
                             "binaries/linux64/libcminpack.so.1", "binaries/linux64/libquadmath.so.0"}) {
        entries.push_back({name, contents(std::string(QEL_DECAY_FMU_DIR) + "/" + name), 0100755});
    }
    std::ofstream(dir / "quoted.fmu", std::ios::binary) << zip_archive(entries);
    const Outcome original_run = run({QEL_DECAY_FMU, "--stop-time", "0.3", "--step", "0.1"});
    const Outcome r = run({dir / "quoted.fmu", "--stop-time", "0.3", "--step", "0.1"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(original_run.exit_code, 0) << original_run.err;
    EXPECT_EQ(r.rows, original_run.rows);
}

/* The model identifier chooses the library's file,
 * binaries/linux64/<identifier>.so, and nothing else: any single file
 * name runs (single-tank, as units of other makers name themselves, was
 * refused as "not a plain name"), and one that would reach another
 * folder, or holds a control character (written as \xNN), is refused,
 * naming it and why. */
TEST(ImporterTool, TakesAModelIdentifierThatIsASingleFileName) {
    for (const char* identifier : {"single-tank", "tank.v2", "t\xC3\xA4nk", "+x", "a b"}) {
        Folder dir;
        std::ofstream(dir / "unit.fmu", std::ios::binary) << zip_archive(
            {{"modelDescription.xml", stand_in_description(identifier)},
             {std::string("binaries/linux64/") + identifier + ".so", contents(QEL_STAND_IN_UNIT),
              0100755}});
        const Outcome r = run({dir / "unit.fmu", "--stop-time", "0.1"});
        EXPECT_EQ(r.exit_code, 0) << identifier << "\n" << r.err;
        EXPECT_EQ(r.rows, (std::vector<std::string>{"time,y", "0.0,0", "0.1,0.1"})) << identifier;
    }
    const struct {
        const char *written, *said;
    } kRefused[] = {
        {"../x", "../x holds a /"},
        {"a/b", "a/b holds a /"},
        {"/x", "/x holds a /"},
        {".", ". names a folder"},
        {"..", ".. names a folder"},
        {"a&#9;b", "a\\x09b holds a control character"},
        {"a&#xA;b", "a\\x0Ab holds a control character"},
        {"a&#x7F;b", "a\\x7Fb holds a control character"},
        {"a&#x85;b", "a\\xC2\\x85b holds a control character"},
    };
    for (const auto& c : kRefused) {
        Folder dir;
        std::ofstream(dir / "unit.fmu", std::ios::binary)
            << zip_archive({{"modelDescription.xml", stand_in_description(c.written)}});
        const Outcome r = run({dir / "unit.fmu", "--stop-time", "0.1"});
        EXPECT_EQ(r.exit_code, 1) << c.written << "\n" << r.err;
        EXPECT_NE(r.err.find("qel_import: the model description modelDescription.xml in " +
                             dir / "unit.fmu" + ": the model identifier " + c.said +
                             ": it must be a single file name, as it names the unit's library, "
                             "binaries/linux64/<modelIdentifier>.so\n"),
                  std::string::npos)
            << c.written << "\n" << r.err;
        EXPECT_FALSE(r.csv_created) << c.written;
    }
}

/* An archive's description is named by the archive, not by the folder it
 * was unpacked into, which the run has removed when it says so. */
TEST(ImporterTool, NamesTheArchiveInTheErrorsOfItsDescription) {
    const std::string whole = decay_description();
    const struct {
        std::string description;
        std::string said;
    } kCases[] = {
        {decay_description("stopTime=\"0.2\"", "\"abc\""),
         ", line 8: the valueReference of the ScalarVariable y, abc, is not"},
        {whole.substr(0, whole.find("  </ModelVariables>")),
         " is not well-formed XML: no element found at line 9"},
        {with(whole, "fmiVersion=\"2.0\"", "fmiVersion=\"3.0\""),
         ", line 2: the unit is of FMI version 3.0"},
    };
    for (const auto& c : kCases) {
        Folder dir;
        mkdir((dir / "tmp").c_str(), 0700);
        std::ofstream(dir / "unit.fmu", std::ios::binary)
            << zip_archive({{"modelDescription.xml", c.description}});
        ChildSetup setup;
        setup.environment = {{"TMPDIR", dir / "tmp"}};
        bool killed = false;
        EXPECT_EQ(wait_at_most(start({dir / "unit.fmu", "--csv", dir / "out.csv"}, dir / "err.txt",
                                     setup),
                               60, killed),
                  1);
        const std::string err = contents(dir / "err.txt");
        EXPECT_NE(err.find("qel_import: the model description modelDescription.xml in " +
                           dir / "unit.fmu" + c.said),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find(dir / "tmp"), std::string::npos) << "names the removed folder\n" << err;
    }
}

/* A description with a token of 40 MB (a comment, an attribute) is read
 * in a second or so, and the run is killed after 10: fed to expat in
 * chunks of 64 KB, each chunk scanned the unfinished token again from its
 * start, and a comment of 25 MB took 4.6 s, one of 100 MB 87 s. */
TEST(ImporterTool, ReadsADescriptionWithALongTokenInProportion) {
    const std::string plain = decay_description();
    const std::string long_text(40 * 1000 * 1000, 'x');
    const struct {
        const char* what;
        std::string description;
    } kCases[] = {
        {"a comment", with(plain, "<CoSimulation", "<!--" + long_text + "-->\n  <CoSimulation")},
        {"an attribute", with(plain, "modelName=", "description=\"" + long_text + "\" modelName=")},
    };
    for (const auto& c : kCases) {
        Folder dir;
        const Outcome r = run_with(dir, c.description, {"--stop-time", "0"}, 10);
        EXPECT_EQ(r.exit_code, 0) << c.what << "\n" << r.err.substr(0, 2000);
        EXPECT_EQ(r.rows.size(), 2u) << c.what;
    }
}

/* Memory that runs out while the description is read is said to, not
 * taken for XML that is not well-formed: wherever it runs out, in the
 * parser's buffer for the file, in its store of a long attribute, or in
 * the reading of a variable's long name. The importer alone takes some
 * 12 MB; the parser's buffer for a file of 24 MB or 40 MB, 32 MB or 64 MB;
 * each case's limit lies some 16 MB from those of the others. */
TEST(ImporterTool, SaysThatMemoryRanOutReadingTheDescription) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's runtime maps more than the limit";
#endif
    const std::string plain = decay_description();
    const struct {
        const char* what;
        std::string description;
        long long limit_mb;
    } kCases[] = {
        {"the buffer for the file",
         with(plain, "<CoSimulation", "<!--" + std::string(40 << 20, 'x') + "-->\n  <CoSimulation"),
         48},
        {"a long attribute",
         with(plain, "modelName=", "description=\"" + std::string(24 << 20, 'x') + "\" modelName="),
         60},
        {"a variable's long name", with(plain, "name=\"y\"", "name=\"" + std::string(24 << 20, 'y') + "\""),
         100},
    };
    for (const auto& c : kCases) {
        Folder dir;
        std::ofstream(dir / "modelDescription.xml") << c.description;
        ChildSetup setup;
        setup.address_space = c.limit_mb << 20;
        bool killed = false;
        EXPECT_EQ(wait_at_most(start({QEL_UNIT_DECAY, "--description", dir / "modelDescription.xml",
                                      "--csv", dir / "out.csv"},
                                     dir / "err.txt", setup),
                               60, killed),
                  1)
            << c.what;
        const std::string err = contents(dir / "err.txt");
        EXPECT_NE(err.find("qel_import: cannot read the model description " +
                           dir / "modelDescription.xml" + ": out of memory\n"),
                  std::string::npos)
            << c.what << "\n" << err;
        EXPECT_EQ(err.find("not well-formed"), std::string::npos) << c.what << "\n" << err;
    }
}

}  // namespace
}  // namespace qel_import_test
