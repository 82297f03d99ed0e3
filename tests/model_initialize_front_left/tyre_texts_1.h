/* Message texts of the front-left tyre's checked operations at
 * initialization, in call order, as the model writes them. */
#ifndef ZOLMAR5_TEST_TYRE_TEXTS_1_H
#define ZOLMAR5_TEST_TYRE_TEXTS_1_H

namespace zolmar5_test {

// Tyre1 compares this list with the trace as a whole, so number, order and spelling of the entries
// all count. Adjacent literals join into one text and only a comma ends an entry; a dropped comma
// would merge two operations. An inner operation comes before the one that uses it: atan(RBX2 *
// kappa), then cos(atan(RBX2 * kappa)). An operand that was already listed is not listed again
// when a longer text repeats it. Clamps such as max(abs(Kx), 1) appear only inside the text of
// their division; with Kx = 0 that divisor is 1.
const char* const kLongitudinalTexts[] = {
    "(vehicle.chassis.wheel_1.forces.fz_nonplanar - vehicle.chassis.wheel_1.forces.patchFor"
    "ces.Fz0prime) / vehicle.chassis.wheel_1.forces.patchForces.Fz0prime",
    "asin(max(-1, min(1, vehicle.chassis.wheel_1.contact.resultingContactPoint.geometric.re"
    "sultingContactPoint.eW1_0_z[1] * vehicle.chassis.wheel_1.contact.generic.eC_y[1] + veh"
    "icle.chassis.wheel_1.contact.resultingContactPoint.geometric.resultingContactPoint.eW1"
    "_0_z[2] * vehicle.chassis.wheel_1.contact.generic.eC_y[2] + vehicle.chassis.wheel_1.co"
    "ntact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z[3] * vehicle.chass"
    "is.wheel_1.contact.generic.eC_y[3])))",
    "exp(vehicle.chassis.wheel_1.forces.PKX3 * vehicle.chassis.wheel_1.forces.patchForces.d"
    "fz)",
    "vehicle.chassis.wheel_1.forces.patchForces.Kx / noEvent(if temp_00014089 > 0.0 then ma"
    "x(temp_00014089, 0.001) else min(temp_00014089, -0.001))",
    "exp((- vehicle.chassis.wheel_1.forces.PTX3) * vehicle.chassis.wheel_1.forces.patchForc"
    "es.dfz)",
    "(vehicle.chassis.wheel_1.R0 / vehicle.chassis.wheel_1.forces.FNOMIN)",
    "abs(vehicle.chassis.wheel_1.summary_vW_x) / vehicle.chassis.wheel_1.forces.patchForces"
    ".Vlow",
    "vehicle.chassis.wheel_1.summary_rho / vehicle.chassis.wheel_1.forces.effectiveRollingR"
    "adius.rho_Fz0",
    "atan(vehicle.chassis.wheel_1.forces.BREFF * vehicle.chassis.wheel_1.forces.effectiveRo"
    "llingRadius.rho_d)",
    "vehicle.chassis.wheel_1.contact.vW_x_start / vehicle.chassis.wheel_1.forces.Re_start",
    "vehicle.chassis.wheel_1.forces.patchForces.u / vehicle.chassis.wheel_1.forces.patchFor"
    "ces.sigmakappa",
    "vehicle.chassis.wheel_1.forces.patchForces.kVlow * vehicle.chassis.wheel_1.forces.patc"
    "hForces.Vsx / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Kx), 1)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bx * vehicle.chassis.wheel_1.forces.pa"
    "tchForces.kappax)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bx * vehicle.chassis.wheel_1.forces.pa"
    "tchForces.kappax - vehicle.chassis.wheel_1.forces.patchForces.Ex * (vehicle.chassis.wh"
    "eel_1.forces.patchForces.Bx * vehicle.chassis.wheel_1.forces.patchForces.kappax - atan"
    "(vehicle.chassis.wheel_1.forces.patchForces.Bx * vehicle.chassis.wheel_1.forces.patchF"
    "orces.kappax)))",
    "sin(vehicle.chassis.wheel_1.forces.patchForces.Cx * atan(vehicle.chassis.wheel_1.force"
    "s.patchForces.Bx * vehicle.chassis.wheel_1.forces.patchForces.kappax - vehicle.chassis"
    ".wheel_1.forces.patchForces.Ex * (vehicle.chassis.wheel_1.forces.patchForces.Bx * vehi"
    "cle.chassis.wheel_1.forces.patchForces.kappax - atan(vehicle.chassis.wheel_1.forces.pa"
    "tchForces.Bx * vehicle.chassis.wheel_1.forces.patchForces.kappax))))",
    "atan(vehicle.chassis.wheel_1.forces.RBX2 * vehicle.chassis.wheel_1.forces.kappa)",
    "cos(atan(vehicle.chassis.wheel_1.forces.RBX2 * vehicle.chassis.wheel_1.forces.kappa))",
};

// The same rules hold here. The first six entries are two chains of quotient, atan and sin: the
// PTY2 chain raises the load to at least 1, the PKY2 chain takes it as it is, so a load of 0 gives
// the quotient 0 only in the second. In both weighting ratios the cosine of the divisor comes
// first (RHX1, SHykappa), then that of the numerator (alphas, kappas), and last the division,
// whose divisor is kept at 0.001 or more. Reordering the evaluation of a ratio therefore means
// reordering its entries here, even where the value stays the same.
const char* const kLateralTexts[] = {
    "max(vehicle.chassis.wheel_1.forces.fz_nonplanar, 1) / (vehicle.chassis.wheel_1.forces."
    "PTY2 * vehicle.chassis.wheel_1.forces.FNOMIN * vehicle.chassis.wheel_1.forces.LFZ0)",
    "atan(max(vehicle.chassis.wheel_1.forces.fz_nonplanar, 1) / (vehicle.chassis.wheel_1.fo"
    "rces.PTY2 * vehicle.chassis.wheel_1.forces.FNOMIN * vehicle.chassis.wheel_1.forces.LFZ"
    "0))",
    "sin(2 * atan(max(vehicle.chassis.wheel_1.forces.fz_nonplanar, 1) / (vehicle.chassis.wh"
    "eel_1.forces.PTY2 * vehicle.chassis.wheel_1.forces.FNOMIN * vehicle.chassis.wheel_1.fo"
    "rces.LFZ0)))",
    "vehicle.chassis.wheel_1.forces.fz_nonplanar / (vehicle.chassis.wheel_1.forces.PKY2 * v"
    "ehicle.chassis.wheel_1.forces.FNOMIN * vehicle.chassis.wheel_1.forces.LFZ0)",
    "atan(vehicle.chassis.wheel_1.forces.fz_nonplanar / (vehicle.chassis.wheel_1.forces.PKY"
    "2 * vehicle.chassis.wheel_1.forces.FNOMIN * vehicle.chassis.wheel_1.forces.LFZ0))",
    "sin(2 * atan(vehicle.chassis.wheel_1.forces.fz_nonplanar / (vehicle.chassis.wheel_1.fo"
    "rces.PKY2 * vehicle.chassis.wheel_1.forces.FNOMIN * vehicle.chassis.wheel_1.forces.LFZ"
    "0)))",
    "vehicle.chassis.wheel_1.forces.patchForces.v / vehicle.chassis.wheel_1.forces.patchFor"
    "ces.sigmaalpha",
    "vehicle.chassis.wheel_1.forces.patchForces.kVlow * vehicle.chassis.wheel_1.summary_vW_"
    "y / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 1)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.v / vehicle.chassis.wheel_1.forces.pat"
    "chForces.sigmaalpha + vehicle.chassis.wheel_1.forces.patchForces.kVlow * vehicle.chass"
    "is.wheel_1.summary_vW_y / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 1))",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * vehicle.chassis.wheel_1.forc"
    "es.RHX1)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * vehicle.chassis.wheel_1.forc"
    "es.RHX1 - vehicle.chassis.wheel_1.forces.patchForces.Exalpha * (vehicle.chassis.wheel_"
    "1.forces.patchForces.Bxalpha * vehicle.chassis.wheel_1.forces.RHX1 - atan(vehicle.chas"
    "sis.wheel_1.forces.patchForces.Bxalpha * vehicle.chassis.wheel_1.forces.RHX1)))",
    "cos(vehicle.chassis.wheel_1.forces.RCX1 * atan(vehicle.chassis.wheel_1.forces.patchFor"
    "ces.Bxalpha * vehicle.chassis.wheel_1.forces.RHX1 - vehicle.chassis.wheel_1.forces.pat"
    "chForces.Exalpha * (vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * vehicle.chass"
    "is.wheel_1.forces.RHX1 - atan(vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * veh"
    "icle.chassis.wheel_1.forces.RHX1))))",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * vehicle.chassis.wheel_1.forc"
    "es.patchForces.alphas)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * vehicle.chassis.wheel_1.forc"
    "es.patchForces.alphas - vehicle.chassis.wheel_1.forces.patchForces.Exalpha * (vehicle."
    "chassis.wheel_1.forces.patchForces.Bxalpha * vehicle.chassis.wheel_1.forces.patchForce"
    "s.alphas - atan(vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * vehicle.chassis.w"
    "heel_1.forces.patchForces.alphas)))",
    "cos(vehicle.chassis.wheel_1.forces.RCX1 * atan(vehicle.chassis.wheel_1.forces.patchFor"
    "ces.Bxalpha * vehicle.chassis.wheel_1.forces.patchForces.alphas - vehicle.chassis.whee"
    "l_1.forces.patchForces.Exalpha * (vehicle.chassis.wheel_1.forces.patchForces.Bxalpha *"
    " vehicle.chassis.wheel_1.forces.patchForces.alphas - atan(vehicle.chassis.wheel_1.forc"
    "es.patchForces.Bxalpha * vehicle.chassis.wheel_1.forces.patchForces.alphas))))",
    "cos(vehicle.chassis.wheel_1.forces.RCX1 * atan(vehicle.chassis.wheel_1.forces.patchFor"
    "ces.Bxalpha * vehicle.chassis.wheel_1.forces.patchForces.alphas - vehicle.chassis.whee"
    "l_1.forces.patchForces.Exalpha * (vehicle.chassis.wheel_1.forces.patchForces.Bxalpha *"
    " vehicle.chassis.wheel_1.forces.patchForces.alphas - atan(vehicle.chassis.wheel_1.forc"
    "es.patchForces.Bxalpha * vehicle.chassis.wheel_1.forces.patchForces.alphas)))) / max(0"
    ".001, cos(vehicle.chassis.wheel_1.forces.RCX1 * atan(vehicle.chassis.wheel_1.forces.pa"
    "tchForces.Bxalpha * vehicle.chassis.wheel_1.forces.RHX1 - vehicle.chassis.wheel_1.forc"
    "es.patchForces.Exalpha * (vehicle.chassis.wheel_1.forces.patchForces.Bxalpha * vehicle"
    ".chassis.wheel_1.forces.RHX1 - atan(vehicle.chassis.wheel_1.forces.patchForces.Bxalpha"
    " * vehicle.chassis.wheel_1.forces.RHX1)))))",
    "vehicle.chassis.wheel_1.forces.patchForces.Ky / noEvent(if temp_00014091 > 0.0 then ma"
    "x(temp_00014091, 0.001) else min(temp_00014091, -0.001))",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.By * vehicle.chassis.wheel_1.forces.pa"
    "tchForces.alphay)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.By * vehicle.chassis.wheel_1.forces.pa"
    "tchForces.alphay - vehicle.chassis.wheel_1.forces.patchForces.Ey * (vehicle.chassis.wh"
    "eel_1.forces.patchForces.By * vehicle.chassis.wheel_1.forces.patchForces.alphay - atan"
    "(vehicle.chassis.wheel_1.forces.patchForces.By * vehicle.chassis.wheel_1.forces.patchF"
    "orces.alphay)))",
    "sin(vehicle.chassis.wheel_1.forces.patchForces.Cy * atan(vehicle.chassis.wheel_1.force"
    "s.patchForces.By * vehicle.chassis.wheel_1.forces.patchForces.alphay - vehicle.chassis"
    ".wheel_1.forces.patchForces.Ey * (vehicle.chassis.wheel_1.forces.patchForces.By * vehi"
    "cle.chassis.wheel_1.forces.patchForces.alphay - atan(vehicle.chassis.wheel_1.forces.pa"
    "tchForces.By * vehicle.chassis.wheel_1.forces.patchForces.alphay))))",
    "atan(vehicle.chassis.wheel_1.forces.RBY2 * (vehicle.chassis.wheel_1.summary_alpha - ve"
    "hicle.chassis.wheel_1.forces.RBY3))",
    "cos(atan(vehicle.chassis.wheel_1.forces.RBY2 * (vehicle.chassis.wheel_1.summary_alpha "
    "- vehicle.chassis.wheel_1.forces.RBY3)))",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forc"
    "es.patchForces.SHykappa)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forc"
    "es.patchForces.SHykappa - vehicle.chassis.wheel_1.forces.patchForces.Eykappa * (vehicl"
    "e.chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forces.patchFor"
    "ces.SHykappa - atan(vehicle.chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chass"
    "is.wheel_1.forces.patchForces.SHykappa)))",
    "cos(vehicle.chassis.wheel_1.forces.RCY1 * atan(vehicle.chassis.wheel_1.forces.patchFor"
    "ces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.SHykappa - vehicle.chassis.wh"
    "eel_1.forces.patchForces.Eykappa * (vehicle.chassis.wheel_1.forces.patchForces.Bykappa"
    " * vehicle.chassis.wheel_1.forces.patchForces.SHykappa - atan(vehicle.chassis.wheel_1."
    "forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.SHykappa))))",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forc"
    "es.patchForces.kappas)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forc"
    "es.patchForces.kappas - vehicle.chassis.wheel_1.forces.patchForces.Eykappa * (vehicle."
    "chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forces.patchForce"
    "s.kappas - atan(vehicle.chassis.wheel_1.forces.patchForces.Bykappa * vehicle.chassis.w"
    "heel_1.forces.patchForces.kappas)))",
    "cos(vehicle.chassis.wheel_1.forces.RCY1 * atan(vehicle.chassis.wheel_1.forces.patchFor"
    "ces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.kappas - vehicle.chassis.whee"
    "l_1.forces.patchForces.Eykappa * (vehicle.chassis.wheel_1.forces.patchForces.Bykappa *"
    " vehicle.chassis.wheel_1.forces.patchForces.kappas - atan(vehicle.chassis.wheel_1.forc"
    "es.patchForces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.kappas))))",
    "cos(vehicle.chassis.wheel_1.forces.RCY1 * atan(vehicle.chassis.wheel_1.forces.patchFor"
    "ces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.kappas - vehicle.chassis.whee"
    "l_1.forces.patchForces.Eykappa * (vehicle.chassis.wheel_1.forces.patchForces.Bykappa *"
    " vehicle.chassis.wheel_1.forces.patchForces.kappas - atan(vehicle.chassis.wheel_1.forc"
    "es.patchForces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.kappas)))) / max(0"
    ".001, cos(vehicle.chassis.wheel_1.forces.RCY1 * atan(vehicle.chassis.wheel_1.forces.pa"
    "tchForces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.SHykappa - vehicle.chas"
    "sis.wheel_1.forces.patchForces.Eykappa * (vehicle.chassis.wheel_1.forces.patchForces.B"
    "ykappa * vehicle.chassis.wheel_1.forces.patchForces.SHykappa - atan(vehicle.chassis.wh"
    "eel_1.forces.patchForces.Bykappa * vehicle.chassis.wheel_1.forces.patchForces.SHykappa"
    ")))))",
    "atan(vehicle.chassis.wheel_1.forces.RVY4 * vehicle.chassis.wheel_1.summary_alpha)",
    "cos(atan(vehicle.chassis.wheel_1.forces.RVY4 * vehicle.chassis.wheel_1.summary_alpha))",
    "atan(vehicle.chassis.wheel_1.forces.RVY6 * vehicle.chassis.wheel_1.forces.kappa)",
    "sin(vehicle.chassis.wheel_1.forces.RVY5 * atan(vehicle.chassis.wheel_1.forces.RVY6 * v"
    "ehicle.chassis.wheel_1.forces.kappa))",
};

}  // namespace zolmar5_test

#endif
