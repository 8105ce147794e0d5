#pragma once
// The editor section attached to a steel profile of kind 2 turned into the profile's own geometry: nodes and sheet
// lines of a thin-walled section, or the points of the outline and cut-out polygons of a thick-walled one (mm),
// with the fifteen values of its VALUES block, moved so that the corner (largest y, smallest z) is the origin.

#include "sections/profiles/steel_profile.h"

/// Nodes, lines or points a section may bring.
inline constexpr int Most_Imported_Items = 10000;

/// 0 imported (also without an attached section, or without nodes or points); 1 failed: the profile then has no
/// editor geometry, values or section. With show_messages 1 the reasons go to message boxes.
int Import_Editor_Section_File(STEEL_PROFILE* profile, int show_messages);

/// Re-attaches the position's section file (prefix + "_NN.XPR") to an editor profile just read: the profile keeps
/// its kind, values and name but loses its nodes and lines when the file is missing or cannot be imported. The
/// file itself is never removed here.
void Attach_Position_Section_File(STEEL_PROFILE* profile);
