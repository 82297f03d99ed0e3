/* The command-line importer as a program: it runs an FMU archive or a unit
 * library, writes the chosen outputs as CSV row by row (a killed run keeps
 * its rows), reports failures with a non-zero exit (leaving no CSV when the
 * run could not start), shows its progress when asked, and refuses archives
 * whose entries leave their tree. */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <math.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int exit_code;
    std::string err;
    std::vector<std::string> rows;
    bool csv_created;
};

/* What a child starts with besides its arguments. */
struct ChildSetup {
    /* Variables set in its environment. */
    std::vector<std::pair<std::string, std::string>> environment;
    /* Its standard output, when given. */
    int out = -1;
    /* A signal it starts with ignored, as nohup ignores SIGHUP, when given. */
    int ignored = 0;
};

/* Starts the importer with `args` in a child process, its standard error
 * going to `err`. */
pid_t start(std::vector<std::string> args, const std::string& err, const ChildSetup& setup = {}) {
    args.insert(args.begin(), QEL_IMPORT);
    const pid_t pid = fork();
    if (pid == 0) {
        freopen(err.c_str(), "w", stderr);
        for (const auto& e : setup.environment) setenv(e.first.c_str(), e.second.c_str(), 1);
        if (setup.out >= 0) dup2(setup.out, STDOUT_FILENO);
        if (setup.ignored != 0) signal(setup.ignored, SIG_IGN);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double seconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - then.tv_sec) + 1e-9 * (double)(now.tv_nsec - then.tv_nsec);
}

/* Waits for the child `pid` at most `seconds`, then kills it; its exit
 * code, or -1 when it was killed or died of a signal (its status then in
 * `status_out`, when given). */
int wait_at_most(pid_t pid, double seconds, bool& killed, int* status_out = nullptr) {
    int status = 0;
    killed = false;
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (seconds_since(began) >= seconds) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            killed = true;
            break;
        }
        usleep(200);
    }
    if (status_out != nullptr) *status_out = status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* Runs the importer with `args`, writing its CSV into a temporary file; a
 * run still going after `seconds` is killed and fails the test. */
Outcome run(std::vector<std::string> args, double seconds = 300) {
    char dir[] = "/tmp/qel_import_test_XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string csv = std::string(dir) + "/out.csv";
    const std::string err = std::string(dir) + "/err.txt";
    args.push_back("--csv");
    args.push_back(csv);
    const pid_t pid = start(args, err);
    bool killed = false;
    const int code = wait_at_most(pid, seconds, killed);
    Outcome r{code, "", {}, access(csv.c_str(), F_OK) == 0};
    r.err = contents(err);
    EXPECT_FALSE(killed) << "the run was still going after " << seconds << " s and was killed\n"
                         << r.err.substr(0, 2000);
    std::ifstream c(csv);
    for (std::string line; std::getline(c, line);) r.rows.push_back(line);
    unlink(csv.c_str());
    unlink(err.c_str());
    rmdir(dir);
    return r;
}

/* The time cells of a run's rows, as written. */
std::vector<std::string> times_of(const Outcome& r) {
    std::vector<std::string> times;
    for (size_t i = 1; i < r.rows.size(); ++i) {
        times.push_back(r.rows[i].substr(0, r.rows[i].find(',')));
    }
    return times;
}

/* The times as read strictly increase from row to row, and so no text
 * comes twice. */
::testing::AssertionResult increase(const std::vector<std::string>& times) {
    for (size_t i = 1; i < times.size(); ++i) {
        if (!(strtod(times[i].c_str(), nullptr) > strtod(times[i - 1].c_str(), nullptr))) {
            return ::testing::AssertionFailure()
                   << "the time " << times[i] << " follows " << times[i - 1];
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<double> numbers(const std::string& row) {
    std::vector<double> out;
    std::stringstream s(row);
    for (std::string cell; std::getline(s, cell, ',');) out.push_back(atof(cell.c_str()));
    return out;
}

TEST(ImporterTool, RunsAnArchiveAndWritesTheOutputs) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "14", "--output",
                 "_cs_step_size"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 12u);
    EXPECT_EQ(r.rows[0], "time,x,_cs_step_size") << "columns are headed by the variables' names";
    EXPECT_EQ(numbers(r.rows[1]), (std::vector<double>{0.0, 1.0, 0.1}));
    const std::vector<double> last = numbers(r.rows.back());
    EXPECT_EQ(last[0], 1.0);
    EXPECT_NEAR(last[1], exp(-0.3) * exp(-2.0 * 0.7), 1e-5);
}

TEST(ImporterTool, WritesEveryOutputWhenNoneIsChosen) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.2", "--step", "0.1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0], "time,y");
    EXPECT_EQ(numbers(r.rows[1]), (std::vector<double>{0.0, 2.0}));
}

/* The archive's description proposes 0 to 1 s in steps of 0.01 s; an
 * option given overrides its part alone. */
TEST(ImporterTool, RunsTheDefaultExperimentOfTheDescription) {
    Outcome r = run({QEL_DECAY_FMU, "--output", "x"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 102u);
    EXPECT_EQ(numbers(r.rows[1])[0], 0.0);
    EXPECT_EQ(numbers(r.rows.back())[0], 1.0);
    Outcome shorter = run({QEL_DECAY_FMU, "--output", "x", "--stop-time", "0.5"});
    ASSERT_EQ(shorter.exit_code, 0) << shorter.err;
    EXPECT_EQ(shorter.rows.size(), 52u);
}

TEST(ImporterTool, QuotesAColumnNameThatHoldsAComma) {
    char dir[] = "/tmp/qel_import_md_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string description = std::string(dir) + "/modelDescription.xml";
    std::ofstream(description)
        << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"d3ca70000000000000000000000000d1\">\n"
           "<CoSimulation modelIdentifier=\"unit_decay\"/>\n<ModelVariables>\n"
           "<ScalarVariable name=\"R[1,2]\" valueReference=\"16\" causality=\"output\"><Real/>"
           "</ScalarVariable>\n</ModelVariables>\n</fmiModelDescription>\n";
    Outcome r = run({QEL_UNIT_DECAY, "--description", description, "--stop-time", "0.1"});
    unlink(description.c_str());
    rmdir(dir);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.rows[0], "time,\"R[1,2]\"");
}

TEST(ImporterTool, SetsValuesBeforeInitialization) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "14", "--set",
                 "_cs_solver=1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NEAR(numbers(r.rows.back())[1], pow(0.9, 3) * pow(0.8, 7), 1e-12);
}

/* u = x written in several ways (y = 2 x; 15 and 14 are the references of
 * u and x). With explicit Euler at the communication step x stays 1 while
 * the rate is 1 and shrinks by 0.9 a step after the rate change at 0.3;
 * every row shows the input its step uses, the state of that row. */
TEST(ImporterTool, ConnectsAnInputToASumOfTheUnitsVariables) {
    for (const char* connection : {"u=x", "u=0.5*x+0.25*y", "u = 1.5*y - 2 * x", "15=14",
                                   "u=-1*x+1e0*y", "u=x*sign(y)", "u=x*sign(y, 1e-300)"}) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--set", "_cs_solver=1",
                         "--output", "x", "--output", "u", "--connect", connection});
        ASSERT_EQ(r.exit_code, 0) << connection << "\n" << r.err;
        ASSERT_EQ(r.rows.size(), 12u) << connection;
        for (size_t i = 1; i < r.rows.size(); ++i) {
            const std::vector<double> row = numbers(r.rows[i]);
            const double expected = i <= 4 ? 1.0 : pow(0.9, (double)(i - 4));
            EXPECT_NEAR(row[1], expected, 1e-14) << connection << ", row " << i;
            EXPECT_DOUBLE_EQ(row[2], row[1]) << connection << ", row " << i;
        }
    }
}

/* Within its width a sign factor is linear: u = 2 x sign(y, 4) = 2 x (2 x / 4)
 * = x^2, so that x first holds at 1 (-x + x^2 = 0) and then, at the rate 2,
 * falls by Euler steps of 0.1 (-2 x + x^2). */
TEST(ImporterTool, ASignFactorWithAWidthIsLinearWithinIt) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--set", "_cs_solver=1",
                     "--output", "x", "--output", "u", "--connect", "u=2*x*sign(y,4)"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 12u);
    double x = 1.0;
    for (size_t i = 1; i < r.rows.size(); ++i) {
        const std::vector<double> row = numbers(r.rows[i]);
        EXPECT_NEAR(row[1], x, 1e-14) << "row " << i;
        EXPECT_NEAR(row[2], x * x, 1e-14) << "row " << i;
        if (i >= 4) x += 0.1 * (-2.0 * x + x * x);
    }
}

TEST(ImporterTool, RefusesAMalformedOrUnknownConnection) {
    const struct {
        const char* connection;
        const char* message;
    } kCases[] = {
        {"u", "malformed connection u: no '='"},
        {"=x", "the input must be one name or value reference"},
        {"u=", "no term after '='"},
        {"u=2*", "a term without a variable"},
        {"u=x+", "a term without a variable"},
        {"u=x y", "'x y' is not one name or value reference"},
        {"u=2*3*x", "'3*x' is not one name or value reference"},
        {"u=inf*x", "the gain inf is not a finite number"},
        {"u=x*sign(y", "'x*sign(y' is not one name or value reference with at most a factor sign"},
        {"u=x*abs(y)", "'x*abs(y)' is not one name or value reference with at most a factor sign"},
        {"u=x*sign()", "is not one name or value reference with at most a factor sign"},
        {"u=x*sign(y,0)", "the width 0 of sign() is not a positive number"},
        {"u=x*sign(y,w)", "the width w of sign() is not a positive number"},
        {"u=x*sign(no_such_variable)", "unknown variable no_such_variable"},
        {"u=no_such_variable", "connection u=no_such_variable: unknown variable no_such_variable"},
        {"no_such_input=x", "unknown variable no_such_input"},
        {"u_seen=x", "u_seen is not an input of the unit"},
        {"m=x", "only real variables can be connected: m"},
        {"u=x+b", "only real variables can be connected: b"},
    };
    for (const auto& c : kCases) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--connect", c.connection});
        EXPECT_EQ(r.exit_code, 1) << c.connection;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.connection << "\n" << r.err;
        EXPECT_TRUE(r.rows.empty()) << c.connection << ": nothing is run";
    }
    Outcome twice = run({QEL_DECAY_FMU, "--connect", "u=x", "--connect", "15=y"});
    EXPECT_EQ(twice.exit_code, 1);
    EXPECT_NE(twice.err.find("the input u is connected twice"), std::string::npos) << twice.err;
}

TEST(ImporterTool, UnitLibraryNeedsItsToken) {
    Outcome r = run({QEL_UNIT_DECAY, "--stop-time", "0.5", "--output", "16"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("needs --token or --description"), std::string::npos);
    r = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1", "--stop-time", "0.5",
             "--output", "16"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NEAR(numbers(r.rows.back())[1], 2 * exp(-0.3) * exp(-0.4), 1e-5);
}

TEST(ImporterTool, FailureIsReportedWithTheUnitsMessages) {
    Outcome r = run({QEL_UNIT_DECAY, "--token", "00000000000000000000000000000000"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("The model and the description file are not consistent"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("qel_import: instantiation failed"), std::string::npos);
}

/* A model that stops at a communication point has written its row there
 * already, as written: the step after it is discarded at the time of that
 * row, which comes once (at 0 the start's row "0.0" was followed by "0";
 * three steps of 0.7 make 2.0999999999999996, written 2.1, and the model's
 * stop at 2.1 was written again). A stop that lies below the last row as
 * written adds no row (from -1 in steps of 0.3 the fourth point is
 * -0.10000000000000009, written -0.1, and a stop at -0.10000000000000007
 * came after it). */
TEST(ImporterTool, AModelThatStopsAtACommunicationPointWritesItsRowOnce) {
    const struct {
        std::vector<std::string> run;
        const char* t_terminate;
        std::vector<std::string> times;
    } kCases[] = {
        {{"--step", "0.1"}, "0.5", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
        {{"--step", "0.1"}, "0", {"0.0"}},
        {{"--step", "0.1"}, "0.55", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.55"}},
        {{"--stop-time", "4.2", "--step", "0.7"}, "2.1", {"0.0", "0.7", "1.4", "2.1"}},
        {{"--start-time", "-1", "--stop-time", "0", "--step", "0.3"},
         "-0.10000000000000007",
         {"-1.0", "-0.7", "-0.4", "-0.1"}},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = {QEL_DECAY_FMU, "--output", "x", "--set",
                                         std::string("t_terminate=") + c.t_terminate};
        args.insert(args.end(), c.run.begin(), c.run.end());
        Outcome r = run(args);
        EXPECT_EQ(r.exit_code, 0) << c.t_terminate << "\n" << r.err;
        EXPECT_NE(r.err.find(std::string("the model stopped the simulation at t = ") +
                             c.t_terminate + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(times_of(r), c.times) << "t_terminate " << c.t_terminate;
    }
}

/* An Integer takes a whole number within 32 bits, a Boolean 0 or 1: any
 * other value is refused before the unit is instantiated, naming the
 * variable and the value as given (a plain cast wrote 1e10 as -2147483648
 * and 2.9 as 2, and a Boolean took 0.5 as true). The values at the edges
 * reach the unit exactly. */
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
        {"b=0.5", "cannot set b to 0.5: a Boolean variable takes 0 (false) or 1 (true)"},
        {"b=2", "cannot set b to 2: a Boolean variable"},
        {"b=-1", "cannot set b to -1: a Boolean variable"},
    };
    for (const auto& c : kRefused) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--set", c.setting});
        EXPECT_EQ(r.exit_code, 1) << c.setting;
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
                  {"-0", "0e5", "-0", {0, 0, 0}}};
    for (const auto& c : kTaken) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--step", "0.1", "--output", "flips",
                         "--output", "b", "--output", "m", "--set", std::string("flips=") + c.flips,
                         "--set", std::string("b=") + c.b, "--set", std::string("m=") + c.m});
        ASSERT_EQ(r.exit_code, 0) << c.flips << ", " << c.b << ", " << c.m << "\n" << r.err;
        ASSERT_EQ(r.rows.size(), 3u) << r.err;
        const std::vector<double> last = numbers(r.rows.back());
        EXPECT_EQ(std::vector<double>(last.begin() + 1, last.end()), c.row)
            << c.flips << ", " << c.b << ", " << c.m;
    }
}

TEST(ImporterTool, ModelThatStopsEndsTheRunEarly) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "14", "--set",
                 "4=0.55"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("the model stopped the simulation at t = 0.55"), std::string::npos);
    EXPECT_EQ(numbers(r.rows.back())[0], 0.55);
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
    Outcome r = run({QEL_DECAY_FMU, "--output", "no_such_variable"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("unknown variable no_such_variable"), std::string::npos);
}

/* A number beyond the range of a double is said to be one, and a setting
 * without a name to have none. */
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
        {{"--set", "x0=1e400"}, 1,
         "qel_import: cannot set x0 to 1e400, a number beyond the range of a double (at most "
         "1.7976931348623157e+308 in magnitude)"},
        {{"--set", "=3"}, 1,
         "qel_import: the setting =3 has no name: a setting must read NAME=NUMBER"},
        {{"--set", "x0=ten"}, 1, "qel_import: a setting must read NAME=NUMBER: x0=ten"},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = run(args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(r.csv_created) << c.message;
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

/* A value reference the unit does not have is found out when the unit is
 * first read, before the CSV is created; so is a file that cannot be
 * written. */
TEST(ImporterTool, UnreadableVariableLeavesNoCsv) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--output", "x", "--output", "99999"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("does not refer to a <value name=\"type\">Real</value> variable"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("qel_import: cannot read 99999 from the unit"), std::string::npos) << r.err;
    EXPECT_FALSE(r.csv_created);
}

TEST(ImporterTool, RefusesToSetAnOutput) {
    for (const char* setting : {"y=3", "16=3"}) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--set", setting});
        EXPECT_EQ(r.exit_code, 1) << setting;
        EXPECT_NE(r.err.find("cannot set y: it is an output, computed by the unit"),
                  std::string::npos)
            << setting << "\n" << r.err;
        EXPECT_FALSE(r.csv_created) << setting;
    }
}

/* A file that is not a unit is named as such, whatever its name. */
TEST(ImporterTool, SaysWhatIsWrongWithAFileThatIsNotAUnit) {
    char dir[] = "/tmp/qel_import_kind_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string text_fmu = std::string(dir) + "/notes.fmu";
    const std::string text_so = std::string(dir) + "/notes.so";
    std::ofstream(text_fmu) << "not a unit\n";
    std::ofstream(text_so) << "not a unit\n";
    struct Case {
        std::string unit;
        std::string message;
    };
    const Case kCases[] = {
        {text_fmu, text_fmu + " is not an FMU archive: it is not a zip file"},
        {text_so, text_so + " is neither an FMU archive (a zip file) nor a unit library"},
        {std::string(dir) + "/missing.fmu",
         "cannot read the unit " + std::string(dir) + "/missing.fmu: No such file or directory"},
        {dir, std::string("cannot read the unit ") + dir + ": Is a directory"},
    };
    std::vector<Case> cases(std::begin(kCases), std::end(kCases));
    /* The superuser reads what the mode forbids. */
    const std::string unreadable = std::string(dir) + "/unreadable.fmu";
    std::ofstream(unreadable) << "not readable\n";
    chmod(unreadable.c_str(), 0);
    if (geteuid() != 0) {
        cases.push_back({unreadable, "cannot read the unit " + unreadable + ": Permission denied"});
    }
    for (const auto& c : cases) {
        Outcome r = run({c.unit, "--token", "d3ca70000000000000000000000000d1"});
        EXPECT_EQ(r.exit_code, 1) << c.unit;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.unit << "\n" << r.err;
        EXPECT_EQ(r.err.find("needs --token"), std::string::npos) << r.err;
    }
    unlink(text_fmu.c_str());
    unlink(text_so.c_str());
    unlink(unreadable.c_str());
    rmdir(dir);
}

/* Communication points are written as the decimals they stand for (the
 * third step of 0.1 ends at 0.30000000000000004), the stop time and a time
 * the model stopped at as their shortest exact text; values keep every
 * digit. */
TEST(ImporterTool, WritesTimesAsTheirDecimalsAndValuesInFull) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.35", "--step", "0.1", "--output", "x"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(times_of(r), (std::vector<std::string>{"0.00", "0.10", "0.20", "0.30", "0.35"}));
    EXPECT_EQ(r.rows[2], "0.10,0.90483473651597535");

    Outcome stopped = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "x",
                           "--set", "t_terminate=0.55"});
    ASSERT_EQ(stopped.exit_code, 0) << stopped.err;
    EXPECT_EQ(stopped.rows.back().substr(0, 5), "0.55,");
    EXPECT_NE(stopped.err.find("stopped the simulation at t = 0.55\n"), std::string::npos);
}

TEST(ImporterTool, AllOutputsComeFirstWithTheChosenVariablesAfterThem) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--all-outputs", "--output", "x",
                     "--output", "y"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.rows[0], "time,y,x");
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

/* Every row reaches the CSV as it is written. Here the first step takes
 * 10^9 Euler steps, far longer than the test waits: the header and the row
 * of the start are in the file while it runs, and stay there when the run
 * is killed. (The unit library, not the archive: a killed run leaves its
 * unpacked archive behind.) */
TEST(ImporterTool, KilledRunKeepsTheRowsWrittenBeforeIt) {
    char dir[] = "/tmp/qel_import_kill_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string csv = std::string(dir) + "/out.csv";
    const std::string err = std::string(dir) + "/err.txt";
    /* Explicit Euler (_cs_solver, 0x10000008, 1) with steps (_cs_step_size,
     * 6) of a microsecond. */
    const pid_t pid = start({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                             "--stop-time", "1e4", "--step", "1000", "--set", "0x10000008=1",
                             "--set", "6=1e-6", "--output", "14", "--csv", csv},
                            err);
    ASSERT_GT(pid, 0);
    const std::string expected = "time,14\n0,1\n";
    /* At most a minute, for a loaded machine; the rows come within one
     * start of the unit. */
    std::string written;
    for (int waited_ms = 0; written != expected && waited_ms < 60000; waited_ms += 10) {
        usleep(10000);
        written = contents(csv);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed\n" << contents(err);
    EXPECT_EQ(contents(csv), expected) << contents(err);
    unlink(csv.c_str());
    unlink(err.c_str());
    rmdir(dir);
}

/* A file that cannot take the rows fails the run, naming it, rather than
 * reporting success with the rows lost. */
TEST(ImporterTool, CsvThatCannotBeWrittenFailsTheRun) {
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    char dir[] = "/tmp/qel_import_full_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string err = std::string(dir) + "/err.txt";
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", "/dev/full"}, err);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string text = contents(err);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << text;
    EXPECT_NE(text.find("qel_import: cannot write /dev/full: No space left on device"),
              std::string::npos)
        << text;
    unlink(err.c_str());
    rmdir(dir);
}

/* Runs the importer with `args` and answers its exit code, its standard
 * error in `err_text`. */
int run_plain(const std::vector<std::string>& args, std::string& err_text) {
    char dir[] = "/tmp/qel_import_plain_XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string err = std::string(dir) + "/err.txt";
    const pid_t pid = start(args, err);
    int status = 0;
    waitpid(pid, &status, 0);
    err_text = contents(err);
    unlink(err.c_str());
    rmdir(dir);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* A CSV path that cannot be written is refused with the system's reason
 * before the unit is loaded (the unit logs nothing), not after the run has
 * been set up; a file the run could not start leaves no trace, and one
 * that was there stays as it was. */
TEST(ImporterTool, CsvThatCannotBeOpenedIsRefusedBeforeTheUnitIsLoaded) {
    char dir[] = "/tmp/qel_import_open_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    const std::string locked = d + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0500), 0);
    struct Case {
        std::string csv;
        const char* reason;
    };
    std::vector<Case> cases = {{d + "/missing/out.csv", "No such file or directory"},
                               {d, "Is a directory"}};
    /* The superuser writes where the mode forbids it. */
    if (geteuid() != 0) cases.push_back({locked + "/out.csv", "Permission denied"});
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", c.csv}, err), 1) << c.csv;
        EXPECT_NE(err.find("qel_import: cannot write " + c.csv + ": " + c.reason), std::string::npos)
            << c.csv << "\n" << err;
        EXPECT_EQ(err.find("QELRuntime"), std::string::npos) << "the unit was loaded\n" << err;
    }
    /* Found out only once the unit runs: an existing file is left as it
     * was, a new one is removed. */
    const std::string kept = d + "/kept.csv";
    std::ofstream(kept) << "earlier rows\n";
    const std::string fresh = d + "/fresh.csv";
    for (const std::string& csv : {kept, fresh}) {
        std::string err;
        EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--stop-time", "0.1", "--output", "99999", "--csv", csv},
                            err),
                  1)
            << err;
        EXPECT_NE(err.find("qel_import: cannot read 99999 from the unit"), std::string::npos) << err;
    }
    EXPECT_EQ(contents(kept), "earlier rows\n");
    EXPECT_NE(access(fresh.c_str(), F_OK), 0);
    unlink(kept.c_str());
    rmdir(locked.c_str());
    rmdir(dir);
}

/* An existing file is replaced from the first row on: a longer one keeps
 * none of its lines. A link to a file not yet there is written through to
 * its target, as a shell's redirection does, and a run that fails before
 * its first row removes the target it created, not the link. */
TEST(ImporterTool, CsvReplacesAnExistingFileAndWritesThroughALink) {
    char dir[] = "/tmp/qel_import_replace_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    const std::string expected = "time,x\n0.0,1\n0.1,0.90483473651597535\n";
    const std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.1", "--step", "0.1",
                                           "--output", "x", "--csv"};
    auto run_into = [&](const std::string& csv, std::vector<std::string> more = {}) {
        std::vector<std::string> all = args;
        all.push_back(csv);
        all.insert(all.end(), more.begin(), more.end());
        std::string err;
        const int code = run_plain(all, err);
        return code == 0 ? std::string() : err.empty() ? "failed" : err;
    };

    const std::string longer = d + "/longer.csv";
    std::ofstream(longer) << std::string(40, 'x') << "\n" << expected << expected << "old row\n";
    EXPECT_EQ(run_into(longer), "");
    EXPECT_EQ(contents(longer), expected);

    const std::string target = d + "/target.csv";
    const std::string link = d + "/link.csv";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(run_into(link), "");
    EXPECT_EQ(contents(target), expected);
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    unlink(target.c_str());
    EXPECT_NE(run_into(link, {"--output", "99999"}).find("cannot read 99999 from the unit"),
              std::string::npos);
    EXPECT_NE(access(target.c_str(), F_OK), 0) << "the target it created is left";
    ASSERT_EQ(lstat(link.c_str(), &st), 0) << "the link is gone";

    unlink(link.c_str());
    unlink(longer.c_str());
    rmdir(dir);
}

/* Far from 0 the times are spaced wider than a short step: a step that
 * cannot move the start time is refused before the unit is loaded, and a
 * later communication point that would repeat the time ends the run with
 * an error instead of a step of length 0 and a repeated row. */
TEST(ImporterTool, RefusesCommunicationPointsThatCannotMoveTheTime) {
    Outcome at_start = run({QEL_DECAY_FMU, "--start-time", "1e15", "--stop-time", "1000000000000001",
                            "--step", "0.02"});
    EXPECT_EQ(at_start.exit_code, 1) << at_start.err;
    EXPECT_NE(at_start.err.find("qel_import: a step of 0.02 from the start time 1e+15 does not "
                                "move the time"),
              std::string::npos)
        << at_start.err;
    EXPECT_EQ(at_start.err.find("QELRuntime"), std::string::npos) << at_start.err;
    EXPECT_FALSE(at_start.csv_created);

    /* The spacing at 1e15 is 0.125: 0.1 and 0.2 later the time moves, 0.3
     * later it would stand at the time of 0.2 (t_terminate, 4, kept
     * beyond the run). */
    Outcome later = run({QEL_DECAY_FMU, "--start-time", "1e15", "--stop-time", "1000000000000001",
                         "--step", "0.1", "--set", "4=1e20", "--output", "x"});
    EXPECT_EQ(later.exit_code, 1) << later.err;
    EXPECT_NE(later.err.find("qel_import: the communication point after t = 1000000000000000.2 "
                             "does not move the time with a step of 0.1"),
              std::string::npos)
        << later.err;
    ASSERT_EQ(later.rows.size(), 4u) << later.err;
    EXPECT_EQ(later.rows[3].substr(0, later.rows[3].find(',')), "1000000000000000.2");
}

/* A decimal number as a whole number of units of its `decimals`th decimal
 * (-1.7 with 3 decimals is -1700), and back. */
long long decimal_units(const std::string& text, int decimals) {
    const size_t point = text.find('.');
    std::string digits = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    fraction.resize(decimals, '0');
    const bool negative = !digits.empty() && digits[0] == '-';
    const long long whole = atoll((negative ? digits.substr(1) : digits).c_str());
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long units = whole * scale + atoll(fraction.c_str());
    return negative ? -units : units;
}

int decimals_in(const std::string& text) {
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : (int)(text.size() - point - 1);
}

std::string decimal_text(long long units, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long magnitude = units < 0 ? -units : units;
    char text[48];
    if (decimals == 0) {
        snprintf(text, sizeof text, "%lld", units);
    } else {
        snprintf(text, sizeof text, "%s%lld.%0*lld", units < 0 ? "-" : "", magnitude / scale,
                 decimals, magnitude % scale);
    }
    return text;
}

/* A run that reaches its stop time succeeds wherever it starts: with a
 * decimal stop time start + k step its last row stands at the stop time,
 * written as given, and no time comes twice. The points are computed from
 * the start, so they carry the rounding of the start and of k steps: far
 * from 0 a point meant as the stop time lands above it (at 1e5 in steps of
 * 0.001 the run once failed on a second point at the stop time), from a
 * decimal start it lands just below it (from 99999.999 in steps of 0.005,
 * 99999.999 + 2 x 0.005 is 100000.00899999999, and the stop time would
 * follow it as a second row), and so it does from 0 in steps of 0.7 (three
 * steps make 2.0999999999999996, the stop time 2.1 is the third point, not
 * a fourth). The stop time ends the run where it lies no further past a
 * point than the rounding of the start, the stop time, the span between
 * them and the steps: the runs named first need each part of that bound
 * (without the span's, 0.1 to 69.4 by 0.7 ended with 69.4 twice; without
 * the steps', 0.1 to 6.4 by 0.7 ended 5.7, 6.4, 6.4). */
TEST(ImporterTool, ARunToADecimalStopTimeEndsThereWhereverItStarts) {
    int failed = 0;
    const auto check = [&](const std::string& start, const std::string& step, int k) {
        const int decimals = std::max(decimals_in(start), decimals_in(step));
        const std::string stop = decimal_text(
            decimal_units(start, decimals) + k * decimal_units(step, decimals), decimals);
        const std::string what = "from " + start + " to " + stop + " in steps of " + step;
        Outcome r = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                         "--start-time", start, "--stop-time", stop, "--step", step, "--output",
                         "14"});
        const std::vector<std::string> times = times_of(r);
        const bool ok = r.exit_code == 0 && times.size() == (size_t)k + 1 && times.back() == stop &&
                        increase(times);
        EXPECT_TRUE(ok) << what << ": exit " << r.exit_code << ", " << times.size()
                        << " times, the last " << (times.empty() ? "none" : times.back()) << "\n"
                        << increase(times).message() << "\n" << r.err;
        return ok || ++failed < 5;
    };
    /* The span's rounding: 0.1 to 69.4, -0.35 to 17.85 and to 21.35; the
     * steps': 0.1 to 6.4 and 1.7 to 10.8. */
    const struct {
        const char *start, *step;
        int k;
    } kNeedingEachPart[] = {{"0.1", "0.7", 99},  {"-0.35", "0.7", 26}, {"-0.35", "0.7", 31},
                            {"0.1", "0.7", 9},   {"1.7", "0.7", 13}};
    for (const auto& c : kNeedingEachPart) {
        if (!check(c.start, c.step, c.k)) return;
    }
    /* The starts and steps that show the rounding most come first, so that
     * a fault shows within seconds. */
    const char* const kStarts[] = {"99999.999", "0",        "86399.95",  "-1.7",
                                   "1000",      "100000",   "1000000",   "86400",
                                   "31536000",  "100000000"};
    const char* const kSteps[] = {"0.005", "0.7", "0.001", "0.1", "0.02", "0.01"};
    const int kPoints[] = {1, 2, 3, 5, 7, 10, 13, 20, 33, 50};
    for (const char* start : kStarts) {
        for (const char* step : kSteps) {
            for (const int k : kPoints) {
                if (!check(start, step, k)) return;
            }
        }
    }
}

/* A model that stops at or between communication points ends the run with
 * the row of its stop, once, whatever the rounding of the points: the
 * times as read increase, and the last is the stop. */
TEST(ImporterTool, AModelsStopEndsTheRunWithItsRowOnceWhereverItStarts) {
    const char* const kStarts[] = {"0", "-1.7", "0.1", "99999.999"};
    const char* const kSteps[] = {"0.7", "0.3", "0.1", "0.001"};
    int failed = 0;
    for (const char* start : kStarts) {
        for (const char* step : kSteps) {
            const std::string s = start, h = step;
            const int decimals = std::max(decimals_in(s), decimals_in(h));
            const long long s_units = decimal_units(s, decimals);
            const long long h_units = decimal_units(h, decimals);
            const std::string stop = decimal_text(s_units + 40 * h_units, decimals);
            for (int k = 1; k <= 12; ++k) {
                /* At the k-th point, and half a step before it. */
                for (const std::string& end :
                     {decimal_text(s_units + k * h_units, decimals),
                      decimal_text(10 * (s_units + k * h_units) - 5 * h_units, decimals + 1)}) {
                    const std::string what =
                        "from " + s + " in steps of " + h + " stopping at " + end;
                    Outcome r = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                                     "--start-time", start, "--stop-time", stop, "--step", step,
                                     "--output", "14", "--set", "4=" + end});
                    const std::vector<std::string> times = times_of(r);
                    const bool ok =
                        r.exit_code == 0 && !times.empty() &&
                        strtod(times.back().c_str(), nullptr) == strtod(end.c_str(), nullptr) &&
                        increase(times);
                    EXPECT_TRUE(ok) << what << ": exit " << r.exit_code << ", the last times "
                                    << (times.size() > 1 ? times[times.size() - 2] + ", " : "")
                                    << (times.empty() ? "none" : times.back()) << "\n"
                                    << increase(times).message() << "\n" << r.err;
                    if (!ok && ++failed == 5) return;
                }
            }
        }
    }
}

/* A row's time tells it from its neighbours as read. Where its decimals
 * would read no earlier than the next point, it gets more: from
 * -39219072.49866 in steps of 0.00184 the 17th point lies one unit in the
 * last place below a stop time of 8 decimals, and both rows read
 * -39219072.46737999. So it does where they would read no later than the
 * last row: at 4e13 the times are 1/128 apart, and with steps of 0.01 the
 * 5th and the 6th point both lay nearest to ...524.38. 0 is written
 * without a sign (three steps of 0.7 from -2.1 end at -4.4e-16). */
TEST(ImporterTool, WritesEachRowsTimeApartFromItsNeighbours) {
    const struct {
        const char *start, *stop, *step;
        std::vector<std::string> last_times;
    } kCases[] = {
        {"-39219072.49866", "-39219072.46737998528", "0.00184",
         {"-39219072.46922000", "-39219072.467379995", "-39219072.46737999"}},
        {"-39626776805524.42", "-39626776805524.36", "0.01",
         {"-39626776805524.42", "-39626776805524.41", "-39626776805524.40", "-39626776805524.39",
          "-39626776805524.38", "-39626776805524.375", "-39626776805524.36"}},
        {"-2.1", "0.7", "0.7", {"-2.1", "-1.4", "-0.7", "0.0", "0.7"}},
    };
    for (const auto& c : kCases) {
        Outcome r = run({QEL_DECAY_FMU, "--start-time", c.start, "--stop-time", c.stop, "--step",
                         c.step, "--output", "x"});
        ASSERT_EQ(r.exit_code, 0) << c.start << "\n" << r.err;
        const std::vector<std::string> times = times_of(r);
        ASSERT_GE(times.size(), c.last_times.size());
        EXPECT_EQ(std::vector<std::string>(times.end() - c.last_times.size(), times.end()),
                  c.last_times)
            << "from " << c.start;
        EXPECT_TRUE(increase(times)) << "from " << c.start;
    }
}

/* A stop time further past a point than the rounding of the times is a
 * step of its own, however short, also where the times are spaced coarsely
 * (0.125 s at 1e15, 1.9e-6 s at 1e10): no point before it is dropped. */
TEST(ImporterTool, AStopTimeJustPastAPointEndsWithAStepOfItsOwn) {
    const struct {
        const char *start, *stop, *step;
        std::vector<std::string> times;
    } kCases[] = {
        {"1e10", "10000000000.00011", "0.0001",
         {"10000000000.00000", "10000000000.00010", "10000000000.00011"}},
        {"1e15", "1000000000000001.25", "0.5",
         {"1000000000000000.0", "1000000000000000.5", "1000000000000001.0", "1000000000000001.2"}},
        {"100000000", "100000000.0002001", "0.0001",
         {"100000000.0000000", "100000000.0001000", "100000000.0002000", "100000000.0002001"}},
    };
    for (const auto& c : kCases) {
        Outcome r = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                         "--start-time", c.start, "--stop-time", c.stop, "--step", c.step,
                         "--output", "14", "--set", "4=1e300"});
        EXPECT_EQ(r.exit_code, 0) << c.stop << "\n" << r.err;
        EXPECT_EQ(times_of(r), c.times) << "from " << c.start << " to " << c.stop;
    }
}

/* The last step ends at the stop time as the unit computes its end, t + h:
 * from a negative start to a stop time just past 0, stop - t rounds by the
 * spacing of the times at t, and t + (stop - t) lands past a stop time the
 * unit allows only its own rounding (from -1 to 0.00001 the step 1.00001
 * ends at 1.0000000000065512e-05, and the unit refused it). The step is
 * the longest that fits, and the state there is exp(-(stop - start)), the
 * decay before its rate changes at 0.3 (a step of half that length left
 * 0.6065 for 0.36788). */
TEST(ImporterTool, TheLastStepFromANegativeStartEndsAtAStopJustPast0) {
    const struct {
        const char *start, *stop, *step;
    } kCases[] = {{"-1", "0.00001", "2.5"},   {"-0.35", "0.00001", "2.5"},
                  {"-0.35", "0.00001", "1"},  {"-0.35", "0.00001", "0.1"},
                  {"-0.35", "0.0001", "0.1"}, {"-3.7", "0.00001", "2.5"}};
    for (const auto& c : kCases) {
        Outcome r = run({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                         "--start-time", c.start, "--stop-time", c.stop, "--step", c.step,
                         "--output", "14"});
        const std::string what = std::string("from ") + c.start + " to " + c.stop +
                                 " in steps of " + c.step;
        EXPECT_EQ(r.exit_code, 0) << what << "\n" << r.err;
        const std::vector<std::string> times = times_of(r);
        ASSERT_FALSE(times.empty()) << what;
        EXPECT_EQ(atof(times.back().c_str()), atof(c.stop)) << what;
        const double expected = exp(-(atof(c.stop) - atof(c.start)));
        EXPECT_NEAR(numbers(r.rows.back())[1], expected, 1e-4 * expected) << what;
    }
}

/* A stop time between two points ends the run with a shorter step, also
 * far from 0. */
TEST(ImporterTool, AStopTimeOffTheStepsEndsWithAShorterStep) {
    for (const char* start : {"0", "86400", "100000000"}) {
        const std::string stop = std::string(start) + ".35";
        Outcome r = run({QEL_DECAY_FMU, "--start-time", start, "--stop-time", stop, "--step", "0.1",
                         "--output", "x"});
        ASSERT_EQ(r.exit_code, 0) << start << "\n" << r.err;
        const std::vector<std::string> times = times_of(r);
        const std::string s = start;
        EXPECT_EQ(times,
                  (std::vector<std::string>{s + ".00", s + ".10", s + ".20", s + ".30", stop}));
    }
}

/* What the importer cannot run is refused before the unit is loaded,
 * naming what to change: a step count beyond what can be counted, and a
 * stop time before the start time that came from the description's
 * default experiment or the importer's own default. */
TEST(ImporterTool, RefusesARunItCannotMakeBeforeTheUnitIsLoaded) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } kCases[] = {
        {{QEL_DECAY_FMU, "--step", "1e-300"},
         "qel_import: a step of 1e-300 from 0 to 1 makes 1e+300 communication steps, more than "
         "can be run (at most 2^53): choose a longer step"},
        {{QEL_DECAY_FMU, "--stop-time", "1e300", "--step", "1e-3"},
         "a step of 0.001 from 0 to 1e+300 makes 1e+303 communication steps"},
        {{QEL_DECAY_FMU, "--step", "1e-320"},
         "qel_import: a step of 1e-320 from 0 to 1 makes more communication "
         "steps than a double can count, more than can be run (at most 2^53): choose a longer "
         "step"},
        {{QEL_DECAY_FMU, "--start-time", "-1e308", "--stop-time", "1e308", "--step", "1e307"},
         "qel_import: the span from the start time -1e+308 to the stop time 1e+308 exceeds the "
         "largest double (1.7976931348623157e+308): choose times closer together"},
        {{QEL_DECAY_FMU, "--start-time", "3"},
         "qel_import: the stop time 1 (from the model description's default experiment) lies "
         "before the start time 3: give --stop-time"},
        {{QEL_DECAY_FMU, "--stop-time", "-1"},
         "qel_import: the stop time -1 lies before the start time 0 (from the model "
         "description's default experiment): give --start-time"},
        {{QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1", "--start-time", "20"},
         "qel_import: the stop time 10 (qel_import's default) lies before the start time 20: "
         "give --stop-time"},
    };
    /* Refused before the unit is loaded, each case ends at once; a run
     * let through would step for ages. */
    for (const auto& c : kCases) {
        Outcome r = run(c.args, 5);
        EXPECT_EQ(r.exit_code, 1) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("QELRuntime"), std::string::npos) << "the unit was loaded\n" << r.err;
        EXPECT_FALSE(r.csv_created) << c.message;
    }
}

/* ---- An interrupted run ---------------------------------------------------- */

/* The names in the folder `dir`. */
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

/* A private folder for one test, removed with what it holds. */
class Folder {
public:
    Folder() {
        char dir[] = "/tmp/qel_import_signal_XXXXXX";
        EXPECT_NE(mkdtemp(dir), nullptr);
        path_ = dir;
    }
    ~Folder() { system(("rm -rf '" + path_ + "'").c_str()); }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/* The decay unit's archive in a step of 10^9 Euler steps, far longer than
 * a test waits, with the CSV given. */
std::vector<std::string> long_step(const std::string& csv) {
    return {QEL_DECAY_FMU, "--stop-time", "1e4", "--step", "1000", "--set", "_cs_solver=1",
            "--set", "_cs_step_size=1e-6", "--output", "x", "--csv", csv};
}

/* Waits at most a minute, for a loaded machine, until `ready` holds. */
template <class Ready>
bool wait_until(Ready ready) {
    for (int waited_ms = 0; waited_ms < 60000; waited_ms += 10) {
        if (ready()) return true;
        usleep(10000);
    }
    return ready();
}

/* A run ended by SIGINT, SIGTERM or SIGHUP removes the unit it unpacked
 * into $TMPDIR, then ends as the signal asks, at once, also in the middle
 * of a long step; the rows written before stay whole. */
TEST(ImporterTool, ASignalRemovesTheUnpackedUnitAndEndsTheRun) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        const pid_t pid = start(long_step(csv), out / "err.txt", {{{"TMPDIR", tmp.path()}}});
        ASSERT_GT(pid, 0);
        const std::string rows = "time,x\n0,1\n";
        EXPECT_TRUE(wait_until([&] { return contents(csv) == rows; })) << contents(out / "err.txt");
        EXPECT_EQ(entries(tmp.path()).size(), 1u) << "the unpacked unit";
        timespec sent;
        clock_gettime(CLOCK_MONOTONIC, &sent);
        kill(pid, sig);
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 10, killed, &status);
        EXPECT_LT(seconds_since(sent), 5.0) << strsignal(sig);
        EXPECT_FALSE(killed) << strsignal(sig) << " did not end the run";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
            << strsignal(sig) << ": status " << status;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << strsignal(sig);
        EXPECT_EQ(contents(csv), rows) << strsignal(sig);
    }
}

/* Standard output closed by its reader, as head does, ends the run by
 * SIGPIPE at its next row, and the unpacked unit is removed. */
TEST(ImporterTool, AClosedPipeRemovesTheUnpackedUnitAndEndsTheRun) {
    Folder tmp, out;
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0) << "the run holds no end of the pipe but its output";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.out = fds[1];
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "1e6", "--step", "0.01", "--output", "x",
                             "--csv", ""},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    close(fds[1]);
    FILE* rows = fdopen(fds[0], "r");
    char line[256];
    EXPECT_NE(fgets(line, sizeof line, rows), nullptr);
    EXPECT_STREQ(line, "time,x\n");
    EXPECT_NE(fgets(line, sizeof line, rows), nullptr);
    fclose(rows);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 30, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "status " << status << "\n"
                                                                    << contents(out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A signal ignored when the run starts, as nohup ignores SIGHUP, stays
 * ignored; another still ends the run and removes its unit. */
TEST(ImporterTool, ASignalIgnoredAtTheStartStaysIgnored) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.ignored = SIGHUP;
    const pid_t pid = start(long_step(csv), out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; }));
    kill(pid, SIGHUP);
    usleep(300000);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "SIGHUP ended the run";
    kill(pid, SIGTERM);
    bool killed = false;
    wait_at_most(pid, 10, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A signal while the archive is unpacked ends the unpacking too, before
 * the folder is removed: here the unzip program waits a second before it
 * unpacks, and would then make the folder anew. */
TEST(ImporterTool, ASignalWhileTheArchiveIsUnpackedLeavesNothing) {
    Folder tmp, out, bin;
    std::string unzip;
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        if (unzip.empty() && access((std::string(dir) + "/unzip").c_str(), X_OK) == 0) {
            unzip = std::string(dir) + "/unzip";
        }
    }
    ASSERT_FALSE(unzip.empty()) << "no unzip";
    const std::string late = bin / "unzip";
    std::ofstream(late) << "#!/bin/sh\n"
                           "case \"$1\" in -Z1) ;; *) sleep 1 ;; esac\n"
                           "exec " << unzip << " \"$@\"\n";
    chmod(late.c_str(), 0755);
    ChildSetup setup;
    const char* path = getenv("PATH");
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"PATH", bin.path() + ":" + (path != nullptr ? path : "/usr/bin")}};
    const pid_t pid = start(long_step(out / "out.csv"), out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return !entries(tmp.path()).empty(); }));
    kill(pid, SIGTERM);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 10, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    /* Past the second the unpacking waited. */
    usleep(1500000);
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* The rows never replace the unit they come from: a --csv that is the
 * unit's own file, through a link or another name too, or standard output
 * appending to it, is refused naming both, and the unit stays as it was
 * (it was replaced by a CSV of 62 bytes). So is a unit library's model
 * description. */
TEST(ImporterTool, RefusesACsvThatIsTheUnitItself) {
    Folder dir;
    const std::string unit = dir / "self.fmu";
    const std::string original = contents(QEL_DECAY_FMU);
    std::ofstream(unit, std::ios::binary) << original;
    ASSERT_EQ(symlink(unit.c_str(), (dir / "link.csv").c_str()), 0);
    ASSERT_EQ(link(unit.c_str(), (dir / "hard.csv").c_str()), 0);
    for (const std::string& csv : {unit, dir / "link.csv", dir / "hard.csv"}) {
        std::string err;
        EXPECT_EQ(run_plain({unit, "--stop-time", "0.02", "--csv", csv}, err), 1) << csv;
        EXPECT_NE(err.find("qel_import: the CSV file " + csv + " is the unit " + unit +
                           " itself: write the rows to another file"),
                  std::string::npos)
            << err;
    }
    const int appended = open(unit.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appended, 0);
    ChildSetup setup;
    setup.out = appended;
    const pid_t pid = start({unit, "--stop-time", "0.02"}, dir / "err.txt", setup);
    close(appended);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 1);
    EXPECT_NE(contents(dir / "err.txt").find("qel_import: standard output is the unit " + unit),
              std::string::npos)
        << contents(dir / "err.txt");
    EXPECT_TRUE(contents(unit) == original) << "the unit was changed";

    const std::string description = dir / "modelDescription.xml";
    const std::string text = "<fmiModelDescription guid=\"d3ca70000000000000000000000000d1\">\n"
                             "<CoSimulation modelIdentifier=\"unit_decay\"/>\n";
    std::ofstream(description) << text;
    std::string err;
    EXPECT_EQ(run_plain({QEL_UNIT_DECAY, "--description", description, "--csv", description}, err),
              1);
    EXPECT_NE(err.find("qel_import: the CSV file " + description + " is the model description " +
                       description + " itself"),
              std::string::npos)
        << err;
    EXPECT_EQ(contents(description), text);
}

/* ---- An archive with an entry outside its tree ------------------------------ */

uint32_t crc32_of(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(std::string& out, unsigned v) {
    out += (char)(v & 0xFF);
    out += (char)((v >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

/* A zip archive with one stored entry. */
std::string zip_with(const std::string& name, const std::string& data) {
    std::string local, central, end;
    const uint32_t crc = crc32_of(data);
    put32(local, 0x04034b50);
    for (unsigned v : {20u, 0u, 0u, 0u, 0u}) put16(local, v);
    put32(local, crc);
    put32(local, (uint32_t)data.size());
    put32(local, (uint32_t)data.size());
    put16(local, (unsigned)name.size());
    put16(local, 0);
    local += name + data;
    put32(central, 0x02014b50);
    for (unsigned v : {20u, 20u, 0u, 0u, 0u, 0u}) put16(central, v);
    put32(central, crc);
    put32(central, (uint32_t)data.size());
    put32(central, (uint32_t)data.size());
    put16(central, (unsigned)name.size());
    for (unsigned v : {0u, 0u, 0u, 0u}) put16(central, v);
    put32(central, 0);
    put32(central, 0);
    central += name;
    put32(end, 0x06054b50);
    for (unsigned v : {0u, 0u, 1u, 1u}) put16(end, v);
    put32(end, (uint32_t)central.size());
    put32(end, (uint32_t)local.size());
    put16(end, 0);
    return local + central + end;
}

TEST(ImporterTool, RefusesAnArchiveWhoseEntriesLeaveItsTree) {
    char dir[] = "/tmp/qel_import_zip_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    for (const char* name : {"../escaped.txt", "/tmp/absolute.txt", "a/../../b.txt"}) {
        const std::string archive = std::string(dir) + "/evil.fmu";
        std::ofstream(archive, std::ios::binary) << zip_with(name, "x");
        Outcome r = run({archive});
        EXPECT_EQ(r.exit_code, 1) << name;
        EXPECT_NE(r.err.find("the archive holds an entry outside its own tree"), std::string::npos)
            << name << "\n" << r.err;
        unlink(archive.c_str());
    }
    EXPECT_NE(access((std::string(dir) + "/../escaped.txt").c_str(), F_OK), 0);
    rmdir(dir);
}

}  // namespace
