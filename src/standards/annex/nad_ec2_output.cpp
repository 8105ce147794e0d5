/*
 * Prints the EN 1992 part of the annex output: a heading, the building table, and the fire and
 * bridge tables where their groups are on. Print_NAD_EC2_Parameters sets the group switches first,
 * and everything after it reads them. Each table fetches the parameter block itself and passes a
 * title callback and a row callback to the common table writer. Bridge rows use the block's
 * separate bridge fields but share several row writers with the building table, so a change to
 * such a writer shows in both.
 */
#include "standards/annex/nad_ec2_output.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_ec2_groups.h"
#include "standards/annex/nad_ec2_rows.h"
#include "standards/annex/nad_output_tables.h"
#include "standards/annex/nad_record.h"

#include <string>

namespace {

constexpr unsigned Code_EN_1992_1_2 = 10;
constexpr unsigned Code_EN_1992_2 = EC2_Code_EN_1992_2;
/// Room kept for the title and the first rows of the fire and bridge tables.
constexpr float Part_Reserve_CM = 4.0f;
// Passed together with Relative_Move, so it is an offset from the position after the title and not
// a place on the page.
constexpr float Table_Gap_CM = -0.5f;
constexpr int Relative_Move = 1;
constexpr int Full_Width = 1;
/// EN 1992-1-2 3.2.3(5): reinforcing steel of class X (Table 3.2b).
constexpr int Steel_Class_X = 1;
/// EN 1992-1-2 3.3.3(1): λc is one of the two limits (the other choice interpolates).
constexpr int Lambda_c_Limit = 1;

bool On(int group)
{
    return EC2_Group_On(group);
}

/// The title of the fire and bridge tables: the designation alone.
void Write_Part_Title(std::FILE* file, unsigned standard_code)
{
    // Space is reserved before the title is written, so that the title and the first rows are kept
    // together.
    OLI_reserveSpaceCM(file, Part_Reserve_CM);
    const std::string designation = Standard_Designation(standard_code, 0, 0);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", designation.c_str());
    OLI_setYPositionCM(file, Relative_Move, Table_Gap_CM);
    OLI_setMarginsCM(file, Full_Width, 0.0f, 0.0f);
}

// The limit case names both bounds and refers to the design options for the choice, while every
// other choice prints the interpolation with its factor. A factor of 0 gives the lower limit and 1
// the upper; 0.5 between 1.0 and 2.0 gives 1.0 + 0.5 · 1.0 = 1.5.
void Print_Thermal_Conductivity(std::FILE* file, const NAD_EC2& b)
{
    if (b.Lambda_c_Choice == Lambda_c_Limit) {
        Print_OLI_Record(file, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
        Print_OLI_Record(file, "thermische Leitfähigkeit des Betons\n");
        Print_OLI_Record(file,
                         "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer "
                         "Grenzwert n. 3.3.3(2)\n");
        return;
    }
    Print_OLI_Record(file, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ",
                     b.Lambda_c_Interpolation);
    Print_OLI_Record(file, "thermische Leitfähigkeit des Betons\n");
    Print_OLI_Record(file, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer "
                           "Grenzwert n. 3.3.3(2)\n");
}

// The rows for k and k_m need their own switches besides EC2_GROUP_FIRE. Application 32 lists
// groups 27 and 29 but not 28, so it shows k_m without k.
void Print_Fire_Rows(std::FILE* file, const NAD_EC2& b)
{
    Print_OLI_Record(file, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n",
                     b.Gamma_M_fi);
    // Any class other than Steel_Class_X is printed as N. Both texts are 16 characters long and
    // fill the field exactly, which keeps the explanation in its column.
    Print_OLI_Record(file,
                     " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                     b.Steel_Class == Steel_Class_X ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    Print_OLI_Record(file, "                                            beziehung bei erhöhten Temperaturen\n");
    Print_Thermal_Conductivity(file, b);
    Print_OLI_Record(file,
                     " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung "
                     "der\n",
                     b.High_Strength_Class);
    Print_OLI_Record(file, "                                                              Festigkeitsreduktion\n");
    if (On(EC2_GROUP_FIRE_K)) {
        Print_OLI_Record(file,
                         " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die "
                         "Querschnittsreduktion\n",
                         b.K_High_Strength_Columns);
    }
    if (On(EC2_GROUP_FIRE_K_M)) {
        Print_OLI_Record(file,
                         " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die "
                         "Momententragfähigkeit\n",
                         b.K_m);
        Print_OLI_Record(file,
                         "                                                              bei Brandbeanspruchung in der "
                         "Zugzone\n");
    }
}

// Index 0 holds the pair for pre-tensioning and unbonded tendons, index 1 the pair for bonded
// post-tensioning; R_sup and R_inf must follow the same order.
void Print_Prestress_Scatter(std::FILE* file, const NAD_EC2& b)
{
    Print_OLI_Record(file, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
    Print_OLI_Record(file, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                     b.R_sup[0], b.R_inf[0]);
    Print_OLI_Record(file, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n",
                     b.R_sup[1], b.R_inf[1]);
}

void Print_Stress_Limits(std::FILE* file, const NAD_EC2& b)
{
    // The array counts from 0 and the printed names from 1: k[0] is k1 and k[4] is k5, so it needs
    // at least five entries.
    const double* k = b.Stress_Limit_K;
    Print_OLI_Record(
        file, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n",
        k[0]);
    Print_OLI_Record(
        file, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n",
        k[1]);
    Print_OLI_Record(file, "                                                        lineares Kriechen\n");
    Print_OLI_Record(
        file, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n", k[2]);
    Print_OLI_Record(
        file, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n",
        k[3]);
    Print_OLI_Record(file, "                                                        indirekte Einwirkungen\n");
    Print_OLI_Record(
        file, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n",
        k[4]);
}

// Follows the building rows for shear but takes every value and form from the bridge fields. The
// shared writers receive these as arguments, so a field of the building set passed by mistake
// would compile and print without notice.
void Print_Bridge_Shear(std::FILE* file, const NAD_EC2& b)
{
    Print_OLI_Record(file,
                     " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des "
                     "Querkraftwiderstandes\n",
                     b.C_Rd_c_Bridges);
    Write_EC2_V_min_Rows(file, b.V_min_Bridges, b.V_min_Form_Bridges, b.K1_Bridges);
    Write_EC2_Cot_Theta_Rows(file, b.Cot_Theta_Min_Bridges, b.Cot_Theta_Max_Bridges);
    Print_OLI_Record(file,
                     " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
                     "Spannungszustands im Druckgurt\n",
                     b.Alpha_cw_Bridges);
    Write_EC2_Nu_1_Row(file, b.Nu_1_Bridges, b.Nu_1_Form_Bridges);
}

// Prints the parameters that the building table holds back when EC2_GROUP_BUILDINGS is off. If an
// explicit string or the show-all option turns both parts on, the same switch produces a row in
// each table, each with its own values.
void Print_Bridge_Rows(std::FILE* file, const NAD_EC2& b)
{
    if (On(EC2_GROUP_PARTIAL_FACTORS)) {
        Write_EC2_Situation_Rows(file, b.Gamma_c_Bridges, b.Gamma_s_Bridges);
        Print_Prestress_Scatter(file, b);
    }
    if (On(EC2_GROUP_ALPHA_CC)) {
        Print_OLI_Record(file,
                         " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
                         "Betondruckfestigkeit\n",
                         b.Alpha_cc_Bridges);
    }
    if (On(EC2_GROUP_ALPHA_CT)) {
        Print_OLI_Record(file,
                         " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
                         "Betonzugfestigkeit\n",
                         b.Alpha_ct_Bridges);
    }
    if (On(EC2_GROUP_SHEAR)) {
        Print_Bridge_Shear(file, b);
    }
    if (On(EC2_GROUP_FATIGUE)) {
        Print_OLI_Record(file,
                         " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                         "Bemessungsfestigkeit des\n",
                         b.K1_Fatigue_Bridges);
        Print_OLI_Record(file, "                                                      Betons\n");
    }
    // The stress limits have no switch of their own and depend on the one for 3.1.6. It is tested
    // again here so that clause 7.2 comes after the fatigue row of 6.8.7.
    if (On(EC2_GROUP_ALPHA_CC)) {
        Print_Stress_Limits(file, b);
    }
    if (On(EC2_GROUP_COLUMNS_MIN)) {
        Write_EC2_Column_Row(file, b.As_min_Columns_Bridges, b.As_min_Columns_Form_Bridges,
                             b.As_min_Columns_Lower_Bridges);
    }
}

} // namespace

// Does not compute the switches itself, so Select_NAD_EC2_Groups must have run before; otherwise
// the test of EC2_GROUP_FIRE sees old values. Without a file, a block or the switch, neither title
// nor rows are written.
void Print_NAD_EC2_Fire_Table(std::FILE* file)
{
    const NAD_EC2* block = Get_NAD_EC2();
    if (file == nullptr || block == nullptr || !On(EC2_GROUP_FIRE)) {
        return;
    }
    Write_NAD_Titled_Table(
        file, [](std::FILE* out) { Write_Part_Title(out, Code_EN_1992_1_2); },
        [block](std::FILE* out) {
            Begin_NAD_Table(out);
            Print_Fire_Rows(out, *block);
            End_NAD_Table(out);
        });
}

// Depends on switches set beforehand, just as the fire table does. EC2_GROUP_BRIDGES decides on
// the table as a whole, and the groups inside it then decide on the rows.
void Print_NAD_EC2_Bridge_Table(std::FILE* file)
{
    const NAD_EC2* block = Get_NAD_EC2();
    if (file == nullptr || block == nullptr || !On(EC2_GROUP_BRIDGES)) {
        return;
    }
    Write_NAD_Titled_Table(
        file, [](std::FILE* out) { Write_Part_Title(out, Code_EN_1992_2); },
        [block](std::FILE* out) {
            Begin_NAD_Table(out);
            Print_Bridge_Rows(out, *block);
            End_NAD_Table(out);
        });
}

// The heading is written before any table looks for the parameter block, so it appears even if
// Get_NAD_EC2 returns null and the tables stay out.
void Print_NAD_EC2_Parameters(std::FILE* file)
{
    if (file == nullptr) {
        return;
    }
    Write_NAD_Parameters_Heading(file);
    // The building table repeats this call, but returns before it when there is no block. Calling
    // it here makes the two tests below use current switches in every case.
    Select_NAD_EC2_Groups();
    Print_NAD_EC2_Building_Table(file);
    if (On(EC2_GROUP_FIRE)) {
        Print_NAD_EC2_Fire_Table(file);
    }
    if (On(EC2_GROUP_BRIDGES)) {
        Print_NAD_EC2_Bridge_Table(file);
    }
}
