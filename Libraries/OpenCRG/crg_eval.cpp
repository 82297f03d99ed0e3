/* Evaluation of a data set: road coordinates to world coordinates and back,
 * and the elevation.
 *
 * Between two vertices of a curved reference line the world point of (u, v)
 * blends the lateral offsets of both vertices linearly in u:
 *   p(u, v) = (1 - t) (P_i + v N_i) + t (P_i+1 + v N_i+1),
 * with N the mitred offset directions of the vertices, so the mapping is
 * continuous, keeps the offset points of a vertex at distance |v| from both
 * its segments and, on a straight line, is exact. Before the first and
 * after the last vertex the line continues straight. */
#include <math.h>

#include "crg_internal.h"

namespace {

/* A cell of the inverse search is accepted when t lies in [0, 1] within
 * this margin. */
constexpr double kCellMargin = 1e-9;
constexpr int kNewtonIterations = 30;

double clampValue(double x, double lo, double hi) {
    return x < lo ? lo : (x > hi ? hi : x);
}

/* Vertex index and fraction of a u inside the reference line. */
void locateU(const CrgDataSet* ds, double u, int* i, double* t) {
    double f = clampValue((u - ds->uBeg) / ds->uInc, 0.0, (double)(ds->nu - 1));
    int k = (int)f;
    if (k > ds->nu - 2) {
        k = ds->nu - 2;
    }
    *i = k;
    *t = f - k;
}

double interpolateRows(const double* c, int i, double t) {
    return c[i] + t * (c[i + 1] - c[i]);
}

void uv2xyPolyline(const CrgDataSet* ds, double u, double v, double* x, double* y) {
    const int last = ds->nu - 1;
    if (u <= ds->uBeg || u >= ds->uEnd) {
        int k = u <= ds->uBeg ? 0 : last;
        double du = u - (u <= ds->uBeg ? ds->uBeg : ds->uEnd);
        /* The tangent is the normal turned clockwise. */
        *x = ds->px[k] + du * ds->ny[k] + v * ds->nx[k];
        *y = ds->py[k] - du * ds->nx[k] + v * ds->ny[k];
        return;
    }
    int i;
    double t;
    locateU(ds, u, &i, &t);
    *x = (1.0 - t) * (ds->px[i] + v * ds->nx[i]) + t * (ds->px[i + 1] + v * ds->nx[i + 1]);
    *y = (1.0 - t) * (ds->py[i] + v * ds->ny[i]) + t * (ds->py[i + 1] + v * ds->ny[i + 1]);
}

/* Solves p(t, v) = (x, y) in cell i by Newton's method; false when it does
 * not converge (far outside, where the cell folds). */
bool invertCell(const CrgDataSet* ds, int i, double x, double y, double* tOut, double* vOut) {
    const double ax = ds->px[i], ay = ds->py[i];
    const double bx = ds->px[i + 1] - ax, by = ds->py[i + 1] - ay;
    const double cx = ds->nx[i], cy = ds->ny[i];
    const double dx = ds->nx[i + 1] - cx, dy = ds->ny[i + 1] - cy;
    const double rx = x - ax, ry = y - ay;
    double t = (rx * bx + ry * by) / (bx * bx + by * by);
    double v = (rx - t * bx) * cx + (ry - t * by) * cy;
    for (int k = 0; k < kNewtonIterations; ++k) {
        double fx = t * bx + v * cx + t * v * dx - rx;
        double fy = t * by + v * cy + t * v * dy - ry;
        double j00 = bx + v * dx, j01 = cx + t * dx;
        double j10 = by + v * dy, j11 = cy + t * dy;
        double det = j00 * j11 - j01 * j10;
        if (!(fabs(det) > 1e-14 * ds->uInc)) {
            return false;
        }
        double dt = (j11 * fx - j01 * fy) / det;
        double dv = (j00 * fy - j10 * fx) / det;
        t -= dt;
        v -= dv;
        /* Quadratic convergence: the error left after a step this small is
         * far below rounding. */
        if (fabs(dt) * ds->uInc + fabs(dv) <= 1e-9 * (ds->uInc + fabs(v))) {
            *tOut = t;
            *vOut = v;
            return true;
        }
    }
    return false;
}

bool insideCell(double t) {
    return t >= -kCellMargin && t <= 1.0 + kCellMargin;
}

/* Straight continuation before the first (end = 0) or after the last
 * vertex: the along-line distance from that vertex and the offset. */
void continuation(const CrgDataSet* ds, int k, double x, double y, double* s, double* v) {
    double rx = x - ds->px[k], ry = y - ds->py[k];
    *s = rx * ds->ny[k] - ry * ds->nx[k];
    *v = rx * ds->nx[k] + ry * ds->ny[k];
}

bool xy2uvPolyline(const CrgDataSet* ds, CrgContactPoint* cp, double x, double y, double* u,
                   double* v) {
    const int cells = ds->nu - 1;
    int hint = cp->segment.load(std::memory_order_relaxed);
    if (hint < 0 || hint >= cells) {
        hint = 0;
    }
    /* Near the last result first: consecutive queries of a contact point
     * move little. */
    const int nearby[3] = {hint, hint + 1, hint - 1};
    for (int i : nearby) {
        double t, w;
        if (i >= 0 && i < cells && invertCell(ds, i, x, y, &t, &w) && insideCell(t)) {
            cp->segment.store(i, std::memory_order_relaxed);
            *u = ds->uBeg + (i + t) * ds->uInc;
            *v = w;
            return true;
        }
    }
    /* Otherwise the candidate closest to the reference line; the straight
     * continuations at both ends take part, and when no cell contains the
     * point the cell it lies least beyond. */
    int best = -1;
    double bestU = 0.0, bestV = 0.0, bestOffset = INFINITY;
    int nearest = -1;
    double nearestU = 0.0, nearestV = 0.0, nearestBeyond = INFINITY;
    for (int i = 0; i < cells; ++i) {
        double t, w;
        if (!invertCell(ds, i, x, y, &t, &w)) {
            continue;
        }
        double cu = ds->uBeg + (i + t) * ds->uInc;
        if (insideCell(t)) {
            if (fabs(w) < bestOffset) {
                best = i, bestU = cu, bestV = w, bestOffset = fabs(w);
            }
        } else {
            double beyond = t < 0.0 ? -t : t - 1.0;
            if (beyond < nearestBeyond) {
                nearest = i, nearestU = cu, nearestV = w, nearestBeyond = beyond;
            }
        }
    }
    double s, w;
    continuation(ds, 0, x, y, &s, &w);
    if (s <= 0.0 && fabs(w) < bestOffset) {
        best = 0, bestU = ds->uBeg + s, bestV = w, bestOffset = fabs(w);
    }
    continuation(ds, cells, x, y, &s, &w);
    if (s >= 0.0 && fabs(w) < bestOffset) {
        best = cells - 1, bestU = ds->uEnd + s, bestV = w, bestOffset = fabs(w);
    }
    if (best < 0) {
        if (nearest < 0) {
            return false;
        }
        best = nearest, bestU = nearestU, bestV = nearestV;
    }
    cp->segment.store(best, std::memory_order_relaxed);
    *u = bestU;
    *v = bestV;
    return true;
}

/* Index of the long-section interval holding v (v inside the range). */
int locateV(const CrgDataSet* ds, double v) {
    int lo = 0, hi = ds->nv - 1;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (ds->v[mid] <= v) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo;
}

/* The elevation; outside the grid in border mode 0 only within the given
 * margins (in u and in v) of its edges, else it fails. */
bool elevation(const CrgDataSet* ds, double u, double v, double uMargin, double vMargin,
               double* z) {
    if (!isfinite(u) || !isfinite(v)) {
        return false;
    }
    const double vMin = ds->v[0], vMax = ds->v[ds->nv - 1];
    if ((ds->borderModeU == CRG_BORDER_NONE &&
         (u < ds->uBeg - uMargin || u > ds->uEnd + uMargin)) ||
        (ds->borderModeV == CRG_BORDER_NONE && (v < vMin - vMargin || v > vMax + vMargin))) {
        return false;
    }
    u = clampValue(u, ds->uBeg, ds->uEnd);
    v = clampValue(v, vMin, vMax);
    int i;
    double t;
    locateU(ds, u, &i, &t);
    int j = locateV(ds, v);
    double s = (v - ds->v[j]) / (ds->v[j + 1] - ds->v[j]);
    const double* row0 = ds->z + (size_t)i * ds->nv;
    const double* row1 = row0 + ds->nv;
    double z0 = row0[j] + s * (row0[j + 1] - row0[j]);
    double z1 = row1[j] + s * (row1[j + 1] - row1[j]);
    double grid = z0 + t * (z1 - z0);
    double height = interpolateRows(ds->pz, i, t);
    double bank = ds->bank != nullptr ? interpolateRows(ds->bank, i, t) : 0.0;
    *z = height + bank * v + grid;
    return true;
}

bool uv2xy(const CrgDataSet* ds, double u, double v, double* x, double* y) {
    if (!isfinite(u) || !isfinite(v)) {
        return false;
    }
    if (ds->straight) {
        double du = u - ds->uBeg;
        *x = ds->xBeg + du * ds->cosPhi - v * ds->sinPhi;
        *y = ds->yBeg + du * ds->sinPhi + v * ds->cosPhi;
    } else {
        uv2xyPolyline(ds, u, v, x, y);
    }
    return true;
}

bool xy2uv(const CrgDataSet* ds, CrgContactPoint* cp, double x, double y, double* u, double* v) {
    if (!isfinite(x) || !isfinite(y)) {
        return false;
    }
    if (ds->straight) {
        double dx = x - ds->xBeg, dy = y - ds->yBeg;
        *u = ds->uBeg + dx * ds->cosPhi + dy * ds->sinPhi;
        *v = -dx * ds->sinPhi + dy * ds->cosPhi;
        return true;
    }
    return xy2uvPolyline(ds, cp, x, y, u, v);
}

/* How far outside the grid a point found from world coordinates may lie
 * and still count as on its edge: a point of the edge mapped to (x, y) and
 * back lands a few roundings of the coordinates' size away from it. */
constexpr double kRoundTripRounding = 1e-12;

bool xy2z(const CrgDataSet* ds, CrgContactPoint* cp, double x, double y, double* z) {
    double u, v;
    if (!xy2uv(ds, cp, x, y, &u, &v)) {
        return false;
    }
    const double size = fabs(x) + fabs(y) + fabs(ds->xBeg) + fabs(ds->yBeg);
    const double uMargin = kRoundTripRounding * (size + fabs(ds->uBeg) + fabs(ds->uEnd));
    const double vMargin = kRoundTripRounding * (size + fabs(ds->v[0]) + fabs(ds->v[ds->nv - 1]));
    return elevation(ds, u, v, uMargin, vMargin, z);
}

}  // namespace

bool crgDataSetUV2XY(const CrgDataSet* ds, double u, double v, double* x, double* y) {
    return uv2xy(ds, u, v, x, y);
}

bool crgDataSetUV2Z(const CrgDataSet* ds, double u, double v, bool keepBorder, double* z) {
    if (keepBorder && isfinite(u) && isfinite(v)) {
        u = clampValue(u, ds->uBeg, ds->uEnd);
        v = clampValue(v, ds->v[0], ds->v[ds->nv - 1]);
    }
    return elevation(ds, u, v, 0.0, 0.0, z);
}

int crgEvaluv2xy(int cpId, double u, double v, double* x, double* y) {
    CrgContactPoint* cp;
    const CrgDataSet* ds = crgContactPointFind(cpId, &cp, "crgEvaluv2xy");
    return ds != nullptr && uv2xy(ds, u, v, x, y) ? 1 : 0;
}

int crgEvaluv2z(int cpId, double u, double v, double* z) {
    CrgContactPoint* cp;
    const CrgDataSet* ds = crgContactPointFind(cpId, &cp, "crgEvaluv2z");
    return ds != nullptr && elevation(ds, u, v, 0.0, 0.0, z) ? 1 : 0;
}

int crgEvalxy2uv(int cpId, double x, double y, double* u, double* v) {
    CrgContactPoint* cp;
    const CrgDataSet* ds = crgContactPointFind(cpId, &cp, "crgEvalxy2uv");
    return ds != nullptr && xy2uv(ds, cp, x, y, u, v) ? 1 : 0;
}

int crgEvalxy2z(int cpId, double x, double y, double* z) {
    CrgContactPoint* cp;
    const CrgDataSet* ds = crgContactPointFind(cpId, &cp, "crgEvalxy2z");
    return ds != nullptr && xy2z(ds, cp, x, y, z) ? 1 : 0;
}
