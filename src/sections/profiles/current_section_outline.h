#pragma once
// The lines of a library profile taken from the outline model of its database record (with its fillets and
// sloped flanges), for the current-section builder while the profile manager serves the run.

/// Adds the nodes and lines of the named database profile to Cur_VIRE_Section and fills the packed copy: node k of
/// its shape's template moved by (-width, -height) (cm). False, with nothing added, when the profile manager is not
/// installed, the database lacks the name, its shape has no template or its model has other counts.
bool Add_Database_Outline_Lines(const char* name, double width, double height);

/// Whether the named database profile has sloped flange or web faces (IPN, UPN, the tees of EN 10055); false
/// when the profile manager is not installed or the database lacks the name.
bool Has_Database_Sloped_Faces(const char* name);
