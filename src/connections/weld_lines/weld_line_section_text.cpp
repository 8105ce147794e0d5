// The section values of the line cross-section in the output list, in cm units.

#include "connections/weld_lines/weld_line_section.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace {

constexpr double Indent_cm = 0.3;
constexpr double Space_cm = 0.3;
// The section holds mm units and the list prints cm, so 1,234,000 mm⁴ appears as 123.40 cm⁴; the
// zero tests below compare the unconverted values.
constexpr double mm2_to_cm2 = 0.01, mm4_to_cm4 = 1e-4, mm3_to_cm3 = 0.001, mm_to_cm = 0.1;
/// Centroid offsets at most this are printed as 0, mm.
constexpr double Offset_Zero = 0.01;

/// All-round welds are laid on the flat faces: the roots of rolled profiles are left out.
bool Roundings_Ignored(const WELD_LINE_CHECK& rec)
{
    const STEEL_PROFILE& p = rec.profile;
    // Either root radius above 0.1 mm is enough to go on; flat and round bars and tubes never get
    // the note.
    if (rec.all_round == 0 || p.rolled == 0 || (p.r_o <= Not_Given_Length && p.r_u <= Not_Given_Length) ||
        p.type == PROFILE_FLAT || p.type == PROFILE_ROUND_BAR || p.type == PROFILE_CHS) {
        return false;
    }
    // A hollow section is judged by its corner size instead of its radii: the note applies only
    // when that size comes back as zero.
    if (p.type == PROFILE_RHS) {
        double c1 = 0.0;
        Get_Profile_Corner_Sizes(&p, &c1, nullptr, nullptr, nullptr);
        return c1 <= Zero_Value;
    }
    return true;
}

// Keeps a rounding remainder such as -0.004 mm from being printed as "-0.0".
double Printed_Offset(double v)
{
    return std::fabs(v) <= Offset_Zero ? 0.0 : v;
}

} // namespace

void Write_Line_Section_Values(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, std::FILE* list, int detail)
{
    if (list == nullptr || detail < 1) {
        return;
    }
    // The indent is shared state of the output list, so a return added below must restore it
    // first.
    const double indent = Get_OLI_Left_Indent();
    if (detail >= 2) {
        Add_OLI_Vertical_Space(Space_cm);
    }
    Write_OLI_Text(list, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n",
                   OLI_Line_Prefix);
    if (detail != 1) {
        Set_OLI_Left_Indent(indent + Indent_cm);
    }
    if (Roundings_Ignored(rec)) {
        Write_OLI_Text(list, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n",
                       OLI_Line_Prefix);
    }
    // One printed line is built from several writes: the first carries the prefix, and the length,
    // written unconditionally, ends it.
    if (s.A_w > Zero_Value) {
        Write_OLI_Text(list, "%s▓A╬\\w╬r = %.2lf cm²,  ", OLI_Line_Prefix, s.A_w * mm2_to_cm2);
        if (rec.shear_method == SHEAR_CONVENTIONAL) {
            // The formed areas are read because the shear step may already have set A_wy and A_wz
            // to zero.
            if (s.A_wy_formed > Zero_Value) {
                Write_OLI_Text(list, "A╬\\w,y╬r = %.2lf cm²,  ", s.A_wy_formed * mm2_to_cm2);
            }
            if (s.A_wz_formed > Zero_Value) {
                Write_OLI_Text(list, "A╬\\w,z╬r = %.2lf cm²,  ", s.A_wz_formed * mm2_to_cm2);
            }
        }
        Write_OLI_Text(list, "▓l╬\\w╬r = %.1lf cm\n", s.sum_l * mm_to_cm);
    }
    // I_wyz needs no test here, since its magnitude cannot exceed √(I_wy·I_wz).
    if (s.I_wy > Zero_Value || s.I_wz > Zero_Value || s.W_wt > Zero_Value || s.I_wt > Zero_Value) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        if (s.I_wy > Zero_Value) {
            Write_OLI_Text(list, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", s.I_wy * mm4_to_cm4);
        }
        if (s.I_wz > Zero_Value) {
            Write_OLI_Text(list, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", s.I_wz * mm4_to_cm4);
        }
        // The product moment can be negative, hence the test on its magnitude.
        if (std::fabs(s.I_wyz) > Zero_Value) {
            Write_OLI_Text(list, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", s.I_wyz * mm4_to_cm4);
        }
        if (s.W_wt > Zero_Value) {
            Write_OLI_Text(list, "W╬\\w,t╬r = %.2lf cm·,  ", s.W_wt * mm3_to_cm3);
        }
        if (s.I_wt > Zero_Value) {
            Write_OLI_Text(list, "I╬\\w,t╬r = %.2lf cm╬/4╬r,  ", s.I_wt * mm4_to_cm4);
        }
        if (!s.symmetric) {
            Write_OLI_Text(list, "úy╬\\w╬r = %.1lf mm,  ", Printed_Offset(s.y_w));
        }
        // Written in every case because it ends the line; the offsets stay in mm.
        Write_OLI_Text(list, "úz╬\\w╬r = %.1lf mm\n", Printed_Offset(s.z_w));
    }
    if (detail != 1) {
        Set_OLI_Left_Indent(indent);
    }
}
