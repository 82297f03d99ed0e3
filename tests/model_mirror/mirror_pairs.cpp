#include "mirror_pairs.h"

#include <string.h>

#include "Zolmar5_equ/derivatives_rear_linkage_instances.h"
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "Zolmar5_equ/derivatives_front_wheel_instances.h"
#include "qel_model_variables.h"

namespace zolmar5_mirror {

namespace {

/* The continuous states and their derivatives: state k of the layout sits
 * at kFirstState + k, its derivative at kFirstDerivative + k. */
const int kFirstState = 21977;
const int kFirstDerivative = 21921;
const int kStates = 56;

void add(std::vector<Pair>* pairs, int left, int right, Sense sense, const std::string& what) {
    pairs->push_back({left, right, sense, what});
}

/* A force: its y component changes sign. */
void add_polar(std::vector<Pair>* pairs, int left, int right, const std::string& what) {
    static const Sense senses[3] = {Sense::kSame, Sense::kNegated, Sense::kSame};
    for (int k = 0; k < 3; ++k) {
        add(pairs, left + k, right + k, senses[k], what + "[" + std::to_string(k + 1) + "]");
    }
}

/* A torque: its x and z components change sign. */
void add_axial(std::vector<Pair>* pairs, int left, int right, const std::string& what) {
    static const Sense senses[3] = {Sense::kNegated, Sense::kSame, Sense::kNegated};
    for (int k = 0; k < 3; ++k) {
        add(pairs, left + k, right + k, senses[k], what + "[" + std::to_string(k + 1) + "]");
    }
}

/* ---- Named variables ---- */

/* The words by which a name or description names a left-hand part, and
 * the right-hand words that replace them. */
struct SideWords {
    const char* left;
    const char* right;
};
const SideWords kSideWords[] = {
    {"wheel_1", "wheel_2"},         {"wheel_3", "wheel_4"},
    {"wheelOutputs[1]", "wheelOutputs[2]"}, {"wheelOutputs[3]", "wheelOutputs[4]"},
    {"leftLinkage", "rightLinkage"},
    {"front-left", "front-right"},  {"rear-left", "rear-right"},
    {"motor1.", "motor2."},         {"motor3.", "motor4."},
    {"motor 1:", "motor 2:"},       {"motor 3:", "motor 4:"},
};

/* Named quantities whose right twin is the negation (by a word of the
 * name or description); every other named pair keeps its sign. */
struct NamedSense {
    const char* word;
    const char* reason;
};
const NamedSense kNegatedNames[] = {
    {"summary_alpha", "a slip angle about the vertical axis, in the car's sense"},
    {"lower inner joint angle", "the right joint turns about the mirror image of the left axis"},
    {"lower inner joint angular rate", "the rate of that angle"},
    {"lateral force", "a force along the contact frame's y axis, which points to the left on both sides"},
};

bool contains(const char* text, const char* word) {
    return text != nullptr && strstr(text, word) != nullptr;
}

std::string replaced(const char* text, const char* from, const char* to) {
    std::string s = text != nullptr ? text : "";
    const size_t at = s.find(from);
    if (at != std::string::npos) {
        s.replace(at, strlen(from), to);
    }
    return s;
}

bool same_text(const char* text, const std::string& expected) {
    return (text != nullptr ? std::string(text) : std::string()) == expected;
}

Sense named_sense(const qel_model_variable_t& v) {
    for (const NamedSense& n : kNegatedNames) {
        if (contains(v.name, n.word) || contains(v.description, n.word)) {
            return Sense::kNegated;
        }
    }
    return Sense::kSame;
}

/* The right twin of a named left-hand variable: the variable whose name
 * and description are the left's with every left-hand word replaced by its
 * right-hand word; nullptr when the variable names no left-hand part,
 * `missing` set when it does but has no twin. */
const qel_model_variable_t* twin_of(const qel_model_variable_t& v, bool* missing) {
    *missing = false;
    std::string name = v.name, description = v.description != nullptr ? v.description : "";
    bool left = false;
    for (const SideWords& w : kSideWords) {
        if (contains(v.name, w.left) || contains(v.description, w.left)) {
            left = true;
            name = replaced(name.c_str(), w.left, w.right);
            description = replaced(description.c_str(), w.left, w.right);
        }
    }
    if (!left) {
        return nullptr;
    }
    for (int i = 0; i < model_variables_length; ++i) {
        const qel_model_variable_t& u = model_variables[i];
        if (&u != &v && same_text(u.name, name) && same_text(u.description, description)) {
            return &u;
        }
    }
    *missing = true;
    return nullptr;
}

bool is_state(qel_value_reference vr) {
    return (int)vr >= kFirstState && (int)vr < kFirstState + kStates;
}

/* ---- Tyres ---- */

void add_front_tyre_pairs(std::vector<Pair>* pairs) {
    using namespace zolmar5::d67;
    const tyre_wheel& l = kWheel1Tyre;
    const tyre_wheel& r = kWheel2Tyre;
    const std::string w = "front tyres ";
    add(pairs, l.vertical.Fz, r.vertical.Fz, Sense::kSame, w + "vertical load");
    add(pairs, l.vertical.fz_spring, r.vertical.fz_spring, Sense::kSame, w + "spring load");
    add(pairs, l.vertical.fz_damper, r.vertical.fz_damper, Sense::kSame, w + "damper load");
    add(pairs, l.vertical.rho, r.vertical.rho, Sense::kSame, w + "deflection");
    add(pairs, l.vertical.gamma, r.vertical.gamma, Sense::kNegated, w + "inclination");
    add(pairs, l.vertical.Re, r.vertical.Re, Sense::kSame, w + "effective rolling radius");
    add(pairs, l.slip.kappa, r.slip.kappa, Sense::kSame, w + "longitudinal slip");
    add(pairs, l.slip.alpha, r.slip.alpha, Sense::kNegated, w + "slip angle");
    add(pairs, l.slip.vW_x, r.slip.vW_x, Sense::kSame, w + "longitudinal wheel velocity");
    add(pairs, l.slip.Kx, r.slip.Kx, Sense::kSame, w + "longitudinal slip stiffness");
    add(pairs, l.slip.Ky, r.slip.Ky, Sense::kSame, w + "cornering stiffness");
    add(pairs, l.force.Fx0, r.force.Fx0, Sense::kSame, w + "pure longitudinal force");
    add(pairs, l.force.Fx, r.force.Fx, Sense::kSame, w + "longitudinal force");
    add(pairs, l.force.Fy0, r.force.Fy0, Sense::kSame, w + "pure lateral force (tyre's sense)");
    add(pairs, l.force.fy, r.force.fy, Sense::kNegated, w + "lateral force");
    add(pairs, l.moment.Mx, r.moment.Mx, Sense::kNegated, w + "overturning moment");
    add(pairs, l.moment.My, r.moment.My, Sense::kSame, w + "rolling resistance moment");
    add(pairs, l.moment.Mz, r.moment.Mz, Sense::kNegated, w + "aligning moment");
}

void add_rear_tyre_pairs(std::vector<Pair>* pairs) {
    using namespace zolmar5::d35;
    const tyre_wheel& l = kTyreWheel3;
    const tyre_wheel& r = kTyreWheel4;
    const std::string w = "rear tyres ";
    add(pairs, l.fz, r.fz, Sense::kSame, w + "vertical load");
    add(pairs, l.spring, r.spring, Sense::kSame, w + "spring load");
    add(pairs, l.damper, r.damper, Sense::kSame, w + "damper load");
    add(pairs, l.inclination, r.inclination, Sense::kNegated, w + "inclination");
    add(pairs, l.Re, r.Re, Sense::kSame, w + "effective rolling radius");
    add(pairs, l.kappa, r.kappa, Sense::kSame, w + "longitudinal slip");
    add(pairs, l.alpha, r.alpha, Sense::kNegated, w + "slip angle");
    add(pairs, l.vx, r.vx, Sense::kSame, w + "longitudinal wheel velocity");
    add(pairs, l.Kx, r.Kx, Sense::kSame, w + "longitudinal slip stiffness");
    add(pairs, l.Ky, r.Ky, Sense::kSame, w + "cornering stiffness");
    add(pairs, l.Fx0, r.Fx0, Sense::kSame, w + "pure longitudinal force");
    add(pairs, l.Fx, r.Fx, Sense::kSame, w + "longitudinal force");
    add(pairs, l.Fy0, r.Fy0, Sense::kSame, w + "pure lateral force (tyre's sense)");
    add(pairs, l.fy, r.fy, Sense::kNegated, w + "lateral force");
    add(pairs, l.Mz, r.Mz, Sense::kSame, w + "aligning moment (tyre's sense)");
    add(pairs, l.tn, r.tn, Sense::kNegated, w + "aligning moment on the hub");
}

}  // namespace

/* ---- Named variables ---- */

const std::vector<Unpaired>& unpaired_names() {
    static const std::vector<Unpaired> list = {
        {"motor 1: temperature of the converter's thermal mass",
         "the model gives only motor 1 a thermal network"},
        {"motor 1: temperature of the machine's thermal mass",
         "the model gives only motor 1 a thermal network"},
    };
    return list;
}

std::vector<Pair> named_pairs() {
    std::vector<Pair> pairs;
    for (int i = 0; i < model_variables_length; ++i) {
        const qel_model_variable_t& v = model_variables[i];
        if (v.causality == QEL_CAUSALITY_INPUT) {
            continue; /* the inputs are held at zero */
        }
        bool missing = false;
        const qel_model_variable_t* twin = twin_of(v, &missing);
        if (twin == nullptr) {
            continue;
        }
        const Sense sense = named_sense(v);
        const std::string what = v.name;
        add(&pairs, (int)v.vr, (int)twin->vr, sense, what);
        if (is_state(v.vr)) {
            add(&pairs, (int)v.vr - kFirstState + kFirstDerivative,
                (int)twin->vr - kFirstState + kFirstDerivative, sense, "der(" + what + ")");
        }
    }
    return pairs;
}

std::vector<std::string> unmatched_names() {
    std::vector<std::string> unmatched;
    for (int i = 0; i < model_variables_length; ++i) {
        const qel_model_variable_t& v = model_variables[i];
        bool missing = false;
        if (v.causality == QEL_CAUSALITY_INPUT || twin_of(v, &missing) != nullptr || !missing) {
            continue;
        }
        bool listed = false;
        for (const Unpaired& u : unpaired_names()) {
            listed = listed || same_text(v.description, u.description);
        }
        if (!listed) {
            unmatched.push_back(std::string(v.name) + " (" + (v.description ? v.description : "") + ")");
        }
    }
    return unmatched;
}

/* ---- Tyres ---- */

std::vector<Pair> tyre_pairs() {
    std::vector<Pair> pairs;
    add_front_tyre_pairs(&pairs);
    add_rear_tyre_pairs(&pairs);
    return pairs;
}

/* ---- Linkage loads ---- */

std::vector<Pair> linkage_load_pairs() {
    std::vector<Pair> p;

    /* The entries below are those of the left and right instances in the
     * generated pieces' tables, named after each.
     *
     * Springs and dampers: the line force in world axes and at the body
     * mount in chassis axes (kMounts,
     * derivatives_steering_shaft_and_rods.cpp). */
    add_polar(&p, 36096, 36165, "front spring force, world axes");
    add_polar(&p, 23836, 25028, "front spring force at the mount");
    add_polar(&p, 36105, 36174, "front damper force, world axes");
    add_polar(&p, 23887, 25079, "front damper force at the mount");
    add_polar(&p, 36280, 36349, "rear spring force, world axes");
    add_polar(&p, 27117, 28309, "rear spring force at the mount");
    add_polar(&p, 36289, 36358, "rear damper force, world axes");
    add_polar(&p, 27168, 28360, "rear damper force at the mount");
    add(&p, 23839, 25031, Sense::kNegated, "front spring mount torque[1]");
    add(&p, 23890, 25082, Sense::kNegated, "front damper mount torque[1]");

    /* Front linkages: the lower inner joints' total force and moment, the
     * upper inner joint's force (kLeftLower, kRightLower, kLeftUpper,
     * kRightUpper, derivatives_front_arm_forces.cpp), the king pin's forces at
     * both ball joints and its rod-end moment (kLeftKingPin, kRightKingPin,
     * derivatives_front_steer_axis_forces.cpp). */
    add_polar(&p, 22832, 24030, "front lower arm total force");
    add_axial(&p, 22812, 24010, "front lower inner joint moment");
    add_polar(&p, 23222, 24420, "front upperInnerJoints.fJ1");
    add_polar(&p, 22996, 24194, "front lower ball joint force");
    add_axial(&p, 22999, 24197, "front king pin rod-end moment");
    add_polar(&p, 23543, 24741, "front kingPin.fJ2");

    /* Front tie rods: the rod's axial force, the force at the outer joint,
     * the load on the rack end and the inner joint's torque (kLeftSteerLink,
     * kRightSteerLink, derivatives_front_steer_axis_forces.cpp). */
    add(&p, 23665, 24857, Sense::kSame, "front tie-rod axial force");
    add_polar(&p, 23755, 24947, "front steerLink.fJ2");
    add(&p, 23936, 25128, Sense::kSame, "front tie-rod load on the rack[1]");
    add(&p, 23937, 25129, Sense::kNegated, "front tie-rod load on the rack[2]");
    add_axial(&p, 23923, 25115, "front tie-rod inner joint torque");

    /* Stabilizers: the drop link's force and moment on the lower arm's
     * stabilizer frame, front (derivatives_front_stabilizer_right_loads.cpp
     * and its left twin in the torn block) and rear, and the rear drop
     * link's joint force and moment (kLeft, kRight,
     * derivatives_rear_stabilizer_loads.cpp). */
    add_polar(&p, 23966, 25158, "front stabilizer force on the lower arm");
    add_axial(&p, 23969, 25161, "front stabilizer moment on the lower arm");
    add_polar(&p, 27253, 28445, "rear stabilizer force on the lower arm");
    add_axial(&p, 27256, 28448, "rear stabilizer moment on the lower arm");
    add_polar(&p, 28617, 28804, "rear stabilizer link2.fJ2");
    add_axial(&p, 28581, 28768, "rear stabilizer link2 moment at the arm's end");

    /* Rear linkages: their joint-force instances. */
    using zolmar5::joint_forces::kRearLeft;
    using zolmar5::joint_forces::kRearRight;
    const auto& L = kRearLeft;
    const auto& R = kRearRight;
    add_polar(&p, L.lower.load_force, R.lower.load_force, "rear lower arm load force");
    add_axial(&p, L.lower.load_torque, R.lower.load_torque, "rear lower arm load torque");
    add_polar(&p, L.lower.joint1_force, R.lower.joint1_force, "rear lowerInnerJoints.fJ1");
    add_polar(&p, L.lower.joint2_force, R.lower.joint2_force, "rear lowerInnerJoints.fJ2");
    add(&p, L.lower.joint1_force_magnitude, R.lower.joint1_force_magnitude, Sense::kSame,
        "rear lower inner joint 1 force magnitude");
    add(&p, L.lower.joint2_force_magnitude, R.lower.joint2_force_magnitude, Sense::kSame,
        "rear lower inner joint 2 force magnitude");
    add_polar(&p, L.upper.joint1_force, R.upper.joint1_force, "rear upperInnerJoints.fJ1");
    add_polar(&p, L.king_pin.lower_force, R.king_pin.lower_force, "rear lower ball joint force");
    add_axial(&p, L.king_pin.lower_torque, R.king_pin.lower_torque, "rear lower ball joint torque");
    add_polar(&p, L.king_pin.joint2_force, R.king_pin.joint2_force, "rear kingPin.fJ2");
    add(&p, L.king_pin.rod_force, R.king_pin.rod_force, Sense::kSame, "rear king pin rod force");
    add(&p, L.steer.rod_force, R.steer.rod_force, Sense::kSame, "rear tie-rod axial force");
    add_polar(&p, L.steer.joint2_force, R.steer.joint2_force, "rear steerLink.fJ2");
    add_polar(&p, L.steer.mount_force, R.steer.mount_force, "rear tie-rod mount force");
    return p;
}

/* ---- Rear linkages, every mapped entry ---- */

std::vector<Pair> rear_linkage_pairs() {
    using namespace zolmar5::joint_forces;
    std::vector<Pair> pairs;
    for (const entry_run& run : kRearRightOfLeft) {
        if (run.offset == kNoTwin || run.offset == 0) {
            continue; /* no twin, or the chassis frame both sides read */
        }
        for (int left = run.first; left <= run.last; ++left) {
            add(&pairs, left, left + run.offset, Sense::kMagnitude,
                "rear linkage entry " + std::to_string(left));
        }
    }
    return pairs;
}

/* ---- Zero by symmetry ---- */

std::vector<Zero> zeros() {
    return {
        {22010, "body position, world y"},
        {22013, "body velocity, world y"},
        {21957, "body acceleration, world y"},
        {22015, "body yaw (freeMotion.phi1)"},
        {22016, "body roll (freeMotion.phi2)"},
        {22018, "body yaw rate"},
        {22019, "body roll rate"},
        {21962, "body yaw acceleration"},
        {21963, "body roll acceleration"},
        {22743, "body angular velocity w_a[1]"},
        {22745, "body angular velocity w_a[3]"},
        {21987, "steering rack travel"},
        {21988, "steering rack rate"},
        {21932, "steering rack acceleration"},
        {25594, "steering rack axial force"},
        {25593, "pinion torque"},
        {22359, "driver's look-ahead steering command"},
        {22110, "driver's look-ahead vector, lateral"},
        {22117, "driver's perceived lateral velocity"},
    };
}

}  // namespace zolmar5_mirror
