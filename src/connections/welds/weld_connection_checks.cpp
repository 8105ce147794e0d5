// The cross-section and weld checks of one load case of a welded connection.

#include "connections/welds/weld_connection_checks.h"

#include "base/rounding.h"

#include "exchange/family_switches.h"
#include "host/print/list_directives.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/cross_section_check.h"
#include "sections/checks/standard_resistance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// The same limit serves forces and moments, and a value of exactly 0.001 still counts as zero.
constexpr double Zero_Force = 0.001; ///< N, N·mm
constexpr double No_Length = 0.01;   ///< mm
constexpr double Kilo = 0.001;       ///< N to kN
constexpr double Kilo_Metre = 1e-6;  ///< N·mm to kNm
constexpr double Heading_Room = 3.0; ///< cm kept free below a heading
constexpr double Block_Space = 0.3;  ///< cm
constexpr double Check_Tab = 8.0;    ///< cm
constexpr int Tab_Unit_cm = 2;
// The small margin keeps rounding noise just below zero from counting as a failure; the -1 stored
// for a refused check lies well under it.
constexpr double Failure = -0.001; ///< below: a failed check
constexpr std::size_t Damaged_Name_Length = 14;
/// The split flange welds carry this offset on their weld number.
constexpr int Split_Number_Offset = 20;
// Slot 12 takes the second half of slot 0, slot 13 that of slot 3. Both follow the twelve regular
// slots 0 to 11 and must stay below Weld_Slot_Count, or the throat loop in Fill_Slots would not
// reach them.
constexpr int Split_Top_Slot = 12, Split_Bottom_Slot = 13;

double Snap(double U)
{
    return Judged_Utilisation(U);
}

// Does nothing without a list. Space is reserved before the heading is written, so that the
// heading is not left alone at the foot of a page; detail 0 omits the gap below it.
void Write_Check_Heading(std::FILE* list, const char* title, int detail)
{
    if (list == nullptr) {
        return;
    }
    const double tab[] = {Check_Tab};
    Set_OLI_Tabs(Tab_Unit_cm, nullptr, tab, 1);
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, static_cast<float>(Heading_Room));
    Write_OLI_Heading(list, OLI_Heading_Level, "%s", title);
    if (detail >= 1) {
        Add_OLI_Vertical_Space(Block_Space);
    }
}

// Decides whether a case takes the unloaded route, where no section check runs and the
// utilisations in the result stay untouched.
bool All_Forces_Zero(const WELD_CONNECTION_RESULT& r)
{
    for (const double f : {r.N, r.M_y, r.M_z, r.V_y, r.V_z, r.M_x}) {
        if (std::fabs(f) > Zero_Force) {
            return false;
        }
    }
    return true;
}

// Works on a terminated local copy, so the stored name is neither trimmed nor read past its field.
// The length after trimming is the sole criterion; the characters themselves are not examined.
bool Has_Damaged_Name(const WELD_CONNECTION& c)
{
    char name[Profile_Name_Size];
    std::memcpy(name, c.geometry.profile.name, sizeof name);
    name[sizeof name - 1] = '\0';
    Trim_Blanks(name);
    return std::strlen(name) == Damaged_Name_Length;
}

/// The utilisations of a section check that was made.
WELD_SECTION_OUTCOME Checked_Outcome(double U, double U_ct)
{
    WELD_SECTION_OUTCOME o;
    o.U_section = Snap(U);
    o.U_c_t = Snap(U_ct);
    o.Sets_U_c_t = true;
    // Failure is judged by sign, after Snap: a value below -0.001 in either utilisation fails the
    // check. A large positive utilisation does not change Result, so callers must compare
    // U_section and U_c_t with their limit themselves.
    o.Result = o.U_section < Failure || o.U_c_t < Failure ? Section_Check_Failed : Section_Check_Ok;
    return o;
}

/// The line of a check that was not made or a plastic check that was not possible.
void Write_Section_Outcome(const WELD_SECTION_OUTCOME& o, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    // Just two kinds add a line here. A check that was made, or a section that could not be
    // proved, gets no extra text from this function.
    if (o.Kind == WELD_SECTION_NOT_CHECKABLE) {
        Write_OLI_Text(list,
                       o.Grade_Unsupported ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"
                                           : "%sDer Nachweis kann nicht geführt werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    } else if (o.Kind == WELD_SECTION_REPEAT_ELASTIC) {
        Write_OLI_Text(list, "%sDer Querschnitt ist plastisch nicht nachweisbar %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
        if (detail >= 2) {
            Add_OLI_Vertical_Space(Block_Space);
        }
    }
}

void Take_Section_Outcome(const WELD_SECTION_OUTCOME& o, WELD_CONNECTION_RESULT& r)
{
    // A request for an elastic repeat carries no utilisation, so storing it would overwrite the
    // case with the default 0.
    if (o.Kind == WELD_SECTION_REPEAT_ELASTIC) {
        return;
    }
    r.U_section = o.U_section;
    // A refused check has no c/t value of its own; without this condition its default 0 would
    // replace the one in the result.
    if (o.Sets_U_c_t) {
        r.U_c_t = o.U_c_t;
    }
}

/// The check on the thin-walled section by one method for the case's forces, in kN and kNm; its result word.
int Run_General_Check(const WELD_CONNECTION& c, const WELD_CONNECTION_RESULT& r, double gamma, int method, double& U,
                      double& U_ct, std::FILE* list, int detail)
{
    // The general check takes kN and kNm, while the case holds N and N·mm: N = 250000 becomes 250
    // kN, and M_y = 5000000 becomes 5 kNm. Forgetting one factor would shift that force by three
    // or six powers of ten.
    const MEMBER_FORCES forces{
        Kilo * r.N, Kilo_Metre * r.M_y, Kilo_Metre * r.M_z, Kilo * r.V_y, Kilo * r.V_z, Kilo_Metre * r.M_x, 0.0, 0.0};
    CROSS_SECTION_SWITCHES switches;
    switches.gamma_M = gamma;
    switches.check_switch = 1;
    switches.method = method;
    STEEL_PROFILE profile;
    // The connection is const here, so the check is given its own copy of the profile and the
    // connection's profile stays as it is.
    Copy_Profile(&c.geometry.profile, &profile);
    // Zeroed before the run, so that both outputs are defined even if the check ends before it
    // stores a utilisation.
    U = U_ct = 0.0;
    STRESS_CHECK_OUT out;
    out.U_max = &U;
    out.U_ct = &U_ct;
    return Check_Cross_Section_Resistance(&profile, switches, forces, out, list, detail);
}

bool Is_Plastic(int method)
{
    return method != Stress_Method_Elastic;
}

/// One run of the check on the thin-walled section, without text, judged and kept in f.
const WELD_SECTION_OUTCOME& Attempt_General(const WELD_CONNECTION& c, const WELD_CONNECTION_RESULT& r, int method,
                                            WELD_SECTION_FINDINGS& f)
{
    double U = 0.0, U_ct = 0.0;
    const int word = Run_General_Check(c, r, f.Gamma, method, U, U_ct, nullptr, 0);
    // The caller must leave a free place in Attempts, which holds Max_Weld_Section_Attempts
    // entries; the count is raised here. The returned reference points into f and is valid as long
    // as f is.
    WELD_SECTION_ATTEMPT& attempt = f.Attempts[f.Attempt_Count++];
    attempt.Method = method;
    attempt.Outcome = Judge_Weld_Section_Check(word, Is_Plastic(method), U, U_ct, Has_Damaged_Name(c));
    return attempt.Outcome;
}

/// The check on the thin-walled section; a plastic check that cannot be proved is repeated elastically.
void Find_General(const WELD_CONNECTION& c, const WELD_CONNECTION_RESULT& r, int method, WELD_SECTION_FINDINGS& f)
{
    f.Route = WELD_SECTION_GENERAL;
    f.Outcome = Attempt_General(c, r, method, f);
    if (f.Outcome.Kind == WELD_SECTION_REPEAT_ELASTIC) {
        // The second run is elastic, and Judge_Weld_Section_Check never asks for a repeat of an
        // elastic run. So the sequence ends after two attempts, and the final outcome is never
        // WELD_SECTION_REPEAT_ELASTIC.
        f.Outcome = Attempt_General(c, r, Stress_Method_Elastic, f);
    }
}

/// The text of one run of the check on the thin-walled section, made again with the list, and the line on its
/// outcome; a plastic run lists at most the standard detail.
void Write_General_Attempt(const WELD_SECTION_ATTEMPT& attempt, const WELD_SECTION_FINDINGS& f,
                           const WELD_CONNECTION& c, const WELD_CONNECTION_RESULT& r, std::FILE* list, int detail)
{
    double U = 0.0, U_ct = 0.0;
    // The utilisations of this run are discarded; the closing line comes from the stored attempt.
    // With detail 3 a plastic run gets 1, an elastic run 3, while Write_Section_Outcome receives
    // the full 3 in both cases.
    Run_General_Check(c, r, f.Gamma, attempt.Method, U, U_ct, list,
                      Is_Plastic(attempt.Method) ? std::min(detail, 1) : detail);
    Write_Section_Outcome(attempt.Outcome, list, detail);
}

// This one list governs three things: the slots read, the splitting of both outer flange welds and
// the use of a_wfu. A type added here changes all of them.
bool Has_Two_Flanges(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

bool Is_Tee(int type)
{
    return type == PROFILE_TEE || type == PROFILE_HALF_I;
}

/// The slots that the weld line check reads for the profile type.
std::vector<int> Slots_of_Type(int type)
{
    // A type without a case here yields an empty list, so the record keeps the slot values that
    // Init_Weld_Line_Check gave it.
    switch (type) {
    case PROFILE_FLAT:
    case PROFILE_RHS:
        return {0, 1, 2, 3};
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return {0};
    case PROFILE_ANGLE:
        return {0, 1, 2, 6, 8, 9};
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        return {0, 1, 2, 3, 4, 6, 8, 9};
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return {0, 1, 2, 5, 6, 8, 9, 10};
    default:
        if (Has_Two_Flanges(type)) {
            return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        }
        return {};
    }
}

/// The outer flange weld split into two halves for the N/M-conform shear distribution: the slot keeps half its
/// length, the split slot takes the other half. The weld line check halves the split slot's given length itself,
/// so it receives the whole length: each half is halved once.
void Split_Flange_Weld(WELD_LINE_CHECK& rec, int slot, int split_slot)
{
    rec.number[split_slot] = rec.number[slot] + Split_Number_Offset;
    rec.throat[split_slot] = rec.throat[slot];
    // The whole length must be copied before the slot is halved. With number 1 and 200 mm in slot
    // 0, slot 12 receives number 21 and 200 mm, and slot 0 keeps 100 mm.
    rec.length[split_slot] = rec.length[slot];
    rec.length[slot] /= 2.0;
}

bool In(int slot, std::initializer_list<int> slots)
{
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

/// The all-round throat of a slot: the bottom flange, the (top) flange or the web value.
double All_Round_Throat(const WELD_CONNECTION_GEOMETRY& g, int type, int slot)
{
    if (Has_Two_Flanges(type)) {
        // With a_w1 = 5, a_w2 = 6 and a_wfu = 7, slot 3 gets 7, slot 0 gets 6, and slots 2 and 6,
        // being in neither list, get the web value 5. The split slots 12 and 13 follow their
        // parents 0 and 3.
        if (In(slot, {3, 4, 7, 9, 11, Split_Bottom_Slot})) {
            return g.a_wfu;
        }
        return In(slot, {0, 1, 5, 8, 10, Split_Top_Slot}) ? g.a_w2 : g.a_w1;
    }
    switch (type) {
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        // Without the program variant, a_w2 is ignored for these shapes and all their slots take
        // a_w1.
        return Program_Variant_Flag_1 != 0 && In(slot, {0, 1, 3, 4, 8, 9}) ? g.a_w2 : g.a_w1;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return In(slot, {0, 1, 5, 8, 10, Split_Top_Slot}) ? g.a_w2 : g.a_w1;
    case PROFILE_RHS:
        return In(slot, {0, 3}) ? g.a_w2 : g.a_w1;
    case PROFILE_ANGLE:
        return Program_Variant_Flag_1 != 0 && In(slot, {0, 1, 8}) ? g.a_w2 : g.a_w1;
    default:
        return g.a_w1;
    }
}

void Fill_Slots(const WELD_CONNECTION& c, WELD_LINE_CHECK& rec)
{
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    const int type = g.profile.type;
    for (const int slot : Slots_of_Type(type)) {
        rec.number[slot] = g.numbers[slot];
        rec.throat[slot] = g.throats[slot];
        rec.length[slot] = g.lengths[slot];
    }
    // The split must come before the throat loop below, which reads the numbers and lengths of the
    // split slots. Tees have one flange, so just slot 0 is split for them.
    if (g.shear_distribution == SHEAR_N_M_CONFORM && (Has_Two_Flanges(type) || Is_Tee(type))) {
        Split_Flange_Weld(rec, 0, Split_Top_Slot);
        if (Has_Two_Flanges(type)) {
            Split_Flange_Weld(rec, 3, Split_Bottom_Slot);
        }
    }
    // A fully penetrated butt weld is exempt from the all-round throats: it keeps the throats and
    // lengths stored per slot even when all_round is set.
    const bool full_butt = g.weld_kind == CONNECTION_BUTT_WELD && g.full_penetration != 0;
    // Every slot is visited, the split halves included.
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        const bool welded = rec.number[slot] >= 1;
        if (g.all_round != 0 && !full_butt) {
            // An all-round weld drops the stored lengths, the halved ones included; 0 stands for
            // the full edge, as in the connection's own lengths.
            rec.length[slot] = 0.0;
            rec.throat[slot] = welded ? All_Round_Throat(g, type, slot) : 0.0;
        } else if (!welded || rec.length[slot] < No_Length) {
            rec.throat[slot] = 0.0;
        }
    }
}

} // namespace

WELD_SECTION_OUTCOME Judge_Weld_Section_Check(int word, bool plastic, double U, double U_ct, bool damaged_name)
{
    WELD_SECTION_OUTCOME o;
    // The order of the tests matters: the other bits and the utilisations are considered only once
    // the word says that the check was made.
    if ((word & Stress_Word_Checked) == 0) {
        o.Kind = WELD_SECTION_NOT_CHECKABLE;
        o.Grade_Unsupported = (word & Cross_Section_Grade_Unsupported) != 0;
        o.U_section = -1.0;
        o.Result = damaged_name ? Section_Check_Bad_Name : Section_Check_Failed;
    } else if ((word & Stress_Word_Not_Proved) != 0) {
        o.Kind = WELD_SECTION_NOT_PROVED;
        o.U_section = -1.0;
        o.Result = Section_Check_Failed;
    } else if (!plastic || (word & Stress_Word_Plastic_Valid) != 0) {
        // A plastic run needs the valid bit as well; an elastic run is accepted without it.
        o = Checked_Outcome(U, U_ct);
    } else {
        o.Kind = WELD_SECTION_REPEAT_ELASTIC;
    }
    return o;
}

void Fill_Weld_Line_Check_of_Case(const WELD_CONNECTION& c, const WELD_CONNECTION_RESULT& r, WELD_LINE_CHECK& rec)
{
    // Must come first, because the editor branch and Fill_Slots set only part of the record and
    // rely on the initial values for the rest.
    Init_Weld_Line_Check(&rec);
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    rec.gamma_M2 = c.partial_factors.Gamma_M2;
    rec.gamma_M0 = c.partial_factors.Gamma_M0;
    rec.weld_kind = g.weld_kind;
    rec.full_penetration = g.weld_kind != CONNECTION_FILLET_WELD ? g.full_penetration : 0;
    rec.skip_length_check = g.skip_length_check;
    rec.skip_weld_checks = g.skip_thickness_check;
    rec.shear_method = g.shear_distribution;
    rec.all_round = g.all_round;
    rec.no_end_welds = g.short_pieces;
    rec.contact_share = g.contact_share;
    // The meaning is inverted: full_length = 1 in the connection means that the ends are not
    // deducted, hence 0 here.
    rec.ends_reduce_length = g.full_length == 0 ? 1 : 0;
    rec.no_symmetry = 1;
    rec.check_mode = Weld_Check_Full;
    rec.directional_method = c.weld_method;
    Copy_Profile(&g.profile, &rec.profile);
    Copy_Plate(&g.plate, &rec.plate);
    rec.edition = c.standard == WELD_STANDARD_EC3 && c.edition != 0 ? 1 : 0;
    // The filler strength is passed on only under EC3 with a non-zero edition; otherwise the field
    // keeps its initial value, whatever the connection holds.
    if (rec.edition != 0 && g.high_strength_filler != 0) {
        rec.filler_strength = g.f_u_FM;
    }
    rec.N = r.N;
    rec.M_y = r.M_y;
    rec.M_z = r.M_z;
    rec.V_y = r.V_y;
    rec.V_z = r.V_z;
    rec.M_x = r.M_x;
    // An editor section has no slots: one throat, a_w1, goes into slot 0. These lines override the
    // weld kind and method set above, so they must stay after them; a butt weld without full
    // penetration is treated as a fillet weld.
    if (g.profile.kind == PROFILE_EDITOR) {
        rec.opening_angle = 90.0;
        if (g.weld_kind == CONNECTION_BUTT_WELD && g.full_penetration == 0) {
            rec.weld_kind = CONNECTION_FILLET_WELD;
        }
        rec.directional_method = 0;
        rec.throat[0] = g.a_w1;
        return;
    }
    Fill_Slots(c, rec);
}

WELD_SECTION_FINDINGS Find_Weld_Connection_Section(const WELD_CONNECTION& c, const WELD_CONNECTION_RESULT& r)
{
    WELD_SECTION_FINDINGS f;
    if (All_Forces_Zero(r)) {
        return f;
    }
    // Must be set before either check, since both the closed form and the general runs take their
    // factor from f.Gamma.
    f.Gamma = c.standard == WELD_STANDARD_DIN18800 ? c.material_factor : c.partial_factors.Gamma_M0;
    const bool standard_shape =
        c.geometry.profile.kind == PROFILE_PARAMETRIC || c.geometry.profile.kind == PROFILE_LIBRARY;
    // With the family's variant 1 the plastic method of the standard shapes is their closed form first.
    if (c.section_method == 1 && standard_shape && Program_Variant_Flag_1 != 0) {
        f.Closed_Form_Tried = true;
        // The closed formulas of the standard shapes, without text (EN 1993-1-1, 6.2.1 (7) and 6.2.8 to 6.2.10).
        STEEL_PROFILE profile;
        Copy_Profile(&c.geometry.profile, &profile);
        double U = 0.0, U_ct = 0.0;
        // Unlike the general check, this one is given the forces unconverted, in N and N·mm.
        f.Closed_Form_Result =
            Check_Standard_Section_Resistance(&profile, f.Gamma, 0, 0, 1, r.N, r.M_y, r.M_z, r.V_y, r.V_z, r.M_x, 0.0,
                                              0.0, nullptr, &U, &U_ct, nullptr, 0);
        if (f.Closed_Form_Result == Standard_Checked) {
            f.Route = WELD_SECTION_CLOSED_FORM;
            f.Outcome = Checked_Outcome(U, U_ct);
            return f;
        }
        // Only "not applicable" falls through to the general check. Any other result than
        // "checked" is final and marks the section as not proved with U_section = -1.
        if (f.Closed_Form_Result != Standard_Not_Applicable) {
            f.Route = WELD_SECTION_CLOSED_FORM;
            f.Outcome.Kind = WELD_SECTION_NOT_PROVED;
            f.Outcome.U_section = -1.0;
            f.Outcome.Result = Section_Check_Failed;
            return f;
        }
    }
    Find_General(c, r, c.section_method == 1 ? Stress_Method_Extended : Stress_Method_Elastic, f);
    return f;
}

void Write_Weld_Connection_Section(const WELD_SECTION_FINDINGS& f, const WELD_CONNECTION& c,
                                   const WELD_CONNECTION_RESULT& r, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    Write_Check_Heading(list, "Querschnittsnachweis", detail);
    // For an unloaded case or the closed form, the heading is all that is written here.
    if (f.Route != WELD_SECTION_GENERAL) {
        return;
    }
    if (f.Closed_Form_Tried && detail >= 1) {
        Write_OLI_Text(list, "%sNachweis mit TSV:\n", OLI_Line_Prefix);
    }
    for (int k = 0; k < f.Attempt_Count; ++k) {
        Write_General_Attempt(f.Attempts[k], f, c, r, list, detail);
    }
}

int Check_Weld_Connection_Section(const WELD_CONNECTION* connection, WELD_CONNECTION_RESULT* result, std::FILE* list,
                                  int detail)
{
    if (connection == nullptr || result == nullptr) {
        return Section_Check_Failed;
    }
    const WELD_SECTION_FINDINGS f = Find_Weld_Connection_Section(*connection, *result);
    // An unloaded case keeps the utilisations already in its result and returns Section_Check_Ok,
    // the default of an outcome.
    if (f.Route != WELD_SECTION_UNLOADED) {
        Take_Section_Outcome(f.Outcome, *result);
    }
    Write_Weld_Connection_Section(f, *connection, *result, list, detail);
    return f.Outcome.Result;
}

int Find_Weld_Connection_Welds(WELD_CONNECTION& c, WELD_CONNECTION_RESULT& r, const WELD_LINE_REPORT& shown,
                               WELD_CONNECTION_WELDS& welds)
{
    // Clears what an earlier case left, so that the early return below leaves Tested false and the
    // writer prints nothing.
    welds = WELD_CONNECTION_WELDS{};
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    if (g.profile.kind == PROFILE_EDITOR && g.a_w1 < No_Length) {
        return 0;
    }
    welds.Tested = true;
    if (g.all_round != 0) {
        // This must precede the filling of the record, which reads the numbers. It is given the
        // connection's own arrays and the count is stored there, which is why the connection is
        // not const; a negative count becomes 0.
        g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers), 0);
    }
    Fill_Weld_Line_Check_of_Case(c, r, welds.Record);
    // The check works on this copy and stores its results there, so welds.Record remains the input
    // as filled.
    WELD_LINE_CHECK record = welds.Record;
    if (g.profile.kind == PROFILE_EDITOR) {
        welds.Editor = true;
        welds.Editor_Found = Find_Editor_Section_Welds(record); // the record is fresh: no results to clear
        welds.Result = welds.Editor_Found.Result;
        welds.Found.Checked = record;
    } else {
        welds.Result = Find_Weld_Line_Section(record, shown, welds.Found);
    }
    r.U_welds = record.U_max;
    return welds.Result;
}

void Write_Weld_Connection_Welds(const WELD_CONNECTION_WELDS& welds, const WELD_LINE_REPORT& report)
{
    if (!welds.Tested) {
        return;
    }
    Write_Check_Heading(report.list, "Nachweis der Schweißnähte", report.detail);
    if (welds.Editor) {
        Write_Editor_Section_Welds(welds.Found.Checked, welds.Editor_Found, report.list, report.detail, report.inter);
    } else {
        Write_Weld_Line_Section(welds.Found, report);
    }
}

int Check_Weld_Connection_Welds(WELD_CONNECTION* connection, WELD_CONNECTION_RESULT* result, std::FILE* list,
                                int detail, int sketches, int intermediate_results)
{
    if (connection == nullptr || result == nullptr) {
        return 1;
    }
    WELD_CONNECTION& c = *connection;
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    // Nothing is tested for an editor section with a throat under 0.01 mm: the return is 0, no
    // heading appears and U_welds keeps its value. Null arguments return 1 instead.
    if (g.profile.kind == PROFILE_EDITOR && g.a_w1 < No_Length) {
        return 0;
    }
    if (g.profile.kind == PROFILE_EDITOR) {
        // The editor section's check computes and writes in one run.
        Write_Check_Heading(list, "Nachweis der Schweißnähte", detail);
        if (g.all_round != 0) {
            g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers), 0);
        }
        WELD_LINE_CHECK record;
        Fill_Weld_Line_Check_of_Case(c, *result, record);
        const int checked =
            Check_Weld_Line_Section(&record, list, detail, c.print_options.extra_info, sketches, intermediate_results);
        result->U_welds = record.U_max;
        return checked;
    }
    WELD_LINE_REPORT report;
    report.list = list;
    report.detail = detail;
    report.extra = c.print_options.extra_info;
    report.sketches = sketches;
    report.inter = intermediate_results;
    WELD_CONNECTION_WELDS welds;
    // The search comes first because the writer prints from the findings. It receives the same
    // report options, as it keeps what a list with those options will need.
    const int checked = Find_Weld_Connection_Welds(c, *result, report, welds);
    Write_Weld_Connection_Welds(welds, report);
    return checked;
}
