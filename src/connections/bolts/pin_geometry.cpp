// The geometric requirements of the eye bars of a pin connection (EN 1993-1-8 Table 3.9): option A gives the edge
// distances for a thickness, option B the thickness and distances for a given geometry.

#include "connections/bolts/pin_connection_terms.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

constexpr double Indent_Step = 0.3;         ///< cm
constexpr double Geometry_Tolerance = 0.01; ///< mm

// Builds one requirement, a minimum unless the flag makes it a maximum. Either way 0.01 mm of
// slack is allowed on the failing side, so that rounding does not fail a bar that sits on its
// limit.
PIN_REQUIREMENT Requirement(int kind, double value, double limit, bool maximum = false)
{
    PIN_REQUIREMENT r;
    r.Kind = kind;
    r.Value = value;
    r.Limit = limit;
    r.Maximum = maximum;
    r.Met = maximum ? value <= limit + Geometry_Tolerance : value >= limit - Geometry_Tolerance;
    // A value within the tolerance is shown as the limit itself, so that the printed comparison
    // agrees with Met: 49.995 against a minimum of 50 is met and is shown as 50.
    r.Shown = std::fabs(value - limit) < Geometry_Tolerance ? limit : value;
    return r;
}

/// Option A: a_min = F γ_M0/(2 t f_y) + 2 d0/3 and c_min = F γ_M0/(2 t f_y) + d0/3.
void Option_A(const BOLTED_LAP_JOINT& j, double f_y, EYE_BAR_GEOMETRY_TERMS& g)
{
    // The share of the load in both distances, in mm. With F = 200000 N, γ_M0 = 1.0, t = 20 and
    // f_y = 235 it is 200000/9400 = 21.3; a hole of 50 then gives a_min = 21.3 + 33.3 = 54.6 and
    // c_min = 21.3 + 16.7 = 37.9.
    const double base = g.T * f_y > 0.0 ? g.F * j.Factors->Gamma_M0 / (2.0 * g.T * f_y) : 0.0;
    g.A_min = base + 2.0 * g.D_0 / 3.0;
    g.C_min = base + g.D_0 / 3.0;
    // E1_1 and E2_1 run to the hole centre, so half the hole is taken off to get the clear
    // distances a and c. Write_Option_A reads the two by index: along the force first, across it
    // second.
    g.Requirements.push_back(Requirement(PIN_EDGE_ALONG, j.E1_1 - g.D_0 / 2.0, g.A_min));
    g.Requirements.push_back(Requirement(PIN_EDGE_ACROSS, j.E2_1 - g.D_0 / 2.0, g.C_min));
}

/// Option B: t_min = 0.7 √(F γ_M0/f_y), d0 <= 2.5 t (5 t over the pair of eye bar 2), and the distances.
void Option_B(const BOLTED_LAP_JOINT& j, double f_y, bool bar_1_checked, EYE_BAR_GEOMETRY_TERMS& g)
{
    const bool second = g.Eye_Bar == PIN_EYE_BAR_2;
    const double d0 = g.D_0, e1 = j.E1_1, e2 = j.E2_1;
    g.T_min = f_y > 0.0 ? 0.7 * std::sqrt(g.F * j.Factors->Gamma_M0 / f_y) : 0.0;
    // g.T stays the thickness of one plate, so the pair enters through the factor: t = 20 allows a
    // hole of 100 mm in eye bar 2 and of 50 mm in eye bar 1.
    g.D_0_max = second ? 5.0 * g.T : 2.5 * g.T;
    // Thickness and hole must stay at indices 0 and 1, because Write_Option_B prints them by index
    // and loops over what follows.
    g.Requirements.push_back(Requirement(PIN_THICKNESS, g.T, g.T_min));
    g.Requirements.push_back(Requirement(PIN_HOLE, d0, g.D_0_max, true));
    // Both bars are measured with the same E1_1 and E2_1, so eye bar 2 would only repeat the
    // distances of eye bar 1. They are left out when that bar is checked, and the flag makes the
    // writer refer to it.
    g.Distances_of_Eye_Bar_1 = second && bar_1_checked;
    if (g.Distances_of_Eye_Bar_1) {
        return;
    }
    // For d0 = 50 the minima are e1 = 80, c = 37.5, e1 - e2 = 15 and e2 = 62.5. The second and the
    // fourth are one condition in two forms, since e2 - 25 >= 37.5 means e2 >= 62.5.
    g.Requirements.push_back(Requirement(PIN_END_DISTANCE, e1, 1.6 * d0));
    g.Requirements.push_back(Requirement(PIN_SIDE_MATERIAL, e2 - d0 / 2.0, 0.75 * d0));
    g.Requirements.push_back(Requirement(PIN_END_OVER_EDGE, e1 - e2, 0.3 * d0));
    g.Requirements.push_back(Requirement(PIN_EDGE_DISTANCE, e2, 1.25 * d0));
}

// Fills the terms of one eye bar from its plate and its share of the force, then lets the chosen
// option append the requirements. j.Factors must not be null, as the options read γ_M0 through it;
// Pin_Geometry_Terms sees to that.
EYE_BAR_GEOMETRY_TERMS Eye_Bar_Terms(const BOLTED_LAP_JOINT& j, int bar, int option, bool bar_1_checked)
{
    EYE_BAR_GEOMETRY_TERMS g;
    g.Eye_Bar = bar;
    const bool second = bar == PIN_EYE_BAR_2;
    const STEEL_PLATE& plate = second ? j.Plate_2 : j.Plate_1;
    g.T = plate.T;
    // The hole diameter is taken from the fastener's Plate.T, which is not a plate thickness here.
    g.D_0 = j.Fastener.Plate.T;
    g.F = second ? j.F_v_Ed / 2.0 : j.F_v_Ed;
    if (option == PIN_GEOMETRY_OPTION_A) {
        Option_A(j, plate.Material.Fy, g);
    } else {
        Option_B(j, plate.Material.Fy, bar_1_checked, g);
    }
    for (const PIN_REQUIREMENT& r : g.Requirements) {
        g.Met = g.Met && r.Met;
    }
    return g;
}

} // namespace

// Decides which bars are checked and collects their terms. It returns early with Checked false
// unless there are loads, option A or B, at least one checked bar and partial factors; Bars then
// holds no computed values.
PIN_GEOMETRY_TERMS Pin_Geometry_Terms(const BOLTED_LAP_JOINT& j)
{
    PIN_GEOMETRY_TERMS t;
    t.Option = j.Eye_Bar_Geometry;
    t.Bar_1 = (j.Options & LAP_PLATE_1_UNCHECKED) == 0;
    t.Bar_2 = (j.Options & LAP_PLATE_2_UNCHECKED) == 0;
    const bool option = t.Option == PIN_GEOMETRY_OPTION_A || t.Option == PIN_GEOMETRY_OPTION_B;
    t.Checked = j.Has_Loads != 0 && option && (t.Bar_1 || t.Bar_2) && j.Factors != nullptr;
    if (!t.Checked) {
        return t;
    }
    for (const int bar : {PIN_EYE_BAR_1, PIN_EYE_BAR_2}) {
        if (bar == PIN_EYE_BAR_1 ? t.Bar_1 : t.Bar_2) {
            // Bars[0] belongs to eye bar 1 and Bars[1] to eye bar 2, even if just one of them is
            // checked. Write_Pin_Geometry_Terms uses the same mapping.
            EYE_BAR_GEOMETRY_TERMS& g = t.Bars[bar == PIN_EYE_BAR_2 ? 1 : 0];
            g = Eye_Bar_Terms(j, bar, t.Option, t.Bar_1);
            t.Met = t.Met && g.Met;
        }
    }
    return t;
}

namespace {

struct REQUIREMENT_TEXT
{
    std::string Label;
    const char* Limit_Label;
};

// Gives the printed names of a value and of its limit. A kind without a case of its own falls to
// the default, which is the text for PIN_EDGE_DISTANCE.
REQUIREMENT_TEXT Requirement_Text(int kind)
{
    const std::string x = OLI_Times_Sign;
    switch (kind) {
    case PIN_EDGE_ALONG:
        return {"a = e╬\\1╬r-0.5" + x + "d╬\\0╬r", "a╬\\min╬r"};
    case PIN_EDGE_ACROSS:
        return {"c = e╬\\2╬r-0.5" + x + "d╬\\0╬r", "c╬\\min╬r"};
    case PIN_THICKNESS:
        return {"t", "t╬\\min╬r"};
    case PIN_HOLE:
        return {"d╬\\0╬r", "d╬\\0,max╬r"};
    case PIN_END_DISTANCE:
        return {"e╬\\1╬r", "min e╬\\1╬r"};
    case PIN_SIDE_MATERIAL:
        return {"c = e╬\\2╬r-d╬\\0╬r/2", "min c"};
    case PIN_END_OVER_EDGE:
        return {"e╬\\1╬r-e╬\\2╬r", "min (e╬\\1╬r-e╬\\2╬r)"};
    default:
        return {"e╬\\2╬r", "min e╬\\2╬r"};
    }
}

/// The line of a requirement; the sign reads from value to limit.
void Write_Requirement(const PIN_REQUIREMENT& r, std::FILE* list)
{
    const REQUIREMENT_TEXT text = Requirement_Text(r.Kind);
    const char* sign = r.Maximum ? Get_Compare_Sign_GE(float(r.Shown), float(r.Limit))
                                 : Get_Compare_Sign_LE(float(r.Shown), float(r.Limit));
    Write_OLI_Text(list, "%s%s = %.1lf mm  %s  %s = %.1lf mm  %s\n", OLI_Line_Prefix, text.Label.c_str(), r.Shown, sign,
                   text.Limit_Label, r.Limit, r.Met ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

/// The minimum distances of option B (EN 1993-1-8 Table 3.9); eye bar 2 writes them as one run of text.
void Write_Distance_Minima(std::FILE* list, bool second, double d0)
{
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%sMinimale Abstände:\n", OLI_Line_Prefix);
    // The factors 1.6, 0.75, 0.3 and 1.25 are repeated from Option_B, so a change there has to be
    // made here too, or the text contradicts the check.
    Write_OLI_Text(list, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", OLI_Line_Prefix, x, 1.6 * d0);
    Write_OLI_Text(list, second ? "min c = 0.75%sd╬\\0╬r = %.1lf mm, " : "min c = 0.75%sd╬\\0╬r = %.1lf mm\n", x,
                   0.75 * d0);
    Write_OLI_Text(list,
                   second ? "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, "
                          : "%smin (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ",
                   OLI_Line_Prefix, x, 0.3 * d0);
    Write_OLI_Text(list, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", x, x, 1.25 * d0);
}

// The given values appear from DETAIL_INPUTS on and the formulas from DETAIL_LINE on, while the
// two requirement lines are written at every detail. The terms must come from Option_A, since
// Requirements[0] and [1] are printed as a and c.
void Write_Option_A(const EYE_BAR_GEOMETRY_TERMS& g, std::FILE* list, int detail)
{
    const bool second = g.Eye_Bar == PIN_EYE_BAR_2;
    const char* x = OLI_Times_Sign;
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list,
                       second ? "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                "F╬\\Ed╬r/2 = %.1lf kN\n"
                              : "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                "F╬\\Ed╬r = %.2lf kN\n",
                       OLI_Line_Prefix, g.T, g.D_0, g.F * Kilo);
    }
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list,
                       "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + "
                       "2/3%sd╬\\0╬r = %.1lf mm\n",
                       OLI_Line_Prefix, x, x, x, x, g.A_min);
    }
    Write_Requirement(g.Requirements[0], list);
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(
            list,
            "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) "
            "+ d╬\\0╬r/3 = %.1lf mm\n",
            OLI_Line_Prefix, x, x, x, g.C_min);
    }
    Write_Requirement(g.Requirements[1], list);
}

void Write_Option_B(const EYE_BAR_GEOMETRY_TERMS& g, std::FILE* list, int detail)
{
    const bool second = g.Eye_Bar == PIN_EYE_BAR_2;
    const char* x = OLI_Times_Sign;
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r%s = %.1lf kN\n", OLI_Line_Prefix,
                       second ? "/2" : "", g.F * Kilo);
    }
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n",
                       OLI_Line_Prefix, x, x, g.T_min);
    }
    Write_Requirement(g.Requirements[0], list);
    if (detail >= DETAIL_LINE && second) {
        Write_OLI_Text(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%s2%st = %.1lf mm\n", OLI_Line_Prefix, x, x,
                       g.D_0_max);
    } else if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n", OLI_Line_Prefix, x,
                       g.D_0_max);
    }
    Write_Requirement(g.Requirements[1], list);
    if (g.Distances_of_Eye_Bar_1) {
        Write_OLI_Text(list, "%sKontrolle der Abstände s. Augenstab 1\n", OLI_Line_Prefix);
        return;
    }
    if (detail >= DETAIL_LINE) {
        Write_Distance_Minima(list, second, g.D_0);
    }
    // Starts after thickness and hole: indices 2 to 5 are the four distances.
    for (std::size_t i = 2; i < g.Requirements.size(); ++i) {
        Write_Requirement(g.Requirements[i], list);
    }
}

void Write_Eye_Bar_Heading(int bar, std::FILE* list, int detail)
{
    if (bar == PIN_EYE_BAR_1) {
        Write_OLI_Text(list, "%s╬_Augenstab 1\n", OLI_Line_Prefix);
        return;
    }
    Write_OLI_Text(list, "%s╬_Augenstab 2╬r", OLI_Line_Prefix);
    // The halved force is noted here at DETAIL_LINE alone; at DETAIL_INPUTS the first line of the
    // option already prints F_Ed/2.
    Write_OLI_Text(list, "%s\n", detail == DETAIL_LINE ? "  ╬S(mit F╬\\Ed╬r╬S/2)" : "");
}

} // namespace

void Write_Pin_Geometry_Terms(const PIN_GEOMETRY_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || !t.Checked) {
        return;
    }
    Write_OLI_Text(list, "%s%sGeometrische Anforderungen\n", OLI_Line_Prefix, detail >= DETAIL_INPUTS ? "╬H" : "");
    const bool headings = detail >= DETAIL_INPUTS || (t.Bar_1 && t.Bar_2);
    for (const int bar : {PIN_EYE_BAR_1, PIN_EYE_BAR_2}) {
        if (bar == PIN_EYE_BAR_1 ? !t.Bar_1 : !t.Bar_2) {
            continue;
        }
        // Read before the step is added and set again at the end of each bar. Otherwise the second
        // bar would start 0.3 cm further in, and the text after this block would stay indented.
        const double indent = Get_OLI_Left_Indent();
        if (headings) {
            Write_Eye_Bar_Heading(bar, list, detail);
            if (detail >= DETAIL_INPUTS) {
                Set_OLI_Left_Indent(indent + Indent_Step);
            }
        }
        const EYE_BAR_GEOMETRY_TERMS& g = t.Bars[bar == PIN_EYE_BAR_2 ? 1 : 0];
        if (t.Option == PIN_GEOMETRY_OPTION_A) {
            Write_Option_A(g, list, detail);
        } else {
            Write_Option_B(g, list, detail);
        }
        Set_OLI_Left_Indent(indent);
    }
}
