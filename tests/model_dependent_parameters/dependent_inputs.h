/* The vehicle model ready for dependent-parameter pieces 6 to 11: the
 * results of pieces 0 to 5 that these pieces read, filled with plausible
 * values (tables with increasing abscissae, whole cell counts, Kelvin as
 * display unit, the flat road as the road file, the car at u = 10, v = 0),
 * so that the pieces can run without them. */
#ifndef ZOLMAR5_TEST_DEPENDENT_INPUTS_H
#define ZOLMAR5_TEST_DEPENDENT_INPUTS_H

#include <string>

#include "zolmar5_model.h"

namespace dependent_test {

/* The road file of the unit's resources. */
std::string flat_road_path();

/* Fills the entries of pieces 0 to 5 (reals 6148-11738, integers
 * 21674-21720 and 21747-21751, booleans 21872-21893) and string 187. */
void prepare_inputs(zolmar5_test::Zolmar5Model& model);

/* Replaces string variable k. */
void set_string(zolmar5_test::Zolmar5Model& model, int k, const std::string& text);
std::string get_string(zolmar5_test::Zolmar5Model& model, int k);

/* model_init_eval_dependent_parameters_6 .. _11 by number. */
model_piece_t piece(int n);

/* Runs pieces first .. last; -1 when one of them threw (the rest do not
 * run), else 0. */
int run_pieces(zolmar5_test::Zolmar5Model& model, int first, int last);

}  // namespace dependent_test

#endif
