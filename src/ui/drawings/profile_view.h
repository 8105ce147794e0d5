#pragma once
// A parametric or library steel profile drawn on the screen as a filled cross-section: at a given scale around a
// reference point, or fitted into a box. With its root and toe radii, the weld marks of welded sections, the legs'
// numbers of angles, stiffeners and web plates of I sections, and the axes with centroid and shear centre.
// Sections from the cross-section editor are drawn by Draw_Profile_in_Box (profile_in_box.h).
//
// A profile point (y, z) in mm lies at screen x = X0 - s y, y = Y0 + s z: the profile's y axis points left on the
// screen, z down; s is pixels per mm and (X0, Y0) the reference point: the top-left corner of a flat bar, the top
// of round sections, the heel of an angle, the middle of a channel web's outer face, the top middle of every other
// section (the bottom middle of tees with mirror_z). Conventions of screen_primitives.h.

#include "sections/profiles/steel_profile.h"
#include "standards/materials/steel_plate.h"

/// The parameters of Draw_Profile_on_Screen. The caller owns it, resets it with Init_Profile_View and fills what
/// it needs.
struct PROFILE_VIEW
{
    int x1 = 0;                       ///< with a scale: the reference point's x; when fitting: the box's left edge
    int y1 = 0;                       ///< with a scale: the reference point's y; when fitting: the box's top edge
    int x2 = 0;                       ///< box right edge (fitting only)
    int y2 = 0;                       ///< box bottom edge (fitting only)
    double scale = 0.0;               ///< pixels per mm; below 0.001 the profile is fitted into the box
    int fill_colour = -1;             ///< -1: no fill
    int outline_width = 0;            ///< pixels; 3 or more: a halo outline offset by the width, the true edge black
    int outline_colour = -1;          ///< outline and the edges of weld marks; -1: no outline
    int inner_colour = -1;            ///< inside of hollow sections; -1: the sheet background
    int mirror_z = 0;                 ///< flips angles, tees and cut tees top to bottom
    int mirror_y = 0;                 ///< flips flat bars, angles and Z sections left to right
    int show_axes = 0;                ///< y and z axes, "S" at the centroid and the shear-centre mark
    STEEL_PROFILE* profile = nullptr; ///< not owned; null draws nothing; Check_Profile completes it
    int web_plates = 0;               ///< I sections: 0 none, 1 on the web's left face, 2 on both faces
    const STEEL_PLATE* web_plate = nullptr; ///< thickness t and height (its width b); null: no web plates
    double web_plate_weld = 0.0;            ///< fillet throat of the web plates in mm; 0.001 or less: none
    int stiffeners = 0;                     ///< I sections: a transverse stiffener on each side of the web
    const STEEL_PLATE* stiffener = nullptr; ///< thickness, width across the outstand, length along the web
    double stiffener_snip = 0.0;            ///< corner snip radius mm; below 0.1: 1.5 x the corner; below -0.001: none
    int stiffener_at_top = 0;               ///< a short stiffener hangs from the top flange, else stands on the bottom
    double angle = 0.0;                     ///< degrees, counter-clockwise on the screen
};

/// Options of Draw_Profile_on_Screen, bits.
enum PROFILE_VIEW_OPTION : int
{
    VIEW_NUMBER_ANGLE_LEGS = 1, ///< circled "1" on the horizontal and "2" on the vertical leg of an angle
    VIEW_NO_INNER_OUTLINE = 2,  ///< hollow sections without inner lines; a tube as a full disc
    VIEW_SOLID_RHS = 8,         ///< a rectangular hollow section as a solid rectangle, without weld marks
};

/// Every field to its reset value: numbers 0, pointers null, the three colours -1.
void Init_Profile_View(PROFILE_VIEW* view);

/// Draws the view's profile. Nothing for a null profile, one that Check_Profile rejects (it also completes the
/// section values the drawing uses), type 0 or above 17, or a fitted section narrower or lower than 1 mm. Leaves
/// the foreground colour as it found it.
void Draw_Profile_on_Screen(const PROFILE_VIEW* view, int options);
