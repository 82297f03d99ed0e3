/* The saved state of the CVODE integrator: its history, step control and
 * linear-solver data as far as CVODE's public interface reports them, and
 * their serialized layout.
 *
 * Restoring cannot write CVODE's private memory; it re-initializes CVODE at
 * the point the integrator had last returned, with the saved next step as
 * its first step. */
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "qel_ode_cvode.h"
#include "qel_ode_integrators.h"

namespace {

/* The matrix type recorded in a saved matrix header: dense. */
constexpr int kDenseMatrixType = 1;
/* Fixed part of the serialized record: everything but the history
 * vectors, y_work, the two matrices and the pivots. */
constexpr size_t kFixedBytes = 632;

// Cursor that appends values to a byte buffer and moves p past them. It copies with memcpy because
// the layout has no padding: the leading 4-byte cv_q already puts the first history double at
// offset 4, where a direct double store would be misaligned. Values keep the machine's own byte
// order, and the buffer must have been sized beforehand, since p advances without a bound.
struct Writer {
    qel_byte_t* p;
    void i32(int v) {
        memcpy(p, &v, 4);
        p += 4;
    }
    void f64(double v) {
        memcpy(p, &v, 8);
        p += 8;
    }
    void f64s(const double* v, size_t n) {
        memcpy(p, v, 8 * n);
        p += 8 * n;
    }
};

// Counterpart of Writer: each call must ask for the same type and count, in the same sequence, as
// the call that wrote the bytes. Nothing in the stream marks a field, so one call too many or too
// few shifts every later value.
struct Reader {
    const qel_byte_t* p;
    int i32() {
        int v;
        memcpy(&v, p, 4);
        p += 4;
        return v;
    }
    double f64() {
        double v;
        memcpy(&v, p, 8);
        p += 8;
        return v;
    }
    void f64s(double* v, size_t n) {
        memcpy(v, p, 8 * n);
        p += 8 * n;
    }
};

// The number of states d, taken from the working vector. It sizes every array of the saved record,
// so a record fits only integrators with the same number of states.
int length_of(const qel_ode_cvode_t* cvode) { return (int)N_VGetLength(cvode->y_work); }

// Prepares a zeroed d x d matrix with a header that describes it as dense, the band fields mu, ml
// and s_mu being 0. Returns false when the allocation fails; the data pointer is then NULL, which
// the release function accepts.
bool init_matrix(qel_save_dense_matrix_t* m, int d) {
    m->type = kDenseMatrixType;
    m->M = m->N = m->ldim = d;
    m->mu = m->ml = m->s_mu = 0;
    m->data = (double*)calloc((size_t)d * (size_t)d, sizeof(double));
    return m->data != NULL;
}

// Writes 7 header ints, then d * d + d doubles. For d = 2 and the data 1 2 3 4 (columns 1 2 and 3
// 4) the doubles written are 1 2 3 4 1 2. The counts come from d, not from the header fields.
void write_matrix(Writer& w, const qel_save_dense_matrix_t& m, int d) {
    w.i32(m.type);
    w.i32(m.M);
    w.i32(m.N);
    w.i32(m.ldim);
    w.i32(m.mu);
    w.i32(m.ml);
    w.i32(m.s_mu);
    w.f64s(m.data, (size_t)d * (size_t)d);
    /* The layout repeats the first column after the data. */
    w.f64s(m.data, (size_t)d);
}

// Reads what write_matrix wrote. The header is stored as found and does not influence how much is
// read; qel_check_ode_cvode_state compares it with d afterwards.
void read_matrix(Reader& r, qel_save_dense_matrix_t* m, int d) {
    m->type = r.i32();
    m->M = r.i32();
    m->N = r.i32();
    m->ldim = r.i32();
    m->mu = r.i32();
    m->ml = r.i32();
    m->s_mu = r.i32();
    r.f64s(m->data, (size_t)d * (size_t)d);
    // Consumes the repeated first column by reading it over the first d entries. Dropping this
    // read would leave the cursor 8 * d bytes short for everything that follows.
    r.f64s(m->data, (size_t)d);
}

/* The solver whose user data CVODE holds, for the point last returned. */
qel_ode_solver_t* solver_of(const qel_ode_cvode_t* cvode) {
    // Stays NULL when CVODE has no user data to report, so callers have to test the result.
    void* user_data = NULL;
    CVodeGetUserData(cvode->cvode_mem, &user_data);
    return (qel_ode_solver_t*)user_data;
}

}  // namespace

// Allocates an empty record sized for the integrator's number of states; qel_get_ode_cvode_state
// or the deserializer fills it later. The caller owns the result and releases it with
// qel_free_ode_cvode_state. Returns NULL when any allocation fails.
void* qel_new_ode_cvode_state(void* integrator) {
    const qel_ode_cvode_t* cvode = (const qel_ode_cvode_t*)integrator;
    const int d = length_of(cvode);
    // The zeroing matters twice: fields that are never filled read as 0, and pointers not yet
    // allocated are NULL, so a half-built record can be released.
    qel_save_ode_cvode_t* saved = (qel_save_ode_cvode_t*)calloc(1, sizeof *saved);
    if (saved == NULL) {
        return NULL;
    }
    saved->d = d;
    bool ok = (saved->y_work = (double*)calloc((size_t)d, sizeof(double))) != NULL;
    // All 13 history vectors are allocated whatever the current order, so one record can take a
    // state of another order later without reallocating. The loop stops at the first failure
    // through ok.
    for (int j = 0; j < QEL_CVODE_HISTORY && ok; ++j) {
        ok = (saved->cv_zn[j] = (double*)calloc((size_t)d, sizeof(double))) != NULL;
    }
    qel_save_ode_cvode_jacobian_t* jac = NULL;
    if (ok) {
        jac = (qel_save_ode_cvode_jacobian_t*)calloc(1, sizeof *jac);
        saved->cv_lmem = jac;
        ok = jac != NULL;
    }
    if (ok) {
        jac->d_n = d;
        ok = init_matrix(&jac->d_M, d) && init_matrix(&jac->d_savedJ, d) &&
             (jac->d_lpivots = (int*)calloc((size_t)d, sizeof(int))) != NULL;
    }
    if (!ok) {
        // Releases whatever was allocated before the failure; the remaining pointers are still
        // NULL.
        qel_free_ode_cvode_state(saved);
        return NULL;
    }
    return saved;
}

// Accepts NULL and partly built records. The matrix data and pivots hang off cv_lmem, so they have
// to go before cv_lmem itself, and cv_lmem before the record.
void qel_free_ode_cvode_state(void* state) {
    qel_save_ode_cvode_t* saved = (qel_save_ode_cvode_t*)state;
    if (saved == NULL) {
        return;
    }
    free(saved->y_work);
    for (int j = 0; j < QEL_CVODE_HISTORY; ++j) {
        free(saved->cv_zn[j]);
    }
    if (saved->cv_lmem != NULL) {
        free(saved->cv_lmem->d_M.data);
        free(saved->cv_lmem->d_savedJ.data);
        free(saved->cv_lmem->d_lpivots);
        free(saved->cv_lmem);
    }
    free(saved);
}

// Fills the record from the live integrator without changing its solution. The record must come
// from qel_new_ode_cvode_state for an integrator with the same number of states, because the
// copies below are sized by the record's d. Returns -1 only for a NULL record.
int qel_get_ode_cvode_state(void* integrator, void* state) {
    qel_save_ode_cvode_t* saved = (qel_save_ode_cvode_t*)state;
    if (saved == NULL) {
        return -1;
    }
    const qel_ode_cvode_t* cvode = (const qel_ode_cvode_t*)integrator;
    void* mem = cvode->cvode_mem;
    const int d = saved->d;
    long nst = 0, nfe = 0, nsetups = 0, netf = 0, nni = 0, ncfn = 0, nge = 0;
    long nje = 0, nfeDQ = 0, last_flag = 0;
    int qu = 0, next_q = 0;
    realtype hin = 0, hu = 0, next_h = 0, tn = 0, tolsf = 0;
    CVodeGetIntegratorStats(mem, &nst, &nfe, &nsetups, &netf, &qu, &next_q, &hin, &hu, &next_h, &tn);
    CVodeGetNonlinSolvStats(mem, &nni, &ncfn);
    CVodeGetNumGEvals(mem, &nge);
    CVodeGetTolScaleFactor(mem, &tolsf);
    CVodeGetNumJacEvals(mem, &nje);
    CVodeGetNumLinRhsEvals(mem, &nfeDQ);
    CVodeGetLastLinFlag(mem, &last_flag);

    /* Until the first step the history holds the start value only. */
    const int q = nst > 0 ? qu : 0;
    // cv_q decides how many history vectors are computed here, counted in the size and written to
    // the stream, namely cv_q + 1. Vectors above that order are left as they were and are not
    // serialized.
    saved->cv_q = q;
    saved->cv_qprime = next_q;
    saved->cv_next_q = next_q;
    saved->cv_qu = qu;
    saved->cv_L = q + 1;
    saved->cv_hin = hin;
    saved->cv_h = hu;
    saved->cv_hu = hu;
    saved->cv_h0u = hin;
    saved->cv_hprime = next_h;
    saved->cv_next_h = next_h;
    // Ratio of the next step to the last one: a last step of 0.1 and a next step of 0.15 give 1.5.
    // Before the first step the last step is 0, and 1.0 avoids dividing by it.
    saved->cv_eta = hu != 0 ? next_h / hu : 1.0;
    saved->cv_hscale = hu;
    saved->cv_tn = tn;
    saved->cv_tolsf = tolsf;
    saved->cv_nst = (int)nst;
    saved->cv_nfe = (int)nfe;
    saved->cv_ncfn = (int)ncfn;
    saved->cv_netf = (int)netf;
    saved->cv_nni = (int)nni;
    saved->cv_nsetups = (int)nsetups;
    saved->cv_nge = (int)nge;
    saved->cv_qmax_alloc = 5;

    /* The history in Nordsieck form: zn[j] = h^j y^(j)(tn) / j!. */
    N_Vector dky = N_VMake_Serial(d, saved->cv_zn[0], cvode->context);
    // Running factor h^j / j!, updated at the end of each pass instead of using powers and
    // factorials. With a last step of 0.1 it is 1 for j = 0, 0.1 for j = 1 and 0.1 * 0.1 / 2 =
    // 0.005 for j = 2.
    double scale = 1.0;
    for (int j = 0; j <= q && dky != NULL; ++j) {
        // Points the one wrapper vector at the next history array, so CVodeGetDky writes straight
        // into the record without a temporary copy.
        N_VSetArrayPointer(saved->cv_zn[j], dky);
        if (nst > 0) {
            // CVODE can evaluate derivatives at tn only up to the order last used. The loop bound
            // q equals that order here, so j stays within what CVODE accepts.
            CVodeGetDky(mem, tn, j, dky);
        } else {
            // Without a completed step there is no interpolant to ask, so the start value is
            // copied. This runs only for j = 0, as q is 0 then.
            memcpy(saved->cv_zn[j], N_VGetArrayPointer(cvode->y_work), (size_t)d * sizeof(double));
        }
        for (int i = 0; i < d; ++i) {
            saved->cv_zn[j][i] *= scale;
        }
        scale *= hu / (j + 1);
    }
    if (dky != NULL) {
        // Frees the wrapper only: a vector made by N_VMake_Serial does not own its data, so the
        // history arrays stay with the record.
        N_VDestroy_Serial(dky);
    }
    memcpy(saved->y_work, N_VGetArrayPointer(cvode->y_work), (size_t)d * sizeof(double));
    const qel_ode_solver_t* solver = solver_of(cvode);
    // The time that belongs to y_work, and the one a restore starts from. It may differ from
    // cv_tn, because CVODE can step internally past the time it returns and interpolate back.
    // Without a solver to ask, tn stands in.
    saved->cv_tretlast = solver != NULL ? solver->ode_problem->time : tn;

    qel_save_ode_cvode_jacobian_t* jac = saved->cv_lmem;
    jac->d_nje = (int)nje;
    jac->d_nfeDQ = (int)nfeDQ;
    jac->d_last_flag = (int)last_flag;
    // Set as a constant, not queried from CVODE. d_savedJ is not touched in this function either
    // and keeps its earlier content, zeros in a new record.
    jac->d_jacDQ = 1;
    // One block copy is enough because a dense SUNDIALS matrix stores its columns contiguously,
    // the same arrangement as the record's data.
    memcpy(jac->d_M.data, SUNDenseMatrix_Data(cvode->matrix), (size_t)d * (size_t)d * sizeof(double));
    /* The linear solver fills its pivots at its first factorization;
     * before that they hold whatever its allocation held. */
    const sunindextype* pivots =
        ((SUNLinearSolverContent_Dense)cvode->linear_solver->content)->pivots;
    for (int i = 0; i < jac->d_n; ++i) {
        // The number of linear solver setups tells whether a factorization has been attempted.
        // Until then 0 is stored, which keeps the saved record reproducible and within the pivot
        // range that the check accepts.
        jac->d_lpivots[i] = nsetups > 0 ? (int)pivots[i] : 0;
    }
    return 0;
}

// Uses just three saved values: y_work, cv_tretlast and cv_next_h. The history, counters and
// matrices are not handed to CVODE, which therefore builds its history anew from order 1. Returns
// -1 for a NULL record or when CVODE refuses to re-initialize. The record must have the
// integrator's number of states.
int qel_set_ode_cvode_state(void* integrator, void* state) {
    const qel_save_ode_cvode_t* saved = (const qel_save_ode_cvode_t*)state;
    if (saved == NULL) {
        return -1;
    }
    qel_ode_cvode_t* cvode = (qel_ode_cvode_t*)integrator;
    const int d = length_of(cvode);
    memcpy(N_VGetArrayPointer(cvode->y_work), saved->y_work, (size_t)d * sizeof(double));
    // y_work has to be overwritten before this call, since CVODE takes its new start value from
    // it. By then the integrator's old working state is gone, even if the call fails.
    if (CVodeReInit(cvode->cvode_mem, saved->cv_tretlast, cvode->y_work) < 0) {
        return -1;
    }
    /* The next step of the saved run becomes the first step of the
     * restarted one; later restarts estimate their own. */
    const double h = saved->cv_next_h;
    // A record saved before the first step may hold 0 here. No first step is set in that case, and
    // the flag is left alone.
    if (isfinite(h) && h > 0) {
        CVodeSetInitStep(cvode->cvode_mem, h);
        cvode->first_step_set = 1;
    }
    return 0;
}

// Adds the serialized length to *size instead of replacing it, so a caller can accumulate several
// parts. The length depends on cv_q, so the record must be filled first. For d = 2 and cv_q = 1 it
// adds 632 + 32 for the history + 112 for y_work and both matrices with their repeated columns + 8
// for the pivots = 784 bytes.
int qel_get_ode_cvode_state_size(void* integrator, void* state, size_t* size) {
    const qel_save_ode_cvode_t* saved = (const qel_save_ode_cvode_t*)state;
    if (saved == NULL) {
        return -1;
    }
    (void)integrator;
    const size_t d = (size_t)saved->d;
    const size_t q = (size_t)saved->cv_q;
    *size += kFixedBytes + 8 * d * (q + 1) + 8 * (2 * d * d + 3 * d) + 4 * (size_t)saved->cv_lmem->d_n;
    return 0;
}

// Writes the record in its fixed order and returns the position after the last byte. The order of
// the statements and of the lists is the format: a change here needs the same change in the
// deserializer, and kFixedBytes must follow any added or removed field. The number of states is
// not written, so the reader has to know it already.
qel_byte_t* qel_get_serialized_ode_cvode_state(void* integrator, void* state, qel_byte_t* out) {
    (void)integrator;
    const qel_save_ode_cvode_t* s = (const qel_save_ode_cvode_t*)state;
    const int d = s->d;
    Writer w{out};
    // Comes first because the reader needs it to know how many history vectors follow.
    w.i32(s->cv_q);
    for (int j = 0; j <= s->cv_q; ++j) {
        w.f64s(s->cv_zn[j], (size_t)d);
    }
    w.f64s(s->y_work, (size_t)d);
    for (int v : {s->cv_qprime, s->cv_next_q, s->cv_qwait, s->cv_L}) w.i32(v);
    for (double v : {s->cv_hin, s->cv_h, s->cv_hprime, s->cv_next_h, s->cv_eta, s->cv_hscale,
                     s->cv_tn, s->cv_tretlast}) {
        w.f64(v);
    }
    w.f64s(s->cv_tau, 14);
    w.f64s(s->cv_tq, 6);
    w.f64s(s->cv_l, 13);
    for (double v : {s->cv_rl1, s->cv_gamma, s->cv_gammap, s->cv_gamrat, s->cv_crate, s->cv_acnrm,
                     s->cv_nlscoef}) {
        w.f64(v);
    }
    for (int v : {s->cv_mnewt, s->cv_nst, s->cv_nfe, s->cv_ncfn, s->cv_netf, s->cv_nni,
                  s->cv_nsetups, s->cv_nhnil}) {
        w.i32(v);
    }
    for (double v : {s->cv_etaqm1, s->cv_etaq, s->cv_etaqp1}) w.f64(v);
    w.i32(s->cv_qu);
    w.i32(s->cv_nstlp);
    for (double v : {s->cv_h0u, s->cv_hu, s->cv_saved_tq5}) w.f64(v);
    w.i32(s->cv_jcur);
    w.f64(s->cv_tolsf);
    for (int v : {s->cv_qmax_alloc, s->cv_indx_acor, s->cv_irfnd}) w.i32(v);
    w.f64(s->cv_ttol);
    w.i32(s->cv_taskc);
    for (double v : {s->cv_tlo, s->cv_thi, s->cv_trout}) w.f64(v);
    // cv_nge comes after cv_trout in the stream although the record declares it earlier; the
    // deserializer reads it at the same place.
    w.i32(s->cv_nge);
    const qel_save_ode_cvode_jacobian_t* jac = s->cv_lmem;
    for (int v : {jac->d_nstlj, jac->d_nje, jac->d_nfeDQ, jac->d_last_flag, jac->d_jacDQ}) w.i32(v);
    write_matrix(w, jac->d_M, d);
    write_matrix(w, jac->d_savedJ, d);
    for (int i = 0; i < jac->d_n; ++i) {
        w.i32(jac->d_lpivots[i]);
    }
    return w.p;
}

// Mirror of the serializer: fills an allocated record and returns the position after the last byte
// read. The record's own d and d_n set the array lengths, so the stream must come from a model
// with the same number of states. Only the order is checked here; the values are judged by
// qel_check_ode_cvode_state.
const qel_byte_t* qel_get_deserialized_ode_cvode_state(void* integrator, void* state,
                                                       const qel_byte_t* in) {
    (void)integrator;
    qel_save_ode_cvode_t* s = (qel_save_ode_cvode_t*)state;
    const int d = s->d;
    Reader r{in};
    const int q = r.i32();
    /* The stream decides how many history vectors follow; more than the
     * record holds would write past it. */
    if (q < 0 || q >= QEL_CVODE_HISTORY) {
        // Nothing has been stored yet at this point, so the record keeps its previous content. The
        // bound protects memory only: an order of 7 passes here and is refused by the later check,
        // whose limit is 5.
        return NULL;
    }
    s->cv_q = q;
    for (int j = 0; j <= q; ++j) {
        r.f64s(s->cv_zn[j], (size_t)d);
    }
    r.f64s(s->y_work, (size_t)d);
    // The lists hold addresses, so each value read lands directly in its field, in list order.
    for (int* v : {&s->cv_qprime, &s->cv_next_q, &s->cv_qwait, &s->cv_L}) *v = r.i32();
    for (double* v : {&s->cv_hin, &s->cv_h, &s->cv_hprime, &s->cv_next_h, &s->cv_eta, &s->cv_hscale,
                      &s->cv_tn, &s->cv_tretlast}) {
        *v = r.f64();
    }
    r.f64s(s->cv_tau, 14);
    r.f64s(s->cv_tq, 6);
    r.f64s(s->cv_l, 13);
    for (double* v : {&s->cv_rl1, &s->cv_gamma, &s->cv_gammap, &s->cv_gamrat, &s->cv_crate,
                      &s->cv_acnrm, &s->cv_nlscoef}) {
        *v = r.f64();
    }
    for (int* v : {&s->cv_mnewt, &s->cv_nst, &s->cv_nfe, &s->cv_ncfn, &s->cv_netf, &s->cv_nni,
                   &s->cv_nsetups, &s->cv_nhnil}) {
        *v = r.i32();
    }
    for (double* v : {&s->cv_etaqm1, &s->cv_etaq, &s->cv_etaqp1}) *v = r.f64();
    s->cv_qu = r.i32();
    s->cv_nstlp = r.i32();
    for (double* v : {&s->cv_h0u, &s->cv_hu, &s->cv_saved_tq5}) *v = r.f64();
    s->cv_jcur = r.i32();
    s->cv_tolsf = r.f64();
    for (int* v : {&s->cv_qmax_alloc, &s->cv_indx_acor, &s->cv_irfnd}) *v = r.i32();
    s->cv_ttol = r.f64();
    s->cv_taskc = r.i32();
    for (double* v : {&s->cv_tlo, &s->cv_thi, &s->cv_trout}) *v = r.f64();
    s->cv_nge = r.i32();
    qel_save_ode_cvode_jacobian_t* jac = s->cv_lmem;
    for (int* v : {&jac->d_nstlj, &jac->d_nje, &jac->d_nfeDQ, &jac->d_last_flag, &jac->d_jacDQ}) {
        *v = r.i32();
    }
    read_matrix(r, &jac->d_M, d);
    read_matrix(r, &jac->d_savedJ, d);
    for (int i = 0; i < jac->d_n; ++i) {
        jac->d_lpivots[i] = r.i32();
    }
    return r.p;
}

namespace {

/* Largest order of CVODE's BDF method; its history holds order + 1
 * vectors. */
constexpr int kMaxOrder = 5;

const char kNode[] = "DeserializeState";

// Stops at the first NaN or infinity and logs its index, so a damaged array gives one message, not
// one per entry.
bool all_finite(qel_log_t* log, const char* field, const double* v, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (!isfinite(v[i])) {
            qel_log_node(log, logError, kNode,
                         "The serialized integrator state holds a value that is not finite: "
                         "<field: %s> <index: %d> <value: %g>.",
                         field, (int)i, v[i]);
            return false;
        }
    }
    return true;
}

// Both bounds are inclusive; passing the same number for lo and hi turns the test into an equality
// check.
bool in_range(qel_log_t* log, const char* field, int value, int lo, int hi) {
    if (value >= lo && value <= hi) {
        return true;
    }
    qel_log_node(log, logError, kNode,
                 "The serialized integrator state holds <field: %s> <value: %d> outside its range "
                 "<min: %d> to <max: %d>.",
                 field, value, lo, hi);
    return false;
}

struct named_real {
    const char* field;
    double value;
};

struct named_int {
    const char* field;
    int value;
};

}  // namespace

// Judges a deserialized record before it is restored and changes nothing. Returns 0, or -1 after
// logging the first violation found. The finiteness tests come first so that the comparisons after
// them need not consider NaN, which would slip through a test such as value < 0.
int qel_check_ode_cvode_state(void* integrator, const void* state, double time, qel_log_t* log) {
    (void)integrator;
    const qel_save_ode_cvode_t* s = (const qel_save_ode_cvode_t*)state;
    const size_t d = (size_t)s->d;
    const qel_save_ode_cvode_jacobian_t* jac = s->cv_lmem;

    /* Values: the history, the working states, step control, the method's
     * coefficients and the Newton matrices. */
    for (int j = 0; j <= s->cv_q; ++j) {
        // This loop runs before cv_q is checked against the maximum order. It relies on the
        // deserializer having limited cv_q to the length of the history array.
        if (!all_finite(log, "cv_zn", s->cv_zn[j], d)) return -1;
    }
    if (!all_finite(log, "y_work", s->y_work, d) || !all_finite(log, "cv_tau", s->cv_tau, 14) ||
        !all_finite(log, "cv_tq", s->cv_tq, 6) || !all_finite(log, "cv_l", s->cv_l, 13) ||
        !all_finite(log, "d_M", jac->d_M.data, d * d) ||
        !all_finite(log, "d_savedJ", jac->d_savedJ.data, d * d)) {
        return -1;
    }
    const named_real reals[] = {
        {"cv_hin", s->cv_hin},       {"cv_h", s->cv_h},           {"cv_hprime", s->cv_hprime},
        {"cv_next_h", s->cv_next_h}, {"cv_eta", s->cv_eta},       {"cv_hscale", s->cv_hscale},
        {"cv_tn", s->cv_tn},         {"cv_tretlast", s->cv_tretlast}, {"cv_rl1", s->cv_rl1},
        {"cv_gamma", s->cv_gamma},   {"cv_gammap", s->cv_gammap}, {"cv_gamrat", s->cv_gamrat},
        {"cv_crate", s->cv_crate},   {"cv_acnrm", s->cv_acnrm},   {"cv_nlscoef", s->cv_nlscoef},
        {"cv_etaqm1", s->cv_etaqm1}, {"cv_etaq", s->cv_etaq},     {"cv_etaqp1", s->cv_etaqp1},
        {"cv_h0u", s->cv_h0u},       {"cv_hu", s->cv_hu},         {"cv_saved_tq5", s->cv_saved_tq5},
        {"cv_tolsf", s->cv_tolsf},   {"cv_ttol", s->cv_ttol},     {"cv_tlo", s->cv_tlo},
        {"cv_thi", s->cv_thi},       {"cv_trout", s->cv_trout},
    };
    for (const named_real& r : reals) {
        // Treats a single value as an array of length 1, so the logged index is 0 and the field
        // name identifies it.
        if (!all_finite(log, r.field, &r.value, 1)) return -1;
    }

    /* Step sizes: none before the first step, positive after it. */
    const named_real steps[] = {{"cv_hin", s->cv_hin},       {"cv_h", s->cv_h},
                                {"cv_hprime", s->cv_hprime}, {"cv_next_h", s->cv_next_h},
                                {"cv_hscale", s->cv_hscale}, {"cv_h0u", s->cv_h0u},
                                {"cv_hu", s->cv_hu}};
    for (const named_real& h : steps) {
        if (h.value < 0) {
            qel_log_node(log, logError, kNode,
                         "The serialized integrator state holds a negative step size: <field: %s> "
                         "<value: %g>.",
                         h.field, h.value);
            return -1;
        }
    }
    // Of the seven step sizes only the last and the next must be positive once steps were taken;
    // zero remains acceptable for the others.
    if (s->cv_nst > 0 && !(s->cv_next_h > 0 && s->cv_hu > 0)) {
        qel_log_node(log, logError, kNode,
                     "The serialized integrator state has taken <steps: %d> steps but holds no "
                     "step size: <cv_hu: %g> <cv_next_h: %g>.",
                     s->cv_nst, s->cv_hu, s->cv_next_h);
        return -1;
    }

    /* Orders, and counters that only grow from 0. */
    const named_int orders[] = {{"cv_q", s->cv_q},   {"cv_qprime", s->cv_qprime},
                                {"cv_next_q", s->cv_next_q}, {"cv_qu", s->cv_qu},
                                {"cv_qmax_alloc", s->cv_qmax_alloc}};
    for (const named_int& q : orders) {
        if (!in_range(log, q.field, q.value, 0, kMaxOrder)) return -1;
    }
    // cv_L is the order plus one, hence the range 1 to 6.
    if (!in_range(log, "cv_L", s->cv_L, 1, kMaxOrder + 1)) return -1;
    const named_int counters[] = {
        {"cv_qwait", s->cv_qwait}, {"cv_mnewt", s->cv_mnewt},   {"cv_nst", s->cv_nst},
        {"cv_nfe", s->cv_nfe},     {"cv_ncfn", s->cv_ncfn},     {"cv_netf", s->cv_netf},
        {"cv_nni", s->cv_nni},     {"cv_nsetups", s->cv_nsetups}, {"cv_nhnil", s->cv_nhnil},
        {"cv_nstlp", s->cv_nstlp}, {"cv_nge", s->cv_nge},       {"d_nstlj", jac->d_nstlj},
        {"d_nje", jac->d_nje},     {"d_nfeDQ", jac->d_nfeDQ},
    };
    for (const named_int& c : counters) {
        // No int exceeds INT_MAX, so in effect this refuses negative counters.
        if (!in_range(log, c.field, c.value, 0, INT_MAX)) return -1;
    }

    /* The matrices are d x d dense matrices, their pivots rows of them. */
    for (const qel_save_dense_matrix_t* m : {&jac->d_M, &jac->d_savedJ}) {
        const char* field = m == &jac->d_M ? "d_M" : "d_savedJ";
        // Equal bounds demand exact values: a dense type and d for rows, columns and leading
        // dimension. All share the matrix name in the log, so the logged range tells which kind of
        // header field failed.
        if (!in_range(log, field, m->type, kDenseMatrixType, kDenseMatrixType) ||
            !in_range(log, field, m->M, (int)d, (int)d) || !in_range(log, field, m->N, (int)d, (int)d) ||
            !in_range(log, field, m->ldim, (int)d, (int)d)) {
            return -1;
        }
    }
    for (int i = 0; i < jac->d_n; ++i) {
        // Pivots are zero-based row indices, so d - 1 is the largest. The zeros saved before any
        // factorization pass.
        if (!in_range(log, "d_lpivots", jac->d_lpivots[i], 0, (int)d - 1)) return -1;
    }

    /* Restoring restarts CVODE at the point it last returned, which is the
     * problem's time. */
    if (s->cv_tretlast != time) {
        qel_log_node(log, logError, kNode,
                     "The serialized integrator state was saved at <cv_tretlast: %g>, its "
                     "problem at <time: %g>.",
                     s->cv_tretlast, time);
        // The comparison is exact on purpose of the format: the time is saved as the problem's own
        // double and copied byte for byte, so no rounding tolerance is needed.
        return -1;
    }
    return 0;
}
