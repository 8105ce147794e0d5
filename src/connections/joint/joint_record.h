#pragma once
// The joint record of the family's joint programs: a beam-to-column joint, a beam splice, a frame corner or a
// column head, with up to two beam sides and their connections (welded, end plate, flange angles, splice plates),
// the column with its reinforcements, the splice plate sets, the load cases and the print options.
//
// This program meets the record when it imports the export file of the sibling beam-to-column program: the file is
// read (joint_file.h), normalised by the joint data check, and one side is mapped into the end-plate record.
//
// Lengths mm, angles degrees, strengths N/mm². The record owns its profiles (they hold vectors and a shared editor
// section): copy it with the copy operations, never bytewise. Fields marked "working value" are never stored; the
// data check sets them and the calculations read them.

#include "connections/joint/joint_load_cases.h"
#include "connections/welds/weld.h"
#include "report/print_options/print_options.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_material.h"
#include "standards/materials/steel_plate.h"

#include <vector>

/// The most bolt rows of a side and of the tension strap.
inline constexpr int Joint_Max_Bolt_Rows = 20;

/// JOINT_GEOMETRY::Joint_Kind.
enum JOINT_KIND : int
{
    JOINT_BEAM_TO_COLUMN = 0,
    JOINT_BEAM_SPLICE = 1, ///< no column
    JOINT_FRAME_CORNER = 2,
    JOINT_COLUMN_HEAD = 3,
};

/// JOINT_GEOMETRY::Side_Selection.
enum JOINT_SIDE_SELECTION : int
{
    JOINT_SIDES_0 = 0,    ///< side 0 only (the right-hand joint)
    JOINT_SIDES_1 = 1,    ///< side 1 only
    JOINT_SIDES_BOTH = 2, ///< two-sided joint
};

/// JOINT_SIDE::Connection_Kind.
enum JOINT_CONNECTION_KIND : int
{
    CONNECTION_WELDED = 0,
    CONNECTION_END_PLATE = 1,
    CONNECTION_FLANGE_ANGLES = 2,
    CONNECTION_SPLICE_PLATES = 3,
};

/// JOINT_SIDE::Row_Flag of a row holding two bolts in a layout of four bolts per row.
enum JOINT_ROW_FLAG : int
{
    ROW_OUTER_PAIR = 0,
    ROW_INNER_PAIR = 1, ///< also the value of a full row
    ROW_NO_BOLTS = 2,
};

/// JOINT_SIDE::Beam_Stiffener_Kind.
enum JOINT_BEAM_STIFFENER_KIND : int
{
    BEAM_STIFFENER_NONE = 0,
    BEAM_STIFFENER_TRANSVERSE = 1,
    BEAM_STIFFENER_DIAGONAL = 2, ///< transverse and diagonal stiffeners
};

/// JOINT_SIDE::Slip_Class: the slip classes of EN 1090-2 with μ 0.5, 0.4, 0.3, 0.2 and class C with μ 0.35.
enum JOINT_SLIP_CLASS : int
{
    SLIP_CLASS_A = 0,
    SLIP_CLASS_B = 1,
    SLIP_CLASS_C = 2,
    SLIP_CLASS_D = 3,
    SLIP_CLASS_C_035 = 4,
};
inline constexpr int Joint_Slip_Class_Count = 5;

/// JOINT_SIDE::Separation_Layer: the thermal separation layer between end plate and column.
enum JOINT_SEPARATION_LAYER : int
{
    SEPARATION_LAYER_NONE = 0,
    SEPARATION_LAYER_EARLIER_BEARING = 1,
    SEPARATION_LAYER_CURRENT_BEARING = 2,
};

/// The bolts of one splice plate set in one beam. Along the force (the beam axis): End_Distance e1 to the plate
/// end and Pitch p1 between rows; across it Edge_Distance e2 and Cross_Pitch p2.
struct SPLICE_BOLT_GROUP
{
    int Rows = 0;                  ///< n, along the force
    int Bolts_per_Row = 0;         ///< m, across the force
    int Thread_in_Shear_Plane = 0; ///< 0 shank, 1 thread
    FASTENER Fastener;
    double End_Distance = 0.0;    ///< e1
    double Pitch = 0.0;           ///< p1
    double Edge_Distance = 0.0;   ///< e2
    double Cross_Pitch = 0.0;     ///< p2
    double End_Distance_2 = 0.0;  ///< working value: e11, innermost row to the beam end
    double Edge_Distance_2 = 0.0; ///< working value: e22, outermost bolt line to the far plate edge
};

/// The splice plates of one flange or of the web.
struct SPLICE_PLATE_SET
{
    int Outer_Plate_Used = 0; ///< "Außenlasche"
    int Inner_Plate_Used = 0; ///< "Innenlasche"
    STEEL_PLATE Outer_Plate;
    STEEL_PLATE Inner_Plate;
    SPLICE_BOLT_GROUP Left_Bolts;   ///< in the left beam (side 0)
    SPLICE_BOLT_GROUP Right_Bolts;  ///< in the right beam (side 1)
    int Chamfered_Edges = 0;        ///< plate edges chamfered to follow the profile
    double Outer_Face_Offset = 0.0; ///< working value of the splice-plate check
    double Inner_Face_Offset = 0.0; ///< working value of the splice-plate check
    double Middle_Pitch_1 = 0.0;    ///< working value: w1, middle pitch along the force
    double Middle_Pitch_2 = 0.0;    ///< working value: w2, middle pitch across the force
};

/// The beam part of a joint side: the beam with its haunch, reinforcements and the splice inside the beam.
struct JOINT_BEAM_PART
{
    STEEL_PROFILE Beam_Profile;
    double Beam_Inclination = 0.0;        ///< α_b against the horizontal
    double Haunch_Angle = 0.0;            ///< α_v against the horizontal
    double Haunch_Length = 0.0;           ///< L_v; for an end-plate splice in the beam also its position L_p
    double Haunch_Web_Thickness = 0.0;    ///< t_w,v
    double Haunch_Flange_Width = 0.0;     ///< b_f,v
    double Haunch_Flange_Thickness = 0.0; ///< t_f,v
    double Haunch_Weld = 0.0;             ///< a_v of a welded haunch
    double Haunch_Root_Radius = 0.0;      ///< r_v of a haunch cut from a rolled profile
    int Haunch_Kind = 0;                  ///< 0 welded from plates, 1 cut from a rolled profile
    int Haunch_Both_Flanges = 0;          ///< "Voute beidseitig"
    int Beam_Web_Plate_Count = 0;
    STEEL_PLATE Beam_Web_Plate;
    double Beam_Web_Plate_Weld = 0.0; ///< a_s
    int Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
    STEEL_PLATE Beam_Stiffener;
    STEEL_PLATE Beam_Diagonal_Stiffener;
    double Beam_Stiffener_Cutout = 0.0;      ///< c_st
    double Beam_Stiffener_Weld_Flange = 0.0; ///< a_st,f
    double Beam_Stiffener_Weld_Web = 0.0;    ///< a_st,w
    int Beam_Splice = 0;                     ///< bolted end-plate splice in the beam at L_p
    STEEL_PLATE Beam_Splice_End_Plate;
    double Beam_Splice_Edge_Distance = 0.0; ///< e2 to the side edge of the splice plate
    double Beam_Splice_Top_Distance = 0.0;  ///< e_o of the first row to the upper edge
    double Beam_Splice_Pitch = 0.0;         ///< p between its two rows
    double Beam_Splice_Value_1 = 0.0;       ///< stored values of the exporting program
    double Beam_Splice_Value_2 = 0.0;
    double Beam_Splice_Value_3 = 0.0;
    int Haunch_From_Profile = 0; ///< the haunch is described by Haunch_Profile
    STEEL_PROFILE Haunch_Profile;
    double Beam_Diagonal_Weld_Flange = 0.0; ///< a_dg,f
    double Beam_Diagonal_Weld_Web = 0.0;    ///< a_dg,w
    int Beam_Diagonal_Type = 0;
    int Beam_Stiffener_Full_Height = 0;   ///< working value: stiffeners over the clear web height
    int Beam_Single_Web_Plate = 0;        ///< working value: the beam keeps one web plate
    int Beam_Inclined = 0;                ///< working value: |α_b| > 0.1°
    int Beam_Haunched = 0;                ///< working value: |α_v − α_b| > 0.1°
    int Beam_Diagonal_Active = 0;         ///< working value: a frame corner of variant 2 uses the diagonal stiffener
    double Effective_Inclination = 0.0;   ///< working value, degrees
    STEEL_PROFILE Equivalent_Profile;     ///< working value: the beam as the checks see it
    double Beam_Stiffener_Distance = 0.0; ///< working value: between the beam's stiffeners
    double Beam_Diagonal_Angle = 0.0;     ///< working value: α_d of the beam's diagonal stiffener, degrees
};

/// The connection part of a joint side: how the beam is joined, with welds, bolts, plates and the bolt layout.
struct JOINT_CONNECTION_PART
{
    int Connection_Kind = CONNECTION_WELDED;
    WELD Weld_Flange_1; ///< at the upper flange
    WELD Weld_Web;
    WELD Weld_Flange_2;              ///< at the lower flange
    double Contact_Percentage = 0.0; ///< share of the compression transferred by contact (0.75 is 75 %)
    FASTENER Fastener;
    int Fastener_Option = 0; ///< passed with the fastener to its output text
    int Slip_Class = SLIP_CLASS_A;
    int Packing_Plate_Used = 0; ///< "Futterblech (Flanschverstärkung)"
    STEEL_PLATE Packing_Plate;
    STEEL_PLATE End_Plate;                  ///< its length follows from the overhangs and the beam height
    double End_Plate_Overhang_Top = 0.0;    ///< h_p,o
    double End_Plate_Overhang_Bottom = 0.0; ///< h_p,u
    int Separation_Layer = SEPARATION_LAYER_NONE;
    STEEL_PLATE Separation_Layer_Plate;           ///< layer dimensions and E_e
    double Separation_Layer_Safety = 1.0;         ///< γ_e
    double Separation_Layer_Preload = 0.0;        ///< F_p,C per bolt, kN
    int Separation_Layer_Option = 1;              ///< 0: bolt forces from the bending resistance
    double Separation_Layer_Edge_Distance = 10.0; ///< ü_e
    STEEL_PROFILE Flange_Angle_Profile;
    double Flange_Angle_Length = 0.0; ///< b_a
    double Flange_Angle_Gap = 0.0;    ///< g_a between column flange and beam
    int Rib_Kind = 0;                 ///< triangular ribs ("Dreieckrippe"): 0 none
    int Rib_Symmetric = 0;            ///< the data check reads it as 0 both flanges, 1 upper, 2 lower only
    STEEL_PLATE Rib_Plate;
    double Rib_Weld = 0.0;   ///< a_R
    double Rib_Cutout = 0.0; ///< c_R
    int Bolts_per_Row = 2;   ///< 2 or 4
    int Bolt_Row_Count = 1;  ///< at most Joint_Max_Bolt_Rows
    int Tension_Rows_Top = 1;
    int Tension_Rows_Bottom = 1;
    int Shear_Rows_Top = 1;
    int Shear_Rows_Bottom = 1;
    double Bolt_Edge_Distance = 0.0;            ///< e2
    double Inner_Bolt_Distance = 0.0;           ///< w2 between outer and inner bolt (four bolts per row)
    double Column_End_Distance = 0.0;           ///< e1', top of the beam to the free end of the column
    double First_Row_Distance = 0.0;            ///< e_o of the first row
    double Row_Pitch[Joint_Max_Bolt_Rows] = {}; ///< between row i and row i + 1
    int Angle_Bolt_Rows = 0;                    ///< rows at the beam flange of an angle
    double Angle_First_Row_Distance = 0.0;      ///< e_t
    double Angle_Row_Pitch = 0.0;               ///< p_t
    int Row_Bolt_Count[Joint_Max_Bolt_Rows] = {};
    int Row_Flag[Joint_Max_Bolt_Rows] = {
        ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR,
        ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR,
        ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR, ROW_INNER_PAIR};
    FASTENER Angle_Fastener; ///< bolts in the angle leg at the column
    int Angle_Fastener_Option = 0;
    int Intermediate_Stiffener = 0;               ///< "Zwischensteifen"
    double Intermediate_Stiffener_Distance = 0.0; ///< d_st,z from the top
    double Intermediate_Stiffener_Value_2 = 0.0;  ///< l_zs, the length
    double Intermediate_Stiffener_Value_3 = 0.0;  ///< t_zs, the thickness
    double Transformation_Parameter = 0.0;        ///< β_j
    int Connection_Option = 1;                    ///< stored option of the side's connection
    int Transformation_Parameter_Given = 0;       ///< β_j is given (0 and 2 tested against all others)
    double Last_Row_Distance = 0.0;               ///< working value: e_u, last row to the lower plate edge
    double End_Plate_Angle = 0.0;          ///< working value: γ of the end or intermediate plate of a mitred corner
    double Row_Clear_Distance = 0.0;       ///< working value of the data check
    int Side_Work_Switch = 2;              ///< working value of the data check
    int Intermediate_Stiffener_Active = 0; ///< working value: the side's intermediate stiffener is in use
    int Side_Work_Flag = 0;                ///< working value of the data check
};

/// One beam side of a joint: its beam part and its connection part.
struct JOINT_SIDE : JOINT_BEAM_PART, JOINT_CONNECTION_PART
{};

/// The column of a joint with its supplementary web plates and stiffeners.
struct JOINT_COLUMN_BLOCK
{
    STEEL_PROFILE Column_Profile;
    int Column_Web_Plate_Count = 0;     ///< supplementary web plates: 0, 1, 2
    STEEL_PLATE Column_Web_Plate;       ///< its length is the mean length l_s
    double Column_Web_Plate_Weld = 0.0; ///< a_s
    int Column_Stiffener_Count = 0;     ///< 0 none, 1 transverse, 2 transverse and diagonal
    int Column_Stiffener_Option = 0;
    STEEL_PLATE Column_Stiffener;
    STEEL_PLATE Column_Diagonal_Stiffener;
    double Column_Stiffener_Weld_Flange = 0.0; ///< a_st,f
    double Column_Stiffener_Weld_Web = 0.0;    ///< a_st,w
    double Column_Stiffener_Cutout = 0.0;      ///< c_st
    double Column_Diagonal_Weld_Flange = 0.0;  ///< a_dg,f
    double Column_Diagonal_Weld_Web = 0.0;     ///< a_dg,w
    int Column_Diagonal_Type = 0;              ///< printed as value + 1
    int Column_Slope_Formula_Switch = 0;       ///< working value
    int Column_Stiffener_Full_Height = 0;      ///< working value: stiffeners over the clear web height
    int Single_Web_Plate = 0;                  ///< working value: the column keeps one web plate
    int Column_Diagonal_Active = 0;            ///< working value: the diagonal column stiffener acts
    int Tension_Plate_Flag = 0;                ///< working value: the tension plate stiffens the tension zone
    int Column_Inclination_Switch = 1;         ///< working value
    double Column_Stiffener_Distance = 0.0;    ///< working value: d_st between the upper and lower stiffener line
    double Column_Middle_Stiffener_1 = 0.0;    ///< working value: d_sto, inner line below the upper one
    double Column_Middle_Stiffener_2 = 0.0;    ///< working value: d_stu
    double Column_Diagonal_Angle = 0.0;        ///< working value: α_d, degrees
    double Column_Diagonal_Width = 0.0;        ///< working value
    double Column_Diagonal_Length = 0.0;       ///< working value
    double Column_Web_Plate_Mean_Length = 0.0; ///< working value: l_s as the data check found it
};

/// The geometry block of a joint: kind, column, sides, plates, strap, splice plates and the check options.
// The analyser names an array initialiser of the base "__i0" and reports it as ours.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
struct JOINT_GEOMETRY : JOINT_COLUMN_BLOCK
{
    int Joint_Kind = JOINT_BEAM_TO_COLUMN;
    int Geometry_State = 0; ///< not stored
    int Side_Selection = JOINT_SIDES_0;
    double Beam_Height_Offset = 0.0; ///< between the two beams of a two-sided joint
    int Joint_Variant = 1;           ///< frame corners 1 to 3, column heads 1 and 2

    JOINT_SIDE Side[2]; ///< side 0 is the right-hand joint of a two-sided joint

    STEEL_PLATE Intermediate_Plate;                  ///< "Zwischenblech"
    double Intermediate_Plate_Overhang_Top = 0.0;    ///< h_zw,o
    double Intermediate_Plate_Overhang_Bottom = 0.0; ///< h_zw,u
    STEEL_PLATE Tension_Plate;              ///< "Zugblech", or the head plate of column heads and frame corners
    double Tension_Plate_Weld_Flange = 0.0; ///< a_z,f (a_k,f of the head plate)
    double Tension_Plate_Weld_Web = 0.0;    ///< a_z,w
    double Tension_Plate_Thickness = 0.0;   ///< t_z of the tension strap; t_k of the head plate
    int Head_Plate_Effective = 0;           ///< "statisch wirksam"
    int Tension_Strap = 0;                  ///< a "Zuglasche" joins the two beams
    int Strap_Bolt_Rows = 0;                ///< rows of two bolts at each beam flange
    double Strap_Width = 0.0;               ///< b_z
    double Strap_Length = 0.0;              ///< l_z
    double Strap_Edge_Distance = 0.0;       ///< e_z2
    double Strap_End_Distance = 0.0;        ///< e_z1
    double Strap_Row_Pitch[Joint_Max_Bolt_Rows] = {}; ///< p_z between consecutive rows
    FASTENER Strap_Fastener;
    int Strap_Fastener_Option = 0;
    SPLICE_PLATE_SET Splice_Top_Flange;    ///< "Obergurt"
    SPLICE_PLATE_SET Splice_Web;           ///< "Steg"
    SPLICE_PLATE_SET Splice_Bottom_Flange; ///< "Untergurt"
    double Splice_Gap = 0.0;               ///< between the beam ends
    double Splice_Height_Offset = 0.0;     ///< Δz_Tr between the beam top edges
    double Web_Splice_Plate_Offset = 0.0;  ///< Δz_Lw, top of the web splice plates below the top of the left beam

    // Check options.
    int Rows_Individually = 0;
    int Geometry_Option_1 = 0;
    int Auto_Bolt_Groups = 0;          ///< "Schraubengruppen automatisch bilden"
    int Equal_Beam_Tops = 0;           ///< Splice_Height_Offset taken as 0
    int Web_Splice_Plate_Position = 0; ///< 0 given offset, 1 and 2 computed positions
    int Compression_by_Contact = 0;
    int Bolt_Spacing_Check = 1; ///< 0 none, 1 check, 2 minimum distances only
    int Local_Weld_Resistance = 1;
    int Four_Bolt_Row_Method = 2; ///< rows of four bolts: 0 research report, 1 and 2 two published methods
    int Reduce_Bolt_Resistance = 0;
    int Geometry_Option_2 = 1;
    int Web_Plate_Weld_from_Thickness = 1;
    int Geometry_Option_3 = 1;
    int Geometry_Option_4 = 1;
    int L_Stub_Option = 1;     ///< angle legs calculated as L-stub
    int Bolt_Group_Method = 0; ///< 0 governing group, 1 all groups with respect to row 1
    int Geometry_Option_5 = 0;
    int Interaction_Method = 2; ///< 1 M-N-V interaction of the literature, 2 M-N interaction of EN 1993-1-8
    int Normal_Force_in_Components = 0;
    int Geometry_Option_6 = 0;
    int Local_Shear_Resistance = 1;
    int Geometry_Option_7 = 0; ///< 1: moments about the compression point (normal-force share not considered)
    int High_Strength_Filler = 0;
    int Filler_Metal_Index = 0; ///< into the filler-metal table (weld.h)
    int Filler_Metal_User = 0;
    double Filler_Metal_Strength = 0.0; ///< f_u,FM
    double L_Stub_Fraction = 0.5;       ///< share of the T-stub resistance for the L-stub, 0.5 to 0.9
    int Listing_Mode = 0;               ///< not stored: copy of JOINT::Steel_Switch
    int Listing_Variant = 0;            ///< not stored: copy of JOINT::Uniform_Fastener
    int Column_Web_Plate_Contact = 1;   ///< working value: 0 when the web plates lie without contact
    int Tension_Plate_Option = 0;       ///< working value: the tension plate path of the T-stub flange
};

/// What the sibling joint programs computed for one load case; this program never fills it.
struct JOINT_CASE_RESULT
{
    double Plate_Utilisation = 0.0;         ///< splice plates
    double Beam_Stress_Utilisation[2] = {}; ///< left, right beam
    double Beam_CT_Utilisation[2] = {};     ///< c/t of the left, right beam
    double Joint_Utilisation = 0.0;
    int Method_Not_Applicable = 0;
};

struct JOINT
{
    int EC3_NAD_Version = 0;  ///< edition of the EN 1993 annex the record was made under
    int Further_Settings = 0; ///< "weitere Einstellungen" of the exporting program
    PARTIAL_FACTORS Partial_Factors;
    int Steel_Switch = 1; ///< the joint steel stands for every plate and profile
    STEEL_MATERIAL Steel;
    int Uniform_Fastener = 1; ///< the template Fastener stands for every bolt group
    FASTENER Fastener;
    int Option_Bits = 0xC0EFF; ///< options of the exporting program, carried unchanged
    int Joint_Option_1 = 1;    ///< resistance mode: 2 the exporting program does not reduce the end-plate resistance
    int Joint_Option_2 = 1;
    int Joint_Option_3 = 0;
    int Joint_Option_4 = 0;
    int Joint_Option_5 = 1;
    int Joint_Option_6 = 1;
    int Joint_Option_7 = 1; ///< "Nachweis der Schweißnähte"
    int Joint_Option_8 = 1;
    int Joint_Option_9 = 0; ///< "Grundkomponenten mit Teilschnittgrößen"
    int Joint_Option_10 = 0;
    int Joint_Option_11 = 0;
    int Joint_Option_12 = 1;
    int Joint_Option_13 = 1;
    int Joint_Option_14 = 0;
    int Joint_Option_15 = 0;
    int Joint_Option_16 = 1;
    int Joint_Option_17 = 0;
    int Joint_Option_18 = 0; ///< 1 exactly when Program_Variant_Level is 0
    int Joint_Option_19 = 0;
    int Joint_Option_20 = 0;
    int Joint_Option_21 = 0;
    int Joint_Option_22 = 0;
    JOINT_GEOMETRY Geometry;
    JOINT_LOAD_LIST Load_List;
    OLI_PROPS Print_Options;
    std::vector<JOINT_CASE_RESULT> Case_Results; ///< one per load case when present; empty in this program
};

/// Resets a geometry block to the values above, then applies the application rules (joint_defaults.h). Null:
/// nothing.
void Init_Joint_Geometry(JOINT_GEOMETRY* geometry);
/// Resets one side: the connection kind, the beam part, then every connection field. Null: nothing.
void Reset_Joint_Side(JOINT_SIDE* side);
/// Resets the beam part of a side (profile, haunch, web plate, stiffeners, splice in the beam, haunch profile and
/// the working values up to the diagonal angle). Null: nothing.
void Reset_Joint_Beam(JOINT_SIDE* side);
/// Resets the column block (profile, web plate, stiffeners, welds, working values). Null: nothing.
void Reset_Joint_Column(JOINT_COLUMN_BLOCK* column);
