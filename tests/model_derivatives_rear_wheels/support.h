/* Helpers shared by the tests of derivative pieces 3, 4 and 5. */
#ifndef ZOLMAR5_TEST_DERIVATIVES_3_5_SUPPORT_H
#define ZOLMAR5_TEST_DERIVATIVES_3_5_SUPPORT_H

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

inline int piece3(qel_t* qel) { return model_ode_derivatives_3(qel); }
inline int piece4(qel_t* qel) { return model_ode_derivatives_4(qel); }
inline int piece5(qel_t* qel) { return model_ode_derivatives_5(qel); }

inline uint64_t bits(double x) {
    uint64_t b;
    memcpy(&b, &x, sizeof b);
    return b;
}

/* z[first], z[first+1], ... = values */
inline void set(Zolmar5Model& model, int first, std::initializer_list<double> values) {
    for (double v : values) model.at(first++) = v;
}

inline void set_matrix_identity(Zolmar5Model& model, int first) {
    set(model, first, {1, 0, 0, 0, 1, 0, 0, 0, 1});
}

/* Texts passed to the named runtime function, in call order. */
inline std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                         const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : calls(events)) {
        if (c.first == name) out.push_back(c.second);
    }
    return out;
}

/* Entries written, switches left out. */
inline std::vector<int> entry_writes(Zolmar5Model& model,
                                     const std::vector<zolmar5_trace::Event>& events) {
    std::vector<int> out;
    for (int i : writes(events)) {
        if (i < model.qel()->offs_sw) out.push_back(i);
    }
    return out;
}

/* A stage's entries as ranges {first, last}. */
using stage_ranges = std::vector<std::pair<int, int>>;

inline int stage_size(const stage_ranges& s) {
    int n = 0;
    for (const auto& r : s) n += r.second - r.first + 1;
    return n;
}

/* An upright frame that places the left wheels' hubs above the road,
 * inside its extent and with their spin axes across it, so that the road
 * queries of pieces 4 and 5 find their contact. */
inline void place_left_uprights(Zolmar5Model& model) {
    set_matrix_identity(model, 27232); /* rear left */
    set(model, 26821, {20.0, 0.75, 0.3});
    set_matrix_identity(model, 23945); /* front left */
    set(model, 23540, {22.7, 0.75, 0.3});
}

/* Upright rear wheels on a level road, as earlier pieces leave them: the
 * wheel frames C along the world axes, the road normal along z, and for
 * the rear-left wheel the longitudinal contact direction and road normal in
 * C that piece 4 hands to piece 5. */
inline void upright_rear_wheels(Zolmar5Model& model) {
    set_matrix_identity(model, 31177);
    set(model, 31208, {0, 0, 1});
    set_matrix_identity(model, 30465);
    set(model, 30496, {0, 0, 1});
    set(model, 30892, {0, 0, 1});
    set(model, 30909, {1, 0, 0});
    set(model, 30928, {1, 0, 0});
}

}  // namespace zolmar5_test

#endif
