// St. Venant torsion constants of the standard shapes, mm⁴.
// Open shapes: the sum over their plates of the rectangle constant β·t³·b. Rolled I sections add the junction
// term of the web-to-flange fillets (El Darwish and Johnston, J. Struct. Div. ASCE 91, 1965). Hollow sections: Bredt's
// formula on the mid-line of the wall.

#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_parts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

/// Torsion constant of the fillet junction of one web-to-flange corner pair of a rolled I section.
double Fillet_Junction_Term(double t_f, double t_w, double r)
{
    if (r <= 0.0)
        return 0.0;
    const double t = std::min(t_f, t_w), t1 = std::max(t_f, t_w);
    const double alpha = t / t1 * (0.15 + 0.1 * r / t_f);
    const double D = ((t_f + r) * (t_f + r) + t_w * (r + t_w / 4.0)) / (2.0 * r + t_f);
    return alpha * std::pow(D, 4);
}

double Rolled_I_Torsion(const STEEL_PROFILE& p)
{
    // Flanges with the end correction 0.63 t/b, the web between them, one fillet junction a flange, less 0.21 t_f⁴
    // a flange for the overlap of the junction with the plates.
    const double flange_o = p.b_o * std::pow(p.t_fo, 3) / 3.0 * (1.0 - 0.63 * p.t_fo / p.b_o);
    const double flange_u = p.b_u * std::pow(p.t_fu, 3) / 3.0 * (1.0 - 0.63 * p.t_fu / p.b_u);
    const double web = (p.h - p.t_fo - p.t_fu) * std::pow(p.t_w, 3) / 3.0;
    const double junctions = Fillet_Junction_Term(p.t_fo, p.t_w, p.r_o) + Fillet_Junction_Term(p.t_fu, p.t_w, p.r_u);
    return flange_o + flange_u + web + junctions - 0.21 * (std::pow(p.t_fo, 4) + std::pow(p.t_fu, 4));
}

double Hollow_Rectangle_Torsion(const STEEL_PROFILE& p)
{
    const double t = std::min(p.t_w, p.t_fo);
    const double b_m = p.b_o - p.t_w, h_m = p.h - p.t_fo;
    const double enclosed = b_m * h_m, mid_line = 2.0 * (b_m + h_m);
    return mid_line > 0.0 ? 4.0 * enclosed * enclosed * t / mid_line : 0.0;
}

} // namespace

double Calc_Profile_Torsion_Constant(const STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return 0.0;
    const STEEL_PROFILE& p = *profile;
    switch (p.type) {
    case PROFILE_ROUND_BAR:
        return Pi * std::pow(p.h, 4) / 32.0;
    case PROFILE_CHS:
        return Pi * std::pow(p.h - p.t_w, 3) * p.t_w / 4.0;
    case PROFILE_RHS:
        return Hollow_Rectangle_Torsion(p);
    default:
        break;
    }
    if (Is_I_Type(p.type) && p.rolled != 0)
        return Rolled_I_Torsion(p);
    PROFILE_PARTS parts;
    if (!Build_Profile_Parts(p, &parts))
        return 0.0;
    double sum = 0.0;
    for (const PROFILE_RECTANGLE& r : parts.rectangles)
        sum += Calc_Rectangle_Torsion_Values(r.width, r.height, nullptr);
    return sum;
}
