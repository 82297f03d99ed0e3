/* Derivative piece 2: the rear-right linkage's rates and the rear-right
 * wheel's road contact, up to the cell centres of its deformed tread grid
 * that the tyre forces of piece 3 use. */
#include <string.h>

#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "derivatives_rear_right_rates_and_contact.h"

namespace {

/* Dimensions and element counts of the piece's array records, in the
 * order of derivatives_2_arrays_t's records. */
constexpr int kDims[zolmar5::derivatives_2_arrays_t::kCount] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3};
constexpr int kElems[zolmar5::derivatives_2_arrays_t::kCount] = {3, 3, 3, 3, 3, 3, 3, 3, 9, 45, 24};

}  // namespace

int model_ode_derivatives_2(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    /* Every result array starts from zeros, so nothing of an earlier
     * evaluation can be left in it. */
    zolmar5::derivatives_2_arrays_t arrays;
    memset(&arrays, 0, sizeof arrays);
    for (int i = 0; i < zolmar5::derivatives_2_arrays_t::kCount; ++i) {
        arrays.record[i].size = NULL;
        arrays.record[i].var = NULL;
        arrays.record[i].num_dims = kDims[i];
        arrays.record[i].num_elems = kElems[i];
        arrays.record[i].num_elems_alloced = 0;
    }
    zolmar5::derivatives_2_rear_right_linkage(qel);
    zolmar5::derivatives_2_rear_right_wheel(qel, &arrays);
    qel_dynamic_function_free(&mark);
    return status;
}
