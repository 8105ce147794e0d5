#pragma once
// The ranges of the end-plate record's stored reals, in the file's units, and the names its pages show. The reader
// of the position's data file refuses a value outside its range; the pages hold their fields within the same
// ranges as they are typed, so that a saved position is always read back. The largest value is what the page's
// field can show ("%6.1f": 9999.9); a value beyond it in a file is damage, never a setting.

#include "base/field_range.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "standards/materials/fastener.h"

namespace end_plate_field_ranges {

inline constexpr double Largest_Field_Length = Largest_Tenths; ///< mm, the "%6.1f" fields of lengths
inline constexpr double Largest_Coordinate = 99999.9; ///< mm, the "%7.1f" fields of the bolt and outline tables
/// The spring stiffness: "%10.1f" kN/cm on the page, 99999999.9 kN/cm in N/mm.
inline constexpr double Largest_Stiffness = 9999999990.0;
/// The page shows the stiffness in kN/cm, the record holds N/mm.
inline constexpr double Stiffness_Page_per_Record = 0.01;
/// The preload: "%6.1f" kN on the page, 9999.9 kN in N.
inline constexpr double Largest_Preload = 9999900.0;
/// The page shows the preload in kN, the record holds N.
inline constexpr double Force_Page_per_Record = 0.001;
/// N/mm³ ("%10.1f" kN/cm³ on the page, the same number).
inline constexpr double Largest_Bedding_Modulus = 99999999.9;
/// The tolerance: the page shows per mille, the record holds the fraction.
inline constexpr double Per_Mille_per_Fraction = 1000.0;

inline constexpr FIELD_RANGE Edge_Range = {0.0, Largest_Field_Length, "Randabstand e", "mm"};
inline constexpr FIELD_RANGE Spacing_Range = {0.0, Largest_Field_Length, "Schraubenabstand p", "mm"};
/// The bolt table's fields ("%7.1f") hold a typed bolt position within ±99999.9 mm; the regular arrangement places
/// its last bolt at e + 19 p, up to Max_Bolt_Spacings · 9999.9 = 199998 mm from the plate's edge, and the reader
/// takes every position that the arrangement can compute.
inline constexpr FIELD_RANGE Bolt_Table_X_Range = {-Largest_Coordinate, Largest_Coordinate, "Schraube x", "mm"};
inline constexpr FIELD_RANGE Bolt_Table_Y_Range = {-Largest_Coordinate, Largest_Coordinate, "Schraube y", "mm"};
inline constexpr double Largest_Bolt_Position = Max_Bolt_Spacings * Largest_Field_Length;
inline constexpr FIELD_RANGE Bolt_X_Range = {-Largest_Bolt_Position, Largest_Bolt_Position, "Schraube x", "mm"};
inline constexpr FIELD_RANGE Bolt_Y_Range = {-Largest_Bolt_Position, Largest_Bolt_Position, "Schraube y", "mm"};
inline constexpr FIELD_RANGE Corner_X_Range = {-Largest_Coordinate, Largest_Coordinate, "Eckpunkt x", "mm"};
inline constexpr FIELD_RANGE Corner_Y_Range = {-Largest_Coordinate, Largest_Coordinate, "Eckpunkt y", "mm"};
inline constexpr FIELD_RANGE Position_X_Range = {-Largest_Coordinate, Largest_Coordinate, "Profillage x", "mm"};
inline constexpr FIELD_RANGE Position_Y_Range = {-Largest_Coordinate, Largest_Coordinate, "Profillage y", "mm"};
inline constexpr FIELD_RANGE Rotation_Range = {-Rotation_Limit_Degrees, Rotation_Limit_Degrees, "Drehwinkel", "°"};
inline constexpr FIELD_RANGE Spring_Range = {0.0, Largest_Stiffness, "Federsteifigkeit c_f", "N/mm"};
/// A preload typed on a page: up to 9999.9 kN.
inline constexpr FIELD_RANGE Preload_Field_Range = {0.0, Largest_Preload, "Vorspannkraft F_p,C", "N"};
/// N: above the largest automatic preload F_p,C* = 0.7 f_yb A_s of a fastener record,
/// 0.7 · 9999.9 N/mm² · 78498430 mm² = 5.49 · 10¹¹ N, which the reader takes back as it was computed.
inline constexpr double Largest_Computed_Preload = 6.0e11;
static_assert(Largest_Computed_Preload > 0.7 * Largest_Tenths * fastener_field_ranges::Area.Maximum);
inline constexpr FIELD_RANGE Preload_Range = {0.0, Largest_Computed_Preload, "Vorspannkraft F_p,C", "N"};
inline constexpr FIELD_RANGE Bedding_Range = {0.0, Largest_Bedding_Modulus, "Bettungsmodul c_b", "N/mm³"};
inline constexpr FIELD_RANGE Circle_Radius_Range = {0.0, Largest_Field_Length, "Radius des Schraubenkreises", "mm"};
/// "Toleranzgrenze" shows three digits of per mille; a smaller one than the page's least 1 ‰ only asks more of the
/// iteration.
inline constexpr FIELD_RANGE Tolerance_Range = {0.0, 0.999, "Toleranzgrenze", ""};
inline constexpr FIELD_RANGE Cut_Out_Range = {0.0, Largest_Field_Length, "Aussparung", "mm"};
inline constexpr FIELD_RANGE Edge_Strain_Range = {0.0, Largest_Small_Count, "max. Randdehnung", "Promille"};
inline constexpr FIELD_RANGE Plate_Factor_Range = {0.0, 1.0, "Auslastungsfaktor f_y,f", ""};
inline constexpr FIELD_RANGE Bolt_Factor_Range = {0.0, 1.0, "Auslastungsfaktor f_t,f", ""};
inline constexpr FIELD_RANGE Bolt_Strain_Range = {0.0, 1.0, "Dehnungsfaktor der Schrauben", ""};
inline constexpr FIELD_RANGE Contact_Range = {0.0, 1.0, "Anteil der Kontaktpressung", ""};
inline constexpr FIELD_RANGE Single_Weld_Range = {0.0, Largest_Field_Length, "Nahtdicke a", "mm"};
inline constexpr FIELD_RANGE Plate_Thickness_Range = {0.0, Largest_Field_Length, "Blechdicke t", "mm"};
inline constexpr FIELD_RANGE Plate_Width_Range = {0.0, Largest_Field_Length, "Blechbreite b", "mm"};
inline constexpr FIELD_RANGE Plate_Length_Range = {0.0, Largest_Field_Length, "Blechlänge l", "mm"};
inline constexpr FIELD_RANGE Force_Factor_Range = {0.0, Largest_Force_Factor, "Faktor der Schnittgrößen", ""};
/// The fire page holds the ratio of the joint's to the member's temperature between the least of EN 1993-1-2,
/// D.3(4) and 1; -1 says the joint temperature is given instead.
inline constexpr FIELD_RANGE Joint_Ratio_Range = {-1.0, 1.0, "Abminderungsfaktor der Anschlusstemperatur", ""};
/// °C, "%6.1f"; a ratio's joint temperature is computed afresh, and one never computed is stored as 0.
inline constexpr FIELD_RANGE Joint_Temperature_Range = {0.0, Largest_Field_Length, "Anschlusstemperatur", "°C"};

/// mm: a spacing, a circle's radius or an edge distance left by a regular arrangement below this counts as none.
inline constexpr double Least_Arrangement_Length = 0.001;
/// mm: the least throat that the weld fields show ("%6.1f"). A fillet weld checked for its forces below it has no
/// resistance to speak of (a throat of 1e-6 mm would fail the weld check with a stress of 10^9 N/mm²): an input
/// error. A single weld line of throat 0 carries no weld and is left out.
inline constexpr double Least_Weld_Throat = 0.1;
/// N/mm²: a given filler-metal strength below this is none. The weld check takes it into f_u,mod on high-strength
/// plates (EN 1993-1-8 of the 2025 edition), and a strength of 0 would leave the filler rule out without a word.
inline constexpr double Least_Filler_Strength = 0.01;

/// The counts that the page edits as numbers; the reader takes them as integers within the same bounds.
inline constexpr FIELD_RANGE Bolt_Lines_Range = {0.0, Max_Bolt_Spacings, "Anzahl Schraubenspalten/-reihen", ""};
inline constexpr FIELD_RANGE Circle_Bolts_Range = {0.0, Max_End_Plate_Bolts, "Anzahl Schrauben n_r", ""};
inline constexpr FIELD_RANGE Element_Count_Range = {0.0, Largest_Small_Count, "Anzahl Elemente", ""};
inline constexpr FIELD_RANGE Iterations_Range = {1.0, Largest_Small_Count, "maximale Iterationsschritte", ""};

} // namespace end_plate_field_ranges
