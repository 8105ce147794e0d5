#pragma once
// Library-wide settings of the section checks: how internal forces relate to the current section
// (Section_Axis_Type), the label option word, the aluminium interaction constant and the keep-results switch, and
// the material look-ups by check family.

#include "sections/checks/check_kinds.h"

/// How internal forces relate to the current section.
enum SECTION_AXIS_TYPE : int
{
    Axis_None = 0,            ///< and every value above 7: all forces 0
    Axis_Principal = 1,       ///< principal axes, forces unchanged
    Axis_y_z_Turned = 2,      ///< y-z axes turned into the principal axes
    Axis_y_z = 3,             ///< y-z axes
    Axis_y_z_Plane = 4,       ///< y-z axes, the default of plane checks
    Axis_Resultant_Shear = 5, ///< circular sections: resultant shear
    Axis_Resultant_Shear_Principal = 6,
    Axis_Resultants = 7, ///< round bars: resultant shear and moment; default of spatial round bars
    Axis_Unset = 4096,
};

/// The global axis type; Axis_Unset at start, set to 2 by start-up.
extern int Section_Axis_Type;

/// Section_Axis_Type; while unset: spatial checks 7 for shape code 12 (round bar) else 1, plane checks 4.
int Get_Section_Axis_Type(int shape_code, bool spatial);
/// Stores the type and returns the previous one; a change tells the section builder to rebuild its cached section.
int Set_Section_Axis_Type(int type);
/// The stored value, Axis_Unset when unset.
int Peek_Section_Axis_Type();

/// Called when the axis type changes; the section builder installs its cache invalidation here. Returns the old one.
using SECTION_CACHE_INVALIDATOR = void (*)();
SECTION_CACHE_INVALIDATOR Install_Section_Cache_Invalidator(SECTION_CACHE_INVALIDATOR invalidate);

/// Bit 0 of the label option word: the Eurocode labels also for DIN 18800 texts.
inline constexpr int Label_Eurocode_for_DIN = 0x1;
int Set_Check_Label_Options(int word); ///< returns the previous word
int Get_Check_Label_Options();

/// The five report labels of a family: c/t, shear force, St-Venant and warping torsion, bimoment.
struct CHECK_LABELS
{
    const char* c_t;
    const char* Shear;
    const char* Torsion_St_Venant;
    const char* Torsion_Warping;
    const char* Bimoment;
};
const CHECK_LABELS& Get_Check_Labels(int family);

/// The aluminium interaction constant, 1.2 at start; a value <= 0 stores 1.2. Returns the previous value.
double Set_Aluminium_Interaction_C(double value);
double Get_Aluminium_Interaction_C();

struct LIMIT_STRESS_RESULT;
struct TSV_EX_LINE_TABLE;
/// The results that the plastic methods keep while the keep-results switch is on.
struct KEPT_CHECK_RESULTS
{
    LIMIT_STRESS_RESULT* Limit_Stress_Result = nullptr; ///< strain iteration with plastic limit stresses
    TSV_EX_LINE_TABLE* Extended_Line_Table = nullptr;   ///< extended partial internal forces
};
int Set_Keep_Check_Results(int flag); ///< 0 or 1; returns the previous state
int Get_Keep_Check_Results();
/// The kept pair while the switch is on, else null.
KEPT_CHECK_RESULTS* Get_Kept_Check_Results();

/// Grade id of the material libraries: aluminium the grade, EN 1993-1-1 steel the grade | 0x10000, else the grade.
int Compose_Grade_Id(int family, int grade);
/// The same with the family of the kind record; a null record gives grade + 0x10000.
int Compose_Section_Grade_Id(const SECTION_CHECK_KIND* kind, int grade);
/// f_y (aluminium f_0) in N/mm² for thickness t in mm; 235 for a null record.
double Get_Section_Material_fy(const SECTION_CHECK_KIND* kind, int grade, double t);
/// E in N/mm², G through g (preset 81000); 210000 for a null record.
double Get_Section_Material_E(const SECTION_CHECK_KIND* kind, int grade, double* g);
/// The grade name; "?????" for a null record.
const char* Get_Section_Material_Name(const SECTION_CHECK_KIND* kind, int grade);
