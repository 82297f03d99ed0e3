/* The time texts of a run's rows, on the importer's own code
 * (time_format.h, communication_points.h) over a grid of runs too large to
 * start one by one: starts far from 0 and below it, decimal steps, tiny
 * and huge ones, stop times on the steps and just off them. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "communication_points.h"
#include "time_format.h"

namespace qel_import_test {
namespace {

using qel_import::CommunicationPoints;
using qel_import::DecimalUnits;
using qel_import::TimeFormat;

/* The fewest decimals, at most 9, with which x reads back, else -1. */
int fewest_decimals(double x) {
    char text[400];
    for (int d = 0; d <= 9; ++d) {
        snprintf(text, sizeof text, "%.*f", d, x);
        if (strtod(text, nullptr) == x) return d;
    }
    return -1;
}

int decimals_in(const std::string& text) {
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : (int)(text.size() - point - 1);
}

/* A decimal text in units of its `decimals`-th decimal (-1.7 with 3
 * decimals is -1700), and back. */
DecimalUnits units_of(const std::string& text, int decimals) {
    DecimalUnits units = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') units = 10 * units + (c - '0');
    }
    for (int d = decimals_in(text); d < decimals; ++d) units *= 10;
    return text[0] == '-' ? -units : units;
}

std::string text_of(DecimalUnits units, int decimals) {
    std::string digits;
    for (DecimalUnits m = units < 0 ? -units : units; m != 0 || digits.empty(); m /= 10) {
        digits.insert(digits.begin(), (char)('0' + (int)(m % 10)));
    }
    while ((int)digits.size() <= decimals) digits.insert(digits.begin(), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return units < 0 ? "-" + digits : digits;
}

struct Row {
    double point;
    std::string text;
    /* The point after it, which the run reaches only where it lies later. */
    double next;
};

/* The rows' times of a run as the importer makes them (cosimulation.cpp):
 * the start, then each communication point until the stop time or one
 * that does not move the time, where the importer stops with an error. */
std::vector<Row> rows_of(double start, double step, double stop) {
    const CommunicationPoints points(start, step, stop);
    const TimeFormat format = qel_import::time_format(start, step, stop);
    std::vector<Row> rows;
    double last_read = -INFINITY;
    auto add = [&](double k, double t) {
        rows.push_back({t, format.row_time(k, t, last_read, points.after(k)), points.after(k)});
        last_read = strtod(rows.back().text.c_str(), nullptr);
    };
    add(0, start);
    bool last = points.count() == 0;
    for (double k = 1; !last; ++k) {
        const double t = points.point(k, last);
        if (!(t > rows.back().point)) break;
        add(k, t);
    }
    return rows;
}

/* Each row's time reads back as its point or lies strictly between the
 * points before and after it, and the times as read increase; 0 has no
 * sign. A point whose decimal start + k step (with the decimals of the
 * start, the step and the stop time) reads back as it is written as that
 * decimal, where the run goes on past it: from 1e10 in steps of 0.0001 to
 * 10000000000.000103 the first point was written 10000000000.000099 where
 * 10000000000.000100 reads the same. (In steps of 0.000001, shorter than
 * the spacing of the times there, the second point repeats the first and
 * the run ends with an error.) */
TEST(ImporterTool, EachRowsTimeIsTheDecimalItStandsForWhereThatReadsAsIt) {
    const char* const kStarts[] = {"0",
                                   "-1.7",
                                   "99999.999",
                                   "-39219072.49866",
                                   "123456789.123",
                                   "10000000000",
                                   "-10000000000",
                                   "-39626776805524.42",
                                   "40000000000000",
                                   "-1000000000000000"};
    const char* const kSteps[] = {"0.000001", "0.0001", "0.00184", "0.005", "0.01",
                                  "0.1",      "0.7",    "1000",    "86400", "123456.789"};
    const int kPoints[] = {1, 2, 3, 7, 17, 40};
    int runs = 0, failures = 0;
    for (const char* start_text : kStarts) {
        for (const char* step_text : kSteps) {
            const double start = strtod(start_text, nullptr), step = strtod(step_text, nullptr);
            ASSERT_EQ(fewest_decimals(start), decimals_in(start_text)) << start_text;
            ASSERT_EQ(fewest_decimals(step), decimals_in(step_text)) << step_text;
            if (!(start + step > start)) continue; /* refused: the step cannot move the time */
            const int d = std::max(decimals_in(start_text), decimals_in(step_text));
            for (const int k : kPoints) {
                /* The stop time at the k-th point, and just past and before it. */
                const DecimalUnits at =
                    units_of(start_text, d + 2) + k * units_of(step_text, d + 2);
                for (const DecimalUnits stop_units : {at, at + 3, at - 3}) {
                    const std::string stop_text = text_of(stop_units, d + 2);
                    const double stop = strtod(stop_text.c_str(), nullptr);
                    if (!(stop > start)) continue;
                    const std::vector<Row> rows = rows_of(start, step, stop);
                    const int grid = std::max(d, fewest_decimals(stop));
                    const bool decimal = fewest_decimals(stop) >= 0;
                    const std::string what = std::string("from ") + start_text + " to " +
                                             stop_text + " in steps of " + step_text;
                    ++runs;
                    for (size_t i = 0; i < rows.size(); ++i) {
                        const double read = strtod(rows[i].text.c_str(), nullptr);
                        const double before = i > 0 ? rows[i - 1].point : -INFINITY;
                        const double after = i + 1 < rows.size() ? rows[i + 1].point : INFINITY;
                        const bool last = rows[i].point == stop;
                        const std::string meant =
                            text_of(units_of(start_text, grid) +
                                        (DecimalUnits)i * units_of(step_text, grid),
                                    grid);
                        std::string fault;
                        if (!(read == rows[i].point || (read > before && read < after))) {
                            fault = "reads neither as its point nor between its neighbours";
                        } else if (i > 0 && !(read > strtod(rows[i - 1].text.c_str(), nullptr))) {
                            fault = "does not read later than " + rows[i - 1].text;
                        } else if (read == 0 && rows[i].text[0] == '-') {
                            fault = "has a sign";
                        } else if (last && read != stop) {
                            fault = "does not read as the stop time";
                        } else if (decimal && !last && rows[i].next > rows[i].point &&
                                   strtod(meant.c_str(), nullptr) == rows[i].point &&
                                   rows[i].text != meant) {
                            fault = "is not " + meant + ", which reads as it";
                        }
                        if (!fault.empty()) {
                            ADD_FAILURE() << what << ": the " << i << "th point's text "
                                          << rows[i].text << " " << fault;
                            if (++failures == 10) return;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(runs, 1000);
}

}  // namespace
}  // namespace qel_import_test
