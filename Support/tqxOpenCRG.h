/* The road-surface functions that compiled model functions call.
 *
 * Every query first lets the road object load its data set (a failure there
 * is a Modelica error) and then evaluates with the contact point that the
 * caller's 0-based index selects; an index outside the contact points
 * selects the first. Evaluation failures never stop the simulation: they
 * write a Modelica message and give neutral values. A null handle is
 * accepted everywhere and gives the neutral values.
 *
 * Points and directions are arrays of three doubles (x, y, z), z up. The
 * contact searches write (u, v, d): sg the signed height of the point above
 * the road, sg_line and sg_plane the distance from the point to the road
 * point found. */
#ifndef TQX_OPENCRG_H
#define TQX_OPENCRG_H

#ifdef __cplusplus
class OpenCRGGround;
extern "C" {
#else
typedef struct OpenCRGGround OpenCRGGround;
#endif

OpenCRGGround* createOpenCRG(const char* fileName, int nContactPoints);
void destroyOpenCRG(OpenCRGGround* crg);

double uMin(OpenCRGGround* crg);
double uMax(OpenCRGGround* crg);
double uInc(OpenCRGGround* crg);
double vMin(OpenCRGGround* crg);
double vMax(OpenCRGGround* crg);
double vInc(OpenCRGGround* crg);
int isClosed(OpenCRGGround* crg);
double circuitLength(OpenCRGGround* crg);

void uv2xy(OpenCRGGround* crg, int cp, double u, double v, double* x, double* y);
double uv2z(OpenCRGGround* crg, int cp, double u, double v);
void uv2xyz(OpenCRGGround* crg, int cp, double u, double v, double xyz[3]);
/* Unit tangents along u and v and the unit normal (u tangent x v tangent). */
void uv2ex(OpenCRGGround* crg, int cp, double u, double v, double e[3]);
void uv2ey(OpenCRGGround* crg, int cp, double u, double v, double e[3]);
void uv2ez(OpenCRGGround* crg, int cp, double u, double v, double e[3]);
void xy2uv(OpenCRGGround* crg, int cp, double x, double y, double* u, double* v);
double xy2z(OpenCRGGround* crg, int cp, double x, double y);

/* Contact searches: 1 on success; 0 after a message, out unchanged. */
int sg(OpenCRGGround* crg, int cp, const double p[3], double out[3]);
int sg_line(OpenCRGGround* crg, int cp, const double p[3], const double e[3], double out[3]);
int sg_plane(OpenCRGGround* crg, int cp, const double p[3], const double n[3], double out[3]);

/* For callers that stop on a failed evaluation: sg, sg_plane and uv2xyz
 * whose failure text goes into failure (size bytes, cut to fit; empty on
 * success) instead of a Modelica message; 0 on failure. A null handle
 * still gives the neutral values and 1; a road that cannot be loaded
 * raises its Modelica error as everywhere. */
int sg_checked(OpenCRGGround* crg, int cp, const double p[3], double out[3], char* failure,
               int size);
int sg_plane_checked(OpenCRGGround* crg, int cp, const double p[3], const double n[3],
                     double out[3], char* failure, int size);
int uv2xyz_checked(OpenCRGGround* crg, int cp, double u, double v, double xyz[3], char* failure,
                   int size);

/* Derivative twins: the change of the result for a change of the inputs,
 * by finite differences. */
void der_uv2xyz(OpenCRGGround* crg, int cp, double u, double v, double du, double dv,
                double out[3]);
void der2_uv2xyz(OpenCRGGround* crg, int cp, double u, double v, double du, double dv, double ddu,
                 double ddv, double out[3]);
void der_uv2ex(OpenCRGGround* crg, int cp, double u, double v, double du, double dv,
               double out[3]);
void der_uv2ey(OpenCRGGround* crg, int cp, double u, double v, double du, double dv,
               double out[3]);
void der_uv2ez(OpenCRGGround* crg, int cp, double u, double v, double du, double dv,
               double out[3]);
void der2_uv2ex(OpenCRGGround* crg, int cp, double u, double v, double du, double dv, double ddu,
                double ddv, double out[3]);
void der2_uv2ey(OpenCRGGround* crg, int cp, double u, double v, double du, double dv, double ddu,
                double ddv, double out[3]);
void der2_uv2ez(OpenCRGGround* crg, int cp, double u, double v, double du, double dv, double ddu,
                double ddv, double out[3]);
int der_sg(OpenCRGGround* crg, int cp, const double p[3], const double dp[3], double out[3]);
int der_sg_line(OpenCRGGround* crg, int cp, const double p[3], const double e[3],
                const double dp[3], double out[3]);
int der_sg_plane(OpenCRGGround* crg, int cp, const double p[3], const double n[3],
                 const double dp[3], double out[3]);

#ifdef __cplusplus
}
#endif

#endif
