/*
 * Converts RGB values into indices of the host's colour table and shows the fill-pattern legend in
 * the host's viewer. Start-up and screen drawing share one lookup: a colour is taken from the
 * source table, or unpacked and lightened, then matched to the nearest host colour. The legend is
 * written to a file that must be closed before its path goes to the viewer.
 */
#include "report/pictures/host_colours.h"

#include "base/base_path.h"
#include "host/screen/colours.h"
#include "host/viewer/quick_view.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_texts.h"

#include <cstdio>

namespace {

constexpr const char* Legend_File_Suffix = ".TMP";
constexpr std::size_t Legend_Path_Capacity = 261; // 260 characters and the terminator

int Host_Index(OLI_RGB colour)
{
    return Nearest_RGB_Color(colour.red, colour.green, colour.blue);
}

OLI_RGB Unpacked(int packed)
{
    OLI_RGB colour;
    Unpack_RGB(packed, &colour.red, &colour.green, &colour.blue);
    return colour;
}

} // namespace

void Init_GUI_Colours()
{
    for (int i = 0; i < GUI_Colour_Source_Count; ++i) {
        const GUI_COLOUR_SOURCE& source = GUI_Colour_Sources[i];
        GUI_Colour_Table.*source.member = source.host_code < 0 ? GetNVOColor(source.host_code) : Host_Index(source.rgb);
    }
}

int Lighten_Colour_to_Host_Index(int packed, double percent)
{
    return Host_Index(Lighten_RGB(Unpacked(packed), percent));
}

int Darken_Colour_to_Host_Index(int packed, double percent)
{
    return Host_Index(Lighten_RGB(Unpacked(packed), -percent));
}

int Show_OLI_Fill_Pattern_Legend()
{
    std::FILE* file = Open_Base_File(Legend_File_Suffix, "w");
    if (file == nullptr) {
        return 0;
    }
    Write_OLI_Fill_Pattern_Legend(file);
    // Buffered output may reach the disk only here, so a failed close means an incomplete legend,
    // which is not shown.
    if (std::fclose(file) != 0) {
        return 0;
    }
    char path[Legend_Path_Capacity];
    if (Build_Base_Path(path, Legend_File_Suffix, sizeof path) == nullptr) {
        return 0;
    }
    return Quick_OLI_View(Get_Base_Path(), path);
}
