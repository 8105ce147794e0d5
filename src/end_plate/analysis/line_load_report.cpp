// The output-list text of the line loads: the method in three sentences, then the stresses at the ends of every
// line and the line-load intensities.

#include "end_plate/analysis/line_load_report.h"

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

namespace {

constexpr int Small_Text_Style = 3;
constexpr int Normal_Text_Style = 4;
constexpr int Tab_Unit_Centimetres = 1;
/// cm from the margin: the line's number, its end point from 2 cm, its value from 8.5 cm, so that each entry stays on
/// its line within the 17 cm of text (a stop at 31 cm once wrapped every value onto a line of its own).
constexpr double Value_Tabs[] = {2.0, 8.5};
constexpr double Space_after_Values = 0.3;
constexpr double Cm_to_Mm = 10.0;
/// kN/cm² to N/mm², kN/cm to kN/m.
constexpr double Stress_to_N_per_mm2 = 10.0;
constexpr double Intensity_to_kN_per_m = 100.0;
/// Lines of this width or less carry nothing, cm.
constexpr double Thin_Line_Width = 0.01;

void Write_Heading(std::FILE* output, int detail, const char* text)
{
    Set_OLI_Tabs(Tab_Unit_Centimetres, nullptr, Value_Tabs, 2);
    if (detail == 1) {
        Write_OLI_Text(output, "%s%s:\n", OLI_Line_Prefix, text);
    } else {
        Write_OLI_Text(output, "%s╬_%s\n", OLI_Line_Prefix, text);
    }
}

/// The section the stresses of the lines are taken from, and how: its area, centroid and second moments in the
/// plate's axes, the forces about that centroid and the stress gradients they give, so that each σ_x below can be
/// recomputed from the page.
void Write_Line_Section(std::FILE* output, const LINE_STRESS_FIELD& field)
{
    constexpr double kNcm_to_kNm = 0.01;
    const LINE_SECTION& s = field.Section;
    const char* x = OLI_Times_Sign;
    // Short lines: a long one wrapped a value away from its name.
    Write_OLI_Text(output, "%sLinienquerschnitt: A = %.2lf cm², Schwerpunkt x╬\\s╬r = %.1lf mm, y╬\\s╬r = %.1lf mm\n",
                   OLI_Line_Prefix, s.A, Cm_to_Mm * s.X_c, Cm_to_Mm * s.Y_c);
    Write_OLI_Text(output,
                   "%sI╬\\xx╬r = ▓A%s(x-x╬\\s╬r)² = %.2lf cm╬/4╬r, I╬\\yy╬r = ▓A%s(y-y╬\\s╬r)² = %.2lf "
                   "cm╬/4╬r,\n",
                   OLI_Line_Prefix, x, s.I_xx, x, s.I_yy);
    Write_OLI_Text(output,
                   "%sI╬\\xy╬r = ▓A%s(x-x╬\\s╬r)%s(y-y╬\\s╬r) = %.2lf cm╬/4╬r, D = I╬\\xx╬r%sI╬\\yy╬r - "
                   "I╬\\xy╬r²\n",
                   OLI_Line_Prefix, x, x, s.I_xy, x);
    Write_OLI_Text(output, "%s╠╬\\x╬r = N/A + k╬\\x╬r%s(x╬\\s╬r-x) + k╬\\y╬r%s(y-y╬\\s╬r), N = %.2lf kN\n",
                   OLI_Line_Prefix, x, x, field.N_c);
    Write_OLI_Text(output,
                   "%sMomente in Plattenrichtung um (x╬\\s╬r, y╬\\s╬r): M╬\\x╬r = %.2lf kNm, M╬\\y╬r = %.2lf kNm\n",
                   OLI_Line_Prefix, kNcm_to_kNm * field.M_x, kNcm_to_kNm * field.M_y);
    // kN/cm³ is N/mm³.
    Write_OLI_Text(output,
                   "%sk╬\\x╬r = (M╬\\x╬r%sI╬\\yy╬r + M╬\\y╬r%sI╬\\xy╬r)/D = %.5lf N/mm³, k╬\\y╬r = "
                   "(M╬\\y╬r%sI╬\\xx╬r + M╬\\x╬r%sI╬\\xy╬r)/D = %.5lf N/mm³\n",
                   OLI_Line_Prefix, x, x, field.K_x, x, x, field.K_y);
}

} // namespace

void Write_Line_Load_Method(std::FILE* output, int detail, int single_welds)
{
    Set_OLI_Text_Style(Small_Text_Style);
    Write_OLI_Text(output, "%s╬_Belastung der Stirnplatte:\n", OLI_Line_Prefix);
    End_OLI_Paragraph(output);
    Set_OLI_Text_Style(Normal_Text_Style);
    Write_OLI_Text(output,
                   "%sAus der Belastung des Trägers wird die elastische Spannungsverteilung über das Profil "
                   "ermittelt.\n",
                   OLI_Line_Prefix);
    if (detail != 1 && single_welds != 0) {
        Write_OLI_Text(output, "%sDabei werden die Blechstärken durch die zugehörigen Kehlnahtdicken ersetzt.\n",
                       OLI_Line_Prefix);
    }
    Write_OLI_Text(output, "%sDiese Querschnittsspannungen werden als Linienlasten auf die Stirnplatte aufgebracht.\n",
                   OLI_Line_Prefix);
    End_OLI_Paragraph(output);
}

void Write_Line_Stresses_Unknown(std::FILE* output, int detail)
{
    Write_Heading(output, detail, "Spannungen in den Querschnittspunkten");
    Write_OLI_Text(output, "%sQuerschnittsspannungen nicht ermittelbar %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
    End_OLI_Paragraph(output);
}

void Write_Line_Load_Values(std::FILE* output, int detail, const FE_MODEL& model, const FE_LINE_LOADS& loads,
                            const LINE_STRESS_FIELD& field)
{
    const auto end_points = [&](std::size_t i) {
        const FE_LINE_LOAD& line = model.Line_Loads[i];
        return std::pair{model.Load_Nodes[std::size_t(line.Start)], model.Load_Nodes[std::size_t(line.End)]};
    };
    // The plate's loads count compression positive, unlike the section check, where tension is.
    Write_Heading(output, detail, "Spannungen in den Querschnittspunkten (Druck positiv)");
    Write_Line_Section(output, field);
    for (std::size_t i = 0, number = 1; i < model.Line_Loads.size(); ++i) {
        const double width = loads.Width[i];
        if (width <= Thin_Line_Width) {
            continue;
        }
        const auto [a, b] = end_points(i);
        Write_OLI_Text(output, "%sLin. %2d: ╬tx╬\\a╬r = %.1lf mm, y╬\\a╬r = %.1lf mm: ╬t╠╬\\xa╬r = %.2lf N/mm²\n",
                       OLI_Line_Prefix, int(number++), Cm_to_Mm * a.X, Cm_to_Mm * a.Y,
                       Stress_to_N_per_mm2 * loads.Start_Intensity[i] / width);
        Write_OLI_Text(output, "%s ╬tx╬\\e╬r = %.1lf mm, y╬\\e╬r = %.1lf mm: ╬t╠╬\\xe╬r = %.2lf N/mm²\n",
                       OLI_Line_Prefix, Cm_to_Mm * b.X, Cm_to_Mm * b.Y,
                       Stress_to_N_per_mm2 * loads.End_Intensity[i] / width);
    }
    End_OLI_Paragraph(output);
    Write_Heading(output, detail, "Linienlasten auf der Stirnplatte (Druck positiv)");
    for (std::size_t i = 0, number = 1; i < model.Line_Loads.size(); ++i) {
        if (loads.Width[i] <= Thin_Line_Width) {
            continue;
        }
        const auto [a, b] = end_points(i);
        Write_OLI_Text(output, "%sLin. %2d: ╬tx╬\\a╬r = %.1lf mm, y╬\\a╬r = %.1lf mm: ╬tq╬\\a╬r = %.2lf kN/m\n",
                       OLI_Line_Prefix, int(number++), Cm_to_Mm * a.X, Cm_to_Mm * a.Y,
                       Intensity_to_kN_per_m * loads.Start_Intensity[i]);
        Write_OLI_Text(output, "%s ╬tx╬\\e╬r = %.1lf mm, y╬\\e╬r = %.1lf mm: ╬tq╬\\e╬r = %.2lf kN/m\n", OLI_Line_Prefix,
                       Cm_to_Mm * b.X, Cm_to_Mm * b.Y, Intensity_to_kN_per_m * loads.End_Intensity[i]);
    }
    Add_OLI_Vertical_Space(Space_after_Values);
    End_OLI_Paragraph(output);
}
