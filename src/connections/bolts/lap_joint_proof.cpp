/*
 * Turns a resistance and an action into a judgement, records it in the joint and prints it.
 * Judge_Lap_Terms only computes a value, Keep_Lap_Judgement changes the joint's U_max and flags,
 * and Write_Lap_Judgement prints without touching the joint, so a judgement can be formed first
 * and reported later. U_max carries state from proof to proof: a negative marker means
 * undetermined and blocks later utilisations. Titles move the paragraph writer's left indent,
 * which the caller must hand back to End_Lap_Proof.
 */
#include "connections/bolts/lap_joint_proof.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <initializer_list>

namespace {

constexpr double Indent_Step = 0.3;         ///< cm
constexpr double Rounding_Band = 0.001;     ///< a utilisation this little above 1 counts as 1
// Lies between the marker -1 and a utilisation of 0, so the marker is recognised without an exact
// floating-point comparison.
constexpr double Undetermined_Limit = -0.1; ///< U_max below this stays undetermined

void Write_Utilisation_Line(std::FILE* list, const LAP_PROOF_LINE& line, double A, double R, double U)
{
    const char* half = line.Half ? "/2" : "";
    // Comparing as float hides differences beyond about seven digits: 100000.001 N against 100000
    // N counts as equal.
    const char* sign = Get_Compare_Sign_LE(float(A), float(R));
    Write_OLI_Text(list, "%s%s%s = ", OLI_Line_Prefix, line.Action, half);
    switch (line.Form) {
    case LINE_FORCE_FINE:
        Write_OLI_Text(list, "%.2lf kN  %s  %s = %.3lf kN", A * Kilo, sign, line.Resistance, R * Kilo);
        break;
    // Stresses are already in N/mm² and are printed unscaled; the other forms are multiplied by
    // Kilo.
    case LINE_STRESS:
        Write_OLI_Text(list, "%.1lf N/mm²  %s  %s = %.2lf N/mm²", A, sign, line.Resistance, R);
        break;
    case LINE_MOMENT:
        Write_OLI_Text(list, "%.2lf kNm  %s  %s = %.3lf kNm", A * Kilo, sign, line.Resistance, R * Kilo);
        break;
    default:
        Write_OLI_Text(list, "%.1lf kN  %s  %s = %.2lf kN", A * Kilo, sign, line.Resistance, R * Kilo);
        break;
    }
    Write_OLI_Text(list, "  ê  U = %.3lf  %s\n", U, Utilisation_Comparison(U).c_str());
}

// Uses the same units and decimals for the resistance as the utilisation line does for each form,
// so a change to one switch belongs in the other as well.
void Write_Resistance_Line(std::FILE* list, const LAP_PROOF_LINE& line, double R)
{
    switch (line.Form) {
    case LINE_FORCE_FINE:
        Write_OLI_Text(list, "%s%s = %.3lf kN\n", OLI_Line_Prefix, line.Resistance, R * Kilo);
        break;
    case LINE_STRESS:
        Write_OLI_Text(list, "%s%s = %.2lf N/mm²\n", OLI_Line_Prefix, line.Resistance, R);
        break;
    case LINE_MOMENT:
        Write_OLI_Text(list, "%s%s = %.3lf kNm\n", OLI_Line_Prefix, line.Resistance, R * Kilo);
        break;
    default:
        Write_OLI_Text(list, "%s%s = %.2lf kN\n", OLI_Line_Prefix, line.Resistance, R * Kilo);
        break;
    }
}

} // namespace

double Write_Lap_Proof_Title(std::FILE* list, int detail, const char* title, bool standalone, const char* note)
{
    // Read before anything is changed, so the caller gets the outer indent even when no title is
    // written.
    const double indent = Get_OLI_Left_Indent();
    if (list == nullptr || title == nullptr) {
        return indent;
    }
    if (detail >= DETAIL_LINE) {
        const char* mark = standalone && detail >= DETAIL_INPUTS ? "╬H" : "╬_";
        Write_OLI_Text(list, "%s%s%s", OLI_Line_Prefix, mark, title);
        if (note != nullptr) {
            Write_OLI_Text(list, "%s", note);
        }
        Write_OLI_Text(list, "\n");
        // The title itself stands at the old indent; only the lines after it move in.
        if (detail >= DETAIL_INPUTS) {
            Set_OLI_Left_Indent(indent + Indent_Step);
        }
    } else if (detail == DETAIL_COMPUTE) {
        Write_OLI_Text(list, "%s%s: ", OLI_Line_Prefix, title);
    } else {
        Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, title);
    }
    return indent;
}

double Begin_Lap_Proof(const LAP_CHECK_RUN& run, const char* title, bool standalone, const char* note)
{
    return Write_Lap_Proof_Title(run.List, run.Detail, title, standalone, note);
}

void End_Lap_Proof(double indent)
{
    Set_OLI_Left_Indent(indent);
}

double Round_Utilisation(double U)
{
    // Both bounds are exclusive: 1.0005 becomes 1, while 0.999 and 1.002 stay as they are.
    return U > 1.0 && U < 1.0 + Rounding_Band ? 1.0 : U;
}

bool Keep_Utilisation(BOLTED_LAP_JOINT& joint, double U)
{
    double& U_max = joint.Results.U_max;
    // The second condition makes an error stick whatever the order of the proofs: with U_max at
    // 0.8 a U of 0.95 is kept, with U_max at -1 it is dropped. U_max must therefore start above
    // the limit, or nothing would ever be recorded.
    if (U > U_max && U_max > Undetermined_Limit) {
        U_max = U;
        return true;
    }
    return false;
}

LAP_JUDGEMENT Judge_Lap_Terms(bool has_loads, int e, double R, double A)
{
    LAP_JUDGEMENT judgement;
    judgement.Error = e != 0;
    judgement.R = R;
    judgement.A = A;
    // Missing loads take precedence over an error; the error survives in judgement.Error so that
    // the flags can still be set.
    if (!has_loads) {
        judgement.Outcome = LAP_UNLOADED;
    } else if (e != 0) {
        judgement.Outcome = LAP_REFUSED;
    } else if (R < Zero_Resistance) {
        judgement.Outcome = LAP_NO_RESISTANCE;
        // An action without resistance is not carried: the check must not read as passed.
        judgement.Uncarried = A > Zero_Resistance;
    } else {
        judgement.Outcome = LAP_UTILISATION_MET;
        // 45000 N against 60000 N gives 0.75; 50020 N against 50000 N gives 1.0004, which is
        // rounded to 1.
        judgement.U = Round_Utilisation(A / R);
    }
    return judgement;
}

void Keep_Lap_Judgement(BOLTED_LAP_JOINT& j, const LAP_PROOF_LINE& line, const LAP_JUDGEMENT& judgement, int bits)
{
    switch (judgement.Outcome) {
    case LAP_UNLOADED:
        // Without loads there is no utilisation to spoil, so an error sets the bits and leaves
        // U_max alone.
        if (judgement.Error) {
            j.Result_Flags |= bits;
        }
        return;
    case LAP_REFUSED:
        if (!line.Error_Keeps_U_max) {
            j.Results.U_max = Undetermined_Utilisation;
        }
        j.Result_Flags |= bits;
        return;
    case LAP_NO_RESISTANCE:
        // Zero resistance matters only under an action; with neither, the joint stays unchanged.
        if (judgement.Uncarried) {
            j.Results.U_max = Undetermined_Utilisation;
            j.Result_Flags |= bits;
        }
        return;
    default:
        // A U above 1 sets no bits here; it shows only through U_max.
        Keep_Utilisation(j, judgement.U);
        return;
    }
}

void Write_Lap_Judgement(std::FILE* list, int detail, const LAP_PROOF_LINE& line, const LAP_JUDGEMENT& judgement)
{
    if (list == nullptr) {
        return;
    }
    switch (judgement.Outcome) {
    case LAP_UNLOADED:
        if (detail == DETAIL_COMPUTE) {
            Write_Resistance_Line(list, line, judgement.R);
        }
        return;
    case LAP_REFUSED:
        // Some proofs suppress the error line; the failure is then visible only in the flags and,
        // unless the line keeps it, in U_max.
        if (line.Has_Error_Line) {
            Write_OLI_Text(list, "%s╬HFehler╬r: %s < 0 %s\n", OLI_Line_Prefix, line.Resistance, Get_Red_Alarm_Mark());
        }
        return;
    case LAP_NO_RESISTANCE:
        // Printed with or without an action, although only an uncarried action changes the joint's
        // results.
        Write_OLI_Text(list, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix, line.Resistance,
                       Get_Purple_Alarm_Mark());
        return;
    default:
        Write_Utilisation_Line(list, line, judgement.A, judgement.R, judgement.U);
        return;
    }
}

bool Has_Negative_Design_Forces(const BOLTED_LAP_JOINT& j)
{
    if (j.Has_Loads == 0) {
        return false;
    }
    // The given moment counts only when its option bit is set; otherwise a stale value in the
    // field is ignored.
    const double given_moment = (j.Options & LAP_PIN_GIVEN_MOMENT) != 0 ? j.Given_M_Ed : 0.0;
    bool negative = given_moment < Negative_Resistance;
    for (const double F : {j.F_v_Ed, j.F_v_Ed_ser, j.Sum_F_v_Ed, j.F_t_Ed, j.F_t_Ed_ser, j.V_eff_Ed, j.N_Ed}) {
        negative = negative || F < Negative_Resistance;
    }
    return negative;
}

void Write_Negative_Design_Forces(std::FILE* list)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s╬HFehler╬r: Bemessungswert der Einwirkung < 0 %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
    }
}

bool Refuse_Negative_Design_Forces(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    if (!Has_Negative_Design_Forces(j)) {
        return false;
    }
    Write_Negative_Design_Forces(run.List);
    j.Result_Flags |= LAP_FAILED;
    // Also blocks Keep_Utilisation, so no utilisation formed afterwards can replace the
    // undetermined result.
    j.Results.U_max = Undetermined_Utilisation;
    return true;
}
