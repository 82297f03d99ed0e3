/* White-box tests of the runtime instance: resources URI conversion, layout
 * of the variable vector, value references, previous values, and the try
 * points with the global services built on them. */
#include <gtest/gtest.h>

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "bare_instance.h"
#include "bouncing_ball.h"
#include "fmi2_component.h"
#include "fmi2_cs.h"
#include "fmi2_me.h"
#include "qel.h"
#include "qel_model.h"
#include "qel_try.h"

namespace {

/* ---- Resources URI --------------------------------------------------------- */

struct UriCase {
    const char* uri;
    int result;
    const char* path;
};

const UriCase kUris[] = {
    {"file:///home/u/resources", 0, "/home/u/resources"},
    {"file:///home/u/resources/", 0, "/home/u/resources"},
    {"file:///C:/a%20b/resources/", 0, "C:/a b/resources"},
    {"file:///tmp/a%2Fb", 0, "/tmp/a/b"},
    {"file://\\srv\\share", 0, "\\srv\\share"},
    {"file:////srv/share/", 0, "//srv/share"},
    /* The authority left out, and this machine named in any case. */
    {"file:/home/u/resources", 0, "/home/u/resources"},
    {"file:/home/u/my%20unit%C3%A9/resources/", 0, "/home/u/my unit\xC3\xA9/resources"},
    {"file:/C:/a%20b/resources", 0, "C:/a b/resources"},
    {"file://localhost/home/u/resources", 0, "/home/u/resources"},
    {"file://LocalHost/home/u/resources/", 0, "/home/u/resources"},
    {"file://localhost/C:/a%20b/resources", 0, "C:/a b/resources"},
    {"file://x", 1, nullptr},
    {"file://server/home/u/resources", 1, nullptr},
    {"file://localhost.example/home/u", 1, nullptr},
    {"file://localhost:80/home/u", 1, nullptr},
    {"file://user@localhost/home/u", 1, nullptr},
    {"file://localhost", 1, nullptr},
    {"file://localhost/", 1, nullptr},
    {"file:///", 1, nullptr},
    {"file:/", 1, nullptr},
    {"file:home/u/resources", 1, nullptr},
    {"file:", 1, nullptr},
    {"file:///C:/a%2", 1, nullptr},
    {"file:/home/a%2", 1, nullptr},
    {"file://localhost/home/a%", 1, nullptr},
    {"file:///a%g0", 1, nullptr},
    {"http:///tmp", 1, nullptr},
    {"FILE:///tmp", 1, nullptr},
    {"/home/u/resources", 1, nullptr},
};

TEST(ResourceUri, ConvertsFileUrisToPaths) {
    for (const UriCase& u : kUris) {
        char path[256];
        memset(path, 'x', sizeof path);
        ASSERT_EQ(uri_to_path(path, u.uri), u.result) << u.uri;
        if (u.result == 0) {
            EXPECT_STREQ(path, u.path) << u.uri;
            /* The caller sizes its buffer by the URI's length. */
            EXPECT_LT(strlen(path), strlen(u.uri)) << u.uri;
        }
    }
}

/* ---- Value references ------------------------------------------------------ */

TEST(ValueReference, EncodesTypeNegationAndIndex) {
    EXPECT_EQ(qel_get_type_from_value_ref(0x10000005u), QEL_INTEGER);
    EXPECT_EQ(qel_get_index_from_value_ref(0x10000005u), 5);
    EXPECT_EQ(qel_get_type_from_value_ref(0x40000005u), -1);
    EXPECT_NE(qel_value_ref_is_negated(0x8000007u), 0);
    EXPECT_EQ(qel_get_index_from_value_ref(0x8000007u), 7);
    EXPECT_EQ(qel_get_value_ref_from_index(5, QEL_STRING), 0x30000005u);
    EXPECT_EQ(qel_get_value_ref_from_index(5, (qel_type_t)4), 0xFFFFFFFFu);
}

/* ---- The instance of the test model --------------------------------------- */

class TestModelInstance : public ::testing::Test {
protected:
    void SetUp() override {
        qel = static_cast<qel_t*>(calloc(1, sizeof(qel_t)));
        qel->qel_callbacks.log_options.logging_on_flag = 0;
        qel->qel_callbacks.is_log_category_emitted = [](qel_callbacks_t*, qel_log_category_t) {
            return 0;
        };
        qel->qel_callbacks.emit_log = [](qel_callbacks_t*, qel_log_category_t, qel_log_category_t,
                                         const char*) {};
        ASSERT_EQ(qel_new(&qel, &qel->qel_callbacks), 0);
    }
    void TearDown() override {
        qel_delete(qel);
        free(qel);
    }
    qel_t* qel = nullptr;
};

TEST_F(TestModelInstance, LaysOutTheVariableVector) {
    /* reals 0..7, integers 8..10, boolean 11, dx 12, x 14, u 16, w 17,
     * t 18, homotopy 19, boolean discrete 20, switch 21. */
    EXPECT_EQ(qel->offs_real_pi, 1);
    EXPECT_EQ(qel->offs_real_pi_f, 5);
    EXPECT_EQ(qel->offs_real_pi_e, 6);
    EXPECT_EQ(qel->offs_real_pd, 7);
    EXPECT_EQ(qel->offs_integer_ci, 8);
    EXPECT_EQ(qel->offs_integer_pi_s, 10);
    EXPECT_EQ(qel->offs_boolean_pi, 11);
    EXPECT_EQ(qel->offs_real_dx, 12);
    EXPECT_EQ(qel->offs_real_x, 14);
    EXPECT_EQ(qel->offs_real_u, 16);
    EXPECT_EQ(qel->offs_t, 18);
    EXPECT_EQ(qel->offs_real_d, 20);
    EXPECT_EQ(qel->offs_boolean_d, 20);
    EXPECT_EQ(qel->offs_sw, 21);
    EXPECT_EQ(qel->offs_pre_real_dx, 22);
    EXPECT_EQ(qel->offs_pre_real_d, 28);
    EXPECT_EQ(qel->n_z, 30);
    EXPECT_EQ(qel->n_v, qel->n_z);
    EXPECT_TRUE(qel_is_real_input(qel, 16));
    EXPECT_FALSE(qel_is_real_input(qel, 17));
    EXPECT_EQ(qel->z_t.strings.n, 2u);
    EXPECT_STREQ(qel->z_t.strings.values[0], "");
}

TEST_F(TestModelInstance, CopiesCurrentIntoPreviousValues) {
    double* z = *qel->z;
    for (int i = qel->offs_real_dx; i < qel->offs_pre_real_dx; ++i) {
        z[i] = i + 0.5;
    }
    qel_copy_pre_values(qel);
    for (int i = qel->offs_real_dx; i < qel->offs_t; ++i) {
        EXPECT_EQ(z[qel->offs_pre_real_dx + (i - qel->offs_real_dx)], z[i]) << i;
    }
    for (int i = qel->offs_real_d; i < qel->offs_pre_real_dx; ++i) {
        EXPECT_EQ(z[qel->offs_pre_real_d + (i - qel->offs_real_d)], z[i]) << i;
    }
}

/* ---- A reset that cannot rebuild the instance ------------------------------ */

std::vector<std::string> importer_messages;

void record_message(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String,
                    fmi2String message, ...) {
    char text[2048];
    va_list args;
    va_start(args, message);
    vsnprintf(text, sizeof text, message, args);
    va_end(args);
    importer_messages.push_back(text);
}

TEST(FailedReset, LeavesTheComponentSafelyUnusable) {
    fmi2CallbackFunctions functions = {record_message, calloc, free, nullptr, nullptr};
    importer_messages.clear();
    fmi2Component c = fmi2_instantiate("ball", fmi2CoSimulation, bouncing_ball_guid,
                                       "file:///tmp/resources", &functions, 0, 1);
    ASSERT_NE(c, nullptr);
    bouncing_ball_fail_start_values = 1;
    EXPECT_EQ(fmi2_reset(c), fmi2Error);
    bouncing_ball_fail_start_values = 0;

    /* Every later call is refused, without touching the deleted instance. */
    const fmi2ValueReference vr = 1;
    double value = 0;
    importer_messages.clear();
    EXPECT_EQ(fmi2_get_real(c, &vr, 1, &value), fmi2Error);
    EXPECT_EQ(fmi2_setup_experiment(c, 0, 0, 0, 0, 0), fmi2Error);
    EXPECT_EQ(fmi2_do_step(c, 0, 0.1, 0), fmi2Error);
    ASSERT_FALSE(importer_messages.empty());
    EXPECT_NE(importer_messages.back().find("unusable"), std::string::npos);
    /* A later reset may succeed and make it usable again. */
    EXPECT_EQ(fmi2_reset(c), fmi2OK);
    EXPECT_EQ(fmi2_get_real(c, &vr, 1, &value), fmi2OK);
    EXPECT_EQ(value, 0.8);
    fmi2_free_instance(c);
}

TEST(FailedInstantiation, ReleasesEverything) {
    long before = bouncing_ball_live_objects;
    fmi2CallbackFunctions functions = {record_message, calloc, free, nullptr, nullptr};
    bouncing_ball_fail_start_values = 1;
    EXPECT_EQ(fmi2_instantiate("ball", fmi2CoSimulation, bouncing_ball_guid,
                               "file:///tmp/resources", &functions, 0, 1),
              nullptr);
    bouncing_ball_fail_start_values = 0;
    EXPECT_EQ(bouncing_ball_live_objects, before);
}

/* ---- Termination in the unit state ---------------------------------------- */

/* A co-simulation unit of the test model, initialized; its messages are
 * kept in importer_messages. */
fmi2Component running_ball(const fmi2CallbackFunctions* functions) {
    fmi2Component c = fmi2_instantiate("ball", fmi2CoSimulation, bouncing_ball_guid,
                                       "file:///tmp/resources", functions, 0, 1);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(fmi2_setup_experiment(c, 0, 0, 0.0, 1, 10.0), fmi2OK);
    EXPECT_EQ(fmi2_enter_initialization_mode(c), fmi2OK);
    EXPECT_EQ(fmi2_exit_initialization_mode(c), fmi2OK);
    return c;
}

/* A state taken before fmi2Terminate brings the unit back to life, with
 * its external object built again; a state taken after it ends a live
 * unit, whose external object is then destroyed. Also through the bytes. */
TEST(TerminationInTheState, IsSavedAndRestored) {
    fmi2CallbackFunctions functions = {record_message, calloc, free, nullptr, nullptr};
    const long before = bouncing_ball_live_objects;
    fmi2Component c = running_ball(&functions);
    ASSERT_EQ(fmi2_do_step(c, 0.0, 0.1, 0), fmi2OK);
    EXPECT_EQ(bouncing_ball_live_objects, before + 1);
    fmi2FMUstate live = nullptr;
    ASSERT_EQ(fmi2_get_fmu_state(c, &live), fmi2OK);
    ASSERT_EQ(fmi2_terminate(c), fmi2OK);
    EXPECT_EQ(bouncing_ball_live_objects, before);
    fmi2FMUstate ended = nullptr;
    ASSERT_EQ(fmi2_get_fmu_state(c, &ended), fmi2OK);

    const fmi2ValueReference wind = BB_WIND;
    const double gust = 0.7;
    ASSERT_EQ(fmi2_set_fmu_state(c, live), fmi2OK);
    EXPECT_EQ(bouncing_ball_live_objects, before + 1);
    EXPECT_EQ(fmi2_set_real(c, &wind, 1, &gust), fmi2OK);
    EXPECT_EQ(fmi2_do_step(c, 0.1, 0.1, 0), fmi2OK);

    importer_messages.clear();
    ASSERT_EQ(fmi2_set_fmu_state(c, ended), fmi2OK);
    EXPECT_EQ(bouncing_ball_live_objects, before);
    EXPECT_EQ(fmi2_set_real(c, &wind, 1, &gust), fmi2Error);
    ASSERT_FALSE(importer_messages.empty());
    EXPECT_NE(importer_messages.back().find("Cannot set Real variables when the model is terminated"),
              std::string::npos);
    EXPECT_NE(fmi2_do_step(c, 0.1, 0.1, 0), fmi2OK);

    /* The flag travels with the bytes into another unit. */
    size_t size = 0;
    ASSERT_EQ(fmi2_serialized_fmu_state_size(c, ended, &size), fmi2OK);
    std::vector<char> bytes(size);
    ASSERT_EQ(fmi2_serialize_fmu_state(c, ended, bytes.data(), size), fmi2OK);
    fmi2Component other = running_ball(&functions);
    fmi2FMUstate copy = nullptr;
    ASSERT_EQ(fmi2_de_serialize_fmu_state(other, bytes.data(), size, &copy), fmi2OK);
    ASSERT_EQ(fmi2_set_fmu_state(other, copy), fmi2OK);
    EXPECT_EQ(fmi2_set_real(other, &wind, 1, &gust), fmi2Error);

    fmi2_free_fmu_state(other, &copy);
    fmi2_free_fmu_state(c, &live);
    fmi2_free_fmu_state(c, &ended);
    fmi2_free_instance(other);
    fmi2_free_instance(c);
    EXPECT_EQ(bouncing_ball_live_objects, before);
}

/* ---- Try points -------------------------------------------------------------- */

int failing_assertion(qel_t*) {
    qel_assert_failed("h must be positive", QEL_ASSERT_ERROR);
    return 7; /* not reached */
}

int warning_assertion(qel_t*) {
    qel_assert_failed("h is small", QEL_ASSERT_WARNING);
    return 3;
}

int internal_error(qel_t* qel) {
    qel_internal_error(qel, "bad state");
    return 0;
}

/* An outer call that survives the failure of an inner guarded call. */
int nested(qel_t* qel) {
    int inner = qel_generic_func(qel, failing_assertion);
    return inner == -1 ? 11 : 0;
}

TEST(TryPoints, ErrorsReturnToTheInnermostTryPoint) {
    qel_test::BareInstance bare;
    qel_t* qel = bare.qel();
    EXPECT_EQ(qel_generic_func(qel, failing_assertion), -1);
    EXPECT_TRUE(bare.contains("AssertionError"));
    EXPECT_TRUE(bare.contains("h must be positive"));
    EXPECT_EQ(qel->current_try_depth, 0);
    EXPECT_FALSE(qel_current_is_set());

    EXPECT_EQ(qel_generic_func(qel, nested), 11);
    EXPECT_EQ(qel->current_try_depth, 0);

    bare.clear_lines();
    EXPECT_EQ(qel_generic_func(qel, warning_assertion), 3);
    EXPECT_TRUE(bare.contains("AssertionWarning"));

    bare.clear_lines();
    EXPECT_EQ(qel_generic_func(qel, internal_error), -1);
    EXPECT_TRUE(bare.contains("Internal error"));
    EXPECT_FALSE(qel_current_is_set());
}

TEST(TryPoints, AssertionWithoutTryPointContinues) {
    qel_test::BareInstance bare;
    qel_set_current(bare.qel());
    qel_assert_failed("no try point", QEL_ASSERT_ERROR);
    qel_set_current(nullptr);
    EXPECT_TRUE(bare.contains("AssertionError"));
    EXPECT_TRUE(bare.contains("Could not throw an exception from Assert call"));
}

int depth_probe(qel_t* qel);
int remaining_levels = 0;
int deepest_failure = 0;

int depth_probe(qel_t* qel) {
    if (--remaining_levels > 0) {
        return qel_generic_func(qel, depth_probe) == -1 ? -1 : 0;
    }
    qel_assert_failed("deep", QEL_ASSERT_ERROR);
    deepest_failure = 1;
    return 0;
}

TEST(TryPoints, TenNestedLevelsHoldAndTheEleventhFallsBack) {
    qel_test::BareInstance bare;
    qel_t* qel = bare.qel();
    remaining_levels = 10;
    deepest_failure = 0;
    EXPECT_EQ(qel_generic_func(qel, depth_probe), -1);
    EXPECT_EQ(deepest_failure, 0);
    EXPECT_EQ(qel->current_try_depth, 0);
    EXPECT_FALSE(qel_current_is_set());

    remaining_levels = 11;
    EXPECT_EQ(qel_generic_func(qel, depth_probe), -1);
    EXPECT_EQ(qel->current_try_depth, 0);
    EXPECT_FALSE(qel_current_is_set());
}

TEST(TryPoints, TerminationIsFlaggedNotThrown) {
    qel_test::BareInstance bare;
    qel_flag_termination(bare.qel(), "goal reached");
    EXPECT_EQ(bare.qel()->model_terminate, 1);
    EXPECT_TRUE(bare.contains("SimulationTerminated"));
}

TEST(TryPoints, GlobalLogWithoutInstanceGoesToStandardError) {
    ASSERT_FALSE(qel_current_is_set());
    testing::internal::CaptureStderr();
    qel_global_log(1, "Note", "<msg:%s>", "lost");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not propagate the following message correctly to the log: Note"),
              std::string::npos);
    EXPECT_NE(err.find("lost"), std::string::npos);
}

}  // namespace
