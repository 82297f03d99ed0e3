/* Grid operations of the tyre contact. A grid is a Real[L, N, M] array: L
 * layers (x, y, z for point grids, one for scalar grids) over N rows and M
 * columns; cell (i, j) has the corners (i, j), (i, j+1), (i+1, j) and
 * (i+1, j+1). The tyre surface is a body of revolution swept from a profile;
 * the wheel contact reduces it to cell centres, normals and projected areas
 * and forms weighted means over the cells. */
#include "funcs_frame.h"

/* The caller's output, or a pool array of the declared shape. */
static qel_array_t* grid_out(qel_local_dynamic_function_memory_t* mark, qel_array_t* out, int L,
                             int N, int M) {
    if (out != NULL) return out;
    const int sizes[3] = {L, N, M};
    return qel_fn_pool_array(mark, 3, sizes);
}

static qel_array_t* vector_out(qel_local_dynamic_function_memory_t* mark, qel_array_t* out, int K) {
    return out != NULL ? out : qel_fn_pool_vector(mark, K);
}

/* Summed difference of layer k across the rows of cell (i, j). */
static inline double diff_rows(const qel_array_t* g, int k, int i, int j) {
    return ((*qel_fn_at3(g, k, i + 1, j) + *qel_fn_at3(g, k, i + 1, j + 1)) - *qel_fn_at3(g, k, i, j)) -
           *qel_fn_at3(g, k, i, j + 1);
}

/* Summed difference of layer k across the columns of cell (i, j). */
static inline double diff_cols(const qel_array_t* g, int k, int i, int j) {
    return ((*qel_fn_at3(g, k, i, j + 1) + *qel_fn_at3(g, k, i + 1, j + 1)) - *qel_fn_at3(g, k, i, j)) -
           *qel_fn_at3(g, k, i + 1, j);
}

void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_revoluteSurf_def26(
    qel_t* qel, qel_array_t* profile, qel_array_t* phi_grid, qel_array_t* surf) {
    static const char* const fname = "Tarmacor.Vehicles.Chassis.Wheels.Blocks.Utilities.revoluteSurf";
    qel_local_dynamic_function_memory_t mark = {};
    const int m = qel_fn_size(profile, 2);
    const int nPhi = qel_fn_size(phi_grid, 1);
    qel_array_t* out = grid_out(&mark, surf, 3, nPhi, m);
    for (int j = 1; j <= m; ++j) {
        const double y_j = *qel_fn_at2(profile, 1, j);
        const double r_j = *qel_fn_at2(profile, 2, j);
        for (int i = 1; i <= nPhi; ++i) {
            const double phi = *qel_fn_at1(phi_grid, i);
            const double s = qel_sin_function(fname, phi, "sin(phi_grid[i])");
            const double c = qel_cos_function(fname, phi, "cos(phi_grid[i])");
            *qel_fn_at3(out, 1, i, j) = r_j * s;
            *qel_fn_at3(out, 2, i, j) = y_j;
            *qel_fn_at3(out, 3, i, j) = -r_j * c;
        }
    }
    qel_dynamic_function_free(&mark);
}

/* Squared x-y distance between corners (i1, j1) and (i2, j2). */
static inline double dist2_xy(const qel_array_t* g, int i1, int j1, int i2, int j2) {
    const double dx = *qel_fn_at3(g, 1, i1, j1) - *qel_fn_at3(g, 1, i2, j2);
    const double dy = *qel_fn_at3(g, 2, i1, j1) - *qel_fn_at3(g, 2, i2, j2);
    return dx * dx + dy * dy;
}

/* Area of each cell projected onto the x-y plane, from its four sides and
 * two diagonals; the clamp keeps rounding from giving a negative radicand. */
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(
    qel_t* qel, qel_array_t* grid, qel_array_t* areas) {
    qel_local_dynamic_function_memory_t mark = {};
    const int N = qel_fn_size(grid, 2);
    const int M = qel_fn_size(grid, 3);
    qel_array_t* out = grid_out(&mark, areas, 1, N - 1, M - 1);
    for (int i = 1; i <= N - 1; ++i) {
        for (int j = 1; j <= M - 1; ++j) {
            /* P1 = (i, j), P2 = (i, j+1), P3 = (i+1, j), P4 = (i+1, j+1) */
            const double a2 = dist2_xy(grid, i, j, i, j + 1);
            const double b2 = dist2_xy(grid, i, j + 1, i + 1, j + 1);
            const double c2 = dist2_xy(grid, i + 1, j + 1, i + 1, j);
            const double d2 = dist2_xy(grid, i + 1, j, i, j);
            const double e2 = dist2_xy(grid, i + 1, j + 1, i, j);
            const double f2 = dist2_xy(grid, i + 1, j, i, j + 1);
            const double t = ((b2 + d2) - a2) - c2;
            *qel_fn_at3(out, 1, i, j) =
                0.25 * qel_sqrt_function("Tarmacor.Vehicles.Chassis.Wheels.Blocks.Utilities.projectedAreasXY",
                                         qel_max(4.0 * e2 * f2 - t * t, 0.0),
                                         "sqrt(max(4 * e2 * f2 - (b2 + d2 - a2 - c2) ^ 2, 0))");
        }
    }
    qel_dynamic_function_free(&mark);
}

void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(
    qel_t* qel, qel_array_t* grid, qel_array_t* means) {
    qel_local_dynamic_function_memory_t mark = {};
    const int L = qel_fn_size(grid, 1);
    const int N = qel_fn_size(grid, 2);
    const int M = qel_fn_size(grid, 3);
    qel_array_t* out = grid_out(&mark, means, L, N - 1, M - 1);
    for (int k = 1; k <= L; ++k) {
        for (int i = 1; i <= N - 1; ++i) {
            for (int j = 1; j <= M - 1; ++j) {
                *qel_fn_at3(out, k, i, j) =
                    0.25 * (((*qel_fn_at3(grid, k, i, j) + *qel_fn_at3(grid, k, i + 1, j)) +
                             *qel_fn_at3(grid, k, i, j + 1)) +
                            *qel_fn_at3(grid, k, i + 1, j + 1));
            }
        }
    }
    qel_dynamic_function_free(&mark);
}

/* Unit normal of each cell: the normalised cross product of its summed row
 * and column differences (divided by 1e-13 instead when shorter). */
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel_t* qel,
                                                                          qel_array_t* grid,
                                                                          qel_array_t* normals) {
    qel_local_dynamic_function_memory_t mark = {};
    const int N = qel_fn_size(grid, 2);
    const int M = qel_fn_size(grid, 3);
    qel_array_t* out = grid_out(&mark, normals, 3, N - 1, M - 1);
    qel_fn_vec3_t local_n, local_u;
    qel_array_t* n = qel_fn_vec3(&local_n);
    qel_array_t* u = qel_fn_vec3(&local_u);
    for (int i = 1; i <= N - 1; ++i) {
        for (int j = 1; j <= M - 1; ++j) {
            const double diX = diff_rows(grid, 1, i, j), djX = diff_cols(grid, 1, i, j);
            const double diY = diff_rows(grid, 2, i, j), djY = diff_cols(grid, 2, i, j);
            const double diZ = diff_rows(grid, 3, i, j), djZ = diff_cols(grid, 3, i, j);
            n->var[0] = diY * djZ - djY * diZ;
            n->var[1] = diZ * djX - djZ * diX;
            n->var[2] = diX * djY - djX * diY;
            func_Modelica_Math_Vectors_normalize_def14(qel, n, 1e-13, u);
            for (int k = 1; k <= 3; ++k) *qel_fn_at3(out, k, i, j) = *qel_fn_at1(u, k);
        }
    }
    qel_dynamic_function_free(&mark);
}

void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(
    qel_t* qel, qel_array_t* A, qel_array_t* B, qel_array_t* C) {
    qel_local_dynamic_function_memory_t mark = {};
    const int L = qel_fn_size(A, 1);
    const int N = qel_fn_size(A, 2);
    const int M = qel_fn_size(A, 3);
    qel_array_t* out = grid_out(&mark, C, L, N, M);
    for (int l = 1; l <= L; ++l) {
        for (int n = 1; n <= N; ++n) {
            for (int m = 1; m <= M; ++m) {
                *qel_fn_at3(out, l, n, m) = qel_max(*qel_fn_at3(A, l, n, m), *qel_fn_at3(B, l, n, m));
            }
        }
    }
    qel_dynamic_function_free(&mark);
}

/* Sum over the cells of layer k of A weighted by W, over A's sizes. */
static double weighted_sum(const qel_array_t* A, const qel_array_t* W, int k) {
    const int N = qel_fn_size(A, 2);
    const int M = qel_fn_size(A, 3);
    double s = 0.0;
    for (int i = 1; i <= N; ++i) {
        for (int j = 1; j <= M; ++j) s = s + *qel_fn_at3(A, k, i, j) * *qel_fn_at3(W, 1, i, j);
    }
    return s;
}

/* Sum of every element of W, in element order. */
static double total_weight(const qel_array_t* W) {
    double w = 0.0;
    for (int i = 0; i < W->num_elems; ++i) w = w + W->var[i];
    return w;
}

void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32(
    qel_t* qel, qel_array_t* A, qel_array_t* W, qel_array_t* epsilon, qel_array_t* means) {
    qel_local_dynamic_function_memory_t mark = {};
    const int K = qel_fn_size(A, 1);
    qel_array_t* out = vector_out(&mark, means, K);
    const double eps = *qel_fn_at1(epsilon, 1);
    for (int k = 1; k <= K; ++k) {
        const double s = weighted_sum(A, W, k);
        const double w = total_weight(W);
        *qel_fn_at1(out, k) = qel_divide_function(
            "Tarmacor.Vehicles.Chassis.Wheels.Blocks.Utilities.weightedMeanValues1", s * (1.0 + eps),
            w + eps, "temp_00000001 * (1 + epsilon[1]) / (temp_00000002 + epsilon[1])");
    }
    qel_dynamic_function_free(&mark);
}

/* We is the weight of the fallback value e[k], which the mean approaches
 * when the cell weights vanish. */
void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
    qel_t* qel, qel_array_t* A, qel_array_t* W, qel_array_t* e, double We, qel_array_t* means) {
    qel_local_dynamic_function_memory_t mark = {};
    const int K = qel_fn_size(A, 1);
    qel_array_t* out = vector_out(&mark, means, K);
    for (int k = 1; k <= K; ++k) {
        const double s = weighted_sum(A, W, k);
        const double w = total_weight(W);
        *qel_fn_at1(out, k) = qel_divide_function(
            "Tarmacor.Vehicles.Chassis.Wheels.Blocks.Utilities.weightedMeanValues2",
            s + *qel_fn_at1(e, k) * We, w + We, "(temp_00000001 + e[i] * We) / (temp_00000002 + We)");
    }
    qel_dynamic_function_free(&mark);
}

void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34(qel_t* qel,
                                                                              qel_array_t* grid,
                                                                              qel_array_t* diff) {
    qel_local_dynamic_function_memory_t mark = {};
    const int N = qel_fn_size(grid, 2);
    const int M = qel_fn_size(grid, 3);
    qel_array_t* out = grid_out(&mark, diff, 1, N - 1, M);
    for (int i = 1; i <= N - 1; ++i) {
        for (int j = 1; j <= M; ++j) {
            *qel_fn_at3(out, 1, i, j) = *qel_fn_at3(grid, 1, i + 1, j) - *qel_fn_at3(grid, 1, i, j);
        }
    }
    qel_dynamic_function_free(&mark);
}

void func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceY_def35(qel_t* qel,
                                                                              qel_array_t* grid,
                                                                              qel_array_t* diff) {
    qel_local_dynamic_function_memory_t mark = {};
    const int N = qel_fn_size(grid, 2);
    const int M = qel_fn_size(grid, 3);
    qel_array_t* out = grid_out(&mark, diff, 1, N, M - 1);
    for (int i = 1; i <= N; ++i) {
        for (int j = 1; j <= M - 1; ++j) {
            *qel_fn_at3(out, 1, i, j) = *qel_fn_at3(grid, 1, i, j + 1) - *qel_fn_at3(grid, 1, i, j);
        }
    }
    qel_dynamic_function_free(&mark);
}
