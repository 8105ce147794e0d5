// Entry of the weld check of a member section as a line cross-section: builds the lines, the section values, the
// distribution, the stresses and the point checks, and reports the failures that the caller must see.

#include "connections/weld_lines/weld_line_check.h"

#include "connections/weld_lines/editor_section_welds.h"
#include "connections/weld_lines/weld_line_layout.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <vector>

namespace {

bool Is_I_Family(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

/// I types loaded in their plane of symmetry with pairwise equal welds: M_z, V_y and M_x vanish exactly.
bool Is_Symmetric_Case(const WELD_LINE_CHECK& rec, const LINE_FORCES& f)
{
    constexpr double Tolerance = 0.01;
    if (!Is_I_Family(rec.profile.type) || rec.no_symmetry != 0 || rec.shear_method == SHEAR_N_M_CONFORM ||
        std::fabs(f.M_z) >= Tolerance || std::fabs(f.V_y) >= Tolerance || std::fabs(f.M_x) >= Tolerance) {
        return false;
    }
    constexpr int pairs[][2] = {{1, 5}, {2, 6}, {4, 7}};
    for (const auto& p : pairs) {
        if (std::fabs(rec.throat[p[0]] - rec.throat[p[1]]) >= Tolerance ||
            std::fabs(rec.length[p[0]] - rec.length[p[1]]) >= Tolerance) {
            return false;
        }
    }
    return true;
}

void Clear_Results(WELD_LINE_CHECK& rec)
{
    WELD_LINE_CHECK cleared;
    rec.U_max = 0.0;
    rec.conditions_unmet = 0;
    rec.unmet_throat = UNMET_THROAT{};
    rec.gov_sigma_perp = rec.gov_tau_perp = rec.gov_tau_par = 0.0;
    rec.gov_sigma_1 = rec.gov_f_1wd = rec.gov_sigma_2 = rec.gov_f_2wd = 0.0;
    rec.gov_sigma_wx = rec.gov_tau_wy = rec.gov_tau_wz = 0.0;
    rec.gov_F_wEd = rec.gov_F_wRd = 0.0;
    rec.gov_plate_t = rec.gov_plate_f_y = 0.0;
    for (int i = 0; i < Weld_Slot_Count; ++i) {
        rec.U_slot[i] = cleared.U_slot[i];
        rec.slot_max_sigma_wx[i] = rec.slot_min_sigma_wx[i] = 0.0;
        rec.slot_max_tau_wy[i] = rec.slot_max_tau_wz[i] = 0.0;
    }
}

/// kN and kNm from N and N·mm.
LINE_FORCES Get_Forces(const WELD_LINE_CHECK& rec)
{
    LINE_FORCES f;
    f.N = rec.N * 0.001;
    f.M_y = rec.M_y * 1e-6;
    f.M_z = rec.M_z * 1e-6;
    f.V_y = rec.V_y * 0.001;
    f.V_z = rec.V_z * 0.001;
    f.M_x = rec.M_x * 1e-6;
    return f;
}

/// The moments about the centroid of the line cross-section: N acts at (-y_w, -z_w) from it, so
/// M_w,y = M_y - N·z_w and, with sigma = -M_z·y/I_z, M_w,z = M_z + N·y_w [kNm; levers mm·0.001].
void Move_Moments(const LINE_SECTION& s, LINE_FORCES& f)
{
    f.M_wy = f.M_y;
    f.M_wz = f.M_z;
    if (std::fabs(s.z_w) >= Zero_Value) {
        f.M_wy = f.M_y - f.N * s.z_w * 0.001;
    }
    if (std::fabs(s.y_w) >= Zero_Value) {
        f.M_wz = f.M_z + f.N * s.y_w * 0.001;
    }
}

int Fail(WELD_LINE_CHECK& rec)
{
    rec.U_max = -1.0;
    return 1;
}

/// Shear that the conventional distribution cannot place: V_y without horizontal welds, V_z without vertical ones.
/// A shear force of at most 0.001 kN clears its area, so that no shear stress is assigned. 1 when V cannot be placed.
int Place_Conventional_Shear(const LINE_FORCES& f, LINE_SECTION& s)
{
    s.V_y_unplaced = std::fabs(f.V_y) >= Zero_Value && s.A_wy < Zero_Value;
    s.V_z_unplaced = std::fabs(f.V_z) >= Zero_Value && s.A_wz < Zero_Value;
    if (std::fabs(f.V_y) <= Zero_Value) {
        s.A_wy = 0.0;
    }
    if (std::fabs(f.V_z) <= Zero_Value) {
        s.A_wz = 0.0;
    }
    return s.V_y_unplaced || s.V_z_unplaced ? 1 : 0;
}

/// The round bar, the tube, the flat bar and the rectangular hollow section add the torsion of their weld ring to
/// the point stresses themselves, with its sense of rotation.
bool Ring_Adds_Torsion(int type)
{
    return type == PROFILE_ROUND_BAR || type == PROFILE_CHS || type == PROFILE_FLAT || type == PROFILE_RHS;
}

/// M_x on every other weld pattern. A ring round the section (W_w,t from Bredt) gives each weld the shear
/// τ_w,T = M_x / W_w,t; welds that do not close round it are open thin strips in St Venant torsion,
/// I_w,t = Σ l·a³/3 and τ_w,T = M_x·a / I_w,t at the faces of each throat. The check adds τ_w,T to the shear along
/// the weld where it is largest. Welds that take no torsion at all fail the check: M_x is never left out.
void Take_Torsion(const WELD_LINE_CHECK& rec, LINE_SECTION& s, const LINE_FORCES& f)
{
    if (std::fabs(f.M_x) < Zero_Value) {
        s.W_wt = 0.0;
        return;
    }
    if (s.W_wt > Zero_Value) {
        if (!Ring_Adds_Torsion(rec.profile.type)) {
            for (WELD_LINE& line : s.lines) {
                line.tau_T = line.present ? std::fabs(1e6 * f.M_x / s.W_wt) : 0.0;
            }
        }
        return;
    }
    double I_t = 0.0;
    for (const WELD_LINE& line : s.lines) {
        if (line.present) {
            I_t += line.l * line.a * line.a * line.a / 3.0;
        }
    }
    if (I_t < Zero_Value) {
        s.torsion_dropped = true;
        return;
    }
    s.I_wt = I_t;
    for (WELD_LINE& line : s.lines) {
        line.tau_T = line.present ? std::fabs(1e6 * f.M_x) * line.a / I_t : 0.0;
    }
}

} // namespace

int Build_Line_Section_Stresses(WELD_LINE_CHECK& rec, const WELD_LINE_REPORT& report, LINE_SECTION& s)
{
    LINE_FORCES f = Get_Forces(rec);
    s.symmetric = Is_Symmetric_Case(rec, f);
    if (s.symmetric) {
        f.M_z = f.V_y = f.M_x = 0.0;
    }
    Build_Weld_Lines(rec, f, report, s);
    rec.conditions_unmet = s.conditions_unmet ? 1 : 0;
    rec.unmet_throat = s.unmet_throat;
    if (s.failed) {
        s.stop = LINE_SECTION_CONSTRUCTIVE;
        return Fail(rec);
    }
    Complete_Section_Values(rec, s);
    if (s.symmetric) {
        s.A_wy = 0.0;
    }
    if (s.A_wz < Zero_Value && s.A_w < Zero_Value && s.W_wt < Zero_Value && s.I_wy < Zero_Value &&
        s.I_wz < Zero_Value && s.A_wy < Zero_Value) {
        s.stop = LINE_SECTION_NO_WELD;
        return Line_Section_Empty;
    }
    s.A_wy_formed = s.A_wy;
    s.A_wz_formed = s.A_wz;
    s.M_x_given = f.M_x;
    Take_Torsion(rec, s, f);
    Move_Moments(s, f);
    s.forces = f;
    s.tau_T = s.W_wt > Zero_Value ? 1e6 * f.M_x / s.W_wt : 0.0;
    if (s.torsion_dropped) {
        s.stop = LINE_SECTION_TORSION;
        return Fail(rec); // an acting M_x that no weld takes is never left unchecked
    }
    if (Distribute_Line_Forces(rec, f, s) != 0) {
        s.stop = LINE_SECTION_UNBALANCED;
        return Fail(rec);
    }
    // The ring weld of a round bar or a tube is not distributed line by line: whatever distribution is chosen, it
    // takes the ring's shear, V / A_w,y at the points where V runs along it (A_w,y = A_w,z = π r a of a fillet weld,
    // 2 V / A_w; Ring_Values gives those of a butt weld's annulus).
    if (rec.shear_method == SHEAR_CONVENTIONAL || Is_Round_Weld_Type(rec.profile.type)) {
        if (Place_Conventional_Shear(f, s) != 0) {
            s.stop = LINE_SECTION_SHEAR_UNPLACED;
            return Fail(rec);
        }
    } else {
        s.A_wy = s.A_wz = 0.0;
    }
    Compute_Point_Stresses(rec, f, s);
    return 0;
}

namespace {

void Write_Failure(std::FILE* list, const char* text)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%s, %s\n", OLI_Line_Prefix, text, Get_Not_Ok_Mark());
    }
}

} // namespace

void Write_Line_Section_Stage(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    if (s.stop == LINE_SECTION_CONSTRUCTIVE || s.stop == LINE_SECTION_NO_WELD) {
        return;
    }
    if (Is_Round_Weld_Type(rec.profile.type) && s.lines[0].points[Ring_Peak_Point].Z > -Zero_Value) {
        // The picture and the weld list show the ring's points where the moment and the shear peak; the point the
        // peak search adds is named with the stresses.
        LINE_SECTION formed = s;
        formed.lines[0].points[Ring_Peak_Point] = WELD_POINT{};
        Write_Weld_List_and_Design_Values(rec, formed, report, s.M_x_given);
    } else {
        Write_Weld_List_and_Design_Values(rec, s, report, s.M_x_given);
    }
    std::FILE* list = report.list;
    if (s.stop == LINE_SECTION_UNBALANCED) {
        Write_Failure(list, "Normalkraft/Momente können nicht aufgenommen werden");
    }
    if (s.V_y_unplaced) {
        Write_Failure(list,
                      "Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden");
    }
    if (s.V_z_unplaced) {
        Write_Failure(list,
                      "Querkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden");
    }
}

namespace {

/// The space that ends the report of the weld line check.
void End_Report(const WELD_LINE_CHECK& rec, const WELD_LINE_REPORT& report)
{
    if (report.list == nullptr) {
        return;
    }
    constexpr double Space_cm = 0.3;
    if (rec.check_mode < 0) {
        Add_OLI_Vertical_Space(report.detail >= 1 && report.extra != 0 ? Space_cm : -Space_cm);
    }
    if (report.detail >= 1) {
        Add_OLI_Vertical_Space(Space_cm);
    }
    End_OLI_Paragraph(report.list);
}

/// The report of a check as found; calculates nothing.
void Write_Weld_Line_Report(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, int built,
                            const std::vector<WELD_POINT_CHECK>& kept, const WELD_LINE_REPORT& report)
{
    Write_Constructive_Checks(rec, s, report);
    Write_Line_Section_Stage(rec, s, report);
    if (built == Line_Section_Empty) {
        return;
    }
    Write_Line_Section_Values(rec, s, report.list, report.detail);
    if (built != 0) {
        return;
    }
    Write_Line_Stress_Tables(rec, s, report);
    if (rec.check_mode < Weld_Check_Full) {
        End_Report(rec, report);
        return;
    }
    Write_Weld_Check_Heading(rec, s, report);
    Write_Weld_Point_Checks(rec, s, kept, report);
    Clear_OLI_Tabs();
    Write_Weld_Line_Result(rec, s, report.list, report.detail);
    End_Report(rec, report);
}

/// The line cross-section, its stresses and every point's weld check; keeps what the report will show.
int Find_Line_Section(WELD_LINE_CHECK& rec, const WELD_LINE_REPORT& shown, WELD_LINE_FINDINGS& found)
{
    LINE_SECTION& s = found.Section;
    found.Built = Build_Line_Section_Stresses(rec, shown, s);
    int result = found.Built == 0 ? 0 : 1;
    if (found.Built == Line_Section_Empty) {
        Fail(rec); // no weld line at all: nothing carries the forces
    } else if (found.Built == 0) {
        if (rec.check_mode < 0) {
            Store_Slot_Extremes(rec, s);
        }
        Add_Ring_Peak_Point(rec, s);
        if (rec.check_mode >= Weld_Check_Full) {
            result = Check_Weld_Points(rec, s, shown.Printing() ? &found.Kept : nullptr);
        }
    }
    return result;
}

} // namespace

int Find_Weld_Line_Section(WELD_LINE_CHECK& rec, const WELD_LINE_REPORT& shown, WELD_LINE_FINDINGS& found)
{
    found = WELD_LINE_FINDINGS{};
    Clear_Results(rec);
    if (rec.contact_share > Max_Contact_Share) {
        rec.contact_share = Max_Contact_Share;
    }
    const int kept_no_end_welds = rec.no_end_welds;
    const int kept_skip_checks = rec.skip_weld_checks;
    if (rec.weld_kind == WELD_BUTT && rec.full_penetration != 0) {
        rec.no_end_welds = 1;
        rec.skip_weld_checks = 1;
    }
    found.Result = Find_Line_Section(rec, shown, found);
    // The report reads the record as the check left it, before the switches of a successful check are restored.
    found.Checked = rec;
    if (found.Result == 0) {
        rec.no_end_welds = kept_no_end_welds;
        rec.skip_weld_checks = kept_skip_checks;
    }
    return found.Result;
}

void Write_Weld_Line_Section(const WELD_LINE_FINDINGS& found, const WELD_LINE_REPORT& report)
{
    Write_Weld_Line_Report(found.Checked, found.Section, found.Built, found.Kept, report);
}

int Init_Weld_Line_Check(WELD_LINE_CHECK* record)
{
    if (record != nullptr) {
        *record = WELD_LINE_CHECK{};
        Init_Profile(&record->profile);
        Reset_Plate(&record->plate);
    }
    return 0;
}

int Check_Weld_Line_Section(WELD_LINE_CHECK* record, std::FILE* list, int detail, int extra_info, int sketches,
                            int intermediate_results)
{
    if (record == nullptr) {
        return 1;
    }
    WELD_LINE_CHECK& rec = *record;
    Clear_Results(rec);
    if (rec.contact_share > Max_Contact_Share) {
        rec.contact_share = Max_Contact_Share;
    }
    if (rec.profile.kind == PROFILE_EDITOR) {
        return Check_Editor_Section_Welds(record, list, detail, intermediate_results);
    }
    WELD_LINE_REPORT report;
    report.list = list;
    report.detail = detail;
    report.extra = extra_info;
    report.sketches = sketches;
    report.inter = intermediate_results;
    WELD_LINE_FINDINGS found;
    const int result = Find_Weld_Line_Section(rec, report, found);
    Write_Weld_Line_Section(found, report);
    return result;
}
