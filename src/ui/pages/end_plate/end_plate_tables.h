#pragma once
// The three tables of the end-plate page (free bolts, corner points of a polygonal plate, corner points of a
// polygonal cut-out) and the bolt sheet opened by a click on a bolt in the drawing.
//
// While a table is open it, and not the record, holds the data: the shell closes every table (storing it) before
// a page change, a calculation or a save, and the end-plate page closes and rebuilds each table on every build, so
// a change of the record reaches the table and an edit of the table reaches the record before anything reads it.
//
// Storing the bolt table moves positions, never fasteners: the fastener and FE data of the bolts stay with their
// index, and a row appended in the table takes the data of the bolt before it.

#include "ui/toolkit/view_area.h"

#include <string>
#include <vector>

struct END_PLATE;

/// A row of the bolt table.
struct BOLT_TABLE_ROW
{
    double X = 0.0, Y = 0.0; ///< mm, plate coordinates
    int Index = 0;           ///< the bolt the row was built from, from 0
    int Initialised = 0;     ///< 1 for rows built from bolts, 0 for rows appended in the table
    int Marked = 0;          ///< 1: the bolt violates the spacing rules (drawn red)
};

/// A row of an outline table.
struct OUTLINE_TABLE_ROW
{
    double X = 0.0, Y = 0.0; ///< mm, plate coordinates
    int Number = 0;          ///< point number, from 1
};

/// Which outline an outline table edits.
enum OUTLINE_TABLE_KIND : int
{
    OUTLINE_CUT_OUT = 1,
    OUTLINE_PLATE = 2,
};

/// Handles of the open tables, -1 when closed.
extern int Bolt_Table;
extern int Outline_Table;
extern int Cut_Out_Table;

/// Set by the bolt click fields of the end-plate drawing; cleared for a bolt after its sheet closed.
extern VALUE_WORD Bolt_Clicked[200];

/// Where the end-plate page laid the bolt table: the bolt sheet rebuilds it there after an edit.
struct BOLT_TABLE_PLACE
{
    int Area = -1;
    int Y = 0;
    int X = 0;
};
extern BOLT_TABLE_PLACE Bolt_Table_Place;

/// Creates the bolt table from the record's bolts at y from x1 to x2 (row height 22) and answers its handle; the
/// caller sets the maximum and draws it.
int Build_Bolt_Table(int area, int y, int x1, int x2, END_PLATE* record);
/// Table rows into the bolts: row k gives bolt k its position; Bolt_Count = the row count (at most 200).
void Store_Bolt_Table(int table, END_PLATE* record);
/// Creates an outline table of the plate outline (OUTLINE_PLATE) or the cut-out (any other kind).
int Build_Outline_Table(int area, int y, int x1, int x2, END_PLATE* record, int which);
/// Table rows into the outline polygon: count = the row count (at most 64).
void Store_Outline_Table(int table, END_PLATE* record, int which);

/// Each stores its open table into the record (when one is given), deletes it and sets its handle to -1.
void Close_Bolt_Table(END_PLATE* record);
void Close_Plate_Polygon_Table(END_PLATE* record);
void Close_Cutout_Polygon_Table(END_PLATE* record);

/// A view-area event of the end-plate tab, for the main loop, in this order. Each answers Edit_Table of its table
/// (0 not in the table, 2 rows changed, 1 handled); the bolt handler answers -1 where Edit_Table answers 1.
int Handle_Bolt_Table_Event();
int Handle_Plate_Polygon_Table_Event();
int Handle_Cutout_Polygon_Table_Event();

/// Spacing modes of Check_Bolt_Layout; any other value checks the one bolt of that index (from 0).
enum BOLT_LAYOUT_MODE : int
{
    LAYOUT_EDGE_X = -1,  ///< edge distance in x of every bolt
    LAYOUT_EDGE_Y = -2,  ///< edge distance in y
    LAYOUT_PITCH_X = -3, ///< pitch within a row
    LAYOUT_PITCH_Y = -4, ///< pitch within a column
};
/// 1 when an examined bolt violates the spacing rules of EN 1993-1-8, Table 3.3 (Check_Fastener_Spacing; a bolt on
/// the same spot as another included), else 0. While Check_Bolt_Spacing is off only bolts whose holes overlap
/// another's count; 0 when there is no bolt.
int Check_Bolt_Layout(const END_PLATE* record, int mode);
/// One line for each fault that Check_Bolt_Layout marks, in the order of the bolts: a pair too close, named once
/// ("Schraube 1 und 2: p = 30.0 mm < 2.4 d0 = 43.2 mm"), or a bolt too near the plate's edge ("Schraube 3:
/// Randabstand e = 15.0 mm zu klein"). Empty when every bolt keeps its distances.
std::vector<std::string> Describe_Bolt_Layout_Faults(const END_PLATE* record);
/// One line for each bolt whose place the geometry check refuses, naming the rules it breaks ("Schraube 2: auf dem
/// Profil"), in the order of the bolts; empty when it refuses none.
std::vector<std::string> Describe_Bolt_Place_Refusals(const END_PLATE* record);
/// Asks whether bolt `number` (from 1) is to be deleted, "Nein" preset; true for yes. The bolt table's delete question
/// (its row's data is not needed).
bool Confirm_Bolt_Delete(int number, const void* data);

/// The modal bolt sheet "Schraube n" for the first clicked bolt: position, fastener, FE spring and preload of a
/// working copy. OK stores the copy, "entfernen" removes the bolt, break changes nothing; afterwards the bolt's
/// click flag is cleared and an open bolt table rebuilt. Nothing when no bolt was clicked.
void Edit_Clicked_Bolt(END_PLATE* record);
