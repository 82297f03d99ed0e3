/* The times of a run: the communication points from any start to any
 * stop time, the rows' times as written, the model's stop, and the runs
 * whose times cannot be made. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* Communication points are written as the decimals they stand for (the
 * third step of 0.1 ends at 0.30000000000000004), the stop time and a time
 * the model stopped at as their shortest exact text; a value as the
 * shortest text that reads back as it (0.9048347365159753, which
 * 0.90483473651597535 is too). */
TEST(ImporterTool, WritesTimesAsTheirDecimalsAndValuesAsTheirShortestText) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.35", "--step", "0.1", "--output", "x"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(times_of(r), (std::vector<std::string>{"0.00", "0.10", "0.20", "0.30", "0.35"}));
    ASSERT_GE(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[2], "0.10,0.9048347365159753");

    Outcome stopped = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "x",
                           "--set", "t_terminate=0.55"});
    ASSERT_EQ(stopped.exit_code, 0) << stopped.err;
    ASSERT_GE(stopped.rows.size(), 2u) << stopped.err;
    EXPECT_EQ(stopped.rows.back().substr(0, 5), "0.55,");
    EXPECT_NE(stopped.err.find("stopped the simulation at t = 0.55\n"), std::string::npos);
}

/* A row's time is the decimal its point stands for, start + k step, where
 * that tells it from its neighbours as read, also where it does not read
 * back as the point: from -39219072.49866 in steps of 0.00184 the 17th
 * point lies one unit in the last place below a stop time of 8 decimals,
 * and its decimal -39219072.46738000 reads between them (it was written
 * -39219072.467379995); at 4e13 the times are 1/128 apart, and with steps
 * of 0.01 the 5th and the 6th point both lie nearest to ...524.38, the 6th
 * meant as ...524.37, which reads between them (it was written ...524.375).
 * Where the decimal would read no earlier than the next point, or no later
 * than the last row, the point gets its own decimals and as many more as
 * tell it apart: from ...524.42 to ...524.05 the 37th point, meant as
 * ...524.05 too, lies 1/128 below the stop time, which that reads as; from
 * ...524.41 in steps of 0.007 the points are meant as ...524.403, ...524.396
 * and ...524.389, each reading as the row before it. 0 is written without
 * a sign (three steps of 0.7 from -2.1 end at -4.4e-16). */
TEST(ImporterTool, WritesEachRowsTimeApartFromItsNeighbours) {
    const struct {
        const char *start, *stop, *step;
        std::vector<std::string> last_times;
    } kCases[] = {
        {"-39219072.49866", "-39219072.46737998528", "0.00184",
         {"-39219072.46922000", "-39219072.46738000", "-39219072.46737999"}},
        {"-39626776805524.42", "-39626776805524.36", "0.01",
         {"-39626776805524.42", "-39626776805524.41", "-39626776805524.40", "-39626776805524.39",
          "-39626776805524.38", "-39626776805524.37", "-39626776805524.36"}},
        {"-39626776805524.42", "-39626776805524.05", "0.01",
         {"-39626776805524.06", "-39626776805524.055", "-39626776805524.05"}},
        {"-39626776805524.41", "-39626776805524.375", "0.007",
         {"-39626776805524.410", "-39626776805524.398", "-39626776805524.391",
          "-39626776805524.383", "-39626776805524.375"}},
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

/* A stop time further past a point than the rounding of the times is a
 * step of its own, however short, also where the times are spaced coarsely
 * (0.125 s at 1e15, 1.9e-6 s at 1e10): no point before it is dropped. The
 * point is written as the decimal it stands for: 1e10 + 0.0001 is
 * 10000000000.000099182, which 10000000000.000100 reads as (it was
 * written 10000000000.000099). */
TEST(ImporterTool, AStopTimeJustPastAPointEndsWithAStepOfItsOwn) {
    const struct {
        const char *start, *stop, *step;
        std::vector<std::string> times;
    } kCases[] = {
        {"1e10", "10000000000.00011", "0.0001",
         {"10000000000.00000", "10000000000.00010", "10000000000.00011"}},
        {"1e10", "10000000000.000103", "0.0001",
         {"10000000000.000000", "10000000000.000100", "10000000000.000103"}},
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
        const std::vector<double> cells = numbers(r.rows.back());
        ASSERT_EQ(cells.size(), 2u) << what << ": " << r.rows.back();
        EXPECT_NEAR(cells[1], expected, 1e-4 * expected) << what;
    }
}

TEST(ImporterTool, ModelThatStopsEndsTheRunEarly) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "14", "--set",
                 "4=0.55"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("the model stopped the simulation at t = 0.55"), std::string::npos);
    ASSERT_GE(r.rows.size(), 2u) << r.err;
    const std::vector<double> cells = numbers(r.rows.back());
    ASSERT_EQ(cells.size(), 2u) << r.rows.back();
    EXPECT_EQ(cells[0], 0.55);
}

/* A model that stops at a communication point has written its row there
 * already, as written and as computed: the step after it is discarded at
 * the time of that row, which comes once (at 0 the start's row "0.0" was
 * followed by "0"; three steps of 0.7 make 2.0999999999999996, written
 * 2.1, and the model's stop at 2.1 was written again; the 17th point of 0.1
 * is 1.7000000000000002, written 1.7, which reads below it, and the stop
 * there was written again with the same values). A stop that lies below
 * the last row as written adds no row (from -1 in steps of 0.3 the fourth
 * point is -0.10000000000000009, written -0.1, and a stop at
 * -0.10000000000000007 came after it). */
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
        {{"--stop-time", "4", "--step", "0.1"},
         "1.7000000000000002",
         {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1",
          "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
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

/* Far from 0 the times are spaced wider than a short step: a step that
 * cannot move the start time is refused before the unit is loaded, as a
 * command line that cannot be run (exit status 2), and a
 * later communication point that would repeat the time ends the run with
 * an error instead of a step of length 0 and a repeated row. */
TEST(ImporterTool, RefusesCommunicationPointsThatCannotMoveTheTime) {
    Outcome at_start = run({QEL_DECAY_FMU, "--start-time", "1e15", "--stop-time", "1000000000000001",
                            "--step", "0.02"});
    EXPECT_EQ(at_start.exit_code, 2) << at_start.err;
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

/* What the importer cannot run is refused before the unit is loaded, as
 * a command line that cannot be run (exit status 2, as every other),
 * naming what to change: a step count beyond what can be counted, a stop
 * time before the start time that came from the description's default
 * experiment or the importer's own default, and a step of the default
 * experiment that is not positive. */
TEST(ImporterTool, RefusesARunItCannotMakeBeforeTheUnitIsLoaded) {
    /* The decay unit's library with a default experiment of `experiment`. */
    Folder dir;
    const auto described = [&](const std::string& name, const std::string& experiment) {
        std::ofstream(dir / name)
            << "<fmiModelDescription fmiVersion=\"2.0\"\n"
               "    guid=\"d3ca70000000000000000000000000d1\">\n"
               "<CoSimulation modelIdentifier=\"unit_decay\"/>\n<DefaultExperiment "
            << experiment
            << "/>\n<ModelVariables>\n<ScalarVariable name=\"y\" valueReference=\"16\" "
               "causality=\"output\"><Real/></ScalarVariable>\n</ModelVariables>\n"
               "</fmiModelDescription>\n";
        return std::vector<std::string>{QEL_UNIT_DECAY, "--description", dir / name};
    };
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
        /* A step of 0 is no step, also where the run would have none
         * (taken as one, it ran and ended with success). */
        {described("still.xml", "startTime=\"0.5\" stopTime=\"0.5\" stepSize=\"0\""),
         "qel_import: the step 0 (from the model description's default experiment) is not "
         "positive: give --step\n"},
        {described("zero.xml", "stopTime=\"1\" stepSize=\"0\""),
         "qel_import: the step 0 (from the model description's default experiment) is not "
         "positive: give --step\n"},
        {described("back.xml", "stopTime=\"1\" stepSize=\"-0.1\""),
         "qel_import: the step -0.1 (from the model description's default experiment) is not "
         "positive: give --step\n"},
    };
    /* Refused before the unit is loaded, each case ends at once; a run
     * let through would step for ages. */
    for (const auto& c : kCases) {
        Outcome r = run(c.args, 5);
        EXPECT_EQ(r.exit_code, 2) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("QELRuntime"), std::string::npos) << "the unit was loaded\n" << r.err;
        EXPECT_FALSE(r.csv_created) << c.message;
    }
}

}  // namespace
}  // namespace qel_import_test
