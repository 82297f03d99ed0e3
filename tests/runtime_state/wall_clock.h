/* Wall-clock time for the vehicle tests that bound how long a case may
 * take, and how much longer a sanitizer build is allowed; the processor
 * time of this process for those that compare one run's cost with
 * another's. */
#ifndef QEL_TEST_WALL_CLOCK_H
#define QEL_TEST_WALL_CLOCK_H

#include <time.h>

namespace qel_test {

/* A sanitizer build runs about eight times slower. */
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kSlowdown = 8.0;
#else
inline constexpr double kSlowdown = 1.0;
#endif

inline double seconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + 1e-9 * ts.tv_nsec;
}

/* What this process has computed so far, in seconds: unlike the wall
 * clock it leaves out the time other programs had the processor. */
inline double processor_seconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + 1e-9 * ts.tv_nsec;
}

}  // namespace qel_test

#endif
