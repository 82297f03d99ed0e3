/* The compiled functions that initialization pieces 11 and 12 call, in
 * order, with their objects and scalar arguments; piece 11's array
 * descriptors, each its call's own, bound to fixed storage and zeroed
 * until the call fills them. */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "init_fixture.h"
#include "wrapped_calls.h"

namespace {

using namespace init_11_12_test;
using zolmar5_test::Zolmar5Model;

/* One expected call: the function, the external-object slot it is given
 * (-1: none), the entries of its scalar arguments in order, and the
 * column of a table query. */
struct Expected {
    const char* name;
    // Compared by pointer with ext_objs[slot], so the test checks which object a call receives,
    // not merely its kind; with -1 the object goes unchecked.
    int slot;
    // Indices into the model vector, not values: the test reads each with m.at() after the run and
    // compares the result with the recorded scalar.
    std::vector<int> entries;
    // Read for "table" calls only; the 0 in other rows has no effect.
    double column;
};

// Appends four calls. The entry c serves twice, as the second scalar of rP_G and as the first of
// the three uv2 calls, which all share the same u and v.
void path_point(std::vector<Expected>& e, int s, int c, int u, int v) {
    e.push_back({"rP_G", 5, {s, c}, 0});
    e.push_back({"uv2xyz", 1, {c, u, v}, 0});
    e.push_back({"uv2ex", 1, {c, u, v}, 0});
    e.push_back({"uv2ez", 1, {c, u, v}, 0});
}

// Appends six calls. The two rP_G rows are meant to be identical, since the function is called
// twice with the same scalars. Both directions are taken at the second pair (ub, vb) before either
// position is asked for, and the positions then follow for the first pair and the second.
void lifted_point(std::vector<Expected>& e, int s, int c, int ua, int va, int ub, int vb) {
    e.push_back({"rP_G", 5, {s, c}, 0});
    e.push_back({"rP_G", 5, {s, c}, 0});
    e.push_back({"uv2ex", 1, {c, ub, vb}, 0});
    e.push_back({"uv2ez", 1, {c, ub, vb}, 0});
    e.push_back({"uv2xyz", 1, {c, ua, va}, 0});
    e.push_back({"uv2xyz", 1, {c, ub, vb}, 0});
}

// Row order matters, because the test pairs row k with recorded call k. The sections hold 9, 40, 4
// and 5 rows, 58 in all, with path_point adding 4 and lifted_point 6 each time.
std::vector<Expected> piece11_expected() {
    std::vector<Expected> e;
    const int speed = 22247;
    /* driver perception */
    e.push_back({"from_nxy", -1, {}, 0});
    e.push_back({"table", 3, {speed}, 1.0});
    e.push_back({"sG", 1, {21675}, 0});
    e.push_back({"rP_G", 5, {22148, 21676}, 0});
    e.push_back({"rP_G", 5, {22201, 21513}, 0});
    e.push_back({"uv2xyz", 1, {21513, 22120, 22119}, 0});
    // The same object is queried twice in a row at the same speed, so only the column tells the
    // two rows apart.
    e.push_back({"table", 2, {speed}, 1.0});
    e.push_back({"table", 2, {speed}, 2.0});
    e.push_back({"table", 4, {speed}, 1.0});
    /* road preview */
    e.push_back({"table", 6, {speed}, 1.0});
    e.push_back({"table", 7, {speed}, 1.0});
    path_point(e, 22251, 21508, 22261, 22262);
    lifted_point(e, 22251, 21674, 22096, 22097, 22098, 22099);
    e.push_back({"rP_G", 5, {22251, 21511}, 0});
    e.push_back({"uv2ex", 1, {21511, 22159, 22160}, 0});
    e.push_back({"uv2ez", 1, {21511, 22159, 22160}, 0});
    e.push_back({"from_nxy", -1, {}, 0});
    e.push_back({"uv2xyz", 1, {21675, 22148, 22149}, 0});
    e.push_back({"vP", 0, {22251, 21676}, 0});
    e.push_back({"rP_G", 5, {22251, 21511}, 0});
    e.push_back({"uv2xyz", 1, {21511, 22157, 22158}, 0});
    e.push_back({"uv2xyz", 1, {21511, 22159, 22160}, 0});
    e.push_back({"vP", 0, {22201, 21512}, 0});
    e.push_back({"uv2ex", 1, {21513, 22120, 22119}, 0});
    e.push_back({"uv2ez", 1, {21513, 22120, 22119}, 0});
    lifted_point(e, 22201, 21677, 22191, 22192, 22193, 22194);
    path_point(e, 22234, 21515, 22268, 22269);
    lifted_point(e, 22234, 21678, 22224, 22225, 22226, 22227);
    /* chassis point on the road and the reference path */
    e.push_back({"sG", 1, {21680}, 0});
    e.push_back({"uv2xyz", 1, {21680, 22391, 22392}, 0});
    e.push_back({"rP_G", 5, {22391, 21519}, 0});
    e.push_back({"vP", 0, {22385, 21519}, 0});
    /* wheel frame angles, chassis state sensor */
    for (int k = 0; k < 5; ++k) e.push_back({"axesRotationsAngles", -1, {}, 0});
    return e;
}

// Copies n consecutive entries beginning at first. Only the first index goes through at(), so the
// caller must keep first + n within the vector.
std::vector<double> values(Zolmar5Model& m, int first, int n) {
    return std::vector<double>(&m.at(first), &m.at(first) + n);
}

TEST(InitializationPiece11CompiledCalls, CallEachFunctionInOrderWithItsObjectsAndArguments) {
    Zolmar5Model m;
    prepare_inputs(m);
    Recorder r;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    const std::vector<Expected> expected = piece11_expected();
    const std::vector<CompiledCall>& calls = r.calls();
    // The literal count catches a row dropped from the expected list together with its call; the
    // comparison after it keeps expected[k] in range in the loop.
    ASSERT_EQ(calls.size(), 58u);
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t k = 0; k < calls.size(); ++k) {
        const CompiledCall& c = calls[k];
        const Expected& x = expected[k];
        SCOPED_TRACE("call " + std::to_string(k) + " " + x.name);
        // Stops at the first wrong name, since after a missing or extra call each later row would
        // be compared with the wrong call.
        ASSERT_EQ(c.name, x.name);
        if (x.slot >= 0) {
            EXPECT_EQ(c.object, m.qel()->ext_objs[x.slot]);
        }
        const std::string name = c.name;
        if (name == "table") {
            // The column comes first and the looked-up value second; x.entries is not consulted
            // here.
            EXPECT_EQ(c.scalars, (std::vector<double>{x.column, m.at(22247)}));
        } else if (name == "rP_G") {
            EXPECT_EQ(c.scalars, (std::vector<double>{m.at(x.entries[0]), m.at(x.entries[1]), m.at(14639)}));
        } else if (name == "vP") {
            // Five scalars, the third a product formed here. The comparison is exact, so the
            // model's product must round to the same double.
            EXPECT_EQ(c.scalars, (std::vector<double>{m.at(x.entries[0]), m.at(x.entries[1]),
                                                      m.at(21854) * m.at(21853), m.at(14639), m.at(5909)}));
        } else if (name != "from_nxy" && name != "axesRotationsAngles") {
            // Covers sG and the three uv2 functions, whose scalars are the listed entries and
            // nothing more.
            std::vector<double> want;
            for (int i : x.entries) want.push_back(m.at(i));
            EXPECT_EQ(c.scalars, want);
        }
    }
}

TEST(InitializationPiece11CompiledCalls, FillInputsFromTheVectorAndHandOverZeroedOutputs) {
    Zolmar5Model m;
    prepare_inputs(m);
    Recorder r;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    // These hold pointers into the recorder's list, so they must not be used after another run
    // adds calls.
    std::vector<const CompiledCall*> nxy, sg, angles;
    for (const CompiledCall& c : r.calls()) {
        if (c.name == "from_nxy") nxy.push_back(&c);
        if (c.name == "sG") sg.push_back(&c);
        if (c.name == "axesRotationsAngles") angles.push_back(&c);
    }
    ASSERT_EQ(nxy.size(), 2u);
    // The expected triples are read after the run, so this also relies on the piece leaving these
    // entries unchanged once the call has been made.
    EXPECT_EQ(nxy[0]->arrays[0].at_entry, values(m, 22238, 3));
    EXPECT_EQ(nxy[0]->arrays[1].at_entry, values(m, 22241, 3));
    EXPECT_EQ(nxy[1]->arrays[0].at_entry, values(m, 22133, 3));
    EXPECT_EQ(nxy[1]->arrays[1].at_entry, values(m, 22136, 3));
    ASSERT_EQ(sg.size(), 2u);
    EXPECT_EQ(sg[0]->arrays[0].at_entry, values(m, 22235, 3));
    EXPECT_EQ(sg[1]->arrays[0].at_entry, values(m, 22388, 3));
    /* four wheels about {3, 1, 2} with their guesses, then the sensor */
    ASSERT_EQ(angles.size(), 5u);
    const int guesses[] = {201, 202, 203, 204, 217};
    for (int k = 0; k < 5; ++k) {
        const std::vector<double> sequence =
            k < 4 ? std::vector<double>{3.0, 1.0, 2.0} : std::vector<double>{1.0, 2.0, 3.0};
        EXPECT_EQ(angles[k]->arrays[2].at_entry, sequence) << k;
        // Exactly one scalar is expected per call, the guess: entries 201 to 204 for k = 0 to 3,
        // then 217 for k = 4.
        EXPECT_EQ(angles[k]->scalars, std::vector<double>{m.at(guesses[k])}) << k;
    }

    /* Outputs, each the last array of its call, reach it zeroed. */
    for (const CompiledCall& c : r.calls()) {
        // back() on an empty vector is undefined, so calls without arrays are skipped.
        if (c.arrays.empty()) continue;
        const Descriptor& out = c.arrays.back();
        EXPECT_EQ(out.at_entry, std::vector<double>(out.num_elems, 0.0)) << c.name;
    }
}

TEST(InitializationPiece11CompiledCalls, GiveEveryCallItsOwnDescriptorsOfTheRightShape) {
    Zolmar5Model m;
    prepare_inputs(m);
    Recorder r;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    // Sets drop duplicates, so a descriptor or buffer shared by two arrays would leave fewer than
    // 70 members.
    std::set<const void*> records;
    std::set<const double*> storage;
    int vectors3 = 0, vectors2 = 0, matrices = 0;
    for (const CompiledCall& c : r.calls()) {
        for (const Descriptor& d : c.arrays) {
            SCOPED_TRACE(c.name);
            records.insert(d.record);
            storage.insert(d.storage);
            EXPECT_NE(d.storage, nullptr);
            // Zero allocated elements beside a non-null storage pointer marks a descriptor bound
            // to storage it did not allocate.
            EXPECT_EQ(d.num_elems_alloced, 0);
            if (d.num_dims == 2) {
                ++matrices;
                EXPECT_EQ(d.extents, (std::vector<int>{3, 3}));
                EXPECT_EQ(d.num_elems, 9);
            } else if (d.num_elems == 2) {
                ++vectors2;
                EXPECT_EQ(d.extents, std::vector<int>{2});
            } else {
                ++vectors3;
                EXPECT_EQ(d.num_dims, 1);
                EXPECT_EQ(d.extents, std::vector<int>{3});
                EXPECT_EQ(d.num_elems, 3);
            }
        }
    }
    EXPECT_EQ(vectors3, 50);
    EXPECT_EQ(vectors2, 13);
    EXPECT_EQ(matrices, 7);
    // 50 + 13 + 7 = 70 arrays, so 70 distinct records and 70 distinct buffers mean that none is
    // reused, even between calls.
    EXPECT_EQ(records.size(), 70u);
    EXPECT_EQ(storage.size(), 70u);
}

TEST(InitializationPiece12CompiledCalls, FloorTheFourLineLengthsAndTheirResolvedLengths) {
    Zolmar5Model m;
    prepare_inputs(m);
    Recorder r;
    ASSERT_EQ(m.run(model_ode_initialize_12), 0) << m.text();
    /* vis.length then vis.s of the front-left spring and damper, then of
     * the front-right ones */
    const int floored[] = {23823, 23810, 23874, 23861, 25015, 25002, 25066, 25053};
    // Must hold before the loop, which indexes both lists up to 7.
    ASSERT_EQ(r.calls().size(), 8u);
    for (int k = 0; k < 8; ++k) {
        const CompiledCall& c = r.calls()[k];
        EXPECT_EQ(c.name, "maxWithoutEvent");
        ASSERT_EQ(c.scalars.size(), 2u);
        EXPECT_EQ(c.scalars[1], 1e-6);
        // Ties each result to the entry that stores it: call 0 to 23823, call 1 to 23810, and so
        // on, so swapped destinations fail when their values differ.
        EXPECT_EQ(c.result, m.at(floored[k])) << floored[k];
    }
}

}  // namespace
