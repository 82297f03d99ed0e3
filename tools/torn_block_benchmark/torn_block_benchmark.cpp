/* Times one evaluation of the torn multibody block (block 0 of the
 * simulation system: write-back, 3,670 torn assignments, 22 residuals) and
 * prints it next to the number of floating-point operations written in
 * those statements.
 *
 *     torn_block_benchmark [evaluations]
 *
 * The variable vector is filled with reproducible values in [0.5, 1.5), so
 * that no denominator is zero and no warning is logged while timing. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "Zolmar5_equ/torn_block/torn_block_0_data.h"
#include "Zolmar5_torn_block.h"
#include "qel.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_try.h"

namespace {

void print_errors(qel_callbacks_t*, qel_log_category_t, qel_log_category_t, const char* message) {
    fprintf(stderr, "%s\n", message);
}

int errors_only(qel_callbacks_t*, qel_log_category_t category) { return category == logError; }

double seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    const long evaluations = argc > 1 ? atol(argv[1]) : 20000;
    if (evaluations <= 0) {
        fprintf(stderr, "usage: torn_block_benchmark [evaluations > 0]\n");
        return 2;
    }
    qel_t* qel = (qel_t*)calloc(1, sizeof(qel_t));
    qel_callbacks_t* cb = &qel->qel_callbacks;
    cb->log_options.logging_on_flag = 1;
    cb->log_options.log_level = 1;
    cb->emit_log = print_errors;
    cb->is_log_category_emitted = errors_only;
    cb->allocate_memory = calloc;
    cb->free_memory = free;
    cb->model_name = qel_get_model_identifier();
    cb->instance_name = "torn-block-benchmark";
    if (qel_new(&qel, cb) != 0) {
        fprintf(stderr, "torn_block_benchmark: the model instance could not be created\n");
        return 1;
    }
    qel_set_current(qel);
    double* z = *qel->z;
    uint64_t s = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < qel->n_z; ++i) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        z[i] = 0.5 + (double)(s >> 11) / 9007199254740992.0;
    }
    double x[torn_block_0_n], residual[torn_block_0_n_residuals];
    for (int i = 0; i < torn_block_0_n; ++i) x[i] = 0.1 * (i + 1);

    for (int i = 0; i < 100; ++i) dae_block_0(qel, x, residual, QEL_BLOCK_MODE_RESIDUAL);
    const double start = seconds();
    double checksum = 0.0;
    for (long k = 0; k < evaluations; ++k) {
        x[k % torn_block_0_n] += 1e-9;
        dae_block_0(qel, x, residual, QEL_BLOCK_MODE_RESIDUAL);
        checksum += residual[k % torn_block_0_n_residuals];
    }
    const double elapsed = seconds() - start;
    const double per_evaluation = elapsed / (double)evaluations;
    printf("torn block 0: %d torn assignments, %d residuals\n", torn_block_0_n_torn,
           torn_block_0_n_residuals);
    printf("evaluations:               %ld\n", evaluations);
    printf("time per evaluation:       %.3f us\n", 1e6 * per_evaluation);
    printf("floating-point operations: %d per evaluation\n", torn_block_0_n_operations);
    printf("rate:                      %.3f Gflop/s\n",
           (double)torn_block_0_n_operations / per_evaluation * 1e-9);
    printf("(checksum %.6g)\n", checksum);
    return 0;
}
