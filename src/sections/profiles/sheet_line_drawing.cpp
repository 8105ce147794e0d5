/*
 * Fits a section's outlines into a box and either paints them on the screen or writes them as text
 * records to a file. Both paths recalculate the outlines, derive one scale for both directions,
 * then fill each line's polygon and stroke those of its edges that are not seams. Screen drawing
 * also leaves its fit in a global that the ruler callbacks read. The database functions look a
 * profile up by name and hand its model to the same two paths, or build a 60-point circle
 * themselves when there is no model and the profile is a round bar.
 */
#include "sections/profiles/sheet_line_drawing.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/sheets/rulers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// Rulers are on from the start. The fill and ruler RGB values appear again as the defaults in
// Set_Sheet_Line_Colours, so change both places together.
SHEET_LINE_SCREEN_STYLE Sheet_Line_Screen_Style = {Nearest_RGB_Color(129, 157, 186), 0, 1,
                                                   Nearest_RGB_Color(237, 228, 203), Nearest_RGB_Color(168, 137, 57)};
SHEET_LINE_PLOT_STYLE Sheet_Line_Plot_Style;
// The ruler callbacks receive a single coordinate and take the rest of the mapping from here, so
// it must be filled before the rulers are drawn.
SHEET_LINE_TRANSFORM Sheet_Line_Transform;

namespace {

constexpr int Polygon_Fill_Pattern = 33; ///< the solid fill of the colour-group polygons
constexpr int Ruler_Margin = 20;         ///< pixels between the drawing and its rulers
constexpr int Round_Bar_Points = 60;     ///< one point every 6 degrees
/// The host's ruler calls take a colour mode and a viewport kind that this drawing passes as the host expects them.
constexpr int Ruler_Colour_Mode = 4, Ruler_Viewport_Kind = 17;

/// The fit of a bounding box into a box: the smaller of the two scales.
double Fit_Scale(double box_width, double box_height, double width, double height)
{
    // One scale for both directions keeps the proportions: a 50 × 50 section in a 200 × 100 box
    // gets min(4, 2) = 2 and covers 100 × 100, starting at the box's first corner and not centred.
    // Callers rule out a zero width or height first, since both are divisors.
    return std::min(box_width / width, box_height / height);
}

/// Whether an outline edge is stroked: not when one of its end points is a joint node of the line (a seam).
bool Is_Own_Edge(const SHEET_LINE_MODEL& model, const SHEET_LINE& line, std::size_t j, std::size_t k)
{
    for (const int n : {line.a, line.b}) {
        const SHEET_NODE& node = model.nodes[std::size_t(n)];
        // A node with fewer than two line ends is a free end, whose closing edge belongs to the
        // visible contour.
        if (node.connections < 2)
            continue;
        for (const std::size_t p : {j, k}) {
            // The comparison is exact, so a seam is recognised only if the outline point carries
            // the very coordinates of the node. One matching end point is enough to suppress the
            // edge.
            if (line.outline_y[p] == node.y && line.outline_z[p] == node.z)
                return false;
        }
    }
    return true;
}

bool Has_Extent(const SHEET_LINE_MODEL& model)
{
    // Both directions must be positive, because each extent becomes a divisor in Fit_Scale.
    return model.y_max - model.y_min > 0.0 && model.z_max - model.z_min > 0.0;
}

void Draw_Rulers(int x1, int y1, int x2, int y2)
{
    Set_Lineal_Type(RULER_TOP | RULER_BOTTOM | RULER_LEFT | RULER_RIGHT);
    Set_Lineal_Color(Sheet_Line_Screen_Style.ruler_colour_1, Sheet_Line_Screen_Style.ruler_colour_2, Ruler_Colour_Mode);
    // The rulers stand outside the drawing: one from x = 100 to 300 gets a viewport from 80 to
    // 320.
    Set_Lineal_Viewport(Ruler_Viewport_Kind, x1 - Ruler_Margin, y1 - Ruler_Margin, x2 + Ruler_Margin,
                        y2 + Ruler_Margin);
    Set_Lineal_Transform(Ruler_Pixel_to_World_X, Ruler_World_to_Pixel_X, Ruler_Pixel_to_World_Y,
                         Ruler_World_to_Pixel_Y);
    Draw_Lineal();
}

/// The 60 points of a round bar of diameter d, centred in its own bounding box (0..d, 0..d).
void Round_Bar_Outline(double d, std::vector<double>& y, std::vector<double>& z)
{
    // Points are appended, so the vectors must come in empty. k = 0 gives (d, d/2) and k = 15, at
    // 90 degrees, gives (d/2, d). The first point is not repeated at the end; callers close the
    // ring themselves.
    for (int k = 0; k < Round_Bar_Points; ++k) {
        const double a = 2.0 * std::numbers::pi * k / Round_Bar_Points;
        y.push_back(d / 2.0 + d / 2.0 * std::cos(a));
        z.push_back(d / 2.0 + d / 2.0 * std::sin(a));
    }
}

void Write_Edge(std::FILE* file, double xa, double ya, double xb, double yb)
{
    // The two writes make one text line: the edge (1, 2) to (3, 4) becomes "1 1.000000 2.000000
    // 3.000000 4.000000".
    std::fprintf(file, "1 %f %f", xa, ya);
    std::fprintf(file, " %f %f\n", xb, yb);
}

} // namespace

void Set_Sheet_Line_Colours(int fill, int line, int rulers, int ruler_colour_1, int ruler_colour_2)
{
    // Any value other than the marker passes through unchanged as a host colour.
    const auto pick = [](int colour, int r, int g, int b) {
        return colour == Sheet_Line_Default_Colour ? Nearest_RGB_Color(r, g, b) : colour;
    };
    Sheet_Line_Screen_Style = {pick(fill, 129, 157, 186), pick(line, 0, 0, 0), rulers,
                               pick(ruler_colour_1, 237, 228, 203), pick(ruler_colour_2, 168, 137, 57)};
}

void Set_Sheet_Line_Plot_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b, int width,
                               int pattern)
{
    // Sheet_Line_Default_Colour has no special meaning here; the numbers are stored as given.
    Sheet_Line_Plot_Style = {fill_r, fill_g, fill_b, line_r, line_g, line_b, width, pattern};
}

double Ruler_World_to_Pixel_X(double y)
{
    const SHEET_LINE_TRANSFORM& t = Sheet_Line_Transform;
    // Larger y lies further left: with scale 2, y_max = 50 and x0 = 100, y = 50 falls on pixel 100
    // and y = 0 on pixel 200.
    return std::trunc((t.y_max - float(y)) * t.scale + float(t.x0));
}
double Ruler_World_to_Pixel_Y(double z)
{
    const SHEET_LINE_TRANSFORM& t = Sheet_Line_Transform;
    // z is not mirrored: z_min lies at y0 and larger z further down the screen.
    return std::trunc((float(z) - t.z_min) * t.scale + float(t.y0));
}
double Ruler_Pixel_to_World_X(double px)
{
    const SHEET_LINE_TRANSFORM& t = Sheet_Line_Transform;
    // The position is cut to a whole pixel first: with scale 2, y_max = 50 and x0 = 100, 150.7
    // counts as 150 and gives y = 25. The initial scale of 1 keeps the division defined before the
    // first drawing.
    return t.y_max - (float(int(px)) - float(t.x0)) / t.scale;
}
double Ruler_Pixel_to_World_Y(double py)
{
    const SHEET_LINE_TRANSFORM& t = Sheet_Line_Transform;
    return (float(int(py)) - float(t.y0)) / t.scale + t.z_min;
}

void Draw_Sheet_Line_Model(SHEET_LINE_MODEL* model, int x1, int y1, int x2, int y2)
{
    if (model == nullptr)
        return;
    // Must come before the extent test and the drawing loop, which read the outlines and the
    // bounds of the model.
    Calc_Sheet_Line_Outlines(model);
    if (!Has_Extent(*model))
        return;
    const double scale = Fit_Scale(x2 - x1, y2 - y1, model->y_max - model->y_min, model->z_max - model->z_min);
    // Stored ahead of Draw_Rulers, whose callbacks would otherwise use the fit of the previous
    // drawing.
    Sheet_Line_Transform = {float(scale), float(model->y_max), float(model->z_min), x1, y1};
    const auto px = [&](double y) { return int(x1 + scale * (model->y_max - y)); };
    const auto py = [&](double z) { return int(y1 + scale * (z - model->z_min)); };
    // The rulers end at the drawing's own far corner, not at (x2, y2), because the common scale
    // usually leaves part of the box empty in one direction.
    if (Sheet_Line_Screen_Style.rulers != 0)
        Draw_Rulers(x1, y1, px(model->y_min), py(model->z_max));

    std::vector<int> xs, ys;
    for (const SHEET_LINE& line : model->lines) {
        // outline_z is indexed with this count too, so both coordinate lists must have the same
        // length.
        const std::size_t n = line.outline_y.size();
        if (n < 2)
            continue;
        xs.clear(), ys.clear();
        for (std::size_t j = 0; j < n; ++j)
            xs.push_back(px(line.outline_y[j])), ys.push_back(py(line.outline_z[j]));
        pxFgc(Sheet_Line_Screen_Style.fill);
        pxFill(int(n), xs.data(), ys.data());
        pxFgc(Sheet_Line_Screen_Style.line);
        for (std::size_t j = 0; j < n; ++j) {
            // The modulo closes the outline: with four points, the last edge runs from 3 back to
            // 0.
            const std::size_t k = (j + 1) % n;
            if (Is_Own_Edge(*model, line, j, k))
                pxLine(xs[j], ys[j], xs[k], ys[k]);
        }
    }
}

int Plot_Sheet_Line_Model(std::FILE* file, SHEET_LINE_MODEL* model, double x1, double y1, double x2, double y2)
{
    if (file == nullptr || model == nullptr)
        return 0;
    Calc_Sheet_Line_Outlines(model);
    if (!Has_Extent(*model))
        return 0;
    const SHEET_LINE_PLOT_STYLE& s = Sheet_Line_Plot_Style;
    // Line width and pattern are written once for the whole model, whereas the colours are
    // repeated for each line.
    std::fprintf(file, "  4 %d\n", s.width);
    std::fprintf(file, " 20 %d\n", s.pattern);
    const double scale = Fit_Scale(x2 - x1, y2 - y1, model->y_max - model->y_min, model->z_max - model->z_min);
    const auto X = [&](double y) { return x1 + scale * (model->y_max - y); };
    // Picture units grow upward, so z is flipped here, unlike on the screen: with scale 2, z_max =
    // 50 and y1 = 10, z = 50 lands at 10 and z = 0 at 110.
    const auto Y = [&](double z) { return y1 + scale * (model->z_max - z); };
    for (const SHEET_LINE& line : model->lines) {
        const std::size_t n = line.outline_y.size();
        if (n < 2)
            continue;
        std::fprintf(file, " 61\n 50 %d %d %d\n 59\n 20 %d\n 60\n", s.fill_r, s.fill_g, s.fill_b, Polygon_Fill_Pattern);
        // The count announces the coordinate lines that follow, so both must come from the same n.
        std::fprintf(file, " 18 %d\n", int(n));
        for (std::size_t j = 0; j < n; ++j)
            std::fprintf(file, " %f %f\n", X(line.outline_y[j]), Y(line.outline_z[j]));
        // Switches to the line colour for the edges; the next polygon therefore has to set the
        // fill colour again.
        std::fprintf(file, " 61\n 50 %d %d %d\n 60\n", s.line_r, s.line_g, s.line_b);
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t k = (j + 1) % n;
            if (Is_Own_Edge(*model, line, j, k)) {
                Write_Edge(file, X(line.outline_y[j]), Y(line.outline_z[j]), X(line.outline_y[k]),
                           Y(line.outline_z[k]));
            }
        }
    }
    // Lines skipped for having fewer than two outline points are counted as well.
    return int(model->lines.size());
}

void Draw_Database_Profile(const char* name, int x1, int y1, int x2, int y2)
{
    const DATABASE_PROFILE* profile = Find_Database_Profile(name);
    if (profile == nullptr)
        return;
    // A model that was built ends the function here even if it had no extent and nothing was
    // drawn; the circle is tried only without a model.
    if (const auto model = Build_Sheet_Line_Model_of_Profile(profile)) {
        Draw_Sheet_Line_Model(model.get(), x1, y1, x2, y2);
        return;
    }
    const double d = profile->values[0];
    // values[0] is used as a diameter for shape 'O' alone. The negated test also turns away NaN,
    // and a zero that would be divided by in Fit_Scale.
    if (profile->shape != 'O' || !(d > 0.0))
        return;
    std::vector<double> y, z;
    Round_Bar_Outline(d, y, z);
    // This path draws no rulers and leaves Sheet_Line_Transform alone, so the ruler functions keep
    // the fit of the last model drawn.
    const double scale = Fit_Scale(x2 - x1, y2 - y1, d, d);
    std::vector<int> xs, ys;
    for (std::size_t j = 0; j < y.size(); ++j)
        xs.push_back(int(x1 + scale * (d - y[j]))), ys.push_back(int(y1 + scale * z[j]));
    pxFgc(Sheet_Line_Screen_Style.fill);
    pxFill(int(xs.size()), xs.data(), ys.data());
    pxFgc(Sheet_Line_Screen_Style.line);
    // A round bar has no joints, so every edge of the ring is stroked without a seam test.
    for (std::size_t j = 0; j < xs.size(); ++j) {
        const std::size_t k = (j + 1) % xs.size();
        pxLine(xs[j], ys[j], xs[k], ys[k]);
    }
}

void Plot_Database_Profile(std::FILE* file, const char* name, double x1, double y1, double x2, double y2)
{
    // Needed here because the round bar below writes to the file directly, without the null test
    // of Plot_Sheet_Line_Model.
    if (file == nullptr)
        return;
    const DATABASE_PROFILE* profile = Find_Database_Profile(name);
    if (profile == nullptr)
        return;
    if (const auto model = Build_Sheet_Line_Model_of_Profile(profile)) {
        Plot_Sheet_Line_Model(file, model.get(), x1, y1, x2, y2);
        return;
    }
    const double d = profile->values[0];
    if (profile->shape != 'O' || !(d > 0.0))
        return;
    std::vector<double> y, z;
    Round_Bar_Outline(d, y, z);
    const double scale = Fit_Scale(x2 - x1, y2 - y1, d, d);
    // The points stay in double, without the cut to whole pixels of the screen version, and z is
    // flipped because picture units grow upward.
    std::vector<double> X, Y;
    for (std::size_t j = 0; j < y.size(); ++j)
        X.push_back(x1 + scale * (d - y[j])), Y.push_back(y1 + scale * (d - z[j]));
    // Round bars keep fixed styles: they are drawn by this function alone.
    std::fprintf(file, " 4 2\n 61\n 50 79 133 162\n 59\n 20 %d\n 60\n 18 %d\n", Polygon_Fill_Pattern, Round_Bar_Points);
    // The count written above is Round_Bar_Points, so the outline must deliver exactly that many
    // points.
    for (std::size_t j = 0; j < X.size(); ++j)
        std::fprintf(file, " %f %f\n", X[j], Y[j]);
    std::fprintf(file, " 61\n 50 0 0 0\n 60\n");
    for (std::size_t j = 0; j < X.size(); ++j) {
        const std::size_t k = (j + 1) % X.size();
        Write_Edge(file, X[j], Y[j], X[k], Y[k]);
    }
}
