/* Running a sequence of generated pieces. */
#include "Zolmar5_sequence_functions.h"

int model_run_pieces(qel_t* qel, model_piece_t const* pieces, int n) {
    int status = 0;
    for (int i = 0; i < n; ++i) {
        status |= pieces[i](qel);
    }
    return status;
}
