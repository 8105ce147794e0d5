#pragma once
// The thin-walled model of a parametric or library profile: nodes on the mid-lines of its plates and straight
// plate lines between them with their thicknesses and fillet radii, built into the current thin-walled section
// (cm). y = 0 is the profile's vertical axis (the web mid-line of I, T and Z shapes, the middle of the flange
// width of C, U and L shapes, the centre of hollow and round shapes), z runs down from the top edge.

#include "sections/profiles/steel_profile.h"
#include "sections/thin_walled/thin_walled_section.h"

/// Resets Cur_VIRE_Section and builds the model of the profile; an editor section (kind 2) and type 0 build
/// nothing. Mirror 1 turns an angle over (its first leg to −y). The caller then runs Calc_VIRE_Section.
void Build_VIRE_Model_of_Profile(const STEEL_PROFILE* profile, int mirror);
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
