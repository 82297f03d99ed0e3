/* The body's start state at initialization, from turned start angles: its
 * orientation for the axis sequence 3, 1, 2 and the chassis points it
 * carries out to the two ends of the steering shaft, each the double that
 * its written form gives. */
#include <math.h>

#include <map>

#include "front_left_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5::init01::body_start_state;

class BodyStart0 : public Pieces01 {};

/* A chassis link: the point `to` is `from` moved by the body-fixed offset
 * r, P_to[j] = (r3 T[3,j] + r2 T[2,j]) + (P_from[j] + r1 T[1,j]). */
struct Link {
    const char* name;
    int offset;    /* parameter entries of r, or 0 for the literal */
    double r[3];
    int from, to;
};

/* Two poses: turned, and level with the shaft's intermediate point close
 * to x = 0.05, where point a's first component is the difference of two
 * near numbers and keeps every digit of its offset's -0.04999999999999999. */
struct Pose {
    const char* name;
    double phi[3]; /* about axis 3, the new 1, the new 2 */
    double start[3];
};
const Pose kPoses[] = {{"turned", {0.3, -0.2, 0.15}, {1.5, -0.25, 0.4}},
                       {"level", {0.0, 0.0, 0.0}, {-1.399, 0.0, 0.4}}};

TEST_F(BodyStart0, BodyCarriesItsOffsetsToTheShaftEndsAsWritten) {
    set3(10076, 0.1, 0.0, 0.35);   /* body reference point */
    set3(12417, 1.45, 0.0, 0.05);  /* front mount */
    set3(11273, 0.2, 0.1, 0.15);   /* steering mount */
    set3(11287, 0.05, -0.02, 0.1); /* suspension mount */
    set3(11280, -0.03, 0.04, 0.2); /* upper mount */
    set3(11266, 0.07, 0.01, -0.06); /* support mount */
    set3(13421, 0.2, 0.9, 0.1);    /* rows 2 and 3 of frame a against the body */
    set3(13424, -0.8, 0.1, -0.4);
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        const double* phi = pose.phi;
        for (int k = 0; k < 3; ++k) at(19819 + k) = phi[k];
        at(18178) = pose.start[0], at(18180) = pose.start[1], at(18185) = pose.start[2];
        ASSERT_EQ(run_section(body_start_state), 0) << model.text();

        const double c1 = cos(phi[0]), s1 = sin(phi[0]), c2 = cos(phi[1]), s2 = sin(phi[1]);
        const double c3 = cos(phi[2]), s3 = sin(phi[2]);
        const double T[9] = {(-s1) * (s3 * s2) + c3 * c1, (s2 * s3) * c1 + c3 * s1, (-s3) * c2,
                             (-s1) * c2, c1 * c2, s2,
                             (s2 * c3) * s1 + s3 * c1, ((-s2) * c3) * c1 + s3 * s1, c2 * c3};
        for (int k = 0; k < 9; ++k) EXPECT_TRUE(same_bits(at(22238 + k), T[k])) << "T element " << k;
        /* a rotation: the rows are orthonormal */
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const double d =
                    T[3 * i] * T[3 * j] + T[3 * i + 1] * T[3 * j + 1] + T[3 * i + 2] * T[3 * j + 2];
                EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-15) << i << ", " << j;
            }
        }

        std::map<int, double> p; /* the points as written, by entry */
        const double* start = pose.start;
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(at(22009 + j), start[j]);
            p[22165 + j] = start[j] + at(10076 + j);
            EXPECT_TRUE(same_bits(at(22165 + j), p[22165 + j])) << "reference point " << j + 1;
        }
        const Link links[] = {
            {"front mount", 12417, {}, 22165, 31839},
            {"steering mount", 11273, {}, 31839, 25573},
            {"shaft point b", 0, {-0.45, 0.4, 0.45}, 25573, 25300},
            {"suspension mount", 11287, {}, 31839, 25579},
            {"upper mount", 11280, {}, 25579, 25567},
            {"support mount", 11266, {}, 25567, 25492},
            {"intermediate point", 0, {-0.191, -0.395, -0.05}, 25492, 25517},
            {"shaft point a", 0, {-0.04999999999999999, 0.5925, 0.093}, 25517, 25285},
        };
        for (const Link& l : links) {
            double r[3];
            for (int k = 0; k < 3; ++k) r[k] = l.offset ? at(l.offset + k) : l.r[k];
            for (int j = 0; j < 3; ++j) {
                p[l.to + j] = (r[2] * T[6 + j] + r[1] * T[3 + j]) + (p[l.from + j] + r[0] * T[j]);
                EXPECT_TRUE(same_bits(at(l.to + j), p[l.to + j]))
                    << l.name << " " << j + 1 << ": " << at(l.to + j) << ", written " << p[l.to + j];
            }
        }

        if (phi[0] == 0.0) {
            EXPECT_LT(fabs(p[25285]), 1e-12) << "shaft point a at x = 0";
        }
        const double d[3] = {p[25300] - p[25285], p[25301] - p[25286], p[25302] - p[25287]};
        double A[9];
        for (int j = 0; j < 3; ++j) {
            A[j] = 0.894427190999916 * T[6 + j] + T[j] * -0.44721359549995787;
            A[3 + j] = T[6 + j] * at(13423) + (at(13421) * T[j] + T[3 + j] * at(13422));
            A[6 + j] = T[6 + j] * at(13426) + (at(13424) * T[j] + T[3 + j] * at(13425));
        }
        for (int k = 0; k < 9; ++k) {
            EXPECT_TRUE(same_bits(at(25474 + k), A[k])) << "frame a element " << k;
        }
        for (int i = 0; i < 3; ++i) {
            const double r = A[3 * i + 2] * d[2] + (A[3 * i] * d[0] + d[1] * A[3 * i + 1]);
            EXPECT_TRUE(same_bits(at(25437 + i), r)) << "r_rel_ab " << i + 1;
        }
    }
}

}  // namespace
}  // namespace zolmar5_test
