/* Initialization piece 8: the rear-right wheel's tyre at the start time,
 * the rear-right linkage's velocities, motor 4's limits and the first part
 * of the rear stabilizer's right linkage. */
#include <string.h>

#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "initialize_rear_right_tyre.h"

namespace zolmar5 {
namespace init89 {

namespace {

struct record_shape {
    int num_dims;
    int num_elems;
    int size[3];
};

/* The records in declaration order: what each holds, and for which call. */
constexpr record_shape kShapes[kRecords] = {
    {3, 15, {1, 5, 3}}, /* 1: elementwiseMax, result */
    {3, 15, {1, 5, 3}}, /* 2: elementwiseMax, point compressions */
    {3, 15, {1, 5, 3}}, /* 3: elementwiseMax, zeros */
    {3, 8, {1, 4, 2}},  /* 4: meanValues22, result */
    {3, 15, {1, 5, 3}}, /* 5: meanValues22, clipped compressions */
    {1, 3, {3}},        /* 6: weightedMeanValues2 (contact point), result */
    {3, 24, {3, 4, 2}}, /* 7: cell centres */
    {3, 8, {1, 4, 2}},  /* 8: cell weights */
    {1, 3, {3}},        /* 9: lowest point of the unloaded wheel */
    {3, 24, {3, 4, 2}}, /* 10: normals, result */
    {3, 45, {3, 5, 3}}, /* 11: road points under the grid */
    {1, 3, {3}},        /* 12: weightedMeanValues2 (mean normal), result */
    {3, 24, {3, 4, 2}}, /* 13: cell normals */
    {3, 8, {1, 4, 2}},  /* 14: cell weights */
    {1, 3, {3}},        /* 15: road normal */
    {2, 9, {3, 3}},     /* 16: from_nxy, result */
    {1, 3, {3}},        /* 17: x direction */
    {1, 3, {3}},        /* 18: y direction */
    {1, 0, {0}},        /* 19 to 23: ground friction's empty patch lists */
    {1, 0, {0}},
    {1, 0, {0}},
    {1, 0, {0}},
    {1, 0, {0}},
};

constexpr int stored(int k) { return kShapes[k].num_elems > 0 ? kShapes[k].num_elems : 1; }

constexpr int storage_offset(int k) { return k == 0 ? 0 : storage_offset(k - 1) + stored(k - 1); }

static_assert(storage_offset(kRecords) == kRecordStorage, "storage of the 23 records");

}  // namespace

void records_enter(piece8_arrays* a) {
    memset(a->storage, 0, sizeof a->storage);
    for (int k = 0; k < kRecords; ++k) {
        a->size[k][0] = a->size[k][1] = a->size[k][2] = 0;
        a->rec[k].size = nullptr;
        a->rec[k].num_dims = kShapes[k].num_dims;
        a->rec[k].num_elems = kShapes[k].num_elems;
        a->rec[k].num_elems_alloced = 0;
        a->rec[k].var = nullptr;
    }
}

qel_array_t* bind(piece8_arrays* a, int k) {
    const int i = k - 1;
    for (int d = 0; d < kShapes[i].num_dims; ++d) a->size[i][d] = kShapes[i].size[d];
    a->rec[i].size = a->size[i];
    a->rec[i].var = a->storage + storage_offset(i);
    return &a->rec[i];
}

}  // namespace init89
}  // namespace zolmar5

int model_ode_initialize_8(qel_t* qel) {
    using namespace zolmar5::init89;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    piece8_arrays arrays;
    records_enter(&arrays);

    rear_right_contact_patch(qel, &arrays);
    rear_right_vertical_load(qel);
    rear_right_slip_forces(qel, &arrays);
    rear_right_hub_and_motor4(qel);
    rear_right_tyre_moments(qel);
    rear_right_steer_link(qel);
    rear_stabilizer_right_rates(qel);

    qel_dynamic_function_free(&mark);
    return status;
}
