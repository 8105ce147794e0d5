#pragma once
// Dimensioned sketch of a steel profile's cross-section in an output-list picture (and through the picture
// writer in the plot file): the filled outline with root and toe radii, the welds of welded sections, the main
// dimensions and the marks of the centroid "S" and the shear centre "M".
//
// Coordinates are picture model coordinates in mm of the profile, z growing from the top face downwards. With a
// given scale (PROFILE_SKETCH::scale at least 1e-8, mm per picture cm) the caller has begun the picture and the
// sketch is placed by its origin; with a smaller scale the sketch opens a picture of its own in the list, chooses
// the scale so that the profile fits 15.2 cm by Sketch_Picture_Height cm, closes the picture and answers the scale.
#include "sections/sketch/sketch_primitives.h"

#include <cstdio>

/// Option bits of Sketch_Profile.
enum PROFILE_SKETCH_OPTIONS : int
{
    Sketch_Number_Angle_Legs = 1, ///< writes "1" and "2" on the legs of an angle
    Sketch_No_Inner_Outline = 2,  ///< leaves out the inner outline of tubes, hollow and box sections
    Sketch_Editor_Axes = 4,       ///< editor sections only
    Sketch_Solid_Rectangle = 8,   ///< a hollow rectangle drawn solid, with two dimensions only
    /// An angle drawn as its own axes lie, as every other type is: leg h up from the heel along -z, leg b from it
    /// along the picture's +y (the profile's -y), the axis cross naming y to the left and z down. Without it an
    /// angle is drawn turned: leg h across from the heel, leg b up, the cross naming z to the left and y down.
    Sketch_Upright_Angle = 16,
};

/// Marks of Sketch_Profile.
enum PROFILE_SKETCH_MARKS : int
{
    Sketch_No_Marks = 0,
    Sketch_Axis_Cross_Named = 1, ///< axis cross with axis letters, length 0.5 cm
    Sketch_Axis_Cross_Plain = 2, ///< axis cross without letters, length 1.0 cm
    Sketch_Centroid_Dot = 3,     ///< a dot instead of the cross
};

/// Height in cm that a self-scaling sketch reserves for its picture (start 5).
extern int Sketch_Picture_Height;
/// Sets Sketch_Picture_Height to the whole part of the value.
void Set_Sketch_Picture_Height(double cm);

/// Draws the profile of the sketch record; answers the scale used, or the record's scale when nothing was drawn
/// (type "Default", a type above 17, an automatic sketch without a list or with an extent below 1 mm).
/// A given scale with a rotation other than 0 draws neither dimensions nor marks.
double Sketch_Profile(PROFILE_SKETCH* sketch, std::FILE* list, int options, int marks, int dimensions);
