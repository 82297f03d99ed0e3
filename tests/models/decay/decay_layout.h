/* Variable-vector indices of the decay test model (see decay.h). Plain
 * constants, usable without the runtime headers. */
#ifndef DECAY_LAYOUT_H
#define DECAY_LAYOUT_H

enum {
    DC_K = 0, DC_X0 = 1, DC_T_EVENT = 2, DC_K_AFTER = 3, DC_T_TERMINATE = 4, DC_U_THRESHOLD = 5,
    DC_CS_STEP_SIZE = 6, DC_CS_REL_TOL = 7, DC_CS_SOLVER = 8, DC_LOG_LEVEL = 9,
    DC_CS_EXPERIMENTAL_MODE = 10, DC_FLIPS = 11, DC_CS_PROFILING = 12, DC_DER_X = 13, DC_X = 14,
    DC_U = 15, DC_Y = 16, DC_U_SEEN = 17, DC_TIME = 18, DC_K_NOW = 20, DC_FLIP_COUNT = 21,
    DC_M = 22, DC_ABOVE = 23, DC_B = 24, DC_SW_ABOVE = 25, DC_SW_EVENT = 26, DC_SW_TERMINATE = 27
};

#endif
