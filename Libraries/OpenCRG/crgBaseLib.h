/* Our own layer of the OpenCRG C-API: the calls the unit's road surface
 * makes, under the API's names.
 *
 * A road file (curved regular grid) is read into a data set, named by an id
 * above 0. Evaluations go through contact points (ids from 0), each bound to
 * one data set and keeping the last reference-line segment it found as the
 * start of its next search.
 *
 * Road coordinates: u along the reference line, v across it (positive to
 * the left), both in metres. World coordinates: x, y in the plane of the
 * reference line, z up. The elevation at (u, v) is the reference-line height
 * (start height plus the integrated slope channel) plus banking times v plus
 * the grid value interpolated bilinearly.
 *
 * Functions returning int report 1 for success and 0 for failure unless
 * stated otherwise. Failures write a message through the message channel
 * (crgMsgSetLevel, crgMsgSetCallback), except an evaluation that fails for
 * its arguments (not a number, or outside the grid with border mode 0),
 * which the caller reports in its own terms.
 *
 * Elevations outside the grid keep the border values unless the file's
 * $ROAD_CRG_OPTS set BORDER_MODE_U or BORDER_MODE_V to 0; the reference
 * line continues straight beyond its ends.
 *
 * All functions may be called from several threads; a data set must not be
 * released while another thread evaluates it. */
#ifndef CRG_BASE_LIB_H
#define CRG_BASE_LIB_H

#ifdef __cplusplus
extern "C" {
#endif

/* Message levels: a message is passed on when its level is at most the
 * level set. */
#define dCrgMsgLevelNone 0
#define dCrgMsgLevelFatal 1
#define dCrgMsgLevelWarn 2
#define dCrgMsgLevelNotice 3
#define dCrgMsgLevelInfo 4
#define dCrgMsgLevelDebug 5

/* Receives every message passed on; returns the level. Without a callback
 * messages go to the standard error stream. */
typedef int (*CrgMsgCallback)(int level, char* message);

void crgMsgSetLevel(int level);
void crgMsgSetCallback(CrgMsgCallback callback);

/* Reads a road file. Returns the data-set id (above 0), or -1 when the file
 * cannot be read or does not describe a road. Text (LRFI, LDFI) and binary
 * kernel (KRBI, KDBI) data are read. */
int crgLoaderReadFile(const char* fileName);

/* Consistency test of a data set read from a file: non-zero when it may be
 * evaluated. */
int crgCheck(int dataSetId);

/* Applies the modifiers of the file's $ROAD_CRG_MODS block once; a file
 * without that block takes the default modifiers: the point at u fraction 0
 * and v fraction 0 (the start of the right edge) is moved to x = y = z = 0
 * and the reference line turned to heading 0 there. An empty block applies
 * none. */
int crgDataSetModifiersApply(int dataSetId);

/* Releases a data set; its contact points become unusable. */
int crgDataSetRelease(int dataSetId);

/* Releases every data set and contact point and the library's tables. */
void crgMemRelease(void);

int crgDataSetGetURange(int dataSetId, double* uMin, double* uMax);
int crgDataSetGetVRange(int dataSetId, double* vMin, double* vMax);
/* The v increment of a grid with unequal spacing is its smallest spacing. */
int crgDataSetGetIncrements(int dataSetId, double* uInc, double* vInc);
/* A track is closed when the straight continuations of its reference line
 * beyond the end and before the start meet (ahead of the end, behind the
 * start) with a bend below 60 degrees; uBegin and uEnd are then the u range
 * of one lap: from the start over the data and both continuations up to
 * where they meet. An open track answers 0 and 0. */
int crgDataSetGetUtilityDataClosedTrack(int dataSetId, int* isClosed, double* uBegin,
                                        double* uEnd);

/* Returns the new contact point's id (0 or more), or -1. */
int crgContactPointCreate(int dataSetId);
int crgContactPointDelete(int cpId);

int crgEvaluv2xy(int cpId, double u, double v, double* x, double* y);
int crgEvaluv2z(int cpId, double u, double v, double* z);
int crgEvalxy2uv(int cpId, double x, double y, double* u, double* v);
/* A point whose road coordinates lie outside the grid by no more than the
 * rounding of mapping them to (x, y) and back counts as on its edge. */
int crgEvalxy2z(int cpId, double x, double y, double* z);

#ifdef __cplusplus
}
#endif

#endif
