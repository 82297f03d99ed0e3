/* Entries that initialization pieces 0 and 1 write, in order, section by
 * section, as the model's sorted equations give them. */
#ifndef ZOLMAR5_TEST_EXPECTED_WRITES_0_1_H
#define ZOLMAR5_TEST_EXPECTED_WRITES_0_1_H

#include <vector>

namespace zolmar5_test {

struct WriteSection {
    const char* name;
    std::vector<int> entries;
};

std::vector<WriteSection> expected_sections_0();
std::vector<WriteSection> expected_sections_1();

}  // namespace zolmar5_test

#endif
