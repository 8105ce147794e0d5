#pragma once
// The data check of a joint ("Datencheck"): it brings a joint geometry into a consistent state (clears what a
// joint or connection kind cannot have, clamps angles, ratios and lengths, computes the working values the
// calculations read) and reports what is wrong with it. The reader and the import run it silently.

#include "connections/joint/joint_record.h"

#include <cstdio>

/// Normalises and checks the geometry in place; `just_read` is 1 when the reader passes a frame corner of variant
/// 2. Messages go into `list` when given and into boxes with `show`. 1 when an error was found, else 0; null: 0.
int Check_Joint_Data(JOINT_GEOMETRY* geometry, int just_read, std::FILE* list, int detail, int show);
/// The beam of a side: its profile, the haunch, the inclination flags, the effective inclination and the
/// Equivalent_Profile that the later rules use. With a column-as-beam switch the column profile stands in for the
/// beam. 1 when a check failed; null side: 0.
int Check_Joint_Beam(JOINT_SIDE* side, int weld_from_thickness, int column_as_beam_2, int column_as_beam_3,
                     const STEEL_PROFILE* column, std::FILE* list, int detail, int show);
