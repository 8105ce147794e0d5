// The EN 1992-1-1 table of the annex output, in the order of the clauses' groups.

#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_ec2_groups.h"
#include "standards/annex/nad_ec2_output.h"
#include "standards/annex/nad_ec2_rows.h"
#include "standards/annex/nad_output_tables.h"
#include "standards/annex/nad_record.h"

namespace {

constexpr unsigned Code_EN_1992_1_1 = EC2_Code_EN_1992_1_1;

// Reads one switch through EC2_Group_On. The answers are current only after Select_NAD_EC2_Groups
// has run, which Print_NAD_EC2_Building_Table does before any row is written.
bool On(int group)
{
    return EC2_Group_On(group);
}
// Both switches must be on. The second one is EC2_GROUP_BUILDINGS wherever EN 1992-2 has a row of
// its own for the same parameter. Application 114, for instance, has group 2 on but group 30 off,
// so the building row for 3.1.6(1)P is left out and the bridge table prints its own.
bool On(int group, int second)
{
    return On(group) && On(second);
}
// A form field tells how its number is to be read: as the finished value, or as the factor in
// front of an expression printed beside it. Every form other than EC2_FORM_FORMULA is treated as a
// finished value.
bool Formula(int form)
{
    return form == EC2_FORM_FORMULA;
}

// The rows per design situation come from the writer shared with the bridge table, which passes
// its own arrays. The serviceability pair has no bridge counterpart and is written here directly.
void Print_Partial_Factors(std::FILE* file, const NAD_EC2& b)
{
    Write_EC2_Situation_Rows(file, b.Gamma_c, b.Gamma_s);
    Print_OLI_Record(
        file, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
        b.Gamma_c_ser, b.Gamma_s_ser);
}

// Writes one line per exposure class. The first two classes are written out separately because
// their lines also carry clause numbers and explanations, so EC2_Exposure_Classes must be at least
// 2 and the three arrays must run in the same class order.
void Print_Cover(std::FILE* file, const NAD_EC2& b)
{
    Print_OLI_Record(
        file, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n");
    Print_OLI_Record(file, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n",
                     b.Exposure_Class_Names[0], b.C_min_dur[0], b.Delta_c_dur_gamma[0]);
    Print_OLI_Record(file,
                     " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement "
                     "úc╬\\dur,└╬r [cm]\n",
                     b.Exposure_Class_Names[1], b.C_min_dur[1], b.Delta_c_dur_gamma[1]);
    // Starts at 2 because classes 0 and 1 are already printed above with the explanatory text.
    for (int i = 2; i < EC2_Exposure_Classes; ++i) {
        Print_OLI_Record(file, "              %5s      %-5.2lf     %-5.2lf    \n", b.Exposure_Class_Names[i],
                         b.C_min_dur[i], b.Delta_c_dur_gamma[i]);
    }
    Print_OLI_Record(
        file,
        " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem "
        "Stahl [cm]\n",
        b.Delta_c_dur_st);
    Print_OLI_Record(file,
                     " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem "
                     "Schutz [cm]\n",
                     b.Delta_c_dur_add);
    Print_OLI_Record(file, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                     b.Delta_c_dev);
}

/// 5.5(4): k2 and k4 are either values or x (0.6 + 0.0014/εcu2).
void Print_Redistribution_Factor(std::FILE* file, int index, double value, int form, const char* meaning)
{
    // Either branch leaves the line open for the meaning. With index 2, value 1.25 and the formula
    // form, the left half reads k2 = 1.25 (0.6+0.0014/εcu2); with a plain value the bracket is
    // replaced by blanks to hold the column.
    if (Formula(form)) {
        Print_OLI_Record(file, "              k╬\\%d╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", index, value);
    } else {
        Print_OLI_Record(file, "              k╬\\%d╬r = %-5.2lf                    ", index, value);
    }
    // Ends the open line in both cases, so it has to run even when the meaning is empty.
    Print_OLI_Record(file, "            %s\n", meaning);
}

// Only k2 and k4 have a form field; the other factors are plain numbers. The explanation begun in
// the k1 row is finished by the text handed to the k2 row, so these two rows have to stay next to
// each other.
void Print_Redistribution(std::FILE* file, const NAD_EC2& b)
{
    Print_OLI_Record(
        file, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
        b.K1_Redistribution);
    Print_Redistribution_Factor(file, 2, b.K2_Redistribution, b.K2_Form, "Umlagerungsverhältnisses");
    Print_OLI_Record(file, "              k╬\\3╬r = %-5.2lf                                \n", b.K3_Redistribution);
    // The explanation already ended in the k2 row, hence the empty meaning.
    Print_Redistribution_Factor(file, 4, b.K4_Redistribution, b.K4_Form, "");
    Print_OLI_Record(file, "              k╬\\5╬r = %-5.2lf                                \n", b.K5_Redistribution);
    Print_OLI_Record(file, "              k╬\\6╬r = %-5.2lf                                \n", b.K6_Redistribution);
}

void Print_Slenderness(std::FILE* file, const NAD_EC2& b)
{
    if (!Formula(b.Lambda_lim_Form)) {
        Print_OLI_Record(file, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ", b.Lambda_lim);
    } else if (b.Rules_Flag != 0) {
        Print_OLI_Record(file, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ");
    } else {
        Print_OLI_Record(file, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ", b.Lambda_lim);
    }
    // Completes the line that each of the three branches left without a line break.
    Print_OLI_Record(file, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
}

/// ν of 6.2.2(6) and 6.3.2(4): a value or x (1 - f_ck/250).
void Print_Nu_Row(std::FILE* file, const char* clause, const char* subscript, double nu, int form, const char* meaning)
{
    // The clause is padded to 12 columns between two blanks, which makes 14 and lines the symbol
    // up with the rows whose clause is part of a fixed string. The printed number is the factor,
    // not the reduced result: 0.600 at f_ck = 50 appears as 0.600(1 - f_ck/250), although the
    // value it yields is 0.6 · 0.8 = 0.48.
    if (Formula(form)) {
        Print_OLI_Record(file, " %-12s Ã╬\\%s╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", clause, subscript, nu);
    } else {
        Print_OLI_Record(file, " %-12s Ã╬\\%s╬r = %-5.3lf                    ", clause, subscript, nu);
    }
    Print_OLI_Record(file, "%s\n", meaning);
}

// Called from Print_Shear alone, so flanges and joints need EC2_GROUP_SHEAR besides their own
// switch. The two are independent of each other: application 32 lists group 16 but not 15 and gets
// the joint rows without the flange rows.
void Print_Flanges_and_Joints(std::FILE* file, const NAD_EC2& b)
{
    if (On(EC2_GROUP_FLANGES)) {
        Print_OLI_Record(file,
                         " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
                         "Zuggurte\n",
                         b.Cot_Theta_f_Tension);
        Print_OLI_Record(file,
                         "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
                         "Druckgurte\n",
                         b.Cot_Theta_f_Compression);
        Print_OLI_Record(file,
                         " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare "
                         "Zugspannung ohne\n",
                         b.K_Flanges);
        // Carries on the explanation of the k row above and has no value of its own.
        Print_OLI_Record(file, "                                                        Anschlussbewehrung\n");
    }
    if (On(EC2_GROUP_JOINTS)) {
        // The surface name is an adjective stem, since the format appends the ending: a name
        // "glatt" would come out as "glatte Fugen". Names stored with the ending would get it
        // twice.
        Print_OLI_Record(
            file, " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n",
            b.Joint_c[0], b.Joint_mu[0], b.Joint_nu[0], b.Joint_Surface_Names[0]);
        // Surface 0 shares its line with the clause number, so the loop begins at 1. Joint_c,
        // Joint_mu, Joint_nu and the names have to be in the same surface order.
        for (int i = 1; i < EC2_Joint_Surfaces; ++i) {
            Print_OLI_Record(file, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n",
                             b.Joint_c[i], b.Joint_mu[i], b.Joint_nu[i], b.Joint_Surface_Names[i]);
        }
    }
}

// Runs when EC2_GROUP_SHEAR is on, also for bridge programs. The rows for which Print_Bridge_Shear
// has a counterpart are held back unless EC2_GROUP_BUILDINGS is on; the ν rows, flanges and joints
// are printed here for both kinds of program. Application 114 thus gets ν for shear and torsion
// from this table and C_Rd,c from the bridge table.
void Print_Shear(std::FILE* file, const NAD_EC2& b)
{
    if (On(EC2_GROUP_BUILDINGS)) {
        Print_OLI_Record(file,
                         " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des "
                         "Querkraftwiderstandes\n",
                         b.C_Rd_c);
        Write_EC2_V_min_Rows(file, b.V_min, b.V_min_Form, b.K1_Shear);
    }
    // Nu_Form serves this row and the torsion row, so both are factors or both are plain values.
    Print_Nu_Row(file, "6.2.2(6)", "V", b.Nu_Shear, b.Nu_Form, "Festigkeitsabminderungsbeiwert für Querkraft");
    if (On(EC2_GROUP_TORSION)) {
        Print_Nu_Row(file, "6.3.2(4)", "T", b.Nu_Torsion, b.Nu_Form, "Festigkeitsabminderungsbeiwert für Torsion");
    }
    // Asked a second time because the two ν rows, which do not depend on EC2_GROUP_BUILDINGS,
    // stand between the two blocks.
    if (On(EC2_GROUP_BUILDINGS)) {
        Write_EC2_Cot_Theta_Rows(file, b.Cot_Theta_Min, b.Cot_Theta_Max);
        Print_OLI_Record(file,
                         " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
                         "Spannungszustands im Druckgurt\n",
                         b.Alpha_cw);
        Write_EC2_Nu_1_Row(file, b.Nu_1, b.Nu_1_Form);
    }
    Print_Flanges_and_Joints(file, b);
}

// Called without a condition, so each block tests its own switch; with all of them off nothing is
// written.
void Print_Fatigue_Cracks_Deflection(std::FILE* file, const NAD_EC2& b)
{
    if (On(EC2_GROUP_FATIGUE)) {
        Print_OLI_Record(
            file,
            " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
            b.Gamma_F_fat);
    }
    // Needs EC2_GROUP_BUILDINGS as well, because the bridge table prints its own k1 under
    // 6.8.7(101). The load factor of 6.8.4 above has no bridge row and depends on the fatigue
    // switch alone.
    if (On(EC2_GROUP_FATIGUE, EC2_GROUP_BUILDINGS)) {
        Print_OLI_Record(file,
                         " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                         "Bemessungsfestigkeit des\n",
                         b.K1_Fatigue);
        Print_OLI_Record(file, "                                                      Betons\n");
    }
    if (On(EC2_GROUP_CRACKS)) {
        // The entries differ in precision: k3 has two decimals and k4 three, as a k4 of 0.425
        // would lose its last digit at two.
        static constexpr const char* formats[] = {
            " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen "
            "Rissabstands bei\n",
            "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen "
            "Rissabstands bei\n",
        };
        // Must keep the order of the formats above, since both are read with the same index.
        const double values[] = {b.K3_Cracks, b.K4_Cracks};
        for (int i = 0; i < 2; ++i) {
            Print_OLI_Record(file, formats[i], values[i]);
            // Both explanations break off at the same word, so one continuation line serves for k3
            // and k4.
            Print_OLI_Record(file, "                                                   abgeschlossenem Rissbild\n");
        }
    }
    if (On(EC2_GROUP_DEFLECTION)) {
        // The position of a name is its index in K_System. A name too many does not compile, but
        // one too few leaves a null pointer at the end that would be handed to %s.
        static constexpr const char* systems[EC2_Structural_Systems] = {"Einfeld", "Endfeld", "Mittelfeld",
                                                                        "Flachdecke", "Kragträger"};
        // The name is padded and cut to exactly 11 characters, so "Einfeld" gets four blanks and
        // the equals signs of all systems stay in one column.
        Print_OLI_Record(file,
                         " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung "
                         "(Biegeschlankheit):\n",
                         systems[0], b.K_System[0]);
        Print_OLI_Record(
            file,
            "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n",
            systems[1], b.K_System[1]);
        // Systems 0 and 1 are printed above together with the explanation; the remaining lines
        // hold just the name and the factor.
        for (int i = 2; i < EC2_Structural_Systems; ++i) {
            Print_OLI_Record(file, "              K╬\\%-11.11s╬r = %-5.2lf\n", systems[i], b.K_System[i]);
        }
    }
    if (On(EC2_GROUP_BAR_SPACING)) {
        Print_OLI_Record(
            file,
            " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand "
            "zwischen\n",
            b.K1_Bar_Spacing);
        Print_OLI_Record(
            file,
            "                                                          parallelen Betonstählen oder Stahllagen\n");
    }
}

// Beams, shear reinforcement and walls follow one pattern: a plain value is printed as it is, a
// formula with Rules_Flag set becomes a reference to NA-DE, and any other formula is printed with
// its factor. Each branch leaves its last line open for the common explanation. Columns are left
// to the writer shared with the bridge table.
void Print_Minimum_Reinforcement(std::FILE* file, const NAD_EC2& b)
{
    const bool annex_rule = b.Rules_Flag != 0;
    if (On(EC2_GROUP_BEAMS_MIN)) {
        if (!Formula(b.As_min_Beams_Form)) {
            Print_OLI_Record(file, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ", b.As_min_Beams);
        } else if (annex_rule) {
            Print_OLI_Record(file, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
        } else {
            // This is the one branch that takes two lines: the second holds the lower bound and
            // stays open for the explanation. The 0.0013 is part of the text and does not come
            // from the block. With a factor of 0.26, f_ctm = 2.9 and f_yk = 500 the first line
            // gives 0.00151 b_t d and governs; with f_ctm = 2.2 it gives 0.00114 and the bound
            // takes over.
            Print_OLI_Record(file, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n", b.As_min_Beams);
            Print_OLI_Record(file, "                     ‗ 0.0013 b╬\\t╬r d          ");
        }
        Print_OLI_Record(file, "Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (On(EC2_GROUP_BETA_1)) {
        Print_OLI_Record(
            file,
            " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n",
            b.Beta_1);
        Print_OLI_Record(file,
                         "                                            Anteil des größten Feldmoments am Stützmoment\n");
    }
    if (On(EC2_GROUP_BETA_2)) {
        Print_OLI_Record(file,
                         " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an "
                         "Endauflagern:\n",
                         b.Beta_2);
        Print_OLI_Record(file,
                         "                                            Mindestanteil der größten Feldbewehrung an der "
                         "unteren Bew.\n");
    }
    if (On(EC2_GROUP_SHEAR_MIN)) {
        // The formula form prints the factor before the root of f_ck over f_yk. A factor of 0.080
        // with f_ck = 25 and f_yk = 500 stands for a ratio of 0.08 · 5 / 500 = 0.0008.
        if (!Formula(b.Rho_w_min_Form)) {
            Print_OLI_Record(file, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ", b.Rho_w_min);
        } else if (annex_rule) {
            Print_OLI_Record(file, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ");
        } else {
            Print_OLI_Record(file, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ", b.Rho_w_min);
        }
        Print_OLI_Record(file, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    // The bridge table prints a column row under the same switch, so this one also needs
    // EC2_GROUP_BUILDINGS. Application 115 has group 25 on and 30 off and gets the bridge row
    // alone.
    if (On(EC2_GROUP_COLUMNS_MIN, EC2_GROUP_BUILDINGS)) {
        Write_EC2_Column_Row(file, b.As_min_Columns, b.As_min_Columns_Form, b.As_min_Columns_Lower);
    }
    if (On(EC2_GROUP_WALLS_MIN)) {
        // The plain value is an area in cm² with two decimals, while the formula form is a share
        // of A_c and needs three: 0.002 would show as 0.00 otherwise. For A_c = 2500 cm² that
        // share means 5 cm².
        if (!Formula(b.As_vmin_Walls_Form)) {
            Print_OLI_Record(file, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ", b.As_vmin_Walls);
        } else if (annex_rule) {
            Print_OLI_Record(file, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ");
        } else {
            Print_OLI_Record(file, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ", b.As_vmin_Walls);
        }
        Print_OLI_Record(file, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
}

/// ν_l of 11.6.1(2): a value or x η1 (1 - f_lck/250).
void Print_Nu_l_Row(std::FILE* file, const char* lead, double nu_l, int form, const char* meaning)
{
    // The lead holds either the clause or blanks and has to be 14 columns wide, as nothing here
    // pads it. That is how the torsion row can follow the shear row without repeating the clause.
    if (Formula(form)) {
        Print_OLI_Record(file, "%sÃ╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", lead, nu_l);
    } else {
        Print_OLI_Record(file, "%sÃ╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", lead, nu_l);
    }
    Print_OLI_Record(file, "%s\n", meaning);
}

// Runs under EC2_GROUP_LIGHTWEIGHT_SHEAR, so the torsion row inside it needs that switch as well
// as its own.
void Print_Lightweight_Shear(std::FILE* file, const NAD_EC2& b)
{
    Print_OLI_Record(file,
                     " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des "
                     "Querkraftwiderstandes\n",
                     b.C_lRd_c);
    // As a formula the number is a small coefficient and gets four decimals. A coefficient of
    // 0.0280 with k = 2 and f_lck = 25 stands for 0.028 · 2.83 · 5 = 0.396; the plain form prints
    // such a result directly with three decimals.
    if (Formula(b.V_l_min_Form)) {
        Print_OLI_Record(file, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", b.V_l_min);
    } else {
        Print_OLI_Record(file, "              Ã╬\\l,min╬r = %-5.3lf                ", b.V_l_min);
    }
    // Just ends the line, because the explanation in the first row covers the whole set of
    // factors.
    Print_OLI_Record(file, "             \n");
    Print_OLI_Record(file, "              k╬\\l1╬r = %4.2lf                                 \n", b.K_l1);
    // Nu_l_Form applies to both the shear and the torsion row.
    Print_Nu_l_Row(file, " 11.6.1(2)    ", b.Nu_l_Shear, b.Nu_l_Form,
                   "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft");
    if (On(EC2_GROUP_LIGHTWEIGHT_TORSION)) {
        Print_Nu_l_Row(file, "              ", b.Nu_l_Torsion, b.Nu_l_Form,
                       "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion");
    }
    // Both forms keep the factor η1 in the text, so even the plain number is not yet the final
    // strength reduction. The formula form adds the bracket: 0.500 at f_lck = 50 means 0.5 · 0.8 =
    // 0.4 times η1.
    if (Formula(b.Nu_1l_Form)) {
        Print_OLI_Record(file, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ", b.Nu_1l);
    } else {
        Print_OLI_Record(file, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", b.Nu_1l);
    }
    Print_OLI_Record(file, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    Print_OLI_Record(file, "                                                         Querkrafttragfähigkeit\n");
}

// Strength factors and shear rows have separate switches for both lightweight and plain concrete.
// Application 56 lists groups 4 and 14 but neither 5 nor 13, so it shows the lightweight rows and
// none for plain concrete.
void Print_Lightweight_and_Plain(std::FILE* file, const NAD_EC2& b)
{
    if (On(EC2_GROUP_LIGHTWEIGHT)) {
        Print_OLI_Record(file,
                         " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                         "Betondruckfestigkeit\n",
                         b.Alpha_lcc);
        Print_OLI_Record(file,
                         " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                         "Betonzugfestigkeit\n",
                         b.Alpha_lct);
    }
    if (On(EC2_GROUP_LIGHTWEIGHT_SHEAR)) {
        Print_Lightweight_Shear(file, b);
    }
    if (On(EC2_GROUP_PLAIN)) {
        Print_OLI_Record(file,
                         " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                         "Betondruckfestigkeit\n",
                         b.Alpha_cc_pl);
        Print_OLI_Record(file,
                         "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                         "Betonzugfestigkeit\n",
                         b.Alpha_ct_pl);
    }
    if (On(EC2_GROUP_PLAIN_SHEAR)) {
        // k_p has no form field, so Rules_Flag alone decides here: when it is set, the stored K_p
        // is not printed at all.
        if (b.Rules_Flag != 0) {
            Print_OLI_Record(file,
                             " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
                             "Bemessungsspannung\n");
        } else {
            Print_OLI_Record(
                file,
                " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                "Bemessungsspannung\n",
                b.K_p);
        }
        // Finishes the explanation for both branches, which break off at the same word.
        Print_OLI_Record(file, "                                                         bei der Querkraftbemessung\n");
    }
}

// The order of the calls is the order of the rows on paper. Some groups are tested here and the
// last three calls test theirs inside. The partial factors and both strength factors also require
// EC2_GROUP_BUILDINGS, because the bridge table prints these parameters from its own fields.
void Print_Building_Rows(std::FILE* file, const NAD_EC2& b)
{
    if (On(EC2_GROUP_PARTIAL_FACTORS, EC2_GROUP_BUILDINGS)) {
        Print_Partial_Factors(file, b);
    }
    if (On(EC2_GROUP_ALPHA_CC, EC2_GROUP_BUILDINGS)) {
        Print_OLI_Record(file,
                         " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
                         "Betondruckfestigkeit\n",
                         b.Alpha_cc);
    }
    if (On(EC2_GROUP_ALPHA_CT, EC2_GROUP_BUILDINGS)) {
        Print_OLI_Record(file,
                         " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
                         "Betonzugfestigkeit\n",
                         b.Alpha_ct);
    }
    if (On(EC2_GROUP_COVER)) {
        Print_Cover(file, b);
    }
    // The field holds the denominator, so a stored 200 is printed as 1/200; decimals are rounded
    // away. No application list in the group selection names this group, so it appears through an
    // explicit group string or the show-all option.
    if (On(EC2_GROUP_IMPERFECTION)) {
        Print_OLI_Record(
            file, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
            b.Theta_0_Denominator);
    }
    if (On(EC2_GROUP_REDISTRIBUTION)) {
        Print_Redistribution(file, b);
    }
    if (On(EC2_GROUP_SLENDERNESS)) {
        Print_Slenderness(file, b);
    }
    if (On(EC2_GROUP_GAMMA_CE)) {
        Print_OLI_Record(
            file,
            " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim "
            "Nachweis\n",
            b.Gamma_cE);
        Print_OLI_Record(file,
                         "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    // This switch also governs torsion, flanges and joints, which are printed from within
    // Print_Shear.
    if (On(EC2_GROUP_SHEAR)) {
        Print_Shear(file, b);
    }
    Print_Fatigue_Cracks_Deflection(file, b);
    Print_Minimum_Reinforcement(file, b);
    Print_Lightweight_and_Plain(file, b);
}

} // namespace

// Writes nothing if there is no file or no parameter block. Unlike the fire and bridge tables it
// has no switch for the table as a whole: a bridge program gets it too, with the rows that need
// EC2_GROUP_BUILDINGS left out.
void Print_NAD_EC2_Building_Table(std::FILE* file)
{
    const NAD_EC2* block = Get_NAD_EC2();
    if (file == nullptr || block == nullptr) {
        return;
    }
    // Has to come before the rows, which read the switches. Repeating it here lets the table be
    // printed by itself, without Print_NAD_EC2_Parameters having run.
    Select_NAD_EC2_Groups();
    // Title and rows are handed over as separate callbacks. The second one copies the block
    // pointer, not the block, so the block must remain in place until the rows are written.
    Write_NAD_Titled_Table(
        file, [](std::FILE* out) { Write_NAD_Table_Title(out, Code_EN_1992_1_1); },
        [block](std::FILE* out) {
            Begin_NAD_Table(out);
            Print_Building_Rows(out, *block);
            End_NAD_Table(out);
        });
}
