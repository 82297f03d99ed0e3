/* Dynamic state selection: checking the choice of states against the
 * constraint Jacobian, adopting a better one, and the ds slots. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <vector>

#include "bare_instance.h"
#include "qel_dynamic_states.h"

namespace qel_test {
namespace {

/* The coefficient matrix the sets' generated function would compute,
 * column-major, one per set. */
std::vector<double> g_coefficients[2];

// The length of the vector decides how much is written, so a test must fill in exactly algebraics
// times candidates values: 3 for a set of sizes {3, 2}, 8 for {4, 2}.
int coefficients_0(qel_t*, double* matrix) {
    std::copy(g_coefficients[0].begin(), g_coefficients[0].end(), matrix);
    return 0;
}
// The callback is not told which set it serves, so the second set needs a function of its own.
int coefficients_1(qel_t*, double* matrix) {
    std::copy(g_coefficients[1].begin(), g_coefficients[1].end(), matrix);
    return 0;
}

/* Candidates are the reals 1 .. n_variables holding the values 10, 20,
 * ...; their ds slots start at 11. */
class DynamicStates : public ::testing::Test {
protected:
    void SetUp() override {
        instance.with_vector(40);
        for (int i = 1; i <= 8; ++i) (*qel()->z)[i] = 10.0 * i;
    }
    // Also called by hand at the end of a loop pass, to drop the sets before the next pass adds
    // new ones. It leaves the count and the pointer as they are, so a test that does this must
    // reset both before the framework calls it again.
    void TearDown() override {
        for (int i = 0; i < qel()->n_dynamic_state_sets; ++i) qel_dynamic_state_delete_set(qel(), i);
        free(qel()->dynamic_state_sets);
    }
    qel_t* qel() { return instance.qel(); }

    // Each pair is the number of candidates and the number of states among them; the remainder are
    // algebraics. The sets share the candidates starting at 1, but each has its own block of ten
    // ds slots.
    void add_sets(const std::vector<std::pair<int, int>>& sizes) {
        qel()->n_dynamic_state_sets = (int)sizes.size();
        qel()->dynamic_state_sets =
            (qel_dynamic_state_set_t*)calloc(sizes.size(), sizeof(qel_dynamic_state_set_t));
        for (size_t s = 0; s < sizes.size(); ++s) {
            const int n_variables = sizes[s].first;
            const int n_states = sizes[s].second;
            std::vector<int> candidates, ds_states, ds_algebraics;
            for (int i = 1; i <= n_variables; ++i) candidates.push_back(i);
            for (int i = 0; i < n_states; ++i) ds_states.push_back(11 + i + 10 * (int)s);
            // The algebraic slots continue where the state slots end. For sizes {4, 2} the first
            // set gets states 11, 12 and algebraics 13, 14; the second set would start at 21.
            for (int i = n_states; i < n_variables; ++i) ds_algebraics.push_back(11 + i + 10 * (int)s);
            // A failed assertion leaves just this helper, not the test that called it.
            ASSERT_EQ(qel_dynamic_state_add_set(qel(), (int)s, n_variables, n_states,
                                                candidates.data(), ds_states.data(),
                                                ds_algebraics.data(),
                                                s == 0 ? coefficients_0 : coefficients_1),
                      0);
        }
    }
    const qel_dynamic_state_set_t& set(int s = 0) { return qel()->dynamic_state_sets[s]; }
    // Returns a copy of the variable references, so a list taken before an update is not altered
    // by it.
    std::vector<int> states(int s = 0) {
        return std::vector<int>(set(s).state_value_references,
                                set(s).state_value_references + set(s).n_states);
    }
    std::vector<int> algebraics(int s = 0) {
        return std::vector<int>(set(s).algebraic_value_references,
                                set(s).algebraic_value_references + set(s).n_algebraics);
    }
    double z(int i) { return (*qel()->z)[i]; }

    BareInstance instance{5};
};

TEST_F(DynamicStates, NewSetStartsWithItsFirstCandidatesAsStates) {
    add_sets({{4, 2}});
    EXPECT_EQ(states(), (std::vector<int>{1, 2}));
    EXPECT_EQ(algebraics(), (std::vector<int>{3, 4}));
    // The local index is the zero-based position among the candidates: variable 3 is at position
    // 2.
    EXPECT_EQ(set().ds_algebraic_value_local_index[0], 2);
    EXPECT_EQ(set().ds_algebraic_value_local_index[1], 3);
    // The smallest workspace that LAPACK's dgeqp3 accepts is 3 * columns + 1, here 3 * 4 + 1 = 13.
    EXPECT_EQ(set().dgeqp3_lwork, 13);
    qel_dynamic_state_copy_to_ds_values(qel());
    EXPECT_EQ(z(11), 10.0);
    EXPECT_EQ(z(12), 20.0);
    EXPECT_EQ(z(13), 30.0);
    EXPECT_EQ(z(14), 40.0);
}

/* A set whose candidates are all algebraics comes without a list of state
 * slots. */
TEST_F(DynamicStates, SetWithoutStatesHasNoStateSlots) {
    // Built by hand instead of with the helper, so that the list of state slots is certain to be a
    // null pointer; an empty vector doesn't promise that.
    qel()->n_dynamic_state_sets = 1;
    qel()->dynamic_state_sets = (qel_dynamic_state_set_t*)calloc(1, sizeof(qel_dynamic_state_set_t));
    const int candidates[] = {1, 2};
    const int ds_algebraics[] = {11, 12};
    ASSERT_EQ(qel_dynamic_state_add_set(qel(), 0, 2, 0, candidates, nullptr, ds_algebraics,
                                        coefficients_0),
              0);
    EXPECT_TRUE(states().empty());
    EXPECT_EQ(algebraics(), (std::vector<int>{1, 2}));
    qel_dynamic_state_copy_to_ds_values(qel());
    EXPECT_EQ(z(11), 10.0);
    EXPECT_EQ(z(12), 20.0);
}

TEST_F(DynamicStates, SingleAlgebraicChangesOnlyWhenItsCoefficientIsSmall) {
    struct Case {
        std::vector<double> row; /* coefficients of candidates 1, 2, 3 */
        int found;
        int new_algebraic;
    };
    // A change needs two things: the current coefficient is below 0.1 in magnitude, and another
    // one is strictly larger. In the first row 0.05 is small and candidate 1 has magnitude 2, so 1
    // becomes the algebraic. In the last row -0.06 beats 0.05 by magnitude, so it is candidate 2.
    const Case cases[] = {
        {{-2.0, 1.0, 0.05}, 1, 1},
        {{-2.0, 1.0, 0.1}, 0, 3},    /* 0.1 is not below the threshold */
        {{0.01, -0.05, 0.05}, 0, 3}, /* equal magnitudes keep the current one */
        {{0.01, -0.06, 0.05}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row[2]);
        add_sets({{3, 2}});
        g_coefficients[0] = c.row;
        EXPECT_EQ(qel_dynamic_state_check_for_new_states(qel(), 0), c.found);
        EXPECT_EQ(algebraics(), (std::vector<int>{3})) << "a check changes nothing";
        qel_dynamic_state_update_states(qel(), 0);
        EXPECT_EQ(algebraics(), (std::vector<int>{c.new_algebraic}));
        EXPECT_EQ(qel()->updated_states, c.found);
        // The instance is shared by the cases, so a flag left from one would show up in the next.
        qel()->updated_states = 0;
        TearDown();
    }
    // The last pass has already freed the sets; without this reset the framework's own TearDown
    // would free them a second time.
    qel()->n_dynamic_state_sets = 0;
    qel()->dynamic_state_sets = nullptr;
}

TEST_F(DynamicStates, UpdateMovesTheRolesAndCopiesTheValues) {
    add_sets({{3, 2}});
    // Candidate 3 is the algebraic with 0.05, and candidate 1 has the largest magnitude. They swap
    // roles, leaving 2 and 3 as states, so slots 11 and 12 take 20 and 30 and the algebraic slot
    // 13 takes 10.
    g_coefficients[0] = {-2.0, 1.0, 0.05};
    EXPECT_EQ(qel_dynamic_state_update(qel()), 0);
    EXPECT_EQ(states(), (std::vector<int>{2, 3}));
    EXPECT_EQ(algebraics(), (std::vector<int>{1}));
    EXPECT_EQ(set().ds_algebraic_value_local_index[0], 0);
    EXPECT_EQ(z(11), 20.0);
    EXPECT_EQ(z(12), 30.0);
    EXPECT_EQ(z(13), 10.0);
    EXPECT_EQ(qel()->updated_states, 1);
    EXPECT_TRUE(instance.contains("Changing algebraic to"));
    EXPECT_TRUE(instance.contains("DynamicStatesUpdate"));
}

// With several algebraics, the columns of the current ones must form a well-conditioned square
// matrix. If they do, the choice stands without a full factorization; otherwise a pivoted QR over
// the candidates' columns proposes a set, which is adopted only if it is better by a margin.
TEST_F(DynamicStates, SeveralAlgebraicsUsePivotedQR) {
    /* 2 x 4 matrices, column-major; candidates 3 and 4 are the current
     * algebraics. */
    struct Case {
        const char* name;
        std::vector<double> matrix;
        int found;
        std::vector<int> new_algebraics;
        // Whether the check has to go on to factorize the whole matrix, seen from the matrix
        // having been overwritten.
        bool full_factorization;
    };
    const double e = 0.05;
    // In the second case columns 3 and 4 are both (1, 1) and so singular, while 1 and 3 are
    // independent. In the third the second row is zero, so no pair can do better. In the last two,
    // column 2 exceeds column 4 by a relative 5e-9 or 2e-8. The margin is relative: 0.05 * 2e-8 is
    // only 1e-9, yet it counts.
    const Case cases[] = {
        {"well conditioned", {1, 0, 0, 1, 1, 0, 0, 1}, 0, {3, 4}, false},
        {"singular, other columns better", {1, 0, 0, 1, 1, 1, 1, 1}, 1, {1, 3}, true},
        {"no column better", {1, 0, 2, 0, 1, 0, 3, 0}, 0, {3, 4}, true},
        {"improvement below 1e-8", {0.5, 0, 0, e * (1 + 5e-9), 1, 0, 0, e}, 0, {3, 4}, true},
        {"improvement above 1e-8", {0.5, 0, 0, e * (1 + 2e-8), 1, 0, 0, e}, 1, {2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        add_sets({{4, 2}});
        g_coefficients[0] = c.matrix;
        EXPECT_EQ(qel_dynamic_state_check_for_new_states(qel(), 0), c.found);
        /* The full factorization works in place on the coefficient matrix. */
        const std::vector<double> after(set().coefficent_matrix, set().coefficent_matrix + 8);
        EXPECT_EQ(after != c.matrix, c.full_factorization);
        qel_dynamic_state_update_states(qel(), 0);
        EXPECT_EQ(algebraics(), c.new_algebraics);
        TearDown();
    }
    // As the sets were freed in the loop, the framework's TearDown must find none.
    qel()->n_dynamic_state_sets = 0;
    qel()->dynamic_state_sets = nullptr;
}

TEST_F(DynamicStates, VerifyReportsTheFirstBadSetAndChangesNothing) {
    add_sets({{3, 2}, {3, 2}});
    g_coefficients[0] = {0.0, 0.0, 1.0};
    // The first set is fine with its coefficient of 1.0, so the search has to go on to this one,
    // where 0.05 is small and 2.0 is available.
    g_coefficients[1] = {-2.0, 1.0, 0.05};
    EXPECT_EQ(qel_dynamic_state_verify_choice(qel()), 1);
    EXPECT_EQ(algebraics(1), (std::vector<int>{3}));
    EXPECT_EQ(qel()->updated_states, 0);
    EXPECT_TRUE(instance.contains("Detected bad choice of dynamic states"));
    // 0.5 is accepted although candidate 1 is still larger: a choice is bad only when its own
    // coefficient is small.
    g_coefficients[1] = {-2.0, 1.0, 0.5};
    EXPECT_EQ(qel_dynamic_state_verify_choice(qel()), 0);
}

TEST_F(DynamicStates, IsStateComparesTheCurrentStatesInOrder) {
    add_sets({{4, 2}, {2, 0}});
    EXPECT_EQ(qel_dynamic_state_check_is_state(qel(), 0, 1, 2), 1);
    // The same two states in the other order do not match, so callers have to name them in the
    // order of the set.
    EXPECT_EQ(qel_dynamic_state_check_is_state(qel(), 0, 2, 1), 0);
    EXPECT_EQ(qel_dynamic_state_check_is_state(qel(), 0, 1, 3), 0);
    // A set without states takes no further arguments and matches trivially.
    EXPECT_EQ(qel_dynamic_state_check_is_state(qel(), 1), 1);
}

}  // namespace
}  // namespace qel_test
