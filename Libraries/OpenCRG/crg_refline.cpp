/* The derived reference line of a data set: vertex points, heights and
 * lateral offset directions, and whether the track can be closed. */
#include <math.h>
#include <stdlib.h>

#include "crg_internal.h"

namespace {

/* The two continuations of a closed track meet with a bend below this. */
constexpr double kMaxClosingBend = M_PI / 3.0;
/* Ends this close (in u increments) meet without any continuation, and
 * continuations meet even when the data overlap by this much: the headings
 * of a text file, rounded to their digits, leave a closed track open or
 * overlapping by about that. */
constexpr double kEndsMeetFraction = 0.01;
/* Continuations whose headings differ by less than this angle are
 * parallel: they meet only when they run along one line. */
constexpr double kParallelAngle = 1e-9;
/* A chord shorter than this (in u increments) has no usable normal: the
 * line turns back on itself there. */
constexpr double kShortChordFraction = 1e-9;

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

double cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

/* Offset direction of an inner vertex: the chord normal scaled by 1 over
 * its cosine with the normal of the segment that begins there. */
void mitre(CrgDataSet* ds, int i) {
    const double cx = ds->px[i + 1] - ds->px[i - 1];
    const double cy = ds->py[i + 1] - ds->py[i - 1];
    const double length = hypot(cx, cy);
    const double h = segmentHeading(ds, i);
    const double sx = -sin(h), sy = cos(h);
    if (!(length > kShortChordFraction * ds->uInc)) {
        ds->nx[i] = sx;
        ds->ny[i] = sy;
        return;
    }
    const double mx = -cy / length, my = cx / length;
    const double c = mx * sx + my * sy;
    /* A turn of nearly half a circle within one vertex has no mitre. */
    const double scale = c > kShortChordFraction ? 1.0 / c : 1.0;
    ds->nx[i] = mx * scale;
    ds->ny[i] = my * scale;
}

/* Whether the continuation beyond the end and the one before the start
 * meet as a closed track needs; *bridge receives their summed length. */
bool closesTrack(const CrgDataSet* ds, double* bridge) {
    const int last = ds->nu - 1;
    const double endHeading = segmentHeading(ds, last - 1);
    const double startHeading = segmentHeading(ds, 0);
    const double bend = remainder(startHeading - endHeading, 2.0 * M_PI);
    if (!(fabs(bend) < kMaxClosingBend)) {
        return false;
    }
    /* From the end point to the start point. */
    const double dx = ds->px[0] - ds->px[last];
    const double dy = ds->py[0] - ds->py[last];
    const double gap = hypot(dx, dy);
    const double near = kEndsMeetFraction * ds->uInc;
    if (gap <= near) {
        *bridge = 0.0;
        return true;
    }
    const double ex = cos(endHeading), ey = sin(endHeading);
    const double sx = cos(startHeading), sy = sin(startHeading);
    /* end + a e = start - b s, with a, b >= 0. */
    const double det = cross(ex, ey, sx, sy);
    if (fabs(det) < kParallelAngle) {
        /* Parallel: only a start straight ahead on the end's own line. */
        bool ahead = dx * ex + dy * ey > 0.0 && fabs(cross(ex, ey, dx, dy)) <= near;
        *bridge = gap;
        return ahead;
    }
    const double a = cross(dx, dy, sx, sy) / det;
    const double b = cross(ex, ey, dx, dy) / det;
    if (a < -near || b < -near) {
        return false;
    }
    *bridge = fmax(a, 0.0) + fmax(b, 0.0);
    return true;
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
    /* End vertices offset along their segment's normal, inner ones mitre. */
    ds->nx[0] = -sin(segmentHeading(ds, 0));
    ds->ny[0] = cos(segmentHeading(ds, 0));
    ds->nx[nu - 1] = -sin(segmentHeading(ds, nu - 2));
    ds->ny[nu - 1] = cos(segmentHeading(ds, nu - 2));
    for (int i = 1; i < nu - 1; ++i) {
        if (ds->straight) {
            ds->nx[i] = ds->nx[0];
            ds->ny[i] = ds->ny[0];
        } else {
            mitre(ds, i);
        }
    }

    double bridge = 0.0;
    ds->closed = !ds->straight && closesTrack(ds, &bridge);
    ds->lapEnd = ds->closed ? ds->uEnd + bridge : 0.0;
}

double crgRefLineHeading(const CrgDataSet* ds, double u) {
    double f = (u - ds->uBeg) / ds->uInc;
    int i = !(f > 0.0) ? 0 : f >= ds->nu - 2 ? ds->nu - 2 : (int)f;
    return segmentHeading(ds, i);
}
