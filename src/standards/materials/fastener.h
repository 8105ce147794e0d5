#pragma once
// One mechanical fastener: a bolt, rivet, injection bolt, pin or anchor bolt, with its size, strength class or user
// strengths, hole, preload and the options of countersunk heads, tapped holes and anchor plates (EN 1993-1-8 3).
// Check_Fastener normalises impossible option combinations, fills dimensions and strengths from the bolt tables
// (bolt_tables.h) and the material of the embedded plate, decides whether the bolt is preloaded and reports what is
// not allowed.

#include "base/field_range.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>
#include <string>

enum FASTENER_KIND : int
{
    FASTENER_BOLT = 0,           ///< "Schraube"
    FASTENER_RIVET = 1,          ///< "Niet"
    FASTENER_INJECTION_BOLT = 2, ///< "Injektionsschraube"
    FASTENER_PIN = 3,            ///< "Bolzen"
    FASTENER_ANCHOR = 4,         ///< "Ankerschraube"
};
inline constexpr int Fastener_Kind_Count = 5;

/// Hole types (EN 1993-1-8 Table 3.6).
enum FASTENER_HOLE : int
{
    HOLE_NORMAL = 0,
    HOLE_OVERSIZE = 1,
    HOLE_SHORT_SLOT_ACROSS = 2,
    HOLE_SHORT_SLOT_ALONG = 3,
    HOLE_LONG_SLOT_ACROSS = 4,
    HOLE_LONG_SLOT_ALONG = 5,
};
inline constexpr int Fastener_Hole_Type_Count = 6;

/// Material_Index values of rivets, pins and anchors.
enum FASTENER_MATERIAL : int
{
    FASTENER_MATERIAL_FIRST = 0,      ///< rivet "USt 36", pin class 4.8, anchor "B500A"
    FASTENER_MATERIAL_SECOND = 1,     ///< rivet "RSt 38", pin "S235J2 + C450", anchor "B500B"
    FASTENER_MATERIAL_PLATE = 2,      ///< the steel of the embedded plate
    FASTENER_MATERIAL_BOLT_CLASS = 3, ///< anchors, 3 and above: a bolt strength class
};

/// Washer_Sides of a bolt with a washer under head and nut.
constexpr int Washers_on_Both_Sides = 2;

struct FASTENER
{
    int Kind = FASTENER_BOLT;
    int Size_Index = 0;  ///< standard size (bolt_tables.h)
    int Grade_Index = 0; ///< strength class (bolt_tables.h)
    int Hole_Type = HOLE_NORMAL;
    int Clearance_2mm = 0;   ///< nominal clearance 2 mm instead of the table value (M12 and M14)
    double Hole_Extra = 0.0; ///< mm: oversize clearance Δd, or slot length minus d
    int Preloadable = 0;     ///< bolt set with large wrench size (high-strength set)
    int Fitted_Bolt = 0;     ///< "Passschraube"
    int Slip_Resistant = 0;
    int Countersunk = 0;
    int Threaded_Hole = 0;               ///< bolt in a tapped hole; anchors: embedded anchor
    double T_ks = 0.0;                   ///< mm, countersink depth at the head
    double T_ms = 0.0;                   ///< mm, countersink depth at the nut
    double D_ks = 0.0;                   ///< mm, countersink diameter, at least d0
    double Thread_Length = 0.0;          ///< mm, engaged thread length; anchors: embedment depth
    int Anchor_Head_Plate = 0;           ///< anchor with anchor plate or headed stud
    int Anchor_Tested = 0;               ///< anchor without head plate: with suitability tests
    double Anchor_Plate_Diameter = 0.0;  ///< mm, d_h
    double Anchor_Plate_Thickness = 0.0; ///< mm, t_h
    int Material_Index = FASTENER_MATERIAL_FIRST;
    int Replaceable = 0; ///< pin: "austauschbar"
    /// The material of rivets, pins and plate-steel anchors; T is the hole d0 of rivets and pins, B the pin
    /// diameter, L the resin strength f_b,resin of injection bolts (N/mm²).
    STEEL_PLATE Plate;
    double F_pC = 0.0;        ///< N, preload force F_p,C; 0 means full preload
    int User_Grade = 0;       ///< F_yb, F_ub given by the user
    double F_yb = 0.0;        ///< N/mm²
    double F_ub = 0.0;        ///< N/mm²
    double Elongation = 0.0;  ///< elongation at fracture (per cent for bolt classes, per mille for steels)
    int User_Size = 0;        ///< dimensions given by the user
    double D = 0.0;           ///< mm, shank diameter
    double Clearance = 0.0;   ///< mm, nominal clearance Δd; d0 = d + Δd
    double A = 0.0;           ///< mm², shank area
    double A_s = 0.0;         ///< mm², tensile stress area
    double S = 0.0;           ///< mm, width across flats of the head (anchors: nut)
    double E_corner = 0.0;    ///< mm, width across corners
    double T_p = 0.0;         ///< mm, washer thickness
    double D_p = 0.0;         ///< mm, washer diameter
    double T_k = 0.0;         ///< mm, head height
    double T_m = 0.0;         ///< mm, nut height
    int Washer_Sides = 0;     ///< 1 or 2 (Washers_on_Both_Sides)
    int Last_Grade_Index = 0; ///< not stored: the class nearest to user strengths
    int Last_Size_Index = 0;  ///< not stored: the size nearest to a user size
    int Preloaded = 0;        ///< not stored: set by the check
};

/// The version of the text record.
inline constexpr int Fastener_Version = 9;

/// The ranges of the record's reals that the fastener fields allow and the record's reader accepts. Every stored real
/// is a dimension, a strength, an area or a force, none of them negative; the fields show "%6.1f" mm, N/mm², % and
/// kN, and "%6.3f" cm² of the areas.
namespace fastener_field_ranges {
inline constexpr FIELD_RANGE Dimension = {0.0, Largest_Tenths, "Maß der Schraube", "mm"};
/// Areas are derived from the diameter of at most 9999.9 mm; the page shows cm², the record holds mm².
inline constexpr FIELD_RANGE Area = {0.0, 0.785 * Largest_Tenths* Largest_Tenths, "Querschnitt", "mm²"};
inline constexpr double Area_Page_per_Record = 0.01;
/// 9999.9 kN; the page shows kN, the record holds N.
inline constexpr FIELD_RANGE Preload = {0.0, 9999900.0, "Vorspannkraft F_p,C", "N"};
inline constexpr double Force_Page_per_Record = 0.001;
} // namespace fastener_field_ranges

/// Every field 0, the plate's material reset.
void Reset_Fastener(FASTENER* fastener);
/// Reset, then a preloadable M20 10.9 bolt in a normal hole, resin strength 150 N/mm², anchor plate 100 × 20 mm,
/// checked without output.
void Reset_Fastener_to_Defaults(FASTENER* fastener);
/// Normalises, fills and checks the fastener. Errors and notes go into list (when given) and as message boxes (with
/// show_messages); 1 when an error was found (notes do not count), else 0; null gives 0.
int Check_Fastener(FASTENER* fastener, std::FILE* list, int show_messages);
/// Check_Fastener without printing: normalises and fills the fastener and adds what it refuses to the notes; 1 on an
/// error.
int Find_Fastener_Errors(FASTENER& fastener, VALIDATION_NOTES& notes);
/// The words with which Check_Fastener refuses a bolt's values one at a time ("Streckgrenze > Zugfestigkeit"), each
/// empty where it takes them: a strength class of the tables that the kind or the German annex does not allow, a
/// stainless bolt too large for its class, a user's yield strength above the tensile strength. The fastener as the
/// check last filled it (diameter from its size).
struct FASTENER_REFUSALS
{
    std::string Grade, Stainless_Size, Strength;
};
FASTENER_REFUSALS Refused_Fastener_Values(const FASTENER& fastener);
/// The pin branch of the check.
int Check_Pin_Material(FASTENER* fastener, std::FILE* list, int show_messages);
/// Copies every field.
void Copy_Fastener(const FASTENER* source, FASTENER* destination);
/// 1 when all stored fields agree (integers exactly, doubles within 0.01, the plate material by
/// Compare_Steel_Materials); Washer_Sides and the fields not stored are not compared. 0 otherwise or for null.
int Compare_Fasteners(const FASTENER* a, const FASTENER* b);
/// The text record, version 9; 0, or 1 on a null argument or the first failed write.
int Write_Fastener(std::FILE* stream, const FASTENER* fastener);
/// Reads versions 0 to 9; fields that an older record lacks keep their values. 0, or 1 on a refused version or a
/// missing or damaged field: among them a kind, size, class or hole type outside its table, a washer count above 2
/// and a negative material index.
int Read_Fastener(std::FILE* stream, FASTENER* fastener);
