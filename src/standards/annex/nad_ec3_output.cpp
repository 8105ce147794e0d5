/*
 * Prints the EN 1993 values of the active annex as German tables in the output list, one table per
 * part of the standard. Each table function fetches the block through Get_NAD_EC3, returns without
 * output if the file or block is null, and then has Select_NAD_EC3_Output_Groups refill the global
 * NAD_EC3_Output_Groups. The row printers read that global through On and Clause instead of taking
 * parameters, so they depend on the selection having run first. The groups come from explicit
 * definitions if there are any, otherwise from a fixed table by application number.
 */
#include "standards/annex/nad_ec3_output.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_output_tables.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_record.h"

#include <initializer_list>

NAD_EC3_OUTPUT_GROUPS NAD_EC3_Output_Groups;

namespace {

constexpr int Eurocode_3 = 3;
/// Standard codes of the designations (nad_designations.h).
constexpr unsigned Code_EN_1993_1_1 = 12;
constexpr unsigned Code_EN_1993_1_8 = 13;
constexpr unsigned Code_EN_1993_1_5 = 24;
constexpr unsigned Code_EN_1993_1_9 = 26;
constexpr unsigned Code_EN_1993_6 = 27;
constexpr unsigned Code_EN_1993_1_2 = 31;

/// The groups of programs whose definitions give their groups as a number.
struct PROGRAM_GROUPS
{
    int Application;
    std::initializer_list<int> Groups;
};
// Used only without explicit group definitions. The inner numbers are NAD_EC3_GROUP values that
// index On unchecked, so they must stay below EC3_GROUP_COUNT and follow any renumbering of the
// enum. Application 150 with {0, 1, 2, 3} gets the partial factors, the γM2 rows, the joint
// wording and the EN 1993-1-8 table, but no accidental rows.
const PROGRAM_GROUPS Program_Groups[] = {
    {34, {0, 4}},     {242, {0, 4}},    {150, {0, 1, 2, 3}}, {151, {0, 1, 4, 5}},
    {152, {0, 1, 2}}, {153, {0, 1, 2}}, {154, {0, 1, 2, 6}},
};

bool On(NAD_EC3_GROUP group)
{
    return NAD_EC3_Output_Groups.On[group];
}

/// A clause number by the numbering in force.
const char* Clause(const char* older, const char* newer)
{
    // Both forms of a clause must have the same width, because callers print them without a line
    // end and the next record continues the line: " 5.3.2(3)b)" and " 7.3.3     " each take 11
    // characters.
    return NAD_EC3_Output_Groups.Newer_Numbering ? newer : older;
}

// The stored values are L/e0 and are printed as denominators without decimals: 250 appears as
// 1/250. The curve names are indexed by BUCKLING_CURVE like both arrays, so their order must
// follow the enum.
void Print_Imperfections(std::FILE* file, const NAD_EC3_1& part)
{
    static constexpr const char* curves[BUCKLING_CURVE_COUNT] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                                                 "Knicklinie c", "Knicklinie d"};
    Print_OLI_Record(file, "%s", Clause(" 5.3.2(3)b)", " 7.3.3     "));
    Print_OLI_Record(file, "   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n");
    for (int curve = 0; curve < BUCKLING_CURVE_COUNT; ++curve) {
        Print_OLI_Record(file, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n",
                         part.Imperfection_Elastic[curve], part.Imperfection_Plastic[curve], curves[curve]);
    }
}

// The rows nest: γM2 needs its own group, and the bolt, weld and bearing lines need the joint
// wording as well. Groups 0 and 4 alone give γM0 and γM1 twice, once per design situation, and no
// γM2.
void Print_Partial_Factors(std::FILE* file, const NAD_EC3_1& part)
{
    Print_OLI_Record(file, "%s", Clause(" 6.1(1)", " 8.1(1)"));
    Print_OLI_Record(file, On(EC3_GROUP_JOINT_WORDING)
                               ? "                                     Teilsicherheitsbeiwerte für Baustahl\n"
                               : "       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M0"), part.Gamma_M0, "Querschnittsversagen");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M1"), part.Gamma_M1, "Stabilitätsversagen");
    if (On(EC3_GROUP_GAMMA_M2)) {
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M2"), part.Gamma_M2, "Bruchversagen infolge Zug");
        if (On(EC3_GROUP_JOINT_WORDING)) {
            Print_OLI_Record(file,
                             "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
            Print_OLI_Record(file,
                             "                                            Schweißnähten, Blechen auf Lochleibung\n");
        }
    }
    if (On(EC3_GROUP_ACCIDENTAL)) {
        Print_OLI_Record(file, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M0"), part.Gamma_M0_Accidental, "Querschnittsversagen");
        Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M1"), part.Gamma_M1_Accidental, "Stabilitätsversagen");
        if (On(EC3_GROUP_GAMMA_M2)) {
            Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M2"), part.Gamma_M2_Accidental, "Bruchversagen infolge Zug");
        }
    }
}

void Print_Lateral_Torsional_Buckling(std::FILE* file, const NAD_EC3_1& part)
{
    // Under the newer numbering only the plateau length is printed; the switch for f, β, the given
    // f and kc get no row.
    if (NAD_EC3_Output_Groups.Newer_Numbering) {
        Print_OLI_Record(
            file, " 8.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Biegedrillknicken, bezogener Schlankheitsgrad\n",
            part.Lambda_LT_0);
        return;
    }
    Print_OLI_Record(file, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    Print_OLI_Record(file, part.Apply_F_to_Chi_LT != 0
                               ? "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"
                               : "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
    Print_OLI_Record(file, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                     part.Lambda_LT_0);
    Print_OLI_Record(file, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", part.Beta_LT);
    // The first matching source wins: a given f hides both kc settings, and Kc is printed only if
    // both switches are 0. With F_Given and Kc_from_Table both 1, only the row for f appears.
    if (part.F_Given != 0) {
        Print_OLI_Record(file,
                         " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                         part.F);
    } else if (part.Kc_from_Table != 0) {
        Print_OLI_Record(
            file, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n");
    } else {
        Print_OLI_Record(
            file, " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n",
            part.Kc);
    }
}

// Opens and closes a table of its own under another standard's title, so the caller must have
// ended the preceding table.
void Print_Fire(std::FILE* file, const NAD_EC3_1& part)
{
    Write_NAD_Table_Title(file, Code_EN_1993_1_2);
    Begin_NAD_Table(file);
    Print_OLI_Record(file, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M,fi"), part.Gamma_M_fi, "mechanisches Versagen");
    End_NAD_Table(file);
}

} // namespace

// Clears the group flags first, so none carries over from the table before. Explicit definitions
// replace Program_Groups as a whole; the two are never merged.
int Select_NAD_EC3_Output_Groups()
{
    NAD_EC3_OUTPUT_GROUPS& groups = NAD_EC3_Output_Groups;
    for (bool& on : groups.On) {
        on = false;
    }
    if (NAD_Groups_Explicit() != 0) {
        for (int i = 0; i < EC3_GROUP_COUNT; ++i) {
            // The group number doubles as the rule number of the lookup, so changing an enum value
            // changes which definition controls the group.
            groups.On[i] = NAD_Rule_Shown(Eurocode_3, i) != 0;
        }
    } else {
        // An application missing from the list leaves all groups off. Print_NAD_EC3_1_Parameters
        // then writes its title and a table without rows, and the other four tables are skipped.
        const int application = Program_NAD_Group();
        for (const PROGRAM_GROUPS& program : Program_Groups) {
            if (program.Application == application) {
                for (int group : program.Groups) {
                    groups.On[group] = true;
                }
            }
        }
    }
    const int version = Get_NAD_Version_Env(Eurocode_3);
    // Any version other than 0 and 1 leaves the numbering as the previous selection set it, or at
    // its initial false; unlike the groups, this flag is not cleared above.
    if (version == 0) {
        groups.Newer_Numbering = false;
    } else if (version == 1) {
        groups.Newer_Numbering = true;
    }
    return version;
}

void Print_NAD_EC3_1_Parameters(std::FILE* file)
{
    const NAD_EC3* block = Get_NAD_EC3();
    if (file == nullptr || block == nullptr) {
        return;
    }
    Select_NAD_EC3_Output_Groups();
    Write_NAD_Table_Title(file, Code_EN_1993_1_1);
    Begin_NAD_Table(file);
    if (On(EC3_GROUP_IMPERFECTIONS)) {
        Print_Imperfections(file, block->Part_1);
    }
    if (On(EC3_GROUP_PARTIAL_FACTORS)) {
        Print_Partial_Factors(file, block->Part_1);
    }
    if (On(EC3_GROUP_LTB)) {
        Print_Lateral_Torsional_Buckling(file, block->Part_1);
    }
    End_NAD_Table(file);
    if (On(EC3_GROUP_FIRE)) {
        Print_Fire(file, block->Part_1);
    }
}

void Print_NAD_EC3_8_Parameters(std::FILE* file)
{
    const NAD_EC3* block = Get_NAD_EC3();
    if (file == nullptr || block == nullptr) {
        return;
    }
    Select_NAD_EC3_Output_Groups();
    // Both groups are needed. In Program_Groups only application 150 has 0 and 3 together; 152
    // with {0, 1, 2} gets no joint table.
    if (!On(EC3_GROUP_PARTIAL_FACTORS) || !On(EC3_GROUP_JOINTS)) {
        return;
    }
    const NAD_EC3_8& part = block->Part_8;
    Write_NAD_Table_Title(file, Code_EN_1993_1_8);
    Begin_NAD_Table(file);
    Print_OLI_Record(file, "%s", Clause(" 2.2(2)", " 4.3.2 "));
    Print_OLI_Record(file, "                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M3"), part.Gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M3,ser"), part.Gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M4"), part.Gamma_M4, "Injektionsschrauben");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M6,ser"), part.Gamma_M6_ser, "Bolzen (GZG)");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M7"), part.Gamma_M7, "Vorspannung hochfester Schrauben");
    Write_NAD_Factor_Row(file, NAD_Gamma_Symbol("M5"), part.Gamma_M5, "Hohlprofile in Fachwerken");
    End_NAD_Table(file);
}

void Print_NAD_EC3_5_Parameters(std::FILE* file)
{
    const NAD_EC3* block = Get_NAD_EC3();
    if (file == nullptr || block == nullptr) {
        return;
    }
    Select_NAD_EC3_Output_Groups();
    if (!On(EC3_GROUP_PLATES)) {
        return;
    }
    Write_NAD_Table_Title(file, Code_EN_1993_1_5);
    Begin_NAD_Table(file);
    Print_OLI_Record(file, "%s", Clause(" 3.1(1)", " 5.1(1)"));
    Print_OLI_Record(file, "       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                     block->Part_8.Shear_Lag_Note);
    Print_OLI_Record(file, "%s", Clause(" 5.1(2)", " 7.1(2)"));
    Print_OLI_Record(file, "       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                     block->Part_8.Eta);
    End_NAD_Table(file);
}

void Print_NAD_EC3_9_Parameters(std::FILE* file)
{
    const NAD_EC3* block = Get_NAD_EC3();
    if (file == nullptr || block == nullptr) {
        return;
    }
    Select_NAD_EC3_Output_Groups();
    // No entry of Program_Groups turns this group on, nor those for cranes, fire and
    // imperfections, so their output needs explicit definitions.
    if (!On(EC3_GROUP_FATIGUE)) {
        return;
    }
    const NAD_EC3_8& part = block->Part_8;
    Write_NAD_Table_Title(file, Code_EN_1993_1_9);
    Begin_NAD_Table(file);
    Print_OLI_Record(file, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    Print_OLI_Record(file, "              niedrig        hoch           \n");
    // Each row pairs low and high consequence for one concept, whereas the struct and the text
    // form hold both concepts for low consequence first.
    Print_OLI_Record(file, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
                     part.Gamma_Mf_Tolerant_Low, part.Gamma_Mf_Tolerant_High);
    Print_OLI_Record(file, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n",
                     part.Gamma_Mf_Safe_Life_Low, part.Gamma_Mf_Safe_Life_High);
    End_NAD_Table(file);
}

void Print_NAD_EC3_6_Parameters(std::FILE* file)
{
    const NAD_EC3* block = Get_NAD_EC3();
    if (file == nullptr || block == nullptr) {
        return;
    }
    Select_NAD_EC3_Output_Groups();
    if (!On(EC3_GROUP_CRANES)) {
        return;
    }
    Write_NAD_Table_Title(file, Code_EN_1993_6);
    Begin_NAD_Table(file);
    Print_OLI_Record(file, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                     block->Part_8.Gamma_M_ser);
    End_NAD_Table(file);
}

void Print_NAD_EC3_Parameters(std::FILE* file)
{
    // Tested here as well, because otherwise the heading would be written with no table below it.
    if (file == nullptr || Get_NAD_EC3() == nullptr) {
        return;
    }
    Write_NAD_Parameters_Heading(file);
    // Each call selects its groups anew and works alone too; the order only fixes the sequence of
    // tables in the list.
    Print_NAD_EC3_1_Parameters(file);
    Print_NAD_EC3_8_Parameters(file);
    Print_NAD_EC3_5_Parameters(file);
    Print_NAD_EC3_9_Parameters(file);
    Print_NAD_EC3_6_Parameters(file);
}
