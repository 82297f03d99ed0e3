/* The compiled-function calls of pieces 6 to 11 and their array records:
 * how many calls of each function each piece makes, that every array
 * argument of every call has a record of its own with its own storage, and
 * the shape each function receives. */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "compiled_calls.h"
#include "dependent_inputs.h"

namespace {

using dependent_test::ArrayArgument;
using dependent_test::CompiledCall;

struct PieceCalls {
    int piece;
    std::map<std::string, int> calls; /* functions with array arguments */
    int records;
};

const PieceCalls kPieceCalls[] = {
    {6, {{"from_nxy", 5}, {"combi_table", 3}, {"path_table", 1}}, 23},
    {7, {{"from_nxy", 5}, {"from_nxz", 2}, {"orthogonal", 35}}, 91},
    {8, {{"from_nxy", 8}, {"from_nxz", 1}, {"orthogonal", 39}}, 105},
    {9, {{"from_nxy", 4}, {"from_nxz", 1}, {"orthogonal", 29}, {"revolute_surf", 3}}, 82},
    {10,
     {{"from_nxy", 5},
      {"orthogonal", 18},
      {"revolute_surf", 1},
      {"uv2xyz", 3},
      {"uv2ex", 1},
      {"uv2ez", 1},
      {"combi_table", 2},
      {"path_table", 1},
      {"circuit", 1}},
     66},
    {11, {{"from_nxy", 8}, {"from_nxz", 1}, {"orthogonal", 17}}, 61},
};

/* Dimension sizes of each argument, outputs first; tables have several
 * admissible shapes. */
std::vector<std::vector<std::vector<int>>> admissible_shapes(const std::string& function) {
    if (function == "from_nxy" || function == "from_nxz") return {{{3, 3}}, {{3}}, {{3}}};
    if (function == "orthogonal") return {{{3}}, {{3}}};
    if (function == "revolute_surf") return {{{3, 5, 3}}, {{2, 3}}, {{5}}};
    if (function == "uv2xyz" || function == "uv2ex" || function == "uv2ez") return {{{3}}};
    if (function == "circuit") return {{{1, 2}}};
    if (function == "combi_table") return {{{2, 3}, {3, 2}, {2, 2}}, {{2}, {1}}};
    if (function == "path_table") return {{{2, 2}, {2, 3}}, {{2}}};
    return {};
}

void PrintTo(const PieceCalls& p, std::ostream* os) { *os << "piece " << p.piece; }

class PieceArrayRecords : public ::testing::TestWithParam<PieceCalls> {};

TEST_P(PieceArrayRecords, EveryCallHasRecordsOfItsOwnOfTheStatedShapes) {
    const PieceCalls& p = GetParam();
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    ASSERT_EQ(dependent_test::run_pieces(model, 6, p.piece - 1), 0) << model.text();
    dependent_test::compiled_calls().clear();
    ASSERT_EQ(model.run(dependent_test::piece(p.piece)), 0) << model.text();

    std::map<std::string, int> counts;
    std::set<const qel_array_t*> records;
    std::vector<std::pair<const double*, const double*>> storage;
    int arguments = 0;
    for (const CompiledCall& call : dependent_test::compiled_calls()) {
        if (call.arrays.empty()) continue; /* the road, which takes no array */
        ++counts[call.function];
        const auto shapes = admissible_shapes(call.function);
        ASSERT_EQ(call.arrays.size(), shapes.size()) << call.function;
        for (size_t k = 0; k < call.arrays.size(); ++k) {
            const ArrayArgument& a = call.arrays[k];
            ++arguments;
            records.insert(a.record);
            bool admissible = false;
            for (const auto& shape : shapes[k]) admissible = admissible || a.dims == shape;
            EXPECT_TRUE(admissible) << call.function << " argument " << k;
            int product = 1;
            for (int d : a.dims) product *= d;
            EXPECT_EQ(a.num_elems, product) << call.function;
            EXPECT_EQ(a.num_elems_alloced, 0) << call.function;
            ASSERT_NE(a.var, nullptr);
            storage.emplace_back(a.var, a.var + a.num_elems);
        }
    }
    EXPECT_EQ(counts, p.calls);
    EXPECT_EQ(arguments, p.records);
    EXPECT_EQ((int)records.size(), p.records) << "a record serves two arguments";
    std::sort(storage.begin(), storage.end());
    for (size_t k = 1; k < storage.size(); ++k) {
        EXPECT_LE(storage[k - 1].second, storage[k].first) << "two arguments share element storage";
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces6To11, PieceArrayRecords, ::testing::ValuesIn(kPieceCalls),
                         [](const ::testing::TestParamInfo<PieceCalls>& info) {
                             return "Piece" + std::to_string(info.param.piece);
                         });

/* The front steering stores rows 2 and 3 of its two bearing frames only:
 * six values from element (2, 1) on, and the entry after them is the copy
 * that follows. */
TEST(FrontSteering, BearingFramesKeepRowsTwoAndThree) {
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 7), 0) << model.text();
    /* y directions of the two bearings, along the world's y axis. */
    for (int i : {11215, 11221}) {
        model.at(i) = 0;
        model.at(i + 1) = 1;
        model.at(i + 2) = 0;
    }
    dependent_test::compiled_calls().clear();
    ASSERT_EQ(model.run(dependent_test::piece(8)), 0) << model.text();
    std::vector<std::vector<double>> frames;
    for (const CompiledCall& call : dependent_test::compiled_calls()) {
        const double x1 = call.function == "from_nxy" ? call.arrays[1].values[0] : 0.0;
        if (x1 == -0.37999999999999995 || x1 == -0.04999999999999999) {
            frames.push_back(call.arrays[0].values);
        }
    }
    ASSERT_EQ(frames.size(), 2u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(model.at(13412 + k), frames[0][3 + k]);
        EXPECT_EQ(model.at(13421 + k), frames[1][3 + k]);
    }
    EXPECT_EQ(model.at(13418), model.at(11218));
    EXPECT_EQ(model.at(13427), model.at(11224));
}

}  // namespace
