#pragma once
// The steel member cross-section: a parametric standard shape, a rolled profile of the profile library, or a
// section drawn in the cross-section editor. Every record that holds a member embeds one. Lengths mm, areas mm²,
// moduli mm³, second moments mm⁴, warping constants mm⁶, angles degrees. z runs down from the top edge; y is minus
// the distance from the left edge, so a stored y_s is negative.
//
// Life of a record: reset (Init_Profile or a default setter), filled, completed by Check_Profile after every
// change and before any section value is read, then stored (Write_Profile) and reported.

#include "standards/materials/steel_material.h"
#include "standards/materials/steel_plate.h"

#include <memory>
#include <vector>

struct EDITOR_SECTION;

/// Source of the profile.
enum PROFILE_KIND : int
{
    PROFILE_PARAMETRIC = 0,
    PROFILE_LIBRARY = 1,
    PROFILE_EDITOR = 2,
};

/// Profile types; their names are Profile_Type_Names.
enum PROFILE_TYPE : int
{
    PROFILE_DEFAULT = 0, ///< no shape chosen: nothing is checked or computed
    PROFILE_FLAT = 1,
    PROFILE_ROUND_BAR = 2,
    PROFILE_ANGLE = 3,
    PROFILE_I = 4,
    PROFILE_H = 5,
    PROFILE_C = 6,
    PROFILE_DIL = 7,
    PROFILE_RHS = 8, ///< rectangular hollow section
    PROFILE_CHS = 9, ///< circular hollow section
    PROFILE_S = 10,
    PROFILE_TEE = 11,
    PROFILE_U = 12,
    PROFILE_W = 13,
    PROFILE_Z = 14,
    PROFILE_HALF_I = 15, ///< cut tee
    PROFILE_BOX = 16,    ///< welded box with two webs and flange overhangs
    PROFILE_TROUGH = 17, ///< top plate and two inclined webs, open at the bottom
};

inline constexpr int Profile_Type_Count = 18;
inline constexpr int Profile_Type_Name_Size = 12;
/// Names of the types, blank-padded to 10 characters.
extern const char Profile_Type_Names[Profile_Type_Count][Profile_Type_Name_Size];

/// Name field: at most 39 characters.
inline constexpr int Profile_Name_Size = 40;
/// The fifteen values delivered by the cross-section editor.
inline constexpr int Editor_Value_Count = 15;

/// Tolerance of Compare_Profiles on every real field, mm.
inline constexpr double Profile_Compare_Tolerance = 0.01;

/// A node of an editor section.
struct PROFILE_NODE
{
    int id = 0;
    double y = 0.0, z = 0.0; ///< mm
    double sagitta = 0.0;    ///< arc value of the edge starting at the node
    int polygon = 0;         ///< <0: minus the outline polygon number, >0 the cut-out number, 0 thin-walled
};

/// A plate line of a thin-walled editor section.
struct PROFILE_LINE
{
    int id = 0;
    int start_node = 0, end_node = 0; ///< node ids
    int unused = 0;                   ///< neither stored nor copied
    double t_start = 0.0, t_end = 0.0;
    double sagitta = 0.0;
    double r_start_left = 0.0, r_start_right = 0.0, r_end_left = 0.0, r_end_right = 0.0;
};

/// Editor values, mm units; the coordinates are measured from the corner (largest y, smallest z) of the box.
struct EDITOR_VALUES
{
    double A = 0.0, U = 0.0;
    double e_y = 0.0, e_z = 0.0; ///< centroid
    double y_M = 0.0, z_M = 0.0; ///< shear centre
    double I_1 = 0.0, I_2 = 0.0;
    double alpha = 0.0; ///< principal angle, degrees
    double I_T = 0.0, C_M = 0.0;
    double width = 0.0, height = 0.0;
    double y_max = 0.0, z_min = 0.0;
};

/// Section values written by Check_Profile.
struct PROFILE_VALUES
{
    double d_w = 0.0;              ///< web depth without fillets or welds
    double c_fo = 0.0, c_fu = 0.0; ///< width of one flange side without fillet or weld
    double A_vy = 0.0, A_vz = 0.0;
    double A = 0.0, U = 0.0;
    double y_s = 0.0, z_s = 0.0; ///< centroid from the left edge (negative) and from the top edge
    double y_M = 0.0, z_M = 0.0; ///< shear centre relative to the centroid
    double I_y = 0.0, I_z = 0.0, I_yz = 0.0, I_T = 0.0, I_w = 0.0;
    double alpha = 0.0; ///< principal angle, degrees
    double W_pl_y = 0.0, W_pl_z = 0.0;
    double W_ep_y = 0.0, W_ep_z = 0.0; ///< elastic-plastic moduli of semi-compact sections
};

struct STEEL_PROFILE
{
    int kind = PROFILE_PARAMETRIC;
    int type = PROFILE_DEFAULT;
    double h = 0.0, t_w = 0.0;
    double b_o = 0.0, t_fo = 0.0;  ///< top flange
    double b_u = 0.0, t_fu = 0.0;  ///< bottom flange
    double u_o = 0.0, u_u = 0.0;   ///< flange overhangs ü of the box
    int rolled = 0;                ///< 1: corners are radii; 0: fillet welds
    double r_o = 0.0, r_u = 0.0;   ///< root radii
    double r2_o = 0.0, r2_u = 0.0; ///< toe radii
    double a_o = 0.0, a_u = 0.0;   ///< weld throats
    int butt_weld_o = 0, butt_weld_u = 0;
    int hot_formed = 0;
    int object_type = 0; ///< editor: 0 thin-walled, otherwise polygons
    std::vector<PROFILE_NODE> nodes;
    std::vector<PROFILE_LINE> lines;
    int object_number = 0, object_flag = 0;
    EDITOR_VALUES editor;
    /// The editor section's exchange text, shared by every copy of the profile; its use count counts the holders.
    std::shared_ptr<EDITOR_SECTION> editor_section;
    PROFILE_VALUES values;
    int symmetric = 0;
    int manager_flag = 0; ///< 1 when the profile manager's database served the record
    /// 1 when the reader replaced stored dimensions of a library profile that differed from the library's
    int library_dimensions_taken = 0;
    STEEL_MATERIAL steel;
    char name[Profile_Name_Size] = {};
};

/// Clears every field, resets the steel grade, takes the profile-manager flag of the run and makes the name 39
/// blanks. Null: nothing.
void Init_Profile(STEEL_PROFILE* profile);

void Set_Default_Profile_HE280A(STEEL_PROFILE* profile);
void Set_Default_Profile_IPE200(STEEL_PROFILE* profile);
void Set_Default_Profile_L150x100x10(STEEL_PROFILE* profile);
void Set_Default_Profile_L120x10(STEEL_PROFILE* profile);
void Set_Default_Profile_L100x10(STEEL_PROFILE* profile);
void Set_Default_Profile_Half_IPE200(STEEL_PROFILE* profile);
void Set_Default_Profile_Tube(STEEL_PROFILE* profile);
void Set_Default_Profile_Flat_Bar(STEEL_PROFILE* profile);

/// Takes a library profile by name, keeping the steel grade; 0 when taken, 1 when the name does not fit a type.
int Set_Library_Profile(STEEL_PROFILE* profile, const char* name);

/// A parametric flat bar of the plate's width and thickness and material.
void Set_Flat_Bar_from_Plate(const STEEL_PLATE* plate, STEEL_PROFILE* profile);
/// Copies everything but W_ep (recomputed by the next check) and the profile-manager flag (the run's).
void Copy_Profile(const STEEL_PROFILE* source, STEEL_PROFILE* target);
/// 1 when equal within 0.01 on every compared field, 0 when not or when either is null.
int Compare_Profiles(const STEEL_PROFILE* a, const STEEL_PROFILE* b);

/// Position of the first node with the id, -1 when none.
int Find_Profile_Node_Index(const STEEL_PROFILE* profile, int id);
/// Sizes of the web-to-flange corners and of the toes: radii of rolled profiles, weld legs a·√2 of welded ones, 0
/// where the type has no such corner or it does not fit on the flange. Null outputs are skipped.
void Get_Profile_Corner_Sizes(const STEEL_PROFILE* profile, double* top, double* bottom, double* top_toe,
                              double* bottom_toe);
/// Angle of the inclined webs of a box or trough against the vertical, radians, positive with a wider bottom.
double Get_Profile_Web_Inclination(const STEEL_PROFILE* profile);
/// Parametric profiles: copies the top values to the bottom where the type is symmetric.
void Complete_Symmetric_Profile(STEEL_PROFILE* profile);
/// 1 when the family representative of the type is family.
int Match_Profile_Family(int family, int type);
/// 1 when the name fits *type; a *type of 0 is chosen from the name.
int Match_Profile_Type_to_Name(const char* name, int* type);
/// Largest and smallest plate thickness, mm.
double Get_Max_Profile_Thickness(const STEEL_PROFILE* profile);
double Get_Min_Profile_Thickness(const STEEL_PROFILE* profile);
