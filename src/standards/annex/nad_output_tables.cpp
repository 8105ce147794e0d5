#include "standards/annex/nad_output_tables.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_list.h"

#include <string>

/// Half a centimetre up after every title block and table.
constexpr float Table_Gap_CM = -0.5f;
constexpr int Relative_Move = 1;
/// Keeps a table on one page where it fits.
constexpr unsigned Table_Flags = 896;
constexpr float Heading_Reserve_CM = 6.0f;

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
