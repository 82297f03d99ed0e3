/* The variables of the command line: each found by its name, or by its
 * type and value reference, which is unique only within its type; each
 * type read, written and set with its own functions; what a master may set
 * before initialization. Run mostly on the typed unit (typed_unit.cpp),
 * whose every type counts its references from 0. */
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The rows of `r` as the file holds them, lines broken inside a quoted
 * cell included. */
std::string text_of(const Outcome& r) {
    std::string text;
    for (const std::string& row : r.rows) text += row + "\n";
    return text;
}

/* A run of the typed unit's library with its description and `more`. */
Outcome run_typed(const Folder& dir, const std::vector<std::string>& more,
                  const std::string& library = QEL_TYPED_UNIT) {
    std::vector<std::string> args = typed_library(dir.path(), library);
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
}

/* Without --output: every output but the String, each type as the
 * standard gives it and a reader of the CSV file takes it back. */
TEST(ImporterTool, WritesEveryTypeOfOutputAsItsValue) {
    Folder dir;
    const Outcome r = run_typed(dir, {"--set", "count0=1000000", "--set", "h=2.5"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(text_of(r),
              "time,y,w,nan_out,inf_out,minus_inf_out,h,n,phase,flag\n"
              "0.0,0,-0,nan,inf,-inf,2.5,1000000,1,0\n"
              "0.1,0.1,-0.1,nan,inf,-inf,2.5,1000001,1,0\n"
              "0.2,0.2,-0.2,nan,inf,-inf,2.5,1000002,1,0\n")
        << r.err;
}

/* A String is read with fmi2GetString and set with fmi2SetString, its
 * text quoted where it holds a comma, a quote or a line break, a line
 * feed or a carriage return alone too, which a reader of the CSV file
 * takes for the end of the row (the Real of its number, read instead,
 * wrote 0 and -0). */
TEST(ImporterTool, ReadsAndSetsStringsAsText) {
    const struct {
        const char* set;
        const char* cell;
    } kCases[] = {{"solverType=rk4", "rk4"},
                  {"solverType=rk,4", "\"rk,4\""},
                  {"solverType=a=b \"c\"", "\"a=b \"\"c\"\"\""},
                  {"solverType=two\nlines", "\"two\nlines\""},
                  {"solverType=cr\rend", "\"cr\rend\""},
                  {"solverType=", ""}};
    for (const auto& c : kCases) {
        Folder dir;
        const Outcome r = run_typed(dir, {"--stop-time", "0", "--output", "note", "--output",
                                          "solverType", "--set", c.set});
        EXPECT_EQ(r.exit_code, 0) << c.set << "\n" << r.err;
        EXPECT_EQ(text_of(r), "time,note,solverType\n0.0,\"a \"\"quoted\"\", two-line\ntext\"," +
                                  std::string(c.cell) + "\n")
            << c.set << "\n" << r.err;
    }
    Folder dir;
    const Outcome unset = run_typed(dir, {"--stop-time", "0", "--output", "solverType"});
    EXPECT_EQ(unset.exit_code, 0) << unset.err;
    EXPECT_EQ(text_of(unset), "time,solverType\n0.0,euler\n") << unset.err;
}

/* A unit without the string functions runs, but a String asked of it is
 * refused before it is instantiated, naming the variable and the
 * function it lacks; a unit with the getter alone reads its Strings and
 * refuses to set one (a check of the getter before a setting called the
 * missing setter). */
TEST(ImporterTool, SaysWhenTheUnitHasNoStringFunctions) {
    const struct {
        const char* library;
        std::vector<std::string> args;
        const char* message;
    } kCases[] = {
        {QEL_TYPED_UNIT_WITHOUT_STRINGS, {"--output", "note"},
         "qel_import: cannot read the String variable note: the unit does not export "
         "fmi2GetString"},
        {QEL_TYPED_UNIT_WITHOUT_STRINGS, {"--set", "solverType=rk4"},
         "qel_import: cannot set the String variable solverType: the unit does not export "
         "fmi2SetString"},
        {QEL_TYPED_UNIT_GETTER_ONLY, {"--set", "solverType=rk4"},
         "qel_import: cannot set the String variable solverType: the unit does not export "
         "fmi2SetString"},
    };
    for (const auto& c : kCases) {
        Folder dir;
        const Outcome r = run_typed(dir, c.args, c.library);
        EXPECT_EQ(r.exit_code, 1) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(r.csv_created) << c.message;
    }
    Folder getter_dir;
    const Outcome read = run_typed(getter_dir, {"--stop-time", "0", "--output", "solverType"},
                                   QEL_TYPED_UNIT_GETTER_ONLY);
    EXPECT_EQ(read.exit_code, 0) << read.err;
    EXPECT_EQ(text_of(read), "time,solverType\n0.0,euler\n") << read.err;
    Folder dir;
    const Outcome r = run_typed(dir, {"--stop-time", "0"}, QEL_TYPED_UNIT_WITHOUT_STRINGS);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(text_of(r), "time,y,w,nan_out,inf_out,minus_inf_out,h,n,phase,flag\n"
                          "0.0,0,-0,nan,inf,-inf,1,0,1,0\n");
}

/* Each variable named is the one of its own type: an Integer, a Boolean
 * or a String whose number is a Real output's is written after every
 * output (it was taken for that output and dropped), and a Boolean
 * parameter of such a number is set (it was refused as the output). */
TEST(ImporterTool, FindsEachVariableByItsTypeAndNumber) {
    Folder dir;
    const Outcome r = run_typed(dir, {"--stop-time", "0", "--all-outputs", "--output", "mode",
                                      "--output", "strict", "--output", "solverType", "--output",
                                      "count0", "--set", "strict=1", "--set", "mode=2", "--set",
                                      "count0=7", "--output", "0x0a"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(text_of(r),
              "time,y,w,nan_out,inf_out,minus_inf_out,h,n,phase,flag,mode,strict,solverType,"
              "count0,x\n"
              "0.0,0,-0,nan,inf,-inf,1,7,2,1,2,1,euler,7,0\n")
        << r.err;
}

/* A bare number that names variables of several types is refused, naming
 * them, before the unit is instantiated; one that names variables of one
 * type is theirs. */
TEST(ImporterTool, RefusesANumberThatNamesVariablesOfSeveralTypes) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } kCases[] = {
        {{"--output", "0"},
         "qel_import: the value reference 0 names variables of several types: y (Real), n "
         "(Integer), flag (Boolean), note (String); give the name of the one meant"},
        {{"--output", "0x00"}, "the value reference 0x00 names variables of several types: y (Real)"},
        {{"--set", "1=2"},
         "qel_import: the value reference 1 names variables of several types: w (Real), mode "
         "(Enumeration), strict (Boolean), solverType (String)"},
        {{"--all-outputs", "--output", "2"},
         "the value reference 2 names variables of several types: nan_out (Real), phase "
         "(Enumeration)"},
    };
    for (const auto& c : kCases) {
        Folder dir;
        std::vector<std::string> args = typed_library(dir.path(), QEL_TYPED_UNIT);
        args.insert(args.end(), c.args.begin(), c.args.end());
        ChildSetup setup;
        setup.environment = {{"QEL_TYPED_UNIT_MARK", dir / "instantiated"}};
        const pid_t pid = start(args, dir / "err.txt", setup);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 60, killed), 2) << c.message;
        EXPECT_NE(contents(dir / "err.txt").find(c.message), std::string::npos)
            << contents(dir / "err.txt");
        EXPECT_NE(access((dir / "instantiated").c_str(), F_OK), 0)
            << c.message << ": the unit was instantiated";
    }
    Folder dir;
    const Outcome one_type = run_typed(dir, {"--stop-time", "0", "--output", "5", "--output",
                                             "010", "--set", "6=3"});
    EXPECT_EQ(one_type.exit_code, 0) << one_type.err;
    EXPECT_EQ(text_of(one_type), "time,h,x\n0.0,1,0\n");
}

/* The decay unit's library with a description in which x (14) has an
 * alias, x_alias, and y (16), its output, one that is an output too,
 * y_alias, and one that is not, y_local. */
std::vector<std::string> with_aliases(const Folder& dir) {
    std::ofstream(dir / "aliases.xml")
        << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"d3ca70000000000000000000000000d1\">\n"
           "<CoSimulation modelIdentifier=\"unit_decay\"/>\n<ModelVariables>\n"
           "<ScalarVariable name=\"x\" valueReference=\"14\"><Real/></ScalarVariable>\n"
           "<ScalarVariable name=\"x_alias\" valueReference=\"14\"><Real/></ScalarVariable>\n"
           "<ScalarVariable name=\"y\" valueReference=\"16\" causality=\"output\"><Real/>"
           "</ScalarVariable>\n"
           "<ScalarVariable name=\"y_alias\" valueReference=\"16\" causality=\"output\">"
           "<Real/></ScalarVariable>\n"
           "<ScalarVariable name=\"y_local\" valueReference=\"16\"><Real/></ScalarVariable>\n"
           "</ModelVariables>\n</fmiModelDescription>\n";
    return {QEL_UNIT_DECAY, "--description", dir / "aliases.xml", "--stop-time", "0"};
}

/* Several variables of one type and one number are aliases: the number
 * stands for the first, and each name for itself. */
TEST(ImporterTool, TakesANumberOfAliasesAsTheirFirst) {
    Folder dir;
    std::vector<std::string> args = with_aliases(dir);
    args.insert(args.end(), {"--output", "14", "--output", "x_alias"});
    const Outcome r = run(args);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(text_of(r), "time,x,x_alias\n0.00,1,1\n") << r.err;
}

/* A variable is written once, in the column of the name it was first
 * written by, however often --output names it, by its name or its number
 * (time,h,h,h was written for h, h and 5), and an --output of an output
 * already written, or of an alias of one (y_local of the output y, which
 * --all-outputs writes), adds nothing; nor does the independent variable,
 * by its name or number, whose column is the time's (time,time was
 * written, and read from the unit, which a strict one refuses). Each
 * alias that --output names, and each output the description lists,
 * keeps a column of its own; variables of other types that share its
 * number are others. */
TEST(ImporterTool, WritesEachVariableOnce) {
    Folder dir;
    const struct {
        std::vector<std::string> args;
        const char* rows;
    } kCases[] = {
        {{"--output", "h", "--output", "h", "--output", "5"}, "time,h\n0.0,1\n"},
        {{"--output", "x", "--output", "0x0a", "--output", "y", "--output", "x"},
         "time,x,y\n0.0,0,0\n"},
        {{"--all-outputs", "--output", "h", "--output", "w", "--output", "phase", "--output", "x"},
         "time,y,w,nan_out,inf_out,minus_inf_out,h,n,phase,flag,x\n"
         "0.0,0,-0,nan,inf,-inf,1,0,1,0,0\n"},
        {{"--output", "y", "--output", "n", "--output", "flag", "--output", "note", "--output",
          "y"},
         "time,y,n,flag,note\n0.0,0,0,0,\"a \"\"quoted\"\", two-line\ntext\"\n"},
        {{"--set", "strict=true", "--output", "time", "--output", "y", "--output", "9"},
         "time,y\n0.0,0\n"},
        {{"--set", "strict=true", "--output", "time"}, "time\n0.0\n"},
        {{"--set", "strict=true", "--all-outputs", "--output", "time"},
         "time,y,w,nan_out,inf_out,minus_inf_out,h,n,phase,flag\n"
         "0.0,0,-0,nan,inf,-inf,1,0,1,1\n"},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = {"--stop-time", "0"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = run_typed(dir, args);
        EXPECT_EQ(r.exit_code, 0) << c.rows << r.err;
        EXPECT_EQ(text_of(r), c.rows) << r.err;
    }
    const struct {
        std::vector<std::string> args;
        const char* rows;
    } kAliases[] = {
        {{"--output", "14", "--output", "14", "--output", "x"}, "time,x\n0.00,1\n"},
        {{"--output", "x_alias", "--output", "x", "--output", "14", "--output", "x_alias"},
         "time,x_alias,x\n0.00,1,1\n"},
        {{"--all-outputs", "--output", "y_alias", "--output", "16"}, "time,y,y_alias\n0.00,2,2\n"},
        {{"--all-outputs", "--output", "y_local"}, "time,y,y_alias\n0.00,2,2\n"},
        {{}, "time,y,y_alias\n0.00,2,2\n"},
    };
    for (const auto& c : kAliases) {
        std::vector<std::string> args = with_aliases(dir);
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.exit_code, 0) << c.rows << r.err;
        EXPECT_EQ(text_of(r), c.rows) << r.err;
    }
}

/* A name the description does not have is given its closest names: those
 * within a few edits (a character put in, left out, changed, or two
 * neighbours swapped, letters compared without their case; one edit for
 * a name of up to 7 characters, two up to 11, three beyond), the fewest
 * edits first, names of as many edits in the description's order, three
 * at most. */
TEST(ImporterTool, GivesAMistypedNameTheClosestNamesOfTheDescription) {
    std::string variables;
    unsigned vr = 0;
    for (const char* name : {"mode", "k_after", "speed1", "speed2", "speed3", "speed4",
                             "front_speed_2", "front_speeds"}) {
        variables += std::string("<ScalarVariable name=\"") + name + "\" valueReference=\"" +
                     std::to_string(vr++) + "\"><Real/></ScalarVariable>\n";
    }
    Folder dir;
    std::ofstream(dir / "names.xml")
        << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"d3ca70000000000000000000000000d1\">\n"
           "<CoSimulation modelIdentifier=\"unit_decay\"/>\n<ModelVariables>\n"
        << variables << "</ModelVariables>\n</fmiModelDescription>\n";
    const struct {
        const char* name;
        const char* closest; /* empty where none is close enough */
    } kCases[] = {
        {"modx", "mode"},                               /* one edit, the most for 4 characters */
        {"k_atfer", "k_after"},                         /* two neighbours swapped: one edit */
        {"K_AFTER", "k_after"},                         /* only the case differs */
        {"speed", "speed1, speed2, speed3"},            /* four of one edit: the first three */
        {"front_speed", "front_speeds, front_speed_2"}, /* one edit before two */
        {"sped", ""},                                   /* two edits, too many for 4 */
    };
    for (const auto& c : kCases) {
        const Outcome r =
            run({QEL_UNIT_DECAY, "--description", dir / "names.xml", "--output", c.name});
        EXPECT_EQ(r.exit_code, 2) << c.name << "\n" << r.err;
        const std::string said = "qel_import: unknown variable " + std::string(c.name) +
                                 (*c.closest != '\0'
                                      ? "; the model description's closest names: " +
                                            std::string(c.closest)
                                      : std::string()) +
                                 "\n";
        EXPECT_EQ(r.err.substr(0, said.size()), said) << c.name;
    }
}

/* --output time on a unit whose description lists no variable of that
 * name (the decay unit) is told that the time is the rows' first column
 * already, before any closest names; a --set of it, which asks for no
 * column, is not told so. One that declares time, as its independent
 * variable, writes no column for it (WritesEachVariableOnce). */
TEST(ImporterTool, TellsAnOutputOfTimeThatTheTimeIsTheFirstColumn) {
    Folder dir;
    std::ofstream(dir / "near.xml")
        << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"d3ca70000000000000000000000000d1\">\n"
           "<CoSimulation modelIdentifier=\"unit_decay\"/>\n<ModelVariables>\n"
           "<ScalarVariable name=\"y\" valueReference=\"16\" causality=\"output\"><Real/>"
           "</ScalarVariable>\n"
           "<ScalarVariable name=\"Time\" valueReference=\"14\"><Real/></ScalarVariable>\n"
           "</ModelVariables>\n</fmiModelDescription>\n";
    const struct {
        std::vector<std::string> args;
        const char* said;
    } kCases[] = {
        {{QEL_DECAY_FMU, "--output", "time"},
         "qel_import: unknown variable time: the rows' first column is the time already\n"},
        {{QEL_UNIT_DECAY, "--description", dir / "near.xml", "--output", "time"},
         "qel_import: unknown variable time: the rows' first column is the time already; the "
         "model description's closest names: Time\n"},
        {{QEL_DECAY_FMU, "--set", "time=1"}, "qel_import: unknown variable time\n"},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--stop-time", "0"});
        const Outcome r = run(args);
        EXPECT_EQ(r.exit_code, 2) << c.said << r.err;
        EXPECT_EQ(r.err.substr(0, strlen(c.said)), c.said);
        EXPECT_FALSE(r.csv_created) << c.said;
    }
}

/* A reference the description does not list takes its type from bits 28
 * to 31 as this project's runtime encodes them: a unit library run with
 * its token alone reads the decay unit's Real, Integer and Boolean by
 * number. One whose bits encode no type is refused. */
TEST(ImporterTool, TakesTheTypeOfAnUnlistedReferenceFromItsBits) {
    const Outcome r = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                           "--stop-time", "0", "--output", "16", "--output", "268435467",
                           "--output", "0x20000018", "--set", "268435467=3", "--set",
                           "536870936=1"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(text_of(r), "time,16,268435467,0x20000018\n0.00,2,3,1\n") << r.err;
    const Outcome refused = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                                 "--output", "0x40000000"});
    EXPECT_EQ(refused.exit_code, 2) << refused.err;
    EXPECT_NE(refused.err.find("qel_import: unknown variable 0x40000000: the model description "
                               "does not list this value reference, and its bits 28 to 31 (4) "
                               "encode no type"),
              std::string::npos)
        << refused.err;
}

/* Without a description (a unit library run with --token alone) the
 * variables have no names, and a name is refused saying so, wherever the
 * command line names a variable; a value reference is taken as above. */
TEST(ImporterTool, SaysThatNamesNeedTheDescription) {
    const std::string kNoNames =
        ": a unit library run without --description knows no variable by its name: give its "
        "model description with --description FILE, or the variable's value reference\n";
    const struct {
        std::vector<std::string> args;
        const char* said;
    } kCases[] = {
        {{"--output", "x"}, "qel_import: unknown variable x"},
        /* The time is the first column here too, but whether the unit has
         * a variable of that name is not known. */
        {{"--output", "time"}, "qel_import: unknown variable time"},
        {{"--output", "16", "--set", "x0=2"}, "qel_import: unknown variable x0"},
        {{"--output", "16", "--connect", "u=x"}, "qel_import: connection u=x: unknown variable u"},
        {{"--output", "16", "--connect", "15=2*x"},
         "qel_import: connection 15=2*x: unknown variable x"},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = {QEL_UNIT_DECAY, "--token",
                                         "d3ca70000000000000000000000000d1", "--stop-time", "0"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.exit_code, 2) << c.said << "\n" << r.err;
        const std::string said = c.said + kNoNames;
        EXPECT_EQ(r.err.substr(0, said.size()), said);
        EXPECT_FALSE(r.csv_created) << c.said;
    }
}

/* On another project's unit a number the description does not list names
 * no variable: it is refused before the unit is instantiated, naming it,
 * wherever the command line names a variable (taken as a Real by its
 * bits, it failed in the unit, or read another variable). This project's
 * descriptions name their generation tool, and there the bits give the
 * type: the decay unit reads its x0 (1) and k_after (3) by number. */
TEST(ImporterTool, RefusesANumberAnotherProjectsDescriptionDoesNotList) {
    const std::vector<std::vector<std::string>> kRefused = {
        {"--output", "12"}, {"--output", "0x0C"}, {"--set", "12=1"},
        {"--connect", "12=y"}, {"--connect", "x=y-2*12"}};
    for (const std::vector<std::string>& c : kRefused) {
        Folder dir;
        std::string description = typed_description();
        const std::string x = "name=\"x\" valueReference=\"10\" ";
        description.replace(description.find(x), x.size(), x + "causality=\"input\"");
        std::ofstream(dir / "typed.xml") << description;
        ChildSetup setup;
        setup.environment = {{"QEL_TYPED_UNIT_MARK", dir / "instantiated"}};
        bool killed = false;
        EXPECT_EQ(wait_at_most(start({QEL_TYPED_UNIT, "--description", dir / "typed.xml", c[0],
                                      c[1], "--csv", dir / "out.csv"},
                                     dir / "err.txt", setup),
                               60, killed),
                  2)
            << c[1] << "\n" << contents(dir / "err.txt");
        /* Where a connection's term is the number, it is told that a term
         * is a variable, not a constant. */
        const std::string term =
            c[1] == "x=y-2*12" ? "; a term is a variable's name or value reference, times an "
                                 "optional gain (GAIN*VAR), not a constant"
                               : "";
        EXPECT_NE(contents(dir / "err.txt")
                      .find("unknown variable " + std::string(c[1] == "0x0C" ? "0x0C" : "12") +
                            ": the model description lists no variable of this name or value "
                            "reference" + term + "\n"),
                  std::string::npos)
            << c[1] << "\n" << contents(dir / "err.txt");
        EXPECT_NE(access((dir / "instantiated").c_str(), F_OK), 0)
            << c[1] << ": the unit was instantiated";
        EXPECT_NE(access((dir / "out.csv").c_str(), F_OK), 0) << c[1] << ": a CSV was left";
    }
    for (bool own : {true, false}) {
        Folder dir;
        std::ofstream(dir / "decay.xml")
            << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"d3ca70000000000000000000000000d1\""
            << (own ? " generationTool=\"qel describe_model\"" : "")
            << ">\n<CoSimulation modelIdentifier=\"unit_decay\"/>\n<ModelVariables>\n"
               "<ScalarVariable name=\"y\" valueReference=\"16\" causality=\"output\"><Real/>"
               "</ScalarVariable>\n</ModelVariables>\n</fmiModelDescription>\n";
        const Outcome r = run({QEL_UNIT_DECAY, "--description", dir / "decay.xml", "--stop-time",
                               "0", "--output", "1", "--output", "3"});
        if (own) {
            EXPECT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(text_of(r), "time,1,3\n0.00,1,2\n") << r.err;
        } else {
            EXPECT_EQ(r.exit_code, 2) << r.err;
            EXPECT_NE(r.err.find("qel_import: unknown variable 1: the model description lists no "
                                 "variable"),
                      std::string::npos)
                << r.err;
        }
    }
}

/* A value reference of the command line beyond 32 bits is no value
 * reference: taken modulo 2^32, 4294967310 wrote x's column (14) and
 * 4294967311=0.5 set u (15). */
TEST(ImporterTool, RefusesAValueReferenceBeyond32Bits) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--output", "4294967310"}, {"--output", "0x10000000E"},
          {"--output", "18446744073709551630"}, {"--set", "4294967311=0.5"},
          {"--connect", "u=4294967310"}}) {
        const Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", args[0], args[1]});
        EXPECT_EQ(r.exit_code, 2) << args[1] << "\n" << r.err;
        EXPECT_NE(r.err.find(": no variable has this name, and as a value reference it lies "
                             "beyond 32 bits (at most 4294967295)"),
                  std::string::npos)
            << args[1] << "\n" << r.err;
        EXPECT_FALSE(r.csv_created) << args[1];
    }
    const Outcome top = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                             "--stop-time", "0", "--output", "0xFFFFFFFF"});
    EXPECT_EQ(top.exit_code, 2) << top.err;
    EXPECT_NE(top.err.find("unknown variable 0xFFFFFFFF: the model description does not list"),
              std::string::npos)
        << "4294967295 is a value reference, of no type\n" << top.err;
    /* No number at all, and so no variable of this description. */
    for (const char* spec : {"-1", "+14", "1e1", "14.0", "0x", "0x-1", " 14", "14 ", "0b1"}) {
        const Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0", "--output", spec});
        EXPECT_EQ(r.exit_code, 2) << spec << "\n" << r.err;
        EXPECT_NE(r.err.find("qel_import: unknown variable " + std::string(spec) + "\n"),
                  std::string::npos)
            << spec << "\n" << r.err;
    }
    /* The largest Real reference of the runtime's encoding is one the
     * command line takes: the unit has none, and says so. */
    const Outcome largest = run({QEL_DECAY_FMU, "--stop-time", "0", "--output", "268435455"});
    EXPECT_EQ(largest.exit_code, 1) << largest.err;
    EXPECT_NE(largest.err.find("qel_import: cannot read 268435455 from the unit"), std::string::npos)
        << largest.err;
}

/* An Enumeration takes the value of one of its type's items, or where it
 * declares a min or a max, a whole number within them (a side it leaves
 * open bounded by its items); any other is refused before the unit is
 * instantiated, naming the items or the bounds (mode=3 reached the unit,
 * which has no item of that value). Without its type no value is known
 * to be one. */
TEST(ImporterTool, SetsAnEnumerationOnlyToAValueItTakes) {
    const std::string own = "<Enumeration declaredType=\"Mode\" start=\"1\"/>";
    const struct {
        const char* element; /* mode's type element, where not its own */
        const char* setting;
        const char* refused; /* the message, or null where it is taken */
    } kCases[] = {
        /* The first item too, and the last. */
        {nullptr, "mode=1", nullptr},
        {nullptr, "mode=2", nullptr},
        {nullptr, "mode=3",
         "cannot set mode to 3: an Enumeration variable of type Mode takes the value of one of "
         "its items: 1 (one), 2 (two)"},
        {nullptr, "mode=0", "cannot set mode to 0: an Enumeration variable of type Mode"},
        /* An item's name in place of its value: the items, with their
         * values (it was told of whole numbers from -2147483648 on). Its
         * name is told so as the description writes it, blanks around
         * it passed over as around a number; another text, inf and nan
         * too, is told only the items. */
        {nullptr, "mode=two",
         "cannot set mode to two: an Enumeration variable of type Mode takes the value of one of "
         "its items, as a whole number, not its name: 1 (one), 2 (two)\n"},
        {nullptr, "mode= two ",
         "cannot set mode to  two : an Enumeration variable of type Mode takes the value of one "
         "of its items, as a whole number, not its name: 1 (one), 2 (two)\n"},
        {nullptr, "mode=three", "cannot set mode to three: an Enumeration variable of type Mode "
                                "takes the value of one of its items: 1 (one), 2 (two)\n"},
        {nullptr, "mode=Two", "cannot set mode to Two: an Enumeration variable of type Mode "
                              "takes the value of one of its items: 1 (one), 2 (two)\n"},
        {nullptr, "mode=inf", "cannot set mode to inf: an Enumeration variable of type Mode "
                              "takes the value of one of its items: 1 (one), 2 (two)\n"},
        {nullptr, "mode=nan", "cannot set mode to nan: an Enumeration variable of type Mode "
                              "takes the value of one of its items: 1 (one), 2 (two)\n"},
        {nullptr, "mode=", "cannot set mode to nothing: an Enumeration variable of type Mode "
                           "takes the value of one of its items: 1 (one), 2 (two)\n"},
        /* A number that is not whole is told as an Integer is. */
        {nullptr, "mode=1.5",
         "cannot set mode to 1.5: an Enumeration variable takes a whole number from -2147483648 "
         "to 2147483647\n"},
        {"<Enumeration declaredType=\"Mode\" min=\"0\" max=\" +3 \"/>", "mode=3", nullptr},
        {"<Enumeration declaredType=\"Mode\" min=\"0\" max=\" +3 \"/>", "mode=4",
         "cannot set mode to 4: the Enumeration variable takes a whole number from 0 to 3 (its "
         "min and max)"},
        {"<Enumeration declaredType=\"Mode\" min=\"0\" max=\" +3 \"/>", "mode=two",
         "cannot set mode to two: the Enumeration variable takes a whole number from 0 to 3 (its "
         "min and max)"},
        {"<Enumeration declaredType=\"Mode\" min=\"0\" max=\" +3 \"/>", "mode=-inf",
         "cannot set mode to -inf: the Enumeration variable takes a whole number from 0 to 3 (its "
         "min and max)\n"},
        {"<Enumeration declaredType=\"Mode\" min=\"-2147483648\"/>", "mode=-2147483648", nullptr},
        {"<Enumeration declaredType=\"Mode\" min=\"-2147483648\"/>", "mode=3",
         "cannot set mode to 3: the Enumeration variable takes a whole number from -2147483648 "
         "to 2 (its min)"},
        {"<Enumeration declaredType=\"Mode\" max=\"5\"/>", "mode=0",
         "cannot set mode to 0: the Enumeration variable takes a whole number from 1 to 5 (its "
         "max)"},
        {"<Enumeration start=\"1\"/>", "mode=1",
         "cannot set mode to 1: the Enumeration variable declares no type (declaredType), and so "
         "no values it takes"},
        {"<Enumeration declaredType=\"Gear\" start=\"1\"/>", "mode=1",
         "cannot set mode to 1: the Enumeration variable's type Gear is no Enumeration type with "
         "items in the description"},
    };
    for (const auto& c : kCases) {
        Folder dir;
        std::string description = typed_description();
        if (c.element != nullptr) description.replace(description.find(own), own.size(), c.element);
        std::ofstream(dir / "typed.xml") << description;
        ChildSetup setup;
        setup.environment = {{"QEL_TYPED_UNIT_MARK", dir / "instantiated"}};
        bool killed = false;
        const int exit_code = wait_at_most(
            start({QEL_TYPED_UNIT, "--description", dir / "typed.xml", "--stop-time", "0", "--set",
                   c.setting, "--output", "mode", "--csv", dir / "out.csv"},
                  dir / "err.txt", setup),
            60, killed);
        const std::string err = contents(dir / "err.txt");
        if (c.refused == nullptr) {
            EXPECT_EQ(exit_code, 0) << c.setting << "\n" << err;
            const std::string value = std::string(c.setting).substr(5);
            EXPECT_EQ(contents(dir / "out.csv"), "time,mode\n0.0," + value + "\n") << c.setting;
            continue;
        }
        EXPECT_EQ(exit_code, 2) << c.setting << "\n" << err;
        EXPECT_NE(err.find("qel_import: " + std::string(c.refused)), std::string::npos)
            << c.setting << "\n" << err;
        EXPECT_NE(access((dir / "instantiated").c_str(), F_OK), 0)
            << c.setting << ": the unit was instantiated";
    }
}

/* A variable the unit stops giving fails the run at the row that reads
 * it, naming it and the time; the rows before it stay. */
TEST(ImporterTool, NamesTheVariableTheUnitDoesNotGive) {
    Folder dir;
    const Outcome r = run_typed(dir, {"--output", "y", "--output", "late"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("qel_import: cannot read late from the unit at t = 0.1\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(text_of(r), "time,y,late\n0.0,0,0\n");
}

/* What a master may set before initialization: a variable that is not a
 * constant whose initial is exact or approx (given, or by default from
 * its causality and variability), and an input. The rest is refused
 * before the unit is instantiated, saying why; what the unit itself
 * refuses fails the run as before. */
TEST(ImporterTool, SetsWhatAMasterMaySetBeforeInitialization) {
    const struct {
        const char* setting;
        const char* output;
        const char* cell;
    } kTaken[] = {
        {"h=2", "h", "2"},            /* an output whose initial is exact */
        {"gain=3", "gain", "3"},      /* a parameter, exact by default */
        {"mode=2", "mode", "2"},      /* an Enumeration parameter */
        {"count0=-5", "n", "-5"},     /* an Integer parameter */
        {"strict=1", "flag", "1"},    /* a Boolean parameter */
        {"solverType=x", "solverType", "x"},
    };
    for (const auto& c : kTaken) {
        Folder dir;
        const Outcome r =
            run_typed(dir, {"--stop-time", "0", "--set", c.setting, "--output", c.output});
        EXPECT_EQ(r.exit_code, 0) << c.setting << "\n" << r.err;
        EXPECT_EQ(text_of(r), "time," + std::string(c.output) + "\n0.0," + c.cell + "\n")
            << c.setting;
    }
    const struct {
        const char* setting;
        const char* message;
    } kRefused[] = {
        {"limit=1", "cannot set limit: it is a constant"},
        {"time=1", "cannot set time: it is the independent variable, the time the unit advances"},
        {"twice_gain=1",
         "cannot set twice_gain: it is a calculated parameter, computed by the unit from others "
         "(initial=\"calculated\")"},
        {"y=1", "cannot set y: it is an output, computed by the unit (initial=\"calculated\")"},
        {"n=1", "cannot set n: it is an output, computed by the unit (initial=\"calculated\")"},
        {"note=a", "cannot set note: it is an output, computed by the unit"},
        {"x=1", "cannot set x: the unit computes it (initial=\"calculated\")"},
        {"010=1", "cannot set x: the unit computes it"},
    };
    for (const auto& c : kRefused) {
        Folder dir;
        std::vector<std::string> args = typed_library(dir.path(), QEL_TYPED_UNIT);
        args.insert(args.end(), {"--set", c.setting, "--csv", dir / "out.csv"});
        ChildSetup setup;
        setup.environment = {{"QEL_TYPED_UNIT_MARK", dir / "instantiated"}};
        bool killed = false;
        EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 2) << c.setting;
        EXPECT_NE(contents(dir / "err.txt").find("qel_import: " + std::string(c.message)),
                  std::string::npos)
            << c.setting << "\n" << contents(dir / "err.txt");
        EXPECT_NE(access((dir / "instantiated").c_str(), F_OK), 0)
            << c.setting << ": the unit was instantiated";
        EXPECT_NE(access((dir / "out.csv").c_str(), F_OK), 0) << c.setting << ": a CSV was left";
    }
    /* Declared approx, a calculated parameter may be set: this unit
     * refuses it, and the run fails as the unit says. */
    Folder dir;
    std::ofstream(dir / "approx.xml")
        << typed_description().replace(typed_description().find("\"calculatedParameter\""), 21,
                                       "\"calculatedParameter\" initial=\"approx\"");
    const Outcome r = run({QEL_TYPED_UNIT, "--description", dir / "approx.xml", "--set",
                           "twice_gain=1"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("fmi2SetReal: no variable of its type has value reference 7"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("qel_import: setting twice_gain failed"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace qel_import_test
