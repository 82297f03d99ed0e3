#include "start_states.h"

namespace zolmar5_test {

namespace {

/* Independent start parameters of the chassis motion and the real inputs. */
constexpr int kStartAcross = 5891;
constexpr int kStartOrientation[3] = {5896, 5894, 5895}; /* pV_G[1], [2], [3] */
constexpr int kStartSpeed = 5898;
constexpr int kSteering = 22033;
constexpr int kTorque = 22034;

}  // namespace

const std::vector<StartState> kStartStates = {
    {"AtRest", 0.0, 0.0, {0.0, 0.0, 0.0}, 0.0, {0.0, 0.0, 0.0, 0.0}},
    {"RollingAndSteered", 10.0, 0.0, {0.0, 0.0, 0.0}, 0.1, {50.0, 60.0, 70.0, 80.0}},
    {"FastTurnedBody", 25.0, 0.5, {0.3, 0.01, -0.02}, -0.2, {-150.0, 120.0, 300.0, -10.0}},
    {"SlowTurnedLeft", 3.0, -0.8, {-0.7, -0.025, 0.015}, 0.25, {180.0, -40.0, 0.0, 90.0}},
    {"BrakingTurnedRight", 18.0, 0.9, {0.55, 0.02, 0.028}, -0.05, {-200.0, -190.0, -60.0, -75.0}},
    {"CreepingTilted", 0.7, -0.3, {0.15, -0.03, -0.01}, -0.28, {20.0, 25.0, -120.0, 160.0}},
    {"SteeredLeftOffTheLine", 15.372, -0.99, {0.356, 0.0299, -0.0237}, 0.22,
     {57.0, 112.3, 75.3, -41.9}},
    {"SlowAllBraking", 5.975, -0.352, {0.425, 0.0199, -0.0285}, 0.256,
     {-46.4, -196.3, -148.3, -112.0}},
};

void apply(Zolmar5Model& model, const StartState& state) {
    model.at(kStartSpeed) = state.speed;
    model.at(kStartAcross) = state.across;
    for (int k = 0; k < 3; ++k) model.at(kStartOrientation[k]) = state.orientation[k];
    model.at(kSteering) = state.steering;
    for (int k = 0; k < 4; ++k) model.at(kTorque + k) = state.torque[k];
}

std::string start_state_name(const StartState& state) { return state.name; }

void PrintTo(const StartState& state, std::ostream* os) { *os << state.name; }

}  // namespace zolmar5_test
