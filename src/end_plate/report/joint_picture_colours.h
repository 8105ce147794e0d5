#pragma once
// Palette indices and fill patterns of the picture of the joint (the palette of Init_Plot_Palette).

inline constexpr int Colour_Black = 0;
inline constexpr int Colour_White = 1;
inline constexpr int Colour_Rotation = 2;        ///< the rotation arc and its reference line
inline constexpr int Colour_Profile = 5;         ///< the beam section
inline constexpr int Colour_Plate_Axes = 6;      ///< plate axes, reference markers, bolt outlines
inline constexpr int Colour_Section_Axes = 10;   ///< section axes, centroid marker, the scale text
inline constexpr int Colour_Bolt = 10;           ///< bolt fill
inline constexpr int Colour_Cut_Out_Centre = 13; ///< centre of a round cut-out
inline constexpr int Colour_Plate = 16;          ///< plate fill
inline constexpr int Pattern_Plate = 43;
inline constexpr int Pattern_Bolt = 59;
/// Fill pattern of the reference markers: the last pattern of the list, a solid fill.
inline constexpr int Pattern_Marker = 64;
/// Outline width code of plate, profile and bolts.
inline constexpr int Outline_Width = 2;
