/* Model definition of Zolmar5: the description of the vehicle model that the
 * runtime builds its instance from, and the small by-name services the
 * runtime relies on. */
#include <stdlib.h>

#include "Zolmar5_funcs.h"
#include "Zolmar5_model.h"
#include "qel_delay.h"
#include "qel_dyn_mem.h"
#include "qel_model.h"

// Supplies the constant tables and entry points from which the runtime assembles an instance of
// the vehicle model. Construction goes through qel_new: it lays out the string groups, hands sizes
// and tables to qel_init, registers the equation blocks and then installs the callbacks, returning
// early if initialization or registration fails. Teardown goes through
// model_destruct_external_objects, which empties the external-object slots using a destructor
// table indexed by slot. The remaining functions return fixed answers or only take and release an
// empty memory mark.
const char Zolmar5_guid[] = "4f1c8a2e9b7d3056a1e8c4f27d9b3e61";

/* Relation kind of each event indicator, in indicator order. */
const int DAE_relations[N_relations] = {
    /* indicators 0-15 */ 2, 8, 0, 4, 2, 8, 2, 4, 0, 0, 8, 4, 2, 4, 0, 0,
    /* indicators 16-31 */ 8, 4, 2, 4, 0, 0, 8, 4, 2, 4, 0, 0, 8, 4, 2, 4,
    /* indicators 32-47 */ 0, 0, 8, 4, 2, 4, 4, 0, 0, 4, 0, 0, 8, 4, 2, 2,
    /* indicators 48-63 */ 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 8, 8, 0, 0, 2,
    /* indicators 64-79 */ 2, 8, 8, 0, 0, 2, 2, 8, 8, 0, 0, 4, 0, 0, 8, 4,
    /* indicators 80-95 */ 2, 4, 0, 0, 8, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    /* indicators 96-111 */ 2, 2, 2, 8, 8, 0, 0, 2, 2, 8, 8, 0, 0, 2, 2, 8,
    /* indicators 112-127 */ 8, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 8,
    /* indicators 128-143 */ 8, 0, 0, 2, 2, 8, 8, 0, 0, 2, 2, 8, 8, 0, 0, 2,
    /* indicators 144-159 */ 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 8, 8, 0, 0, 2,
    /* indicators 160-175 */ 2, 8, 8, 0, 0, 2, 2, 8, 8, 0, 0, 2, 4, 2, 4, 2,
};

// The explicit bound makes a list longer than N_initial_relations a compile error, but a shorter
// one is silently padded with zeros, so raising the count means adding the new kinds here as well.
const int DAE_initial_relations[N_initial_relations] = {0, 0};

/* Nominal values of the states: 1 but for the four small states 18, 22,
 * 26, 30 and the two large ones 48, 49. */
const double DAE_nominals[N_nominals] = {
    /* indicators 0-15 */ 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
    /* indicators 10-25 */ 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0001, 1.0,
    /* indicators 20-35 */ 1.0, 1.0, 0.0001, 1.0, 1.0, 1.0, 0.0001, 1.0, 1.0, 1.0,
    /* indicators 30-45 */ 0.0001, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
    /* indicators 40-55 */ 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 300.0, 300.0,
    /* indicators 50-65 */ 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
};

/* Literal names of the model's enumerations; entry k names literal k. */
extern const char* const StateSelect_0_e[] = {"", "never", "avoid", "default", "prefer", "always"};
// Entry 0 is an empty filler because the literals count from 1: value 3 here reads
// "ConstantSegments". A const object at namespace scope has internal linkage by default in C++,
// hence the extern on these definitions.
extern const char* const Smoothness_1_e[] = {"", "LinearSegments", "ContinuousDerivative",
                                            "ConstantSegments", "MonotoneContinuousDerivative1",
                                            "MonotoneContinuousDerivative2",
                                            "ModifiedContinuousDerivative"};
extern const char* const Extrapolation_2_e[] = {"", "HoldLastPoint", "LastTwoPoints", "Periodic",
                                               "NoExtrapolation"};
extern const char* const Init_3_e[] = {"", "NoInit", "SteadyState", "InitialState",
                                      "InitialOutput"};
extern const char* const Causality_4_e[] = {"", "Input", "Output", "Parameter"};
extern const char* const SignalType_5_e[] = {"", "Real", "Integer", "Boolean"};
extern const char* const AxesRotationMethod_6_e[] = {"", "X_Y_AXES", "X_Z_AXES", "Y_Z_AXES",
                                                    "Z_X_AXES"};
extern const char* const RotationMethod_7_e[] = {"", "X_Y_AXES", "X_Z_AXES", "Y_Z_AXES",
                                                "Z_X_AXES", "AXIS_ROTATION", "SEQUENCE_ROTATION",
                                                "ROTATION_OBJECT"};
extern const char* const WheelAxisMethod_8_e[] = {"", "TOE_CAMBER", "AXIS"};
extern const char* const CoordinateSystemEnumeration_9_e[] = {"", "ISO", "SAE"};
extern const char* const ResolveInFrameB_10_e[] = {"", "world", "frame_b", "frame_resolve"};
extern const char* const GearSelectionMode_11_e[] = {"", "PARK", "REVERSE", "NEUTRAL", "DRIVE",
                                                    "MAX_GEAR", "MANUAL_GEAR", "MANUAL"};
extern const char* const SpecLosses_12_e[] = {"", "None", "Heat", "Current", "Power",
                                             "Resistance"};
extern const char* const SpecLoad_13_e[] = {"", "Rate", "Current", "Power"};
extern const char* const FaultAction_14_e[] = {"", "Error", "Terminate", "Warning", "Nothing"};
extern const char* const AssertionLevel_15_e[] = {"", "error", "warning"};
extern const char* const TempUnit_16_e[] = {"", "Kelvin", "Celsius", "Fahrenheit"};
extern const char* const ControllerType_17_e[] = {"", "Battery", "Machine", "Converter",
                                                 "Inverter", "Load", "Controller"};
// Not interchangeable with Smoothness_1_e despite the shared names: value 2 is "Akima" here and
// "ContinuousDerivative" there, while value 3 is "ConstantSegments" in both.
extern const char* const Interpolation_18_e[] = {"", "Linear", "Akima", "ConstantSegments",
                                                "MonotoneContinuousDerivative1",
                                                "MonotoneContinuousDerivative2",
                                                "ModifiedContinuousDerivative"};
// Shorter than Extrapolation_2_e: values 1 and 2 agree, but 3 and 4 would index past the end of
// this table.
extern const char* const Extrapolation_19_e[] = {"", "HoldLastPoint", "LastTwoPoints"};
extern const char* const TableType_20_e[] = {"", "FromArray", "FromFile", "AccessArray",
                                            "AccessFile"};
extern const char* const FileType_21_e[] = {"", "NoFile", "RegularFile", "Directory",
                                           "SpecialFile"};
extern const char* const GravityTypes_22_e[] = {"", "NoGravity", "UniformGravity",
                                               "PointGravity"};
extern const char* const ResolveEnumeration_23_e[] = {"", "WORLD", "RESOLVE"};

// Lays the string groups end to end: each offset is the previous offset plus the previous count,
// as in 126 + 2 = 128, 128 + 9 = 137, 137 + 12 = 149 and 149 + 48 = 197. Changing one count
// therefore moves every later offset and n. Other code reads strings.values by absolute index, for
// example 189 in the pd range 149 to 196, so such indices must move too.
int qel_z_offset_strings(qel_z_strings_t* strings) {
    strings->offs.ci = 0;
    strings->nums.ci = 0;
    strings->offs.cd = 0;
    strings->nums.cd = 0;
    strings->offs.pi = 0;
    strings->nums.pi = 126;
    strings->offs.ps = 126;
    strings->nums.ps = 2;
    strings->offs.pf = 128;
    strings->nums.pf = 9;
    strings->offs.pe = 137;
    strings->nums.pe = 12;
    strings->offs.pd = 149;
    strings->nums.pd = 48;
    // Empty groups still get an offset: w and wp both sit at 197, one past the last pd string,
    // which is also the total n.
    strings->offs.w = 197;
    strings->nums.w = 0;
    strings->offs.wp = 197;
    strings->nums.wp = 0;
    strings->n = 197;
    return 0;
}

// Returns 0 on success, the code of qel_init if that fails, or -1 if block registration fails. The
// callbacks are installed only after both have succeeded.
int qel_new(qel_t** qel, qel_callbacks_t* qel_callbacks) {
    // Writes through *qel before qel_init runs, so the caller must pass a pointer to an instance
    // that already has memory. The result is ignored because the function can only return 0.
    qel_z_offset_strings(&(*qel)->z_t.strings);
    // Arguments go by position: the real, integer and boolean counts each follow the same order
    // ci, cd, pi, pi_s, pi_f, pi_e, pd. The two relation tables come right after their lengths,
    // whereas DAE_nominals is passed without N_nominals.
    int result = qel_init(qel, Zolmar5_guid,
                          N_real_ci, N_real_cd, N_real_pi, N_real_pi_s, N_real_pi_f, N_real_pi_e,
                          N_real_pd,
                          N_integer_ci, N_integer_cd, N_integer_pi, N_integer_pi_s,
                          N_integer_pi_f, N_integer_pi_e, N_integer_pd,
                          N_boolean_ci, N_boolean_cd, N_boolean_pi, N_boolean_pi_s,
                          N_boolean_pi_f, N_boolean_pi_e, N_boolean_pd,
                          N_real_dx, N_real_x, N_real_u, N_real_w, N_real_d,
                          N_integer_d, N_integer_u, N_boolean_d, N_boolean_u,
                          260, 2,
                          N_dae_blocks, N_dae_init_blocks, N_asserts,
                          N_initial_relations, DAE_initial_relations,
                          N_relations, DAE_relations,
                          N_dynamic_state_sets, DAE_nominals, Scaling_method,
                          N_ext_objs, Homotopy_block, qel_callbacks);
    if (result != 0) {
        return result;
    }
    /* Every later solve takes its block from the lists: an instance with an
     * empty entry is not usable. */
    if (model_add_blocks(qel) != 0 || model_init_add_blocks(qel) != 0) {
        // The || stops at the first failure, so the initialization blocks are not attempted when
        // the simulation blocks fail; the message does not tell which list was at fault.
        qel_log_node((*qel)->log, logError, "BlockRegistrationFailed",
                     "The equation blocks of the model could not all be registered");
        return -1;
    }
    /* No directional-derivative callback: the model has no generated
     * directional derivatives, so the unit refuses the request instead of
     * answering zeros (its description says providesDirectionalDerivative
     * is false). */
    qel_model_init(*qel, NULL, model_ode_derivatives,
                   model_ode_event_indicators, model_ode_initialize, model_init_eval_independent,
                   model_init_eval_dependent, model_ode_next_time_event, model_ode_update_old);
    // Both delay callbacks installed here do no work and report success.
    qel_init_delay_if(*qel, 0, 0, model_init_delay, model_sample_delay);
    (*qel)->globals = calloc(1, 4);
    qel_log_node((*qel)->log, logInfo, "QELRuntime",
                 "Using mathematical functions with domain checks.");
    return 0;
}

/* The objects of the eight external-object slots and their destructors. */
typedef void (*external_object_destructor_t)(qel_t* qel, void* object);

// The position in this list is the slot number in ext_objs. All entries share one signature, so
// the compiler cannot notice a destructor in the wrong slot. Slots 0 and 5 share one destructor,
// slots 2, 3, 4, 6 and 7 another, and slot 1 has its own. An entry left out at the end would
// become a null pointer that model_destroy_external_object would call.
static const external_object_destructor_t external_object_destructors[N_ext_objs] = {
    /* 0 path-velocity data table */ func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_destructor_def42,
    /* 1 road surface */ func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_destructor_def23,
    /* indicators 2-17 */ func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1,
    /* indicators 3-18 */ func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1,
    /* indicators 4-19 */ func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1,
    /* 5 path-position data table */ func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_destructor_def42,
    /* indicators 6-21 */ func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1,
    /* indicators 7-22 */ func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1,
};

// The slot must lie in 0 to N_ext_objs - 1, as it indexes both arrays unchecked. An empty slot is
// skipped, so a repeated call for the same slot does nothing.
void model_destroy_external_object(qel_t* qel, int slot) {
    void* object = qel->ext_objs[slot];
    if (object != NULL) {
        /* Emptied first: the slot never holds an object being destroyed. */
        qel->ext_objs[slot] = NULL;
        // Uses the local copy of the pointer, since the slot itself is already NULL.
        external_object_destructors[slot](qel, object);
    }
}

// Slots go in ascending order, and those emptied earlier are passed over. The destructors return
// void, so the result is 0 whatever happens in them.
int model_destruct_external_objects(qel_t* qel) {
    for (int slot = 0; slot < N_ext_objs; ++slot) {
        model_destroy_external_object(qel, slot);
    }
    return 0;
}

// The string is a literal with static storage: callers may keep the pointer but must not free or
// modify it.
const char* qel_get_model_identifier(void) { return "Zolmar5"; }

const char* qel_get_library_location(const char* library) {
    (void)library;
    // The answer is NULL whichever library is asked for.
    return NULL;
}

/* The empty callbacks keep the frame of generated functions: a memory mark
 * taken and released although nothing is allocated. */
void model_propagate_fmi_parameters(qel_t* qel, double relative_tolerance, double start_time,
                                    double stop_time, double default_step_size) {
    (void)qel;
    (void)relative_tolerance;
    (void)start_time;
    (void)stop_time;
    (void)default_step_size;
    // The mark lives on the stack, so it must be released before the function returns; an early
    // return added between these two lines would skip that.
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    qel_dynamic_function_free(&mark);
}

// Not installed by qel_new, which passes NULL in its place. Installing it would report success
// with no derivative computed.
int model_ode_derivatives_dir_der(qel_t* qel) {
    (void)qel;
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    qel_dynamic_function_free(&mark);
    return 0;
}

// Installed by qel_new as the last callback of qel_model_init; it stores nothing and reports
// success.
int model_ode_update_old(qel_t* qel) {
    (void)qel;
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    qel_dynamic_function_free(&mark);
    return 0;
}

// Handed to qel_init_delay_if by qel_new; it leaves the instance untouched.
int model_init_delay(qel_t* qel) {
    (void)qel;
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    qel_dynamic_function_free(&mark);
    return 0;
}

// Counterpart of model_init_delay for sampling, likewise without effect on the instance.
int model_sample_delay(qel_t* qel) {
    (void)qel;
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    qel_dynamic_function_free(&mark);
    return 0;
}
