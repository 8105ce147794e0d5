#pragma once
// The parts of the picture of the joint (joint_picture.h) and the frame they draw in.

#include "end_plate/model/end_plate.h"

#include <cstdio>

/// The frame of one picture: plate coordinates (mm, y downward) moved by (X0, Y0) so that the plate lies centred
/// in the drawing extents; D mm of the joint on one centimetre of paper.
struct JOINT_PICTURE_FRAME
{
    double W = 0.0, H = 0.0;                                 ///< mm, drawing extents
    double X0 = 0.0, Y0 = 0.0;                               ///< mm, drawing origin of the plate
    double D = 1.0;                                          ///< mm per cm
    double Left = 0.0, Bottom = 0.0, Top = 0.0, Right = 0.0; ///< cm, margins
    bool Plot = false;                                       ///< the plot file is open
    bool Round = false;                                      ///< round plate
    bool Rows = false;                                       ///< bolts in rows and columns

    double cm(double length) const { return length * D; }
};

void Draw_Joint_Plate(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);
void Draw_Joint_Cut_Out(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);
/// The edge of an opening in the plate, drawn again over the profile so that no fill hides it.
void Draw_Joint_Cut_Out_Edge(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);
void Draw_Joint_Profile(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);
/// The plate's axes at its corner, drawn over the profile: a flush plate's flange would hide them.
void Draw_Joint_Plate_Axes(const JOINT_PICTURE_FRAME& f);
void Draw_Joint_Bolts(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);
void Draw_Joint_Dimensions(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);
void Draw_Joint_Rotation(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);
void Draw_Joint_Designations(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f);

/// Mirroring of the profile outline: an angle turned over, a Z section mirrored.
bool Is_Angle_Mirrored(const END_PLATE& joint);
bool Is_Z_Mirrored(const END_PLATE& joint);

/// The plate point (mm) at which the dimension of the bolt circle's radius ends: on the circle, midway between the
/// two neighbouring bolts whose gap lies nearest the lower right of the page, so that its end tick covers no bolt
/// number and it crosses neither the centroid's dimensions (up and to the left) nor a tube's cut-out (lower left).
/// The last bolt's centre for fewer than two bolts.
struct PLATE_POINT
{
    double X = 0.0, Y = 0.0;
};
PLATE_POINT Bolt_Circle_Dimension_End(const END_PLATE& joint);
