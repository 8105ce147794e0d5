// The data check of a joint: the normalisation by program level and joint kind, the splice-plate section of cover
// plate splices, and the checks of each connected side (joint_side_check.cpp).

#include "connections/joint/joint_data_check.h"

#include "connections/joint/joint_bolt_spacing.h"
#include "connections/joint/joint_column_positions.h"
#include "connections/joint/joint_copies.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_detailing_checks.h"
#include "connections/joint/joint_member_checks.h"
#include "connections/joint/joint_side_check.h"
#include "connections/joint/joint_tension_plate.h"
#include "connections/joint/splice_plates.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"

#include <algorithm>
#include <cmath>

namespace {

/// Beam inclinations the joint model handles (degrees).
constexpr double Max_Inclination = 70.0;
/// Contact shares of the compression (EN 1993-1-8 6.2.7.1 with the annex's additional rules).
constexpr double Max_Contact_Bolted = 0.75;
constexpr double Max_Contact_Welded = 1.0;
constexpr double Max_Contact_Welded_with_Rules = 0.9;
/// The share of the T-stub resistance for an L-stub.
constexpr double Min_L_Stub_Fraction = 0.5;
constexpr double Max_L_Stub_Fraction = 0.9;
/// The largest gap of a splice (mm).
constexpr double Max_Splice_Gap = 20.0;
constexpr double Length_Given = 0.1;
/// The space before the side sections once an error was reported (cm).
constexpr double Section_Space_cm = 0.3;
constexpr int I_Sections[] = {FAMILY_I_SECTIONS};
constexpr int I_Sections_and_Flat_Bars[] = {FAMILY_I_SECTIONS, FAMILY_FLAT_BARS};
constexpr int Flat_Bars[] = {FAMILY_FLAT_BARS};

bool Is_Cover_Plate_Splice(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
}

bool Has_Column(const JOINT_GEOMETRY& g)
{
    return g.Joint_Kind != JOINT_BEAM_SPLICE;
}

bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

bool Negligible(double t)
{
    return Is_Negligible_Thickness(t) == 1;
}

void Clamp_Inclination(JOINT_SIDE& s, double low, double high)
{
    s.Beam_Inclination = std::clamp(s.Beam_Inclination, low, high);
}

void Normalise_by_Level(JOINT_GEOMETRY& g, int just_read)
{
    const int level = Program_Variant_Level;
    const bool cover = Is_Cover_Plate_Splice(g);
    if (level == 0) {
        JOINT_SIDE& s0 = g.Side[0];
        if (s0.Bolt_Row_Count >= 1) {
            for (int i = 0; i < std::min(s0.Bolt_Row_Count, Joint_Max_Bolt_Rows); ++i) {
                s0.Row_Bolt_Count[i] = s0.Bolts_per_Row;
                s0.Row_Flag[i] = ROW_INNER_PAIR;
            }
            if (s0.Connection_Kind == CONNECTION_WELDED) {
                s0.Column_End_Distance = 0.0;
            }
            s0.Transformation_Parameter = 0.0;
        }
        if (!cover) {
            Reset_Joint_Side(&g.Side[1]);
        }
        g.Side_Selection = JOINT_SIDES_0;
        g.Bolt_Group_Method = g.Geometry_Option_5 = g.Normal_Force_in_Components = 0;
        g.Interaction_Method = g.Geometry_Option_6 = g.Local_Shear_Resistance = 0;
        s0.Haunch_Both_Flanges = 0;
        if (Has_Column(g)) {
            g.Column_Stiffener_Option = 0;
        }
    }
    if (level >= 1 && g.Bolt_Group_Method == 1) {
        g.Bolt_Group_Method = 2;
    }
    if (level < 2) {
        for (JOINT_SIDE& s : g.Side) {
            g.Geometry_Option_7 = 0;
            if (just_read && s.Connection_Kind != CONNECTION_END_PLATE) {
                s.Transformation_Parameter_Given = 0;
            }
            Copy_Fastener(&s.Fastener, &s.Angle_Fastener);
            s.Angle_Fastener_Option = s.Fastener_Option;
            s.Contact_Percentage = std::clamp(s.Contact_Percentage, 0.0, Max_Contact_Bolted);
        }
        g.High_Strength_Filler = 0;
        g.L_Stub_Fraction = Min_L_Stub_Fraction;
        g.Normal_Force_in_Components = g.Interaction_Method > 0 ? 1 : 0;
        g.Interaction_Method = 1;
        return;
    }
    const NAD_EC3* annex = Get_NAD_EC3();
    const bool rules = EC3_NAD_Version != 0 && annex != nullptr && Get_NAD_Rules_Flag() != 0;
    for (JOINT_SIDE& s : g.Side) {
        const bool bolted_plate =
            s.Connection_Kind == CONNECTION_END_PLATE || s.Connection_Kind == CONNECTION_SPLICE_PLATES;
        const double limit =
            bolted_plate ? Max_Contact_Bolted : (rules ? Max_Contact_Welded_with_Rules : Max_Contact_Welded);
        s.Contact_Percentage = std::clamp(s.Contact_Percentage, 0.0, limit);
    }
    if (g.Filler_Metal_User == 0) {
        g.Filler_Metal_Strength = Get_Filler_Metal_Strength(0, g.Filler_Metal_Index, g.Filler_Metal_Strength);
    }
    g.L_Stub_Fraction = std::clamp(g.L_Stub_Fraction, Min_L_Stub_Fraction, Max_L_Stub_Fraction);
}

void Normalise_Beam_to_Column(JOINT_GEOMETRY& g)
{
    if (g.Column_Stiffener_Count >= 2) {
        g.Column_Stiffener_Count = 1;
    }
    if (g.Column_Stiffener_Count > 0 && Negligible(g.Column_Stiffener.T)) {
        g.Column_Stiffener_Count = 0;
    }
    for (int side = 0; side < 2; ++side) {
        if (!Side_Used(g, side)) {
            continue;
        }
        JOINT_SIDE& s = g.Side[side];
        s.Beam_Splice = 0;
        Clamp_Inclination(s, -Max_Inclination, Max_Inclination);
        if (s.Beam_Stiffener_Kind > 0 && Negligible(s.Beam_Stiffener.T)) {
            s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
        }
        if (g.Column_Stiffener_Count == 0 || g.Side_Selection == JOINT_SIDES_BOTH) {
            s.Intermediate_Stiffener = 0;
        }
        if (!s.Beam_Inclined && !s.Beam_Haunched && g.Geometry_State != 0) {
            s.Rib_Symmetric = 2;
        }
        if (s.Beam_Inclined || s.Beam_Haunched) {
            s.Rib_Kind = 0;
        }
        s.Separation_Layer = SEPARATION_LAYER_NONE;
    }
    g.Tension_Strap = 0;
    g.Tension_Plate_Thickness = 0.0;
    g.Head_Plate_Effective = 0;
}

void Normalise_Beam_Splice(JOINT_GEOMETRY& g)
{
    JOINT_SIDE& s = g.Side[0];
    g.Side_Selection = JOINT_SIDES_0;
    s.Beam_Splice = 0;
    Clamp_Inclination(s, -Max_Inclination, Max_Inclination);
    switch (s.Connection_Kind) {
    case CONNECTION_FLANGE_ANGLES:
        s.Connection_Kind = CONNECTION_END_PLATE;
        [[fallthrough]];
    case CONNECTION_END_PLATE:
        g.Intermediate_Plate.T = 0.0;
        break;
    case CONNECTION_WELDED:
        s.Separation_Layer = SEPARATION_LAYER_NONE;
        break;
    default:
        s.Beam_Web_Plate_Count = 0;
        s.Haunch_Angle = 0.0;
        s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
        s.Beam_Inclination = 0.0;
        break;
    }
    if (s.Connection_Kind != CONNECTION_SPLICE_PLATES && Negligible(s.Beam_Stiffener.T)) {
        s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
    }
    if (s.Beam_Haunched || s.Beam_Inclined || s.Connection_Kind != CONNECTION_END_PLATE) {
        s.Rib_Kind = 0;
    }
    s.Transformation_Parameter = 0.0;
    if (Program_Variant_Flag_2 == 0 && s.Separation_Layer > SEPARATION_LAYER_NONE) {
        s.Separation_Layer = SEPARATION_LAYER_EARLIER_BEARING;
    }
    s.Intermediate_Stiffener = 0;
    g.Tension_Strap = 0;
    g.Head_Plate_Effective = 0;
    g.Tension_Plate_Thickness = 0.0;
}

/// Frame corners keep one beam side; the other slot mirrors it.
void Normalise_Frame_Corner(JOINT_GEOMETRY& g)
{
    if (g.Side_Selection == JOINT_SIDES_BOTH) {
        g.Side_Selection = JOINT_SIDES_0;
    }
    g.Joint_Variant = std::clamp(g.Joint_Variant, 1, 3);
    JOINT_SIDE& s = g.Side[g.Side_Selection];
    if (g.Joint_Variant == 3) {
        g.Tension_Strap = 0;
        g.Head_Plate_Effective = 0;
        g.Tension_Plate_Thickness = 0.0;
        g.Column_Stiffener_Count = 0;
        g.Column_Web_Plate_Count = 0;
        s.Rib_Kind = 0;
        constexpr double max_mitre_inclination = 60.0;
        Clamp_Inclination(s, 0.0, max_mitre_inclination);
        s.Haunch_Angle = s.Beam_Inclination;
    }
    if (g.Tension_Strap) {
        g.Head_Plate_Effective = 1;
    }
    s.Bolts_per_Row = 2;
    s.Separation_Layer = SEPARATION_LAYER_NONE;
    if (s.Connection_Kind >= CONNECTION_FLANGE_ANGLES) {
        s.Connection_Kind = CONNECTION_END_PLATE;
    }
    s.Transformation_Parameter = 0.0;
    if (g.Side_Selection == JOINT_SIDES_0) {
        Copy_Joint_Side(g.Side[0], g.Side[1]);
    } else {
        Copy_Joint_Side(g.Side[1], g.Side[0]);
    }
    if (g.Column_Web_Plate_Count > 0 && g.Column_Stiffener_Count == 2) {
        g.Column_Stiffener_Count = 1;
    }
}

void Normalise_Column_Head(JOINT_GEOMETRY& g)
{
    if (g.Joint_Variant >= 3) {
        g.Joint_Variant = 1;
    }
    if (g.Joint_Variant == 1) {
        g.Side_Selection = JOINT_SIDES_BOTH;
        g.Tension_Strap = 0;
    } else {
        g.Side_Selection = JOINT_SIDES_0;
        g.Tension_Strap = g.Head_Plate_Effective = 0;
        g.Tension_Plate_Weld_Web = g.Tension_Plate_Weld_Flange = g.Tension_Plate_Thickness = 0.0;
        if (g.Joint_Variant == 2) {
            g.Column_Web_Plate_Count = 0;
        }
    }
    if (Negligible(g.Column_Stiffener.T)) {
        g.Column_Stiffener_Count = 0;
    }
    g.Column_Stiffener.L = 0.0;
    for (int side = 0; side < 2; ++side) {
        if (!Side_Used(g, side)) {
            continue;
        }
        JOINT_SIDE& s = g.Side[side];
        s.Bolts_per_Row = 2;
        s.Separation_Layer = SEPARATION_LAYER_NONE;
        s.Connection_Kind = std::min(s.Connection_Kind, static_cast<int>(CONNECTION_END_PLATE));
        s.Intermediate_Stiffener = 0;
        s.Beam_Splice = 0;
        if (g.Joint_Variant == 2) {
            Clamp_Inclination(s, -Max_Inclination, Max_Inclination);
        }
    }
    g.Intermediate_Plate.T = 0.0;
    if (g.Column_Web_Plate_Count > 0 && g.Column_Stiffener_Count > 1) {
        g.Column_Stiffener_Count = 1;
    }
}

int Check_Cover_Plate_Splice(JOINT_GEOMETRY& g, std::FILE* out, int show)
{
    int failed = 0;
    failed |=
        Check_Joint_Profile_Family(&g.Side[0].Beam_Profile, I_Sections_and_Flat_Bars, out, show, "Trägerprofil: ");
    failed |= Check_Joint_Profile_Family(&g.Side[1].Beam_Profile, I_Sections_and_Flat_Bars, out, show,
                                         "Trägerprofil rechts: ");
    const bool flat_bar = Check_Joint_Profile_Family(&g.Side[0].Beam_Profile, Flat_Bars, nullptr, 0, nullptr) == 0;
    if (flat_bar) {
        g.Splice_Top_Flange.Outer_Plate_Used = g.Splice_Bottom_Flange.Outer_Plate_Used = 0;
    }
    if (!g.Splice_Top_Flange.Outer_Plate_Used && !g.Splice_Web.Outer_Plate_Used &&
        !g.Splice_Bottom_Flange.Outer_Plate_Used) {
        if (out != nullptr) {
            Write_OLI_Text(out, "%sLaschenstoß: keine Laschen vorhanden!\n", OLI_Line_Prefix);
        }
        if (show) {
            PrintMessage("Laschenstoß: keine Laschen vorhanden!");
        }
        failed = 1;
    }
    JOINT_SIDE& s0 = g.Side[0];
    s0.Effective_Inclination = s0.Haunch_Angle = s0.Beam_Inclination = 0.0;
    if (g.Equal_Beam_Tops) {
        g.Splice_Height_Offset = 0.0;
    }
    const double dz = g.Splice_Height_Offset;
    if (g.Web_Splice_Plate_Position == 1) {
        g.Web_Splice_Plate_Offset = dz / 2.0;
    } else if (g.Web_Splice_Plate_Position == 2) {
        const STEEL_PROFILE& b0 = g.Side[0].Beam_Profile;
        const STEEL_PROFILE& b1 = g.Side[1].Beam_Profile;
        const bool first = b0.values.d_w <= b1.values.d_w;
        const STEEL_PROFILE& b = first ? b0 : b1;
        const double c = b.rolled ? b.r_o : b.a_o * std::sqrt(2.0);
        g.Web_Splice_Plate_Offset = c + b.t_fo + b.values.d_w / 2.0 - b.values.z_s + (first ? 0.0 : dz);
    }
    g.Splice_Gap = std::min(g.Splice_Gap, Max_Splice_Gap);
    g.Bolt_Spacing_Check = std::min(g.Bolt_Spacing_Check, 1);
    const STEEL_PROFILE* left = &g.Side[0].Beam_Profile;
    const STEEL_PROFILE* right = &g.Side[1].Beam_Profile;
    const bool flange_plates = g.Splice_Top_Flange.Outer_Plate_Used || g.Splice_Bottom_Flange.Outer_Plate_Used;
    failed |= Check_Splice_Plate_Set(&g.Splice_Top_Flange, left, right, dz, 0.0, g.Splice_Gap, SPLICE_TOP_FLANGE, out,
                                     show, 0, "Gurtlasche oben: ");
    failed |= Check_Splice_Plate_Set(&g.Splice_Web, left, right, dz, g.Web_Splice_Plate_Offset, g.Splice_Gap,
                                     SPLICE_WEB, out, show, 0, flange_plates ? "Steglasche: " : "Lasche: ");
    failed |= Check_Splice_Plate_Set(&g.Splice_Bottom_Flange, left, right, dz, 0.0, g.Splice_Gap, SPLICE_BOTTOM_FLANGE,
                                     out, show, 0, "Gurtlasche unten: ");
    if (flat_bar) {
        g.Compression_by_Contact = 0;
    }
    return failed;
}

} // namespace

namespace {

/// No member of a joint is longer than this (mm): a length beyond it is a damaged value, not a design.
constexpr double Longest_Joint_Length = 1.0e5;

/// One length of the joint against its range; false with a red line and a box when it lies outside.
bool Length_in_Range(const char* label, const char* name, double value, bool may_be_negative, std::FILE* list, int show)
{
    const double least = may_be_negative ? -Longest_Joint_Length : 0.0;
    if (value >= least && value <= Longest_Joint_Length) {
        return true;
    }
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%s%s = %.6g mm liegt nicht zwischen %.0lf und %.0lf mm %s\n", OLI_Line_Prefix, label,
                       name, value, least, Longest_Joint_Length, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("%s%s = %.6g mm liegt nicht zwischen %.0lf und %.0lf mm", label, name, value, least,
                     Longest_Joint_Length);
    }
    return false;
}

/// The dimensions of a profile: not negative and not beyond the longest joint.
int Check_Profile_Lengths(const char* label, const STEEL_PROFILE& p, std::FILE* list, int show)
{
    const std::pair<const char*, double> lengths[] = {
        {"h", p.h},       {"t_w", p.t_w}, {"b_o", p.b_o}, {"t_fo", p.t_fo}, {"b_u", p.b_u},
        {"t_fu", p.t_fu}, {"r_o", p.r_o}, {"r_u", p.r_u}, {"a_o", p.a_o},   {"a_u", p.a_u},
    };
    int failed = 0;
    for (const auto& [name, value] : lengths) {
        failed |= Length_in_Range(label, name, value, false, list, show) ? 0 : 1;
    }
    return failed;
}

/// The lengths a side brings into the joint, before any rule computes with them: a plate 1e300 mm thick or a
/// negative row pitch passes every rule that only asks for a minimum.
int Check_Side_Lengths(const JOINT_SIDE& s, int side, std::FILE* list, int show)
{
    char label[32];
    std::snprintf(label, sizeof label, "Seite %d: ", side + 1);
    int failed = Check_Profile_Lengths(label, s.Beam_Profile, list, show);
    const std::pair<const char*, double> lengths[] = {
        {"Stirnblechdicke t", s.End_Plate.T},
        {"Stirnblechbreite b", s.End_Plate.B},
        {"Stirnblechlänge l", s.End_Plate.L},
        {"Randabstand e2", s.Bolt_Edge_Distance},
        {"Schraubenabstand w2", s.Inner_Bolt_Distance},
        {"Vouten-Länge", s.Haunch_Length},
        {"Naht a (Flansch oben)", s.Weld_Flange_1.Throat},
        {"Naht a (Steg)", s.Weld_Web.Throat},
        {"Naht a (Flansch unten)", s.Weld_Flange_2.Throat},
    };
    for (const auto& [name, value] : lengths) {
        failed |= Length_in_Range(label, name, value, false, list, show) ? 0 : 1;
    }
    // Overhangs and the first row are measured from the beam's flange and may lie on either side of it.
    const std::pair<const char*, double> signed_lengths[] = {
        {"Überstand oben", s.End_Plate_Overhang_Top},
        {"Überstand unten", s.End_Plate_Overhang_Bottom},
        {"Abstand der ersten Schraubenreihe", s.First_Row_Distance},
    };
    for (const auto& [name, value] : signed_lengths) {
        failed |= Length_in_Range(label, name, value, true, list, show) ? 0 : 1;
    }
    const int rows = std::clamp(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    for (int i = 0; i + 1 < rows; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Reihenabstand p%d", i + 1);
        failed |= Length_in_Range(label, name, s.Row_Pitch[i], false, list, show) ? 0 : 1;
    }
    return failed;
}

} // namespace

int Check_Joint_Data(JOINT_GEOMETRY* geometry, int just_read, std::FILE* list, int detail, int show)
{
    if (geometry == nullptr) {
        return 0;
    }
    JOINT_GEOMETRY& g = *geometry;
    Normalise_by_Level(g, just_read);
    switch (g.Joint_Kind) {
    case JOINT_BEAM_TO_COLUMN:
        Normalise_Beam_to_Column(g);
        break;
    case JOINT_BEAM_SPLICE:
        Normalise_Beam_Splice(g);
        break;
    case JOINT_FRAME_CORNER:
        Normalise_Frame_Corner(g);
        break;
    default:
        Normalise_Column_Head(g);
        break;
    }
    if (g.Side_Selection < JOINT_SIDES_BOTH) {
        g.Beam_Height_Offset = 0.0;
    }
    if (list != nullptr && detail > 0) {
        Write_OLI_Text(list, "%s╬HDatencheck\n", OLI_Line_Prefix);
    }
    int failed = 0;
    if (Has_Column(g)) {
        failed |= Check_Profile_Lengths("Stütze: ", g.Column_Profile, list, show);
    }
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            failed |= Check_Side_Lengths(g.Side[side], side, list, show);
        }
    }
    if (Is_Cover_Plate_Splice(g)) {
        failed |= Check_Cover_Plate_Splice(g, list, show);
    } else if (Has_Column(g)) {
        failed |= Check_Joint_Profile_Family(&g.Column_Profile, I_Sections, list, show, "Stützenprofil: ");
    }
    if (Has_Column(g)) {
        failed |= Check_Joint_Column(&g, g.Web_Plate_Weld_from_Thickness, list, detail, show);
        joint_detail::Settle_Column_Ends(g);
        if (failed && list != nullptr) {
            Add_OLI_Vertical_Space(Section_Space_cm);
        }
        failed |= joint_detail::Check_Tension_Plate(g, list, show);
    }
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side)) {
            failed |= joint_detail::Check_Joint_Side(g, side, just_read, list, detail, show);
        }
    }
    if (Has_Column(g)) {
        failed |= joint_detail::Check_Strap_Bolts(g, list, show);
        joint_detail::Settle_Column_Positions(g, list, detail);
    }
    failed |= joint_detail::Check_Joint_Bolt_Spacing(g, list, detail, show);
    return failed;
}
