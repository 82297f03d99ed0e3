/* A moving vehicle as derivative pieces 1 and 2 find it after piece 0.
 *
 * The chassis moves with a constant velocity and turns with a constant
 * angular velocity; the front-left lower arm and the rear-right lower arm
 * swing about their inner axes with constant rates. From these the state
 * writes, for any time t, what piece 0 writes into the variable vector:
 * the chassis frame and velocity, the front mount point, the front-right
 * linkage's frames, and the rear-right linkage's positions, frames, loop
 * closures and chain velocities as the model's equations define them. The
 * rates that pieces 1 and 2 compute at t can then be compared with the
 * positions differenced over a small step. The loop lengths are chosen at
 * t = 0 so that every loop closes. */
#ifndef ZOLMAR5_TEST_DERIVATIVE_STATE_H
#define ZOLMAR5_TEST_DERIVATIVE_STATE_H

#include <array>
#include <functional>

#include "zolmar5_model.h"

namespace zolmar5_test {

using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>; /* rows */

Vec add(const Vec& a, const Vec& b);
Vec sub(const Vec& a, const Vec& b);
Vec scale(double s, const Vec& a);
double dotv(const Vec& a, const Vec& b);
Vec crossv(const Vec& a, const Vec& b);
double norm(const Vec& a);
Vec mul(const Mat& m, const Vec& v);   /* M·v */
Vec tmul(const Mat& m, const Vec& v);  /* Mᵀ·v */
Mat mmul(const Mat& a, const Mat& b);
/* n·nᵀ + (I − n·nᵀ)·cos φ − [n×]·sin φ: the orientation of a frame turned
 * by φ about the unit axis n of its parent frame. */
Mat joint_rotation(const Vec& n, double phi);

Vec vec_at(Zolmar5Model& model, int first);
Mat mat_at(Zolmar5Model& model, int first);
void put(Zolmar5Model& model, int first, const Vec& v);
void put(Zolmar5Model& model, int first, const Mat& m);

class DerivativeState {
public:
    /* Evaluates the model's parameters, fixes the loop lengths and the
     * motion. A chassis at rest with still lower arms when `moving` is
     * false. */
    explicit DerivativeState(Zolmar5Model& model, bool moving = true);

    /* Writes piece 0's results for time t (and the states at t). */
    void apply(double t);
    /* apply(t), then pieces 1 and 2; 0 when both returned 0. */
    int run(double t);

    /* Central difference of f over t ± h, f evaluated after run(t ± h). */
    double rate_of(double t, double h, const std::function<double()>& f);

    /* The rear-right upper inner joint's, second revolute's and rear
     * stabilizer arm's angles at the time last applied (piece 0's
     * closures). */
    double upper_joint_angle() const { return upper_angle_; }
    double kingpin_angle() const { return kingpin_angle_; }
    double stabilizer_angle() const { return stabilizer_angle_; }

private:
    Zolmar5Model& model_;
    Vec X0_, Vc_, w_;
    double alpha0_, alpha_rate_;  /* rear-right lower arm */
    double left0_, left_rate_;    /* front-left lower arm's state */
    double upper_angle_ = 0, kingpin_angle_ = 0, stabilizer_angle_ = 0;
};

}  // namespace zolmar5_test

#endif
