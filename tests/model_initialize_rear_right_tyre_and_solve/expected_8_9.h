/* What initialization pieces 8 and 9 write and which checked operations
 * they call, in order (expected_8_9.cpp). */
#ifndef ZOLMAR5_TEST_EXPECTED_8_9_H
#define ZOLMAR5_TEST_EXPECTED_8_9_H

#include <stddef.h>

namespace zolmar5_test {
namespace i810 {

/* The entries first, first + 1, ..., first + count - 1, in that order. */
struct Run {
    int first, count;
};
struct Call {
    const char* function;
    const char* text;
};

extern const Run kPiece8Writes[];
extern const size_t kPiece8WritesCount;
extern const Run kPiece9Writes[];
extern const size_t kPiece9WritesCount;
extern const Call kPiece8Calls[];
extern const size_t kPiece8CallsCount;
extern const Call kPiece9Calls[];
extern const size_t kPiece9CallsCount;

}  // namespace i810
}  // namespace zolmar5_test

#endif
