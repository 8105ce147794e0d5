/*
 * Cuts one flag out of a tall picture of stacked flags and draws it on the screen with the ground
 * colour left out. The public calls end in Draw_Row, which turns a row number into a strip of the
 * picture; an annex id serves directly as that row number.
 */
#include "ui/pages/annex/nad_flags.h"

#include "host/screen/pictures.h"
#include "standards/annex/nad_record.h"

namespace {

constexpr const char* Flag_Picture = "NAD\\EuroFlags.bmp";
constexpr int Flag_Width = 26;
constexpr int Flag_Height = 19;
/// Rows above the last flag show the flag of annex values read from old position data.
constexpr int Last_Flag_Row = 19;
constexpr int Fallback_Flag_Row = 17;
constexpr int Flag_Mode = 201;
constexpr int Ground_R = 255, Ground_G = 251, Ground_B = 240;

int Draw_Row(int row, int x1, int y1, int x2, int y2, int mode)
{
    // A negative row draws nothing and answers 0.
    if (row < 0) {
        return 0;
    }
    const int top = Flag_Height * (row > Last_Flag_Row ? Fallback_Flag_Row : row);
    return pxDrawPartialTransparentDIB(Flag_Picture, 0, top, Flag_Width - 1, top + Flag_Height - 1, x1, y1, x2, y2,
                                       mode, -1, Ground_R, Ground_G, Ground_B);
}

} // namespace

int Draw_NAD_Flag_of_Id(int id, int x, int y)
{
    return Draw_Row(id, x, y, x + Flag_Width - 2, y + Flag_Height - 1, Flag_Mode);
}

int Draw_NAD_Flag(int x, int y)
{
    return Draw_NAD_Flag_of_Id(Cur_NAD.Id, x, y);
}

int Draw_NAD_Flag_Row(int x1, int y1, int x2, int y2, int mode, int row)
{
    return Draw_Row(row, x1, y1, x2, y2, mode);
}
