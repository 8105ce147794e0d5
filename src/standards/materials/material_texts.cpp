// The output-list texts of partial factors, materials and plates.

#include "standards/materials/material_texts.h"

#include "base/text_stream.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/aluminium_grades.h"
#include "standards/materials/steel_grade_library.h"
#include "standards/materials/steel_grades.h"

namespace {

/// Value lines of a block are indented by this much (cm).
constexpr double Block_Indent = 0.3;

// One line of the factor list. The table below pairs the request bits with a factor and its text,
// so Print_Partial_Factors needs no branch per factor.
struct FACTOR_LINE
{
    // Several bits may be set, and one shared bit with the request is enough. A request of 0x40
    // therefore brings the lines of Gamma_M0 (0x154), Gamma_M2 (0x73) and Gamma_M6_ser (0x40).
    int Rows;
    // A pointer to member, not to a value, so that the constant table serves whichever record is
    // printed.
    double PARTIAL_FACTORS::*Factor;
    // Must hold one %s for the line prefix and then one %.2lf for the factor, because these two
    // arguments are passed for each line.
    const char* Format;
};

/// In the order of the list; the lines of mask 0 are all but γ_M5.
constexpr FACTOR_LINE Factor_Lines[] = {
    {FACTOR_ROWS_M0, &PARTIAL_FACTORS::Gamma_M0, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n"},
    {FACTOR_ROWS_M1, &PARTIAL_FACTORS::Gamma_M1,
     "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n"},
    {FACTOR_ROWS_M2, &PARTIAL_FACTORS::Gamma_M2,
     "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = %.2lf\n"},
    {FACTOR_ROW_M3, &PARTIAL_FACTORS::Gamma_M3, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n"},
    {FACTOR_ROW_M3_SER, &PARTIAL_FACTORS::Gamma_M3_ser,
     "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n"},
    {FACTOR_ROW_M4, &PARTIAL_FACTORS::Gamma_M4,
     "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n"},
    {FACTOR_ROW_M6_SER, &PARTIAL_FACTORS::Gamma_M6_ser, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n"},
    {FACTOR_ROW_M5, &PARTIAL_FACTORS::Gamma_M5, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n"},
    {FACTOR_ROW_M7, &PARTIAL_FACTORS::Gamma_M7, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n"},
    {FACTOR_ROW_M_SER, &PARTIAL_FACTORS::Gamma_M_ser, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n"},
    {FACTOR_ROW_M_FI, &PARTIAL_FACTORS::Gamma_M_fi,
     "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n"},
    {FACTOR_ROW_MU, &PARTIAL_FACTORS::Gamma_Mu, "%sBeanspruchbarkeit der Verankerung └╬\\Mu╬r = %.2lf\n"},
};

/// The user's name without trailing blanks, or null when it has at most one character.
const char* Shown_Name(const STEEL_MATERIAL& m)
{
    const char* name = Copy_Trimmed_to_Static(m.Name);
    // A name of one character counts as no name. Callers test for null to leave out the comma or
    // the parentheses that would go with it.
    return Trimmed_Length(name) > 1 ? name : nullptr;
}

/// The first line of a steel block: the user's parameters or the grade.
void Write_Steel_Heading(const STEEL_MATERIAL& m, std::FILE* list, int detail)
{
    const char* name = Shown_Name(m);
    // The user's values replace the grade text altogether, and this heading ends its line whatever
    // detail says. A name "Typ X" gives "Typ X, Stahlparameter:", no name gives "Stahlparameter:".
    if (m.User_Values != 0) {
        Write_OLI_Text(list, "%s%s%sStahlparameter:\n", OLI_Line_Prefix, name != nullptr ? name : "",
                       name != nullptr ? ", " : "");
        return;
    }
    // The line stays open here; the name and the strength note are appended to it, and the last
    // call of the function ends it.
    Write_OLI_Text(list, "%sStahlgüte %s", OLI_Line_Prefix, Get_Steel_Grade_Name(0, m.Grade_Index));
    if (name != nullptr) {
        Write_OLI_Text(list, "  (%s)", name);
    }
    // Materials of kind MATERIAL_STEEL_DIN get no strength note. The Q group is tested first, so a
    // grade gets at most one of the two notes, and the S460 note also depends on annex version 1.
    if (m.Kind == MATERIAL_STEEL) {
        if (Is_Q_Group_Grade(m.Grade_Index)) {
            Write_OLI_Text(list, " (hochfester Stahl)");
        } else if (EC3_NAD_Version == 1 && Is_S460_Class_Grade(m.Grade_Index)) {
            Write_OLI_Text(list, " (hochfest)");
        }
    }
    Write_OLI_Text(list, detail != 0 ? ", Rechenparameter:\n" : "\n");
}

// Limited to user values because the heading already carries the note for library grades; without
// that condition a high-strength grade could be marked twice in one block.
bool High_Strength_User_Steel(const STEEL_MATERIAL& m)
{
    return m.Kind == MATERIAL_STEEL && m.User_Values != 0 && Is_High_Strength_Steel(Grade_Yield_Strength(m)) != 0;
}

// Shared by both steel blocks. Each text starts with the prefix and ends its own line, so the
// caller must have finished the strength line before. Without the two row bits nothing is written.
void Write_Beta_w_and_E(const STEEL_MATERIAL& m, std::FILE* list, int rows, const char* index)
{
    if (rows & MATERIAL_ROW_BETA_W) {
        Write_OLI_Text(list, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n", OLI_Line_Prefix, index,
                       m.Beta_w);
    }
    if (rows & MATERIAL_ROW_E) {
        Write_OLI_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, index, m.E);
    }
}

// Writes an aluminium block completely, heading and values. User values are listed regardless of
// detail, while a library alloy with detail 0 ends after its heading.
void Print_Alloy(const STEEL_MATERIAL& m, std::FILE* list, int rows, int detail, const char* index)
{
    const char* name = Shown_Name(m);
    if (m.User_Values != 0) {
        Write_OLI_Text(list, "%s%s%sParameter:\n", OLI_Line_Prefix, name != nullptr ? name : "",
                       name != nullptr ? ", " : "");
    } else {
        Write_OLI_Text(list, "%sLegierung %s, %s", OLI_Line_Prefix, Get_Aluminium_Grade_Alloy(m.Grade_Index),
                       Get_Aluminium_Grade_Temper(m.Grade_Index));
        if (name != nullptr) {
            Write_OLI_Text(list, "  (%s)", name);
        }
        Write_OLI_Text(list, detail != 0 ? ", Rechenparameter:\n" : "\n");
        if (detail == 0) {
            return;
        }
    }
    // Created after the heading, so that the heading keeps the outer indent and just the value
    // lines move in.
    const OLI_INDENT indented(Block_Indent);
    // The symbol f_o takes no index text, unlike f_u and E below. The doubled percent sign prints
    // as a single one in "0,2%".
    Write_OLI_Text(list, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n", OLI_Line_Prefix, m.Fy);
    Write_OLI_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, index, m.Fu);
    if (rows & MATERIAL_ROW_E) {
        Write_OLI_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, index, m.E);
    }
    // The flag is reduced to 0 or 1 before it is added to 'A', so any nonzero value gives class B
    // and never a later letter.
    Write_OLI_Text(list, "%sBeulklasse %c\n", OLI_Line_Prefix, 'A' + (m.Buckling_Class_B != 0 ? 1 : 0));
}

/// The start of a material's block: the heading of a steel, after which its values follow (true); an aluminium alloy
/// as a whole, and nothing for another kind or without material or list (false).
bool Begin_Steel_Block(const STEEL_MATERIAL* material, std::FILE* list, int rows, int detail, const char* index)
{
    // This test also covers the callers: they dereference the material only after a true result.
    if (material == nullptr || list == nullptr) {
        return false;
    }
    const STEEL_MATERIAL& m = *material;
    // The alloy is already finished here; false tells the caller to add no steel values to it.
    if (m.Kind == MATERIAL_ALUMINIUM) {
        Print_Alloy(m, list, rows, detail, index);
        return false;
    }
    if (m.Kind != MATERIAL_STEEL && m.Kind != MATERIAL_STEEL_DIN) {
        return false;
    }
    Write_Steel_Heading(m, list, detail);
    return true;
}

/// The range strengths of a grade: f_y and f_u for t <= 40, t <= 80 and t > 80 mm.
struct RANGE_STRENGTHS
{
    double Fy[3];
    double Fu[3];
};

// Takes the strengths from one of three sources: the user's range fields, the steel library for
// the DIN kind, or the grade list for the other kind. Index 0 to 2 is the thickness range in the
// order of the struct.
RANGE_STRENGTHS Range_Strengths_of(const STEEL_MATERIAL& m)
{
    if (m.User_Values != 0) {
        return {{m.Fy_Range1, m.Fy_Range2, m.Fy_Range3}, {m.Fu_Range1, m.Fu_Range2, m.Fu_Range3}};
    }
    // One thickness in mm for each range. 40 and 80 are the inclusive upper limits of the first
    // two ranges, and 81 lies just beyond 80 and so stands for the third.
    constexpr double Probes[3] = {40.0, 80.0, 81.0};
    RANGE_STRENGTHS r{};
    if (m.Kind == MATERIAL_STEEL_DIN) {
        // Only the low 16 bits of the library id are used for the two lookups below.
        const int id = Steel_Grade_to_Library_Id(m.Grade_Index) & 0xFFFF;
        for (int i = 0; i < 3; ++i) {
            r.Fy[i] = Get_Steel_Grade_fy(id, Probes[i]);
            // The tensile strength is looked up without a thickness, so the three ranges of a DIN
            // grade show the same f_u; only f_y is asked for by thickness.
            r.Fu[i] = Get_Steel_Grade(id).Fu;
        }
        return r;
    }
    for (int i = 0; i < 3; ++i) {
        r.Fy[i] = Get_Steel_List_Fy(0, m.Grade_Index, m.Fy, Probes[i]);
        r.Fu[i] = Get_Steel_List_Fu(0, m.Grade_Index, m.Fu, Probes[i]);
    }
    return r;
}

} // namespace

void Print_Partial_Factors(const PARTIAL_FACTORS* factors, std::FILE* list, int rows)
{
    if (factors == nullptr || list == nullptr) {
        return;
    }
    // Tells the reader of the list that the factors below are the user's own and do not come from
    // the annex.
    if (factors->Use_Eurocode_Values == 0) {
        Write_OLI_Text(list, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n", OLI_Line_Prefix);
    }
    for (const FACTOR_LINE& line : Factor_Lines) {
        // Mask 0 is the default list and not an empty one. Otherwise any common bit shows the
        // line: 0x20 gives Gamma_M2 and Gamma_M4, 0x1000 gives Gamma_M5 alone.
        const bool shown = rows == 0 ? line.Rows != FACTOR_ROW_M5 : (rows & line.Rows) != 0;
        if (shown) {
            Write_OLI_Text(list, line.Format, OLI_Line_Prefix, factors->*line.Factor);
        }
    }
}

void Print_Steel_Material(const STEEL_MATERIAL* material, std::FILE* list, int rows, int detail, const char* index)
{
    // The index is passed to %s in every symbol, so a null pointer is turned into an empty text
    // first.
    const char* x = index != nullptr ? index : "";
    if (!Begin_Steel_Block(material, list, rows, detail, x)) {
        return;
    }
    const STEEL_MATERIAL& m = *material;
    // A library grade without detail is complete with its heading. User values are always listed,
    // as no grade name stands for them.
    if (m.User_Values == 0 && detail == 0) {
        return;
    }
    const OLI_INDENT indented(Block_Indent);
    // Three calls build one output line; only the third, with the optional strength note, ends it.
    Write_OLI_Text(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²", OLI_Line_Prefix, x, m.Fy);
    Write_OLI_Text(list, ", char. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²", x, m.Fu);
    Write_OLI_Text(list, "%s\n", High_Strength_User_Steel(m) ? " (hochfester Stahl)" : "");
    Write_Beta_w_and_E(m, list, rows, x);
    if (rows & MATERIAL_ROW_ALPHA_T) {
        // The stored number is printed unscaled in front of the power of ten, so a record holding
        // 1.2 reads as 1.20 times 10^-5 1/K.
        Write_OLI_Text(list, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n", OLI_Line_Prefix, x,
                       m.Alpha_T, OLI_Times_Sign);
    }
}

// Begin_Steel_Block makes the same null checks, so the output equals that of a direct call.
void Print_Steel_Material_Guarded(const STEEL_MATERIAL* material, std::FILE* list, int rows, int detail,
                                  const char* index)
{
    if (material != nullptr && list != nullptr) {
        Print_Steel_Material(material, list, rows, detail, index);
    }
}

// Unlike Print_Steel_Material, this lists the strengths of a library grade even with detail 0, and
// it ignores the row bit of the thermal expansion coefficient.
void Print_Steel_Material_by_Thickness(const STEEL_MATERIAL* material, std::FILE* list, int rows, int detail,
                                       const char* index)
{
    const char* x = index != nullptr ? index : "";
    if (!Begin_Steel_Block(material, list, rows, detail, x)) {
        return;
    }
    const STEEL_MATERIAL& m = *material;
    const OLI_INDENT indented(Block_Indent);
    // The grade index decides, also for user values: these two groups get three values each for
    // f_y and f_u, other grades the single pair of the record.
    if (Is_Carbon_Group_Grade(m.Grade_Index) || Is_Q_Group_Grade(m.Grade_Index)) {
        const RANGE_STRENGTHS r = Range_Strengths_of(m);
        Write_OLI_Text(list, "%schar. Streckgrenze f╬\\y%s,t¾40mm╬r = %.1lf N/mm², ", OLI_Line_Prefix, x, r.Fy[0]);
        Write_OLI_Text(list, "f╬\\y%s,t¾80mm╬r = %.1lf N/mm², ", x, r.Fy[1]);
        Write_OLI_Text(list, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n", x, r.Fy[2]);
        Write_OLI_Text(list, "%schar. Zugfestigkeit f╬\\u%s,t¾40mm╬r = %.1lf N/mm², ", OLI_Line_Prefix, x, r.Fu[0]);
        Write_OLI_Text(list, "f╬\\u%s,t¾80mm╬r = %.1lf N/mm², ", x, r.Fu[1]);
        Write_OLI_Text(list, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n", x, r.Fu[2]);
    } else {
        Write_OLI_Text(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm², ", OLI_Line_Prefix, x, m.Fy);
        Write_OLI_Text(list, "char. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²", x, m.Fu);
        Write_OLI_Text(list, "%s\n", High_Strength_User_Steel(m) ? " (hochfester Stahl)" : "");
    }
    Write_Beta_w_and_E(m, list, rows, x);
}

void Print_Plate(const STEEL_PLATE* plate, std::FILE* list, int mask, int detail, const char* index)
{
    if (plate == nullptr || list == nullptr || mask == 0) {
        return;
    }
    const char* x = index != nullptr ? index : "";
    // Empty until a dimension has been written, so the line never begins with a comma whichever
    // bits are set. Thickness 20 and width 300 give "20.0 mm,  Breite".
    const char* separator = "";
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    if (mask & PLATE_CHECK_THICKNESS) {
        Write_OLI_Text(list, "%sDicke t╬\\%s╬r = %.1lf mm", separator, x, plate->T);
        separator = ",  ";
    }
    // A round plate has one dimension besides its thickness. Either the length or the width bit
    // requests it, and both together still print it once, from B.
    if (mask & PLATE_CHECK_ROUND) {
        if (mask & (PLATE_CHECK_LENGTH | PLATE_CHECK_WIDTH)) {
            Write_OLI_Text(list, "%sDurchmesser î╬\\%s╬r = %.1lf mm", separator, x, plate->B);
            separator = ",  ";
        }
    } else {
        if (mask & PLATE_CHECK_WIDTH) {
            Write_OLI_Text(list, "%sBreite b╬\\%s╬r = %.1lf mm", separator, x, plate->B);
            separator = ",  ";
        }
        if (mask & PLATE_CHECK_LENGTH) {
            Write_OLI_Text(list, "%sLänge l╬\\%s╬r = %.1lf mm", separator, x, plate->L);
            separator = ",  ";
        }
    }
    // Value lines will follow the material's heading in these cases, so the heading starts a line
    // of its own instead of continuing the dimensions.
    const bool own_line = detail != 0 || plate->Material.User_Values != 0;
    if (mask & PLATE_CHECK_MATERIAL) {
        Write_OLI_Text(list, "%s", own_line ? "\n" : separator);
        // Only the bits of β_w and E are passed on, so a plate never shows the thermal expansion
        // line. If the concrete bit is set as well, steel takes precedence.
        Print_Steel_Material(&plate->Material, list, mask & (MATERIAL_ROW_BETA_W | MATERIAL_ROW_E), detail, index);
    } else if (mask & PLATE_PRINT_CONCRETE) {
        if (own_line) {
            // The prefix is written here because Print_Concrete_Material continues an open line
            // and writes none itself.
            Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, "%s", separator);
        }
        Write_OLI_Text(list, "Betongüte ");
        Print_Concrete_Material(plate, list, detail);
    } else {
        // With no material requested, nothing else would end the line of dimensions.
        Write_OLI_Text(list, "\n");
    }
}

void Print_Concrete_Material(const STEEL_PLATE* plate, std::FILE* list, int detail)
{
    if (plate == nullptr || list == nullptr) {
        return;
    }
    const STEEL_MATERIAL& m = plate->Material;
    const char* name = Shown_Name(m);
    if (name != nullptr) {
        Write_OLI_Text(list, "%s", name);
    }
    // User values are shown whatever detail says; the comma appears only after a name.
    if (m.User_Values != 0) {
        Write_OLI_Text(list, "%sBetonparameter:", name != nullptr ? ", " : "");
    } else if (detail == 0) {
        // The class alone; the line still ends here.
        Write_OLI_Text(list, "\n");
        return;
    } else {
        Write_OLI_Text(list, ", Rechenparameter:");
    }
    // For concrete the Fy field of the material holds the characteristic compressive strength
    // f_ck.
    Write_OLI_Text(list, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n", m.Fy);
}

// Print_Concrete_Material checks both pointers too, so this gives the same output.
void Print_Concrete_Material_Guarded(const STEEL_PLATE* plate, std::FILE* list, int detail)
{
    if (plate != nullptr && list != nullptr) {
        Print_Concrete_Material(plate, list, detail);
    }
}
