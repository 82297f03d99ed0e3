/* The compiled functions that pieces 11 and 12 call: which, in what order,
 * and with array descriptors of their own for every argument and result of
 * every call site, shaped as vectors of three or 3x3 matrices and bound to
 * the piece's own storage. */
#include <gtest/gtest.h>

#include <math.h>

#include <set>
#include <string>

#include "front_forces_fixture.h"

namespace {

using front_forces_test::CompiledCall;
using front_forces_test::compiled_calls;
using zolmar5_test::Zolmar5Model;

std::vector<std::string> names(const std::vector<CompiledCall>& calls) {
    std::vector<std::string> out;
    for (const CompiledCall& c : calls) out.push_back(c.function);
    return out;
}

std::vector<CompiledCall> calls_of(Zolmar5Model& m, model_piece_t piece) {
    compiled_calls().clear();
    EXPECT_EQ(m.run(piece), 0) << m.text();
    return compiled_calls();
}

struct Shape {
    int vectors = 0;
    int matrices = 0;
};

/* Every descriptor and buffer belongs to one call site only, none claims
 * allocated elements, and each is a vector of three or a 3x3 matrix. */
Shape check_descriptors(const std::vector<CompiledCall>& calls) {
    Shape shape;
    std::set<const void*> records, sizes, buffers;
    for (const CompiledCall& c : calls) {
        for (const front_forces_test::ArrayArgument& a : c.arrays) {
            EXPECT_TRUE(records.insert(a.record).second) << c.function;
            EXPECT_TRUE(sizes.insert(a.size).second) << c.function;
            EXPECT_TRUE(buffers.insert(a.var).second) << c.function;
            EXPECT_EQ(a.num_elems_alloced, 0);
            if (a.num_dims == 1) {
                EXPECT_EQ(a.num_elems, 3);
                EXPECT_EQ(a.dims, std::vector<int>({3}));
                ++shape.vectors;
            } else {
                EXPECT_EQ(a.num_dims, 2);
                EXPECT_EQ(a.num_elems, 9);
                EXPECT_EQ(a.dims, std::vector<int>({3, 3}));
                ++shape.matrices;
            }
        }
    }
    return shape;
}

TEST(FrontJointForceCalls, PieceElevenSplitsJointForcesOfTheLeftLinkageAndTheRightLowerJoints) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    const std::vector<CompiledCall> calls = calls_of(m, model_ode_derivatives_11);
    const std::vector<std::string> expected = {
        "force_pair", "force_pair",                                                  /* lower joints */
        "onto_vector", "onto_vector", "torques", "onto_vector", "onto_plane",        /* king pin */
        "onto_vector", "onto_plane", "onto_vector", "onto_vector", "torques",        /* steer link */
        "max", "max", "max", "max",                                                  /* spring, damper */
        "force_pair", "force_pair"};                                                 /* right lower joints */
    EXPECT_EQ(names(calls), expected);
    const Shape shape = check_descriptors(calls);
    EXPECT_EQ(shape.vectors, 58);
    EXPECT_EQ(shape.matrices, 4);

    /* The force pairs take "f1" then "f2" on the same four arguments. */
    const int pairs[2][2] = {{0, 1}, {16, 17}};
    for (const auto& p : pairs) {
        EXPECT_EQ(calls[p[0]].name, "f1");
        EXPECT_EQ(calls[p[1]].name, "f2");
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(calls[p[0]].arrays[k].values, calls[p[1]].arrays[k].values);
    }
    /* The steer link's moment takes a zero torque of three negative zeros. */
    for (double t : calls[11].arrays[8].values) {
        EXPECT_EQ(t, 0.0);
        EXPECT_TRUE(signbit(t));
    }
    /* Spring and damper lengths are held at 1e-6 at least. */
    for (int k = 12; k < 16; ++k) EXPECT_EQ(calls[k].b, 1e-6);
}

TEST(FrontJointForceCalls, PieceTwelveUsesTheRightLinkagesModelData) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    const std::vector<CompiledCall> calls = calls_of(m, model_ode_derivatives_12);
    const std::vector<std::string> expected = {
        "onto_vector", "onto_vector", "torques", "onto_vector", "onto_plane",        /* king pin */
        "onto_vector", "onto_plane", "onto_vector", "onto_vector", "torques",        /* steer link */
        "max", "max", "max", "max",                                                  /* spring, damper */
        "onto_vector", "onto_plane", "onto_vector", "onto_plane",                    /* stabilizer link 1 */
        "onto_vector", "onto_vector"};                                               /* stabilizer link 2 */
    EXPECT_EQ(names(calls), expected);
    const Shape shape = check_descriptors(calls);
    EXPECT_EQ(shape.vectors, 56);
    EXPECT_EQ(shape.matrices, 4);

    /* The right king pin's torque at joint 2 is fixed at zero, and so is the
     * steer link's. */
    for (int call : {2, 9}) {
        for (double t : calls[call].arrays[8].values) {
            EXPECT_EQ(t, 0.0);
            EXPECT_TRUE(signbit(t));
        }
    }
    /* Both right levers are the constant (-0.122, 0, 0.08), for the king
     * pin's frame-c force and for the steer link's outer-joint force. */
    const std::vector<double> lever = {-0.12200000000000001, 0.0, 0.08};
    for (int call : {3, 4, 5, 6}) EXPECT_EQ(calls[call].arrays[2].values, lever) << call;
    /* The right king pin's joint-1 direction is the constant pin vector
     * resolved through the rod frame into the lower arm frame: a unit-free
     * vector of the pin's length. */
    double n2 = 0.0;
    for (double x : calls[0].arrays[2].values) n2 += x * x;
    EXPECT_NEAR(sqrt(n2), sqrt(0.03 * 0.03 + 0.04999999999999993 * 0.04999999999999993 + 0.47 * 0.47),
                1e-12);
}

TEST(FrontJointForceCalls, ResultsAreCopiedIntoTheVectorAsReturned) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    std::vector<CompiledCall> calls = calls_of(m, model_ode_derivatives_11);
    /* left fJ1 and fJ2, the king pin's joint-1 axial vector */
    EXPECT_EQ(calls[0].arrays[0].values, std::vector<double>({m.at(22818), m.at(22819), m.at(22820)}));
    EXPECT_EQ(calls[1].arrays[0].values, std::vector<double>({m.at(22824), m.at(22825), m.at(22826)}));
    EXPECT_EQ(calls[2].arrays[0].values, std::vector<double>({m.at(23567), m.at(23568), m.at(23569)}));
    calls = calls_of(m, model_ode_derivatives_12);
    /* The right king pin keeps elements 1 and 3 of the frame-c force along
     * its lever and drops element 2, which is zero for finite forces. */
    const std::vector<double>& along = calls[3].arrays[0].values;
    EXPECT_EQ(along[0], m.at(34454));
    EXPECT_EQ(along[2], m.at(34455));
    EXPECT_EQ(along[1], 0.0);
    EXPECT_EQ(m.at(24787), sqrt(m.at(34455) * m.at(34455) + m.at(34454) * m.at(34454)));
}

}  // namespace
