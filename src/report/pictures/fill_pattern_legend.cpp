// The legend of the 65 fill patterns of pictures, as a page of the output list.

#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/text/line_forms.h"

#include <string>

namespace {

/// Cells of 2.5 by 2 model units, six to a row, in a picture window of 15 by 26 at scale 1.
constexpr double Cell_Width = 2.5;
constexpr double Cell_Height = 2.0;
constexpr int Cells_per_Row = 6;
constexpr double Legend_Width = 15.0;
constexpr double Legend_Height = 26.0;

void Draw_Pattern_Cell(int pattern, double x, double y)
{
    Set_OLI_Fill_Pattern(pattern);
    Fill_OLI_Rectangle(x, y, x + Cell_Width, y + Cell_Height);
    Draw_OLI_Line(x, y, x + Cell_Width, y);
    Draw_OLI_Line(x + Cell_Width, y, x + Cell_Width, y + Cell_Height);
    Draw_OLI_Line(x + Cell_Width, y + Cell_Height, x, y + Cell_Height);
    Draw_OLI_Line(x, y + Cell_Height, x, y);
    // A white box in the middle carries the pattern's number.
    Set_OLI_Fill_Pattern(OLI_Fill_Pattern_Plain);
    Fill_OLI_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
    Draw_OLI_Text_Centred(x + 1.25, y + 1, std::to_string(pattern).c_str());
}

} // namespace

void Write_OLI_Fill_Pattern_Legend(FILE* stream)
{
    Write_OLI_Formula_Line(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Begin_OLI_Picture(stream, 0, Legend_Height, Legend_Width, 0, 1, 1, 0, nullptr);
    for (int pattern = 0; pattern <= OLI_Fill_Pattern_Last; ++pattern) {
        const double x = (pattern % Cells_per_Row) * Cell_Width;
        const int row = pattern / Cells_per_Row;
        const double y = row * Cell_Height;
        Draw_Pattern_Cell(pattern, x, y);
    }
    Write_OLI_Picture_Record(" -1\n");
}
