/* Where the parts of the vehicle's serialized state lie, for tests that
 * damage one value of it. */
#ifndef QEL_TEST_VEHICLE_STATE_LAYOUT_H
#define QEL_TEST_VEHICLE_STATE_LAYOUT_H

#include <stdint.h>
#include <vector>

#include "serialized_fields.h"
#include "zolmar5_entries.h"

namespace qel_test {

struct VehicleStateLayout {
    explicit VehicleStateLayout(const std::vector<char>& b) {
        const int states = zolmar5_entries::kStates;
        const int n_z = field<int32_t>(b, 4);
        const int n_v = field<int32_t>(b, 8);
        z = 12;
        z_last = z + 8 * (size_t)n_z;
        size_t at = z_last + 8 * (size_t)n_z + 8 * (size_t)n_v + 144;
        const uint64_t strings = field<uint64_t>(b, at);
        at += 8;
        for (uint64_t i = 0; i < strings; ++i) at += 8 + field<uint64_t>(b, at);
        scalars = at;
        at += 88;
        const int blocks = field<int32_t>(b, at);
        at += 4;
        first_block = at;
        for (int i = 0; i < blocks; ++i) at += 16 + 68 * (size_t)field<int32_t>(b, at + 8);
        problem = at;
        solver = problem + 8 * states + 28;
        q = field<int32_t>(b, solver);
        working_states = solver + 4 + 8 * states * (size_t)(q + 1);
        fields = working_states + 8 * states;
    }
    size_t variable(int index) const { return z + 8 * (size_t)index; }
    /* Entry `k` of column `j` of the integrator's history (column 0: the
     * states it saved, column j: h^j / j! times their j-th derivatives). */
    size_t history(int j, int k) const {
        return solver + 4 + 8 * ((size_t)j * zolmar5_entries::kStates + (size_t)k);
    }
    size_t z, z_last, scalars, first_block, problem, solver, working_states, fields;
    int q;
};

}  // namespace qel_test

#endif
