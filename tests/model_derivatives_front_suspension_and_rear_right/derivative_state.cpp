#include "derivative_state.h"

#include <math.h>

#include <algorithm>

namespace zolmar5_test {

Vec add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec scale(double s, const Vec& a) { return {s * a[0], s * a[1], s * a[2]}; }
double dotv(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec crossv(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const Vec& a) { return sqrt(dotv(a, a)); }
Vec mul(const Mat& m, const Vec& v) { return {dotv(m[0], v), dotv(m[1], v), dotv(m[2], v)}; }
Vec tmul(const Mat& m, const Vec& v) {
    return add(add(scale(v[0], m[0]), scale(v[1], m[1])), scale(v[2], m[2]));
}
Mat mmul(const Mat& a, const Mat& b) {
    Mat r;
    for (int i = 0; i < 3; ++i) r[i] = tmul(b, a[i]);
    return r;
}
Mat joint_rotation(const Vec& n, double phi) {
    const double c = cos(phi), s = sin(phi);
    Mat r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r[i][j] = n[i] * n[j] + ((i == j ? 1.0 : 0.0) - n[i] * n[j]) * c;
    }
    /* − [n×]·sin φ */
    r[0][1] += n[2] * s;
    r[0][2] -= n[1] * s;
    r[1][0] -= n[2] * s;
    r[1][2] += n[0] * s;
    r[2][0] += n[1] * s;
    r[2][1] -= n[0] * s;
    return r;
}

Vec vec_at(Zolmar5Model& m, int first) { return {m.at(first), m.at(first + 1), m.at(first + 2)}; }
Mat mat_at(Zolmar5Model& m, int first) {
    return {vec_at(m, first), vec_at(m, first + 3), vec_at(m, first + 6)};
}
void put(Zolmar5Model& m, int first, const Vec& v) {
    for (int k = 0; k < 3; ++k) m.at(first + k) = v[k];
}
void put(Zolmar5Model& m, int first, const Mat& a) {
    for (int i = 0; i < 3; ++i) put(m, first + 3 * i, a[i]);
}

namespace {

Vec unit(const Vec& a) { return scale(1.0 / norm(a), a); }

/* The chassis frame at t: its axes turn about the world axis Ω = w (the
 * chassis starts aligned with the world) at the constant rate |w|. */
Mat chassis_at(const Vec& w, double t) {
    const double rate = norm(w);
    if (rate == 0.0) return {Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};
    /* Rows of B are the axes R(t)·e_i, and R(t) = joint_rotation(n, −φ)ᵀ. */
    const Mat r = joint_rotation(unit(w), rate * t);
    return r; /* rows: R(t)·e_i = column i of the active rotation = row i of its transpose */
}

/* The coefficients of a revolute's length condition k1·sin φ + k2·cos φ
 * + k3 = 0 for the axis e, the arm point a with ea = e·a, the length L and
 * the relative position r, and its solution on the branch σ: returns φ and
 * fills (k2, k1, k3, discriminant, root, ksin, kcos). */
struct Closure {
    double k2, k1, k3, disc, root, ksin, kcos, angle;
};
Closure close_loop(const Vec& e, const Vec& a, double ea, double L, const Vec& r, double sigma) {
    Closure c;
    const double er = dotv(e, r);
    c.k2 = -2.0 * (dotv(a, r) - er * ea);
    c.k1 = 2.0 * dotv(a, crossv(e, r));
    c.k3 = dotv(r, r) + dotv(a, a) - L * L - 2.0 * ea * er;
    c.disc = c.k2 * c.k2 + c.k1 * c.k1 - c.k3 * c.k3;
    c.root = sqrt(std::max(c.disc, 1e-12));
    c.ksin = sigma * c.k2 * c.root - c.k3 * c.k1;
    c.kcos = -sigma * c.k1 * c.root - c.k3 * c.k2;
    c.angle = atan2(c.ksin, c.kcos);
    return c;
}
/* The length that lets the loop close with room to spare: k3 is half of
 * sqrt(k1² + k2²). */
double closing_length(const Vec& e, const Vec& a, double ea, const Vec& r) {
    const double er = dotv(e, r);
    const double k2 = -2.0 * (dotv(a, r) - er * ea);
    const double k1 = 2.0 * dotv(a, crossv(e, r));
    const double base = dotv(r, r) + dotv(a, a) - 2.0 * ea * er;
    return sqrt(base - 0.5 * hypot(k1, k2));
}

/* The rear-right linkage's fixed data of the fixture (chassis offsets and
 * the lower arm's axis); the vectors of the chains are the model's. */
const Vec kHinge = {-2.6, -0.35, -0.1};     /* lower arm's axis point */
const Vec kHingeAxis = {0.998, 0.05, 0.02}; /* normalised in use */
const Vec kArmPoint = {0.0, -0.12, 0.0};    /* start of the chain to the king pin */
const Vec kUpperMount = {-2.6, -0.3, 0.25}; /* start of the body chain to the upper arm */
const Vec kRearMount = {-2.7, 0.0, 0.0};    /* start of the steer link's and stabilizer's chains */

}  // namespace

DerivativeState::DerivativeState(Zolmar5Model& model, bool moving) : model_(model) {
    model_.evaluate_parameters();
    X0_ = {10.0, 0.5, 0.4};
    if (moving) {
        Vc_ = {10.0, 0.3, -0.05};
        w_ = {0.05, -0.08, 0.12};
        alpha_rate_ = 0.8;
        left_rate_ = -0.6;
    } else {
        Vc_ = {0, 0, 0};
        w_ = {0, 0, 0};
        alpha_rate_ = 0.0;
        left_rate_ = 0.0;
    }
    alpha0_ = 0.05;
    /* The steering shaft's two signs, which the initialization fixes. */
    model_.at(21462) = 1.0;
    model_.at(21463) = 1.0;
    left0_ = model_.at(21983);
    /* Loop lengths that close at t = 0: apply once with placeholders, then
     * fix each length from the relative position it finds. */
    apply(0.0);
    Zolmar5Model& m = model_;
    /* Rear-right upper inner joints: the loop keeps the king pin's length,
     * so the king pin rod's direction stays a unit vector; the upper arm's
     * chain to the king pin ends at the loop's arm point. */
    put(m, 12010, sub(sub(vec_at(m, 17646), vec_at(m, 17558)), vec_at(m, 17643)));
    {
        const double L = closing_length(vec_at(m, 17523), vec_at(m, 17646), m.at(18884), vec_at(m, 27664));
        m.at(10161) = L;
        m.at(10160) = L - 0.28071337695236404;
    }
    apply(0.0);
    /* Rear-right steering revolute (folded axis and point): the steer
     * link's length. */
    {
        const Vec a2 = {0, -0.0712470499879093, -0.997458699830735};
        const Vec n = {0.15000000000000036, 0.03699999999999992, 0.13};
        const double L = closing_length(a2, n, dotv(a2, n), vec_at(m, 27965));
        m.at(10163) = L;
        m.at(10162) = L - 0.3340134727821619;
    }
    /* Rear stabilizer's right linkage: the drop link's length. */
    m.at(17882) = closing_length(vec_at(m, 17797), vec_at(m, 17861), m.at(19004), vec_at(m, 28671));
    m.at(17871) = m.at(17882);
    m.at(10167) = 0.0;
    apply(0.0);
    /* Front-left upper inner joints, from the relative position piece 1
     * forms. */
    model_.run(model_ode_derivatives_1);
    m.at(10141) = closing_length(vec_at(m, 14868), vec_at(m, 14991), m.at(16732), vec_at(m, 23179));
    apply(0.0);
}

void DerivativeState::apply(double t) {
    Zolmar5Model& m = model_;
    const Mat B = chassis_at(w_, t);
    const Vec X = add(X0_, scale(t, Vc_));
    /* A point fixed on the chassis and its velocity. */
    auto body_point = [&](const Vec& c) { return add(X, tmul(B, c)); };
    auto body_velocity = [&](const Vec& c) { return add(Vc_, tmul(B, crossv(w_, c))); };

    put(m, 22238, B);
    put(m, 22743, w_);
    put(m, 32361, Vc_);
    const Vec fm = vec_at(m, 12417);
    put(m, 31839, body_point(fm));

    /* Front-left lower arm's state and rate; front-right lower arm held
     * along the chassis. */
    m.at(21983) = left0_ + left_rate_ * t;
    m.at(21927) = left_rate_;
    m.at(21986) = 0.0;
    const Mat I = {Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};
    put(m, 23992, I);
    put(m, 25149, B);
    put(m, 24150, body_point(add(add(add(fm, vec_at(m, 11144)), vec_at(m, 15138)), vec_at(m, 15145))));
    put(m, 25109, body_point(add(fm, vec_at(m, 11109))));
    put(m, 24738, body_point({0.05, -0.72, -0.12}));
    const Vec uR = unit({-0.06, 0.1, 0.99});
    put(m, 24602, uR);
    const Vec n2R = crossv({-0.0285, -0.00958, -0.0008}, uR);
    put(m, 24618, n2R);
    m.at(24622) = norm(n2R);

    /* Rear-left steer link and line forces, held still on the chassis;
     * rear-left stabilizer arm at a fixed angle. */
    const Vec naxL = tmul(B, {0.02, 0.33, 0.01});
    put(m, 27060, naxL);
    m.at(26943) = dotv(B[0], naxL);
    m.at(26944) = dotv(B[1], naxL);
    for (int first : {36280, 36289, 36349, 36358}) put(m, first, Vec{10.0, -20.0, 300.0});
    m.at(28500) = 0.02;
    m.at(37734) = cos(0.02);
    m.at(37735) = sin(0.02);

    /* ---- The rear-right linkage. ---- */
    const Vec ns = unit(kHingeAxis);
    const double alpha = alpha0_ + alpha_rate_ * t;
    const Mat S = joint_rotation(ns, alpha);
    const Mat Ts = mmul(S, B);
    const Vec ws = add(mul(S, w_), scale(alpha_rate_, ns));
    put(m, 28436, Ts);
    put(m, 27395, ws);
    /* The lower arm's start point and its velocity. */
    const Vec O = add(body_point(kHinge), tmul(Ts, kArmPoint));
    const Vec VO = add(body_velocity(kHinge), tmul(Ts, crossv(ws, kArmPoint)));
    m.at(33700) = VO[0];
    m.at(33708) = VO[1];
    m.at(33716) = VO[2];
    const Vec VU = body_velocity(kUpperMount);
    put(m, 33775, VU);
    const Vec VR = body_velocity(kRearMount);
    m.at(33434) = VR[0];
    m.at(33487) = VR[1];
    m.at(33507) = VR[2];

    /* The upper inner joint's loop. */
    const Vec K = add(add(O, tmul(Ts, vec_at(m, 11882))), tmul(Ts, vec_at(m, 15886)));
    const Vec J = add(add(body_point(kUpperMount), tmul(B, vec_at(m, 12130))), tmul(B, vec_at(m, 17534)));
    const Vec u = sub(K, J);
    put(m, 36309, u);
    const Vec r = mul(B, u);
    put(m, 27664, r);
    const Vec eu = vec_at(m, 17523);
    const double sigma_u = m.at(21917) == 1.0 ? -1.0 : 1.0;
    const Closure cu = close_loop(eu, vec_at(m, 17646), m.at(18884), m.at(10161), r, sigma_u);
    m.at(27683) = cu.k2;
    m.at(27684) = cu.k1;
    m.at(27685) = cu.k3;
    m.at(27688) = cu.disc;
    m.at(27687) = cu.root;
    m.at(37728) = cu.root;
    m.at(27691) = cu.ksin;
    m.at(27690) = cu.kcos;
    upper_angle_ = cu.angle;
    const Mat Su = joint_rotation(eu, cu.angle);
    const Mat Tu = mmul(Su, B);
    put(m, 27669, Su);
    put(m, 27646, Tu);
    /* The king pin's upper joint and axial vector. */
    const Vec H = add(add(add(J, tmul(Tu, vec_at(m, 17558))), tmul(Tu, vec_at(m, 12010))),
                      tmul(Tu, vec_at(m, 17643)));
    const Vec h = sub(H, K);
    put(m, 28052, h);
    const Vec rod = mul(Ts, h);
    put(m, 27892, rod);
    const Vec e1 = scale(1.0 / (0.28071337695236404 + m.at(10160)), rod);
    put(m, 27889, e1);
    const Vec n2 = {0.0, -0.016600000000000004 * e1[2], 0.016600000000000004 * e1[1]};
    m.at(27905) = n2[1];
    m.at(27906) = n2[2];
    m.at(27908) = norm(n2);
    m.at(37729) = norm(n2);
    const Vec e2 = scale(1.0 / norm(n2), n2);
    m.at(27909) = e2[1];
    m.at(27910) = e2[2];
    const Vec e3 = crossv(e1, e2);
    put(m, 27911, e3);
    const Vec q2 = sub(scale(0.0712470499879093, e1), scale(0.9974586998307351, e2));
    const Vec q3 = add(scale(0.997458699830735, e1), scale(0.07124704998790932, e2));
    put(m, 27920, q2);
    put(m, 27923, q3);
    const Mat TK = mmul(Mat{e3, q2, q3}, Ts);
    put(m, 28007, TK);

    /* The steering revolute's loop through the steer link. */
    const Vec Lp = add(add(body_point(kRearMount), tmul(B, vec_at(m, 12151))), tmul(B, {-2.55, -0.33, -0.026}));
    const Vec u2 = sub(Lp, K);
    put(m, 36334, u2);
    const Vec rho = mul(TK, u2);
    put(m, 27965, rho);
    const Vec a2 = {0, -0.0712470499879093, -0.997458699830735};
    const Vec np = {0.15000000000000036, 0.03699999999999992, 0.13};
    const double sigma_k = m.at(21918) == 1.0 ? -1.0 : 1.0;
    const Closure ck = close_loop(a2, np, dotv(a2, np), m.at(10163), rho, sigma_k);
    m.at(27983) = ck.k2;
    m.at(27984) = ck.k1;
    m.at(27985) = ck.k3;
    m.at(27988) = ck.disc;
    m.at(27987) = ck.root;
    m.at(37731) = ck.root;
    m.at(27991) = ck.ksin;
    m.at(27990) = ck.kcos;
    kingpin_angle_ = ck.angle;
    const Mat S2 = joint_rotation(a2, ck.angle);
    const Mat Tup = mmul(S2, TK);
    put(m, 27970, S2);
    put(m, 28424, Tup);
    put(m, 28019, K);
    const Vec nax = sub(add(K, tmul(Tup, np)), Lp);
    put(m, 28252, nax);
    m.at(28135) = dotv(B[0], nax);
    m.at(28136) = dotv(B[1], nax);

    /* The rear stabilizer's right linkage. */
    const Vec D = add(add(O, tmul(Ts, vec_at(m, 15900))), tmul(Ts, vec_at(m, 17868)));
    const Vec C = add(add(add(body_point(kRearMount), tmul(B, vec_at(m, 14220))), tmul(B, vec_at(m, 12197))),
                      tmul(B, vec_at(m, 17808)));
    put(m, 28801, D);
    put(m, 28716, C);
    const Vec rel = sub(D, C);
    put(m, 36377, rel);
    const Vec rs = mul(B, rel);
    put(m, 28671, rs);
    const Vec es = vec_at(m, 17797);
    const double sigma_s = m.at(21920) == 1.0 ? -1.0 : 1.0;
    const Closure cs = close_loop(es, vec_at(m, 17861), m.at(19004), m.at(17882), rs, sigma_s);
    m.at(28689) = cs.k2;
    m.at(28690) = cs.k1;
    m.at(28691) = cs.k3;
    m.at(28694) = cs.disc;
    m.at(28693) = cs.root;
    m.at(37739) = cs.root;
    m.at(28697) = cs.ksin;
    m.at(28696) = cs.kcos;
    m.at(28687) = cs.angle;
    stabilizer_angle_ = cs.angle;
    m.at(37737) = cos(cs.angle);
    m.at(37738) = sin(cs.angle);
    const Mat Rs = joint_rotation(es, cs.angle);
    m.at(28677) = Rs[0][2];
    m.at(28680) = Rs[1][2];
    m.at(28683) = Rs[2][2];

    /* Spring and damper of the rear-right linkage, and the hub's state. */
    m.at(28867) = 4000.0;
    m.at(28875) = -150.0;
    put(m, 28271, unit({0.05, 0.1, 0.99}));
    put(m, 28322, unit({0.04, 0.12, 0.99}));
    m.at(22007) = 0.3 + 30.0 * t;
}

int DerivativeState::run(double t) {
    apply(t);
    return model_.run(model_ode_derivatives_1) | model_.run(model_ode_derivatives_2);
}

double DerivativeState::rate_of(double t, double h, const std::function<double()>& f) {
    run(t + h);
    const double ahead = f();
    run(t - h);
    const double behind = f();
    return (ahead - behind) / (2.0 * h);
}

}  // namespace zolmar5_test
