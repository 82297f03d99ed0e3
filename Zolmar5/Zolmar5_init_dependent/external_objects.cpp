/* The model's eight external objects, rebuilt from the parameters on every
 * dependent-parameter evaluation: slot 0 the path-velocity table, 1 the
 * road surface, 2 to 4 the driver's one-dimensional tables (piece 6);
 * slot 5 the path-position table, 6 and 7 two more one-dimensional tables
 * (piece 10). Every rebuild fills the constructor's arrays, destroys the
 * slot's old object and empties the slot, computes the remaining arguments
 * and stores what the constructor returns. A constructor that fails leaves
 * its slot empty: no half-built object is ever in a slot. Also here: the
 * parameters that exist only as data of these tables. */
#include "external_objects.h"

#include <string.h>

#include "Zolmar5_funcs.h"
#include "Zolmar5_model.h"
#include "dependent_geometry_forms.h"
#include "qel_load_resource.h"

namespace zolmar5 {

namespace {

/* String variables the objects read. */
enum { kPathFile = 124, kRoadFile = 187 };

const char* string_variable(qel_t* qel, int k) { return qel->z_t.strings.values[k]; }

/* Fills a table argument of rows x columns from the run at source. */
qel_array_t* table_argument(piece_frame* f, int rows, int columns, int source) {
    qel_array_t* a = piece_array(f, rows, columns);
    zvec(f->qel).load(a->var, source, rows * columns);
    return a;
}

/* A path table (slot 0 or 5) from the data at `data`, its table-type flag
 * and interpolation selector. */
void build_path_table(piece_frame* f, int slot, int rows, int columns, int data, int from_array,
                      int interpolation, const char* descriptor, const char* table_name) {
    qel_t* qel = f->qel;
    zvec z(qel);
    qel_array_t* table = table_argument(f, rows, columns, data);
    qel_array_t* sizes = piece_array(f, 2);
    sizes->var[0] = rows;
    sizes->var[1] = columns;
    model_destroy_external_object(qel, slot);
    char file[QEL_RESOURCE_PATH_SIZE];
    path_file_name(qel, file);
    const double table_type = z[from_array] == 1 ? 1.0 : 2.0;
    const double interp = func_Tarmacor_Grounds_Internal_interpolationMap_exp53(qel, z[interpolation]);
    qel->ext_objs[slot] = func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_exp52(
        qel, interp, 2.0, 2.0, table_type, descriptor, table_name, file, table, sizes);
}

/* A one-dimensional table (slots 2 to 4, 6, 7): rows x columns from `data`,
 * output columns from the integer parameters at columns_first, and the
 * string variable whose file the table would read if the model took its
 * tables from files, which it does not. */
void build_table_1d(piece_frame* f, int slot, int rows, int columns, int data, int columns_first,
                    int n_columns, int file_string) {
    qel_t* qel = f->qel;
    zvec z(qel);
    qel_array_t* table = table_argument(f, rows, columns, data);
    qel_array_t* column_list = piece_array(f, n_columns);
    for (int k = 0; k < n_columns; ++k) column_list->var[k] = z[columns_first + k];
    model_destroy_external_object(qel, slot);
    const double on_file =
        (1 - func_Modelica_Utilities_Strings_isEmpty_exp4(qel, string_variable(qel, file_string))) * 0;
    const char* file = on_file == 1 ? string_variable(qel, file_string) : "NoName";
    qel->ext_objs[slot] = func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_exp3(
        qel, "NoName", file, table, column_list, 1.0, 2.0, 0.0);
}

}  // namespace

void path_file_name(qel_t* qel, char* out) {
    const char* name = string_variable(qel, kPathFile);
    const bool kept = name[0] == '\0' || name[0] == '/' || name[0] == '\\' || name[0] == '$' ||
                      name[0] == '%' || (name[0] != '\0' && name[1] == ':');
    const size_t n = strlen(name);
    if (n > QEL_RESOURCE_PATH_SIZE - 2) {
        qel_log_node(qel->log, logError, "Error", "File path too long: <f:%s>", name);
        out[0] = '\0';
        return;
    }
    if (kept) {
        /* A path of its own (or one the table support expands from an
         * environment variable): the user chose the file. */
        memcpy(out, name, n + 1);
        return;
    }
    /* A relative name belongs to the unit's resources, never to whatever
     * folder the importer runs in. */
    char relative[QEL_RESOURCE_PATH_SIZE];
    relative[0] = '/';
    memcpy(relative + 1, name, n + 1);
    if (qel_load_resource_common(qel, out, relative) != 0) {
        /* No resources folder to look in: name no file at all. */
        out[0] = '\0';
    }
}

void build_path_velocity_table(piece_frame* f) {
    build_path_table(f, 0, 2, 2, 9988, 21853, 21627, "pathVelocity", "path_velocity");
}

/* Path-position data: the same 2 x 3 matrix on both branches of the flag. */
void path_position_data_12555(piece_frame* f) {
    zvec z(f->qel);
    const bool from_parameters = z[21856] == 1;
    z[12555] = from_parameters ? 0.0 : (double)z[9992];
    z[12556] = from_parameters ? 0.0 : (double)z[9992];
    z[12557] = from_parameters ? (double)z[5910] : (double)z[9993];
    z[12558] = from_parameters ? 100.0 : (double)z[9994];
    z[12559] = from_parameters ? 100.0 : (double)z[9994];
    z[12560] = from_parameters ? (double)z[5910] : (double)z[9995];
}

/* The road surface keeps the file's name and reads it at its first query. */
void build_road(piece_frame* f) {
    qel_t* qel = f->qel;
    zvec z(qel);
    model_destroy_external_object(qel, 1);
    qel->ext_objs[1] = func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_exp45(
        qel, string_variable(qel, kRoadFile), z[21596]);
}

void build_driver_tables(piece_frame* f) {
    build_table_1d(f, 2, 2, 3, 10183, 21502, 2, 1);
    build_table_1d(f, 3, 3, 2, 10189, 21504, 1, 3);
    build_table_1d(f, 4, 3, 2, 10195, 21505, 1, 5);
}

void table_data_12591(piece_frame* f) {
    zvec z(f->qel);
    z.copy(12591, 10208, 6);
    z.copy(12597, 10214, 4);
}

void build_path_position_table(piece_frame* f) {
    build_path_table(f, 5, 2, 3, 12555, 21855, 21628, "pathPosition", "path_sx_sy");
}

void build_tables_6_7(piece_frame* f) {
    build_table_1d(f, 6, 3, 2, 12591, 21506, 1, 7);
    build_table_1d(f, 7, 2, 2, 12597, 21507, 1, 9);
}

}  // namespace zolmar5
