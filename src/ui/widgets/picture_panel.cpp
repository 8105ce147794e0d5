/*
 * Draws a pale rectangle for the panel, puts the named bitmap or its replacement drawing over it,
 * and writes the name last so that the picture cannot cover it.
 */
#include "ui/widgets/picture_panel.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/pictures.h"
#include "host/screen/screen.h"

#include <cstring>
#include <string>

void Draw_Picture_Panel(const char* name, int x, int y)
{
    // A null name becomes an empty string, because building the paths below from a null pointer
    // would be undefined.
    const std::string picture = name ? name : "";
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    const std::string bitmap = std::string(Picture_Panel_Folder) + "\\" + picture + ".BMP";
    if (!Find_Picture_File(bitmap).empty()) {
        pxDrawPartialTransparentDIB(bitmap.c_str(), 0, 0, -1, -1, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1,
                                    -1);
    } else {
        // x and y take effect only in this branch; the bitmap has its place fixed by the panel's
        // own coordinates.
        Draw_RPC_File((picture + ".RPC").c_str(), x, y);
    }
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, picture.c_str(), static_cast<int>(picture.size()));
}
