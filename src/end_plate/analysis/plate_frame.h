#pragma once
// The axes in which the FE model lays its grid. The grid is regular and runs along the model's x and y axes; a
// plate edge at an angle to them crosses its elements and is resolved only stepwise, and the peaks beside it read
// up to a few per cent off in either direction. A polygonal plate more than half of whose perimeter runs along two
// perpendicular directions at an angle to the plate's x axis (a rectangle turned as a whole, or an L or a cross so
// turned, also with a corner cut off) is therefore analysed in its own axes: outline, bolts, profile, opening and the
// profile's rotation turned back by that angle, the loads kept in the profile's axes. Its FE results are those of the
// same joint laid upright: the moments and shear forces refer to the plate's own axes (along its edges), and only the
// places of the nodes and elements are turned forward into plate coordinates.

#include "end_plate/model/end_plate.h"

/// The plate's own axes in plate coordinates: own = turn by -Angle of the plate point, less the origin.
struct PLATE_FRAME
{
    double Angle = 0.0;                    ///< degrees, the plate's own x axis against the plate's x axis; 0 upright
    double Origin_X = 0.0, Origin_Y = 0.0; ///< mm, the corner of the turned-back outline's box
    double Width = 0.0, Length = 0.0;      ///< mm, the plate's extent in its own axes (B and L upright)
    bool Turned() const { return Angle != 0.0; }
};

/// The frame of the plate: turned for a polygonal plate more than half of whose perimeter lies along one turned pair
/// of directions, upright (Angle 0, the plate's box B x L) otherwise.
PLATE_FRAME Find_Plate_Frame(const END_PLATE& end_plate);

/// A point from plate coordinates into the frame's own axes and back, mm (or any one length unit, the origin
/// scaled by `unit` per mm).
OUTLINE_POINT To_Own_Axes(const PLATE_FRAME& frame, OUTLINE_POINT p, double unit = 1.0);
OUTLINE_POINT To_Plate_Axes(const PLATE_FRAME& frame, OUTLINE_POINT p, double unit = 1.0);

/// What of the record lies in plate coordinates and is turned into the plate's own axes.
struct PLATE_GEOMETRY
{
    double B = 0.0, L = 0.0;
    OUTLINE_POLYGON Outline;
    OUTLINE_POLYGON Cut_Out_Outline;
    double Centroid_X = 0.0, Centroid_Y = 0.0;
    double Rotation = 0.0;
    std::vector<OUTLINE_POINT> Bolts;
};

/// While it lives, the record's plate geometry lies in the plate's own axes (when the frame is turned); its
/// destructor puts the plate coordinates back.
class OWN_AXES_SCOPE
{
  public:
    OWN_AXES_SCOPE(END_PLATE& end_plate, const PLATE_FRAME& frame);
    ~OWN_AXES_SCOPE();
    OWN_AXES_SCOPE(const OWN_AXES_SCOPE&) = delete;
    OWN_AXES_SCOPE& operator=(const OWN_AXES_SCOPE&) = delete;

  private:
    END_PLATE& record_;
    bool turned_ = false;
    PLATE_GEOMETRY saved_;
};
