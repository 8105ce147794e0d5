/*
 * Prints the masonry and aluminium partial factors of the annex as list tables. Both print
 * functions fetch their block, return without output when the block or the file is null, choose
 * the row groups and then write the headings and one table between Begin_NAD_Table and
 * End_NAD_Table. The groups follow the rule switches when these are set explicitly, and otherwise
 * built-in defaults. The masonry choice is handed back through two references, whereas the
 * aluminium choice lives in a global that is refreshed before each table is written.
 */
#include "standards/annex/nad_ec6_ec9_output.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_output_tables.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_record.h"

#include <string>

NAD_EC9_OUTPUT_GROUPS NAD_EC9_Output_Groups;

namespace {

constexpr int Eurocode_6 = 6;
constexpr int Eurocode_9 = 9;
constexpr unsigned Code_EN_1996_1_1 = 22;
constexpr unsigned Code_EN_1999_1_1 = 29;
/// The programs that show the accidental and seismic masonry rows.
constexpr int Masonry_Programs[] = {100, 94};
constexpr unsigned Table_Flags = 896;
constexpr float Heading_Reserve_CM = 6.0f;
constexpr float Table_Gap_CM = -0.5f;

} // namespace

// Assigns both results on every path, so the caller's starting values do not matter. Without
// explicit switches the main rows are always shown and the other rows depend on the running
// program.
void Select_NAD_EC6_Output_Groups(bool& main_rows, bool& accidental_rows)
{
    if (NAD_Groups_Explicit() != 0) {
        main_rows = NAD_Rule_Shown(Eurocode_6, 0) != 0;
        accidental_rows = NAD_Rule_Shown(Eurocode_6, 1) != 0;
        return;
    }
    const int application = Program_NAD_Group();
    main_rows = true;
    accidental_rows = false;
    // A program group of 94 turns the accidental and seismic rows on; one that is not in the list,
    // such as 50, leaves them off. A further program only needs an entry in Masonry_Programs.
    for (int program : Masonry_Programs) {
        accidental_rows = accidental_rows || application == program;
    }
}

void Select_NAD_EC9_Output_Groups()
{
    NAD_EC9_OUTPUT_GROUPS& groups = NAD_EC9_Output_Groups;
    if (NAD_Groups_Explicit() != 0) {
        groups.Sections = NAD_Rule_Shown(Eurocode_9, 0) != 0;
        groups.Gamma_M2 = NAD_Rule_Shown(Eurocode_9, 1) != 0;
        groups.Joints = NAD_Rule_Shown(Eurocode_9, 2) != 0;
    } else {
        // Assigned by position in the order of the struct's fields; all three groups are shown.
        groups = {true, true, true};
    }
}

// Prints the annex title, the designation of the standard and the factor table, in that order.
// Each heading is a table of its own, and the negative gap after it draws the next one closer.
void Print_NAD_EC6_Parameters(std::FILE* file)
{
    const NAD_EC6* block = Get_NAD_EC6();
    if (file == nullptr || block == nullptr) {
        return;
    }
    bool main_rows = false;
    bool accidental_rows = false;
    Select_NAD_EC6_Output_Groups(main_rows, accidental_rows);
    OLI_setFlags(file, Table_Flags);
    OLI_reserveSpaceCM(file, Heading_Reserve_CM);
    const std::string annex = Current_NAD_Name();
    Print_OLI_Record(file,
                     "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n %s\n0 0 -1 "
                     "-1\n#END_OF_TEXT\n",
                     annex.c_str());
    OLI_setYPositionCM(file, 1, Table_Gap_CM);
    const std::string designation = Standard_Designation(Code_EN_1996_1_1, 0, 0);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", designation.c_str());
    OLI_setYPositionCM(file, 1, Table_Gap_CM);
    OLI_setMarginsCM(file, 1, 0, 0);
    Begin_NAD_Table(file);
    if (main_rows) {
        Print_OLI_Record(file, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
        Print_OLI_Record(file,
                         "                                            im Grenzzustand der Tragfähigkeit für die\n");
        // The width 5 with left alignment pads 1.5 to "1.50 ", which keeps the text behind the
        // value at the same position up to 99.99.
        Print_OLI_Record(file,
                         "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende "
                         "Bemessungssituation\n",
                         block->Gamma_M_Persistent);
        // Nested in the main rows, so an explicit switch for the accidental rows has no effect
        // while the main rows are off.
        if (accidental_rows) {
            Print_OLI_Record(
                file, "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n",
                block->Gamma_M_Accidental);
            Print_OLI_Record(file,
                             "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                             block->Gamma_M_Earthquake);
        }
        Print_OLI_Record(
            file, " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n",
            block->Gamma_M_Serviceability);
    }
    // Stands outside the row condition, because the table was begun unconditionally and has to be
    // closed even without rows.
    End_NAD_Table(file);
}

// Unlike the masonry output this prints only the designation, without title or annex name.
void Print_NAD_EC9_Parameters(std::FILE* file)
{
    const NAD_EC9* block = Get_NAD_EC9();
    if (file == nullptr || block == nullptr) {
        return;
    }
    Select_NAD_EC9_Output_Groups();
    const NAD_EC9_OUTPUT_GROUPS& groups = NAD_EC9_Output_Groups;
    OLI_setFlags(file, Table_Flags);
    OLI_reserveSpaceCM(file, Heading_Reserve_CM);
    const std::string designation = Standard_Designation(Code_EN_1999_1_1, 0, 0);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", designation.c_str());
    OLI_setYPositionCM(file, 1, Table_Gap_CM);
    Begin_NAD_Table(file);
    if (groups.Sections) {
        Print_OLI_Record(file, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M0"), block->Gamma_M0, "Querschnittsversagen");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M1"), block->Gamma_M1, "Stabilitätsversagen");
        // The M2 row belongs under the section heading printed above, so it needs both groups.
        if (groups.Gamma_M2) {
            Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M2"), block->Gamma_M2, "Bruchversagen infolge Zug");
        }
    }
    // Belongs to no group: the yield constant is printed in every case, even with all three groups
    // off.
    Print_OLI_Record(file, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // "%-7.7s" both pads and cuts the symbol to seven characters, so "C" gets six blanks and the
    // equals sign keeps its place.
    Print_OLI_Record(file, "              %-7.7s = %-5.2lf               %-40s\n", "C", block->Yield_Constant,
                     "Konstante, ANMERKUNG 2");
    // The joint factors also depend on the section group; with Sections off, the Joints switch
    // alone prints nothing.
    if (groups.Sections && groups.Joints) {
        Print_OLI_Record(file, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("Mp"), block->Gamma_Mp, "Bolzenverbindungen");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("Mw"), block->Gamma_Mw, "Schweißverbindungen");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("Ms,ser"), block->Gamma_Ms_ser,
                             "Gleitwiderstand im GZ d. Gebrauchst.");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("Ms,ult"), block->Gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("Ma"), block->Gamma_Ma, "Geklebte Verbindungen");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("Mp,ser"), block->Gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    Print_OLI_Record(file, "\n");
    End_NAD_Table(file);
}
