#include "sections/profiles/profile_report.h"

#include "host/print/list_directives.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/general_section_values.h"
#include "sections/profiles/profile_check.h"
#include "standards/materials/material_texts.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double Report_Indent = 0.3;  ///< cm
constexpr double Shown_Corner = 0.1;   ///< mm: smaller radii and throats are not written
constexpr double Equal_Length = 0.001; ///< mm
constexpr double to_cm2 = 0.01, to_cm3 = 0.001, to_cm4 = 1e-4, to_cm6 = 1e-6, to_cm = 0.1;
constexpr int Values_per_Line = 6;

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

bool Equal(double a, double b)
{
    return std::fabs(a - b) < Equal_Length;
}

bool Shown(double value)
{
    return value > Shown_Corner;
}

const char* Forming(const STEEL_PROFILE& p)
{
    return p.hot_formed != 0 ? "warm" : "kalt";
}

std::string Type_Name(int type)
{
    char name[Profile_Type_Name_Size];
    std::memcpy(name, Profile_Type_Names[type], sizeof name);
    Trim_Blanks(name);
    return name;
}

const char* P()
{
    return OLI_Line_Prefix;
}

/// Radii of a rolled section: " mit r = ..., r2 = ..." as far as they are above 0.1 mm.
void Write_Rolled_Radii(std::FILE* f, double r, double r2)
{
    Write_OLI_Text(f, ", gewalzt");
    if (!Shown(r) && !Shown(r2))
        return;
    Write_OLI_Text(f, " mit");
    if (Shown(r))
        Write_OLI_Text(f, " r = %.1lf mm", r);
    if (Shown(r) && Shown(r2))
        Write_OLI_Text(f, ",");
    if (Shown(r2))
        Write_OLI_Text(f, " r╬\\2╬r = %.1lf mm", r2);
}

void Write_I_Welds(std::FILE* f, const STEEL_PROFILE& p)
{
    const bool same = p.butt_weld_o == p.butt_weld_u && Equal(p.a_o, p.a_u);
    if (same) {
        if (p.butt_weld_o != 0) {
            Write_OLI_Text(f, "durchgeschweißt");
        } else {
            Write_OLI_Text(f, "Kehlnaht a = %.1lf mm", p.a_o);
        }
        return;
    }
    if (p.butt_weld_o != 0) {
        Write_OLI_Text(f, "oben durchgeschweißt");
    } else {
        Write_OLI_Text(f, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p.a_o);
    }
    Write_OLI_Text(f, ", ");
    if (p.butt_weld_u != 0) {
        Write_OLI_Text(f, "unten durchgeschweißt");
    } else {
        Write_OLI_Text(f, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p.a_u);
    }
}

void Write_I_Details(std::FILE* f, const STEEL_PROFILE& p, bool equal_flanges)
{
    if (p.rolled != 0) {
        Write_OLI_Text(f, ", gewalzt");
        const bool r_written = Shown(p.r_o) || Shown(p.r_u);
        if (r_written) {
            if (Equal(p.r_o, p.r_u)) {
                Write_OLI_Text(f, " mit r = %.1lf mm", p.r_o);
            } else {
                Write_OLI_Text(f, " mit r╬\\o╬r = %.1lf mm, r╬\\u╬r = %.1lf mm", p.r_o, p.r_u);
            }
        }
        if (Shown(p.r2_o) || Shown(p.r2_u)) {
            Write_OLI_Text(f, r_written ? "," : "");
            if (Equal(p.r2_o, p.r2_u)) {
                Write_OLI_Text(f, " r╬\\2╬r = %.1lf mm", p.r2_o);
            } else {
                Write_OLI_Text(f, " r╬\\2o╬r = %.1lf mm, r╬\\2u╬r = %.1lf mm", p.r2_o, p.r2_u);
            }
        }
    } else if (Shown(p.a_o) || Shown(p.a_u)) {
        if (equal_flanges) {
            Write_OLI_Text(f, "\n%s", P());
        } else {
            Write_OLI_Text(f, ", ");
        }
        Write_I_Welds(f, p);
    }
    Write_OLI_Text(f, "\n");
}

void Write_Channel_Details(std::FILE* f, const STEEL_PROFILE& p)
{
    if (p.rolled != 0) {
        Write_OLI_Text(f, ", gewalzt");
        if (Shown(p.r_o)) {
            Write_OLI_Text(f, " mit r = %.1lf mm", p.r_o);
            if (Shown(p.r2_o))
                Write_OLI_Text(f, ", r╬\\2╬r = %.1lf mm", p.r2_o);
        }
    } else {
        Write_OLI_Text(f, ", durchgeschweißt");
    }
    Write_OLI_Text(f, "\n");
}

void Write_Hollow_Details(std::FILE* f, const STEEL_PROFILE& p)
{
    if (p.rolled != 0) {
        Write_Rolled_Radii(f, p.r_o, p.r2_o);
    } else {
        Write_OLI_Text(f, ", durchgeschweißt");
    }
    if (p.rolled != 0 && Shown(p.r_o) && Shown(p.r2_o)) {
        Write_OLI_Text(f, "\n%s", P());
    } else {
        Write_OLI_Text(f, ", ");
    }
    Write_OLI_Text(f, "%sgefertigt\n", Forming(p));
}

void Write_Tee_or_Zed_Details(std::FILE* f, const STEEL_PROFILE& p)
{
    if (p.rolled != 0) {
        Write_Rolled_Radii(f, p.r_o, p.r2_o);
    } else if (p.type != PROFILE_Z && p.butt_weld_o == 0) {
        Write_OLI_Text(f, ", Kehlnaht a = %.1lf mm", p.a_o);
    } else {
        Write_OLI_Text(f, ", durchgeschweißt");
    }
    Write_OLI_Text(f, "\n");
}

void Write_Angle_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    if (Equal(p.t_w, p.t_fo)) {
        Write_OLI_Text(f, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm\n", p.h, p.b_o, p.t_w);
    } else {
        Write_OLI_Text(f, "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm\n", p.h,
                       p.t_w, p.b_o, p.t_fo);
    }
}

void Write_Channel_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    Write_OLI_Text(f, "h = %.1lf mm, ", p.h);
    if (Equal(p.t_fo, p.t_w)) {
        Write_OLI_Text(f, "l = %.1lf mm, t = %.1lf mm", p.b_o, p.t_w);
    } else {
        Write_OLI_Text(f, "t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm", p.t_w, p.b_o, p.t_fo);
    }
    Write_Channel_Details(f, p);
}

/// A Z section also gives the flange width b_f to the middle of the web.
void Write_Z_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    const double b_f = (p.b_o + p.t_w) * 0.5;
    Write_OLI_Text(f, "h = %.1lf mm, ", p.h);
    if (Equal(p.t_fo, p.t_w)) {
        Write_OLI_Text(f, "b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm", p.b_o, b_f, p.t_w);
    } else {
        Write_OLI_Text(f, "t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm", p.t_w, p.b_o,
                       b_f, p.t_fo);
    }
    Write_Tee_or_Zed_Details(f, p);
}

/// A box of two webs, with the flanges' overhangs b_ü beyond them.
void Write_Box_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    Write_OLI_Text(f, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), ", p.h, p.t_w);
    if (Equal(p.b_o, p.b_u)) {
        Write_OLI_Text(f, "b╬\\f╬r = %.1lf mm", p.b_o);
    } else {
        Write_OLI_Text(f, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", p.b_o, p.b_u);
    }
    if (Equal(p.t_fo, p.t_fu) && Equal(p.u_o, p.u_u)) {
        Write_OLI_Text(f, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm\n", p.u_o, p.t_fo);
    } else {
        Write_OLI_Text(f, "\n%sb╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm\n",
                       P(), p.u_o, p.t_fo, p.u_u, p.t_fu);
    }
}

void Write_Trough_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    Write_OLI_Text(f, "h = %.1lf mm, ", p.h);
    if (Equal(p.t_fo, p.t_w)) {
        Write_OLI_Text(f, "b╬\\f╬r = %.1lf mm, t = %.1lf mm", p.b_o, p.t_w);
    } else {
        Write_OLI_Text(f, "t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p.t_w, p.b_o, p.t_fo);
    }
    Write_OLI_Text(f, ", b = %.1lf mm\n", p.b_u);
}

/// The I sections and every type without a text of its own.
void Write_I_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    const bool equal_flanges = Equal(p.b_o, p.b_u) && Equal(p.t_fo, p.t_fu);
    Write_OLI_Text(f, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, ", p.h, p.t_w);
    if (equal_flanges) {
        Write_OLI_Text(f, "b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p.b_o, p.t_fo);
    } else {
        Write_OLI_Text(f, "b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm", p.b_o,
                       p.t_fo, p.b_u, p.t_fu);
    }
    Write_I_Details(f, p, equal_flanges);
}

/// Short dimension text; true when the steel text continues the line (flat bar without values).
bool Write_Short_Dimensions(std::FILE* f, const STEEL_PROFILE& p, int with_values, int flags)
{
    Write_OLI_Text(f, "%s", P());
    switch (p.type) {
    case PROFILE_FLAT:
        Write_OLI_Text(f, "h = %.1lf mm, t = %.1lf mm", p.h, p.t_w);
        if (with_values == 0 && flags > 0) {
            Write_OLI_Text(f, ", ");
            return true;
        }
        Write_OLI_Text(f, "\n");
        return false;
    case PROFILE_ROUND_BAR:
        Write_OLI_Text(f, "d = %.1lf mm\n", p.h);
        return false;
    case PROFILE_ANGLE:
        Write_Angle_Dimensions(f, p);
        return false;
    case PROFILE_C:
    case PROFILE_U:
        Write_Channel_Dimensions(f, p);
        return false;
    case PROFILE_RHS:
        Write_OLI_Text(f, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm", p.h, p.t_w, p.b_o,
                       p.t_fo);
        Write_Hollow_Details(f, p);
        return false;
    case PROFILE_CHS:
        Write_OLI_Text(f, "d = %.1lf mm, t = %.1lf mm, %sgefertigt\n", p.h, p.t_w, Forming(p));
        return false;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Write_OLI_Text(f, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p.h, p.t_w, p.b_o,
                       p.t_fo);
        Write_Tee_or_Zed_Details(f, p);
        return false;
    case PROFILE_Z:
        Write_Z_Dimensions(f, p);
        return false;
    case PROFILE_BOX:
        Write_Box_Dimensions(f, p);
        return false;
    case PROFILE_TROUGH:
        Write_Trough_Dimensions(f, p);
        return false;
    default:
        Write_I_Dimensions(f, p);
        return false;
    }
}

/// Leg lengths and thicknesses of an angle.
void Write_Long_Angle(std::FILE* f, const STEEL_PROFILE& p)
{
    if (Equal(p.t_w, p.t_fo)) {
        Write_OLI_Text(f, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, Schenkeldicke t = %.1lf mm\n", P(),
                       p.h, p.b_o, p.t_w);
    } else {
        Write_OLI_Text(f,
                       "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"
                       "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, Schenkeldicke 2 t╬\\2╬r = %.1lf mm\n",
                       P(), p.h, p.t_w, P(), p.b_o, p.t_fo);
    }
}

/// Height, leg lengths and thicknesses of a channel (C or U).
void Write_Long_Channel(std::FILE* f, const STEEL_PROFILE& p)
{
    Write_OLI_Text(f, "%sProfilhöhe h = %.1lf mm, ", P(), p.h);
    if (Equal(p.t_fo, p.t_w)) {
        Write_OLI_Text(f, "Schenkellängen l = %.1lf mm, Profildicke t = %.1lf mm", p.b_o, p.t_w);
    } else {
        Write_OLI_Text(f,
                       "Stegdicke t╬\\w╬r = %.1lf mm\n%sSchenkellängen l = %.1lf mm, Schenkeldicken t╬\\f╬r = %.1lf mm",
                       p.t_w, P(), p.b_o, p.t_fo);
    }
    Write_Channel_Details(f, p);
}

/// Height, width and thicknesses of a Z section; the flange width b_f is taken to the web centre.
void Write_Long_Zed(std::FILE* f, const STEEL_PROFILE& p)
{
    const double b_f = (p.b_o + p.t_w) * 0.5;
    Write_OLI_Text(f, "%sProfilhöhe h = %.1lf mm, ", P(), p.h);
    if (Equal(p.t_fo, p.t_w)) {
        Write_OLI_Text(f,
                       "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), Flansch-, Stegdicke t = %.1lf mm",
                       p.b_o, b_f, p.t_w);
    } else {
        Write_OLI_Text(f,
                       "Stegdicke t╬\\w╬r = %.1lf mm\n%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "
                       "Flanschdicke t╬\\f╬r = %.1lf mm",
                       p.t_w, P(), p.b_o, b_f, p.t_fo);
    }
    Write_Tee_or_Zed_Details(f, p);
}

/// Height, flange widths, thicknesses and overhangs of a box.
void Write_Long_Box(std::FILE* f, const STEEL_PROFILE& p)
{
    Write_OLI_Text(f, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm, ", P(), p.h, p.t_w);
    if (Equal(p.b_o, p.b_u)) {
        Write_OLI_Text(f, "Flanschbreite b╬\\f╬r = %.1lf mm", p.b_o);
    } else {
        Write_OLI_Text(f, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", p.b_o, p.b_u);
    }
    Write_OLI_Text(f, "\n%s", P());
    if (Equal(p.t_fo, p.t_fu) && Equal(p.u_o, p.u_u)) {
        Write_OLI_Text(f, "Überstand b╬\\ü╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm", p.u_o, p.t_fo);
    } else {
        Write_OLI_Text(f,
                       "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, Überstande b╬\\üo╬r = %.1lf mm, "
                       "b╬\\üu╬r = %.1lf mm",
                       p.t_fo, p.t_fu, p.u_o, p.u_u);
    }
    Write_OLI_Text(f, "\n");
}

/// Height, flange and foot widths and thicknesses of a trough.
void Write_Long_Trough(std::FILE* f, const STEEL_PROFILE& p)
{
    Write_OLI_Text(f, "%sProfilhöhe h = %.1lf mm, ", P(), p.h);
    if (Equal(p.t_fo, p.t_w)) {
        Write_OLI_Text(f, "Flanschbreite b╬\\f╬r = %.1lf mm, Profildicke t = %.1lf mm", p.b_o, p.t_w);
    } else {
        Write_OLI_Text(
            f, "Stegdicke t╬\\w╬r = %.1lf mm\n%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm",
            p.t_w, P(), p.b_o, p.t_fo);
    }
    Write_OLI_Text(f, ", Fußbreite b = %.1lf mm\n", p.b_u);
}

/// Height, web and flange dimensions of an I section (the upper and lower flange apart when they differ).
void Write_Long_I(std::FILE* f, const STEEL_PROFILE& p)
{
    const bool equal_flanges = Equal(p.b_o, p.b_u) && Equal(p.t_fo, p.t_fu);
    Write_OLI_Text(f, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n", P(), p.h, p.t_w);
    if (equal_flanges) {
        Write_OLI_Text(f, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm", P(), p.b_o, p.t_fo);
    } else {
        Write_OLI_Text(f,
                       "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"
                       "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, Flanschdicke unten t╬\\fu╬r = %.1lf mm",
                       P(), p.b_o, p.t_fo, P(), p.b_u, p.t_fu);
    }
    Write_I_Details(f, p, equal_flanges);
}

void Write_Long_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    switch (p.type) {
    case PROFILE_FLAT:
        Write_OLI_Text(f, "%sHöhe h = %.1lf mm, Dicke t = %.1lf mm\n", P(), p.h, p.t_w);
        return;
    case PROFILE_ROUND_BAR:
        Write_OLI_Text(f, "%sDurchmesser d = %.1lf mm\n", P(), p.h);
        return;
    case PROFILE_ANGLE:
        Write_Long_Angle(f, p);
        return;
    case PROFILE_C:
    case PROFILE_U:
        Write_Long_Channel(f, p);
        return;
    case PROFILE_RHS:
        Write_OLI_Text(f,
                       "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n%sGesamtbreite b = %.1lf mm, "
                       "Flanschdicke t╬\\f╬r = %.1lf mm",
                       P(), p.h, p.t_w, P(), p.b_o, p.t_fo);
        Write_Hollow_Details(f, p);
        return;
    case PROFILE_CHS:
        Write_OLI_Text(f, "%sDurchmesser d = %.1lf mm, Wanddicke t = %.1lf mm, %sgefertigt\n", P(), p.h, p.t_w,
                       Forming(p));
        return;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Write_OLI_Text(f,
                       "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n%sFlanschbreite b╬\\f╬r = %.1lf mm, "
                       "Flanschdicke t╬\\f╬r = %.1lf mm",
                       P(), p.h, p.t_w, P(), p.b_o, p.t_fo);
        Write_Tee_or_Zed_Details(f, p);
        return;
    case PROFILE_Z:
        Write_Long_Zed(f, p);
        return;
    case PROFILE_BOX:
        Write_Long_Box(f, p);
        return;
    case PROFILE_TROUGH:
        Write_Long_Trough(f, p);
        return;
    default:
        Write_Long_I(f, p);
        return;
    }
}

/// "gewalztes Profil, Ausrundungsradien ..." or "geschweißtes Profil ..." of the long form.
void Write_Rolled_or_Welded_Line(std::FILE* f, const STEEL_PROFILE& p)
{
    if (p.rolled != 0) {
        if (!Shown(p.r_o) && !Shown(p.r2_o))
            return;
        const bool second = p.type == PROFILE_ANGLE ? Shown(p.r2_o) || Shown(p.r2_u) : Shown(p.r2_o);
        Write_OLI_Text(f, "%sgewalztes Profil, Ausrundungsradi%s", P(),
                       Shown(p.r_o) && (Shown(p.r2_o) || Shown(p.r2_u)) ? "en" : "us");
        if (Shown(p.r_o))
            Write_OLI_Text(f, " r = %.1lf mm", p.r_o);
        if (second) {
            Write_OLI_Text(f, Shown(p.r_o) ? "," : "");
            if (p.type == PROFILE_ANGLE) {
                Write_OLI_Text(f, " r╬\\2,1╬r = %.1lf mm, r╬\\2,2╬r = %.1lf mm", p.r2_o, p.r2_u);
            } else {
                Write_OLI_Text(f, " r╬\\2╬r = %.1lf mm", p.r2_o);
            }
        }
        Write_OLI_Text(f, "\n");
        return;
    }
    if (!Shown(p.a_o) && !Shown(p.a_u))
        return;
    Write_OLI_Text(f, "%sgeschweißtes Profil", P());
    if (Is_I_Type(p.type)) {
        if (p.butt_weld_o == p.butt_weld_u && Equal(p.a_o, p.a_u)) {
            if (p.butt_weld_o != 0) {
                Write_OLI_Text(f, ", durchgeschweißt");
            } else {
                Write_OLI_Text(f, ", Kehlnahtdicke a = %.1lf mm", p.a_o);
            }
        } else {
            Write_OLI_Text(f, ": ");
            Write_I_Welds(f, p);
        }
    } else if (p.type == PROFILE_ANGLE || p.type == PROFILE_C || p.type == PROFILE_U || p.type == PROFILE_BOX) {
        Write_OLI_Text(f, " (durchgeschweißt)");
    } else if (p.butt_weld_o != 0) {
        Write_OLI_Text(f, ", durchgeschweißt");
    } else {
        Write_OLI_Text(f, ", Kehlnahtdicke a = %.1lf mm", p.a_o);
    }
    Write_OLI_Text(f, "\n");
}

/// Values of the short form: after A, I_y, I_z each further item counts one; six items fill a line.
void Write_Short_Values(std::FILE* f, const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    Write_OLI_Text(f, "%sA = %.2lf cm²", P(), v.A * to_cm2);
    Write_OLI_Text(f, ", I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", v.I_y * to_cm4, v.I_z * to_cm4);
    int items = 3;
    const auto next = [&](bool apply, const auto& write) {
        if (!apply)
            return;
        if (items >= Values_per_Line) {
            Write_OLI_Text(f, "\n%s", P());
            items = 0;
        } else {
            Write_OLI_Text(f, ", ");
        }
        ++items;
        write();
    };
    next(std::fabs(v.I_yz) > 0.01, [&] { Write_OLI_Text(f, "I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4); });
    next(std::fabs(v.alpha) > 0.01, [&] { Write_OLI_Text(f, "║ = %.2lf°", v.alpha); });
    next(v.I_T * to_cm4 > 0.001, [&] { Write_OLI_Text(f, "I╬\\T╬r = %.2lf cm╬/4╬r", v.I_T * to_cm4); });
    next(std::fabs(v.y_s) > 0.01, [&] { Write_OLI_Text(f, "y╬\\s╬r = %.1lf mm", v.y_s); });
    next(std::fabs(v.z_s) > 0.01, [&] { Write_OLI_Text(f, "z╬\\s╬r = %.1lf mm", v.z_s); });
    next(std::fabs(v.y_M) > 0.01 || std::fabs(v.z_M) > 0.01,
         [&] { Write_OLI_Text(f, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm", v.y_M, v.z_M); });
    Write_OLI_Text(f, "\n");
}

/// Principal second moments with φ = arctan(−2 I_yz / (I_y − I_z)), and the stored angle.
void Write_Principal_Line(std::FILE* f, const PROFILE_VALUES& v)
{
    const double d = v.I_y - v.I_z, m = (v.I_y + v.I_z) / 2.0;
    const double phi = d != 0.0 ? std::atan(-2.0 * v.I_yz / d) : std::copysign(M_PI / 2.0, -v.I_yz);
    const double I_1 = m + d / 2.0 * std::cos(phi) - v.I_yz * std::sin(phi);
    const double I_2 = m - d / 2.0 * std::cos(phi) + v.I_yz * std::sin(phi);
    Write_OLI_Text(f, "\n%sHauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r", P(), I_1 * to_cm4,
                   I_2 * to_cm4);
    Write_OLI_Text(f, ", Hauptachsendrehwinkel ║ = %.2lf°", v.alpha);
}

void Write_Clear_Dimensions(std::FILE* f, const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    const bool equal = Equal(v.c_fo, v.c_fu);
    switch (p.type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return;
    case PROFILE_TROUGH:
        Write_OLI_Text(f, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", P(),
                       v.d_w, v.c_fo);
        return;
    case PROFILE_BOX:
        Write_OLI_Text(f, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, ", P(), v.d_w);
        if (equal) {
            Write_OLI_Text(f, "lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", v.c_fo);
        } else {
            Write_OLI_Text(f, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n", v.c_fo, v.c_fu);
        }
        return;
    default:
        Write_OLI_Text(f, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", P(), v.d_w);
        if (p.type == PROFILE_RHS) {
            if (equal) {
                Write_OLI_Text(f, "%sFlanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", P(), v.c_fo);
            } else {
                Write_OLI_Text(
                    f, "%sFlanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n", P(),
                    v.c_fo, v.c_fu);
            }
        } else if (equal) {
            Write_OLI_Text(f, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", P(),
                           v.c_fo);
        } else {
            Write_OLI_Text(f,
                           "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, "
                           "c╬\\fu╬r = %.1lf mm\n",
                           P(), v.c_fo, v.c_fu);
        }
        return;
    }
}

void Write_Area_Line(std::FILE* f, const PROFILE_VALUES& v)
{
    Write_OLI_Text(f, "%sQuerschnittsfläche A = %.2lf cm²", P(), v.A * to_cm2);
    if (v.U > 0.1)
        Write_OLI_Text(f, ", Umfang U = %.2lf cm", v.U * to_cm);
    Write_OLI_Text(f, "\n");
}

void Write_Shear_Centre_Line(std::FILE* f, const PROFILE_VALUES& v)
{
    Write_OLI_Text(f, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n", P(),
                   v.y_M, v.z_M);
}

void Write_Torsion_Lines(std::FILE* f, const PROFILE_VALUES& v)
{
    if (v.I_T * to_cm4 > 0.001)
        Write_OLI_Text(f, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", P(), v.I_T * to_cm4);
    if (v.I_w * to_cm6 > 0.001)
        Write_OLI_Text(f, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n", P(), v.I_w * to_cm6);
}

void Write_Long_Values(std::FILE* f, const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    Write_Clear_Dimensions(f, p);
    if (p.type == PROFILE_ANGLE || p.type == PROFILE_C || p.type == PROFILE_U) {
        Write_OLI_Text(f, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n", P(), v.y_s,
                       v.z_s);
    } else {
        Write_OLI_Text(f, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", P(), v.z_s);
    }
    if (std::fabs(v.y_M) > 0.01 || std::fabs(v.z_M) > 0.01)
        Write_Shear_Centre_Line(f, v);
    Write_Area_Line(f, v);
    Write_OLI_Text(f, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", P(), v.I_y * to_cm4,
                   v.I_z * to_cm4);
    if (std::fabs(v.I_yz) > 0.01)
        Write_OLI_Text(f, ", I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4);
    if (std::fabs(v.alpha) > 0.01)
        Write_Principal_Line(f, v);
    Write_OLI_Text(f, "\n");
    if (v.W_pl_y * to_cm3 > 0.001 || v.W_pl_z * to_cm3 > 0.001) {
        Write_OLI_Text(f, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n", P(),
                       v.W_pl_y * to_cm3, v.W_pl_z * to_cm3);
    }
    if (v.W_ep_y * to_cm3 > 0.001 || v.W_ep_z * to_cm3 > 0.001) {
        Write_OLI_Text(f,
                       "%selastisch-plastische Widerstandsmomente (für semi-kompakte Querschnitte der Klasse 3) "
                       "W╬\\ep,y╬r = %.2lf cm·, W╬\\ep,z╬r = %.2lf cm·\n",
                       P(), v.W_ep_y * to_cm3, v.W_ep_z * to_cm3);
    }
    Write_OLI_Text(f, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n", P(), v.A_vy * to_cm2,
                   v.A_vz * to_cm2);
    Write_Torsion_Lines(f, v);
}

constexpr int Legend_Style = 3, Body_Style = 4;
constexpr unsigned Table_Flags_Open = 640, Table_Flags_Closed = 896;
constexpr int Rows_per_Page_Column = 20;
constexpr double Small_Value = 0.001;

void Begin_Legend(std::FILE* f)
{
    End_OLI_Paragraph(f);
    Set_OLI_Text_Style(Legend_Style);
    Write_OLI_Text(f, "%s", P());
}

void End_Legend(std::FILE* f)
{
    Write_OLI_Text(f, "\n");
    Set_OLI_Text_Style(Body_Style);
    End_OLI_Paragraph(f);
    OLI_setFlags(f, Table_Flags_Open);
}

void End_Table(std::FILE* f)
{
    Print_OLI_Record(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.5f);
}

/// The points of a thick-walled editor section: coordinates, arc values, cut-out numbers.
void Write_Point_Table(std::FILE* f, const STEEL_PROFILE& p)
{
    bool has_s = false, has_nr = false;
    for (const PROFILE_NODE& n : p.nodes) {
        has_s = has_s || std::fabs(n.sagitta) > Small_Value;
        has_nr = has_nr || n.polygon > 0;
    }
    Begin_Legend(f);
    int item = 0;
    Write_OLI_List_Item(f, item++, 3, "y╬\\p╬r,z╬\\p╬r: Koordinaten der Querschnittspunkte (aus K7-PRYM)");
    if (has_s)
        Write_OLI_List_Item(f, item++, 3, "s╬\\p╬r: bezogener Stich (bei Kreisbögen)");
    if (has_nr)
        Write_OLI_List_Item(f, item++, 3, "Nr: Nummer einer Aussparung");
    End_Legend(f);
    Print_OLI_Record(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", has_nr ? 4 : 3);
    if (int(p.nodes.size()) > Rows_per_Page_Column)
        Print_OLI_Record(f, " 0 0 0 0 0 0 0 %d", 2);
    const double w = 8.0 * (2 + (has_s ? 1 : 0));
    Print_OLI_Record(f, "\n4.4 4.6 %.1lf", w + 4.5);
    if (has_nr)
        Print_OLI_Record(f, " %.1lf", w + 8.5);
    Print_OLI_Record(f, "\n     %s%s%s%s\n", "     y╬\\p╬r ", "     z╬\\p╬r ", has_s ? "     s╬\\p╬r " : "",
                     has_nr ? "  Nr" : "");
    Print_OLI_Record(f, "          mm      mm %s%s\n", has_s ? "        " : "", has_nr ? "    " : "");
    for (const PROFILE_NODE& n : p.nodes) {
        Print_OLI_Record(f, " %-4d %7.1lf %7.1lf", n.id, n.y, n.z);
        if (has_s) {
            if (std::fabs(n.sagitta) < Small_Value) {
                Print_OLI_Record(f, "        ");
            } else {
                Print_OLI_Record(f, " %7.3lf", n.sagitta);
            }
        }
        if (has_nr) {
            if (n.polygon < 0) {
                Print_OLI_Record(f, "    ");
            } else {
                Print_OLI_Record(f, "  %2d", n.polygon);
            }
        }
        Print_OLI_Record(f, "\n");
    }
    End_Table(f);
    OLI_setFlags(f, Table_Flags_Closed);
}

void Write_Editor_Report(STEEL_PROFILE& p, std::FILE* f, int long_form, int with_values)
{
    const PROFILE_VALUES& v = p.values;
    const EDITOR_VALUES& e = p.editor;
    const bool shear_areas = v.A_vy * to_cm2 > 0.001 || v.A_vz * to_cm2 > 0.001;
    const bool shear_centre = std::fabs(v.y_M) > 0.1 || std::fabs(v.z_M) > 0.1;
    if (long_form == 0) {
        Write_OLI_Text(f, "%sh = %.1lf mm, b = %.1lf mm, A = %.2lf cm², y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm", P(),
                       e.height, e.width, v.A * to_cm2, v.y_s, v.z_s);
        if (shear_centre)
            Write_OLI_Text(f, ", y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm", v.y_M, v.z_M);
        Write_OLI_Text(f, "\n%sI╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", P(), v.I_y * to_cm4, v.I_z * to_cm4);
        if (std::fabs(v.I_yz) > 100.0)
            Write_OLI_Text(f, ", I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4);
        if (std::fabs(v.alpha) > 0.01)
            Write_OLI_Text(f, ", ║ = %.2lf°", v.alpha);
        if (shear_areas)
            Write_OLI_Text(f, ", A╬\\v┴╬r = %.2lf cm², A╬\\vË╬r = %.2lf cm²", v.A_vy * to_cm2, v.A_vz * to_cm2);
        if (v.I_T * to_cm4 > 0.001)
            Write_OLI_Text(f, ", I╬\\T╬r = %.2lf cm╬/4╬r", v.I_T * to_cm4);
        if (v.I_w * to_cm6 > 0.001)
            Write_OLI_Text(f, ", I╬\\ð╬r = %.2lf cm╬/6╬r", v.I_w * to_cm6);
        Write_OLI_Text(f, "\n");
        return;
    }
    if (p.object_type != 0 && with_values != 0 && !p.nodes.empty())
        Write_Point_Table(f, p);
    Write_OLI_Text(f, "%sProfilhöhe, -breite h = %.1lf mm, b = %.1lf mm\n", P(), e.height, e.width);
    Write_OLI_Text(f, "%sSchwerpunkt y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n", P(), v.y_s, v.z_s);
    if (shear_centre)
        Write_Shear_Centre_Line(f, v);
    Write_Area_Line(f, v);
    Write_OLI_Text(f, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", P(), v.I_y * to_cm4,
                   v.I_z * to_cm4);
    if (std::fabs(v.I_yz) > 100.0)
        Write_OLI_Text(f, ", I╬\\yz╬r = %.2lf cm╬/4╬r", v.I_yz * to_cm4);
    if (std::fabs(v.alpha) > 0.01)
        Write_Principal_Line(f, v);
    Write_OLI_Text(f, "\n");
    if (shear_areas) {
        if (std::fabs(v.alpha) > 0.01) {
            Write_OLI_Text(f, "%swirksame Schubflächen A╬\\v┴╬r = %.2lf cm², A╬\\vË╬r = %.2lf cm²\n", P(),
                           v.A_vy * to_cm2, v.A_vz * to_cm2);
        } else {
            Write_OLI_Text(f, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n", P(),
                           v.A_vy * to_cm2, v.A_vz * to_cm2);
        }
    }
    Write_Torsion_Lines(f, v);
}

void Write_Steel(const STEEL_PROFILE& p, std::FILE* f, int with_values, int flags)
{
    if ((flags & Profile_Report_Steel) != 0)
        Print_Steel_Material_Guarded(&p.steel, f, flags & Profile_Report_Steel_Details, with_values, "");
}

} // namespace

void Write_Profile_Report(STEEL_PROFILE* profile, std::FILE* file, int long_form, int with_values, int flags)
{
    if (profile == nullptr || file == nullptr)
        return;
    STEEL_PROFILE& p = *profile;
    if (p.kind == PROFILE_EDITOR) {
        if (Check_Profile(&p, nullptr, 0, "") != 0) {
            Write_OLI_Data_Check_Error_Line(file, "des Profils");
        } else {
            Write_Editor_Report(p, file, long_form, with_values);
        }
        Write_Steel(p, file, with_values, flags);
        return;
    }
    if (p.kind == PROFILE_LIBRARY) {
        char name[Profile_Name_Size];
        std::memcpy(name, p.name, sizeof name);
        name[Profile_Name_Size - 1] = 0;
        Trim_Blanks(name);
        Write_OLI_Text(file, "%sProfil  %s", P(), name);
        if (with_values == 0) {
            if ((flags & Profile_Report_Steel) != 0) {
                Write_OLI_Text(file, ", ");
                Write_Steel(p, file, with_values, flags);
            } else {
                Write_OLI_Text(file, "\n");
            }
            return;
        }
        Write_OLI_Text(file, "\n");
    } else {
        const int type = (p.type >= 0 && p.type < Profile_Type_Count) ? p.type : PROFILE_DEFAULT;
        Write_OLI_Text(file, "%sProfilparameter (%s):\n", P(), Type_Name(type).c_str());
    }
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() + Report_Indent);
    if (p.type <= PROFILE_DEFAULT || p.type >= Profile_Type_Count) {
        Write_OLI_Text(file, "%s╬HProfil nicht möglich %s\n", P(), Get_Red_Alarm_Mark());
        Set_OLI_Left_Indent(Get_OLI_Left_Indent() - Report_Indent);
        return;
    }
    if (long_form == 0) {
        Write_Short_Dimensions(file, p, with_values, flags); // a flat bar leaves its line open for the steel text
    } else {
        Write_Long_Dimensions(file, p);
        const int type = p.type;
        if (type != PROFILE_FLAT && type != PROFILE_ROUND_BAR && type != PROFILE_RHS && type != PROFILE_CHS &&
            type != PROFILE_TROUGH)
            Write_Rolled_or_Welded_Line(file, p);
    }
    if (with_values != 0) {
        Set_Plastic_Moduli_Flag(1);
        Check_Profile(&p, nullptr, 0, "");
        Set_Plastic_Moduli_Flag(0);
        if (long_form == 0) {
            Write_Short_Values(file, p);
        } else {
            Write_Long_Values(file, p);
        }
    }
    Write_Steel(p, file, with_values, flags);
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() - Report_Indent);
}

void Write_Editor_Profile_Tables(const PROFILE_NODE* nodes, int node_count, const PROFILE_LINE* lines, int line_count,
                                 std::FILE* file)
{
    if (file == nullptr || nodes == nullptr || node_count < 1 || line_count < 1)
        return;
    const bool many = node_count > Rows_per_Page_Column || line_count > Rows_per_Page_Column;
    Begin_Legend(file);
    Write_OLI_List_Item(file, 0, 3, "y╬\\p╬r,z╬\\p╬r: Koordinaten der Knotenpunkte (aus K7-PRYM)");
    End_Legend(file);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 2);
    if (many)
        Print_OLI_Record(file, " 0 0 0 0 0 0 0 %d", 2);
    Print_OLI_Record(file, "\n4.4 4.6\n     %s%s\n     %s%s\n", "     y╬\\p╬r ", "     z╬\\p╬r ", "     mm ",
                     "     mm ");
    for (int i = 0; i < node_count; ++i)
        Print_OLI_Record(file, " %-4d %7.1lf %7.1lf\n", nodes[i].id, nodes[i].y, nodes[i].z);
    End_Table(file);
    if (lines == nullptr)
        return;
    bool varying = false, sagittas = false, radii = false;
    for (int i = 0; i < line_count; ++i) {
        const PROFILE_LINE& l = lines[i];
        varying = varying || std::fabs(l.t_start - l.t_end) > Small_Value;
        sagittas = sagittas || std::fabs(l.sagitta) > Small_Value;
        for (const double r : {l.r_start_left, l.r_start_right, l.r_end_left, l.r_end_right})
            radii = radii || std::fabs(r) > Small_Value;
    }
    Begin_Legend(file);
    int item = 0;
    Write_OLI_List_Item(file, item++, 3, "p╬\\a╬r,p╬\\e╬r: Punktnummern am Anfang,Ende");
    Write_OLI_List_Item(file, item++, 3, varying ? "d╬\\a╬r,d╬\\e╬r: Blechdicke am Anfang,Ende" : "d: Blechdicke");
    if (sagittas)
        Write_OLI_List_Item(file, item++, 3, "s: bezogener Stich (bei Kreisbögen)");
    if (radii) {
        Write_OLI_List_Item(file, item++, 3,
                            "r╬\\al╬r,r╬\\ar╬r,r╬\\el╬r,r╬\\er╬r: Ausrundungsradien am Anfang,Ende links,rechts");
    }
    End_Legend(file);
    const int k = (varying ? 1 : 0) + (sagittas ? 1 : 0);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", radii ? 5 : 4);
    if (many)
        Print_OLI_Record(file, " 0 0 0 0 0 0 0 %d", 2);
    Print_OLI_Record(file, "\n4.4 4.6 %.1lf %.1lf", 14.5, 14.5 + 8.0 * (1 + k));
    if (radii)
        Print_OLI_Record(file, " %.1lf", 46.5 + 8.0 * (1 + k));
    Print_OLI_Record(file, "\n     %s%s", "   p╬\\a╬r", "   p╬\\e╬r");
    Print_OLI_Record(file, "%s", varying ? "     d╬\\a╬r      d╬\\e╬r " : "     d  ");
    if (sagittas)
        Print_OLI_Record(file, "     s  ");
    if (radii)
        Print_OLI_Record(file, "    r╬\\al╬r     r╬\\ar╬r     r╬\\el╬r     r╬\\er╬r ");
    Print_OLI_Record(file, "\n               %s%s%s\n", varying ? "     mm      mm " : "     mm ",
                     sagittas ? "        " : "", radii ? "                                " : "");
    for (int i = 0; i < line_count; ++i) {
        const PROFILE_LINE& l = lines[i];
        Print_OLI_Record(file, " %-4d %4d %4d %7.2lf", l.id, l.start_node, l.end_node, l.t_start);
        if (varying)
            Print_OLI_Record(file, " %7.2lf", l.t_end);
        if (sagittas) {
            if (std::fabs(l.sagitta) < Small_Value) {
                Print_OLI_Record(file, "        ");
            } else {
                Print_OLI_Record(file, " %7.3lf", l.sagitta);
            }
        }
        if (radii) {
            Print_OLI_Record(file, " %7.2lf %7.2lf %7.2lf %7.2lf", l.r_start_left, l.r_start_right, l.r_end_left,
                             l.r_end_right);
        }
        Print_OLI_Record(file, "\n");
    }
    End_Table(file);
    OLI_setFlags(file, Table_Flags_Closed);
}
