// St. Venant torsion constants of the standard shapes, mm⁴.
// Open shapes: the sum over their plates of the rectangle constant β·t³·b. I sections add the junction term of
// each web-to-flange junction, with its root fillet where rolled. Hollow sections: Bredt's formula on the mid-line
// of the wall.

#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_parts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Junction_Base = 0.145;    ///< α at r = 0, per t_w/t_f
constexpr double Junction_Fillet = 0.1;    ///< growth of α with r/t_f
constexpr double Flange_End_Factor = 0.63; ///< end correction of a flange's b t³/3, per t_f/b
constexpr double Equal_Walls = 0.01;       ///< mm between the wall thicknesses of a hollow section of one thickness

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

/// The thin-walled I with its two junctions: its plates as rectangles with their free-edge corrections and the
/// junction terms, which carry the root fillets of a rolled section.
double I_Torsion(const STEEL_PROFILE& p, bool rolled)
{
    const auto flange = [](double b, double t) { return (b - Flange_End_Factor * t) * std::pow(t, 3) / 3.0; };
    const double web = (p.h - p.t_fo - p.t_fu) * std::pow(p.t_w, 3) / 3.0;
    const double junctions = Calc_I_Junction_Torsion(p.t_fo, p.t_w, rolled ? p.r_o : 0.0) +
                             Calc_I_Junction_Torsion(p.t_fu, p.t_w, rolled ? p.r_u : 0.0);
    return flange(p.b_o, p.t_fo) + flange(p.b_u, p.t_fu) + web + junctions;
}

/// EN 10219-2 and EN 10210-2 (the formula of both tables): I_t = t³·h/3 + 2·K·A_h with the mid-line perimeter
/// h = 2((b − t) + (H − t)) − 2·R_c·(4 − π), the enclosed area A_h = (b − t)(H − t) − R_c²·(4 − π), K = 2·A_h·t/h
/// and the mean corner radius R_c = (r_o + r_i)/2 (0 for sharp corners). Walls of unequal thickness: Bredt's
/// formula on the mid-line with the thinner wall.
double Hollow_Rectangle_Torsion(const STEEL_PROFILE& p)
{
    const double b_m = p.b_o - p.t_w, h_m = p.h - p.t_fo;
    if (std::fabs(p.t_w - p.t_fo) > Equal_Walls) {
        const double t = std::min(p.t_w, p.t_fo);
        const double enclosed = b_m * h_m, mid_line = 2.0 * (b_m + h_m);
        return mid_line > 0.0 ? 4.0 * enclosed * enclosed * t / mid_line : 0.0;
    }
    const double t = p.t_w;
    const double R_c = p.rolled != 0 ? (std::max(p.r_o, 0.0) + std::max(p.r2_o, 0.0)) / 2.0 : 0.0;
    const double perimeter = 2.0 * (b_m + h_m) - 2.0 * R_c * (4.0 - Pi);
    const double A_h = b_m * h_m - R_c * R_c * (4.0 - Pi);
    if (!(perimeter > 0.0) || !(A_h > 0.0))
        return 0.0;
    const double K = 2.0 * A_h * t / perimeter;
    return t * t * t * perimeter / 3.0 + 2.0 * K * A_h;
}

} // namespace

double Calc_I_Junction_Torsion(double t_f, double t_w, double r)
{
    if (!(t_f > 0.0) || !(t_w > 0.0))
        return 0.0;
    const double radius = std::max(r, 0.0);
    const double alpha = std::min(t_w, t_f) / std::max(t_w, t_f) * (Junction_Base + Junction_Fillet * radius / t_f);
    const double D = ((radius + t_w / 2.0) * (radius + t_w / 2.0) + (radius + t_f) * (radius + t_f) - radius * radius) /
                     (2.0 * radius + t_f);
    return alpha * std::pow(D, 4);
}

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
        return I_Torsion(p, true);
    PROFILE_PARTS parts;
    if (!Build_Profile_Parts(p, &parts))
        return 0.0;
    double sum = 0.0;
    for (const PROFILE_RECTANGLE& r : parts.rectangles)
        sum += Calc_Rectangle_Torsion_Values(r.width, r.height, nullptr);
    return sum;
}
