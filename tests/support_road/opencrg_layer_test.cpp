/* The road library on its own: reading the sample roads and our own, the
 * evaluation of heights and positions, options, modifiers and failures. */
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crgBaseLib.h"
#include "road_files.h"

using road_test::dataFile;
using road_test::flatRows;
using road_test::smallRoad;
using road_test::writeTempFile;

namespace {

std::vector<std::pair<int, std::string>> g_messages;

int captureMessage(int level, char* text) {
    g_messages.emplace_back(level, text);
    return level;
}

bool messageContains(const std::string& fragment) {
    for (const auto& m : g_messages) {
        if (m.second.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class CrgLayer : public ::testing::Test {
protected:
    void SetUp() override {
        crgMsgSetLevel(dCrgMsgLevelWarn);
        crgMsgSetCallback(captureMessage);
        g_messages.clear();
    }

    /* Reads, checks and applies modifiers; returns a contact point and,
     * when asked, the data-set id. */
    int open(const std::string& path, int* dataSetId = nullptr) {
        int id = crgLoaderReadFile(path.c_str());
        EXPECT_GT(id, 0) << path;
        EXPECT_EQ(crgCheck(id), 1);
        EXPECT_EQ(crgDataSetModifiersApply(id), 1);
        if (dataSetId != nullptr) {
            *dataSetId = id;
        }
        return crgContactPointCreate(id);
    }

    static double z(int cp, double u, double v) {
        double value = NAN;
        EXPECT_EQ(crgEvaluv2z(cp, u, v, &value), 1) << "u=" << u << " v=" << v;
        return value;
    }
};

constexpr double kTol = 1e-12;

TEST_F(CrgLayer, SampleRoadsReportTheirExtent) {
    struct Case {
        const char* file;
        double uMax, vInc;
    } cases[] = {
        {"opencrg/handmade_straight.crg", 22.0, 0.5},
        {"opencrg/handmade_straight_minimalist.crg", 22.0, 0.5},
        {"opencrg/handmade_sloped.crg", 22.0, 0.25},
        {"opencrg/handmade_banked.crg", 22.0, 0.25},
        {"opencrg/handmade_curved.crg", 22.0, 0.25},
    };
    for (const Case& c : cases) {
        int id = crgLoaderReadFile(dataFile(c.file).c_str());
        ASSERT_GT(id, 0) << c.file;
        EXPECT_EQ(crgCheck(id), 1) << c.file;
        double lo, hi, du, dv;
        ASSERT_EQ(crgDataSetGetURange(id, &lo, &hi), 1);
        EXPECT_DOUBLE_EQ(lo, 0.0) << c.file;
        EXPECT_DOUBLE_EQ(hi, c.uMax) << c.file;
        ASSERT_EQ(crgDataSetGetVRange(id, &lo, &hi), 1);
        EXPECT_DOUBLE_EQ(lo, -1.5) << c.file;
        EXPECT_DOUBLE_EQ(hi, 1.5) << c.file;
        ASSERT_EQ(crgDataSetGetIncrements(id, &du, &dv), 1);
        EXPECT_DOUBLE_EQ(du, 1.0) << c.file;
        EXPECT_DOUBLE_EQ(dv, c.vInc) << c.file;
        int closed = -1;
        ASSERT_EQ(crgDataSetGetUtilityDataClosedTrack(id, &closed, &lo, &hi), 1);
        EXPECT_EQ(closed, 0) << c.file;
    }
    EXPECT_TRUE(g_messages.empty()) << g_messages.front().second;
}

TEST_F(CrgLayer, StraightSampleElevationsAtAndBetweenGridPoints) {
    /* Rows of the file: u = 1 has 0.0111111 on the reference line only;
     * u = 7 lacks both edge values (taken from the neighbours 0.0111111 and
     * 0.0222222); u = 15 falls from 0.0111111 at the right to -0.0333333 at
     * the left, and points beyond the edges keep those. */
    struct Case {
        double u, v, z;
    } cases[] = {
        {1.0, 0.0, 0.0111111},         {1.0, 0.25, 0.5 * 0.0111111},
        {0.5, 0.0, 0.5 * 0.0111111},   {7.0, -1.5, 0.0111111},
        {7.0, 1.5, 0.0222222},         {8.0, -1.5, 0.0111111},
        {15.0, 5.0, -0.0333333},       {15.0, -9.0, 0.0111111},
        {-3.0, 0.0, 0.0},
    };
    int straight = open(dataFile("opencrg/handmade_straight.crg"));
    int minimalist = open(dataFile("opencrg/handmade_straight_minimalist.crg"));
    for (const Case& c : cases) {
        EXPECT_NEAR(z(straight, c.u, c.v), c.z, 1e-10) << "u=" << c.u << " v=" << c.v;
        EXPECT_NEAR(z(minimalist, c.u, c.v), c.z, 1e-10) << "u=" << c.u << " v=" << c.v;
    }
    double x, y;
    ASSERT_EQ(crgEvaluv2xy(straight, 3.0, -1.0, &x, &y), 1);
    EXPECT_NEAR(x, 3.0, kTol);
    EXPECT_NEAR(y, -1.0, kTol);
}

TEST_F(CrgLayer, SlopeAndBankingChannelsRaiseTheSurface) {
    /* Slope and banking columns hold 0, 0.011, 0.022, ... 0.11, 0.11, ...
     * 0.011, 0 (the first slope row unused); the grid of row u = 2 is
     * 0.0111111 from v = -1 to 1 and 0 at the edges. */
    int sloped = open(dataFile("opencrg/handmade_sloped.crg"));
    int banked = open(dataFile("opencrg/handmade_banked.crg"));
    EXPECT_NEAR(z(sloped, 2.0, 0.0), 0.011 + 0.0111111, 1e-10);
    EXPECT_NEAR(z(sloped, 1.5, -1.5), 0.5 * 0.011, 1e-10);
    EXPECT_NEAR(z(sloped, 22.0, 0.0), 1.21, 1e-10);
    EXPECT_NEAR(z(sloped, 30.0, 0.0), 1.21, 1e-10);
    EXPECT_NEAR(z(banked, 2.0, 1.0), 0.011 * 1.0 + 0.0111111, 1e-10);
    EXPECT_NEAR(z(banked, 2.0, -1.5), 0.011 * -1.5, 1e-10);
    EXPECT_NEAR(z(banked, 11.0, 1.25), 0.11 * 1.25 + 0.0111111, 1e-10);
}

TEST_F(CrgLayer, CurvedSampleFollowsItsHeadings) {
    int cp = open(dataFile("opencrg/handmade_curved.crg"));
    double x, y;
    /* Segments head 0, 0.011, 0.022 rad; vertex 2 bisects its segments. */
    const double x2 = 1.0 + cos(0.011), y2 = sin(0.011), h2 = 0.0165;
    ASSERT_EQ(crgEvaluv2xy(cp, 2.0, 0.0, &x, &y), 1);
    EXPECT_NEAR(x, x2, kTol);
    EXPECT_NEAR(y, y2, kTol);
    ASSERT_EQ(crgEvaluv2xy(cp, 2.0, 1.0, &x, &y), 1);
    EXPECT_NEAR(x, x2 - sin(h2), kTol);
    EXPECT_NEAR(y, y2 + cos(h2), kTol);
    ASSERT_EQ(crgEvaluv2xy(cp, 1.5, 0.0, &x, &y), 1);
    EXPECT_NEAR(x, 1.0 + 0.5 * cos(0.011), kTol);
    EXPECT_NEAR(y, 0.5 * sin(0.011), kTol);
    /* Before the start the line continues straight. */
    ASSERT_EQ(crgEvaluv2xy(cp, -2.0, 0.5, &x, &y), 1);
    EXPECT_NEAR(x, -2.0, kTol);
    EXPECT_NEAR(y, 0.5, kTol);
}

TEST_F(CrgLayer, WorldCoordinatesMapBackToRoadCoordinates) {
    const double points[][2] = {{0.3, 0.2},   {10.5, -1.4}, {21.9, 1.5}, {11.0, 0.0},
                                {-2.0, 0.5},  {24.0, -1.0}, {5.0, 3.0},  {16.25, -0.75}};
    const char* files[] = {"opencrg/handmade_curved.crg", "road/sloped_banked_plane.crg"};
    for (const char* file : files) {
        int cp = open(dataFile(file));
        for (const auto& p : points) {
            double x, y, u, v;
            ASSERT_EQ(crgEvaluv2xy(cp, p[0], p[1], &x, &y), 1);
            ASSERT_EQ(crgEvalxy2uv(cp, x, y, &u, &v), 1);
            EXPECT_NEAR(u, p[0], 1e-9) << file << " u=" << p[0] << " v=" << p[1];
            EXPECT_NEAR(v, p[1], 1e-9) << file << " u=" << p[0] << " v=" << p[1];
            double zxy;
            ASSERT_EQ(crgEvalxy2z(cp, x, y, &zxy), 1);
            EXPECT_NEAR(zxy, z(cp, p[0], p[1]), 1e-9) << file;
        }
    }
}

/* The test road: start (10, 5), heading pi/6, u from 5; z = 0.053 (u - 5)
 * + 0.03 v (slope 0.05, banking 0.02 and a grid 0.01 v + 0.003 (u - 5)). */
void planePoint(double u, double v, double* x, double* y, double* zz) {
    const double c = cos(M_PI / 6.0), s = sin(M_PI / 6.0);
    *x = 10.0 + (u - 5.0) * c - v * s;
    *y = 5.0 + (u - 5.0) * s + v * c;
    *zz = 0.053 * (u - 5.0) + 0.03 * v;
}

TEST_F(CrgLayer, OwnRoadMatchesItsClosedForm) {
    int id;
    int cp = open(dataFile("road/sloped_banked_plane.crg"), &id);
    double lo, hi, du, dv;
    ASSERT_EQ(crgDataSetGetURange(id, &lo, &hi), 1);
    EXPECT_DOUBLE_EQ(lo, 5.0);
    EXPECT_DOUBLE_EQ(hi, 25.0);
    ASSERT_EQ(crgDataSetGetVRange(id, &lo, &hi), 1);
    EXPECT_DOUBLE_EQ(lo, -3.0);
    EXPECT_DOUBLE_EQ(hi, 2.0);
    ASSERT_EQ(crgDataSetGetIncrements(id, &du, &dv), 1);
    EXPECT_DOUBLE_EQ(du, 2.0);
    EXPECT_DOUBLE_EQ(dv, 1.0); /* the smallest of the unequal spacings */

    for (double u : {5.0, 6.3, 12.0, 24.99}) {
        for (double v : {-3.0, -2.2, 0.0, 0.7, 2.0}) {
            double ex, ey, ez, x, y;
            planePoint(u, v, &ex, &ey, &ez);
            ASSERT_EQ(crgEvaluv2xy(cp, u, v, &x, &y), 1);
            EXPECT_NEAR(x, ex, 1e-12);
            EXPECT_NEAR(y, ey, 1e-12);
            EXPECT_NEAR(z(cp, u, v), ez, 1e-12) << "u=" << u << " v=" << v;
        }
    }
}

/* Writes the test road again with its data in a binary kernel format. */
std::string binaryCopy(bool doublePrecision) {
    std::string text = road_test::readFile(dataFile("road/sloped_banked_plane.crg"));
    std::string header = text.substr(0, text.find("$$$$"));
    header.replace(header.find("#:LDFI"), 6, doublePrecision ? "#:KDBI" : "#:KRBI");
    std::string out = header + "$$$$$$$$10$$$$$$$$20$$$$$$$$30$$$$$$$$40$$$$$$$$50$$$$$$$$60$$$$$$$$70$$$$$$$$80\n";
    std::vector<double> values;
    const double vs[4] = {-3.0, -1.0, 0.0, 2.0};
    for (int i = 0; i < 11; ++i) {
        double u = 5.0 + 2.0 * i;
        values.push_back(i == 0 ? NAN : 0.05);
        values.push_back(0.02);
        for (double v : vs) {
            values.push_back(0.01 * v + 0.003 * (u - 5.0));
        }
    }
    const size_t size = doublePrecision ? 8 : 4;
    while ((values.size() * size) % 80 != 0) {
        values.push_back(NAN);
    }
    for (double value : values) {
        unsigned char bytes[8];
        if (doublePrecision) {
            uint64_t bits;
            memcpy(&bits, &value, 8);
            for (int k = 0; k < 8; ++k) bytes[k] = (unsigned char)(bits >> (56 - 8 * k));
        } else {
            float f = (float)value;
            uint32_t bits;
            memcpy(&bits, &f, 4);
            for (int k = 0; k < 4; ++k) bytes[k] = (unsigned char)(bits >> (24 - 8 * k));
        }
        out.append(reinterpret_cast<char*>(bytes), size);
    }
    return out;
}

TEST_F(CrgLayer, BinaryKernelFormatsReadLikeText) {
    struct Case {
        bool doublePrecision;
        double tolerance;
    } cases[] = {{true, 1e-12}, {false, 1e-6}};
    for (const Case& c : cases) {
        int id;
        int cp = open(writeTempFile("binary.crg", binaryCopy(c.doublePrecision)), &id);
        for (double u : {5.0, 13.0, 25.0}) {
            for (double v : {-3.0, 0.5, 2.0}) {
                double ex, ey, ez;
                planePoint(u, v, &ex, &ey, &ez);
                EXPECT_NEAR(z(cp, u, v), ez, c.tolerance) << c.doublePrecision;
            }
        }
        double lo, hi;
        ASSERT_EQ(crgDataSetGetURange(id, &lo, &hi), 1);
        EXPECT_DOUBLE_EQ(hi, 25.0) << "padding read as a cross section";
    }
}

TEST_F(CrgLayer, LoaderRefusesBrokenFiles) {
    const std::string rows3 = flatRows(3);
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    } cases[] = {
        {"no separator", "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n", "no data separator"},
        {"unreadable number", smallRoad("", rows3 + "    0.0000    abcdef\n"),
         "unreadable or missing data field"},
        {"missing field", smallRoad("", rows3 + "    0.0000\n"), "unreadable or missing data field"},
        {"gap inside a cross section",
         "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_INCREMENT = 1.0\n"
         "$KD_DEFINITION\n#:LRFI\nD:long section 1,m\nD:long section 2,m\nD:long section 3,m\n"
         "$$$$\n    0.0000 *missing*    0.0000\n    0.0000    0.0000    0.0000\n",
         "elevations missing inside cross section 1"},
        {"sections right to left",
         "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n$KD_DEFINITION\n#:LRFI\n"
         "D:long section at v = 1.0,m\nD:long section at v = -1.0,m\n$$$$\n" + rows3,
         "not ordered from right to left"},
        {"unknown format",
         "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n$KD_DEFINITION\n#:LRFX\n"
         "D:long section 1,m\n$$$$\n",
         "data format not supported"},
        {"one long section",
         "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_INCREMENT = 1.0\n"
         "$KD_DEFINITION\n#:LRFI\nD:long section 1,m\n$$$$\n    0.0000\n    0.0000\n",
         "at least 2 of each"},
        {"no u increment",
         "$ROAD_CRG\nLONG_SECTION_V_INCREMENT = 1.0\n$KD_DEFINITION\n#:LRFI\n"
         "D:long section 1,m\nD:long section 2,m\n$$$$\n" + rows3,
         "no positive u increment"},
        {"no way to place the sections",
         "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n$KD_DEFINITION\n#:LRFI\n"
         "D:long section 1,m\nD:long section 2,m\n$$$$\n" + rows3,
         "no LONG_SECTION_V_INCREMENT"},
        {"key without value", smallRoad("REFERENCE_LINE_START_X\n", rows3), "expected KEY = value"},
        {"phi not a number in a used row",
         "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_INCREMENT = 1.0\n"
         "$KD_DEFINITION\n#:LRFI\nD:reference line phi,rad\nD:long section 1,m\n"
         "D:long section 2,m\n$$$$\n *unused*     0.0000    0.0000\n *unused*     0.0000    0.0000\n",
         "reference line phi is not a number in data row 2"},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        std::string path = writeTempFile("broken.crg", c.content);
        EXPECT_LT(crgLoaderReadFile(path.c_str()), 0) << c.name;
        EXPECT_TRUE(messageContains(c.message)) << c.name << ": "
                                                 << (g_messages.empty() ? "" : g_messages[0].second);
    }
    g_messages.clear();
    EXPECT_LT(crgLoaderReadFile("/nonexistent/folder/road.crg"), 0);
    EXPECT_TRUE(messageContains("cannot open file </nonexistent/folder/road.crg>"));
}

TEST_F(CrgLayer, LongRowsWrapOverSeveralRecords) {
    /* Nine long sections: eight values in the first record, one in the
     * second, in each row. */
    std::string content =
        "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_INCREMENT = 1.0\n"
        "$KD_DEFINITION\n#:LRFI\n";
    for (int j = 1; j <= 9; ++j) {
        content += "D:long section " + std::to_string(j) + ",m\n";
    }
    content += "$$$$\n";
    for (int i = 0; i < 2; ++i) {
        char line[128];
        snprintf(line, sizeof line, "%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f\n%10.4f\n",
                 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0);
        content += line;
    }
    int cp = open(writeTempFile("wide.crg", content));
    EXPECT_NEAR(z(cp, 0.5, -4.0), 1.0, kTol);
    EXPECT_NEAR(z(cp, 0.5, 3.0), 8.0, kTol);
    EXPECT_NEAR(z(cp, 0.5, 4.0), 9.0, kTol);
}

TEST_F(CrgLayer, CheckRefusesAnEndTheDataDoNotReach) {
    int id = crgLoaderReadFile(
        writeTempFile("short.crg", smallRoad("REFERENCE_LINE_END_U = 10.0\n", flatRows(4))).c_str());
    ASSERT_GT(id, 0);
    EXPECT_EQ(crgCheck(id), 0);
    EXPECT_TRUE(messageContains("REFERENCE_LINE_END_U = 10"));
}

TEST_F(CrgLayer, ModifiersApplyOnce) {
    std::string mods =
        "$ROAD_CRG_MODS\nSCALE_Z_GRID = 2.0\nREFLINE_OFFSET_X = 100.0\nREFLINE_OFFSET_Z = 0.5\n"
        "REFPOINT_PHI = 1.0\n";
    int id = crgLoaderReadFile(writeTempFile("mods.crg", smallRoad("", flatRows(3, 0.25), mods)).c_str());
    ASSERT_GT(id, 0);
    int cp = crgContactPointCreate(id);
    EXPECT_NEAR(z(cp, 1.0, 0.0), 0.25, kTol);
    ASSERT_EQ(crgCheck(id), 1);
    crgMsgSetLevel(dCrgMsgLevelNotice);
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(crgDataSetModifiersApply(id), 1);
        EXPECT_NEAR(z(cp, 1.0, 0.0), 0.5 + 0.5, kTol) << "pass " << pass;
        double x, y;
        ASSERT_EQ(crgEvaluv2xy(cp, 1.0, 0.0, &x, &y), 1);
        EXPECT_NEAR(x, 101.0, kTol) << "pass " << pass;
    }
    EXPECT_TRUE(messageContains("SCALE_Z_GRID = 2 applied"));
    EXPECT_TRUE(messageContains("modifier REFPOINT_PHI is not supported"));
}

TEST_F(CrgLayer, BorderModeZeroRefusesElevationsOutsideTheGrid) {
    std::string opts = "$ROAD_CRG_OPTS\nBORDER_MODE_U = 0\nBORDER_MODE_V = 0\n";
    int cp = open(writeTempFile("bounded.crg", smallRoad("", flatRows(3, 0.1), opts)));
    double value;
    EXPECT_EQ(crgEvaluv2z(cp, 1.0, 0.5, &value), 1);
    EXPECT_EQ(crgEvaluv2z(cp, 2.5, 0.0, &value), 0);
    EXPECT_EQ(crgEvaluv2z(cp, 1.0, -1.5, &value), 0);
    EXPECT_EQ(crgEvaluv2z(cp, NAN, 0.0, &value), 0);
    double x, y;
    EXPECT_EQ(crgEvaluv2xy(cp, 2.5, 0.0, &x, &y), 1);
    EXPECT_NEAR(x, 2.5, kTol);
}

TEST_F(CrgLayer, ClosedTrackReportsItsLap) {
    int id = crgLoaderReadFile(writeTempFile("circle.crg", road_test::circleRoad(3.0)).c_str());
    ASSERT_GT(id, 0);
    int closed = 0;
    double uBegin, uEnd;
    ASSERT_EQ(crgDataSetGetUtilityDataClosedTrack(id, &closed, &uBegin, &uEnd), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_DOUBLE_EQ(uBegin, 3.0);
    EXPECT_DOUBLE_EQ(uEnd, 39.0);
}

TEST_F(CrgLayer, MessagesAboveTheLevelAreNotPassedOn) {
    std::string content = "$ROAD_CRG_MPRO\nGELL_NAME = x\n" + smallRoad("", flatRows(2));
    crgMsgSetLevel(dCrgMsgLevelFatal);
    EXPECT_GT(crgLoaderReadFile(writeTempFile("mpro.crg", content).c_str()), 0);
    EXPECT_TRUE(g_messages.empty());
    crgMsgSetLevel(dCrgMsgLevelWarn);
    EXPECT_GT(crgLoaderReadFile(writeTempFile("mpro.crg", content).c_str()), 0);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0].first, dCrgMsgLevelWarn);
    EXPECT_NE(g_messages[0].second.find("block $ROAD_CRG_MPRO"), std::string::npos);
}

TEST_F(CrgLayer, ReleasedDataSetsAndDeletedContactPointsDoNotEvaluate) {
    std::string path = writeTempFile("released.crg", smallRoad("", flatRows(3)));
    int id = crgLoaderReadFile(path.c_str());
    int first = crgContactPointCreate(id);
    int second = crgContactPointCreate(id);
    ASSERT_GE(first, 0);
    EXPECT_EQ(second, first + 1);
    double value;
    EXPECT_EQ(crgContactPointDelete(first), 1);
    EXPECT_EQ(crgEvaluv2z(first, 1.0, 0.0, &value), 0);
    EXPECT_EQ(crgEvaluv2z(second, 1.0, 0.0, &value), 1);
    EXPECT_EQ(crgDataSetRelease(id), 1);
    EXPECT_EQ(crgEvaluv2z(second, 1.0, 0.0, &value), 0);
    EXPECT_EQ(crgContactPointCreate(id), -1);
    EXPECT_EQ(crgDataSetRelease(id), 0);
}

}  // namespace
