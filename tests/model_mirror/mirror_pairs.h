/* The left/right pairs of the vehicle's quantities, taken from the model's
 * own tables: its named variables (with the states' derivatives), the tyre
 * instances of the four wheels, the load entries of the linkages and the
 * steering, and the rear linkages' entry map. None is found by looking at
 * values.
 *
 * The mirror image reflects the car in its middle plane (y to -y). A
 * right-hand quantity then equals its left twin, or its negation:
 *   - scalars (lengths, loads, magnitudes, slips) and the x and z
 *     components of points, velocities and forces keep their sign, the y
 *     components change it;
 *   - torques and angular velocities are axial: their x and z components
 *     change sign, the y component keeps it;
 *   - an angle about an axis whose right twin is the axis' mirror image
 *     changes sign (the body's roll and yaw, the lower inner joints);
 *   - the tyre model of a right wheel works in the mirrored lateral sense:
 *     its lateral deflection, cornering stiffness and pure lateral force are
 *     those of the left wheel; the wheel's slip angle and inclination, the
 *     lateral force it hands to the car and the tyre's moments about the
 *     forward and the vertical axis are in the car's sense and change
 *     sign. */
#ifndef ZOLMAR5_MIRROR_PAIRS_H
#define ZOLMAR5_MIRROR_PAIRS_H

#include <string>
#include <vector>

namespace zolmar5_mirror {

enum class Sense {
    kSame,
    kNegated,
    /* The rear linkages' entry map pairs entries of every kind (points,
     * forces, torques, rotation rows, rates) without saying which change
     * sign: those pairs are compared in magnitude. */
    kMagnitude,
};

struct Pair {
    int left, right;
    Sense sense;
    std::string what;
};

/* A quantity that is its own mirror image with the sign changed: zero. */
struct Zero {
    int entry;
    std::string what;
};

/* Named variables whose name or description names a left-hand part (the
 * front-left or rear-left linkage, wheel_1 or wheel_3, motor 1 or 3) and
 * their right twins; a state brings its derivative along. */
std::vector<Pair> named_pairs();
/* Named left-hand variables without a right twin, with the reason. */
struct Unpaired {
    std::string description;
    std::string reason;
};
const std::vector<Unpaired>& unpaired_names();
/* Named left-hand variables that found no twin, less those listed above. */
std::vector<std::string> unmatched_names();

/* Vertical load, slips, forces and moments of the four tyres. */
std::vector<Pair> tyre_pairs();
/* Spring, damper, stabilizer, joint, tie-rod and rod forces and torques of
 * the four linkages. */
std::vector<Pair> linkage_load_pairs();
/* Every entry of the rear-left linkage that the rear entry map carries to
 * the right (chassis entries shared by both sides left out). */
std::vector<Pair> rear_linkage_pairs();
/* The body's lateral position, roll and yaw, their rates and
 * accelerations, the steering rack and the driver's steering command. */
std::vector<Zero> zeros();

}  // namespace zolmar5_mirror

#endif
