#pragma once
// Screen sketches for sheet pages: a side view of one fastener through the plates it clamps, and the cross-section
// of a welded joint with its weld. Lengths of the records (mm) are multiplied by the caller's scale (px per mm) and
// rounded with Round_to_Int; plate thicknesses and offsets come in as pixels. Screen y grows downward; a "face y"
// is the screen row of a plate face.

struct FASTENER;

/// The fastener's side view through the clamped plates: axis x, the y of the lower face of the first plate, the
/// scale, then in px the thickness of the first plate, of the last plate, of the layers between, and one further
/// length below the last plate (pins, anchors).
void Draw_Fastener_Section(int axis_x, int face_y, double scale, const FASTENER& fastener, int first_plate,
                           int last_plate, int between, int further);
/// A head or nut seen from the side: centred on x, standing on the face y (height < 0 hangs below it); a positive
/// chamfer height cuts both corners of that face by e/12 across.
void Draw_Hex_Side_View(int x, int face_y, int height, int chamfer_top, int chamfer_bottom, int across_corners,
                        int fill);
/// A countersunk head or nut as a trapezoid: the outer width at the face, the inner width at the depth.
void Draw_Countersunk_Head(int x, int face_y, int inner_width, int depth, int outer_width, int fill);
/// Weld triangle modes.
enum WELD_TRIANGLE_MODE : int
{
    TRIANGLE_FILLET = 0,
    TRIANGLE_BUTT = 2,
};
/// A weld triangle with its base along the plate from the corner (to the left when mirrored), its apex `height`
/// above the base and `apex_offset` back from the base's far end; set against the vertical plate when turned; with
/// the label switch the throat "a" as a dimension.
void Draw_Fillet_Weld_Triangle(int corner_x, int corner_y, int base, int height, int apex_offset, int label_dx,
                               int label_dy, int mirrored, int mode, int no_extension_lines, int line_width, int turned,
                               int label);
/// The weld between two plates meeting at the corner point: a fillet of legs a·√2 at right angles (other opening
/// angles by the half angle), or the groove of a butt weld with its penetration e.
void Draw_Weld_Cross_Section(int corner_x, int corner_y, double scale, int weld_kind, double opening_angle,
                             double throat, double penetration, int line_width);
/// Two joined plates from the origin: in line side by side, or the second attached at the angle (degrees), each
/// labelled "t1", "t2" (or dimensioned), with a packing layer between when its thickness is positive.
void Draw_Welded_Plates(int x, int y, int t1, int t2, int length1, int length2, int number1, int number2, double angle,
                        int in_line, int dimensions, int line_width, int packing = 0);
