// The column of a joint: stiffeners cut to the clear web height, minimum weld throats, and the supplementary web
// plate fitted between the root radii or over the clear web height (EN 1993-1-8 6.2.6.1).

#include "connections/joint/joint_member_checks.h"

#include "connections/joint/joint_detailing_checks.h"
#include "connections/joint/joint_geometry_functions.h"
#include "connections/joint/joint_record.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/plate_classification.h"
#include "sections/profiles/profile_check.h"

#include <algorithm>

namespace {

// Corrects the stiffeners, diagonals, welds and web plates of a member to what its profile allows,
// and then checks them. Check_Joint_Column checks the profile, wraps the column block in a
// STIFFENED_MEMBER and passes it to Check_Member_Stiffeners and then Check_Member_Web_Plate; the
// stiffener check also serves beams through the Beam flag. The corrections change the member
// itself and depend on the global Program_Variant_Level and, for web plates, EC3_NAD_Version.
// Results are joined with |=, so a later pass cannot hide an earlier failure.
constexpr double Length_Given = 0.1;
constexpr double Tolerance = 0.001;
/// The smallest effective fillet weld throat (EN 1993-1-8 4.5.2 (2)), mm; below Weld_Given a weld is not given.
constexpr double Min_Throat = 3.0;
constexpr double Weld_Given = 0.01;
constexpr int Plate_Thickness_and_Steel = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
constexpr int Plate_Thickness_Width = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH;
// The dimension check of the web plate gets its detail flag only above this level: detail 1 passes
// false, detail 2 true.
constexpr int Detail_with_Plate_Lines = 1;

bool Is_I_Shaped(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

/// Raises a throat between "given" and 3 mm to 3 mm with a note; true when raised.
bool Raise_Throat(double& a, const char* symbol, const char* label, std::FILE* out)
{
    // Both ends are left alone: 0.01 counts as no weld and 3.0 is already enough, while 2.0
    // becomes 3.0. The raise happens even without a list; only the note needs one.
    if (a <= Weld_Given || a >= Min_Throat) {
        return false;
    }
    a = Min_Throat;
    if (out != nullptr) {
        Write_OLI_Text(out, "%s%swirksame Nahtdicke a╬\\%s╬r < %.1lf mm, wird auf a╬\\%s╬r = %.1lf mm gesetzt.\n",
                       OLI_Line_Prefix, label, symbol, Min_Throat, symbol, Min_Throat);
    }
    return true;
}

void Settle_Stiffener_Weld(double& a, double t, const char* symbol, const char* label, std::FILE* out)
{
    // A raised throat is not capped again, so a = 2.5 with t = 2 ends at 3. Above level 1, a = 12
    // with t = 10 is cut to 10; at level 1 or below it stays 12.
    if (!Raise_Throat(a, symbol, label, out) && Program_Variant_Level > 1) {
        a = std::min(a, t);
    }
}

/// Fits width and length of the stored web plate: cleared where the check derives them, fitted to the straight
/// web d.
void Fit_Web_Plate(STIFFENED_MEMBER& m, const STEEL_PLATE& copy, int& weld_from_thickness, std::FILE* out)
{
    const STEEL_PROFILE& p = m.Profile;
    STEEL_PLATE& plate = m.Web_Plate;
    const bool stiffened = m.Stiffener_Count > 0;
    double& a_s = m.Web_Plate_Weld;
    if (Program_Variant_Level <= 1) {
        plate.B = 0.0;
        // With no plate thickness entered, copy.T holds the web thickness of the profile put there
        // by the caller, and the weld takes that value. A weld of zero stays zero.
        if (weld_from_thickness && a_s > Tolerance && plate.T < Length_Given) {
            a_s = copy.T;
        }
        Raise_Throat(a_s, "s", "Stegblech: ", out);
        plate.B = 0.0;
        if (stiffened) {
            plate.L = 0.0;
        }
        return;
    }
    // The cap comes before the raise, so the 3 mm minimum has the last word: a = 5 on a 2.5 mm
    // plate drops to 2.5 and then rises to 3.
    a_s = std::min(a_s, copy.T);
    Raise_Throat(a_s, "s", "Stegblech: ", out);
    // Reaches the caller's own parameter, which goes on to Check_Web_Plate_Dimensions.
    weld_from_thickness = 1;
    if (EC3_NAD_Version == 0) {
        plate.B = 0.0;
        if (stiffened) {
            plate.L = 0.0;
        }
        return;
    }
    const double d = p.values.d_w;
    const double h_w = p.h - p.t_fo - p.t_fu;
    // With d = 208 and h_w = 262, an entered width of 230 becomes 208, or 262 in two plates when
    // the stiffeners run over the full height.
    if (plate.B > d + Tolerance) {
        if (!stiffened) {
            plate.B = d;
        } else if (!m.Full_Height) {
            plate.B = d;
            plate.L = 0.0;
        } else {
            // A plate over the full clear height is split at the stiffeners into two plates.
            m.Single_Web_Plate = 0;
            m.Web_Plate_Count = 2;
            plate.B = h_w;
            plate.L = 0.0;
        }
    } else if (plate.B > Tolerance && plate.B < d) {
        plate.B = d;
        if (stiffened) {
            plate.L = 0.0;
        }
    }
}

STIFFENED_MEMBER Column_Member(JOINT_COLUMN_BLOCK& c)
{
    // The values are matched by position, so their order must follow the fields of
    // STIFFENED_MEMBER. The diagonal type goes in as a pointer into the column block, which must
    // outlive the member.
    return STIFFENED_MEMBER{c.Column_Profile,
                            c.Column_Stiffener_Count,
                            c.Column_Stiffener,
                            c.Column_Diagonal_Stiffener,
                            c.Column_Stiffener_Cutout,
                            c.Column_Stiffener_Weld_Flange,
                            c.Column_Stiffener_Weld_Web,
                            c.Column_Diagonal_Weld_Flange,
                            c.Column_Diagonal_Weld_Web,
                            &c.Column_Diagonal_Type,
                            c.Column_Stiffener_Full_Height,
                            c.Column_Web_Plate_Count,
                            c.Column_Web_Plate,
                            c.Column_Web_Plate_Weld,
                            c.Single_Web_Plate,
                            false};
}

} // namespace

int Check_Member_Stiffeners(STIFFENED_MEMBER& m, std::FILE* out, int show)
{
    const STEEL_PROFILE& p = m.Profile;
    const double h_w = p.h - p.t_fo - p.t_fu;
    const double cut = m.Cutout;
    STEEL_PLATE& st = m.Stiffener;
    // A length not entered stands for a stiffener over the full height.
    if (st.L <= Length_Given) {
        m.Full_Height = 1;
    } else {
        // A length within one cutout of the clear height, or beyond it, becomes the full height:
        // with h_w = 262 and a cutout of 15, 250 turns into 262 while 240 stays.
        if (st.L > h_w + Tolerance - cut) {
            st.L = h_w;
        }
        // Shorter than its two corner cutouts, the length is cleared; a column stiffener then
        // counts as full height, a beam stiffener does not.
        if (st.L < 2.0 * cut) {
            st.L = 0.0;
            m.Full_Height = m.Beam ? 0 : 1;
        } else {
            m.Full_Height = st.L > h_w - Length_Given ? 1 : 0;
        }
    }
    const double outstand = Calc_Outstand_Width(&p);
    if (st.B > Length_Given) {
        // The same rule across the flange: with an outstand of 140 and a cutout of 15, a width of
        // 130 or of 160 becomes 140, and one of 20 is cleared.
        if (outstand < st.B + Tolerance - cut) {
            st.B = outstand;
        }
        if (st.B < 2.0 * cut) {
            st.B = 0.0;
        }
    }
    const char* label = m.Beam ? "Trägerrippe: " : "Stegsteifen: ";
    int failed = Check_Plate(&st, out, show, Plate_Thickness_and_Steel, label);
    Settle_Stiffener_Weld(m.Weld_Flange, st.T, "st,f", label, out);
    Settle_Stiffener_Weld(m.Weld_Web, st.T, "st,w", label, out);
    // Only a count of exactly 2 goes on to the diagonal.
    if (m.Stiffener_Count != 2) {
        return failed;
    }
    STEEL_PLATE& dg = m.Diagonal;
    // The diagonal takes the steel of the stiffeners, which must happen before its own plate check
    // below.
    Copy_Steel_Material(&st.Material, &dg.Material);
    // The diagonal is only ever narrowed, without the cutout allowance used for the stiffeners.
    if (dg.B > Length_Given && dg.B > outstand) {
        dg.B = outstand;
        if (show) {
            PrintMessage("%s", m.Beam ? "Träger: Breite der Diagonalsteife geändert\n"
                                      : "Stütze: Breite der Diagonalsteife geändert\n");
        }
    }
    if (!m.Beam && Program_Variant_Level <= 1) {
        if (m.Diagonal_Type != nullptr) {
            *m.Diagonal_Type = 0;
        }
        // These welds were settled above with the stiffeners, so they need no raise or cap of
        // their own.
        m.Diagonal_Weld_Flange = m.Weld_Flange;
        m.Diagonal_Weld_Web = m.Weld_Web;
    } else {
        const auto settle = [&](double& a, const char* symbol) {
            if (!Raise_Throat(a, symbol, "Stegsteifen: ", out)) {
                // Caps at the thickness of the diagonal whatever the program level, unlike
                // Settle_Stiffener_Weld.
                a = std::min(a, dg.T);
            }
        };
        settle(m.Diagonal_Weld_Flange, "dg,f");
        settle(m.Diagonal_Weld_Web, "dg,w");
    }
    failed |= Check_Plate(&dg, out, show, Plate_Thickness_and_Steel,
                          m.Beam ? "Diagonalsteifen (Träger): " : "Diagonalsteifen: ");
    return failed;
}

int Check_Member_Web_Plate(STIFFENED_MEMBER& m, int weld_from_thickness, std::FILE* list, int detail, int show)
{
    if (m.Web_Plate_Count <= 0) {
        return 0;
    }
    const STEEL_PROFILE& p = m.Profile;
    // Derived values go into this copy: a plate entered without thickness is checked with the web
    // thickness t_w while the stored thickness stays as entered.
    STEEL_PLATE copy = m.Web_Plate;
    if (copy.T < Length_Given) {
        copy.T = p.t_w;
    }
    // Needs the final thickness, because steel strengths depend on it; the copy then takes over
    // the same material.
    Copy_Steel_Material_for_Thickness(&p.steel, &m.Web_Plate.Material, copy.T);
    copy.Material = m.Web_Plate.Material;
    Fit_Web_Plate(m, copy, weld_from_thickness, list);
    // Must follow Fit_Web_Plate, since the clear height is worked out with the weld settled there.
    if (copy.B < Length_Given) {
        copy.B = Calc_Clear_Web_Height(p, m.Web_Plate_Weld, m.Web_Plate.T);
    }
    int failed = Check_Plate(&copy, list, show, Plate_Thickness_Width, "Stegblech: ") != 0 ? 1 : 0;
    failed |= Check_Web_Plate_Dimensions(copy, m.Web_Plate_Weld, p.t_w, p.values.d_w, p.h - p.t_fo - p.t_fu, &p.steel,
                                         weld_from_thickness, list, detail > Detail_with_Plate_Lines);
    return failed;
}

int Check_Joint_Column(JOINT_COLUMN_BLOCK* column, int weld_from_thickness, std::FILE* list, int detail, int show)
{
    if (column == nullptr) {
        return 0;
    }
    JOINT_COLUMN_BLOCK& c = *column;
    STEEL_PROFILE& p = c.Column_Profile;
    int failed = Check_Profile(&p, list, show, "Stütze: ") != 0 ? 1 : 0;
    STIFFENED_MEMBER member = Column_Member(c);
    if (Is_I_Shaped(p.type)) {
        c.Column_Stiffener_Full_Height = 0;
        c.Column_Diagonal_Width = c.Column_Diagonal_Length = 0.0;
        c.Column_Diagonal_Active = 0;
        c.Column_Diagonal_Angle = 0.0;
        if (c.Column_Stiffener_Count > 0) {
            failed |= Check_Member_Stiffeners(member, list, show);
        }
    } else {
        // Other shapes carry neither stiffeners nor web plates here, so their inputs are cleared
        // and the stiffener check is not called.
        c.Column_Stiffener_Option = 0;
        c.Column_Diagonal_Width = c.Column_Diagonal_Length = 0.0;
        c.Column_Stiffener_Count = c.Column_Web_Plate_Count = 0;
        c.Column_Stiffener_Full_Height = c.Column_Diagonal_Active = 0;
        c.Column_Diagonal_Angle = 0.0;
        member.Stiffener_Count = 0;
    }
    // Set before the web plate check, in which Fit_Web_Plate clears the member's flag when it
    // splits a plate at the stiffeners.
    c.Single_Web_Plate = 1;
    failed |= Check_Member_Web_Plate(member, weld_from_thickness, list, detail, show);
    return failed;
}
