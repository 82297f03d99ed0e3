/*
 * Prepares a model for the first two initialization pieces and runs whole pieces or single
 * sections on it; free helpers filter recorded events and compare doubles. A section reaches the
 * runner through current_section, because the runner is handed a plain function that returns int.
 */
#include "front_left_fixture.h"

#include <string.h>

namespace zolmar5_test {

std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                  const std::string& function) {
    std::vector<std::string> out;
    for (const auto& c : calls(events)) {
        if (c.first == function) out.push_back(c.second);
    }
    return out;
}

std::vector<std::string> checked_texts(const std::vector<zolmar5_trace::Event>& events) {
    std::vector<std::string> out;
    for (const auto& c : calls(events)) {
        // Selects by a part of the function's name, so each call whose name contains _equation is
        // kept.
        if (c.first.find("_equation") != std::string::npos) out.push_back(c.second);
    }
    return out;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal; here they differ.
bool same_bits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

namespace {
/* The section under test, for the plain piece signature of the runner. */
thread_local section_t current_section = nullptr;
// A section returns nothing, so coming back from it counts as success.
int run_current(qel_t* qel) {
    current_section(qel);
    return 0;
}
}  // namespace

Pieces01::Pieces01() {
    EXPECT_EQ(model.evaluate_parameters(), 0);
    qel_t* qel = model.qel();
    qel->atInitial = 1.0;
    qel->atEvent = 1.0;
    qel->events_epsilon = 0.0;
    qel->options.mathematical_domain_warnings_limit = -1;
}

void Pieces01::set3(int i, double a, double b, double c) {
    at(i) = a;
    at(i + 1) = b;
    at(i + 2) = c;
}

int Pieces01::run_section(section_t section) {
    // Must be set before the run, since run_current calls through it.
    current_section = section;
    return model.run(run_current);
}

int Pieces01::run_section_traced(section_t section, std::vector<zolmar5_trace::Event>* events) {
    current_section = section;
    return model.run_traced(run_current, events);
}

// ASSERT_EQ returns without a value on failure, so this helper has to be void.
void Pieces01::run_piece0() { ASSERT_EQ(model.run(model_ode_initialize_0), 0); }

void Pieces01::run_pieces() {
    run_piece0();
    ASSERT_EQ(model.run(model_ode_initialize_1), 0);
}

}  // namespace zolmar5_test
