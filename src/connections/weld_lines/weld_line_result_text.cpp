// The result block of the weld line check in the output list: the governing point with its stresses, the
// governing condition of EN 1993-1-8 4.5.3 and the utilisation U_w with its verdict.

#include "connections/weld_lines/weld_line_section.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace {

constexpr double Indent_cm = 0.3;
constexpr double Space_cm = 0.3;

void Write_Governing_Point(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, std::FILE* list, int detail)
{
    const WELD_POINT& pt = s.lines[s.gov_slot].points[s.gov_point];
    if (Is_Round_Weld_Type(rec.profile.type)) {
        Write_OLI_Text(list, "%sPkt. %d: ", OLI_Line_Prefix, s.gov_point);
    } else {
        Write_OLI_Text(list, "%sNaht %d, ", OLI_Line_Prefix, rec.number[s.gov_slot]);
        if (detail == 1) {
            Write_OLI_Text(list, "╬t");
        }
        Write_OLI_Text(list, "Pkt. %d: ", s.gov_point);
    }
    if (std::fabs(pt.sigma_wx) > Zero_Value) {
        Write_OLI_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm²", pt.sigma_wx);
    }
    // the shear that the check took at this point, torsion along the weld included
    if (Is_Round_Weld_Type(rec.profile.type)) {
        Write_OLI_Text(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", rec.gov_tau_wz);
    } else {
        if (std::fabs(rec.gov_tau_wy) > Zero_Value) {
            Write_OLI_Text(list, "╬tÍ╬\\w,y╬r = %.2lf N/mm²", rec.gov_tau_wy);
        }
        if (std::fabs(rec.gov_tau_wz) > Zero_Value) {
            Write_OLI_Text(list, "╬tÍ╬\\w,z╬r = %.2lf N/mm²", rec.gov_tau_wz);
        }
    }
    Write_OLI_Text(list, "\n");
}

void Write_Condition(const WELD_LINE_CHECK& rec, std::FILE* list)
{
    const bool f1 = rec.gov_f_1wd > Zero_Value, f2 = rec.gov_f_2wd > Zero_Value;
    if (f1) {
        Write_OLI_Text(list, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²", rec.gov_sigma_1,
                       Get_Compare_Sign_LE(float(rec.gov_sigma_1), float(rec.gov_f_1wd)), rec.gov_f_1wd);
        if (f2 && rec.gov_sigma_2 > Zero_Value) {
            Write_OLI_Text(list, ",\n%s ╬t", OLI_Line_Prefix);
        }
    }
    if (f2 && rec.gov_sigma_2 > Zero_Value) {
        Write_OLI_Text(list, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²", rec.gov_sigma_2,
                       Get_Compare_Sign_LE(float(rec.gov_sigma_2), float(rec.gov_f_2wd)), rec.gov_f_2wd);
    }
    if (!f1 && !f2 && rec.gov_F_wRd > Zero_Value) {
        Write_OLI_Text(list, "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m", rec.gov_F_wEd * 0.001,
                       Get_Compare_Sign_LE(float(rec.gov_F_wEd), float(rec.gov_F_wRd)), rec.gov_F_wRd * 0.001);
    }
    if (f1 || f2 || rec.gov_F_wRd > Zero_Value) {
        Write_OLI_Text(list, "  ê  ");
    }
}

/// The stresses on the throat section that the directional method compares (EN 1993-1-8 4.5.3.2): at the
/// governing point σ⊥ = σ_w,x cos θ − τ_across sin θ, τ⊥ = σ_w,x sin θ + τ_across cos θ and τ∥ = τ_along.
void Write_Throat_Stresses(const WELD_LINE_CHECK& rec, std::FILE* list)
{
    if (rec.directional_method == 0) {
        return;
    }
    const char* s = OLI_Perpendicular_Sign;
    Write_OLI_Text(list, "%s╬t╠╬\\%s╬r = %.2lf N/mm²,  Í╬\\%s╬r = %.2lf N/mm²,  Í╬\\%s╬r = %.2lf N/mm²\n",
                   OLI_Line_Prefix, s, rec.gov_sigma_perp, s, rec.gov_tau_perp, OLI_Parallel_Sign, rec.gov_tau_par);
}

/// A butt weld that resists as the plate compares line forces on the plate's thickness (EN 1993-1-8, 4.7.1):
/// F_w,Ed = σ_v·t with σ_v = (σ⊥² + 3(τ⊥² + τ∥²))^1/2 and F_w,Rd = f_y·t/γ, which the "Max:" line gives.
void Write_Plate_Terms(const WELD_LINE_CHECK& rec, std::FILE* list)
{
    if (rec.gov_plate_t <= Zero_Value || rec.gov_F_wRd <= Zero_Value) {
        return;
    }
    const char* x = OLI_Times_Sign;
    const char* p = OLI_Perpendicular_Sign;
    const char* gamma = rec.fire != 0 ? "└╬\\M,fi╬r" : "└╬\\M0╬r";
    Write_OLI_Text(list,
                   "%s╬tStumpfnaht wie das Blech, t = %.1lf mm: F╬\\w,Ed╬r = ╠╬\\v╬r%st = %.2lf N/mm²%s%.1lf mm\n",
                   OLI_Line_Prefix, rec.gov_plate_t, x, rec.gov_F_wEd / rec.gov_plate_t * 0.001, x, rec.gov_plate_t);
    Write_OLI_Text(list, "%s╬t  ╠╬\\v╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r", OLI_Line_Prefix, p, x, p,
                   OLI_Parallel_Sign);
    if (rec.gov_plate_f_y > Zero_Value) {
        Write_OLI_Text(list, ",  F╬\\w,Rd╬r = f╬\\y╬r%st/%s = %.1lf N/mm²%s%.1lf mm/%.2lf", x, gamma, rec.gov_plate_f_y,
                       x, rec.gov_plate_t, rec.gamma_M0);
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

void Write_Weld_Line_Result(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, std::FILE* list, int detail)
{
    if (list == nullptr || rec.U_max <= Zero_Value || s.gov_slot < 0) {
        return;
    }
    const double indent = Get_OLI_Left_Indent();
    if (detail >= 2) {
        Add_OLI_Vertical_Space(Space_cm);
    }
    if (detail >= 1) {
        Write_OLI_Text(list, "%s╬HErgebnis:\n", OLI_Line_Prefix);
        if (detail >= 2) {
            Set_OLI_Left_Indent(indent + Indent_cm);
        }
        Write_Governing_Point(rec, s, list, detail);
    }
    Write_Throat_Stresses(rec, list);
    Write_Plate_Terms(rec, list);
    Write_OLI_Text(list, "%sMax:  ╬t", OLI_Line_Prefix);
    Write_Condition(rec, list);
    Write_OLI_Text(list, "U╬\\w╬r = %.3lf  %s\n", rec.U_max, Utilisation_Comparison(rec.U_max).c_str());
    if (detail >= 2) {
        Set_OLI_Left_Indent(indent);
        Add_OLI_Vertical_Space(Space_cm);
    }
}
