/* Small dense linear algebra through reference BLAS and LAPACK. Leading
 * dimensions are at least 1 so that empty blocks pass LAPACK's argument
 * checks. */
#include "qel_linear_algebra.h"

#include <math.h>
#include <stdlib.h>

#include "qel_lapack.h"

// BLAS and LAPACK take scalars by address, so the constant needs storage; it serves as the vector
// stride and, in LU_solve, as the number of right-hand sides.
static const int one = 1;

static int leading_dimension(int n) { return n > 1 ? n : 1; }

void qel_linear_algebra_dxemy(const double* x, double* y, int n) {
    for (int i = 0; i < n; i++) {
        y[i] = y[i] * x[i];
    }
}

double qel_linear_algebra_wrms(const double* w, const double* x, int n) {
    if (n <= 0) {
        // An empty vector has norm 0; without this exit the mean below would divide by zero.
        return 0;
    }
    double sum = 0;
    for (int i = 0; i < n; i++) {
        double v = x[i] * w[i];
        sum += v * v;
    }
    return sqrt(sum / n);
}

double qel_linear_algebra_norm(const double* x, int n) {
    if (n <= 0) {
        return 0;
    }
    return dnrm2_(&n, x, &one);
}

double qel_linear_algebra_dgecon(const double* LU, double anorm, int n, char norm) {
    if (n <= 0) {
        return 1;
    }
    double* work = (double*)malloc(sizeof(double) * 4 * (size_t)n);
    int* iwork = (int*)malloc(sizeof(int) * (size_t)n);
    // -1 stands until LAPACK succeeds, so a failed allocation falls through to the common frees
    // and returns it; free accepts NULL.
    double rcond = -1;
    if (work != nullptr && iwork != nullptr) {
        int lda = leading_dimension(n);
        int info = 0;
        // The last argument is the hidden length that Fortran expects for the character argument
        // norm.
        dgecon_(&norm, &n, LU, &lda, &anorm, &rcond, work, iwork, &info, 1);
        if (info != 0) {
            rcond = -1;
        }
    }
    free(work);
    free(iwork);
    return rcond;
}

double qel_linear_algebra_dlange(const double* A, int n, char norm) {
    if (n <= 0) {
        return 0;
    }
    int lda = leading_dimension(n);
    // LAPACK reads the work array only for the infinity norm, so the other kinds pass NULL and
    // cannot fail on memory.
    double* work = nullptr;
    if (norm == 'I' || norm == 'i') {
        work = (double*)malloc(sizeof(double) * (size_t)n);
        if (work == nullptr) {
            return -1;
        }
    }
    double value = dlange_(&norm, &n, &n, A, &lda, work, 1);
    free(work);
    return value;
}

void qel_linear_algebra_daxpy(double a, const double* x, double* y, int n) {
    if (n <= 0) {
        return;
    }
    daxpy_(&n, &a, x, &one, y, &one);
}

double qel_linear_algebra_ddot(const double* x, const double* y, int n) {
    if (n <= 0) {
        return 0;
    }
    return ddot_(&n, x, &one, y, &one);
}

void qel_linear_algebra_dgemv(double a, const double* A, const double* x, double b, double* y,
                              int n, int trans) {
    if (n <= 0) {
        return;
    }
    char t = trans ? 'T' : 'N';
    int lda = leading_dimension(n);
    dgemv_(&t, &n, &n, &a, A, &lda, x, &one, &b, y, &one, 1);
}

void qel_linear_algebra_dger(double a, const double* x, const double* y, double* A, int n) {
    if (n <= 0) {
        return;
    }
    int lda = leading_dimension(n);
    dger_(&n, &n, &a, x, &one, y, &one, A, &lda);
}

void qel_linear_algebra_daxpby(double a, const double* x, double b, const double* y, double* z,
                               int n) {
    /* Equal or opposite factors multiply once, so that x - y is exact
     * where a x - a y would round twice. */
    if (a == b) {
        for (int i = 0; i < n; i++) z[i] = (x[i] + y[i]) * a;
    } else if (a == -b) {
        for (int i = 0; i < n; i++) z[i] = (x[i] - y[i]) * a;
    } else {
        // z[i] depends only on x[i] and y[i], read before the write, which is what lets z be x or
        // y in all three loops.
        for (int i = 0; i < n; i++) z[i] = a * x[i] + b * y[i];
    }
}

int qel_linear_algebra_idamax(const double* x, int n) {
    if (n <= 0) {
        return 0;
    }
    // Fortran counts from 1: for {1, -7, 3} idamax returns 2 and the caller gets 1.
    return idamax_(&n, x, &one) - 1;
}

int qel_linear_algebra_LU_factorize(double* A, int* pivots, int n) {
    if (n <= 0) {
        return 0;
    }
    int lda = leading_dimension(n);
    int info = 0;
    // pivots receives LAPACK's 1-based row numbers, which LU_solve hands back unchanged; they must
    // not be shifted to 0-based.
    dgetrf_(&n, &n, A, &lda, pivots, &info);
    return info;
}

int qel_linear_algebra_LU_solve(const double* LU, const int* pivots, double* x, int n) {
    if (n <= 0) {
        return 0;
    }
    char trans = 'N';
    int lda = leading_dimension(n);
    int info = 0;
    // dgetrs reports only illegal arguments. An exact zero on U's diagonal is not detected here,
    // so the info of LU_factorize must be checked before solving.
    dgetrs_(&trans, &n, &one, LU, &lda, pivots, x, &lda, &info, 1);
    return info;
}
