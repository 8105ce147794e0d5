// A side of a joint of the family's joint program mapped into the end-plate record.

#include "shell/exchange/joint_mapping.h"

#include "base/text_format.h"
#include "connections/joint/joint_geometry_functions.h"
#include "end_plate/model/bolt_values.h"
#include "end_plate/model/load_combinations.h"
#include "sections/profiles/profile_check.h"

#include <algorithm>
#include <cmath>

namespace {

/// Angles and lengths at most this count as none (degrees, mm).
constexpr double Angle_Tolerance = 0.1;
constexpr double Length_Tolerance = 0.1;
/// The exporting program calculates its bolts without preload; this program takes half the preload F_p,C.
constexpr double Imported_Preload_Share = 0.5;
/// Plastic factors when the exporting program does not reduce the resistances.
constexpr double Full_Utilisation_Factor = 1.0;
constexpr double Imported_Bolt_Strain_Factor = 0.25;
constexpr double Imported_Edge_Strain = 50.0; ///< per mille
/// The joint program's resistance mode in which it does not reduce the end-plate resistance.
constexpr int Unreduced_Plate_Mode = 2;

/// How the load variant takes the beam forces: the list and the sign of N and M (V keeps its sign).
struct LOAD_RULE
{
    int list = -1;
    double sign = 1.0;
};

LOAD_RULE Load_Rule_of(int variant)
{
    switch (variant) {
    case LOAD_VARIANT_AXIS_INTERSECTION:
        return {LOADS_AT_AXIS_INTERSECTION, 1.0};
    case LOAD_VARIANT_FACE_SYSTEM_AXES_STATICS:
        return {LOADS_AT_FACE_SYSTEM_AXES, 1.0};
    case LOAD_VARIANT_FACE_SYSTEM_AXES:
        return {LOADS_AT_FACE_SYSTEM_AXES, -1.0};
    case LOAD_VARIANT_FACE_NORMAL_OPPOSITE:
        return {LOADS_AT_FACE_NORMAL_PLANE, -1.0};
    default:
        // Variant 2 gives the forces normal to the plane of the connection in a sign convention that this program
        // does not know: rather no import than forces of a wrong sign.
        return {};
    }
}

/// Of the three welds of the side the thinnest that is given: the weld of an end-plate splice is one all round.
const WELD& Thinnest_Weld(const JOINT_SIDE& s)
{
    const WELD* thinnest = &s.Weld_Web;
    for (const WELD* w : {&s.Weld_Flange_1, &s.Weld_Web, &s.Weld_Flange_2}) {
        if (w->Throat > Length_Tolerance && (thinnest->Throat <= Length_Tolerance || w->Throat < thinnest->Throat)) {
            thinnest = w;
        }
    }
    return *thinnest;
}

void Add_Note(std::vector<std::string>& notes, const std::string& text)
{
    notes.push_back(text);
}

void Map_Materials_and_Bolts(const JOINT& j, const JOINT_SIDE& s, END_PLATE& e, std::vector<std::string>& notes)
{
    e.Edition = j.EC3_NAD_Version;
    Copy_Partial_Factors(&j.Partial_Factors, &e.Partial_Factors);
    e.Uniform_Steel = j.Steel_Switch;
    Copy_Steel_Material(&j.Steel, &e.Steel);
    e.Uniform_Bolts = 1;
    Copy_Fastener(&s.Fastener, &e.Bolt_Template);
    e.Template_Spring_Auto = 1;
    if (j.Geometry.Joint_Kind != JOINT_BEAM_SPLICE) {
        Add_Note(notes, "Es wurde eine Träger-Stützen-Verbindung exportiert.\nIn diesem Programm werden jedoch nur "
                        "Trägerstöße berechnet!");
    }
    e.FE_Expert = 0;
    if (s.Fastener.Preloadable >= 1) {
        e.Template_Preload_Auto = 0;
        e.Template_Preload = Imported_Preload_Share * Calc_Bolt_Preload(e.Bolt_Template);
        e.FE_Expert = 1;
        Add_Note(notes, "Die Schrauben werden im exportierenden Programm ohne Vorspannung berechnet.\nHier wird "
                        "daher nur eine reduzierte Vorspannung angesetzt.");
    } else {
        e.Template_Preload_Auto = 1;
    }
    e.Plastic_Bolts_Auto = 0;
    if (j.Geometry.Reduce_Bolt_Resistance == 0) {
        e.Bolt_Utilisation_Factor = Full_Utilisation_Factor;
        e.Bolt_Strain_Factor = Imported_Bolt_Strain_Factor;
        e.FE_Expert = 1;
        Add_Note(notes, "Die Schraubentragfähigkeit wird im exportierenden Programm nicht reduziert,\ndaher wird hier "
                        "der plastische Auslastungsfaktor auf 1.0 gesetzt.");
    }
}

void Map_Checks(const JOINT& j, END_PLATE& e, std::vector<std::string>& notes)
{
    e.Design_Situation = SITUATION_PERSISTENT;
    e.Check_Mode =
        std::clamp(j.Joint_Option_1, static_cast<int>(CHECK_MODE_FE_ONLY), static_cast<int>(CHECK_MODE_PLASTIC));
    if (j.Joint_Option_1 == Unreduced_Plate_Mode) {
        e.Plastic_Plate_Auto = 0;
        e.Plate_Utilisation_Factor = Full_Utilisation_Factor;
        e.Max_Edge_Strain = Imported_Edge_Strain;
        e.FE_Expert = 1;
        Add_Note(notes, "Die Tragfähigkeit der Stirnplatte wird im exportierenden Programm nicht reduziert,\ndaher "
                        "wird hier der plastische Auslastungsfaktor auf 1.0 gesetzt.");
    } else {
        e.Plastic_Plate_Auto = 1;
    }
    e.Check_Plate_Stress = 1;
    e.Plate_Check_Plastic = 1;
    e.Check_Bolts = 1;
    // Of the section and weld switches the record names the weld check; the others keep this program's settings.
    e.Check_Welds = j.Joint_Option_7 != 0 ? 1 : 0;
    e.Check_Bolt_Spacing = j.Geometry.Bolt_Spacing_Check != 0 ? 1 : 0;
}

void Map_Weld(const JOINT& j, const JOINT_SIDE& s, END_PLATE& e)
{
    Copy_Weld(&Thinnest_Weld(s), &e.Weld);
    if (e.Edition == EDITION_2025) {
        e.Weld.Use_Filler_Metal = j.Geometry.High_Strength_Filler;
        e.Weld.Filler_Metal = std::clamp(j.Geometry.Filler_Metal_Index, 0, Filler_Metal_Count - 1);
        e.Weld.Filler_Strength_Given = j.Geometry.Filler_Metal_User;
        e.Weld.Filler_Strength = j.Geometry.Filler_Metal_Strength;
    }
    e.Neglect_Short_Welds = 1;
    e.Weld_Layout = WELD_ALL_ROUND;
}

/// The beam, enlarged by its haunch: a parametric profile of the height at the joint with the flanges cut at
/// their inclinations.
void Map_Haunched_Beam(const JOINT_SIDE& s, STEEL_PROFILE& p, std::vector<std::string>& notes)
{
    const double alpha = s.Beam_Inclination, beta = s.Haunch_Angle, L = s.Haunch_Length;
    const double deg = std::acos(-1.0) / 180.0;
    const double h_v = Calc_Vertical_Beam_Height(s);
    const double h_h = Calc_Haunch_Height(L, alpha, beta, nullptr);
    // The upper flange runs with the beam; the lower follows the haunch.
    const double c1 = std::cos(alpha * deg);
    const double c2 = std::cos(beta * deg);
    Add_Note(notes, Format_Report_String("Der Träger hat eine %.1lf mm lange Voute mit %.2lf° Neigung.\nDas "
                                         "Trägerprofil wird entsprechend vergrößert.\nKontrollieren Sie bitte die "
                                         "Schnittgrößen!",
                                         L, beta));
    p.kind = PROFILE_PARAMETRIC;
    p.h = h_v + h_h;
    p.t_fo /= c1;
    p.t_fu /= c2;
    p.b_u = s.Haunch_Flange_Width;
    if (p.rolled == 0) {
        p.a_u = s.Haunch_Weld > Length_Tolerance ? s.Haunch_Weld : p.a_u;
    }
    Check_Profile(&p, nullptr, 0, "");
    if (p.rolled != 0) {
        Add_Note(notes, "Walzträger mit Voute: Die aussteifende Wirkung des Trägeruntergurts kann nicht "
                        "berücksichtigt werden.");
    }
}

void Map_Beam(const JOINT_SIDE& s, END_PLATE& e, std::vector<std::string>& notes)
{
    Copy_Profile(&s.Beam_Profile, &e.Profile);
    const double alpha = s.Beam_Inclination, beta = s.Haunch_Angle;
    if (std::fabs(beta - alpha) > Angle_Tolerance && s.Haunch_Length > Length_Tolerance) {
        Map_Haunched_Beam(s, e.Profile, notes);
    } else if (std::fabs(alpha) > Angle_Tolerance) {
        Add_Note(notes, Format_Report_String("Der Träger ist um %.2lf° geneigt.\nDie Neigung wird nicht "
                                             "berücksichtigt.\nKontrollieren Sie bitte die Schnittgrößen!",
                                             alpha));
    }
    Check_Profile(&e.Profile, nullptr, 0, "");
}

void Map_Plate(const JOINT_SIDE& s, END_PLATE& e)
{
    Copy_Plate(&s.End_Plate, &e.Plate);
    if (e.Plate.L <= Length_Tolerance) {
        // The joint program derives the plate's length from its overhangs and the beam at the joint.
        e.Plate.L = s.End_Plate_Overhang_Top + e.Profile.h + s.End_Plate_Overhang_Bottom;
    }
    e.Plate_Shape = PLATE_RECTANGULAR;
    Reset_Outline_Polygon(&e.Plate_Outline);
    e.Cut_Out = 0;
    Reset_Outline_Polygon(&e.Cut_Out_Outline);
    e.Plate_Flush = 0;
    e.Profile_Position = POSITION_CENTROID;
    e.Distribute_Evenly = 0;
    e.Rotation = 0.0;
    e.Profile_Mirrored = 0;
    e.Centroid_X = e.Plate.B / 2.0;
    e.Centroid_Y = s.End_Plate_Overhang_Top + e.Profile.values.z_s;
    e.Plastic_Bolts = 1;
    e.Bedding_Auto = 1;
}

void Map_Loads(const JOINT& j, int side, END_PLATE& e)
{
    const LOAD_RULE rule = Load_Rule_of(j.Load_List.Variant);
    const int count = std::max(j.Load_List.Count, 1);
    Alloc_Load_Combinations(&e, count);
    const auto& cases = j.Load_List.Cases[static_cast<std::size_t>(rule.list)];
    const int group = side == 0 ? LOAD_GROUP_BEAM_0 : LOAD_GROUP_BEAM_1;
    for (int i = 0; i < count && i < static_cast<int>(cases.size()); ++i) {
        const JOINT_LOAD_CASE& c = cases[static_cast<std::size_t>(i)];
        LOAD_COMBINATION& lc = e.Combinations[static_cast<std::size_t>(i)];
        lc.N = rule.sign * c.Value[group + LOAD_N];
        lc.M_y = rule.sign * c.Value[group + LOAD_M];
        lc.V_z = c.Value[group + LOAD_V];
    }
}

/// x of the bolt columns of a row: two bolts at the edge distance e, four with the outer-to-inner pitch w too.
std::vector<double> Column_Positions(const JOINT_SIDE& s, double b)
{
    const double e = s.Bolt_Edge_Distance, w = s.Inner_Bolt_Distance;
    if (s.Bolts_per_Row == 4) {
        return {e, e + w, b - e - w, b - e};
    }
    return {e, b - e};
}

/// The bolts of row i of a layout of four per row: all four, the outer or the inner pair, or none.
std::vector<int> Columns_of_Row(const JOINT_SIDE& s, int i)
{
    if (s.Bolts_per_Row != 4 || s.Row_Bolt_Count[i] == 4) {
        return s.Bolts_per_Row == 4 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 1};
    }
    switch (s.Row_Flag[i]) {
    case ROW_OUTER_PAIR:
        return {0, 3};
    case ROW_INNER_PAIR:
        return {1, 2};
    default:
        return {};
    }
}

bool All_Rows_Full(const JOINT_SIDE& s)
{
    for (int i = 0; i < s.Bolt_Row_Count; ++i) {
        if (Columns_of_Row(s, i).size() != static_cast<std::size_t>(s.Bolts_per_Row)) {
            return false;
        }
    }
    return true;
}

} // namespace

int Choose_Joint_Side(const JOINT& joint, bool* two_sided)
{
    const int selection = joint.Geometry.Side_Selection;
    if (two_sided != nullptr) {
        *two_sided = selection == JOINT_SIDES_BOTH;
    }
    return selection == JOINT_SIDES_1 ? 1 : 0;
}

int Check_Joint_Importable(const JOINT& joint, int side)
{
    const JOINT_SIDE& s = joint.Geometry.Side[side];
    if (s.Connection_Kind != CONNECTION_END_PLATE) {
        return JOINT_NO_END_PLATE;
    }
    if (Load_Rule_of(joint.Load_List.Variant).list < 0) {
        return JOINT_LOAD_VARIANT;
    }
    const int bolts = (s.Bolts_per_Row == 2 || s.Bolts_per_Row == 4) ? s.Bolts_per_Row * s.Bolt_Row_Count : 0;
    if (s.Bolt_Row_Count < 1 || s.Bolt_Row_Count > Max_Bolt_Spacings || bolts < 1 || bolts > Max_End_Plate_Bolts) {
        return JOINT_NO_BOLT_ROWS;
    }
    return JOINT_IMPORTABLE;
}

void Map_Joint_Bolt_Layout(const JOINT_SIDE& s, END_PLATE& e)
{
    const int rows = std::clamp(s.Bolt_Row_Count, 1, Max_Bolt_Spacings);
    e.Bolts_X = s.Bolts_per_Row;
    e.Bolts_Y = rows;
    e.Edge_Left = s.Bolt_Edge_Distance;
    std::fill(std::begin(e.Spacing_X), std::end(e.Spacing_X), 0.0);
    const std::vector<double> x = Column_Positions(s, e.Plate.B);
    for (std::size_t k = 1; k < x.size(); ++k) {
        e.Spacing_X[k - 1] = x[k] - x[k - 1];
    }
    e.Edge_Top = s.First_Row_Distance;
    std::fill(std::begin(e.Spacing_Y), std::end(e.Spacing_Y), 0.0);
    std::copy_n(s.Row_Pitch, rows, e.Spacing_Y);
    if (All_Rows_Full(s)) {
        e.Bolt_Arrangement = BOLTS_REGULAR;
        return;
    }
    // A row of four that holds only a pair, or none: the bolts that exist, one by one.
    e.Bolt_Arrangement = BOLTS_FREE;
    e.Bolt_Count = 0;
    double y = s.First_Row_Distance;
    for (int i = 0; i < rows; ++i) {
        for (const int column : Columns_of_Row(s, i)) {
            END_PLATE_BOLT& bolt = e.Bolts[e.Bolt_Count++];
            Reset_End_Plate_Bolt(&bolt);
            Copy_Fastener(&e.Bolt_Template, &bolt.Fastener);
            bolt.X = x[static_cast<std::size_t>(column)];
            bolt.Y = y;
        }
        y += s.Row_Pitch[i];
    }
}

void Map_Joint_to_End_Plate(const JOINT& joint, int side, END_PLATE& record, std::vector<std::string>& notes)
{
    const JOINT_SIDE& s = joint.Geometry.Side[side];
    Map_Materials_and_Bolts(joint, s, record, notes);
    Map_Checks(joint, record, notes);
    Map_Weld(joint, s, record);
    Map_Beam(s, record, notes);
    Map_Plate(s, record);
    Map_Joint_Bolt_Layout(s, record);
    Map_Loads(joint, side, record);
}
