/* Helpers shared by the tests of the dependent-parameter pieces 2 to 5. */
#ifndef ZOLMAR5_TEST_DEPENDENT_TEST_SUPPORT_H
#define ZOLMAR5_TEST_DEPENDENT_TEST_SUPPORT_H

#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

inline uint64_t bits(double x) {
    uint64_t b;
    memcpy(&b, &x, sizeof b);
    return b;
}

inline double from_bits(uint64_t b) {
    double x;
    memcpy(&x, &b, sizeof x);
    return x;
}

/* z[first], z[first+1], ... = values */
inline void set(Zolmar5Model& model, int first, std::initializer_list<double> values) {
    for (double v : values) model.at(first++) = v;
}

inline std::vector<double> get(Zolmar5Model& model, int first, int n) {
    return std::vector<double>(model.z() + first, model.z() + first + n);
}

/* a, then b appended. */
inline std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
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

inline const char* string_value(Zolmar5Model& model, int index) {
    return model.qel()->z_t.strings.values[index];
}

}  // namespace zolmar5_test

#endif
