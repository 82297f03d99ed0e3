/* A step the unit discards (fmi2Discard) is no step completed: the run
 * ends with success only where the unit says that the model asks to stop
 * (fmi2Terminated), at a time within the step, and otherwise fails naming
 * the step and the unit's last successful time; the rows written before
 * the step stay. Run on the stand-in unit (stand_in_unit.cpp), which
 * discards its third step, from t = 0.2 to 0.3, in steps of 0.1. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

TEST(ImporterTool, ADiscardedStepEndsTheRunWithSuccessOnlyWhereTheModelAsksToStop) {
    const std::vector<std::string> kBefore = {"time,y", "0.0,0", "0.1,0.1",
                                              "0.2,0.2"};
    struct Case {
        /* What fmi2Terminated says: 0 false, 1 true, 2 the call fails, 3 true with
         * fmi2Discard, 4 the call fails with fmi2Error. */
        const char* terminated;
        /* 0 mid-step, 1 none, 2 before the step, 3 its end, 4 its start, 5 an error. */
        const char* last_time;
        int exit_code;
        const char* stop_row; /* the row the stop adds, or null */
        std::string said;
    };
    /* The pieces of the messages: the step, and where the rows end. */
    const std::string discarded = "qel_import: the unit discarded the step from t = 0.2 to 0.3 "
                                  "(fmi2Discard)";
    const std::string unasked = discarded + " without asking to stop";
    const std::string mid_step = ", its last successful time t = 0.25";
    const std::string rows_end = ": the rows end at t = 0.2\n";
    const std::string stopped = "qel_import: the model stopped the simulation ";
    const Case kCases[] = {
        {"0", "0", 1, nullptr, unasked + mid_step + rows_end},
        {"0", "1", 1, nullptr, unasked + rows_end},
        {"2", "0", 1, nullptr, unasked + mid_step + rows_end},
        {"1", "0", 0, "0.25,0.2", stopped + "at t = 0.25\n"},
        {"1", "3", 0, "0.30000000000000004,0.2", stopped + "at t = 0.30000000000000004\n"},
        {"1", "4", 0, nullptr, stopped + "at t = 0.2\n"},
        {"1", "1", 0, nullptr,
         stopped + "in the step from t = 0.2 to 0.3, and gives no last successful time" + rows_end},
        {"1", "2", 1, nullptr,
         "qel_import: the model asked to stop in the step from t = 0.2 to 0.3, but gives its last "
         "successful time as t = 0.09999999999999998, outside that step" + rows_end},
        /* fmi2Terminated as the call's status says: true written with
         * fmi2Discard is not known. */
        {"3", "0", 1, nullptr, unasked + mid_step + rows_end},
        /* Only fmi2Discard means "not known": an error fails the run. */
        {"4", "0", 1, nullptr,
         discarded + ", and fmi2GetBooleanStatus(fmi2Terminated) failed (Error)" + rows_end},
        {"1", "5", 1, nullptr,
         discarded + ", and fmi2GetRealStatus(fmi2LastSuccessfulTime) failed (Error)" + rows_end},
    };
    Folder dir;
    for (const Case& c : kCases) {
        std::vector<std::string> args = stand_in_library(dir.path());
        for (const std::string& s : {std::string("discard_at=3"), "terminated=" + std::string(c.terminated),
                                     "last_time=" + std::string(c.last_time)}) {
            args.push_back("--set");
            args.push_back(s);
        }
        const Outcome r = run(args);
        const std::string what = std::string("terminated ") + c.terminated + ", last time " + c.last_time;
        EXPECT_EQ(r.exit_code, c.exit_code) << what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << what << "\n" << r.err;
        std::vector<std::string> rows = kBefore;
        if (c.stop_row != nullptr) rows.push_back(c.stop_row);
        EXPECT_EQ(r.rows, rows) << what;
    }
}

/* The messages name a step's times as the rows write them: the fourth
 * point of 0.1 is 0.30000000000000004, written 0.3. */
TEST(ImporterTool, AFailedStepIsNamedByTheTimesOfItsRows) {
    Folder dir;
    struct Case {
        const char* setting;
        const char* said;
    };
    const Case kCases[] = {
        {"fail_at=4", "qel_import: the step from t = 0.3 failed (Error)\n"},
        {"discard_at=4",
         "qel_import: the unit discarded the step from t = 0.3 to 0.4 (fmi2Discard) without asking "
         "to stop, its last successful time t = 0.35000000000000003: the rows end at t = 0.3\n"},
    };
    for (const Case& c : kCases) {
        std::vector<std::string> args = stand_in_library(dir.path());
        args.insert(args.end(), {"--set", c.setting});
        const Outcome r = run(args);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.setting << "\n" << r.err;
        ASSERT_EQ(r.rows.size(), 5u) << r.err;
        EXPECT_EQ(r.rows.back(), "0.3,0.30000000000000004");
    }
}

}  // namespace
}  // namespace qel_import_test
