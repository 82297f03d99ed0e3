/* Small dense linear algebra on n-vectors and n x n column-major matrices,
 * through reference BLAS and LAPACK with unit strides. Shared by the dense
 * Newton kinds of the block solver. */
#ifndef QEL_LINEAR_ALGEBRA_H
#define QEL_LINEAR_ALGEBRA_H

/* y_i = y_i * x_i */
void qel_linear_algebra_dxemy(const double* x, double* y, int n);
/* Weighted root-mean-square norm sqrt(sum (x_i w_i)^2 / n). */
double qel_linear_algebra_wrms(const double* w, const double* x, int n);
/* Euclidean norm. */
double qel_linear_algebra_norm(const double* x, int n);
/* Reciprocal condition estimate of an LU-factored matrix whose norm (of
 * the kind given by `norm`, '1'/'O' or 'I') is anorm; -1 when the work
 * arrays cannot be allocated or LAPACK rejects the arguments. */
double qel_linear_algebra_dgecon(const double* LU, double anorm, int n, char norm);
/* Matrix norm: 'M' largest magnitude, '1'/'O' one norm, 'I' infinity
 * norm, 'F'/'E' Frobenius norm; -1 when the work array for 'I' cannot be
 * allocated. */
double qel_linear_algebra_dlange(const double* A, int n, char norm);
/* y = y + a x */
void qel_linear_algebra_daxpy(double a, const double* x, double* y, int n);
double qel_linear_algebra_ddot(const double* x, const double* y, int n);
/* y = a op(A) x + b y, op(A) = A^T when trans is not 0. */
void qel_linear_algebra_dgemv(double a, const double* A, const double* x, double b, double* y,
                              int n, int trans);
/* A = A + a x y^T */
void qel_linear_algebra_dger(double a, const double* x, const double* y, double* A, int n);
/* z = a x + b y; z may be x or y. */
void qel_linear_algebra_daxpby(double a, const double* x, double b, const double* y, double* z,
                               int n);
/* 0-based index of the first element of largest magnitude (n >= 1). */
int qel_linear_algebra_idamax(const double* x, int n);
/* LU in place; LAPACK's info (0 success, > 0 exactly singular). */
int qel_linear_algebra_LU_factorize(double* A, int* pivots, int n);
/* Solves A y = x in place with the LU factors; LAPACK's info. */
int qel_linear_algebra_LU_solve(const double* LU, const int* pivots, double* x, int n);

#endif
