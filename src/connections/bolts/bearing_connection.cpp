#include "connections/bolts/bearing_connection.h"

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/block_tearing.h"
#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/connection_verdict.h"
#include "connections/bolts/resistance_conventions.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"
#include "standards/materials/partial_factors_annex.h"
#include "standards/materials/steel_material.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr double Given = 0.01; ///< mm

const char* Header_Prefix(int detail)
{
    return detail == DETAIL_LINE ? "╬_" : "╬H";
}

} // namespace

BOLT_HOLE_SIZES Bolt_Hole_Sizes(const FASTENER& f)
{
    const double round = f.D + f.Clearance;
    if (f.Kind != FASTENER_BOLT || f.Hole_Type == HOLE_NORMAL) {
        return {round, round};
    }
    const double large = f.D + f.Hole_Extra; // oversize diameter or slot length
    if (f.Hole_Type == HOLE_OVERSIZE) {
        return {large, large};
    }
    return Is_Slot_Along_Force(f.Hole_Type) ? BOLT_HOLE_SIZES{large, round} : BOLT_HOLE_SIZES{round, large};
}

namespace {

/// The bearing terms of every bolt, row by row: the first row takes e1, the first and last bolt of a row e2; a
/// failing bolt ends its row.
void Form_Field_Bearing(const BOLTED_BEARING_CONNECTION& c, BOLTED_LAP_JOINT& joint, bool later_edition,
                        BEARING_CONNECTION_TERMS& t)
{
    for (int row = 0; row < c.Rows; ++row) {
        joint.E1_1 = joint.E1_2 = row == 0 ? c.E1 : 0.0;
        for (int bolt = 0; bolt < c.Bolts_per_Row; ++bolt) {
            const bool outer = bolt == 0 || bolt == c.Bolts_per_Row - 1;
            joint.E2_1 = joint.E2_2 = outer ? c.E2 : 0.0;
            FIELD_BOLT_TERMS& b = t.Bolts.emplace_back();
            b.Row = row;
            b.Bolt = bolt;
            b.Bearing = Bearing_Terms(Bearing_Inputs(joint, LAP_PLATE_1, later_edition));
            if (b.Bearing.F_b_Rd < Negative_Resistance) {
                t.Bolt_Failed = true;
                break;
            }
            t.Bearing_Sum += b.Bearing.F_b_Rd;
        }
    }
}

void Write_Field_Bearing(const BEARING_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    for (const FIELD_BOLT_TERMS& b : t.Bolts) {
        if (b.Bolt == 0 && detail >= DETAIL_INPUTS && t.Rows != 1) {
            Write_OLI_Text(list, "%sSchraubenreihe %d:\n", OLI_Line_Prefix, b.Row + 1);
        }
        if (detail >= DETAIL_LINE && t.Bolts_per_Row != 1) {
            Write_OLI_Text(list, "%sSchraube %d: ", OLI_Line_Prefix, b.Bolt + 1);
            if (detail >= DETAIL_INPUTS) {
                Write_OLI_Text(list, "\n");
            }
        }
        Write_Bearing_Terms(b.Bearing, list, detail);
    }
}

BLOCK_FORM Block_Form(const BOLTED_BEARING_CONNECTION& c, const BEARING_CONNECTION_RULES& rules, const char* shape,
                      bool concentric, double L_nt, double L_nv, double L_gv)
{
    BLOCK_FORM form;
    form.Shape = shape;
    form.Inputs.Concentric = concentric;
    form.Inputs.T = c.Plate.T;
    form.Inputs.L_nt = L_nt;
    form.Inputs.L_nv = L_nv;
    form.Inputs.L_gv = L_gv;
    form.Inputs.F_y = c.Plate.Material.Fy;
    form.Inputs.F_u = c.Plate.Material.Fu;
    form.Inputs.Gamma_M0 = rules.Gamma_M0;
    form.Inputs.Gamma_M2 = c.Gamma_M2;
    form.Inputs.Later_Edition = rules.Later_Edition;
    return form;
}

/// A run of the bolt's row (two bolts or more, the bolt among them) tears out as one block: two shear faces of L_nv
/// (L_gv gross) each at its outer holes, ahead of the row towards the end edge or the holes ahead, and the tension
/// faces between its holes (EN 1993-1-8 3.10.2, the concentric block of Figure 3.8). Each bolt of the run carries its
/// share, the resistance over its m bolts, which is the block of all faces over m (both editions' formulas are linear
/// in the areas). Of the runs, the one whose share is the least is formed; none without bolts of the row.
void Add_Row_Block(std::vector<BLOCK_FORM>& forms, const BOLTED_BEARING_CONNECTION& c,
                   const BEARING_CONNECTION_RULES& rules, double d0_across, const char* shape, double L_nv, double L_gv)
{
    const std::vector<double>& x = c.Row_Offsets;
    const auto own = std::find(x.begin(), x.end(), 0.0);
    if (x.size() < 2 || own == x.end()) {
        return;
    }
    const std::size_t i = std::size_t(own - x.begin());
    BLOCK_FORM least;
    double least_share = std::numeric_limits<double>::max();
    int least_bolts = 0;
    double least_L_nt = 0.0;
    for (std::size_t a = 0; a <= i; ++a) {
        double L_nt = 0.0; // the tension faces between the holes a .. b
        for (std::size_t b = a; b < x.size(); ++b) {
            if (b > a) {
                L_nt += std::max(0.0, x[b] - x[b - 1] - d0_across);
            }
            if (b < i || b == a) {
                continue;
            }
            const double m = double(b - a + 1);
            BLOCK_FORM form = Block_Form(c, rules, shape, true, L_nt / m, 2.0 * L_nv / m, 2.0 * L_gv / m);
            const double share = Block_Tearing_Terms(form.Inputs).V_eff_Rd;
            if (share < least_share) {
                least_share = share;
                least = form;
                least_bolts = int(b - a + 1);
                least_L_nt = L_nt;
            }
        }
    }
    BLOCK_FORM& row = forms.emplace_back(least);
    std::snprintf(row.Faces, sizeof row.Faces,
                  "%d Schrauben: Zugflächen zwischen den Löchern L╬\\nt╬r = %.1lf mm, zwei Schubflächen je "
                  "L╬\\gv╬r = %.1lf mm (netto je L╬\\nv╬r = %.1lf mm), Anteil je Schraube 1/%d",
                  least_bolts, least_L_nt, L_gv, L_nv, least_bolts);
}

/// The blocks that the bolt tears out with a run of its row and the bolts ahead of it (Field_Blocks): each bolt of
/// the block carries its share, the block over its bolts. The one whose share is the least is formed.
void Add_Field_Block(std::vector<BLOCK_FORM>& forms, const BOLTED_BEARING_CONNECTION& c,
                     const BEARING_CONNECTION_RULES& rules)
{
    BLOCK_FORM least;
    double least_share = std::numeric_limits<double>::max();
    const BOLT_FIELD_BLOCK* chosen = nullptr;
    for (const BOLT_FIELD_BLOCK& block : c.Field_Blocks) {
        if (block.Bolts < 2) {
            continue;
        }
        const double m = block.Bolts;
        BLOCK_FORM form = Block_Form(c, rules, "Ausreißen eines Schraubenfelds zum Rand in Kraftrichtung, zentrisch",
                                     true, block.L_nt / m, block.L_nv / m, block.L_gv / m);
        const double share = Block_Tearing_Terms(form.Inputs).V_eff_Rd;
        if (share < least_share) {
            least_share = share;
            least = form;
            chosen = &block;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    BLOCK_FORM& field = forms.emplace_back(least);
    std::snprintf(field.Faces, sizeof field.Faces,
                  "%d Schrauben: Zugflächen zwischen den Löchern L╬\\nt╬r = %.1lf mm, Schubflächen zusammen "
                  "L╬\\gv╬r = %.1lf mm (netto L╬\\nv╬r = %.1lf mm), Anteil je Schraube 1/%d",
                  chosen->Bolts, chosen->L_nt, chosen->L_gv, chosen->L_nv, chosen->Bolts);
}

/// The blocks of one bolt line along the force (a bolt alone is a line of one): its end bolt tears out towards the
/// end edge between two shear faces (a bolt alone also into the hole of a neighbour in its line), the line tears to
/// the side edge with one shear face and a tension face, and the net section across tears. Without a neighbour beside
/// the bolt, or with staggered ones only (P2_Staggered: their holes lie off that straight section, EN 1993-1-1
/// 6.2.2.2), it is the bolt's alone, to both side edges, the far one taken at e2 too (it is at least that far); with
/// bolts of its row (Row_Bolts) the bolt tears its share of the row's section, and the row tears out as one block
/// (Add_Row_Block), also with the bolts ahead of it (Add_Field_Block). A zigzag section through a staggered
/// neighbour (Staggered_Bolts, EN 1993-1-1 6.2.2.2(4)) tears too, each bolt its share. A face of no length leaves its
/// block without resistance: it counts as 0.
std::vector<BLOCK_FORM> Line_Forms(const BOLTED_BEARING_CONNECTION& c, const BEARING_CONNECTION_RULES& rules,
                                   const BOLT_HOLE_SIZES& holes)
{
    const double d0 = holes.Along;         // deducted from the shear faces
    const double d0_across = holes.Across; // deducted from the tension faces
    const int n1 = c.Rows;
    const double L_gv = c.E1 + (n1 - 1) * c.P1;
    const double L_nv = std::max(0.0, L_gv - (n1 - 0.5) * d0);
    std::vector<BLOCK_FORM> forms;
    BLOCK_FORM& plug = forms.emplace_back(
        Block_Form(c, rules, "Ausreißen zum Rand in Kraftrichtung, zentrisch", true, 0.0, 2.0 * L_nv, 2.0 * L_gv));
    std::snprintf(plug.Faces, sizeof plug.Faces,
                  "zwei Schubflächen je L╬\\gv╬r = %.1lf mm (netto je L╬\\nv╬r = %.1lf mm), keine Zugfläche", L_gv,
                  L_nv);
    if (n1 == 1 && c.P1 > Given) {
        // A bolt alone with a neighbour in its line, which may lie ahead: it tears out into that hole (the inner
        // bolt of EN 1993-1-8 Table 3.4).
        const double L_p = std::max(0.0, c.P1 - d0);
        BLOCK_FORM& inner = forms.emplace_back(Block_Form(
            c, rules, "Ausreißen zum Nachbarloch in Kraftrichtung, zentrisch", true, 0.0, 2.0 * L_p, 2.0 * c.P1));
        std::snprintf(inner.Faces, sizeof inner.Faces,
                      "zwei Schubflächen je L╬\\gv╬r = p╬\\1╬r = %.1lf mm (netto je L╬\\nv╬r = p╬\\1╬r-d╬\\0╬r = "
                      "%.1lf mm), keine Zugfläche",
                      c.P1, L_p);
    }
    Add_Row_Block(forms, c, rules, d0_across, "Ausreißen der Schraubenreihe zum Rand in Kraftrichtung, zentrisch", L_nv,
                  L_gv);
    if (n1 == 1 && c.P1 > Given) {
        Add_Row_Block(forms, c, rules, d0_across,
                      "Ausreißen der Schraubenreihe zu den Nachbarlöchern in Kraftrichtung, zentrisch",
                      std::max(0.0, c.P1 - d0), c.P1);
    }
    Add_Field_Block(forms, c, rules);
    if (c.E2 > Given) {
        const double L_t = std::max(0.0, c.E2 - 0.5 * d0_across);
        BLOCK_FORM& side =
            forms.emplace_back(Block_Form(c, rules, "Block zum Seitenrand, exzentrisch", false, L_t, L_nv, L_gv));
        std::snprintf(side.Faces, sizeof side.Faces,
                      "Zugfläche zum Seitenrand L╬\\nt╬r = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm, eine Schubfläche "
                      "L╬\\gv╬r = %.1lf mm (netto L╬\\nv╬r = %.1lf mm)",
                      L_t, L_gv, L_nv);
        if (c.Row_Net_Length > Given) {
            // The bolts of a row tear through one net section (EN 1993-1-8 3.10.2(2)); each takes its share.
            const double L_nt = c.Row_Net_Length / c.Row_Bolts;
            BLOCK_FORM& net = forms.emplace_back(
                Block_Form(c, rules, "Nettoquerschnitt quer zur Kraft, zentrisch", true, L_nt, 0, 0));
            if (c.Row_Bolts > 1) {
                std::snprintf(net.Faces, sizeof net.Faces,
                              "Anteil am Nettoquerschnitt der Reihe von %d Schrauben L╬\\nt╬r = %.1lf mm / %d = %.1lf "
                              "mm, keine Schubfläche",
                              c.Row_Bolts, c.Row_Net_Length, c.Row_Bolts, L_nt);
            } else {
                std::snprintf(net.Faces, sizeof net.Faces,
                              "Zugflächen zu beiden Rändern des Plattenteils L╬\\nt╬r = %.1lf mm, keine Schubfläche",
                              L_nt);
            }
        } else if (c.P2 < Given || c.P2_Staggered != 0) {
            BLOCK_FORM& net = forms.emplace_back(
                Block_Form(c, rules, "Nettoquerschnitt quer zur Kraft, zentrisch", true, 2.0 * L_t, 0, 0));
            std::snprintf(net.Faces, sizeof net.Faces,
                          "Zugflächen zu beiden Seitenrändern L╬\\nt╬r = 2%s(e╬\\2╬r-d╬\\0╬r/2) = %.1lf mm, keine "
                          "Schubfläche",
                          OLI_Times_Sign, 2.0 * L_t);
        }
    }
    if (c.Staggered_Bolts > 0 && c.Staggered_Net_Length > Given) {
        const double L_nt = c.Staggered_Net_Length / c.Staggered_Bolts;
        BLOCK_FORM& zigzag = forms.emplace_back(
            Block_Form(c, rules, "Nettoquerschnitt über versetzte Löcher, zentrisch", true, L_nt, 0, 0));
        std::snprintf(zigzag.Faces, sizeof zigzag.Faces,
                      "Anteil am Nettoquerschnitt durch %d Löcher mit s²/(4p) = %.1lf mm: L╬\\nt╬r = %.1lf mm / %d = "
                      "%.1lf mm, keine Schubfläche",
                      c.Staggered_Bolts, c.Staggered_Term, c.Staggered_Net_Length, c.Staggered_Bolts, L_nt);
    }
    return forms;
}

/// The four blocks of a group of two and more bolts across the force; a block that the geometry does not leave
/// (no length of a face) is named and not formed.
std::vector<BLOCK_FORM> Group_Forms(const BOLTED_BEARING_CONNECTION& c, const BEARING_CONNECTION_RULES& rules,
                                    const BOLT_HOLE_SIZES& holes)
{
    const double d0 = holes.Along;         // deducted from the shear faces
    const double d0_across = holes.Across; // deducted from the tension faces
    const int n1 = c.Rows, n2 = c.Bolts_per_Row;
    const double L_gv = c.E1 + (n1 - 1) * c.P1;
    const double L_nv = c.E1 + (n1 - 1) * (c.P1 - d0) - 0.5 * d0;
    std::vector<BLOCK_FORM> forms;
    auto add = [&](const char* shape, bool concentric, double L_nt, double nv, double gv, bool valid) {
        BLOCK_FORM& form = forms.emplace_back(Block_Form(c, rules, shape, concentric, L_nt, nv, gv));
        form.Valid = valid;
        form.Load_Heading = Group_Block_Heading(concentric);
        if (nv > 0.0) {
            std::snprintf(form.Faces, sizeof form.Faces,
                          "Zugfläche L╬\\nt╬r = %.1lf mm, Schubfläche L╬\\gv╬r = %.1lf mm (netto L╬\\nv╬r = %.1lf mm)",
                          L_nt, gv, nv);
        } else {
            std::snprintf(form.Faces, sizeof form.Faces, "Zugfläche L╬\\nt╬r = %.1lf mm, keine Schubfläche", L_nt);
        }
    };
    if (c.P2 > Given) {
        const double L_nt = (n2 - 1) * (c.P2 - d0_across);
        add("Zug zwischen den äußeren Löchern", true, L_nt, L_nv, L_gv, L_nt > Given && L_gv > Given && L_nv > Given);
    }
    if (c.E2 > Given) {
        const double L_nt = 2.0 * (c.E2 - 0.5 * d0_across);
        add("Zug von den äußeren Löchern zu beiden Seitenrändern", true, L_nt, L_nv, L_gv,
            L_gv > Given && c.E2 - 0.5 * d0_across > 0.005 && L_nv > Given);
        if (c.P2 > Given) {
            const double L_nt3 = (n2 - 1) * c.P2 - n2 * d0_across + c.E2;
            add("Zug zu einem Seitenrand, exzentrisch", false, L_nt3, L_nv, L_gv,
                L_gv > Given && L_nt3 > Given && L_nv > Given);
            const double L_nt4 = 2.0 * c.E2 + (n2 - 1) * c.P2 - n2 * d0_across;
            add("Nettoquerschnitt zu beiden Seitenrändern", true, L_nt4, 0.0, 0.0, L_nt4 > Given);
        }
    }
    return forms;
}

void Write_Block_Form(int number, const BLOCK_FORM& form, std::FILE* list, int detail)
{
    Write_OLI_Text(list, "%sVersagensform %d: %s", OLI_Line_Prefix, number, form.Shape);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "; %s", form.Faces);
    }
    Write_OLI_Text(list, "%s\n", form.Valid ? "" : " (kein Block)");
}

/// The blocks the bolts of the field can tear out and the smallest resistance, 0 when none is formed.
void Form_Block_Tearing(const BOLTED_BEARING_CONNECTION& c, const BEARING_CONNECTION_RULES& rules,
                        const BOLT_HOLE_SIZES& holes, BEARING_CONNECTION_TERMS& t)
{
    t.Block_Checked = true;
    t.Forms = c.Bolts_per_Row == 1 ? Line_Forms(c, rules, holes) : Group_Forms(c, rules, holes);
    double minimum = std::numeric_limits<double>::max();
    bool any = false;
    for (BLOCK_FORM& form : t.Forms) {
        if (!form.Valid) {
            continue;
        }
        form.Terms = Block_Tearing_Terms(form.Inputs);
        if (form.Terms.V_eff_Rd < Negative_Resistance) {
            t.Block_Failed = true;
        }
        minimum = std::min(minimum, form.Terms.V_eff_Rd);
        any = true;
    }
    t.Block_Minimum = any ? minimum : 0.0;
    t.Resistance = t.After_Block = t.Block_Failed ? -1.0 : std::min(t.Resistance, t.Block_Minimum);
}

void Write_Block_Tearing(const BEARING_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (detail < DETAIL_LINE) {
        return;
    }
    int number = 0;
    for (const BLOCK_FORM& form : t.Forms) {
        Write_Block_Form(++number, form, list, detail);
        if (form.Valid) {
            Write_Block_Tearing_Terms(form.Terms, form.Load_Heading, list, detail);
        }
    }
}

/// The bearing resistance limited by a further failure: its heading "Gesamt" from detail 1 on, and the minimum.
void Write_Total(double resistance, const char* including, const char* symbol, std::FILE* list, int detail)
{
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sGesamt\n", Header_Prefix(detail));
        Write_OLI_Text(list, "%sLochleibungstragfähigkeit einschl. %s:  ", OLI_Line_Prefix, including);
    }
    Write_OLI_Text(list, "%s = %.1lf kN\n", symbol, resistance * Kilo);
}

void Write_Block_Sums(const BEARING_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (t.E2 > Given || t.Bolts_per_Row == 1) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        if (detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "Tragfähigkeit aus Blockversagen:  ");
        }
        Write_OLI_Text(list, "min V╬\\eff,Rd╬r = %.1lf kN\n", t.Block_Minimum * Kilo);
    }
    Write_Total(t.After_Block, "Blockversagen", Bearing_Block_Minimum_Symbol, list, detail);
}

/// The connected leg's thickness, mm.
double Leg_Thickness(const BOLTED_BEARING_CONNECTION& c)
{
    return c.Angle_Leg == 2 ? c.Angle.t_fo : c.Angle.t_w;
}

/// The angle branch of the validation; 1 when the angle cannot be checked.
int Validate_Angle(BOLTED_BEARING_CONNECTION& c, BEARING_CONNECTION_FINDINGS& findings)
{
    c.Bolts_per_Row = 1;
    c.Shear_Planes = 1;
    c.P2 = 0.0;
    if (c.Angle.type != PROFILE_ANGLE) {
        findings.Angle_Notes.Add_Line("Winkelprofil: kein L-Profil", VALIDATION_RED_ALARM);
        findings.Angle_Notes.Add_Box(
            "Winkelprofil: Für den einseitig angeschlossenen Winkel ist ein L-Profil zu wählen.");
        return 1;
    }
    findings.Angle_Profile_Checked = true;
    findings.Angle_as_Given = c.Angle;
    const int checked = Check_Profile(&c.Angle, nullptr, 0, "Winkelprofil");
    c.Angle_Leg = std::clamp(c.Angle_Leg, 1, 2);
    c.Plate.T = Leg_Thickness(c);
    Copy_Steel_Material(&c.Angle.steel, &c.Plate.Material);
    return checked != 0 ? 1 : 0;
}

/// N_u,Rd of the angle connected by one leg (EN 1993-1-8 3.10.3) limits the bearing resistance.
void Form_Angle_Leg(const BOLTED_BEARING_CONNECTION& c, const BEARING_CONNECTION_RULES& rules,
                    const BOLT_HOLE_SIZES& holes, BEARING_CONNECTION_TERMS& t)
{
    const double leg = Leg_Thickness(c);
    double A_net = c.Angle.values.A - holes.Across * leg;
    // An unequal angle connected by its shorter leg: the outstanding part of the longer leg does not count.
    if (c.Angle_Leg == 2 && c.Angle.b_o < c.Angle.h) {
        A_net -= (c.Angle.h - c.Angle.b_o) * leg;
    }
    if (A_net <= Given) {
        return;
    }
    t.Angle_Checked = true;
    ANGLE_LEG_INPUTS in;
    in.N = c.Rows;
    in.E1 = c.E1;
    in.P1 = c.P1;
    in.E2 = c.E2;
    in.D0 = std::max(holes.Along, holes.Across); // the block of the leg: the larger size on both faces
    in.T = leg;
    in.A_net = A_net;
    in.F_y = c.Plate.Material.Fy;
    in.F_u = c.Plate.Material.Fu;
    in.Gamma_M2 = c.Gamma_M2;
    in.Block_Tearing = c.Check_Block_Tearing != 0;
    in.Later_Edition = rules.Later_Edition;
    t.Angle = Angle_Leg_Terms(in);
    t.Resistance = t.Angle.N_u_Rd < Negative_Resistance ? -1.0 : std::min(t.Resistance, t.Angle.N_u_Rd);
}

void Write_Angle_Leg(const BEARING_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s%sEinseitig angeschlossener Winkel unter Zugbeanspruchung\n", OLI_Line_Prefix,
                       Header_Prefix(detail));
        Write_OLI_Text(list, "%s╬Soder ein anderes unsymmetrisch angschlossenes Bauteil\n", OLI_Line_Prefix);
        Write_OLI_Text(list, "%sAnschluss mit %d Schraube%s", OLI_Line_Prefix, t.Rows, t.Rows > 1 ? "n" : "");
        Write_OLI_Text(list, "\n");
    }
    Write_Angle_Leg_Terms(t.Angle, list, detail);
    if (t.Angle.N_u_Rd < Negative_Resistance) {
        return;
    }
    Write_Total(t.Resistance, "Winkelanschluss", Bearing_Angle_Minimum_Symbol, list, detail);
}

} // namespace

void Init_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    *connection = BOLTED_BEARING_CONNECTION{};
    Reset_Fastener(&connection->Fastener);
    Reset_Plate(&connection->Plate);
    Init_Profile(&connection->Angle);
}

void Reset_Bearing_Connection_Result(BOLTED_BEARING_CONNECTION* connection)
{
    if (connection != nullptr) {
        connection->Resistance = 0.0;
    }
}

void Refresh_Bearing_Connection_Factors(BOLTED_BEARING_CONNECTION* connection)
{
    if (connection == nullptr || connection->Use_Eurocode_Values == 0) {
        return;
    }
    connection->Gamma_M2 = Get_EN1993_Partial_Factors().Gamma_M2;
}

void Reset_Bearing_Connection_to_Defaults(BOLTED_BEARING_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    Init_Bolted_Bearing_Connection(connection);
    BOLTED_BEARING_CONNECTION& c = *connection;
    Reset_Fastener_to_Defaults(&c.Fastener);
    constexpr double plate_t = 20.0, e1 = 40.0, e2 = 30.0, p1 = 120.0, p2 = 80.0;
    c.Plate.T = plate_t;
    Reset_and_Check_Steel_Material(&c.Plate.Material);
    c.Rows = 2;
    c.Bolts_per_Row = 2;
    c.E1 = e1;
    c.E2 = e2;
    c.P1 = p1;
    c.P2 = p2;
    Set_Default_Profile_L120x10(&c.Angle);
    Refresh_Bearing_Connection_Factors(connection);
}

BEARING_CONNECTION_FINDINGS Find_Bearing_Connection_Errors(BOLTED_BEARING_CONNECTION& c)
{
    BEARING_CONNECTION_FINDINGS findings;
    c.Rows = std::max(c.Rows, 1);
    c.Bolts_per_Row = std::max(c.Bolts_per_Row, 1);
    int error = (c.Rows > 1 && c.P1 < Given) || (c.Bolts_per_Row > 1 && c.P2 < Given) ? 1 : 0;
    // Block tearing (3.10.2) and the angle connected by one leg (3.10.3, Table 3.8) are rules of both editions and
    // stay checked; the deformation limit of bearing is the later edition's option.
    if (EC3_NAD_Version == 0) {
        c.Bearing_Deformation_Limit = 0;
    }
    if (c.Check_Angle == 0) {
        Copy_Steel_Material(&c.Plate.Material, &c.Angle.steel);
    } else if (Validate_Angle(c, findings) != 0) {
        error = 1;
    }
    if (c.Rows > 2) {
        c.Joint_Length = (c.Rows - 1) * c.P1;
    }
    const int fastener = Find_Fastener_Errors(c.Fastener, findings.Notes);
    const int plate =
        Find_Plate_Errors(c.Plate, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Anschlussblech: ", findings.Notes);
    if (fastener != 0 || plate != 0) {
        error = 1;
    }
    if (c.Rows >= 2 || c.Bolts_per_Row == 1) {
        c.Bolt_Label = 0;
    }
    findings.Result = error;
    return findings;
}

void Write_Bearing_Connection_Findings(const BEARING_CONNECTION_FINDINGS& findings, std::FILE* list, int show_messages)
{
    Write_Validation_Notes(findings.Angle_Notes, list, show_messages);
    if (findings.Angle_Profile_Checked && list != nullptr) {
        // The profile check gives its own lines (and none of its boxes: the validation shows them not).
        STEEL_PROFILE angle = findings.Angle_as_Given;
        Check_Profile(&angle, list, 0, "Winkelprofil");
    }
    Write_Validation_Notes(findings.Notes, list, show_messages);
}

int Validate_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int /*unused*/,
                                       int show_messages)
{
    if (connection == nullptr) {
        return 0;
    }
    const BEARING_CONNECTION_FINDINGS findings = Find_Bearing_Connection_Errors(*connection);
    Write_Bearing_Connection_Findings(findings, list, show_messages);
    return findings.Result;
}

BEARING_CONNECTION_TERMS Bearing_Connection_Terms(const BOLTED_BEARING_CONNECTION& c,
                                                  const BEARING_CONNECTION_RULES& rules)
{
    BEARING_CONNECTION_TERMS t;
    t.Rows = c.Rows;
    t.Bolts_per_Row = c.Bolts_per_Row;
    t.Bolt_Label = c.Bolt_Label;
    t.E2 = c.E2;
    PARTIAL_FACTORS factors;
    Reset_Partial_Factors(&factors);
    factors.Gamma_M2 = c.Gamma_M2;
    BOLTED_LAP_JOINT joint;
    Init_Bolted_Lap_Joint(&joint);
    joint.Factors = &factors;
    Copy_Fastener(&c.Fastener, &joint.Fastener);
    Copy_Plate(&c.Plate, &joint.Plate_1);
    Copy_Plate(&c.Plate, &joint.Plate_2);
    joint.Packing_Thickness = c.Packing_Thickness;
    joint.Has_Packing = c.Packing_Thickness > 0.001 ? 1 : 0;
    joint.P1 = c.P1;
    joint.P2 = c.P2;
    joint.Shear_Planes = c.Shear_Planes;
    if (c.Single_Row_Rule != 0 && c.Shear_Planes == 1 && c.Rows == 1 && c.P1 < Given) {
        joint.Options = LAP_SINGLE_LAP_ONE_ROW;
    }
    joint.Bearing_Deformation_Limit = c.Bearing_Deformation_Limit;
    joint.Joint_Length = c.Long_Joint != 0 ? c.Joint_Length : 0.0;
    Form_Field_Bearing(c, joint, rules.Later_Edition, t);
    t.Resistance = t.Bearing_Sum;
    if (t.Bolt_Failed) {
        return t;
    }
    const BOLT_HOLE_SIZES holes = Bolt_Hole_Sizes(c.Fastener);
    if (c.E1 > Given && c.Check_Block_Tearing != 0 && c.Check_Angle == 0) {
        Form_Block_Tearing(c, rules, holes, t);
    }
    // Without an end distance (e1 0: no bolt at the end of the field) neither block tearing nor the angle's
    // N_u,Rd (EN 1993-1-8 3.10.3, which needs e1 of the end bolt) is formed.
    if (c.Check_Angle != 0 && c.E1 > Given) {
        Form_Angle_Leg(c, rules, holes, t);
    }
    return t;
}

void Write_Bearing_Connection_Terms(const BEARING_CONNECTION_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    Write_Field_Bearing(t, list, detail);
    if (t.Bolt_Failed) {
        if (t.Resistance < Zero_Resistance) {
            Write_Connection_Verdict(t.Resistance, list);
        }
        return;
    }
    const int bolts = t.Rows * t.Bolts_per_Row;
    if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, "%s%sF╬\\b,Rd", OLI_Line_Prefix, bolts > 1 ? "▓" : "");
        if (t.Bolt_Label > 0) {
            Write_OLI_Text(list, ",%d", t.Bolt_Label);
        }
        Write_OLI_Text(list, "╬r = %.2lf kN\n", t.Bearing_Sum * Kilo);
    } else if (bolts > 1) {
        Write_OLI_Text(list, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, t.Rows, t.Bolts_per_Row, t.Bearing_Sum * Kilo);
    }
    if (t.Block_Checked) {
        if (detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "%s%sBlockversagen von Schraubengruppen\n", OLI_Line_Prefix, Header_Prefix(detail));
            Write_OLI_Text(list, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n", OLI_Line_Prefix);
        }
        Write_Block_Tearing(t, list, detail);
        Write_Block_Sums(t, list, detail);
    }
    if (t.Angle_Checked) {
        Write_Angle_Leg(t, list, detail);
    }
    Write_Connection_Verdict(t.Resistance, list);
}

int Check_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int detail)
{
    if (connection == nullptr) {
        return 1;
    }
    BEARING_CONNECTION_RULES rules;
    rules.Later_Edition = EC3_NAD_Version != 0;
    // EN 1993-1-8 (2005), 3.10.2(2): the shear face yields with f_y/(√3 γM0), γM0 of the annex (6.1(1) of EN 1993-1-1).
    rules.Gamma_M0 = Get_EN1993_Partial_Factors().Gamma_M0;
    const BEARING_CONNECTION_TERMS terms = Bearing_Connection_Terms(*connection, rules);
    Write_Bearing_Connection_Terms(terms, list, detail);
    connection->Resistance = terms.Resistance;
    if (terms.Bolt_Failed) {
        return 1;
    }
    return terms.Resistance < Zero_Resistance ? 1 : 0;
}

void Copy_Bolted_Bearing_Connection(const BOLTED_BEARING_CONNECTION* source, BOLTED_BEARING_CONNECTION* target)
{
    if (target == nullptr) {
        return;
    }
    Init_Bolted_Bearing_Connection(target);
    if (source == nullptr) {
        return;
    }
    *target = *source;
    Copy_Fastener(&source->Fastener, &target->Fastener);
    Copy_Plate(&source->Plate, &target->Plate);
    Copy_Profile(&source->Angle, &target->Angle);
    target->Resistance = 0.0;
}
