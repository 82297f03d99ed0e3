/* The start values of Zolmar5: the model's data that the start-value
 * callback writes into a new instance. The numbers live in tables of their
 * own, apart from the code that stores them, so they can be read and
 * corrected row by row. */
#ifndef ZOLMAR5_START_VALUES_H
#define ZOLMAR5_START_VALUES_H

/* Where a row's value comes from: the vehicle's documented data, or a value
 * picked for a mid-size electric car where the data gives none (to be
 * replaced once the parameter's true value is known). */
enum zolmar5_start_value_origin { SV_GIVEN = 0, SV_CHOSEN = 1 };

/* One store into the variable vector: entry index, value, origin. */
typedef struct {
    int index;
    double value;
    unsigned char origin;
} zolmar5_start_value_t;

/* One string parameter: string entry, text, origin. */
typedef struct {
    int index;
    const char* text;
    unsigned char origin;
} zolmar5_start_string_t;

/* Every store into the variable vector, in store order: real, integer and
 * boolean constants, real independent parameters (plain, then structural,
 * final and evaluated), integer and boolean independent parameters, the
 * boolean dependent parameters that start false, the algebraic start
 * values and the discrete booleans. Entries without a row keep the 0.0 the
 * vector starts with. */
extern const zolmar5_start_value_t Zolmar5_start_values[];
extern const int Zolmar5_start_values_count;

/* The independent, structural, final and evaluated string parameters,
 * string entries 0 to 148 in ascending order. */
extern const zolmar5_start_string_t Zolmar5_start_strings[];
extern const int Zolmar5_start_strings_count;

#endif
