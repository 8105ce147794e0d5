#pragma once
// The scale of a picture in the output list.

/// The drawing factor f that makes a drawing of the given width and height fit a room of the given size (in the
/// drawing's units): f = 100 / n with n the whole number (rounded up) of percent by which the drawing exceeds the
/// room in its tighter direction. A room side below 0.999 sets no limit. With exact = false n is raised to 1 to 5 or
/// to the next multiple of 5 (a round scale). A drawing that needs no reduction, an empty one included, gets 100.
double Choose_Drawing_Scale(double width, double height, double room_width, double room_height, bool exact);
