/* Derivative piece 10, third stretch: the driver's commands and the road it
 * follows.
 *
 * Look-ahead angle and command, limited brake and accelerator demands,
 * speed-scheduled tables; the road at three path stations (the vehicle's
 * own s0, the first preview s1 and the second preview s2): path points,
 * road points, tangent, normal and lateral axis, markers raised 0.05 along
 * the normal, the road frame at the vehicle's station; path speeds and road
 * points; the driver's rates and side slip; a chain of fixed frames; the
 * first- and second-level output signals, pass-through copies and the sign
 * conventions of the wheel-carrier angles.
 *
 * External objects: slot 0 path speed, 1 road surface, 2/4/6/7 speed
 * tables, 5 path position, all built by the dependent-parameter evaluation. */
#include "derivatives_states_and_outputs.h"
#include "derivatives_common_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

constexpr int kT0 = 35980;  /* heading frame, rows */
constexpr int kP = 22235;   /* chassis body frame origin (copy) */
constexpr int kV = 22139;   /* its velocity (copy) */

inline double table_value(qel_t* qel, int slot, double output, double u) {
    return func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(qel, qel->ext_objs[slot], output, u);
}

/* Row k (0-based) of the matrix at m times the triple at x, summed
 * (m1 x1 + m2 x2) + m3 x3. */
inline double row(const zvec& z, int m, int k, int x) {
    return z[m + 3 * k] * z[x] + z[m + 3 * k + 1] * z[x + 1] + z[m + 3 * k + 2] * z[x + 2];
}

/* ---- Road queries, each with records of its own ---- */

inline void path_position(qel_t* qel, const zvec& z, double station, int index, int u, int v) {
    vector2 r;
    r.enter();
    func_Zolmar5_ground_rP_G_def41(qel, station, z[index], qel->ext_objs[5], z[14639], r.shape(2));
    z[u] = r.var[0];
    z[v] = r.var[1];
}
enum road_query { kRoadPoint, kRoadTangent, kRoadNormal };
inline void road(qel_t* qel, const zvec& z, road_query what, int index, int u, int v, int target) {
    vector3 r;
    r.enter();
    qel_array_t* out = r.shape(3);
    void* crg = qel->ext_objs[1];
    if (what == kRoadPoint) func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel, crg, z[index], z[u], z[v], out);
    if (what == kRoadTangent) func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, crg, z[index], z[u], z[v], out);
    if (what == kRoadNormal) func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, crg, z[index], z[u], z[v], out);
    z.store(target, r.var, 3);
}
/* EY = EZ x EX, each component written -a + b. */
inline void lateral_axis(const zvec& z, int ey, int ez, int ex) {
    z[ey] = -z[ez + 2] * z[ex + 1] + z[ez + 1] * z[ex + 2];
    z[ey + 1] = -z[ez] * z[ex + 2] + z[ez + 2] * z[ex];
    z[ey + 2] = -z[ez + 1] * z[ex] + z[ez] * z[ex + 1];
}

/* A path station described on the road: path point (U, V), road point P,
 * D = P - p, its height Dz along T0's third axis, tangent, normal, lateral
 * axis; Dx, Dy along T0's first two axes later. */
struct target_member {
    int station, index, u, v, point, offset, height, tangent, normal, lateral, along, across;
};
constexpr target_member kVehicleTarget = {22251, 21508, 22261, 22262, 22263, 35989, 22074, 22075, 22081, 22078, 22259, 22260};
constexpr target_member kFirstTarget = {22201, 21513, 22120, 22119, 22256, 36004, 22169, 22170, 22176, 22173, 22109, 22110};
constexpr target_member kSecondTarget = {22234, 21515, 22268, 22269, 22270, 36010, 22202, 22203, 22209, 22206, 22266, 22267};

void target_road_point(qel_t* qel, const zvec& z, const target_member& m) {
    path_position(qel, z, z[m.station], m.index, m.u, m.v);
    road(qel, z, kRoadPoint, m.index, m.u, m.v, m.point);
    for (int i = 0; i < 3; ++i) z[m.offset + i] = z[m.point + i] - z[kP + i];
}
void target_frame(qel_t* qel, const zvec& z, const target_member& m) {
    z[m.height] = row(z, kT0, 2, m.offset);
    road(qel, z, kRoadTangent, m.index, m.u, m.v, m.tangent);
    road(qel, z, kRoadNormal, m.index, m.u, m.v, m.normal);
    lateral_axis(z, m.lateral, m.normal, m.tangent);
}
void target_offsets(const zvec& z, const target_member& m) {
    z[m.along] = row(z, kT0, 0, m.offset);
    z[m.across] = row(z, kT0, 1, m.offset);
}

/* A marker at a path station: the road point, raised 0.05 along the normal
 * where the marker flag is set. */
struct marker_member {
    int station, index, u, v, base_point, normal, raised, u2, v2, point, tangent, lateral, flags, marker;
};
constexpr marker_member kVehicleMarker = {22251, 21674, 22098, 22099, 35992, 22100, 22084, 22096, 22097, 22087, 22090, 22093, 21885, 22103};
constexpr marker_member kFirstMarker = {22201, 21677, 22193, 22194, 36007, 22195, 22179, 22191, 22192, 22182, 22185, 22188, 21888, 22198};
constexpr marker_member kSecondMarker = {22234, 21678, 22226, 22227, 36013, 22228, 22212, 22224, 22225, 22215, 22218, 22221, 21891, 22231};

void marker(qel_t* qel, const zvec& z, const marker_member& m) {
    path_position(qel, z, z[m.station], m.index, m.u, m.v);
    road(qel, z, kRoadPoint, m.index, m.u, m.v, m.base_point);
    road(qel, z, kRoadNormal, m.index, m.u, m.v, m.normal);
    for (int i = 0; i < 3; ++i) z[m.raised + i] = 0.05 * z[m.normal + i] + z[m.base_point + i];
    path_position(qel, z, z[m.station], m.index, m.u2, m.v2);
    road(qel, z, kRoadPoint, m.index, m.u2, m.v2, m.point);
    road(qel, z, kRoadTangent, m.index, m.u, m.v, m.tangent);
    lateral_axis(z, m.lateral, m.normal, m.tangent);
    for (int i = 0; i < 3; ++i) z[m.marker + i] = z[m.flags + i] == 1.0 ? z[m.raised + i] : z[m.point + i];
}

/* First-level driver output signals copied to the second level. */
constexpr int kFirstLevelSignals[] = {22326, 22327, 22328, 22330, 22333, 22334, 22335,
                                      22336, 22337, 22338, 22340, 22341, 22342};

/* Path speed at a station (slot 0, or the constant speed z[5909] when both
 * selecting booleans are set). */
inline double path_speed(qel_t* qel, const zvec& z, double station, int index) {
    return func_Zolmar5_ground_vP_exp68(qel, station, z[index], qel->ext_objs[0], z[21854] * z[21853], z[14639],
                                        z[5909]);
}

/* Road frame at the vehicle's station and the along-road speed. */
void road_frame(qel_t* qel, const zvec& z) {
    path_position(qel, z, z[22251], 21511, 22159, 34305);
    z[22252] = z[34304] - z[22149];
    z[22160] = z[22252] + z[34305];
    road(qel, z, kRoadTangent, 21511, 22159, 22160, 22133);
    road(qel, z, kRoadNormal, 21511, 22159, 22160, 22161);
    lateral_axis(z, 22136, 22161, 22133);
    vector3 n_x, n_y;
    matrix33 T;
    n_x.enter();
    n_y.enter();
    T.enter();
    qel_array_t* a = n_x.shape(3);
    qel_array_t* b = n_y.shape(3);
    qel_array_t* t = T.shape(3, 3);
    z.load(n_x.var, 22133, 3);
    z.load(n_y.var, 22136, 3);
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, a, b, t);
    z.store(35995, T.var, 9);
    z[22118] = row(z, 35995, 0, kV);
}

/* Fixed-frame chain from the frame (p, M) of piece 1, column by column:
 * R1 = A^T M, q1 = p - R1^T r1, q2 = q1 + R1^T r2, R2 = B R1, R3 = C^T R2,
 * q3 = q2 - R3^T r3, end point q4 = q3 + R3^T r4. */
void frame_chain(const zvec& z) {
    const int A = 15369, B = 15381, C = 13403, r1 = 18507, r2 = 18517, r3 = 13400, r4 = 13381;
    const int p = 25300, M = 25450;
    for (int j = 0; j < 3; ++j) {
        const int a = 25234 + j, b = 25249 + j, c = 25273 + j;
        for (int i = 0; i < 3; ++i) {
            z[a + 3 * i] = (z[A + i] * z[M + j] + z[A + 3 + i] * z[M + 3 + j]) + z[A + 6 + i] * z[M + 6 + j];
        }
        z[25231 + j] = (z[p + j] - z[r1] * z[a]) - (z[r1 + 1] * z[a + 3] + z[r1 + 2] * z[a + 6]);
        z[25264 + j] = (z[r2 + 1] * z[a + 3] + z[r2 + 2] * z[a + 6]) + (z[25231 + j] + z[r2] * z[a]);
        for (int i = 0; i < 3; ++i) {
            z[b + 3 * i] = (z[B + 3 * i] * z[a] + z[B + 3 * i + 1] * z[a + 3]) + z[B + 3 * i + 2] * z[a + 6];
        }
        for (int i = 0; i < 3; ++i) {
            z[c + 3 * i] = (z[C + i] * z[b] + z[C + 3 + i] * z[b + 3]) + z[C + 6 + i] * z[b + 6];
        }
        z[25267 + j] = (z[25264 + j] - z[r3] * z[c]) - (z[r3 + 1] * z[c + 3] + z[r3 + 2] * z[c + 6]);
        z[22046 + j] = (z[r4 + 1] * z[c + 3] + z[r4 + 2] * z[c + 6]) + (z[25267 + j] + z[r4] * z[c]);
    }
}

}  // namespace

void derivatives_10_driver_and_road(qel_t* qel) {
    const zvec z(qel);
    const double atInitial = qel->atInitial;

    /* Look-ahead command: the angle of (rV_x, rV_y) weighted and offset by
     * two values of the table in slot 2. */
    z[22051] = qel_atan2_equation(qel, z[22110], z[22109],
                                  "atan2(driverCommands.driverOutputs.rV_y, driverCommands.driverOutputs.rV_x)");
    z[22052] = table_value(qel, 2, 1.0, z[22247]);
    z[22053] = z[22052] * z[22051];
    z[22050] = table_value(qel, 2, 2.0, z[22247]);
    z[22106] = z[22050] + z[22053];
    z[22326] = z[22106];
    /* Brake and accelerator demands through their limiters, whose limits
     * are ignored during initialization unless their flags ask for them. */
    z[22054] = z[22059] * z[6168];
    z[22168] = (1.0 - z[21759]) * atInitial == 1.0 ? static_cast<double>(z[22054])
                                                   : qel_max(z[161], qel_min(z[6170], z[22054]));
    z[22107] = z[22168] * z[180];
    z[22327] = z[22107];
    z[22055] = z[22059] * z[6172];
    z[22108] = (1.0 - z[21758]) * atInitial == 1.0 ? static_cast<double>(z[22055])
                                                   : qel_max(z[157], qel_min(z[156], z[22055]));
    z[22328] = z[22108];
    z[22330] = z[22346];
    z[22333] = 0.0;
    /* Speed-scheduled tables; slot 6 gives the second preview distance. */
    z[22111] = table_value(qel, 6, 1.0, z[22247]);
    z[22334] = z[22111];
    z[22335] = 0.0;
    z[22112] = table_value(qel, 7, 1.0, z[22247]);
    z[22336] = z[22112];
    z[22337] = z[22113];
    z[22114] = table_value(qel, 4, 1.0, z[22247]);
    z[22338] = z[22114];
    z[22340] = z[22116];
    z[22341] = z[22117];

    road_frame(qel, z);
    z[22342] = z[22118];
    /* Pass-through copies: three states, real inputs 2 to 5, a value of
     * piece 1. */
    z[22398] = z[21981];
    z[22399] = z[21982];
    z[22400] = z[21980];
    z[22038] = z[22034];
    z[22039] = z[22035];
    z[22040] = z[22036];
    z[22041] = z[22037];
    z[22042] = z[32477];
    frame_chain(z);

    target_road_point(qel, z, kVehicleTarget);
    target_frame(qel, z, kVehicleTarget);
    marker(qel, z, kVehicleMarker);

    /* Chassis angular velocity in world axes (E^T w_a) and its components
     * along the perceived axes; e0_z along the acceleration. */
    for (int i = 0; i < 3; ++i) {
        z[22121 + i] = z[22238 + i] * z[22743] + z[22241 + i] * z[22744] + z[22244 + i] * z[22745];
    }
    for (int i = 0; i < 3; ++i) z[22124 + i] = z[32361 + i];
    for (int i = 0; i < 3; ++i) z[22127 + i] = z[32361 + i];
    z[22130] = row(z, 22238, 0, 22121);
    z[22131] = row(z, 22238, 1, 22121);
    z[22132] = row(z, 22238, 2, 32629);

    z[22142] = row(z, 35995, 1, kV);
    z[22143] = row(z, 35995, 2, kV);

    /* Path speed at s0 and road points under the vehicle, of the road frame
     * and of the path at s0. */
    z[22144] = path_speed(qel, z, z[22251], 21676);
    road(qel, z, kRoadPoint, 21675, 22148, 22149, 22145);
    road(qel, z, kRoadPoint, 21511, 22159, 22160, 22151);
    path_position(qel, z, z[22251], 21511, 22157, 22158);
    road(qel, z, kRoadPoint, 21511, 22157, 22158, 22154);

    target_frame(qel, z, kFirstTarget);
    marker(qel, z, kFirstMarker);
    z[22234] = z[22251] + z[22111];
    target_road_point(qel, z, kSecondTarget);
    target_frame(qel, z, kSecondTarget);
    marker(qel, z, kSecondMarker);

    /* Driver percepts: acceleration along e0_x and e0_y, the yaw rate, the
     * side slip and the yaw rate per (guarded) speed. */
    z[22248] = row(z, 22238, 0, 32629);
    z[22249] = row(z, 22238, 1, 32629);
    z[22250] = row(z, 22238, 2, 22121);
    z[22253] = qel_atan2_equation(
        qel, z[22117], z[22116],
        "atan2(driverCommands.driverOutputs.vV_y_percepts, driverCommands.driverOutputs.vV_x_percepts)");
    {
        const double v = z[22247];
        const double speed = qel_abs(v) > 0.01 ? v : (v >= 0.0 ? 0.01 : -0.01);
        z[22254] = qel_divide_equation(
            qel, z[22250], speed,
            "driverCommands.perceptsOut.wV_z / (if noEvent(abs(driverCommands.perceptsOut.vV) > 0.01) then "
            "driverCommands.perceptsOut.vV elseif noEvent(driverCommands.perceptsOut.vV >= 0) then 0.01 else -0.01)");
    }
    z[22255] = path_speed(qel, z, z[22201], 21512);

    target_offsets(z, kVehicleTarget);
    target_offsets(z, kSecondTarget);

    /* Second-level driver output signals, 33 entries above their sources. */
    for (int first : kFirstLevelSignals) z[first + 33] = z[first];
    z[22387] = path_speed(qel, z, z[22385], 21519);
    road(qel, z, kRoadPoint, 21680, 22391, 22392, 22394);

    /* Sign conventions of the wheel-carrier angles: second angle, then
     * first, for wheels 1 to 4. */
    z[22414] = z[22413] * z[6201];
    z[22417] = z[22416] * z[6201];
    z[22425] = z[22424] * z[6202];
    z[22428] = z[22427] * z[6202];
    z[22436] = z[22435] * z[6203];
    z[22439] = z[22438] * z[6203];
    z[22447] = z[22446] * z[6204];
    z[22450] = z[22449] * z[6204];
}
