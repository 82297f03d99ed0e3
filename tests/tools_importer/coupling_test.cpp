/* The connections: inputs set before every step from sums of the unit's
 * variables, sign factors, and the connections refused. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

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
        if (r.rows.size() != 12u) {
            ADD_FAILURE() << connection << ": " << r.rows.size() << " rows, not 12\n" << r.err;
            continue;
        }
        for (size_t i = 1; i < r.rows.size(); ++i) {
            const std::vector<double> row = numbers(r.rows[i]);
            if (row.size() < 3) {
                ADD_FAILURE() << connection << ", row " << i << " has " << row.size()
                              << " cells, not 3: " << r.rows[i] << "\n" << r.err;
                break;
            }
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
    ASSERT_EQ(r.rows.size(), 12u) << r.err;
    double x = 1.0;
    for (size_t i = 1; i < r.rows.size(); ++i) {
        const std::vector<double> row = numbers(r.rows[i]);
        ASSERT_GE(row.size(), 3u) << "row " << i << ": " << r.rows[i] << "\n" << r.err;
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
        {"u=1e400*x", "the gain 1e400 is not a finite number"},
        {"u=1e-400*x", "the gain 1e-400 is too close to 0 for a double"},
        {"u=x*sign(y,1e-400)", "the width 1e-400 of sign() is not a positive number"},
        {"u=x*sign(y", "'x*sign(y' is not one name or value reference with at most a factor sign"},
        {"u=x*abs(y)", "'x*abs(y)' is not one name or value reference with at most a factor sign"},
        {"u=x*sign()", "is not one name or value reference with at most a factor sign"},
        {"u=x*sign(y,0)", "the width 0 of sign() is not a positive number"},
        {"u=x*sign(y,w)", "the width w of sign() is not a positive number"},
        {"u=x*sign(x,1)*sign(y)",
         "'x*sign(x,1)*sign(y)' is not one name or value reference with at most a factor sign"},
        {"u=x*sign(x,(1))", "is not one name or value reference with at most a factor sign"},
        {"u=x*sign(no_such_variable)", "unknown variable no_such_variable"},
        {"u=no_such_variable", "connection u=no_such_variable: unknown variable no_such_variable"},
        /* A constant is no term: a number that names no variable is told
         * what a term is, a sign factor's not. */
        {"u=0.5+x",
         "qel_import: connection u=0.5+x: unknown variable 0.5; a term is a variable's name or "
         "value reference, times an optional gain (GAIN*VAR), not a constant\n"},
        {"u=x-.5",
         "qel_import: connection u=x-.5: unknown variable .5; a term is a variable's name or "
         "value reference, times an optional gain (GAIN*VAR), not a constant\n"},
        {"u=x*sign(0.5)", "qel_import: connection u=x*sign(0.5): unknown variable 0.5\n"},
        {"no_such_input=x", "unknown variable no_such_input"},
        {"u_seen=x", "u_seen is not an input of the unit"},
        {"m=x", "only real variables can be connected: m is an Integer"},
        {"u=x+b", "only real variables can be connected: b is a Boolean"},
        {"_cs_solver=x", "only real variables can be connected: _cs_solver is an Enumeration"},
    };
    /* A connection that cannot be read or resolved is a command line that
     * cannot be read. */
    for (const auto& c : kCases) {
        Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--connect", c.connection});
        EXPECT_EQ(r.exit_code, 2) << c.connection;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.connection << "\n" << r.err;
        EXPECT_TRUE(r.rows.empty()) << c.connection << ": nothing is run";
    }
    Outcome twice = run({QEL_DECAY_FMU, "--connect", "u=x", "--connect", "15=y"});
    EXPECT_EQ(twice.exit_code, 2);
    EXPECT_NE(twice.err.find("the input u is connected twice"), std::string::npos) << twice.err;
}

/* A connection whose variables the unit will not give says that the
 * reading failed, naming them, not that the setting did. */
TEST(ImporterTool, AConnectionsReadingThatFailsIsSaidSo) {
    Folder dir;
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "fatal_read=1", "--connect", "u=y+p", "--csv", dir / "out.csv"});
    std::string err;
    EXPECT_EQ(run_plain(args, err), 1) << err;
    EXPECT_NE(err.find("qel_import: reading the variables the connections add up (y, p) failed "
                       "(Fatal) at t = 0.1\n"),
              std::string::npos)
        << err;
}

/* fmi2Warning is a call that succeeded: a unit that answers the
 * connections' reading with it (fatal_read=2, after the first step) has
 * its inputs set from the values it gave, and the run goes on. */
TEST(ImporterTool, AWarningFromAConnectionsReadingIsNoFailure) {
    Folder dir;
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "fatal_read=2", "--set", "p=0.5", "--connect", "u=y+p",
                             "--output", "u"});
    const Outcome r = run(args);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 12u) << r.err;
    EXPECT_EQ(r.rows[0], "time,u");
    for (size_t i = 1; i < r.rows.size(); ++i) {
        const std::vector<double> row = numbers(r.rows[i]);
        ASSERT_EQ(row.size(), 2u) << r.rows[i];
        EXPECT_NEAR(row[1], row[0] + 0.5, 1e-12) << r.rows[i];
    }
}

}  // namespace
}  // namespace qel_import_test
