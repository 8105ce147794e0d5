// The picture of a welded connection: profile sketch and welds.

#include "connections/welds/weld_connection_picture.h"

#include "connections/welds/weld_connection_checks.h"
#include "geometry/drawing_scale.h"
#include "host/print/list_directives.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_dimensions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/plot/plot_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/position_header.h"
#include "sections/sketch/editor_profile_sketch.h"
#include "sections/sketch/profile_sketch.h"

#include <algorithm>

namespace {

constexpr double Min_Extent = 1.0;      ///< mm
// The room is the paper size, in centimetres, that the fitted scale may fill. A flat bar gets the
// smaller first value, 14.2 instead of 20.2, and the same second one.
constexpr double Room_Narrow_cm = 14.2; ///< room of a flat bar
constexpr double Room_cm = 20.2;
constexpr double Margin_cm = 0.9; ///< around the profile
constexpr double Frame_cm = 0.5;
constexpr double Scale_Text_cm = 0.9;
// A scale denominator up to this limit counts as not given, and the scale is then fitted to the
// page.
constexpr double Fixed_Scale_Limit = 0.001;
constexpr double cm_per_mm = 0.1;
constexpr int Connection_Dimension_Mode = 8;

// Bounding box of the drawn section. The zero defaults fall below Min_Extent, so a profile without
// a known size ends in no picture.
struct EXTENT
{
    double width = 0.0, height = 0.0; ///< mm
};

// Takes the box from the editor section or from the dimensions that fit the profile type. The same
// width later goes to the sketch anchor, so a wrong entry here shifts the drawing as well as the
// window.
EXTENT Extent_of(const STEEL_PROFILE& p)
{
    if (p.kind == PROFILE_EDITOR) {
        return {p.editor.width, p.editor.height};
    }
    switch (p.type) {
    case PROFILE_DEFAULT:
        return {};
    case PROFILE_FLAT:
        // A flat bar stands upright: its thickness is the width of the picture.
        return {p.t_w, p.h};
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return {p.h, p.h};
    case PROFILE_ANGLE:
        return {p.b_o, p.h}; // upright, as the weld lines are placed
    case PROFILE_C:
    case PROFILE_RHS:
    case PROFILE_TEE:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
        return {p.b_o, p.h};
    default:
        // With unequal flanges the wider one sets the box: b_o = 200 and b_u = 300 give 300.
        return {std::max(p.b_o, p.b_u), p.h};
    }
}

/// The position's plot file, when there is one and it opens: it receives the same picture.
bool Open_Connection_Plot(double x1, double y1, double x2, double y2, double s)
{
    // Without a file name the caller goes on with the list picture alone; this is not an error.
    if (Plot_File_Name.empty()) {
        return false;
    }
    std::FILE* plot = std::fopen(Plot_File_Name.c_str(), "w");
    if (plot == nullptr) {
        return false;
    }
    if (Open_Plot_File(plot, x1, y1, x2, y2, s, 0.0, "%s: %s", Position_Number.c_str(), Position_Title.c_str()) !=
        PLOT_FILE_OK) {
        // The caller calls Close_Plot_File only after a true result, so a plot that fails to open
        // must be closed here. After a true result that call is the caller's duty.
        std::fclose(plot);
        return false;
    }
    return true;
}

// Sets up a sketch at the picture's scale and anchor. It keeps a pointer to p, so the profile must
// outlive the sketch.
PROFILE_SKETCH Sketch_of(const STEEL_PROFILE& p, double width, double s)
{
    PROFILE_SKETCH sketch;
    Init_Profile_Sketch(&sketch);
    sketch.profile = &p;
    // The sketch counts the other way round, in profile mm per picture cm: s = 0.02 gives 50.
    sketch.scale = 1.0 / s;
    sketch.fill_colour = Plot_Palette_Slots.Profile_Fill_Colour_Slot;
    sketch.line_colour = Plot_Palette_Slots.Drawing_Colour_Slot;
    sketch.line_width = 1;
    Get_Profile_Sketch_Anchor(p, width, sketch.origin_y, sketch.origin_z);
    return sketch;
}

} // namespace

void Write_Weld_Connection_Picture(const WELD_CONNECTION& connection, std::FILE* list)
{
    const WELD_CONNECTION_GEOMETRY& g = connection.geometry;
    const STEEL_PROFILE& p = g.profile;
    const EXTENT e = Extent_of(p);
    // Leaving before the scale is chosen keeps a zero or tiny extent out of the fitting.
    if (list == nullptr || e.width < Min_Extent || e.height < Min_Extent) {
        return;
    }
    const double denominator = connection.print_options.scale_denominator;
    const bool fixed = denominator > Fixed_Scale_Limit;
    // s: picture cm per profile mm.
    const double s = fixed ? cm_per_mm / denominator
                           : Choose_Drawing_Scale(e.width, e.height, p.type == PROFILE_FLAT ? Room_Narrow_cm : Room_cm,
                                                  Room_cm, true);
    // Nothing has been written to the list yet, so this return leaves no half-open picture behind.
    if (s <= 0.0) {
        return;
    }
    // Drawing coordinates are profile mm, so paper distances are divided by s: 0.9 cm at s = 0.02
    // become 45 mm.
    const double m = Margin_cm / s;
    End_OLI_Paragraph(list);
    Init_Plot_Palette();
    Begin_OLI_Picture(list, -m, e.height + m, e.width + m, -m, s, s, 0.0, nullptr);
    Set_OLI_Extended_Records(1);
    // The state pushed here is popped after the welds are drawn, so the colours and patterns set
    // between do not reach later pictures.
    Push_OLI_Graphic_State();
    // The plot gets the same window and scale as the list picture, so the same coordinates fit
    // both.
    const bool plot = Open_Connection_Plot(-m, e.height + m, e.width + m, -m, s);
    Write_OLI_Picture_Record(" 8 %d\n", 6);
    Write_OLI_Picture_Record(" 7 %d\n", 9);
    Write_OLI_Picture_Record(" 4 %d\n", 1);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
    Set_OLI_Dimension_Mode(Connection_Dimension_Mode);
    if (plot) {
        Set_Plot_Font(0);
        Set_Plot_Layer(0);
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(-1);
    }
    // The frame in the picture's background, so that the plot has the same paper as the list.
    const double frame = Frame_cm / s;
    Set_OLI_Fill_Pattern(Plot_Palette_Slots.Label_Pattern_Slot);
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Label_Background_Slot);
    // The frame lies 0.5 cm outside the profile and so stays within the 0.9 cm margin of the
    // window.
    Fill_OLI_Rectangle(-frame, -frame, e.width + frame, e.height + frame);
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
    // The scale is printed only when the user has set it; a fitted scale is not named.
    if (fixed) {
        Draw_OLI_Text_Formatted(-Frame_cm / s, -Scale_Text_cm / s, OLI_Text_Middle, OLI_Text_Left, "Maßstab 1:%.1lf",
                                denominator);
    }
    PROFILE_SKETCH sketch = Sketch_of(p, e.width, s);
    if (p.kind == PROFILE_EDITOR) {
        Sketch_Editor_Profile(&sketch, list, 0, 1, 1);
    } else {
        // The upright angle matches the b_o by h box of Extent_of; both have to change together.
        Sketch_Profile(&sketch, list, Sketch_Number_Angle_Legs | Sketch_Upright_Angle, Sketch_Axis_Cross_Named, 1);
    }
    if (g.all_round != 0 && p.kind != PROFILE_EDITOR) {
        // The all-round weld traces the outline once more in the weld colour, as wide as its throat.
        PROFILE_SKETCH weld = Sketch_of(p, e.width, s);
        weld.fill_colour = -1;
        weld.line_colour = g.weld_kind != CONNECTION_FILLET_WELD ? Plot_Palette_Slots.Brown_Colour_Slot
                                                                 : Plot_Palette_Slots.Blue_Colour_Slot;
        // The cast cuts off decimals, and the added 0.01 keeps a throat stored just below a whole
        // number: 3.999 gives 4, while 3.5 gives 3.
        weld.line_width = static_cast<int>(g.a_w1 + 0.01);
        Sketch_Profile(&weld, list, Sketch_No_Inner_Outline | Sketch_Upright_Angle, Sketch_No_Marks, 0);
    } else if (p.kind != PROFILE_EDITOR) {
        // Single welds: each slot with its weld number along its edge, as the weld check places it.
        WELD_LINE_CHECK record;
        Fill_Weld_Line_Check_of_Case(connection, WELD_CONNECTION_RESULT{}, record);
        // The record was filled with an empty result, since the picture needs the places of the
        // welds and not the forces of a case.
        Draw_Weld_Lines_of_Record(record, 1.0 / s);
    }
    Pop_OLI_Graphic_State();
    Write_OLI_Picture_Record(" -1\n");
    if (plot) {
        Close_Plot_File();
    }
    OLI_setYPositionCM(list, 1, -0.5F);
}
