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

void Write_Line_Load_Values(std::FILE* output, int detail, const FE_MODEL& model, const FE_LINE_LOADS& loads)
{
    const auto end_points = [&](std::size_t i) {
        const FE_LINE_LOAD& line = model.Line_Loads[i];
        return std::pair{model.Load_Nodes[std::size_t(line.Start)], model.Load_Nodes[std::size_t(line.End)]};
    };
    // The plate's loads count compression positive, unlike the section check, where tension is.
    Write_Heading(output, detail, "Spannungen in den Querschnittspunkten (Druck positiv)");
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
