/* Road-object wrappers on the model's flat road and on a closed circular
 * track written by the test, and the ground functions: path wrap-around,
 * interpolation kind, circuit parameters from a MAT file, path position and
 * velocity from support tables, and the friction map. */
#include <matio.h>
#include <stdio.h>
#include <unistd.h>

#include "funcs_test_support.h"

namespace funcs_test {
namespace {

// The tests below rely on this road's extent: u from 0 to 250 and v from -4 to 4, at height 0.
const std::string kFlatRoad = std::string(QEL_MODEL_RESOURCES_DIR) + "/0/flat_250.crg";

/* A closed track: a regular polygon of n straight pieces of length inc
 * (lap length n * inc), flat, 4 m wide. */
std::string WriteClosedTrack(const std::string& path, int n, double inc) {
    // Lengths are printed with one decimal, so inc has to be a multiple of 0.1; 0.25 would reach
    // the file rounded and no longer fit the lap length. With n = 100 and inc = 10 the header says
    // 0.0 to 1000.0.
    FILE* f = fopen(path.c_str(), "w");
    fprintf(f, "$CT\nClosed polygonal test track.\n$\n$ROAD_CRG\n");
    fprintf(f, "REFERENCE_LINE_START_U   = 0.0\nREFERENCE_LINE_END_U     = %.1f\n", n * inc);
    fprintf(f, "REFERENCE_LINE_INCREMENT = %.1f\nREFERENCE_LINE_START_X   = 0.0\n", inc);
    fprintf(f, "REFERENCE_LINE_START_Y   = 0.0\nREFERENCE_LINE_START_PHI = 0.0\n");
    fprintf(f, "LONG_SECTION_V_RIGHT     = -2.0\nLONG_SECTION_V_LEFT      = 2.0\n");
    fprintf(f, "LONG_SECTION_V_INCREMENT = 2.0\n$\n$KD_DEFINITION\n#:LRFI\n");
    // The D lines declare the columns in the order the loop prints them: the heading first, then
    // the elevations at v = -2, 0 and 2. Changing the v range or its increment means changing
    // these lines and the row format too.
    fprintf(f, "D:reference line phi,rad\nD:long section 1,m\nD:long section 2,m\nD:long section 3,m\n$\n");
    fprintf(f, "$$$$$$$$10$$$$$$$$20$$$$$$$$30$$$$$$$$40$$$$$$$$50$$$$$$$$60$$$$$$$$70$$$$$$$$80\n");
    // n pieces need n + 1 rows. Row 0 repeats the heading of row 1, and rows 1 to n turn by 2 pi /
    // n each: for n = 100, row 2 has 0.0628 and row 100 has 6.2204. The n equal pieces then point
    // evenly around the circle and add up to zero, which brings the end back to the start.
    for (int j = 0; j <= n; ++j) {
        const double phi = j == 0 ? 0.0 : 2.0 * M_PI * (j - 1) / n;
        // Each value fills exactly ten characters and there is no separator, so the columns stay
        // aligned just as long as no value needs more. The largest heading stays below 2 pi and
        // fits.
        fprintf(f, "%10.7f%10.7f%10.7f%10.7f\n", phi, 0.0, 0.0, 0.0);
    }
    fclose(f);
    return path;
}

/* A straight flat road 10 m long whose elevation ends with the grid
 * (border mode 0): beyond u = 10 the road cannot evaluate a point. */
std::string WriteShortRoad(const std::string& path) {
    // There is no heading column and no start heading, so the file describes a straight line.
    FILE* f = fopen(path.c_str(), "w");
    fprintf(f, "$CT\nShort test road without border values, placed at the origin.\n$\n");
    fprintf(f, "$ROAD_CRG\nREFERENCE_LINE_START_U   = 0.0\nREFERENCE_LINE_END_U     = 10.0\n");
    fprintf(f, "REFERENCE_LINE_INCREMENT = 1.0\nLONG_SECTION_V_RIGHT     = -2.0\n");
    fprintf(f, "LONG_SECTION_V_LEFT      = 2.0\nLONG_SECTION_V_INCREMENT = 2.0\n$\n");
    fprintf(f, "$ROAD_CRG_OPTS\nBORDER_MODE_U = 0\nBORDER_MODE_V = 0\n$\n");
    // The reference point is the start of the road (u fraction 0) in the middle of its width (v
    // fraction 0.5, which is v = 0 between -2 and 2). Putting it at the origin with heading 0
    // makes x, y equal to u, v, so a test can use the same numbers for both: u = 5, v = 1 gives
    // the point (5, 1, 0).
    fprintf(f, "$ROAD_CRG_MODS\nREFPOINT_U_FRACTION = 0.0\nREFPOINT_V_FRACTION = 0.5\n");
    fprintf(f, "REFPOINT_X = 0.0\nREFPOINT_Y = 0.0\nREFPOINT_Z = 0.0\nREFPOINT_PHI = 0.0\n$\n");
    fprintf(f, "$KD_DEFINITION\n#:LRFI\nD:long section 1,m\nD:long section 2,m\nD:long section 3,m\n$\n");
    fprintf(f, "$$$$$$$$10$$$$$$$$20$$$$$$$$30$$$$$$$$40$$$$$$$$50$$$$$$$$60$$$$$$$$70$$$$$$$$80\n");
    // Eleven rows cover u = 0 to 10 at increment 1; the count has to follow the header if the
    // length changes.
    for (int j = 0; j <= 10; ++j) fprintf(f, "%10.7f%10.7f%10.7f\n", 0.0, 0.0, 0.0);
    fclose(f);
    return path;
}

/* A MAT file holding one real matrix. */
std::string WriteMatMatrix(const std::string& path, const char* name, int rows, int cols,
                           std::vector<double> row_major) {
    // MAT files store matrices column by column, while the tests write them row by row. A 2 x 2
    // matrix given as {1, 2, 3, 4} is stored as {1, 3, 2, 4}. row_major must hold rows * cols
    // values.
    std::vector<double> col_major(row_major.size());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) col_major[i + j * rows] = row_major[i * cols + j];
    mat_t* mat = Mat_CreateVer(path.c_str(), nullptr, MAT_FT_MAT5);
    size_t dims[2] = {(size_t)rows, (size_t)cols};
    // With option 0 matio copies the data, so col_major stays owned by this function and
    // Mat_VarFree releases just the copy.
    matvar_t* var = Mat_VarCreate(name, MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims, col_major.data(), 0);
    Mat_VarWrite(mat, var, MAT_COMPRESSION_NONE);
    Mat_VarFree(var);
    Mat_Close(mat);
    return path;
}

// Owns the road handles and temporary files of a test, so that a failed assertion, which leaves
// the test early, still gets them released.
class RoadTest : public FuncsTest {
protected:
    // This runs while inst_ still exists, which the destructor calls need for qel(). The roads go
    // first, then the files they were made from.
    void TearDown() override {
        for (void* h : roads_) func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_destructor_def23(qel(), h);
        for (const std::string& p : files_) unlink(p.c_str());
    }
    // The handle is recorded even if the constructor failed and left it null, since the destructor
    // function accepts null. A successful return doesn't mean the file was read: a missing file is
    // reported by the first query.
    void* Road(const std::string& file, double contact_points = 5) {
        void* h = nullptr;
        EXPECT_EQ(0, Call([&] {
            h = func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_exp45(qel(), file.c_str(), contact_points);
        }));
        roads_.push_back(h);
        return h;
    }
    // The process id keeps test processes that run side by side from sharing a file. The path is
    // registered before anything is written; for a file that was not created, or a name registered
    // twice, the extra unlink simply fails and is ignored.
    std::string TempFile(const std::string& name) {
        std::string p = testing::TempDir() + "model_funcs_" + std::to_string(getpid()) + "_" + name;
        files_.push_back(p);
        return p;
    }
    std::vector<void*> roads_;
    std::vector<std::string> files_;
};

TEST_F(RoadTest, ExtentOfFlatRoad) {
    void* road = Road(kFlatRoad);
    // The order of v matches the expected list: u range, v range, the two increments, then the two
    // closed flags, which come back as numbers and are 0 for this open road.
    double v[8];
    ASSERT_EQ(0, Call([&] {
        v[0] = func_Tarmacor_Grounds_External_OpenCRG_uMin_exp46(qel(), road);
        v[1] = func_Tarmacor_Grounds_External_OpenCRG_uMax_exp47(qel(), road);
        v[2] = func_Tarmacor_Grounds_External_OpenCRG_vMin_exp48(qel(), road);
        v[3] = func_Tarmacor_Grounds_External_OpenCRG_vMax_exp49(qel(), road);
        v[4] = func_Tarmacor_Grounds_External_OpenCRG_uInc_exp50(qel(), road);
        v[5] = func_Tarmacor_Grounds_External_OpenCRG_vInc_exp51(qel(), road);
        v[6] = func_Tarmacor_Grounds_External_OpenCRG_closed_exp55(qel(), road);
        v[7] = func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_exp54(qel(), road);
    }));
    EXPECT_EQ((std::vector<double>{0, 250, -4, 4, 1, 2, 0, 0}), std::vector<double>(v, v + 8));
}

TEST_F(RoadTest, PointsFramesAndContactsOnFlatRoad) {
    void* road = Road(kFlatRoad);
    Arr xyz({3}), ex({3}), ez({3}), s({3}), sp({3});
    Arr r = Arr::vec({10, 1, 0.2}), n = Arr::vec({0, 1, 0});
    // Each call uses a different contact point number, within the five that Road asks for. The 2.7
    // is deliberately fractional: the number is passed as a real, and the plane search must still
    // succeed.
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel(), road, 1, 10, 1, xyz.get());
        func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel(), road, 2, 10, 1, ex.get());
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel(), road, 3, 10, 1, ez.get());
        func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel(), r.get(), 4, road, s.get());
        func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel(), r.get(), n.get(), 2.7, road, sp.get());
    }));
    EXPECT_EQ((std::vector<double>{10, 1, 0}), xyz.values());
    EXPECT_NEAR(1.0, ex[0], 1e-12);
    EXPECT_NEAR(1.0, ez[2], 1e-12);
    // The third component is the height of r above the road, not the height of the road itself:
    // the surface is at 0 here, as xyz shows, and r is at 0.2.
    EXPECT_NEAR(0.2, s[2], 1e-12);
    EXPECT_NEAR(10.0, sp[0], 1e-12);
    EXPECT_NEAR(1.0, sp[1], 1e-12);
    EXPECT_NEAR(0.2, sp[2], 1e-12);
}

// The path is reserved but no file is written. Construction still returns a handle, and the error
// has to appear on the first query even though the null output leaves nothing to compute.
TEST_F(RoadTest, MissingRoadFileFailsAtFirstQueryEvenWithoutOutput) {
    void* road = Road(TempFile("missing.crg"));
    EXPECT_NE(nullptr, road);
    EXPECT_EQ(-1, Call([&] { func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel(), road, 1, 0, 0, nullptr); }));
    EXPECT_TRUE(Logged("tqxOpenCRG :: Error reading CRG file"));
}

// The label names the case in failure output and also selects the function to call, so a new label
// needs its own branch in the loop.
struct UnlocatableCase {
    const char* label;
    const char* message;  /* the road's own text */
};

/* A point the road cannot evaluate fails the evaluation with the road's
 * message, logged once, as the error; the output is not used. */
TEST_F(RoadTest, PointTheRoadCannotEvaluateFailsTheEvaluation) {
    void* road = Road(WriteShortRoad(TempFile("short.crg")));
    // The messages are searched as substrings, cut off before the contact point number where that
    // is not checked. For sG_plane the text names uv2ex: the plane search already fails while it
    // evaluates the road's direction at the point.
    const UnlocatableCase cases[] = {
        {"sG", "Unable to find SG for x,y,z (50.000,  1,0.200) in function sg(id=0)!"},
        {"sG_plane", "in function uv2ex(cpId="},
        {"uv2xyz", "Unable to evaluate u,v (50.000,  1) in function uv2xyz(cpId="},
    };
    for (const UnlocatableCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, the lines of the previous case would count too, and the check for exactly
        // one message would depend on the order of cases.
        inst_.clear_lines();
        // x = 50 lies far beyond the road's end at 10, while y = 1 is within its width, so the
        // length direction alone causes the failure.
        Arr r = Arr::vec({50, 1, 0.2}), n = Arr::vec({0, 1, 0}), out({3});
        const std::string which = c.label;
        EXPECT_EQ(-1, Call([&] {
            if (which == "sG") func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel(), r.get(), 0, road, out.get());
            if (which == "sG_plane")
                func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel(), r.get(), n.get(), 0, road, out.get());
            if (which == "uv2xyz") func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel(), road, 0, 50, 1, out.get());
        }));
        /* once: as the error, not also as a message */
        EXPECT_EQ(1, Count(c.message)) << LogText();
        EXPECT_TRUE(Logged("ModelicaError")) << LogText();
    }
    /* on the road the same calls succeed */
    Arr r = Arr::vec({5, 1, 0.2}), n = Arr::vec({0, 1, 0}), s({3}), sp({3}), xyz({3});
    // This uses the same handle as the failed calls above, so it also shows that a failed
    // evaluation doesn't spoil the road for later ones.
    EXPECT_EQ(0, Call([&] {
        func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel(), r.get(), 0, road, s.get());
        func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel(), r.get(), n.get(), 0, road, sp.get());
        func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel(), road, 0, 5, 1, xyz.get());
    }));
    EXPECT_EQ((std::vector<double>{5, 1, 0.2}), s.values());
    EXPECT_EQ((std::vector<double>{5, 1, 0}), xyz.values());
}

/* Without a road object the searches keep their flat-ground answers. */
TEST_F(RoadTest, MissingRoadKeepsFlatGroundAnswers) {
    // The 9s prove that s and xyz are really written. Both searches answer with x = y = 0 and keep
    // the height 0.2 of r, and uv2xyz gives the origin; the inputs 50 and 1 don't show up in the
    // results.
    Arr r = Arr::vec({50, 1, 0.2}), n = Arr::vec({0, 1, 0}), s({3}, {9, 9, 9}), sp({3}), xyz({3}, {9, 9, 9});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel(), r.get(), 0, nullptr, s.get());
        func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel(), r.get(), n.get(), 0, nullptr, sp.get());
        func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel(), nullptr, 0, 50, 1, xyz.get());
    }));
    EXPECT_EQ((std::vector<double>{0, 0, 0.2}), s.values());
    EXPECT_EQ((std::vector<double>{0, 0, 0.2}), sp.values());
    EXPECT_EQ((std::vector<double>{0, 0, 0}), xyz.values());
}

TEST_F(RoadTest, DestructorAcceptsNullHandle) {
    EXPECT_EQ(0, Call([&] { func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_destructor_def23(qel(), nullptr); }));
}

// 100 pieces of 10 m give the lap length 1000. Both variables start at -1, which is neither
// expected result.
TEST_F(RoadTest, ClosedTrackHasLapLength) {
    void* road = Road(WriteClosedTrack(TempFile("closed.crg"), 100, 10.0));
    double closed = -1, length = -1;
    ASSERT_EQ(0, Call([&] {
        closed = func_Tarmacor_Grounds_Internal_OpenCRG_circuitIsClosed_exp54(qel(), road);
        length = func_Tarmacor_Grounds_Internal_OpenCRG_circuitLength_exp63(qel(), road);
    }));
    EXPECT_EQ(1.0, closed);
    EXPECT_DOUBLE_EQ(1000.0, length);
}

// matrix holds the file's lap length and wrap length, and expected holds the two output values in
// the same order.
struct CircuitCase {
    const char* label;
    bool closed_road;
    int rows, cols;               /* 0: no path data file */
    std::vector<double> matrix;
    std::vector<double> expected;
};

TEST_F(RoadTest, CircuitParameters) {
    void* open_road = Road(kFlatRoad);
    void* closed_road = Road(WriteClosedTrack(TempFile("lap.crg"), 100, 10.0));
    // The first output is the road's own lap length, or -1 for an open road, and in no case the 5
    // from the file. The second is the file's wrap length if usable, otherwise the first output. A
    // negative wrap length such as -2 is replaced by 1000, and a lap length of 2e6 makes the whole
    // file count as unusable, so its 800 is dropped as well.
    const CircuitCase cases[] = {
        {"no file, open road", false, 0, 0, {}, {-1, -1}},
        {"no file, closed road", true, 0, 0, {}, {1000, 1000}},
        {"file wrap length kept", true, 1, 2, {5, 800}, {1000, 800}},
        {"negative wrap length", true, 1, 2, {5, -2}, {1000, 1000}},
        {"unusable lap length", true, 1, 2, {2e6, 800}, {1000, 1000}},
        {"file with open road", false, 1, 2, {5, 800}, {-1, 800}},
    };
    for (const CircuitCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string file = TempFile("circuit.mat");
        // All cases share one file name. Removing it first keeps a case without a file from
        // finding the matrix of an earlier one, whatever their order.
        unlink(file.c_str());
        if (c.rows > 0) WriteMatMatrix(file, "circuit_parameters", c.rows, c.cols, c.matrix);
        // No case expects 9, so a value left unwritten is noticed.
        Arr out({1, 2}, {9, 9});
        ASSERT_EQ(0, Call([&] {
            func_Tarmacor_Grounds_Internal_OpenCRG_circuitParameters_def56(qel(), c.closed_road ? closed_road : open_road,
                                                                           file.c_str(), out.get());
        }));
        EXPECT_EQ(c.expected, out.values());
    }
}

// One shape has a row too many and the other a column too many. The output must keep its 9s, so
// the size check has to come before any assignment.
TEST_F(RoadTest, CircuitParametersOfWrongShapeFail) {
    void* road = Road(kFlatRoad);
    const std::pair<int, int> shapes[] = {{2, 2}, {1, 3}};
    for (const auto& shape : shapes) {
        std::string file = WriteMatMatrix(TempFile("bad.mat"), "circuit_parameters", shape.first, shape.second,
                                          std::vector<double>(shape.first * shape.second, 1.0));
        Arr out({1, 2}, {9, 9});
        EXPECT_EQ(-1, Call([&] {
            func_Tarmacor_Grounds_Internal_OpenCRG_circuitParameters_def56(qel(), road, file.c_str(), out.get());
        }));
        EXPECT_EQ((std::vector<double>{9, 9}), out.values());
    }
    // The log isn't cleared between the shapes, so 2 means one message for each.
    EXPECT_EQ(2, Count("Mismatching sizes in Tarmacor.Grounds.Internal.OpenCRG.circuitParameters"));
}

// Like RoadTest, it keeps the handles in a list and releases them in TearDown, also when an
// assertion ends the test early.
class GroundTest : public FuncsTest {
protected:
    void TearDown() override {
        for (void* t : tables_) func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_destructor_def42(qel(), t);
    }
    /* A linear support table from an array, extrapolating through the last
     * two points. */
    void* Table(const char* descriptor, int rows, int cols, std::vector<double> data) {
        // data is row-major with the path coordinate in the first column and one value per further
        // column. It must hold rows * cols values.
        Arr d({rows, cols}, data), size = Arr::vec({(double)rows, (double)cols});
        void* t = nullptr;
        EXPECT_EQ(0, Call([&] {
            t = func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_exp52(
                qel(), 1, 2, 2, 1, descriptor, "NoName", "NoName", d.get(), size.get());
        }));
        tables_.push_back(t);
        return t;
    }
    std::vector<void*> tables_;
};

struct Mod2Case {
    double x, y, z;
};

TEST_F(GroundTest, Mod2WrapsPathCoordinate) {
    // The result takes the sign of a positive y: -1.5 with 4 gives -1.5 + 4 = 2.5. A full length
    // wraps to 0. A negative y switches wrapping off and returns x, which matches the -1 that
    // circuitParameters gives for an open road.
    const Mod2Case cases[] = {{7, 5, 2}, {-1.5, 4, 2.5}, {7, -1, 7}, {5, 5, 0}};
    for (const Mod2Case& c : cases) {
        double z = -99;
        ASSERT_EQ(0, Call([&] { z = func_Tarmacor_Grounds_Internal_mod2_exp43(qel(), c.x, c.y); }));
        EXPECT_EQ(c.z, z) << c.x << " mod " << c.y;
    }
    EXPECT_EQ(0, Count("DivideByZero"));
    double z = 0;
    // Zero isn't treated like a negative length: the division takes place, warns once and yields
    // NaN without throwing.
    ASSERT_EQ(0, Call([&] { z = func_Tarmacor_Grounds_Internal_mod2_exp43(qel(), 3, 0); }));
    EXPECT_TRUE(isnan(z));
    EXPECT_EQ(1, Count("DivideByZeroInFunc"));
    EXPECT_TRUE(Logged("Tarmacor.Grounds.Internal.mod2"));
}

// Just the exact values 2 and 3 pass through. Everything else tried here becomes 1, including 2.5,
// which is not rounded to a neighbour.
TEST_F(GroundTest, InterpolationMap) {
    const double in[] = {2, 3, 2.5, 0, 1, 4};
    const double out[] = {2, 3, 1, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        double y = 0;
        ASSERT_EQ(0, Call([&] { y = func_Tarmacor_Grounds_Internal_interpolationMap_exp53(qel(), in[i]); }));
        EXPECT_EQ(out[i], y) << in[i];
    }
}

TEST_F(GroundTest, PathVelocityAndPosition) {
    // The velocity rows are (0, 10) and (100, 20). Coordinate 1050 wraps at 1000 to 50, halfway
    // between them, which gives 15.
    void* velocity = Table("pathVelocity", 2, 2, {0, 10, 100, 20});
    // The position rows are (0, 0, 0) and (100, 100, 50). Coordinate 1050 wraps to 50 and gives
    // (50, 25). With length -1 nothing wraps, so 150 lies past the last row and the line is
    // continued to (150, 75).
    void* position = Table("pathPosition", 2, 3, {0, 0, 0, 100, 100, 50});
    double v_table = 0, v_const = 0;
    Arr r_wrapped({2}), r_open({2});
    ASSERT_EQ(0, Call([&] {
        v_table = func_Zolmar5_ground_vP_exp68(qel(), 1050, 1, velocity, 0, 1000, 33);
        /* the constant never reads the table, so even no table will do */
        v_const = func_Zolmar5_ground_vP_exp68(qel(), 1050, 1, nullptr, 1, 1000, 33);
        func_Zolmar5_ground_rP_G_def41(qel(), 1050, 1, position, 1000, r_wrapped.get());
        func_Zolmar5_ground_rP_G_def41(qel(), 150, 1, position, -1, r_open.get());
    }));
    EXPECT_DOUBLE_EQ(15.0, v_table);
    EXPECT_EQ(33.0, v_const);
    EXPECT_EQ((std::vector<double>{50, 25}), r_wrapped.values());
    EXPECT_EQ((std::vector<double>{150, 75}), r_open.values());
}

// As with a missing road file, the constructor succeeds and the failure comes with the first
// query. The error text contains the descriptor, not the file name.
TEST_F(GroundTest, TableFromMissingFileFailsAtQuery) {
    Arr d({1, 1}), size = Arr::vec({1, 1});
    void* t = nullptr;
    ASSERT_EQ(0, Call([&] {
        t = func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_exp52(
            qel(), 1, 2, 2, 2, "pathVelocity", "path_velocity", "/nonexistent/path.mat", d.get(), size.get());
    }));
    // The handle was made without the Table helper, so it has to be registered here for TearDown
    // to release it.
    tables_.push_back(t);
    EXPECT_EQ(-1, Call([&] { func_Zolmar5_ground_vP_exp68(qel(), 1, 1, t, 0, -1, 0); }));
    EXPECT_TRUE(Logged("QuorvelTableInterp1 : 'pathVelocity' table is not loaded properly."));
}

// Mu evaluates the friction at a point with either no patch or exactly one.
class FrictionMapTest : public FuncsTest {
protected:
    // patch is either empty or five values in the order mu, xmin, xmax, ymin, ymax. Empty gives
    // arrays of length 0, not null pointers. If the call throws, the return value is the start
    // value -99 and means nothing.
    double Mu(double x, double y, double mu0, std::vector<double> patch, double transit = 0.04, int* status = nullptr) {
        const bool has_patch = !patch.empty();
        Arr mu({has_patch ? 1 : 0}), xmin({has_patch ? 1 : 0}), xmax({has_patch ? 1 : 0});
        Arr ymin({has_patch ? 1 : 0}), ymax({has_patch ? 1 : 0});
        if (has_patch) {
            mu[0] = patch[0];
            xmin[0] = patch[1];
            xmax[0] = patch[2];
            ymin[0] = patch[3];
            ymax[0] = patch[4];
        }
        double m = -99;
        int rc = Call([&] {
            m = func_Zolmar5_ground_mu_exp91(qel(), x, y, 1, mu0, mu.get(), xmin.get(), xmax.get(), ymin.get(),
                                             ymax.get(), transit);
        });
        // A caller that expects a failure passes status and checks it itself; without it, any
        // failure is reported here.
        if (status != nullptr) *status = rc;
        else EXPECT_EQ(0, rc);
        return m;
    }
};

TEST_F(FrictionMapTest, BaseCoefficientWithoutPatches) {
    EXPECT_EQ(0.9, Mu(3, 4, 0.9, {}));
}

struct PatchCase {
    double x, y, expected;
};

// On an edge the blend factor is one half, so x = 0 gives 1 - 0.5 * 0.7 = 0.65. The factors of x
// and y multiply: at the corner 0.5 * 0.5 = 0.25, which gives 1 - 0.25 * 0.7 = 0.825. Five metres
// inside, the edges no longer count within the tolerance.
TEST_F(FrictionMapTest, OnePatchBlendsAcrossItsEdges) {
    /* mu 0.3 on [0, 10] x [0, 10], mu0 1 elsewhere */
    const PatchCase cases[] = {{5, 5, 0.3}, {20, 5, 1.0}, {0, 5, 0.65}, {5, 10, 0.65}, {0, 0, 0.825}};
    for (const PatchCase& c : cases) {
        EXPECT_NEAR(c.expected, Mu(c.x, c.y, 1.0, {0.3, 0, 10, 0, 10}), 1e-12) << c.x << "," << c.y;
    }
}

TEST_F(FrictionMapTest, NegativeOrNaNFrictionFails) {
    int status = 0;
    // With no patches the result is mu0 itself, so -0.1 reaches the check unchanged.
    Mu(1, 1, -0.1, {}, 0.04, &status);
    EXPECT_EQ(-1, status);
    EXPECT_TRUE(Logged("Friction patches are configured so that the resulting friction is less than 0."));

    /* A transition length of 0 makes the edge factor NaN on the edge. */
    inst_.clear_lines();
    // x = 0 lies exactly on the patch's xmin. The division by zero alone just warns; it is the
    // friction check that throws, so that check has to reject NaN as well as negative values.
    Mu(0, 5, 1.0, {0.3, 0, 10, 0, 10}, 0.0, &status);
    EXPECT_EQ(-1, status);
    EXPECT_LE(1, Count("DivideByZeroInFunc"));
    EXPECT_TRUE(Logged("\"2.5 / transit_length\""));
    EXPECT_TRUE(Logged("AssertionError"));
}

}  // namespace
}  // namespace funcs_test
