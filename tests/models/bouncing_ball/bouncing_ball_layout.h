/* Variable-vector indices of the bouncing-ball test model (see
 * bouncing_ball.h). Plain constants, usable without the runtime headers. */
#ifndef BOUNCING_BALL_LAYOUT_H
#define BOUNCING_BALL_LAYOUT_H

enum {
    BB_G = 0, BB_E = 1, BB_H0 = 2, BB_DRAG = 3, BB_CS_STEP_SIZE = 4, BB_MASS = 5, BB_RADIUS = 6,
    BB_V_IMPACT = 7, BB_LOG_LEVEL = 8, BB_CS_SOLVER = 9, BB_MAX_BOUNCES = 10,
    BB_LOG_TO_FILE = 11, BB_DER_H = 12, BB_DER_V = 13, BB_H = 14, BB_V = 15, BB_WIND = 16,
    BB_ENERGY = 17, BB_TIME = 18, BB_IN_CONTACT = 20, BB_SWITCH = 21, BB_N_Z = 30
};

#endif
