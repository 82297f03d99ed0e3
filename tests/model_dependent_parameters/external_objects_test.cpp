/* The eight external objects: built in slot order by pieces 6 and 10,
 * rebuilt on every evaluation (old object destroyed before the new one is
 * built), a failing construction or road file failing the evaluation with
 * no half-built object left in use, and every object freed with the
 * instance. */
#include <gtest/gtest.h>

#include <stdio.h>

#include <cmath>

#include <map>
#include <string>
#include <vector>

#include "compiled_calls.h"
#include "dependent_inputs.h"
#include "mat_fixtures.h"
#include "qel_event.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"

namespace {

using dependent_test::CompiledCall;
using dependent_test::compiled_calls;

const char* const kConstructors[] = {"path_table", "road", "combi_table"};
const char* const kDestructors[] = {"free_path_table", "free_road", "free_combi_table"};

bool is_one_of(const std::string& name, const char* const (&names)[3]) {
    for (const char* n : names) {
        if (name == n) return true;
    }
    return false;
}

/* Constructor calls in order. */
std::vector<CompiledCall> constructions() {
    std::vector<CompiledCall> out;
    for (const CompiledCall& c : compiled_calls()) {
        if (is_one_of(c.function, kConstructors)) out.push_back(c);
    }
    return out;
}

std::vector<void*> destroyed() {
    std::vector<void*> out;
    for (const CompiledCall& c : compiled_calls()) {
        if (is_one_of(c.function, kDestructors)) out.push_back(c.handle);
    }
    return out;
}

std::vector<void*> slots(zolmar5_test::Zolmar5Model& model) {
    return std::vector<void*>(model.qel()->ext_objs, model.qel()->ext_objs + N_ext_objs);
}

std::string resource(const char* file) { return std::string(QEL_ZOLMAR5_RESOURCES) + file; }

class ExternalObjects : public ::testing::Test {
protected:
    void SetUp() override {
        dependent_test::prepare_inputs(model);
        compiled_calls().clear();
    }
    zolmar5_test::Zolmar5Model model;
};

TEST_F(ExternalObjects, FirstEvaluationBuildsTheEightSlotsInOrderWithoutDestroying) {
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
    EXPECT_TRUE(destroyed().empty());
    const std::vector<CompiledCall> made = constructions();
    const std::vector<std::string> kinds = {"path_table", "road",       "combi_table", "combi_table",
                                            "combi_table", "path_table", "combi_table", "combi_table"};
    ASSERT_EQ(made.size(), kinds.size());
    for (int slot = 0; slot < N_ext_objs; ++slot) {
        EXPECT_EQ(made[slot].function, kinds[slot]) << "slot " << slot;
        EXPECT_NE(made[slot].handle, nullptr) << "slot " << slot;
        EXPECT_EQ(model.qel()->ext_objs[slot], made[slot].handle) << "slot " << slot;
    }
    /* The path tables take their data from the array (table type 1) with
     * linear interpolation; their file is looked for among the resources.
     * The one-dimensional tables always read their matrix. */
    EXPECT_EQ(made[0].table_type, 1.0);
    EXPECT_EQ(made[0].interpolation, 1.0);
    EXPECT_EQ(made[0].file, resource("/default_path.mat"));
    EXPECT_EQ(made[5].file, resource("/default_path.mat"));
    EXPECT_EQ(made[1].file, dependent_test::flat_road_path());
    for (int slot : {2, 3, 4, 6, 7}) EXPECT_EQ(made[slot].file, "NoName");
}

TEST_F(ExternalObjects, EachEvaluationDestroysTheOldObjectOnceBeforeBuildingItsSuccessor) {
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
    const std::vector<void*> old = slots(model);
    compiled_calls().clear();
    model.at(21627) = 2; /* path-velocity interpolation: Akima */
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
    /* Slot by slot: destroy the old object, then construct. */
    std::vector<std::string> sequence;
    std::vector<void*> freed;
    for (const CompiledCall& c : compiled_calls()) {
        if (is_one_of(c.function, kDestructors)) {
            sequence.push_back("free");
            freed.push_back(c.handle);
        } else if (is_one_of(c.function, kConstructors)) {
            sequence.push_back("make");
        }
    }
    std::vector<std::string> expected;
    for (int slot = 0; slot < N_ext_objs; ++slot) {
        expected.push_back("free");
        expected.push_back("make");
    }
    EXPECT_EQ(sequence, expected);
    EXPECT_EQ(freed, old);
    const std::vector<CompiledCall> made = constructions();
    for (int slot = 0; slot < N_ext_objs; ++slot) {
        EXPECT_EQ(model.qel()->ext_objs[slot], made[slot].handle) << "slot " << slot;
    }
    EXPECT_EQ(made[0].interpolation, 2.0);
}

TEST_F(ExternalObjects, PathTableArgumentsFollowTheirParameters) {
    struct Case {
        double from_array, interpolation;
        double table_type, mapped;
    };
    const Case cases[] = {{1, 1, 1, 1}, {0, 3, 2, 3}, {1, 4, 1, 1}, {1, 5, 1, 1}, {1, 6, 1, 1}};
    for (const Case& c : cases) {
        model.at(21853) = c.from_array;
        model.at(21627) = c.interpolation;
        compiled_calls().clear();
        ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
        const CompiledCall path = constructions().front();
        EXPECT_EQ(path.table_type, c.table_type) << c.from_array;
        EXPECT_EQ(path.interpolation, c.mapped) << c.interpolation;
    }
}

TEST_F(ExternalObjects, ATableFileNameDoesNotReplaceTheTableMatrix) {
    dependent_test::set_string(model, 1, dependent_test::flat_road_path());
    ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
    EXPECT_EQ(constructions()[2].file, "NoName");
}

TEST_F(ExternalObjects, AFailingConstructorLeavesItsSlotEmptyAndLaterSlotsOld) {
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
    const std::vector<void*> old = slots(model);
    model.at(21503) = 7; /* slot 2's second output column: the table has 3 */
    model.poison(12589, 12590);
    model.clear_log();
    compiled_calls().clear();
    EXPECT_EQ(model.run(dependent_test::piece(6)), -1);
    EXPECT_TRUE(model.logged("ModelicaError")) << model.text();
    /* Slots 0 and 1 hold their new objects, slot 2 lost its old one and got
     * none, slots 3 and 4 keep theirs. */
    const std::vector<CompiledCall> made = constructions();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(model.qel()->ext_objs[0], made[0].handle);
    EXPECT_EQ(model.qel()->ext_objs[1], made[1].handle);
    EXPECT_EQ(made[2].handle, nullptr);
    EXPECT_EQ(destroyed(), std::vector<void*>(old.begin(), old.begin() + 3));
    EXPECT_EQ(model.qel()->ext_objs[2], nullptr);
    EXPECT_EQ(model.qel()->ext_objs[3], old[3]);
    EXPECT_EQ(model.qel()->ext_objs[4], old[4]);
    /* The statements after the failing build did not run. */
    EXPECT_TRUE(std::isnan(model.at(12589)));
    EXPECT_TRUE(std::isnan(model.at(12590)));
}

TEST_F(ExternalObjects, AnUnreadableRoadFileFailsAtItsFirstQueryAndAgainAtTheNext) {
    dependent_test::set_string(model, 187, resource("/0/no_such_road.crg"));
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 9), 0) << model.text();
    model.poison(14617, 15168);
    model.clear_log();
    EXPECT_EQ(model.run(dependent_test::piece(10)), -1);
    EXPECT_TRUE(model.logged("no_such_road.crg")) << model.text();
    EXPECT_TRUE(std::isnan(model.at(14617)));
    EXPECT_TRUE(std::isnan(model.at(14647)));
    /* The road object does not pretend to be loaded afterwards. */
    model.clear_log();
    EXPECT_EQ(model.run(dependent_test::piece(10)), -1);
    EXPECT_TRUE(model.logged("no_such_road.crg")) << model.text();
    EXPECT_TRUE(std::isnan(model.at(14617)));
}

TEST(ExternalObjectLifetime, ObjectsAreFreedWithTheInstance) {
    compiled_calls().clear();
    {
        zolmar5_test::Zolmar5Model model;
        dependent_test::prepare_inputs(model);
        ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
        ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
        EXPECT_EQ(dependent_test::live_objects(), N_ext_objs);
    }
    EXPECT_EQ(dependent_test::live_objects(), 0);
    EXPECT_EQ(destroyed().size(), 2u * N_ext_objs);
}

/* The dependent-parameter evaluation of the runtime with pieces 6 to 11
 * and stand-ins that do nothing for the other pieces (their results are
 * prepared by the test). */
class RuntimeEvaluation : public ::testing::Test {
protected:
    static int nothing(qel_t*) { return 0; }
    static int initialization(qel_t*) {
        ++initializations;
        return 0;
    }
    void SetUp() override {
        saved.assign(model_init_eval_dependent_parameters_pieces,
                     model_init_eval_dependent_parameters_pieces + N_dependent_parameter_pieces);
        for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
            if (i < 6 || i > 11) model_init_eval_dependent_parameters_pieces[i] = nothing;
        }
        model.qel()->model->init_eval_dependent = model_init_eval_dependent_parameters;
        model.qel()->model->ode_initialize = initialization;
        initializations = 0;
        dependent_test::prepare_inputs(model);
        compiled_calls().clear();
    }
    void TearDown() override {
        for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
            model_init_eval_dependent_parameters_pieces[i] = saved[i];
        }
    }
    std::vector<model_piece_t> saved;
    static int initializations;
    zolmar5_test::Zolmar5Model model;
};
int RuntimeEvaluation::initializations = 0;

TEST_F(RuntimeEvaluation, ObjectsAreRebuiltWhenAParameterChanges) {
    qel_init_eval_dependent_set_dirty(model.qel());
    ASSERT_EQ(qel_init_eval_dependent(model.qel()), 0) << model.text();
    const std::vector<void*> first = slots(model);
    for (void* handle : first) EXPECT_NE(handle, nullptr);
    /* Nothing changed: no new evaluation, the objects stay. */
    ASSERT_EQ(qel_init_eval_dependent(model.qel()), 0);
    EXPECT_EQ(slots(model), first);
    /* A changed parameter: every slot holds a new object. */
    model.at(21628) = 3;
    qel_init_eval_dependent_set_dirty(model.qel());
    ASSERT_EQ(qel_init_eval_dependent(model.qel()), 0) << model.text();
    EXPECT_EQ(destroyed(), first);
    EXPECT_EQ(constructions()[N_ext_objs + 5].interpolation, 3.0);
    EXPECT_EQ(model.qel()->ext_objs[5], constructions()[N_ext_objs + 5].handle);
}

TEST_F(RuntimeEvaluation, AFailedEvaluationStopsInitialization) {
    dependent_test::set_string(model, 187, resource("/0/no_such_road.crg"));
    qel_init_eval_dependent_set_dirty(model.qel());
    EXPECT_NE(qel_init_eval_dependent(model.qel()), 0);
    EXPECT_TRUE(model.logged("DependentParametersEvaluationFailed")) << model.text();
    EXPECT_EQ(qel_initialize(model.qel()), -1);
    EXPECT_EQ(initializations, 0);
    EXPECT_EQ(model.qel()->is_initialized, 0);
    /* With the road file back, the evaluation succeeds and initialization
     * runs. */
    dependent_test::set_string(model, 187, dependent_test::flat_road_path());
    model.clear_log();
    EXPECT_EQ(qel_initialize(model.qel()), 0) << model.text();
    EXPECT_EQ(initializations, 1);
}

}  // namespace
