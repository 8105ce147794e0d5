#include "standards/annex/nad_output_tables.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_list.h"

#include <algorithm>
#include <cstdlib>
#include <string>

/// Half a centimetre up after every title block and table.
constexpr float Table_Gap_CM = -0.5f;
constexpr int Relative_Move = 1;
/// Keeps a table on one page where it fits.
constexpr unsigned Table_Flags = 896;
constexpr float Heading_Reserve_CM = 6.0f;
/// Height of a title block with its gaps, and of one table line in the body style, cm.
constexpr float Title_Height_CM = 1.5f;
constexpr float Table_Line_CM = 0.42f;
/// The text height of a page, cm: a table this tall breaks in any case.
constexpr float Page_Text_CM = 24.0f;

namespace {

/// The printed lines of a composed table: its caption, head and rows start with a blank.
long Count_Printed_Lines(const char* text, size_t size)
{
    long lines = 0;
    bool line_start = true;
    for (size_t i = 0; i < size; ++i) {
        lines += line_start && text[i] == ' ' ? 1 : 0;
        line_start = text[i] == '\n';
    }
    return lines;
}

} // namespace

void Write_NAD_Table_Title(std::FILE* file, unsigned standard_code)
{
    // Both texts are copied: each is a static result of its own function.
    const std::string designation = Standard_Designation(standard_code, 0, 0);
    const std::string annex = Current_NAD_Name();
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 1\n %s, NA %s\n0 0 -1 -1\n#END_OF_TEXT\n", designation.c_str(),
                     annex.c_str());
    OLI_setYPositionCM(file, Relative_Move, Table_Gap_CM);
}

void Begin_NAD_Table(std::FILE* file)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Print_OLI_Record(file, " Kapitel      Wert                          Bedeutung\n");
}

void End_NAD_Table(std::FILE* file)
{
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

void Write_NAD_Factor_Row(std::FILE* file, const char* symbol, double value, const char* meaning)
{
    Print_OLI_Record(file, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}

const char* NAD_Gamma_Symbol(const char* subscript)
{
    static char symbol[32];
    std::snprintf(symbol, sizeof(symbol), "└╬\\%.20s╬r", subscript);
    return symbol;
}

void Write_NAD_Parameters_Heading(std::FILE* file)
{
    OLI_setFlags(file, Table_Flags);
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_reserveSpaceCM(file, Heading_Reserve_CM);
    const std::string annex = Current_NAD_Name();
    Print_OLI_Record(file,
                     "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n %s\n0 0 -1 "
                     "-1\n#END_OF_TEXT\n",
                     annex.c_str());
    OLI_setYPositionCM(file, Relative_Move, Table_Gap_CM);
}

void Write_NAD_Titled_Table(std::FILE* file, const std::function<void(std::FILE*)>& title,
                            const std::function<void(std::FILE*)>& table)
{
    char* composed = nullptr;
    size_t size = 0;
    std::FILE* memory = open_memstream(&composed, &size);
    if (memory == nullptr) {
        title(file);
        table(file);
        return;
    }
    table(memory);
    std::fclose(memory);
    const float height = Title_Height_CM + Table_Line_CM * float(Count_Printed_Lines(composed, size));
    if (height < Page_Text_CM) {
        OLI_reserveSpaceCM(file, height);
    }
    title(file);
    std::fwrite(composed, 1, size, file);
    std::free(composed);
}
