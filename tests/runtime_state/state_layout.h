/* Offsets of the fields of the oscillator's serialized unit state: the
 * mode, the instance part, the block part and the co-simulation problem. */
#ifndef QEL_TEST_STATE_LAYOUT_H
#define QEL_TEST_STATE_LAYOUT_H

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "oscillator_layout.h"
#include "serialized_fields.h"

namespace qel_test {

struct StateLayout {
    static const size_t n_z = OS_N_Z, n_v = OS_N_Z, n_states = 2, n_ivs = 2;
    size_t label_length;

    size_t mode() const { return 0; }
    size_t sizes() const { return 4; }
    size_t z() const { return 12; }
    size_t z_last() const { return z() + 8 * n_z; }
    size_t dz() const { return z_last() + 8 * n_z; }
    size_t string_offsets() const { return dz() + 8 * n_v; }
    size_t string_counts() const { return string_offsets() + 72; }
    size_t string_number() const { return string_counts() + 72; }
    size_t label() const { return string_number() + 8; }
    size_t scalars() const { return label() + 8 + label_length; }
    size_t is_initialized() const { return scalars() + 8; }
    size_t terminated() const { return scalars() + 84; }
    size_t block_count() const { return scalars() + 88; }
    size_t block_header() const { return block_count() + 4; }
    size_t block_arrays() const { return block_header() + 16; }
    size_t block_value_references() const { return block_arrays() + 64 * n_ivs; }
    size_t problem() const { return block_value_references() + 4 * n_ivs; }
    size_t next_time_event() const { return problem() + 8 * n_states + 8; }
    size_t problem_time() const { return problem() + 8 * n_states + 16; }
    size_t has_solver() const { return problem() + 8 * n_states + 24; }
    size_t solver() const { return has_solver() + 4; }
    /* The integrator's part, whose order q sets how many history vectors
     * come first: the history, the working states, then its fields. */
    size_t history() const { return solver() + 4; }
    size_t working_states(int q) const { return history() + 8 * n_states * (q + 1); }
    size_t integrator_fields(int q) const { return working_states(q) + 8 * n_states; }
    size_t newton_matrix(int q) const { return integrator_fields(q) + 572; }
    size_t pivots(int q) const {
        return newton_matrix(q) + 2 * (28 + 8 * n_states * n_states + 8 * n_states);
    }
    /* Everything up to the solver part. */
    size_t without_solver() const { return solver(); }
};

}  // namespace qel_test

#endif
