#pragma once
// The joint's one steel and one bolt template applied to every plate, profile and bolt group, the partial factors
// of the active annex, the default further settings, and the clearing of dimensions the data check derives itself.

#include "connections/joint/joint_record.h"

/// The annex edition and partial factors; with Steel_Switch the joint steel into every profile and plate for its
/// thickness; with Uniform_Fastener the template bolt into every bolt group; the two listing copies of the switches.
void Update_Joint_Materials(JOINT* joint);
/// With Further_Settings 0 the default options and check options; always ends with Update_Joint_Materials.
void Apply_Joint_Default_Settings(JOINT* joint);
/// The check options at the end of the geometry block to their defaults; nothing when `further` is not 0.
void Reset_Joint_Check_Options(JOINT_GEOMETRY* geometry, int further);
/// Clears the stiffener, web-plate and rib dimensions that the data check derives; nothing when `skip` is not 0.
void Reset_Joint_Derived_Dimensions(JOINT_GEOMETRY* geometry, int skip);
