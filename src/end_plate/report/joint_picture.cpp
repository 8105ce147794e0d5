// The picture of the joint: its extent, scale and frame, the plot file beside it, and the order of its parts.

#include "end_plate/report/joint_picture.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_picture_colours.h"
#include "end_plate/report/joint_picture_steps.h"
#include "geometry/drawing_scale.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_dimensions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_texts.h"
#include "report/plot/plot_file.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/position_header.h"
#include "sections/sketch/profile_contour.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// Room of the picture on the page, cm; a non-round plate keeps 0.6 cm for its dimensions, bolts in rows another
/// 0.6 cm on each side for their chains.
constexpr double Room_Width = 14.6;
constexpr double Room_Height = 21.2;
constexpr double Dimension_Room = 0.6;
/// Margins, cm.
constexpr double Wide_Margin = 1.0;
constexpr double Narrow_Margin = 0.4;
/// A given scale 1 : n takes effect above this n.
constexpr double Least_Scale_Denominator = 0.001;
/// Below this (mm) the drawing has no extent.
constexpr double Least_Extent = 0.001;
/// Picture records that the list viewer reads as they are.
constexpr int Record_Hatch_Mode = 8;
constexpr int Record_Colour = 7;
constexpr int Record_Line_Width = 4;
constexpr int Dimension_Mode = 8;

// Bounding box of the profile in mm; it stays 0 by 0 when there is no contour.
struct CONTOUR_EXTENT
{
    double W = 0.0, H = 0.0;
};

// Measures the contour after mirroring and rotation, so a turned beam gets the room it really
// takes up.
CONTOUR_EXTENT Profile_Extent(const END_PLATE& joint)
{
    std::vector<double> x(Profile_Contour_Size), y(Profile_Contour_Size);
    int n = 0;
    Build_Profile_Contour(&joint.Profile, Is_Angle_Mirrored(joint) ? 1 : 0, Is_Z_Mirrored(joint) ? 1 : 0, 0, nullptr,
                          nullptr, joint.Rotation, &n, x.data(), y.data(), nullptr, nullptr);
    CONTOUR_EXTENT e;
    if (n <= 0) {
        return e;
    }
    // Keeps the ranges below within the two buffers, whatever count is reported.
    n = std::min(n, Profile_Contour_Size);
    const auto [x_min, x_max] = std::minmax_element(x.begin(), x.begin() + n);
    const auto [y_min, y_max] = std::minmax_element(y.begin(), y.begin() + n);
    e.W = *x_max - *x_min;
    e.H = *y_max - *y_min;
    return e;
}

// Lengths of the joint are in mm, margins in cm on paper; the scale found here connects the two.
JOINT_PICTURE_FRAME Plan_Frame(const END_PLATE& joint)
{
    JOINT_PICTURE_FRAME f;
    const CONTOUR_EXTENT profile = Profile_Extent(joint);
    // The larger of plate and profile counts in each direction, so a profile that projects beyond
    // the plate still fits.
    f.W = std::max(joint.Plate.B, profile.W);
    f.H = std::max(joint.Plate.L, profile.H);
    f.Round = joint.Plate_Shape == PLATE_ROUND;
    f.Rows = joint.Bolt_Arrangement == BOLTS_REGULAR;
    f.Left = Wide_Margin;
    f.Bottom = f.Round ? Narrow_Margin : Wide_Margin;
    f.Top = f.Right = !f.Round && f.Rows ? Wide_Margin : Narrow_Margin;
    const double denominator = joint.Print_Options.scale_denominator;
    double factor = 0.0; // cm per mm
    if (denominator > Least_Scale_Denominator) {
        // A scale of 1:10 gives 0.01 cm per mm, so a plate 200 mm wide is drawn 2 cm wide.
        factor = 0.1 / denominator;
    } else {
        double room_x = Room_Width, room_y = Room_Height;
        if (!f.Round) {
            room_y -= Dimension_Room;
            // With bolts in rows 14.0 cm by 20.0 cm remain, otherwise 14.6 cm by 20.6 cm; a round
            // plate keeps the full room.
            if (f.Rows) {
                room_x -= Dimension_Room;
                room_y -= Dimension_Room;
            }
        }
        factor = Choose_Drawing_Scale(f.W, f.H, room_x, room_y, true);
    }
    // Millimetres per centimetre on paper, the reciprocal of the factor: 0.01 becomes 100.
    // Begin_Picture turns it back.
    f.D = 1.0 / factor;
    // Centres the plate in the extent: a plate of 200 mm under a profile of 300 mm starts at 50,
    // and a plate that is the larger one starts at 0.
    f.X0 = (f.W - joint.Plate.B) / 2.0;
    f.Y0 = (f.H - joint.Plate.L) / 2.0;
    return f;
}

// Opens the picture in the list and, if possible, the plot file. It records the latter in f.Plot,
// which End_Picture reads, so both must get the same frame.
void Begin_Picture(const END_PLATE& joint, std::FILE* list, JOINT_PICTURE_FRAME& f)
{
    const double factor = 1.0 / f.D;
    const double x1 = -f.cm(f.Left), x2 = f.W + f.cm(f.Right);
    const double y_top = f.H + f.cm(f.Top), y_bottom = -f.cm(f.Bottom);
    Begin_OLI_Picture(list, x1, y_top, x2, y_bottom, factor, factor, 0.0, nullptr);
    Set_OLI_Extended_Records(1);
    // Paired with the pop in End_Picture.
    Push_OLI_Graphic_State();
    if (!Plot_File_Name.empty()) {
        // If the file cannot be opened, the picture still goes into the list. Mode "w" discards
        // the content of an earlier run.
        if (std::FILE* plot = std::fopen(Plot_File_Name.c_str(), "w")) {
            f.Plot = Open_Plot_File(plot, x1, y_top, x2, y_bottom, factor, 0.0, "%s: %s", Position_Number.c_str(),
                                    Position_Title.c_str()) == PLOT_FILE_OK;
            // After a failed start the file is closed here, since End_Picture calls
            // Close_Plot_File only when f.Plot is set.
            if (!f.Plot) {
                std::fclose(plot);
            }
        }
    }
    Write_OLI_Picture_Record(" %d %d\n", Record_Hatch_Mode, 6);
    Write_OLI_Picture_Record(" %d %d\n", Record_Colour, 9);
    Write_OLI_Picture_Record(" %d %d\n", Record_Line_Width, 1);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
    Set_OLI_Dimension_Mode(Dimension_Mode);
    Set_OLI_Fill_Colour_by_Palette(Colour_Black);
    if (f.Plot) {
        Set_Plot_Font(0);
        Set_Plot_Layer(0);
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(-1);
    }
    const double denominator = joint.Print_Options.scale_denominator;
    // Only a given scale is written on the picture; one chosen automatically is not.
    if (denominator > Least_Scale_Denominator) {
        Set_OLI_Fill_Colour_by_Palette(Colour_Section_Axes);
        Draw_OLI_Text_Formatted(-f.cm(f.Left), -f.cm(f.Bottom), OLI_Text_Bottom, OLI_Text_Left, "Maßstab 1:%.1lf",
                                denominator);
        Set_OLI_Fill_Colour_by_Palette(Colour_Black);
    }
    if (f.Plot) {
        Set_Plot_Pen(3);
        Set_Plot_Layer(0);
    }
}

void End_Picture(const JOINT_PICTURE_FRAME& f)
{
    Pop_OLI_Graphic_State();
    Write_OLI_Picture_Record(" -1\n");
    if (f.Plot) {
        Close_Plot_File();
    }
}

} // namespace

// Both the contour's extent and the rotation arc depend on this, so they turn to the same side.
bool Is_Angle_Mirrored(const END_PLATE& joint)
{
    return joint.Profile.type == PROFILE_ANGLE && joint.Profile_Mirrored;
}

// The mirror flag of a Z profile counts only while Single_Welds_Enabled is at least 1.
bool Is_Z_Mirrored(const END_PLATE& joint)
{
    return joint.Profile.type == PROFILE_Z && Single_Welds_Enabled >= 1 && joint.Profile_Mirrored;
}

void Write_Joint_Picture(const END_PLATE& joint, std::FILE* list)
{
    if (!list) {
        return;
    }
    End_OLI_Paragraph(list);
    JOINT_PICTURE_FRAME f = Plan_Frame(joint);
    // One missing direction is enough to give up. The return comes before Begin_Picture, so no
    // picture is left open in the list.
    if (f.W < Least_Extent || f.H < Least_Extent) {
        return;
    }
    Begin_Picture(joint, list, f);
    // Later parts are painted over earlier ones: the filled plate comes first, the bolts lie above
    // the profile, and dimensions and texts come last to stay readable.
    Draw_Joint_Plate(joint, f);
    Draw_Joint_Cut_Out(joint, f);
    Draw_Joint_Profile(joint, f);
    Draw_Joint_Cut_Out_Edge(joint, f);
    Draw_Joint_Plate_Axes(f);
    Draw_Joint_Bolts(joint, f);
    Draw_Joint_Dimensions(joint, f);
    Draw_Joint_Rotation(joint, f);
    Draw_Joint_Designations(joint, f);
    End_Picture(f);
}
