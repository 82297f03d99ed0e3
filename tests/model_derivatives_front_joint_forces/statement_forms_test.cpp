/* The grouping of the sums in the statement forms: each case gives one
 * statement inputs for which the grouping the model prescribes and another
 * one (the plain left-to-right sum, or the other way a formula could be
 * written out) come out differently, and checks the stored value bit for
 * bit against the prescribed one. */
#include <gtest/gtest.h>

#include <string.h>

#include <functional>

#include "front_forces_fixture.h"

namespace {

using front_forces_test::set_vector;
using zolmar5_test::Zolmar5Model;

struct FormCase {
    const char* name;
    model_piece_t piece;
    std::function<void(Zolmar5Model&)> set;
    int result;
    std::function<double(const double*)> prescribed;
    std::function<double(const double*)> other;
};

class StatementForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(StatementForms, SumInThePrescribedGrouping) {
    const FormCase& c = GetParam();
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    c.set(m);
    ASSERT_EQ(m.run(c.piece), 0) << m.text();
    const double* z = m.z();
    const double want = c.prescribed(z);
    ASSERT_NE(want, c.other(z)) << "the case does not tell the groupings apart";
    EXPECT_EQ(memcmp(&z[c.result], &want, sizeof want), 0) << z[c.result] << " vs " << want;
}

void ones(Zolmar5Model& m, int matrix) {
    for (int k = 0; k < 9; ++k) m.at(matrix + k) = 1.0;
}

void identity(Zolmar5Model& m, int matrix) {
    for (int k = 0; k < 9; ++k) m.at(matrix + k) = k % 4 == 0 ? 1.0 : 0.0;
}

const FormCase kCases[] = {
    /* Left lower arm, link1 start: r0 + R^T a as
     * (R[3,1] a3 + R[2,1] a2) + (r0 + R[1,1] a1). */
    {"ShiftedPoint", model_ode_derivatives_11,
     [](Zolmar5Model& m) {
         ones(m, 23957);
         set_vector(m, 10402, 1e16, -1e16, 1.0);
         m.at(22952) = 1.0;
     },
     22862,
     [](const double* z) {
         return (z[23963] * z[10404] + z[23960] * z[10403]) + (z[22952] + z[23957] * z[10402]);
     },
     [](const double* z) {
         return ((z[22952] + z[23957] * z[10402]) + z[23960] * z[10403]) + z[23963] * z[10404];
     }},
    /* Left spring, chassis-side end point:
     * (T[2,1] o2 + T[3,1] o3) + ((r_a + g_a) + T[1,1] o1). */
    {"LineEndPoint", model_ode_derivatives_11,
     [](Zolmar5Model& m) {
         ones(m, 22238);
         set_vector(m, 1277, 1e16, -1e16, 1.0);
         m.at(6986) = 0.0;
         m.at(23807) = 1.0;
     },
     23820,
     [](const double* z) {
         return (z[22241] * z[1278] + z[22244] * z[1279]) + ((z[23807] + z[23830]) + z[22238] * z[1277]);
     },
     [](const double* z) {
         return (((z[23807] + z[23830]) + z[22238] * z[1277]) + z[22241] * z[1278]) + z[22244] * z[1279];
     }},
    /* Left steer link, joint-force sum f_S + T_c h:
     * (f_S1 + T[1,1] h1) + (T[1,2] h2 + T[1,3] h3). */
    {"ForcePlusResolved", model_ode_derivatives_11,
     [](Zolmar5Model& m) {
         ones(m, 22238);
         identity(m, 23945);
         set_vector(m, 23755, 1e16, -1e16, 1.0);
         m.at(23936) = 1.0;
     },
     23788,
     [](const double* z) {
         return (z[23936] + z[22238] * z[36490]) + (z[22239] * z[36491] + z[22240] * z[36492]);
     },
     [](const double* z) {
         return ((z[23936] + z[22238] * z[36490]) + z[22239] * z[36491]) + z[22240] * z[36492];
     }},
    /* Stabilizer link 2 force sum T_s x - f_s:
     * (T[1,1] x1 - f1) + (T[1,2] x2 + T[1,3] x3). */
    {"ResolvedLessForce", model_ode_derivatives_12,
     [](Zolmar5Model& m) {
         ones(m, 23957);
         identity(m, 25613);
         set_vector(m, 25755, 1e16, 1.0, -1e16);
         m.at(23966) = 1.0;
     },
     25785,
     [](const double* z) {
         return (z[23957] * z[36529] - z[23966]) + (z[23958] * z[36530] + z[23959] * z[36531]);
     },
     [](const double* z) {
         return ((z[23957] * z[36529] + z[23958] * z[36530]) + z[23959] * z[36531]) - z[23966];
     }},
    /* Rate of the pinion-side cross product, component 3:
     * (((-n2') y1 + y1' (-n2)) + n1 y2') + y2 n1'. */
    {"CrossProductRate", model_ode_derivatives_12,
     [](Zolmar5Model& m) {
         m.at(33162) = -1.0;
         m.at(25363) = 1.0;
         m.at(25354) = 1.0;
         m.at(37697) = -1.0;
         m.at(32481) = 1e16;
         m.at(25374) = 1.0;
         m.at(33161) = -1e16;
     },
     35069,
     [](const double* z) {
         return ((((-z[33162]) * z[25363] + z[33164] * (-z[25355])) + z[25354] * z[33169]) +
                 z[25374] * z[33161]);
     },
     [](const double* z) {
         return ((-z[33162]) * z[25363] + z[33164] * (-z[25355])) + (z[25354] * z[33169] + z[25374] * z[33161]);
     }},
    /* Rate of the bisector's third component: the length's rate sums
     * ((s1 + s2) + s3), s_k = x_k x_k' + x_k' x_k. */
    {"NormalisedRate", model_ode_derivatives_12,
     [](Zolmar5Model& m) {
         m.at(34392) = 1.0;
         set_vector(m, 25331 - 1, m.at(25330), 1.0, 1e16);
         set_vector(m, 32605, 0.5, 5e15, -0.5);
         m.at(37693) = 1.0;
     },
     33163,
     [](const double* z) {
         const double s1 = z[34392] * z[32605] + z[34392] * z[32605];
         const double s2 = z[25331] * z[32606] + z[25331] * z[32606];
         const double s3 = z[25332] * z[32607] + z[25332] * z[32607];
         const double N = z[37693];
         const double D = ((s1 + s2) + s3) / (N + N);
         return (z[32607] * N - z[25332] * D) / (N * N);
     },
     [](const double* z) {
         const double s1 = z[34392] * z[32605] + z[34392] * z[32605];
         const double s2 = z[25331] * z[32606] + z[25331] * z[32606];
         const double s3 = z[25332] * z[32607] + z[25332] * z[32607];
         const double N = z[37693];
         const double D = (s1 + (s2 + s3)) / (N + N);
         return (z[32607] * N - z[25332] * D) / (N * N);
     }},
    /* A vector turned about the shaft axis, component 1, with the
     * off-diagonal coefficients e_j e_i (1 - c) - [e x][j,i] s, not
     * e_i e_j - e_i e_j c - [e x][j,i] s. */
    {"TurnedVector", model_ode_derivatives_12,
     [](Zolmar5Model& m) {
         set_vector(m, 25330, 0.48, 0.6, 0.64);
         m.at(37696) = 0.35;
         m.at(37697) = 0.9367496997597597;
         set_vector(m, 25413, 1.0, 2.0, 3.0);
     },
     25390,
     [](const double* z) {
         const double e1 = z[25330], e2 = z[25331], e3 = z[25332], c = z[37696], s = z[37697];
         return (((1.0 - e1 * e1) * c + e1 * e1) * z[25413] + (e2 * e1 * (1.0 - c) - e3 * s) * z[25414]) +
                (e3 * e1 * (1.0 - c) - (-e2) * s) * z[25415];
     },
     [](const double* z) {
         const double e1 = z[25330], e2 = z[25331], e3 = z[25332], c = z[37696], s = z[37697];
         return (((1.0 - e1 * e1) * c + e1 * e1) * z[25413] + (e1 * e2 - e1 * e2 * c - s * e3) * z[25414]) +
                (e1 * e3 - e1 * e3 * c + s * e2) * z[25415];
     }},
};

INSTANTIATE_TEST_SUITE_P(Forms, StatementForms, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
