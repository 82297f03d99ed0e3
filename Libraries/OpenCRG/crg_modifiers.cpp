/* The modifiers of a data set: scaling of the elevation parts, moving the
 * reference line by offsets, and re-locating the road by a reference point.
 *
 * Whatever their order in the file, they apply in this order: the scales,
 * then the reference-line offset (the rotation about its centre before the
 * translation), then the reference point, so that the reference point lands
 * exactly on its target. */
#include <math.h>
#include <strings.h>

#include "crg_internal.h"

namespace {

enum ModifierKey {
    MOD_SCALE_Z,
    MOD_SCALE_SLOPE,
    MOD_SCALE_BANK,
    MOD_OFFSET_X,
    MOD_OFFSET_Y,
    MOD_OFFSET_Z,
    MOD_OFFSET_PHI,
    MOD_ROTCENTER_X,
    MOD_ROTCENTER_Y,
    MOD_REFPOINT_U,
    MOD_REFPOINT_U_FRACTION,
    MOD_REFPOINT_U_OFFSET,
    MOD_REFPOINT_V,
    MOD_REFPOINT_V_FRACTION,
    MOD_REFPOINT_V_OFFSET,
    MOD_REFPOINT_X,
    MOD_REFPOINT_Y,
    MOD_REFPOINT_Z,
    MOD_REFPOINT_PHI,
    MOD_GRID_NAN_MODE,
    MOD_COUNT
};

const struct {
    const char* name;
    ModifierKey key;
} kModifierNames[] = {
    {"SCALE_Z_GRID", MOD_SCALE_Z},
    {"SCALE_SLOPE", MOD_SCALE_SLOPE},
    {"SCALE_BANKING", MOD_SCALE_BANK},
    {"REFLINE_OFFSET_X", MOD_OFFSET_X},
    {"REFLINE_OFFSET_Y", MOD_OFFSET_Y},
    {"REFLINE_OFFSET_Z", MOD_OFFSET_Z},
    {"REFLINE_OFFSET_PHI", MOD_OFFSET_PHI},
    {"REFLINE_ROTCENTER_X", MOD_ROTCENTER_X},
    {"REFLINE_ROTCENTER_Y", MOD_ROTCENTER_Y},
    {"REFPOINT_U", MOD_REFPOINT_U},
    {"REFPOINT_U_FRACTION", MOD_REFPOINT_U_FRACTION},
    {"REFPOINT_U_OFFSET", MOD_REFPOINT_U_OFFSET},
    {"REFPOINT_V", MOD_REFPOINT_V},
    {"REFPOINT_V_FRACTION", MOD_REFPOINT_V_FRACTION},
    {"REFPOINT_V_OFFSET", MOD_REFPOINT_V_OFFSET},
    {"REFPOINT_X", MOD_REFPOINT_X},
    {"REFPOINT_Y", MOD_REFPOINT_Y},
    {"REFPOINT_Z", MOD_REFPOINT_Z},
    {"REFPOINT_PHI", MOD_REFPOINT_PHI},
    {"GRID_NAN_MODE", MOD_GRID_NAN_MODE},
};

/* Short names that read like modifiers but are not theirs in a file. */
const struct {
    const char* name;
    const char* fileName;
} kMisnamed[] = {{"SCALE_Z", "SCALE_Z_GRID"}, {"SCALE_BANK", "SCALE_BANKING"}};

/* Missing elevations at the edges of a cross section keep the nearest one
 * when the file is read: the only mode of GRID_NAN_MODE offered. */
constexpr double kGridNaNKeepLast = 2.0;

/* Without a $ROAD_CRG_MODS block: the start of the right edge goes to the
 * origin, the reference line heading 0 there. */
const CrgModifier kDefaultModifiers[] = {
    {"REFPOINT_U_FRACTION", 0.0}, {"REFPOINT_U_OFFSET", 0.0}, {"REFPOINT_V_FRACTION", 0.0},
    {"REFPOINT_V_OFFSET", 0.0},   {"REFPOINT_X", 0.0},        {"REFPOINT_Y", 0.0},
    {"REFPOINT_Z", 0.0},          {"REFPOINT_PHI", 0.0},      {"GRID_NAN_MODE", kGridNaNKeepLast},
};

struct Modifiers {
    bool set[MOD_COUNT] = {};
    double value[MOD_COUNT] = {};

    bool has(ModifierKey k) const { return set[k]; }
    double get(ModifierKey k, double otherwise) const { return set[k] ? value[k] : otherwise; }
};

/* Takes one modifier into the set, or warns that it is not supported. */
void collect(const CrgModifier& m, Modifiers* mods) {
    for (const auto& entry : kModifierNames) {
        if (strcasecmp(m.name, entry.name) != 0) {
            continue;
        }
        if (entry.key == MOD_GRID_NAN_MODE && m.value != kGridNaNKeepLast) {
            crgMsg(dCrgMsgLevelWarn,
                   "crgDataSetModifiersApply: GRID_NAN_MODE = %g is not supported; missing "
                   "elevations at the edges keep the nearest one\n",
                   m.value);
            return;
        }
        mods->set[entry.key] = true;
        mods->value[entry.key] = m.value;
        crgMsg(dCrgMsgLevelNotice, "crgDataSetModifiersApply: %s = %g applied\n", m.name, m.value);
        return;
    }
    for (const auto& entry : kMisnamed) {
        if (strcasecmp(m.name, entry.name) == 0) {
            crgMsg(dCrgMsgLevelWarn,
                   "crgDataSetModifiersApply: modifier %s is not supported (a file names it %s)\n",
                   m.name, entry.fileName);
            return;
        }
    }
    crgMsg(dCrgMsgLevelWarn, "crgDataSetModifiersApply: modifier %s is not supported\n", m.name);
}

void scaleValues(double* c, long n, double s) {
    if (c != nullptr) {
        for (long k = 0; k < n; ++k) {
            c[k] *= s;
        }
    }
}

/* Turns the reference line by angle about (cx, cy). */
void rotate(CrgDataSet* ds, double angle, double cx, double cy) {
    if (angle == 0.0) {
        return;
    }
    const double c = cos(angle), s = sin(angle);
    const double dx = ds->xBeg - cx, dy = ds->yBeg - cy;
    ds->xBeg = cx + c * dx - s * dy;
    ds->yBeg = cy + s * dx + c * dy;
    ds->phiBeg += angle;
    if (ds->phi != nullptr) {
        for (int i = 0; i < ds->nu; ++i) {
            ds->phi[i] += angle;
        }
    }
}

/* Moves the point (u, v) of the road to the target position and turns the
 * reference line there to the target heading; a target component that is
 * not given stays as it is. */
void relocate(CrgDataSet* ds, const Modifiers& m) {
    const double uMin = ds->uBeg, uMax = ds->uEnd;
    const double vMin = ds->v[0], vMax = ds->v[ds->nv - 1];
    const double u = m.has(MOD_REFPOINT_U)
                         ? m.value[MOD_REFPOINT_U]
                         : uMin + m.get(MOD_REFPOINT_U_FRACTION, 0.0) * (uMax - uMin) +
                               m.get(MOD_REFPOINT_U_OFFSET, 0.0);
    const double v = m.has(MOD_REFPOINT_V)
                         ? m.value[MOD_REFPOINT_V]
                         : vMin + m.get(MOD_REFPOINT_V_FRACTION, 0.0) * (vMax - vMin) +
                               m.get(MOD_REFPOINT_V_OFFSET, 0.0);
    double x, y, z;
    crgDataSetUV2XY(ds, u, v, &x, &y);
    crgDataSetUV2Z(ds, u, v, true, &z);
    if (m.has(MOD_REFPOINT_PHI)) {
        rotate(ds, m.value[MOD_REFPOINT_PHI] - crgRefLineHeading(ds, u), x, y);
    }
    ds->xBeg += m.get(MOD_REFPOINT_X, x) - x;
    ds->yBeg += m.get(MOD_REFPOINT_Y, y) - y;
    ds->zBeg += m.get(MOD_REFPOINT_Z, z) - z;
    crgMsg(dCrgMsgLevelNotice,
           "crgDataSetModifiersApply: road point u = %g, v = %g moved from (%g, %g, %g) to (%g, "
           "%g, %g)\n",
           u, v, x, y, z, m.get(MOD_REFPOINT_X, x), m.get(MOD_REFPOINT_Y, y),
           m.get(MOD_REFPOINT_Z, z));
}

void apply(CrgDataSet* ds, const Modifiers& m) {
    if (m.has(MOD_SCALE_Z)) {
        scaleValues(ds->z, (long)ds->nu * ds->nv, m.value[MOD_SCALE_Z]);
    }
    if (m.has(MOD_SCALE_SLOPE)) {
        scaleValues(ds->slope, ds->nu, m.value[MOD_SCALE_SLOPE]);
    }
    if (m.has(MOD_SCALE_BANK)) {
        scaleValues(ds->bank, ds->nu, m.value[MOD_SCALE_BANK]);
    }
    if (m.has(MOD_OFFSET_PHI)) {
        rotate(ds, m.value[MOD_OFFSET_PHI], m.get(MOD_ROTCENTER_X, ds->xBeg),
               m.get(MOD_ROTCENTER_Y, ds->yBeg));
    }
    ds->xBeg += m.get(MOD_OFFSET_X, 0.0);
    ds->yBeg += m.get(MOD_OFFSET_Y, 0.0);
    ds->zBeg += m.get(MOD_OFFSET_Z, 0.0);
    /* The reference point is found on the line as modified so far. */
    crgDataSetPrepare(ds);
    if (m.has(MOD_REFPOINT_X) || m.has(MOD_REFPOINT_Y) || m.has(MOD_REFPOINT_Z) ||
        m.has(MOD_REFPOINT_PHI)) {
        relocate(ds, m);
        crgDataSetPrepare(ds);
    }
}

}  // namespace

int crgDataSetModifiersApply(int dataSetId) {
    CrgDataSet* ds = crgDataSetFind(dataSetId, "crgDataSetModifiersApply");
    if (ds == nullptr) {
        return 0;
    }
    if (ds->modsApplied) {
        return 1;
    }
    const CrgModifier* list = ds->mods;
    int n = ds->nMods;
    if (!ds->hasModsBlock) {
        crgMsg(dCrgMsgLevelNotice,
               "crgDataSetModifiersApply: no $ROAD_CRG_MODS block; the default modifiers apply\n");
        list = kDefaultModifiers;
        n = (int)(sizeof kDefaultModifiers / sizeof kDefaultModifiers[0]);
    }
    Modifiers mods;
    for (int k = 0; k < n; ++k) {
        collect(list[k], &mods);
    }
    apply(ds, mods);
    ds->modsApplied = true;
    return 1;
}
