/* Helpers shared by the tests of initialization pieces 8, 9 and 10. */
#ifndef ZOLMAR5_TEST_INITIALIZE_8_10_SUPPORT_H
#define ZOLMAR5_TEST_INITIALIZE_8_10_SUPPORT_H

#include <initializer_list>

#include "zolmar5_model.h"

namespace zolmar5_test {

/* z[first], z[first+1], ... = values */
inline void set(Zolmar5Model& model, int first, std::initializer_list<double> values) {
    for (double v : values) model.at(first++) = v;
}
inline void set_identity(Zolmar5Model& model, int first) { set(model, first, {1, 0, 0, 0, 1, 0, 0, 0, 1}); }

}  // namespace zolmar5_test

#endif
