#pragma once
// Read-only geometry of a joint: the plate that stiffens the tension zone of a side, heights of inclined and
// haunched beams, the inclination of a column head, clear web heights, the mean length of a supplementary web plate
// and lever arms. Lengths mm; angles in the record degrees, results of angle functions as stated.
//
// A length below 0.1 mm counts as not given and takes its default; none of these functions reports an error.

#include "connections/joint/joint_record.h"
#include "connections/joint/joint_side_result.h"

#include <cstddef>
#include <cstdio>

/// A plate that stiffens the tension zone or the web of a joint side, with its welds and corner cut-out.
struct JOINT_STIFFENING_PLATE
{
    int Exists = 0;
    double Cutout = 0.0;      ///< corner cut-out c
    double Weld_Flange = 0.0; ///< a_f, weld throat to the flanges
    double Weld_Web = 0.0;    ///< a_w, weld throat to the web
    STEEL_PLATE Plate;        ///< t, b, l with defaults filled in
};

/// The plate acting as T-stub flange at the side (head plate, tension plate or transverse stiffener); `head_plate`
/// takes the head- or tension-plate path. Null output: nothing.
void Get_T_Stub_Flange_Plate(const JOINT_GEOMETRY& geometry, int side, int head_plate, JOINT_STIFFENING_PLATE* plate);
/// The same without the null test.
void Find_T_Stub_Flange_Plate(const JOINT_GEOMETRY& geometry, int side, int head_plate, JOINT_STIFFENING_PLATE& plate);
/// The transverse stiffener of the column (of the beam in variant-2 corners), or with `head_plate` the head plate's
/// half width beside the column web.
void Find_Web_Stiffener_Plate(const JOINT_GEOMETRY& geometry, int side, int head_plate, JOINT_STIFFENING_PLATE& plate);
/// As Find_Web_Stiffener_Plate after clearing the output; null output: nothing.
void Find_Web_Stiffener_Plate_Guarded(const JOINT_GEOMETRY& geometry, int side, int head_plate,
                                      JOINT_STIFFENING_PLATE* plate);

/// 1 when the steels of the side (beam, column, end plate or angle) are high-strength steels (f_y > 460 N/mm²,
/// annex edition 1 only): any of them with `any` set, all of them otherwise.
int Is_High_Strength_Joint_Steel(const JOINT_GEOMETRY& geometry, int side, int any);
/// (t − o)/2 for an overhang o < −0.1 mm, else t/2: half the flange thickness, grown by a negative overhang.
double Calc_Half_with_Offset(double t, double offset);
/// The inner lever arm z between the flange centres, with the distances of the top and bottom flange centres from
/// the centroid (null outputs skipped); the line "Innerer Hebelarm" into list at detail > 1. Null profile: 0.
double Calc_Flange_Lever_Arm(const STEEL_PROFILE* profile, double offset_top, double offset_bottom, double* top,
                             double* bottom, std::FILE* list, int detail);
/// The bolt-weighted mean distance of the bolt rows of an end plate from the lower flange centre.
double Calc_Mean_Bolt_Row_Lever(const JOINT_GEOMETRY& geometry, int side, const JOINT_SIDE_RESULT* result);
/// The inclination of a two-sided column head (variant 1, switch 0), radians; 0 otherwise.
double Calc_Column_Head_Angle(const JOINT_GEOMETRY& geometry, int head_switch);
/// Height from the top to the haunch flange centre of a haunched or inclined beam plus x; h otherwise.
double Calc_Height_to_Haunch_Flange(const JOINT_SIDE& side, double x);
/// Centroid distance from the top of a haunched or inclined beam at the connection.
double Calc_Haunched_Centroid_Height(const JOINT_SIDE& side, int plain);
/// The beam height at the column face: h (the second leg of an angle) over cos α_b when |α_b| > 0.1°; 0 for
/// editor sections and for types without a height of their own.
double Calc_Vertical_Beam_Height(const JOINT_SIDE& side);
/// h_v = L_v (tan α_v − tan α_b) (angles in degrees), 0 when |α_v − α_b| ≤ 0.1° or L_v ≤ 0.1 mm. With a text of at
/// least Haunch_Height_Text_Size bytes, the formula line "Voutenhöhe im Anschluss ..." is formatted into it.
inline constexpr std::size_t Haunch_Height_Text_Size = 120;
double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char* text);
/// The inverse: α_v = atan(tan α_b + h_v/L_v) in degrees, 0 when L_v or h_v is not given.
double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v);
/// The offset of the beam axes of a two-sided joint; 0 for one side.
double Calc_Beam_Axis_Offset(const JOINT_GEOMETRY& geometry);
/// h − t_f,top − t_f,bottom less the larger of the weld leg a·√2 (counted when 0.001 ≤ a ≤ t_limit − 0.001) and the
/// corner size at each flange; t_limit below 0.1 is the web thickness.
double Calc_Clear_Web_Height(const STEEL_PROFILE& profile, double a, double t_limit);

/// Calc_Web_Plate_Mean_Length modes.
enum WEB_PLATE_MODE : int
{
    WEB_PLATE_OF_COLUMN = 0,
    WEB_PLATE_OF_BEAM = 1,
};
/// The mean length l_s of a supplementary web plate, never below 0.
double Calc_Web_Plate_Mean_Length(const JOINT_GEOMETRY& geometry, int switch_1, int switch_2, int mode);
/// The web plate of the side's beam (`beam` set) or of the column with its defaults, and its count. Null outputs:
/// nothing.
void Get_Web_Plate(const JOINT_GEOMETRY& geometry, int side, int switch_2, int* count, STEEL_PLATE* plate, int beam);
