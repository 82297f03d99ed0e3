/* Helpers shared by the tests of initialization pieces 4 and 5. */
#ifndef ZOLMAR5_TEST_INITIALIZE_4_5_SUPPORT_H
#define ZOLMAR5_TEST_INITIALIZE_4_5_SUPPORT_H

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

inline int piece4(qel_t* qel) { return model_ode_initialize_4(qel); }
inline int piece5(qel_t* qel) { return model_ode_initialize_5(qel); }
inline int pieces4and5(qel_t* qel) {
    return model_ode_initialize_4(qel) | model_ode_initialize_5(qel);
}

inline uint64_t bits(double x) {
    uint64_t b;
    memcpy(&b, &x, sizeof b);
    return b;
}

/* z[first], z[first+1], ... = values */
inline void set(Zolmar5Model& model, int first, std::initializer_list<double> values) {
    for (double v : values) model.at(first++) = v;
}

inline void set_identity(Zolmar5Model& model, int first) {
    set(model, first, {1, 0, 0, 0, 1, 0, 0, 0, 1});
}

/* The parameters evaluated and the chassis standing level at x = 25 m on
 * the road, at rest, while the instance initializes: the rear-left wheel's
 * hub then lies over the road and its road queries find their contact. */
inline void standing_chassis(Zolmar5Model& model) {
    set_identity(model, 22238);          /* chassis orientation */
    set(model, 22165, {25.0, 0.0, 0.0}); /* body frame point of the rear mount */
    model.qel()->atInitial = 1.0;
    model.qel()->atEvent = 0.0;
}

inline bool algebraic(const qel_t* qel, int i) {
    return i >= qel->offs_real_w && i < qel->offs_real_w + qel->n_real_w;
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

/* Texts of all checked calls that contain needle, in call order. */
inline std::vector<std::string> texts_with(const std::vector<zolmar5_trace::Event>& events,
                                           const std::string& needle) {
    std::vector<std::string> out;
    for (const auto& c : calls(events)) {
        if (c.second.find(needle) != std::string::npos) out.push_back(c.second);
    }
    return out;
}

}  // namespace zolmar5_test

#endif
