/* Variable-vector indices of the oscillator test model (see oscillator.h).
 * Plain constants, usable without the runtime headers. */
#ifndef OSCILLATOR_LAYOUT_H
#define OSCILLATOR_LAYOUT_H

enum {
    OS_K = 0, OS_C = 1, OS_C_AFTER = 2, OS_T_EVENT = 3, OS_CS_STEP_SIZE = 4, OS_CS_REL_TOL = 5,
    OS_CS_SOLVER = 6, OS_LOG_LEVEL = 7, OS_DER_X1 = 8, OS_DER_X2 = 9, OS_X1 = 10, OS_X2 = 11,
    OS_FORCE = 12, OS_A1 = 13, OS_A2 = 14, OS_Y = 15, OS_TIME = 16, OS_C_NOW = 18, OS_SW_EVENT = 19,
    OS_N_Z = 32
};

/* The string parameter "label". */
enum { OS_LABEL = 0 };

#endif
