// The dimension texts of the profile report: the short line and the long form of each profile type, and how a
// section was made (rolled with its radii, or welded with its throats).

#include "sections/profiles/profile_dimension_texts.h"

#include "report/text/paragraph_writer.h"

namespace profile_report_detail {
namespace {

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

} // namespace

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

} // namespace profile_report_detail
