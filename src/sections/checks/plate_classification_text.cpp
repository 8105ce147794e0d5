// Report text of the c/t classification of one plate element.

#include <cmath>
#include <cstring>
#include <string>

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/plate_classification.h"

namespace {

constexpr double Print_Threshold = 0.001;
constexpr double Eta_Print_Tolerance = 0.01;
constexpr std::size_t Single_Word_Length = 5; // "Druck" alone is never printed

const char* Utilisation_Label = "Ausnutzung ";
const char* Utilisation_Symbol = "U╬\\c/t╬r";

bool Is_Circular(const PLATE_CLASSIFICATION& c)
{
    return c.Kind == Plate_Circular_Hollow;
}

const char* Power_Mark(const PLATE_CLASSIFICATION& c)
{
    return Is_Circular(c) ? "²" : "";
}

/// ε, or ε² for circular hollow sections: the factor from a multiple of ε to an absolute ratio.
double Absolute_Factor(const PLATE_CLASSIFICATION& c)
{
    // Multiplying r by this undoes the division by ε made in the classification; for aluminium the
    // result still contains η.
    return Is_Circular(c) ? c.Epsilon * c.Epsilon : c.Epsilon;
}

// Class 4 has no limit of its own and shows the class-3 limit it exceeds. With limits 33, 38 and
// 42, r = 35 is class 2 and is printed against 38.
double Limit_of_Class(const PLATE_CLASSIFICATION& c)
{
    if (c.Class >= 3)
        return c.Beta[2];
    return c.Class == 2 ? c.Beta[1] : c.Beta[0];
}

std::string Format_Load_Word(const PLATE_CLASSIFICATION& c)
{
    // The circular and angle kinds of steel set no load word.
    if (c.Load_Word == nullptr)
        return {};
    char text[128];
    // The flags come from the limit functions: k_σ for steel outstands, η for aluminium. An
    // internal steel element sets neither, so its combined case is recognised by the word itself,
    // which must equal Load_Combined in plate_classification.cpp.
    if (c.Load_Word_Has_k_sigma) {
        std::snprintf(text, sizeof text, "%s (Ê = %.2lf, k╬\\╠╬r = %.2lf)", c.Load_Word, c.Psi, c.k_sigma);
    } else if (c.Load_Word_Has_Eta) {
        std::snprintf(text, sizeof text, "%s (Ê = %.2lf, ┴ = %.2lf)", c.Load_Word, c.Psi, c.Eta);
    } else if (std::strcmp(c.Load_Word, "Druck+Biegung") == 0) {
        std::snprintf(text, sizeof text, "%s (Ê = %.2lf)", c.Load_Word, c.Psi);
    } else {
        std::snprintf(text, sizeof text, "%s", c.Load_Word);
    }
    return text;
}

void Write_Short_Utilisation(std::FILE* file, const PLATE_CLASSIFICATION& c)
{
    // Also suppresses the text when no utilisation class was requested, since U is then 0.
    if (c.Utilisation > Print_Threshold)
        Write_OLI_Text(file, ",  %s%s = %.3lf", Utilisation_Label, Utilisation_Symbol, c.Utilisation);
}

void Write_Element_Line(std::FILE* file, const PLATE_CLASSIFICATION& c)
{
    Write_OLI_Text(file, " für");
    if (c.Kind == Plate_Angle_Leg) {
        Write_OLI_Text(file, " c/t = %.2lf (knickstabähnl. Verhalten)", c.r * c.Epsilon);
        return;
    }
    if (Is_Circular(c)) {
        Write_OLI_Text(file, " c/t = %.2lf (runder Hohlquerschnitt)", c.r * Absolute_Factor(c));
        return;
    }
    Write_OLI_Text(file, " ");
    // α was replaced by 1 for inputs from 1000 on, so uniform compression prints 1.000, while a
    // value between 0.99 and 1000 appears as it was passed.
    if (c.Alpha > 0.99)
        Write_OLI_Text(file, "║ = %.3lf,  ", c.Alpha);
    // The number printed after c/t = is r · ε and includes η, so η has to stand in front as a
    // factor: c/t = 20 with η = 0.4 reads as 0.40 times c/t = 8.00.
    if (std::fabs(c.Eta - 1.0) > Eta_Print_Tolerance)
        Write_OLI_Text(file, "%.2lf%s", c.Eta, OLI_Times_Sign);
    Write_OLI_Text(file, "c/t = %.2lf", c.r * c.Epsilon);
    // Plate_Angle passes through here without a remark on its supports; its line ends after the
    // ratio.
    if (c.Kind == Plate_Internal || c.Kind == Plate_Outstand) {
        Write_OLI_Text(file, " (%s gestützt", c.Kind == Plate_Internal ? "beidseitig" : "einseitig");
        const std::string load = Format_Load_Word(c);
        // Skips both the empty text and plain compression, which the printed α already shows.
        if (load.size() > Single_Word_Length)
            Write_OLI_Text(file, ", %s", load.c_str());
        Write_OLI_Text(file, ")");
    }
}

void Write_Limit(std::FILE* file, const PLATE_CLASSIFICATION& c)
{
    const double limit = Limit_of_Class(c);
    // Compared in multiples of ε, as Class_of does, and only then converted to the absolute ratio.
    Write_OLI_Text(file, " %s %.2lf%s¥", Get_Compare_Sign_LE(static_cast<float>(c.r), static_cast<float>(limit)), limit,
                   OLI_Times_Sign);
    if (Is_Circular(c))
        Write_OLI_Text(file, "²");
    Write_OLI_Text(file, " = %.2lf", limit * Absolute_Factor(c));
}

void Write_Full_Utilisation(std::FILE* file, const PLATE_CLASSIFICATION& c, bool with_limit)
{
    if (c.Utilisation <= Print_Threshold)
        return;
    Write_OLI_Text(file, "\n%s  %s%s = (c/t) / (max c/t) = %.3lf", OLI_Line_Prefix, Utilisation_Label,
                   Utilisation_Symbol, c.Utilisation);
    if (!with_limit)
        return;
    // U was formed as r/β, so r/U leads back to the limit without knowing which class was chosen:
    // r = 21 and U = 0.5 give 42. The return above keeps U away from 0.
    const double max_ratio = c.r / c.Utilisation;
    Write_OLI_Text(file, ",  max c/t = %.2lf%s¥%s = %.2lf", max_ratio, OLI_Times_Sign, Power_Mark(c),
                   max_ratio * Absolute_Factor(c));
}

void Write_Stress_Rule_Remark(std::FILE* file, const PLATE_CLASSIFICATION& c)
{
    // Shows the product that Apply_Stress_Rule formed, for example 1.53 times 14 = 21.46;
    // c.Beta[2] already contains the factor and must not be multiplied again.
    Write_OLI_Text(file, "\n%s  ╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf",
                   OLI_Line_Prefix, c.Sigma_com, c.Stress_Factor, OLI_Times_Sign, c.Beta3_Before, OLI_Times_Sign,
                   Power_Mark(c), c.Beta[2], OLI_Times_Sign, Power_Mark(c), c.Beta[2] * Absolute_Factor(c));
}

} // namespace

// Detail 1 stops after class and utilisation, with or without a label. The welding note depends on
// a label being given. No line break is written at the end, so text that the caller adds continues
// the last line.
void Write_Plate_Classification(std::FILE* file, const PLATE_CLASSIFICATION& c, int unwelded, int utilisation_class,
                                int detail, const char* label)
{
    if (file == nullptr || detail <= 0)
        return;
    Write_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (label != nullptr && label[0] != '\0') {
        Write_OLI_Text(file, "%s", label);
        if (c.Aluminium)
            Write_OLI_Text(file, " (%sgeschweißt)", unwelded != 0 ? "un" : "");
        if (detail == 1) {
            Write_OLI_Text(file, ": Q-Klasse %d", c.Class);
            Write_Short_Utilisation(file, c);
            return;
        }
        Write_OLI_Text(file, "\n%s  Q-Klasse %d", OLI_Line_Prefix, c.Class);
    } else {
        Write_OLI_Text(file, "Q-Klasse %d", c.Class);
        if (detail == 1) {
            Write_Short_Utilisation(file, c);
            return;
        }
    }
    Write_Element_Line(file, c);
    Write_Limit(file, c);
    // The stress rule changes β3 alone, so its remark appears only when the utilisation refers to
    // class 3 or above.
    if (utilisation_class <= 2) {
        Write_Full_Utilisation(file, c, true);
        return;
    }
    if (c.Stress_Rule_Applied)
        Write_Stress_Rule_Remark(file, c);
    // The remark already states the raised limit, so the utilisation line repeats it only when
    // there was no remark.
    Write_Full_Utilisation(file, c, !c.Stress_Rule_Applied);
}
