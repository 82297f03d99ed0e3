/* The steering shaft's relative rates against its relative orientations
 * and angles, differenced over a small step of a moving car.
 *
 * On the car both ends of the intermediate shaft sit on the body, so the
 * shaft's position relative to frame a never changes and most of its rates
 * are zero whatever the car does: a wrong sign in them would show nowhere.
 * Here the whole derivative sequence runs on a car whose body turns at a
 * steady rate and whose rack slides, while the shaft's relative position
 * r_rel_ab moves in frame a at a constant rate (the values the sequence
 * stores for r_rel_ab and its rate are replaced by that motion). Every
 * rate the sequence then computes for the shaft must be the time
 * derivative of the orientation or angle it belongs to. */
#include <gtest/gtest.h>

#include <math.h>

#include <array>
#include <string>
#include <vector>

#include "qel_event.h"
#include "qel_model_evaluation.h"
#include "zolmar5_model.h"

namespace {

using zolmar5_test::Zolmar5Model;
using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>; /* rows */

constexpr int kRelative = 25437;     /* r_rel_ab, in frame a */
constexpr int kRelativeRate = 34256; /* its rate in frame a */
constexpr int kRack = 21987, kRackRate = 21988;
constexpr int kBodyAngles = 22015, kBodyAngleRates = 22018;

/* The motion: the body's Cardan angles turn at constant rates, the rack
 * slides at a constant speed, and r_rel_ab moves from where the
 * initialization placed it at a constant rate in frame a. */
constexpr Vec kBodyTurn = {0.2, -0.15, 0.3};      /* rad/s */
constexpr double kRackSpeed = 0.004;               /* m/s */
constexpr Vec kShaftDrift = {0.01, -0.02, 0.015}; /* m/s */
constexpr double kT = 0.2, kH = 1e-5;

/* Stores the shaft's moving relative position and its rate wherever the
 * sequence stores them. */
class ShaftMotion : public zolmar5_trace::Substitution {
public:
    ShaftMotion(const Vec& r0, double t) : r0_(r0), t_(t) {}
    double written(int index, double value) override {
        if (index >= kRelative && index < kRelative + 3) {
            const int k = index - kRelative;
            return r0_[k] + t_ * kShaftDrift[k];
        }
        if (index >= kRelativeRate && index < kRelativeRate + 3) {
            return kShaftDrift[index - kRelativeRate];
        }
        return value;
    }
    void solved(qel_t*, const std::vector<int>&) override {}

private:
    Vec r0_;
    double t_;
};

Mat matrix_at(Zolmar5Model& m, int first) {
    Mat a;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a[i][j] = m.at(first + 3 * i + j);
    }
    return a;
}

/* The angular velocity, resolved in the turning frame, that carries the
 * orientation `behind` (rows: the frame's axes) into `ahead` over the time
 * 2h: with T' = -[w x] T, ahead behind^T = I - 2h [w x] + O(h^2). */
Vec rotation_rate(const Mat& ahead, const Mat& behind, double h) {
    Mat d;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            d[i][j] = 0.0;
            for (int k = 0; k < 3; ++k) d[i][j] += ahead[i][k] * behind[j][k];
        }
    }
    const double s = -1.0 / (4.0 * h);
    return {s * (d[2][1] - d[1][2]), s * (d[0][2] - d[2][0]), s * (d[1][0] - d[0][1])};
}

class SteeringShaftRates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qel_initialize(model.qel()), 0) << model.text();
        for (int k = 0; k < 3; ++k) {
            r0[k] = model.at(kRelative + k);
            angles0[k] = model.at(kBodyAngles + k);
        }
        rack0 = model.at(kRack);
    }

    /* The states at time t, then one derivative evaluation. */
    void evaluate(double t) {
        for (int k = 0; k < 3; ++k) {
            model.at(kBodyAngles + k) = angles0[k] + t * kBodyTurn[k];
            model.at(kBodyAngleRates + k) = kBodyTurn[k];
        }
        model.at(kRack) = rack0 + t * kRackSpeed;
        model.at(kRackRate) = kRackSpeed;
        ShaftMotion motion(r0, t);
        zolmar5_trace::Recording recording;
        zolmar5_trace::recorder().substitution = &motion;
        const int status = qel_ode_derivatives(model.qel());
        zolmar5_trace::recorder().substitution = nullptr;
        ASSERT_EQ(status, 0) << model.text();
    }

    Zolmar5Model model{3};
    Vec r0{}, angles0{};
    double rack0 = 0.0;
};

/* A rate the sequence stores, and the orientation (nine entries, rows) or
 * angle whose time derivative it is. */
struct FrameRate {
    const char* name;
    int rate;        /* three entries, resolved in the turning frame */
    int orientation; /* relative to frame a */
};
struct AngleRate {
    const char* name;
    int rate;
    int angle;
};

const FrameRate kFrameRates[] = {
    /* w_rel,2: the pinion-side joint frame T_2 against frame a */
    {"pinion-side frame T_2", 25348, 25330},
    /* w_rel,3: the column-side joint frame T_3 against frame a */
    {"column-side frame T_3", 25351, 25339},
    /* frame b (the steering column's end) against frame a: both sit on
     * the body, so the rate is zero while the body turns */
    {"frame b", 25434, 25425},
};

const AngleRate kAngleRates[] = {
    {"pinion angle phi_2", 32481, 25329},
    {"column angle", 32477, 25187},
};

TEST_F(SteeringShaftRates, AreTheTimeDerivativesOfTheShaftsRelativeOrientationsAndAngles) {
    ASSERT_NO_FATAL_FAILURE(evaluate(kT));
    std::vector<Vec> rates;
    std::vector<double> angle_rates;
    for (const FrameRate& f : kFrameRates) {
        rates.push_back({model.at(f.rate), model.at(f.rate + 1), model.at(f.rate + 2)});
    }
    for (const AngleRate& a : kAngleRates) angle_rates.push_back(model.at(a.rate));

    ASSERT_NO_FATAL_FAILURE(evaluate(kT + kH));
    std::vector<Mat> ahead;
    std::vector<double> angles_ahead;
    for (const FrameRate& f : kFrameRates) ahead.push_back(matrix_at(model, f.orientation));
    for (const AngleRate& a : kAngleRates) angles_ahead.push_back(model.at(a.angle));

    ASSERT_NO_FATAL_FAILURE(evaluate(kT - kH));
    for (size_t n = 0; n < std::size(kFrameRates); ++n) {
        const Vec differenced =
            rotation_rate(ahead[n], matrix_at(model, kFrameRates[n].orientation), kH);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(rates[n][k], differenced[k], 1e-6 * (1.0 + fabs(differenced[k])))
                << kFrameRates[n].name << ", component " << k + 1 << " (z["
                << kFrameRates[n].rate + k << "])";
        }
    }
    for (size_t n = 0; n < std::size(kAngleRates); ++n) {
        const double differenced =
            (angles_ahead[n] - model.at(kAngleRates[n].angle)) / (2.0 * kH);
        EXPECT_NEAR(angle_rates[n], differenced, 1e-6 * (1.0 + fabs(differenced)))
            << kAngleRates[n].name << " (z[" << kAngleRates[n].rate << "])";
    }
}

/* The motion above reaches every component: a rate that were zero here
 * would let a wrong sign in it pass. */
TEST_F(SteeringShaftRates, TheMotionTurnsBothJointFramesAboutEveryAxis) {
    ASSERT_NO_FATAL_FAILURE(evaluate(kT));
    for (int rate : {25348, 25351}) {
        for (int k = 0; k < 3; ++k) EXPECT_GT(fabs(model.at(rate + k)), 1e-3) << "z[" << rate + k << "]";
    }
    EXPECT_GT(fabs(model.at(32481)), 1e-3);
    EXPECT_GT(fabs(model.at(32477)), 1e-3);
}

}  // namespace
