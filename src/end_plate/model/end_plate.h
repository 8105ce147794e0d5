#pragma once
// The end-plate record: the whole state of one position of a bolted end-plate splice to EN 1993-1-8 — the inputs
// that the pages edit and the data file stores, the values that the geometry check derives from them, and the
// results of the last calculation.
//
// Units (calculation units): lengths mm, forces N, moments N·mm, stresses N/mm², bolt springs N/mm, bedding
// N/mm³. While a page is edited the record is held in sheet units (end_plate_units.h); the data file, the checks
// and the output list always see calculation units.
//
// Plate coordinates: mm from the plate's top-left corner, x to the right, y downward.
//
// Fields marked "derived" are set by Check_End_Plate_Geometry (end_plate_geometry.h), by the recalculation or by
// the check of a combination, and are never read from the file.

#include "connections/welds/weld.h"
#include "connections/welds/weld_check.h"
#include "end_plate/model/fe_result_records.h"
#include "end_plate/model/load_combinations.h"
#include "fire/fire_design.h"
#include "fire/steel_heating.h"
#include "report/print_options/print_options.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_material.h"
#include "standards/materials/steel_plate.h"

#include <vector>

inline constexpr int Max_End_Plate_Bolts = 200;
inline constexpr int Max_Outline_Corners = 64;
inline constexpr int Max_Bolt_Spacings = 20; ///< columns or rows of a regular arrangement
inline constexpr int Max_Single_Welds = 20;  ///< single fillet welds w1 .. w20
inline constexpr int Single_Weld_Number_Size = 21;
/// Joint temperature over section temperature of a new position (and of files without fire data).
inline constexpr double Default_Joint_Temperature_Ratio = 0.88;
/// Version of the data file that this program writes.
inline constexpr int End_Plate_Data_Version = 29;

/// Read by the geometry check and the defaults: the single-fillet-weld tab, the 2025 edition and the contact share
/// exist. Start-up keeps it 1; 0 gives the older feature set that shared code still knows.
extern int Single_Welds_Enabled;

enum END_PLATE_EDITION : int
{
    EDITION_FIRST_GENERATION = 0, ///< "Standard EN 1993-1-1, 6.2"
    EDITION_2025 = 1,             ///< "Standard EN 1993-1-1, 8.2"
};

enum DESIGN_SITUATION : int
{
    SITUATION_PERSISTENT = 0, ///< "Standard EN 1993-1-1, 6.2"
    SITUATION_FIRE = 1,       ///< "Brandfall EN 1993-1-2, 4.2"
};

/// "Nachweise".
enum END_PLATE_CHECK_MODE : int
{
    CHECK_MODE_FE_ONLY = 0, ///< "nur Schnittgrößenermittlung (FEM) elastisch"
    CHECK_MODE_ELASTIC = 1, ///< "Schnittgrößenermittlung (FEM) elastisch und Tragfähigkeitsnachweise"
    CHECK_MODE_PLASTIC = 2, ///< "Schnittgrößenermittlung (FEM) und Tragfähigkeitsnachweise plastisch"
};

/// Where the profile sits on the plate.
enum PROFILE_POSITION : int
{
    POSITION_CENTRED = 0,  ///< centroid at the plate centre
    POSITION_CENTROID = 1, ///< centroid at (Centroid_X, Centroid_Y)
    POSITION_CORNER = 2,   ///< top-left corner of the enclosing rectangle at (Corner_X, Corner_Y)
    POSITION_MIDDLE = 3,   ///< middle of the enclosing rectangle at (Middle_X, Middle_Y)
};

enum WELD_LAYOUT : int
{
    WELD_ALL_ROUND = 0,      ///< "umlaufende Schweißnaht" (Weld)
    WELD_SINGLE_FILLETS = 1, ///< "Einzel-Kehlnähte" (Single_Weld_A)
};

enum PLATE_SHAPE : int
{
    PLATE_RECTANGULAR = 0, ///< "rechteckig"
    PLATE_ROUND = 1,       ///< "rund": Plate.B is the diameter
    PLATE_POLYGONAL = 2,   ///< "polygonal": Plate_Outline
};

enum BOLT_ARRANGEMENT : int
{
    BOLTS_FREE = 0,    ///< "frei": bolts given one by one
    BOLTS_REGULAR = 1, ///< "regelmäßig": rows and columns
    BOLTS_CIRCLE = 2,  ///< "kreisförmig" around the profile centroid
};

enum CUT_OUT_SHAPE : int
{
    CUT_OUT_ROUND = 1,     ///< "rund"
    CUT_OUT_POLYGONAL = 2, ///< "polygonal"
};

/// Bits of the three FE output sets (FE_Output_Selected, FE_Output_Contour, FE_Output_Table).
enum FE_OUTPUT_BIT : int
{
    FE_OUT_DEFLECTION = 1 << 4,           ///< u_z
    FE_OUT_MOMENTS = 1 << 5,              ///< m_xx, m_yy, m_xy
    FE_OUT_SHEAR_FORCES = 1 << 6,         ///< q_x, q_y
    FE_OUT_STRESSES = 1 << 9,             ///< elastic stresses
    FE_OUT_BOLT_FORCES = 1 << 11,         ///< F_t
    FE_OUT_UTILISATIONS = 1 << 12,        ///< U_p
    FE_OUT_HIDDEN_13 = 1 << 13,           ///< shown on no page; set together with the bolt forces
    FE_OUT_HIDDEN_15 = 1 << 15,           ///< shown on no page; set together with the bolt forces
    FE_OUT_CONTACT_PRESSURE = 1 << 16,    ///< b_z
    FE_OUT_PLASTIC_EDGE_STRAIN = 1 << 23, ///< ε_pl
    FE_OUT_PLASTIC_UTILISATION = 1 << 25, ///< U_pl
    FE_OUT_PRINCIPAL_MOMENTS = 1 << 26,   ///< m_1, m_2
    FE_OUT_PRINCIPAL_SHEAR = 1 << 27,     ///< q_1
};
inline constexpr int FE_Output_Selected_Default = 0x3810;
inline constexpr int FE_Output_Contour_Default = 0xE811070;
inline constexpr int FE_Output_Table_Default = 0xC01BA70;

/// One bolt of the plate.
struct END_PLATE_BOLT
{
    double X = 0.0, Y = 0.0;       ///< mm, bolt axis in plate coordinates
    FASTENER Fastener;             ///< a copy of Bolt_Template while Uniform_Bolts
    int Spring_Auto = 1;           ///< spring stiffness computed
    int Preload_Auto = 1;          ///< preload computed
    double Spring_Stiffness = 0.0; ///< N/mm, c_f
    double Preload = 0.0;          ///< N, F_p,C
    double Ft_Rd = 0.0;            ///< N, derived: tension resistance with factor 1.0 (× Bolt_Fire_Factor in fire)
    double Ft_Rd_Gamma = 0.0;      ///< N, derived: the same with Gamma_Bolt_Used; F_t,f = f_t,f · Ft_Rd_Gamma
    /// derived: the washer reaches into a closed hollow section whose inside the plate does not open, so the bolt
    /// cannot be fitted without access holes (end_plate_geometry.h)
    int Inside_Closed_Section = 0;
    /// derived: the BOLT_PLACE_REFUSAL bits of the rules by which the geometry check refuses the bolt's place, so
    /// that the page marks the bolt as soon as it is placed and names the rule
    int Place_Refused = 0;
};

/// Why the geometry check refuses a bolt's place (END_PLATE_BOLT::Place_Refused).
enum BOLT_PLACE_REFUSAL : int
{
    BOLT_OUTSIDE_PLATE = 1, ///< its axis lies off the plate
    BOLT_OVER_EDGE = 2,     ///< its axis on the plate, its washer over the plate's edge
    BOLT_ON_PROFILE = 4,    ///< its washer on the profile
    BOLT_IN_OPENING = 8,    ///< its washer inside the plate's opening
};

struct OUTLINE_POINT
{
    double X = 0.0, Y = 0.0; ///< mm, plate coordinates
};

/// A closed polygon of at most 64 corners; it closes from the last corner to the first.
struct OUTLINE_POLYGON
{
    int Count = 0;
    OUTLINE_POINT Points[Max_Outline_Corners] = {};
};

/// Bits of COMBINATION_RESULT::Error.
enum COMBINATION_ERROR_BIT : int
{
    COMBINATION_FE_UNUSABLE = 0x2,                ///< the FE results of the combination are not usable
    COMBINATION_PLATE_CHECK_IMPOSSIBLE = 0x10,    ///< the plate check was not possible
    COMBINATION_BOLT_CHECK_IMPOSSIBLE = 0x20,     ///< the bolt checks were not possible
    COMBINATION_ALL_BOLTS_PLASTIC = 0x200,        ///< all bolts plastified
    COMBINATION_EDGE_STRAIN_EXCEEDED = 0x1000000, ///< maximum edge strain of the plastic plate exceeded
    COMBINATION_OUTSIDE_PLATE = 0x2000000,        ///< profile or bolts outside the plate
};

/// The outcome of the check of one combination. Utilisations: 1.0 = fully used, 0 = check not made, negative
/// (-1.0) = check not possible.
struct COMBINATION_RESULT
{
    int Error = 0;                    ///< nonzero: the check failed (COMBINATION_ERROR_BIT)
    double Min_Plastic = 0.0;         ///< "min. plastische Ausnutzung"
    double Plastic_Bolt_Forces = 0.0; ///< "plastische Schraubenzugkräfte"
    double Plate = 0.0;               ///< "Stirnplatte"
    double Plate_Stress = 0.0;        ///< "Spannung"
    double Contact_Pressure = 0.0;    ///< "Kontaktpressung"
    double Plate_Shear = 0.0;         ///< "Querkraft"
    double Plate_Strain = 0.0;        ///< "Dehnung der Stirnplatte"
    double Bolt_Strain = 0.0;         ///< "Dehnung der Schrauben"
    double Bolts = 0.0;               ///< "Schrauben"
    double Tension_Punching = 0.0;    ///< "Zug/Durchstanzen"
    double Shear_Tension = 0.0;       ///< "Abscheren mit Zug"
    double Bearing = 0.0;             ///< "Lochleibung"
    double Section = 0.0;             ///< "Querschnitt"
    double Section_c_t = 0.0;         ///< "Querschnitt c/t-Wert"
    double Welds = 0.0;               ///< "Schweißnähte"
    double Total = 0.0;               ///< overall utilisation; below -0.1 not available
    /// a condition of EN 1993-1-8 that the checks found unmet (a weld's throat minimum): no failure, but a pass
    /// must name it; found at every detail level, printed or not
    int EC3_Conditions_Unmet = 0;
    UNMET_THROAT Unmet_Throat; ///< the weld of the unmet condition, for the note beside the verdict
    /// 1 once the combination's check ran to its end in the last run (a combination without load counts: it carries
    /// nothing); 0 when the run ended before it (an abort, an input error).
    int Calculated = 0;
};

/// The load-increase search of one combination.
struct LOAD_INCREASE_RESULT
{
    double Factor = 0.0;
    double Utilisation = 0.0; ///< "Laststeigerung", 1 / Factor
    int Found = 0;            ///< 1 when the search gave a result
};

/// The profile's rotation on the plate stays within one turn either way: the geometry check drops whole turns, and
/// the data file reader refuses a rotation beyond it.
inline constexpr double Rotation_Limit_Degrees = 360.0;

/// The first maximum of EN 1993-1-8, Table 3.3 that a bolt exceeds, as the list names it. Bolt 0: none.
struct SPACING_EXCESS
{
    int Bolt = 0;               ///< number from 1
    const char* Direction = ""; ///< "waagerecht" or "senkrecht"
    const char* Symbol = "";    ///< "p" a pitch, "e" an edge distance
    double Value = 0.0;         ///< mm
    double Maximum = 0.0;       ///< mm
    const char* Rule = "";      ///< the maximum's rule, a format taking the times sign
};

struct END_PLATE
{
    int Edition = EDITION_FIRST_GENERATION;
    PARTIAL_FACTORS Partial_Factors;
    int Uniform_Steel = 1; ///< "einheitliche Stahlsorte": profile and plate take the grade of Steel
    STEEL_MATERIAL Steel;
    int Uniform_Bolts = 1; ///< "einheitliche Schrauben": every bolt is a copy of Bolt_Template

    // The bolt template: the same layout as an END_PLATE_BOLT without X and Y.
    FASTENER Bolt_Template;
    int Template_Spring_Auto = 1;
    int Template_Preload_Auto = 1;
    double Template_Spring_Stiffness = 0.0; ///< N/mm, c_f; sheet unit kN/cm
    double Template_Preload = 0.0;          ///< N, F_p,C; sheet unit kN
    double Template_Ft_Rd = 0.0;            ///< N, derived
    double Template_Ft_Rd_Gamma = 0.0;      ///< N, derived

    int Thread_in_Shear_Plane = 1; ///< 1 "Schraubengewinde in der Scherfuge", 0 "Schraubenschaft in der Scherfuge"
    int Design_Situation = SITUATION_PERSISTENT;
    int Check_Mode = CHECK_MODE_ELASTIC;
    int Check_Plate_Stress = 1;     ///< "Spannungsnachweis der Stirnplatte"
    int Plate_Check_Plastic = 0;    ///< with Check_Mode 1: 1 plastic, 0 elastic
    int Check_Contact_Pressure = 0; ///< "Nachweis der Kontaktpressungen"
    int Check_Section = 1;          ///< "Querschnittsnachweis des Trägers"
    int Section_Check_Plastic = 0;  ///< 0 "elastisch", 1 "plastisch"
    int Check_Welds = 1;            ///< "Nachweis der Schweißnähte"
    int Weld_Check_Simplified = 0;  ///< 0 directional method, 1 simplified method
    int Check_Bolts = 1;            ///< "Nachweis der Schrauben"
    int Load_Increase = 0;          ///< "Gesamttragfähigkeit aus Laststeigerung (zeitintensiv!)"
    double Force_Factor = 1.0;      ///< factor on all internal forces of the combinations

    STEEL_PROFILE Profile; ///< the beam
    int Profile_Position = POSITION_CENTRED;
    double Centroid_X = 0.0, Centroid_Y = 0.0; ///< mm, x_i, y_i ("Profilschwerpunkt bei")
    double Corner_X = 0.0, Corner_Y = 0.0;     ///< mm, x_p, y_p ("Profilpunkt oben links bei")
    double Middle_X = 0.0, Middle_Y = 0.0;     ///< mm, x_m, y_m ("Profilpunkt mittig bei")
    double Rotation = 0.0;                     ///< degrees, α_i, counter-clockwise, within ±Rotation_Limit_Degrees
    int Profile_Mirrored = 0;                  ///< "L-Profil gespiegelt" / "Z-Profil gespiegelt"

    int Weld_Layout = WELD_ALL_ROUND;
    WELD Weld;                                            ///< the all-round weld between profile and plate
    int Single_Weld_Count = 0;                            ///< derived: entries of Single_Weld_Number in use
    int Single_Weld_Number[Single_Weld_Number_Size] = {}; ///< derived: weld number w (1..20) of each weld line
    double Single_Weld_A[Max_Single_Welds] = {}; ///< mm, throat of the weld of each weld line, as Single_Weld_Number
    int Neglect_Short_Welds = 0;                 ///< "kurze Nähte vernachlässigen"
    double Contact_Fraction = 0.0; ///< 0..1, share of the compression carried by contact; sheet unit percent

    int Plate_Shape = PLATE_RECTANGULAR;
    STEEL_PLATE Plate;   ///< the end plate: material, thickness T, width B (x), length L (y)
    int Plate_Flush = 0; ///< "Stirnplatte bündig"

    int Bolt_Arrangement = BOLTS_FREE;
    int Circle_Bolt_Count = 0;                ///< n_r
    double Circle_Radius = 0.0;               ///< mm
    int Bolts_X = 0;                          ///< n_x, bolt columns
    int Bolts_Y = 0;                          ///< n_y, bolt rows
    double Edge_Left = 0.0;                   ///< mm, e_l
    double Spacing_X[Max_Bolt_Spacings] = {}; ///< mm, Bolts_X - 1 used
    double Edge_Top = 0.0;                    ///< mm, e_o
    double Spacing_Y[Max_Bolt_Spacings] = {}; ///< mm, Bolts_Y - 1 used
    int Distribute_Evenly = 0;                ///< "Schrauben gleichmäßig verteilen"
    int Bolt_Count = 0;                       ///< 0 .. 200
    END_PLATE_BOLT Bolts[Max_End_Plate_Bolts];

    OUTLINE_POLYGON Plate_Outline; ///< outline of every plate shape once the geometry check ran
    int Cut_Out = 0;
    double Cut_Out_Inner_Distance = 0.0; ///< mm, "Abstand vom Innenrand" of hollow sections
    int Cut_Out_Shape = CUT_OUT_POLYGONAL;
    double Cut_Out_X = 0.0, Cut_Out_Y = 0.0, Cut_Out_Radius = 0.0; ///< mm, round opening
    OUTLINE_POLYGON Cut_Out_Outline;

    double Max_Edge_Strain = 50.0;          ///< per mille, max ε_y,pl of the plastic plate
    int Plastic_Plate_Auto = 1;             ///< plastic plate parameters automatic
    double Plate_Utilisation_Factor = 0.95; ///< f_y,f: f_y,pl = f_y,f · f_yd
    double Plate_Strain_Factor = 0.01;      ///< the FE model receives Plate_Strain_Factor · f_yd beside f_y,pl
    // Reduction of the moments that the line loads carry; no page sets it and the file does not store it.
    int Moment_Reduction = 0;
    double Moment_Reduction_Factor_1 = 1.0;
    double Moment_Reduction_Factor_2 = 1.0;

    FIRE_DESIGN Fire;
    double Joint_Temperature_Ratio = 0.0; ///< joint temperature / section temperature; negative: given
    double Joint_Temperature = 0.0;       ///< °C, θ_a of the joint
    double Fire_Factor_fy = 0.0;          ///< derived: k_y,θ
    double Fire_Factor_fu = 0.0;          ///< derived: k_u,θ
    double Fire_Factor_E = 0.0;           ///< derived: k_E,θ
    double Bolt_Fire_Factor = 0.0;        ///< derived: k_b,θ (EN 1993-1-2 Annex D)
    double Weld_Fire_Factor = 0.0;        ///< derived: k_w,θ (EN 1993-1-2 Annex D)
    /// derived: the factor on f_y of a butt weld that resists as the weaker part joined, k_y,θ up to 700 °C and
    /// k_w,θ above (EN 1993-1-2, D.2(1) and (2))
    double Butt_Weld_Fire_Factor = 0.0;
    /// derived: the calculation of the member's temperature under its fire curve, which the list prints
    STEEL_TEMPERATURE_TERMS Member_Fire_Terms;

    // FE parameters. While FE_Expert is 0 the geometry check sets them to their standard values.
    int FE_Expert = 0;
    int Max_Iterations = 100;
    double Tolerance = 0.005;   ///< of the iteration; sheet unit per mille
    int Recompute_FE = 0;       ///< stored FE results are never reused
    int FE_Option_1 = 1;        ///< evaluation site of the plate results: nonzero at the nodes, 0 at the elements
    int FE_Option_2 = 1;        ///< smoothing switch of the FE results
    double FE_Length = 0.0;     ///< mm, smallest smoothing length (handed over in cm)
    double FE_Factor = 0.5;     ///< c_t, smoothing length over plate thickness
    double FE_Value = 100.0;    ///< line-load parameter of the FE mesh set-up
    int Plastic_Bolt_Limit = 1; ///< the plastic bolts of the FE model are limited by Bolt_Utilisation_Factor
    int Plastic_Bolts = 0;      ///< "Schrauben plastisch berechnen"
    int Bedding_Auto = 1;
    double Bedding_Modulus = 0.0; ///< N/mm³, c_b; sheet unit kN/cm³ (same number)
    int Mesh_Auto = 1;
    int Elements_X = 0, Elements_Y = 0;   ///< finite elements across width and length
    int Plastic_Bolts_Auto = 0;           ///< not touched by reset or defaults
    double Bolt_Utilisation_Factor = 0.0; ///< f_t,f: F_t,f = f_t,f · F_t,Rd; not touched by reset or defaults
    double Bolt_Strain_Factor = 0.0;      ///< f_t,ε: ε_t,f = f_t,ε · ε_ub; not touched by reset or defaults
    int Check_Bolt_Spacing = 1;           ///< "Schraubenabstände überprüfen"
    int FE_Output_Selected = 0;           ///< FE_OUTPUT_BIT set
    int FE_Output_Contour = 0;            ///< FE_OUTPUT_BIT set
    int FE_Output_Table = 0;              ///< FE_OUTPUT_BIT set
    int Large_Contour_Plot = 0;           ///< "Konturenplot im Großformat"

    // Copies taken by the recalculation.
    int Design_Situation_Used = 0;
    int Uniform_Steel_Used = 0;
    int Uniform_Bolts_Used = 0;
    double Edge_Right = 0.0, Edge_Bottom = 0.0;        ///< mm, derived: e_r, e_u of the regular arrangement
    double Element_Size_X = 0.0, Element_Size_Y = 0.0; ///< mm, derived
    /// mm, x_s, y_s: the profile centroid on the plate, where the loads act; stored, then recomputed.
    double Centroid_On_Plate_X = 0.0, Centroid_On_Plate_Y = 0.0;
    // Drawing switches set by each page before it draws the plate; not stored.
    int Draw_Centroid = 0, Draw_Extent = 0, Draw_Bolts_Marked = 0, Draw_FE_Mesh = 0;
    int Thread_in_Shear_Plane_Used = 0;
    double Gamma_Plate_Used = 0.0; ///< derived: γ_M0, in fire γ_M,fi; f_yd = f_y / Gamma_Plate_Used
    double Gamma_Bolt_Used = 0.0;  ///< derived: γ_M2, in fire γ_M,fi
    /// Derived by the geometry check: a bolt lies closer to the free plate edge than the FE model resolves.
    int FE_Edge_Distance_Short = 0;
    /// Derived by the geometry check: the plate is thicker than its mesh resolves the shear at a web's end for
    /// (FE_Mesh_Coarse_for_Plate_Shear).
    int FE_Plate_Shear_Coarse = 0;
    /// Derived by the geometry check: an edge distance or pitch above the maximum of EN 1993-1-8, Table 3.3.
    int Spacing_Maximum_Exceeded = 0;
    SPACING_EXCESS Spacing_Excess; ///< derived with it: the first maximum exceeded
    /// Derived by the geometry check: a point of the placed profile lies off the plate, which the check refuses
    /// ("Teile des Profils liegen außerhalb der Stirnplatte"); the page draws the profile red at once.
    int Profile_Off_Plate = 0;

    int Combination_Count = 1; ///< at least 1
    int Loads_Unit = LOADS_KN_KNM;
    std::vector<LOAD_COMBINATION> Combinations = std::vector<LOAD_COMBINATION>(1); ///< Combination_Count records
    OLI_PROPS Print_Options;

    // Results of the last calculation.
    END_PLATE_FE_RESULTS FE_Results;
    std::vector<COMBINATION_RESULT> Combination_Results = std::vector<COMBINATION_RESULT>(1); ///< Combination_Count
    std::vector<LOAD_INCREASE_RESULT> Load_Increase_Results = std::vector<LOAD_INCREASE_RESULT>(1); ///< the same
    double Max_Utilisation = 0.0; ///< largest Total; -1 when a combination failed
    double Max_Load_Increase_Utilisation = 0.0;
    int Governing_Combination = -1;               ///< 1-based, -1 for none
    int Governing_Load_Increase_Combination = -1; ///< 1-based, -1 for none
    int Results_Error = 0;                        ///< nonzero: results unusable

    int Min_Plastic_Utilisation = 0;        ///< "minimale plastische Ausnutzung der Verbindung berücksichtigen"
    int Plastic_Bolt_Force_Utilisation = 1; ///< "plastische Ausnutzung der Schraubenzugkräfte berücksichtigen"
    int Min_Elastic_Tension = 0;            ///< "minimale elastische Zugtragfähigkeit berücksichtigen"
};

/// The position being edited; lives for the whole run.
extern END_PLATE Cur_End_Plate;

/// Every field to its reset value; the owned arrays freed and re-created with one empty combination and its
/// cleared results. Accepts any prior content.
void Reset_End_Plate(END_PLATE* record);
/// The default joint of a new position: a 120 × 120 × 10 mm plate under a centred QR 60 × 60 × 4.0 with four M10
/// 8.8 bolts in two rows and columns 20 mm from the edges, evenly distributed; ends with the geometry check.
void Set_End_Plate_Defaults(END_PLATE* record);
/// Reset_Fastener on the fastener, both automatic switches 1, position, stiffness, preload and resistances 0.
void Reset_End_Plate_Bolt(END_PLATE_BOLT* bolt);
/// Copies the fastener, stiffness, preload, both resistances and both automatic switches; X and Y only when
/// with_position is nonzero. Nothing when either is null.
void Copy_End_Plate_Bolt(const END_PLATE_BOLT* source, END_PLATE_BOLT* destination, int with_position);
/// Count 0, every corner 0; null is ignored.
void Reset_Outline_Polygon(OUTLINE_POLYGON* polygon);
/// Resets the destination (nothing more when it is null; it stays empty when the source is null), then copies
/// the count and the first Count corners.
void Copy_Outline_Polygon(const OUTLINE_POLYGON* source, OUTLINE_POLYGON* destination);
