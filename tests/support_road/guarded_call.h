/* Runs test code the way the runtime runs model code: under a try point of
 * an instance, so that a Modelica error returns here. The body must hold
 * nothing that needs destruction when the error leaves it. */
#ifndef ROAD_GUARDED_CALL_H
#define ROAD_GUARDED_CALL_H

#include "qel_try.h"

namespace road_test {

/* 0 when the body ran to its end, -1 when an error left it. */
template <typename Body>
int guardedCall(qel_t* qel, Body&& body) {
    volatile int result = 0;
    QEL_TRY_CALL(qel, result, body());
    return result;
}

}  // namespace road_test

#endif
