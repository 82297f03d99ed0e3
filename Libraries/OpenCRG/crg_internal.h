/* Internal records of the road layer: the data set read from a file, its
 * derived reference line, the contact points and the message channel. */
#ifndef CRG_INTERNAL_H
#define CRG_INTERNAL_H

#include <atomic>

#include "crgBaseLib.h"

/* Border modes of the $ROAD_CRG_OPTS block: how the elevation is evaluated
 * outside the grid. */
enum CrgBorderMode {
    CRG_BORDER_NONE = 0, /* evaluation fails */
    CRG_BORDER_KEEP = 2  /* the value at the border is kept */
};

struct CrgModifier {
    char name[48];
    double value;
};

struct CrgDataSet {
    /* Grid: nu cross sections at u = uBeg + i * uInc, nv long sections at
     * ascending v; z holds nu * nv elevations, one cross section per row. */
    int nu = 0;
    int nv = 0;
    double uBeg = 0.0;
    double uEnd = 0.0;
    double uInc = 0.0;
    double* v = nullptr;
    double vInc = 0.0;
    double* z = nullptr;

    /* Reference-line channels, nu values each when present. phi and slope
     * belong to the segment that ends at their row (row 0 unused); banking
     * belongs to its row. */
    double* phi = nullptr;
    double* slope = nullptr;
    double* bank = nullptr;

    /* Header values. */
    double xBeg = 0.0;
    double yBeg = 0.0;
    double phiBeg = 0.0;
    double zBeg = 0.0;
    bool hasUEnd = false;
    bool hasXEnd = false;
    bool hasYEnd = false;
    bool hasPhiEnd = false;
    double uEndHeader = 0.0;
    double xEnd = 0.0;
    double yEnd = 0.0;
    double phiEnd = 0.0;
    int borderModeU = CRG_BORDER_KEEP;
    int borderModeV = CRG_BORDER_KEEP;

    CrgModifier* mods = nullptr;
    int nMods = 0;
    bool modsApplied = false;

    /* Derived reference line: vertex points, heights and left unit normals
     * (the normal of a vertex bisects its two segments). A straight line is
     * evaluated in closed form from the start point and heading. */
    bool straight = true;
    double cosPhi = 1.0;
    double sinPhi = 0.0;
    double* px = nullptr;
    double* py = nullptr;
    double* pz = nullptr;
    double* nx = nullptr;
    double* ny = nullptr;
    bool closed = false;
};

struct CrgContactPoint {
    int dataSetId;
    /* Reference-line segment of the last inverse evaluation: only a hint
     * where to search first, so concurrent use cannot change a result's
     * validity. */
    std::atomic<int> segment;
};

/* Formats and passes on a message of the given level. */
void crgMsg(int level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

void crgDataSetFree(CrgDataSet* ds);
/* Computes the derived reference line from the channels and header values. */
void crgDataSetPrepare(CrgDataSet* ds);

/* Registers a data set read from a file; returns its id. */
int crgDataSetAdd(CrgDataSet* ds);
/* The data set of an id, or null (with a message naming the caller). */
CrgDataSet* crgDataSetFind(int dataSetId, const char* caller);
/* The data set of a contact point and the point itself, or null. */
CrgDataSet* crgContactPointFind(int cpId, CrgContactPoint** cp, const char* caller);

#endif
