#pragma once
// The line cross-section of the welds: one WELD_LINE per weld slot with its end points, the section values of all
// lines together, and the steps of the weld check that work on them; the welded connection keeps the findings of
// a case to write them later.

#include "connections/weld_lines/weld_line_check.h"
#include "connections/welds/welded_lap_joint_check.h"

#include <array>
#include <vector>

enum WELD_LINE_DIRECTION : int
{
    LINE_ALONG_Y = 0,
    LINE_ALONG_Z = 1,
    LINE_RING = 2, ///< the circular weld of a round bar or tube
};

enum WELD_LINE_AREA : int
{
    AREA_NONE = 0,
    AREA_Y = 1, ///< carries V_y in the conventional distribution
    AREA_Z = 2, ///< carries V_z
};

/// The round bar and the tube: one ring weld whose section values and shear follow the ring.
inline bool Is_Round_Weld_Type(int type)
{
    return type == PROFILE_ROUND_BAR || type == PROFILE_CHS;
}

inline constexpr int Max_Line_Points = 8;
/// Z of an unused end point.
inline constexpr double Unused_Point_Z = -1.0;

struct WELD_POINT
{
    double y = 0.0;            ///< relative to the profile's centroid
    double Z = Unused_Point_Z; ///< downwards from the top edge of the profile
    double sigma_wx = 0.0, tau_wy = 0.0, tau_wz = 0.0;
    bool contact = false; ///< reduced by compression contact
    bool checked = false; ///< the point went through the weld check
    bool failed = false;  ///< its weld check failed
    double U = 0.0;       ///< its utilisation
};

/// Forces of the check in kN and kNm.
struct LINE_FORCES
{
    double N = 0.0, M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0, M_x = 0.0;
    double M_wy = 0.0, M_wz = 0.0; ///< moved to the centroid of the line cross-section
};

struct WELD_LINE
{
    bool present = false;
    int direction = LINE_ALONG_Y;
    int area = AREA_NONE;
    bool tip = false;
    bool main = false;
    bool across_is_z = true; ///< the directional check takes tau_wz as the shear across the line
    bool half_line = false;  ///< an N/M-conform half of an outer flange weld: loses a only
    double a = 0.0, l = 0.0, t2 = 0.0;
    double y = 0.0, z = 0.0; ///< centroid relative to the profile's centroid
    double A = 0.0, I_y0 = 0.0, I_z0 = 0.0, I_yz0 = 0.0;
    std::array<WELD_POINT, Max_Line_Points> points;
    double N = 0.0, M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0; ///< line forces, N and N·mm
    /// N/mm², the torsional shear stress along the line that the check adds to the shear along it (welds of an open
    /// profile: a ring round the profile, or the welds as open thin strips); 0 where the ring adds it itself
    double tau_T = 0.0;
};

/// The constructive checks of one weld as found, for the list: its label, whether it stands in the margin beside
/// the check texts, the throat and plate rules (EN 1993-1-8 4.5.2) and the effective length (4.5.1).
struct CONSTRUCTIVE_CHECK
{
    char label[32] = {};
    bool beside = false;
    bool weld_checked = false;
    WELD_FINDINGS weld;
    bool length_checked = false;
    WELD_LENGTH_FINDING length;
};

/// Where the forming of the line cross-section stopped.
enum LINE_SECTION_STOP : int
{
    LINE_SECTION_FORMED = 0,        ///< lines, section values, distribution and point stresses
    LINE_SECTION_CONSTRUCTIVE = 1,  ///< a constructive check of a weld failed
    LINE_SECTION_NO_WELD = 2,       ///< no weld line at all
    LINE_SECTION_TORSION = 3,       ///< an acting M_x that no weld takes
    LINE_SECTION_UNBALANCED = 4,    ///< the distribution is not in equilibrium with N and the moments
    LINE_SECTION_SHEAR_UNPLACED = 5 ///< the conventional distribution cannot place V_y or V_z
};

struct LINE_SECTION
{
    std::array<WELD_LINE, Weld_Slot_Count> lines;
    double A_w = 0.0, A_wy = 0.0, A_wz = 0.0, sum_l = 0.0;
    double y_w = 0.0, z_w = 0.0;
    double I_wy = 0.0, I_wz = 0.0, I_wyz = 0.0, W_wt = 0.0, a_min = 0.0;
    int main_count = 0;
    bool symmetric = false;
    bool failed = false;                         ///< a constructive check failed
    bool conditions_unmet = false;               ///< a throat minimum of EN 1993-1-8 is unmet (no failure)
    UNMET_THROAT unmet_throat;                   ///< the first weld whose throat minimum is unmet
    int gov_slot = -1, gov_point = -1;           ///< the governing point of the weld check
    double A_wy_formed = 0.0, A_wz_formed = 0.0; ///< the shear areas as formed, before the shear step clears them
    LINE_FORCES forces;             ///< as checked: after the symmetric shortcut, the torsion drop and the moves
    double tau_T = 0.0;             ///< torsional shear stress of the closed ring, N/mm²
    double I_wt = 0.0;              ///< mm⁴, St Venant constant of the welds as open thin strips, Σ l·a³/3
    bool torsion_dropped = false;   ///< M_x could not be taken by the lines and was left out
    double M_x_given = 0.0;         ///< kNm, the torsional moment as given, for the design values
    int stop = LINE_SECTION_FORMED; ///< how far the section got (LINE_SECTION_STOP)
    bool V_y_unplaced = false, V_z_unplaced = false; ///< shear the conventional distribution cannot place
    std::vector<CONSTRUCTIVE_CHECK> constructive;    ///< the checks the list shows, in the order made
};

/// Values at most this count as zero (kN, kNm, N/mm², mm², mm⁴).
inline constexpr double Zero_Value = 0.001;
/// Throats and lengths at most this count as not given, mm.
inline constexpr double Not_Given_Length = 0.1;

/// Result of Build_Line_Section_Stresses when the profile has no weld line at all.
inline constexpr int Line_Section_Empty = 2;
/// Lines, section values, distribution and point stresses of the record's welds (results cleared by the caller):
/// 0, 1 when a constructive check or the distribution failed (U_max -1), Line_Section_Empty without any weld line.
struct WELD_LINE_REPORT;
int Build_Line_Section_Stresses(WELD_LINE_CHECK& record, const WELD_LINE_REPORT& report, LINE_SECTION& section);

struct WELD_LINE_REPORT;
/// Places the weld lines of the profile type (with throats, lengths, constructive checks) and sums the section
/// values. Sets section.failed when a constructive check fails. Keeps the constructive checks that the report's
/// list shows (print option extra information) in the section; prints nothing.
void Build_Weld_Lines(const WELD_LINE_CHECK& record, const LINE_FORCES& forces, const WELD_LINE_REPORT& report,
                      LINE_SECTION& section);
/// The constructive checks as Build_Weld_Lines found them, with their heading (print option extra information);
/// calculates nothing.
void Write_Constructive_Checks(const WELD_LINE_CHECK& record, const LINE_SECTION& section,
                               const WELD_LINE_REPORT& report);
/// Centroid, second moments about it, W_w,t of a closed ring and the edge clamp of the end points.
void Complete_Section_Values(const WELD_LINE_CHECK& record, LINE_SECTION& section);
/// Shares N, M and (methods 1, 2) V out to the lines with numbers 1 to 12; 0, or 1 when not in equilibrium.
int Distribute_Line_Forces(const WELD_LINE_CHECK& record, const LINE_FORCES& forces, LINE_SECTION& section);
/// The weld stresses in every used end point.
void Compute_Point_Stresses(const WELD_LINE_CHECK& record, const LINE_FORCES& forces, LINE_SECTION& section);
/// The shear τ_w,y, τ_w,z that the closed weld ring of a flat bar or rectangular hollow section adds to a point of
/// the slot for the ring stress tau_T, with the ring's sense of rotation (top, right, bottom, left); 0 for other
/// types and slots.
struct RING_SHEAR
{
    double tau_wy = 0.0, tau_wz = 0.0;
};
RING_SHEAR Ring_Torsion_Shear(int type, int slot, double tau_T);
/// The point of a ring weld (round bar, tube) where its utilisation peaks, when that lies between the points of
/// the extreme moment and shear stress (0 to 3).
inline constexpr int Ring_Peak_Point = 4;
/// Finds the peak of the ring weld's utilisation round its circumference and sets it as point Ring_Peak_Point
/// where it exceeds the utilisation of points 0 to 3 (only for round profiles and a full check).
void Add_Ring_Peak_Point(WELD_LINE_CHECK& record, LINE_SECTION& section);
/// Line mode: the extremes of the stresses per weld slot.
void Store_Slot_Extremes(WELD_LINE_CHECK& record, const LINE_SECTION& section);
/// The section values of the line cross-section in the output list (detail at least 1).
void Write_Line_Section_Values(const WELD_LINE_CHECK& record, const LINE_SECTION& section, std::FILE* list, int detail);
/// The result block of the weld check (the governing point and its utilisation), when U_max exceeds 0.001.
void Write_Weld_Line_Result(const WELD_LINE_CHECK& record, const LINE_SECTION& section, std::FILE* list, int detail);
/// The printing switches of the report.
struct WELD_LINE_REPORT
{
    std::FILE* list = nullptr;
    int detail = 0;
    int extra = 0;    ///< extra information
    int sketches = 0; ///< the calculation-section picture
    int inter = 0;    ///< intermediate results
    bool Printing() const { return list != nullptr && detail >= 1; }
};

/// How the checked lines of a butt weld that is not fully penetrated resist: a line whose throats from both sides
/// reach the middle of its plate (a = t/2) resists as the plate; every other is checked as a fillet weld.
struct PARTIAL_BUTT_LINES
{
    std::vector<int> As_Plate_Numbers; ///< the weld numbers of the lines that resist as the plate, ascending
    bool Any_as_Fillet = false;
};
PARTIAL_BUTT_LINES Partial_Butt_Lines(const WELD_LINE_CHECK& record, const LINE_SECTION& section);

/// One checked point as its weld check found it, kept for the list: the point's stresses on the throat as the
/// joint took them, the angle θ of the throat section (radians) and the findings.
struct WELD_POINT_CHECK
{
    int slot = 0, index = 0;
    double theta = 0.0;
    WELDED_LAP_JOINT joint;
    WELDED_LAP_JOINT_CHECK_FINDINGS found;
};
/// Checks every loaded point with the welded lap-joint check and fills the results; with kept, each point's check
/// in the order checked. 1 when a point check failed.
int Check_Weld_Points(WELD_LINE_CHECK& record, LINE_SECTION& section, std::vector<WELD_POINT_CHECK>* kept);
/// The text of every kept point check; calculates nothing.
void Write_Weld_Point_Checks(const WELD_LINE_CHECK& record, const LINE_SECTION& section,
                             const std::vector<WELD_POINT_CHECK>& kept, const WELD_LINE_REPORT& report);
/// What the weld line check of a member that is not an editor section found, from which its report is written.
struct WELD_LINE_FINDINGS
{
    WELD_LINE_CHECK Checked; ///< the record as the check left it, its results included
    LINE_SECTION Section;
    int Built = 0;                      ///< the result of Build_Line_Section_Stresses
    std::vector<WELD_POINT_CHECK> Kept; ///< the point checks that the report shows
    int Result = 0;                     ///< as Check_Weld_Line_Section gives it
};
/// The check of Check_Weld_Line_Section on the record, which receives the results; keeps what a report of the
/// options shown will print (its list is only asked whether there is one); prints nothing. Not for editor sections.
int Find_Weld_Line_Section(WELD_LINE_CHECK& record, const WELD_LINE_REPORT& shown, WELD_LINE_FINDINGS& found);
/// The report of the findings, as Check_Weld_Line_Section writes it; calculates nothing.
void Write_Weld_Line_Section(const WELD_LINE_FINDINGS& found, const WELD_LINE_REPORT& report);

/// The weld list and the design values of a formed section, and the line that says why the forces cannot be
/// taken; calculates nothing.
void Write_Line_Section_Stage(const WELD_LINE_CHECK& record, const LINE_SECTION& section,
                              const WELD_LINE_REPORT& report);

/// The symmetric case's partner of a mirror-image slot (5, 6, 7, 10, 11), else −1.
int Get_Mirror_Partner(const LINE_SECTION& section, int slot);
/// "Naht" or, in line mode, "Linie"; the plural "Nähte" or "Linien".
const char* Weld_Element_Name(const WELD_LINE_CHECK& record);
const char* Weld_Elements_Name(const WELD_LINE_CHECK& record);
/// The weld list and the design values (printing only; the torsion note whenever there is a list).
void Write_Weld_List_and_Design_Values(const WELD_LINE_CHECK& record, const LINE_SECTION& section,
                                       const WELD_LINE_REPORT& report, double M_x_given);
/// The list of the welds with throat and length ("siehe" for a mirror-image weld); beside the picture each line
/// starts with a tab.
void Write_Weld_List(const WELD_LINE_CHECK& record, const LINE_SECTION& section, std::FILE* list, bool beside_picture);
/// The calculation section: the profile sketch with its weld lines, end points and weld numbers, and the weld list
/// beside or below it. false when the profile cannot be sketched (nothing written then).
bool Write_Weld_Line_Picture(const WELD_LINE_CHECK& record, const LINE_SECTION& section,
                             const WELD_LINE_REPORT& report);
/// The distribution, end points, stresses and extreme stresses of the line cross-section.
void Write_Line_Stress_Tables(const WELD_LINE_CHECK& record, const LINE_SECTION& section,
                              const WELD_LINE_REPORT& report);
/// The heading of the weld checks, and the text of one checked point.
void Write_Weld_Check_Heading(const WELD_LINE_CHECK& record, const LINE_SECTION& section,
                              const WELD_LINE_REPORT& report);
/// joint holds the point's stresses on the throat as the check took them, found what the check found.
void Write_Point_Check(const WELD_LINE_CHECK& record, const LINE_SECTION& section, int slot, int index,
                       const WELDED_LAP_JOINT& joint, const WELDED_LAP_JOINT_CHECK_FINDINGS& found, double theta,
                       const WELD_LINE_REPORT& report);
