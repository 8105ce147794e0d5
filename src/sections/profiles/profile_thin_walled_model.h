#pragma once
// The thin-walled model of a parametric or library profile: nodes on the mid-lines of its plates and straight
// plate lines between them with their thicknesses and fillet radii, built into the current thin-walled section
// (cm). y = 0 is the profile's vertical axis (the web mid-line of I, T and Z shapes, the middle of the flange
// width of C, U and L shapes, the centre of hollow and round shapes), z runs down from the top edge.

#include "sections/profiles/steel_profile.h"
#include "sections/profiles/stiffened_profile.h"
#include "sections/thin_walled/thin_walled_section.h"

/// Resets Cur_VIRE_Section and builds the model of the profile; an editor section (kind 2) and type 0 build
/// nothing. Mirror 1 turns an angle over (its first leg to −y). The caller then runs Calc_VIRE_Section.
void Build_VIRE_Model_of_Profile(const STEEL_PROFILE* profile, int mirror);
/// The same with the stiffeners and openings of the three plate groups (either may be null; they act on flat bars,
/// I-sections and boxes, openings also on rectangular hollow sections) and stress points, each of which receives
/// the id of the plate line it lies on (0: none, such as a point in an opening).
void Build_VIRE_Model_of_Profile(const STEEL_PROFILE* profile, const STIFFENER_SET* stiffeners,
                                 const OPENING_SET* openings, int mirror, int point_count,
                                 PROFILE_STRESS_POINT* points);
/// Adds one stiffener standing on the plate node at (y0, z0) of a plate of thickness t_p: pointing d = ±1 from a
/// vertical plate (orientation 0, the stiffener lies along y) or a horizontal one (orientation 1). Two-leg
/// stiffeners stand on the plate node and the node made before it. Advances both ids; the props' thicknesses and
/// radii are 0 on return.
void Add_Stiffener_to_Model(VIRE_LINE_PROPS* props, const STEEL_PROFILE* stiffener, int* next_node, double t_p,
                            int* next_line, int plate_node, double y0, double z0, int d, int orientation);
/// Add_VIRE_Line of a straight plate line with the props given in mm.
VIRE_LINE* Add_Profile_Line(int line_id, int start_id, int end_id, const VIRE_LINE_PROPS& props_mm);

/// Trough and box geometry at the stiffener length L (mm): web inclination α (rad), horizontal web thickness
/// t′ = t_w / cos α, offset (L/2 + h − t_fo/2)·tan α and half base (L·tan α − t′ + b_u)/2; α = 0 for other types.
/// Outputs may be null.
void Calc_Trapezoid_Geometry(const STEEL_PROFILE* profile, double* alpha, double* t_h, double L, double* offset,
                             double* half_base);
/// As Calc_Trapezoid_Geometry with every output 0 first; nothing more for a null profile.
void Get_Trapezoid_Geometry(const STEEL_PROFILE* profile, double L, double* alpha, double* t_h, double* offset,
                            double* half_base);
/// Types 6 and 12: the half leg distance (h − t_fo)/2; type 17: the trapezoid geometry; zeros otherwise.
void Get_Section_Type_Dimensions(const STEEL_PROFILE* profile, double L, double* alpha, double* t_h, double* offset,
                                 double* half_leg_distance);
/// 1 for stiffeners standing on two legs (channels and troughs).
int Is_Two_Leg_Stiffener(const STEEL_PROFILE* profile);
/// t_fo of channels, t_w / cos α of troughs, t_w otherwise; 0 for a null profile.
double Get_Stiffener_Leg_Thickness(const STEEL_PROFILE* profile);
void Set_Stiffener_Width_Mode(int mode);
int Get_Stiffener_Width_Mode();
/// The width of plate that a stiffener covers, mm.
double Get_Stiffener_Contact_Width(const STEEL_PROFILE* profile, double L);
