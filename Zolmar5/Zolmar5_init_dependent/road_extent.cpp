/* The road's extent, grid, closed flag, points and directions at the start
 * position (u, v), the circuit data of the path file, and the abscissa
 * ranges of the driver's tables: the external objects turned into plain
 * parameters. The first query of the road loads its data set, so a road
 * file that cannot be read fails the evaluation here. */
#include "road_extent.h"

#include "Zolmar5_funcs.h"
#include "dependent_geometry_forms.h"
#include "external_objects.h"
#include "qel_load_resource.h"

namespace zolmar5 {

namespace {

typedef void (*road_vector_t)(qel_t* qel, void* crg, double cpId, double u, double v,
                              qel_array_t* out);

/* A road vector at (u + du, v) for contact point 0, u and v read anew. */
void road_vector(piece_frame* f, int t, road_vector_t query, double du) {
    zvec z(f->qel);
    qel_array_t* out = piece_array(f, 3);
    query(f->qel, f->qel->ext_objs[1], 0.0, z[12427] + du, z[12428], out);
    z.store(t, out->var, out->num_elems);
}

}  // namespace

void road_extent_14617(piece_frame* f) {
    qel_t* qel = f->qel;
    zvec z(qel);
    void* road = qel->ext_objs[1];
    z[14617] = func_Tarmacor_Grounds_External_OpenCRG_uMin_exp46(qel, road);
    z[14618] = func_Tarmacor_Grounds_External_OpenCRG_uMax_exp47(qel, road);
    z[14619] = func_Tarmacor_Grounds_External_OpenCRG_vMin_exp48(qel, road);
    z[14620] = func_Tarmacor_Grounds_External_OpenCRG_vMax_exp49(qel, road);
    z[14621] = func_Tarmacor_Grounds_External_OpenCRG_uInc_exp50(qel, road);
    z[14622] = func_Tarmacor_Grounds_External_OpenCRG_vInc_exp51(qel, road);
    z[21894] = func_Tarmacor_Grounds_External_OpenCRG_closed_exp55(qel, road) > 0 ? 1.0 : 0.0;
    road_vector(f, 14623, func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66, 0.0);
    road_vector(f, 14626, func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66, 1.0);
    road_vector(f, 14629, func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66, -1.0);
    road_vector(f, 14632, func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25, 0.0);
    road_vector(f, 14635, func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24, 0.0);
    /* Circuit length of a closed road and the path data's wrap length. */
    qel_array_t* circuit = piece_array(f, 1, 2);
    char file[QEL_RESOURCE_PATH_SIZE];
    path_file_name(qel, file);
    func_Tarmacor_Grounds_Internal_OpenCRG_circuitParameters_def56(qel, qel->ext_objs[1], file, circuit);
    z.store(14638, circuit->var, circuit->num_elems);
}

void table_limits_14642(piece_frame* f) {
    qel_t* qel = f->qel;
    zvec z(qel);
    for (int k = 0; k < 3; ++k) {
        void* table = qel->ext_objs[2 + k];
        z[14642 + 2 * k] = func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_exp0(qel, table);
        z[14643 + 2 * k] = func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_exp2(qel, table);
    }
}

}  // namespace zolmar5
