// Report texts of the extended method of partial internal forces. Forces in kN and m: moments in the model's
// kNcm are printed times 0.01, bimoments in kNcm2 times 0.0001.

#include "report/text/paragraph_writer.h"
#include "sections/checks/lp_program.h"
#include "sections/checks/tsv_ex.h"

#include <cmath>

namespace {

constexpr double kNcm_to_kNm = 0.01;
constexpr double kNcm2_to_kNm2 = 0.0001;
constexpr double Degrees_per_Radian = 57.29577951308232;
/// One-byte symbols of the list's font.
constexpr const char* Sigma = "╠";
constexpr const char* Tau = "Í";
constexpr const char* Delta = "ú";
constexpr const char* Alpha = "║";

/// The value as printed with two decimals, without a sign on a printed zero ("-0.00").
double Shown(double value)
{
    // The limit applies to the number as printed, so callers convert units before the call. For
    // example, -0.004 is shown as 0.00, while -0.02 keeps its sign.
    constexpr double Half_Last_Digit = 0.005;
    return std::fabs(value) < Half_Last_Digit ? 0.0 : value;
}

void Write_Row_Label(std::FILE* file, const char* prefix, const TSV_EX_LINE_ROW& row)
{
    // Both label forms fill seven characters after the prefix for ids of up to three digits, which
    // keeps the columns aligned. Sub_Index 0 prints as 'a', 2 as 'c'.
    if (row.Sub_Index < 0) {
        Write_OLI_Text(file, "%s%3d:   ", prefix, row.Id);
    } else {
        Write_OLI_Text(file, "%s%3d%c:  ", prefix, row.Id, 'a' + row.Sub_Index);
    }
}

void Write_Line_Forces(std::FILE* file, const char* prefix, const TSV_FORCES& turned, const TSV_EX_LINE_TABLE& table)
{
    // These are the section forces after turning, as stored in the result, not the forces the
    // caller passed in.
    Write_OLI_Text(file, "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  Vz = %.2f\n",
                   prefix, Shown(turned.M_y * kNcm_to_kNm), Shown(turned.M_z * kNcm_to_kNm), Shown(turned.V_y),
                   Shown(turned.V_z));
    Write_OLI_Text(file, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n", prefix);
    for (int i = 0; i < table.Count; ++i) {
        const TSV_EX_LINE_ROW& row = table.Rows[static_cast<std::size_t>(i)];
        Write_Row_Label(file, prefix, row);
        // A weld has no normal-stress capacity, so the word for weld takes the place of N, My and
        // Mz. The shear part below is printed for both kinds of line.
        if (row.Kind == 1) {
            Write_OLI_Text(file, "Schweissnaht:");
        } else {
            Write_OLI_Text(file, "N = %.2f,  My = %.2f,  Mz = %.2f,", Shown(row.N), Shown(row.M_y * kNcm_to_kNm),
                           Shown(row.M_z * kNcm_to_kNm));
        }
        Write_OLI_Text(file, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", row.Shear.V_y, row.Shear.V_z,
                       row.Shear.T * kNcm_to_kNm);
    }
}

/// " = 0.123", or ": kein Grenzzustand" where the line carries nothing in the load direction.
void Write_Utilisation_Value(std::FILE* file, double U)
{
    // An unbounded utilisation is a marker rather than a ratio, so it must be tested before
    // anything is formatted as a number.
    if (Is_LP_Utilisation_Unbounded(U))
        Write_OLI_Text(file, ": kein Grenzzustand");
    else
        Write_OLI_Text(file, " = %.3f", U);
}

void Write_Line_Utilisations(std::FILE* file, const char* prefix, const TSV_EX_LINE_TABLE& table)
{
    Write_OLI_Text(file, "%sAusnutzungen der Linien des Querschnitts\n", prefix);
    for (int i = 0; i < table.Count; ++i) {
        const TSV_EX_LINE_ROW& row = table.Rows[static_cast<std::size_t>(i)];
        Write_Row_Label(file, prefix, row);
        if (row.Kind == 1) {
            // The text stops at the symbol and Write_Utilisation_Value adds the rest, so a weld
            // with U = 0.5 ends in "= U = 0.500". Shear is all a weld carries, hence one value
            // stands for both the shear and the total utilisation.
            Write_OLI_Text(file, "Schweissnaht:  U╬\\%s╬r = U", Tau);
            Write_Utilisation_Value(file, row.U);
        } else {
            Write_OLI_Text(file, "U╬\\%s╬r", Sigma);
            // Normal-stress and total utilisation can both be unbounded and go through the helper,
            // whereas the shear utilisation is printed directly as a number.
            Write_Utilisation_Value(file, row.U_sigma);
            Write_OLI_Text(file, ",  U╬\\%s╬r = %.3f,  U", Tau, row.Shear.U_tau);
            Write_Utilisation_Value(file, row.U);
        }
        Write_OLI_Text(file, "\n");
    }
}

} // namespace

int Write_TSV_EX_Result(std::FILE* file, const char* prefix, const TSV_FORCES* forces, const TSV_RESULT* result,
                        const TSV_EX_LINE_TABLE* table)
{
    if (file == nullptr || result == nullptr) {
        return 0;
    }
    const char* p = prefix != nullptr ? prefix : "";
    // Line texts need only an entered evaluation and a table, so they also appear for a result
    // that is not valid. They are left out without error when the table is missing.
    if ((result->Flags & TSV_Result_Entered) != 0 && table != nullptr) {
        Write_Line_Forces(file, p, result->Turned_Forces, *table);
        Write_Line_Utilisations(file, p, *table);
    }
    // Without a valid result there is no load factor to print, yet the call still counts as done
    // and returns 1.
    if ((result->Flags & TSV_Result_Valid) == 0) {
        return 1;
    }
    Write_OLI_Text(file, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n", p, result->f_pl);
    // Without the caller's forces the imbalance cannot be formed, and the plain caption is used
    // even if the bimoment equilibrium was dropped.
    if ((result->Flags & TSV_Result_No_Bimoment) != 0 && forces != nullptr) {
        // The bimoment demanded at the limit load minus the one the lines really balance. With B =
        // 10000 kNcm2, f_pl = 1.5 and a limit B of 5000 this is (15000 - 5000) * 0.0001 = 1.0
        // kNm2.
        const double imbalance = (forces->B * result->f_pl - result->Limit_Forces.B) * kNcm2_to_kNm2;
        Write_OLI_Text(file, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n", p, Delta,
                       imbalance);
        Write_OLI_Text(file, "%sAusnutzung (ohne Verwölbungsgleichgewicht)", p);
    } else {
        Write_OLI_Text(file, "%sAusnutzung", p);
    }
    if (Is_LP_Utilisation_Unbounded(result->U_pl))
        Write_OLI_Text(file, ":  kein Grenzzustand, der Querschnitt trägt in Lastrichtung nichts\n");
    else
        Write_OLI_Text(file, ":  U╬\\pl╬r = %.3f\n", result->U_pl);
    return 1;
}

int Write_TSV_EX_Line_Geometry(std::FILE* file, const char* prefix)
{
    if (file == nullptr) {
        return 0;
    }
    const char* p = prefix != nullptr ? prefix : "";
    // Any evaluation gives the line table; N = 100 kN at S235 is a force every section can show.
    constexpr double Probe_Normal_Force = 100.0, Probe_f_y = 23.5;
    const TSV_FORCES probe{.N = Probe_Normal_Force};
    const double yield_pair[2] = {Probe_f_y, Probe_f_y};
    TSV_RESULT result{};
    TSV_EX_LINE_TABLE* table = nullptr;
    // Passing no frame selects the default one, with its warping test. The computed utilisation is
    // ignored here; only the geometry in the rows is used.
    const int ok = Call_TSV_EX_Evaluator(&probe, yield_pair, nullptr, &result, &table);
    if (ok != 0 && table != nullptr) {
        Write_OLI_Text(file, " %sLinien des Querschnitts:\n", p);
        for (int i = 0; i < table->Count; ++i) {
            const TSV_EX_LINE_ROW& row = table->Rows[static_cast<std::size_t>(i)];
            if (row.Sub_Index < 0) {
                Write_OLI_Text(file, " %s%3d:   ", p, row.Id);
            } else {
                Write_OLI_Text(file, " %s%3d%c:  ", p, row.Id, 'a' + row.Sub_Index);
            }
            // Row.Shear.Angle is in radians and is converted for the text. The coordinates and the
            // warping ordinate are printed in the model's cm units, unlike the forces in the other
            // texts.
            Write_OLI_Text(file,
                           "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = "
                           "%.2f cm,  b = %.2f cm,  %s = %.2f °\n",
                           row.y, row.z, row.Omega, row.t, row.b, Alpha, row.Shear.Angle * Degrees_per_Radian);
        }
    }
    // The table belongs to this function and is freed on failure too, since the evaluator may have
    // created it before giving up. A null table is harmless to delete.
    Free_TSV_EX_Line_Table(table);
    // The return value follows the evaluation alone, so it is 1 even if no table came back and
    // nothing was written.
    return ok != 0 ? 1 : 0;
}
