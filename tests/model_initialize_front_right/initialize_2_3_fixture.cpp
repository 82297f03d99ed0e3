/*
 * Brings the model to a state from which pieces 2 and 3 can run alone, and condenses the recorded
 * events for the tests. The constructor evaluates the parameters first, since the placement reads
 * them, and then stands the wheel on the road. That placement itself runs piece 2 once to find
 * where the hub lies. A test changes entries through at() afterwards and calls run2() before
 * run3(), because piece 3 builds on what piece 2 stored.
 */
#include "initialize_2_3_fixture.h"

#include <math.h>

#include <map>

namespace zolmar5_test {

using zolmar5_trace::Event;
using zolmar5_trace::Kind;

std::vector<std::string> texts_of(const std::vector<Event>& events, const std::string& function) {
    std::vector<std::string> out;
    for (const Event& e : events) {
        if (e.kind == Kind::Call && function == e.name) out.push_back(e.text);
    }
    return out;
}

std::vector<int> written_twice(const std::vector<Event>& events) {
    std::map<int, int> n;
    std::vector<int> out;
    for (const Event& e : events) {
        // The count is compared with exactly 2, so an entry written three times is still listed
        // once.
        if (e.kind == Kind::Write && ++n[e.index] == 2) out.push_back(e.index);
    }
    return out;
}

Initialize23::Initialize23() {
    EXPECT_EQ(model.evaluate_parameters(), 0);
    stand_on_road(10.0, 0.01);
}

void Initialize23::set3(int i, double a, double b, double c) {
    at(i) = a;
    at(i + 1) = b;
    at(i + 2) = c;
}

void Initialize23::place_chassis(double x, double y, double height) {
    static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) at(22238 + k) = identity[k];
    set3(22743, 0.0, 0.0, 0.0);
    /* Lower inner joint at its offset: cosine, sine, first row of its
     * rotation about the axis e, and the lower-arm frame's entry [1,1] */
    const double angle = at(1322);
    const double c = cos(angle), s = sin(angle);
    const double e1 = at(15131), e2 = at(15132), e3 = at(15133);
    at(37682) = c;
    at(37683) = s;
    // First row of the rotation by the angle about the unit axis e. At angle 0 it becomes 1, 0, 0.
    set3(23992, (1.0 - e1 * e1) * c + e1 * e1, s * e3 + (e1 * e2 - e1 * e2 * c),
         -e2 * s + (e1 * e3 - e1 * e3 * c));
    at(25149) = at(23992);
    set3(31839, x, y, height);
    set3(25125, x, y, height);
}

void Initialize23::stand_on_road(double x, double depth) {
    /* The hub's place relative to the mount, from a run without a road */
    place_chassis(0.0, 0.0, 0.0);
    {
        EmptyRoadSlot empty(model.qel());
        run2();
    }
    const double hx = at(30243), hz = at(30245);
    // The trial run had the mount at the origin, so hx and hz are the hub's offsets from it. With
    // a radius of 0.3, a depth of 0.01 and hz = -0.1 the mount would go to 0.39, which puts the
    // hub at 0.29.
    place_chassis(x - hx, 0.0, (at(12305) - depth) - hz);
}

EmptyRoadSlot::EmptyRoadSlot(qel_t* qel) : qel_(qel), saved_(qel->ext_objs[1]) {
    qel->ext_objs[1] = nullptr;
}
EmptyRoadSlot::~EmptyRoadSlot() { qel_->ext_objs[1] = saved_; }

void Initialize23::run2() { ASSERT_EQ(model.run(model_ode_initialize_2), 0); }
void Initialize23::run3() { ASSERT_EQ(model.run(model_ode_initialize_3), 0); }

std::vector<Event> Initialize23::traced(model_piece_t piece) {
    std::vector<Event> events;
    EXPECT_EQ(model.run_traced(piece, &events), 0);
    return events;
}

}  // namespace zolmar5_test
