/* The importer's options and settings: the outputs it writes, the
 * default experiment, values set before initialization, a unit library's
 * token, what it refuses on the command line and why, and its progress. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <math.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

TEST(ImporterTool, RunsAnArchiveAndWritesTheOutputs) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "14", "--output",
                 "_cs_step_size"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 12u) << r.err;
    EXPECT_EQ(r.rows[0], "time,x,_cs_step_size") << "columns are headed by the variables' names";
    EXPECT_EQ(numbers(r.rows[1]), (std::vector<double>{0.0, 1.0, 0.1}));
    const std::vector<double> last = numbers(r.rows.back());
    ASSERT_GE(last.size(), 2u) << "the last row: " << r.rows.back() << "\n" << r.err;
    EXPECT_EQ(last[0], 1.0);
    EXPECT_NEAR(last[1], exp(-0.3) * exp(-2.0 * 0.7), 1e-5);
}

TEST(ImporterTool, WritesEveryOutputWhenNoneIsChosen) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.2", "--step", "0.1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 4u) << r.err;
    EXPECT_EQ(r.rows[0], "time,y");
    EXPECT_EQ(numbers(r.rows[1]), (std::vector<double>{0.0, 2.0}));
}

/* The archive's description proposes 0 to 1 s in steps of 0.01 s; an
 * option given overrides its part alone. */
TEST(ImporterTool, RunsTheDefaultExperimentOfTheDescription) {
    Outcome r = run({QEL_DECAY_FMU, "--output", "x"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 102u) << r.err;
    const std::vector<double> first = numbers(r.rows[1]);
    const std::vector<double> last = numbers(r.rows.back());
    ASSERT_GE(first.size(), 1u) << "the first row: " << r.rows[1] << "\n" << r.err;
    ASSERT_GE(last.size(), 1u) << "the last row: " << r.rows.back() << "\n" << r.err;
    EXPECT_EQ(first[0], 0.0);
    EXPECT_EQ(last[0], 1.0);
    Outcome shorter = run({QEL_DECAY_FMU, "--output", "x", "--stop-time", "0.5"});
    ASSERT_EQ(shorter.exit_code, 0) << shorter.err;
    EXPECT_EQ(shorter.rows.size(), 52u);
}

TEST(ImporterTool, AllOutputsComeFirstWithTheChosenVariablesAfterThem) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--all-outputs", "--output", "x",
                     "--output", "y"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_GE(r.rows.size(), 1u) << "no header\n" << r.err;
    EXPECT_EQ(r.rows[0], "time,y,x");
}

TEST(ImporterTool, SetsValuesBeforeInitialization) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "14", "--set",
                 "_cs_solver=1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_GE(r.rows.size(), 2u) << "no row after the header\n" << r.err;
    const std::vector<double> last = numbers(r.rows.back());
    ASSERT_GE(last.size(), 2u) << "the last row: " << r.rows.back() << "\n" << r.err;
    EXPECT_NEAR(last[1], pow(0.9, 3) * pow(0.8, 7), 1e-12);
}

/* An Integer takes a whole number within 32 bits, a Boolean 0 or 1 (also
 * written false or true, as a description writes its start), a Real a
 * finite number: any other value is a command line that cannot be read,
 * refused before the unit is instantiated, naming the variable and the
 * value as given (a plain cast wrote 1e10 as -2147483648 and 2.9 as 2, and
 * a Boolean took 0.5 as true). The values at the edges reach the unit
 * exactly. */
TEST(ImporterTool, SetsIntegersAndBooleansOnlyToValuesTheyCanTake) {
    const struct {
        const char* setting;
        const char* message;
    } kRefused[] = {
        {"flips=1e10", "cannot set flips to 1e10: an Integer variable takes a whole number from "
                       "-2147483648 to 2147483647"},
        {"flips=2147483648", "cannot set flips to 2147483648: an Integer variable"},
        {"flips=-2147483649", "cannot set flips to -2147483649: an Integer variable"},
        {"flips=-1e308", "cannot set flips to -1e308: an Integer variable"},
        {"flips=2.9", "cannot set flips to 2.9: an Integer variable"},
        {"_log_level=1e10", "cannot set _log_level to 1e10: an Integer variable"},
        {"268435467=0.5", "cannot set flips to 0.5: an Integer variable"},
        {"_cs_solver=1.5", "cannot set _cs_solver to 1.5: an Enumeration variable takes a whole "
                           "number from -2147483648 to 2147483647"},
        {"b=0.5", "cannot set b to 0.5: a Boolean variable takes true or 1, false or 0"},
        {"b=2", "cannot set b to 2: a Boolean variable"},
        {"b=-1", "cannot set b to -1: a Boolean variable"},
        {"b=True", "cannot set b to True: a Boolean variable takes true or 1, false or 0"},
        {"b=yes", "cannot set b to yes: a Boolean variable"},
        {"b=nan", "cannot set b to nan: a Boolean variable"},
        {"flips=abc", "cannot set flips to abc: an Integer variable takes a whole number"},
        {"flips=inf", "cannot set flips to inf: an Integer variable"},
        {"flips=", "cannot set flips to nothing: an Integer variable"},
        {"k=abc", "cannot set k to abc: a Real variable takes a finite number\n"},
        {"k=nan", "cannot set k to nan: a Real variable takes a finite number"},
        {"k=-inf", "cannot set k to -inf: a Real variable takes a finite number"},
        {"k=1,5", "cannot set k to 1,5: a Real variable takes a finite number, written with a "
                  "decimal point (0.5), not a comma\n"},
        {"k=true", "cannot set k to true: a Real variable takes a finite number"},
        {"flips=false", "cannot set flips to false: an Integer variable"},
    };
    for (const auto& c : kRefused) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--set", c.setting});
        EXPECT_EQ(r.exit_code, 2) << c.setting;
        EXPECT_NE(r.err.find("qel_import: " + std::string(c.message)), std::string::npos)
            << c.setting << "\n" << r.err;
        EXPECT_EQ(r.err.find("QELRuntime"), std::string::npos) << "the unit was instantiated\n"
                                                               << r.err;
        EXPECT_FALSE(r.csv_created) << c.setting;
    }
    /* m, an Integer input the model ignores, takes the top value, which
     * flips, a count of events, cannot run with. */
    const struct {
        const char *flips, *b, *m;
        std::vector<double> row;
    } kTaken[] = {{"3", "1", "2147483647", {3, 1, 2147483647.0}},
                  {"-2147483648", "0", "-2147483648", {-2147483648.0, 0, -2147483648.0}},
                  {"1e0", "1.0", "2.147483647e9", {1, 1, 2147483647.0}},
                  {"-0", "0e5", "-0", {0, 0, 0}},
                  {"7", "true", "1", {7, 1, 1}},
                  {"7", " true\t", "1", {7, 1, 1}},
                  {"7", "false", "1", {7, 0, 1}}};
    for (const auto& c : kTaken) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--step", "0.1", "--output", "flips",
                         "--output", "b", "--output", "m", "--set", std::string("flips=") + c.flips,
                         "--set", std::string("b=") + c.b, "--set", std::string("m=") + c.m});
        ASSERT_EQ(r.exit_code, 0) << c.flips << ", " << c.b << ", " << c.m << "\n" << r.err;
        if (r.rows.size() != 3u) {
            ADD_FAILURE() << c.flips << ", " << c.b << ", " << c.m << ": " << r.rows.size()
                          << " rows, not 3\n" << r.err;
            continue;
        }
        const std::vector<double> last = numbers(r.rows.back());
        if (last.empty()) {
            ADD_FAILURE() << c.flips << ", " << c.b << ", " << c.m
                          << ": the last row has no cell\n" << r.err;
            continue;
        }
        EXPECT_EQ(std::vector<double>(last.begin() + 1, last.end()), c.row)
            << c.flips << ", " << c.b << ", " << c.m;
    }
}

TEST(ImporterTool, RefusesToSetAnOutput) {
    for (const char* setting : {"y=3", "16=3"}) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--set", setting});
        EXPECT_EQ(r.exit_code, 2) << setting;
        EXPECT_NE(r.err.find("cannot set y: it is an output, computed by the unit"),
                  std::string::npos)
            << setting << "\n" << r.err;
        EXPECT_FALSE(r.csv_created) << setting;
    }
}

/* A unit library run without a token has none to be instantiated with: a
 * command line that cannot run, exit status 2. */
TEST(ImporterTool, UnitLibraryNeedsItsToken) {
    Outcome r = run({QEL_UNIT_DECAY, "--stop-time", "0.5", "--output", "16"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("needs --token or --description"), std::string::npos);
    r = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1", "--stop-time", "0.5",
             "--output", "16"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_GE(r.rows.size(), 2u) << "no row after the header\n" << r.err;
    const std::vector<double> last = numbers(r.rows.back());
    ASSERT_GE(last.size(), 2u) << "the last row: " << r.rows.back() << "\n" << r.err;
    EXPECT_NEAR(last[1], 2 * exp(-0.3) * exp(-0.4), 1e-5);
}

TEST(ImporterTool, FailureIsReportedWithTheUnitsMessages) {
    Outcome r = run({QEL_UNIT_DECAY, "--token", "00000000000000000000000000000000", "--output", "16"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("The model and the description file are not consistent"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("qel_import: instantiation failed"), std::string::npos);
}

/* A unit made to be loaded into a Python process leaves the Python
 * runtime's symbols to that process: where its library cannot be loaded
 * for want of one (_Py... or Py...), the failure says so and how to run
 * it, with that runtime preloaded; a symbol of no runtime's is named
 * alone. */
TEST(ImporterTool, SaysHowToRunAUnitThatWantsThePythonRuntime) {
    const std::string remedy =
        ": the unit expects the Python runtime in the process that loads it, as a unit made to "
        "be loaded into Python does; run it with the libpython it was built for preloaded, e.g. "
        "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/libpython3.11.so.1.0 qel_import ...\n";
    const struct {
        const char* library;
        const char* symbol;
        bool python;
    } kCases[] = {{QEL_WANTING_PY_NONE, "_Py_NoneStruct", true},
                  {QEL_WANTING_PY_EXC, "PyExc_TypeError", true},
                  {QEL_WANTING_ABSENT, "qel_absent_symbol", false}};
    for (const auto& c : kCases) {
        const Outcome r = run({c.library, "--token", "t", "--output", "0"});
        EXPECT_EQ(r.exit_code, 1) << c.symbol << "\n" << r.err;
        const std::string failure = "qel_import: cannot load the unit: " + std::string(c.library) +
                                    ": undefined symbol: " + c.symbol;
        EXPECT_NE(r.err.find(failure + (c.python ? remedy : "\n")), std::string::npos)
            << c.symbol << "\n" << r.err;
        EXPECT_FALSE(r.csv_created) << c.symbol;
    }
}

/* A value reference is a decimal number, leading zeros and all (014 is
 * x's 14, not the octal 12), or a hexadecimal one written 0x. */
TEST(ImporterTool, ReadsValueReferencesAsDecimalNumbers) {
    const Outcome named = run({QEL_DECAY_FMU, "--stop-time", "0.2", "--step", "0.1", "--output", "x",
                               "--output", "y", "--set", "u=0.5"});
    ASSERT_EQ(named.exit_code, 0) << named.err;
    ASSERT_GE(named.rows.size(), 1u) << named.err;
    EXPECT_EQ(named.rows[0], "time,x,y");
    for (const std::vector<std::string>& references :
         {std::vector<std::string>{"014", "016", "015"}, {"0x0E", "0x10", "0x0f"}}) {
        const Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.2", "--step", "0.1", "--output",
                               references[0], "--output", references[1], "--set",
                               references[2] + "=0.5"});
        EXPECT_EQ(r.exit_code, 0) << references[0] << "\n" << r.err;
        EXPECT_EQ(r.rows, named.rows) << references[0];
    }
}

TEST(ImporterTool, RefusesBadArguments) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {QEL_DECAY_FMU, "--step", "0"},
          {QEL_DECAY_FMU, "--stop-time", "ten"}, {QEL_DECAY_FMU, "--frobnicate", "1"},
          {QEL_DECAY_FMU, "--start-time", "2", "--stop-time", "1"},
          {QEL_DECAY_FMU, "--tolerance", "small"}}) {
        Outcome r = run(args);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_FALSE(r.csv_created) << r.err;
    }
}

/* Every command line that cannot be read or resolved exits with 2, naming
 * what it cannot read, before the unit is instantiated: an option it does
 * not know (a short one was taken for a second unit, a last one for an
 * option without its value), a variable the unit does not have, a run of a
 * unit library that would write the time alone. */
TEST(ImporterTool, ExitsWith2ForEveryCommandLineItCannotRead) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } kCases[] = {
        {{"-v", QEL_DECAY_FMU}, "qel_import: unknown option -v\n"},
        {{QEL_DECAY_FMU, "--bogus"}, "qel_import: unknown option --bogus\n"},
        {{QEL_DECAY_FMU, "--bogus", "1"}, "qel_import: unknown option --bogus\n"},
        {{QEL_DECAY_FMU, "--stop-time"}, "qel_import: option --stop-time needs a value"},
        {{QEL_DECAY_FMU, "--progress=1"}, "qel_import: option --progress takes no value\n"},
        {{QEL_DECAY_FMU, "--start-time", "5", "--stop-time", "1"},
         "qel_import: the stop time must not lie before the start time\n"},
        {{QEL_DECAY_FMU, QEL_DECAY_FMU}, "qel_import: more than one unit given"},
        {{QEL_DECAY_FMU, "--output", "no_such_variable"},
         "qel_import: unknown variable no_such_variable\n"},
        /* An empty name (a script's unset variable) is said to be one,
         * not looked for ("unknown variable ; the model description's
         * closest names: ..."). */
        {{QEL_DECAY_FMU, "--output="},
         "qel_import: option --output needs a variable's name or value reference, got an empty "
         "one\n"},
        {{QEL_DECAY_FMU, "--output", ""}, "qel_import: option --output needs a variable's name"},
        {{QEL_DECAY_FMU, "--set", "no_such_variable=1"},
         "qel_import: unknown variable no_such_variable\n"},
        /* A mistyped name is given the closest names the description has,
         * of the fewest edits. */
        {{QEL_DECAY_FMU, "--set", "_cs_solvr=1"},
         "qel_import: unknown variable _cs_solvr; the model description's closest names: "
         "_cs_solver\n"},
        {{QEL_DECAY_FMU, "--output", "_CS_step_sise"},
         "qel_import: unknown variable _CS_step_sise; the model description's closest names: "
         "_cs_step_size\n"},
        {{QEL_DECAY_FMU, "--set", "k"}, "qel_import: a setting must read NAME=VALUE: k"},
        {{QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1"},
         "qel_import: a unit library run without --description has no outputs to write: give "
         "its model description with --description FILE, or variables with --output"},
        {{QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1", "--all-outputs"},
         "without --description has no outputs to write"},
        {{QEL_DECAY_FMU, "--set", "k=0,5"},
         "qel_import: cannot set k to 0,5: a Real variable takes a finite number, written with a "
         "decimal point (0.5), not a comma\n"},
        {{QEL_DECAY_FMU, "--connect", "k=x"},
         "qel_import: connection k=x: k is not an input of the unit\n"},
        {{QEL_DECAY_FMU, "--start-time", "30"},
         "qel_import: the stop time 1 (from the model description's default experiment) lies "
         "before the start time 30: give --stop-time\n"},
        {{QEL_UNIT_DECAY, "--output", "16"},
         "qel_import: a unit library needs --token or --description\n"},
        /* After -- every argument is the unit. */
        {{"--", QEL_DECAY_FMU, "--stop-time", "0"},
         "qel_import: more than one unit given: " QEL_DECAY_FMU " and --stop-time\n"},
        {{QEL_DECAY_FMU, "--", QEL_DECAY_FMU},
         "qel_import: more than one unit given: " QEL_DECAY_FMU " and " QEL_DECAY_FMU "\n"},
        {{"--"}, "qel_import: no unit given\n"},
    };
    const std::string pointer = "Try 'qel_import --help' for more information.\n";
    for (const auto& c : kCases) {
        Folder dir;
        std::vector<std::string> args = {"--csv", dir / "out.csv"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string err;
        EXPECT_EQ(run_plain(args, err), 2) << c.message << "\n" << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(err.find("QELRuntime"), std::string::npos) << "the unit was instantiated\n" << err;
        EXPECT_TRUE(entries(dir.path()).empty()) << c.message << ": a CSV was left";
        /* The error stays in view, the usage left to --help, which its
         * last line points to, once. */
        EXPECT_EQ(err.find("usage:"), std::string::npos) << err;
        EXPECT_EQ(err.find(pointer), err.size() - pointer.size()) << c.message << "\n" << err;
        EXPECT_EQ(err.find("Try "), err.rfind("Try ")) << err;
    }
}

/* An option's value may follow it after '=', as getopt_long and argparse
 * read it ("--stop-time=0.2" was an unknown option); a command line it
 * cannot read says so in one line and points to --help, which prints the
 * usage, and --version prints the version. */
TEST(ImporterTool, ReadsItsCommandLineAsUnixToolsDo) {
    Folder dir;
    std::string err;
    EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--stop-time", "0.2", "--step", "0.1", "--output", "x",
                         "--set", "_cs_solver=1", "--csv", dir / "apart.csv"},
                        err),
              0)
        << err;
    EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--stop-time=0.2", "--step=0.1", "--output=x",
                         "--set=_cs_solver=1", "--csv=" + dir / "joined.csv"},
                        err),
              0)
        << err;
    EXPECT_EQ(contents(dir / "joined.csv"), contents(dir / "apart.csv"));
    /* "--" ends the options, as getopt reads it (it was "unknown option
     * --"): before the unit alone, or after options; then a unit whose
     * name begins with '-' is one, whole also where it holds '=', and
     * --help is a unit's name. */
    {
        const int rows = open((dir / "alone.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ChildSetup to_file;
        to_file.out = rows;
        bool killed = false;
        EXPECT_EQ(wait_at_most(start({"--", QEL_DECAY_FMU}, dir / "err.txt", to_file), 60, killed),
                  0)
            << contents(dir / "err.txt");
        close(rows);
        EXPECT_EQ(contents(dir / "alone.csv").rfind("time,y\n0.00,2\n", 0), 0u)
            << contents(dir / "alone.csv");
    }
    EXPECT_EQ(run_plain({"--stop-time=0.2", "--step=0.1", "--output=x", "--set=_cs_solver=1",
                         "--csv=" + dir / "ended.csv", "--", QEL_DECAY_FMU},
                        err),
              0)
        << err;
    EXPECT_EQ(contents(dir / "ended.csv"), contents(dir / "apart.csv"));
    for (const char* unit : {"-unit.fmu", "--case=1.fmu"}) {
        std::ofstream(dir / unit, std::ios::binary) << contents(QEL_DECAY_FMU);
        ChildSetup in_dir;
        in_dir.cwd = dir.path();
        bool killed = false;
        unlink((dir / "dashed.csv").c_str());
        EXPECT_EQ(wait_at_most(start({"--csv", dir / "dashed.csv", "--stop-time", "0.2", "--step",
                                      "0.1", "--output", "x", "--set", "_cs_solver=1", "--", unit},
                                     dir / "err.txt", in_dir),
                               60, killed),
                  0)
            << unit << "\n" << contents(dir / "err.txt");
        EXPECT_EQ(contents(dir / "dashed.csv"), contents(dir / "apart.csv")) << unit;
    }
    EXPECT_EQ(run_plain({"--csv", dir / "help.csv", "--", "--help"}, err), 1) << err;
    EXPECT_EQ(err, "qel_import: cannot read the unit --help: No such file or directory\n");
    EXPECT_EQ(contents(dir / "joined.csv").rfind("time,x\n0.0,1\n0.1,0.9\n", 0), 0u)
        << contents(dir / "joined.csv");

    EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--bogus"}, err), 2);
    EXPECT_EQ(err, "qel_import: unknown option --bogus\n"
                   "Try 'qel_import --help' for more information.\n");

    const int out = open((dir / "usage.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildSetup setup;
    setup.out = out;
    bool killed = false;
    for (const char* asked : {"--help", "-h"}) {
        EXPECT_EQ(wait_at_most(start({asked}, dir / "err.txt", setup), 60, killed), 0) << asked;
    }
    EXPECT_EQ(wait_at_most(start({"--version"}, dir / "err.txt", setup), 60, killed), 0);
    close(out);
    const std::string printed = contents(dir / "usage.txt");
    EXPECT_EQ(printed.rfind("usage: qel_import [options] UNIT\n", 0), 0u) << printed;
    EXPECT_NE(printed.find("  --version "), std::string::npos) << printed;
    const std::string version = printed.substr(printed.rfind("qel_import "));
    EXPECT_TRUE(std::regex_match(version, std::regex("qel_import [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version;
}

/* A number beyond the range of a double is said to be one, in every
 * option that reads a number (a tolerance of 1e400 reached the unit as
 * inf), and so is one not 0 that a double would take as 0 (x0=1e-400 was
 * set to 0); a setting without a name is said to have none. */
TEST(ImporterTool, SaysWhyANumberOrASettingIsRefused) {
    const struct {
        std::vector<std::string> args;
        int exit_code;
        const char* message;
    } kCases[] = {
        {{"--stop-time", "1e400"}, 2,
         "qel_import: option --stop-time got 1e400, a number beyond the range of a double (at "
         "most 1.7976931348623157e+308 in magnitude)"},
        {{"--start-time", "-1e999"}, 2,
         "qel_import: option --start-time got -1e999, a number beyond"},
        {{"--set", "x0=1e400"}, 2,
         "qel_import: cannot set x0 to 1e400, a number beyond the range of a double (at most "
         "1.7976931348623157e+308 in magnitude)"},
        {{"--tolerance", "1e400"}, 2,
         "qel_import: option --tolerance got 1e400, a number beyond the range of a double"},
        {{"--set", "x0=1e-400"}, 2,
         "qel_import: cannot set x0 to 1e-400, a number too close to 0 for a double, which would "
         "take it as 0 (at least 4.9406564584124654e-324 in magnitude, or 0 itself)"},
        {{"--set", "x0=-2e-324"}, 2, "qel_import: cannot set x0 to -2e-324, a number too close"},
        {{"--step", "1e-400"}, 2,
         "qel_import: option --step got 1e-400, a number too close to 0 for a double, which "
         "would take it as 0"},
        {{"--start-time", "-1e-400"}, 2,
         "qel_import: option --start-time got -1e-400, a number too close"},
        {{"--stop-time", "1e-999"}, 2,
         "qel_import: option --stop-time got 1e-999, a number too close"},
        {{"--tolerance", "1e-400"}, 2,
         "qel_import: option --tolerance got 1e-400, a number too close"},
        {{"--set", "=3"}, 2,
         "qel_import: the setting =3 has no name: a setting must read NAME=VALUE"},
        {{"--set", "x0=ten"}, 2, "qel_import: cannot set x0 to ten: a Real variable takes a finite number"},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = run(args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(r.csv_created) << c.message;
    }
    /* A subnormal number is one a double holds, and 0 written small is 0. */
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--step", "0.1", "--output", "x", "--set",
                     "x0=1e-310", "--start-time", "0e-400"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 3u) << r.err;
    EXPECT_EQ(numbers(r.rows[1]), (std::vector<double>{0.0, 1e-310}));
}

/* Blanks around a number are passed over alike, before it and after it,
 * wherever the command line gives one: 'k=0.5 ' was refused where
 * 'k= 0.5' was taken. */
TEST(ImporterTool, ReadsANumberWithBlanksAroundItAsTheNumber) {
    const std::vector<std::string> plain = {QEL_DECAY_FMU, "--stop-time", "0.2", "--step",
                                            "0.1", "--set", "k=0.5", "--set", "flips=2",
                                            "--output", "k", "--output", "flips"};
    const Outcome expected = run(plain);
    ASSERT_EQ(expected.exit_code, 0) << expected.err;
    ASSERT_EQ(expected.rows.size(), 4u) << expected.err;
    EXPECT_EQ(expected.rows[1], "0.0,0.5,2");
    for (const char* blanks : {" ", "\t", "  \n"}) {
        for (bool after : {false, true}) {
            std::vector<std::string> args = plain;
            for (size_t i : {2, 4}) {
                args[i] = after ? args[i] + blanks : blanks + args[i];
            }
            for (size_t i : {6, 8}) {
                args[i] = after ? args[i] + blanks : args[i].insert(args[i].find('=') + 1, blanks);
            }
            const Outcome r = run(args);
            EXPECT_EQ(r.exit_code, 0) << (after ? "after" : "before") << "\n" << r.err;
            EXPECT_EQ(r.rows, expected.rows) << (after ? "after" : "before");
        }
    }
}

/* The tolerance is the unit's to judge, as for any importer: one it refuses
 * fails the set-up with the unit's own message, and nothing is run. */
TEST(ImporterTool, ToleranceTheUnitRefusesFailsTheSetUp) {
    const struct {
        const char* given;
        const char* shown;
    } kCases[] = {{"1e300", " 1.0000000000000001E+300"},
                  {"-1", " -1.0000000000000000E+00"},
                  {"nan", " NAN"},
                  {"-inf", " -INF"},
                  {"0", " 0.0000000000000000E+00"}};
    for (const auto& c : kCases) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--tolerance", c.given});
        EXPECT_EQ(r.exit_code, 1) << c.given;
        EXPECT_NE(r.err.find("Cannot set up an experiment with the tolerance "
                             "<value name=\"tolerance\">"),
                  std::string::npos)
            << c.given << "\n" << r.err;
        EXPECT_NE(r.err.find(std::string(c.shown) +
                             "</value>: a defined tolerance must be a finite number between 0 "
                             "and 1, exclusive."),
                  std::string::npos)
            << c.given << "\n" << r.err;
        EXPECT_NE(r.err.find("qel_import: setting up the experiment failed"), std::string::npos)
            << c.given << "\n" << r.err;
        EXPECT_FALSE(r.csv_created) << c.given;
    }
}

/* Asked for, the progress goes to standard error, which is no terminal
 * here: one line for every tenth of the run. Unasked, nothing. */
TEST(ImporterTool, ShowsItsProgressWhenAsked) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.01", "--progress"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::vector<std::string> lines;
    std::stringstream err(r.err);
    for (std::string line; std::getline(err, line);) {
        if (line.rfind("qel_import: t = ", 0) == 0) lines.push_back(line.substr(0, line.find("),") + 1));
    }
    ASSERT_EQ(lines.size(), 10u) << r.err;
    EXPECT_EQ(lines[0], "qel_import: t = 0.10 s of 1.00 s (10 %)");
    EXPECT_EQ(lines[9], "qel_import: t = 1.00 s of 1.00 s (100 %)");
    Outcome quiet = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.01"});
    EXPECT_EQ(quiet.err.find("qel_import: t = "), std::string::npos);
}

}  // namespace
}  // namespace qel_import_test
