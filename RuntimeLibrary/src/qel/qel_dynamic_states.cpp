#include "qel_dynamic_states.h"

#include <stdlib.h>
#include <string.h>

int qel_dynamic_state_delete_set(qel_t* qel, int index) {
    qel_dynamic_state_set_t* set = &qel->dynamic_state_sets[index];
    free(set->variables_value_references);
    free(set->state_value_references);
    free(set->ds_state_value_references);
    free(set->ds_state_value_local_index);
    free(set->algebraic_value_references);
    free(set->ds_algebraic_value_references);
    free(set->ds_algebraic_value_local_index);
    free(set->temp_algebraic);
    free(set->coefficent_matrix);
    free(set->sub_coefficent_matrix);
    free(set->dgeqp3_work);
    free(set->dgeqp3_tau);
    free(set->dgeqp3_jpvt);
    memset(set, 0, sizeof *set);
    return 0;
}
