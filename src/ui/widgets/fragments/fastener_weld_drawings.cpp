/*
 * Draws side views of fasteners, weld triangles and welded plates from filled, outlined polygons.
 * Draw_Fastener_Section finds the outer plate faces and hands over to the rivet, pin or bolt
 * routine, while Draw_Weld_Cross_Section computes a triangle that Draw_Fillet_Weld_Triangle draws
 * and dimensions. Fastener and weld sizes are in mm and pass through Px with the scale; positions,
 * plate thicknesses and plate lengths arrive in pixels, with y growing downward. Colour, font and
 * line style are state of the drawing layer, so they are set before use, and parts drawn later lie
 * over earlier ones.
 */
#include "ui/widgets/fragments/fastener_weld_drawings.h"

#include "connections/welds/weld.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "standards/materials/fastener.h"
#include "ui/toolkit/screen_symbols.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr double Chamfer = 0.15; ///< of d at the shank's ends, of t_m at the nut's faces
constexpr double Sqrt2 = 1.4142135623730951;
// Serves as a tolerance around 90° for fillet welds and as a lower limit for the plate angle,
// where an angle of 0 would otherwise divide by zero.
constexpr double Least_Angle = 0.001;     ///< rad
constexpr double Least_Countersink = 0.1; ///< mm: a countersink depth below this is none

// Each length is rounded on its own. Stacked parts are placed by adding the rounded values, so
// that neighbouring edges share the same pixel row.
int Px(double mm, double scale)
{
    return Round_to_Int(mm * scale);
}

// The fill goes down before the outline, which would otherwise be partly covered. A negative fill
// draws the outline only. Both vectors need the same length, since the count is taken from xs
// alone.
void Polygon(const std::vector<int>& xs, const std::vector<int>& ys, int fill, int width)
{
    const int n = static_cast<int>(xs.size());
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, xs.data(), ys.data());
    }
    pxFgc(BLACK_CI);
    for (int i = 0; i < n; ++i) {
        // The modulo closes the outline: with four points the last edge runs from point 3 back to
        // point 0.
        const int j = (i + 1) % n;
        pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
    }
}

void Label(int x, int y, const char* text)
{
    pxFgc(BLACK_CI);
    pxSFnt(FONT_BASE);
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
}

/// A rectangle of the shank: from y1 to y2 (y1 above), width w, with end chamfers of c px.
void Shank(int x, int y1, int y2, int w, int c, int fill)
{
    const int h = w / 2;
    // Eight points clockwise from the upper left. With c = 0 the chamfer points coincide in pairs
    // and the shape becomes a plain rectangle, which rivets and anchors use.
    Polygon({x - h + c, x + h - c, x + h, x + h, x + h - c, x - h + c, x - h, x - h},
            {y1, y1, y1 + c, y2 - c, y2, y2, y2 - c, y1 + c}, fill, 1);
}

// face_y is the lower edge and the body extends upward by t_p, so a washer below a face is passed
// that face plus its thickness.
void Washer(int x, int face_y, int d_p, int t_p, int fill)
{
    const int h = d_p / 2;
    Polygon({x - h, x + h, x + h, x - h}, {face_y - t_p, face_y - t_p, face_y, face_y}, fill, 1);
}

void Draw_Rivet(int x, int top, int bottom, const FASTENER& f, double scale, int fill)
{
    // For rivets the shank width comes from Plate.T, not from D.
    const int d0 = Px(f.Plate.T, scale);
    const int tick = d0 / 5;
    Shank(x, top, bottom, d0, 0, fill);
    pxFgc(BLACK_CI);
    pxLine(x - d0 / 2 - tick, top, x - d0 / 2, top);
    pxLine(x + d0 / 2, bottom, x + d0 / 2 + tick, bottom);
    if (f.Countersunk) {
        Draw_Countersunk_Head(x, top, d0, -Px(f.T_ks, scale), d0 + 2 * tick, fill);
        Draw_Countersunk_Head(x, bottom, d0, Px(f.T_ms, scale), d0 + 2 * tick, fill);
    } else {
        // The round heads overhang the shank by one tick on each side: d0 = 20 gives a tick of 4
        // and a radius of 14.
        const int r = d0 / 2 + tick;
        Draw_Screen_Sector(x, top, r, 0.0, 180.0, fill, BLACK_CI, 1);
        Draw_Screen_Sector(x, bottom, r, 180.0, 180.0, fill, BLACK_CI, 1);
    }
    Draw_Screen_Pinned_Bar(x - d0 / 2, top - 5, x + d0 / 2, top - 5, "d0", 0);
}

void Draw_Pin(int x, int top, int bottom, const FASTENER& f, double scale, int fill)
{
    const int d = Px(f.Plate.B, scale);
    // The pin stands out by half its diameter beyond both outer faces, and its chamfer lies within
    // that length: d = 20 gives 10 px of projection with 3 px of chamfer.
    Shank(x, top - d / 2, bottom + d / 2, d, Round_to_Int(Chamfer * d), fill);
    Draw_Screen_Pinned_Bar(x - d / 2, top - d / 2 - 5, x + d / 2, top - d / 2 - 5, "d", 0);
}

// The shank is drawn first over its whole length; washers, head and nut then lie on top of it, so
// their order after the shank matters.
void Draw_Bolt(int x, int top, int bottom, int further, const FASTENER& f, double scale, int fill)
{
    const int washer_fill = GUI_Colour_Table.light_red;
    const int d = Px(f.D, scale), e = Px(f.E_corner, scale), t_k = Px(f.T_k, scale), t_m = Px(f.T_m, scale);
    const int d_p = Px(f.D_p, scale), t_p = Px(f.T_p, scale);
    const bool anchor = f.Kind == FASTENER_ANCHOR;
    const int chamfer = anchor ? 0 : Round_to_Int(Chamfer * d);
    const bool tapped = f.Threaded_Hole != 0;
    // A countersunk nut sits in the last plate: no washer, no hexagon below the face.
    const bool countersunk_nut = !tapped && f.T_ms > Least_Countersink;
    // A tapped bolt ends at its thread length measured from the top face, whatever the plates
    // below. Otherwise the chamfer is added to further, so that further counts the straight part
    // beyond the nut: bottom 100, t_p 3, t_m 16, further 5 and chamfer 3 give 127, with the nut
    // ending at 119.
    const int end = tapped            ? top + Px(f.Thread_Length, scale)
                    : countersunk_nut ? bottom + further + chamfer
                                      : bottom + t_p + t_m + further + chamfer;
    // Only Washer_Sides equal to 2 puts a washer under the head, and the head and the start of the
    // shank then move up by its thickness. The washer at a hexagon nut does not depend on this
    // value.
    const int head_face = f.Washer_Sides == 2 ? top - t_p : top;
    Shank(x, head_face, end, d, chamfer, fill);
    if (f.Washer_Sides == 2) {
        Washer(x, top, d_p, t_p, washer_fill);
    }
    if (f.Countersunk) {
        // The cone reaches down into the plate and widens by its depth on each side, giving 45°
        // flanks: d = 20 with a depth of 6 is 32 px wide at the face.
        Draw_Countersunk_Head(x, top, d, Px(f.T_ks, scale), d + 2 * Px(f.T_ks, scale), fill);
    } else if (!anchor) {
        // Only the free face of the head is chamfered; the zero keeps the bearing face square.
        Draw_Hex_Side_View(x, head_face, t_k, t_k / 5, 0, e, fill);
    }
    // A tapped hole has neither nut nor lower washer, and the anchor plate further down is skipped
    // as well.
    if (tapped) {
        return;
    }
    if (countersunk_nut) {
        const int t_ms = Px(f.T_ms, scale);
        // The negative depth turns the cone upward from the bottom face into the last plate.
        Draw_Countersunk_Head(x, bottom, d, -t_ms, d + 2 * t_ms, fill);
    } else {
        Washer(x, bottom + t_p, d_p, t_p, washer_fill);
        const int nut_chamfer = Round_to_Int(Chamfer * t_m);
        // The negative height hangs the nut below its washer, and both of its faces are chamfered.
        Draw_Hex_Side_View(x, bottom + t_p, -t_m, nut_chamfer, nut_chamfer, e, fill);
    }
    if (anchor && f.Anchor_Head_Plate && f.Anchor_Plate_Diameter > 0.1) {
        // Washer draws upward from its lower edge, so the thickness is added to make the plate
        // begin exactly at the shank's end: end 127 and thickness 10 fill 127 to 137.
        Washer(x, end + Px(f.Anchor_Plate_Thickness, scale), Px(f.Anchor_Plate_Diameter, scale),
               Px(f.Anchor_Plate_Thickness, scale), fill);
    }
}

} // namespace

void Draw_Fastener_Section(int axis_x, int face_y, double scale, const FASTENER& fastener, int first_plate,
                           int last_plate, int between, int further)
{
    const int fill = GUI_Colour_Table.light_green_grey;
    // face_y is the underside of the first plate; the gap and the last plate lie below it. With
    // face_y 200, first_plate 20, between 5 and last_plate 15, top is 180 and bottom 220.
    const int top = face_y - first_plate;
    const int bottom = face_y + between + last_plate;
    switch (fastener.Kind) {
    case FASTENER_RIVET:
        Draw_Rivet(axis_x, top, bottom, fastener, scale, fill);
        break;
    case FASTENER_PIN:
        Draw_Pin(axis_x, top, bottom, fastener, scale, fill);
        break;
    // Every kind other than rivet and pin is drawn as a bolt, anchors included; further has an
    // effect only here.
    default:
        Draw_Bolt(axis_x, top, bottom, further, fastener, scale, fill);
        break;
    }
}

void Draw_Hex_Side_View(int x, int face_y, int height, int chamfer_top, int chamfer_bottom, int across_corners,
                        int fill)
{
    // Height upward from the face; negative hangs below it. The chamfer of the far face first, then the near one.
    const int h = across_corners / 2, cut = across_corners / 12;
    // The sign turns both chamfers toward the body, so one point list serves heads and nuts. Face
    // 100, height -16 and chamfers of 2 give a far face at 116 with its chamfer at 114, and a near
    // chamfer at 102.
    const int far_y = face_y - height, sign = height >= 0 ? 1 : -1;
    const int far_cut = chamfer_top > 0 ? cut : 0, near_cut = chamfer_bottom > 0 ? cut : 0;
    const int far_c = chamfer_top * sign, near_c = chamfer_bottom * sign;
    Polygon({x - h + far_cut, x + h - far_cut, x + h, x + h, x + h - near_cut, x - h + near_cut, x - h, x - h},
            {far_y, far_y, far_y + far_c, face_y - near_c, face_y, face_y, face_y - near_c, far_y + far_c}, fill, 1);
    pxFgc(BLACK_CI);
    // A hexagon seen across its corners shows its two inner edges a quarter of that width from the
    // axis.
    pxLine(x - across_corners / 4, far_y, x - across_corners / 4, face_y);
    pxLine(x + across_corners / 4, far_y, x + across_corners / 4, face_y);
}

// The wide side lies on face_y and the narrow one at face_y + depth, so the caller picks the
// direction by the sign: positive is downward.
void Draw_Countersunk_Head(int x, int face_y, int inner_width, int depth, int outer_width, int fill)
{
    Polygon({x - outer_width / 2, x - inner_width / 2, x + inner_width / 2, x + outer_width / 2},
            {face_y, face_y + depth, face_y + depth, face_y}, fill, 1);
}

void Draw_Fillet_Weld_Triangle(int corner_x, int corner_y, int base, int height, int apex_offset, int label_dx,
                               int label_dy, int mirrored, int mode, int no_extension_lines, int line_width, int turned,
                               int label)
{
    if (mode != TRIANGLE_FILLET && mode != TRIANGLE_BUTT) {
        return;
    }
    // turned counts for butt triangles only; the base then runs up the y axis and the apex points
    // sideways.
    const bool vertical = mode == TRIANGLE_BUTT && turned;
    const int dir = mirrored ? -1 : 1;
    std::vector<int> xs, ys;
    if (vertical) {
        xs = {corner_x, corner_x, corner_x + dir * height};
        ys = {corner_y, corner_y - base, corner_y - base + apex_offset};
    } else {
        // apex_offset is measured back from the far end of the base. An offset equal to the base
        // puts the apex above the corner, half the base puts it over the middle.
        xs = {corner_x, corner_x + dir * base, corner_x + dir * (base - apex_offset)};
        ys = {corner_y, corner_y, corner_y - height};
    }
    Polygon(xs, ys, GUI_Colour_Table.light_green_grey, line_width);
    if (!label) {
        return;
    }
    if (mode == TRIANGLE_FILLET) {
        // Only when both label distances are positive does the bar end at a point offset from the
        // base's end. Otherwise it ends at the middle of the sloping face, which for equal legs is
        // the throat itself: legs of 50 give a bar to (25, -25), about 35 long.
        const bool to_point = label_dx > 0 && label_dy > 0;
        const int lx = to_point ? xs[1] + dir * label_dx : (xs[1] + xs[2]) / 2;
        const int ly = to_point ? ys[1] - label_dy : (ys[1] + ys[2]) / 2;
        Draw_Screen_Pinned_Bar(corner_x, corner_y, lx, ly, "a", 2);
        return;
    }
    if (no_extension_lines) {
        return;
    }
    pxSLn(3);
    pxFgc(BLACK_CI);
    if (vertical) {
        pxLine(corner_x - dir * 5, corner_y, corner_x + dir * 25, corner_y);
        pxLine(corner_x - dir * 5, corner_y - base, corner_x + dir * 25, corner_y - base);
        // Back to solid before the bar, so that neither it nor later drawings inherit the style of
        // the extension lines.
        pxSLn(LINE_SOLID);
        Draw_Screen_Pinned_Bar(corner_x + dir * 20, corner_y, corner_x + dir * 20, corner_y - base, "a", 1);
    } else {
        pxLine(xs[0], corner_y, xs[0], corner_y + 25);
        pxLine(xs[1], corner_y, xs[1], corner_y + 25);
        pxSLn(LINE_SOLID);
        Draw_Screen_Pinned_Bar(xs[0], corner_y + 20, xs[1], corner_y + 20, "a", 0);
    }
}

void Draw_Weld_Cross_Section(int corner_x, int corner_y, double scale, int weld_kind, double opening_angle,
                             double throat, double penetration, int line_width)
{
    const double theta = opening_angle * std::numbers::pi / 180.0;
    if (weld_kind == WELD_FILLET) {
        // Legs of a·√2 at right angles; at another opening angle θ the legs follow from the half angle.
        const bool right = std::fabs(theta - std::numbers::pi / 2) < Least_Angle || theta < Least_Angle;
        // The throat is the height of a triangle with two equal legs, so leg = a / cos(θ/2). An
        // opening angle of about 0 is treated as a right angle.
        const double leg = right ? throat * Sqrt2 : throat / std::cos(theta / 2.0);
        const int base = Px(leg, scale);
        const int height = right ? base : Px(leg * std::sin(std::numbers::pi - theta), scale);
        // This offset places the apex at leg·cos θ from the corner. For a = 5, θ = 60° and scale
        // 10 the leg is 5.77 mm, base 58, height 50 and offset 29, so the apex stands 29 px along
        // the base.
        const int offset = right ? base : Px(leg * std::cos(std::numbers::pi - theta), scale) + base;
        Draw_Fillet_Weld_Triangle(corner_x, corner_y, base, height, offset, 0, 0, 0, TRIANGLE_FILLET, 0, line_width, 0,
                                  1);
        if (penetration > 0.0) {
            Draw_Screen_Pinned_Bar(corner_x, corner_y, corner_x - Px(penetration, scale), corner_y, "e", 2);
        }
        return;
    }
    const int a = Px(throat, scale);
    // Each kind other than a fillet becomes a triangle as wide and as high as the throat, with its
    // apex over the middle.
    Draw_Fillet_Weld_Triangle(corner_x, corner_y, a, a, a / 2, 0, 0, 0, TRIANGLE_BUTT, 0, line_width, 0, 1);
    if (penetration > 0.0) {
        const int e = Px(penetration, scale);
        Draw_Screen_Pinned_Bar(corner_x - 10, corner_y, corner_x - 10, corner_y - e, "e", 1);
    }
}

void Draw_Welded_Plates(int x, int y, int t1, int t2, int length1, int length2, int number1, int number2, double angle,
                        int in_line, int dimensions, int line_width, int packing)
{
    char label[8];
    // Every call writes into the same label buffer, so a name has to be used before the next one
    // is made. snprintf cuts the text to seven characters.
    const auto name = [&](int number) {
        std::snprintf(label, sizeof label, "t%d", number);
        return label;
    };
    if (in_line) {
        // Plates in line meet at x and share the lower edge y, so a difference in thickness shows
        // at the top.
        Polygon({x - length1, x, x, x - length1}, {y - t1, y - t1, y, y}, GUI_Colour_Table.violet, line_width);
        Polygon({x, x + length2, x + length2, x}, {y - t2, y - t2, y, y}, GUI_Colour_Table.light_violet, line_width);
        if (dimensions) {
            Draw_Screen_Pinned_Bar(x - length1 + 20, y - t1, x - length1 + 20, y, name(number1), 1);
            Draw_Screen_Pinned_Bar(x + length2 - 20, y - t2, x + length2 - 20, y, name(number2), 1);
        } else {
            Label(x - length1 / 2, y - t1 / 2 + 3, name(number1));
            Label(x + length2 / 2, y - t2 / 2 + 3, name(number2));
        }
        return;
    }
    // The base plate along x, the attached one rising from it at the angle, its foot t2 / sin θ wide.
    const double theta = angle * std::numbers::pi / 180.0;
    Polygon({x - length1, x + length1, x + length1, x - length1}, {y, y, y + t1, y + t1}, GUI_Colour_Table.violet,
            line_width);
    const int rise_x = Round_to_Int(length2 * std::cos(theta)), rise_y = Round_to_Int(length2 * std::sin(theta));
    // The foot is the horizontal cut through the inclined plate: t2 = 10 at 30° gives 20.
    const int foot = Round_to_Int(t2 / std::sin(theta > Least_Angle ? theta : Least_Angle));
    // A negative packing counts as none. A positive one raises the attached plate, and the packing
    // piece drawn below fills that gap at the width of the foot.
    const int lift = packing > 0 ? packing : 0;
    Polygon({x, x + foot, x + foot + rise_x, x + rise_x}, {y - lift, y - lift, y - lift - rise_y, y - lift - rise_y},
            GUI_Colour_Table.light_violet, line_width);
    if (packing > 0) {
        Polygon({x, x + foot, x + foot, x}, {y - packing, y - packing, y, y}, GUI_Colour_Table.khaki, line_width);
        if (dimensions) {
            Draw_Screen_Pinned_Bar(x + foot + 5, y - packing, x + foot + 5, y, "tp", 1);
        }
    }
    if (dimensions) {
        Draw_Screen_Pinned_Bar(x - length1 + 20, y, x - length1 + 20, y + t1, name(number1), 1);
        // Taken at half the rise, where the plate has shifted by rise_x / 2, so the bar spans it
        // from edge to edge.
        Draw_Screen_Pinned_Bar(x + rise_x / 2, y - lift - rise_y / 2, x + rise_x / 2 + foot, y - lift - rise_y / 2,
                               name(number2), 0);
    } else {
        Label(x - length1 / 2, y + t1 / 2 + 3, name(number1));
        Label(x + foot / 2 + rise_x / 2, y - lift - rise_y / 2, name(number2));
    }
}
