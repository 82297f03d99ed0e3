/* Road extent, points and circuit data on the unit's flat road, the path
 * and circuit file looked up among the unit's resources (never in the
 * working directory), and the circuit data's size check. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "compiled_calls.h"
#include "dependent_inputs.h"
#include "mat_fixtures.h"
#include "temp_folder.h"

namespace {

using dependent_test::CompiledCall;

/* The file name the circuit data was read with. */
std::string circuit_file() {
    for (const CompiledCall& c : dependent_test::compiled_calls()) {
        if (c.function == "circuit") return c.file;
    }
    return "(no call)";
}

/* A folder of its own under the run's temporary folder, removed with its
 * files at the end. */
class TemporaryFolder {
public:
    std::string file(const std::string& name) const { return folder_ / name; }
    const std::string& path() const { return folder_.path(); }

private:
    qel_test::TempFolder folder_{"zolmar5_resources_"};
};

void write_circuit_file(const std::string& path, int rows, int columns, std::vector<double> values) {
    ASSERT_TRUE(qel_test::writeMatFile(path, MAT_FT_MAT5,
                                       {qel_test::MatVariable("circuit_parameters", rows, columns, values)}));
}

class RoadExtent : public ::testing::Test {
protected:
    void SetUp() override {
        dependent_test::prepare_inputs(model);
        ASSERT_EQ(dependent_test::run_pieces(model, 6, 9), 0) << model.text();
        model.poison(14464, 15168);
        dependent_test::compiled_calls().clear();
    }
    void TearDown() override {
        model.qel()->resource_location = const_cast<char*>(QEL_ZOLMAR5_RESOURCES);
        model.qel()->resource_location_verified = 0;
    }
    /* Points the resources at another folder. */
    void use_resources(const std::string& folder) {
        model.qel()->resource_location = const_cast<char*>(folder.c_str());
        model.qel()->resource_location_verified = 0;
    }
    zolmar5_test::Zolmar5Model model;
};

TEST_F(RoadExtent, FlatRoadGivesItsExtentPointsAndNoCircuit) {
    ASSERT_EQ(model.run(dependent_test::piece(10)), 0) << model.text();
    const double u = model.at(5890), v = model.at(5891);
    ASSERT_EQ(u, 9.45); /* the start position on the road */
    ASSERT_EQ(v, 0.0);
    struct Expected {
        int index;
        double value;
    };
    const Expected expected[] = {
        {14617, 0.0},   {14618, 250.0}, {14619, -4.0}, {14620, 4.0}, {14621, 1.0}, {14622, 2.0},
        {21894, 0.0},   /* not a closed track */
        {14623, u},     {14624, v},     {14625, 0.0},  /* the point under the car */
        {14626, u + 1}, {14627, v},     {14628, 0.0},
        {14629, u - 1}, {14630, v},     {14631, 0.0},
        {14632, 1.0},   {14633, 0.0},   {14634, 0.0},  /* along u */
        {14635, 0.0},   {14636, 0.0},   {14637, 1.0},  /* up */
        {14638, -1.0},  {14639, -1.0},                 /* no circuit data */
    };
    for (const Expected& e : expected) {
        EXPECT_NEAR(model.at(e.index), e.value, 1e-12) << "entry " << e.index;
    }
    /* The driver tables' abscissae run from 0 to 100. */
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(model.at(14642 + 2 * k), 0.0);
        EXPECT_EQ(model.at(14643 + 2 * k), 100.0);
    }
}

TEST_F(RoadExtent, PathFileIsLookedUpAmongTheResources) {
    ASSERT_EQ(model.run(dependent_test::piece(10)), 0) << model.text();
    EXPECT_EQ(circuit_file(), std::string(QEL_ZOLMAR5_RESOURCES) + "/default_path.mat");
}

TEST_F(RoadExtent, AFileInTheWorkingDirectoryIsNotRead) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    const std::string planted = std::string(cwd) + "/default_path.mat";
    write_circuit_file(planted, 1, 2, {10, 5});
    const int status = model.run(dependent_test::piece(10));
    unlink(planted.c_str());
    ASSERT_EQ(status, 0) << model.text();
    EXPECT_EQ(model.at(14638), -1.0);
    EXPECT_EQ(model.at(14639), -1.0);
}

TEST_F(RoadExtent, CircuitDataComesFromTheFileInTheResources) {
    TemporaryFolder resources;
    write_circuit_file(resources.file("default_path.mat"), 1, 2, {10, 5});
    use_resources(resources.path());
    ASSERT_EQ(model.run(dependent_test::piece(10)), 0) << model.text();
    EXPECT_EQ(circuit_file(), resources.path() + "/default_path.mat");
    /* An open road: no lap length; the wrap length as the file gives it. */
    EXPECT_EQ(model.at(14638), -1.0);
    EXPECT_EQ(model.at(14639), 5.0);
}

TEST_F(RoadExtent, AnAbsolutePathFileNameIsUsedAsItIs) {
    TemporaryFolder folder;
    const std::string file = folder.file("my_path.mat");
    write_circuit_file(file, 1, 2, {10, 7});
    dependent_test::set_string(model, 124, file);
    ASSERT_EQ(model.run(dependent_test::piece(10)), 0) << model.text();
    EXPECT_EQ(circuit_file(), file);
    EXPECT_EQ(model.at(14639), 7.0);
}

TEST_F(RoadExtent, WithoutResourcesNoPathFileIsRead) {
    model.qel()->resource_location = nullptr;
    ASSERT_EQ(model.run(dependent_test::piece(10)), 0) << model.text();
    EXPECT_EQ(circuit_file(), "");
    EXPECT_TRUE(model.logged("Resource location unavailable.")) << model.text();
    EXPECT_EQ(model.at(14639), -1.0);
}

TEST_F(RoadExtent, CircuitDataOfTheWrongSizeFailsThePieceAndLeavesTheRestUnwritten) {
    TemporaryFolder resources;
    write_circuit_file(resources.file("default_path.mat"), 2, 2, {10, 5, 1, 1});
    use_resources(resources.path());
    EXPECT_EQ(model.run(dependent_test::piece(10)), -1);
    EXPECT_TRUE(model.logged("Mismatching sizes in Tarmacor.Grounds.Internal.OpenCRG.circuitParameters"))
        << model.text();
    EXPECT_EQ(model.at(14617), 0.0); /* written before the failing call */
    EXPECT_TRUE(std::isnan(model.at(14638)));
    EXPECT_TRUE(std::isnan(model.at(15168)));
}

}  // namespace
