/* Statement forms of the dependent-parameter pieces 2 to 5 beyond those of
 * dependent_forms.h: copies and sign flips, literal arithmetic on single
 * entries, string copies, trigonometric elements, integer extremes,
 * quotients chosen by a boolean, vector lengths, frame-function calls,
 * resolved inertias, filter end coefficients and the location of a file
 * among the unit's resources.
 *
 * Each form keeps the order of its operations exactly and passes the
 * Modelica text of every checked operation. Texts that quote a vector's
 * components are built from the vector's name. */
#ifndef ZOLMAR5_DEPENDENT_COMPONENT_FORMS_H
#define ZOLMAR5_DEPENDENT_COMPONENT_FORMS_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Zolmar5_funcs.h"
#include "dependent_forms.h"
#include "qel_array_none.h"
#include "qel_load_resource.h"

namespace zolmar5 {

/* ---- Copies ---- */

/* z[t + k] = z[s + k] for k < n, entry by entry. */
inline void alias_run(const zvec& z, int t, int s, int n) {
    for (int k = 0; k < n; ++k) z[t + k] = z[s + k];
}

/* z[t] = -z[s] by a flip of the sign bit: +0.0 gives -0.0 and a NaN keeps
 * its payload. */
inline void negated_copy(const zvec& z, int t, int s) { z[t] = -static_cast<double>(z[s]); }

/* Releases dependent string t and stores a fresh heap copy of string s;
 * the string table owns the copy. */
inline void string_copy(qel_t* qel, int t, int s) {
    qel_string_t* values = qel->z_t.strings.values;
    free(values[t]);
    qel_set_str(&values[t], values[s], NULL);
}

/* ---- Literal arithmetic on one entry ---- */

/* An angle given in degrees, in radians (the literal is pi/180). */
inline void degrees_to_radians(const zvec& z, int t, int s) {
    z[t] = 0.017453292519943295 * z[s];
}

/* z[t] = c - z[s] */
inline void constant_difference(const zvec& z, int t, double c, int s) { z[t] = c - z[s]; }

/* z[t] = (c1 * z[s]) + c0, the product formed first. */
inline void affine_point(const zvec& z, int t, double c1, int s, double c0) {
    z[t] = (c1 * z[s]) + c0;
}

/* The width of a visual shape: a fixed length over the world's default
 * width fraction (entry 5928). */
inline void scaled_width(qel_t* qel, const zvec& z, int t, double c, const char* text) {
    z[t] = qel_divide_equation(qel, c, z[5928], text);
}

/* ---- Texts of a vector's length and unit components ---- */

/* The root text of a vector V, "sqrt(V[1] * V[1] + V[2] * V[2] + V[3] *
 * V[3])", and the division texts "V[k] / " followed by it. */
struct vector_texts {
    char root[kNormalisationTextSize];
    char division[3][kNormalisationTextSize + kNormalisationTextSize / 4];
};

inline void make_vector_texts(vector_texts* texts, const char* name) {
    snprintf(texts->root, sizeof texts->root,
             "sqrt(%s[1] * %s[1] + %s[2] * %s[2] + %s[3] * %s[3])", name, name, name, name, name,
             name);
    for (int k = 0; k < 3; ++k) {
        snprintf(texts->division[k], sizeof texts->division[k], "%s[%d] / %s", name, k + 1,
                 texts->root);
    }
}

/* The length of the vector V = z[s .. s+2]: one checked square root of
 * (r1*r1 + r2*r2) + r3*r3, no threshold. */
inline double length_of(qel_t* qel, const zvec& z, int s, const char* name) {
    vector_texts texts;
    make_vector_texts(&texts, name);
    const double r1 = z[s], r2 = z[s + 1], r3 = z[s + 2];
    return qel_sqrt_equation(qel, (r1 * r1 + r2 * r2) + r3 * r3, texts.root);
}
inline void vector_length(qel_t* qel, const zvec& z, int t, int s, const char* name) {
    z[t] = length_of(qel, z, s, name);
}
/* z[t] = z[offset] + the length of V = z[s .. s+2]. */
inline void length_offset(qel_t* qel, const zvec& z, int t, int offset, int s, const char* name) {
    const double o = z[offset];
    z[t] = o + length_of(qel, z, s, name);
}

/* z[t .. t+2] = a + N * z[scalar], N the unit vector of a = z[a .. a+2]
 * (each component normalised with its own calls): a point lengthened along
 * its own direction. */
inline void unit_vector_offset(qel_t* qel, const zvec& z, int t, int a, int scalar,
                               const char* name) {
    vector_texts texts;
    make_vector_texts(&texts, name);
    for (int k = 0; k < 3; ++k) {
        const double n = normalised_element(qel, z[a], z[a + 1], z[a + 2], z[a + k], texts.root,
                                            texts.division[k]);
        z[t + k] = (n * z[scalar]) + z[a + k];
    }
}

/* ---- Piece 3: trigonometry, integer extremes, chosen quotients ---- */

/* "sin(" N ")" and "cos(" N ")" for the angle named N. */
inline void sine(qel_t* qel, const zvec& z, int t, int s, const char* text) {
    z[t] = qel_sin_equation(qel, z[s], text);
}
inline void negated_sine(qel_t* qel, const zvec& z, int t, int s, const char* text) {
    z[t] = -qel_sin_equation(qel, z[s], text);
}
inline void cosine(qel_t* qel, const zvec& z, int t, int s, const char* text) {
    z[t] = qel_cos_equation(qel, z[s], text);
}

/* The smallest and the largest of four integer entries a, b, c, d: the
 * pair (c, d) first, then (a, b), then the two results. Stored as they
 * come, without an integer conversion. */
inline void four_way_min(const zvec& z, int t, int a, int b, int c, int d) {
    const double cd = qel_min(z[c], z[d]);
    const double ab = qel_min(z[a], z[b]);
    z[t] = qel_min(ab, cd);
}
inline void four_way_max(const zvec& z, int t, int a, int b, int c, int d) {
    const double cd = qel_max(z[c], z[d]);
    const double ab = qel_max(z[a], z[b]);
    z[t] = qel_max(ab, cd);
}

/* Modelica div of two entries, or of an entry by the literal 1. */
inline void integer_quotient_of(qel_t* qel, const zvec& z, int t, int a, int b,
                                const char* text) {
    z[t] = integer_quotient(qel, z[a], z[b], text);
}
inline void integer_quotient_by_one(qel_t* qel, const zvec& z, int t, int a, const char* text) {
    z[t] = integer_quotient(qel, z[a], 1.0, text);
}

/* ---- Pieces 4 and 5: frames, resolved inertias, filters ---- */

typedef void (*frame_function_t)(qel_t* qel, qel_array_t* first, qel_array_t* second,
                                 qel_array_t* T);

/* The arguments of one call of a frame function, in the piece's own stack
 * frame: the two direction vectors and the 3x3 orientation matrix, each a
 * record with its storage. */
struct frame_call_site {
    int first_size[1];
    int second_size[1];
    int result_size[2];
    double first_values[3];
    double second_values[3];
    double result_values[9];
    qel_array_t first;
    qel_array_t second;
    qel_array_t result;
};

/* Records without size or storage yet (set at the call), buffers zeroed. */
inline void frame_call_site_init(frame_call_site* site) {
    memset(site, 0, sizeof *site);
    site->first.num_dims = 1;
    site->first.num_elems = 3;
    site->second.num_dims = 1;
    site->second.num_elems = 3;
    site->result.num_dims = 2;
    site->result.num_elems = 9;
}

/* f(first, second) written row-major into z[t .. t+8]. */
inline void frame_call(qel_t* qel, const zvec& z, frame_call_site* site, frame_function_t f,
                       const double first[3], const double second[3], int t) {
    site->result_size[0] = 3;
    site->result_size[1] = 3;
    site->result.size = site->result_size;
    site->result.var = site->result_values;
    site->first_size[0] = 3;
    site->first.size = site->first_size;
    site->first.var = site->first_values;
    for (int k = 0; k < 3; ++k) site->first_values[k] = first[k];
    site->second_size[0] = 3;
    site->second.size = site->second_size;
    site->second.var = site->second_values;
    for (int k = 0; k < 3; ++k) site->second_values[k] = second[k];
    f(qel, &site->first, &site->second, &site->result);
    z.store(t, site->result_values, 9);
}

#define ZOLMAR5_FROM_NXY func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22
#define ZOLMAR5_FROM_NXZ func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72

/* transpose(M) * I row-major into z[t .. t+8]: M the 3x3 matrix at m, I the
 * symmetric inertia of the six components I_11, I_22, I_33, I_21, I_31,
 * I_32 at s. Element (j, i) is ((M1j*Ii1 + M2j*Ii2) + M3j*Ii3). */
inline void inertia_resolution(const zvec& z, int t, int m, int s) {
    /* Entry offsets of I(i, c) among the six components. */
    static const int kI[3][3] = {{0, 3, 4}, {3, 1, 5}, {4, 5, 2}};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            z[t + 3 * j + i] = ((z[m + j] * z[s + kI[i][0]]) + (z[m + 3 + j] * z[s + kI[i][1]])) +
                               (z[m + 6 + j] * z[s + kI[i][2]]);
        }
    }
}

/* The last denominator coefficient a[2] of a filter, or 1 when it is not
 * above 1e-13 times the length of (a[1], a[2]) (NaN included). */
inline void filter_end_coefficient(qel_t* qel, const zvec& z, int t, int a, const char* text) {
    const double a2 = z[a + 1];
    const double a1 = z[a];
    const double bound = 1e-13 * qel_sqrt_equation(qel, a1 * a1 + a2 * a2, text);
    z[t] = (a2 > bound) ? a2 : 1.0;
}

/* ---- Resource files ---- */

/* The path of `file` (which begins with its separator) among the unit's
 * resources, in buffer (QEL_RESOURCE_PATH_SIZE bytes). Where the runtime
 * composes no path (no location, a location that does not exist, a path
 * too long) the buffer holds the bare file name, so that the string that
 * receives it always names the file. */
inline void resource_file_path(qel_t* qel, char* buffer, const char* file) {
    snprintf(buffer, QEL_RESOURCE_PATH_SIZE, "%s", file);
    qel_load_resource_file(qel, buffer, file);
    if (buffer[0] == '\0') {
        snprintf(buffer, QEL_RESOURCE_PATH_SIZE, "%s", file);
    }
}

}  // namespace zolmar5

#endif
