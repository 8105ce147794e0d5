/*
 * Prints the findings of a lap joint as German report text; it judges nothing itself and takes
 * every verdict and value from the findings. The entry point deals with a pin or with negative
 * forces on their own, otherwise it visits the steps in order and overload resolution picks the
 * Write_Step for each. A resistance proof runs title, formula lines, judgement, and then puts the
 * left indent back. That indent is shared state of the paragraph writer, so each step has to
 * restore what it changed before the next one starts.
 */
#include "connections/bolts/lap_joint_findings.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/threaded_hole_engagement.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

namespace {

constexpr double Indent_Step = 0.3; ///< cm

/// Where the findings are written: the list, the detail level and the indents of the open categories.
struct LAP_TEXT
{
    std::FILE* List;
    int Detail;
    // Used as a stack: a category heading pushes the indent it found and the matching end pops it,
    // so nested categories each return to their own margin.
    std::vector<double> Category_Indents;
};

// Returns the indent that End_Lap_Proof must restore. Where no title is written, that is the
// current indent, so the later restore changes nothing.
double Write_Head(const LAP_TEXT& text, const LAP_PROOF_HEAD& head)
{
    if (head.Title.empty() || (head.Line_Levels_Only && text.Detail < DETAIL_LINE)) {
        return Get_OLI_Left_Indent();
    }
    // The compute title replaces the normal one only at DETAIL_COMPUTE, and only if it is not
    // empty.
    const std::string& title =
        text.Detail == DETAIL_COMPUTE && !head.Compute_Title.empty() ? head.Compute_Title : head.Title;
    return Write_Lap_Proof_Title(text.List, text.Detail, title.c_str(), head.Standalone, head.Note);
}

// The formula lines of each resistance, between the title and the judgement.

void Write_Terms(const LAP_TEXT& text, const SHEAR_TERMS& terms)
{
    Write_Shear_Terms(terms, text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const BEARING_TERMS& terms)
{
    Write_Bearing_Terms(terms, text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const LAP_SLIP_TERMS& terms)
{
    // A joint that is not slip-resistant gets a statement in place of the formulas; Write_Step
    // still writes the judgement after it.
    if (terms.Not_Slip_Resistant) {
        Write_Not_Slip_Resistant(text.List);
        return;
    }
    Write_Slip_Terms(terms.Slip, text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const NET_SECTION_TERMS& t)
{
    std::FILE* list = text.List;
    if (text.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list,
                       "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen "
                       "Risslinie:\n",
                       OLI_Line_Prefix);
    }
    if (text.Detail >= DETAIL_LINE) {
        // The line stays open so that f_y can follow at the higher detail level; the line break
        // therefore comes last. Kilo turns N into kN, so 125000 N prints as 125.00 kN.
        Write_OLI_Text(list, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN",
                       OLI_Line_Prefix, OLI_Times_Sign, t.N_net_Rd * Kilo);
        if (text.Detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", t.F_y);
        }
        Write_OLI_Text(list, "\n");
    }
}

void Write_Terms(const LAP_TEXT& text, const TENSION_TERMS& terms)
{
    Write_Tension_Terms(terms, text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const PUNCHING_TERMS& terms)
{
    Write_Punching_Terms(terms, text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const BLOCK_TEARING_TERMS& terms)
{
    if (text.Detail >= DETAIL_LINE) {
        Write_OLI_Text(text.List, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n", OLI_Line_Prefix);
    }
    if (text.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(text.List, "%sBemessungswert für den Widerstand gegen Blockversagen:\n", OLI_Line_Prefix);
    }
    Write_Block_Tearing_Terms(terms, Group_Block_Heading(terms.Concentric), text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const LAP_ANGLE_TERMS& terms)
{
    std::FILE* list = text.List;
    if (text.Detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n", OLI_Line_Prefix);
    } else if (text.Detail == DETAIL_COMPUTE) {
        Write_OLI_Text(list, "\n");
    }
    if (text.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n",
                       OLI_Line_Prefix);
        // Two bolts or more take the German plural ending: 1 gives "1 Schraube", 3 gives "3
        // Schrauben".
        Write_OLI_Text(list, "%sAnschluss mit %d Schraube%s:\n", OLI_Line_Prefix, terms.Bolts,
                       terms.Bolts >= 2 ? "n" : "");
    }
    Write_Angle_Leg_Terms(terms.Angle, list, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const RESIN_BEARING& terms)
{
    Write_Resin_Bearing(terms, text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const PRY_OUT_TERMS& terms)
{
    Write_Pry_Out_Terms(terms, text.List, text.Detail);
}

void Write_Terms(const LAP_TEXT& text, const ANCHOR_CONE_TERMS& terms)
{
    Write_Anchor_Cone_Terms(terms, text.List, text.Detail);
}

// The steps.

template <class TERMS>
void Write_Step(LAP_TEXT& text, const LAP_RESISTANCE_PROOF<TERMS>& proof)
{
    // The Write_Terms overloads must be declared above this template. They sit in the unnamed
    // namespace, which argument-dependent lookup on the global term types does not search, so one
    // added further down would not be found.
    const double indent = Write_Head(text, proof.Head);
    // Terms that were not formed are left out, but the judgement line is still written and the
    // indent still restored.
    if (proof.Formed) {
        Write_Terms(text, proof.Terms);
    }
    Write_Lap_Judgement(text.List, text.Detail, proof.Line, proof.Judgement);
    End_Lap_Proof(indent);
}

void Write_Step(LAP_TEXT& text, const RESIN_BEARING_PROOF& proof)
{
    // The resin's bearing stands beside the category proofs, indented one step further from level 2.
    const OLI_INDENT outer(Indent_Step, text.Detail >= DETAIL_INPUTS);
    // The explicit template argument is essential: a plain call would choose this non-template
    // overload again and recurse without end.
    Write_Step<RESIN_BEARING>(text, proof);
}

void Write_Step(LAP_TEXT& text, const LAP_CATEGORY_HEADING& step)
{
    // Pushed at every detail level, even where the indent stays as it is, so that pushes and pops
    // remain balanced.
    text.Category_Indents.push_back(Get_OLI_Left_Indent());
    if (text.Detail >= DETAIL_INPUTS) {
        Write_OLI_Text(text.List, "%s╬H%s\n", OLI_Line_Prefix, step.Heading);
        // The new indent is built on the saved one: from 1.0 cm the category's steps stand at 1.3
        // cm, and those of a category nested in it at 1.6 cm.
        Set_OLI_Left_Indent(text.Category_Indents.back() + Indent_Step);
    }
}

void Write_Step(LAP_TEXT& text, const LAP_CATEGORY_END&)
{
    // An end without an open heading is ignored, since back() and pop_back() on an empty vector
    // are undefined.
    if (text.Category_Indents.empty()) {
        return;
    }
    // Must be the same condition as in the heading, which moves the indent only from this level
    // on.
    if (text.Detail >= DETAIL_INPUTS) {
        Set_OLI_Left_Indent(text.Category_Indents.back());
    }
    text.Category_Indents.pop_back();
}

void Write_Step(LAP_TEXT& text, const LAP_M12_RULE& rule)
{
    std::FILE* list = text.List;
    const OLI_INDENT outer(Indent_Step, text.Detail >= DETAIL_INPUTS);
    const double indent = Write_Lap_Proof_Title(
        list, text.Detail, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm", false, nullptr);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    // The verdict comes from rule.Met and is not worked out again from the two forces. The
    // branches differ only in the relation sign and the mark; 40000 N and 48500 N print as 40.00
    // kN and 48.50 kN.
    if (rule.Met) {
        Write_OLI_Text(list, "F╬\\b,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\v,Rd╬r  %s", rule.F_b_min * Kilo,
                       rule.F_v_Rd * Kilo, Get_Ok_Mark());
    } else {
        Write_OLI_Text(list, "F╬\\b,Rd╬r = %.2lf kN > %.2lf kN = F╬\\v,Rd╬r  %s", rule.F_b_min * Kilo,
                       rule.F_v_Rd * Kilo, Get_Not_Ok_Mark());
    }
    Write_OLI_Text(list, "\n");
    End_Lap_Proof(indent);
}

void Write_Step(LAP_TEXT& text, const LAP_SHEAR_TENSION& step)
{
    std::FILE* list = text.List;
    const double indent = Write_Lap_Proof_Title(list, text.Detail, step.Title, true, nullptr);
    // The order of the cases sets their precedence: a lever arm rules out the check, then a
    // negative utilisation is reported, and only then is U shown. If none applies, the title
    // stands alone.
    if (step.Lever_Arm) {
        Write_OLI_Text(list, "%sQuerlast mit Hebelarm: Nachweis nicht erforderlich\n", OLI_Line_Prefix);
    } else if (step.Negative) {
        Write_OLI_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    } else if (step.Shown) {
        // Headed selects which interaction formula is quoted; the number printed is step.U in both
        // cases, so the flag must match the way U was formed. For ratios of 0.6 in shear and 0.7
        // in tension the quadratic form gives 0.36 + 0.49 = 0.85, the linear one 0.6 + 0.7/1.4 =
        // 1.1.
        if (step.Headed) {
            Write_OLI_Text(list, "%s(%s/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/F╬\\t,Rd╬r)² = %.3lf", OLI_Line_Prefix,
                           step.Shear_Symbol, step.U);
        } else {
            Write_OLI_Text(list, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf", OLI_Line_Prefix,
                           step.Shear_Symbol, OLI_Times_Sign, step.U);
        }
        Write_OLI_Text(list, "  %s\n", Utilisation_Comparison(step.U).c_str());
    }
    End_Lap_Proof(indent);
}

void Write_Step(LAP_TEXT& text, const CONCRETE_INTERACTION_TERMS& terms)
{
    Write_Concrete_Interaction_Terms(terms, text.List, text.Detail);
}

void Write_Step(LAP_TEXT& text, const LAP_SCREW_IN_DEPTH& step)
{
    const double indent =
        Write_Lap_Proof_Title(text.List, text.Detail, "Einschraubtiefe bei Bohrlöchern mit Gewinde", true, nullptr);
    Write_Threaded_Hole_Terms(step.Terms, text.List, text.Detail);
    End_Lap_Proof(indent);
}

void Write_Step(LAP_TEXT& text, const LAP_UNCHECKED_FORCES& step)
{
    // The two forces are reported independently and at every detail level, so a joint may get both
    // lines.
    if (step.Shear) {
        Write_OLI_Text(text.List, "%s╬HFehler╬r: für F╬\\v,Ed╬r wird kein Nachweis geführt %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
    }
    if (step.Tension) {
        Write_OLI_Text(text.List, "%s╬HFehler╬r: für F╬\\t,Ed╬r wird kein Nachweis geführt %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
    }
}

} // namespace

void Write_Lap_Joint_Findings(const LAP_JOINT_FINDINGS& findings, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    // A pin connection has its own report, and any steps in the findings are then not printed.
    if (findings.Pin) {
        Write_Pin_Connection_Terms(*findings.Pin, list, detail);
        return;
    }
    if (findings.Negative_Forces) {
        Write_Negative_Design_Forces(list);
        return;
    }
    LAP_TEXT text{list, detail, {}};
    for (const LAP_STEP& step : findings.Steps) {
        // Each alternative of LAP_STEP needs a matching Write_Step, and each resistance proof a
        // Write_Terms for its terms; a new alternative without them fails to compile here.
        std::visit([&text](const auto& s) { Write_Step(text, s); }, step);
    }
}
