/* The assertion sites of initialization pieces 11 and 12 and their latches:
 * a holding condition clears the latch; a failing one with a clear latch
 * reports at error level and, only when the report returns (no try point
 * open), sets the latch; with the latch set a failing condition reports
 * nothing and the piece goes on. */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "init_fixture.h"
#include "qel_try.h"

namespace {

using namespace init_11_12_test;
using zolmar5_test::Zolmar5Model;

struct Site {
    const char* name;
    int site;
    model_piece_t piece;
    std::function<void(Zolmar5Model&, bool holds)> set;
    const char* message_start;
};

const Site kSites[] = {
    {"limiter limits", 0, model_ode_initialize_11,
     [](Zolmar5Model& m, bool holds) {
         m.at(156) = holds ? 1.0 : 0.5;
         m.at(157) = holds ? 0.0 : 1.0;
         m.at(21758) = 1.0; /* the limits apply: no start check */
     },
     "Limiter: Limits must be consistent."},
    {"king pin", 4, model_ode_initialize_12,
     [](Zolmar5Model& m, bool holds) { m.at(23423) = holds ? 1.0000001e-10 : 1e-10; },
     "A Quorvel.Mechanics.MultiBody.Joints.UniversalSpherical joint is in the singular"},
    {"right damper", 11, model_ode_initialize_12,
     [](Zolmar5Model& m, bool holds) { m.at(25037) = holds ? 0.3 : 0.0; },
     "The distance between the origin of frame_a and the origin of frame_b"},
    {"shaft ends apart", 13, model_ode_initialize_12,
     [](Zolmar5Model& m, bool holds) { set_vector(m, 25437, 0.0, holds ? 0.2 : 0.0, 0.0); },
     "Shaft ends are at the same location:"},
};

/* Runs the piece with a try point (as the initialization does) or without
 * one, the instance current either way. */
int run(Zolmar5Model& m, model_piece_t piece, bool try_point) {
    if (try_point) return m.run(piece);
    qel_set_current(m.qel());
    return piece(m.qel());
}

TEST(InitializationAssertionLatches, FollowTheProtocolAtEverySite) {
    for (const Site& s : kSites) {
        for (bool holds : {true, false}) {
            for (unsigned char before : {0, 1}) {
                for (bool try_point : {true, false}) {
                    SCOPED_TRACE(std::string(s.name) + (holds ? " holds" : " fails") + ", latch " +
                                 std::to_string(before) + (try_point ? ", try point open" : ", none"));
                    Zolmar5Model m;
                    prepare_inputs(m);
                    s.set(m, holds);
                    latch(m, s.site) = before;
                    const int status = run(m, s.piece, try_point);
                    const bool reported = !holds && before == 0;
                    EXPECT_EQ(m.count("AssertionError"), reported ? 1 : 0) << m.text();
                    if (reported) {
                        EXPECT_TRUE(m.logged(s.message_start)) << m.text();
                    }
                    if (reported && try_point) {
                        /* the throw leaves the piece before the latch is set */
                        EXPECT_EQ(status, -1);
                        EXPECT_EQ(latch(m, s.site), 0);
                    } else {
                        EXPECT_EQ(status, 0);
                        EXPECT_EQ(latch(m, s.site), holds ? 0 : 1);
                    }
                    EXPECT_EQ(m.logged("Could not throw an exception from Assert call"),
                              reported && !try_point);
                }
            }
        }
    }
}

}  // namespace
