#pragma once
// Collected tables: cells gathered first and written later as a plain list, as two or three tab columns, or inside
// a drawn frame. Eleven tables (0 to 10) of at most 100 cells of 299 characters.

#include <cstdio>

inline constexpr int OLI_COLLECTED_TABLES = 11;
inline constexpr int OLI_COLLECTED_SLOTS = 100;

/// Kinds of a collected table.
enum OLI_COLLECTION_KIND : int
{
    OLI_COLLECTION_LIST = 1,
    OLI_COLLECTION_TWO_COLUMNS = 2,
    OLI_COLLECTION_THREE_COLUMNS = 3,
};

/// Line forms of a plain list.
enum OLI_COLLECTION_LINE_FORM : int
{
    OLI_COLLECTED_PLAIN = 0,
    OLI_COLLECTED_BULLETS = 1,  // a raised o before each line
    OLI_COLLECTED_NUMBERED = 2, // the slot index before each line
    OLI_COLLECTED_ALERTS = 3,   // ">>> line !"
    OLI_COLLECTED_SINGLE_LINES = 4,
};

/// Empties table t, sets its kind and the shared tab positions, and starts collecting.
void Begin_OLI_Table_Collection(int t);
void Begin_OLI_Table_Collection_2(int t, double p1, double p2);
void Begin_OLI_Table_Collection_3(int t, double p1, double p2, double p3);
int Is_OLI_Table_Collecting(int t);
/// Adds a cell to a collecting table with a free slot; a blank cell only takes its slot. A cell beginning with
/// "+" continues the one before it in the list forms.
void Collect_OLI_Table_Cell(int t, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// The text of slot i, "?????" for a table that does not collect.
const char* Get_OLI_Collected_Cell(int t, int i);
int Get_OLI_Collected_Count(int t);
/// Forgets the last n counted cells.
void Drop_OLI_Collected_Cells(int t, int n);
/// The printed width of the table in characters.
int Get_OLI_Collected_Width(int t);

/// Writes the slots and ends the collection.
void Write_OLI_Table_Cells(int t, int line_form, std::FILE* file);
/// The cells inside a frame of the width in cm (negative: the table's width in characters).
void Write_OLI_Collected_Box(std::FILE* file, int t, int line_form, double width);
void Write_OLI_Collected_Table(std::FILE* file, int t, double width);
void Write_OLI_Collected_Lines(std::FILE* file, int t, double width);
