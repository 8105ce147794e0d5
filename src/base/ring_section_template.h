#pragma once
// A commented control-word file for a ring-shaped section with reinforcement circles, for the user to fill in.

/// Lets the user choose a file to write (Open_File_by_Sheet) and writes the template: the comment group, the outer
/// boundary, the outer reinforcement and, for an opening radius above 0.01, the opening and the inner reinforcement,
/// each as a circle of points (32 when points is below 1) in cm. Line reinforcement when line_reinforcement is set,
/// else single bars. 1 when written, 0 when no file was chosen.
int Write_Ring_Section_Template(double outer_radius, double opening_radius, double outer_cover, double inner_cover,
                                int line_reinforcement, int points);
