// Check_Steel_Material: fills the table values of a material and checks the strengths for one thickness.

#include "standards/materials/steel_material.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/aluminium_grades.h"
#include "standards/materials/steel_grade_library.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// The table strengths are given up to this thickness (mm); thicker parts use the last range.
constexpr double Table_Thickness_Cap = 80.0;
/// mm: a part this little thicker than its table still lies in its last range (as the range tests take it).
constexpr double Table_Thickness_Tolerance = 0.001;
/// mm: an alloy row's least thickness "above x" is stored as x.001; x itself lies below it.
constexpr double Alloy_Range_Tolerance = 1e-6;
/// Thicknesses at which the tables give the strengths of the three ranges (mm).
constexpr double Range1_Probe = 1.0;
constexpr double Range2_Probe = 41.0;
constexpr double Range3_Probe = 81.0;
/// Strengths and moduli below this are not given (N/mm²).
constexpr double Min_Strength = 1.0;
constexpr double Min_Modulus = 1.0;
/// A proof strength may exceed the tensile strength of an alloy by this much (N/mm²).
constexpr double Alloy_Strength_Tolerance = 1.0;
constexpr double Strength_Tolerance = 0.001;
/// The first grade that needs the second edition of EN 1993 (stainless, thin products, Q steels above S460).
constexpr int First_Edition1_Grade = 26;
/// The positions of the DIN 18800 sheet list; the separators 3, 7 and 11 mean the grade before them.
constexpr int DIN_Position_Count = 12;

/// Where the check notes what it finds, and the label each note begins with.
struct CHECK_OUTPUT
{
    VALIDATION_NOTES& Notes;
    const char* Label;
};

/// The list line begins with the prefix and the label and ends with the not-ok mark; the box begins with the label.
template <typename... VALUES>
void Report(const CHECK_OUTPUT& out, const char* line_format, const char* box_format, VALUES... values)
{
    char text[OLI_TEXT_LIMIT];
    std::snprintf(text, sizeof text, line_format, values...);
    out.Notes.Add_Line(std::string(out.Label) + text, VALIDATION_NOT_OK, "  ");
    std::snprintf(text, sizeof text, box_format, values...);
    out.Notes.Add_Box(std::string(out.Label) + text);
}

void Set_All_Ranges(STEEL_MATERIAL& m, double fy1, double fy2, double fy3, double fu1, double fu2, double fu3)
{
    m.Fy_Range1 = fy1;
    m.Fy_Range2 = fy2;
    m.Fy_Range3 = fy3;
    m.Fu_Range1 = fu1;
    m.Fu_Range2 = fu2;
    m.Fu_Range3 = fu3;
}

/// The index of the group whose list yield strength at t is nearest to fy; ties keep the lower index.
int Nearest_Grade_in(int first, int count, double fy, double t)
{
    int nearest = first;
    double best = INFINITY;
    for (int i = first; i < first + count; ++i) {
        const double difference = std::fabs(Get_Steel_List_Fy(0, i, 0.0, t) - fy);
        if (difference < best) {
            best = difference;
            nearest = i;
        }
    }
    return nearest;
}

int Check_User_Alloy(STEEL_MATERIAL& m, const CHECK_OUTPUT& out)
{
    int error = 0;
    m.Fy = m.Fy_Range1;
    m.Fu = m.Fu_Range1;
    if (m.Fy < Min_Strength) {
        Report(out, "0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²",
               "0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²", m.Fy, Min_Strength);
        error = 1;
    } else if (m.Fu_Range1 < m.Fy - Alloy_Strength_Tolerance) {
        Report(out, "Zugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²",
               "Zugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²", m.Fu_Range1, m.Fy);
        error = 1;
    } else {
        m.Fu = std::max(m.Fu, m.Fy);
    }
    m.Nearest_Grade = 0;
    return error;
}

/// User strengths of a steel. The range follows the real thickness, so that the user's strengths for t > 80 mm are
/// the ones used there.
int Check_User_Steel(STEEL_MATERIAL& m, double t, double t_table, const CHECK_OUTPUT& out)
{
    int error = 0;
    const bool carbon = Is_Carbon_Group_Grade(m.Grade_Index);
    const bool q_group = Is_Q_Group_Grade(m.Grade_Index);
    if (carbon || q_group) {
        Get_Range_Strengths(m, t, &m.Fy, &m.Fu);
    }
    if (m.Fy < Min_Strength) {
        Report(out, "Streckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²", "Streckgrenze fy = %.1lf N/mm² < %.0lf N/mm²",
               m.Fy, Min_Strength);
        error = 1;
    }
    if (m.Fy - Strength_Tolerance > m.Fu) {
        Report(out, "Zugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²",
               "Zugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²", m.Fu, m.Fy);
        error = 1;
    } else if (m.Fy > m.Fu) {
        m.Fu = m.Fy;
    }
    if (carbon) {
        m.Nearest_Grade = Nearest_Grade_in(0, Steel_Grade_Groups.Carbon_Count, m.Fy, t_table);
    } else if (q_group) {
        m.Nearest_Grade = Nearest_Grade_in(Steel_Grade_Groups.Q_Start, Steel_Grade_Groups.Q_Count, m.Fy, t_table);
    }
    return error;
}

int Check_Modulus(const STEEL_MATERIAL& m, const CHECK_OUTPUT& out)
{
    if (m.E >= Min_Modulus) {
        return 0;
    }
    Report(out, "E-Modul E = %.1lf N/mm² < %.1lf N/mm²", "E-Modul E = %.1lf N/mm² < %.1lf N/mm²", m.E, Min_Modulus);
    return 1;
}

/// The German annex sets β_w 0.88 for the S420 and 0.85 for the S460 grades of EN 1993-1-8 Table 4.1.
double Apply_Annex_Beta_w(int grade, double beta_w)
{
    constexpr double Beta_w_S420 = 0.88;
    constexpr double Beta_w_S460 = 0.85;
    const NAD_EC3* block = Get_NAD_EC3();
    if (block == nullptr || block->Rules_Flag == 0) {
        return beta_w;
    }
    if (Is_S420_Class_Grade(grade)) {
        return Beta_w_S420;
    }
    return Is_S460_Class_Grade(grade) ? Beta_w_S460 : beta_w;
}

/// A grade that the earlier edition does not admit (stainless, thin products, Q steels above S460) is refused with
/// the reason and kept: a record is checked before its edition is read (a library profile is completed while the
/// position file is read, and the edition stands at its end), and a grade put to S235 there was listed and checked
/// as S235 under the later edition, which admits it.
int Check_Grade_Admitted(const STEEL_MATERIAL& m, const CHECK_OUTPUT& out)
{
    if (EC3_NAD_Version != 0 || m.Grade_Index < First_Edition1_Grade) {
        return 0;
    }
    const char* name = Get_Steel_Grade_Name(0, m.Grade_Index);
    const std::string grade = *name != '\0' ? std::string(name) : "Nr. " + std::to_string(m.Grade_Index);
    Report(out, "Stahlgüte %s nach EC 3 - Ausgabe 2010 nicht zugelassen (erst nach EC 3 - Ausgabe 2025)",
           "Stahlgüte %s nach EC 3 - Ausgabe 2010 nicht zugelassen (erst nach EC 3 - Ausgabe 2025)", grade.c_str());
    return 1;
}

/// Kind 0: the 48-grade list.
int Value_Steel_Grade(STEEL_MATERIAL& m, double t_table, const CHECK_OUTPUT& out)
{
    int error = 0;
    if (m.Grade_Index < 0) {
        m.Grade_Index = 0;
        error = 1;
    }
    error |= Check_Grade_Admitted(m, out);
    const int g = m.Grade_Index;
    m.Fy = Get_Steel_List_Fy(0, g, m.Fy, t_table);
    m.Fu = Get_Steel_List_Fu(0, g, m.Fu, t_table);
    Set_All_Ranges(
        m, Get_Steel_List_Fy(0, g, m.Fy_Range1, Range1_Probe), Get_Steel_List_Fy(0, g, m.Fy_Range2, Range2_Probe),
        Get_Steel_List_Fy(0, g, m.Fy_Range3, Range3_Probe), Get_Steel_List_Fu(0, g, m.Fu_Range1, Range1_Probe),
        Get_Steel_List_Fu(0, g, m.Fu_Range2, Range2_Probe), Get_Steel_List_Fu(0, g, m.Fu_Range3, Range3_Probe));
    m.Alpha_T = Steel_Alpha_T;
    if (g < Steel_Grade_Count) {
        m.Beta_w = Get_Steel_List_Beta_w(g, m.Beta_w);
        m.E = Steel_E;
        m.Beta_w = Apply_Annex_Beta_w(g, m.Beta_w);
    }
    m.Nearest_Grade = g;
    return error;
}

/// Kind 1: a position of the DIN 18800 list, valued from the DIN set of the library.
int Value_DIN_Grade(STEEL_MATERIAL& m, double t_table)
{
    int error = 0;
    if (m.Grade_Index < 0 || m.Grade_Index >= DIN_Position_Count) {
        m.Grade_Index = 0;
        error = 1;
    }
    constexpr int Separators[] = {3, 7, 11};
    for (int separator : Separators) {
        if (m.Grade_Index == separator) {
            --m.Grade_Index;
        }
    }
    // 16-bit ids read the DIN 18800 set.
    const int id = Steel_Grade_to_Library_Id(m.Grade_Index) & 0xFFFF;
    const STEEL_GRADE& row = Get_Steel_Grade(id);
    m.Fy = Get_Steel_Grade_fy(id, t_table);
    Set_All_Ranges(m, Get_Steel_Grade_fy(id, Range1_Probe), Get_Steel_Grade_fy(id, Range2_Probe),
                   Get_Steel_Grade_fy(id, Range3_Probe), row.Fu, row.Fu, row.Fu);
    m.Fu = row.Fu;
    m.Beta_w = row.Alpha_w;
    m.E = Steel_E;
    m.Alpha_T = Steel_Alpha_T;
    m.Nearest_Grade = m.Grade_Index;
    return error;
}

/// A part of thickness t (mm, 0: none given) outside the range of its alloy row is refused.
int Check_Alloy_Thickness(int row, double t, const CHECK_OUTPUT& out)
{
    const double t_min = Get_Aluminium_Grade_t_min(row), t_max = Get_Aluminium_Grade_t_max(row);
    if (t > 0.0 && (t < t_min - Alloy_Range_Tolerance || t > t_max + Table_Thickness_Tolerance)) {
        Report(out, "Legierung %s: Dicke t = %.1lf mm außerhalb %.1lf bis %.1lf mm, keine Tabellenwerte",
               "Legierung %s: Dicke t = %.1lf mm außerhalb %.1lf bis %.1lf mm, keine Tabellenwerte",
               Get_Aluminium_Grade_Name(row), t, t_min, t_max);
        return 1;
    }
    return 0;
}

/// Kind 2: an alloy row; a row whose values the table does not hold is refused, and so is a part of a thickness t
/// (mm, 0: none given) outside the row's range (EN 1999-1-1 Table 3.2: the strengths hold for their thicknesses).
int Value_Alloy(STEEL_MATERIAL& m, double t, const CHECK_OUTPUT& out)
{
    const int row = m.Grade_Index;
    m.Nearest_Grade = row;
    if (Has_Aluminium_Grade_Values(row) == 0) {
        Report(out, "Legierung %s: keine Tabellenwerte vorhanden", "Legierung %s: keine Tabellenwerte vorhanden",
               Get_Aluminium_Grade_Name(row));
        return 1;
    }
    if (Check_Alloy_Thickness(row, t, out) != 0) {
        return 1;
    }
    const double fo = Get_Aluminium_Grade_f0(row);
    const double fu = Get_Aluminium_Grade_fu(row);
    m.Fy = fo;
    m.Fu = fu;
    Set_All_Ranges(m, fo, fo, fo, fu, fu, fu);
    m.Buckling_Class_B = Is_Aluminium_Buckling_Class_B(row);
    m.E = Aluminium_E;
    m.Alpha_T = Aluminium_Alpha_T;
    return 0;
}

/// The thickness up to which the table of a table-valued steel gives its strengths (mm): EN 1993-1-1 Table 3.1 ends
/// at 80 mm for the grade list; a row of the DIN 18800 set at its own largest thickness.
double Table_Thickness_Limit(const STEEL_MATERIAL& m)
{
    if (m.Kind == MATERIAL_STEEL_DIN) {
        return Get_Steel_Grade(Steel_Grade_to_Library_Id(m.Grade_Index) & 0xFFFF).T_Max;
    }
    return Table_Thickness_Cap;
}

/// A part thicker than its table: the product standard would hold there (EN 1993-1-1, 3.2.1(1)), but its values
/// are not held, and the last range's are no substitute (EN 10025-2 gives S355 315 N/mm² at 80 < t <= 100 mm, not
/// 335). Refused with the reason, so that the user gives the strengths for t > 80 mm.
int Check_Table_Thickness(const STEEL_MATERIAL& m, double t, const CHECK_OUTPUT& out)
{
    if (Table_Thickness_Refusal(m, t).empty()) {
        return 0;
    }
    const double limit = Table_Thickness_Limit(m);
    Report(out,
           "Dicke t = %.1lf mm > %.0lf mm: keine Tabellenwerte f╬\\y╬r, f╬\\u╬r (EN 1993-1-1, Tab. 3.1), Vorgabe der "
           "Stahlparameter notwendig",
           "Dicke t = %.1lf mm > %.0lf mm: keine Tabellenwerte fy, fu (EN 1993-1-1, Tab. 3.1), Vorgabe der "
           "Stahlparameter notwendig",
           t, limit);
    return 1;
}

/// A grade whose row holds no strengths for the thickness range of t (S355 MH/MLH above 40 mm in EN 1993-1-1:2005
/// Table 3.1) has no values to check with: refused with the reason rather than checked with f_y = f_u = 0.
int Check_Table_Values(const STEEL_MATERIAL& m, double t, const CHECK_OUTPUT& out)
{
    if (m.Fy > 0.0 && m.Fu > 0.0) {
        return 0;
    }
    Report(out,
           "Stahlgüte %s: keine Tabellenwerte f╬\\y╬r, f╬\\u╬r für t = %.1lf mm (EN 1993-1-1, Tab. 3.1), Vorgabe der "
           "Stahlparameter notwendig",
           "Stahlgüte %s: keine Tabellenwerte fy, fu für t = %.1lf mm (EN 1993-1-1, Tab. 3.1), Vorgabe der "
           "Stahlparameter notwendig",
           Get_Steel_Grade_Name(0, m.Grade_Index), t);
    return 1;
}

bool Has_Tables(int kind)
{
    return kind >= MATERIAL_STEEL && kind <= MATERIAL_ALUMINIUM;
}

} // namespace

std::string Table_Thickness_Refusal(const STEEL_MATERIAL& m, double t)
{
    const bool table = m.User_Values == 0 && (m.Kind == MATERIAL_STEEL || m.Kind == MATERIAL_STEEL_DIN);
    const double limit = table ? Table_Thickness_Limit(m) : 0.0;
    if (!table || t < limit + Table_Thickness_Tolerance) {
        return {};
    }
    char text[OLI_TEXT_LIMIT];
    std::snprintf(text, sizeof text,
                  "Dicke t = %.1lf mm > %.0lf mm: keine Tabellenwerte fy, fu (EN 1993-1-1, Tab. 3.1), Vorgabe der "
                  "Stahlparameter notwendig",
                  t, limit);
    return text;
}

int Find_Thickness_Errors(const STEEL_MATERIAL& material, double t, const char* label, VALIDATION_NOTES& notes)
{
    if (material.User_Values != 0) {
        return 0;
    }
    const CHECK_OUTPUT out{notes, label != nullptr ? label : ""};
    VALIDATION_NOTES unshown; // what does not depend on the part's thickness is the material's own check's
    const CHECK_OUTPUT quiet{unshown, ""};
    const double t_table = std::min(t, Table_Thickness_Cap);
    STEEL_MATERIAL m = material;
    switch (m.Kind) {
    case MATERIAL_STEEL:
        Value_Steel_Grade(m, t_table, quiet);
        return Check_Table_Thickness(m, t, out) | Check_Table_Values(m, t, out);
    case MATERIAL_STEEL_DIN:
        Value_DIN_Grade(m, t_table);
        return Check_Table_Thickness(m, t, out);
    case MATERIAL_ALUMINIUM:
        return Has_Aluminium_Grade_Values(m.Grade_Index) != 0 ? Check_Alloy_Thickness(m.Grade_Index, t, out) : 0;
    default:
        return 0;
    }
}

int Check_Steel_Material(STEEL_MATERIAL* material, double t, std::FILE* list, int show_messages, const char* label)
{
    if (material == nullptr) {
        return 0;
    }
    VALIDATION_NOTES notes;
    const int error = Find_Steel_Material_Errors(*material, t, label, notes);
    Write_Validation_Notes(notes, list, show_messages);
    return error;
}

int Find_Steel_Material_Errors(STEEL_MATERIAL& m, double t, const char* label, VALIDATION_NOTES& notes)
{
    const CHECK_OUTPUT out{notes, label != nullptr ? label : ""};
    const double t_table = std::min(t, Table_Thickness_Cap);
    int error = 0;
    if (m.User_Values != 0) {
        error = m.Kind == MATERIAL_ALUMINIUM ? Check_User_Alloy(m, out) : Check_User_Steel(m, t, t_table, out);
        error |= Check_Modulus(m, out);
    } else if (m.Kind == MATERIAL_STEEL) {
        error = Value_Steel_Grade(m, t_table, out);
        error |= Check_Table_Thickness(m, t, out);
        error |= Check_Table_Values(m, t, out);
    } else if (m.Kind == MATERIAL_STEEL_DIN) {
        error = Value_DIN_Grade(m, t_table);
        error |= Check_Table_Thickness(m, t, out);
    } else if (m.Kind == MATERIAL_ALUMINIUM) {
        error = Value_Alloy(m, t, out);
    } else {
        m.Nearest_Grade = m.Grade_Index;
    }
    if (Has_Tables(m.Kind)) {
        m.Nu = Steel_Nu;
        m.G = m.E * Shear_Modulus_Factor;
    }
    Pad_String(m.Name, sizeof m.Name);
    return error;
}
