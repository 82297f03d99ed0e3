/* A unit that cannot handle a variable communication step (its
 * description's canHandleVariableCommunicationStepSize false, or left
 * out) gets the same step in every fmi2DoStep, bit for bit, each from the
 * end of the one before, and a stop time off those points is refused on
 * the command line, naming the points on either side. Run on the stand-in
 * unit (stand_in_unit.cpp) set to fail any other step (one_step=1), its
 * one output its time as it adds the steps. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The stand-in run as a unit that takes one step size, from `start` to
 * `stop` in steps of `step`. */
Outcome run_one_step_size(const Folder& dir, const std::string& start, const std::string& step,
                          const std::string& stop) {
    std::vector<std::string> args = stand_in_library(dir.path(), nullptr);
    args.insert(args.end(), {"--set", "one_step=1", "--start-time", start, "--step", step,
                             "--stop-time", stop});
    return run(args, 60);
}

/* The steps of 0.3 add up to 0.8999999999999999, where the unit ends; the
 * rows write the decimals the points stand for. Where the unit can handle a
 * variable step the last one is shortened to end at 0.9, which this unit
 * refuses. */
TEST(ImporterTool, AUnitThatTakesOneStepSizeGetsTheSameStepEveryTime) {
    Folder dir;
    const Outcome r = run_one_step_size(dir, "0", "0.3", "0.9");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.rows, (std::vector<std::string>{"time,y", "0.0,0", "0.3,0.3", "0.6,0.6",
                                                "0.9,0.8999999999999999"}));
    EXPECT_EQ(r.err, "");

    std::vector<std::string> args = stand_in_library(dir.path(), "true");
    args.insert(args.end(), {"--set", "one_step=1", "--step", "0.3", "--stop-time", "0.9"});
    const Outcome variable = run(args);
    EXPECT_EQ(variable.exit_code, 1) << variable.err;
    EXPECT_NE(variable.err.find("[Error][logStatusError] stand_in: fmi2DoStep: the step from "
                                "0.59999999999999998 by 0.30000000000000004 is not the step"),
              std::string::npos)
        << variable.err;
}

/* Every decimal stop time a whole number of decimal steps from a decimal
 * start runs, whatever the rounding of the sum of the steps (0.9 is 3 steps
 * of 0.3, which add up to 0.8999999999999999; far from 0 the sum lies above
 * the stop time as often as below), its last row at the stop time as
 * given; one a tenth of a step past it or before it is refused, naming the
 * points on either side. The starts and steps that show the rounding most
 * come first. */
TEST(ImporterTool, AStopTimeIsAWholeNumberOfStepsForAUnitThatTakesOneStepSize) {
    const char* const kStarts[] = {"99999.999", "0",      "86399.95", "-1.7",    "1000",
                                   "100000",    "-3.3",   "86400",    "31536000", "100000000"};
    const char* const kSteps[] = {"0.005", "0.7", "0.3", "0.001", "0.1", "0.02", "0.01"};
    const int kPoints[] = {1, 2, 3, 7, 13, 33, 50};
    /* First the runs that need each part of the bound on the rounding (as
     * for a unit that can handle a variable step): the span's, 0.1 to 69.4,
     * -0.35 to 17.85 and to 21.35; the steps', 0.1 to 6.4 and 1.7 to 10.8. */
    struct Run {
        std::string start, step;
        int k;
    };
    std::vector<Run> runs = {{"0.1", "0.7", 99}, {"-0.35", "0.7", 26}, {"-0.35", "0.7", 31},
                             {"0.1", "0.7", 9},  {"1.7", "0.7", 13}};
    for (const char* start : kStarts) {
        for (const char* step : kSteps) {
            for (const int k : kPoints) runs.push_back({start, step, k});
        }
    }
    Folder dir;
    int failed = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& c = runs[i];
        const int decimals = std::max(decimals_in(c.start), decimals_in(c.step));
        const long long s = decimal_units(c.start, decimals), h = decimal_units(c.step, decimals);
        const std::string stop = decimal_text(s + c.k * h, decimals);
        const Outcome r = run_one_step_size(dir, c.start, c.step, stop);
        const std::vector<std::string> times = times_of(r);
        const bool ran =
            r.exit_code == 0 && times.size() == (size_t)c.k + 1 && times.back() == stop;
        EXPECT_TRUE(ran) << "from " << c.start << " to " << stop << " in steps of " << c.step
                         << ": exit " << r.exit_code << ", " << times.size() << " times, the last "
                         << (times.empty() ? "none" : times.back()) << "\n" << r.err;
        /* A tenth of a step past the point, or before it. */
        const int off = i % 2 == 0 ? 1 : -1;
        const std::string near = decimal_text(10 * (s + c.k * h) + off * h, decimals + 1);
        const int before = off > 0 ? c.k : c.k - 1;
        const std::string said = "the points next to it are " +
                                 decimal_text(s + before * h, decimals) + " and " +
                                 decimal_text(s + (before + 1) * h, decimals) +
                                 "; give --stop-time";
        const Outcome off_grid = run_one_step_size(dir, c.start, c.step, near);
        const bool refused = off_grid.exit_code == 2 &&
                             off_grid.err.find(said) != std::string::npos && !off_grid.csv_created;
        EXPECT_TRUE(refused) << "from " << c.start << " to " << near << " in steps of " << c.step
                             << ": exit " << off_grid.exit_code << "\n" << said << "\n"
                             << off_grid.err;
        if ((!ran || !refused) && ++failed == 5) return;
    }
}

/* The refusal names each time where it came from, and what to change;
 * a stop time at the start needs no step, one off by a millionth of a step
 * is off, and huge times are held to the same rule. */
TEST(ImporterTool, RefusesAStopTimeOffTheStepsOfAUnitThatTakesOneStepSize) {
    const struct {
        std::vector<std::string> times;
        int exit_code;
        const char* said; /* or the rows' last time */
    } kCases[] = {
        {{"--step", "0.3"}, 2,
         "qel_import: the stop time 1 (from the model description's default experiment) is no "
         "communication point of this unit, which takes the same step size in every step (its "
         "description does not declare canHandleVariableCommunicationStepSize true): with the "
         "step 0.3 from the start time 0 (from the model description's default experiment) the "
         "points next to it are 0.9 and 1.2; give --stop-time 0.9 or 1.2, or another step\n"},
        {{"--stop-time", "0.9000001", "--step", "0.1"}, 2,
         "qel_import: the stop time 0.9000001 is no communication point of this unit, which takes "
         "the same step size in every step (its description does not declare "
         "canHandleVariableCommunicationStepSize true): with the step 0.1 from the start time 0 "
         "(from the model description's default experiment) the points next to it are 0.9 and "
         "1.0; give --stop-time 0.9 or 1.0, or another step\n"},
        {{"--step", "1e300"}, 2,
         "qel_import: the stop time 1 (from the model description's default experiment) is no "
         "communication point of this unit, which takes the same step size in every step (its "
         "description does not declare canHandleVariableCommunicationStepSize true): with the "
         "step 1e+300 from the start time 0 (from the model description's default experiment) "
         "the points next to it are 0 and 1e+300; give --stop-time 0 or 1e+300, or another "
         "step\n"},
        {{"--start-time", "0.5", "--stop-time", "0.5", "--step", "0.3"}, 0, "0.5"},
        {{"--stop-time", "1e300", "--step", "1e299"}, 0, "1e+300"},
        /* 7 * 0.1 as Python prints it, the 7th point, whose steps add up
         * to 0.7 as a double. */
        {{"--stop-time", "0.7000000000000001", "--step", "0.1"}, 0, "0.7"},
        {{}, 0, "1.0"},
    };
    Folder dir;
    for (const auto& c : kCases) {
        std::vector<std::string> args = stand_in_library(dir.path(), nullptr);
        args.insert(args.end(), {"--set", "one_step=1"});
        args.insert(args.end(), c.times.begin(), c.times.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.said << "\n" << r.err;
        if (c.exit_code == 2) {
            EXPECT_EQ(r.err,
                      std::string(c.said) + "Try 'qel_import --help' for more information.\n");
            EXPECT_FALSE(r.csv_created);
        } else {
            ASSERT_FALSE(times_of(r).empty()) << r.err;
            EXPECT_EQ(times_of(r).back(), c.said) << r.err;
        }
    }
}

/* canHandleVariableCommunicationStepSize is an XML Schema boolean: true or
 * 1, with white space around it, can; false, 0 or none cannot, and then
 * the stop time 0.95, off the steps of 0.3, is refused. */
TEST(ImporterTool, ReadsWhetherTheUnitCanHandleAVariableStep) {
    const struct {
        const char* attribute; /* null: left out */
        int exit_code;
    } kCases[] = {{"true", 0}, {"1", 0}, {" true ", 0}, {"false", 2}, {"0", 2}, {nullptr, 2}};
    Folder dir;
    for (const auto& c : kCases) {
        std::vector<std::string> args = stand_in_library(dir.path(), c.attribute);
        args.insert(args.end(), {"--step", "0.3", "--stop-time", "0.95"});
        const Outcome r = run(args);
        EXPECT_EQ(r.exit_code, c.exit_code)
            << (c.attribute != nullptr ? c.attribute : "none") << "\n" << r.err;
        if (c.exit_code == 0) {
            EXPECT_EQ(times_of(r), (std::vector<std::string>{"0.00", "0.30", "0.60", "0.90",
                                                             "0.95"}));
        }
    }
}

}  // namespace
}  // namespace qel_import_test
