/*
 * Stores a fire record as whitespace-separated text in the position's data file and reads it back.
 * Writer and reader walk the same order of fields, so a field added to one has to be added to the
 * other at the same place. The reader resets the record, settles the version, reads the profile,
 * then bounds each value as it comes and stops at the first refusal. A record read to its end is
 * normalised by Validate_Fire_Design before the caller gets it.
 */
#include "fire/fire_design_record.h"

#include "base/refused_field.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"
#include "standards/materials/record_fields.h"

#include <cstring>

namespace {

namespace ranges = fire_field_ranges;
using materials_detail::Read_Bounded_Field;
using materials_detail::Read_Choice_Field;

/// The version whose records have no surface kind: the emissivity is always the given one.
constexpr int Version_without_Surface_Kind = 0;
/// The refusal names the range of the bits: every combination of the five lies in 0 .. 31.
constexpr int Largest_Shadow_Bits = fire_field_ranges::Shadow_Bits_Mask;

bool Read_Field(std::FILE* file, double& value, const FIRE_FIELD_RANGE& range)
{
    return Read_Bounded_Field(file, value, range.Minimum, range.Maximum, range.Name, range.Unit);
}

// Leaves the target untouched when the number is refused.
bool Read_Shadow_Bits(std::FILE* file, int& bits)
{
    int read = 0;
    // The inverted mask catches every bit above the five and every negative number: 32 & ~31
    // leaves 32, and -1 keeps its high bits, while 17 (top shadowed, perimeter given) passes.
    if (!materials_detail::Read_Int_Field(file, read) || (read & ~ranges::Shadow_Bits_Mask) != 0) {
        Note_Refused_Field("Abschattung", 0, Largest_Shadow_Bits, "");
        return false;
    }
    bits = read;
    return true;
}

/// The stored name: one word of at most Fire_Material_Name_Length bytes, '~' for blanks.
bool Read_Material_Name(std::FILE* file, char (&name)[Fire_Material_Name_Length + 1])
{
    // Room for 41 characters and the terminator. The scan stops at 41, so a longer word shows up
    // with length 41 and is refused instead of being cut to 40.
    char word[Fire_Material_Name_Length + 2] = {};
    if (std::fscanf(file, "%41s", word) != 1 || std::strlen(word) > std::size_t(Fire_Material_Name_Length)) {
        Note_Refused_Field_Kind("Brandschutzmaterial (Name)", "ein Wort von höchstens 40 Zeichen (~ für Blanks)");
        return false;
    }
    std::memcpy(name, word, sizeof name);
    name[Fire_Material_Name_Length] = '\0';
    // The blanks have to be back before the trim, which then removes the padding that the writer
    // stored as tildes.
    Tilde_to_Blank(name);
    Neutralise_OLI_Markup(name);
    Trim_Blanks(name);
    return true;
}

// Pads and encodes the name inside the record itself, which is why the writer takes a record that
// is not const. Thanks to the padding an empty name still fills its place as one word, and the
// fields after it do not shift for the reader.
bool Write_Material_Name(std::FILE* file, FIRE_DESIGN& r)
{
    Pad_String(r.material_name, sizeof r.material_name);
    Blank_to_Tilde(r.material_name);
    // The outcome is held until the name is turned back, so a failed write leaves no tildes in the
    // record either.
    const bool ok = std::fprintf(file, " %s\n", r.material_name) >= 0;
    Tilde_to_Blank(r.material_name);
    Trim_Blanks(r.material_name);
    return ok;
}

} // namespace

// The && chain ends at the first failed write and leaves the part written so far in the file. %lf
// stores six decimal places; finer differences are lost on the way back. The last line gets no
// newline, so whatever follows must begin with its own whitespace.
int Write_Fire_Design(std::FILE* file, FIRE_DESIGN* record)
{
    if (file == nullptr || record == nullptr)
        return 1;
    FIRE_DESIGN& r = *record;
    const bool ok =
        std::fprintf(file, " %d\n", Fire_Design_Version) >= 0 && Write_Profile(file, &r.profile) == 0 &&
        std::fprintf(file, " %d %lf %lf %lf %lf\n", r.fire_curve, r.fire_duration, r.given_section_factor,
                     r.given_exposed_perimeter, r.steel_density) >= 0 &&
        std::fprintf(file, " %d %lf %lf %lf %d %lf %lf %lf %lf\n", r.protection, r.given_shadow_factor,
                     r.given_box_surface, r.protection_thickness, r.protection_material, r.lambda_p, r.c_p, r.rho_p,
                     r.moisture) >= 0 &&
        Write_Material_Name(file, r) &&
        std::fprintf(file, " %d %lf %lf %lf\n", r.shadow_bits, r.ambient_temperature, r.time_step,
                     r.steel_temperature) >= 0 &&
        std::fprintf(file, " %lf %lf %lf %d", r.kappa_1, r.kappa_2, r.given_emissivity, r.surface_kind) >= 0;
    return ok ? 0 : 1;
}

int Read_Fire_Design(std::FILE* file, FIRE_DESIGN* record)
{
    if (file == nullptr || record == nullptr)
        return 1;
    FIRE_DESIGN& r = *record;
    // Fields that a failed read does not reach keep their reset values.
    Init_Fire_Design(&r);
    // Otherwise a refusal noted by an earlier read could be taken for one of this record.
    Clear_Refused_Field();
    int version = 0;
    // A negative version stands for a position without fire design.
    if (!materials_detail::Read_Int_Field(file, version) ||
        (version >= 0 && Check_Data_Version(version, Fire_Design_Version, Data_Imported) == 0)) {
        Note_Refused_Field("Version des Datensatzes", -1, Fire_Design_Version, "");
        return 1;
    }
    if (version < 0) {
        Set_Fire_Design_Defaults(&r);
        return 0;
    }
    if (Read_Profile(file, &r.profile) != 0)
        return 1;
    // In the order of the writer; each value is bounded as it is read, so that a refused one is the last word read.
    const bool ok =
        Read_Choice_Field(file, r.fire_curve, FIRE_TEMPERATURE_GIVEN, FIRE_CURVE_HYDROCARBON, "Temperaturkurve") &&
        Read_Field(file, r.fire_duration, ranges::Duration) &&
        Read_Field(file, r.given_section_factor, ranges::Section_Factor) &&
        Read_Field(file, r.given_exposed_perimeter, ranges::Exposed_Perimeter) &&
        Read_Field(file, r.steel_density, ranges::Steel_Density) &&
        Read_Choice_Field(file, r.protection, PROTECTION_NONE, PROTECTION_CONTOUR, "Bekleidung des Profils") &&
        Read_Field(file, r.given_shadow_factor, ranges::Shadow_Factor) &&
        Read_Field(file, r.given_box_surface, ranges::Box_Surface) &&
        Read_Field(file, r.protection_thickness, ranges::Protection_Thickness) &&
        Read_Choice_Field(file, r.protection_material, PROTECTION_MATERIAL_GIVEN, PROTECTION_MATERIAL_BOARDS,
                          "Brandschutzmaterial") &&
        Read_Field(file, r.lambda_p, ranges::Conductivity) && Read_Field(file, r.c_p, ranges::Heat_Capacity) &&
        Read_Field(file, r.rho_p, ranges::Protection_Density) && Read_Field(file, r.moisture, ranges::Moisture) &&
        Read_Material_Name(file, r.material_name) && Read_Shadow_Bits(file, r.shadow_bits) &&
        Read_Field(file, r.ambient_temperature, ranges::Ambient_Temperature) &&
        Read_Field(file, r.time_step, ranges::Time_Step) &&
        Read_Field(file, r.steel_temperature, ranges::Steel_Temperature) &&
        Read_Field(file, r.kappa_1, ranges::Kappa_1) && Read_Field(file, r.kappa_2, ranges::Kappa_2) &&
        Read_Field(file, r.given_emissivity, ranges::Emissivity);
    if (!ok)
        return 1;
    // A version 0 record ends with the emissivity; asking it for a surface kind would consume the
    // next word of the data file.
    if (version == Version_without_Surface_Kind) {
        r.surface_kind = SURFACE_GIVEN; // its stored emissivity 0 stands for 0.7
    } else if (!Read_Choice_Field(file, r.surface_kind, SURFACE_UNTREATED, SURFACE_GIVEN,
                                  "Emissivität der Profiloberfläche")) {
        return 1;
    }
    // Runs silently and its verdict is dropped: the 0 returned here says that the record was read,
    // not that it passes the rules. A caller that needs the findings asks Find_Fire_Design_Errors.
    Validate_Fire_Design(&r, nullptr, 0, 0);
    return 0;
}
