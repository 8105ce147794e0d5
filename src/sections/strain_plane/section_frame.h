#pragma once
// Reference frame of a section: an origin (y0, z0) and a direction. Frame coordinates of a point:
//   frame y = cos(angle) (y - y0) + sin(angle) (z - z0)
//   frame z = cos(angle) (z - z0) - sin(angle) (y - y0)
// The engine turns the frame to the direction of the strain gradient it works on and back; the
// nodes' frame coordinates follow lazily at the next section update.

#include "sections/strain_plane/section.h"

/// Stores the frame (with Frame_Invert: its inverse). Node coordinates and flags are not touched.
int Set_XMASQUE_Section_Frame(XMASQUE_SECTION* section, double y0, double z0, double angle, int flags);
/// Copies a frame into the section (with Frame_Invert inverted in place).
int Copy_XMASQUE_Section_Frame(XMASQUE_SECTION* section, const XMASQUE_FRAME* frame, int flags);
/// Copies source into target and, with Frame_Invert, inverts the target.
int Invert_XMASQUE_Frame(const XMASQUE_FRAME* source, XMASQUE_FRAME* target, int flags);
/// Writes the frame coordinates of every node, sets Section_Frame_Applied and records the frame.
int Apply_XMASQUE_Section_Frame(XMASQUE_SECTION* section);
/// The group strain plane expressed in the frame (y0, z0, angle).
int Transform_Strain_Plane_to_Frame(const GROUP_STRAIN_PLANE* plane, double y0, double z0, double angle,
                                    GROUP_STRAIN_PLANE* out);
/// The inverse frame: applied to frame coordinates it gives back section coordinates.
XMASQUE_FRAME Inverse_Frame(const XMASQUE_FRAME& frame);
