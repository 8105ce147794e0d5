#include "fire/fire_design_record.h"

#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

/// The version whose records have no surface kind: the emissivity is always the given one.
constexpr int Version_without_Surface_Kind = 0;

bool Read_Int(std::FILE* file, int& value)
{
    return std::fscanf(file, "%d", &value) == 1;
}

bool Read_Doubles(std::FILE* file, std::initializer_list<double*> values)
{
    for (double* value : values) {
        if (std::fscanf(file, "%lf", value) != 1 || !std::isfinite(*value))
            return false;
    }
    return true;
}

/// The stored name: one word of at most Fire_Material_Name_Length bytes, '~' for blanks.
bool Read_Material_Name(std::FILE* file, char (&name)[Fire_Material_Name_Length + 1])
{
    char word[Fire_Material_Name_Length + 2] = {};
    if (std::fscanf(file, "%41s", word) != 1 || std::strlen(word) > std::size_t(Fire_Material_Name_Length))
        return false;
    std::memcpy(name, word, sizeof name);
    name[Fire_Material_Name_Length] = '\0';
    Tilde_to_Blank(name);
    Neutralise_OLI_Markup(name);
    Trim_Blanks(name);
    return true;
}

bool Write_Material_Name(std::FILE* file, FIRE_DESIGN& r)
{
    Pad_String(r.material_name, sizeof r.material_name);
    Blank_to_Tilde(r.material_name);
    const bool ok = std::fprintf(file, " %s\n", r.material_name) >= 0;
    Tilde_to_Blank(r.material_name);
    Trim_Blanks(r.material_name);
    return ok;
}

} // namespace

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
    Init_Fire_Design(&r);
    int version = 0;
    if (!Read_Int(file, version))
        return 1;
    if (version < 0) {
        Set_Fire_Design_Defaults(&r);
        return 0;
    }
    if (Check_Data_Version(version, Fire_Design_Version, Data_Imported) == 0)
        return 1;
    if (Read_Profile(file, &r.profile) != 0)
        return 1;
    const bool ok =
        Read_Int(file, r.fire_curve) &&
        Read_Doubles(file, {&r.fire_duration, &r.given_section_factor, &r.given_exposed_perimeter, &r.steel_density}) &&
        Read_Int(file, r.protection) &&
        Read_Doubles(file, {&r.given_shadow_factor, &r.given_box_surface, &r.protection_thickness}) &&
        Read_Int(file, r.protection_material) && Read_Doubles(file, {&r.lambda_p, &r.c_p, &r.rho_p, &r.moisture}) &&
        Read_Material_Name(file, r.material_name) && Read_Int(file, r.shadow_bits) &&
        Read_Doubles(file, {&r.ambient_temperature, &r.time_step, &r.steel_temperature}) &&
        Read_Doubles(file, {&r.kappa_1, &r.kappa_2, &r.given_emissivity});
    if (!ok || r.fire_duration < 0.0 || r.fire_duration > Fire_Duration_Limit)
        return 1;
    if (version == Version_without_Surface_Kind) {
        r.surface_kind = SURFACE_GIVEN; // its stored emissivity 0 stands for 0.7
    } else if (!Read_Int(file, r.surface_kind)) {
        return 1;
    }
    Validate_Fire_Design(&r, nullptr, 0, 0);
    return 0;
}
