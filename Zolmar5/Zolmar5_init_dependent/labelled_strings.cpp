/* Temperatures in the display unit the user chose for the battery pack and
 * each motor (TempUnit: 1 Kelvin, 2 Celsius, 3 Fahrenheit): the nine label
 * strings "(unit: <name>)" that the temperature monitors print, the
 * temperature parameters and limits converted from kelvin, and the flags
 * that say whether a converted temperature lies outside its limits. */
#include "labelled_strings.h"

#include <stdlib.h>
#include <string.h>

#include "dependent_geometry_forms.h"

namespace zolmar5 {

namespace {

/* Names of the TempUnit literals by number; 0 names none. */
const char* const kUnitNames[4] = {"", "Kelvin", "Celsius", "Fahrenheit"};

/* Capacity of a label: "(unit: Fahrenheit)" and its terminator. */
enum { kLabelCapacity = 19 };

/* Appends text to the label by bounded output at its end. */
void append(char* label, const char* format, const char* text) {
    const size_t used = strlen(label);
    snprintf(label + used, kLabelCapacity - used, format, text);
}

}  // namespace

int temperature_unit_index(double unit) {
    if (unit >= 0.0 && unit < 4.0) return (int)unit;
    return 1;
}

void build_temperature_label(piece_frame* f, int string_variable, int unit_parameter,
                             const char* owner, bool warn) {
    zvec z(f->qel);
    const double unit = z[unit_parameter];
    const int index = temperature_unit_index(unit);
    if (warn && !(unit >= 0.0 && unit < 4.0)) {
        /* Outside the unit-name table: the temperatures stay in kelvin, so
         * the label says so. */
        qel_log_node(f->qel->log, logWarning, "TemperatureUnit",
                     "Temperature unit is not 1 (Kelvin), 2 (Celsius) or 3 (Fahrenheit), its "
                     "temperatures are shown in Kelvin <of:%s, unit:%g>",
                     owner, unit);
    }
    char label[kLabelCapacity];
    label[0] = '\0';
    append(label, "%s", "(unit: ");
    append(label, "%-s", kUnitNames[index]);
    append(label, "%s", ")");
    char** value = &f->qel->z_t.strings.values[string_variable];
    free(*value);
    qel_set_str(value, label, NULL);
}

double display_temperature(double kelvin, double unit) {
    if (unit == 2) return kelvin - 273.15;
    if (unit == 3) return (kelvin - 273.15) * 1.8 + 32;
    return kelvin;
}

void convert_temperature(piece_frame* f, int t, int source, int unit_parameter) {
    zvec z(f->qel);
    z[t] = display_temperature(z[source], z[unit_parameter]);
}

void temperature_limits_12568(piece_frame* f) {
    /* Battery upper and lower limit, then per motor the upper and lower
     * limit of its first and of its second temperature. */
    static const int kUnit[18] = {21747, 21747, 21748, 21748, 21748, 21748, 21749, 21749, 21749,
                                  21749, 21750, 21750, 21750, 21750, 21751, 21751, 21751, 21751};
    for (int k = 0; k < 18; ++k) convert_temperature(f, 12568 + k, 10119 + k, kUnit[k]);
}

void temperature_limit_flags_21895(piece_frame* f) {
    zvec z(f->qel);
    /* (converted temperature, its upper limit); the lower limit follows the
     * upper one. Motor 1 has converted limits but no flags. */
    static const int kPairs[7][2] = {{12460, 12568}, {12482, 12574}, {12483, 12576}, {12497, 12578},
                                     {12498, 12580}, {12512, 12582}, {12513, 12584}};
    for (int k = 0; k < 7; ++k) {
        const double value = z[kPairs[k][0]];
        z[21895 + 2 * k] = value > z[kPairs[k][1]] ? 1.0 : 0.0;
        z[21896 + 2 * k] = value < z[kPairs[k][1] + 1] ? 1.0 : 0.0;
    }
}

}  // namespace zolmar5
