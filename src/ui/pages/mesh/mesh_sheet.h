#pragma once
// The screen side of a mesh run: the sheet "Netzgenerierung" with a progress bar of the meshed share of the
// region, and with the display switch a large sheet on which every area's finished mesh is drawn before the run
// waits for a key. Install_Mesh_Sheet hands these to the mesh generator (sections/mesh/mesh_progress.h); a program
// that opens the screen calls it once, after Init_Prop_Sheets. Without it a mesh run shows nothing.

namespace mesh {
struct AREA;
}

namespace mesh_screen {

/// Pixel sizes of the small progress sheet and of the progress bar on it.
constexpr int Progress_Sheet_Width = 320;
constexpr int Progress_Sheet_Height = 60;
constexpr int Progress_Bar_Width = 300;
constexpr int Progress_Bar_Offset_Y = 40; ///< from the sheet's top
/// The display sheet covers this share of the screen in each direction.
constexpr double Display_Sheet_Share = 0.75;

/// The open sheet's corner pixels, remembered for the progress bar and the display.
struct MESH_SHEET_FRAME
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// World to screen for one area: the box centre shows the centre of the area's outer contour.
struct NET_MAPPING
{
    double Scale = 1.0;                                  ///< pixels per unit of the region file
    double Screen_Centre_X = 0.0, Screen_Centre_Y = 0.0; ///< px
    double World_Centre_X = 0.0, World_Centre_Y = 0.0;
};

struct SCREEN_POINT
{
    int X = 0, Y = 0;
};

/// Installs the sheet, the progress bar and the display as the mesh generator's progress operations.
void Install_Mesh_Sheet();
/// Removes them again: a mesh run then shows nothing.
void Remove_Mesh_Sheet();

/// Opens the sheet centred on the screen: 320 × 60 px titled "Netzgenerierung" with display 0, three quarters of
/// the screen titled "Hit any key to quit" with display 1; then the progress bar on it. A sheet still open is
/// closed first.
void Open_Mesh_Sheet(int display);
/// The progress bar, 300 px wide, centred on the screen 40 px below the sheet's top, without frame.
void Open_Mesh_Progress();
/// The meshed share of the region, 0 … 1, on the bar.
void Show_Mesh_Progress(double fraction);
/// Draws the area's live elements on the display sheet and waits for a key.
void Show_Net(const mesh::AREA& area);
/// Removes the bar and the sheet; nothing when none is open.
void Close_Mesh_Sheet();

/// The frame of the open sheet (all 0 when none is open).
MESH_SHEET_FRAME Mesh_Sheet_Frame();
/// The drawing box of the display: the sheet inset by 4 px left, right and bottom and by 30 px at the top.
MESH_SHEET_FRAME Net_Drawing_Box(const MESH_SHEET_FRAME& sheet);
/// The mapping of the area's outer contour box into the drawing box, with a margin of 18 px (three margins in
/// height: the lower one leaves room under the picture). An extent of 0 or less counts as 1.
NET_MAPPING Net_Mapping(const MESH_SHEET_FRAME& box, double x_min, double x_max, double y_min, double y_max);
/// The screen pixel of a world point; y is not mirrored (the picture shows y downwards).
SCREEN_POINT Map_Net_Point(const NET_MAPPING& mapping, double x, double y);

} // namespace mesh_screen
