#pragma once
// What the throat forces of a welded lap joint and their texts share: how the loads reach the weld, the load terms
// and the line forces.

#include "connections/welds/welded_lap_joint.h"

#include <cstdio>

namespace weld_throat {

inline constexpr double Tolerance = 0.001;
inline constexpr double Load_Given = 0.01; ///< N or N·m

/// How the loads reach the weld.
enum class LOAD_CASE
{
    Full_Butt,       ///< a full-penetration butt weld carries N and M_p as a plate section
    Shear_Only,      ///< slot and plug welds
    Shared_Pair,     ///< welds on both sides share the loads
    One_of_Pair,     ///< one weld of a pair, the other carries the rest
    Eccentric_Single ///< a one-sided weld with the eccentricity of N
};

/// The normal force F_N (N), the in-plane bending term B (N·mm), the shears (N), and what the texts need.
struct WELD_LOAD_TERMS
{
    LOAD_CASE Case = LOAD_CASE::Shared_Pair;
    double F_N = 0.0, B = 0.0, V_p = 0.0, V_s = 0.0;
    double Delta_M = 0.0;        ///< N·mm, eccentricity moment
    bool Eccentric_Root = false; ///< the eccentricity moment puts the root in tension
    bool Plus_Side = true;       ///< the side whose plate bending adds to N (one of a pair, eccentric single)
};

struct LINE_FORCES
{
    double F_N_l = 0.0, F_Vp_l = 0.0, F_Vs_l = 0.0; ///< N/mm
    double Theta = 0.0;                             ///< degrees of the decomposition
};

inline constexpr const char* Stress_Heading =
    "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n";
inline constexpr const char* Resultant_Heading =
    "Bemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n";

/// The derivation of the line forces on the throat area (detail 1: one summary line).
void Write_Throat_Force_Texts(const WELDED_LAP_JOINT& j, const WELD_LOAD_TERMS& terms, const LINE_FORCES& f,
                              std::FILE* list, int detail);
/// The stresses on the throat area (detail 1: one summary line).
void Write_Stress_Terms(const WELDED_LAP_JOINT& j, std::FILE* list, int detail);
/// F_w,Ed as the resultant of the line forces on the throat area.
void Write_Resultant_Formula(const WELDED_LAP_JOINT& j, bool shear_only, double F, std::FILE* list, int detail);
/// The thickness-zero failure line of the stress and force conversions.
void Write_No_Throat_Line(std::FILE* list, int detail, const char* heading, const char* text);

} // namespace weld_throat
