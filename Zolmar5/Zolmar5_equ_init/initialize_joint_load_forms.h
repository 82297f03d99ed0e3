/* What initialization pieces 15, 16 and 17 share: the reported joint loads
 * of the suspension linkages and stabilizer linkages after the torn block
 * of the initialization system is solved.
 *
 * The joint-load forms (sums of products with the model's grouping, frame
 * resolution, signed axial load, force pair, projections, torque transfer)
 * are the simulation's (derivatives_joint_load_forms.h); the guarded
 * normalisation is written here in two halves because the cut between
 * pieces 15 and 16 falls between its stored length and its components.
 *
 * Each equation group is one routine over an instance of entries and
 * texts; the routines run in the order the pieces give. Everything here is
 * plain data: the force pair's assertion leaves the piece by a jump to the
 * initialization's try point, which finds nothing to destroy. */
#ifndef ZOLMAR5_INITIALIZE_JOINT_LOAD_FORMS_H
#define ZOLMAR5_INITIALIZE_JOINT_LOAD_FORMS_H

#include "Zolmar5_equ/derivatives_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {

using joint_forces::at;
using joint_forces::dot;
using joint_forces::entries;
using joint_forces::into;
using joint_forces::into_less;
using joint_forces::kZeroTorque;
using joint_forces::negated;
using joint_forces::out_of;
using joint_forces::product;
using joint_forces::sumsq;
using joint_forces::unit_texts;
using joint_forces::vec3;

/* The body's axes (driverCommands.perceptsOut.e0_x, e0_y, e0_z) as the rows
 * of its orientation, and its angular velocity in its own axes. */
constexpr int kBodyAxes = 22238;
constexpr int kBodyRate = 22743;

/* Magnitude of the vector at v: sqrt((v1 v1 + v2 v2) + v3 v3). A negated
 * vector has the same squares; only its text differs. */
inline double magnitude(qel_t* qel, const zvec& z, int v, const char* text) {
    return qel_sqrt_equation(qel, sumsq(z, v), text);
}

/* A fixed constant vector of the model, with a zero component's product
 * left out of every sum it enters. */
struct constant3 {
    double c[3];
};
/* c . x, (c1 x1 + c2 x2) + c3 x3, or the two remaining products. */
inline double dot(const constant3& c, const vec3& x) {
    if (c.c[0] == 0.0) return c.c[1] * x[2] + c.c[2] * x[3];
    if (c.c[1] == 0.0) return c.c[0] * x[1] + c.c[2] * x[3];
    if (c.c[2] == 0.0) return c.c[0] * x[1] + c.c[1] * x[2];
    return (c.c[0] * x[1] + c.c[1] * x[2]) + c.c[2] * x[3];
}
/* Column i of M with the constant c: M^T c, component i. */
inline double out_of(const zvec& z, int m, int i, const constant3& c) {
    const vec3 column = {{z[at(m, 1, i)], z[at(m, 2, i)], z[at(m, 3, i)]}};
    if (c.c[0] == 0.0) return column[2] * c.c[1] + column[3] * c.c[2];
    if (c.c[1] == 0.0) return column[1] * c.c[0] + column[3] * c.c[2];
    if (c.c[2] == 0.0) return column[1] * c.c[0] + column[2] * c.c[1];
    return (column[1] * c.c[0] + column[2] * c.c[1]) + column[3] * c.c[2];
}
constexpr constant3 negative(const constant3& c) { return {{-c.c[0], -c.c[1], -c.c[2]}}; }
inline vec3 values(const constant3& c) { return {{c.c[0], c.c[1], c.c[2]}}; }

/* ---- Guarded normalisation ----
 * The length of v (or of -v, with the texts of the negation) is stored
 * first; each component then tests the stored length: at 1e-13 or more it
 * is divided by the length formed again under the same text, below (or
 * for a length that is not a number) plainly by 1e-13. */
inline void guarded_length(qel_t* qel, const zvec& z, int length, int v, const unit_texts& text) {
    z[length] = qel_sqrt_equation(qel, sumsq(z, v), text.length);
}
inline void guarded_components(qel_t* qel, const zvec& z, int length, int target, int v, bool negate,
                               const unit_texts& text) {
    for (int k = 0; k < 3; ++k) {
        const double x = negate ? -z[v + k] : z[v + k];
        if (z[length] >= 1e-13) {
            const double root = qel_sqrt_equation(qel, sumsq(z, v), text.length);
            z[target + k] = qel_divide_equation(qel, x, root, text.component[k]);
        } else {
            z[target + k] = x / 1e-13;
        }
    }
}
inline void guarded_unit(qel_t* qel, const zvec& z, int length, int target, int v, bool negate,
                         const unit_texts& text) {
    guarded_length(qel, z, length, v, text);
    guarded_components(qel, z, length, target, v, negate, text);
}

/* Signed axial load: the negated sign of the axial vector's product with
 * the joint's axis, taken first, times the axial vector's length. */
inline double signed_axial(qel_t* qel, const zvec& z, int axial, double axis_product, const char* text) {
    const double s = -qel_sign(axis_product);
    return s * magnitude(qel, z, axial, text);
}

/* ---- Compiled-function calls, each argument in a record of its own ---- */

/* The part of v along n, returned from its result record. */
inline vec3 projection_onto_vector(qel_t* qel, const vec3& v, const vec3& n) {
    joint_forces::vector3 out, va, na;
    qel_array_t* o = joint_forces::result_record(out);
    qel_array_t* a = joint_forces::vector_record(va, v);
    qel_array_t* d = joint_forces::vector_record(na, n);
    func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(qel, a, d, o);
    return {{o->var[0], o->var[1], o->var[2]}};
}
inline void store(const zvec& z, int target, const vec3& v) {
    for (int k = 0; k < 3; ++k) z[target + k] = v.c[k];
}
using joint_forces::force_pair;
using joint_forces::frame_entries;
using joint_forces::project_onto_plane;
using joint_forces::project_onto_vector;
using joint_forces::transform_torques;

}  // namespace init_loads
}  // namespace zolmar5

#endif
