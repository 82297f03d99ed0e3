/* The sparse structure of the torn multibody block as the sparse torn solver
 * receives it: the twelve answers of a registration's structure callback,
 * asked through the block solver in the solver's order, with the arrays
 * sized from the dimension answers. */
#ifndef TORN_BLOCK_STRUCTURE_FIXTURE_H
#define TORN_BLOCK_STRUCTURE_FIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "qel_block_solver.h"
#include "zolmar5_model.h"

namespace torn_structure_test {

/* The request codes of one part: dimensions, column pointers, row indices. */
struct PartCodes {
    const char* name;
    int dimensions, col_ptrs, row_ind;
};
constexpr PartCodes kParts[4] = {
    {"L", QEL_BLOCK_JACOBIAN_L_DIMENSIONS, QEL_BLOCK_JACOBIAN_L_COLPTR, QEL_BLOCK_JACOBIAN_L_ROWIND},
    {"A12", QEL_BLOCK_JACOBIAN_A12_DIMENSIONS, QEL_BLOCK_JACOBIAN_A12_COLPTR,
     QEL_BLOCK_JACOBIAN_A12_ROWIND},
    {"A21", QEL_BLOCK_JACOBIAN_A21_DIMENSIONS, QEL_BLOCK_JACOBIAN_A21_COLPTR,
     QEL_BLOCK_JACOBIAN_A21_ROWIND},
    {"A22", QEL_BLOCK_JACOBIAN_A22_DIMENSIONS, QEL_BLOCK_JACOBIAN_A22_COLPTR,
     QEL_BLOCK_JACOBIAN_A22_ROWIND},
};

/* What lies beyond an answer's last element: a request must leave it. */
constexpr int kUntouched = -77777;
constexpr int kSpare = 8;

struct Part {
    std::vector<int> dims, col, row;
    int nnz() const { return dims[0]; }
    int columns() const { return dims[1]; }
    int rows() const { return dims[2]; }
    /* The rows of column c. */
    std::vector<int> column(int c) const {
        return std::vector<int>(row.begin() + col[c], row.begin() + col[c + 1]);
    }
    int length(int c) const { return col[c + 1] - col[c]; }
};

/* One structure request through the block solver; the answer's first
 * `count` elements, after checking that nothing beyond them was written
 * and that the request succeeded. */
inline std::vector<int> request(qel_block_residual_t* block, int code, int count) {
    qel_block_solver_t* bs = block->block_solver;
    std::vector<int> buffer((size_t)count + kSpare, kUntouched);
    int* out = buffer.data();
    EXPECT_EQ(bs->Jacobian_structure(bs->problem_data, nullptr, &out, code), 0) << code;
    EXPECT_EQ(out, buffer.data()) << code;
    for (int k = count; k < count + kSpare; ++k) EXPECT_EQ(buffer[k], kUntouched) << code;
    buffer.resize(count);
    return buffer;
}

/* All twelve answers of a block, part by part in the solver's order. */
inline std::vector<Part> ask_structure(qel_block_residual_t* block) {
    std::vector<Part> parts;
    for (const PartCodes& codes : kParts) {
        Part p;
        p.dims = request(block, codes.dimensions, 3);
        p.col = request(block, codes.col_ptrs, p.columns() + 1);
        p.row = request(block, codes.row_ind, p.nnz());
        parts.push_back(p);
    }
    return parts;
}

/* The simulation block's parts, asked once for the whole test program. */
inline const std::vector<Part>& simulation_parts() {
    static const std::vector<Part> parts = [] {
        zolmar5_test::Zolmar5Model model(3);
        return ask_structure(model.qel()->dae_block_residuals[0]);
    }();
    return parts;
}

enum { L = 0, A12 = 1, A21 = 2, A22 = 3 };

}  // namespace torn_structure_test

#endif
