/* A damped oscillator with an algebraic loop, written by hand in the form
 * of generated model code: a small model with states, one linear equation
 * block, a time event and a string, for the unit-state snapshots. Layout of
 * its variable vector (index: meaning):
 *
 *   0  k           real parameter: stiffness (4.0)
 *   1  c           real parameter: damping before the time event (0.1)
 *   2  c_after     real parameter: damping after it (0.5)
 *   3  t_event     real parameter: time of the change (0.35)
 *   4  _cs_step_size, 5 _cs_rel_tol      runtime options (0.01, 1e-6)
 *   6  _cs_solver, 7 _log_level          runtime options (0, 3)
 *   8  der(x1), 9 der(x2)   state derivatives
 *  10  x1, 11 x2            states (start 1, 0)
 *  12  force                real input
 *  13  a1, 14 a2            iteration variables of block 0:
 *                           2 a1 + a2 = x1, a1 - a2 = x2
 *  15  y = a1 + a2          algebraic
 *  16  time, 17 homotopy
 *  18  c_now                real discrete: the damping in force
 *  19  switch time >= t_event
 *  then previous values and the reserved tail.
 *
 * der(x1) = x2, der(x2) = -k x1 - c_now x2 + force + y / 100; the model
 * also propagates directional derivatives through these equations.
 * String 0 is the independent parameter "label" ("oscillator"). */
#ifndef OSCILLATOR_H
#define OSCILLATOR_H

#include "oscillator_layout.h"

extern const char oscillator_guid[];

#endif
