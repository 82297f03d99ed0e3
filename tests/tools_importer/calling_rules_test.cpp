/* The FMI calling rules the importer keeps: no step ends past the stop
 * time the unit was given; an input is set from Initialization Mode on;
 * the unit is terminated after a failure of the importer's own; a failed
 * fmi2Terminate fails the run; after fmi2Fatal from any call none of the
 * unit's functions is called again, fmi2FreeInstance included; a step
 * answered with fmi2Pending (computed asynchronously) is cancelled and
 * fails the run. Run on the stand-in unit (stand_in_unit.cpp), from 0 to 1
 * in steps of 0.1, which names every call it takes after a fatal or
 * pending status, and holds its master to the rules where asked. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

/* The stop time handed to fmi2SetupExperiment is one that no step passes:
 * a unit that takes one step size adds the steps, whose sum may end a
 * rounding past the decimal stop time (three steps of 0.1 end at
 * 0.30000000000000004), and a unit that holds to FMI 2.0 fails a step
 * that ends past its stop time ("the step from t = 0.2 failed"). */
TEST(ImporterTool, NoStepEndsPastTheStopTimeTheUnitWasGiven) {
    const struct {
        const char* variable_step;
        const char* stop;
        const char* step;
        size_t rows;
        const char* last;
    } kCases[] = {
        {nullptr, "0.3", "0.1", 5, "0.3,0.30000000000000004"},
        {nullptr, "2.3", "0.1", 25, "2.3,2.3000000000000007"},
        {nullptr, "0.9", "0.3", 5, "0.9,0.8999999999999999"},
        {"true", "0.3", "0.1", 5, "0.3,0.3"},
    };
    for (const auto& c : kCases) {
        Folder dir;
        std::vector<std::string> args = stand_in_library(dir.path(), c.variable_step);
        args.insert(args.end(), {"--set", "strict=1", "--stop-time", c.stop, "--step", c.step,
                                 "--csv", dir / "out.csv"});
        if (c.variable_step == nullptr) args.insert(args.end(), {"--set", "one_step=1"});
        std::string err;
        const std::string what = std::string(c.variable_step != nullptr ? "variable" : "one") +
                                 " step size, to " + c.stop + " by " + c.step;
        EXPECT_EQ(run_plain(args, err), 0) << what << "\n" << err;
        const std::string csv = contents(dir / "out.csv");
        EXPECT_EQ((size_t)std::count(csv.begin(), csv.end(), '\n'), c.rows) << what << "\n" << csv;
        EXPECT_NE(csv.find(std::string("\n") + c.last + "\n"), std::string::npos) << what << "\n" << csv;
    }
}

/* An input is set from Initialization Mode on, as FMI 2.0 lets a master
 * set one (a unit that holds to it refused "--set u=2": "setting u
 * failed"); a parameter is set before, once the experiment is set up. */
TEST(ImporterTool, AnInputIsSetInInitializationMode) {
    Folder dir;
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "strict=1", "--set", "u=2", "--set", "p=0.5", "--output",
                             "u", "--output", "p", "--stop-time", "0.2", "--csv", dir / "out.csv"});
    std::string err;
    EXPECT_EQ(run_plain(args, err), 0) << err;
    EXPECT_EQ(contents(dir / "out.csv"), "time,u,p\n0.0,2,0.5\n0.1,2,0.5\n0.2,2,0.5\n");
}

/* After a failure of the importer's own (a CSV file on a disk that
 * fills up), the unit is terminated before it is freed, as after a
 * whole run: a unit that writes its results as it is terminated keeps
 * them; not after the unit's own error, nor before it is initialized. A
 * failed fmi2Terminate then says no more than that: the rows are written
 * only where the recorder found them so (here the CSV file was removed
 * while the unit was terminated). */
TEST(ImporterTool, TheUnitIsTerminatedAfterAFailureOfTheImportersOwn) {
    Folder dir;
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "log_calls=1", "--log-all", "--csv", dir / "out.csv"});
    ChildSetup setup;
    setup.environment = {{"LD_PRELOAD", QEL_WRITE_SHIM},
                         {"QEL_SHIM_FILE", dir / "out.csv"},
                         {"QEL_SHIM_ROOM", "30"}};
    bool killed = false;
    EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 1);
    std::string err = contents(dir / "err.txt");
    EXPECT_NE(err.find("qel_import: cannot write " + dir / "out.csv" + ": No space left on device"),
              std::string::npos)
        << err;
    const size_t terminated = err.find("fmi2Terminate called\n");
    EXPECT_NE(terminated, std::string::npos) << err;
    EXPECT_LT(terminated, err.find("fmi2FreeInstance called\n")) << err;

    for (const char* failure : {"fail_at=3", "leave_init=2"}) {
        args = stand_in_library(dir.path());
        args.insert(args.end(), {"--set", "log_calls=1", "--log-all", "--set", failure});
        EXPECT_EQ(run_plain(args, err), 1) << failure << "\n" << err;
        EXPECT_EQ(err.find("fmi2Terminate called"), std::string::npos) << failure << "\n" << err;
        EXPECT_NE(err.find("fmi2FreeInstance called"), std::string::npos) << failure << "\n" << err;
    }

    args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "terminate=3", "--set", "hold_in=3", "--csv", dir / "out.csv"});
    setup = ChildSetup();
    setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}};
    const pid_t pid = start(args, dir / "err.txt", setup);
    EXPECT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
        << contents(dir / "err.txt");
    unlink((dir / "out.csv").c_str());
    unlink((dir / "held").c_str());
    EXPECT_EQ(wait_at_most(pid, 60, killed), 1);
    err = contents(dir / "err.txt");
    EXPECT_NE(err.find("was removed during the run (it or its folder): its rows are lost\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("qel_import: terminating the unit failed (Error)\n"), std::string::npos)
        << err;
}

}  // namespace
}  // namespace qel_import_test
