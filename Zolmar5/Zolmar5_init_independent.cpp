/* Start values of Zolmar5: writes the constants, the independent parameters,
 * the start values of some algebraic variables and of the discrete booleans
 * and the non-dependent string parameters into a new instance. The values
 * themselves are the tables of Zolmar5_start_values.cpp; the three pieces
 * store them in table order:
 *   0: constants, then real parameters up to entry 4224;
 *   1: real parameters up to entry 5995 (the first ten structural ones);
 *   2: everything else, the strings, and the previous values of the
 *      discrete booleans. */
#include "Zolmar5_init_independent.h"

#include <stdlib.h>

#include "Zolmar5_start_values.h"
#include "qel_array_none.h"
#include "qel_dyn_mem.h"

namespace {

/* Last real parameter stored by pieces 0 and 1. */
const int kLastRealOfPiece0 = 4224;
const int kLastRealOfPiece1 = 5995;

bool is_real_parameter(int index) {
    return index >= N_real_ci && index < N_real_ci + N_real_cd + N_real_pi;
}

/* First row after `from` that holds a real parameter beyond last_index. */
int end_of_rows(int from, int last_index) {
    int row = from;
    while (row < Zolmar5_start_values_count) {
        int index = Zolmar5_start_values[row].index;
        if (is_real_parameter(index) && index > last_index) {
            break;
        }
        ++row;
    }
    return row;
}

void store_rows(qel_t* qel, int from, int to) {
    double* z = *qel->z;
    for (int row = from; row < to; ++row) {
        z[Zolmar5_start_values[row].index] = Zolmar5_start_values[row].value;
    }
}

/* Each string value becomes a heap copy owned by the string table; the
 * value it replaces is released first. */
void store_strings(qel_t* qel) {
    qel_string_t* values = qel->z_t.strings.values;
    for (int row = 0; row < Zolmar5_start_strings_count; ++row) {
        const zolmar5_start_string_t* s = &Zolmar5_start_strings[row];
        free(values[s->index]);
        qel_set_str(&values[s->index], s->text, NULL);
    }
}

}  // namespace

int model_init_eval_independent_start_0(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    store_rows(qel, 0, end_of_rows(0, kLastRealOfPiece0));
    qel_dynamic_function_free(&mark);
    return 0;
}

int model_init_eval_independent_start_1(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    int from = end_of_rows(0, kLastRealOfPiece0);
    store_rows(qel, from, end_of_rows(from, kLastRealOfPiece1));
    qel_dynamic_function_free(&mark);
    return 0;
}

int model_init_eval_independent_start_2(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    int from = end_of_rows(end_of_rows(0, kLastRealOfPiece0), kLastRealOfPiece1);
    int to = from;
    /* Parameters up to the boolean ones, then the strings, then the rest
     * (boolean dependent parameters, algebraic and discrete start values). */
    while (to < Zolmar5_start_values_count &&
           Zolmar5_start_values[to].index < qel->offs_boolean_pd) {
        ++to;
    }
    store_rows(qel, from, to);
    store_strings(qel);
    store_rows(qel, to, Zolmar5_start_values_count);
    double* z = *qel->z;
    for (int k = 0; k < N_boolean_d; ++k) {
        z[qel->offs_pre_boolean_d + k] = 0.0;
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

int model_init_eval_independent_globals(qel_t* qel) {
    (void)qel;
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    qel_dynamic_function_free(&mark);
    return 0;
}

int model_init_eval_independent_start(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    int status = model_init_eval_independent_start_0(qel);
    status |= model_init_eval_independent_start_1(qel);
    status |= model_init_eval_independent_start_2(qel);
    qel_dynamic_function_free(&mark);
    return status;
}

int model_init_eval_independent(qel_t* qel) {
    model_init_eval_independent_globals(qel);
    model_init_eval_independent_start(qel);
    return 0;
}
