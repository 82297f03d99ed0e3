/* A ball falling under gravity with a bounce, written by hand in the form
 * of generated model code: a small model to test the runtime without the
 * vehicle. Layout of its variable vector (index: meaning):
 *
 *   0  g        real constant (9.81)
 *   1  e        real parameter: coefficient of restitution (0.8)
 *   2  h0       real parameter: start height (1.0)
 *   3  drag     real parameter: drag factor applied to the input (0.0)
 *   4  _cs_step_size   runtime option (0.001)
 *   5  mass     real final parameter (0.5)
 *   6  radius   real evaluated parameter (0.1)
 *   7  v_impact real dependent parameter: sqrt(2 g h0)
 *   8  _log_level      integer parameter (3)
 *   9  _cs_solver      integer parameter (0)
 *  10  max_bounces     integer structural parameter (100)
 *  11  _runtime_log_to_file  boolean parameter (false)
 *  12  der(h), 13 der(v)        state derivatives
 *  14  h, 15 v                  states
 *  16  wind                     real input
 *  17  energy                   algebraic, the model's output
 *  18  time, 19 homotopy
 *  20  in_contact               boolean discrete
 *  21  switch h <= 0
 *
 * At an event where the ball reaches the ground (the switch turns on) the
 * velocity is reinitialized to -e * pre(v): the bounce.
 *  then previous values and the reserved tail.
 *
 * Strings: 0 the model's name (constant), 1 the ball's colour (parameter).
 * One external object: a counter standing for a table or road object. */
#ifndef BOUNCING_BALL_H
#define BOUNCING_BALL_H

#include "qel.h"

extern const char bouncing_ball_guid[];

#include "bouncing_ball_layout.h"

/* How many external objects are alive in this process (for tests). */
extern int bouncing_ball_live_objects;

/* When set, the start values fail to evaluate (for tests of failed
 * instantiations and resets). */
extern int bouncing_ball_fail_start_values;

#endif
