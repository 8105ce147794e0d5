#pragma once
// A steel profile as the one current section of the cross-section checks: described in the section
// descriptor and built at mid-length of the member with y-z forces turned into the principal axes.

#include "sections/profiles/section_descriptor.h"
#include "sections/profiles/steel_profile.h"

/// The profile module's descriptor, initialised by the first Build_Section_from_Profile.
extern SECTION_DESCRIPTOR Section_Library_Descriptor;
extern int Section_Descriptor_Ready;

/// Describes the profile (library designation, parametric shape, or its nodes and plate lines as an editor section)
/// and builds the current section from it. The descriptor on success; null when the profile cannot be described
/// (a thick-walled editor section, type 0) or the section cannot be built (an unknown library designation among
/// them). thin_walled and no_shape describe a parametric profile by its lines also where a shape would serve.
SECTION_DESCRIPTOR* Build_Section_from_Profile(const STEEL_PROFILE* profile, int thin_walled, int no_shape);

/// Gives every line of the current thin-walled section the thickness t (cm) and no fillets, or with `proportional`
/// scales all lines so that the thickest by mean thickness becomes t; that largest mean thickness goes to t_max
/// (0 otherwise). The section is analysed and stored as the current section again. 0, also for t below 0.01 (nothing
/// changed); 1 when it holds more than 100 nodes or lines or cannot be calculated.
int Rebuild_Section_with_Uniform_Thickness(double t, int proportional, double* t_max);
