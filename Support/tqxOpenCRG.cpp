/*
 * Evaluates an OpenCRG road surface for compiled model functions: road coordinates, heights, unit
 * vectors, contact searches and finite-difference twins of these. Calls pass the handle through
 * usable(), which loads the road on demand and yields null when it cannot be evaluated, in which
 * case neutral values result. Otherwise the caller's index is turned into a contact point id, and
 * the helpers in the unnamed namespace work on that id through the crgEval functions. Failed
 * evaluations report through OpenCRGGround::errorMsg; the _checked functions redirect that text
 * into a caller's buffer for the length of one call.
 */
#include "tqxOpenCRG.h"

#include <math.h>

#include <new>

#include "OpenCRGGround.h"
#include "crgBaseLib.h"

/* Frames here may be left by a Modelica error raised while a road object
 * loads: they hold plain values only. */

namespace {

/* Largest number of steps of the line search. */
constexpr int kMaxSearchSteps = 26;

void addVector3(const double a[3], const double b[3], double out[3]) {
    for (int k = 0; k < 3; ++k) {
        out[k] = b[k] + a[k];
    }
}

/* Second minus first. */
void subtractVector3(const double a[3], const double b[3], double out[3]) {
    for (int k = 0; k < 3; ++k) {
        out[k] = b[k] - a[k];
    }
}

double lengthVector3(const double a[3]) {
    return sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

/* A vector too short to have a direction stays as it is. */
void normalizeVector3(double a[3]) {
    double length = lengthVector3(a);
    // The limit keeps the division away from zero. Callers get no signal, so a degenerate input
    // comes back as a vector of nearly zero length rather than a unit vector.
    if (length >= 1e-10) {
        for (int k = 0; k < 3; ++k) {
            a[k] /= length;
        }
    }
}

// The product is built in c first, so out may be the same array as a or b.
void crossVector3(const double a[3], const double b[3], double out[3]) {
    double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int k = 0; k < 3; ++k) {
        out[k] = c[k];
    }
}

double dotVector3(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void setVector3(double out[3], double x, double y, double z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

/* The handle when it can be evaluated; loading it may raise. */
OpenCRGGround* usable(OpenCRGGround* g) {
    // delayLoad() runs on every call, not only the first, so each public query may be the one that
    // loads the road and raises.
    return g != nullptr && g->delayLoad() == 1 ? g : nullptr;
}

/* The road point at (u, v). */
bool roadPoint(int cp, double u, double v, double p[3]) {
    // The height is evaluated only when x and y succeeded, so after false p may be partly filled
    // and must not be used.
    return crgEvaluv2xy(cp, u, v, &p[0], &p[1]) == 1 && crgEvaluv2z(cp, u, v, &p[2]) == 1;
}

/* Unit tangent from (u, v) towards (u + du, v + dv); false (after the
 * message of `function`) when a point cannot be evaluated. */
bool tangent(int cp, double u, double v, double du, double dv, const char* function, double e[3]) {
    double p0[3], p1[3];
    if (!roadPoint(cp, u, v, p0) || !roadPoint(cp, u + du, v + dv, p1)) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to evaluate u,v (%.3f,%3.f) in function %s(cpId=%d)!\n", u,
                 v, function, cp);
        return false;
    }
    // This is a forward difference with the step given by the caller, so e follows the chord
    // between two road points. If both points coincide, e stays zero and the result is still true;
    // a normal built from it is zero too, and the line and plane contacts then refuse the
    // direction.
    subtractVector3(p0, p1, e);
    normalizeVector3(e);
    return true;
}

void tangentU(OpenCRGGround* g, int cp, double u, double v, double e[3]) {
    if (!tangent(cp, u, v, g->getDU(), 0.0, "uv2ex", e)) {
        // The fallback is the same axis that uv2ex gives without a road, so callers can go on with
        // a unit vector. The failure shows only in the message.
        setVector3(e, 1.0, 0.0, 0.0);
    }
}

void tangentV(OpenCRGGround* g, int cp, double u, double v, double e[3]) {
    if (!tangent(cp, u, v, 0.0, g->getDV(), "uv2ey", e)) {
        setVector3(e, 0.0, 1.0, 0.0);
    }
}

// The order u tangent times v tangent makes the normal point up: on a flat road (1, 0, 0) x (0, 1,
// 0) gives (0, 0, 1). The product is normalized again because the tangents need not be
// perpendicular, which makes it shorter than 1.
void normal(OpenCRGGround* g, int cp, double u, double v, double e[3]) {
    double eu[3], ev[3];
    tangentU(g, cp, u, v, eu);
    tangentV(g, cp, u, v, ev);
    crossVector3(eu, ev, e);
    normalizeVector3(e);
}

/* Road height under (x, y); 0 after a message when there is none. */
double heightAt(int cp, double x, double y) {
    double z;
    // A failed height becomes 0 and a running line search carries on with it; only the message
    // tells this 0 from a real road height of 0.
    if (crgEvalxy2z(cp, x, y, &z) != 1) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to evaluate x,y (%.3f,%3.f) in function xy2z(id=%d)!\n", x,
                 y, cp);
        return 0.0;
    }
    return z;
}

/* Road coordinates of (x, y); (0, 0) after a message when there are none. */
void roadCoordinates(int cp, double x, double y, double* u, double* v) {
    if (crgEvalxy2uv(cp, x, y, u, v) != 1) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to evaluate x,y (%.3f,%3.f) in function xy2uv(id=%d)!\n", x,
                 y, cp);
        *u = 0.0;
        *v = 0.0;
    }
}

/* Fixed-point iteration on the distance s along q(s) = p - s e until the
 * road height under q(s) meets q(s); out receives the (u, v) of the road
 * point f under the last point tried and its distance from p. */
void searchLine(int cp, const double p[3], const double e[3], double out[3]) {
    // The start value of s is the vertical distance between p and the road below or above it,
    // without sign. If p lies on the road, s and gap are 0, the loop is skipped and the distance
    // is 0.
    double f[3] = {p[0], p[1], heightAt(cp, p[0], p[1])};
    double d[3];
    subtractVector3(p, f, d);
    double s = lengthVector3(d);
    double gap = s;
    // Large enough that the first step passes the comparison with the previous gap for any start
    // distance up to 1e6.
    double previousGap = 1e6;
    // The search ends when the gap is closed, when it grows from one step to the next, or at the
    // step limit. On a flat road each step multiplies the gap by 1 - e[2]: from a height of 1,
    // e[2] = 0.8 gets below 1e-10 in 15 steps, while e[2] = 0.5 still has about 1.5e-8 left after
    // 26.
    for (int step = 0; fabs(gap) > 1e-10 && fabs(gap) <= fabs(previousGap) && step < kMaxSearchSteps;
         ++step) {
        // Example with a flat road at height 0, p = (0, 0, 1) and e = (0, 0.6, 0.8): s = 1 gives q
        // = (0, -0.6, 0.2) and gap -0.2, so s becomes 1.2; the next gap is -0.04 and s becomes
        // 1.24, approaching the exact 1.25.
        double q[3] = {p[0] - s * e[0], p[1] - s * e[1], p[2] - s * e[2]};
        setVector3(f, q[0], q[1], heightAt(cp, q[0], q[1]));
        previousGap = gap;
        // Positive when the road is above q. Subtracting it shortens s and, as e points upwards,
        // lifts q; a negative gap lengthens s and lowers q.
        gap = f[2] - q[2];
        s -= gap;
    }
    roadCoordinates(cp, f[0], f[1], &out[0], &out[1]);
    // The distance is measured again from f, since s was already changed for a further step after
    // f was computed. It has no sign, unlike the height from sg.
    subtractVector3(p, f, d);
    out[2] = lengthVector3(d);
}

/* Search direction of the plane contact: within the wheel plane (normal n),
 * the direction closest to the road normal N. */
void planeDirection(const double n[3], const double N[3], double e0[3]) {
    double c[3];
    setVector3(e0, N[0], N[1], N[2]);
    crossVector3(n, N, c);
    if (lengthVector3(c) < 1e-6 && fabs(n[2]) < 1e-6) {
        setVector3(e0, 0.0, 1.0, 0.0);
    }
    // c lies in the wheel plane across the wanted direction, and c x n turns it back, leaving the
    // part of e0 perpendicular to n. For n = (0, 1, 0) and e0 = (0, 0, 1), c is (1, 0, 0) and the
    // result is (0, 0, 1).
    crossVector3(n, e0, c);
    normalizeVector3(c);
    crossVector3(c, n, e0);
    normalizeVector3(e0);
}

/* Shared steps of the line and plane contacts: road coordinates under p
 * and the road normal there; false after the message of `function`. */
bool contactStart(OpenCRGGround* g, int cp, const double p[3], const char* function, double* u,
                  double* v, double N[3]) {
    if (crgEvalxy2uv(cp, p[0], p[1], u, v) != 1) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to find SG for x,y,z (%.3f,%3.f,%.3f) in function "
                 "%s(cpId=%d)!\n",
                 p[0], p[1], p[2], function, cp);
        return false;
    }
    // A tangent that cannot be evaluated is replaced by its axis inside normal(), so this step
    // does not make the result false.
    normal(g, cp, *u, *v, N);
    return true;
}

/* The contact twins: the contact at p and at p + dp. */
typedef int (*ContactFunction)(OpenCRGGround* g, int i, const double p[3], const double dir[3],
                               double out[3]);

// Works for each contact search with the same signature. When either search fails, out is set to
// zero, whereas the searches themselves leave it unchanged.
int contactDifference(OpenCRGGround* g, int i, const double p[3], const double dir[3],
                      const double dp[3], ContactFunction contact, double out[3]) {
    double first[3] = {0.0, 0.0, 0.0};
    double second[3] = {0.0, 0.0, 0.0};
    double moved[3];
    addVector3(p, dp, moved);
    int ok = contact(g, i, p, dir, first) == 1;
    // The call stands before ok in the condition so that the second search runs, and reports its
    // own failure, even when the first has failed.
    ok = contact(g, i, moved, dir, second) == 1 && ok;
    if (!ok) {
        setVector3(out, 0.0, 0.0, 0.0);
        return 0;
    }
    subtractVector3(first, second, out);
    return 1;
}

// Gives sg the signature of ContactFunction. The direction is never read, which is why der_sg can
// pass a null pointer for it.
int sgIgnoringDirection(OpenCRGGround* g, int i, const double p[3], const double*, double out[3]) {
    return sg(g, i, p, out);
}

typedef void (*UnitVectorFunction)(OpenCRGGround* g, int i, double u, double v, double e[3]);

void unitVectorDifference(OpenCRGGround* g, int i, double u, double v, double du, double dv,
                          UnitVectorFunction unit, double out[3]) {
    // Without a road the unit vectors are constant, so their change is zero.
    if (usable(g) == nullptr) {
        setVector3(out, 0.0, 0.0, 0.0);
        return;
    }
    double e0[3], e1[3];
    unit(g, i, u + du, v + dv, e1);
    unit(g, i, u, v, e0);
    subtractVector3(e0, e1, out);
}

}  // namespace

OpenCRGGround* createOpenCRG(const char* fileName, int nContactPoints) {
    // A failed allocation gives a null handle instead of an exception, and the queries accept that
    // as a road without data.
    return new (std::nothrow) OpenCRGGround(fileName, nContactPoints);
}

void destroyOpenCRG(OpenCRGGround* crg) { delete crg; }

// These getters go through usable() too, so even asking for a limit can load the road and raise
// its error.
double uMin(OpenCRGGround* crg) { return usable(crg) ? crg->getUMin() : 0.0; }
double uMax(OpenCRGGround* crg) { return usable(crg) ? crg->getUMax() : 0.0; }
double uInc(OpenCRGGround* crg) { return usable(crg) ? crg->getUInc() : 0.0; }
double vMin(OpenCRGGround* crg) { return usable(crg) ? crg->getVMin() : 0.0; }
double vMax(OpenCRGGround* crg) { return usable(crg) ? crg->getVMax() : 0.0; }
double vInc(OpenCRGGround* crg) { return usable(crg) ? crg->getVInc() : 0.0; }
int isClosed(OpenCRGGround* crg) { return usable(crg) ? crg->isClosed() : 0; }
double circuitLength(OpenCRGGround* crg) { return usable(crg) ? crg->circuitLength() : 0.0; }

void uv2xy(OpenCRGGround* crg, int i, double u, double v, double* x, double* y) {
    *x = 0.0;
    *y = 0.0;
    // Both outputs were set to zero beforehand, so this early return leaves defined values.
    if (usable(crg) == nullptr) {
        return;
    }
    int cp = crg->getContactPointId(i);
    if (crgEvaluv2xy(cp, u, v, x, y) != 1) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to evaluate u,v (%.3f,%3.f) in function uv2xy(id=%d)!\n", u,
                 v, cp);
        *x = 0.0;
        *y = 0.0;
    }
}

double uv2z(OpenCRGGround* crg, int i, double u, double v) {
    if (usable(crg) == nullptr) {
        return 0.0;
    }
    int cp = crg->getContactPointId(i);
    double z;
    if (crgEvaluv2z(cp, u, v, &z) != 1) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to evaluate u,v (%.3f,%3.f) in function uv2z(id=%d)!\n", u,
                 v, cp);
        return 0.0;
    }
    return z;
}

namespace {

/* uv2xyz with its outcome: 0 after the message when the point cannot be
 * evaluated. */
int roadPointAt(OpenCRGGround* crg, int i, double u, double v, double xyz[3]) {
    if (usable(crg) == nullptr) {
        setVector3(xyz, 0.0, 0.0, 0.0);
        // A missing road counts as success with the neutral point; 0 is returned only for an
        // evaluation that failed.
        return 1;
    }
    int cp = crg->getContactPointId(i);
    if (!roadPoint(cp, u, v, xyz)) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to evaluate u,v (%.3f,%3.f) in function uv2xyz(cpId=%d)!\n",
                 u, v, cp);
        // roadPoint may have written x and y before the height failed, so the whole point is
        // reset.
        setVector3(xyz, 0.0, 0.0, 0.0);
        return 0;
    }
    return 1;
}

}  // namespace

void uv2xyz(OpenCRGGround* crg, int i, double u, double v, double xyz[3]) {
    (void)roadPointAt(crg, i, u, v, xyz);
}

void uv2ex(OpenCRGGround* crg, int i, double u, double v, double e[3]) {
    if (usable(crg) == nullptr) {
        setVector3(e, 1.0, 0.0, 0.0);
        return;
    }
    tangentU(crg, crg->getContactPointId(i), u, v, e);
}

void uv2ey(OpenCRGGround* crg, int i, double u, double v, double e[3]) {
    if (usable(crg) == nullptr) {
        setVector3(e, 0.0, 1.0, 0.0);
        return;
    }
    tangentV(crg, crg->getContactPointId(i), u, v, e);
}

void uv2ez(OpenCRGGround* crg, int i, double u, double v, double e[3]) {
    if (usable(crg) == nullptr) {
        setVector3(e, 0.0, 0.0, 1.0);
        return;
    }
    normal(crg, crg->getContactPointId(i), u, v, e);
}

void xy2uv(OpenCRGGround* crg, int i, double x, double y, double* u, double* v) {
    if (usable(crg) == nullptr) {
        *u = 0.0;
        *v = 0.0;
        return;
    }
    roadCoordinates(crg->getContactPointId(i), x, y, u, v);
}

double xy2z(OpenCRGGround* crg, int i, double x, double y) {
    if (usable(crg) == nullptr) {
        return 0.0;
    }
    return heightAt(crg->getContactPointId(i), x, y);
}

int sg(OpenCRGGround* crg, int i, const double p[3], double out[3]) {
    if (usable(crg) == nullptr) {
        // The neutral result treats the road as flat at height 0, so the height above it is p[2]
        // itself.
        setVector3(out, 0.0, 0.0, p[2]);
        return 1;
    }
    int cp = crg->getContactPointId(i);
    double u, v, z;
    if (crgEvalxy2uv(cp, p[0], p[1], &u, &v) != 1 || crgEvaluv2z(cp, u, v, &z) != 1) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to find SG for x,y,z (%.3f,%3.f,%.3f) in function "
                 "sg(id=%d)!\n",
                 p[0], p[1], p[2], i);
        return 0;
    }
    // Signed: a point at 2.5 over a road height of 2.0 gives 0.5, a point at 1.5 gives -0.5.
    setVector3(out, u, v, p[2] - z);
    return 1;
}

int sg_line(OpenCRGGround* crg, int i, const double p[3], const double e[3], double out[3]) {
    if (usable(crg) == nullptr) {
        setVector3(out, 0.0, 0.0, p[2]);
        return 1;
    }
    int cp = crg->getContactPointId(i);
    double u, v, N[3];
    if (!contactStart(crg, cp, p, "sg_line", &u, &v, N)) {
        return 0;
    }
    /* The line must leave the road upwards. */
    if (dotVector3(e, N) < 0.001) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to find SG for e_0 (%.3f,%3.f,%.3f) in function "
                 "sg_line(cpId=%d)!\n",
                 e[0], e[1], e[2], cp);
        return 0;
    }
    out[0] = u;
    out[1] = v;
    // e is passed on as given and not normalized, so the caller must supply a unit vector for s to
    // be a distance along the line.
    searchLine(cp, p, e, out);
    return 1;
}

int sg_plane(OpenCRGGround* crg, int i, const double p[3], const double n[3], double out[3]) {
    if (usable(crg) == nullptr) {
        setVector3(out, 0.0, 0.0, p[2]);
        return 1;
    }
    int cp = crg->getContactPointId(i);
    double u, v, N[3], e0[3];
    if (!contactStart(crg, cp, p, "sg_plane", &u, &v, N)) {
        return 0;
    }
    planeDirection(n, N, e0);
    // Also catches a wheel plane parallel to the road: with n equal to N, planeDirection leaves a
    // zero vector, whose product with N is 0.
    if (dotVector3(e0, N) < 0.001) {
        OpenCRGGround::errorMsg("tqxOpenCRG :: Unable to find SG for e_0 (%.3f,%3.f,%.3f) in function "
                 "sg_plane(cpId=%d)!\n",
                 n[0], n[1], n[2], cp);
        return 0;
    }
    out[0] = u;
    out[1] = v;
    searchLine(cp, p, e0, out);
    return 1;
}

void der_uv2xyz(OpenCRGGround* crg, int i, double u, double v, double du, double dv,
                double out[3]) {
    if (usable(crg) == nullptr) {
        // The neutral change is that of a flat road on which x equals u and y equals v.
        setVector3(out, du, dv, 0.0);
        return;
    }
    double p0[3], p1[3];
    uv2xyz(crg, i, u + du, v + dv, p1);
    uv2xyz(crg, i, u, v, p0);
    subtractVector3(p0, p1, out);
}

void der2_uv2xyz(OpenCRGGround* crg, int i, double u, double v, double du, double dv, double ddu,
                 double ddv, double out[3]) {
    if (usable(crg) == nullptr) {
        setVector3(out, ddu, ddv, 0.0);
        return;
    }
    // The second twin reuses the first with (ddu, ddv) as the step.
    der_uv2xyz(crg, i, u, v, ddu, ddv, out);
}

void der_uv2ex(OpenCRGGround* crg, int i, double u, double v, double du, double dv,
               double out[3]) {
    unitVectorDifference(crg, i, u, v, du, dv, uv2ex, out);
}

void der_uv2ey(OpenCRGGround* crg, int i, double u, double v, double du, double dv,
               double out[3]) {
    unitVectorDifference(crg, i, u, v, du, dv, uv2ey, out);
}

void der_uv2ez(OpenCRGGround* crg, int i, double u, double v, double du, double dv,
               double out[3]) {
    unitVectorDifference(crg, i, u, v, du, dv, uv2ez, out);
}

void der2_uv2ex(OpenCRGGround* crg, int i, double u, double v, double du, double dv, double ddu,
                double ddv, double out[3]) {
    unitVectorDifference(crg, i, u, v, ddu, ddv, uv2ex, out);
}

void der2_uv2ey(OpenCRGGround* crg, int i, double u, double v, double du, double dv, double ddu,
                double ddv, double out[3]) {
    unitVectorDifference(crg, i, u, v, ddu, ddv, uv2ey, out);
}

void der2_uv2ez(OpenCRGGround* crg, int i, double u, double v, double du, double dv, double ddu,
                double ddv, double out[3]) {
    unitVectorDifference(crg, i, u, v, ddu, ddv, uv2ez, out);
}

int der_sg(OpenCRGGround* crg, int i, const double p[3], const double dp[3], double out[3]) {
    // Without a road both searches give (0, 0, height), so the difference is (0, 0, dp[2]).
    return contactDifference(crg, i, p, nullptr, dp, sgIgnoringDirection, out);
}

int der_sg_line(OpenCRGGround* crg, int i, const double p[3], const double e[3],
                const double dp[3], double out[3]) {
    return contactDifference(crg, i, p, e, dp, sg_line, out);
}

int der_sg_plane(OpenCRGGround* crg, int i, const double p[3], const double n[3],
                 const double dp[3], double out[3]) {
    return contactDifference(crg, i, p, n, dp, sg_plane, out);
}

/* The road is loaded (or found missing) before the capture starts, so a
 * load failure raising its Modelica error never leaves a capture behind;
 * the evaluations themselves only return. A search that went on past a
 * failed step (a tangent or a height it could not evaluate) counts as
 * failed too. */
int sg_checked(OpenCRGGround* crg, int i, const double p[3], double out[3], char* failure,
               int size) {
    // Clears the buffer before anything can return, so an empty text reliably means no failure.
    // failure must not be null and must hold at least one byte.
    failure[0] = '\0';
    if (usable(crg) == nullptr) {
        return sg(crg, i, p, out);
    }
    OpenCRGGround::captureFailures(failure, size);
    int ok = sg(crg, i, p, out);
    // The capture belongs to the class and not to one road object, so it has to end here before
    // any other call reports a message.
    OpenCRGGround::captureFailures(nullptr, 0);
    return ok == 1 && failure[0] == '\0' ? 1 : 0;
}

int sg_plane_checked(OpenCRGGround* crg, int i, const double p[3], const double n[3],
                     double out[3], char* failure, int size) {
    failure[0] = '\0';
    if (usable(crg) == nullptr) {
        return sg_plane(crg, i, p, n, out);
    }
    OpenCRGGround::captureFailures(failure, size);
    int ok = sg_plane(crg, i, p, n, out);
    OpenCRGGround::captureFailures(nullptr, 0);
    // A height replaced by 0 during the search still lets sg_plane return 1; the captured text
    // turns that into 0. In that case out has already been written, so callers must go by the
    // return value.
    return ok == 1 && failure[0] == '\0' ? 1 : 0;
}

int uv2xyz_checked(OpenCRGGround* crg, int i, double u, double v, double xyz[3], char* failure,
                   int size) {
    failure[0] = '\0';
    if (usable(crg) == nullptr) {
        return roadPointAt(crg, i, u, v, xyz);
    }
    OpenCRGGround::captureFailures(failure, size);
    // Calls roadPointAt rather than uv2xyz because the latter drops the outcome.
    int ok = roadPointAt(crg, i, u, v, xyz);
    OpenCRGGround::captureFailures(nullptr, 0);
    return ok == 1 && failure[0] == '\0' ? 1 : 0;
}
