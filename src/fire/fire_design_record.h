#pragma once
// The text form of a FIRE_DESIGN inside the position's data file (version 2), whitespace-separated:
//
//   version
//   profile record
//   fire curve, duration s, given section factor 1/mm, given exposed perimeter mm²/mm, steel density
//   protection, given k_sh, given box surface, d_p mm, protection material, λ_p, c_p, ρ_p, moisture %
//   protection material name, 40 characters with '~' for every blank
//   shadow bits, ambient temperature, time step s, steel temperature
//   κ_1, κ_2, given emissivity, surface kind (version 1 on; version 0 means a given emissivity)
//
// The results (steel at temperature, f_p,θ) are not stored. A negative version stands for a record without fire
// data and reads as the defaults of a new position.

#include "base/field_range.h"
#include "fire/fire_design.h"

#include <cstdio>

/// The longest fire duration a record may hold, s (one day): beyond it the time stepping would run for minutes and
/// its diagram would take gigabytes.
inline constexpr double Fire_Duration_Limit = 86400.0;

/// The range of a stored value in the record's units and the name the fire page shows for it. The least value is
/// what the page's field lets through (its fields are held at 0 and above, the given temperature at 20 °C); the
/// largest is what the field can show: "%6.1f" 9999.9, "%6.2f" 999.99, "%6.3f" 99.999, "%6.0f" 999999. The fire
/// page holds its fields within these ranges as they are typed.
using FIRE_FIELD_RANGE = FIELD_RANGE;

namespace fire_field_ranges {

/// The page shows the duration in min, the record holds s.
inline constexpr double Seconds_per_Minute = 60.0;
/// The page shows the section factor in 1/m, the record holds 1/mm.
inline constexpr double Millimetres_per_Metre = 1000.0;

inline constexpr FIRE_FIELD_RANGE Duration = {0.0, Fire_Duration_Limit, "Feuerwiderstandsdauer t", "s"};
/// 9999.9 1/m on the page; written with six places, so that the page's largest value is read back within it.
inline constexpr FIRE_FIELD_RANGE Section_Factor = {0.0, 9.9999, "Profilfaktor A/V", "1/mm"};
inline constexpr FIRE_FIELD_RANGE Exposed_Perimeter = {0.0, Largest_Tenths, "beflammte Oberfläche A_m", "mm"};
/// Not on the page: the page and the reset set ρ_a of EN 1993-1-2, 3.2.2, and nothing else.
inline constexpr FIRE_FIELD_RANGE Steel_Density = {Fire_Steel_Density, Fire_Steel_Density, "Rohdichte Stahl", "kg/m³"};
inline constexpr FIRE_FIELD_RANGE Shadow_Factor = {0.0, Largest_Thousandths, "Korrekturfaktor k_sh", ""};
inline constexpr FIRE_FIELD_RANGE Box_Surface = {0.0, Largest_Tenths, "Oberfläche d. umschließ. Kastens A_b", "mm"};
inline constexpr FIRE_FIELD_RANGE Protection_Thickness = {0.0, Largest_Tenths, "Dicke d_p", "mm"};
inline constexpr FIRE_FIELD_RANGE Conductivity = {0.0, Largest_Hundredths, "Wärmeleitfähigkeit lambda_p", "W/(m K)"};
inline constexpr FIRE_FIELD_RANGE Heat_Capacity = {0.0, Largest_Units, "spezifische Wärmekapazität c_p", "J/(kg K)"};
inline constexpr FIRE_FIELD_RANGE Protection_Density = {0.0, Largest_Units, "Rohdichte rho_p", "kg/m³"};
inline constexpr FIRE_FIELD_RANGE Moisture = {0.0, Largest_Tenths, "Feuchtigkeitsgehalt p_p", "%"};
/// Not on the page: the page and the reset set the room temperature at the start of the fire.
inline constexpr FIRE_FIELD_RANGE Ambient_Temperature = {Fire_Ambient_Temperature, Fire_Ambient_Temperature,
                                                         "Raumtemperatur", "°C"};
/// Not on the page: the validation holds the step within these (EN 1993-1-2, 4.2.5.1(4) and 4.2.5.2(3)).
inline constexpr FIRE_FIELD_RANGE Time_Step = {Fire_Smallest_Time_Step, Fire_Protected_Time_Step, "Zeitschritt", "s"};
inline constexpr FIRE_FIELD_RANGE Steel_Temperature = {Fire_Ambient_Temperature, Largest_Tenths,
                                                       "Querschnittstemperatur T_a", "°C"};
/// Not on the page: the validation sets both to 1; an adaptation factor of EN 1993-1-2, 4.2.3.3 never exceeds 1.
inline constexpr FIRE_FIELD_RANGE Kappa_1 = {0.0, 1.0, "Anpassungsfaktor kappa_1", ""};
inline constexpr FIRE_FIELD_RANGE Kappa_2 = {0.0, 1.0, "Anpassungsfaktor kappa_2", ""};
inline constexpr FIRE_FIELD_RANGE Emissivity = {0.0, Largest_Hundredths, "Emissivität epsilon_m", ""};

/// The shadowed sides and the given perimeter: any of the bits of FIRE_SHADOW_BITS, nothing else.
inline constexpr int Shadow_Bits_Mask =
    SHADOW_TOP | SHADOW_BOTTOM | SHADOW_LEFT | SHADOW_RIGHT | SHADOW_PERIMETER_GIVEN;

} // namespace fire_field_ranges

/// 0 on success, 1 on the first failed write or for a missing file or record.
int Write_Fire_Design(std::FILE* file, FIRE_DESIGN* record);
/// 0 on success; 1 on a failed read, a refused version, a number that is not finite, a value outside the range of
/// fire_field_ranges (or a choice outside the page's list), or a material name longer than
/// Fire_Material_Name_Length. A value outside its range is noted with its field (Note_Refused_Field) and the file
/// is left right behind it. The record is then partly read.
int Read_Fire_Design(std::FILE* file, FIRE_DESIGN* record);
