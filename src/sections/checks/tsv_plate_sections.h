#pragma once
// The flange-and-web sections of the method of partial internal forces, and the terms that the closed rules of
// circles and rectangles share with them. Internal to tsv_partial_forces.cpp and tsv_plate_sections.cpp.

#include "sections/checks/tsv_partial_forces.h"

/// Utilisation of a force beyond a limit that is zero.
inline constexpr double TSV_Degenerate_Utilisation = 1000.0;

/// The forces in the principal system of the section, turned by alpha (radians).
TSV_FORCES Turn_TSV_Forces_to_Principal(const TSV_FORCES& F, double alpha);

/// Plastic shear stress of a plate b x t of area A: the shear force V spread over the plate, the torsion T as a ring
/// of stress.
double TSV_Plate_Shear_Stress(double V, double T, double b, double t, double A);

/// Plastic resistance of a section of flanges and a web by partial internal forces, in stages: shear, flange
/// bending, normal force, main bending. A stage that fails ends the check with the stages before it; r.Flags tells
/// which were reached.
void Calc_TSV_Plate_Sections(const TSV_FORCES& given, double f_y, const TSV_SECTION& s, TSV_SECTION_RESULT& r);
