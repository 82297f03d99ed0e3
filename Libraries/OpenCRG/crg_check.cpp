/* Consistency test of a data set read from a file. */
#include <math.h>

#include "crg_internal.h"

namespace {

/* End values of the header are compared with the integrated reference line
 * within this fraction of a u increment (positions) or this angle. */
constexpr double kEndPositionFraction = 0.01;
constexpr double kEndHeadingTolerance = 1e-3;

double endHeading(const CrgDataSet* ds) {
    return atan2(-ds->nx[ds->nu - 1], ds->ny[ds->nu - 1]);
}

}  // namespace

int crgCheck(int dataSetId) {
    CrgDataSet* ds = crgDataSetFind(dataSetId, "crgCheck");
    if (ds == nullptr) {
        return 0;
    }
    /* The declared end of the reference line must be where the data end. */
    if (ds->hasUEnd && fabs(ds->uEndHeader - ds->uEnd) > 1e-6 * ds->uInc) {
        crgMsg(dCrgMsgLevelWarn,
               "crgCheck: REFERENCE_LINE_END_U = %g, but %d cross sections with increment %g end "
               "at u = %g\n",
               ds->uEndHeader, ds->nu, ds->uInc, ds->uEnd);
        return 0;
    }
    /* Declared end points are only cross-checked: the integration of a
     * curved line may differ slightly from the one that wrote them. */
    double tolerance = kEndPositionFraction * ds->uInc;
    if ((ds->hasXEnd && fabs(ds->xEnd - ds->px[ds->nu - 1]) > tolerance) ||
        (ds->hasYEnd && fabs(ds->yEnd - ds->py[ds->nu - 1]) > tolerance)) {
        crgMsg(dCrgMsgLevelWarn,
               "crgCheck: reference line ends at (%g, %g), the header states (%g, %g)\n",
               ds->px[ds->nu - 1], ds->py[ds->nu - 1], ds->hasXEnd ? ds->xEnd : ds->px[ds->nu - 1],
               ds->hasYEnd ? ds->yEnd : ds->py[ds->nu - 1]);
    }
    if (ds->hasPhiEnd &&
        fabs(remainder(ds->phiEnd - endHeading(ds), 2.0 * M_PI)) > kEndHeadingTolerance) {
        crgMsg(dCrgMsgLevelWarn, "crgCheck: reference line ends heading %g, the header states %g\n",
               endHeading(ds), ds->phiEnd);
    }
    return 1;
}
