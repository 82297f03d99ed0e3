#include "dependent_inputs.h"

#include <stdlib.h>

namespace dependent_test {

std::string flat_road_path() { return std::string(QEL_ZOLMAR5_RESOURCES) + "/0/flat_250.crg"; }

void set_string(zolmar5_test::Zolmar5Model& model, int k, const std::string& text) {
    char** value = &model.qel()->z_t.strings.values[k];
    free(*value);
    qel_set_str(value, text.c_str(), nullptr);
}

std::string get_string(zolmar5_test::Zolmar5Model& model, int k) {
    const char* value = model.qel()->z_t.strings.values[k];
    return value != nullptr ? value : "";
}

void prepare_inputs(zolmar5_test::Zolmar5Model& model) {
    /* Lengths, directions and matrices of no particular meaning, but finite
     * and not degenerate. */
    for (int i = 6148; i <= 11738; ++i) model.at(i) = 0.25 + ((i * 37) % 101) / 64.0;
    for (int i = 21674; i <= 21720; ++i) model.at(i) = 2.0;
    for (int i = 21872; i <= 21893; ++i) model.at(i) = 1.0;
    /* Battery cell counts: 96 in series, 3 in parallel. */
    for (int i : {21683, 21692, 21694, 21698, 21700}) model.at(i) = 96.0;
    for (int i : {21684, 21693, 21695, 21699, 21701}) model.at(i) = 3.0;
    /* Display units: the copies of the unit selectors. */
    for (int i = 21747; i <= 21751; ++i) model.at(i) = model.at(21622 + (i - 21747));
    /* Path-velocity data (0, v), (100, v) and its position twin. */
    const double v = model.at(5909), s = model.at(5910);
    const double path[8] = {0, v, 100, v, 0, s, 100, s};
    for (int k = 0; k < 8; ++k) model.at(9988 + k) = path[k];
    /* Driver tables: 2 x 3 with abscissae 0, 100; then 3 x 2 tables with
     * abscissae 0, 50, 100; the tables of slots 6 (3 x 2) and 7 (2 x 2). */
    const double table2[6] = {0, 1, 2, 100, 3, 4};
    for (int k = 0; k < 6; ++k) model.at(10183 + k) = table2[k];
    const double table3[6] = {0, 1, 50, 2, 100, 3};
    for (int k = 0; k < 6; ++k) {
        model.at(10189 + k) = table3[k];
        model.at(10195 + k) = table3[k] * (k % 2 ? 2 : 1);
        model.at(10208 + k) = table3[k] * (k % 2 ? 3 : 1);
    }
    const double table7[4] = {0, 1, 100, 2};
    for (int k = 0; k < 4; ++k) model.at(10214 + k) = table7[k];
    /* The car at u = 10, v = 0 of the road, at rest: the copies piece 3
     * makes of the start position. */
    model.at(9687) = model.at(5890);
    model.at(9688) = model.at(5891);
    set_string(model, 187, flat_road_path());
}

model_piece_t piece(int n) {
    static const model_piece_t kPieces[] = {
        model_init_eval_dependent_parameters_6, model_init_eval_dependent_parameters_7,
        model_init_eval_dependent_parameters_8, model_init_eval_dependent_parameters_9,
        model_init_eval_dependent_parameters_10, model_init_eval_dependent_parameters_11};
    return kPieces[n - 6];
}

int run_pieces(zolmar5_test::Zolmar5Model& model, int first, int last) {
    for (int n = first; n <= last; ++n) {
        if (model.run(piece(n)) != 0) return -1;
    }
    return 0;
}

}  // namespace dependent_test
