/* Road extent, circuit data and table abscissa limits (piece 10). */
#ifndef ZOLMAR5_ROAD_EXTENT_H
#define ZOLMAR5_ROAD_EXTENT_H

#include "dependent_frame.h"

namespace zolmar5 {

/* 14617-14639 with the closed flag 21894 after 14622. */
void road_extent_14617(piece_frame* f);

/* first and last abscissa of the tables in slots 2 to 4. */
void table_limits_14642(piece_frame* f);

}  // namespace zolmar5

#endif
