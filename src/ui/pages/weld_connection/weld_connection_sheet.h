#pragma once
// The editor sheet of a welded connection of a member to a plate: standard and partial factors, steels, filler
// metal, the cross-section check, plate and profile beside the connection's picture, and the welds (all-round fillet
// or butt weld, or single welds with their throats and lengths). The sheet edits the connection's record and the
// drawing state (weld_connection_drawing.h); Update_Weld_Connection_from_Sheet applies what was edited.
//
// The two data buttons only raise requests. Reading and writing the position's own exchange files belongs to the
// program shell, which installs the two functions that serve them (Set_Weld_Sheet_Exchange_Functions).

#include <cstdint>

struct WELD_CONNECTION;

/// Adds the sheet's items to the view area from (x, *y) and advances *y below them; the picture takes the right half
/// of `width`. The connection must outlive the page. The drawing state must hold the connection's switches
/// (Prepare_Weld_Connection_Drawing before the first build; Update_Weld_Connection_from_Sheet after each edit).
void Build_Weld_Connection_Sheet(WELD_CONNECTION* connection, int area, int x, int* y, int line_height, int spacing,
                                 int width);
/// Writes the sheet's weld mode, switches and contact share into the connection.
void Store_Weld_Sheet_in_Connection(WELD_CONNECTION* connection);
/// Applies an edit of the sheet: steels, annex edition and partial factors, new weld slots for a changed profile,
/// the welds, the rules of DIN 18800 and of editor sections, the geometry check, the drawing state, the lengths of
/// the slots and the "Vorbelegung:" button.
void Update_Weld_Connection_from_Sheet(WELD_CONNECTION* connection);

/// The functions that serve the data buttons: the import and the export of the position's own data (0 on success).
using WELD_SHEET_EXCHANGE_FUNCTION = int (*)();
void Set_Weld_Sheet_Exchange_Functions(WELD_SHEET_EXCHANGE_FUNCTION import_own_data,
                                       WELD_SHEET_EXCHANGE_FUNCTION export_own_data);
/// Runs the import (then forgets the steel grade picks of the page) and the export that the buttons requested, and
/// clears both requests. A request without an installed function is only cleared.
void Run_Weld_Sheet_Exchange_Requests();

/// Field callback of the contact share: kept within 0 to 100 per cent. The value is the field's address.
void Clamp_Percent_Field(std::intptr_t field);
