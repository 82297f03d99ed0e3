/* Initialization piece 1: the front-left tyre (Magic Formula with
 * combined slip) at the start.
 *
 * Particular to the start: the tyre's deflection states u and v begin at
 * zero, so the slips come from the low-speed terms alone, and the wheel
 * spins freely: its spin state is the contact point's longitudinal
 * velocity over a start radius (the effective rolling radius, or 0.96 R0
 * where that radius is not above 0.45 R0). The force equations and their
 * message texts are those of the derivative pieces for this wheel. */
#include "Zolmar5_equ/derivatives_front_wheel_instances.h"
#include "initialize_front_left_forms.h"

#define WHEEL "vehicle.chassis.wheel_1."

namespace zolmar5 {
namespace init01 {

namespace {

const d67::tyre_wheel& kTyre = d67::kWheel1Tyre;

/* The friction lookup's five empty patch arrays. */
struct friction_records {
    empty_record mu, x_min, x_max, y_min, y_max;
    void prepare() {
        empty_record* const all[] = {&mu, &x_min, &x_max, &y_min, &y_max};
        for (empty_record* r : all) r->prepare(1, 0);
    }
};

/* A Magic Formula peak over its floored product: temp > 0 keeps at
 * least 0.001, anything else (NaN included) at most -0.001. */
double floored(double temp) { return d67::away_from_zero(temp, 0.001); }

}  // namespace

void tyre_longitudinal(qel_t* qel) {
    const zvec z(qel);
    /* Load change, inclination, road friction. */
    z[28954] = qel_divide_equation(qel, z[29025] - z[12242], z[12242], kTyre.vertical_text.dfz);
    {
        const double s = z[29500] * z[29046] + (z[29498] * z[29044] + z[29499] * z[29045]);
        z[29478] = -qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, s)), kTyre.vertical_text.gamma);
    }
    z[28943] = qel_min(z[4658], qel_max(-z[4658], z[29478]));
    z[28962] = z[8959] * z[28943];
    {
        friction_records f;
        f.prepare();
        z[28947] = func_Zolmar5_ground_mu_exp91(qel, z[29527], z[29528], 1.0, z[5911],
                                                f.mu.shape(0), f.x_min.shape(0), f.x_max.shape(0),
                                                f.y_min.shape(0), f.y_max.shape(0), 0.04);
    }

    /* Longitudinal friction, peak, slip stiffness and relaxation length. */
    z[28963] = (((1.0 - (z[28962] * z[28962]) * z[8983]) * (z[8981] + z[28954] * z[8982])) * z[8954]) *
               z[28947];
    z[28956] = z[29025] * z[28963];
    {
        const double e = qel_exp_equation(qel, z[8990] * z[28954], kTyre.slip_text.Kx);
        z[28951] = ((z[29025] * (z[8988] + z[8989] * z[28954])) * e) * z[8956];
    }
    z[34417] = z[28956] * z[12243];
    z[28957] = qel_divide_equation(qel, z[28951], floored(z[34417]), kTyre.force_text.Bx);
    {
        const double e = qel_exp_equation(qel, (-z[9070]) * z[28954], kTyre.slip_text.sigma_kappa_exp);
        const double q = qel_divide_equation(qel, z[12265], z[8948], kTyre.slip_text.sigma_kappa_radius);
        /* the products taken left to right, the quotient times the load
         * first */
        z[29005] = qel_max(0.1, (((q * z[29025]) * (z[9068] + z[9069] * z[28954])) * e) * z[8977]);
    }

    /* Velocity of the contact point: hub velocity, deflection rate along
     * eW1_0_z, hub rotation about the point. */
    {
        const int e = 29498, V = 32614, o = 29514, a = 29510, rate = 29530;
        z[29523] = (z[V] + z[e] * z[rate]) + (z[a + 2] * z[o + 1] - z[a + 1] * z[o + 2]);
        z[29524] = (z[V + 1] + z[e + 1] * z[rate]) + (z[a] * z[o + 2] - z[a + 2] * z[o]);
        z[29525] = (z[V + 2] + z[e + 2] * z[rate]) + (z[a + 1] * z[o] - z[a] * z[o + 1]);
    }
    z[28940] = z[29525] * z[29506] + (z[29504] * z[29523] + z[29524] * z[29505]);
    z[36399] = qel_divide_equation(qel, qel_abs(z[28940]), z[4638], kTyre.slip_text.vx_ratio_low);
    z[29008] = z[4639] * d67::step_down(z[36399]);

    /* The wheel's free-rolling start spin. */
    z[21466] = z[28940];
    z[29019] = qel_divide_equation(qel, z[28942], z[12241], kTyre.vertical_text.rho_d);
    z[28944] = z[12265] - z[12241] * (z[29019] * z[8951] +
                                      z[8950] * qel_atan_equation(qel, z[8949] * z[29019],
                                                                  kTyre.vertical_text.Re));
    z[21464] = z[28944] > 0.45 * z[12265] ? z[28944] : 0.96 * z[12265];
    z[21467] = qel_divide_equation(qel, z[21466], z[21464],
                                   WHEEL "contact.vW_x_start / " WHEEL "forces.Re_start");
    z[21996] = z[21467];
    z[21939] = z[21996];
    z[28939] = z[32308] + z[21939];
    z[28952] = z[28940] - z[28939] * z[28944];

    /* Longitudinal slip and the pure-slip longitudinal force. */
    z[21993] = 0.0;
    {
        const double deflection =
            qel_divide_equation(qel, z[21993], z[29005], kTyre.slip_text.kappa_deflection);
        const double damping = qel_divide_equation(qel, z[28952] * z[29008],
                                                   qel_max(qel_abs(z[28951]), 1.0),
                                                   kTyre.slip_text.kappa_damping);
        z[29027] = deflection - damping;
    }
    z[28961] = (z[8991] + z[28954] * z[8992]) * z[8957];
    z[28958] = z[28961] + z[29027];
    z[28959] = qel_min(((1.0 - qel_sign(z[28958]) * z[8987]) *
                        ((z[8984] + z[28954] * z[8985]) + (z[28954] * z[28954]) * z[8986])) *
                           z[8955],
                       1.0);
    z[28960] = ((((z[8993] + z[28954] * z[8994]) * z[29025]) * z[8958]) * z[8954]) * z[28947];
    z[28955] = z[28956] * d67::magic_curve(qel, z[28957], z[28958], z[28959], z[12243], true,
                                           kTyre.force_text.Fx0) +
               z[28960];
    {
        const double a = qel_atan_equation(qel, z[9039] * z[29027], kTyre.force_text.Bxalpha_atan);
        z[28988] = (z[9038] * qel_cos_equation(qel, a, kTyre.force_text.Bxalpha_cos)) * z[8973];
    }
}

void tyre_lateral(qel_t* qel) {
    const zvec z(qel);
    /* Lateral relaxation length, velocity, cornering stiffness, slip angle. */
    {
        const double q = qel_divide_equation(qel, qel_max(z[29025], 1.0), (z[9072] * z[8948]) * z[8952],
                                             kTyre.slip_text.sigma_alpha_division);
        const double a = qel_atan_equation(qel, q, kTyre.slip_text.sigma_alpha_atan);
        const double s = qel_sin_equation(qel, a + a, kTyre.slip_text.sigma_alpha_sine);
        z[29006] = qel_max(
            0.1, ((((z[9071] * s) * (1.0 - qel_abs(z[28943]) * z[9005])) * z[12265]) * z[8952]) *
                     z[8978]);
    }
    z[28941] = z[29525] * z[29503] + (z[29501] * z[29523] + z[29524] * z[29502]);
    z[28971] = z[8966] * z[28943];
    {
        const double q = qel_divide_equation(qel, z[29025], (z[9004] * z[8948]) * z[8952],
                                             kTyre.slip_text.Ky_division);
        const double a = qel_atan_equation(qel, q, kTyre.slip_text.Ky_atan);
        const double s = qel_sin_equation(qel, a + a, kTyre.slip_text.Ky_sine);
        z[28950] = ((((z[9003] * z[8948]) * s) * (1.0 - qel_abs(z[28971]) * z[9005])) * z[8952]) *
                   z[8963];
    }
    z[21994] = 0.0;
    {
        const double deflection =
            qel_divide_equation(qel, z[21994], z[29006], kTyre.slip_text.alpha_deflection);
        const double damping = qel_divide_equation(qel, z[28941] * z[29008],
                                                   qel_max(qel_abs(z[28950]), 1.0),
                                                   kTyre.slip_text.alpha_damping);
        z[28946] = qel_atan_equation(qel, deflection + damping, kTyre.slip_text.alpha);
    }

    /* Combined-slip longitudinal force. */
    z[28987] = z[9043] + z[28946];
    z[28989] = z[9041] + z[28954] * z[9042];
    z[28990] = d67::weighting(qel, z[28988], z[9043], z[28987], z[28989], z[9040],
                              kTyre.force_text.Gxalpha_denominator,
                              kTyre.force_text.Gxalpha_numerator, kTyre.force_text.Gxalpha);
    z[22497] = z[28990] * z[28955];
    z[29571] = dot(z, 29044, 29561);

    /* Pure-slip lateral force. */
    z[28972] = (((1.0 - (z[28971] * z[28971]) * z[8998]) * (z[8996] + z[28954] * z[8997])) * z[8961]) *
               z[28947];
    z[28965] = z[29025] * z[28972];
    z[34418] = z[28965] * z[12244];
    z[28966] = qel_divide_equation(qel, z[28950], floored(z[34418]), kTyre.force_text.By);
    z[28970] = z[8964] * (z[9006] + z[28954] * z[9007]) + z[28971] * z[9008];
    z[28967] = z[28970] + z[28946];
    z[28968] = qel_min(((1.0 - qel_sign(z[28967]) * (z[9001] + z[28971] * z[9002])) *
                        (z[8999] + z[28954] * z[9000])) *
                           z[8962],
                       1.0);
    z[28969] = (((z[8965] * (z[9009] + z[28954] * z[9010]) + (z[9011] + z[28954] * z[9012]) * z[28971]) *
                 z[29025]) *
                z[8961]) *
               z[28947];
    z[28964] = z[28965] * d67::magic_curve(qel, z[28966], z[28967], z[28968], z[12244], true,
                                           kTyre.force_text.Fy0) +
               z[28969];

    /* Combined-slip lateral force with the slip-induced part. */
    {
        const double a = qel_atan_equation(qel, z[9045] * (z[28946] - z[9046]),
                                           kTyre.force_text.Bykappa_atan);
        z[28992] = (z[9044] * qel_cos_equation(qel, a, kTyre.force_text.Bykappa_cos)) * z[8974];
    }
    z[28994] = z[9050] + z[28954] * z[9051];
    z[28991] = z[28994] + z[29027];
    z[28993] = z[9048] + z[28954] * z[9049];
    z[28997] = d67::weighting(qel, z[28992], z[28994], z[28991], z[28993], z[9047],
                              kTyre.force_text.Gykappa_denominator,
                              kTyre.force_text.Gykappa_numerator, kTyre.force_text.Gykappa);
    {
        const double a = qel_atan_equation(qel, z[9055] * z[28946], kTyre.force_text.DVykappa_atan);
        const double c = qel_cos_equation(qel, a, kTyre.force_text.DVykappa_cos);
        z[28996] = ((z[28972] * z[29025]) * ((z[9052] + z[28954] * z[9053]) + z[28943] * z[9054])) * c;
    }
    {
        const double a = qel_atan_equation(qel, z[9057] * z[29027], kTyre.force_text.SVykappa_atan);
        z[28995] = (z[28996] * qel_sin_equation(qel, z[9056] * a, kTyre.force_text.SVykappa_sin)) *
                   z[8975];
    }
    z[22496] = z[28997] * z[28964] + z[28995];

    /* The tyre force along the spin axis eC_y. */
    z[29572] = dot(z, 29044, 29564);
    z[29635] = (z[29570] * z[22497] + z[29571] * z[22496]) + z[29572] * z[29025];
    z[29584] = 1.0;
    z[29540] = z[29044] * z[29584];
}

}  // namespace init01
}  // namespace zolmar5
