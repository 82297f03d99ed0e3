/* The compiled functions that initialization pieces 0 and 1 call: which,
 * in which order, and the array records and scalars they receive. */
#include <math.h>

#include "compiled_calls_0_1.h"
#include "front_left_fixture.h"

namespace zolmar5_test {
namespace {

/* A record of the given extents that the piece provides the storage of. */
void expect_record(const ArrayArgument& a, std::vector<int> extents, const char* what) {
    // The label is attached to each failure, since many records go through these same checks. The
    // element count must be the product of the extents: {3, 5, 3} has to come with 45 elements.
    SCOPED_TRACE(what);
    int elements = 1;
    for (int e : extents) elements *= e;
    EXPECT_EQ(a.num_dims, (int)extents.size());
    EXPECT_EQ(a.extents, extents);
    EXPECT_EQ(a.num_elems, elements);
    EXPECT_EQ(a.num_elems_alloced, 0);
    EXPECT_TRUE(a.has_storage);
}

// Reads expected arguments back out of the model after the run. The recorder holds the values at
// the time of the call, so a comparison works only for entries that stay unchanged from the call
// to the end of the run.
class CompiledCalls01 : public Pieces01 {
protected:
    std::vector<double> entries(int first, int n) {
        std::vector<double> out;
        for (int i = first; i < first + n; ++i) out.push_back(at(i));
        return out;
    }
    // Joins three blocks of 15 entries, each a 5 by 3 layer, into the 45 values of a {3, 5, 3}
    // grid. The blocks need not be adjacent or in rising order: layers(29090, 29135, 29105) puts
    // entries 29135 to 29149 in the middle.
    std::vector<double> layers(int a, int b, int c) {
        std::vector<double> out = entries(a, 15), second = entries(b, 15), third = entries(c, 15);
        out.insert(out.end(), second.begin(), second.end());
        out.insert(out.end(), third.begin(), third.end());
        return out;
    }
};

// The fixture has evaluated the parameters before the recorder is made, so the list starts with
// piece 0's own calls.
TEST_F(CompiledCalls01, Piece0CallsItsFunctionsWithThreeElementRecords) {
    CompiledCalls recorded;
    run_piece0();
    // Fatal on a mismatch, because the checks below pick calls by position: a missing call would
    // shift them or run past the end.
    ASSERT_EQ(recorded.names(),
              (std::vector<std::string>{"maxWithoutEvent", "selectBranch74", "getPhiDiff",
                                        "getPhi12", "getPhi12", "maxWithoutEvent",
                                        "selectBranch77", "sG_plane", "uv2ez", "uv2ex", "uv2ez",
                                        "from_nxz"}));
    const std::vector<CompiledCall>& c = recorded.calls();
    int records = 0;
    for (const CompiledCall& call : c) {
        for (const ArrayArgument& a : call.arrays) {
            // Nine elements call for a 3 by 3 matrix; every other count is held to {3}, so a
            // record of four elements fails.
            expect_record(a, a.num_elems == 9 ? std::vector<int>{3, 3} : std::vector<int>{3},
                          call.name.c_str());
            ++records;
        }
    }
    // Two branch selections with 3 each, getPhiDiff with 7, two getPhi12 with 4 each, sG_plane
    // with 3, three uv calls with 1 each and from_nxz with 3: 6 + 7 + 8 + 3 + 3 + 3 = 30.
    EXPECT_EQ(records, 30);

    /* The loop closures: length, axis, guess, loop vector, joint vector. */
    EXPECT_EQ(c[0].scalars, (std::vector<double>{at(23203), 1e-12}));
    // The comparison is exact, so the sum formed here must round to the same double as the piece's
    // own.
    EXPECT_EQ(c[1].scalars, (std::vector<double>{at(10141), at(6724) + at(6725)}));
    EXPECT_EQ(c[1].arrays[0].values, entries(14868, 3));
    EXPECT_EQ(c[1].arrays[1].values, entries(23179, 3));
    EXPECT_EQ(c[1].arrays[2].values, entries(14991, 3));
    EXPECT_EQ(c[6].scalars, (std::vector<double>{at(10143), at(6870) + at(6871)}));
    EXPECT_EQ(c[6].arrays[1].values, entries(23485, 3));

    /* The steering angle offset from the shaft's fixed directions. */
    EXPECT_EQ(c[2].arrays[0].values, (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(c[2].arrays[1].values, entries(21447, 3));
    EXPECT_EQ(c[2].arrays[2].values, entries(21450, 3));
    EXPECT_EQ(c[2].arrays[3].values, (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(c[2].arrays[4].values, entries(21459, 3));
    // The last 0.0 is the value behind phi at entry; it also shows that the pointer was not null.
    EXPECT_EQ(c[2].scalars, (std::vector<double>{at(21462), at(21463), 0.0}));
    EXPECT_EQ(c[3].text, "convel");
    EXPECT_EQ(c[3].scalars, (std::vector<double>{0.0, at(21463)}));
    EXPECT_EQ(c[3].arrays[3].values, entries(21456, 3));
    EXPECT_EQ(c[4].text, "convel");
    EXPECT_EQ(c[4].scalars, (std::vector<double>{at(21443), at(21462)}));
    EXPECT_EQ(c[4].arrays[1].values, (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(c[4].arrays[2].values, entries(21453, 3));

    /* The road: contact point 1 of the road in slot 1, from the hub
     * along the spin axis; the output storage starts zero-filled. */
    EXPECT_EQ(c[7].scalars, (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(c[7].arrays[0].values, entries(29531, 3));
    EXPECT_EQ(c[7].arrays[1].values, entries(29044, 3));
    EXPECT_EQ(c[7].arrays[2].values, (std::vector<double>{0, 0, 0}));
    for (int n = 8; n <= 10; ++n) {
        // Here the road flag comes before cp, as in the argument order, and all three calls share
        // one u and v.
        EXPECT_EQ(c[n].scalars, (std::vector<double>{1.0, 1.0, at(29527), at(29528)})) << n;
    }
    EXPECT_EQ(c[11].arrays[0].values, entries(36603, 3));
    EXPECT_EQ(c[11].arrays[1].values, entries(36606, 3));
}

TEST_F(CompiledCalls01, Piece1CallsItsFunctionsWithTheGridsShapes) {
    // Piece 0 runs before the recorder exists: piece 1 finds its entries, but its twelve calls
    // stay out of the list.
    run_piece0();
    CompiledCalls recorded;
    ASSERT_EQ(model.run(model_ode_initialize_1), 0);
    ASSERT_EQ(recorded.names(),
              (std::vector<std::string>{"meanValues22", "projectedAreasXY", "elementwiseMax",
                                        "meanValues22", "weightedMeanValues2", "normals",
                                        "weightedMeanValues2", "from_nxy", "maxWithoutEvent_d",
                                        "maxWithoutEvent_d", "ground_mu"}));
    const std::vector<CompiledCall>& c = recorded.calls();
    expect_record(c[0].arrays[0], {3, 5, 3}, "centres: grid");
    expect_record(c[0].arrays[1], {3, 4, 2}, "centres");
    EXPECT_EQ(c[0].arrays[0].values, layers(29090, 29135, 29105));
    expect_record(c[1].arrays[0], {3, 5, 3}, "areas: grid");
    expect_record(c[1].arrays[1], {1, 4, 2}, "areas");
    // One unbroken run, entries 29120 to 29164. Its second layer starts at 29135, so it is the
    // same layer that stands in the middle of the centres' grid.
    EXPECT_EQ(c[1].arrays[0].values, entries(29120, 45));
    for (int n = 0; n < 3; ++n) expect_record(c[2].arrays[n], {1, 5, 3}, "clip");
    EXPECT_EQ(c[2].arrays[0].values, entries(29075, 15));
    EXPECT_EQ(c[2].arrays[1].values, std::vector<double>(15, 0.0));
    expect_record(c[3].arrays[0], {1, 5, 3}, "cell compressions: grid");
    expect_record(c[3].arrays[1], {1, 4, 2}, "cell compressions");
    // The two weightedMeanValues2 calls. They share their weights, entries 29460 to 29467, and
    // differ in the default vector checked below.
    for (int n : {4, 6}) {
        expect_record(c[n].arrays[0], {3, 4, 2}, "mean: values");
        expect_record(c[n].arrays[1], {1, 4, 2}, "mean: weights");
        expect_record(c[n].arrays[2], {3}, "mean: default");
        expect_record(c[n].arrays[3], {3}, "mean");
        EXPECT_EQ(c[n].scalars, std::vector<double>{1e-09});
        EXPECT_EQ(c[n].arrays[1].values, entries(29460, 8));
    }
    EXPECT_EQ(c[4].arrays[2].values, (std::vector<double>{0.0, 0.0, -at(12265)}));
    EXPECT_EQ(c[6].arrays[2].values, entries(29468, 3));
    EXPECT_EQ(c[5].arrays[0].values, layers(29090, 29135, 29105));
    expect_record(c[7].arrays[2], {3, 3}, "contact frame");
    EXPECT_EQ(c[7].arrays[0].values, entries(29504, 3));
    EXPECT_EQ(c[7].arrays[1].values, entries(29501, 3));
    // The first two scalars are the pair that piece 0 passed to its first maxWithoutEvent.
    EXPECT_EQ(c[8].scalars, (std::vector<double>{at(23203), 1e-12, at(32697), 0.0}));
    EXPECT_EQ(c[9].scalars, (std::vector<double>{at(23509), 1e-12, at(32782), 0.0}));
    /* The friction lookup with its five empty patch arrays. */
    EXPECT_EQ(c[10].scalars, (std::vector<double>{at(29527), at(29528), 1.0, at(5911), 0.04}));
    // expect_record would also demand storage, which is left open here for zero elements. The
    // single extent 0 must still be present; a null size would give an empty list instead.
    for (const ArrayArgument& a : c[10].arrays) {
        EXPECT_EQ(a.num_dims, 1);
        EXPECT_EQ(a.extents, std::vector<int>{0});
        EXPECT_EQ(a.num_elems, 0);
        EXPECT_EQ(a.num_elems_alloced, 0);
    }
    int records = 0;
    for (const CompiledCall& call : c) records += (int)call.arrays.size();
    // In call order 2 + 2 + 3 + 2 + 4 + 2 + 4 + 3 + 5 = 27; the two maxWithoutEvent_d calls pass
    // no arrays.
    EXPECT_EQ(records, 27);
}

}  // namespace
}  // namespace zolmar5_test
