#pragma once
// Two elements of connection sketches in output-list pictures: bolts in eight kinds, and a hatched band along one
// side of an edge. Lengths in model units (millimetres in the connection sketches). Both write into the current
// picture and, through its primitives, the current plot file.

/// Kinds of Draw_OLI_Bolt_Symbol.
enum OLI_BOLT_KIND : int
{
    OLI_BOLT_HEAD_SIDE = 0,        ///< side view, head and washer left of x
    OLI_BOLT_NUT_SIDE = 1,         ///< side view, washer, nut and the bolt end right of x
    OLI_BOLT_HEXAGON = 2,          ///< the hexagon seen from above, with a centre cross
    OLI_BOLT_HEXAGON_INNER = 3,    ///< the same with an inner hexagon
    OLI_BOLT_LINE_FLAGGED = 4,     ///< schematic side view of length L, with a flag stroke
    OLI_BOLT_LINE = 5,             ///< the same without the flag
    OLI_BOLT_END_VIEW_FLAGGED = 6, ///< schematic end view, with a flag stroke
    OLI_BOLT_END_VIEW = 7,         ///< the same without the flag
};

/// One bolt of diameter d at (x, y); L is the length of kinds 4 and 5. The first argument is not used. Other kinds
/// write only the saved graphic state and its size record.
void Draw_OLI_Bolt_Symbol(int unused, int kind, double d, double x, double y, double L);

/// A band of width w beside the edge (x1, y1)-(x2, y2) on side 0 to 3, hatched in the picture; the plot file gets
/// the hatch strokes as lines and no area.
void Draw_OLI_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side);
