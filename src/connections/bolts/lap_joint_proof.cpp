#include "connections/bolts/lap_joint_proof.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <initializer_list>

namespace {

constexpr double Indent_Step = 0.3;         ///< cm
constexpr double Rounding_Band = 0.001;     ///< a utilisation this little above 1 counts as 1
constexpr double Undetermined_Limit = -0.1; ///< U_max below this stays undetermined

void Write_Utilisation_Line(std::FILE* list, const LAP_PROOF_LINE& line, double A, double R, double U)
{
    const char* half = line.Half ? "/2" : "";
    const char* sign = Get_Compare_Sign_LE(float(A), float(R));
    Write_OLI_Text(list, "%s%s%s = ", OLI_Line_Prefix, line.Action, half);
    switch (line.Form) {
    case LINE_FORCE_FINE:
        Write_OLI_Text(list, "%.2lf kN  %s  %s = %.3lf kN", A * Kilo, sign, line.Resistance, R * Kilo);
        break;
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

double Begin_Lap_Proof(const LAP_CHECK_RUN& run, const char* title, bool standalone, const char* note)
{
    const double indent = Get_OLI_Left_Indent();
    std::FILE* list = run.List;
    if (list == nullptr || title == nullptr) {
        return indent;
    }
    if (run.Detail >= DETAIL_LINE) {
        const char* mark = standalone && run.Detail >= DETAIL_INPUTS ? "╬H" : "╬_";
        Write_OLI_Text(list, "%s%s%s", OLI_Line_Prefix, mark, title);
        if (note != nullptr) {
            Write_OLI_Text(list, "%s", note);
        }
        Write_OLI_Text(list, "\n");
        if (run.Detail >= DETAIL_INPUTS) {
            Set_OLI_Left_Indent(indent + Indent_Step);
        }
    } else if (run.Detail == DETAIL_COMPUTE) {
        Write_OLI_Text(list, "%s%s: ", OLI_Line_Prefix, title);
    } else {
        Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, title);
    }
    return indent;
}

void End_Lap_Proof(double indent)
{
    Set_OLI_Left_Indent(indent);
}

double Round_Utilisation(double U)
{
    return U > 1.0 && U < 1.0 + Rounding_Band ? 1.0 : U;
}

bool Keep_Utilisation(BOLTED_LAP_JOINT& joint, double U)
{
    double& U_max = joint.Results.U_max;
    if (U > U_max && U_max > Undetermined_Limit) {
        U_max = U;
        return true;
    }
    return false;
}

double Judge_Lap_Proof(const LAP_CHECK_RUN& run, const LAP_PROOF_LINE& line, int e, double R, double A, int bits)
{
    BOLTED_LAP_JOINT& j = run.J;
    std::FILE* list = run.List;
    if (j.Has_Loads == 0) {
        if (e != 0) {
            j.Result_Flags |= bits;
        }
        if (list != nullptr && run.Detail == DETAIL_COMPUTE) {
            Write_Resistance_Line(list, line, R);
        }
        return -1.0;
    }
    if (e != 0) {
        if (list != nullptr && line.Has_Error_Line) {
            Write_OLI_Text(list, "%s╬HFehler╬r: %s < 0 %s\n", OLI_Line_Prefix, line.Resistance, Get_Red_Alarm_Mark());
        }
        if (!line.Error_Keeps_U_max) {
            j.Results.U_max = Undetermined_Utilisation;
        }
        j.Result_Flags |= bits;
        return -1.0;
    }
    if (R < Zero_Resistance) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix, line.Resistance,
                           Get_Purple_Alarm_Mark());
        }
        if (A > Zero_Resistance) {
            // An action without resistance is not carried: the check must not read as passed.
            j.Results.U_max = Undetermined_Utilisation;
            j.Result_Flags |= bits;
        }
        return -1.0;
    }
    const double U = Round_Utilisation(A / R);
    if (list != nullptr) {
        Write_Utilisation_Line(list, line, A, R, U);
    }
    Keep_Utilisation(j, U);
    return U;
}

bool Refuse_Negative_Design_Forces(const LAP_CHECK_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    if (j.Has_Loads == 0) {
        return false;
    }
    const double given_moment = (j.Options & LAP_PIN_GIVEN_MOMENT) != 0 ? j.Given_M_Ed : 0.0;
    bool negative = given_moment < Negative_Resistance;
    for (const double F : {j.F_v_Ed, j.F_v_Ed_ser, j.Sum_F_v_Ed, j.F_t_Ed, j.F_t_Ed_ser, j.V_eff_Ed, j.N_Ed}) {
        negative = negative || F < Negative_Resistance;
    }
    if (!negative) {
        return false;
    }
    if (run.List != nullptr) {
        Write_OLI_Text(run.List, "%s╬HFehler╬r: Bemessungswert der Einwirkung < 0 %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
    }
    j.Result_Flags |= LAP_FAILED;
    j.Results.U_max = Undetermined_Utilisation;
    return true;
}
