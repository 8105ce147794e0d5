// The first steps of the geometry check: switches that follow from the profile kind, the embedded records, and the
// reduction factors of the fire situation.

#include "end_plate/model/geometry_check_steps.h"

#include "end_plate/model/value_refusals.h"
#include "fire/fire_reductions.h"
#include "fire/steel_heating.h"
#include "report/text/paragraph_writer.h"
#include "report/text/validation_notes.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"
#include "standards/materials/steel_grades.h"
#include "standards/materials/steel_material.h"

namespace end_plate_geometry {

namespace {

/// °C: the joint is never taken colder than the room (EN 1993-1-2, 4.2.5.1: the fire starts at 20 °C).
constexpr double Least_Joint_Temperature = 20.0;
/// A ratio above this takes the joint temperature from the section temperature.
constexpr double Ratio_Given_Limit = -0.001;
/// °C: full-penetration butt welds keep the strength of the weaker connected part up to 700 °C (EN 1993-1-2, D.2(1)).
constexpr double Butt_Weld_Temperature_Limit = 700.01;

/// A full-penetration butt weld all round the profile; a partial-penetration one is designed as a fillet weld
/// (EN 1993-1-8, 4.7.2) and takes k_w,θ (EN 1993-1-2, D.2(3)), and so do the single fillet welds.
bool Is_Full_Penetration_Butt_Weld(const END_PLATE& r)
{
    return r.Weld.Kind == WELD_BUTT && r.Weld.Full_Penetration != 0 && r.Weld_Layout == WELD_ALL_ROUND;
}

/// A ratio this far below the least counts as below it (the sheet shows three decimals).
constexpr double Ratio_Tolerance = 0.0005;

/// The ratio of the joint's to the member's temperature: 1 for a member without a floor above; below the least of
/// D.3(4) an error (false), and the user's ratio stays as entered.
bool Check_Joint_Temperature_Ratio(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (!Member_Carries_a_Floor(r.Fire) && r.Joint_Temperature_Ratio < 1.0) {
        r.Joint_Temperature_Ratio = 1.0;
    }
    const double least = Least_Joint_Temperature_Ratio;
    if (r.Joint_Temperature_Ratio >= least - Ratio_Tolerance) {
        return true;
    }
    check.Error = 1;
    if (check.Output != nullptr) {
        Write_OLI_Text(
            check.Output,
            "%sAnschlusstemperatur: Abminderungsfaktor f╬\\░╬r = %.3lf < %.3lf am Untergurt (EN 1993-1-2, D.3(4)) %s\n",
            OLI_Line_Prefix, r.Joint_Temperature_Ratio, least, Get_Not_Ok_Mark());
    }
    Show_Box(check, "Anschlusstemperatur: Abminderungsfaktor zu klein (EN 1993-1-2, D.3(4))");
    return false;
}

/// A typed joint temperature is no lower than D.3 allows for the member's: 0.88 of it at the bottom flange, the
/// hottest part of a beam carrying a floor (D.3(4)), the member's own temperature without a floor (D.3(2)), as the
/// ratios are bounded. Below it an error (false); the typed temperature stays as entered.
bool Check_Typed_Joint_Temperature(GEOMETRY_CHECK& check)
{
    const END_PLATE& r = check.Record;
    if (!Is_Typed_Joint_Temperature_too_Low(r, r.Joint_Temperature)) {
        return true;
    }
    const double ratio = Member_Carries_a_Floor(r.Fire) ? Least_Joint_Temperature_Ratio : 1.0;
    const double member = r.Fire.steel_temperature;
    const double least = Least_Typed_Joint_Temperature(r);
    check.Error = 1;
    if (check.Output != nullptr) {
        Write_OLI_Text(check.Output,
                       "%sAnschlusstemperatur ░ = %.1lf °C < %.3lf%s%.1lf °C = %.1lf °C am Untergurt (EN 1993-1-2, "
                       "%s) %s\n",
                       OLI_Line_Prefix, r.Joint_Temperature, ratio, OLI_Times_Sign, member, least,
                       ratio < 1.0 ? "D.3(4)" : "D.3(2)", Get_Not_Ok_Mark());
    }
    Show_Box(check, Joint_Temperature_too_Low);
    return false;
}

/// The adaptation factors κ1 and κ2 that a record with a given temperature keeps as stored reduce the member's
/// moments in the section check (EN 1993-1-2, 4.2.3.3(7)); below the least values of 4.2.3.3(8) an error (false).
bool Check_Adaptation_Factors(GEOMETRY_CHECK& check)
{
    const FIRE_DESIGN& fire = check.Record.Fire;
    constexpr double tolerance = 0.0005; // the list shows three decimals
    if (fire.kappa_1 >= Least_Adaptation_Factor_1 - tolerance &&
        fire.kappa_2 >= Least_Adaptation_Factor_2 - tolerance) {
        return true;
    }
    check.Error = 1;
    if (check.Output != nullptr) {
        Write_OLI_Text(check.Output,
                       "%sAnpassungsfaktoren ı╬\\1╬r = %.3lf, ı╬\\2╬r = %.3lf: kleinste Werte %.2lf und %.2lf "
                       "(EN 1993-1-2, 4.2.3.3(8)) %s\n",
                       OLI_Line_Prefix, fire.kappa_1, fire.kappa_2, Least_Adaptation_Factor_1,
                       Least_Adaptation_Factor_2, Get_Not_Ok_Mark());
    }
    Show_Box(check, "Anpassungsfaktor kappa_1 oder kappa_2 zu klein (EN 1993-1-2, 4.2.3.3(8))");
    return false;
}

double Ratio_or_Zero(double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}

} // namespace

void Apply_Profile_Switches(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (r.Profile.kind == PROFILE_EDITOR) {
        r.Weld_Layout = WELD_ALL_ROUND;
        if (r.Profile.nodes.empty() || r.Profile.lines.empty()) {
            r.Plate_Flush = 0;
        }
        if (Single_Welds_Enabled != 0) {
            r.Weld_Check_Simplified = 1;
        } else {
            r.Edition = EDITION_FIRST_GENERATION;
            r.Contact_Fraction = 0.0;
            r.Check_Welds = 0;
        }
    } else if (Single_Welds_Enabled == 0) {
        r.Edition = EDITION_FIRST_GENERATION;
        r.Weld_Layout = WELD_ALL_ROUND;
        r.Contact_Fraction = 0.0;
    }
    if (r.Check_Mode == CHECK_MODE_PLASTIC) {
        r.Plate_Check_Plastic = 1;
    }
    if (r.Plate_Shape == PLATE_POLYGONAL) {
        r.Plate_Flush = 0;
    }
}

void Check_Embedded_Records(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (Check_Plate(&r.Plate, check.Output, check.Show, End_Plate_Check_Mask(r), "") != 0) {
        check.Error = 1;
    }
    if (r.Uniform_Steel_Used != 0) {
        // The uniform grade is checked with the profile; what follows from the plate's own thickness (a plate of
        // S355 100 mm thick: EN 1993-1-1 Table 3.1 ends at 80 mm) is refused here, as for a plate of its own grade.
        VALIDATION_NOTES notes;
        if (Find_Thickness_Errors(r.Plate.Material, r.Plate.T, "", notes) != 0) {
            check.Error = 1;
        }
        Write_Validation_Notes(notes, check.Output, check.Show);
    }
    if (Check_Profile(&r.Profile, check.Output, check.Show, "") != 0) {
        check.Error = 1;
    }
    for (int i = 0; i < r.Bolt_Count && i < Max_End_Plate_Bolts; ++i) {
        if (Check_Fastener(&r.Bolts[i].Fastener, check.Output, check.Show) != 0) {
            check.Error = 1;
        }
    }
    Copy_Profile(&r.Profile, &r.Fire.profile);
}

void Derive_Fire_Factors(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    r.Member_Fire_Terms = STEEL_TEMPERATURE_TERMS{};
    if (r.Design_Situation != SITUATION_FIRE) {
        return;
    }
    // A high-strength steel by its grade: a plate of S460 N/NL is one at 45 mm too, where its range gives 430 N/mm².
    if (Is_High_Strength_Steel(Grade_Yield_Strength(r.Profile.steel)) != 0 ||
        Is_High_Strength_Steel(Grade_Yield_Strength(r.Plate.Material)) != 0) {
        check.Error = 1;
        if (check.Output != nullptr) {
            Write_OLI_Text(check.Output, "%sNachweis im Brandfall: hochfestes Material nicht möglich %s\n",
                           OLI_Line_Prefix, Get_Not_Ok_Mark());
        }
        Show_Box(check, "Nachweis im Brandfall: hochfestes Material nicht möglich");
        return;
    }
    if (Validate_Fire_Design(&r.Fire, check.Output, check.Detail, check.Show) != 0) {
        check.Error = 1;
        return;
    }
    Check_Adaptation_Factors(check);
    FIRE_DESIGN& fire = r.Fire;
    if (fire.fire_curve >= 0) {
        r.Member_Fire_Terms = Calc_Steel_Temperature_Terms(fire);
        if (Apply_Steel_Temperature(r.Member_Fire_Terms, &fire) != 0) {
            check.Error = 1;
        }
    }
    if (r.Joint_Temperature_Ratio > Ratio_Given_Limit && Check_Joint_Temperature_Ratio(check)) {
        const double section_temperature = fire.steel_temperature;
        double joint = r.Joint_Temperature_Ratio * section_temperature;
        if (joint < Least_Joint_Temperature) {
            joint = Least_Joint_Temperature;
            r.Joint_Temperature_Ratio = Ratio_or_Zero(Least_Joint_Temperature, section_temperature);
        }
        r.Joint_Temperature = joint;
    } else if (r.Joint_Temperature_Ratio <= Ratio_Given_Limit) {
        Check_Typed_Joint_Temperature(check);
    }
    // The joint's factors are those of the steel at the joint's temperature; the record's steel is that at the
    // member's temperature, at which the member's section is checked.
    const STEEL_TEMPERATURE_TERMS joint = Calc_Steel_Terms_at(fire, r.Joint_Temperature);
    if (joint.heating_done <= 0) {
        check.Error = 1;
    }
    if (Apply_Steel_Temperature(Calc_Steel_Terms_at(fire, fire.steel_temperature), &fire) != 0) {
        check.Error = 1;
    }
    const STEEL_MATERIAL& hot = joint.heating.profile.steel;
    const STEEL_MATERIAL& cold = fire.profile.steel;
    r.Fire_Factor_fy = Ratio_or_Zero(hot.Fy, cold.Fy);
    r.Fire_Factor_fu = Ratio_or_Zero(hot.Fu, cold.Fu);
    r.Fire_Factor_E = Ratio_or_Zero(hot.E, cold.E);
    const FIRE_REDUCTION_TERMS factors = Calc_Fire_Reductions(r.Joint_Temperature);
    r.Bolt_Fire_Factor = factors.k_b;
    r.Butt_Weld_Fire_Factor = r.Joint_Temperature < Butt_Weld_Temperature_Limit ? r.Fire_Factor_fy : factors.k_w;
    r.Weld_Fire_Factor = Is_Full_Penetration_Butt_Weld(r) ? r.Butt_Weld_Fire_Factor : factors.k_w;
}

} // namespace end_plate_geometry
