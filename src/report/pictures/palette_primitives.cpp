// Picture primitives coloured by palette index.

#include "report/pictures/palette_primitives.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int Outline_Width = 2;
constexpr int Largest_Corner_Count = 64;
constexpr int Band_Fill_Pattern = 64;
/// Arc segments are sampled on the grid of 11.25 degrees.
constexpr double Segment_Steps_per_Degree = 16.0 / 180.0;
// 11.25 degrees in radians, 32 steps to the full circle; it must match Segment_Steps_per_Degree,
// which turns 90 degrees into 8 steps.
constexpr double Segment_Step = std::numbers::pi / 16.0;

void Apply_Palette_Colour(int index)
{
    Set_OLI_Fill_Colour_by_Palette(index);
}

void Write_Line_Width(int width)
{
    Write_OLI_Picture_Record(" 4 %d\n", width);
}

struct POINTS
{
    std::vector<double> x, y;
    void Add(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
    }
    int Count() const { return static_cast<int>(x.size()); }
};

/// The text and the blanks of its box for a bar label; an empty text when there is none.
struct BAR_TEXT
{
    char text[64];
    const char* box;
};

// Chooses the parts of the label by what is given: count 4, size 1.2 and spacing 15 give
// "4î12/15"; without spacing "4î12"; without a count "î12/15". With neither, both strings stay
// empty.
BAR_TEXT Bar_Text(int count, double size, double spacing)
{
    constexpr double Spacing_Given = 0.01;
    const double m = size * 10;
    const int m0 = Round_to_Int(m);
    // Size 1.2 gives 12 and counts as whole. Size 1.25 gives 12.5, which rounds to 13, so the
    // difference of 0.5 selects the form with one decimal; the spacing then gets a decimal too.
    const bool whole = std::fabs(m0 - m) < 0.01;
    BAR_TEXT bar{"", ""};
    if (count >= 1 && spacing > Spacing_Given) {
        if (whole) {
            std::snprintf(bar.text, sizeof bar.text, "%dî%d/%.0lf", count, m0, spacing);
        } else {
            std::snprintf(bar.text, sizeof bar.text, "%dî%.1lf/%.1lf", count, m, spacing);
        }
        bar.box = whole ? "    " : "     ";
    } else if (count >= 1) {
        if (whole) {
            std::snprintf(bar.text, sizeof bar.text, "%dî%d", count, m0);
        } else {
            std::snprintf(bar.text, sizeof bar.text, "%dî%.1lf", count, m);
        }
        bar.box = whole ? "   " : "    ";
    } else if (spacing > Spacing_Given) {
        if (whole) {
            std::snprintf(bar.text, sizeof bar.text, "î%d/%.0lf", m0, spacing);
        } else {
            std::snprintf(bar.text, sizeof bar.text, "î%.1lf/%.1lf", m, spacing);
        }
        bar.box = whole ? "   " : "    ";
    }
    return bar;
}

} // namespace

void Draw_OLI_Line_Coloured(double x1, double y1, double x2, double y2, int palette_index, int line_width)
{
    if (palette_index < 0 || line_width < 0)
        return;
    // Saved before colour and width change, so that the pop restores both for the caller.
    Push_OLI_Graphic_State();
    Apply_Palette_Colour(palette_index);
    Write_Line_Width(line_width);
    Draw_OLI_Line(x1, y1, x2, y2);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Circle_Marker(double x, double y, double radius, int fill_index, int fill_pattern, int line_width,
                            int line_index)
{
    Push_OLI_Graphic_State();
    if (fill_index >= 0) {
        Apply_Palette_Colour(fill_index);
        Set_OLI_Fill_Pattern(fill_pattern);
        Fill_OLI_Circle(x, y, 2 * radius);
    }
    // With a negative width the arc below keeps the current colour, which after a fill with a set
    // palette entry is the fill colour.
    if (line_width >= 0) {
        Write_Line_Width(line_width);
        Apply_Palette_Colour(line_index);
    }
    Draw_OLI_Arc(x, y, 2 * radius, 0, 360);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Band(double x1, double y1, double x2, double y2, double width, int centre_line)
{
    constexpr double Narrowest_Band = 0.01;
    // The magnitude is tested because a negative width is drawn too: it only swaps the two long
    // sides.
    if (std::fabs(width) < Narrowest_Band) {
        Draw_OLI_Line(x1, y1, x2, y2);
        return;
    }
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double c = std::cos(a), s = std::sin(a);
    const double h = width / 2;
    if (centre_line)
        Draw_OLI_Line(x1, y1, x2, y2);
    // The corners lie half the width to either side, along the normal (-s, c). From (0, 0) to (4,
    // 0) with width 2 they are (0, 1), (4, 1), (4, -1) and (0, -1).
    const std::array<double, 4> x = {x1 - s * h, x2 - s * h, x2 + s * h, x1 + s * h};
    const std::array<double, 4> y = {y1 + c * h, y2 + c * h, y2 - c * h, y1 - c * h};
    Fill_OLI_Polygon_if_Colour(4, x.data(), y.data());
}

void Draw_OLI_Regular_Polygon(double x, double y, double outer_radius, double inner_radius, int corners, int fill_index,
                              int fill_pattern, int line_width, int line_index)
{
    const int n = corners;
    // Returns before the push, so saves and restores of the graphic state stay paired; n of at
    // least 1 also keeps the step from dividing by zero.
    if (fill_index < 0 || n > Largest_Corner_Count || n < 1 || (line_width < 0 && line_index < 0))
        return;
    const double R = outer_radius, r = inner_radius;
    Push_OLI_Graphic_State();
    const double step = 2 * std::numbers::pi / n;
    POINTS outer, inner;
    for (int i = 0; i < n; ++i) {
        outer.Add(x + R * std::cos(i * step), y + R * std::sin(i * step));
        inner.Add(x + r * std::cos(i * step), y + r * std::sin(i * step));
    }
    // The second case mirrors the first for two negative radii; in both, the inner radius is the
    // smaller in magnitude.
    const bool ring = (0 < r && r < R) || (R < r && r < 0);
    POINTS area = outer;
    if (ring) {
        // One polygon: the outer corners, back to the start, over to the inner ring and round it backwards.
        area.Add(x + R, y);
        area.Add(x + r, y);
        for (int i = n - 1; i >= 1; --i)
            area.Add(inner.x[i], inner.y[i]);
        // Ends on the inner start, so the edge closing the polygon runs back along the crossing.
        // Six corners make 6 + 2 + 5 + 1 = 14 points.
        area.Add(x + r, y);
    }
    Apply_Palette_Colour(fill_index);
    Set_OLI_Fill_Pattern(fill_pattern);
    Fill_OLI_Polygon_if_Colour(area.Count(), area.x.data(), area.y.data());
    if (line_width >= 0 && line_index >= 0) {
        Apply_Palette_Colour(line_index);
        Write_Line_Width(Outline_Width);
        // The rings are outlined one by one, which leaves the seam between them undrawn; the
        // modulo joins the last corner to the first.
        for (int i = 0; i < n; ++i)
            Draw_OLI_Line(outer.x[i], outer.y[i], outer.x[(i + 1) % n], outer.y[(i + 1) % n]);
        if (ring) {
            for (int i = 0; i < n; ++i)
                Draw_OLI_Line(inner.x[i], inner.y[i], inner.x[(i + 1) % n], inner.y[(i + 1) % n]);
        }
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Arc_Segment(double x, double y, double radius, double start, double sweep, int fill_index,
                          int fill_pattern, int line_index, double band_width, int centre_line)
{
    constexpr double Smallest_Sweep = 0.001;
    if (sweep < Smallest_Sweep)
        return;
    Push_OLI_Graphic_State();
    // Both ends snap to the grid: start 0 and sweep 90 give steps 0 to 8, nine points from (x -
    // radius, y) to (x, y + radius). A start of 20 degrees moves to step 2, at 22.5.
    const int k0 = Round_to_Int(start * Segment_Steps_per_Degree);
    const int k1 = Round_to_Int((start + sweep) * Segment_Steps_per_Degree);
    POINTS arc;
    for (int k = k0; k <= k1; ++k)
        arc.Add(x - radius * std::cos(k * Segment_Step), y + radius * std::sin(k * Segment_Step));
    if (fill_index >= 0) {
        Apply_Palette_Colour(fill_index);
        Set_OLI_Fill_Pattern(fill_pattern);
        // The centre is not among the points, so the fill is bounded by the chord between the
        // ends, not by two radii.
        Fill_OLI_Polygon_if_Colour(arc.Count(), arc.x.data(), arc.y.data());
    }
    if (line_index >= 0) {
        Apply_Palette_Colour(line_index);
        Set_OLI_Fill_Pattern(Band_Fill_Pattern);
        // One chord fewer than points; a sweep of 4 from 0 leaves a single point and hence no
        // band.
        for (int i = 0; i + 1 < arc.Count(); ++i)
            Draw_OLI_Band(arc.x[i], arc.y[i], arc.x[i + 1], arc.y[i + 1], band_width, centre_line);
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Bar_Label(double x, double y, int count, double size, double spacing)
{
    constexpr double Smallest_Size = 0.001;
    constexpr double Label_Height = 0.2;
    if (size < Smallest_Size || (count == 0 && spacing < 0.01))
        return;
    const BAR_TEXT bar = Bar_Text(count, size, spacing);
    Push_OLI_Graphic_State();
    if (bar.text[0] != '\0') {
        // The box comes first, since the text is drawn on top of it.
        Draw_OLI_Text_Label(x, y, Label_Height, bar.box);
        Apply_Palette_Colour(Plot_Palette_Slots.Drawing_Colour_Slot);
        Draw_OLI_Text_Centred(x, y, bar.text);
    }
    Pop_OLI_Graphic_State();
}
