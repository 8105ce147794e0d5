#pragma once
// The welds between a member and a plate as a thin-walled line cross-section (EN 1993-1-8 4.5.3): up to 20 weld
// slots along the profile outline, each a straight weld line of thickness a on a face of the member. The check
// forms the section values of the lines, shares the internal forces out to them, computes the weld stresses in the
// end points of every line and checks each point by the directional (4.5.3.2) or the simplified method (4.5.3.3).
// Units: mm, N, N·mm, N/mm², degrees.

#include "connections/welds/weld.h"
#include "connections/welds/weld_check.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

inline constexpr int Weld_Slot_Count = 20;

enum WELD_SHEAR_METHOD : int
{
    SHEAR_CONVENTIONAL = 0, ///< "konventionell": horizontal welds take V_y, vertical ones V_z
    SHEAR_BY_STIFFNESS = 1, ///< "Steifigkeiten": by the stiffnesses of the single welds
    SHEAR_N_M_CONFORM = 2,  ///< "N/M-konform": like the moments and the normal force (split outer flange welds)
};

/// check_mode below 0: line mode (elements are "Linie", not weld-tested); 0 stresses only; from 1 with weld tests.
inline constexpr int Weld_Check_Line_Mode = -1;
inline constexpr int Weld_Check_Stresses_Only = 0;
inline constexpr int Weld_Check_Full = 1;

/// Largest share of the compressive stress that contact may carry.
inline constexpr double Max_Contact_Share = 0.75;
/// Throats at most this count as no weld, mm.
inline constexpr double Not_Given_Throat = 0.1;

struct WELD_LINE_CHECK
{
    // Input.
    double gamma_M2 = 0.0;
    double gamma_M0 = 0.0; ///< of a full-penetration butt weld, which resists as the weaker part (EN 1993-1-8, 4.7.1)
    int fire = 0;          ///< the factors are γ_M,fi (EN 1993-1-2, 4.2.2)
    STEEL_PLATE plate;     ///< its thickness is t1, its steel plate 1 of the resistance
    double opening_angle = 90.0;         ///< the stress transformation uses half of it
    int weld_kind = WELD_FILLET;         ///< WELD_FILLET or WELD_BUTT
    int full_penetration = 0;            ///< butt weld fully penetrated
    int ends_reduce_length = 0;          ///< a fillet weld loses 2a of its length
    int no_end_welds = 0;                ///< no welds across plate ends (short sides, flange tips, leg and stem ends)
    STEEL_PROFILE profile;               ///< the welded member; needs its checked section values
    double throat[Weld_Slot_Count] = {}; ///< a per slot; 0.1 or less: no weld
    double length[Weld_Slot_Count] = {}; ///< 0.1 or less: the slot's full length
    int number[Weld_Slot_Count] = {};    ///< weld number shown; lines are distributed for numbers 1 to 12
    int butt_slot[Weld_Slot_Count] = {}; ///< a fully penetrated butt weld in the mid-plane of its plate
    int all_round = 0;
    int shear_method = SHEAR_CONVENTIONAL;
    int skip_length_check = 0;
    int skip_weld_checks = 0;
    int no_symmetry = 0;
    /// EN 1993 edition of the check: from 1 on, high-strength plates weld with the strength of their filler metal
    /// (EN 1993-1-12, 4(2))
    int edition = 0;
    double filler_strength = 0.0; ///< f_u,FM, used from edition 1 on and above 0.01
    /// the filler metal of the table whose β_w goes with f_u,FM (also when f_u,FM is reduced in fire); -1: a filler
    /// strength of the user's own, β_w by its value
    int filler_metal = -1;
    double contact_share = 0.0; ///< 0 to Max_Contact_Share; larger values are clamped and stored back
    int check_mode = Weld_Check_Full;
    int directional_method = 0;
    double N = 0.0, M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0, M_x = 0.0; ///< at the profile's centroid

    // Results, cleared at the start of every check.
    double U_max = 0.0; ///< -1 when the check failed
    /// a throat minimum of EN 1993-1-8 4.5.2(2) or of the German annex is unmet: a condition that a pass must name,
    /// found whether or not the list shows the constructive checks
    int conditions_unmet = 0;
    UNMET_THROAT unmet_throat;           ///< the first weld whose throat minimum is unmet
    double U_slot[Weld_Slot_Count] = {}; ///< -1 when a test of the slot failed
    double gov_sigma_perp = 0.0, gov_tau_perp = 0.0, gov_tau_par = 0.0;
    double gov_sigma_1 = 0.0, gov_f_1wd = 0.0, gov_sigma_2 = 0.0, gov_f_2wd = 0.0;
    double gov_sigma_wx = 0.0, gov_tau_wy = 0.0, gov_tau_wz = 0.0;
    double gov_F_wEd = 0.0, gov_F_wRd = 0.0; ///< N/m, simplified method
    /// mm: the governing point's butt weld resists as the plate of this thickness (EN 1993-1-8, 4.7.1), 0 as a weld
    double gov_plate_t = 0.0;
    double gov_plate_f_y = 0.0; ///< N/mm², the weaker plate's f_y it takes; 0 for the mixed strength of 4.7.1(2)
    double slot_max_sigma_wx[Weld_Slot_Count] = {}; ///< line mode only
    double slot_min_sigma_wx[Weld_Slot_Count] = {};
    double slot_max_tau_wy[Weld_Slot_Count] = {};
    double slot_max_tau_wz[Weld_Slot_Count] = {};
};

/// Resets the profile and the plate, the opening angle to 90 and every other field to 0; 0 (also for null).
int Init_Weld_Line_Check(WELD_LINE_CHECK* record);

/// Clears both arrays, then fills the slots of the profile type with their weld numbers and full lengths. The slot
/// count (highest slot used plus one), 0 for null lengths (nothing written), -1 for a type without weld slots.
int Setup_Profile_Weld_Lines(const STEEL_PROFILE* profile, double lengths[Weld_Slot_Count],
                             int numbers[Weld_Slot_Count]);
/// Cuts every slot length of the type to the slot's full length; round types and null arrays are left alone.
void Limit_Weld_Line_Lengths(const STEEL_PROFILE* profile, double lengths[Weld_Slot_Count]);

/// The plate element of the profile that a weld face slot lies on, as a partial-penetration butt weld reaches into it
/// from that face (EN 1993-1-8, 4.7.2): its thickness t and the slots of its other face. A wall of a hollow section
/// has no other face to weld; the ring weld of a round bar meets itself at the bar's centre (t = the diameter, its
/// own slot as the other face). found is false for a slot on no plate element (the tips of flanges, legs, stems).
struct PLATE_ELEMENT_FACES
{
    bool found = false;
    double t = 0.0; ///< mm
    int other[3] = {};
    int other_count = 0;
};
PLATE_ELEMENT_FACES Get_Plate_Element_Faces(const STEEL_PROFILE& profile, int slot);

/// An HE400A welded all round to a 24 mm plate under N, M_y, M_z, V_y, V_z; the result of the plate check.
int Fill_Weld_Line_Check_Example(WELD_LINE_CHECK* record);

/// Where a profile sketch (Sketch_Profile) is anchored in a picture whose box runs from (0, 0) to the width and
/// the height of the profile as drawn (mm): the sketches of the weld check and of the welded connection agree.
void Get_Profile_Sketch_Anchor(const STEEL_PROFILE& profile, double width, double& y0, double& z0);

/// Draws the weld lines of the record's slots (with their end points and weld numbers) into the picture that is
/// open, whose profile sketch was anchored by Get_Profile_Sketch_Anchor at mm_per_cm.
void Draw_Weld_Lines_of_Record(const WELD_LINE_CHECK& record, double mm_per_cm);

/// Checks the welds of record for its forces. list null computes without text; detail 0 to 2; extra_info, sketches
/// and intermediate_results are the caller's print options. 0 when the check ran to its end (whether fulfilled is
/// U_max: above 1 not fulfilled), 1 when a constructive check, the distribution or a point check failed (U_max -1)
/// or when there is no weld line at all (U_max 0).
int Check_Weld_Line_Section(WELD_LINE_CHECK* record, std::FILE* list, int detail, int extra_info, int sketches,
                            int intermediate_results);
