/* A model without states, written by hand in the form of generated model
 * code, for the no-state integrator. Layout of its variable vector (index:
 * meaning):
 *
 *   0  t_cross      real parameter: the time watched by the relation (0.5)
 *   1  _cs_solver, 2 _log_level          runtime options (0, 3)
 *   3  u            real input
 *   4  y = 3 u + time                    algebraic
 *   5  time, 6 homotopy
 *   7  late         boolean discrete: time > t_cross, updated at events
 *   8  switch time > t_cross (the only event indicator, a state relation)
 *   then previous values and the reserved tail. */
#ifndef STATELESS_H
#define STATELESS_H

enum {
    SL_T_CROSS = 0, SL_CS_SOLVER = 1, SL_LOG_LEVEL = 2, SL_U = 3, SL_Y = 4, SL_TIME = 5,
    SL_LATE = 7, SL_SWITCH = 8
};

extern const char stateless_guid[];

#endif
