/*
 * Turns a fire record into the German parameter lines of the output list. A record with a given
 * steel temperature gets that temperature; one with a fire curve gets the exposure and duration,
 * the surface if it is unprotected, the section factor or the exposure behind it, and then either
 * the cladding or the shadow data. The helpers share no state: each appends to the list, so the
 * order of the calls is the order on paper. The record is not changed, and units are converted
 * while printing.
 */
#include "fire/fire_parameter_texts.h"

#include "fire/heat_steps.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

namespace {

// At or below this, which is 1 1/m on the list, the section factor counts as not given and the
// exposure is written instead.
constexpr double Least_Given_Section_Factor = 0.001; // 1/mm
constexpr double Least_Given_Perimeter = 0.1;        // mm²/mm
// From here up to Least_Taken_Shadow_Factor a given k_sh is mentioned as not taken; below it the
// list says nothing of it.
constexpr double Least_Given_Shadow_Factor = 0.001;
constexpr double Least_Given_Box_Surface = 0.1; // mm²/mm
constexpr double Least_Moisture_Shown = 0.1;    // per cent
constexpr double Seconds_per_Minute = 60.0;
constexpr double Per_Metre = 1000.0;

// A number outside the three curves gives an empty string, so the caller can print the result
// without a null check.
const char* Curve_Name(int curve)
{
    switch (curve) {
    case FIRE_CURVE_STANDARD:
        return "Einheitstemperaturkurve";
    case FIRE_CURVE_EXTERNAL:
        return "Außenbrandkurve";
    case FIRE_CURVE_HYDROCARBON:
        return "Hydrokarbonkurve";
    default:
        return "";
    }
}

/// The first shadowed side of top, bottom, left, right; null for none.
const char* Shadow_Side(int bits)
{
    // The order of the tests decides when several bits are set: top and left together (5) give
    // "oben" alone.
    if ((bits & SHADOW_TOP) != 0)
        return "oben";
    if ((bits & SHADOW_BOTTOM) != 0)
        return "unten";
    if ((bits & SHADOW_LEFT) != 0)
        return "links";
    if ((bits & SHADOW_RIGHT) != 0)
        return "rechts";
    return nullptr;
}

/// The emissivity of the surface and what the heat flux of an unprotected member takes with it (EN 1993-1-2,
/// 4.2.5.1 with EN 1991-1-2, 3.1): the convection coefficient and the emissivity of the fire.
void Write_Surface(const FIRE_DESIGN& d, std::FILE* list)
{
    Write_OLI_Text(list, "%sEmissivität der Querschnittsoberfläche", OLI_Line_Prefix);
    switch (d.surface_kind) {
    case SURFACE_UNTREATED:
        Write_OLI_Text(list, " von unbehandeltem Stahl ¥╬\\m╬r = %.2lf", Fire_Default_Emissivity);
        break;
    case SURFACE_GALVANISED:
        // Asking at 0 °C yields the emissivity for the range up to Galvanised_Emissivity_Limit;
        // the default printed after it holds above.
        Write_OLI_Text(list, " von feuerverzinktem Stahl ¥╬\\m╬r = %.2lf bis %.0lf °C, darüber %.2lf",
                       Calc_Surface_Emissivity(SURFACE_GALVANISED, 0.0, 0.0), Galvanised_Emissivity_Limit,
                       Fire_Default_Emissivity);
        break;
    case SURFACE_STAINLESS:
        Write_OLI_Text(list, " von Edelstahl ¥╬\\m╬r = %.2lf", Calc_Surface_Emissivity(SURFACE_STAINLESS, 0.0, 0.0));
        break;
    case SURFACE_GIVEN:
        // Prints the value that is taken, not the one stored: a given emissivity of 0, as in a
        // reset record, shows as 0.7.
        if (d.given_emissivity < Fire_Emissivity_Threshold) {
            Write_OLI_Text(list, " ¥╬\\m╬r = 0.7 (unbehandelter Stahl)");
        } else {
            Write_OLI_Text(list, " ¥╬\\m╬r = %.2lf", d.given_emissivity);
        }
        break;
    default:
        break;
    }
    Write_OLI_Text(list, "\n");
    Write_OLI_Text(list,
                   "%sWärmeübergangskoeffizient für Konvektion ║╬\\c╬r = %.1lf W/(m²%sK),  Emissivität des Feuers "
                   "¥╬\\f╬r = %.1lf\n",
                   OLI_Line_Prefix, Calc_Convection_Coefficient(d.fire_curve, 0.0), OLI_Times_Sign,
                   Fire_Flame_Emissivity);
}

/// The computed section factor: shadow of standard profiles or the given exposed perimeter.
void Write_Exposure(const FIRE_DESIGN& d, std::FILE* list)
{
    const bool standard = d.profile.kind != PROFILE_EDITOR;
    const bool perimeter_given = (d.shadow_bits & SHADOW_PERIMETER_GIVEN) != 0;
    const bool protected_member = d.protection > 0;
    // A convex section gets no shadow line, because no shadow applies to it. Without a given
    // perimeter it leaves this method with nothing written.
    if (standard && !Is_Convex_Fire_Profile_Type(d.profile.type) && !perimeter_given) {
        const char* side = Shadow_Side(d.shadow_bits);
        if (side != nullptr) {
            Write_OLI_Text(list, "%sAbschattung des Profils durch Wand/Decke %s\n", OLI_Line_Prefix, side);
        } else {
            Write_OLI_Text(list, "%sProfil allseitig beflammt\n", OLI_Line_Prefix);
        }
    }
    // What goes on from here is a standard profile with the perimeter bit set, or an editor
    // section whatever its bits say.
    if (standard && !perimeter_given)
        return;
    // The bit is set but the perimeter is practically 0, so the text names exposure on all sides
    // instead of a meaningless area.
    if (standard && d.given_exposed_perimeter < Least_Given_Perimeter) {
        Write_OLI_Text(list, "%sallseitig beflammt\n", OLI_Line_Prefix);
        return;
    }
    // Both formats hold exactly one %s, filled by the line prefix; a change to either has to keep
    // that. The symbol written next follows the same choice, A_p for a clad member and A_m for a
    // bare one.
    Write_OLI_Text(list,
                   protected_member ? "%sinnere Abwicklung der Verkleidung der brandbeanspruchten Seiten "
                                    : "%sbrandbeanspruchte Querschnittsoberfläche ",
                   OLI_Line_Prefix);
    Write_OLI_Text(list, "A╬\\%s╬r", protected_member ? "p" : "m");
    Write_OLI_Text(list, " = %.1lf mm²/mm\n", d.given_exposed_perimeter);
}

void Write_Protection(const FIRE_DESIGN& d, std::FILE* list)
{
    Write_OLI_Text(list, "%sWärmedämmschutz", OLI_Line_Prefix);
    if (d.protection_material == PROTECTION_MATERIAL_PLASTER) {
        Write_OLI_Text(list, " durch Putzbekleidung n. EC 3-1-2, Anhang AA");
    } else if (d.protection_material == PROTECTION_MATERIAL_BOARDS) {
        Write_OLI_Text(list, " durch Plattenbekleidung n. EC 3-1-2, Anhang AA");
    } else if (d.protection_material == PROTECTION_MATERIAL_GIVEN && d.material_name[0] != '\0' &&
               d.material_name[1] != '\0') {
        // A name is printed from two characters on; with a shorter one the heading goes straight
        // to its colon.
        Write_OLI_Text(list, " durch %s", d.material_name);
    }
    Write_OLI_Text(list, ":\n");
    Write_OLI_Text(list,
                   "%sWärmeleitfähigkeit ┼╬\\p╬r = %.2lf W/(m%sK),  spezifische Wärmekapazität c╬\\p╬r = %.0lf "
                   "J/(kg%sK),  Rohdichte ╦╬\\p╬r = %.0lf kg/m·\n",
                   OLI_Line_Prefix, d.lambda_p, OLI_Times_Sign, d.c_p, OLI_Times_Sign, d.rho_p);
    // The prefix is written by itself because the moisture is optional: at 0.1 % or less the line
    // begins with the thickness.
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    if (d.moisture > Least_Moisture_Shown)
        Write_OLI_Text(list, "Feuchtigkeitsgehalt p╬\\p╬r = %.1lf %%,  ", d.moisture);
    Write_OLI_Text(list, "Dicke des Dämmstoffs d╬\\p╬r = %.1lf mm\n", d.protection_thickness);
}

void Write_Unprotected_Shadow(const FIRE_DESIGN& d, std::FILE* list)
{
    // A factor that is taken leaves nothing to compute from the box surface, so the method ends
    // before that line. For example 0.8 ends here, 0.05 gets the "nicht angesetzt" line and then
    // any A_b, and 0.0005 gets any A_b without a word on k_sh.
    if (d.given_shadow_factor > Least_Taken_Shadow_Factor) {
        Write_OLI_Text(list,
                       "%sKorrekturfaktor zur Berücksichtigung von Abschattungseffekten durch das Profil selbst "
                       "k╬\\sh╬r = %.3lf\n",
                       OLI_Line_Prefix, d.given_shadow_factor);
        return;
    }
    if (d.given_shadow_factor >= Least_Given_Shadow_Factor) {
        // What is taken: a factor this small is not one, the calculation computes k_sh.
        Write_OLI_Text(list, "%sKorrekturfaktor k╬\\sh╬r = %.3lf ¾ %.1lf nicht angesetzt, k╬\\sh╬r wird berechnet\n",
                       OLI_Line_Prefix, d.given_shadow_factor, Least_Taken_Shadow_Factor);
    }
    if (d.given_box_surface > Least_Given_Box_Surface) {
        Write_OLI_Text(list, "%sdem Feuer ausgesetzte Oberfläche des umschließenden Kastens A╬\\b╬r = %.1lf mm²/mm\n",
                       OLI_Line_Prefix, d.given_box_surface);
    }
}

} // namespace

// Returns -1 for a missing record or list, else the result of the last write. The results of the
// earlier writes are dropped, so the return value does not prove that every line reached the list.
int Write_Fire_Parameters(const FIRE_DESIGN* design, std::FILE* list, int detail, int density)
{
    if (design == nullptr || list == nullptr)
        return -1;
    const FIRE_DESIGN& d = *design;
    // FIRE_TEMPERATURE_GIVEN is the negative choice; the steel temperature is then an input, and
    // no curve, surface or protection has a part in it.
    if (d.fire_curve < 0) {
        Write_OLI_Text(list, "%sBemessungstemperatur T╬\\a╬r = %.1lf °C\n", OLI_Line_Prefix, d.steel_temperature);
    } else {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        Write_OLI_Text(list, "thermische Beanspruchung mit der ");
        Write_OLI_Text(list, "%s", Curve_Name(d.fire_curve));
        Write_OLI_Text(list, ",  ");
        // The record holds seconds: 1800 s prints as 30.0 min.
        Write_OLI_Text(list, "Feuerwiderstandsdauer t = %.1lf min\n", d.fire_duration / Seconds_per_Minute);
        const bool protected_member = d.protection > 0;
        // Emissivity and convection belong to the heat flux on bare steel; the heating of a clad
        // member is worked out from the gas temperature and the data of the cladding.
        if (!protected_member)
            Write_Surface(d, list);
        // A given section factor replaces the one computed from perimeter and shadowed sides, so
        // those are not listed beside it. 0.15 1/mm prints as 150.0 1/m.
        if (d.given_section_factor > Least_Given_Section_Factor) {
            Write_OLI_Text(list, "%sProfilfaktor A╬\\%s╬r/V = %.1lf 1/m\n", OLI_Line_Prefix,
                           protected_member ? "p" : "m", d.given_section_factor * Per_Metre);
        } else {
            Write_Exposure(d, list);
        }
        if (protected_member) {
            Write_Protection(d, list);
        } else {
            Write_Unprotected_Shadow(d, list);
        }
    }
    // Written for a given temperature as well as for a fire curve. Its result is the return value
    // unless the density line follows.
    int result = Write_OLI_Text(list, "%sBrandschutznachweis auf Traglastebene\n", OLI_Line_Prefix);
    if (detail >= 2 && density != 0) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        Write_OLI_Text(list, "Rohdichte Stahl %.1lf kg/m·", d.steel_density);
        Write_OLI_Text(list, ",  Raumtemperatur %.1lf °C", d.ambient_temperature);
        result = Write_OLI_Text(list, "\n");
    }
    return result;
}
