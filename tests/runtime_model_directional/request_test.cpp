/* The FMI directional-derivative request: seeds in, the model's callback,
 * derivatives out, and refusals. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <vector>

#include "bare_instance.h"
#include "qel_directional_derivatives.h"
#include "qel_try.h"

namespace qel_test {
namespace {

// Runs directional-derivative requests on a bare instance whose model is a handful of callbacks
// defined here. The fixture gives the instance a vector of 8 reals, three direction buffers and a
// model, and its helper forwards references and seeds to the runtime. A callback then reads the
// seeds from the direction array and writes derivatives into the same array, from which the result
// is taken. Buffers and results start with filler values, so the tests can tell an entry that was
// written from one left alone.
const int kVectorSize = 8;

/* The model's callback: variable 5 depends on 1 and 2, variable 6 on 3. */
int propagate(qel_t* qel) {
    // The array is looked up through the instance on each call, so the callback works on whichever
    // direction array is in place at that moment.
    double* dz = *qel->dz;
    dz[5] = 2.0 * dz[1] + dz[2];
    dz[6] = -dz[3];
    return 0;
}
int propagate_then_fail(qel_t* qel) {
    propagate(qel);
    // The derivatives are already written when the error code is returned, which lets a test check
    // that they are read in spite of the failure.
    return 3;
}
int propagate_then_throw(qel_t* qel) {
    propagate(qel);
    // This leaves the callback by a throw, so the return below is not what ends it.
    qel_internal_error(qel, "thrown by the model");
    return 0;
}

class Request : public ::testing::Test {
protected:
    void SetUp() override {
        instance.with_vector(kVectorSize);
        for (int i = 0; i < 3; ++i) {
            // The filler must not be zero: an unknown that the callback doesn't write, such as 7,
            // comes out as 0.0 only if the request clears the buffer first.
            buffers[i].assign(kVectorSize, 99.0);
            // The instance gets a raw pointer into the vector, so the vector must not be resized
            // afterwards.
            qel()->dz_active_variables_buf[i] = buffers[i].data();
        }
        model.ode_derivatives_dir_der = propagate;
        qel()->model = &model;
    }
    qel_t* qel() { return instance.qel(); }
    // Takes one seed per known reference; the sizes are not compared here. The result is preset to
    // -1.0, so a refused request shows up as an unchanged entry.
    int request(const std::vector<qel_value_reference>& unknown,
                const std::vector<qel_value_reference>& known, const std::vector<double>& seeds,
                std::vector<double>& result) {
        result.assign(unknown.size(), -1.0);
        return qel_get_directional_derivative(qel(), unknown.data(), unknown.size(), known.data(),
                                              known.size(), seeds.data(), result.data());
    }

    BareInstance instance{6};
    std::vector<double> buffers[3];
    qel_model_t model{};
};

TEST_F(Request, SeedsPropagateToTheUnknowns) {
    std::vector<double> out;
    // The callback computes 2 * 1 + 10 = 12 for variable 5 and -4 for variable 6. Variable 1 is
    // itself a known, so its seed 1 comes back.
    ASSERT_EQ(request({5, 6, 1}, {1, 2, 3}, {1.0, 10.0, 4.0}, out), 0);
    EXPECT_EQ(out, (std::vector<double>{12.0, -4.0, 1.0}));
}

TEST_F(Request, WithoutSeedsEveryUnknownIsZero) {
    std::vector<double> out;
    ASSERT_EQ(request({5, 6, 7}, {}, {}, out), 0);
    EXPECT_EQ(out, (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST_F(Request, KnownVariableAskedAsUnknownGivesItsSeed) {
    std::vector<double> out;
    ASSERT_EQ(request({2}, {2}, {7.5}, out), 0);
    EXPECT_EQ(out[0], 7.5);
}

TEST_F(Request, InstanceKeepsItsDirectionArray) {
    double* before = *qel()->dz;
    std::vector<double> out;
    ASSERT_EQ(request({5}, {1}, {1.0}, out), 0);
    EXPECT_EQ(*qel()->dz, before);
    // The second round leaves the callback by a throw, so the array must also be put back on the
    // path that skips the normal return.
    model.ode_derivatives_dir_der = propagate_then_throw;
    EXPECT_NE(request({5}, {1}, {1.0}, out), 0);
    EXPECT_EQ(*qel()->dz, before);
}

TEST_F(Request, FailedCallbackIsReportedAndTheResultStillRead) {
    model.ode_derivatives_dir_der = propagate_then_fail;
    std::vector<double> out;
    EXPECT_EQ(request({5}, {1}, {1.0}, out), 3);
    // The seed of variable 1 gives 2 * 1 + 0 = 2, written before the callback returned 3.
    EXPECT_EQ(out[0], 2.0);
    EXPECT_TRUE(instance.contains("Evaluating the directional derivatives failed"));
}

TEST_F(Request, IsRefusedWithoutTheModelsDirectionalDerivatives) {
    model.ode_derivatives_dir_der = nullptr;
    std::vector<double> out;
    EXPECT_EQ(request({5}, {1}, {1.0}, out), -1);
    EXPECT_EQ(out[0], -1.0);
    EXPECT_TRUE(instance.contains("provides no directional derivatives"));
}

TEST_F(Request, MissingReferencesAreRefusedWithTheArgumentsName) {
    std::vector<double> out(1, -1.0);
    const qel_value_reference unknown[] = {5};
    const qel_value_reference known[] = {1};
    const double seed[] = {1.0};
    // Called directly, because the helper takes pointer and count from the same vector and can't
    // pass a null list with a count of 1.
    EXPECT_EQ(qel_get_directional_derivative(qel(), unknown, 1, nullptr, 1, seed, out.data()), -1);
    EXPECT_TRUE(instance.contains("Argument <value name=\"argument\">vKnown_ref</value> must "
                                  "not be null"));
    EXPECT_EQ(qel_get_directional_derivative(qel(), nullptr, 1, known, 1, seed, out.data()), -1);
    EXPECT_TRUE(instance.contains("<value name=\"argument\">vUnknown_ref</value>"));
    // A leftover placeholder would mean that the argument's name was not filled into the message.
    EXPECT_FALSE(instance.contains("%s"));
    EXPECT_EQ(out[0], -1.0);
}

TEST_F(Request, ReferenceOutsideTheVectorIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::vector<qel_value_reference> unknown, known;
    };
    // Valid references are 0 to 7, so 8 is the first one outside. The last case puts a valid known
    // before the bad one: if checking and seeding were interleaved, the seed of variable 1 would
    // already be in the buffer.
    const Case cases[] = {{{5}, {kVectorSize}}, {{0x7FFFFFF}, {1}}, {{5}, {1, 0x1000000}}};
    for (const Case& c : cases) {
        std::vector<double> out;
        std::vector<double> seeds(c.known.size(), 1.0);
        EXPECT_EQ(request(c.unknown, c.known, seeds, out), -1);
        EXPECT_EQ(out[0], -1.0);
        EXPECT_EQ(buffers[0], std::vector<double>(kVectorSize, 99.0));
    }
    EXPECT_TRUE(instance.contains("Invalid value reference"));
}

}  // namespace
}  // namespace qel_test
