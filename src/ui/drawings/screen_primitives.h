#pragma once
// Pixel primitives of the screen drawings of profiles, plates, bolts and welds on the sheets: the counterpart of
// the sketch primitives of output-list pictures, in whole screen pixels instead of millimetres.
//
// Conventions of every routine here and of the profile drawings built on them:
// - Coordinates are int pixels of the screen, x to the right, y downwards.
// - Angles are radians; a positive angle turns counter-clockwise as seen on the screen: an offset (dx, dy) from
//   the centre goes to (dx cos a + dy sin a, -dx sin a + dy cos a).
// - Every pixel value that comes from a length, a sine or cosine or a rotation is rounded with Round_to_Int
//   (|v| + 5/9 truncated, with the sign of v).
// - Colours are screen colour indices; -1 (any negative value) means no fill or no outline.
// - To fill: when the fill colour is 0 or more, pxFill the points in it. To outline: when width and colour are both
//   0 or more, draw each edge i -> (i + 1) mod n with pxTkLn of that width. Fill comes before outline.
// - Each routine puts the foreground colour back as it found it (Draw_Plate_Joint_Weld_on_Screen included).

/// Turns n points in place about (cx, cy) by the angle. Within 0.001 of 0, pi, pi/2 and 3 pi/2 the sine and
/// cosine are exact, so axis-parallel drawings stay exact; every result passes through Round_to_Int.
void Rotate_Screen_Points(int cx, int cy, int x[], int y[], int n, double angle);
void Rotate_Four_Screen_Points(int cx, int cy, int x[4], int y[4], double angle);
void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle);

/// One pxTkLn of the width in the colour; nothing when either is negative.
void Draw_Profile_Line_on_Screen(int x1, int y1, int x2, int y2, int colour, int width);
/// A closed polygon of n points: filled, then outlined (outline only when n is above 0).
void Draw_Profile_Polygon_on_Screen(int n, const int x[], const int y[], int fill, int width, int colour);
void Draw_Four_Point_Polygon_on_Screen(const int x[4], const int y[4], int fill, int width, int colour);
void Draw_Six_Point_Polygon_on_Screen(const int x[6], const int y[6], int fill, int width, int colour);
/// Eight points, outline width 1.
void Draw_Eight_Point_Polygon_on_Screen(const int x[8], const int y[8], int fill, int colour);
/// A 16-gon of radius r, its first corner straight below the centre; nothing for r <= 0.
void Draw_Circle_16_on_Screen(int cx, int cy, int r, int fill, int width, int colour);
/// A hexagon of corner radius r, its first corner straight below the centre; nothing for r <= 0.
void Draw_Hexagon_on_Screen(int cx, int cy, int r, int fill, int width, int colour);
/// The fillet-weld triangle of leg L at the corner (x, y): its legs run in the directions angle and
/// angle + opening (counter-clockwise on the screen, 0 to the right).
void Draw_Fillet_Weld_on_Screen(int x, int y, int L, double angle, double opening, int fill, int width, int colour);
/// The same with a right angle, its first leg to the right (0), up (1), left (2) or down (3); any other quadrant
/// draws nothing.
void Draw_Quadrant_Fillet_Weld_on_Screen(int x, int y, int L, int quadrant, int fill, int width, int colour);
/// Half of the square where two plates of a welded section overlap: the right triangle (x, y), (x - leg_h,
/// y + leg_v) with its right angle at (x - leg_h, y) when the flag is set, else at (x, y + leg_v), turned about
/// (x, y). Always fills and outlines with width 1, whatever the colours.
void Draw_Plate_Joint_Weld_on_Screen(int x, int y, int leg_h, int leg_v, double angle, int right_angle_flag, int fill,
                                     int colour);
/// A filled rectangle over two corners, then its edges when width and colour are both 0 or more.
void Draw_Rectangle_on_Screen(int x1, int y1, int x2, int y2, int fill, int width, int colour);
/// A bolt seen along its axis: the circle of shank or hole (r_circle), the hexagon of head or nut (r_hexagon) and
/// the dashed circle of the washer (r_dashed), each only for a radius above 0. With a colour of 0 or more the
/// circle is grey and the hexagon black when there is a washer, the other way round without; a negative colour
/// draws both grey and leaves out the washer.
void Draw_Bolt_Circles_on_Screen(int cx, int cy, int r_dashed, int r_hexagon, int r_circle, int fill, int colour);

// Further shapes of the same family, for drawings of slotted holes, plate bands and bolted plate packs.

/// The band of the width (dx, dy) along the segment (x1, y1)-(x2, y2), with integer halves.
void Draw_Band_on_Screen(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int colour);
/// A w x h rectangle centred on (cx, cy), turned about its centre.
void Draw_Rotated_Rectangle_on_Screen(int cx, int cy, int w, int h, double angle, int fill, int width, int colour);
/// A slotted hole of radius r and centre distance `length` (angle in degrees); nothing when r < 1 or length < r.
void Draw_Slot_on_Screen(int cx, int cy, int r, int length, double angle_degrees, int fill, int width, int colour);
/// m points of a quarter arc: step j = first_step + 1 .. first_step + m at j * 90 / (m + 1) degrees,
/// (cx + R(rx sin), cy - R(ry cos)); reversed when direction is negative and m is not 1.
void Get_Screen_Arc_Points(int cx, int cy, int rx, int ry, int x[], int y[], int first_step, int m, int direction);
/// The three outlines of Draw_Bolt_Circles_on_Screen without fill, the washer solid.
void Draw_Bolt_Outlines_on_Screen(int cx, int cy, int r_dashed, int r_hexagon, int r_circle, int width, int colour);

/// The side view of a hexagon bolt head or nut of width w across the axis and height h along it, from its bearing
/// face on the axis at (x, y): eight points, the two corners of the free face chamfered by w/12 both ways (the
/// bearing face keeps two points of its chamfers of length 0). Direction 0..3 points the head right, up, left or
/// down from (x, y); any other direction draws nothing. The rotated form turns it by the angle (radians).
void Draw_Bolt_Head_on_Screen(int x, int y, int w, int h, int direction, int fill, int width, int colour);
void Draw_Bolt_Head_Rotated_on_Screen(int x, int y, int w, int h, double angle, int fill, int width, int colour);
/// The thread end of a bolt beyond its nut, from the nut's free face on the axis at (x, y): six points, width d,
/// the two far corners chamfered by 3 d / 20; direction as Draw_Bolt_Head_on_Screen.
void Draw_Bolt_Tip_on_Screen(int x, int y, int d, int length, int direction, int fill, int width, int colour);

/// A bolted plate pack in section in pixels, described for direction 0: the bolt axis runs through (x, y) to the
/// right, from the head to the nut.
struct SCREEN_BOLT_ASSEMBLY
{
    int x = 0, y = 0;   ///< the bolt axis at the head-side face of the plates
    int grip = 0;       ///< plate pack thickness: the nut-side face lies at x + grip
    int pack_width = 0; ///< extent of the plates drawn across the axis, centred on it
    int bolt_diameter = 0;
    int washer_thickness = 0, washer_width = 0; ///< one washer under the head, one under the nut
    int head_height = 0, head_width = 0;
    int nut_height = 0, nut_width = 0;
    int tip_length = 0;  ///< the thread end beyond the nut
    int plate_fill = -1; ///< colours as for every primitive here: -1 no fill
    int bolt_fill = -1;  ///< head, nut and thread end
    int washer_fill = -1;
    int width = 1, colour = -1; ///< every outline and the two plate faces
};

/// The plates as a filled band with their two faces drawn (the cut ends stay open), a washer at each face when it
/// is at least one pixel thick, head and nut as side views with their chamfers away from the plates and the
/// thread end beyond the nut; a part with a size of 0 or less is left out. Direction as Draw_Bolt_Head_on_Screen;
/// the rotated form turns the whole pack about (x, y) by the angle (radians).
void Draw_Bolt_Assembly_on_Screen(const SCREEN_BOLT_ASSEMBLY& pack, int direction);
void Draw_Bolt_Assembly_Rotated_on_Screen(const SCREEN_BOLT_ASSEMBLY& pack, double angle);
