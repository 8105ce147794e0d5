#pragma once
// The welded connection of a member's cross-section to a plate ("Schweißnahtanschluss"): standard and partial
// factors, the member's steel and profile, the plate, the welds along the profile outline (the weld slots of
// connections/weld_lines), the check switches, the load cases and the results. Its text record is also the content
// of the export file for the family's connection program.
//
// Units: mm, N, N·mm, N/mm². The record owns its load cases and results (std::vector); copies are deep.

#include "connections/weld_lines/weld_line_check.h"
#include "report/print_options/print_options.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_material.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>
#include <vector>

/// Size of a load case's name field; at most Weld_Load_Case_Name_Stored characters go into the text record.
inline constexpr int Weld_Load_Case_Name_Size = 48;
inline constexpr int Weld_Load_Case_Name_Stored = 40;
/// The most load cases a record may hold (a larger count in a file is refused).
inline constexpr int Max_Weld_Load_Cases = 10000;
/// Versions of the text record, of its geometry part and of the load-case list that this program writes.
inline constexpr int Weld_Connection_Version = 7;
inline constexpr int Weld_Geometry_Version = 7;
inline constexpr int Weld_Load_Cases_Version = 2;

/// One load case at the centroid of the member's section: N [N], M [N·mm], V [N], about the section's axes.
struct WELD_LOAD_CASE
{
    char name[Weld_Load_Case_Name_Size] = " ";
    double N = 0.0;
    double M_y = 0.0;
    double M_z = 0.0;
    double V_y = 0.0;
    double V_z = 0.0;
    double M_x = 0.0;
};

/// How the load cases are shown (the stored values stay in N and N·mm).
enum WELD_LOADS_UNIT : int
{
    WELD_LOADS_KN_KNM = 0,  ///< "kN / kNm"
    WELD_LOADS_KN_KNCM = 1, ///< "kN / kNcm"
    WELD_LOADS_N_NM = 2,    ///< "N / Nm"
};

enum WELD_CONNECTION_STANDARD : int
{
    WELD_STANDARD_EC3 = 0,      ///< EN 1993-1-8 with the partial factors of the national annex
    WELD_STANDARD_DIN18800 = 1, ///< DIN 18800 with the single material factor
};

/// Weld kinds: indices into the weld names; the calculation knows the fillet and the butt weld.
enum WELD_CONNECTION_KIND : int
{
    CONNECTION_FILLET_WELD = 0, ///< "Kehlnaht"
    CONNECTION_SLOT_WELD = 1,   ///< "Schlitznaht"
    CONNECTION_BUTT_WELD = 2,   ///< "Stumpfnaht"
    CONNECTION_PLUG_WELD = 3,   ///< "Lochschweißung"
    CONNECTION_OTHER_WELD = 4,  ///< "sonstige Naht"
};
inline constexpr int Connection_Weld_Kind_Count = 5;

/// Filler metals for high-strength plates (EN 1993-1-8 4.2 with the 2025 edition).
enum FILLER_CLASS : int
{
    FILLER_G42 = 0,
    FILLER_G46 = 1,
    FILLER_G69 = 2,
    FILLER_G89 = 3,
};
inline constexpr int Filler_Class_Count = 4;

/// The geometry part: what Check_Weld_Connection_Geometry validates.
struct WELD_CONNECTION_GEOMETRY
{
    int common_material = 1; ///< one steel, common_steel, serves the member and the plate
    STEEL_MATERIAL common_steel;
    STEEL_PROFILE profile; ///< the member
    STEEL_PLATE plate;     ///< the plate the member is welded to
    int weld_kind = CONNECTION_FILLET_WELD;
    int full_length = 0;                         ///< the weld ends are not deducted (" (voll ausgeführt)")
    int all_round = 0;                           ///< one weld all round the profile; throats from a_w1, a_w2, a_wfu
    int full_penetration = 0;                    ///< butt welds: "durchgeschweißt"
    double a_w1 = 0.0;                           ///< mm, all-round throat of the web welds
    double a_w2 = 0.0;                           ///< mm, all-round throat of the (top) flange welds
    double a_wfu = 0.0;                          ///< mm, all-round throat of the bottom flange welds
    double contact_share = 0.0;                  ///< 0 .. 1, compression carried by contact
    int slot_count = 0;                          ///< 0 .. Weld_Slot_Count
    int numbers[Weld_Slot_Count] = {};           ///< weld number per slot; 0: no weld
    double throats[Weld_Slot_Count] = {};        ///< mm
    double lengths[Weld_Slot_Count] = {};        ///< mm; 0.1 or less: the full edge length
    int skip_length_check = 0;                   ///< "Die Länge der Schweißnähte wird nicht überprüft."
    int skip_thickness_check = 0;                ///< "Die Dicke der Schweißnähte wird nicht überprüft."
    int shear_distribution = SHEAR_CONVENTIONAL; ///< WELD_SHEAR_METHOD
    int short_pieces = 0;                        ///< all-round: the short weld pieces are not counted
    int high_strength_filler = 0;                ///< a filler metal for high-strength plates is given
    int filler_class = FILLER_G42;               ///< FILLER_CLASS
    int own_filler_strength = 0;                 ///< f_u,FM given by the user
    double f_u_FM = 0.0;                         ///< N/mm², tensile strength of the filler metal
};

/// The outcome of one load case. Utilisations: below -0.001 a failed check, 0 not computed.
struct WELD_CONNECTION_RESULT
{
    double N = 0.0, M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0, M_x = 0.0; ///< as tested, N and N·mm
    double U_section = 0.0;                                                ///< "U╬\\╠╬r"
    double U_c_t = 0.0;                                                    ///< "U╬\\c/t╬r"
    double U_welds = 0.0;                                                  ///< "U╬\\w╬r"
};

struct WELD_CONNECTION
{
    int standard = WELD_STANDARD_EC3;
    int edition = 0;                 ///< EC3 edition, passed to Set_EC3_NAD_Version while the standard is EC3
    double material_factor = 0.0;    ///< gamma_M under DIN 18800
    PARTIAL_FACTORS partial_factors; ///< gamma_M0 for the section, gamma_M2 for the welds
    int section_check = 0;           ///< the member's cross-section is tested as well
    int section_method = 0;          ///< 1 plastic (EC3 only), else elastic
    int weld_method = 0;             ///< 1 directional method (4.5.3.2), 0 simplified method (4.5.3.3)
    WELD_CONNECTION_GEOMETRY geometry;

    int load_case_count = 1; ///< at least 1 after any allocation; load_cases.size()
    int loads_unit = WELD_LOADS_KN_KNM;
    std::vector<WELD_LOAD_CASE> load_cases = std::vector<WELD_LOAD_CASE>(1);

    OLI_PROPS print_options;

    std::vector<WELD_CONNECTION_RESULT> results = std::vector<WELD_CONNECTION_RESULT>(1); ///< max(count, 1)
    double max_utilisation = 0.0;                                                         ///< negative: an error
    double max_c_t_utilisation = 0.0;
    int governing_case = -1; ///< 1-based, -1 for none
    int error = 0;           ///< the geometry was refused or a check failed
    int nonzero_cases = 0;
};

// Load cases.

/// Nothing for null. Unit choice 0, count max(n, 1), the old cases replaced by zeroed ones named " ". Returns the
/// count (0 for null). n is clamped to Max_Weld_Load_Cases.
int Alloc_Weld_Load_Cases(WELD_CONNECTION* connection, int n);
/// Nothing when either is null: the target gets the source's count, unit choice, names and forces.
void Copy_Weld_Load_Cases(const WELD_CONNECTION* source, WELD_CONNECTION* target);
/// The list in the text record; 0, or 1 for a null argument or a failed write.
int Write_Weld_Load_Cases(std::FILE* file, const WELD_CONNECTION* connection);
/// 0, or 1 on a failed read, a refused version or a count outside 0 .. Max_Weld_Load_Cases.
int Read_Weld_Load_Cases(std::FILE* file, WELD_CONNECTION* connection);
/// 1 when a force of the case (0-based index) exceeds 0.001 in magnitude; 0 otherwise and for a bad index.
int Is_Weld_Load_Case_Nonzero(const WELD_CONNECTION* connection, int index);
/// Drops the zero cases; one (zero) case remains when all were zero.
void Remove_Zero_Weld_Load_Cases(WELD_CONNECTION* connection);
/// The list of forces in the output list; mode 3 leaves the case names out of the line layout.
void Write_Weld_Load_Case_List(const WELD_CONNECTION* connection, std::FILE* list, int mode);

// The record.

/// Nothing for null. Every field to its reset value: one zero load case, one zeroed result, governing case -1.
void Init_Weld_Connection(WELD_CONNECTION* connection);
/// A new connection: HE280A on a 35 mm plate, all-round 5 mm fillet welds, directional method, section check.
void Set_Weld_Connection_Defaults(WELD_CONNECTION* connection);
/// The results replaced by max(count, 1) zeroed ones; maxima 0, governing case -1, error flag 0.
void Reset_Weld_Connection_Results(WELD_CONNECTION* connection);
/// Nothing unless both are given. Resets the target and copies everything but the results.
void Copy_Weld_Connection(const WELD_CONNECTION* source, WELD_CONNECTION* target);
/// 0, or 1 on the first failed write.
int Write_Weld_Connection(std::FILE* file, const WELD_CONNECTION* connection);
/// Weld_Connection_Read_Ok, Weld_Connection_Read_Error (a failed read, a refused version, a count or index out of
/// range), or Weld_Connection_Read_Defaults (a negative stored version: the record holds the defaults).
inline constexpr int Weld_Connection_Read_Ok = 0;
inline constexpr int Weld_Connection_Read_Error = 1;
inline constexpr int Weld_Connection_Read_Defaults = 2;
int Read_Weld_Connection(std::FILE* file, WELD_CONNECTION* connection);
