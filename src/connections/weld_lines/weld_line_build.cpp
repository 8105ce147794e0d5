// The weld lines of a profile: throat, length with its reductions, the constructive checks of EN 1993-1-8 4.5.2
// (throat against both plate thicknesses) and 4.5.1 (effective length), the end points, and the sums of the
// section values.

#include "connections/weld_lines/weld_line_layout.h"
#include "connections/welds/weld_check.h"
#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

/// Check_Weld's sides switch: welded from one side, plate 2 measured straight.
constexpr int Weld_One_Side = 1;
constexpr int Weld_Both_Sides = 0;

WELD Make_Check_Weld(const WELD_LINE_CHECK& rec, double a)
{
    WELD weld;
    Reset_Weld(&weld);
    weld.Kind = rec.weld_kind;
    weld.Full_Penetration = rec.full_penetration;
    weld.Opening_Angle = rec.opening_angle;
    weld.Full_Length = rec.ends_reduce_length == 0 ? 1 : 0;
    weld.Throat = a;
    return weld;
}

/// Where the constructive checks are printed: the list when they are shown (print option extra information).
struct CHECK_PRINT
{
    std::FILE* list = nullptr; ///< null: computed only
    int detail = 0;
    int extra = 0;
};

constexpr double Check_Text_Indent_cm = 1.3; ///< the check texts stand beside the weld's label
constexpr int Label_Position_Slot = 8;

CHECK_PRINT Constructive_Print(const WELD_LINE_CHECK& rec, const WELD_LINE_REPORT& report)
{
    CHECK_PRINT print;
    const bool nothing = rec.skip_weld_checks != 0 && rec.skip_length_check != 0 && rec.all_round == 0;
    if (report.list != nullptr && report.extra != 0 && !nothing) {
        print.list = report.list;
        print.detail = report.detail;
        print.extra = report.extra;
    }
    return print;
}

/// The label of a weld as a line of its own in the left margin; the position of the list stays where it was, so
/// that the check texts start beside it.
void Write_Margin_Label(std::FILE* list, const char* label)
{
    End_OLI_Paragraph(list);
    OLI_storeYPosition(list, Label_Position_Slot);
    Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, label);
    End_OLI_Paragraph(list);
    OLI_restoreYPosition(list, Label_Position_Slot);
}

/// Check_Weld for one line; true when it passes. An unmet throat minimum, a condition that the pass must name, is
/// noted in the section whether or not the list shows it.
bool Passes_Weld_Check(const WELD_LINE_CHECK& rec, double a, double t2, int sides, int hollow, LINE_SECTION& s,
                       CONSTRUCTIVE_CHECK& shown)
{
    WELD weld = Make_Check_Weld(rec, a);
    WELD_CHECK_INPUTS inputs = Weld_Check_Inputs(rec.plate.T, t2, sides, hollow);
    inputs.edition = rec.edition;
    const WELD_FINDINGS found = Find_Weld_Errors(weld, inputs);
    if (found.Fillet_Throat && found.Throat.Unmet()) {
        if (!s.conditions_unmet) {
            s.unmet_throat = UNMET_THROAT{a, rec.plate.T, t2, hollow};
        }
        s.conditions_unmet = true;
    }
    shown.weld_checked = true;
    shown.weld = found;
    return !found.Failed();
}

void Add_To_Sums(const WELD_LINE& line, bool line_mode, LINE_SECTION& s)
{
    (void)line_mode;
    s.A_w += line.A;
    s.sum_l += line.l;
    s.y_w += line.A * line.y; // first moments, divided by A_w later
    s.z_w += line.A * line.z;
    s.I_wy += line.A * line.z * line.z + line.I_y0;
    s.I_wz += line.A * line.y * line.y + line.I_z0;
    s.I_wyz += line.A * line.y * line.z + line.I_yz0;
    if (line.area == AREA_Y) {
        s.A_wy += line.A;
    } else if (line.area == AREA_Z) {
        s.A_wz += line.A;
    }
    if (s.a_min <= 0.0 || line.a < s.a_min) {
        s.a_min = line.a;
    }
    if (line.main) {
        ++s.main_count;
    }
}

double Line_Length(const WELD_LINE_CHECK& rec, const SLOT_RULE& r)
{
    if (r.fixed_length) {
        return r.full_length;
    }
    double given = rec.length[r.value_slot];
    if (r.halve_given_length) {
        given /= 2.0;
    }
    if (r.tip) {
        return rec.all_round ? r.full_length : given;
    }
    const bool own = !rec.all_round || r.own_length_all_round;
    return own && rec.length[r.value_slot] > Not_Given_Length ? given : r.full_length;
}

void Place_Points(const SLOT_RULE& r, double l, const LINE_SECTION& s, const STEEL_PROFILE& p, WELD_LINE& line)
{
    double Y = r.Y, Z = r.Z;
    if (r.anchor == ANCHOR_FROM_LINE_END && s.lines[r.ref_slot].present) {
        const WELD_LINE& ref = s.lines[r.ref_slot];
        const WELD_POINT& p0 = ref.points[0];
        const WELD_POINT& p1 = ref.points[1];
        if (r.direction == LINE_ALONG_Z) {
            const double y = r.ref_max_end ? std::max(p0.y, p1.y) : std::min(p0.y, p1.y);
            Y = y + p.values.y_s;
        } else {
            Z = r.ref_max_end ? std::max(p0.Z, p1.Z) : std::min(p0.Z, p1.Z);
        }
    }
    double Y0 = Y, Z0 = Z, Y1 = Y, Z1 = Z;
    const double along0 = r.anchor == ANCHOR_CENTRED ? -l / 2.0 : 0.0;
    const double along1 = r.anchor == ANCHOR_CENTRED ? l / 2.0 : r.sense * l;
    if (r.direction == LINE_ALONG_Y) {
        Y0 += along0;
        Y1 += along1;
    } else {
        Z0 += along0;
        Z1 += along1;
    }
    line.points[0].y = Y0 - p.values.y_s;
    line.points[0].Z = Z0;
    line.points[1].y = Y1 - p.values.y_s;
    line.points[1].Z = Z1;
    line.y = (Y0 + Y1) / 2.0 - p.values.y_s;
    line.z = (Z0 + Z1) / 2.0 - p.values.z_s;
}

/// The flat bar and the rectangular hollow section have one weld on each face of a wall. A fillet weld lies outside
/// the face, and the line on the face is on the safe side; a butt weld lies inside the wall, its throat's centroid a/2
/// within the face, towards the section's centroid (the sections are convex), with its own bending across the throat.
/// On the face the two butt welds of a flat bar 100 × 10 through its thickness gave I_z = 2 · 500 · 5² = 25 000 mm⁴,
/// three times the bar's 8333 mm⁴, and a third of its stress under M_z. The stress points stay on the face.
bool Lies_inside_Member(const WELD_LINE_CHECK& rec)
{
    return rec.weld_kind == WELD_BUTT && rec.check_mode >= 0 &&
           (rec.profile.type == PROFILE_FLAT || rec.profile.type == PROFILE_RHS);
}

void Place_inside_Member(double a, WELD_LINE& line)
{
    double& across = line.direction == LINE_ALONG_Y ? line.z : line.y;
    const double shift = std::min(0.5 * a, std::fabs(across));
    across -= across > 0.0 ? shift : -shift;
    const double own = line.l * a * a * a / 12.0;
    (line.direction == LINE_ALONG_Y ? line.I_y0 : line.I_z0) = own;
}

void Build_Slot(const WELD_LINE_CHECK& rec, const SLOT_RULE& r, const CHECK_PRINT& shown, LINE_SECTION& s)
{
    const bool line_mode = rec.check_mode < 0;
    const double a = rec.all_round ? rec.throat[r.throat_slot] : rec.throat[r.value_slot];
    if (a <= Not_Given_Length || r.excluded || (r.tip && rec.no_end_welds)) {
        return;
    }
    CONSTRUCTIVE_CHECK check;
    std::snprintf(check.label, sizeof check.label, "%s %d: ", line_mode ? "Linie" : "Naht", rec.number[r.slot]);
    double l = Line_Length(rec, r);
    const bool checks = !r.tip && (!rec.all_round || r.checked_all_round);
    const bool length_rules = !r.tip && (!rec.all_round || r.length_rules_all_round);
    // The mirror-image faces of the symmetric case are checked without text.
    const bool shows = shown.list != nullptr && Get_Mirror_Partner(s, r.slot) < 0;
    check.beside = shows && checks && rec.skip_weld_checks == 0;
    bool failed = false;
    if (checks && rec.skip_weld_checks == 0) {
        failed =
            !Passes_Weld_Check(rec, a, r.t2, r.hollow ? Weld_Both_Sides : Weld_One_Side, r.hollow ? 1 : 0, s, check);
    }
    if (!failed && length_rules && rec.weld_kind == WELD_FILLET && rec.ends_reduce_length != 0) {
        l -= r.half_line ? a : 2.0 * a;
    }
    bool too_short = false;
    if (!failed && length_rules && rec.skip_length_check == 0) {
        check.length_checked = true;
        check.length = Effective_Length_Finding(rec.weld_kind, rec.full_penetration, a, l);
        too_short = check.length.Ineffective();
    }
    if (shows) {
        s.constructive.push_back(check);
    }
    if (failed) {
        s.failed = true;
        return;
    }
    if (too_short) {
        return;
    }
    if (l <= Zero_Value) {
        return;
    }
    WELD_LINE& line = s.lines[r.slot];
    line = WELD_LINE{};
    line.present = true;
    line.direction = r.direction;
    line.area = r.area;
    line.tip = r.tip;
    line.main = r.main;
    line.across_is_z = r.across_is_z;
    line.half_line = r.half_line;
    line.a = a;
    line.l = l;
    line.t2 = r.t2;
    line.A = a * l;
    const double own_long = a * l * l * l / 12.0;
    const double own_thin = line_mode ? l * a * a * a / 12.0 : 0.0;
    line.I_z0 = r.direction == LINE_ALONG_Y ? own_long : own_thin;
    line.I_y0 = r.direction == LINE_ALONG_Y ? own_thin : own_long;
    Place_Points(r, l, s, rec.profile, line);
    if (Lies_inside_Member(rec)) {
        Place_inside_Member(a, line);
    }
    Add_To_Sums(line, line_mode, s);
}

/// The section values of a ring weld of throat a round a bar or tube of outer radius r (mm, mm², mm⁴, mm³).
struct RING_VALUES
{
    double A = 0.0;   ///< the throat area
    double A_v = 0.0; ///< the shear area: τ_max = V/A_v where V runs along the ring
    double I = 0.0;   ///< about either axis through the centre
    double W_t = 0.0; ///< torsion modulus at r: τ = M_x/W_t
};

/// A fillet weld lies outside the member: a thin ring at the member's face, A = 2πra, I = πar³, W_t = 2πr²a (Bredt)
/// and τ_max = 2V/A. A butt weld lies inside it, in the annulus from r down to r_i = r − a (a solid disk for the
/// full penetration of a bar, a = r; the tube's own wall for a = t): A = π(r² − r_i²), I = π(r⁴ − r_i⁴)/4, W_t =
/// 2I/r, and τ_max = k V/A with k = 4/3 (r² + r r_i + r_i²)/(r² + r_i²) (4/3 for the disk, 2 for a thin ring). The thin
/// ring at r would count the annulus as lying at r: for a full-penetration weld round a bar Ø 60 mm it gave twice the
/// bar's area and four times its I, half its stress under N and a quarter under M.
RING_VALUES Ring_Values(double r, double a, bool inside)
{
    const double pi = std::numbers::pi;
    RING_VALUES v;
    if (!inside) {
        v.A = 2.0 * pi * r * a;
        v.A_v = pi * r * a;
        v.I = pi * a * r * r * r;
        v.W_t = 2.0 * pi * r * r * a;
        return v;
    }
    const double r_i = std::max(0.0, r - a);
    const double r2 = r * r, ri2 = r_i * r_i;
    v.A = pi * (r2 - ri2);
    v.I = pi * (r2 * r2 - ri2 * ri2) / 4.0;
    v.W_t = 2.0 * v.I / r;
    const double k = 4.0 / 3.0 * (r2 + r * r_i + ri2) / (r2 + ri2);
    v.A_v = v.A / k;
    return v;
}

/// The circular weld of a round bar (type 2) or a tube (type 9): section values in closed form, end points at the
/// extremes of the resultant moment (0, 1) and of the resultant shear (2, 3), all on the member's face.
void Build_Ring(const WELD_LINE_CHECK& rec, const LINE_FORCES& f, const CHECK_PRINT& print, LINE_SECTION& s)
{
    const STEEL_PROFILE& p = rec.profile;
    const bool tube = p.type == PROFILE_CHS;
    const double a = rec.throat[0];
    if (a <= Not_Given_Length) {
        return;
    }
    if (rec.skip_weld_checks == 0) {
        CONSTRUCTIVE_CHECK check;
        std::snprintf(check.label, sizeof check.label, "%s", rec.check_mode < 0 ? "Linie 1: " : "Naht 1: ");
        const bool passes = Passes_Weld_Check(rec, a, tube ? p.t_w : p.h, Weld_Both_Sides, tube ? 1 : 0, s, check);
        if (print.list != nullptr) {
            s.constructive.push_back(check);
        }
        if (!passes) {
            s.failed = true;
            return;
        }
    }
    const double r = p.h / 2.0;
    const double pi = std::numbers::pi;
    WELD_LINE& line = s.lines[0];
    line = WELD_LINE{};
    line.present = true;
    line.direction = LINE_RING;
    line.across_is_z = false;
    line.a = a;
    line.l = 2.0 * pi * r;
    // The member joined is the tube's wall or the bar itself: its strength is that of its own thickness (EN 1993-1-8,
    // 4.5.3.2(6) with EN 1993-1-1 Table 3.1), and a partial butt weld reaches through the bar at a = d/2.
    line.t2 = tube ? p.t_w : p.h;
    const RING_VALUES ring = Ring_Values(r, a, rec.weld_kind == WELD_BUTT);
    line.A = ring.A;
    line.I_y0 = line.I_z0 = ring.I;
    s.A_w = line.A;
    s.A_wy = s.A_wz = ring.A_v;
    s.I_wy = s.I_wz = ring.I;
    s.W_wt = ring.W_t;
    s.sum_l = line.l;
    s.a_min = a;
    const double z_s = p.values.z_s;
    for (WELD_POINT& pt : line.points) {
        pt = WELD_POINT{};
    }
    for (int i = 0; i < 4; ++i) {
        line.points[i].y = 0.0;
        line.points[i].Z = z_s;
    }
    const double M = std::hypot(f.M_y, f.M_z);
    if (M > Zero_Value) {
        line.points[0].y = -(f.M_z / M) * r;
        line.points[0].Z = z_s + (f.M_y / M) * r;
        line.points[1].y = -line.points[0].y;
        line.points[1].Z = 2.0 * z_s - line.points[0].Z;
    }
    const double V = std::hypot(f.V_y, f.V_z);
    if (V > Zero_Value) {
        line.points[2].y = (f.V_z / V) * r;
        line.points[2].Z = z_s - (f.V_y / V) * r;
        line.points[3].y = -line.points[2].y;
        line.points[3].Z = 2.0 * z_s - line.points[2].Z;
    }
}

} // namespace

void Build_Weld_Lines(const WELD_LINE_CHECK& rec, const LINE_FORCES& forces, const WELD_LINE_REPORT& report,
                      LINE_SECTION& section)
{
    const CHECK_PRINT print = Constructive_Print(rec, report);
    if (Is_Round_Weld_Type(rec.profile.type)) {
        Build_Ring(rec, forces, print, section);
    } else {
        for (const SLOT_RULE& rule : Get_Slot_Rules(rec)) {
            Build_Slot(rec, rule, print, section);
        }
    }
    // The first moments become the centroid in Complete_Section_Values.
}

void Write_Constructive_Checks(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    const CHECK_PRINT print = Constructive_Print(rec, report);
    const bool heading = print.list != nullptr && print.detail >= 1 &&
                         !(rec.skip_weld_checks != 0 && (rec.all_round != 0 || rec.skip_length_check != 0));
    if (heading) {
        Write_OLI_Text(print.list, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", OLI_Line_Prefix);
    }
    for (const CONSTRUCTIVE_CHECK& check : s.constructive) {
        const double indent = Get_OLI_Left_Indent();
        if (check.beside) {
            Write_Margin_Label(print.list, check.label);
            Set_OLI_Left_Indent(indent + Check_Text_Indent_cm);
        }
        const char* label = check.beside ? "" : check.label;
        if (check.weld_checked) {
            Write_Weld_Findings(check.weld, print.list, 0, label, print.extra);
        }
        if (check.length_checked && print.detail >= 1) {
            Write_Effective_Length_Finding(check.length, print.list, label, print.extra);
        }
        if (check.beside) {
            Set_OLI_Left_Indent(indent);
        }
    }
    if (s.failed && report.list != nullptr) {
        Add_OLI_Vertical_Space(0.3);
    }
}
