/* The Modelica utility functions on top of the current runtime instance:
 * messages and warnings as log nodes, errors returning to the try point,
 * the cut of long formatted text and strings from the function memory. */
#include <stdarg.h>

#include <string>

#include <gtest/gtest.h>

#include "ModelicaUtilities.h"
#include "bare_instance.h"
#include "qel_try.h"

namespace {

/* Runs body under a try point of qel: 0 when it ran to its end, -1 when an
 * error left it. The body must hold nothing that needs destruction. */
template <typename Body>
int guardedCall(qel_t* qel, Body&& body) {
    // Volatile so that a value set on the error path is still defined when control comes back to
    // this frame by a jump.
    volatile int result = 0;
    QEL_TRY_CALL(qel, result, body());
    return result;
}

// Gives the va_list variant a variadic front, so that a test can call it with plain arguments like
// its ModelicaFormat counterpart.
void vformatMessage(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    ModelicaVFormatMessage(fmt, ap);
    va_end(ap);
}

void vformatWarning(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    ModelicaVFormatWarning(fmt, ap);
    va_end(ap);
}

void vformatError(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    ModelicaVFormatError(fmt, ap);
    va_end(ap);
}

/* The lines that open a node of the given name. */
std::vector<qel_test::LogLine> nodeLines(const qel_test::BareInstance& instance,
                                         const std::string& node) {
    std::vector<qel_test::LogLine> found;
    for (const qel_test::LogLine& line : instance.lines()) {
        // size() + 2 covers "<", the name and the space. The space keeps longer names out, and the
        // "<" keeps a search for "Error" from matching "<ModelicaError ". A line shorter than that
        // simply compares unequal.
        if (line.text.compare(0, node.size() + 2, "<" + node + " ") == 0) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(ModelicaUtilities, ErrorReturnsToTheTryPointWithItsMessage) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, which lets them convert to plain function pointers; all
        // three produce the same text, so one set of checks serves them.
        void (*raise)();
    } cases[] = {
        {"ModelicaError", [] { ModelicaError("wheel 3 left the road"); }},
        {"ModelicaFormatError", [] { ModelicaFormatError("wheel %d left the %s", 3, "road"); }},
        {"ModelicaVFormatError", [] { vformatError("wheel %d left the %s", 3, "road"); }},
    };
    for (const Case& c : cases) {
        qel_test::BareInstance instance;
        // Written in the body and read after a jump out of it, hence volatile; it stays false as
        // long as control does not get past raise().
        volatile bool continued = false;
        int result = guardedCall(instance.qel(), [&] {
            c.raise();
            continued = true;
        });
        EXPECT_EQ(result, -1) << c.name;
        EXPECT_FALSE(continued) << c.name;
        auto lines = nodeLines(instance, "ModelicaError");
        ASSERT_EQ(lines.size(), 1u) << c.name << "\n" << instance.text();
        EXPECT_NE(lines[0].text.find("wheel 3 left the road"), std::string::npos) << c.name;
        // An error too is logged in the warning category; what sets it apart is the node name and
        // the return to the try point.
        EXPECT_EQ(lines[0].category, logWarning) << c.name;
        EXPECT_FALSE(instance.contains("Could not throw")) << c.name;
    }
}

TEST(ModelicaUtilities, MessagesAndWarningsAreWarningNodes) {
    struct Case {
        const char* node;
        void (*write)();
    } cases[] = {
        {"ModelicaMessage", [] { ModelicaMessage("road loaded"); }},
        {"ModelicaMessage", [] { ModelicaFormatMessage("road %s", "loaded"); }},
        {"ModelicaMessage", [] { vformatMessage("road %s", "loaded"); }},
        {"ModelicaWarning", [] { ModelicaWarning("road loaded"); }},
        {"ModelicaWarning", [] { ModelicaFormatWarning("road %s", "loaded"); }},
        {"ModelicaWarning", [] { vformatWarning("road %s", "loaded"); }},
    };
    for (const Case& c : cases) {
        qel_test::BareInstance instance;
        // A 0 shows that messages and warnings return to the caller, unlike errors.
        EXPECT_EQ(guardedCall(instance.qel(), [&] { c.write(); }), 0) << c.node;
        auto lines = nodeLines(instance, c.node);
        ASSERT_EQ(lines.size(), 1u) << c.node << "\n" << instance.text();
        EXPECT_NE(lines[0].text.find("road loaded"), std::string::npos) << lines[0].text;
        EXPECT_EQ(lines[0].category, logWarning) << c.node;

        /* A log level without warnings writes nothing. */
        qel_test::BareInstance quiet(2);
        // The call still has to succeed when its text is dropped.
        EXPECT_EQ(guardedCall(quiet.qel(), [&] { c.write(); }), 0) << c.node;
        EXPECT_TRUE(nodeLines(quiet, c.node).empty()) << quiet.text();
    }
}

TEST(ModelicaUtilities, LongFormattedTextIsCutTo1020CharactersAndEllipsis) {
    struct Case {
        const char* node;
        void (*write)(const char* text);
    } families[] = {
        {"ModelicaMessage", [](const char* t) { ModelicaFormatMessage("%s", t); }},
        {"ModelicaWarning", [](const char* t) { vformatWarning("%s", t); }},
        {"ModelicaError", [](const char* t) { ModelicaFormatError("%s", t); }},
    };
    // 1023 characters pass whole. From 1024 on the first 1020 are kept and "..." is added, which
    // makes 1023 again, or 1024 bytes with the terminator.
    struct Length {
        size_t n;
        bool cut;
    } lengths[] = {{2000, true}, {1024, true}, {1023, false}};
    for (const Case& c : families) {
        for (const Length& l : lengths) {
            qel_test::BareInstance instance;
            // Built outside the body, because an error leaves the body without running
            // destructors.
            const std::string text(l.n, 'x');
            // The result is not checked here: the error family ends in -1 and the others in 0.
            guardedCall(instance.qel(), [&] { c.write(text.c_str()); });
            auto lines = nodeLines(instance, c.node);
            ASSERT_EQ(lines.size(), 1u) << c.node << " " << l.n;
            const std::string& line = lines[0].text;
            if (l.cut) {
                EXPECT_NE(line.find(std::string(1020, 'x') + "..."), std::string::npos)
                    << c.node << " " << l.n;
                // Together with the check above this pins the cut: a run of 1020 is there, one of
                // 1021 is not.
                EXPECT_EQ(line.find(std::string(1021, 'x')), std::string::npos)
                    << c.node << " " << l.n;
            } else {
                EXPECT_NE(line.find(text), std::string::npos) << c.node << " " << l.n;
                EXPECT_EQ(line.find("..."), std::string::npos) << c.node << " " << l.n;
            }
        }
    }
}

TEST(ModelicaUtilities, AllocatedStringsComeZeroFilledFromTheFunctionMemory) {
    qel_test::BareInstance instance;
    char* empty = nullptr;
    char* ten = nullptr;
    ASSERT_EQ(guardedCall(instance.qel(),
                          [&] {
                              // A length of 0 still has to yield a valid string: one byte for the
                              // terminator.
                              empty = ModelicaAllocateString(0);
                              ten = ModelicaAllocateStringWithErrorReturn(10);
                          }),
              0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], '\0');
    ASSERT_NE(ten, nullptr);
    // Runs to k = 10 inclusive, since room for 10 characters means 11 bytes with the terminator.
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(ten[k], '\0') << k;
    }
    const qel_dynamic_function_memory_t* pool = instance.qel()->dyn_fcn_mem;
    const char* begin = static_cast<const char*>(pool->memory_block);
    // Both strings lie inside the instance's own block, so they belong to the pool and must not be
    // passed to free().
    EXPECT_TRUE(empty >= begin && empty < begin + pool->block_size);
    EXPECT_TRUE(ten >= begin && ten < begin + pool->block_size);
}

TEST(ModelicaUtilities, ErrorWithoutTryPointIsLoggedTwiceAndReturns) {
    qel_test::BareInstance instance;
    // Set by hand instead of through guardedCall, so there is a current instance but no try point.
    qel_set_current(instance.qel());
    ModelicaError("no try point");
    // Must come before the instance goes out of scope, or the current pointer would dangle; the
    // next test also counts on there being none.
    qel_set_current(nullptr);
    auto errors = nodeLines(instance, "ModelicaError");
    ASSERT_EQ(errors.size(), 1u) << instance.text();
    EXPECT_NE(errors[0].text.find("no try point"), std::string::npos);
    auto after = nodeLines(instance, "Error");
    ASSERT_EQ(after.size(), 1u) << instance.text();
    EXPECT_NE(after[0].text.find("Could not throw an exception from ModelicaError"),
              std::string::npos);
}

TEST(ModelicaUtilities, WithoutCurrentInstanceTextGoesToStandardError) {
    testing::internal::CaptureStderr();
    ModelicaMessage("orphan text");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Warning, could not propagate the following message correctly to the log: "
                       "ModelicaMessage, <msg:orphan text>"),
              std::string::npos)
        << err;
}

}  // namespace
