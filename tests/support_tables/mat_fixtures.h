/* Small MAT files written for one test with the MAT-file library. */
#ifndef QEL_TEST_MAT_FIXTURES_H
#define QEL_TEST_MAT_FIXTURES_H

#include <matio.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

namespace qel_test {

enum class MatKind { Double, Single, Int32, Complex, Rank3, Struct };

/* A variable: rows x cols values given row by row (as a reader would read
 * the matrix); a structure holds one field of the same shape under
 * fieldName. */
struct MatVariable {
    MatVariable(std::string name_, int rows_, int cols_, std::vector<double> rowMajor_,
                MatKind kind_ = MatKind::Double, std::string fieldName_ = "")
        : name(std::move(name_)), rows(rows_), cols(cols_), rowMajor(std::move(rowMajor_)), kind(kind_),
          fieldName(std::move(fieldName_)) {}
    std::string name;
    int rows;
    int cols;
    std::vector<double> rowMajor;
    MatKind kind;
    std::string fieldName;
};

inline bool writeMatFile(const std::string& path, mat_ft version, const std::vector<MatVariable>& vars,
                         matio_compression compression = MAT_COMPRESSION_NONE) {
    mat_t* mat = Mat_CreateVer(path.c_str(), nullptr, version);
    if (mat == nullptr) {
        return false;
    }
    bool ok = true;
    for (const MatVariable& v : vars) {
        std::vector<double> columnMajor(v.rowMajor.size());
        for (int i = 0; i < v.rows; i++) {
            for (int j = 0; j < v.cols; j++) {
                columnMajor[i + j * v.rows] = v.rowMajor[i * v.cols + j];
            }
        }
        size_t dims[3] = {(size_t)v.rows, (size_t)v.cols, 1};
        matvar_t* var = nullptr;
        std::vector<int> ints(columnMajor.begin(), columnMajor.end());
        std::vector<float> floats(columnMajor.begin(), columnMajor.end());
        std::vector<double> zeros(columnMajor.size(), 0.0);
        mat_complex_split_t split = {columnMajor.data(), zeros.data()};
        switch (v.kind) {
        case MatKind::Double:
            var = Mat_VarCreate(v.name.c_str(), MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims, columnMajor.data(), 0);
            break;
        case MatKind::Single:
            var = Mat_VarCreate(v.name.c_str(), MAT_C_SINGLE, MAT_T_SINGLE, 2, dims, floats.data(), 0);
            break;
        case MatKind::Int32:
            var = Mat_VarCreate(v.name.c_str(), MAT_C_INT32, MAT_T_INT32, 2, dims, ints.data(), 0);
            break;
        case MatKind::Complex:
            var = Mat_VarCreate(v.name.c_str(), MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims, &split, MAT_F_COMPLEX);
            break;
        case MatKind::Rank3:
            var = Mat_VarCreate(v.name.c_str(), MAT_C_DOUBLE, MAT_T_DOUBLE, 3, dims, columnMajor.data(), 0);
            break;
        case MatKind::Struct: {
            size_t one[2] = {1, 1};
            const char* fields[1] = {v.fieldName.c_str()};
            var = Mat_VarCreateStruct(v.name.c_str(), 2, one, fields, 1);
            matvar_t* field =
                Mat_VarCreate(v.fieldName.c_str(), MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims, columnMajor.data(), 0);
            Mat_VarSetStructFieldByName(var, v.fieldName.c_str(), 0, field);
            break;
        }
        }
        ok = ok && var != nullptr && Mat_VarWrite(mat, var, compression) == 0;
        Mat_VarFree(var);
    }
    Mat_Close(mat);
    return ok;
}

/* Rewrites the declared row count of the variable name in a MAT file
 * (found as the file's only variable of `rows` rows) to `claimed`, as a
 * corrupted header would: every place that holds the row count in the
 * file's integer width (4 bytes up to version 5, 8 in version 7.3) is
 * tried until the library reads the new count. */
inline bool corruptDeclaredRows(const std::string& path, const char* name, uint64_t rows, uint64_t claimed) {
    FILE* fp = fopen(path.c_str(), "rb");
    if (fp == nullptr) {
        return false;
    }
    std::string original;
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, fp)) > 0;) {
        original.append(chunk, n);
    }
    fclose(fp);
    for (size_t width : {4u, 8u}) {
        for (size_t at = 0; at + width <= original.size(); at++) {
            uint64_t value = 0;
            memcpy(&value, &original[at], width);
            if (value != rows) {
                continue;
            }
            std::string patched = original;
            memcpy(&patched[at], &claimed, width);
            fp = fopen(path.c_str(), "wb");
            fwrite(patched.data(), 1, patched.size(), fp);
            fclose(fp);
            mat_t* mat = Mat_Open(path.c_str(), MAT_ACC_RDONLY);
            matvar_t* var = mat != nullptr ? Mat_VarReadInfo(mat, name) : nullptr;
            bool taken = var != nullptr && var->dims[0] == claimed;
            Mat_VarFree(var);
            if (mat != nullptr) {
                Mat_Close(mat);
            }
            if (taken) {
                return true;
            }
        }
    }
    fp = fopen(path.c_str(), "wb");
    fwrite(original.data(), 1, original.size(), fp);
    fclose(fp);
    return false;
}

}  // namespace qel_test

#endif
