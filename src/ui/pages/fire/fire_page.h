#pragma once
// The block of the fire tab that edits a FIRE_DESIGN ("Berechnung der Stahltemperatur"), and the two conversions of
// its working copy between record units and sheet units.
//
// The tab keeps a working copy of the member's fire record in sheet units, whose fields the block's items edit:
// the fire duration in minutes (record: s) and the given section factor in 1/m (record: 1/mm). Three choices that
// the record stores in another form live in the globals below. On every build the tab lays out the block, stores
// the copy into record units, copies it into the position's record, copies that back and fills the sheet again.

#include "fire/fire_design.h"

#include <cstdint>

/// 1: the steel temperature is computed for a fire duration; 0: it is given (fire curve FIRE_TEMPERATURE_GIVEN).
extern int Fire_Sheet_Compute_Temperature;
/// 0 "unbehandelter Stahl", 1 "feuerverzinkter Stahl", 2 "Vorgabe": surface kinds 0, 1 and 3.
extern int Fire_Sheet_Emissivity_Choice;
/// 0 "keine", 1 "oben", 2 "unten", 3 "links", 4 "rechts", 5 "frei": shadow bits 0, 1, 2, 4, 8 and 16.
extern int Fire_Sheet_Shadow_Choice;

/// The choices of Fire_Sheet_Emissivity_Choice and Fire_Sheet_Shadow_Choice.
enum FIRE_SHEET_EMISSIVITY : int
{
    FIRE_SHEET_UNTREATED = 0,
    FIRE_SHEET_GALVANISED = 1,
    FIRE_SHEET_EMISSIVITY_GIVEN = 2,
};
enum FIRE_SHEET_SHADOW : int
{
    FIRE_SHEET_NO_SHADOW = 0,
    FIRE_SHEET_SHADOW_TOP = 1,
    FIRE_SHEET_SHADOW_BOTTOM = 2,
    FIRE_SHEET_SHADOW_LEFT = 3,
    FIRE_SHEET_SHADOW_RIGHT = 4,
    FIRE_SHEET_PERIMETER_GIVEN = 5,
};

/// Adds the block's items to the view area from (x, *y) and advances *y below them. The fields edit the working
/// copy, which must outlive the page. `line_height` is the step from row to row, `spacing` the step between radio
/// buttons, `width` the layout width (below 460 pixels the remarks become "(*)" with one footnote), `active` 0
/// greys every item out.
void Build_Fire_Page(FIRE_DESIGN* working_copy, int area, int x, int* y, int line_height, int spacing, int width,
                     int active);

/// Record units to sheet units, in place, and the three choices from the record.
void Fill_Fire_Sheet_from_Record(FIRE_DESIGN* record);
/// Sheet units to record units, in place, the choices into the record, then Validate_Fire_Design.
void Store_Fire_Sheet_in_Record(FIRE_DESIGN* record);
