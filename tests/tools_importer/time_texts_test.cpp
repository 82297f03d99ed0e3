/* The time texts a run writes, in its rows and in its progress lines: a
 * table of runs whose texts were worked out apart from the importer, in
 * exact decimal arithmetic, and a grid of runs too varied to work out one
 * by one (starts far from 0 and below it, tiny and huge steps, stop times
 * on the steps and just off them), each held to what every text must
 * meet, the communication points read from what the unit says its time
 * is. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* A unit without states, run as a library: its steps succeed wherever the
 * time stands and whatever their length, and its rows hold the time
 * alone, as its description lists no variable. */
Outcome run_unit(const std::string& start, const std::string& step, const std::string& stop) {
    Folder dir;
    std::ofstream(dir / "modelDescription.xml")
        << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"5a7e1e5500000000000000000000005a\">"
           "<CoSimulation modelIdentifier=\"unit_stateless\" "
           "canHandleVariableCommunicationStepSize=\"true\"/></fmiModelDescription>\n";
    return run({QEL_UNIT_STATELESS, "--description", dir / "modelDescription.xml", "--start-time",
                start, "--step", step, "--stop-time", stop, "--progress"},
               60);
}

/* The progress lines of a run, each up to its elapsed seconds, which vary. */
std::vector<std::string> progress_lines(const std::string& err) {
    std::vector<std::string> lines;
    for (size_t at = 0; (at = err.find("qel_import: t = ", at)) != std::string::npos;) {
        const size_t end = err.find('\n', at);
        const std::string line = err.substr(at, end == std::string::npos ? end : end - at);
        lines.push_back(line.substr(0, line.rfind(", ")));
        at = end;
    }
    return lines;
}

/* The rows of each run as worked out in exact decimals: the start plus k
 * steps, with as many decimals as the most of the start's, the step's and
 * the stop time's shortest texts; where the start or the step needs more
 * than 9, the shortest text of each time. A stop time that needs more than
 * 9 (one a script printed with 16 digits, 0.7000000000000001 for 7 * 0.1)
 * adds no decimals: it is the point it lies on within the rounding of the
 * times, or else a row of its own text (the whole column was written in
 * shortest texts, 0.30000000000000004 among them). */
TEST(ImporterTool, WritesEachRowsTimeAsTheDecimalItStandsFor) {
    const struct {
        const char *start, *step, *stop;
        std::vector<std::string> times;
    } kCases[] = {
        {"0", "0.000000001", "0.000000003",
         {"0.000000000", "0.000000001", "0.000000002", "0.000000003"}},
        /* No step to make: the step's decimals still count. */
        {"1", "0.1", "1", {"1.0"}},
        {"0", "0.25", "1", {"0.00", "0.25", "0.50", "0.75", "1.00"}},
        {"-1", "0.25", "-0.5", {"-1.00", "-0.75", "-0.50"}},
        /* 0 is reached from below (-4.4e-16) and from above (5.6e-17). */
        {"-2.1", "0.7", "0.7", {"-2.1", "-1.4", "-0.7", "0.0", "0.7"}},
        {"-0.3", "0.1", "0.1", {"-0.3", "-0.2", "-0.1", "0.0", "0.1"}},
        {"0", "86400", "259200.5", {"0.0", "86400.0", "172800.0", "259200.0", "259200.5"}},
        /* The doubles here are 1/128 apart: the start is ...524.421875, the
         * stop time one spacing later, and the first step, shorter than
         * that, already lands on it, though the span is nearer 2 steps. */
        {"-39626776805524.42", "0.005", "-39626776805524.414",
         {"-39626776805524.420", "-39626776805524.414"}},
        {"0", "0.1", "0.7000000000000001",
         {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
        {"0.1", "0.1", "0.7000000000000001", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
        {"0", "0.1", "1.3000000000000003",
         {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1",
          "1.2", "1.3"}},
        {"0", "0.1", "0.30000000000000004", {"0.0", "0.1", "0.2", "0.3"}},
        {"-0.3", "0.1", "0.10000000000000003", {"-0.3", "-0.2", "-0.1", "0.0", "0.1"}},
        /* 0.75 one unit in the last place up. */
        {"0", "0.25", "0.7500000000000001", {"0.00", "0.25", "0.50", "0.75"}},
        /* Past the 7th point by more than the rounding, and between points. */
        {"0", "0.1", "0.7000000000000003",
         {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.7000000000000003"}},
        {"0", "0.1", "0.6500000000001",
         {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.6500000000001"}},
        {"0", "0.1", "0.12345678901", {"0.0", "0.1", "0.12345678901"}},
        /* From far from 0, where the doubles are 1/64 apart, the points
         * keep their decimals, and the stop time after them its text. */
        {"-79253553611048.83", "39626776805524.41", "0.123456789012",
         {"-79253553611048.83", "-39626776805524.42", "-0.01", "0.123456789012"}},
        {"-79253553611048.81", "39626776805524.41", "0.123456789012",
         {"-79253553611048.81", "-39626776805524.40", "0.01", "0.123456789012"}},
        /* 2.25e-8 has 10 decimals. */
        {"1e6", "2.25e-8", "1000000.0000000675",
         {"1e+06", "1000000.0000000225", "1000000.000000045", "1000000.0000000675"}},
    };
    for (const auto& c : kCases) {
        const Outcome r = run_unit(c.start, c.step, c.stop);
        const std::string what =
            std::string("from ") + c.start + " to " + c.stop + " in steps of " + c.step;
        EXPECT_EQ(r.exit_code, 0) << what << "\n" << r.err;
        EXPECT_EQ(times_of(r), c.times) << what;
    }
}

/* A progress line writes the time with the rows' decimals, 0 without a
 * sign, and the stop time as the rows do. */
TEST(ImporterTool, ShowsEachTenthOfTheRunWithTheRowsDecimals) {
    const struct {
        const char *start, *step, *stop;
        std::vector<std::string> lines;
    } kCases[] = {
        {"-2.1", "0.7", "0.7",
         {"qel_import: t = -1.4 s of 0.7 s (25 %)", "qel_import: t = -0.7 s of 0.7 s (50 %)",
          "qel_import: t = 0.0 s of 0.7 s (75 %)", "qel_import: t = 0.7 s of 0.7 s (100 %)"}},
        {"0", "0.000000001", "0.000000003",
         {"qel_import: t = 0.000000001 s of 0.000000003 s (33 %)",
          "qel_import: t = 0.000000002 s of 0.000000003 s (66 %)",
          "qel_import: t = 0.000000003 s of 0.000000003 s (100 %)"}},
        {"0", "0.1", "0.30000000000000004",
         {"qel_import: t = 0.1 s of 0.3 s (33 %)", "qel_import: t = 0.2 s of 0.3 s (66 %)",
          "qel_import: t = 0.3 s of 0.3 s (100 %)"}},
        {"0", "0.1", "0.12345678901",
         {"qel_import: t = 0.1 s of 0.12345678901 s (81 %)",
          "qel_import: t = 0.12345678901 s of 0.12345678901 s (100 %)"}},
    };
    for (const auto& c : kCases) {
        const Outcome r = run_unit(c.start, c.step, c.stop);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(progress_lines(r.err), c.lines) << "from " << c.start << "\n" << r.err;
    }
}

/* The decimal text of start + k step + `units` units of the `decimals`-th
 * decimal, from the decimal texts of the start and the step: exact where
 * doubles are not. It makes the grid's stop times, and nothing the
 * importer writes is compared with it. */
std::string decimal_stop(const std::string& start, const std::string& step, int k, int units,
                         int decimals) {
    const auto scaled = [decimals](const std::string& text) {
        __int128 value = 0;
        int after_point = -1;
        for (char c : text) {
            if (c == '.') {
                after_point = 0;
            } else if (c >= '0' && c <= '9') {
                value = 10 * value + (c - '0');
                after_point += after_point >= 0 ? 1 : 0;
            }
        }
        for (int d = after_point < 0 ? 0 : after_point; d < decimals; ++d) value *= 10;
        return text[0] == '-' ? -value : value;
    };
    __int128 sum = scaled(start) + k * scaled(step) + units;
    const bool negative = sum < 0;
    std::string digits;
    for (sum = negative ? -sum : sum; sum != 0 || (int)digits.size() <= decimals; sum /= 10) {
        digits.insert(digits.begin(), (char)('0' + (int)(sum % 10)));
    }
    digits.insert(digits.size() - decimals, 1, '.');
    return (negative ? "-" : "") + digits;
}

/* The stand-in unit's time, its one output, at each row: the
 * communication point the importer stepped it to, as the unit computes it
 * (t + h), written as the shortest text that reads back as it. */
std::vector<double> points_of(const Outcome& r) {
    std::vector<double> points;
    for (size_t i = 1; i < r.rows.size(); ++i) {
        const size_t comma = r.rows[i].find(',');
        points.push_back(comma == std::string::npos
                             ? NAN
                             : strtod(r.rows[i].c_str() + comma + 1, nullptr));
    }
    return points;
}

/* What is wrong with a run from `start` to `stop` in steps of `step` that
 * wrote `r`, if anything (else ""). Each row's time reads back as its
 * communication point (the unit's time there) or lies strictly between the
 * points before and after it, no point lies past the stop time, the times
 * as read strictly increase, the last one reads as the stop time, and 0
 * has no sign, in the rows and in the progress lines, whose stop time
 * reads as the run's. A run may end with an error only where a point
 * cannot move the time, which takes a step shorter than the spacing of the
 * times at the run's far end, and only before its stop time: once a row
 * stands at the stop time the run is done. */
std::string fault_in(double start, double step, double stop, const Outcome& r) {
    const std::vector<std::string> times = times_of(r);
    const std::vector<double> points = points_of(r);
    for (size_t i = 0; i < times.size(); ++i) {
        const double before = i == 0 ? -INFINITY : points[i - 1];
        const double after = i + 1 < points.size() ? points[i + 1] : INFINITY;
        const double read = strtod(times[i].c_str(), nullptr);
        if (!(read == points[i] || (read > before && read < after))) {
            return "the time " + times[i] +
                   " reads neither as its point nor between its neighbours";
        }
        if (!(points[i] <= stop)) {
            return "the unit was stepped past the stop time, to the point of the row " + times[i];
        }
        if (read == 0 && times[i][0] == '-') {
            return "the time " + times[i] + " has a sign";
        }
    }
    if (!increase(times)) {
        return increase(times).message();
    }
    const double last_read = times.empty() ? -INFINITY : strtod(times.back().c_str(), nullptr);
    if (r.exit_code == 0 && last_read != stop) {
        return "the last time, " + (times.empty() ? "none" : times.back()) +
               ", does not read as the stop time";
    }
    const double far = fmax(fabs(start), fabs(stop));
    if (r.exit_code != 0 &&
        (!(step < nextafter(far, INFINITY) - far) || !(last_read < stop) ||
         r.err.find("does not move the time") == std::string::npos)) {
        return "it fails after " + (times.empty() ? "no row" : times.back());
    }
    for (const std::string& line : progress_lines(r.err)) {
        const size_t time_at = line.find(" = ") + 3, stop_at = line.find(" s of ") + 6;
        const double t = strtod(line.c_str() + time_at, nullptr);
        if (line[time_at] == '-' && t == 0) {
            return "the progress line \"" + line + "\" signs 0";
        }
        if (strtod(line.c_str() + stop_at, nullptr) != stop) {
            return "the progress line \"" + line + "\" misreads the stop time";
        }
    }
    return "";
}

/* Runs too many to work out one by one, each held to what every run must
 * write (fault_in), of the stand-in unit (stand_in_unit.cpp), whose rows
 * hold its time, and which can handle a variable step. The far start comes
 * first, where a step of 0.005 is shorter than the spacing of the times and
 * its first point already lands on a stop time of ...524.415. */
TEST(ImporterTool, EachRowsTimeReadsAsItsPointOrBetweenItsNeighbours) {
    const char* const kStarts[] = {"-39626776805524.42",
                                   "0",
                                   "-1.7",
                                   "99999.999",
                                   "-39219072.49866",
                                   "123456789.123",
                                   "10000000000",
                                   "-10000000000",
                                   "40000000000000",
                                   "-1000000000000000"};
    const char* const kSteps[] = {"0.005", "0.000001", "0.0001", "0.00184", "0.01",
                                  "0.1",   "0.7",      "1000",   "86400",   "123456.789"};
    const int kPoints[] = {1, 2, 3, 7, 17, 40};
    Folder dir;
    const std::vector<std::string> unit = stand_in_library(dir.path());
    int failures = 0;
    for (const char* start : kStarts) {
        for (const char* step : kSteps) {
            const int decimals = std::max(decimals_in(start), decimals_in(step)) + 2;
            for (const int k : kPoints) {
                /* The stop time at the k-th point, and just past and before it. */
                for (const int off : {0, 3, -3}) {
                    const std::string stop = decimal_stop(start, step, k, off, decimals);
                    std::vector<std::string> args = unit;
                    args.insert(args.end(), {"--start-time", start, "--step", step, "--stop-time",
                                             stop, "--progress"});
                    const Outcome r = run(args, 60);
                    const std::string fault = fault_in(strtod(start, nullptr),
                                                       strtod(step, nullptr),
                                                       strtod(stop.c_str(), nullptr), r);
                    if (!fault.empty()) {
                        ADD_FAILURE() << "from " << start << " to " << stop << " in steps of "
                                      << step << ": " << fault << "\n" << r.err;
                        if (++failures == 5) return;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qel_import_test
