#include "end_plate/model/bolt_values.h"

#include "end_plate/model/end_plate.h"

#include "connections/bolts/preload.h"
#include "standards/materials/fastener_resistance.h"

namespace {

/// N/mm², moduli of the bolt steels.
constexpr double Carbon_Steel_E = 210000.0;
constexpr double Stainless_Steel_E = 200000.0;
/// Tolerance of the preload against the tension it must stay below, N.
constexpr double Preload_Tolerance = 0.1;
/// Strength classes of the bolt tables: from this index on, the stainless classes 50, 70, 80.
constexpr int First_Stainless_Grade = 7;
/// Indices of the high-strength classes 8.8, 10.9 and stainless 80.
constexpr int Grade_8_8 = 5;
constexpr int Grade_10_9 = 6;
constexpr int Grade_Stainless_80 = 9;
/// f_ub above this (N/mm²) makes a user bolt high-strength.
constexpr double High_Strength_f_ub = 700.1;
/// mm: a shorter elongation length gives no spring.
constexpr double Least_Elongation_Length = 0.001;

bool Is_High_Strength_Bolt(const FASTENER& f)
{
    if (f.User_Grade != 0) {
        return f.F_ub > High_Strength_f_ub;
    }
    return f.Grade_Index == Grade_8_8 || f.Grade_Index == Grade_10_9 || f.Grade_Index == Grade_Stainless_80;
}

} // namespace

int Is_Stainless_Bolt(const FASTENER& fastener)
{
    return fastener.User_Grade == 0 && fastener.Grade_Index >= First_Stainless_Grade ? 1 : 0;
}

double Get_Bolt_E_Modulus(const FASTENER& fastener)
{
    return Is_Stainless_Bolt(fastener) != 0 ? Stainless_Steel_E : Carbon_Steel_E;
}

double Calc_Bolt_Spring_Stiffness(const FASTENER& fastener, double t)
{
    const double e = Get_Bolt_E_Modulus(fastener);
    const double l_b = Calc_Bolt_Elongation_Length(fastener, t, nullptr, 0);
    return l_b > Least_Elongation_Length ? e * fastener.A_s / l_b : 0.0;
}

double Calc_Bolt_Preload(const FASTENER& fastener)
{
    if (fastener.Preloadable == 0) {
        return 0.0;
    }
    if (Is_High_Strength_Bolt(fastener)) {
        return Calc_Preload_Fp_C_Star(fastener.F_yb, fastener.A_s, nullptr, 0);
    }
    return Calc_Half_Preload_Fp_C_Star(fastener.F_yb, fastener.A_s, nullptr, 0);
}

double Preload_Limit(const END_PLATE& r, double ft_rd, double ft_rd_gamma)
{
    return r.Plastic_Bolts != 0 ? r.Bolt_Utilisation_Factor * ft_rd_gamma : ft_rd;
}

int Is_Preload_too_High(const END_PLATE& r, double preload, double ft_rd, double ft_rd_gamma)
{
    return preload > Preload_Limit(r, ft_rd, ft_rd_gamma) - Preload_Tolerance ? 1 : 0;
}
