#pragma once
// The values of an end-plate joint that its geometry check refuses one at a time, each with the words the check
// refuses it with. The check decides by these rules and reports in these words; the input pages say the same words
// beside the field as soon as the value is typed. What depends on the whole joint (a bolt on the profile, a profile
// off the plate, two bolts too close) is not here: the check alone finds it.
//
// Each rule reads the record as the geometry check last left it; lengths are mm in the record and on the pages
// alike, the preload is passed in N.

#include "standards/materials/steel_plate.h"

#include <string>

struct END_PLATE;

/// The Check_Plate mask of the end plate: the dimensions its shape has (none of a polygonal plate, whose outline
/// gives its size), and the material while the plate has a grade of its own.
int End_Plate_Check_Mask(const END_PLATE& record);
/// The end plate's thickness, width and length (a round plate's diameter as its width) that the check refuses; of a
/// plate of its own grade or of the joint's uniform grade also a thickness beyond the grade's table.
PLATE_DIMENSION_REFUSALS Refused_End_Plate_Dimensions(const END_PLATE& record);

/// "maximale Schraubenanzahl (200) erreicht" while a regular arrangement asks for more bolts than a joint holds.
std::string Regular_Bolt_Count_Refusal(const END_PLATE& record);
/// Whether the columns (rows) of a regular arrangement fit on the plate's width (length): with Distribute_Evenly
/// the plate leaves room between the two edge distances, else the far edge distance left by the spacings is not
/// below 0.001 mm.
struct REGULAR_FIT
{
    bool X = true, Y = true;
};
REGULAR_FIT Regular_Bolts_Fit(const END_PLATE& record);
/// "Schraubenabstände zu gering": the box's words for an arrangement that does not fit.
inline constexpr char Regular_Spacing_Refusal[] = "Schraubenabstände zu gering";
/// "Radius des Schraubenkreises r = 0" while a circle of bolts has no radius: they would all stand on one spot.
std::string Circle_Radius_Refusal(const END_PLATE& record);

/// "Nahtdicke a < 0.1 mm" for a checked fillet weld thinner than the weld fields show: the weld round the profile
/// (line -1) or single weld line i (from 0), whose throat 0 leaves the line out.
std::string Weld_Throat_Refusal(const END_PLATE& record, int line);
/// The words for a filler-metal strength that the weld check would take into f_u,mod but that is not given.
std::string Filler_Strength_Refusal(const END_PLATE& record);

/// "Zugtragfähigkeit der Schrauben kleiner als deren Vorspannkraft" for a bolt's preload (N) above what its tension
/// resistances (N, Is_Preload_too_High) allow; nothing where the check names another reason first (no bolt strength
/// at the joint's temperature).
std::string Preload_Refusal(const END_PLATE& record, double preload, double ft_rd, double ft_rd_gamma);
/// The same for the bolt template, with its resistances as the check derived them.
std::string Template_Preload_Refusal(const END_PLATE& record, double preload);

/// The box's words for a typed joint temperature below the least, and for a joint whose bolts keep no strength.
inline constexpr char Joint_Temperature_too_Low[] = "Anschlusstemperatur zu niedrig (EN 1993-1-2, D.3)";
inline constexpr char Bolts_without_Strength[] = "Schrauben bei dieser Anschlusstemperatur ohne Tragfähigkeit";
/// Whether a typed joint temperature (°C) lies below Least_Typed_Joint_Temperature (the sheet shows one decimal).
bool Is_Typed_Joint_Temperature_too_Low(const END_PLATE& record, double temperature);
/// "Bei Passschrauben liegt der Schaft in der Scherfuge" while a fitted bolt is in use (the template, or a free bolt
/// of its own) and the thread is said to lie in the shear plane.
std::string Fitted_Bolt_Thread_Refusal(const END_PLATE& record);
/// The words for a bolt in a slotted hole (the template, or the first free bolt of its own): the shear of an end
/// plate's bolt acts in any direction of the plate, also along the slot, where the bolt bears on nothing
/// (EN 1993-1-8 Table 3.4 reduces bearing only for slots across the force). The pages offer no slots; a file may.
std::string Slotted_Hole_Refusal(const END_PLATE& record);
/// The words for a countersunk bolt (the template, or the first free bolt of its own) without the depth t_k,s of its
/// countersink: the bearing of the end plate takes t - t_k,s/2 (EN 1993-1-8 Table 3.4), and a depth of 0 would take
/// the whole thickness of a plate that the head is sunk into.
std::string Countersink_Depth_Refusal(const END_PLATE& record);

/// °C: the least joint temperature that EN 1993-1-2, D.3 allows for the member's temperature: 0.88 of it at the
/// bottom flange of a beam carrying a floor (D.3(4)), the member's own temperature without one (D.3(2)).
double Least_Typed_Joint_Temperature(const END_PLATE& record);
/// The words for a joint temperature that the fire situation refuses: a typed one below the least, or one at which
/// the bolts keep no strength (k_b,θ = 0 from 1000 °C on, EN 1993-1-2, Table D.1). Nothing outside the fire
/// situation. `typed` is the joint temperature the record holds (typed, or formed from the ratio).
std::string Joint_Temperature_Refusal(const END_PLATE& record, double joint_temperature, bool typed);
