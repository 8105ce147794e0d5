/*
 * Frames the sections of a check in the output list and words their result lines. Opening and
 * closing a section move the shared OLI_Heading_Level, so they must come in pairs with the same
 * list; without a list neither touches it.
 */
#include "end_plate/checks/check_sections.h"

#include "base/rounding.h"
#include "host/print/list_directives.h"
#include "report/print_options/accepted_excess.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>

void Open_Check_Section(std::FILE* list, const char* title)
{
    if (list == nullptr) {
        return;
    }
    constexpr float reserved_cm = 3.0f;
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, reserved_cm);
    Write_OLI_Heading(list, OLI_Heading_Level, "%s", title);
    if (OLI_Heading_Level > 0) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    // Raised only after the title is out, so headings written inside the section sit one level
    // below it.
    ++OLI_Heading_Level;
}

void Close_Check_Section(std::FILE* list)
{
    if (list != nullptr) {
        --OLI_Heading_Level;
    }
}

void Write_Utilisation_Tail(std::FILE* list, double U)
{
    if (U < 0.0) {
        Write_OLI_Text(list, " = %s  %s\n", Utilisation_Text(U).c_str(), Get_Not_Ok_Mark());
        return;
    }
    Write_OLI_Text(list, " = %.3lf  %s\n", U, Utilisation_Comparison(U).c_str());
}

std::string Utilisation_Text(double U)
{
    if (U < 0.0) {
        return "nicht möglich";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3lf", U);
    return text;
}

const char* Result_Line_Mark(int detail)
{
    return detail >= 1 ? "╬H" : "";
}

void Write_Check_Error_Line(std::FILE* list, const char* text, int detail)
{
    // The spacing call below takes no list, so the early return also keeps it from running without
    // one.
    if (list == nullptr) {
        return;
    }
    Write_OLI_Text(list, "%s╬H%s%s%s\n", OLI_Line_Prefix, Get_Red_Colour_Markup(), text, Get_Colour_Reset_Markup());
    if (detail >= 1) {
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
}
