/* Paths of files and folders inside the unit's resources folder. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <string>

#include "bare_instance.h"
#include "qel_load_resource.h"
#include "resource_test_support.h"

namespace qel_test {
namespace {

/* A resource buffer whose bytes are set, so that an unwritten result
 * shows. */
struct ResourceBuffer {
    char text[QEL_RESOURCE_PATH_SIZE];
    ResourceBuffer() {
        memset(text, 'x', sizeof text - 1);
        text[sizeof text - 1] = '\0';
    }
};

TEST(ResourceFile, ComposesLocationAndFileAndChecksTheFile) {
    TempDir dir;
    dir.make_dir("0");
    dir.make_file("0/road.crg");
    struct Case {
        const char* file;
        bool exists;
    };
    const Case cases[] = {{"/0/road.crg", true}, {"/0/missing.crg", false}};
    for (const Case& c : cases) {
        BareInstance instance;
        std::string location = dir.path();
        instance.qel()->resource_location = &location[0];
        ResourceBuffer res;
        qel_load_resource_file(instance.qel(), res.text, c.file);
        EXPECT_EQ(std::string(res.text), location + c.file);
        EXPECT_EQ(instance.contains("Could not locate resource"), !c.exists) << c.file;
        EXPECT_EQ(instance.qel()->resource_location_verified, 1);
    }
}

TEST(ResourceFile, DirectoryLookupTestsForAFolder) {
    TempDir dir;
    dir.make_dir("tables");
    dir.make_file("plain.txt");
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {{"/tables", true}, {"/plain.txt", false}, {"/none", false}};
    for (const Case& c : cases) {
        BareInstance instance;
        std::string location = dir.path();
        instance.qel()->resource_location = &location[0];
        ResourceBuffer res;
        qel_load_resource_dir(instance.qel(), res.text, c.name);
        EXPECT_EQ(std::string(res.text), location + c.name);
        EXPECT_EQ(instance.contains("Could not locate resource directory"), !c.found) << c.name;
    }
}

TEST(ResourceFile, WithoutUsableLocationTheBareFileNameComesBack) {
    BareInstance instance;
    ResourceBuffer res;
    EXPECT_EQ(qel_load_resource_common(instance.qel(), res.text, "/0/road.crg"), 1);
    EXPECT_STREQ(res.text, "/0/road.crg");
    EXPECT_TRUE(instance.contains("Resource location unavailable."));

    char missing[] = "/nonexistent/qel/resources";
    instance.qel()->resource_location = missing;
    instance.clear_lines();
    EXPECT_EQ(qel_load_resource_common(instance.qel(), res.text, "/0/road.crg"), 1);
    EXPECT_STREQ(res.text, "/0/road.crg");
    EXPECT_TRUE(instance.contains("Resource location does not exist"));
    EXPECT_EQ(instance.qel()->resource_location_verified, 0);
}

TEST(ResourceFile, OverlongFileNameIsCutToTheBufferNotWrittenPastIt) {
    BareInstance instance;
    std::string name = "/" + std::string(600, 'n');
    char res[QEL_RESOURCE_PATH_SIZE + 16];
    memset(res, 'g', sizeof res);
    qel_load_resource_common(instance.qel(), res, name.c_str());
    EXPECT_EQ(strlen(res), (size_t)QEL_RESOURCE_PATH_SIZE - 1);
    for (size_t i = QEL_RESOURCE_PATH_SIZE; i < sizeof res; ++i) EXPECT_EQ(res[i], 'g');
}

TEST(ResourceFile, PathOf259CharactersIsAcceptedAnd260AreTooLong) {
    TempDir dir;
    std::string location = dir.path();
    struct Case {
        size_t total;
        int result;
    };
    const Case cases[] = {{259, 0}, {260, 1}};
    for (const Case& c : cases) {
        BareInstance instance;
        instance.qel()->resource_location = &location[0];
        std::string file = "/" + std::string(c.total - location.size() - 1, 'f');
        ResourceBuffer res;
        EXPECT_EQ(qel_load_resource_common(instance.qel(), res.text, file.c_str()), c.result);
        if (c.result == 0) {
            EXPECT_EQ(std::string(res.text), location + file);
        } else {
            EXPECT_TRUE(instance.contains("File path too long: "));
            /* The caller copies the buffer: it must hold a defined text. */
            EXPECT_STREQ(res.text, "");
        }
    }
}

TEST(ResourceFile, LocationIsVerifiedOncePerInstance) {
    BareInstance instance;
    std::string location;
    {
        TempDir dir;
        location = dir.path();
        instance.qel()->resource_location = &location[0];
        ResourceBuffer res;
        EXPECT_EQ(qel_load_resource_common(instance.qel(), res.text, "/a"), 0);
    }
    ASSERT_FALSE(std::filesystem::exists(location));
    instance.clear_lines();
    ResourceBuffer res;
    EXPECT_EQ(qel_load_resource_common(instance.qel(), res.text, "/a"), 0);
    EXPECT_EQ(std::string(res.text), location + "/a");
    EXPECT_FALSE(instance.contains("does not exist"));
}

}  // namespace
}  // namespace qel_test
