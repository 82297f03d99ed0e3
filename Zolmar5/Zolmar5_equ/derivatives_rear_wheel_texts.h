/* Source texts of the checked operations of the wheel family in derivative
 * pieces 3 to 5, assembled at compile time from a wheel's name.
 *
 * The rear wheels evaluate their tyre in mirrored lateral senses: the
 * right wheel's texts spell the negated lateral velocity, slip angle and
 * lateral force, the left wheel's the plain ones. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_WHEEL_TEXTS_H
#define ZOLMAR5_DERIVATIVES_REAR_WHEEL_TEXTS_H

/* A guarded normalisation of the temporaries A, B, C: the root and the
 * three divisions. */
#define D35_ROOT(A, B, C) "sqrt(" A " * " A " + " B " * " B " + " C " * " C ")"
/* The braces mirror unit_texts: the root first, then the nested array of three divisions. A, B and
   C must keep component order, because guarded_component picks division[k] for the temporary at t
   + k. With "x", "y" and "z", division[1] reads "y / sqrt(x * x + y * y + z * z)". The pieces are
   joined as adjacent string literals with no parentheses added, so each argument has to be a
   literal that reads as a single factor. */
#define D35_UNIT_TEXTS(A, B, C)                                                               \
    {                                                                                         \
        D35_ROOT(A, B, C), {                                                                  \
            A " / " D35_ROOT(A, B, C), B " / " D35_ROOT(A, B, C), C " / " D35_ROOT(A, B, C) \
        }                                                                                     \
    }

/* The Magic Formula curve trig(C atan(B x - E (B x - atan(B x)))): its
 * inner and outer arc tangents and its trig call. */
#define D35_BX(B, X) B " * " X
/* Checked first of the three curve texts, since the outer arc tangent contains this one as a
   subexpression. */
#define D35_CURVE_INNER(B, X) "atan(" D35_BX(B, X) ")"
/* The product B x is spelled three times because the text has to show the whole expression, not a
   reused temporary. For B x = 1 and E = 0.5 the argument is 1 - 0.5 * (1 - 0.785) = 0.893 and the
   outer arc tangent about 0.729; with E = 0 it falls back to the inner one. */
#define D35_CURVE_OUTER(B, X, E) \
    "atan(" D35_BX(B, X) " - " E " * (" D35_BX(B, X) " - atan(" D35_BX(B, X) ")))"
/* TRIG is the function name as a literal, "sin" or "cos" in the lateral texts. This is kept apart
   from D35_CURVE because the weighting quotients there need the trig call alone, once as numerator
   and once inside the floored denominator. */
#define D35_CURVE_TRIG(TRIG, B, X, E, C) TRIG "(" C " * " D35_CURVE_OUTER(B, X, E) ")"
/* Expands to a braced group of its own, so it fills one nested three-text member of the table it
   appears in, ordered from the innermost call outwards. It cannot be used where a single string is
   expected. */
#define D35_CURVE(TRIG, B, X, E, C) \
    { D35_CURVE_INNER(B, X), D35_CURVE_OUTER(B, X, E), D35_CURVE_TRIG(TRIG, B, X, E, C) }

/* A floored stiffness factor K / noEvent(if T > 0.0 then max(T, 0.001)
 * else min(T, -0.001)). */
#define D35_FLOORED(K, T) \
    K " / noEvent(if " T " > 0.0 then max(" T ", 0.001) else min(" T ", -0.001))"

/* Vertical load, friction and longitudinal force of wheel W; TX is the
 * temporary of the longitudinal peak times shape factor. */
#define D35_PF(W) W ".forces.patchForces"
/* The longitudinal curve is written out with this product instead of through D35_CURVE, so its
   three texts stay plain entries of a flat list and add no nested braces. */
#define D35_BK(W) D35_PF(W) ".Bx * " D35_PF(W) ".kappax"
/* The load is floored at 1 here, unlike in D35_KY_ARG, so a wheel with no load still gives a
   positive quotient. The argument appears alone, inside atan and inside sin(2 * atan(u)), which
   equals 2u / (1 + u^2): it peaks at 1 for u = 1 and gives 0.8 for both u = 0.5 and u = 2. */
#define D35_SIGMA_ALPHA_ARG(W) \
    "max(" W ".forces.fz_nonplanar, 1) / (" W ".forces.PTY2 * " W ".forces.FNOMIN * " W ".forces.LFZ0)"
/* K is the one-based index as a string literal, such as "2", since it is joined into the text and
   not evaluated. */
#define D35_EW1(W, K) W ".contact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z[" K "]"
/* The entries are matched to their checks by position, with an inner expression ahead of the call
   that wraps it. The commas matter: dropping one silently joins two neighbouring literals into one
   text and moves every later text up a place. Lines of the asin and sin entries that end without a
   comma are continued on the next line. The asin argument is a dot product clamped to [-1, 1], as
   rounding could otherwise carry it just outside the domain. */
#define D35_LONGITUDINAL_TEXTS(W, TX)                                                            \
    {                                                                                            \
        W ".summary_rho / " W ".forces.verticalDynamics.rho_transition",                         \
            "(" W ".forces.fz_nonplanar - " D35_PF(W) ".Fz0prime) / " D35_PF(W) ".Fz0prime",     \
            "asin(max(-1, min(1, " D35_EW1(W, "1") " * " W ".contact.generic.eC_y[1] + "         \
                D35_EW1(W, "2") " * " W ".contact.generic.eC_y[2] + " D35_EW1(W, "3")            \
                    " * " W ".contact.generic.eC_y[3])))",                                       \
            "exp(" W ".forces.PKX3 * " D35_PF(W) ".dfz)", D35_FLOORED(D35_PF(W) ".Kx", TX),      \
            "exp((- " W ".forces.PTX3) * " D35_PF(W) ".dfz)", "(" W ".R0 / " W ".forces.FNOMIN)", \
            "abs(" W ".summary_vW_x) / " D35_PF(W) ".Vlow",                                      \
            W ".summary_rho / " W ".forces.effectiveRollingRadius.rho_Fz0",                      \
            "atan(" W ".forces.BREFF * " W ".forces.effectiveRollingRadius.rho_d)",              \
            D35_PF(W) ".u / " D35_PF(W) ".sigmakappa",                                           \
            D35_PF(W) ".kVlow * " D35_PF(W) ".Vsx / max(abs(" D35_PF(W) ".Kx), 1)",              \
            "atan(" D35_BK(W) ")",                                                               \
            "atan(" D35_BK(W) " - " D35_PF(W) ".Ex * (" D35_BK(W) " - atan(" D35_BK(W) ")))",    \
            "sin(" D35_PF(W) ".Cx * atan(" D35_BK(W) " - " D35_PF(W) ".Ex * (" D35_BK(W)        \
                " - atan(" D35_BK(W) "))))",                                                     \
            "atan(" W ".forces.RBX2 * " W ".forces.kappa)",                                      \
            "cos(atan(" W ".forces.RBX2 * " W ".forces.kappa))", D35_SIGMA_ALPHA_ARG(W),         \
            "atan(" D35_SIGMA_ALPHA_ARG(W) ")", "sin(2 * atan(" D35_SIGMA_ALPHA_ARG(W) "))"      \
    }

/* Lateral force, combined slip and moments of wheel W. TY: temporary of
 * the lateral peak times shape factor; FY: the wheel's lateral-force
 * output; VY_ARG, ALPHA_SIGNED, ALPHA_ARG and FY_ARG: the lateral velocity,
 * the slip angle (bare and as an argument) and the lateral force as the
 * wheel's side sees them. */
#define D35_KY_ARG(W) \
    W ".forces.fz_nonplanar / (" W ".forces.PKY2 * " W ".forces.FNOMIN * " W ".forces.LFZ0)"
/* VY_ARG lands directly after a multiplication sign, so a negated velocity must bring its own
   parentheses. The divisor uses the magnitude of Ky with a floor of 1: Ky = -50 divides by 50 and
   Ky = 0.2 divides by 1. The same term is repeated inside the slip angle's atan text. */
#define D35_ALPHA_DAMP(W, VY_ARG) \
    D35_PF(W) ".kVlow * " VY_ARG " / max(abs(" D35_PF(W) ".Ky), 1)"
/* The outer parentheses are part of the text because D35_EQ_ROOT squares it; without them the
   power would bind to the denominator alone. Kx keeps its sign while Ky enters as a magnitude of
   at least 0.001, so Kx = 2 with Ky = 0 gives 2000. */
#define D35_KXKY(W) "(" D35_PF(W) ".Kx / max(abs(" D35_PF(W) ".Ky), 0.001))"
/* A is the bare member name, "alphat" or "alphar", placed after the dot. Both terms are squared,
   so the root carries no sign of the slip angle or of kappa: tan = -0.03 and a scaled kappa of
   0.04 give 0.05. */
#define D35_EQ_ROOT(W, A) \
    "sqrt(tan(" D35_PF(W) "." A ") ^ 2 + " D35_KXKY(W) " ^ 2 * " W ".forces.kappa ^ 2)"
/* Plain strings and the braced groups of D35_CURVE are mixed here, so the receiving type must have
   its nested members at exactly these positions. Each weighting quotient follows its two curves,
   the one at the shift (RHX1, SHykappa) coming first because it is the denominator. That
   denominator is floored at 0.001: curve values 0.4 over 0.8 give 0.5, and equal slip and shift
   give 1 as long as the curve value is at least 0.001. ALPHA_SIGNED sits where a leading minus
   reads correctly; ALPHA_ARG and FY_ARG follow a multiplication sign and need parentheses when
   negated. */
#define D35_LATERAL_TEXTS(W, TY, FY, VY_ARG, ALPHA_SIGNED, ALPHA_ARG, FY_ARG)                    \
    {                                                                                            \
        D35_KY_ARG(W), "atan(" D35_KY_ARG(W) ")", "sin(2 * atan(" D35_KY_ARG(W) "))",            \
            D35_PF(W) ".v / " D35_PF(W) ".sigmaalpha", D35_ALPHA_DAMP(W, VY_ARG),                \
            "atan(" D35_PF(W) ".v / " D35_PF(W) ".sigmaalpha + " D35_ALPHA_DAMP(W, VY_ARG) ")",  \
            D35_CURVE("cos", D35_PF(W) ".Bxalpha", W ".forces.RHX1", D35_PF(W) ".Exalpha",       \
                      W ".forces.RCX1"),                                                         \
            D35_CURVE("cos", D35_PF(W) ".Bxalpha", D35_PF(W) ".alphas", D35_PF(W) ".Exalpha",    \
                      W ".forces.RCX1"),                                                         \
            D35_CURVE_TRIG("cos", D35_PF(W) ".Bxalpha", D35_PF(W) ".alphas",                     \
                           D35_PF(W) ".Exalpha", W ".forces.RCX1") " / max(0.001, "              \
                D35_CURVE_TRIG("cos", D35_PF(W) ".Bxalpha", W ".forces.RHX1",                    \
                               D35_PF(W) ".Exalpha", W ".forces.RCX1") ")",                      \
            D35_FLOORED(D35_PF(W) ".Ky", TY),                                                    \
            D35_CURVE("sin", D35_PF(W) ".By", D35_PF(W) ".alphay", D35_PF(W) ".Ey",              \
                      D35_PF(W) ".Cy"),                                                          \
            "atan(" W ".forces.RBY2 * (" ALPHA_SIGNED " - " W ".forces.RBY3))",                  \
            "cos(atan(" W ".forces.RBY2 * (" ALPHA_SIGNED " - " W ".forces.RBY3)))",             \
            D35_CURVE("cos", D35_PF(W) ".Bykappa", D35_PF(W) ".SHykappa", D35_PF(W) ".Eykappa",  \
                      W ".forces.RCY1"),                                                         \
            D35_CURVE("cos", D35_PF(W) ".Bykappa", D35_PF(W) ".kappas", D35_PF(W) ".Eykappa",    \
                      W ".forces.RCY1"),                                                         \
            D35_CURVE_TRIG("cos", D35_PF(W) ".Bykappa", D35_PF(W) ".kappas",                     \
                           D35_PF(W) ".Eykappa", W ".forces.RCY1") " / max(0.001, "              \
                D35_CURVE_TRIG("cos", D35_PF(W) ".Bykappa", D35_PF(W) ".SHykappa",               \
                               D35_PF(W) ".Eykappa", W ".forces.RCY1") ")",                      \
            "atan(" W ".forces.RVY4 * " ALPHA_ARG ")",                                           \
            "cos(atan(" W ".forces.RVY4 * " ALPHA_ARG "))",                                      \
            "atan(" W ".forces.RVY6 * " W ".forces.kappa)",                                      \
            "sin(" W ".forces.RVY5 * atan(" W ".forces.RVY6 * " W ".forces.kappa))",             \
            W ".forces.QSX3 * " FY_ARG " / " W ".forces.FNOMIN",                                 \
            W ".summary_vW_x / " W ".R0",                                                        \
            W ".forces.QSY3 * " W ".summary_vW_x / " W ".forces.LONGVL",                         \
            "(" W ".summary_vW_x / " W ".forces.LONGVL)", "(" W ".R0 / " W ".forces.FNOMIN)",    \
            "(" W ".forces.QBZ1 + " W ".forces.QBZ2 * " D35_PF(W) ".dfz + " W ".forces.QBZ3 * "  \
                D35_PF(W) ".dfz ^ 2) * (1 + " W ".forces.QBZ4 * " D35_PF(W) ".gammaz + " W       \
                ".forces.QBZ5 * abs(" D35_PF(W) ".gammaz)) * " W ".forces.LKY / (" W             \
                ".forces.LMUY * " W ".summary_friction)",                                        \
            "tan(" D35_PF(W) ".alphat)", D35_KXKY(W), D35_EQ_ROOT(W, "alphat"),                  \
            "atan(" D35_EQ_ROOT(W, "alphat") ")",                                                \
            "atan(" D35_PF(W) ".Bt * " W ".forces.QCZ1 * " D35_PF(W) ".alphat)",                 \
            "cos(" ALPHA_SIGNED ")",                                                             \
            D35_CURVE("cos", D35_PF(W) ".Bt", D35_PF(W) ".alphateq", D35_PF(W) ".Et",            \
                      W ".forces.QCZ1"),                                                         \
            W ".forces.QBZ9 * " W ".forces.LKY / (" W ".forces.LMUY * " W ".summary_friction)",  \
            D35_PF(W) ".SVy / max(abs(" D35_PF(W) ".Ky), 0.001)", "tan(" D35_PF(W) ".alphar)",   \
            D35_EQ_ROOT(W, "alphar"), "atan(" D35_EQ_ROOT(W, "alphar") ")",                      \
            "atan(" D35_PF(W) ".Br * " D35_PF(W) ".alphareq)",                                   \
            "cos(atan(" D35_PF(W) ".Br * " D35_PF(W) ".alphareq))",                              \
            "(" FY_ARG " / " W ".forces.FNOMIN)",                                                \
            "abs(" W ".summary_vW_x) * " D35_PF(W) ".v / " D35_PF(W) ".sigmaalpha",              \
            "abs(2 * " D35_PF(W) ".Dy) / max(abs(" D35_PF(W) ".Kx), 1)",                         \
            "abs(" D35_PF(W) ".Dy) / max(abs(" D35_PF(W) ".Ky), 1)",                             \
            "abs(" W ".summary_vW_x) / " D35_PF(W) ".Vlow",                                      \
            "abs(" W ".summary_w * " W ".summary_Re) / " D35_PF(W) ".Vlow"                       \
    }

/* The eight texts of one grid point (J, K) of wheel W. */
#define D35_CP(W) W ".contact.resultingContactPoint.geometric.compressionProfile"
/* Phase of a sine over the ground: 2 pi times grid coordinate L divided by the wavelength WL, so a
   quarter wavelength gives 1.571. The wavelength is named without the wheel prefix, as it belongs
   to the ground and is the same for every W. */
#define D35_GRID_ARG(W, L, J, K, WL) \
    "6.283185307179586 * " D35_CP(W) ".r1_G_grid[" L "," J "," K "] / ground." WL
/* After the two ground phases and their sines come a radius and an angle in the plane of
   components 1 and 3; component 2 takes no part. The angle is counted from the negative third
   axis: components (0, -0.3) give radius 0.3 and angle 0, while (0.3, 0) give the same radius and
   pi / 2. */
#define D35_GRID_POINT_TEXTS(W, J, K)                                                           \
    {                                                                                           \
        D35_GRID_ARG(W, "1", J, K, "longitudinal_wavelength"),                                  \
            "sin(" D35_GRID_ARG(W, "1", J, K, "longitudinal_wavelength") ")",                   \
            D35_GRID_ARG(W, "2", J, K, "lateral_wavelength"),                                   \
            "sin(" D35_GRID_ARG(W, "2", J, K, "lateral_wavelength") ")",                        \
            "sqrt(" D35_CP(W) ".r1_C_grid[3," J "," K "] ^ 2 + " D35_CP(W) ".r1_C_grid[1," J    \
                "," K "] ^ 2)",                                                                 \
            "atan2(" D35_CP(W) ".r1_C_grid[1," J "," K "], - " D35_CP(W) ".r1_C_grid[3," J "," \
                K "])",                                                                         \
            "sin(" D35_CP(W) ".r_S_grid[1," J "," K "])",                                       \
            "cos(" D35_CP(W) ".r_S_grid[1," J "," K "])"                                        \
    }
/* K runs fastest, so point (J, K) sits at index 3 * (J - 1) + (K - 1): (4, 2) is entry 10. A loop
   that reads the table must walk the 5 x 3 grid in this order, or a failed check would be reported
   with another point's text. */
#define D35_GRID_TEXTS(W)                                                                      \
    {                                                                                          \
        D35_GRID_POINT_TEXTS(W, "1", "1"), D35_GRID_POINT_TEXTS(W, "1", "2"),                  \
            D35_GRID_POINT_TEXTS(W, "1", "3"), D35_GRID_POINT_TEXTS(W, "2", "1"),              \
            D35_GRID_POINT_TEXTS(W, "2", "2"), D35_GRID_POINT_TEXTS(W, "2", "3"),              \
            D35_GRID_POINT_TEXTS(W, "3", "1"), D35_GRID_POINT_TEXTS(W, "3", "2"),              \
            D35_GRID_POINT_TEXTS(W, "3", "3"), D35_GRID_POINT_TEXTS(W, "4", "1"),              \
            D35_GRID_POINT_TEXTS(W, "4", "2"), D35_GRID_POINT_TEXTS(W, "4", "3"),              \
            D35_GRID_POINT_TEXTS(W, "5", "1"), D35_GRID_POINT_TEXTS(W, "5", "2"),              \
            D35_GRID_POINT_TEXTS(W, "5", "3")                                                  \
    }

#endif
