/* The derived reference line of a data set: vertex points, heights and
 * lateral normals, and whether the track is closed. */
#include <math.h>
#include <stdlib.h>

#include "crg_internal.h"

namespace {

/* A closed track ends within this fraction of a u increment of its start. */
constexpr double kClosedDistanceFraction = 0.01;

double wrapAngle(double a) {
    return remainder(a, 2.0 * M_PI);
}

double* allocValues(int n) {
    return static_cast<double*>(calloc((size_t)n, sizeof(double)));
}

void freeDerived(CrgDataSet* ds) {
    free(ds->px);
    free(ds->py);
    free(ds->pz);
    free(ds->nx);
    free(ds->ny);
    ds->px = ds->py = ds->pz = ds->nx = ds->ny = nullptr;
}

/* Heading of the segment from vertex i to vertex i + 1. */
double segmentHeading(const CrgDataSet* ds, int i) {
    return ds->phi != nullptr ? ds->phi[i + 1] : ds->phiBeg;
}

}  // namespace

void crgDataSetFree(CrgDataSet* ds) {
    if (ds == nullptr) {
        return;
    }
    freeDerived(ds);
    free(ds->v);
    free(ds->z);
    free(ds->phi);
    free(ds->slope);
    free(ds->bank);
    free(ds->mods);
    delete ds;
}

void crgDataSetPrepare(CrgDataSet* ds) {
    const int nu = ds->nu;
    freeDerived(ds);
    ds->px = allocValues(nu);
    ds->py = allocValues(nu);
    ds->pz = allocValues(nu);
    ds->nx = allocValues(nu);
    ds->ny = allocValues(nu);

    /* A line whose segments all share one heading is straight. */
    double heading = segmentHeading(ds, 0);
    ds->straight = true;
    for (int i = 1; i < nu - 1; ++i) {
        if (segmentHeading(ds, i) != heading) {
            ds->straight = false;
            break;
        }
    }
    ds->cosPhi = cos(heading);
    ds->sinPhi = sin(heading);

    ds->px[0] = ds->xBeg;
    ds->py[0] = ds->yBeg;
    ds->pz[0] = ds->zBeg;
    for (int i = 0; i < nu - 1; ++i) {
        double s = segmentHeading(ds, i);
        ds->px[i + 1] = ds->px[i] + ds->uInc * cos(s);
        ds->py[i + 1] = ds->py[i] + ds->uInc * sin(s);
        ds->pz[i + 1] = ds->pz[i] + (ds->slope != nullptr ? ds->uInc * ds->slope[i + 1] : 0.0);
    }
    /* End vertices take their segment's heading, inner ones bisect. */
    for (int i = 0; i < nu; ++i) {
        double h;
        if (i == 0) {
            h = segmentHeading(ds, 0);
        } else if (i == nu - 1) {
            h = segmentHeading(ds, nu - 2);
        } else {
            double before = segmentHeading(ds, i - 1);
            h = before + 0.5 * wrapAngle(segmentHeading(ds, i) - before);
        }
        ds->nx[i] = -sin(h);
        ds->ny[i] = cos(h);
    }

    double gap = hypot(ds->px[nu - 1] - ds->px[0], ds->py[nu - 1] - ds->py[0]);
    ds->closed = !ds->straight && gap <= kClosedDistanceFraction * ds->uInc;
}
