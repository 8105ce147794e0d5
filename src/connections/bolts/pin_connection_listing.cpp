// The text of the check of a pin connection, printed from its terms: the geometric requirements, then each pass
// with its shear, bearing, bending, tension and interactions. Each proof line prints the judgement its terms hold.

#include "connections/bolts/pin_connection_terms.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

namespace {

// Applied once for each load situation of the later edition and again for each section from level
// 2 on, so the text there stands 0.6 cm in.
constexpr double Indent_Step = 0.3; ///< cm
// Turns mm³ into cm³: a pin of d = 50 mm has W_el = 12272 mm³, printed as 12.27.
constexpr double Cubic_Centimetre = 0.001;

/// Where the text of the terms goes.
struct PIN_WRITER
{
    // Held by reference, so the terms must outlive the writer.
    const PIN_CONNECTION_TERMS& T;
    std::FILE* List;
    int Detail;
};

bool Writes_Lines(const PIN_WRITER& w)
{
    return w.Detail >= DETAIL_LINE;
}

// Prints the judgement stored when the terms were formed; nothing is judged again here, so the
// list can't differ from the results.
void Write_Proof(const PIN_WRITER& w, const PIN_PROOF& p)
{
    Write_Lap_Judgement(w.List, w.Detail, p.Line, p.Judgement);
}

/// The compact list (level 0) writes a zero action in place of a check line.
void Write_Zero_Action(const PIN_WRITER& w, const char* text)
{
    // Without loads the terms make these checks whatever the action, so a zero is only worth a
    // line when loads exist.
    if (w.Detail == DETAIL_COMPUTE && w.T.Joint.Has_Loads != 0) {
        Write_OLI_Text(w.List, "%s%s = 0\n", OLI_Line_Prefix, text);
    }
}

/// Opens a section title at level 1 and above, bold and indented from level 2 on; returns the indent to restore.
double Section(const PIN_WRITER& w, const char* title)
{
    // Read before the early return, because callers pass the value to End_Lap_Proof at level 0 as
    // well. The new indent is set after the title, which therefore stays at the outer one.
    const double indent = Get_OLI_Left_Indent();
    if (!Writes_Lines(w)) {
        return indent;
    }
    const bool bold = w.Detail >= DETAIL_INPUTS;
    Write_OLI_Text(w.List, "%s%s%s%s\n", OLI_Line_Prefix, bold ? "╬H" : "", title, bold ? "" : ":");
    if (bold) {
        Set_OLI_Left_Indent(indent + Indent_Step);
    }
    return indent;
}

// The action and the proof belong to the pass, while the resistance is formed once for the whole
// connection and is printed again in each pass.
void Write_Shear(const PIN_WRITER& w, const PIN_PASS_TERMS& s)
{
    const double indent = Section(w, "Abscheren");
    Write_Pin_Action_Terms(s.Shear_Action, false, true, w.List, w.Detail);
    if (s.Shear.Made) {
        Write_Shear_Terms(w.T.Shear, w.List, w.Detail);
        Write_Proof(w, s.Shear.Proof);
    } else {
        Write_Zero_Action(w, "Scherkraft F╬\\v,Ed╬r");
    }
    End_Lap_Proof(indent);
}

void Write_Serviceability(const PIN_WRITER& w, const PIN_SERVICEABILITY_TERMS& terms, const PIN_SERVICEABILITY_CHECK& c)
{
    const bool second = terms.Eye_Bar == PIN_EYE_BAR_2;
    if (c.Resistance.Made) {
        Write_Pin_Bearing_Resistance_SLS(terms, w.List, w.Detail);
        Write_Proof(w, c.Resistance.Proof);
    } else {
        Write_Zero_Action(w, second ? "F╬\\b,Ed,ser╬r" : "Scherkraft F╬\\b,Ed,ser╬r");
    }
    // Stress_Formed also stays false when there are no loads. The second branch therefore tests
    // the loads again; otherwise a joint without loads would be reported as an error.
    if (w.T.Joint.Has_Loads != 0 && c.Stress_Formed) {
        Write_Pin_Bearing_Stress(terms, w.List, w.Detail);
    } else if (w.T.Joint.Has_Loads != 0) {
        Write_OLI_Text(w.List, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    Write_Pin_Bearing_Stress_Limit(terms, w.List, w.Detail);
    // Can hold even after the error line above: a failed limit is judged although no stress was
    // formed.
    if (c.Stress_Judged) {
        Write_Proof(w, c.Stress);
    }
}

void Write_Bearing(const PIN_WRITER& w, const BEARING_TERMS& terms, const PIN_CHECK& c, const char* zero_text)
{
    if (c.Made) {
        Write_Bearing_Terms(terms, w.List, w.Detail);
        Write_Proof(w, c.Proof);
    } else {
        Write_Zero_Action(w, zero_text);
    }
}

/// The force on eye bar 1 is F_Ed itself.
void Write_Eye_Bar_1_Force(const PIN_WRITER& w, const char* index, double F)
{
    // The index goes into both symbols, so ",ser" gives F_b,Ed,ser = F_Ed,ser.
    if (Writes_Lines(w)) {
        Write_OLI_Text(w.List, "%sScherkraft%s F╬\\b,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN\n", OLI_Line_Prefix,
                       Detail_Colon(w.Detail), index, index, F * Kilo);
    }
}

void Write_Bearings(const PIN_WRITER& w, const PIN_PASS_TERMS& s)
{
    const PIN_CONNECTION_TERMS& t = w.T;
    const BOLTED_LAP_JOINT& j = t.Joint;
    const double indent = Section(w, "Lochleibung");
    const bool both = t.Geometry.Bar_1 && t.Geometry.Bar_2;
    // At level 1 a heading is needed only to tell two eye bars apart; from level 2 on a single bar
    // gets one too, and level 0 has none.
    const bool headings = w.Detail >= DETAIL_INPUTS || (w.Detail == DETAIL_LINE && both);
    const bool replaceable = j.Fastener.Replaceable != 0;
    if (t.Geometry.Bar_1) {
        if (headings) {
            Write_OLI_Text(w.List, "%s╬_Augenstab 1 und Bolzen\n", OLI_Line_Prefix);
        }
        Write_Eye_Bar_1_Force(w, "", j.F_v_Ed);
        Write_Bearing(w, t.Bearing_1, s.Bearing_1, "Scherkraft F╬\\b,Ed╬r");
        // The same condition decides in Form_Bearings whether the serviceability record is filled;
        // without it an unfilled record would be printed.
        if (replaceable) {
            Write_Eye_Bar_1_Force(w, ",ser", j.F_v_Ed_ser);
            Write_Serviceability(w, t.Serviceability_1, s.Serviceability_1);
        }
    }
    if (t.Geometry.Bar_2) {
        if (headings) {
            Write_OLI_Text(w.List, "%s╬_Augenstab 2 und Bolzen╬r\n", OLI_Line_Prefix);
        }
        // Unlike bar 1, whose force is read straight from the joint, bar 2 has a derived force
        // that the pass keeps, with a separate record for serviceability.
        Write_Eye_Bar_2_Force_Terms(s.Force_2, w.List, w.Detail);
        Write_Bearing(w, t.Bearing_2, s.Bearing_2, "F╬\\b,Ed╬r");
        if (replaceable) {
            Write_Eye_Bar_2_Force_Terms(s.Force_2_Ser, w.List, w.Detail);
            Write_Serviceability(w, t.Serviceability_2, s.Serviceability_2);
        }
    }
    End_Lap_Proof(indent);
}

void Write_Section_Moduli(const PIN_WRITER& w, const PIN_BENDING_TERMS& b)
{
    const char* x = OLI_Times_Sign;
    if (b.Bolt && b.Class_10_9) {
        Write_OLI_Text(w.List,
                       "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem "
                       "elastischen Widerstandsmoment berechnet.\n",
                       OLI_Line_Prefix);
    }
    Write_OLI_Text(w.List, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·", OLI_Line_Prefix,
                   b.Bolt ? "der Schraube" : "des Bolzens", ": ", x, b.W_el * Cubic_Centimetre);
    // W_pl = 16/(3π) W_el, about 1.70 times as much: 20.83 cm³ for d = 50 mm. It is shown only in
    // the one case where M_Rd is formed with it.
    if (b.Bolt && !b.Class_10_9) {
        Write_OLI_Text(w.List, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·", x, x, b.W_pl * Cubic_Centimetre);
    }
    Write_OLI_Text(w.List, "\n");
}

/// M_Rd: a pin 1.5 f_yp W_el/γ_M0 (EN 1993-1-8 Table 3.10); a bolt as pin 0.9 f_yp W (W_el for 10.9).
void Write_Bending_Resistance(const PIN_WRITER& w, const PIN_BENDING_TERMS& b)
{
    if (w.Detail >= DETAIL_INPUTS) {
        Write_Section_Moduli(w, b);
    }
    if (!Writes_Lines(w)) {
        return;
    }
    const char* c = Detail_Colon(w.Detail);
    const char* x = OLI_Times_Sign;
    // Factor and modulus repeat as text the choice that Bending_Terms made in numbers, so a change
    // there has to be made here too. A pin with d = 50 mm, f_yp = 355 N/mm² and γ_M0 = 1.0 gives
    // 1.5 * 355 * 12272 N mm, printed as 6.535 kNm.
    const char* factor = b.Bolt ? "0.9" : "1.5";
    const char* modulus = b.Bolt && !b.Class_10_9 ? "W╬\\pl╬r" : "W╬\\el╬r";
    Write_OLI_Text(w.List, "%sBiegewiderstand%s M╬\\Rd╬r = (%s%sf╬\\yp╬r%s%s) / └╬\\M0╬r", OLI_Line_Prefix, c, factor,
                   x, x, modulus);
    Write_OLI_Text(w.List, " = %.3lf kNm", b.M_Rd * Kilo);
    if (w.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(w.List, ",  f╬\\yp╬r = %.1lf N/mm²", b.F_yp);
    }
    Write_OLI_Text(w.List, "\n");
}

/// M_Rd,ser = 0.8 f_yp W_el / γ_M6,ser of a replaceable pin (EN 1993-1-8 Table 3.10).
void Write_Serviceability_Bending_Resistance(const PIN_WRITER& w, const PIN_BENDING_TERMS& b)
{
    // The modulus is printed here as well, since the ultimate check may have been left out for a
    // zero moment. W_el applies in serviceability whatever the grade.
    if (w.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(w.List, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n", OLI_Line_Prefix,
                       ": ", OLI_Times_Sign, b.W_el * Cubic_Centimetre);
    }
    if (!Writes_Lines(w)) {
        return;
    }
    Write_OLI_Text(w.List,
                   "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = %.3lf kNm",
                   OLI_Line_Prefix, Detail_Colon(w.Detail), OLI_Times_Sign, OLI_Times_Sign, b.M_Rd_ser * Kilo);
    if (w.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(w.List, ",  f╬\\yp╬r = %.1lf N/mm²", b.F_yp);
    }
    Write_OLI_Text(w.List, "\n");
}

void Write_Bending(const PIN_WRITER& w, const PIN_PASS_TERMS& s)
{
    const double indent = Section(w, "Biegung");
    // A given moment has no derivation from the pin model, so no action lines are written for it.
    if (s.Moment_from_Model) {
        Write_Pin_Action_Terms(s.Moment_Action, true, false, w.List, w.Detail);
    }
    if (s.Bending.Made) {
        Write_Bending_Resistance(w, w.T.Bending);
        Write_Proof(w, s.Bending.Proof);
    } else {
        Write_Zero_Action(w, "M╬\\Ed╬r");
    }
    // With a given moment the serviceability moment counts as 0. Under loads this check is then
    // not made, and level 0 shows the zero action instead.
    if (w.T.Joint.Fastener.Replaceable != 0) {
        if (s.Moment_from_Model) {
            Write_Pin_Action_Terms(s.Moment_Action_Ser, true, false, w.List, w.Detail);
        }
        if (s.Bending_Ser.Made) {
            Write_Serviceability_Bending_Resistance(w, w.T.Bending);
            Write_Proof(w, s.Bending_Ser.Proof);
        } else {
            Write_Zero_Action(w, "M╬\\Ed,ser╬r");
        }
    }
    End_Lap_Proof(indent);
}

void Write_Tension(const PIN_WRITER& w, const PIN_PASS_TERMS& s)
{
    if (!s.Tension_Section) {
        return;
    }
    const double indent = Section(w, "Zug");
    // Where the tension resistance does not apply, its derivation is left out but the judgement is
    // still printed.
    if (w.T.Tension.Status != TENSION_NOT_APPLICABLE) {
        Write_Tension_Terms(w.T.Tension, w.List, w.Detail);
    }
    Write_Proof(w, s.Tension);
    End_Lap_Proof(indent);
}

void Write_Interactions(const PIN_WRITER& w, const PIN_PASS_TERMS& s)
{
    // Written at level 0 too, unlike the shear and tension sum below. Ratios of 0.6 and 0.5 give
    // 0.36 + 0.25 = 0.61. A negative sum has no utilisation to show, so the error takes its place.
    if (s.Shear_Bending.Formed) {
        const double indent = Section(w, "Kombination von Abscheren und Biegung");
        const double U = s.Shear_Bending.U;
        if (s.Shear_Bending.Negative) {
            Write_OLI_Text(w.List, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        } else {
            Write_OLI_Text(w.List, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = %.3lf  %s\n", OLI_Line_Prefix,
                           U, Utilisation_Comparison(U).c_str());
        }
        End_Lap_Proof(indent);
    }
    if (s.Shear_Tension.Formed) {
        const double indent = Section(w, "Kombination von Abscheren und Zug");
        const double U = s.Shear_Tension.U;
        // The terms set a sum between 1.0 and 1.01 to 1.0, so a sum of 1.005 appears as 1.000 and
        // counts as met.
        if (Writes_Lines(w)) {
            Write_OLI_Text(w.List, "%sF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s\n",
                           OLI_Line_Prefix, OLI_Times_Sign, U, Utilisation_Comparison(U).c_str());
        }
        End_Lap_Proof(indent);
    }
}

// Keeps the order in which Form_Pass judged the proofs. Shear and bearing can be switched off by
// options and are gated here, while tension and the interactions test their own flags.
void Write_Pass(const PIN_WRITER& w, const PIN_PASS_TERMS& s)
{
    if (s.Shear_Section) {
        Write_Shear(w, s);
    }
    if (s.Bearing_Section) {
        Write_Bearings(w, s);
    }
    Write_Bending(w, s);
    Write_Tension(w, s);
    Write_Interactions(w, s);
}

} // namespace

void Write_Pin_Connection_Terms(const PIN_CONNECTION_TERMS& terms, std::FILE* list, int detail)
{
    // The same conditions make Pin_Connection_Terms return early with no passes. Going on would
    // call front() on an empty vector.
    if (list == nullptr || terms.Joint.Factors == nullptr || terms.Joint.Fastener.Kind != FASTENER_PIN) {
        return;
    }
    const PIN_WRITER w{terms, list, detail};
    // Refused terms have no passes either, so the message on the design forces is all that is
    // written.
    if (terms.Refused) {
        Write_Negative_Design_Forces(list);
        return;
    }
    Write_Pin_Geometry_Terms(terms.Geometry, list, detail);
    // The earlier edition has one pass and needs no situation title.
    if (!terms.Later_Edition) {
        Write_Pass(w, terms.Passes.front());
        return;
    }
    for (const PIN_PASS_TERMS& pass : terms.Passes) {
        // Saved and restored for each situation; otherwise every further one would move 0.3 cm to
        // the right.
        const double indent = Get_OLI_Left_Indent();
        Write_OLI_Text(list, "%s%s%s\n", OLI_Line_Prefix, detail >= DETAIL_INPUTS ? "╬H" : "",
                       Get_Pin_Situation_Title(pass.Situation));
        Set_OLI_Left_Indent(indent + Indent_Step);
        Write_Pass(w, pass);
        Set_OLI_Left_Indent(indent);
    }
}
