#pragma once
// The sheet "Bew.fläche Stabstahl": the user counts bars of the standard diameters and gets their total area.

/// The total area of the counted bars in m², or -1 when the user breaks off. The counts stay for the next opening.
double Run_Bar_Area_Sheet();
