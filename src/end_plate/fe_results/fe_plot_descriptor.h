#pragma once
// Description of one FE result picture of the end plate: its captions, the combinations it shows, the value range
// of its colour classes and its box on the page.

#include "report/pictures/picture_frame.h"

/// Caption lines 1 to 3 stand above the picture (captions.Above), 4 to 6 below (captions.Below).
inline constexpr int FE_Plot_Caption_Lines = 6;

struct FE_PLOT_DESCRIPTOR
{
    OLI_PICTURE_CAPTIONS captions = {};
    int quantity = 19; ///< quantity of a contour block
    int spare = 0;
    /// 0 or more: that combination; -n: at each node the maximum over combinations 0 to n-1.
    int combination = -1;
    /// Value range of the colour classes; a lower bound of 1e20 or more and an upper bound of -1e20 or less are
    /// taken from the data.
    double lower = 1e100; ///< FE_Plot_Unset_Bound
    double upper = -1e100;
    double width = 5.0; ///< picture box, cm; the picture adjusts one side to the plate's proportions
    double height = 5.0;
    int marker_flags = 0; ///< contour block only: FE_MARKER bits
    /// Further lines to draw, from (x1[i], y1[i]) to (x2[i], y2[i]) in cm; the arrays are not owned.
    int extra_line_count = 0;
    const double* x1 = nullptr;
    const double* y1 = nullptr;
    const double* x2 = nullptr;
    const double* y2 = nullptr;
    int getter_selector = -1; ///< contour block only: grade selector of the plate-strip check
    double getter_parameter = -1.0;
};

/// Marker bits of a contour block.
enum FE_MARKER : int
{
    FE_Marker_Element_Edges = 0x1,
    FE_Marker_Anchors = 0x2,
    FE_Marker_Load_Nodes = 0x4,
};

/// Bound beyond which a descriptor's range counts as "from the data", and the unset bound of a new descriptor.
inline constexpr double FE_Plot_Bound_from_Data = 1e20;
inline constexpr double FE_Plot_Unset_Bound = 1e100;

/// The combinations of a descriptor: its index alone, or 0 to n-1 for -n.
struct FE_PLOT_SPAN
{
    int first = 0;
    int count = 0;
};
FE_PLOT_SPAN Get_FE_Plot_Span(const FE_PLOT_DESCRIPTOR& descriptor);

/// The initial values above; answers the descriptor.
FE_PLOT_DESCRIPTOR* Init_FE_Plot_Descriptor(FE_PLOT_DESCRIPTOR* descriptor);

/// Caption line 1 to 6 (null for another number) and the test whether any of lines first to first + 2 is set.
char* FE_Plot_Caption(FE_PLOT_DESCRIPTOR& descriptor, int line);
const char* FE_Plot_Caption(const FE_PLOT_DESCRIPTOR& descriptor, int line);
bool Has_FE_Plot_Captions(const FE_PLOT_DESCRIPTOR& descriptor, int first);
/// Empties all six lines.
void Clear_FE_Plot_Captions(FE_PLOT_DESCRIPTOR& descriptor);
/// Writes a caption row block of lines first to first + 2 (1 above, 4 below): "#SHOWTABLE", the three presence
/// flags, each set line and the closing lines. Nothing when none of them is set.
void Write_FE_Plot_Caption_Block(std::FILE* file, const FE_PLOT_DESCRIPTOR& descriptor, int first);
