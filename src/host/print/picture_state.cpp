/*
 * Turns the numbers of picture records into line, fill and text settings and passes these to
 * Cairo. Apply_Style_Record only changes a GRAPHIC_STATE; Set_Line_Source and
 * Fill_Path_with_Pattern read that state at drawing time, so a record has no effect on what is
 * already on the page. Many numbers outside their range are clamped or replaced by a default, so
 * that a damaged picture can still be drawn. The contour functions keep no state: class and legend
 * both divide the range into CONTOUR_CLASSES equal steps and must go on doing so together, or the
 * legend would no longer match the colours.
 */
#include "host/print/picture_state.h"

#include "host/print/picture_painter.h"
#include "host/print/picture_records.h"
#include "host/print/text_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace print {
namespace {

constexpr int MAX_LEGEND_DECIMALS = 8;

// Indexed by the width number, so the order is fixed and not sorted: number 3 gives 1.4 pt, number
// 4 the thinner 0.7 pt.
constexpr std::array<double, 6> LINE_WIDTHS_PT = {0.3, 0.5, 1.0, 1.4, 0.7, 2.0};
constexpr double CAP_HEIGHT_OF_FONT_SIZE = 0.72;
constexpr size_t MAX_DASH_VALUES = 16;

constexpr int PATTERN_WHITE = 0;
constexpr int PATTERN_LAST_HATCH = 8;
constexpr int PATTERN_SOLID = 64;
constexpr double HATCH_SPACING_PT = 3.0;
constexpr double HATCH_WIDTH_PT = 0.35;
constexpr double LIGHTEST_TINT = 0.15;

/// The classes of contour pictures, lowest first.
constexpr std::array<RGB, CONTOUR_CLASSES> CLASS_COLOURS = {{
    {0.19, 0.21, 0.58},
    {0.16, 0.38, 0.74},
    {0.20, 0.56, 0.84},
    {0.35, 0.73, 0.78},
    {0.55, 0.82, 0.55},
    {0.80, 0.89, 0.42},
    {0.99, 0.88, 0.35},
    {0.99, 0.68, 0.26},
    {0.94, 0.42, 0.19},
    {0.80, 0.13, 0.13},
}};

/// Hatching of patterns 1 to 8: angles in degrees, and whether lines cross.
struct HATCH
{
    double Angle_deg;
    bool Crossed;
    double Spacing_Factor;
};
// Entry i belongs to pattern i + 1. The angle is that of the first family of lines; a crossed
// entry gets a second family at 90 degrees to it.
constexpr std::array<HATCH, PATTERN_LAST_HATCH> HATCHES = {{
    {45, false, 1.0},
    {-45, false, 1.0},
    {45, true, 1.0},
    {0, false, 1.0},
    {90, false, 1.0},
    {0, true, 1.0},
    {45, false, 0.5},
    {-45, true, 0.5},
}};

// Needs the area as the current path. The extents are measured first because cairo_clip consumes
// the path; the clip then trims the over-long parallel lines to the shape.
void Hatch(cairo_t* cr, const GRAPHIC_STATE& state, const HATCH& hatch)
{
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, state.Fill_Colour.R, state.Fill_Colour.G, state.Fill_Colour.B);
    cairo_set_line_width(cr, HATCH_WIDTH_PT);
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // Half the diagonal reaches the corners from the centre at any angle, plus a margin of 1 pt. A
    // box of 60 by 80 pt gives 51, hence 102 / 3 = 34 steps and 35 lines at the normal spacing.
    const double reach = std::hypot(x2 - x1, y2 - y1) / 2 + 1;
    double spacing = HATCH_SPACING_PT * hatch.Spacing_Factor;
    // A huge area (a damaged file) gets coarser hatching, not millions of lines.
    constexpr double MAX_HATCH_LINES = 5000;
    spacing = std::max(spacing, 2 * reach / MAX_HATCH_LINES);
    for (int family = 0; family < (hatch.Crossed ? 2 : 1); ++family) {
        const double angle = (hatch.Angle_deg + 90.0 * family) * M_PI / 180.0;
        // (ux, uy) runs along the lines. uy is negated because Cairo's y grows downwards while the
        // angles count counter-clockwise. The offsets go along the perpendicular (-uy, ux).
        const double ux = std::cos(angle), uy = -std::sin(angle);
        // Offsets counted, not summed: no drift over thousands of lines.
        const double count = std::floor(2 * reach / spacing); // at most the line limit, or NaN for an endless area
        // With -1 the loop below does not run, so an endless area stays without hatching;
        // converting NaN to int would be undefined.
        const int lines = std::isfinite(count) ? static_cast<int>(count) : -1;
        for (int line = 0; line <= lines; ++line) {
            const double offset = -reach + line * spacing;
            const double px = cx - uy * offset, py = cy + ux * offset;
            cairo_move_to(cr, px - ux * reach, py - uy * reach);
            cairo_line_to(cr, px + ux * reach, py + uy * reach);
        }
        cairo_stroke(cr);
    }
    // A Cairo clip can only be narrowed, so restoring the saved state is what lifts it for later
    // drawing.
    cairo_restore(cr);
    cairo_new_path(cr);
}

// A width in cm from a damaged file stays between a hairline and a bar that still leaves the drawing readable.
constexpr double MIN_LINE_WIDTH_PT = 0.1;
constexpr double MAX_LINE_WIDTH_PT = 10.0;

constexpr double COLOUR_COMPONENT_MAX = 255.0;          // colour records give red, green and blue from 0 to 255
constexpr double PACKED_COLOUR_MAX = 256.0 * 65536 - 1; // white, packed as red + 256 green + 65536 blue

// Reads n[0] to n[2] unchecked: the caller must make sure that there are three numbers.
RGB Colour_of_Components(const std::vector<double>& n)
{
    return {std::clamp(n[0], 0.0, COLOUR_COMPONENT_MAX) / COLOUR_COMPONENT_MAX,
            std::clamp(n[1], 0.0, COLOUR_COMPONENT_MAX) / COLOUR_COMPONENT_MAX,
            std::clamp(n[2], 0.0, COLOUR_COMPONENT_MAX) / COLOUR_COMPONENT_MAX};
}

} // namespace

double Page_Coordinate(double points)
{
    constexpr double LIMIT_PT = 1e6;
    // NaN is the one value unequal to itself. std::clamp would pass it through, so it is caught
    // here; infinities end at the limit.
    if (!(points == points)) {
        return 0;
    }
    return std::clamp(points, -LIMIT_PT, LIMIT_PT);
}

double Line_Width_of_Number(int number)
{
    if (number < 0 || number >= int(LINE_WIDTHS_PT.size())) {
        return LINE_WIDTHS_PT[1];
    }
    return LINE_WIDTHS_PT[size_t(number)];
}

double Font_Size_of_Text_Height(double height_pt)
{
    if (!std::isfinite(height_pt)) {
        return 8.0;
    }
    // Capitals 7.2 pt high give 7.2 / 0.72 = 10 pt. The bounds keep a text between barely legible
    // and very large.
    return std::clamp(height_pt / CAP_HEIGHT_OF_FONT_SIZE, 3.0, 48.0);
}

// The old dash goes first, so a record that cannot be used leaves a solid line and not the
// previous dash. For {2, 0.3, 0, 0} the count is 2 but only 0.3 is stored; one length against a
// count of 2 means solid. Leaving out just the zero would swap dashes and gaps after it.
void Set_Dash(GRAPHIC_STATE& state, const std::vector<double>& numbers)
{
    state.Dash_pt.clear();
    const size_t count = numbers.empty() ? 0 : size_t(std::clamp(numbers[0], 0.0, double(MAX_DASH_VALUES)));
    for (size_t i = 0; i < count && 1 + i < numbers.size(); ++i) {
        if (std::isfinite(numbers[1 + i]) && numbers[1 + i] > 0) {
            state.Dash_pt.push_back(numbers[1 + i] * POINTS_PER_CM);
        }
    }
    if (state.Dash_pt.size() != count) {
        state.Dash_pt.clear(); // a dash with a zero length would vanish: draw solid
    }
}

void Set_Line_Source(cairo_t* cr, const GRAPHIC_STATE& state)
{
    cairo_set_source_rgb(cr, state.Line_Colour.R, state.Line_Colour.G, state.Line_Colour.B);
    cairo_set_line_width(cr, state.Line_Width_pt);
    // Cairo keeps a dash until it is replaced, so an empty one must be set too: a count of 0
    // switches dashing off.
    cairo_set_dash(cr, state.Dash_pt.empty() ? nullptr : state.Dash_pt.data(), int(state.Dash_pt.size()), 0);
}

void Fill_Path_with_Pattern(cairo_t* cr, const GRAPHIC_STATE& state)
{
    const int pattern = state.Fill_Pattern;
    if (pattern >= 1 && pattern <= PATTERN_LAST_HATCH) {
        Hatch(cr, state, HATCHES[size_t(pattern - 1)]);
        return;
    }
    RGB colour = state.Fill_Colour;
    if (pattern <= PATTERN_WHITE) {
        colour = {1, 1, 1};
    } else if (pattern < PATTERN_SOLID) {
        // Pattern 36 gives (36 - 8) / 56 = 0.5 and a tint of 0.15 + 0.85 * 0.5 = 0.575; a black
        // fill colour then prints as grey 0.425. The tint mixes the colour with white, so no
        // transparency is needed.
        const double fraction = double(pattern - PATTERN_LAST_HATCH) / (PATTERN_SOLID - PATTERN_LAST_HATCH);
        const double tint = LIGHTEST_TINT + (1 - LIGHTEST_TINT) * fraction;
        colour = {1 - tint * (1 - colour.R), 1 - tint * (1 - colour.G), 1 - tint * (1 - colour.B)};
    }
    cairo_set_source_rgb(cr, colour.R, colour.G, colour.B);
    cairo_fill(cr);
}

RGB Unpack_Colour(int packed)
{
    // 33023 = 255 + 256 * 128 gives red 1, green about 0.5 and blue 0. Bits above the lowest 24
    // are ignored.
    return {double(packed & 0xFF) / 255, double((packed >> 8) & 0xFF) / 255, double((packed >> 16) & 0xFF) / 255};
}

int Contour_Class(double value, double lower, double upper)
{
    // The negated comparison also catches NaN bounds, besides an empty or reversed range, and so
    // prevents a division by zero.
    if (!(upper > lower) || !std::isfinite(value)) {
        return 0;
    }
    // For bounds 0 and 50, the value 12 lies at 2.4 and falls in class 2. The upper bound itself
    // lies at 10 and is clamped into class 9.
    const double position = (value - lower) / (upper - lower) * CONTOUR_CLASSES;
    return std::clamp(int(std::floor(position)), 0, CONTOUR_CLASSES - 1);
}

std::vector<std::string> Contour_Legend_Labels(double lower, double upper, int decimals)
{
    const double width = (upper - lower) / CONTOUR_CLASSES;
    // A class width of 0.25 has the logarithm -0.6, rounded down to -1, and gets 2 decimals; a
    // width of 25 gets none.
    if (decimals < 0) {
        // Two significant digits of the class width.
        decimals = width > 0.0 ? int(1.0 - std::floor(std::log10(width))) : 0;
    }
    decimals = std::clamp(decimals, 0, MAX_LEGEND_DECIMALS);
    const auto label = [decimals](double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        const std::string shown = text;
        // Tested on the printed text, because rounding makes the zero: -0.04 with one decimal
        // prints as "-0.0" and becomes "0.0", while "-0.1" keeps its sign.
        const bool negative_zero = shown.starts_with('-') && shown.find_first_not_of("-0.") == std::string::npos;
        return negative_zero ? shown.substr(1) : shown;
    };
    // Bounds of 1.01 and 1.04 both read "1.0" with one decimal; eleven equal labels would say
    // nothing.
    if (!(width > 0.0) || label(lower) == label(upper)) {
        return {label(lower)};
    }
    std::vector<std::string> labels;
    for (int c = CONTOUR_CLASSES; c >= 0; --c) {
        // The ends are the bounds themselves; the boundaries between them their exact fractions of the range.
        const double value = c == 0                 ? lower
                             : c == CONTOUR_CLASSES ? upper
                                                    : lower + (upper - lower) * c / CONTOUR_CLASSES;
        labels.push_back(label(value));
    }
    return labels;
}

RGB Contour_Class_Colour(int value_class)
{
    return CLASS_COLOURS[size_t(std::clamp(value_class, 0, CONTOUR_CLASSES - 1))];
}

// True means that the record is of a style kind, not that the state changed: a colour with fewer
// than three numbers is still taken, and the old colour stays.
bool Apply_Style_Record(GRAPHIC_STATE& state, const PICTURE_RECORD& record, double scale)
{
    const std::vector<double>& n = record.Numbers;
    switch (record.Code) {
    case Line_Width_Number:
        if (!n.empty()) {
            state.Line_Width_pt = Line_Width_of_Number(Clamped_Int(n[0]));
        }
        return true;
    case Line_Width_cm:
        if (!n.empty() && std::isfinite(n[0])) {
            state.Line_Width_pt = std::clamp(n[0] * POINTS_PER_CM, MIN_LINE_WIDTH_PT, MAX_LINE_WIDTH_PT);
        }
        return true;
    case Text_Style_Record:
        if (!n.empty()) {
            const TEXT_STYLE style = Style_of_Number(Clamped_Int(n[0]));
            state.Font_Size_pt = style.Size_pt;
            state.Bold = style.Bold;
        }
        return true;
    case Text_Size_Record:
    case Text_Height_Record:
        if (!n.empty()) {
            state.Font_Size_pt = Font_Size_of_Text_Height(n[0] * scale);
        }
        return true;
    case Text_Angle_Record:
        if (!n.empty() && std::isfinite(n[0])) {
            state.Text_Angle_deg = n[0];
        }
        return true;
    case Fill_Pattern_Record:
        if (!n.empty()) {
            state.Fill_Pattern = Clamped_Int(n[0]);
        }
        return true;
    case Dash_Record:
        // Passed on even when empty, which resets the line to solid; the other records leave the
        // state alone when they have no numbers.
        Set_Dash(state, n);
        return true;
    case Fill_Colour_Record:
    case Line_Colour_Record:
        if (n.size() >= 3) {
            (record.Code == Fill_Colour_Record ? state.Fill_Colour : state.Line_Colour) = Colour_of_Components(n);
        }
        return true;
    case Group_Colour_Record:
        if (!n.empty()) {
            state.Fill_Colour = Unpack_Colour(int(std::clamp(n[0], 0.0, PACKED_COLOUR_MAX)));
        }
        return true;
    default:
        return false;
    }
}

} // namespace print
