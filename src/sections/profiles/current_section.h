#pragma once
// The one current cross-section that every stress and resistance check works on: the thin-walled section
// (Cur_VIRE_Section) together with this record of its principal axes, its plate parts with their c/t data and
// up to 3,300 stress points with their unit stresses. Build_Current_Section turns a section request into it
// and keeps the key of the last build, so that the many load combinations asking for the same section build it
// only once. Lengths cm, stresses kN/cm² per kN or kNcm of internal force. Not re-entrant.

#include "sections/checks/check_settings.h"
#include "sections/profiles/section_descriptor.h"
#include "sections/thin_walled/section_key.h"

#include <cstdio>

inline constexpr int Section_Part_Capacity = 100;
inline constexpr int Section_Stations_per_Line = 11;
inline constexpr int Section_Points_per_Line = 33; ///< centre, face 1 and face 2 of every station
inline constexpr int Section_Station_Capacity = Section_Part_Capacity * Section_Stations_per_Line;
inline constexpr int Section_Point_Capacity = Section_Part_Capacity * Section_Points_per_Line;

/// Plate-part codes of the classification (EN 1993-1-1, Table 5.2).
enum SECTION_PART_CODE : int
{
    Part_Outstand_Free_Start = 0, ///< outstand part, free edge at the line's start node
    Part_Outstand_Free_End = 1,   ///< outstand part, free edge at the line's end node
    Part_Internal = 2,            ///< both ends supported
    Part_Circular_Wall = -1,
    Part_Unclassified = -2,
};

/// Bits of Section_Value_Sources: section values taken from outside instead of from the thin-walled analysis.
enum SECTION_VALUE_SOURCE : int
{
    Source_Library_Values = 0x2,   ///< library: A, centroid, alpha, principal moments, elastic moduli
    Source_Library_Torsion = 0x4,  ///< library: I_T
    Source_Library_Warping = 0x8,  ///< library: I_w
    Source_Library_Shear = 0x10,   ///< library: the two shear values
    Source_Shape_Values = 0x2000,  ///< standard shapes: closed-form section values
    Source_Shape_Torsion = 0x4000, ///< standard shapes: closed-form I_T
    Source_Shape_Warping = 0x8000,
    Source_Shape_Shear = 0x10000,
    Source_Profile_Default = 0x1E01E, ///< all eight, set by the profile module before it builds
};

struct SECTION_PART
{
    int code = Part_Unclassified; ///< SECTION_PART_CODE
    int first_point = 0;          ///< stress points at the element's two ends
    int last_point = 0;
    double c_t = 0.0;       ///< width-to-thickness ratio
    double t = 0.0;         ///< cm: the thickness t of c/t where it is not the mean of the two end points
    double red_start = 0.0; ///< end reductions, fractions of the element length
    double red_end = 0.0;
};

/// Flows of a packed line.
struct SECTION_LINE_FLOWS
{
    double tq = 0.0; ///< closed-cell shear flow per unit torque
    double w_start = 0.0, w_end = 0.0;
};

/// Unit shear flows at a station.
struct SECTION_STATION
{
    double q_u = 0.0, q_v = 0.0, q_w = 0.0;
};

/// A stress point with its unit stresses (per kN, kNcm, kNcm²) and the results of the last load case.
struct SECTION_POINT
{
    double y = 0.0, z = 0.0, t = 0.0;
    double omega = 0.0; ///< unit warping ordinate, cm²
    double s_N = 0.0, s_Mu = 0.0, s_Mv = 0.0, s_B = 0.0;
    double t_Vu = 0.0, t_Vv = 0.0, t_T = 0.0, t_Tw = 0.0;
    /// The St. Venant part of t_T, linear across the plate (±t/I_T at the faces, 0 on the centreline); the rest
    /// of t_T is the closed cells' flow over t.
    double t_T_open = 0.0;
    double sigma = 0.0, tau = 0.0, sigma_v = 0.0;
};

/// How the unit shear flows of a packed line's points are formed, τ = V_u'·S_v'/(I_v'·t) + V_v'·S_u'/(I_u'·t): in
/// the principal axes u', v' of the line's part of the centreline model, whose second moments I' the flows divide
/// by (given library values leave them), with the part's shares of the section's forces V_u' = m_uu·V_u +
/// m_uv·V_v and V_v' = m_vu·V_u + m_vv·V_v. A part alone in the section's axes has the unit matrix.
struct SECTION_SHEAR_PART
{
    bool valid = false;          ///< false where no centreline model was analysed
    int part = 0;                ///< 0-based among the model's parts
    double I_u = 0.0, I_v = 0.0; ///< cm⁴
    double alpha = 0.0;          ///< rad: the part's principal angle, from the y axis
    double m_uu = 1.0, m_uv = 0.0, m_vu = 0.0, m_vv = 1.0;
};

/// Extremes of one result over the stress points, with the point indices.
struct SECTION_EXTREMES
{
    double min = 0.0, max = 0.0, abs_max = 0.0;
    int min_point = 0, max_point = 0, abs_max_point = 0;
};

struct CUR_SECTION_WORK
{
    double alpha = 0.0; ///< principal angle, rad
    double y_s = 0.0, z_s = 0.0;
    double y_M = 0.0, z_M = 0.0;
    double cos_alpha = 1.0, sin_alpha = 0.0;
    int part_count = 0;    ///< plate lines carrying part data
    int station_count = 0; ///< 11 per line, 1 for closed-form values
    int point_count = 0;   ///< 33 per line, 2 or 4 for closed-form values
    SECTION_PART parts[Section_Part_Capacity];
    SECTION_LINE_FLOWS lines[Section_Part_Capacity];
    SECTION_STATION stations[Section_Station_Capacity];
    SECTION_POINT points[Section_Point_Capacity];
    SECTION_EXTREMES sigma, tau, sigma_v; ///< of the last Calc_Section_Point_Stresses
    /// The forces of the last Calc_Section_Point_Stresses in the section's axes: V_u, V_v, T_t, T_w.
    double V_u = 0.0, V_v = 0.0, T_t = 0.0, T_w = 0.0;
    /// The parts of the centreline model that the unit shear flows come from (0 where none was analysed), and for
    /// each packed line how its flows are formed.
    int shear_part_count = 0;
    SECTION_SHEAR_PART line_shear[Section_Part_Capacity];
    /// An angle's legs, each over its own thickness, from the outer face of the other leg to its tip: h/t and b/t
    /// of EN 1993-1-1, Table 5.2 sheet 3. 0 for a section that is not an angle.
    double angle_h_t = 0.0, angle_b_t = 0.0;
};

/// A shift (cm) and then a turn (rad) of the built section.
struct SECTION_PLACEMENT
{
    double dy = 0.0, dz = 0.0, angle = 0.0;
};

extern CUR_SECTION_WORK Cur_Section_Work;
/// SECTION_AXIS_TYPE (check_settings.h) of the section in force; Axis_None when there is no valid current section.
extern int Cur_Section_Axis_Type;
/// SECTION_VALUE_SOURCE bits; initially the four library bits.
extern int Section_Value_Sources;
/// Key of the last build; kind Section_Key_Invalid when the next build must rebuild.
extern SECTION_KEY Cached_Section_Descriptor;

/// Clears the record (cos alpha 1) and the axis type. Returns 0.
int Reset_Current_Section();
/// The next Build_Current_Section rebuilds even for an equal request; the current section stays.
void Invalidate_Section_Cache();

/// Builds the current section from the request (name: four leading characters, the first "-" for a turned
/// profile, then the designation). 0 when the section is valid; 1 the same request failed before, the key could
/// not be kept or the library does not know the profile; 99 an editor section could not be read; otherwise
/// the status of the thin-walled analysis or of the store steps. Cur_Section_Axis_Type then holds the axis
/// type in force (solid bars map 1 to 5 and 2 to 6), Axis_None after a failure. The log, when given, receives
/// the messages.
int Build_Current_Section(const SECTION_PLACEMENT* placement, const SECTION_REQUEST* request, const char* name,
                          const SECTION_PARAMETERS* parameters, int axis_type, std::FILE* editor_source,
                          std::FILE* log);
int Build_Current_Section_without_Forces(const SECTION_REQUEST* request, const char* name,
                                         const SECTION_PARAMETERS* parameters, int axis_type, std::FILE* editor_source,
                                         std::FILE* log);

/// Key values of a standard shape from the parameters; the name takes the shape's key name. The count copied.
int Make_Standard_Shape_Key(int shape, float key_values[], const float parameters[], char key_name[], char* turn_mark);

/// Builds the current section from a resolved request; an editor section (shape 99) is read from the editor input
/// file. 1 built, 0 otherwise.
int Build_Current_Section_of_Request(const SECTION_PLACEMENT* placement, const SECTION_REQUEST* request,
                                     const SECTION_PARAMETERS* parameters, const char* name, int axis_type);
/// Resolves the descriptor at x and builds the current section from it. 1 built, 0 otherwise.
int Build_Current_Section_of_Descriptor(const SECTION_DESCRIPTOR* descriptor, double x,
                                        const SECTION_PLACEMENT* placement, int axis_type);
