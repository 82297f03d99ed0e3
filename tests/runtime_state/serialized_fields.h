/* Reading and writing one field of a serialized unit state, for tests that
 * look into it or damage it. */
#ifndef QEL_TEST_SERIALIZED_FIELDS_H
#define QEL_TEST_SERIALIZED_FIELDS_H

#include <string.h>

#include <vector>

namespace qel_test {

template <typename T>
T field(const std::vector<char>& bytes, size_t offset) {
    T value;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T>
void set_field(std::vector<char>& bytes, size_t offset, T value) {
    memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace qel_test

#endif
