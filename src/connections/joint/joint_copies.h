#pragma once
// Copies of the parts of a joint geometry: the beam part of a side, a whole side, the whole geometry block. The
// data check mirrors the used side of a one-sided frame corner with them, the reader an old one-sided record.

#include "connections/joint/joint_record.h"

/// 1; a predicate that accepts everything.
int Return_One();
/// Clears the target's beam part, then copies the source's (a null source leaves it cleared). Null target: nothing.
void Copy_Joint_Beam(const JOINT_SIDE* source, JOINT_SIDE* target);
/// Resets the target's connection part, copies the beam part, then the connection part. Both must be given.
void Copy_Joint_Side(const JOINT_SIDE& source, JOINT_SIDE& target);
/// As Copy_Joint_Side; nothing when either is null.
void Copy_Joint_Side_Checked(const JOINT_SIDE* source, JOINT_SIDE* target);
/// Init_Joint_Geometry when given.
void Reset_Joint_Geometry(JOINT_GEOMETRY* geometry);
/// Resets the target, then copies every part; only the first Strap_Bolt_Rows strap pitches. Nothing when either is
/// null.
void Copy_Joint_Geometry(const JOINT_GEOMETRY* source, JOINT_GEOMETRY* target);
