#pragma once
// Topology of the current section as a plane graph: at every node the lines in ascending order of their leaving
// direction, the faces found by walking around them with the face on the left (cells of a hollow section are
// walked counter-clockwise, the outer boundary clockwise), which line sides border a cell and which lie on an
// outline, the connected parts, and the Euler check n_nodes + n_cells - n_lines = n_parts. Also the walker over
// the cells of a part of the result tree. Diagnostics go to Print_VIRE_Message and never stop the analysis.

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/thin_walled_section.h"

/// Walk bits of a side word beside VIRE_SIDE_FLAG: which side the walk runs on and its turning sense.
enum VIRE_SIDE_WALK_FLAG : int
{
    Side_Walk_Left = 0x1,  ///< the walk runs along the line from its start to its end
    Side_Walk_Right = 0x2, ///< from its end to its start
    Side_Sense_Right = 0x4,
    Side_Sense_Left = 0x8,
    Side_Walk_Mask = 0xF,
};

/// Start flags of a face walk on the left and on the right side of its face line.
constexpr int Face_Start_Left = Side_Walk_Left | Side_Sense_Left | Side_Code_Left;     // 0x29
constexpr int Face_Start_Right = Side_Walk_Right | Side_Sense_Right | Side_Code_Right; // 0x16

/// Builds the winged-edge fields of all lines; returns the number of parts.
int _Winged_Edge_Structure(); // NOLINT(bugprone-reserved-identifier): the name the family's modules use
/// Walks one face from the start line with the start flags (Face_Start_Left or Face_Start_Right) and marks
/// its start side as a cell (positive enclosed area, some lines bordering it on one side only) or an outline.
void _Winged_Edge_Outline(VIRE_LINE* start, int start_flags); // NOLINT(bugprone-reserved-identifier): as above
/// Order of two lines by their direction leaving the node set for the sort: -1, 0, 1.
int Compare_Line_Directions_at_Node(const VIRE_LINE* a, const VIRE_LINE* b);

/// True when the side word marks a cell and the side has a face line.
inline bool Is_Cell_Side(int side_flags, const VIRE_LINE* face)
{
    return (side_flags & Side_Cell) != 0 && face != nullptr;
}

/// Callbacks of the cell walk of a part; any may be null, a result of 0 stops the walk with 0.
struct VIRE_CELL_WALKER
{
    int (*pre_cell)(VIRE_LINE* face, int side_flags, void* user);
    int (*per_line)(VIRE_LINE* line, VIRE_LINE* face, int side_flags, void* user);
    int (*post_cell)(VIRE_LINE* face, int side_flags, void* user);
    void* user_cell; ///< for pre_cell and post_cell
    void* user_line; ///< for per_line
};

/// Visits every cell of a part once (at its face line). 0 for a null or non-group part or a stopped walk.
int Walk_Part_Cells(VIRE_RESULT_ITEM* part, const VIRE_CELL_WALKER* walker);
/// One cell: pre_cell, per_line for every line side of the part that borders it, post_cell.
int Walk_Cell_Lines(VIRE_RESULT_ITEM** children, int count, VIRE_LINE* face, int side_flags,
                    const VIRE_CELL_WALKER* walker);

/// Search record of Find_Part_Face_Code.
struct VIRE_FACE_CODE_SEARCH
{
    const VIRE_LINE* line; ///< the wanted line
    int code;              ///< running code
    int sign;              ///< -1 when the line is walked from its end to its start, else +1
};

/// per_entry callback numbering the wanted line among the side entries of a part; 0 once it is found.
int Find_Part_Face_Code(VIRE_SIDE_ENTRY* entry, void* search);
