// The description paragraph of a weld in the output list.

#include "connections/welds/weld.h"

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <numbers>

namespace {

// Serves as the threshold for a value that counts as entered and as the tolerance around a right
// angle.
constexpr double Given = 0.1; ///< mm or degrees
constexpr double Right_Angle = 90.0;

// The sides are named only in modes 0 and 2; a negative value for sides means that they are not to
// be mentioned.
bool Names_Sides(int mode, int sides)
{
    return (mode == 0 || mode == 2) && sides >= 0;
}

// Takes the full angle in degrees: 90 gives cos 45° = 0.707, 60 gives cos 30° = 0.866.
double Cos_Half(double degrees)
{
    return std::cos(degrees / 2.0 * std::numbers::pi / 180.0);
}

/// The kind at the start of the paragraph; false when the paragraph ends (a slot or plug weld is written to its
/// end here) or jumps to the length (a full-penetration butt weld).
enum class DESCRIPTION_NEXT
{
    // The paragraph goes on with the throat; slot and plug welds take this way too and end right
    // after it.
    Throat,
    // The throat is skipped, as for a butt weld welded through, and the length comes next.
    Length,
};

// Writes the kind with the details that belong to it and tells the caller where to go on. On the
// way to the throat it leaves a trailing ", " for the caller's text.
DESCRIPTION_NEXT Write_Kind(const WELD& w, int sides, int mode, std::FILE* list)
{
    // Every value other than SIDES_BOTH reads as one-sided. Names_Sides keeps negative values from
    // being printed.
    const char* side_text = sides == SIDES_BOTH ? ", beidseitig" : ", einseitig";
    switch (w.Kind) {
    case WELD_FILLET:
        Write_OLI_Text(list, "%sKehlnaht", OLI_Line_Prefix);
        if (Names_Sides(mode, sides)) {
            Write_OLI_Text(list, "%s", side_text);
        }
        break;
    case WELD_SLOT:
        Write_OLI_Text(list, "%sSchlitznaht", OLI_Line_Prefix);
        Write_OLI_Text(list, ", Schlitzdurchmesser d = %.1lf mm", w.Hole_Diameter);
        // A hole length of practically zero means that the diameter alone describes the hole.
        if (w.Hole_Length > 0.001) {
            Write_OLI_Text(list, ", Schlitzlänge l = %.1lf mm", w.Hole_Length);
        }
        break;
    case WELD_BUTT:
        Write_OLI_Text(list, "%sStumpfnaht (", OLI_Line_Prefix);
        if (w.Full_Penetration == 0) {
            Write_OLI_Text(list, "nicht ");
        }
        Write_OLI_Text(list, "durchgeschweißt");
        // The sides matter only for a weld that is not welded through.
        if (w.Full_Penetration == 0 && Names_Sides(mode, sides)) {
            Write_OLI_Text(list, "%s", side_text);
        }
        Write_OLI_Text(list, ")");
        if (w.Full_Penetration != 0) {
            // Returns before the ", " below, because the length and angle texts bring their own
            // separators.
            return DESCRIPTION_NEXT::Length;
        }
        break;
    case WELD_PLUG:
        Write_OLI_Text(list, "%sLochschweißung", OLI_Line_Prefix);
        Write_OLI_Text(list, ", Lochdurchmesser d = %.1lf mm", w.Hole_Diameter);
        if (w.Hole_Length > 0.001) {
            Write_OLI_Text(list, ", Lochlänge l = %.1lf mm", w.Hole_Length);
        }
        break;
    default:
        break;
    }
    Write_OLI_Text(list, ", ");
    return DESCRIPTION_NEXT::Throat;
}

// Adds what differs from the usual case and ends the line. An angle near 0° is called a butt
// joint, one near 90° is not mentioned, and any other is printed in degrees.
void Write_Length_and_Angle(const WELD& w, int sides, int mode, std::FILE* list)
{
    const bool fillet = w.Kind == WELD_FILLET;
    if (w.Length > Given) {
        Write_OLI_Text(list, ", Nahtlänge l╬\\w╬r = %.1lf mm", w.Length);
        if (fillet && w.Full_Length != 0) {
            Write_OLI_Text(list, " (voll ausgeführt)");
        }
    }
    if (w.Opening_Angle < Given) {
        Write_OLI_Text(list, ", Stoß");
    } else if (std::fabs(w.Opening_Angle - Right_Angle) > Given) {
        // These two cases already carry long text in the line, the full-length remark or the
        // partial penetration, so the angle moves to a new line.
        const bool long_line =
            (fillet && w.Length > Given && w.Full_Length != 0) || (w.Kind == WELD_BUTT && w.Full_Penetration == 0);
        if (long_line) {
            Write_OLI_Text(list, ",\n%s", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, ", ");
        }
        Write_OLI_Text(list, "Öffnungswinkel ┌ = %.0lf°", w.Opening_Angle);
        // With welds on both sides the second one lies in the supplementary angle: 60° is printed
        // as 60° / 120°.
        if ((mode == 0 || mode == 2) && sides == SIDES_BOTH) {
            Write_OLI_Text(list, " / %.0lf°", 180.0 - w.Opening_Angle);
        }
    }
    Write_OLI_Text(list, "\n");
}

/// The throat at the contact point of a fillet weld with penetration e: a' = a − e cos(θ/2).
void Write_Penetration(const WELD& w, int sides, std::FILE* list)
{
    const double a = w.Throat, e = w.Penetration_Depth, theta = w.Opening_Angle;
    // At a right angle both sides have the same half angle, so a single value covers them.
    const bool inclined = std::fabs(theta - Right_Angle) > Given;
    Write_OLI_Text(list, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt", OLI_Line_Prefix, e);
    if (!inclined || sides == SIDES_BOTH || sides == SIDES_ONE) {
        // With a = 5, e = 2 and 90° this gives 5 - 2 x 0.707 = 3.6 mm.
        Write_OLI_Text(list, " a' = %.1lf mm", a - e * Cos_Half(theta));
        if (inclined && sides == SIDES_BOTH) {
            Write_OLI_Text(list, " (links), ");
            // The right weld uses the supplementary angle. For a = 5, e = 2 and 60° the left one
            // has 5 - 2 x 0.866 = 3.3 mm, the right one 5 - 2 x 0.5 = 4.0 mm.
            Write_OLI_Text(list, " a'' = %.1lf mm", a - e * Cos_Half(180.0 - theta));
            Write_OLI_Text(list, " (rechts)");
        }
    } else if (sides == SIDES_ONE_OTHER_FACE) {
        Write_OLI_Text(list, " a'' = %.1lf mm", a - e * Cos_Half(180.0 - theta));
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

// Builds the paragraph in the order kind, throat, length and angle, penetration, filler metal.
// Modes 0, 2 and 3 begin with the kind; other modes begin with the throat.
void Print_Weld_Description(const WELD* weld, int sides, int hide_penetration, int show_filler, std::FILE* list,
                            int show_filler_strength, int mode)
{
    if (weld == nullptr || list == nullptr) {
        return;
    }
    const WELD& w = *weld;
    DESCRIPTION_NEXT next = DESCRIPTION_NEXT::Throat;
    if (mode == 0 || mode == 2 || mode == 3) {
        next = Write_Kind(w, sides, mode, list);
    } else {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        // Write_Kind is not called in this mode, so its jump past the throat has to be repeated
        // here.
        if (w.Kind == WELD_BUTT && w.Full_Penetration != 0) {
            next = DESCRIPTION_NEXT::Length;
        }
    }
    if (next == DESCRIPTION_NEXT::Throat) {
        if (w.Kind == WELD_PLUG) {
            Write_OLI_Text(list, "Dicke der Lochschweißung a = %.1lf mm", w.Throat);
        } else {
            // With penetration the printed throat is called the effective one, since the throat at
            // the contact point follows below.
            if (w.Kind == WELD_FILLET && w.Penetration_Depth > Given) {
                Write_OLI_Text(list, "wirks. ");
            }
            Write_OLI_Text(list, "Nahtdicke a = %.1lf mm", w.Throat);
        }
        // Slot and plug welds have no length, angle or filler text; their line is ended here.
        if (w.Kind == WELD_SLOT || w.Kind == WELD_PLUG) {
            Write_OLI_Text(list, "\n");
            return;
        }
    }
    Write_Length_and_Angle(w, sides, mode, list);
    if (w.Kind == WELD_FILLET && hide_penetration == 0 && w.Penetration_Depth > Given) {
        Write_Penetration(w, sides, list);
    }
    if ((w.Kind == WELD_FILLET || w.Kind == WELD_BUTT) && show_filler != 0 && w.Use_Filler_Metal != 0) {
        Write_OLI_Text(list, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", OLI_Line_Prefix);
        // The metal is named only if it is in the table and the user has not given a strength of
        // his own.
        const bool table = w.Filler_Strength_Given == 0 && Get_Filler_Metal(w.Filler_Metal) != nullptr;
        if (table) {
            Write_OLI_Text(list, " %s", Get_Filler_Metal_Name(w.Filler_Metal));
            // The name alone is enough here; otherwise the strength follows it in the same line.
            if (show_filler_strength == 0) {
                Write_OLI_Text(list, "\n");
                return;
            }
        }
        Write_OLI_Text(list, ": ");
        Write_OLI_Text(list, "Zugfestigkeit");
        Write_OLI_Text(list, " f╬\\u,FM╬r = %.1lf N/mm²\n", w.Filler_Strength);
    }
}

// Drops kinds that do not suit the mode and passes the others on unchanged. Mode 1 lets only
// fillet welds through, modes 2 and 3 fillet and butt welds, any other mode every kind.
void Print_Weld_Description_Filtered(const WELD* weld, int sides, int hide_penetration, int show_filler,
                                     std::FILE* list, int show_filler_strength, int mode)
{
    if (list == nullptr || weld == nullptr) {
        return;
    }
    const int kind = weld->Kind;
    if (mode == 1 && kind != WELD_FILLET) {
        return;
    }
    if ((mode == 2 || mode == 3) && kind != WELD_FILLET && kind != WELD_BUTT) {
        return;
    }
    Print_Weld_Description(weld, sides, hide_penetration, show_filler, list, show_filler_strength, mode);
}
