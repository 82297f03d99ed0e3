/* Road objects and the process-wide registry of road data sets: when a file
 * is read, that it is read once, the contact points, load failures, and
 * road objects of several instances on several threads. */
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "OpenCRGGround.h"
#include "OpenCRGInterface.h"
#include "bare_instance.h"
#include "guarded_call.h"
#include "road_files.h"
#include "tqxOpenCRG.h"

using road_test::dataFile;
using road_test::guardedCall;
using road_test::readFile;
using road_test::smallRoad;
using road_test::flatRows;
using road_test::writeTempFile;

namespace {

// Each test gets its own instance_, but the registry of data sets lives as long as the process.
// Tests that load a road therefore write a new file first; a path already registered would be
// answered from memory and the test would no longer see a first read.
class RoadObject : public ::testing::Test {
protected:
    qel_t* qel() { return instance_.qel(); }
    bool logged(const std::string& text) const { return instance_.contains(text); }

    /* A fresh copy of the test road, new to the registry. */
    static std::string freshRoad() {
        return writeTempFile("plane.crg", readFile(dataFile("road/sloped_banked_plane.crg")));
    }

    /* Loads the road by its first query; 0 when that succeeded. */
    int load(OpenCRGGround* road) {
        // uMax serves only to force the load, and its value is dropped. A refused query makes
        // guardedCall return -1, which the tests on failing roads compare against.
        return guardedCall(qel(), [&] { uMax(road); });
    }

    // Collects the messages of the calls made under its handle. logged looks for a part of that
    // text, and clear_lines forgets it between steps.
    qel_test::BareInstance instance_;
};

// The path does not exist, so a read at creation would leave an error in the log. Until the first
// query the road has data set id 0, meaning none, and both difference steps hold their starting
// value of 0.1.
TEST_F(RoadObject, CreationReadsNothing) {
    OpenCRGGround* road = createOpenCRG("/nonexistent/road.crg", 2);
    EXPECT_EQ(road->getDataSetId(), 0);
    EXPECT_DOUBLE_EQ(road->getDU(), 0.1);
    EXPECT_DOUBLE_EQ(road->getDV(), 0.1);
    EXPECT_FALSE(logged("Error reading"));
    destroyOpenCRG(road);
}

TEST_F(RoadObject, ObjectsOnOneFileReadItOnceAndShareContactPoints) {
    std::string path = freshRoad();
    OpenCRGGround* first = createOpenCRG(path.c_str(), 3);
    OpenCRGGround* second = createOpenCRG(path.c_str(), 5);
    ASSERT_EQ(load(first), 0);
    /* Once read, the file is no longer needed. */
    ASSERT_EQ(unlink(path.c_str()), 0);
    // The file is gone by now, so this load can only succeed from the data set that the first road
    // registered.
    ASSERT_EQ(load(second), 0) << instance_.text();

    int id = first->getDataSetId();
    EXPECT_GT(id, 0);
    EXPECT_EQ(second->getDataSetId(), id);
    EXPECT_EQ(openCRGInterface->getDataSetId(path.c_str()), id);
    // The road that loads first fixes the number of contact points. The second asked for 5 but
    // gets the 3 of the first.
    EXPECT_EQ(openCRGInterface->nContactPoints(id), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(second->getContactPointId(i), first->getContactPointId(i));
    }
    EXPECT_FALSE(logged("Error"));
    destroyOpenCRG(first);
    destroyOpenCRG(second);
    /* The data set outlives its objects. */
    EXPECT_EQ(openCRGInterface->getDataSetId(path.c_str()), id);
}

TEST_F(RoadObject, ContactPointIndexOutsideSelectsTheFirst) {
    // The path string is a temporary that is destroyed at the end of this statement, so the
    // caller's buffer no longer exists when load runs.
    OpenCRGGround* road = createOpenCRG(freshRoad().c_str(), 3);
    ASSERT_EQ(load(road), 0);
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        ids[i] = road->getContactPointId(i);
        EXPECT_GE(ids[i], 0);
    }
    // The neighbouring ids must differ, otherwise the loop below could not tell the first contact
    // point from the one next to it.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    // Valid indices are 0 to 2, so these are one below, one above and far above the range.
    for (int outside : {-1, 3, 100}) {
        EXPECT_EQ(road->getContactPointId(outside), ids[0]) << outside;
    }
    destroyOpenCRG(road);
}

// A failed read is not remembered. The same object fails while the file is absent and succeeds at
// its next query once the file is there, without being created again.
TEST_F(RoadObject, UnreadableFileFailsAtFirstQueryAndIsReadWhenItAppears) {
    std::string folder = road_test::freshFolder();
    std::string path = folder + "/late.crg";
    OpenCRGGround* road = createOpenCRG(path.c_str(), 2);
    EXPECT_EQ(load(road), -1);
    EXPECT_TRUE(logged("tqxOpenCRG :: Error reading CRG file: " + path + "!"));
    /* The library's negative answer names no data set. */
    EXPECT_EQ(road->getDataSetId(), 0);
    // The failed read has left no entry in the registry either, which is why the next query goes
    // to the file again.
    EXPECT_EQ(openCRGInterface->getDataSetIndex(path.c_str()), -1);

    road_test::writeFile(folder, "late.crg", readFile(dataFile("road/sloped_banked_plane.crg")));
    double u = 0.0;
    EXPECT_EQ(guardedCall(qel(), [&] { u = uMax(road); }), 0) << instance_.text();
    EXPECT_DOUBLE_EQ(u, 25.0);
    destroyOpenCRG(road);
}

// The file itself is read and registered here; the query is refused because the road was created
// with 0 contact points.
TEST_F(RoadObject, RoadWithoutContactPointsIsRefused) {
    std::string path = freshRoad();
    OpenCRGGround* none = createOpenCRG(path.c_str(), 0);
    // guardedCall leaves the lambda at the refused uv2z, so the assignment after it must not run.
    // With volatile the flag is really read from memory after that exit.
    volatile bool evaluated = false;
    EXPECT_EQ(guardedCall(qel(), [&] {
                  uv2z(none, 0, 10.0, 0.0);
                  evaluated = true;
              }),
              -1);
    EXPECT_FALSE(evaluated);
    EXPECT_TRUE(logged("tqxOpenCRG :: Error no contact points on CRG data: " + path + "!"));
    /* A later object on the file shares the entry without contact points. */
    int id = none->getDataSetId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(openCRGInterface->getContactPointId(id, 0), -1);
    OpenCRGGround* later = createOpenCRG(path.c_str(), 2);
    // This road asks for 2 contact points, yet it finds the entry made with 0 and is refused as
    // well.
    EXPECT_EQ(load(later), -1);
    destroyOpenCRG(none);
    destroyOpenCRG(later);
}

TEST_F(RoadObject, InvalidRoadIsFatalAtEveryQuery) {
    std::string path =
        writeTempFile("short.crg", smallRoad("REFERENCE_LINE_END_U = 10.0\n", flatRows(4)));
    OpenCRGGround* road = createOpenCRG(path.c_str(), 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Without this the message of the first attempt would satisfy the check of the second, and
        // a query that fails silently would go unnoticed.
        instance_.clear_lines();
        EXPECT_EQ(load(road), -1) << attempt;
        EXPECT_TRUE(logged("tqxOpenCRG :: Could not validate CRG data: " + path + "!")) << attempt;
        // Unlike a file that cannot be read, which leaves the id at 0, a road that fails
        // validation keeps its positive id.
        EXPECT_GT(road->getDataSetId(), 0) << "the data set stays bound";
    }
    destroyOpenCRG(road);
}

// Each step is a hundredth of the increment in its direction, but not less than 0.01. An increment
// of 2 gives 0.02, while 0.5 would give 0.005 and is raised to 0.01.
TEST_F(RoadObject, DifferenceStepsFollowTheIncrements) {
    struct Case {
        std::string content;
        double dU, dV;
    } cases[] = {
        /* u increment 2, smallest v spacing 1 */
        {readFile(dataFile("road/sloped_banked_plane.crg")), 0.02, 0.01},
        /* increments 1 and 2: the floor of 0.01 holds for 1 */
        {readFile(std::string(ZOLMAR5_RESOURCES_DIR) + "/0/flat_250.crg"), 0.01, 0.02},
        /* increments 0.5 and 2 */
        {smallRoad("REFERENCE_LINE_INCREMENT = 0.5\n", flatRows(3)), 0.01, 0.02},
    };
    for (const Case& c : cases) {
        OpenCRGGround* road = createOpenCRG(writeTempFile("steps.crg", c.content).c_str(), 1);
        // The steps are set by the load; asked before it, the road would still answer 0.1.
        ASSERT_EQ(load(road), 0) << instance_.text();
        EXPECT_DOUBLE_EQ(road->getDU(), c.dU);
        EXPECT_DOUBLE_EQ(road->getDV(), c.dV);
        destroyOpenCRG(road);
    }
}

TEST_F(RoadObject, CircuitLengthOfOpenRoadAndClosedTrack) {
    OpenCRGGround* open = createOpenCRG(freshRoad().c_str(), 1);
    OpenCRGGround* closed =
        createOpenCRG(writeTempFile("circle.crg", road_test::circleRoad(4.0)).c_str(), 1);
    double lengths[2] = {0.0, 0.0};
    // Starting at -1 keeps an unwritten flag apart from the 0 that the open road reports.
    int flags[2] = {-1, -1};
    ASSERT_EQ(guardedCall(qel(),
                          [&] {
                              lengths[0] = circuitLength(open);
                              flags[0] = isClosed(open);
                              lengths[1] = circuitLength(closed);
                              flags[1] = isClosed(closed);
                          }),
              0);
    // The same plane reports a uMax of 25 in another test, so the length is the distance covered
    // along u and not the end coordinate.
    EXPECT_DOUBLE_EQ(lengths[0], 20.0);
    EXPECT_EQ(flags[0], 0);
    EXPECT_DOUBLE_EQ(lengths[1], 36.0);
    EXPECT_EQ(flags[1], 1);
    destroyOpenCRG(open);
    destroyOpenCRG(closed);
}

TEST_F(RoadObject, VersionNoticeIsWrittenOncePerProcess) {
    // Uses up the notice, whether or not another test in this process has done so already. The
    // lines are then cleared, so only a repeated notice could be found below. The files need not
    // exist, as creation reads nothing.
    guardedCall(qel(), [&] { destroyOpenCRG(createOpenCRG("a.crg", 1)); });
    instance_.clear_lines();
    guardedCall(qel(), [&] {
        destroyOpenCRG(createOpenCRG("b.crg", 1));
        destroyOpenCRG(createOpenCRG("c.crg", 1));
    });
    EXPECT_FALSE(logged("road layer")) << instance_.text();
}

TEST_F(RoadObject, LibraryMessagesArriveAsModelicaMessages) {
    std::string path = writeTempFile(
        "noted.crg", "$ROAD_CRG_MPRO\nGELL_NAME = x\n$\n" +
                         smallRoad("", flatRows(3), "$ROAD_CRG_MODS\nSCALE_Z_GRID = 3.0\n"));
    OpenCRGGround* road = createOpenCRG(path.c_str(), 1);
    ASSERT_EQ(load(road), 0);
    /* Warnings always; the notices of the modifiers while they apply. */
    EXPECT_TRUE(logged("ModelicaMessage")) << instance_.text();
    // Names the extra block put in front of the road, which is reported although the road loads.
    EXPECT_TRUE(logged("block $ROAD_CRG_MPRO")) << instance_.text();
    EXPECT_TRUE(logged("SCALE_Z_GRID = 3 applied")) << instance_.text();
    EXPECT_FALSE(logged("crgLoaderReadFile: read")) << "information is not passed on";
    destroyOpenCRG(road);
}

/* Several rounds, each on a new file, make a lost race likely to show. */
TEST_F(RoadObject, InstancesOnSeveralThreadsReadAFileOnce) {
    constexpr int kThreads = 8;
    for (int round = 0; round < 5; ++round) {
        // The registry keeps the files of earlier rounds, so each round needs a new path to have a
        // first read to compete for.
        const std::string path = freshRoad();
        int ids[kThreads] = {};
        int results[kThreads] = {};
        double heights[kThreads] = {};
        /* All threads ask for the new file at the same moment. */
        std::atomic<int> waiting{kThreads};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop goes on changing it. The arrays are shared
            // by reference, but each thread writes only its own slot, so they need no lock.
            threads.emplace_back([&, t] {
                qel_test::BareInstance instance;
                OpenCRGGround* road = createOpenCRG(path.c_str(), 2);
                // Counts this thread as ready and then spins until all eight are. The road is
                // created before this point, so that the threads meet in their first query.
                waiting.fetch_sub(1);
                while (waiting.load() > 0) {
                }
                results[t] = guardedCall(instance.qel(), [&] {
                    for (int k = 0; k < 200; ++k) {
                        // Alternates between both contact points of the shared data set. Only the
                        // last height is kept, from k = 199 and contact point 1.
                        heights[t] = uv2z(road, k % 2, 15.0, 1.0);
                    }
                });
                ids[t] = road->getDataSetId();
                destroyOpenCRG(road);
            });
        }
        // Joining makes the results of the threads visible here; the arrays must not be read
        // earlier.
        for (std::thread& th : threads) {
            th.join();
        }
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_EQ(results[t], 0) << t;
            EXPECT_EQ(ids[t], ids[0]) << t;
            // The height rises by 0.053 per unit of u over 10 units and by 0.03 for v = 1, which
            // gives 0.56.
            EXPECT_NEAR(heights[t], 0.053 * 10.0 + 0.03, 1e-12) << t;
        }
        EXPECT_GT(ids[0], 0);
        // Eight roads asked for 2 contact points each. A count of 2 rather than 16 shows that they
        // were set up once.
        EXPECT_EQ(openCRGInterface->nContactPoints(ids[0]), 2);
    }
}

}  // namespace
