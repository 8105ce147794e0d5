#pragma once
// The picture of a welded connection on a sheet: the member's cross-section on the plate with every single weld
// drawn on its face and labelled with its weld number, or the all-round weld as a second outline. The
// single-fillet-weld tab prepares the drawing state from its WELD_CONNECTION, fits the profile into a square box
// and adds a drawing item whose callback is Draw_Weld_Connection_Picture with the connection's geometry as its user
// pointer:
//     const int mode = Prepare_Weld_Connection_Drawing(&connection);
//     Set_Weld_Drawing_Scale(0, u, u, &connection.geometry);
//     Add_Drawing_Callback_to_View_Area(area, x, y, x + u, y + u, &connection.geometry, Draw_Weld_Connection_Picture);

#include "sections/profiles/steel_profile.h"
#include "ui/toolkit/view_area.h"

struct WELD_CONNECTION;
struct WELD_CONNECTION_GEOMETRY;

/// How the welds of the connection are given on its sheet.
enum WELD_SHEET_MODE : int
{
    WELD_MODE_SINGLE = 0,           ///< single welds per slot
    WELD_MODE_ALL_ROUND_FILLET = 1, ///< one fillet weld all round
    WELD_MODE_ALL_ROUND_BUTT = 2,   ///< one butt weld all round
};

/// The drawing state shared by the picture and the connection's sheet.
struct WELD_DRAWING_STATE
{
    int margin = 0;      ///< pixels by which the plate is drawn larger than the picture box
    int drawn_width = 0; ///< the profile's extent in pixels at the scale
    int drawn_height = 0;
    double scale = 0.0;       ///< pixels per mm; 0 until a scale was set
    int butt_weld_colour = 0; ///< 1: welds in brown (butt welds), else blue
    int weld_mode = WELD_MODE_SINGLE;
    int standard_switch = 0;     ///< 1 unless the connection is designed to DIN 18800 (standard 1)
    int check_length = 0;        ///< 1 when the connection tests its weld lengths
    int check_thickness = 0;     ///< 1 when it tests its weld throats
    double contact_share = 0.0;  ///< compression carried by contact, per cent
    STEEL_PROFILE saved_profile; ///< the connection's profile as first seen in the run
    int saved_profile_taken = 0;
    VALUE_WORD redistribute_request = 0; ///< the sheet's "Vorbelegung:" button
    /// The family's shared-code switch, 1 in this module: the picture's axes (with the all-round weld), the EC3
    /// edition and the filler metal on the sheet, and full penetration only by choice.
    int variant_flag = 1;
    VALUE_WORD export_request = 0; ///< the sheet's "Daten exportieren" button
    VALUE_WORD import_request = 0; ///< the sheet's "Daten importieren" button
};
extern WELD_DRAWING_STATE Weld_Drawing_State;

/// Takes the switches of the connection into the drawing state and, once a run, checks its profile (completing
/// its section values) and keeps a copy; answers the weld mode. Nothing for null (WELD_MODE_SINGLE).
int Prepare_Weld_Connection_Drawing(WELD_CONNECTION* connection);
/// Stores margin and box and fits the profile into the box: scale = min(box width / W, box height / H) of the
/// profile's extent W x H in mm, drawn size rounded; scale 0 for type 0, types above 17 and extents below 1 mm.
void Set_Weld_Drawing_Scale(int margin, int box_width, int box_height, const WELD_CONNECTION_GEOMETRY* geometry);
/// The drawing callback of the picture's view-area item; user_data is the WELD_CONNECTION_GEOMETRY.
void Draw_Weld_Connection_Picture(int x1, int y1, int x2, int y2, void* user_data);
