/* The model definition of Zolmar5: the instance the runtime builds from it,
 * and the unit as an importer instantiates it. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "Zolmar5_model.h"
#include "importer.h"
#include "qel.h"
#include "qel_model.h"
#include "qel_options.h"

namespace {

// An instance of the model is built here in two ways and checked against expected numbers and
// messages. The fixture calls qel_new on a zeroed struct whose callbacks collect the log in a
// string, and its tests then read offsets, tables and function pointers straight from that struct.
// The plain tests call the lookup functions by name, or drive the unit through qel_test::Importer,
// where access goes through FMI functions and value references. In the unit tests an instance is
// created, read or written, and freed before the allocations are counted. Logged messages are part
// of the expected result throughout.
class Zolmar5Instance : public ::testing::Test {
protected:
    // Gets the string back from model_data, so SetUp has to store the address of log there before
    // the first message can arrive. The newline keeps two messages from running together when the
    // tests search the log.
    static void record(qel_callbacks_t* cb, qel_log_category_t, qel_log_category_t,
                       const char* message) {
        static_cast<std::string*>(cb->model_data)->append(message).append("\n");
    }
    // Answers 1 whatever the category, so this filter holds no message back from record.
    static int everything(qel_callbacks_t*, qel_log_category_t) { return 1; }

    void SetUp() override {
        // calloc leaves the callback fields that SetUp does not fill at zero or null, where malloc
        // would leave them indeterminate when qel_new reads the struct.
        qel = static_cast<qel_t*>(calloc(1, sizeof(qel_t)));
        qel_callbacks_t* cb = &qel->qel_callbacks;
        // Logging and callbacks have to be set before qel_new, because the messages searched for
        // at the end of the tables test are logged by the time SetUp returns.
        cb->log_options.logging_on_flag = 1;
        cb->log_options.log_level = 5;
        cb->emit_log = record;
        cb->is_log_category_emitted = everything;
        cb->model_name = "Zolmar5";
        cb->instance_name = "definition";
        cb->model_data = &log;
        // A failed assertion here makes GoogleTest skip the test body but still run TearDown.
        ASSERT_EQ(qel_new(&qel, cb), 0);
    }
    void TearDown() override {
        // The order matters: qel_delete works on the struct, and the memory of the struct itself
        // came from calloc in SetUp and is released afterwards.
        qel_delete(qel);
        free(qel);
    }
    qel_t* qel = nullptr;
    // A fixture member, so the address held in model_data stays valid while qel_delete runs in
    // TearDown.
    std::string log;
};

TEST_F(Zolmar5Instance, HasTheModelsLayout) {
    // Each offset is where a group starts in z, and the next offset ends it. Derivatives run from
    // 21921 to 21976 and states from 21977 to 22032, 56 entries each, followed by 5 inputs from
    // 22033 and the other reals from 22038.
    EXPECT_EQ(qel->n_z, 54445);
    EXPECT_EQ(qel->n_v, 54445);
    EXPECT_EQ(qel->offs_real_pi_s, 5986);
    EXPECT_EQ(qel->offs_real_pi_f, 6100);
    EXPECT_EQ(qel->offs_real_pi_e, 6115);
    EXPECT_EQ(qel->offs_real_pd, 6148);
    EXPECT_EQ(qel->offs_integer_ci, 21495);
    EXPECT_EQ(qel->offs_integer_pi, 21502);
    EXPECT_EQ(qel->offs_integer_pi_s, 21629);
    EXPECT_EQ(qel->offs_integer_pi_e, 21652);
    EXPECT_EQ(qel->offs_integer_pd, 21674);
    EXPECT_EQ(qel->offs_boolean_ci, 21752);
    EXPECT_EQ(qel->offs_boolean_pi, 21754);
    EXPECT_EQ(qel->offs_boolean_pd, 21872);
    EXPECT_EQ(qel->offs_real_dx, 21921);
    EXPECT_EQ(qel->offs_real_x, 21977);
    EXPECT_EQ(qel->offs_real_u, 22033);
    EXPECT_EQ(qel->offs_real_w, 22038);
    EXPECT_EQ(qel->offs_t, 37833);
    EXPECT_EQ(qel->offs_real_d, 37835);
    EXPECT_EQ(qel->offs_integer_d, 37837);
    EXPECT_EQ(qel->offs_boolean_d, 37841);
    EXPECT_EQ(qel->offs_sw, 37920);
    EXPECT_EQ(qel->offs_sw_init, 38180);
    // From here on the groups repeat the widths of the current values: 56, 56, 5 and 15795 reals,
    // as in 54094 - 38299 = 37833 - 22038. An entry added to one side has to be added to the other
    // as well.
    EXPECT_EQ(qel->offs_pre_real_dx, 38182);
    EXPECT_EQ(qel->offs_pre_real_x, 38238);
    EXPECT_EQ(qel->offs_pre_real_u, 38294);
    EXPECT_EQ(qel->offs_pre_real_w, 38299);
    EXPECT_EQ(qel->offs_pre_real_d, 54094);
    EXPECT_EQ(qel->offs_pre_integer_d, 54096);
    EXPECT_EQ(qel->offs_pre_boolean_d, 54100);
    EXPECT_EQ(qel->offs_pre_boolean_u, 54179);
    // qel_new leaves z at zero; start values arrive only with a later evaluation. The assertion
    // ends the test at the first entry that differs instead of reporting up to 54445 of them.
    for (int i = 0; i < qel->n_z; ++i) {
        ASSERT_EQ((*qel->z)[i], 0.0) << i;
    }
}

TEST_F(Zolmar5Instance, HasItsTablesStringsBlocksAndCallbacks) {
    ASSERT_EQ(qel->z_t.strings.n, 197u);
    EXPECT_EQ(qel->z_t.strings.offs.pd, 149u);
    EXPECT_EQ(qel->z_t.strings.nums.pe, 12u);
    for (size_t i = 0; i < qel->z_t.strings.n; ++i) {
        ASSERT_STREQ(qel->z_t.strings.values[i], "") << i;
    }
    ASSERT_EQ(qel->n_relations, 176);
    // Counts how often each relation code occurs, using the code as the index. The four expected
    // counts add up to 43 + 78 + 21 + 34 = 176, the full number of relations, so no other kind can
    // occur.
    int kinds[9] = {0};
    for (int i = 0; i < qel->n_relations; ++i) {
        ++kinds[qel->relations[i]];
    }
    EXPECT_EQ(kinds[QEL_REL_GT], 43);
    EXPECT_EQ(kinds[QEL_REL_GEQ], 78);
    EXPECT_EQ(kinds[QEL_REL_LT], 21);
    EXPECT_EQ(kinds[QEL_REL_LEQ], 34);
    EXPECT_NE(qel->relations, DAE_relations); /* the instance keeps a copy */
    ASSERT_EQ(qel->n_initial_relations, 2);
    EXPECT_EQ(qel->initial_relations[1], QEL_REL_GT);
    EXPECT_EQ(qel->nominals[18], 0.0001);
    EXPECT_EQ(qel->nominals[49], 300.0);
    EXPECT_EQ(qel->nominals[0], 1.0);
    // The slots for external objects exist after qel_new but hold null, as nothing has constructed
    // the objects yet.
    for (int i = 0; i < qel->n_ext_objs; ++i) {
        EXPECT_EQ(qel->ext_objs[i], nullptr);
    }
    EXPECT_EQ(qel->n_ext_objs, 8);
    for (int i = 0; i < qel->n_dae_blocks; ++i) {
        EXPECT_NE(qel->dae_block_residuals[i], nullptr) << i;
    }
    for (int i = 0; i < qel->n_dae_init_blocks; ++i) {
        EXPECT_NE(qel->dae_init_block_residuals[i], nullptr) << i;
    }
    // Has to be an assertion, since the next lines go through this pointer.
    ASSERT_NE(qel->model, nullptr);
    EXPECT_EQ(qel->model->ode_derivatives, model_ode_derivatives);
    EXPECT_EQ(qel->model->ode_event_indicators, model_ode_event_indicators);
    EXPECT_EQ(qel->model->init_eval_independent, model_init_eval_independent);
    EXPECT_EQ(qel->model->ode_next_time_event, model_ode_next_time_event);
    EXPECT_STREQ(qel->guid, Zolmar5_guid);
    EXPECT_EQ(strlen(qel->guid), 32u);
    // No call in this test logs these two messages; they were recorded while SetUp built the
    // instance.
    EXPECT_NE(log.find("QELRuntime"), std::string::npos);
    EXPECT_NE(log.find("Using mathematical functions with domain checks."), std::string::npos);
}

TEST(Zolmar5Services, AnswerByName) {
    EXPECT_STREQ(qel_get_model_identifier(), "Zolmar5");
    EXPECT_EQ(qel_get_library_location("Modelica"), nullptr);
    EXPECT_EQ(qel_get_library_location("Tarmacor"), nullptr);
    // Each name must be strictly less than its successor, which demands strcmp order and also
    // rules out a name occurring twice.
    for (int i = 1; i < fmi_runtime_options_map_length; ++i) {
        EXPECT_LT(strcmp(fmi_runtime_options_map_names[i - 1], fmi_runtime_options_map_names[i]), 0);
    }
    // The result is an index into z: 21603 lies in the integer group that starts at 21502, and
    // 5971 lies below the structural reals at 5986. An unknown name gives 0, so 0 has to be read
    // as not found.
    EXPECT_EQ(get_option_index("_log_level"), 21603);
    EXPECT_EQ(get_option_index("_cs_rel_tol"), 5971);
    EXPECT_EQ(get_option_index("_no_such_option"), 0);
}

TEST(Zolmar5Unit, InstantiatesAsCoSimulationUnitOnly) {
    qel_test::Importer unit{QEL_UNIT_ZOLMAR5};
    // FMI passes the resource location as a URI, hence the scheme in front of the path.
    const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    // The kind is refused although GUID and resources are right, and the null result leaves
    // nothing to free.
    EXPECT_EQ(unit.instantiate(Zolmar5_guid, resources, "me", fmi2ModelExchange), nullptr);
    EXPECT_TRUE(unit.logged("The model is not compiled as a Model Exchange FMU."));

    fmi2Component c = unit.instantiate(Zolmar5_guid, resources, "car");
    ASSERT_NE(c, nullptr) << unit.log();
    EXPECT_TRUE(unit.logged("QELRuntime"));
    /* A read first evaluates the dependent parameters; they follow a changed
     * independent parameter, and a reset gives the start values back. */
    const fmi2ValueReference log_level = 0x10000000 + 21603;
    // Starts at a value other than the expected 3, so a getter that stores nothing cannot pass.
    fmi2Integer level = -1;
    EXPECT_EQ(unit.fmi().GetInteger(c, &log_level, 1, &level), fmi2OK) << unit.log();
    EXPECT_EQ(level, 3);
    const fmi2ValueReference gain_source = 131, gain = 6148; /* 2 pi times the source */
    fmi2Real value = 0.0;
    EXPECT_EQ(unit.fmi().GetReal(c, &gain, 1, &value), fmi2OK) << unit.log();
    // The source therefore starts at 50, as 2 pi times 50 is 314.159...
    EXPECT_EQ(value, 314.1592653589793);
    const fmi2Real ten = 10.0;
    EXPECT_EQ(unit.fmi().SetReal(c, &gain_source, 1, &ten), fmi2OK) << unit.log();
    EXPECT_EQ(unit.fmi().GetReal(c, &gain, 1, &value), fmi2OK);
    // Written as a product so that it rounds as the model's own multiplication does; the
    // comparison is exact.
    EXPECT_EQ(value, 6.283185307179586 * 10.0);
    EXPECT_EQ(unit.fmi().Reset(c), fmi2OK);
    EXPECT_EQ(unit.fmi().GetReal(c, &gain, 1, &value), fmi2OK);
    EXPECT_EQ(value, 314.1592653589793);
    EXPECT_FALSE(unit.logged("[Error]")) << unit.log();
    unit.fmi().FreeInstance(c);
    // Meaningful only after FreeInstance, as a live instance still holds its memory.
    EXPECT_EQ(unit.outstanding_allocations(), 0);

    std::string wrong = Zolmar5_guid;
    // Swaps the first character for one that surely differs and keeps the length, so only the
    // content of the GUID can cause the refusal.
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    EXPECT_EQ(unit.instantiate(wrong, resources), nullptr);
    EXPECT_TRUE(unit.logged("ModelDescriptionFileInconsistency"));
}

TEST(Zolmar5Unit, RefusesWritesToProtectedVariablesWithTheirMessages) {
    qel_test::Importer unit{QEL_UNIT_ZOLMAR5};
    const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    fmi2Component c = unit.instantiate(Zolmar5_guid, resources, "car");
    ASSERT_NE(c, nullptr) << unit.log();
    // One write attempt: the reference to set and the message expected when it is refused.
    struct Write {
        fmi2ValueReference vr;
        const char* refusal; /* null: accepted */
    };
    // The refused references are the first entries of their groups in the layout test (5986, 6100,
    // 6115, 6148), where a bound wrong by one would show. 22033 is likewise the first input.
    const Write reals[] = {
        {0, "Cannot set Real constant"},
        {5986, "Cannot set Real structural parameter"},
        {6100, "Cannot set Real final parameter"},
        {6115, "Cannot set Real evaluated parameter"},
        {6148, "Cannot set Real dependent parameter"},
        {131, nullptr},
        {5971, nullptr}, /* _cs_rel_tol */
        {22033, nullptr}, /* a real input */
    };
    for (const Write& w : reals) {
        // Without this, a message left by an earlier entry could satisfy the search for this one.
        unit.clear_messages();
        // One value serves all entries, so it has to be one that _cs_rel_tol takes too, which
        // accepts only numbers between 0 and 1.
        const double v = 0.5;
        EXPECT_EQ(unit.fmi().SetReal(c, &w.vr, 1, &v), w.refusal ? fmi2Error : fmi2OK) << w.vr;
        if (w.refusal) {
            EXPECT_TRUE(unit.logged(w.refusal)) << w.vr;
        }
    }
    const Write integers[] = {
        {0x10000000 + 21495, "Cannot set Integer constant"},
        {0x10000000 + 21629, "Cannot set Integer structural parameter"},
        {0x10000000 + 21652, "Cannot set Integer evaluated parameter"},
        {0x10000000 + 21674, "Cannot set Integer dependent parameter"},
        {0x10000000 + 21603, nullptr}, /* _log_level */
    };
    for (const Write& w : integers) {
        unit.clear_messages();
        // Has to lie within 0 to 6, or _log_level would be refused for its range.
        const fmi2Integer v = 4;
        EXPECT_EQ(unit.fmi().SetInteger(c, &w.vr, 1, &v), w.refusal ? fmi2Error : fmi2OK) << w.vr;
        if (w.refusal) {
            EXPECT_TRUE(unit.logged(w.refusal)) << w.vr;
        }
    }
    unit.clear_messages();
    // Strings use 0x30000000 as type bits. Index 126 is refused as structural, while index 5 below
    // accepts the same text.
    const fmi2ValueReference structural_string = 0x30000000 + 126;
    const fmi2String text = "other";
    EXPECT_EQ(unit.fmi().SetString(c, &structural_string, 1, &text), fmi2Error);
    EXPECT_TRUE(unit.logged("Cannot set String structural parameter"));
    const fmi2ValueReference string_parameter = 0x30000000 + 5;
    EXPECT_EQ(unit.fmi().SetString(c, &string_parameter, 1, &text), fmi2OK);
    unit.fmi().FreeInstance(c);
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

}  // namespace
