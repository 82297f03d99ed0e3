/* Source texts of the checked operations of the statement families in
 * initialization pieces 4 and 5, assembled at compile time from an
 * instance's component path.
 *
 * A text only names the expression in a warning; it never changes the
 * computation. Indices inside brackets are 1-based and are passed as
 * literal digits (I45_LF_DIR(P, 2)). */
#ifndef ZOLMAR5_INITIALIZE_LINKAGE_FAMILY_TEXTS_H
#define ZOLMAR5_INITIALIZE_LINKAGE_FAMILY_TEXTS_H

/* ---- Line force of a spring or damper, P = <linkage>.<spring|damper>.lineForce ---- */

#define I45_LF_R(P, i) P ".r_rel_0[" #i "]"
#define I45_LF_DR(P, i) P "._der_r_rel_0[" #i "]"
#define I45_LF_SQUARE(P, i) I45_LF_R(P, i) " * " I45_LF_R(P, i)
#define I45_LF_LENGTH(P) \
    "sqrt(" I45_LF_SQUARE(P, 1) " + " I45_LF_SQUARE(P, 2) " + " I45_LF_SQUARE(P, 3) ")"
#define I45_LF_DIR(P, i) I45_LF_R(P, i) " / " P ".length"
#define I45_LF_RATE(P, i) \
    I45_LF_R(P, i) " * " I45_LF_DR(P, i) " + " I45_LF_DR(P, i) " * " I45_LF_R(P, i)
/* The elongation speed, T the name of the temporary that holds the length. */
#define I45_LF_SPEED(P, T)                                                                 \
    "(" I45_LF_RATE(P, 1) " + (" I45_LF_RATE(P, 2) ") + (" I45_LF_RATE(P, 3) ")) / (2 * " T \
    ")"
/* ---- Revolute joint with length constraint, P = <joint>.motion (or motion2),
 * Q the name of the temporary that holds the root of k1b ---- */

#define I45_REV_TEXTS(P, Q)                                                                   \
    {                                                                                         \
        "sqrt(" P ".k1b)", "atan2(" P ".ksin_angle, " P ".kcos_angle)", "cos(" P ".angle)",    \
            "sin(" P ".angle)", P "._der_k1b / (2 * " Q ")",                                  \
            "(" P "._der_ksin_angle * " P ".kcos_angle - " P ".ksin_angle * " P                \
            "._der_kcos_angle) / (" P ".ksin_angle * " P ".ksin_angle + " P ".kcos_angle * " P \
            ".kcos_angle)"                                                                    \
    }

/* ---- Rod, P = the rod's component path; LEN the text of its rod length
 * (its parameter's name, or the literal where the model fixes it) ---- */

#define I45_ROD_LENGTH_NAME(P) P ".motion.rod_length"
#define I45_ROD_L(P, LEN) "(" LEN " + " P ".motion.s)"
#define I45_ROD_X1(P, LEN, i) P ".motion.rRod_a[" #i "] / " I45_ROD_L(P, LEN)
#define I45_ROD_X2(P) "sqrt(" P ".motion.length2_n2_a)"
#define I45_ROD_X3(P, i) P ".motion.n2_a[" #i "] / " P ".motion.length_n2_a"
#define I45_ROD_X4(P, LEN, i) P ".motion._der_rRod_a[" #i "] / " I45_ROD_L(P, LEN)
#define I45_ROD_X5(P, Q) P ".motion._der_length2_n2_a / (2 * " Q ")"
#define I45_ROD_X6(P, i)                                                                     \
    "(" P ".motion._der_n2_a[" #i "] * " P ".motion.length_n2_a - " P ".motion.n2_a[" #i "] * " \
    P ".motion._der_length_n2_a) / " P ".motion.length_n2_a ^ 2"

#define I45_ROD_U_TEXTS(P, LEN) \
    { I45_ROD_X1(P, LEN, 1), I45_ROD_X1(P, LEN, 2), I45_ROD_X1(P, LEN, 3) }
#define I45_ROD_E2_TEXTS(P) { I45_ROD_X3(P, 1), I45_ROD_X3(P, 2), I45_ROD_X3(P, 3) }
#define I45_ROD_DU_TEXTS(P, LEN) \
    { I45_ROD_X4(P, LEN, 1), I45_ROD_X4(P, LEN, 2), I45_ROD_X4(P, LEN, 3) }
#define I45_ROD_DE2_TEXTS(P) { I45_ROD_X6(P, 1), I45_ROD_X6(P, 2), I45_ROD_X6(P, 3) }

#endif
