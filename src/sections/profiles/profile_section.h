#pragma once
// A steel profile as the one current section of the cross-section checks: described in the section
// descriptor and built at mid-length of the member with y-z forces turned into the principal axes.

#include "sections/profiles/section_descriptor.h"
#include "sections/profiles/steel_profile.h"

/// The profile module's descriptor, initialised by the first Build_Section_from_Profile.
extern SECTION_DESCRIPTOR Section_Library_Descriptor;
extern int Section_Descriptor_Ready;

/// Describes the profile (library designation or parametric shape) and builds the current section from it.
/// The descriptor on success; null when the profile cannot be described here or the section cannot be built
/// (an unknown library designation among them). thin_walled and no_shape ask for the node-and-line description
/// of a parametric profile, which this build does not offer: null.
SECTION_DESCRIPTOR* Build_Section_from_Profile(const STEEL_PROFILE* profile, int thin_walled, int no_shape);
