/* The model's external objects, rebuilt in their slots by the
 * dependent-parameter pieces, and the parameters that are their data. */
#ifndef ZOLMAR5_EXTERNAL_OBJECTS_H
#define ZOLMAR5_EXTERNAL_OBJECTS_H

#include "dependent_frame.h"

namespace zolmar5 {

/* The path and circuit data file named by string variable 124, as the
 * tables and the circuit data open it (out holds QEL_RESOURCE_PATH_SIZE
 * bytes): a relative name inside the unit's resources folder; an absolute
 * name, or one beginning with an environment variable, as it is. Without a
 * resources folder, or for a name too long, out is empty and names no
 * file (the problem is logged). */
void path_file_name(qel_t* qel, char* out);

void build_path_velocity_table(piece_frame* f);  /* slot 0 */
void path_position_data_12555(piece_frame* f);   /* writes 12555-12560 */
void build_road(piece_frame* f);                 /* slot 1 */
void build_driver_tables(piece_frame* f);        /* slots 2, 3, 4 */
void table_data_12591(piece_frame* f);           /* writes 12591-12600 */
void build_path_position_table(piece_frame* f);  /* slot 5 */
void build_tables_6_7(piece_frame* f);           /* slots 6, 7 */

}  // namespace zolmar5

#endif
