/* The road library on its own: reading the sample roads and our own, the
 * evaluation of heights and positions, options, modifiers and failures. */
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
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
    /* The minimalist file states only the v increment: its long sections
     * start on the reference line and go left. */
    struct Case {
        const char* file;
        double uMax, vMin, vMax, vInc;
    } cases[] = {
        {"opencrg/handmade_straight.crg", 22.0, -1.5, 1.5, 0.5},
        {"opencrg/handmade_straight_minimalist.crg", 22.0, 0.0, 3.0, 0.5},
        {"opencrg/handmade_sloped.crg", 22.0, -1.5, 1.5, 0.25},
        {"opencrg/handmade_banked.crg", 22.0, -1.5, 1.5, 0.25},
        {"opencrg/handmade_curved.crg", 22.0, -1.5, 1.5, 0.25},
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
        EXPECT_DOUBLE_EQ(lo, c.vMin) << c.file;
        EXPECT_DOUBLE_EQ(hi, c.vMax) << c.file;
        ASSERT_EQ(crgDataSetGetIncrements(id, &du, &dv), 1);
        EXPECT_DOUBLE_EQ(du, 1.0) << c.file;
        EXPECT_DOUBLE_EQ(dv, c.vInc) << c.file;
        int closed = -1;
        ASSERT_EQ(crgDataSetGetUtilityDataClosedTrack(id, &closed, &lo, &hi), 1);
        EXPECT_EQ(closed, 0) << c.file;
        EXPECT_EQ(lo, 0.0) << c.file << ": an open track has no lap";
        EXPECT_EQ(hi, 0.0) << c.file << ": an open track has no lap";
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
        /* The same sections 1.5 m further left of its reference line. */
        EXPECT_NEAR(z(minimalist, c.u, c.v + 1.5), c.z, 1e-10) << "u=" << c.u << " v=" << c.v;
    }
    /* The default modifiers put the start of both right edges at the
     * origin: the two files then describe one road. */
    double x, y;
    ASSERT_EQ(crgEvaluv2xy(straight, 3.0, -1.0, &x, &y), 1);
    EXPECT_NEAR(x, 3.0, kTol);
    EXPECT_NEAR(y, 0.5, kTol);
    for (double px : {0.0, 0.7, 7.0, 15.0, 21.5}) {
        for (double py : {0.0, 0.4, 1.5, 2.2, 3.0}) {
            double a = NAN, b = NAN;
            ASSERT_EQ(crgEvalxy2z(straight, px, py, &a), 1);
            ASSERT_EQ(crgEvalxy2z(minimalist, px, py, &b), 1);
            EXPECT_NEAR(a, b, 1e-12) << "x=" << px << " y=" << py;
        }
    }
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
    /* Segments head 0, 0.011, 0.022 rad from (0, 1.5), where the default
     * modifiers put the reference line. Vertex 2 offsets along the normal
     * of the chord from vertex 1 to 3 (heading 0.0165), scaled by 1 over
     * its cosine with the next segment's normal. */
    const double y0 = 1.5;
    const double x2 = 1.0 + cos(0.011), y2 = y0 + sin(0.011), h2 = 0.0165;
    const double mitre = 1.0 / cos(0.0055);
    ASSERT_EQ(crgEvaluv2xy(cp, 2.0, 0.0, &x, &y), 1);
    EXPECT_NEAR(x, x2, kTol);
    EXPECT_NEAR(y, y2, kTol);
    ASSERT_EQ(crgEvaluv2xy(cp, 2.0, 1.0, &x, &y), 1);
    EXPECT_NEAR(x, x2 - sin(h2) * mitre, kTol);
    EXPECT_NEAR(y, y2 + cos(h2) * mitre, kTol);
    ASSERT_EQ(crgEvaluv2xy(cp, 1.5, 0.0, &x, &y), 1);
    EXPECT_NEAR(x, 1.0 + 0.5 * cos(0.011), kTol);
    EXPECT_NEAR(y, y0 + 0.5 * sin(0.011), kTol);
    /* Before the start the line continues straight. */
    ASSERT_EQ(crgEvaluv2xy(cp, -2.0, 0.5, &x, &y), 1);
    EXPECT_NEAR(x, -2.0, kTol);
    EXPECT_NEAR(y, y0 + 0.5, kTol);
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

/* Values in a binary kernel format: big-endian doubles (KDBI) or floats
 * (KRBI), the last 80-byte record padded with NaN. */
std::string kernelRecords(std::vector<double> values, bool doublePrecision) {
    const size_t size = doublePrecision ? 8 : 4;
    while ((values.size() * size) % 80 != 0) {
        values.push_back(NAN);
    }
    std::string out;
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

const char* kSeparator =
    "$$$$$$$$10$$$$$$$$20$$$$$$$$30$$$$$$$$40$$$$$$$$50$$$$$$$$60$$$$$$$$70$$$$$$$$80\n";

/* Writes the test road again with its data in a binary kernel format. */
std::string binaryCopy(bool doublePrecision) {
    std::string text = road_test::readFile(dataFile("road/sloped_banked_plane.crg"));
    std::string header = text.substr(0, text.find("$$$$"));
    header.replace(header.find("#:LDFI"), 6, doublePrecision ? "#:KDBI" : "#:KRBI");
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
    return header + kSeparator + kernelRecords(values, doublePrecision);
}

/* An LRFI file (one record per row) again with its data as KDBI: the
 * same numbers, a field beginning with '*' as NaN. */
std::string kdbiCopyOfLrfi(const std::string& text) {
    size_t separator = text.find("$$$$");
    std::string header = text.substr(0, separator);
    header.replace(header.find("#:LRFI"), 6, "#:KDBI");
    std::vector<double> values;
    std::istringstream rows(text.substr(text.find('\n', separator) + 1));
    std::string row;
    while (std::getline(rows, row)) {
        for (size_t k = 0; k + 10 <= row.size(); k += 10) {
            std::string field = row.substr(k, 10);
            const bool number = field.find('*') == std::string::npos;
            values.push_back(number ? strtod(field.c_str(), nullptr) : NAN);
        }
    }
    return header + kSeparator + kernelRecords(values, true);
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

TEST_F(CrgLayer, MinimalHeaderReadsLikeTheCommentedSample) {
    /* The curved sample with only REFERENCE_LINE_INCREMENT in its road
     * parameters: its long sections lie where their data definitions say
     * ("long section at v = -1.500"), in text and in a binary kernel. Each
     * point of the road, and a little beyond its ends and edges, lies at
     * the same place in the world and has the same height there. */
    int original = open(dataFile("opencrg/handmade_curved.crg"));
    const std::string minimal = dataFile("opencrg/handmade_curved_minimal_header.crg");
    const struct {
        const char* format;
        std::string path;
    } twins[] = {
        {"LRFI", minimal},
        {"KDBI", writeTempFile("minimal.crg", kdbiCopyOfLrfi(road_test::readFile(minimal)))},
    };
    for (const auto& twin : twins) {
        int id;
        int cp = open(twin.path, &id);
        double lo, hi;
        ASSERT_EQ(crgDataSetGetVRange(id, &lo, &hi), 1);
        EXPECT_EQ(lo, -1.5) << twin.format;
        EXPECT_EQ(hi, 1.5) << twin.format;
        for (int i = 0; i <= 92; ++i) {
            const double u = -0.5 + 0.25 * i;
            for (int j = 0; j <= 28; ++j) {
                const double v = -1.75 + 0.125 * j;
                double x, y, xTwin, yTwin, z, zTwin;
                ASSERT_EQ(crgEvaluv2xy(original, u, v, &x, &y), 1);
                ASSERT_EQ(crgEvaluv2xy(cp, u, v, &xTwin, &yTwin), 1);
                ASSERT_NEAR(xTwin, x, 1e-12) << twin.format << " u=" << u << " v=" << v;
                ASSERT_NEAR(yTwin, y, 1e-12) << twin.format << " u=" << u << " v=" << v;
                ASSERT_EQ(crgEvalxy2z(original, x, y, &z), 1);
                ASSERT_EQ(crgEvalxy2z(cp, x, y, &zTwin), 1);
                ASSERT_NEAR(zTwin, z, 1e-12) << twin.format << " x=" << x << " y=" << y;
            }
        }
    }
    EXPECT_TRUE(g_messages.empty()) << g_messages.front().second;
}

TEST_F(CrgLayer, LongSectionsLieWhereTheirDefinitionsSayAndTheHeaderMustAgree) {
    /* Three long sections of elevations 1, 2 and 3, kept where the file
     * puts them. Their definitions may state where they lie, and the
     * header may too (borders, increment): a file whose two sources
     * disagree, or that gives neither, is refused with the message shown. */
    auto atV = [](double a, double b, double c) {
        char text[160];
        snprintf(text, sizeof text,
                 "D:long section at v = %.4f,m\nD:long section at v = %.4f,m\n"
                 "D:long section at v = %.4f,m\n",
                 a, b, c);
        return std::string(text);
    };
    const std::string unnamed = "D:long section 1,m\nD:long section 2,m\nD:long section 3,m\n";
    const std::string stated = atV(-1.0, 0.5, 1.0); /* spaced 1.5 and 0.5 */
    struct Case {
        const char* name;
        const char* header;
        std::string channels;
        std::vector<double> v; /* where the sections lie, or empty */
        const char* message;   /* of a refusal */
    } cases[] = {
        {"stated, no header values", "", stated, {-1.0, 0.5, 1.0}, nullptr},
        {"stated, borders as well", "LONG_SECTION_V_RIGHT = -1.0\nLONG_SECTION_V_LEFT = 1.0\n",
         stated, {-1.0, 0.5, 1.0}, nullptr},
        {"stated, borders agree to the millimetre",
         "LONG_SECTION_V_RIGHT = -1.0009\nLONG_SECTION_V_LEFT = 1.0009\n", stated,
         {-1.0, 0.5, 1.0}, nullptr},
        {"stated evenly, increment as well", "LONG_SECTION_V_INCREMENT = 1.0\n",
         atV(-1.0, 0.0, 1.0), {-1.0, 0.0, 1.0}, nullptr},
        {"stated, right border elsewhere", "LONG_SECTION_V_RIGHT = -1.5\n", stated, {},
         "LONG_SECTION_V_RIGHT = -1.5, but the first long section"},
        {"stated, left border elsewhere", "LONG_SECTION_V_LEFT = 1.002\n", stated, {},
         "LONG_SECTION_V_LEFT = 1.002, but the last long section"},
        {"stated unevenly, increment given", "LONG_SECTION_V_INCREMENT = 0.5\n", stated, {},
         "LONG_SECTION_V_INCREMENT = 0.5, but long section 2"},
        {"stated twice at one v", "", atV(-1.0, 0.5, 0.5), {}, "not ordered from right to left"},
        {"stated for some only", "",
         "D:long section at v = -1.0,m\nD:long section 2,m\nD:long section at v = 1.0,m\n", {},
         "with and without stated v"},
        {"unnamed, no header values", "", unnamed, {}, "state no v"},
        {"unnamed, one border only", "LONG_SECTION_V_RIGHT = -1.0\n", unnamed, {}, "state no v"},
        {"unnamed, borders and increment",
         "LONG_SECTION_V_RIGHT = -1.0\nLONG_SECTION_V_LEFT = 1.0\nLONG_SECTION_V_INCREMENT = 1.0\n",
         unnamed, {-1.0, 0.0, 1.0}, nullptr},
        {"unnamed, increment that does not fit the borders",
         "LONG_SECTION_V_RIGHT = -1.0\nLONG_SECTION_V_LEFT = 1.0\nLONG_SECTION_V_INCREMENT = 0.5\n",
         unnamed, {}, "do not fit the 3 long sections"},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        std::string content =
            std::string("$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n") + c.header +
            "$\n$ROAD_CRG_MODS\n$\n$KD_DEFINITION\n#:LRFI\n" + c.channels + "$\n$$$$\n" +
            "    1.0000    2.0000    3.0000\n    1.0000    2.0000    3.0000\n";
        std::string path = writeTempFile("sections.crg", content);
        if (c.v.empty()) {
            EXPECT_LT(crgLoaderReadFile(path.c_str()), 0) << c.name;
            EXPECT_TRUE(messageContains(c.message))
                << c.name << ": " << (g_messages.empty() ? "" : g_messages[0].second);
            continue;
        }
        int id;
        int cp = open(path, &id);
        double lo, hi;
        ASSERT_EQ(crgDataSetGetVRange(id, &lo, &hi), 1) << c.name;
        EXPECT_EQ(lo, c.v[0]) << c.name;
        EXPECT_EQ(hi, c.v[2]) << c.name;
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(z(cp, 0.5, c.v[j]), j + 1.0, kTol) << c.name << " section " << j + 1;
        }
        EXPECT_NEAR(z(cp, 0.5, 0.5 * (c.v[0] + c.v[1])), 1.5, kTol) << c.name;
        EXPECT_TRUE(g_messages.empty()) << c.name << ": " << g_messages.front().second;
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
    /* Nine long sections, from v = 0 to 8: eight values in the first
     * record, one in the second, in each row. */
    std::string content =
        "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_INCREMENT = 1.0\n$\n"
        "$ROAD_CRG_MODS\n$\n$KD_DEFINITION\n#:LRFI\n";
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
    EXPECT_NEAR(z(cp, 0.5, 0.0), 1.0, kTol);
    EXPECT_NEAR(z(cp, 0.5, 7.0), 8.0, kTol);
    EXPECT_NEAR(z(cp, 0.5, 8.0), 9.0, kTol);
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
        "SCALE_CURVATURE = 0.5\n";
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
    EXPECT_TRUE(messageContains("modifier SCALE_CURVATURE is not supported"));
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

    /* A mode no int holds is not supported: border values are kept. */
    opts = "$ROAD_CRG_OPTS\nBORDER_MODE_U = 1e300\n";
    cp = open(writeTempFile("kept.crg", smallRoad("", flatRows(3, 0.1), opts)));
    EXPECT_EQ(crgEvaluv2z(cp, 2.5, 0.0, &value), 1);
    EXPECT_TRUE(messageContains("BORDER_MODE_U = 1e+300 is not supported"));
}

TEST_F(CrgLayer, MessagesAboveTheLevelAreNotPassedOn) {
    std::string content = "$ROAD_CRG_MPRO\nGELL_NAME = x\n$\n" + smallRoad("", flatRows(2));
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

/* Lookups take no lock: while one thread creates contact points, the
 * tables growing under it many times, others keep evaluating through an
 * earlier point and always find it. */
TEST_F(CrgLayer, LookupsOnOtherThreadsSeeTheTablesGrow) {
    std::string path = writeTempFile("growing.crg", smallRoad("", flatRows(3, 0.25)));
    int id = 0;
    const int first = open(path, &id);
    ASSERT_GE(first, 0);
    const double expected = z(first, 1.0, 0.0);
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!done.load()) {
                double value = NAN;
                if (crgEvaluv2z(first, 1.0, 0.0, &value) != 1 || value != expected) {
                    failures++;
                }
            }
        });
    }
    std::vector<int> created;
    for (int k = 0; k < 5000; ++k) {
        created.push_back(crgContactPointCreate(id));
    }
    done = true;
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(failures.load(), 0);
    for (int cp : created) {
        ASSERT_GE(cp, 0);
        EXPECT_EQ(z(cp, 1.0, 0.0), expected) << cp;
    }
    for (int cp : created) crgContactPointDelete(cp);
}

/* Where a road lies after its modifiers: a world point and elevation for
 * every road point. */
struct Placement {
    double x, y, z;
};

TEST_F(CrgLayer, ModifiersPlaceTheRoad) {
    /* Start (7, 3, 2) heading 0.5 in the header, elevations 0.25. */
    const std::string header =
        "REFERENCE_LINE_START_X = 7.0\nREFERENCE_LINE_START_Y = 3.0\n"
        "REFERENCE_LINE_START_PHI = 0.5\nREFERENCE_LINE_START_Z = 2.0\n";
    const double c = cos(0.5), s = sin(0.5), turned = 0.5 + M_PI / 2.0;
    struct Case {
        const char* name;
        std::string mods;
        std::function<Placement(double u, double v)> at;
    } cases[] = {
        /* Defaults: the start of the right edge (u 0, v -1) at the origin,
         * heading 0 there. */
        {"no block", "", [](double u, double v) { return Placement{u, v + 1.0, 0.0}; }},
        {"empty block", road_test::kNoModifiers,
         [=](double u, double v) {
             return Placement{7.0 + u * c - v * s, 3.0 + u * s + v * c, 2.25};
         }},
        /* The middle of the road (u 1, v 0) to (100, 200, 10), heading
         * north. */
        {"reference point by fractions",
         "$ROAD_CRG_MODS\nREFPOINT_U_FRACTION = 0.5\nREFPOINT_V_FRACTION = 0.5\n"
         "REFPOINT_X = 100.0\nREFPOINT_Y = 200.0\nREFPOINT_Z = 10.0\n"
         "REFPOINT_PHI = 1.5707963267948966\n",
         [](double u, double v) { return Placement{100.0 - v, 200.0 + (u - 1.0), 10.0}; }},
        /* A target given for x alone moves the road along x only. */
        {"reference point by u and v, x only",
         "$ROAD_CRG_MODS\nREFPOINT_U = 2.0\nREFPOINT_V = 1.0\nREFPOINT_X = 0.0\n",
         [=](double u, double v) {
             return Placement{(u - 2.0) * c - (v - 1.0) * s, 3.0 + u * s + v * c, 2.25};
         }},
        /* Turned by 90 degrees about (7, 4), which takes the start to (8, 4),
         * then moved by 10 along x and down by 2. */
        {"reference-line offset",
         "$ROAD_CRG_MODS\nREFLINE_OFFSET_PHI = 1.5707963267948966\nREFLINE_ROTCENTER_X = 7.0\n"
         "REFLINE_ROTCENTER_Y = 4.0\nREFLINE_OFFSET_X = 10.0\nREFLINE_OFFSET_Z = -2.0\n",
         [=](double u, double v) {
             return Placement{18.0 + u * cos(turned) - v * sin(turned),
                              4.0 + u * sin(turned) + v * cos(turned), 0.25};
         }},
    };
    for (const Case& k : cases) {
        g_messages.clear();
        int cp = open(writeTempFile("placed.crg", smallRoad(header, flatRows(3, 0.25), k.mods)));
        for (double u : {0.0, 0.5, 2.0}) {
            for (double v : {-1.0, 0.25, 1.0}) {
                Placement e = k.at(u, v);
                double x, y;
                ASSERT_EQ(crgEvaluv2xy(cp, u, v, &x, &y), 1);
                EXPECT_NEAR(x, e.x, 1e-12) << k.name << " u=" << u << " v=" << v;
                EXPECT_NEAR(y, e.y, 1e-12) << k.name << " u=" << u << " v=" << v;
                EXPECT_NEAR(z(cp, u, v), e.z, 1e-12) << k.name << " u=" << u << " v=" << v;
            }
        }
        EXPECT_TRUE(g_messages.empty()) << k.name << ": " << g_messages.front().second;
    }
}

TEST_F(CrgLayer, DefaultModifiersMoveTheSamplesToTheOrigin) {
    /* The start of each sample's right edge goes to x = y = z = 0 with the
     * reference line heading along x. */
    const char* files[] = {"opencrg/handmade_straight.crg",
                           "opencrg/handmade_straight_minimalist.crg",
                           "opencrg/handmade_sloped.crg", "opencrg/handmade_banked.crg",
                           "opencrg/handmade_curved.crg"};
    for (const char* file : files) {
        int id;
        int cp = open(dataFile(file), &id);
        double vMin, vMax, x, y;
        ASSERT_EQ(crgDataSetGetVRange(id, &vMin, &vMax), 1);
        ASSERT_EQ(crgEvaluv2xy(cp, 0.0, vMin, &x, &y), 1);
        EXPECT_NEAR(x, 0.0, kTol) << file;
        EXPECT_NEAR(y, 0.0, kTol) << file;
        EXPECT_NEAR(z(cp, 0.0, vMin), 0.0, kTol) << file;
        /* The reference line: its first segment heads along x. */
        ASSERT_EQ(crgEvaluv2xy(cp, 0.0, 0.0, &x, &y), 1);
        EXPECT_NEAR(x, 0.0, kTol) << file;
        EXPECT_NEAR(y, -vMin, kTol) << file;
        ASSERT_EQ(crgEvaluv2xy(cp, 1.0, 0.0, &x, &y), 1);
        EXPECT_NEAR(x, 1.0, kTol) << file;
        EXPECT_NEAR(y, -vMin, kTol) << file;
    }
}

/* A road whose reference line turns by 1.125 rad at u = 1: segments head 0
 * and 1.125, v from -1.5 to 1.5, kept where the header puts it. */
std::string kinkedRoad() {
    return "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_RIGHT = -1.5\n"
           "LONG_SECTION_V_LEFT = 1.5\n$\n$ROAD_CRG_MODS\n$\n$KD_DEFINITION\n#:LRFI\n"
           "D:reference line phi,rad\nD:long section 1,m\nD:long section 2,m\n$\n$$$$\n"
           "  *unused*    0.0000    0.0000\n" +
           std::string("    0.0000    0.0000    0.0000\n") +
           "    1.1250    0.0000    0.0000\n";
}

TEST_F(CrgLayer, OffsetsAtAKinkKeepTheirDistanceFromBothSegments) {
    int cp = open(writeTempFile("kink.crg", kinkedRoad()));
    /* Vertex 1 at (1, 0); its offset direction is the chord normal (heading
     * 0.5625) over cos 0.5625, so (1 - v tan 0.5625, v) for offset v. The
     * last vertex offsets along its segment's normal; points between two
     * vertices interpolate linearly in u. */
    const double h = 1.125, t = tan(0.5625);
    const double p2x = 1.0 + cos(h), p2y = sin(h);
    auto vertex1 = [t](double v) { return Placement{1.0 - v * t, v, 0.0}; };
    auto vertex2 = [=](double v) { return Placement{p2x - v * sin(h), p2y + v * cos(h), 0.0}; };
    struct Case {
        double u, v;
        Placement at;
    } cases[] = {
        {1.0, -1.5, vertex1(-1.5)},
        {1.0, 1.5, vertex1(1.5)},
        {0.5, -1.5, {0.5 * vertex1(-1.5).x, -1.5, 0.0}},
        {1.5, -1.5, {0.5 * (vertex1(-1.5).x + vertex2(-1.5).x),
                     0.5 * (vertex1(-1.5).y + vertex2(-1.5).y), 0.0}},
        {1.75, 0.6, {0.25 * vertex1(0.6).x + 0.75 * vertex2(0.6).x,
                     0.25 * vertex1(0.6).y + 0.75 * vertex2(0.6).y, 0.0}},
    };
    for (const Case& c : cases) {
        double x, y, u, v;
        ASSERT_EQ(crgEvaluv2xy(cp, c.u, c.v, &x, &y), 1);
        EXPECT_NEAR(x, c.at.x, kTol) << "u=" << c.u << " v=" << c.v;
        EXPECT_NEAR(y, c.at.y, kTol) << "u=" << c.u << " v=" << c.v;
        ASSERT_EQ(crgEvalxy2uv(cp, x, y, &u, &v), 1);
        EXPECT_NEAR(u, c.u, 1e-9) << "u=" << c.u << " v=" << c.v;
        EXPECT_NEAR(v, c.v, 1e-9) << "u=" << c.u << " v=" << c.v;
    }
    /* The offset point of the vertex lies 1.5 m from the second segment's
     * line too. */
    double x, y;
    ASSERT_EQ(crgEvaluv2xy(cp, 1.0, -1.5, &x, &y), 1);
    EXPECT_NEAR(-(x - 1.0) * sin(h) + y * cos(h), -1.5, kTol);
}

/* Summed length of the two continuations that close a regular polygon of
 * unit sides with `missing` of its `of` sides left out: they meet on the
 * chord's bisector, each (chord / 2) / cos(bend / 2) long. */
double closingLength(int missing, int of) {
    const double step = 2.0 * M_PI / of;
    const double chord = sin(missing * step / 2.0) / sin(step / 2.0);
    const double bend = (missing + 1) * step;
    return chord / cos(bend / 2.0);
}

TEST_F(CrgLayer, TracksCloseWhenTheirContinuationsMeetWithABendBelow60Degrees) {
    using road_test::polygonRoad;
    struct Case {
        const char* name;
        std::string content;
        int closed;
        double lapBegin, lapEnd;
    } cases[] = {
        {"whole polygon", polygonRoad(36, 36, 3.0), 1, 3.0, 39.0},
        {"8 of 72 sides short, bend 45 degrees", polygonRoad(64, 72, 0.0), 1, 0.0,
         64.0 + closingLength(8, 72)},
        {"10 of 72 sides short, bend 55 degrees", polygonRoad(62, 72, 2.0), 1, 2.0,
         64.0 + closingLength(10, 72)},
        {"12 of 72 sides short, bend 65 degrees", polygonRoad(60, 72, 0.0), 0, 0.0, 0.0},
        {"half a circle", polygonRoad(36, 72, 0.0), 0, 0.0, 0.0},
        {"gentle curve", road_test::readFile(dataFile("opencrg/handmade_curved.crg")), 0, 0.0, 0.0},
        {"straight", smallRoad("", flatRows(4)), 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        int id;
        open(writeTempFile("track.crg", c.content), &id);
        int closed = -1;
        double lapBegin = -1.0, lapEnd = -1.0;
        ASSERT_EQ(crgDataSetGetUtilityDataClosedTrack(id, &closed, &lapBegin, &lapEnd), 1);
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_NEAR(lapBegin, c.lapBegin, 1e-9) << c.name;
        EXPECT_NEAR(lapEnd, c.lapEnd, 1e-9) << c.name;
    }
}

TEST_F(CrgLayer, StartElevationRaisesTheRoad) {
    int cp = open(writeTempFile(
        "raised.crg", smallRoad("REFERENCE_LINE_START_Z = 5.0\n", flatRows(3, 0.25),
                                road_test::kNoModifiers)));
    EXPECT_NEAR(z(cp, 1.0, 0.5), 5.25, kTol);
    EXPECT_NEAR(z(cp, 2.0, -1.0), 5.25, kTol);
}

TEST_F(CrgLayer, BankingIsScaledBySCALE_BANKING) {
    /* Row u = 2 of the banked sample: banking 0.011, grid 0.0111111 from
     * v = -1 to 1 and 0 at the edges. */
    struct Case {
        const char* modifier;
        double scale;
        const char* warning;
    } cases[] = {
        {"SCALE_BANKING = 10.0", 10.0, nullptr},
        {"SCALE_BANK = 10.0", 1.0, "modifier SCALE_BANK is not supported (a file names it SCALE_BANKING)"},
    };
    std::string sample = road_test::readFile(dataFile("opencrg/handmade_banked.crg"));
    for (const Case& c : cases) {
        g_messages.clear();
        std::string content = sample;
        content.insert(content.find("$KD_Definition"),
                       std::string("$ROAD_CRG_MODS\n") + c.modifier + "\n$\n");
        int cp = open(writeTempFile("banked.crg", content));
        EXPECT_NEAR(z(cp, 2.0, 1.0), c.scale * 0.011 + 0.0111111, 1e-10) << c.modifier;
        EXPECT_NEAR(z(cp, 2.0, -1.5), c.scale * 0.011 * -1.5, 1e-10) << c.modifier;
        EXPECT_EQ(c.warning != nullptr && messageContains(c.warning), c.warning != nullptr)
            << c.modifier;
    }
}

TEST_F(CrgLayer, LongSectionsArePlacedByTheHeader) {
    /* Three sequential sections whose elevations are 1, 2 and 3, kept
     * where the header puts them. */
    struct Case {
        const char* header;
        double vMin, vMax;
    } cases[] = {
        {"LONG_SECTION_V_INCREMENT = 0.5\n", 0.0, 1.0},
        {"LONG_SECTION_V_RIGHT = -2.0\nLONG_SECTION_V_INCREMENT = 0.5\n", -2.0, -1.0},
        {"LONG_SECTION_V_LEFT = 2.0\nLONG_SECTION_V_INCREMENT = 0.5\n", 1.0, 2.0},
        {"LONG_SECTION_V_RIGHT = -3.0\nLONG_SECTION_V_LEFT = 1.0\n", -3.0, 1.0},
    };
    for (const Case& c : cases) {
        std::string content = std::string("$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n") + c.header +
                              "$\n$ROAD_CRG_MODS\n$\n$KD_DEFINITION\n#:LRFI\nD:long section 1,m\nD:long section 2,m\n"
                              "D:long section 3,m\n$\n$$$$\n"
                              "    1.0000    2.0000    3.0000\n    1.0000    2.0000    3.0000\n";
        int id;
        int cp = open(writeTempFile("sections.crg", content), &id);
        double lo, hi;
        ASSERT_EQ(crgDataSetGetVRange(id, &lo, &hi), 1);
        EXPECT_DOUBLE_EQ(lo, c.vMin) << c.header;
        EXPECT_DOUBLE_EQ(hi, c.vMax) << c.header;
        EXPECT_NEAR(z(cp, 0.5, 0.5 * (c.vMin + c.vMax)), 2.0, kTol) << c.header;
    }
}

TEST_F(CrgLayer, NumbersAreReadByTheirBeginningWithAWarning) {
    struct Case {
        const char* name;
        std::string content;
        double uInc, zAtStart;
        const char* warning;
    } cases[] = {
        {"header value",
         smallRoad("REFERENCE_LINE_INCREMENT = 2.000000000+e00\n", flatRows(3, 0.5),
                   road_test::kNoModifiers),
         2.0, 0.5,
         "REFERENCE_LINE_INCREMENT = 2.000000000+e00 in line 8 of file"},
        {"data fields",
         smallRoad("", "    0.25xy    0.2500\n    0.25xy    0.2500\n", road_test::kNoModifiers),
         1.0, 0.25,
         "data field \"0.25xy\" in line 17 of file"},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        int id;
        int cp = open(writeTempFile("lenient.crg", c.content), &id);
        double du, dv;
        ASSERT_EQ(crgDataSetGetIncrements(id, &du, &dv), 1);
        EXPECT_DOUBLE_EQ(du, c.uInc) << c.name;
        EXPECT_NEAR(z(cp, 0.0, -1.0), c.zAtStart, kTol) << c.name;
        ASSERT_EQ(g_messages.size(), 1u) << c.name << ": one warning";
        EXPECT_EQ(g_messages[0].first, dCrgMsgLevelWarn) << c.name;
        EXPECT_NE(g_messages[0].second.find(c.warning), std::string::npos)
            << c.name << ": " << g_messages[0].second;
    }
}

/* The test road in binary form with one header line replaced. */
std::string binaryWith(const std::string& line, const std::string& replacement) {
    std::string content = binaryCopy(true);
    content.replace(content.find(line), line.size(), replacement);
    return content;
}

TEST_F(CrgLayer, NonFiniteHeaderValuesAreRefused) {
    /* Such a road used to load, and its first elevation turned a NaN into a
     * grid index. */
    const std::string rows = flatRows(3);
    struct Case {
        std::string content;
        const char* message;
    } cases[] = {
        {smallRoad("REFERENCE_LINE_START_U = nan\n", rows), "REFERENCE_LINE_START_U = nan is not a finite number"},
        {smallRoad("REFERENCE_LINE_START_U = inf\n", rows), "REFERENCE_LINE_START_U = inf is not a finite number"},
        {smallRoad("REFERENCE_LINE_START_X = -inf\n", rows), "REFERENCE_LINE_START_X = -inf is not"},
        {smallRoad("REFERENCE_LINE_INCREMENT = 1e999\n", rows), "REFERENCE_LINE_INCREMENT = 1e999 is not"},
        {smallRoad("LONG_SECTION_V_LEFT = nan\n", rows), "LONG_SECTION_V_LEFT = nan is not"},
        {smallRoad("", rows, "$ROAD_CRG_OPTS\nBORDER_MODE_U = nan\n"), "BORDER_MODE_U = nan is not"},
        {smallRoad("", rows, "$ROAD_CRG_MODS\nREFLINE_OFFSET_Z = inf\n"), "REFLINE_OFFSET_Z = inf is not"},
        {"$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\n$\n$KD_DEFINITION\n#:LRFI\n"
         "D:long section at v = -1.0,m\nD:long section at v = nan,m\n$\n$$$$\n" + rows,
         "long section at v = nan is not"},
        {"$ROAD_CRG\nLONG_SECTION_V_INCREMENT = 1.0\n$\n$KD_DEFINITION\n#:LRFI\n"
         "U:reference line u,m,0,inf\nD:long section 1,m\nD:long section 2,m\n$\n$$$$\n" + rows,
         "reference line u increment = inf is not"},
        /* Sections that do not overflow one by one but whose end does. */
        {smallRoad("REFERENCE_LINE_INCREMENT = 1e308\n", rows), "ends at u = inf"},
        {binaryWith("REFERENCE_LINE_START_U   = 5.0", "REFERENCE_LINE_START_U   = nan"),
         "REFERENCE_LINE_START_U = nan is not"},
        {binaryWith("REFERENCE_LINE_START_Y   = 5.0", "REFERENCE_LINE_START_Y   = inf"),
         "REFERENCE_LINE_START_Y = inf is not"},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        EXPECT_LT(crgLoaderReadFile(writeTempFile("nonfinite.crg", c.content).c_str()), 0)
            << c.message;
        EXPECT_TRUE(messageContains(c.message))
            << c.message << ": " << (g_messages.empty() ? "" : g_messages[0].second);
    }
}

TEST_F(CrgLayer, PointsOnTheEdgeOfABoundedRoadHaveAnElevation) {
    /* A road far from the origin and turned, so that mapping a point of the
     * edge to (x, y) and back does not land exactly on the edge. */
    std::string content = smallRoad(
        "REFERENCE_LINE_START_X = 123.456\nREFERENCE_LINE_START_Y = -78.9\n"
        "REFERENCE_LINE_START_PHI = 0.7\n",
        flatRows(5, 0.125),
        std::string(road_test::kNoModifiers) + "$\n$ROAD_CRG_OPTS\nBORDER_MODE_U = 0\nBORDER_MODE_V = 0\n");
    int cp = open(writeTempFile("edges.crg", content));
    std::vector<std::pair<double, double>> edge;
    for (int k = 0; k <= 16; ++k) {
        edge.emplace_back(0.25 * k, -1.0);
        edge.emplace_back(0.25 * k, 1.0);
    }
    for (int k = 0; k <= 8; ++k) {
        edge.emplace_back(0.0, -1.0 + 0.25 * k);
        edge.emplace_back(4.0, -1.0 + 0.25 * k);
    }
    for (const auto& p : edge) {
        double x, y, value = NAN;
        ASSERT_EQ(crgEvaluv2xy(cp, p.first, p.second, &x, &y), 1);
        EXPECT_EQ(crgEvalxy2z(cp, x, y, &value), 1) << "u=" << p.first << " v=" << p.second;
        EXPECT_EQ(value, 0.125) << "u=" << p.first << " v=" << p.second;
    }
    /* A micrometre outside is outside. */
    const std::pair<double, double> outside[] = {{4.000001, 0.0}, {-0.000001, 0.5}, {2.0, 1.000001}};
    for (const auto& p : outside) {
        double x, y, value;
        ASSERT_EQ(crgEvaluv2xy(cp, p.first, p.second, &x, &y), 1);
        EXPECT_EQ(crgEvalxy2z(cp, x, y, &value), 0) << "u=" << p.first << " v=" << p.second;
    }
}

TEST_F(CrgLayer, BlocksLeftOpenAreReadWithAWarning) {
    /* Other readers take a block that begins before the one above it is
     * closed for part of that block. */
    const std::string rest =
        "$KD_DEFINITION\n#:LRFI\nD:long section 1,m\nD:long section 2,m\n$\n$$$$\n" + flatRows(2);
    const std::string road = "$ROAD_CRG\nREFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_INCREMENT = 1.0\n";
    struct Case {
        std::string content;
        std::vector<std::string> warnings;
    } cases[] = {
        {"$CT\ntext\n" + road + rest,
         {"block $ROAD_CRG in line 3 of file", "block $KD_DEFINITION in line 6 of file"}},
        {"$CT\ntext\n$!*****\n" + road + "$!   closed\n" + rest, {}},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        int id = crgLoaderReadFile(writeTempFile("blocks.crg", c.content).c_str());
        ASSERT_GT(id, 0);
        double du, dv;
        ASSERT_EQ(crgDataSetGetIncrements(id, &du, &dv), 1);
        EXPECT_DOUBLE_EQ(du, 1.0);
        ASSERT_EQ(g_messages.size(), c.warnings.size());
        for (size_t k = 0; k < c.warnings.size(); ++k) {
            EXPECT_NE(g_messages[k].second.find(c.warnings[k]), std::string::npos) << g_messages[k].second;
            EXPECT_NE(g_messages[k].second.find("begins before the block above it is closed"),
                      std::string::npos);
        }
    }
}

const std::string kUnitRoad = std::string(ZOLMAR5_RESOURCES_DIR) + "/0/flat_250.crg";

TEST_F(CrgLayer, UnitRoadLiesWhereTheModelExpectsIt) {
    /* 250 m by 8 m; after the modifiers the reference line runs from the
     * origin along x, the right edge at y = -4 and the left at y = 4. */
    int id;
    int cp = open(kUnitRoad, &id);
    double lo, hi, du, dv;
    ASSERT_EQ(crgDataSetGetURange(id, &lo, &hi), 1);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 250.0);
    ASSERT_EQ(crgDataSetGetVRange(id, &lo, &hi), 1);
    EXPECT_EQ(lo, -4.0);
    EXPECT_EQ(hi, 4.0);
    ASSERT_EQ(crgDataSetGetIncrements(id, &du, &dv), 1);
    EXPECT_EQ(du, 1.0);
    EXPECT_EQ(dv, 2.0);
    const double points[][2] = {{0.0, 0.0}, {0.0, -4.0}, {0.0, 4.0}, {125.5, 1.25}, {250.0, 0.0}};
    for (const auto& p : points) {
        double x, y, u, v;
        ASSERT_EQ(crgEvaluv2xy(cp, p[0], p[1], &x, &y), 1);
        EXPECT_EQ(x, p[0]);
        EXPECT_EQ(y, p[1]);
        EXPECT_EQ(z(cp, p[0], p[1]), 0.0);
        ASSERT_EQ(crgEvalxy2uv(cp, p[0], p[1], &u, &v), 1);
        EXPECT_EQ(u, p[0]);
        EXPECT_EQ(v, p[1]);
    }
    EXPECT_TRUE(g_messages.empty()) << g_messages.front().second;
}

TEST_F(CrgLayer, UnitRoadIsWhatItsGeneratorWrites) {
    const std::string out = road_test::freshFolder() + "/flat_250.crg";
    const std::string command = "sh '" ZOLMAR5_ROAD_SCRIPT "' '" + out + "'";
    ASSERT_EQ(system(command.c_str()), 0) << command;
    EXPECT_EQ(road_test::readFile(out), road_test::readFile(kUnitRoad));
}

}  // namespace
