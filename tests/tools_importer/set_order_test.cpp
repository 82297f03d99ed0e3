/* When the values of --set reach the unit: a parameter (every variable
 * but an input) once the experiment is set up and before the unit enters
 * Initialization Mode, an input in Initialization Mode. Some units'
 * fmi2SetupExperiment gives every parameter its start value again: a
 * value set before it was lost, and the run went on with the start value
 * and exit status 0. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The stand-in unit (stand_in_unit.cpp) with reset_at_setup=1 gives p and
 * its Integer parameters, reset_at_setup itself among them, their start
 * value 0 in fmi2SetupExperiment; with strict=1 it refuses an input set
 * before Initialization Mode. Each value set is the one its column
 * shows, from the first row on. */
TEST(ImporterTool, SetsParametersOnceTheExperimentIsSetUp) {
    Folder dir;
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "reset_at_setup=1", "--set", "strict=1", "--set", "p=0.5",
                             "--set", "u=2", "--output", "p", "--output", "u", "--output",
                             "reset_at_setup", "--output", "strict", "--stop-time", "0.2",
                             "--csv", dir / "out.csv"});
    std::string err;
    EXPECT_EQ(run_plain(args, err), 0) << err;
    EXPECT_EQ(contents(dir / "out.csv"),
              "time,p,u,reset_at_setup,strict\n0.0,0.5,2,1,1\n0.1,0.5,2,1,1\n0.2,0.5,2,1,1\n");
}

}  // namespace
}  // namespace qel_import_test
