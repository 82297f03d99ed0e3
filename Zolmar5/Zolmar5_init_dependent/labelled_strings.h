/* Temperatures in the display units chosen for the battery pack and the
 * motors, and the label strings that name those units. */
#ifndef ZOLMAR5_LABELLED_STRINGS_H
#define ZOLMAR5_LABELLED_STRINGS_H

#include "dependent_frame.h"

namespace zolmar5 {

/* Entry of the unit-name table ("", "Kelvin", "Celsius", "Fahrenheit") for
 * a unit selector: its value truncated toward zero, or 1 (Kelvin) for a
 * value outside 0 .. 3, which the conversion also leaves in kelvin. */
int temperature_unit_index(double unit);

/* Replaces string variable k by "(unit: " + the unit's name + ")" for the
 * unit selector at unit_parameter. With warn set, a selector outside the
 * table is reported once for `owner` (e.g. "the battery pack"). */
void build_temperature_label(piece_frame* f, int string_variable, int unit_parameter,
                             const char* owner, bool warn);

/* A temperature in kelvin in the display unit: Celsius for 2, Fahrenheit
 * for 3, kelvin for any other value. */
double display_temperature(double kelvin, double unit);

/* z[t] = the temperature at source in the unit selected at unit_parameter. */
void convert_temperature(piece_frame* f, int t, int source, int unit_parameter);

/* Battery and motor temperature limits in their display units,
 * 12568-12585. */
void temperature_limits_12568(piece_frame* f);

/* Above-upper and below-lower flags of the converted temperatures,
 * booleans 21895-21908. */
void temperature_limit_flags_21895(piece_frame* f);

}  // namespace zolmar5

#endif
