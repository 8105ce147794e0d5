/*
 * Reads and writes the parts of a picture descriptor that need a rule: which combinations it spans
 * and which of its numbered caption lines are set. All caption access goes through Caption_Line,
 * so the split into lines above and below the picture is settled in one place.
 */
#include "end_plate/fe_results/fe_plot_descriptor.h"

#include "report/text/paragraph_writer.h"

namespace {

const char* Caption_Line(const FE_PLOT_DESCRIPTOR& d, int line)
{
    if (line >= 1 && line <= OLI_Caption_Rows)
        return d.captions.Above[line - 1];
    if (line > OLI_Caption_Rows && line <= FE_Plot_Caption_Lines)
        return d.captions.Below[line - 1 - OLI_Caption_Rows];
    return nullptr;
}

bool Is_Set(const char* line)
{
    return line != nullptr && line[0] != '\0';
}

} // namespace

FE_PLOT_DESCRIPTOR* Init_FE_Plot_Descriptor(FE_PLOT_DESCRIPTOR* descriptor)
{
    if (descriptor != nullptr)
        *descriptor = FE_PLOT_DESCRIPTOR{};
    return descriptor;
}

FE_PLOT_SPAN Get_FE_Plot_Span(const FE_PLOT_DESCRIPTOR& descriptor)
{
    if (descriptor.combination >= 0)
        return {descriptor.combination, 1};
    // -3 gives combinations 0 to 2; the initial -1 gives combination 0 alone.
    return {0, -descriptor.combination};
}

char* FE_Plot_Caption(FE_PLOT_DESCRIPTOR& descriptor, int line)
{
    // Dropping const is allowed because the descriptor passed in is itself not const.
    return const_cast<char*>(Caption_Line(descriptor, line));
}

const char* FE_Plot_Caption(const FE_PLOT_DESCRIPTOR& descriptor, int line)
{
    return Caption_Line(descriptor, line);
}

bool Has_FE_Plot_Captions(const FE_PLOT_DESCRIPTOR& descriptor, int first)
{
    for (int line = first; line < first + OLI_Caption_Rows; ++line) {
        if (Is_Set(Caption_Line(descriptor, line)))
            return true;
    }
    return false;
}

void Clear_FE_Plot_Captions(FE_PLOT_DESCRIPTOR& descriptor)
{
    descriptor.captions = {};
}

void Write_FE_Plot_Caption_Block(std::FILE* file, const FE_PLOT_DESCRIPTOR& descriptor, int first)
{
    if (!Has_FE_Plot_Captions(descriptor, first))
        return;
    Print_OLI_Record(file, "#SHOWTABLE\n");
    // A flag is written for unset lines too, as only the set ones follow as text.
    for (int line = first; line < first + OLI_Caption_Rows; ++line)
        Print_OLI_Record(file, line == first ? "%d" : " %d", Is_Set(Caption_Line(descriptor, line)) ? 1 : 0);
    Print_OLI_Record(file, "\n");
    for (int line = first; line < first + OLI_Caption_Rows; ++line) {
        if (Is_Set(Caption_Line(descriptor, line)))
            Print_OLI_Record(file, " %s\n", Caption_Line(descriptor, line));
    }
    Print_OLI_Record(file, "0 0 -1 -1\n#END_OF_TEXT\n");
}
