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

    /* The modifiers of the file's $ROAD_CRG_MODS block; a file without
     * that block takes the default modifiers instead (an empty block means
     * none at all). */
    CrgModifier* mods = nullptr;
    int nMods = 0;
    bool hasModsBlock = false;
    bool modsApplied = false;

    /* Derived reference line: vertex points and heights, and the offset
     * direction of each vertex: the left normal of the chord through its
     * two neighbours (of its own segment at the ends), scaled so that a
     * point offset by v lies at distance |v| from both segments that meet
     * there (a mitre). A straight line is evaluated in closed form from the
     * start point and heading. */
    bool straight = true;
    double cosPhi = 1.0;
    double sinPhi = 0.0;
    double* px = nullptr;
    double* py = nullptr;
    double* pz = nullptr;
    double* nx = nullptr;
    double* ny = nullptr;
    /* A track is closed when the straight continuations beyond its end and
     * before its start meet, ahead of the end and behind the start, with a
     * bend below 60 degrees; its lap then runs from uBeg over the data and
     * the two continuations up to where they meet, lapEnd = uEnd + their
     * lengths. */
    bool closed = false;
    double lapEnd = 0.0;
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

/* Heading of the reference line at u: that of the segment holding u (the
 * segment that begins at a vertex), continued beyond the ends. */
double crgRefLineHeading(const CrgDataSet* ds, double u);
/* World position and elevation of (u, v); false for arguments that are not
 * finite, and for the elevation outside the grid in border mode 0 unless
 * keepBorder is set. */
bool crgDataSetUV2XY(const CrgDataSet* ds, double u, double v, double* x, double* y);
bool crgDataSetUV2Z(const CrgDataSet* ds, double u, double v, bool keepBorder, double* z);

/* Registers a data set read from a file; returns its id. */
int crgDataSetAdd(CrgDataSet* ds);
/* The data set of an id, or null (with a message naming the caller). */
CrgDataSet* crgDataSetFind(int dataSetId, const char* caller);
/* The data set of a contact point and the point itself, or null. */
CrgDataSet* crgContactPointFind(int cpId, CrgContactPoint** cp, const char* caller);

#endif
