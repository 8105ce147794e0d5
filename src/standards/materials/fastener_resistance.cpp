/*
 * Calculates the tension resistance of bolts and rivets, the length over which a bolt elongates,
 * and the limits for edge distances and pitches, and writes the formulas to a list. Each subject
 * is split in two: one function puts values and decisions into a terms structure, and a writer
 * turns that structure into text, so the printed figures are those of the result. The Calc
 * functions and Check_Fastener_Spacing chain the two steps. Fasteners are read, not changed, so
 * dimensions, strengths, washer sides and preload flags must have been filled beforehand. Forces
 * are in N and lengths in mm; the texts show kN.
 */
#include "standards/materials/fastener_resistance.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/preload_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace materials_detail;

namespace {

/// EN 1993-1-8 Table 3.4: k2 = 0.9, 0.63 for countersunk bolts; fracture of the bolt material alone 1.0.
constexpr double K2_Standard = 0.9;
// Equals 0.7 times the standard factor, the same reduction that countersunk rivets get.
constexpr double K2_Countersunk = 0.63;
constexpr double K2_Fracture = 1.0;
/// Rivets: F_t,Rd = 0.6 f_ur A0 / γ_M2; countersunk rivets 70 % of it.
constexpr double Rivet_Factor = 0.6;
constexpr double Countersunk_Rivet_Factor = 0.7;
// Serves twice: a γ_M2 below it counts as missing, and one within this distance of 1.0 makes the
// resistance a characteristic value.
constexpr double Gamma_Min = 0.001;
constexpr double Gamma_M7_Min = 0.01;
constexpr double Force_Min = 0.01;        // N
constexpr double Force_Tolerance = 0.001; // N
// Converts N to kN for the texts; the terms themselves stay in N.
constexpr double kN = 0.001;

// Used where the preload governs. A preload given by the user is printed as a value, since no
// formula stands behind it; otherwise the formula with f_ub and A_s is written.
void Write_Preload_Text(const BOLT_TENSION_TERMS& t, std::FILE* list, int detail)
{
    const BOLT_TENSION_INPUTS& in = t.Inputs;
    Write_OLI_Text(list, "F╬\\t,Rd╬r = ");
    if (in.Given_Preload > Force_Min) {
        const bool design = in.Gamma_M7 > 0.1;
        Write_OLI_Text(list, "F╬\\p,C%s╬r%s", design ? "d" : "", design ? " = F╬\\p,C╬r / └╬\\M7╬r" : "");
        Write_OLI_Text(list, " = %.1lf kN", t.Preload * kN);
    } else {
        Write_Preload_Fp_C(in.F_ub, in.A_s, in.Gamma_M7, t.Preload, list, detail);
    }
}

// The division by γ_M2 is left out of the formula for a characteristic value, because the factor
// is then 1.0. The 0.7 for a countersunk rivet is written first and so stands in front of either
// form.
void Write_Rivet_Text(const BOLT_TENSION_TERMS& t, std::FILE* list, int detail)
{
    const BOLT_TENSION_INPUTS& in = t.Inputs;
    if (in.Countersunk) {
        Write_OLI_Text(list, "0.7%s", OLI_Times_Sign);
    }
    if (t.Characteristic) {
        Write_OLI_Text(list, "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign, t.F * kN);
    } else {
        Write_OLI_Text(list, "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign,
                       t.F * kN);
    }
    if (detail >= FASTENER_TEXT_INPUTS) {
        if (in.Countersunk) {
            Write_OLI_Text(list, " (Senkniet)");
        }
        Write_OLI_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²", in.F_ur, t.A0);
    }
}

void Write_Bolt_Text(const BOLT_TENSION_TERMS& t, std::FILE* list, int detail)
{
    const BOLT_TENSION_INPUTS& in = t.Inputs;
    if (in.Fracture) {
        if (t.Characteristic) {
            Write_OLI_Text(list, "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN", OLI_Times_Sign, t.F * kN);
        } else {
            Write_OLI_Text(list, "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN", OLI_Times_Sign, t.F * kN);
        }
        if (detail >= FASTENER_TEXT_INPUTS) {
            Write_OLI_Text(list, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²", in.F_ub);
        }
        // Fracture ends here because its k2 is 1.0 and does not appear in the formula.
        return;
    }
    if (t.Characteristic) {
        Write_OLI_Text(list, "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign, t.F * kN);
    } else {
        Write_OLI_Text(list, "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign,
                       t.F * kN);
    }
    Write_OLI_Text(list, ",  k╬\\2╬r = %.2lf", t.K2);
    if (detail >= FASTENER_TEXT_INPUTS) {
        if (in.Countersunk) {
            Write_OLI_Text(list, " (Senkschraube)");
        }
        Write_OLI_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²", in.F_ub);
    }
}

} // namespace

// Copies what the calculation needs, so that Bolt_Tension_Terms depends on neither the fastener
// nor the global annex version.
BOLT_TENSION_INPUTS Bolt_Tension_Inputs(const FASTENER& f, int fracture, double gamma_M2, double gamma_M7,
                                        bool later_edition)
{
    BOLT_TENSION_INPUTS in;
    in.Rivet = f.Kind == FASTENER_RIVET;
    in.Countersunk = f.Countersunk != 0;
    in.Fracture = fracture != 0;
    in.Later_Edition = later_edition;
    in.F_ub = f.F_ub;
    in.A_s = f.A_s;
    // Rivets keep their steel strength in the plate material and their hole diameter in Plate.T,
    // as Check_Rivet leaves them. For bolts these two values are copied as well but do not enter
    // the resistance.
    in.F_ur = f.Plate.Material.Fu;
    in.D0 = f.Plate.T;
    in.Gamma_M2 = gamma_M2;
    in.Gamma_M7 = gamma_M7;
    // Limits the preload rule to ordinary bolts; injection bolts are left out even if they are
    // preloaded.
    in.Slip_Resistant_Preload = f.Kind == FASTENER_BOLT && f.Preloaded != 0 && f.Slip_Resistant != 0;
    in.Given_Preload = f.F_pC;
    return in;
}

BOLT_TENSION_TERMS Bolt_Tension_Terms(const BOLT_TENSION_INPUTS& in)
{
    BOLT_TENSION_TERMS t;
    t.Inputs = in;
    // Returns before the divisions by γ_M2. The flag also makes Write_Bolt_Tension_Terms write
    // nothing.
    if (in.Gamma_M2 < Gamma_Min) {
        t.No_Partial_Factor = true;
        return t;
    }
    t.A0 = std::numbers::pi / 4.0 * in.D0 * in.D0;
    // Fracture is tested first, so a countersunk bolt then gets 1.0 as well. Otherwise the
    // reduction to 0.63 applies in the first edition alone.
    if (in.Fracture) {
        t.K2 = K2_Fracture;
    } else {
        t.K2 = in.Countersunk && !in.Later_Edition ? K2_Countersunk : K2_Standard;
    }
    const double rivet_factor = in.Countersunk ? Countersunk_Rivet_Factor * Rivet_Factor : Rivet_Factor;
    // With f_ub = 800, A_s = 245, k2 = 0.9 and γ_M2 = 1.25 a bolt gets 141120 N. A countersunk
    // rivet has 0.7 · 0.6 = 0.42 in place of 0.6.
    t.F = in.Rivet ? rivet_factor * in.F_ur * t.A0 / in.Gamma_M2 : t.K2 * in.F_ub * in.A_s / in.Gamma_M2;
    // The preload of a bolt of a slip-resistant connection: F_p,C / γ_M7 limits its tension.
    if (!in.Rivet && in.Slip_Resistant_Preload && in.Gamma_M7 > Gamma_M7_Min) {
        // A given preload takes the place of the one calculated from f_ub and A_s, but is divided
        // by γ_M7 too: 137200 N / 1.1 = 124727 N.
        t.Preload = in.Given_Preload > Force_Min ? in.Given_Preload / in.Gamma_M7
                                                 : Preload_Fp_C_Value(in.F_ub, in.A_s, in.Gamma_M7);
    }
    // The first condition keeps a preload of zero from governing. The second asks for a clear
    // margin, so that equal values are shown as the ordinary resistance. In the example above
    // 124727 is below 141120, and the preload becomes F_t_Rd.
    t.Preload_Governs = t.Preload > Force_Tolerance && t.Preload < t.F - Force_Tolerance;
    // Changes the symbols and formulas printed, not the value.
    t.Characteristic = std::fabs(in.Gamma_M2 - 1.0) <= Gamma_Min;
    t.F_t_Rd = t.Preload_Governs ? t.Preload : t.F;
    return t;
}

// The preload text comes first because it replaces the whole formula, whatever the detail. Below
// FASTENER_TEXT_FORMULA just the value is written, without its formula.
void Write_Bolt_Tension_Terms(const BOLT_TENSION_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || t.No_Partial_Factor) {
        return;
    }
    if (t.Preload_Governs) {
        Write_Preload_Text(t, list, detail);
        return;
    }
    Write_OLI_Text(list, t.Characteristic ? "F╬\\t,Rk╬r = " : "F╬\\t,Rd╬r = ");
    if (detail < FASTENER_TEXT_FORMULA) {
        Write_OLI_Text(list, "%.2lf kN", t.F * kN);
    } else if (t.Inputs.Rivet) {
        Write_Rivet_Text(t, list, detail);
    } else {
        Write_Bolt_Text(t, list, detail);
    }
}

// A null list gives the value without text. Any nonzero EC3_NAD_Version counts as the later
// edition, in which countersunk bolts keep k2 = 0.9.
double Calc_Bolt_Tension_Resistance(const FASTENER& f, int fracture, double gamma_M2, double gamma_M7, std::FILE* list,
                                    int detail)
{
    const BOLT_TENSION_TERMS terms =
        Bolt_Tension_Terms(Bolt_Tension_Inputs(f, fracture, gamma_M2, gamma_M7, EC3_NAD_Version != 0));
    Write_Bolt_Tension_Terms(terms, list, detail);
    return terms.F_t_Rd;
}

// Adds to the clamped thickness t_ges the washers and half the height of head and nut, with
// special cases for anchors and countersunk bolts. T_k, T_m and Washer_Sides must be those left by
// the fastener check.
BOLT_ELONGATION_TERMS Bolt_Elongation_Terms(const FASTENER& f, double t_ges)
{
    BOLT_ELONGATION_TERMS t;
    t.T_ges = t_ges;
    // Standard sizes look up the washer again by size and Preloadable; a user size has no table
    // row to rely on and keeps its own thickness.
    t.T_p = f.User_Size != 0 ? f.T_p : Get_Washer_Thickness(f.Size_Index, f.T_p, f.Preloadable);
    t.Two_Washers = f.Washer_Sides == Washers_on_Both_Sides;
    if (f.Kind == FASTENER_ANCHOR) {
        // The anchor stretches over 8 d in the concrete besides the clamped parts.
        constexpr double Anchor_Embedded_Length = 8.0;
        t.Kind = ELONGATION_ANCHOR;
        // With d = 20, t_ges = 30, a washer of 3 and T_k = 16 this is 160 + 30 + 3 + 8 = 201 mm.
        // One washer is counted, whatever Washer_Sides says.
        t.L_b = Anchor_Embedded_Length * f.D + t_ges + t.T_p + f.T_k / 2.0;
    } else if (f.Countersunk != 0) {
        constexpr double No_Countersink = 0.001; // mm
        t.Kind = ELONGATION_COUNTERSUNK;
        // An end with a sunk depth adds nothing to the length. Each end is judged by itself, so a
        // bolt may be sunk at the head and have a normal nut.
        t.Head_Free = f.T_ks < No_Countersink;
        t.Nut_Free = f.T_ms < No_Countersink;
        t.L_b = t_ges;
        if (t.Head_Free) {
            t.L_b += (t.Two_Washers ? t.T_p : 0.0) + f.T_k / 2.0;
        }
        // The nut side counts its washer in any case, while the head side above has one just with
        // washers on both sides.
        if (t.Nut_Free) {
            t.L_b += t.T_p + f.T_m / 2.0;
        }
    } else {
        // With t_ges = 30, washers of 3, T_k = 13 and T_m = 16 this is 30 + 6 + 14.5 = 50.5 mm for
        // two washers and 47.5 mm for one.
        t.L_b = t_ges + (t.Two_Washers ? 2.0 : 1.0) * t.T_p + (f.T_k + f.T_m) / 2.0;
    }
    return t;
}

// Mirrors the cases of Bolt_Elongation_Terms, so a change to a formula there has to be made in the
// text here as well. The highest detail writes a complete line with prefix, heading and line
// break; FASTENER_TEXT_FORMULA writes a fragment that the caller can continue.
void Write_Bolt_Elongation_Terms(const BOLT_ELONGATION_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < FASTENER_TEXT_FORMULA) {
        return;
    }
    const bool heading = detail >= FASTENER_TEXT_INPUTS;
    if (t.Kind == ELONGATION_ANCHOR) {
        if (heading) {
            Write_OLI_Text(list, "%sDehnlänge einer Ankerschraube ", OLI_Line_Prefix);
        }
        Write_OLI_Text(list, "L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm", OLI_Times_Sign, t.L_b);
    } else if (t.Kind == ELONGATION_COUNTERSUNK) {
        if (heading) {
            Write_OLI_Text(list, "%sDehnlänge einer Senkschraube ", OLI_Line_Prefix);
        }
        Write_OLI_Text(list, "L╬\\b╬r = t╬\\ges╬r");
        if (t.Head_Free) {
            Write_OLI_Text(list, "%s + t╬\\k╬r/2", t.Two_Washers ? " + t╬\\p╬r" : "");
        }
        if (t.Nut_Free) {
            Write_OLI_Text(list, " + t╬\\p╬r + t╬\\m╬r/2");
        }
        Write_OLI_Text(list, " = %.1lf mm", t.L_b);
    } else {
        if (heading) {
            Write_OLI_Text(list, "%sDehnlänge einer Schraube ", OLI_Line_Prefix);
        }
        // Stays empty for a single washer, so the formula shows the washer thickness without a
        // factor.
        char washers[16] = "";
        if (t.Two_Washers) {
            std::snprintf(washers, sizeof washers, "2%s", OLI_Times_Sign);
        }
        Write_OLI_Text(list, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm", washers, t.L_b);
    }
    Write_OLI_Text(list, ",  t╬\\ges╬r = %.1lf mm", t.T_ges);
    if (heading) {
        Write_OLI_Text(list, "\n");
    }
}

double Calc_Bolt_Elongation_Length(const FASTENER& f, double t_ges, std::FILE* list, int detail)
{
    const BOLT_ELONGATION_TERMS terms = Bolt_Elongation_Terms(f, t_ges);
    Write_Bolt_Elongation_Terms(terms, list, detail);
    return terms.L_b;
}

namespace {

/// EN 1993-1-8 Table 3.3.
constexpr double Edge_Factor = 1.2;
constexpr double Edge_Factor_Slot = 1.5;
constexpr double Pitch_Factor_Along = 2.2;
constexpr double Pitch_Factor_Across = 2.4;
constexpr double Edge_Max_Per_t = 4.0;            // 4 t + 40 mm
constexpr double Edge_Max_Add = 40.0;             // mm
constexpr double Edge_Max_Weathering_Per_t = 8.0; // max(8 t, 125 mm)
constexpr double Edge_Max_Weathering = 125.0;     // mm
constexpr double Pitch_Max_Per_t = 14.0;          // min(14 t, 200 mm), weathering steel min(14 t, 175 mm)
constexpr double Pitch_Max = 200.0;               // mm
constexpr double Pitch_Max_Weathering = 175.0;    // mm
// A distance whose magnitude does not exceed this counts as not given and is neither checked nor
// written.
constexpr double Given = 0.01;                    // mm
constexpr double Tolerance = 0.001;               // mm
/// The tab interval of the spacing lines (cm).
constexpr double Spacing_Tab_Interval = 3.0;

/// One line of the spacing check: its start is written with the first item.
struct SPACING_LINE
{
    std::FILE* List;
    // Null writes the title in its place, an empty string writes just the line prefix, and other
    // text is written as it is.
    const char* Label;
    const char* Title; // "Randabstand" or "Lochabstand"
    bool Started = false;
    bool Print_All;

    // The start of the line is delayed until there is something to say, so a check without
    // findings leaves no empty line. Later items are set off by a comma.
    void Item(const char* text)
    {
        if (List == nullptr) {
            return;
        }
        if (!Started) {
            if (Label == nullptr) {
                Write_OLI_Text(List, "%s%s: ╬t", OLI_Line_Prefix, Title);
            } else if (Label[0] != '\0') {
                Write_OLI_Text(List, "%s%s ╬t", OLI_Line_Prefix, Label);
            } else {
                Write_OLI_Text(List, "%s", OLI_Line_Prefix);
            }
        }
        Write_OLI_Text(List, "%s%s", Started ? ",  " : "", text);
        Started = true;
    }

    // A missed minimum takes precedence over an exceeded maximum, so a line carries one mark at
    // most. If no item was written, no line break is written either.
    void End(bool minimum_missed, bool maximum_exceeded)
    {
        if (List == nullptr || !Started) {
            return;
        }
        if (minimum_missed) {
            Write_OLI_Text(List, "  %s\n", Get_Red_Alarm_Mark());
        } else if (maximum_exceeded) {
            Write_OLI_Text(List, "  %s\n", Get_Purple_Alarm_Mark());
        } else {
            Write_OLI_Text(List, "\n");
        }
    }
};

/// The index of the symbols: none under an empty label, else that of the direction.
const char* Spacing_Index(int direction, const char* label)
{
    // A null label is not the same as an empty one: it still gets the index of the direction.
    const bool empty_label = label != nullptr && label[0] == '\0';
    return empty_label ? "" : (direction == SPACING_ALONG ? "1" : "2");
}

// Missed is worked out for a distance that was not given too, and a value of 0 then reads as
// missed. Users of the terms must therefore test Given first, as the functions below do. With a
// factor of 1.2 and d0 = 22 the minimum is 26.4 mm, and 26 mm misses it.
SPACING_LIMIT_TERMS Spacing_Limit_Terms(double value, double factor, double d0)
{
    SPACING_LIMIT_TERMS t;
    t.Given = std::fabs(value) > Given;
    t.Value = value;
    t.Factor = factor;
    t.Minimum = factor * d0;
    t.Missed = value < t.Minimum - Tolerance;
    return t;
}

/// A maximum of 0 (no thickness) is no limit.
void Set_Spacing_Maximum(SPACING_LIMIT_TERMS& t, double maximum, const char* text)
{
    if (maximum <= 0.0) {
        return;
    }
    t.Has_Maximum = true;
    t.Maximum = maximum;
    // Used later as a printf format that receives the index, the value, the comparison sign, the
    // times sign and the maximum, in this order.
    t.Maximum_Text = text;
    t.Exceeded = t.Value > maximum + Tolerance;
}

// Returns bits, so the results for edge and pitch can be joined with an or. After joining, the
// result no longer tells which of the two distances failed.
int Spacing_Result(const SPACING_LIMIT_TERMS& t)
{
    if (!t.Given) {
        return 0;
    }
    return (t.Missed ? SPACING_MINIMUM_MISSED : 0) | (t.Exceeded ? SPACING_MAXIMUM_EXCEEDED : 0);
}

void Write_Spacing_Limit(const SPACING_LIMIT_TERMS& t, const char* symbol, const char* title, const char* index,
                         const char* label, std::FILE* list, bool print_all)
{
    if (!t.Given) {
        return;
    }
    char text[OLI_TEXT_LIMIT];
    SPACING_LINE line{list, label, title, false, print_all};
    // Without print_all a line appears just for a missed minimum; an exceeded maximum is then not
    // written, though it is still in the result.
    if (t.Missed || print_all) {
        std::snprintf(text, sizeof text, "%s╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm", symbol, index, t.Value,
                      Get_Greater_Equal_Sign(t.Value, t.Minimum), t.Factor, OLI_Times_Sign, t.Minimum);
        line.Item(text);
    }
    // A missed minimum is the failure of the line, marked "!!": the maximum that holds beside it would read as failed
    // too, so it is shown only where it is the message that applies.
    if (t.Has_Maximum && print_all && (t.Exceeded || !t.Missed)) {
        std::snprintf(text, sizeof text, t.Maximum_Text, index, t.Value,
                      Get_Compare_Sign_LE(float(t.Value), float(t.Maximum)), OLI_Times_Sign, t.Maximum);
        line.Item(text);
    }
    line.End(t.Missed, t.Exceeded && print_all);
}

// Reports a missed minimum alone; an exceeded maximum gives no message.
void Show_Spacing_Message(const SPACING_LIMIT_TERMS& t, const char* symbol, const char* index)
{
    if (t.Given && t.Missed) {
        PrintMessage("%s%s%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", symbol, index, t.Factor, t.Minimum);
    }
}

} // namespace

FASTENER_SPACING_TERMS Fastener_Spacing_Terms(const FASTENER& f, double t, double e, double p, int direction,
                                              int weathering, bool max_check)
{
    FASTENER_SPACING_TERMS s;
    s.Direction = direction;
    s.D0 = Get_Fastener_Hole_Diameter(f);
    // Relies on the slot types being numbered above HOLE_OVERSIZE.
    const bool slot = f.Hole_Type > HOLE_OVERSIZE;
    s.Edge = Spacing_Limit_Terms(e, slot ? Edge_Factor_Slot : Edge_Factor, s.D0);
    // Slots get no maximum for the edge distance, but the pitch below is limited for them too.
    if (max_check && !slot) {
        // The value comes from Get_Edge_Distance_Maximum, while the formula is spelled out again
        // in this text. Both must be changed together; the same goes for the pitch.
        Set_Spacing_Maximum(s.Edge, Get_Edge_Distance_Maximum(t, weathering).Value,
                            weathering != 0 ? "╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"
                                            : "╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm");
    }
    s.Pitch = Spacing_Limit_Terms(p, direction == SPACING_ALONG ? Pitch_Factor_Along : Pitch_Factor_Across, s.D0);
    if (max_check) {
        Set_Spacing_Maximum(s.Pitch, Get_Bolt_Pitch_Maximum(t, weathering).Value,
                            weathering != 0 ? "╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"
                                            : "╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm");
    }
    s.Result = Spacing_Result(s.Edge) | Spacing_Result(s.Pitch);
    return s;
}

void Write_Fastener_Spacing_Terms(const FASTENER_SPACING_TERMS& s, const char* label, std::FILE* list, bool print_all)
{
    if (list == nullptr) {
        return;
    }
    // Set before the lines are written, because their items start at a tab after the label.
    Set_OLI_Tab_Interval(OLI_UNIT_TAB_CENTIMETRES, Spacing_Tab_Interval);
    const char* index = Spacing_Index(s.Direction, label);
    Write_Spacing_Limit(s.Edge, "e", "Randabstand", index, label, list, print_all);
    Write_Spacing_Limit(s.Pitch, "p", "Lochabstand", index, label, list, print_all);
}

// Messages and list are independent of each other: a null list does not suppress the messages. The
// returned bits depend on max_check but not on print_all or show_messages.
int Check_Fastener_Spacing(const FASTENER& f, double t, double e, double p, int direction, int weathering,
                           const char* label, std::FILE* list, int show_messages, int print_all, int max_check)
{
    const FASTENER_SPACING_TERMS terms = Fastener_Spacing_Terms(f, t, e, p, direction, weathering, max_check != 0);
    if (show_messages != 0) {
        const char* index = Spacing_Index(direction, label);
        Show_Spacing_Message(terms.Edge, "e", index);
        Show_Spacing_Message(terms.Pitch, "p", index);
    }
    Write_Fastener_Spacing_Terms(terms, label, list, print_all != 0);
    return terms.Result;
}

// For t = 20 mm the maximum is 120 mm, or 160 mm for weathering steel. For t = 10 mm weathering
// steel gets 125 mm, because 8 t would be just 80 mm. The returned text is a format that still
// expects the times sign.
SPACING_MAXIMUM Get_Edge_Distance_Maximum(double t, int weathering)
{
    if (weathering != 0) {
        return {std::max(Edge_Max_Weathering_Per_t * t, Edge_Max_Weathering), "max(8%st, 125 mm)"};
    }
    return {Edge_Max_Per_t * t + Edge_Max_Add, "4%st + 40 mm"};
}

// For t = 10 mm both kinds of steel give 140 mm; for t = 20 mm the caps of 200 and 175 mm apply. A
// thickness of 0 gives 0, which Set_Spacing_Maximum takes as no limit.
SPACING_MAXIMUM Get_Bolt_Pitch_Maximum(double t, int weathering)
{
    if (weathering != 0) {
        return {std::min(Pitch_Max_Per_t * t, Pitch_Max_Weathering), "min(14%st, 175 mm)"};
    }
    return {std::min(Pitch_Max_Per_t * t, Pitch_Max), "min(14%st, 200 mm)"};
}

// Without the full rules the least pitch is d0, at which two holes just touch. With them d0 = 22
// mm gives 48.4 mm along and 52.8 mm across.
double Get_Least_Bolt_Pitch(const FASTENER& fastener, int direction, int full_rules)
{
    const double d0 = Get_Fastener_Hole_Diameter(fastener);
    if (full_rules == 0) {
        return d0;
    }
    return (direction == SPACING_ALONG ? Pitch_Factor_Along : Pitch_Factor_Across) * d0;
}

int Is_Bolt_Pitch_Too_Small(const FASTENER& fastener, double p, int direction, int full_rules)
{
    // The tolerance lets a pitch equal to the limit pass despite rounding.
    return p < Get_Least_Bolt_Pitch(fastener, direction, full_rules) - Tolerance ? 1 : 0;
}

// Writes the line without testing the pitch, so the caller has to find the pair with
// Is_Bolt_Pitch_Too_Small first. Direction and full_rules must be the same in both calls, or the
// limit shown is not the one that was applied.
void Write_Bolt_Pair_Too_Close(std::FILE* list, const FASTENER& fastener, int first, int second, double p,
                               int direction, int full_rules)
{
    if (list == nullptr) {
        return;
    }
    const double least = Get_Least_Bolt_Pitch(fastener, direction, full_rules);
    Write_OLI_Text(list, "%sSchraube %d und %d: ╬tp╬\\%s╬r = %.1lf mm < ", OLI_Line_Prefix, first, second,
                   direction == SPACING_ALONG ? "1" : "2", p);
    if (full_rules != 0) {
        Write_OLI_Text(list, "%.1lf%sd╬\\0╬r = %.1lf mm",
                       direction == SPACING_ALONG ? Pitch_Factor_Along : Pitch_Factor_Across, OLI_Times_Sign, least);
    } else {
        Write_OLI_Text(list, "d╬\\0╬r = %.1lf mm, die Löcher überschneiden sich", least);
    }
    Write_OLI_Text(list, "  %s\n", Get_Red_Alarm_Mark());
}
