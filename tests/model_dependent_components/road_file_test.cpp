/* The road file located among the unit's resources: string 187, the name
 * under which the road-surface object opens the file. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dependent_test_support.h"
#include "temp_folder.h"
#include "wrapped_calls.h"

namespace zolmar5_test {
namespace {

namespace fs = std::filesystem;

int piece3(qel_t* qel) { return model_init_eval_dependent_parameters_3(qel); }

/* A folder of its own, removed with everything in it. */
class TempDir : public qel_test::TempFolder {
public:
    TempDir() : TempFolder("zolmar5_road_") {}
};

/* The model with its resource location replaced (verified anew). */
void use_location(Zolmar5Model& model, std::string* location) {
    model.qel()->resource_location = location == nullptr ? nullptr : &(*location)[0];
    model.qel()->resource_location_verified = 0;
}

int errors(const Zolmar5Model& model) {
    int n = 0;
    for (const LogLine& line : model.lines()) n += line.category == logError;
    return n;
}

TEST(RoadFile, IsFoundInTheUnitsOwnResources) {
    Zolmar5Model model;
    WrappedCalls wrapped;
    ASSERT_EQ(model.run(piece3), 0);
    // The file name begins with a slash and is appended to the location as it stands, so the
    // location must not end in one.
    const std::string expected = std::string(QEL_ZOLMAR5_RESOURCES) + "/0/flat_250.crg";
    EXPECT_EQ(std::string(string_value(model, 187)), expected);
    EXPECT_TRUE(fs::exists(string_value(model, 187)));
    EXPECT_EQ(errors(model), 0);
    ASSERT_EQ(wrapped.count("qel_load_resource_file"), 1);
    for (const WrappedCall& c : wrapped.calls()) {
        if (c.name == "qel_load_resource_file") {
            EXPECT_EQ(c.text, "/0/flat_250.crg");
        }
    }
}

TEST(RoadFile, AUnitUnpackedElsewhereFindsItsOwnRoad) {
    TempDir unpacked;
    fs::create_directories(unpacked.path() + "/resources/0");
    fs::copy_file(std::string(QEL_ZOLMAR5_RESOURCES) + "/0/flat_250.crg",
                  unpacked.path() + "/resources/0/flat_250.crg");
    std::string location = unpacked.path() + "/resources";
    Zolmar5Model model;
    use_location(model, &location);
    ASSERT_EQ(model.run(piece3), 0);
    EXPECT_EQ(std::string(string_value(model, 187)), location + "/0/flat_250.crg");
    EXPECT_EQ(errors(model), 0);
    // The buffer belongs to the local string, so the model's pointer to it is cleared before
    // either of them is destroyed.
    use_location(model, nullptr);
}

// String 187 depends on where the search fails. If the folder exists but the file does not, the
// full path is kept; if the location is null, missing or too long, only the relative name remains.
// In each case one error is logged and the piece continues.
TEST(RoadFile, FailuresLeaveADefinedNameAndTheStatusZero) {
    TempDir empty;
    std::string missing_file = empty.path();
    std::string missing_dir = empty.path() + "/not_there";
    /* A folder whose path with the file name exceeds 259 characters. */
    std::string long_dir = empty.path();
    while (long_dir.size() < 250) long_dir += "/abcdefghijklmnopqrstuvwxyz";
    // The loop stops at 250 characters or more, and "/0/flat_250.crg" adds 15, so the path has at
    // least 265. The folder is really created, so that its length is the reason for the failure
    // and not its absence.
    fs::create_directories(long_dir);
    struct Case {
        std::string* location;
        std::string string187;
        const char* message;
    };
    const Case cases[] = {
        {&missing_file, missing_file + "/0/flat_250.crg", "Could not locate resource"},
        {nullptr, "/0/flat_250.crg", "Resource location unavailable."},
        {&missing_dir, "/0/flat_250.crg", "Resource location does not exist"},
        {&long_dir, "/0/flat_250.crg", "File path too long"},
    };
    for (const Case& c : cases) {
        Zolmar5Model model;
        use_location(model, c.location);
        ASSERT_EQ(model.run(piece3), 0);
        EXPECT_EQ(std::string(string_value(model, 187)), c.string187) << c.message;
        EXPECT_EQ(errors(model), 1) << c.message;
        EXPECT_TRUE(model.logged(c.message)) << c.message;
        /* The rest of the piece ran to its end. */
        EXPECT_EQ(model.at(9990), 100.0);
        use_location(model, nullptr);
    }
}

TEST(RoadFile, RunningAgainReplacesThePath) {
    Zolmar5Model model;
    ASSERT_EQ(model.run(piece3), 0);
    const char* first = string_value(model, 187);
    WrappedCalls wrapped;
    ASSERT_EQ(model.run(piece3), 0);
    // Both runs produce the same text, so only the release of the first pointer shows that the
    // string was replaced.
    EXPECT_TRUE(wrapped.freed(first));
    EXPECT_EQ(std::string(string_value(model, 187)),
              std::string(QEL_ZOLMAR5_RESOURCES) + "/0/flat_250.crg");
}

}  // namespace
}  // namespace zolmar5_test
