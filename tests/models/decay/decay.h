/* Exponential decay with a time event, written by hand in the form of
 * generated model code: a small model with a known exact solution to test
 * initialization, events and the integrators. Layout of its variable vector
 * (index: meaning):
 *
 *   0  k            real parameter: decay rate before the time event (1.0)
 *   1  x0           real parameter: start value of x (1.0)
 *   2  t_event      real parameter: time of the rate change (0.3)
 *   3  k_after      real parameter: decay rate after it (2.0)
 *   4  t_terminate  real parameter: time at which the model asks to stop (1e10)
 *   5  u_threshold  real parameter: the input level watched by a relation (1.0)
 *   6  _cs_step_size, 7 _cs_rel_tol        runtime options (0.1, 1e-6)
 *   8  _cs_solver, 9 _log_level, 10 _cs_experimental_mode   runtime options (0, 3, 0)
 *  11  flips        integer parameter: global iterations in which an event
 *                   keeps changing a discrete integer (0)
 *  12  _cs_profiling                        runtime option (0)
 *  13  der(x), 14 x                         derivative and state
 *  15  u                                    real input
 *  16  y = 2 x, 17 u_seen = u               algebraics
 *  18  time, 19 homotopy
 *  20  k_now        real discrete: the rate in force
 *  21  flip_count   integer discrete
 *  22  m            integer input
 *  23  above        boolean discrete: u > u_threshold
 *  24  b            boolean input
 *  25  switch u > u_threshold (the only event indicator)
 *  26  time switch time >= t_event, 27 time switch time >= t_terminate
 *  then previous values and the reserved tail.
 *
 * der(x) = -k_now x + u, so with u = 0 the exact solution is
 * x0 exp(-k t) up to t_event and x(t_event) exp(-k_after (t - t_event))
 * after it. */
#ifndef DECAY_H
#define DECAY_H

#include "decay_layout.h"

extern const char decay_guid[];

#endif
