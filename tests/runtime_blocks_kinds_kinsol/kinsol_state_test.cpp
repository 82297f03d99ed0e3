/* The saved state of the Newton block solver: its byte form, save and
 * restore, the matrix the singular handling uses, the round trip through
 * the blocks' part of a unit-state snapshot, and later solves that start
 * from the last accepted integrator step. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "kinsol_test_support.h"
#include "qel_block_residual_state.h"
#include "qel_state.h"

namespace qel_test {
namespace {

// Substituting x = y gives 2x^2 = 4, so the roots are plus and minus sqrt 2. The tests start at
// (1, 1.2) and expect the positive one.
void circle(const double* x, const double*, double* r) {
    r[0] = x[0] * x[0] + x[1] * x[1] - 4;
    r[1] = x[0] - x[1];
}

NonlinearBlock circle_block() {
    NonlinearBlock block;
    block.n = 2;
    block.residual = circle;
    return block;
}

/* A solved two-variable block whose solver keeps its state at completed
 * steps. */
struct SolvedCircle {
    // The solver keeps using the block through the address given to add_nonlinear, so a
    // SolvedCircle has to stay where it was constructed; a copy would leave its solver tied to the
    // first object's block.
    BlockInstance instance{4, 1};
    NonlinearBlock block = circle_block();
    SolvedCircle() {
        // Both settings are in place before the first solve, because that solve already takes its
        // solution as the last accepted step and fills saved_state, which the round-trip test
        // changes directly.
        instance.options()->start_from_last_integrator_step = 1;
        instance.qel()->save_restore_solver_state_mode = 1;
        instance.z()[kIv] = 1;
        instance.z()[kIv + 1] = 1.2;
        // EXPECT is used here because the ASSERT macros return from the enclosing function with a
        // value, which a constructor does not allow.
        EXPECT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
        EXPECT_EQ(instance.solve(0), 0);
    }
    qel_block_solver_t* bs() { return solver_of(instance, 0); }
    qel_kinsol_solver_t* s() { return kinsol_of(instance, 0); }
};

// The fixed part is five 4-byte integers and one double, 28 bytes. Two variables add 32 bytes of
// scalings, 16 of pivots and 64 for two 2 x 2 matrices. An empty block still takes 36 bytes,
// because the pivot array has two entries more than there are variables.
TEST(KinsolSavedState, SerializedSizeFollowsTheLayout) {
    size_t size = 0;
    qel_kinsol_solver_saved_state_size(&size, 2);
    EXPECT_EQ(size, 140u); /* 28 + 16 + 8 (8 + 4) */
    size = 0;
    qel_kinsol_solver_saved_state_size(&size, 0);
    EXPECT_EQ(size, 36u);
}

// Pins the byte layout for two variables: integers at 0, update time at 20, f_scale at 28, y_scale
// at 44, pivots at 60, J at 76 and J_modified at 108. Moving a field breaks the reading of states
// serialized earlier. Each array gets its own range of values, so swapped arrays or a shifted
// index show up as a wrong number.
TEST(KinsolSavedState, BytesHoldTheFieldsAtTheirOffsets) {
    SolvedCircle solved;
    qel_kinsol_solver_reset_t* r = qel_kinsol_solver_saved_state_new(solved.bs());
    ASSERT_NE(r, nullptr);
    r->force_new_J_flag = 1;
    r->force_rescaling = 1;
    r->handling_of_singular_jacobian_flag = 2;
    r->J_is_singular_flag = 1;
    r->mbset = 7;
    r->kin_scale_update_time = 0.25;
    for (int i = 0; i < 2; i++) {
        r->kin_f_scale[i] = 10 + i;
        r->kin_y_scale[i] = 20 + i;
    }
    for (int i = 0; i < 4; i++) {
        r->lapack_ipiv[i] = 30 + i;
        r->J[i] = 40 + i;
        r->J_modified[i] = 50 + i;
    }
    uint8_t bytes[140];
    // The return value points just past the last byte written, so further data can be appended
    // from there.
    EXPECT_EQ(qel_kinsol_solver_serialize_saved_state(bytes, r, 2), bytes + 140);
    int32_t ints[5];
    memcpy(ints, bytes, sizeof ints);
    EXPECT_EQ(std::vector<int32_t>(ints, ints + 5), (std::vector<int32_t>{1, 1, 2, 1, 7}));
    double value;
    // The double starts at offset 20, which is not a multiple of 8, so it is copied out rather
    // than read through a double pointer.
    memcpy(&value, bytes + 20, 8);
    EXPECT_EQ(value, 0.25);
    memcpy(&value, bytes + 28 + 8, 8);
    EXPECT_EQ(value, 11); /* f_scale[1] */
    memcpy(&value, bytes + 44, 8);
    EXPECT_EQ(value, 20); /* y_scale[0] */
    // The fourth pivot lies 3 * 4 bytes into the array and was set to 30 + 3.
    int32_t pivot;
    memcpy(&pivot, bytes + 60 + 12, 4);
    EXPECT_EQ(pivot, 33);
    memcpy(&value, bytes + 76 + 24, 8);
    EXPECT_EQ(value, 43); /* J, last entry */
    memcpy(&value, bytes + 108, 8);
    EXPECT_EQ(value, 50); /* J_modified, first entry */

    qel_kinsol_solver_reset_t* read = nullptr;
    EXPECT_EQ(qel_kinsol_solver_deserialize_saved_state(bytes, &read, 2), bytes + 140);
    ASSERT_NE(read, nullptr);
    // Serializing the state that was read and comparing all 140 bytes also covers the entries not
    // probed one by one above.
    uint8_t again[140];
    qel_kinsol_solver_serialize_saved_state(again, read, 2);
    EXPECT_EQ(memcmp(bytes, again, 140), 0);
    qel_kinsol_solver_delete_saved_state(read);
    qel_kinsol_solver_delete_saved_state(r);
    qel_kinsol_solver_delete_saved_state(nullptr);
}

TEST(KinsolSavedState, RestoreBringsBackFlagsScalingsAndTheSetupCounter) {
    SolvedCircle solved;
    qel_block_solver_t* bs = solved.bs();
    qel_kinsol_solver_t* s = solved.s();
    KINMem kin_mem = qel_kinsol_mem(bs);
    // KINSOL keeps in kin_nnilset the iteration count at the last linear solver setup. Placing it
    // 3 behind kin_nni makes the saved mbset, the iterations since that setup, equal to 3.
    kin_mem->kin_nnilset = kin_mem->kin_nni - 3;
    qel_kinsol_solver_reset_t* r = qel_kinsol_solver_saved_state_new(bs);
    ASSERT_EQ(qel_kinsol_solver_save_state(bs, r), 0);
    EXPECT_EQ(r->mbset, 3);
    // The expected values are copied after the save and before the damage below, since the
    // solver's own arrays are about to be overwritten.
    std::vector<double> f_scale(NV_DATA_S(bs->f_scale), NV_DATA_S(bs->f_scale) + 2);
    std::vector<double> J(SM_DATA_D(bs->J), SM_DATA_D(bs->J) + 4);
    double update_time = bs->scale_update_time;

    /* What a failed solve may leave behind. */
    s->force_new_J_flag = 1;
    s->J_is_singular_flag = 1;
    s->handling_of_singular_jacobian_flag = 2;
    bs->force_rescaling = 1;
    bs->scale_update_time = 42;
    NV_Ith_S(bs->f_scale, 0) = 1e-3;
    SM_DATA_D(bs->J)[0] = 99;
    kin_mem->kin_nnilset = 0;

    ASSERT_EQ(qel_kinsol_restore_state_set(bs, r), 0);
    EXPECT_EQ(s->force_new_J_flag, 0);
    EXPECT_EQ(s->J_is_singular_flag, 0);
    EXPECT_EQ(s->handling_of_singular_jacobian_flag, r->handling_of_singular_jacobian_flag);
    EXPECT_EQ(bs->force_rescaling, 0);
    EXPECT_EQ(bs->scale_update_time, update_time);
    EXPECT_EQ(std::vector<double>(NV_DATA_S(bs->f_scale), NV_DATA_S(bs->f_scale) + 2), f_scale);
    EXPECT_EQ(std::vector<double>(SM_DATA_D(bs->J), SM_DATA_D(bs->J) + 4), J);
    // Only the distance between the two counters has to come back, not the old value of
    // kin_nnilset, because kin_nni may have moved on between save and restore.
    EXPECT_EQ(kin_mem->kin_nni - kin_mem->kin_nnilset, 3);
    qel_kinsol_solver_delete_saved_state(r);
}

// With a singular Jacobian and handling 2, J_modified carries J_sing instead of the factor J_LU.
// Save and restore must choose the matrix by the same flags, or one matrix would be written over
// the other.
TEST(KinsolSavedState, MinimumNormHandlingRestoresItsOwnMatrix) {
    SolvedCircle solved;
    qel_block_solver_t* bs = solved.bs();
    qel_kinsol_solver_t* s = solved.s();
    s->J_is_singular_flag = 1;
    s->handling_of_singular_jacobian_flag = 2;
    for (int k = 0; k < 4; k++) SM_DATA_D(s->J_sing)[k] = 7 + k;
    // The factor is remembered to show that the restore leaves J_LU alone in this mode.
    std::vector<double> factor(SM_DATA_D(s->J_LU), SM_DATA_D(s->J_LU) + 4);
    qel_kinsol_solver_reset_t* r = qel_kinsol_solver_saved_state_new(bs);
    qel_kinsol_solver_save_state(bs, r);
    EXPECT_EQ(std::vector<double>(r->J_modified, r->J_modified + 4),
              (std::vector<double>{7, 8, 9, 10}));

    // Clearing the matrix first means that 7 to 10 can only come from the saved state.
    SUNMatZero(s->J_sing);
    qel_kinsol_restore_state_set(bs, r);
    EXPECT_EQ(std::vector<double>(SM_DATA_D(s->J_sing), SM_DATA_D(s->J_sing) + 4),
              (std::vector<double>{7, 8, 9, 10}));
    EXPECT_EQ(std::vector<double>(SM_DATA_D(s->J_LU), SM_DATA_D(s->J_LU) + 4), factor);
    qel_kinsol_solver_delete_saved_state(r);
}

/* The block part of a unit-state snapshot, serialized and read back,
 * restores the solver's saved and current Newton state. */
TEST(KinsolSavedState, RoundTripsThroughTheBlockPartOfAUnitState) {
    SolvedCircle solved;
    qel_t* qel = solved.instance.qel();
    qel_block_solver_t* bs = solved.bs();
    qel_kinsol_solver_t* s = solved.s();
    // The saved state and the current one get different marks, so the test can tell that both
    // travel through the snapshot.
    s->saved_state->mbset = 5;
    s->force_new_J_flag = 1;
    NV_Ith_S(bs->f_scale, 1) = 0.125;

    qel_save_t taken;
    memset(&taken, 0, sizeof taken);
    ASSERT_EQ(qel_get_block_residual_states(qel, &taken), 0);
    // The size call adds to the value passed in, and the serializer fills the whole 436 bytes,
    // including the 4 counted here. The two terms of 140 are the solver's saved and current
    // states.
    size_t size = 4;
    qel_get_block_residual_states_size(qel, &taken, &size);
    EXPECT_EQ(size, 4 + 16 + 68 * 2 + 2 * 140u);
    std::vector<uint8_t> bytes(size);
    EXPECT_EQ(qel_serialize_block_residuals(qel, &taken, bytes.data()), bytes.data() + size);

    // Every marked value is changed before reading back, so the checks cannot pass on values that
    // merely stayed in place.
    s->saved_state->mbset = 0;
    s->force_new_J_flag = 0;
    NV_Ith_S(bs->f_scale, 1) = 1;

    qel_save_t read;
    memset(&read, 0, sizeof read);
    qel_state_reader_t in = {bytes.data(), bytes.data() + size};
    ASSERT_EQ(qel_deserialize_block_residuals(qel, &in, &read), 0);
    ASSERT_EQ(qel_set_block_residual_states(qel, &read), 0);
    EXPECT_EQ(s->saved_state->mbset, 5);
    EXPECT_EQ(s->force_new_J_flag, 1);
    EXPECT_EQ(NV_Ith_S(bs->f_scale, 1), 0.125);
    // Both the snapshot taken and the one read back hold storage of their own, and each is
    // released separately.
    qel_free_block_residual_states(qel, &taken);
    qel_free_block_residual_states(qel, &read);
}

/* ---- completed steps and later solves ---- */

int below_three(const double* x) { return x[0] < 3 && x[1] < 3; }

// Follows the accepted values through three stages: the first solve stores them, the second starts
// from them despite an unusable iterate in the model, and the completed step then records its
// time.
TEST(KinsolSavedState, LaterSolveStartsFromTheLastAcceptedStep) {
    BlockInstance instance(6, 1);
    instance.options()->start_from_last_integrator_step = 1;
    instance.qel()->save_restore_solver_state_mode = 1;
    NonlinearBlock block = circle_block();
    // Limits evaluation to values below 3, so a solve that really started from the 10s set later
    // would fail at its first residual.
    block.evaluable = below_three;
    instance.z()[kIv] = 1;
    instance.z()[kIv + 1] = 1.2;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    qel_block_solver_t* bs = solver_of(instance, 0);
    EXPECT_NEAR(bs->last_accepted_x[0], sqrt(2), 1e-9);
    EXPECT_TRUE(instance.has("KinsolSaveState", "Saving the Kinsol state in"));

    /* A rejected evaluation left values from which the residual cannot
     * be evaluated; the solve starts from the accepted ones instead. */
    instance.z()[kIv] = instance.z()[kIv + 1] = 10;
    instance.z()[kTime] = 0.5;
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_NEAR(instance.z()[kIv], sqrt(2), 1e-9);
    EXPECT_TRUE(instance.has("KinsolRestoreState", "Restoring the Kinsol state in"));

    // Completing the step stamps the solver with the model's current time, the 0.5 set before the
    // second solve.
    EXPECT_EQ(qel_block_residual_completed_integrator_step(instance.block(0)), 0);
    EXPECT_EQ(kinsol_of(instance, 0)->time_of_last_completed_step, 0.5);
}

// The counterpart of the test above, with both settings left at their defaults. It keeps log level
// 6, at which that test sees the save report, so a missing report here means that no save took
// place.
TEST(KinsolSavedState, WithoutRestartsFromAcceptedStepsNothingIsSaved) {
    BlockInstance instance(6, 1);
    NonlinearBlock block = circle_block();
    instance.z()[kIv] = 1;
    instance.z()[kIv + 1] = 1.2;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    // The block was solved to sqrt 2, yet the accepted values still hold their initial 0.
    EXPECT_EQ(solver_of(instance, 0)->last_accepted_x[0], 0);
    EXPECT_FALSE(instance.has("KinsolSaveState"));
}

}  // namespace
}  // namespace qel_test
