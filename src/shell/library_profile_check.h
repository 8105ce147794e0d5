#pragma once
// Whether the beam's profile, taken from the profile library, can be had: a missing or damaged library otherwise
// shows only as a failed section check.

#include "sections/profiles/steel_profile.h"

#include <string>

/// Why the library profile cannot be had (German, for the user): the profile library and the profile database
/// yield no record (missing or unreadable). Empty for a profile of another kind or a library that can be read.
std::string Library_Profile_Problem(const STEEL_PROFILE& profile);

/// The problem that the last recalculation found (empty: none); Note_Library_Profile_Problem sets it and tells the
/// user once each time it changes.
const std::string& Last_Library_Profile_Problem();
void Note_Library_Profile_Problem(const STEEL_PROFILE& profile);
