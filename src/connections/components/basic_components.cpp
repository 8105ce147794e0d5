/*
 * Turns component numbers into German report names and computes small web and plate-strip values
 * for the component method. The calculating functions that take a list also document themselves:
 * text goes out only when the list is non-null and the detail level is high enough, and the
 * returned number is the same with or without it. The shared setting EC3_NAD_Version selects the
 * edition on each call, zero for edition 0 and non-zero for edition 1, and changes formulas,
 * limits or just the printed index. The calculations keep no state between calls and need no
 * order; the two name functions share one text buffer.
 */
#include "connections/components/basic_components.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/component_text.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using components_detail::INDENTED_BLOCK;
using components_detail::To_cm2;

namespace {

// One tolerance serves quantities of different units here: areas, plate thicknesses, the β limits,
// the slenderness limit and the divisor of the slenderness.
constexpr double Min_Value = 0.001;
constexpr int Component_Name_Size = 80;
// Both name functions write here and return this address, so a caller that needs two names at once
// must copy the first before asking for the second. Longer text is cut to 79 bytes plus the
// terminator.
char Component_Name_Buffer[Component_Name_Size];

struct COMPONENT_NAME
{
    int number;
    const char* long_name;
    const char* short_name;
};

// Searched by number, so the order of entries is free and gaps are allowed. The four-bolt numbers
// 41 and 51 have no entry and come out as "Grundkomponente 41" and "Grundkomponente 51".
constexpr COMPONENT_NAME Component_Names[] = {
    {COMPONENT_COLUMN_WEB_SHEAR, "Stützenstegfeld mit Schubbeanspruchung", "Stützenstegfeld mit Schub"},
    {COMPONENT_COLUMN_WEB_COMPRESSION, "Stützensteg mit Querdruckbeanspruchung", "Stützensteg mit Querdruck"},
    {COMPONENT_COLUMN_WEB_TENSION, "Stützensteg mit Querzugbeanspruchung", "Stützensteg mit Querzug"},
    {COMPONENT_COLUMN_FLANGE_BENDING, "Stützenflansch mit Biegung", "Stützenflansch mit Biegung"},
    {COMPONENT_END_PLATE_BENDING, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
    {COMPONENT_FLANGE_CLEAT_BENDING, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
    {COMPONENT_BEAM_FLANGE_COMPRESSION, "Trägerflansch und -steg mit Druckbeanspruchung",
     "Trägerflansch und -steg mit Druck"},
    {COMPONENT_BEAM_WEB_TENSION, "Trägersteg mit Zugbeanspruchung", "Trägersteg mit Zug"},
    {COMPONENT_PLATE, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
    {COMPONENT_BOLTS_TENSION, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
    {COMPONENT_BOLTS_SHEAR, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
    {COMPONENT_BOLTS_BEARING, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
    {COMPONENT_SEPARATION_LAYER, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
    {COMPONENT_WELDS, "Schweißnaht", "Schweißnaht"},
    {COMPONENT_HAUNCHED_BEAM, "Gevouteter Träger mit Druckbeanspruchung", "Gevouteter Träger mit Druck"},
};

// A function of the same name and signature exists in components_detail. Only INDENTED_BLOCK and
// To_cm2 are imported from there by name; a using directive for the whole namespace would make the
// unqualified calls below ambiguous.
bool Writes(std::FILE* list, int detail, int level)
{
    return list != nullptr && detail >= level;
}

} // namespace

const char* Format_Component_Number(int number)
{
    std::snprintf(Component_Name_Buffer, sizeof Component_Name_Buffer, "Grundkomponente %d", number);
    return Component_Name_Buffer;
}

const char* Get_Component_Name(int number, int short_form)
{
    for (const COMPONENT_NAME& name : Component_Names) {
        if (name.number == number) {
            std::snprintf(Component_Name_Buffer, sizeof Component_Name_Buffer, "%s",
                          short_form != 0 ? name.short_name : name.long_name);
            return Component_Name_Buffer;
        }
    }
    return Format_Component_Number(number);
}

double Calc_Elastic_Modulus_of_Strip(double b, double t)
{
    return b * t * t / 6.0;
}

// The ratio to the elastic modulus is 1.5 for a rectangular strip: b = 100 and t = 20 give 10000
// mm³ here and 6667 mm³ there.
double Calc_Plastic_Modulus_of_Strip(double b, double t)
{
    return b * t * t / 4.0;
}

// Both basic factors are worked out first, then β picks 1, one of them, or a linear blend. With
// b_eff = 200, t_w = 10 and A_vc = 4000, r is 0.5, so omega_1 = 0.869 and omega_2 = 0.659; β =
// 0.75 then gives 0.934 and β = 1.5 gives 0.764.
double Calc_Shear_Interaction_Factor(double b_eff, double t_w, double A_vc, double beta, std::FILE* list, int detail)
{
    // An area of practically zero sets r to 0 instead of dividing by it. Both factors then become
    // 1, so the result is 1 for any accepted β.
    const double r = A_vc > Min_Value ? b_eff * t_w / A_vc : 0.0;
    const double omega_1 = 1.0 / std::sqrt(1.0 + 1.3 * r * r);
    const double omega_2 = 1.0 / std::sqrt(1.0 + 5.2 * r * r);
    const bool text = Writes(list, detail, DETAIL_LINE);
    const char* x = OLI_Times_Sign;
    if (text) {
        Write_OLI_Text(list, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung", OLI_Line_Prefix);
    }
    // The limits leave about 0.001 of slack for rounding at 0 and 2. The heading above is already
    // written without a line end, so this exit has to finish the line before it returns −1.
    if (beta < -Min_Value || beta >= 2.001) {
        if (text) {
            Write_OLI_Text(list, beta < 0.0 ? " ╗ < 0  %s\n" : "\n", Get_Not_Ok_Mark());
        }
        return -1.0;
    }
    double omega = 1.0;
    const char* range = "";
    const char* formula = "";
    bool uses_1 = false;
    bool uses_2 = false;
    // The bands are 0.001 wide around 0.5, 1 and 2 so that a rounded β still gets the text of the
    // exact case. The blends meet their neighbours: they tend to 1 at β = 0.5, to omega_1 at 1 and
    // to omega_2 at 2, so ω has no noticeable jump.
    if (beta < 0.501) {
        range = detail == DETAIL_LINE ? "" : ": 0 ¾ ╗ ¾ 0.5  ê ";
        formula = " ð = 1\n";
    } else if (beta < 0.999) {
        omega = omega_1 + 2.0 * (1.0 - beta) * (1.0 - omega_1);
        range = " 0.5 < ╗ < 1  ê ";
        formula = " ð = ð╬\\1╬r + 2%s(1-╗)%s(1-ð╬\\1╬r) = %.3lf\n";
        uses_1 = true;
    } else if (beta < 1.001) {
        omega = omega_1;
        range = " ╗ = 1  ê ";
        formula = " ð = ð╬\\1╬r = %.3lf\n";
        uses_1 = true;
    } else if (beta < 1.999) {
        omega = omega_1 + (beta - 1.0) * (omega_2 - omega_1);
        range = " 1 < ╗ < 2  ê ";
        formula = " ð = ð╬\\1╬r + (╗-1)%s(ð╬\\2╬r-ð╬\\1╬r) = %.3lf\n";
        uses_1 = uses_2 = true;
    } else {
        omega = omega_2;
        range = " ╗ = 2  ê ";
        formula = " ð = ð╬\\2╬r = %.3lf\n";
        uses_2 = true;
    }
    if (!text) {
        return omega;
    }
    Write_OLI_Text(list, "%s", range);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, " ð = %.3lf\n", omega);
        return omega;
    }
    // These conditions must mirror the bands above, because the formula strings take different
    // arguments: two times signs between 0.5 and 1, one between 1 and 2, none otherwise. Moving a
    // band limit in one place only would pair a format with the wrong arguments.
    if (beta < 0.999 && beta >= 0.501) {
        Write_OLI_Text(list, formula, x, x, omega);
    } else if (beta >= 1.001 && beta < 1.999) {
        Write_OLI_Text(list, formula, x, omega);
    } else {
        Write_OLI_Text(list, formula, omega);
    }
    const char* area = EC3_NAD_Version != 0 ? "wp" : "v";
    // The explanation is one line built from parts. Between β = 1 and 2 both factors appear, the
    // second joined by a comma; at β = 2 the second opens the line itself. Up to β = 0.5 neither
    // is used and nothing follows the result.
    if (uses_1) {
        Write_OLI_Text(list, "%s  mit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf",
                       OLI_Line_Prefix, x, x, area, omega_1);
    }
    if (uses_2) {
        Write_OLI_Text(list, "%s%sð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf",
                       uses_1 ? ",  " : OLI_Line_Prefix, uses_1 ? "" : "  mit  ", x, x, area, omega_2);
    }
    if (uses_1 || uses_2) {
        Write_OLI_Text(list, ",  b╬\\eff╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm\n", b_eff, t_w);
    }
    return omega;
}

// The slenderness decides between no reduction and the buckling formula. For b_eff_c = 200, d_w =
// 300, E = 210000, t_w = 6 and f_y = 235, lambda_p is 1.273, which gives ρ = 0.650 in edition 1
// and 0.662 in edition 0.
double Calc_Web_Buckling_Reduction(double b_eff_c, double d_w, double E, double t_w, double f_y, std::FILE* list,
                                   int detail)
{
    const double denominator = E * t_w * t_w;
    // A vanishing E or t_w yields slenderness 0 rather than a division by zero, and so ends in ρ =
    // 1 below.
    const double lambda_p = denominator > Min_Value ? 0.932 * std::sqrt(b_eff_c * d_w * f_y / denominator) : 0.0;
    const bool text = Writes(list, detail, DETAIL_LINE);
    const char* x = OLI_Times_Sign;
    if (text) {
        Write_OLI_Text(list,
                       "%sPlattenschlankheitsgrad ┼╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / "
                       "(E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf",
                       OLI_Line_Prefix, x, x, x, x, lambda_p);
        if (detail != DETAIL_LINE) {
            Write_OLI_Text(list, ",  E = %.0lf N/mm²", E);
        }
        Write_OLI_Text(list, "\n");
    }
    // Edition 1 of EN 1993-1-8 takes the plate rule of EN 1993-1-5 (0.673, 0.22); edition 0 the older (0.72, 0.2).
    const bool edition_1 = EC3_NAD_Version != 0;
    const double limit = edition_1 ? 0.673 : 0.72;
    const double offset = edition_1 ? 0.22 : 0.2;
    if (lambda_p > limit + Min_Value) {
        // In edition 0 the formula still exceeds 1 slightly just above the limit: a slenderness of
        // 0.722 gives 1.001. The value is returned as it is, so a caller that needs ρ ≤ 1 has to
        // cap it.
        const double rho = (lambda_p - offset) / (lambda_p * lambda_p);
        if (text) {
            Write_OLI_Text(list,
                           edition_1 ? "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.22) / ┼╬\\p╬r╬/2╬r = %.3lf "
                                       " für ┼╬\\p╬r > 0.673\n"
                                     : "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = %.3lf  "
                                       "für ┼╬\\p╬r > 0.72\n",
                           OLI_Line_Prefix, rho);
        }
        return rho;
    }
    if (text) {
        Write_OLI_Text(list,
                       edition_1 ? "%sAbminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ 0.673\n"
                                 : "%sAbminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ 0.72\n",
                       OLI_Line_Prefix);
    }
    return 1.0;
}

double Calc_Web_Panel_Area(double A_given, int whole_height, double h, double t_f_top, double t_f_bottom, double t_w,
                           std::FILE* list, int detail)
{
    // Edition 0 hands the given area back without any text and ignores the dimensions; edition 1
    // does the reverse and never reads A_given.
    if (EC3_NAD_Version == 0) {
        return A_given;
    }
    const char* x = OLI_Times_Sign;
    const bool text = Writes(list, detail, DETAIL_INPUTS);
    if (whole_height != 0) {
        const double A = h * t_w;
        if (text) {
            Write_OLI_Text(list, "%sQuerschnittsfläche des Stegfelds A╬\\wp╬r = h%st╬\\w╬r = %.1lf mm²\n",
                           OLI_Line_Prefix, x, A);
        }
        return A;
    }
    // The clear height between the flanges counts here: h = 300, two flanges of 15 and t_w = 10
    // give 2700 mm², against 3000 mm² for the whole height.
    const double A = (h - t_f_top - t_f_bottom) * t_w;
    if (text) {
        Write_OLI_Text(list,
                       "%sQuerschnittsfläche des Stegfelds A╬\\wp╬r = (h-t╬\\fo╬r-t╬\\fu╬r)%st╬\\w╬r = %.1lf mm²\n",
                       OLI_Line_Prefix, x, A);
    }
    return A;
}

// The plates act as an added web thickness delta_t over the width b_s. With A_vc = 3000, b_s =
// 200, t_s = 12, t_wc = 10 and d_c = 250 the plate has contact, delta_t is limited to 10 and the
// area becomes 5000 mm², printed as 50.00 cm².
double Calc_Web_Shear_Area_with_Plates(double A_vc, int plate_count, double b_s, double t_s, double d_c, double t_wc,
                                       int stiffeners, std::FILE* list, int detail)
{
    const bool edition_1 = EC3_NAD_Version != 0;
    const char* word = edition_1 ? "Steg" : "Schub";
    const char* index = edition_1 ? "wp" : "v";
    const bool inputs = Writes(list, detail, DETAIL_INPUTS);
    const bool line = Writes(list, detail, DETAIL_LINE);
    if (plate_count <= 0) {
        if (inputs) {
            Write_OLI_Text(list, "%s%sfläche A╬\\%s╬r = %.2lf cm²\n", OLI_Line_Prefix, word, index, A_vc * To_cm2);
        }
        return A_vc;
    }
    // A plate thickness below 0.1 mm counts as not given and is replaced by that of the column
    // web.
    const double t = t_s < 0.1 ? t_wc : t_s;
    // A plate that fits between the root radii is welded to the web and acts with it (EN 1993-1-8 6.2.6.1 (6)).
    const bool contact = b_s < d_c + Min_Value;
    double delta_t = 0.0;
    bool only_one_counts = false;
    // Edition 0 treats every plate as welded to the web. There, and with contact in edition 1, one
    // plate counts at most, no thicker than the web. Without contact, edition 1 adds thickness
    // only for a pair of plates with stiffeners; otherwise delta_t stays 0 and A equals A_vc.
    if (!edition_1 || contact) {
        delta_t = std::min(t, t_wc);
        only_one_counts = plate_count > 1;
    } else if (plate_count == 2 && stiffeners != 0) {
        delta_t = 2.0 * t;
    }
    const double A = A_vc + b_s * delta_t;
    const char* purple = Get_Purple_Alarm_Mark();
    if (inputs) {
        Write_OLI_Text(list, "%sAnordnung von zusätzlichen Stegblechen:\n", OLI_Line_Prefix);
        // The raised indent lasts to the end of this branch, so every line of the derivation
        // stands below the heading just written.
        const INDENTED_BLOCK block(true);
        if (!edition_1) {
            Write_OLI_Text(list, "%sStegblech an den Stützensteg geschweißt", OLI_Line_Prefix);
        } else if (contact) {
            Write_OLI_Text(list, "%sStegblech an den Stützensteg geschweißt (Kontakt)", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, "%sStegblech an Flansche und Steifen geschweißt (kein Kontakt)", OLI_Line_Prefix);
        }
        if (only_one_counts) {
            Write_OLI_Text(list, ", nur ein Stegblech wird berücksichtigt %s", purple);
        }
        if (edition_1 && !contact && plate_count == 1) {
            Write_OLI_Text(list, ", 2 Stegbleche erforderlich %s", purple);
        }
        if (edition_1 && !contact && plate_count >= 2 && stiffeners == 0) {
            Write_OLI_Text(list, "  ê Stegsteifen erforderlich");
        }
        Write_OLI_Text(list, "\n");
        if (t_s > t_wc + 0.1) {
            Write_OLI_Text(list, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                           OLI_Line_Prefix, t_wc);
        }
        if (delta_t > Min_Value) {
            if (!edition_1 || contact) {
                Write_OLI_Text(list, "%sVerstärkung út╬\\s╬r = t╬\\s╬r = %.1lf mm\n", OLI_Line_Prefix, delta_t);
            } else {
                Write_OLI_Text(list, "%sVerstärkung út╬\\s╬r = 2%st╬\\s╬r = %.1lf mm\n", OLI_Line_Prefix,
                               OLI_Times_Sign, delta_t);
            }
            Write_OLI_Text(list, "%s%sfläche ohne Verstärkung A╬\\%s╬r' = %.2lf cm²\n", OLI_Line_Prefix, word, index,
                           A_vc * To_cm2);
            Write_OLI_Text(
                list, "%sVergrößerung der %sfläche um úA╬\\%s╬r = b╬\\s╬r%sút╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm\n",
                OLI_Line_Prefix, word, index, OLI_Times_Sign, b_s * delta_t * To_cm2, b_s);
            Write_OLI_Text(list, "%s%sfläche mit Verstärkung A╬\\%s╬r = A╬\\%s╬r'+úA╬\\%s╬r = %.2lf cm²\n",
                           OLI_Line_Prefix, word, index, index, index, A * To_cm2);
        } else {
            Write_OLI_Text(list, "%sStegblech wird nicht berücksichtigt  %s\n", OLI_Line_Prefix, purple);
            Write_OLI_Text(list, "%s%sfläche A╬\\%s╬r = %.2lf cm²\n", OLI_Line_Prefix, word, index, A_vc * To_cm2);
        }
    } else if (line) {
        if (delta_t <= Min_Value) {
            Write_OLI_Text(list, "%sStegblech wird nicht berücksichtigt  %s\n", OLI_Line_Prefix, purple);
        }
        Write_OLI_Text(list, "%s%sfläche mit Verstärkung A╬\\%s╬r = %.2lf cm²\n", OLI_Line_Prefix, word, index,
                       A * To_cm2);
    }
    return A;
}

// Takes no detail level: the line appears whenever there is a list, even where the calculation
// itself is set to write nothing. The same holds for the resistance error below.
void Write_T_Stub_Length_Error(std::FILE* list)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n", OLI_Line_Prefix,
                       Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
    }
}

void Write_T_Stub_Resistance_Error(std::FILE* list)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n", OLI_Line_Prefix,
                       Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
    }
}
