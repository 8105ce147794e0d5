#pragma once
// The input pages of the end-plate editor. Each builder lays the items that edit the record into the main sheet's
// view area, from top to bottom, starting at the y held in *y, and writes the page's end back into *y. The shell
// calls a builder after every change (the main loop rebuilds the page), so a builder keeps no state between builds
// and evaluates every condition anew.
//
// Arguments common to every builder:
//   record    the position, held in sheet units (sheet_values.h) while the page is shown;
//   area      the view area of the main sheet;
//   x, *y     the page's left edge and its running y, content pixels;
//   row, half the two vertical steps (22 and 18 px);
//   w         the page width;
//   editable  1: the page may be edited, 0: every item greyed.
//
// Before a builder runs, the shell clears the area, calls Reset_Widget_States and sets the list-cache slots of the
// sheet fragments (Set_Steel_Grade_Fields_Slot, Set_Fastener_Fields_Slot, Set_Profile_Sheet_Slot).

struct END_PLATE;

/// "Vorschriften": design situation, edition, partial factors, exchange buttons (exchange_requests.h), uniform
/// steel, weld layout, uniform bolt, the checks and methods, and a drawing of the plate. A force factor other than 1
/// (set only in the data file) is kept and shown.
void Build_Norms_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable);

/// The joint's geometry: plate shape and material, beam profile and its position and rotation, the bolt
/// arrangement (circular, regular, or free bolts in a table), a cut-out of an editor section, and a large drawing
/// in which a click on a free bolt opens its bolt sheet (end_plate_tables.h) on the next build, before the page is
/// laid out anew.
void Build_End_Plate_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable);

/// Parameters of the FE analysis: springs and preload of the bolt template, the expert parameters, the FE results
/// of the output list, and a drawing of the plate (with its mesh while FE_Expert is on).
void Build_FE_Parameter_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable);

/// The joint temperature and the fire data of the beam (through the fire page of the fire design).
void Build_Fire_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable);

/// The throat of each single fillet weld w1 .. w20, with a drawing of the numbered welds.
void Build_Single_Welds_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable);
