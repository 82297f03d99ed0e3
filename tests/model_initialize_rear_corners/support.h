/* Helpers shared by the tests of initialization pieces 6 and 7. */
#ifndef ZOLMAR5_TEST_INITIALIZE_6_7_SUPPORT_H
#define ZOLMAR5_TEST_INITIALIZE_6_7_SUPPORT_H

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

inline int piece6(qel_t* qel) { return model_ode_initialize_6(qel); }
inline int piece7(qel_t* qel) { return model_ode_initialize_7(qel); }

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

/* Texts passed to the named runtime function, in call order. */
inline std::vector<std::string> texts_of(const std::vector<zolmar5_trace::Event>& events,
                                         const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : calls(events)) {
        if (c.first == name) out.push_back(c.second);
    }
    return out;
}

/* The chassis standing on the road with its axes along the world's and at
 * rest, the rear mount point above the road, and the inputs that the
 * pieces before 6 leave for the rear wheels: orientations of the
 * rear-left linkage's bodies and wheel frame along the world axes. */
inline void place_vehicle(Zolmar5Model& model) {
    set_identity(model, 22238); /* chassis axes */
    set(model, 31842, {30.0, 0.0, 0.4});
    for (int m : {27244, 26444, 26718, 26809, 26771, 27232, 26381, 26467, 30465}) {
        set_identity(model, m);
    }
    set(model, 30453, {0, 0, 1});
    set(model, 30456, {1, 0, 0});
    set(model, 30928, {1, 0, 0});
    set(model, 30909, {1, 0, 0});
    set(model, 30496, {0, 0, 1});
    set(model, 30951, {27.3, 0.75});
    set(model, 22024, {400.0}); /* the DC voltage */
    /* The rear-left king pin's rod and second motion as piece 5 leaves
     * them: a unit cosine part and root, the rod's normal of length
     * |n_a|. */
    set(model, 26792, {1.0});
    set(model, 26789, {1.0});
    set(model, 37721, {1.0});
    set(model, 26706, {0.016600000000000004});
    set(model, 37718, {0.016600000000000004});
}

}  // namespace zolmar5_test

#endif
