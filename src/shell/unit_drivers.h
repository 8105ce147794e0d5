#pragma once
// The record between sheet units and calculation units, and the recalculation of everything that derives from the
// inputs. Interactively the record is held in sheet units while a page shows it; calculating, saving and writing the
// list need calculation units. In batch mode the record never leaves calculation units and both conversions do
// nothing.

struct END_PLATE;

/// The whole record into calculation units and back (interactively): the template fastener, the geometry part of
/// the pages and the template's spring and preload. Always in pairs.
void Convert_Record_from_Sheet_Units(END_PLATE* record);
void Convert_Record_to_Sheet_Units(END_PLATE* record);

/// Into calculation units (interactively), then closes the open table editors of the pages into the record.
/// Returns Check_Loads_Present of the record: 1 when some combination carries a load.
int Convert_Position_from_Sheet_Units(END_PLATE* record);

/// Into sheet units (interactively).
void Convert_Position_to_Sheet_Units(END_PLATE* record);

/// Refreshes what derives from the inputs of Cur_End_Plate (in calculation units): the EN 1993 edition, the partial
/// factors from the national annex and the ones in use for plate and bolts (γM,fi in the fire situation), the steel
/// and fastener checks, the uniform steel and bolts copied into profile, plate and every bolt entry, and the geometry
/// check. Everything runs without output and without message boxes.
void Recalculate_Position();
