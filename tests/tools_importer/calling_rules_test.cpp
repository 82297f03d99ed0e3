/* The FMI calling rules the importer keeps with a unit that answers
 * otherwise than fmi2OK: a failed fmi2Terminate fails the run; after
 * fmi2Fatal from any call none of the unit's functions is called again,
 * fmi2FreeInstance included; a step answered with fmi2Pending (computed
 * asynchronously) is cancelled and fails the run. Run on the stand-in unit
 * (stand_in_unit.cpp), from 0 to 1 in steps of 0.1, which names every call
 * it takes after a fatal or pending status. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

struct Watched {
    int exit_code;
    std::string err;
    std::vector<std::string> rows;
    /* The calls the unit took after its fatal or pending status, a line
     * each. */
    std::string calls;
};

/* The stand-in unit's library run with the settings `settings`. */
Watched run_watched(const Folder& dir, const std::vector<std::string>& settings) {
    std::vector<std::string> args = stand_in_library(dir.path());
    for (const std::string& s : settings) args.insert(args.end(), {"--set", s});
    args.insert(args.end(), {"--csv", dir / "out.csv"});
    unlink((dir / "calls").c_str());
    unlink((dir / "out.csv").c_str());
    ChildSetup setup;
    setup.environment = {{"QEL_STAND_IN_CALLS", dir / "calls"}};
    bool killed = false;
    const int code = wait_at_most(start(args, dir / "err.txt", setup), 60, killed);
    EXPECT_FALSE(killed);
    Watched w{code, contents(dir / "err.txt"), {}, contents(dir / "calls")};
    const std::string csv = contents(dir / "out.csv");
    for (size_t at = 0, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1) {
        w.rows.push_back(csv.substr(at, end - at));
    }
    return w;
}

const char kNoneCalled[] =
    "qel_import: the unit answered fmi2Fatal, and none of its functions is called again, "
    "fmi2FreeInstance neither\n";

/* fmi2Terminate ends a whole run: an error or a fatal status from it, and
 * a discarded one, fails the run, whose rows are all written. */
TEST(ImporterTool, ATerminateThatFailsFailsTheRun) {
    const struct {
        const char* status;
        int exit_code;
        const char* said; /* or null */
    } kCases[] = {
        {"0", 0, nullptr},
        {"1", 0, nullptr},
        {"2", 1, "qel_import: terminating the unit failed (Discard): the rows are written\n"},
        {"3", 1, "qel_import: terminating the unit failed (Error): the rows are written\n"},
        {"4", 1, "qel_import: terminating the unit failed (Fatal): the rows are written\n"},
    };
    Folder dir;
    for (const auto& c : kCases) {
        const Watched r = run_watched(dir, {std::string("terminate=") + c.status});
        EXPECT_EQ(r.exit_code, c.exit_code) << c.status << "\n" << r.err;
        if (c.said != nullptr) {
            EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err, "");
        }
        ASSERT_EQ(r.rows.size(), 12u) << r.err;
        EXPECT_EQ(r.rows.back(), "1.0,1");
    }
}

/* Whichever call answers fmi2Fatal, a step, a reading of the outputs (whose
 * caller sees only that it failed), fmi2Terminate or a status call after a
 * discarded step, the unit is called no more: not freed either. */
TEST(ImporterTool, AfterAFatalStatusNoFunctionOfTheUnitIsCalled) {
    const struct {
        std::vector<std::string> settings;
        const char* said;
        size_t rows;
    } kCases[] = {
        {{"fatal_at=3"}, "qel_import: the step from t = 0.2 failed (Fatal)\n", 4},
        {{"fatal_read=1"}, "qel_import: cannot read y from the unit at t = 0.1\n", 2},
        {{"terminate=4"}, "qel_import: terminating the unit failed (Fatal)", 12},
        {{"discard_at=3", "terminated=1", "last_time=6"},
         "qel_import: the unit discarded the step from t = 0.2 to 0.3 (fmi2Discard), and "
         "fmi2GetRealStatus(fmi2LastSuccessfulTime) failed (Fatal): the rows end at t = 0.2\n",
         4},
    };
    Folder dir;
    for (const auto& c : kCases) {
        const Watched r = run_watched(dir, c.settings);
        EXPECT_EQ(r.exit_code, 1) << c.settings[0] << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(kNoneCalled), std::string::npos) << r.err;
        EXPECT_EQ(r.calls, "") << c.settings[0] << ": called after fmi2Fatal";
        EXPECT_EQ(r.rows.size(), c.rows) << c.settings[0] << "\n" << r.err;
    }
}

/* A step the unit computes asynchronously (fmi2Pending) is cancelled with
 * fmi2CancelStep, and the run fails, saying that such steps are not
 * supported; the unit is freed, as after any failed step. */
TEST(ImporterTool, APendingStepIsCancelledAndFailsTheRun) {
    Folder dir;
    const Watched r = run_watched(dir, {"pending_at=2"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("qel_import: the unit answered the step from t = 0.1 with fmi2Pending, "
                         "computing it asynchronously, which qel_import does not support: the "
                         "step is cancelled (fmi2CancelStep)\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.calls, "fmi2CancelStep\nfmi2FreeInstance\n");
    EXPECT_EQ(r.rows, (std::vector<std::string>{"time,y", "0.0,0", "0.1,0.1"}));
}

}  // namespace
}  // namespace qel_import_test
