#pragma once
// Defaults of a new joint and the family rules that bend a joint to the program that holds it: each sibling program
// handles some joint kinds only, chosen by the host application number (host/system/current_object.h). This
// program (application 164, level 2) keeps beam-to-column joints and end-plate splices; a splice with splice
// plates becomes an end-plate splice.
//
// Nothing here reports anything; the checks run silently and their results are not used.

#include "connections/joint/joint_record.h"

/// Host application numbers of the family's joint programs.
enum JOINT_APPLICATION : int
{
    APPLICATION_NO_VARIANTS = 153,      ///< works without joint variants
    APPLICATION_FRAME_CORNERS = 154,    ///< frame corners and column heads
    APPLICATION_SEPARATION_LAYER = 161, ///< end-plate splices with a thermal separation layer
    APPLICATION_SPLICE_PLATES = 165,    ///< splice-plate programs
    APPLICATION_SPLICE_PLATES_SECOND = 167,
};

/// 1 while Program_Variant_Level is below 2 (the joint model of the older levels), set by
/// Set_Joint_Options_by_Application; 1 at program start.
extern int Joint_Model_Legacy;

/// Default geometry of a new joint (HE 280 A column and beams, end plates with three bolt rows, splice plate sets),
/// then the geometry rules and a silent data check.
void Set_Joint_Geometry_Defaults(JOINT_GEOMETRY* geometry);
/// Geometry rules by application and level. Null: nothing.
void Set_Joint_Geometry_by_Application(JOINT_GEOMETRY* geometry);
/// The geometry rules on the joint's geometry, then the option rules, then Joint_Model_Legacy. Null: nothing.
void Set_Joint_Options_by_Application(JOINT* joint);
/// Reset of the whole record: factors of the active annex, default steel and bolt, reset geometry, one blank load
/// case, default print options. Null: nothing.
void Reset_Joint(JOINT* joint);
/// A new joint: Reset_Joint, then the annex edition, the default geometry and two options. Null: nothing.
void Init_Joint(JOINT* joint);
