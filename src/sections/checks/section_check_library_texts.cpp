// Descriptions of stored checks: the section, its material and the check method.

#include "sections/checks/section_check_library_texts.h"

#include <cmath>
#include <cstring>
#include <string>

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/check_settings.h"
#include "sections/checks/section_check.h"
#include "sections/checks/shape_interaction.h"
#include "sections/checks/tsv_partial_forces.h"
#include "sections/checks/tsv_prepare.h"
#include "sections/profiles/current_section.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "standards/materials/aluminium_grades.h"

// Writes the German text that describes stored checks (section geometry, material, method and
// buckling lengths) to Check_Text_File. Each public writer first fetches the stored request,
// parameters and name by check id through Get_Context, and writes nothing if no file is set or the
// hook does not deliver them. The geometry, input and method writers then rebuild the section,
// which overwrites the shared Cur_VIRE_Section; section values, greatest thickness and principal
// axis angle are read from there, so a build has to come before those reads. A bit mask derived
// from the check kind and the stored options decides which method paragraphs appear. Text goes out
// piece by piece, so some helpers finish a line that their caller left open.
std::FILE* Check_Text_File = nullptr;

namespace {

constexpr int Name_Lead = Request_Name_Lead;
constexpr int Name_Shown = 36;
constexpr double Small_Angle = 0.001;
constexpr double Degrees = 180.0 / 3.14159265358979323846;
// Stored lengths are in metres and stresses in kN/m², while the text shows cm and MN/m². An area
// of 0.01 m² is printed as 100 cm², and 235000 kN/m² as 235 MN/m².
constexpr double To_cm2 = 1e4, To_cm3 = 1e6, To_cm = 100.0, MN_per_kN_m2 = 0.001;
constexpr const char* Gamma = "└";
constexpr const char* Sigma = "╠";
constexpr const char* Tau = "Í";
constexpr const char* Alpha = "║";
constexpr double Solid_Bar_Ratio = 1e-5; ///< a ring with d_i below this share of d is a solid bar
// Turns the kNcm that result from cm and kN/cm² into printed kNm: 2400 kNcm become 24 kNm.
constexpr double kNcm_to_kNm = 0.01;

/// What the hook hands over for a check id.
struct CHECK_CONTEXT
{
    // The members hold a usable check only after Get_Context has returned true.
    SECTION_REQUEST Request;
    SECTION_CHECK_PARAMETERS Parameters;
    // One char more than the name size and zero-filled, so that a name of full length still ends
    // in a zero for strlen.
    char Name[Request_Name_Size + 1] = {};
};

bool Get_Context(int check_id, CHECK_CONTEXT& c)
{
    // The file is tested first, so without an output file the hook is not called at all. Only a
    // hook result of exactly 1 counts as success.
    return Check_Text_File != nullptr && Call_Check_Context_Hook(check_id, &c.Request, &c.Parameters, c.Name) == 1;
}

int Family_of(const SECTION_CHECK_KIND* kind)
{
    // Without a kind the DIN 18800 family applies, so callers may compare the result without a
    // null test of their own.
    return kind == nullptr ? Family_DIN_18800 : kind->Kind_Word & Family_Bits;
}

SECTION_MASK_INPUT Mask_Input(const CHECK_CONTEXT& c)
{
    // Gathers what Get_Section_Check_Mask needs to choose the method. The result's Name points
    // into c.Name instead of owning a copy, so it must not outlive the context; the callers use it
    // only as a temporary argument.
    SECTION_MASK_INPUT in;
    in.Shape_Code = c.Request.shape;
    in.Interaction_Type = c.Request.interaction;
    in.Library_Value_Count = c.Request.value_count;
    // The leading Name_Lead characters are not part of the profile name. A name no longer than
    // that lead gives an empty string, which keeps the pointer from running past the terminator.
    in.Name = std::strlen(c.Name) > Name_Lead ? c.Name + Name_Lead : "";
    for (int i = 0; i < Option_Count; ++i)
        in.Options[i] = c.Parameters.Options[i];
    in.State_Word = c.Parameters.Method.State_Word;
    return in;
}

bool Build(const CHECK_CONTEXT& c, bool spatial)
{
    // The axis type depends on the shape and on whether the check is spatial, so the same request
    // can build differently for plane and spatial text.
    const int axis = Get_Section_Axis_Type(c.Request.shape, spatial);
    // A return code of zero or less counts as built. The result is left in the global
    // Cur_VIRE_Section, where it stays until the next build, so values wanted from it must be read
    // before another check is handled.
    return Build_Current_Section_without_Forces(&c.Request, c.Name, &c.Parameters.Section, axis, nullptr, nullptr) <= 0;
}

std::string Shown_Name(const char* name)
{
    std::string s = std::strlen(name) > Name_Lead ? std::string(name + Name_Lead) : std::string();
    // Cut before trimming: a cut at 36 characters can expose blanks inside the name as new
    // trailing blanks, and the loop below then removes them too.
    if (s.size() > Name_Shown)
        s.resize(Name_Shown);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

const char* Standard_Text(const SECTION_CHECK_KIND* kind)
{
    if (kind == nullptr)
        return " (EN 1993)";
    switch (Family_of(kind)) {
    case Family_EN_1993_1_1:
        // The 2025 edition shares the family bits of EN 1993-1-1 and is told apart only by an
        // extra bit in the kind word.
        return (kind->Kind_Word & Kind_EN_1993_2025) != 0 ? " (EN 1993:2025)" : " (EN 1993)";
    case Family_EN_1999_1_1:
        return " (EN 1999)";
    case Family_DIN_18800:
        return " (DIN 18800)";
    default:
        // The literal is split because two question marks followed by a closing bracket form a
        // trigraph, which older language modes replace by a single character. The compiler joins
        // both halves after that step.
        return " (?????"
               ")";
    }
}

const char* Shape_Name(int code)
{
    // Indexed directly by shape code, so the order is fixed; entry 0 doubles as the text for codes
    // outside 1 to 14.
    static const char* const names[] = {"?????",
                                        "I-Querschnitt",
                                        "T-Querschnitt",
                                        "U-Querschnitt",
                                        "M-Querschnitt",
                                        "L-Querschnitt",
                                        "Z-Querschnitt",
                                        "Rohr",
                                        "doppeltsymm. Kasten",
                                        "Pi-Querschnitt",
                                        "einfachsymm. Kasten",
                                        "Flacheisen",
                                        "Rundstahl",
                                        "allg. I-Querschnitt",
                                        "gedrehter I-Querschnitt"};
    return code >= 1 && code <= 14 ? names[code] : names[0];
}

/// Shape numbers of plane checks.
int Plane_Shape_Number(int code)
{
    // Maps the internal code to the number printed for plane checks. Codes without a case keep
    // their value, so the mapping cannot be reversed: 2 and 4 both give 2. Use the result for
    // display only; names and dimensions are selected by the internal code.
    switch (code) {
    case 4:
        return 2;
    case 7:
        return 8;
    case 8:
        return 6;
    case 9:
        return 4;
    case 10:
        return 5;
    case 11:
        return 9;
    case 12:
        return 10;
    case 13:
        return 3;
    case 14:
        return 7;
    default:
        return code;
    }
}

int Spatial_Shape_Number(int code)
{
    // Spatial checks only rotate three codes, 11 to 12, 12 to 13 and 13 to 11. The other codes are
    // printed unchanged.
    switch (code) {
    case 11:
        return 12;
    case 12:
        return 13;
    case 13:
        return 11;
    default:
        return code;
    }
}

void Write_Dimensions(std::FILE* f, int code, const float* p)
{
    // The meaning of p[] depends on the shape code, and the arguments do not follow the index
    // order: for the shapes in this first group the width is p[1] and the web thickness p[2], but
    // h, s, b, t are printed. The values are already in cm.
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 14:
        Write_OLI_Text(f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", p[0], p[2], p[1], p[3]);
        break;
    case 7:
        // The stored values are outer diameter and wall thickness, the printed ones are radii.
        // With p[0] = 20 and p[2] = 1 the text shows 10.0 and 9.0.
        Write_OLI_Text(f, "r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", p[0] / 2, p[0] / 2 - p[2]);
        break;
    case 8:
        Write_OLI_Text(f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm", p[0], p[2], p[1],
                       p[4], p[3]);
        break;
    case 9:
        // The text runs over two lines, so the line prefix is passed as an argument in the middle
        // of the list; it has to stay at the position of the inner %s.
        Write_OLI_Text(f,
                       "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
                       "b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                       p[0], p[2], p[1], p[4], p[3], OLI_Line_Prefix, p[5], p[6], p[7]);
        break;
    case 10:
        // Unlike the previous shape there is no lower flange width here: p[5] and p[6] are both
        // thicknesses.
        Write_OLI_Text(f,
                       "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
                       "t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                       p[0], p[2], p[1], p[4], p[3], OLI_Line_Prefix, p[5], p[6]);
        break;
    case 11:
        Write_OLI_Text(f, "h = %.1f cm,  b = %.1f cm", p[0], p[1]);
        break;
    case 12:
        Write_OLI_Text(f, "d = %.1f cm", p[0]);
        break;
    case 13:
        // This shape has its own parameter order, with both flange thicknesses in p[1] and p[2]
        // ahead of the web in p[3] and the two widths in p[4] and p[5].
        Write_OLI_Text(f,
                       "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  "
                       "t╬\\u╬r = %.1f cm",
                       p[0], p[3], p[4], p[1], p[5], p[2]);
        break;
    default:
        Write_OLI_Text(f, "?????");
    }
}

void Write_Section_Values(std::FILE* f, bool spatial)
{
    // Reads the shared current section, so it may be called only after a successful build of this
    // check's section. The values are printed without conversion.
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    Write_OLI_Text(f, " %sQuerschnittswerte:  ", OLI_Line_Prefix);
    if (!spatial) {
        Write_OLI_Text(f, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", v.A, v.I_y);
        return;
    }
    Write_OLI_Text(f, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n",
                   v.A, v.I_y, v.I_z, v.I_yz);
    // The angle is in radians, so principal axis values are left out below about 0.06°, where they
    // would only repeat the y and z values.
    if (std::fabs(v.alpha) > Small_Angle) {
        Write_OLI_Text(
            f,
            " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f "
            "°\n",
            OLI_Line_Prefix, "u", v.I_u, "v", v.I_v, Alpha, v.alpha * Degrees);
    }
    Write_OLI_Text(f, " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n",
                   OLI_Line_Prefix, v.I_T, v.I_w);
}

void Write_Geometry(const SECTION_CHECK_KIND* kind, const CHECK_CONTEXT& c, bool spatial)
{
    (void)kind; // the labels of the kind's family are those of the section values
    std::FILE* f = Check_Text_File;
    // Built before any branch, also for a general section whose text does not use the result,
    // because Write_Plate_Data later takes the principal axis angle from the current section.
    const bool built = Build(c, spatial);
    const SECTION_CHECK_PARAMETERS& p = c.Parameters;
    // A negative shape stands for a section given by its values alone. It has no dimensions to
    // print, and the text ends here without the block of section values.
    if (c.Request.shape < 0) {
        Write_OLI_Text(f,
                       "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n",
                       p.A * To_cm2, std::fabs(p.W_top) * To_cm3, std::fabs(p.W_bottom) * To_cm3);
        return;
    }
    if (c.Request.shape == Request_Editor_Shape) {
        // The editor shape is tested before the value count, so an editor section is named as such
        // even if it also carries library values.
        Write_OLI_Text(f, "Benutzerdefinierter Querschnitt aus K7-PRYM: %s\n", Shown_Name(c.Name).c_str());
    } else if (c.Request.value_count > 0) {
        // A minus sign in the first character of the name lead marks a profile turned by 90°.
        // Plane checks then report bending about the z axis, spatial checks add a note on the
        // rotation. Shown_Name drops the lead, so the sign itself is not printed.
        const bool turned = c.Name[0] == '-';
        Write_OLI_Text(f, "Profil %s", Shown_Name(c.Name).c_str());
        if (!spatial) {
            Write_OLI_Text(f, ", Biegung um die %s-Achse", turned ? "z" : "y");
        } else if (turned) {
            Write_OLI_Text(f, " (90° gedreht)");
        }
        Write_OLI_Text(f, "\n");
    } else {
        const int code = c.Request.shape;
        if (spatial) {
            Write_OLI_Text(f, "Querschnitts-Typ S%d", Spatial_Shape_Number(code));
        } else {
            Write_OLI_Text(f, "Querschnitts-Typ %d", Plane_Shape_Number(code));
        }
        Write_OLI_Text(f, ":  %s\n %sQuerschnittsgeometrie:  ", Shape_Name(code), OLI_Line_Prefix);
        Write_Dimensions(f, code, p.Section.p);
        Write_OLI_Text(f, "\n");
    }
    // After a failed build the global section does not belong to this check, so the values are
    // omitted while the geometry text above still appears.
    if (built)
        Write_Section_Values(f, spatial);
}

void Write_Fire_Line(std::FILE* f, const SECTION_CHECK_PARAMETERS& p, double f_y)
{
    // f_y must be the unreduced strength, since the fire factor is applied here. With 235 and a
    // factor of 0.5 the line shows 235 * 0.5000 = 117.50; an already reduced value would be
    // reduced twice.
    Write_OLI_Text(
        f,
        " %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = "
        "%.2f MN/m╬/2╬r\n",
        OLI_Line_Prefix, p.Fire_Temperature, f_y, p.Fire_Strength_Factor, f_y * p.Fire_Strength_Factor);
}

void Write_Interaction_Values(std::FILE* f, const CHECK_CONTEXT& c, double gamma)
{
    static const char* const titles[] = {"",
                                         "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
                                         "  Biegung um y-Achse - einfachsymmetrisch",
                                         "  Biegung um y-Achse - doppeltsymmetrisch",
                                         "  Biegung um z-Achse - doppeltsymmetrisch",
                                         "  Biegung um y- und z-Achse - Kreisring"};
    const int type = c.Request.interaction;
    // Keeps the index into titles within bounds and means that the default branch below can only
    // be type 5, the circular ring. Other types print nothing.
    if (type < 1 || type > 5)
        return;
    const INTERACTION_SHAPE_VALUES& s = c.Parameters.Shape;
    Write_OLI_Text(f, " %sInteraktionsbedingung %d:%s\n %sInteraktionswerte:  ", OLI_Line_Prefix, type, titles[type],
                   OLI_Line_Prefix);
    // The same fields p0 to p3 hold different quantities for each interaction type, so p1 may be a
    // length or an area and needs the matching conversion factor.
    switch (type) {
    case 1:
        Write_OLI_Text(f, "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r", s.p0 * To_cm2,
                       s.p1 * To_cm, s.p2 * To_cm, s.p3 * To_cm3);
        break;
    case 2:
        Write_OLI_Text(f,
                       "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm",
                       s.p0 * To_cm2, s.p1 * To_cm2, s.p2 * To_cm2, s.p3 * To_cm);
        break;
    case 3:
        Write_OLI_Text(f, "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm", s.p0 * To_cm2, s.p1 * To_cm2,
                       s.p2 * To_cm);
        break;
    case 4:
        Write_OLI_Text(f, "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm", s.p0 * To_cm2, s.p1 * To_cm2,
                       s.p2 * To_cm);
        break;
    default:
        Write_OLI_Text(f, "d╬\\M╬r = %.1f cm,  t = %.1f cm", s.p0 * To_cm, s.p1 * To_cm);
    }
    // Completes the line for all five types. The yield stress is divided by gamma, so a caller
    // that passes 1.0 gets the characteristic value.
    Write_OLI_Text(f, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n", Sigma, c.Parameters.Shape_f_y / gamma * MN_per_kN_m2);
}

void Write_Plate_Data(std::FILE* f, const SECTION_CHECK_PARAMETERS& p)
{
    const int kind = Get_State_Section_Kind(p.Method.State_Word);
    const float* b = p.Method.Block;
    const char* prefix = OLI_Line_Prefix;
    switch (kind) {
    case Partial_Kind_Round: {
        // Diameter d and wall t of the ring; an inner diameter d − 2t below 10⁻⁵·d is a solid bar.
        const double d = b[TSV_Block_Web_h], d_i = d - 2.0 * b[TSV_Block_Web_t];
        // A bar with d = 10 and t = 5 gives d_i = 0, below the limit of 0.0001, and counts as
        // solid; t = 1 gives d_i = 8 and a ring. The relative limit absorbs rounding in the stored
        // float values.
        if (d_i < Solid_Bar_Ratio * d) {
            Write_OLI_Text(f, " %sRundstahl-Querschnitt:  d = %.2f cm\n", prefix, b[10]);
        } else {
            Write_OLI_Text(f, " %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n", prefix, d, d_i);
        }
        return;
    }
    case Partial_Kind_Flat:
        Write_OLI_Text(f, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", prefix, b[10], b[11]);
        return;
    case Partial_Kind_Tube:
        Write_OLI_Text(f, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", prefix, b[10], b[11]);
        return;
    case Partial_Kind_Two_Plates:
    case Partial_Kind_Three_Plates:
        break;
    default:
        return;
    }
    // The section kind itself is printed as the number of plates, so the numeric values of the two
    // plate kinds are part of the text. The angle comes from the shared current section, which the
    // caller must have built for this check.
    Write_OLI_Text(f, " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n",
                   prefix, kind, Alpha, Cur_VIRE_Section.values.alpha * Degrees);
    // A plate counts as present only if both its width and its thickness are positive, so a
    // two-plate section simply omits the line of the missing flange.
    if (b[8] > 0 && b[9] > 0) {
        Write_OLI_Text(f, " %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n", prefix,
                       b[8], b[9], b[2], b[3]);
    }
    if (b[10] > 0 && b[11] > 0)
        Write_OLI_Text(f, " %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n", prefix, b[10], b[11]);
    if (b[12] > 0 && b[13] > 0) {
        Write_OLI_Text(f, " %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n", prefix,
                       b[12], b[13], b[6], b[7]);
    }
}

double Check_Gamma(const CHECK_DATA* check)
{
    // Without a check or without factors the result is 1.0, so callers can divide by it and get
    // characteristic values.
    if (check == nullptr || check->Factor_Count < 1)
        return 1.0;
    // The fire check takes its own factor from index 2, provided that it is stored and positive;
    // otherwise the first factor applies as for the other kinds.
    if (check->Kind == Kind_Steel_EC3_Fire && check->Factor_Count > 2 && check->Factors[2] > 0.0)
        return check->Factors[2];
    return check->Factors[0];
}

void Write_Components(std::FILE* f, int mask)
{
    if ((mask & 0x31C) == 0) {
        Write_OLI_Text(f, "\n");
        return;
    }
    Write_OLI_Text(f, ",  Ausnutzung aus ");
    // Empty until the first symbol is written, so commas appear only between symbols, whichever of
    // them comes first.
    const char* separator = "";
    if ((mask & Mask_Normal_Stress) != 0) {
        Write_OLI_Text(f, "%s%s", separator, Sigma);
        separator = ", ";
    }
    if ((mask & Mask_Shear_Stress) != 0) {
        Write_OLI_Text(f, "%s%s", separator, Tau);
        separator = ", ";
    }
    if ((mask & Mask_Equivalent_Stress) != 0)
        Write_OLI_Text(f, "%s%s╬\\v╬r", separator, Sigma);
    Write_OLI_Text(f, "\n");
}

void Write_Elastic_Line(std::FILE* f, int family, double gamma, int mask)
{
    // Writes the line without its end; Write_Components appends the stresses that are used and
    // always closes it with a line break.
    if (family == Family_EN_1993_1_1) {
        Write_OLI_Text(f, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f", OLI_Line_Prefix, Gamma,
                       gamma);
    } else if (family == Family_EN_1999_1_1) {
        Write_OLI_Text(f, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f",
                       OLI_Line_Prefix, Gamma, gamma, Get_Aluminium_Interaction_C());
    } else {
        Write_OLI_Text(f, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", OLI_Line_Prefix, Gamma, gamma);
    }
    Write_Components(f, mask);
}

/// The plastic resistances of one partial plate b × t (cm) at f_y,d (kN/cm²), by the rules of the method of partial
/// internal forces: V_pl = b·t·τ_R,d; the torsion at which τ_T + (τ_V² + τ_T²)^1/2 reaches τ_R,d without shear,
/// M_pl,xp = τ_R,d·(2b − t)·t²/4; N_pl = b·t·f_y,d; the plate bending in its own plane, M_pl = b·N_pl/4; and its
/// St Venant constant I_T = b·t³/3.
struct PLATE_RESISTANCES
{
    bool Present = false;
    double V_pl = 0.0, M_pl_xp = 0.0, N_pl = 0.0, M_pl = 0.0, I_T = 0.0; ///< kN, kNcm, cm⁴
};

PLATE_RESISTANCES Plate_Resistances(double b, double t, double f_yd)
{
    PLATE_RESISTANCES r;
    // Written as a negated test so that a NaN is rejected as well. An absent plate keeps its zeros
    // and can be added to the section sums without a further test.
    if (!(b > 0.0 && t > 0.0))
        return r;
    // Shear yield by von Mises. For b = 20 cm, t = 1 cm and f_yd = 24 kN/cm² this gives 13.86
    // kN/cm², hence V_pl = 277.1 kN, M_pl_xp = 135.1 kNcm, N_pl = 480 kN, M_pl = 2400 kNcm and I_T
    // = 6.67 cm⁴.
    const double tau_Rd = f_yd / std::sqrt(3.0);
    r.Present = true;
    r.V_pl = b * t * tau_Rd;
    r.M_pl_xp = tau_Rd * (2.0 * b - t) * t * t / 4.0;
    r.N_pl = b * t * f_yd;
    r.M_pl = b * r.N_pl / 4.0;
    r.I_T = b * t * t * t / 3.0;
    return r;
}

/// The plastic resistances of the method of partial internal forces: of the section, and for plate sections of each
/// plate (in kN and kNm), with each plate's share of I_T and, for a flange, its eccentricity c = 2·e_y/b from the
/// web (the c of k = 1 + c² in the flange's limit forces). The section's V_pl is the web's (it carries V_z), its
/// M_pl,xp and N_pl the sums of the plates, M_pl the limit moment at N = 0 and M_z,pl the flanges' sum.
void Write_Partial_Forces_Resistances(std::FILE* f, const CHECK_CONTEXT& c, double f_yd_MN, bool spatial)
{
    const SECTION_METHOD_STATE& state = c.Parameters.Method;
    const int kind = Get_State_Section_Kind(state.State_Word);
    // Round, flat and tube sections have no separate plates to list, so the heading written by the
    // caller stands alone for them.
    if (kind != Partial_Kind_Two_Plates && kind != Partial_Kind_Three_Plates)
        return;
    const float* b = state.Block;
    // The plate block is in cm, so the strength must match: 240 MN/m² become 24 kN/cm².
    const double f_yd = f_yd_MN * 0.1; // kN/cm²
    const PLATE_RESISTANCES top = Plate_Resistances(b[TSV_Block_Top_b], b[TSV_Block_Top_t], f_yd);
    const PLATE_RESISTANCES web = Plate_Resistances(b[TSV_Block_Web_h], b[TSV_Block_Web_t], f_yd);
    const PLATE_RESISTANCES bottom = Plate_Resistances(b[TSV_Block_Bottom_b], b[TSV_Block_Bottom_t], f_yd);
    const double I_T = top.I_T + web.I_T + bottom.I_T;
    // The web and flanges get the same design strength here. The calculation is run without
    // internal forces only to obtain the limit moment M_max_s, which is printed below.
    const double yield_pair[2] = {f_yd, f_yd};
    const TSV_FORCES none;
    const TSV_SECTION section = Make_TSV_Section(state);
    TSV_SECTION_RESULT limits;
    Calc_TSV_Partial_Forces(&none, yield_pair, &section, &limits, nullptr);
    const char* p = OLI_Line_Prefix;
    Write_OLI_Text(f, " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  ", p, web.V_pl,
                   kNcm_to_kNm * (top.M_pl_xp + web.M_pl_xp + bottom.M_pl_xp), top.N_pl + web.N_pl + bottom.N_pl);
    if (spatial) {
        Write_OLI_Text(f, "M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n", kNcm_to_kNm * limits.M_max_s,
                       kNcm_to_kNm * (top.M_pl + bottom.M_pl));
    } else {
        Write_OLI_Text(f, "M╬\\pl╬r = %.2f kNm\n", kNcm_to_kNm * limits.M_max_s);
    }
    Write_OLI_Text(f, " %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", p);
    // The division is guarded because I_T is zero when no plate is present.
    const auto share = [I_T](const PLATE_RESISTANCES& r) { return I_T > 0.0 ? r.I_T / I_T : 0.0; };
    // The offset is measured from the reference point y_0 and related to half the flange width. A
    // flange of 20 cm whose centre lies 2.5 cm from it gives c = 0.25, so k = 1.0625; a centred
    // flange gives 0.
    const auto eccentricity = [&b](int y, int width) {
        return b[width] > 0.0f ? 2.0 * (b[y] - b[TSV_Block_y_0]) / b[width] : 0.0;
    };
    if (top.Present) {
        Write_OLI_Text(f,
                       " %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = %.2f,  "
                       "I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n",
                       p, top.V_pl, kNcm_to_kNm * top.M_pl_xp, top.N_pl, kNcm_to_kNm * top.M_pl, share(top), "c",
                       eccentricity(TSV_Block_Top_y, TSV_Block_Top_b));
    }
    if (web.Present) {
        Write_OLI_Text(f,
                       " %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = %.2f,  "
                       "I╬\\T,s╬r/I╬\\T╬r = %.2f\n",
                       p, web.V_pl, kNcm_to_kNm * web.M_pl_xp, web.N_pl, kNcm_to_kNm * web.M_pl, share(web));
    }
    if (bottom.Present) {
        Write_OLI_Text(f,
                       " %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = %.2f,  "
                       "I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n",
                       p, bottom.V_pl, kNcm_to_kNm * bottom.M_pl_xp, bottom.N_pl, kNcm_to_kNm * bottom.M_pl,
                       share(bottom), "c", eccentricity(TSV_Block_Bottom_y, TSV_Block_Bottom_b));
    }
}

void Write_Plastic_Parameters(std::FILE* f, const CHECK_CONTEXT& c, int family, int mask, double gamma, double f_y,
                              bool spatial)
{
    // f_y arrives already reduced for fire where that applies, so only the partial factor is left
    // to divide by.
    const double f_yd = f_y / gamma;
    // Starts with a colon and a line break because the caller leaves its heading line open.
    Write_OLI_Text(f, ":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n",
                   OLI_Line_Prefix, Gamma, gamma, f_yd, Tau, f_yd / std::sqrt(3.0));
    // The option that lifts the limit is tested before the family, so it also decides the wording
    // for DIN 18800 checks.
    if ((mask & Mask_No_Plastic_Moment_Limit) != 0) {
        Write_OLI_Text(f, " %s Keine Begrenzung der Grenzbiegemomente.\n", OLI_Line_Prefix);
    } else if (family == Family_DIN_18800) {
        Write_OLI_Text(f, " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", OLI_Line_Prefix);
    } else {
        // Plastic shape factors above 1.25 are limited: 0.8 is 1/1.25, so the factor rises from 1
        // without a jump. A shape factor of 1.5 gives 1.2, while 1.14 stays at 1.
        const auto factor = [](double a) { return a > 1.25 ? 0.8 * a : 1.0; };
        Write_OLI_Text(f, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", OLI_Line_Prefix);
        Write_OLI_Text(f, "  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n", Alpha, "y", factor(c.Parameters.alpha_pl_y),
                       Alpha, "z", factor(c.Parameters.alpha_pl_z));
    }
    if ((mask & Mask_Partial_Forces) != 0)
        Write_Partial_Forces_Resistances(f, c, f_yd, spatial);
}

} // namespace

void Write_Section_Geometry_Text(const SECTION_CHECK_KIND* kind, int check_id, bool spatial)
{
    CHECK_CONTEXT c;
    if (!Get_Context(check_id, c))
        return;
    Write_Geometry(kind, c, spatial);
}

void Write_Section_Check_Input_Text(const SECTION_CHECK_KIND* kind, int check_id, bool spatial)
{
    CHECK_CONTEXT c;
    if (!Get_Context(check_id, c))
        return;
    std::FILE* f = Check_Text_File;
    const int mask = Get_Section_Check_Mask(kind, Mask_Input(c), spatial);
    const bool built = Build(c, spatial);
    // Only the low 16 bits of the material word number the grade; the rest must be masked off
    // before any lookup.
    const int grade = c.Request.material & 0xFFFF;
    // The section holds cm, the strength lookup and the text use mm. It is read right after the
    // build, before Write_Geometry builds again.
    const double t_max = built ? 10.0 * Cur_VIRE_Section.values.t_max : 0.0;
    const double f_y =
        built || Family_of(kind) == Family_EN_1999_1_1 ? Get_Section_Material_fy(kind, grade, t_max) : 0.0;
    Write_OLI_Text(f, " %sMaterial%s:  %s %s,  t╬\\max╬r = %.0f mm", OLI_Line_Prefix, Standard_Text(kind),
                   Family_of(kind) == Family_EN_1999_1_1 ? "Aluminium" : "Stahl",
                   Get_Section_Material_Name(kind, grade), t_max);
    if ((mask & Mask_Fire_Reduction) != 0) {
        Write_OLI_Text(f, "\n");
        // The fire line states the strength itself, which is why the normal f_y,k is printed only
        // in the other branch.
        Write_Fire_Line(f, c.Parameters, f_y);
    } else {
        Write_OLI_Text(f, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", f_y);
    }
    Write_Geometry(kind, c, spatial);
    // The analytic interaction takes precedence, so plate data appear only when the method of
    // partial internal forces is used without it.
    if ((mask & Mask_Analytic) != 0) {
        Write_Interaction_Values(f, c, 1.0);
    } else if ((mask & Mask_Partial_Forces) != 0) {
        Write_Plate_Data(f, c.Parameters);
    }
    if (spatial) {
        Write_OLI_Text(f, " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n", OLI_Line_Prefix,
                       Alpha, "y", c.Parameters.alpha_pl_y, Alpha, "z", c.Parameters.alpha_pl_z);
    } else {
        Write_OLI_Text(f, " %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n", OLI_Line_Prefix, Alpha,
                       c.Parameters.alpha_pl_y);
    }
}

void Write_Section_Check_Method_Text(int check_id, const CHECK_DATA* check, bool spatial)
{
    CHECK_CONTEXT c;
    if (!Get_Context(check_id, c))
        return;
    std::FILE* f = Check_Text_File;
    // The kind is derived from the check itself here, whereas the geometry and input texts receive
    // it from their caller.
    const SECTION_CHECK_KIND kind = Classify_Section_Check_Kind_and_Situation(check);
    const int family = kind.Kind_Word & Family_Bits;
    const int mask = Get_Section_Check_Mask(&kind, Mask_Input(c), spatial);
    const double gamma = Check_Gamma(check);
    const int grade = c.Request.material & 0xFFFF;
    const bool built = Build(c, spatial);
    const double f_y = Get_Section_Material_fy(&kind, grade, built ? 10.0 * Cur_VIRE_Section.values.t_max : 0.0);
    if ((mask & Mask_Fire_Reduction) != 0)
        Write_Fire_Line(f, c.Parameters, f_y);
    // The fire line above needs the unreduced strength, all design values below the reduced one,
    // so both are kept apart.
    const double f_y_used = (mask & Mask_Fire_Reduction) != 0 ? f_y * c.Parameters.Fire_Strength_Factor : f_y;
    const CHECK_LABELS& labels = Get_Check_Labels(family);
    // Option 2 drops the whole cross-section part and option 3 the buckling part; the two are
    // tested independently, so a kind with both gets neither.
    if ((kind.Kind_Word & Kind_Option_2) == 0) {
        // Several method bits may be set at once, and the order of the tests ranks them: analytic
        // interaction, strain iteration, extended partial forces, plain partial forces. The
        // elastic check remains if none of them applies.
        if ((mask & Mask_Analytic) != 0) {
            Write_OLI_Text(f,
                           family == Family_DIN_18800
                               ? " %sPlastischer Nachweis (El. 757):  Interaktion %d"
                               : " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d",
                           OLI_Line_Prefix, c.Request.interaction);
            Write_OLI_Text(f, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n", Gamma, gamma, Sigma,
                           f_y_used / gamma);
        } else if ((mask & (Mask_Limit_Stresses | Mask_Extended_Partial_Forces | Mask_Partial_Forces)) != 0) {
            if ((mask & Mask_Limit_Stresses) != 0) {
                Write_OLI_Text(f, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", OLI_Line_Prefix);
                if ((c.Parameters.Method.State_Word & 0x2) != 0) {
                    Write_OLI_Text(f, ", ohne Iteration der Schubausnutzung");
                } else {
                    Write_OLI_Text(f, ", Iteration der Schubausnutzung (tol = %.3g)", c.Parameters.Iteration_Tolerance);
                }
            } else if ((mask & Mask_Extended_Partial_Forces) != 0) {
                Write_OLI_Text(f, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren",
                               OLI_Line_Prefix);
            } else {
                Write_OLI_Text(f, " %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren%s", OLI_Line_Prefix,
                               (mask & Mask_No_Plastic_Moment_Limit) != 0 ? " ohne Umlagerung" : " mit Umlagerung");
            }
            // Ends the open heading of whichever plastic method was chosen above.
            Write_Plastic_Parameters(f, c, family, mask, gamma, f_y_used, spatial);
        } else {
            Write_Elastic_Line(f, family, gamma, mask);
        }
        if ((mask & (Mask_Local_Plastification | Mask_Equivalent_When_Both_High | Mask_Simplified_Stresses)) != 0) {
            Write_OLI_Text(f, "\n %sÖrtlich begrenzte Plastizierung nach %s", OLI_Line_Prefix,
                           (mask & Mask_Local_Plastification) != 0
                               ? "El. 749"
                               : ((mask & Mask_Simplified_Stresses) != 0 ? "El. 750" : "El. 747"));
        }
        Write_OLI_Text(f, " %s%sGrenzwerte grenz (%s)\n", OLI_Line_Prefix, (mask & Mask_c_t) != 0 ? "" : "keine ",
                       labels.c_t);
    }
    if ((kind.Kind_Word & Kind_Option_3) != 0)
        return;
    // Pairs each buckling bit with its length data and both wordings, since buckling in the plane
    // is the same case as buckling about the y axis.
    const struct
    {
        int bit;
        double beta, L;
        const char* plane;
        const char* axis;
    } directions[] = {
        {Mask_Buckling_In_Plane, c.Parameters.beta_in, c.Parameters.L_in, "in der Ebene", "y"},
        {Mask_Buckling_Out_of_Plane, c.Parameters.beta_out, c.Parameters.L_out, "aus der Ebene heraus", "z"}};
    for (const auto& d : directions) {
        if ((mask & d.bit) == 0)
            continue;
        if (spatial) {
            Write_OLI_Text(f, " %sKnicken um die %s-Achse", OLI_Line_Prefix, d.axis);
        } else {
            Write_OLI_Text(f, " %sKnicken %s", OLI_Line_Prefix, d.plane);
        }
        // Lengths are stored in metres and shown in cm: beta = 0.70 and L = 5 m give 0.70 * 500 cm
        // = 350 cm.
        Write_OLI_Text(f, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", "ß", d.beta, d.L * To_cm,
                       d.beta * d.L * To_cm);
    }
}

void Write_Bar_Material_Text(const SECTION_CHECK_KIND* kind, int check_id)
{
    CHECK_CONTEXT c;
    if (!Get_Context(check_id, c))
        return;
    const int grade = c.Request.material & 0xFFFF;
    // For a round bar the first section parameter is the diameter in cm, and this diameter, in mm,
    // also serves as the thickness in the strength lookup: 2.0 gives 20 mm. No section is built,
    // so Cur_VIRE_Section keeps its content.
    Write_OLI_Text(Check_Text_File, " %sMaterial%s:  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n",
                   OLI_Line_Prefix, Standard_Text(kind), Family_of(kind) == Family_EN_1999_1_1 ? "Aluminium" : "Stahl",
                   Get_Section_Material_Name(kind, grade), 10.0 * c.Parameters.Section.p[0],
                   Get_Section_Material_fy(kind, grade, 10.0 * c.Parameters.Section.p[0]));
}

void Write_Elastic_Check_Text(int check_id, const CHECK_DATA* check)
{
    CHECK_CONTEXT c;
    if (!Get_Context(check_id, c))
        return;
    const SECTION_CHECK_KIND kind = Classify_Section_Check_Kind_and_Situation(check);
    const int family = kind.Kind_Word & Family_Bits;
    const int mask = Get_Section_Check_Mask(&kind, Mask_Input(c), false);
    // Any family other than EN 1993-1-1 gets the DIN 18800 wording here, so the aluminium variant
    // with its constant C cannot appear. The mask is always that of a plane check.
    Write_Elastic_Line(Check_Text_File, family == Family_EN_1993_1_1 ? family : Family_DIN_18800, Check_Gamma(check),
                       mask);
}
