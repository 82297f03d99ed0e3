/* The vehicle's results, bit for bit. One digest covers
 *   - a short run through the FMI functions, 0 to 0.5 s in communication
 *     steps of 0.02 s with the driver's loop closed as scripts/run.sh closes
 *     it: every variable of the unit's variable vector after initialization
 *     and after every step;
 *   - a solve of the torn multibody block on the state the run ends in: the
 *     dense matrix that the sparse elimination forms, the iteration
 *     variables and the torn variables of the solution.
 * A second test forms that matrix on the same state by every path of the
 * substitution (two and four lanes at once, and lane by lane) and finds
 * them equal bit for bit.
 *
 * Work that only makes the unit faster keeps this digest. A change that
 * alters results changes it: the commit that makes the change names the
 * fault it mends and the test that shows it, and replaces kExpectedDigest
 * with the digest this test prints. */
#include <gtest/gtest.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "Zolmar5_equ/torn_block/torn_block_0_data.h"
#include "Zolmar5_model.h"
#include "fmi2_me.h"
#include "qel_block_residual.h"
#include "qel_block_solver.h"
#include "qel_linear_solver.h"
#include "qel_linear_solver_sparse.h"
#include "qel_try.h"

extern "C" {
fmi2Component fmi2Instantiate(fmi2String, fmi2Type, fmi2String, fmi2String,
                              const fmi2CallbackFunctions*, fmi2Boolean, fmi2Boolean);
void fmi2FreeInstance(fmi2Component);
fmi2Status fmi2SetupExperiment(fmi2Component, fmi2Boolean, fmi2Real, fmi2Real, fmi2Boolean,
                               fmi2Real);
fmi2Status fmi2EnterInitializationMode(fmi2Component);
fmi2Status fmi2ExitInitializationMode(fmi2Component);
fmi2Status fmi2DoStep(fmi2Component, fmi2Real, fmi2Real, fmi2Boolean);
fmi2Status fmi2GetReal(fmi2Component, const fmi2ValueReference*, size_t, fmi2Real*);
fmi2Status fmi2SetReal(fmi2Component, const fmi2ValueReference*, size_t, const fmi2Real*);
}

namespace {

/* The digest of the results as they are. Replace it only together with a
 * commit message that explains why the results changed. */
constexpr char kExpectedDigest[] = "0bee0ef9667bbc2c";

/* The first entry of the variable vector that is not a constant or a
 * parameter: the state derivatives, then the states, then everything the
 * equations compute. */
constexpr int kFirstVariable = 21921;

constexpr double kStopTime = 0.5;
constexpr double kStep = 0.02;

/* FNV-1a over the bytes of the doubles, in order. */
struct Digest {
    uint64_t h = 0xcbf29ce484222325ull;
    void add_bytes(const void* data, size_t size) {
        const unsigned char* b = (const unsigned char*)data;
        for (size_t i = 0; i < size; ++i) {
            h ^= b[i];
            h *= 0x100000001b3ull;
        }
    }
    void add(const double* v, size_t n) { add_bytes(v, n * sizeof(double)); }
    std::string hex() const {
        char text[17];
        snprintf(text, sizeof text, "%016llx", (unsigned long long)h);
        return text;
    }
};

void logger(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String, fmi2String, ...) {}
const fmi2CallbackFunctions kCallbacks = {logger, calloc, free, nullptr, nullptr};

bool ok(fmi2Status s) { return s == fmi2OK || s == fmi2Warning; }

/* As scripts/run.sh: steering takes the look-ahead command, each motor the
 * accelerator command times 75 N m less the brake command times 0.75 N m
 * acting against the spin of the motor's wheel (fully above 1 rad/s, in
 * proportion below). */
bool close_driver_loop(fmi2Component c) {
    const fmi2ValueReference commands[3] = {22359, 22361, 22360};
    const fmi2ValueReference spins[4] = {21996, 22000, 22004, 22008};
    const fmi2ValueReference inputs[5] = {22033, 22034, 22035, 22036, 22037};
    fmi2Real command[3], spin[4];
    if (!ok(fmi2GetReal(c, commands, 3, command)) || !ok(fmi2GetReal(c, spins, 4, spin))) return false;
    fmi2Real input[5] = {command[0]};
    for (int k = 0; k < 4; ++k) {
        double against = spin[k] > 0.0 ? 1.0 : spin[k] < 0.0 ? -1.0 : 0.0;
        if (fabs(spin[k]) < 1.0) against = spin[k] / 1.0;
        input[k + 1] = 75.0 * command[1] + -0.75 * command[2] * against;
    }
    return ok(fmi2SetReal(c, inputs, 5, input));
}

void add_variables(Digest* d, qel_t* qel) {
    d->add(*qel->z + kFirstVariable, (size_t)(qel->n_z - kFirstVariable));
}

int solve_torn_block(qel_t* qel) {
    volatile int status = 0;
    QEL_TRY_CALL(qel, status, status = qel_solve_block_residual(qel->dae_block_residuals[0]));
    return status;
}

/* The unit instantiated, initialized and run to kStopTime into *c, every
 * variable vector on the way into *run. */
void short_run(fmi2Component* c, Digest* run) {
    const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    *c = fmi2Instantiate("digest", fmi2CoSimulation, Zolmar5_guid, resources.c_str(), &kCallbacks,
                         fmi2False, fmi2False);
    ASSERT_NE(*c, nullptr);
    qel_t* qel = static_cast<qel_t*>(*c);
    ASSERT_TRUE(ok(fmi2SetupExperiment(*c, fmi2False, 0.0, 0.0, fmi2True, kStopTime)));
    ASSERT_TRUE(ok(fmi2EnterInitializationMode(*c)));
    ASSERT_TRUE(ok(fmi2ExitInitializationMode(*c)));
    add_variables(run, qel);
    const int steps = (int)(kStopTime / kStep + 0.5);
    for (int i = 0; i < steps; ++i) {
        const double t = i * kStep;
        ASSERT_TRUE(close_driver_loop(*c)) << "at t = " << t;
        ASSERT_TRUE(ok(fmi2DoStep(*c, t, kStep, fmi2True))) << "from t = " << t;
        add_variables(run, qel);
    }
}

TEST(ResultsDigest, ShortRunAndTornBlockSolveMatchTheStoredDigest) {
    fmi2Component c = nullptr;
    Digest run;
    short_run(&c, &run);
    if (HasFatalFailure()) {
        if (c != nullptr) fmi2FreeInstance(c);
        return;
    }
    qel_t* qel = static_cast<qel_t*>(c);

    Digest block;
    qel_set_current(qel);
    ASSERT_EQ(solve_torn_block(qel), 0);
    qel_block_solver_t* bs = qel->dae_block_residuals[0]->block_solver;
    block.add(SM_DATA_D(bs->J), (size_t)bs->n * (size_t)bs->n);
    for (int k = 0; k < torn_block_0_n; ++k) block.add(&(*qel->z)[torn_block_0_iteration[k]], 1);
    for (int p = 0; p < torn_block_0_n_torn; ++p) block.add(&(*qel->z)[torn_block_0_solved[p]], 1);
    fmi2FreeInstance(c);

    Digest both;
    both.add_bytes(&run.h, sizeof run.h);
    both.add_bytes(&block.h, sizeof block.h);
    EXPECT_EQ(both.hex(), kExpectedDigest)
        << "The results changed (run " << run.hex() << ", torn block solve " << block.hex()
        << "). A change of results must be explained in its commit message (the fault it "
           "mends and the test that shows it); then set kExpectedDigest to \""
        << both.hex() << "\".";
}

/* The torn block's matrix and M1 on the model's own data come out the same
 * bit for bit from every path of the substitution: lane by lane (the path
 * of machines without SSE2) and, where the processor has them, two lanes
 * with SSE2 and four with AVX, each on schedules of two and of four lanes. */
TEST(ResultsDigest, EverySubstitutionPathFormsTheSameTornBlockMatrix) {
    fmi2Component c = nullptr;
    Digest run;
    short_run(&c, &run);
    if (HasFatalFailure()) {
        if (c != nullptr) fmi2FreeInstance(c);
        return;
    }
    qel_t* qel = static_cast<qel_t*>(c);
    qel_set_current(qel);
    ASSERT_EQ(solve_torn_block(qel), 0);
    qel_block_solver_t* bs = qel->dae_block_residuals[0]->block_solver;
    qel_linear_solver_sparse_t* sp = static_cast<qel_linear_solver_t*>(bs->solver)->Jsp;
    ASSERT_NE(sp, nullptr);
    ASSERT_NE(sp->M1, nullptr);
    const size_t n = (size_t)bs->n * (size_t)bs->n;
    const int machine_path = sp->portable_substitution;

    auto form = [&](int width, int portable, std::vector<double>* J, std::vector<double>* M1) {
        ASSERT_EQ(qel_linear_solver_sparse_rebuild_schedule(sp, width), 0);
        sp->portable_substitution = portable;
        ASSERT_EQ(qel_linear_solver_sparse_compute_jacobian(bs), 0);
        J->assign(SM_DATA_D(bs->J), SM_DATA_D(bs->J) + n);
        M1->resize((size_t)sp->M1->nnz);
        qel_linear_solver_sparse_m1_values(sp, M1->data());
    };
    std::vector<double> J_ref, M1_ref;
    form(2, 1, &J_ref, &M1_ref);
    for (int width : {2, 4}) {
        for (int portable : {1, machine_path}) {
            SCOPED_TRACE(::testing::Message() << width << " lanes, "
                                              << (portable ? "lane by lane" : "at once"));
            std::vector<double> J, M1;
            form(width, portable, &J, &M1);
            EXPECT_EQ(memcmp(J.data(), J_ref.data(), n * sizeof(double)), 0);
            EXPECT_EQ(memcmp(M1.data(), M1_ref.data(), M1.size() * sizeof(double)), 0);
        }
    }
    sp->portable_substitution = machine_path;
    fmi2FreeInstance(c);
}

}  // namespace
