// Computes the section values of the shipped rolled and hollow sections from their nominal dimensions with the
// program's own profile check and writes the profile database and the profile library:
//     profile_library <data folder> <section-dimensions.csv>
// gives <data folder>/ProfilData.bin (every section) and <data folder>/PROFIL (the sections whose name without
// blanks has at most 15 characters). Values in cm units as the readers expect them.

#include "sections/profiles/profile_library.h"
#include "sections/profiles/general_section_values.h"
#include "sections/profiles/library_records.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_parts.h"
#include "sections/profiles/tapered_flange_sections.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double mm_per_cm = 10.0;
constexpr int Longest_Library_Name = 15;
constexpr char One_Half_CP850 = char(0xAB);
constexpr const char* One_Half_UTF8 = "\xC2\xBD";
/// The database's channel series whose outline measures t_f at b/2 up to h = 300 mm and mid-flange above, as
/// DIN 1026-1 does for UPN.
constexpr int UPN_Database_Series = 15;

struct DIMENSIONS
{
    std::string family, name;
    double h = 0, b = 0, tw = 0, tf = 0, r1 = 0, r2 = 0;
};

struct FAMILY
{
    const char* family;
    int type;
    char shape; ///< database shape letter
};

constexpr FAMILY Families[] = {
    {"IPE", PROFILE_I, 'D'},           {"HEA", PROFILE_H, 'D'},           {"HEB", PROFILE_H, 'D'},
    {"HEM", PROFILE_H, 'D'},           {"IPN", PROFILE_I, 'D'},           {"UPN", PROFILE_U, 'U'},
    {"UPE", PROFILE_U, 'U'},           {"T", PROFILE_TEE, 'T'},           {"L-equal", PROFILE_ANGLE, 'L'},
    {"L-unequal", PROFILE_ANGLE, 'L'}, {"SHS-hot", PROFILE_RHS, 'R'},     {"SHS-cold", PROFILE_RHS, 'R'},
    {"RHS-hot", PROFILE_RHS, 'R'},     {"RHS-cold", PROFILE_RHS, 'R'},    {"CHS-hot", PROFILE_CHS, 'K'},
    {"CHS-cold", PROFILE_CHS, 'K'},    {"half-IPE", PROFILE_HALF_I, 'T'}, {"half-HEA", PROFILE_HALF_I, 'T'},
    {"half-HEB", PROFILE_HALF_I, 'T'}, {"half-HEM", PROFILE_HALF_I, 'T'},
};

const FAMILY* Find_Family(const std::string& family)
{
    for (const FAMILY& f : Families)
        if (family == f.family)
            return &f;
    return nullptr;
}

double Number(const std::string& field)
{
    return field.empty() ? 0.0 : std::stod(field);
}

std::vector<DIMENSIONS> Read_Dimensions(const std::string& path)
{
    std::vector<DIMENSIONS> rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line); // head line
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, ','))
            fields.push_back(field);
        fields.resize(8);
        rows.push_back({fields[0], fields[1], Number(fields[2]), Number(fields[3]), Number(fields[4]),
                        Number(fields[5]), Number(fields[6]), Number(fields[7])});
    }
    return rows;
}

std::string Format_Thickness(double t)
{
    char text[32];
    std::snprintf(text, sizeof text, t * 10.0 == std::floor(t * 10.0) ? "%.1f" : "%g", t);
    return text;
}

std::string Format_Length(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

/// "IPE 200" → IPE200, "HEA 280" → HE280A, "L 150x100x10" → "L 150 X 100 X 10", "L 120x120x10" → "L 120 X 10",
/// "SHS 60x60x4" hot → "QR 60 x 60 x 4.0(w)", "CHS 88.9x5" → "R 88.9 x 5.0(w)", "½ IPE 200" → "½ IPE200".
std::string Designation(const DIMENSIONS& d)
{
    const std::string number = d.name.substr(d.name.find(' ') + 1);
    const bool hot = d.family.find("hot") != std::string::npos;
    const std::string finish = hot ? "(w)" : "(k)";
    if (d.family == "HEA" || d.family == "HEB" || d.family == "HEM")
        return "HE" + number + d.family.substr(2);
    if (d.family == "IPE" || d.family == "IPN" || d.family == "UPN" || d.family == "UPE" || d.family == "T")
        return d.family + number;
    if (d.family == "L-equal")
        return "L " + Format_Length(d.h) + " X " + Format_Length(d.tw);
    if (d.family == "L-unequal")
        return "L " + Format_Length(d.h) + " X " + Format_Length(d.b) + " X " + Format_Length(d.tw);
    if (d.family.rfind("SHS", 0) == 0)
        return "QR " + Format_Length(d.h) + " x " + Format_Length(d.b) + " x " + Format_Thickness(d.tw) + finish;
    if (d.family.rfind("RHS", 0) == 0)
        return "RR " + Format_Length(d.h) + " x " + Format_Length(d.b) + " x " + Format_Thickness(d.tw) + finish;
    if (d.family.rfind("CHS", 0) == 0)
        return "R " + Format_Length(d.h) + " x " + Format_Thickness(d.tw) + finish;
    if (d.family.rfind("half-", 0) == 0) {
        DIMENSIONS parent = d;
        parent.family = d.family.substr(5);
        parent.name = d.name.substr(d.name.find(' ') + 1);
        return std::string(1, One_Half_CP850) + " " + Designation(parent);
    }
    return d.name;
}

/// The table's own name in code page 850 (the half sign is the only byte above 127).
std::string Table_Name(const DIMENSIONS& d)
{
    std::string name = d.name;
    const auto at = name.find(One_Half_UTF8);
    if (at != std::string::npos)
        name.replace(at, 2, 1, One_Half_CP850);
    return name;
}

std::string Library_Name(const std::string& designation)
{
    std::string name;
    for (const char c : designation)
        if (c != ' ')
            name.push_back((c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c);
    return name;
}

/// Warping and the shear centre of the thin-walled model with the sloped faces, which the program builds for the
/// library profile of that designation (the parametric shape it is checked as here has parallel plates), analysed
/// as the program analyses it: on the outline model, which integrates the plates' linearly varying thickness.
void Take_Sloped_Model_Values(STEEL_PROFILE& p, const std::string& designation)
{
    STEEL_PROFILE library = p;
    library.kind = PROFILE_LIBRARY;
    std::snprintf(library.name, sizeof library.name, "%s", designation.c_str());
    if (Get_Profile_Tapered_Family(library) == Tapered_None)
        return;
    const int mode = VIRE_Extended_Mode;
    VIRE_Extended_Mode = 1;
    const int status = Calc_General_Section_Values(&library, 0);
    VIRE_Extended_Mode = mode;
    if (status != 0)
        return;
    PROFILE_VALUES& v = p.values;
    v.I_w = library.values.I_w;
    v.y_M = library.values.y_M, v.z_M = library.values.z_M;
}

STEEL_PROFILE Profile_of(const DIMENSIONS& d, int type)
{
    STEEL_PROFILE p;
    Reset_Steel_Material(&p.steel);
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.rolled = 1;
    p.h = d.h;
    p.t_w = d.tw;
    p.b_o = p.b_u = d.b;
    p.t_fo = p.t_fu = d.tf > 0.0 ? d.tf : d.tw;
    p.r_o = p.r_u = d.r1;
    p.r2_o = p.r2_u = d.r2;
    if (type == PROFILE_CHS)
        p.b_o = p.b_u = p.t_fo = p.t_fu = 0.0;
    if (type == PROFILE_ANGLE) {
        p.t_fo = d.tw;
        p.b_u = p.t_fu = 0.0;
    }
    // Check_Profile takes torsion, warping and the shear centre from the program's thin-walled analysis.
    Check_Profile(&p, nullptr, 0, "");
    // IPN, UPN and T have sloped flange faces: their outline, not the parallel plates of the parametric shape.
    TAPERED_SECTION_VALUES tapered;
    if (Calc_Tapered_Section_Values(p, Get_Tapered_Family(Designation(d).c_str(), type), &tapered)) {
        PROFILE_VALUES& v = p.values;
        v.A = tapered.A;
        v.y_s = tapered.y_s, v.z_s = tapered.z_s;
        v.I_y = tapered.I_y, v.I_z = tapered.I_z, v.I_yz = 0.0;
        v.W_pl_y = tapered.W_pl_y, v.W_pl_z = tapered.W_pl_z;
        v.I_T = tapered.I_T;
        Take_Sloped_Model_Values(p, Designation(d));
    }
    return p;
}

struct PRINCIPAL_VALUES
{
    double alpha, I_u, I_v;
    double W_u_pos, W_u_neg, W_v_pos, W_v_neg; ///< elastic moduli to the extreme fibres, mm³
};

/// Principal second moments and elastic moduli from the outline corners of the parts (mm).
PRINCIPAL_VALUES Principal_Values(const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    PRINCIPAL_VALUES r{};
    // Sections symmetric about an axis keep their y-z axes as principal axes (also when I_y equals I_z).
    r.alpha = std::fabs(v.I_yz) > 1e-9 * (v.I_y + v.I_z) ? 0.5 * std::atan2(-2.0 * v.I_yz, v.I_y - v.I_z) : 0.0;
    const double mean = (v.I_y + v.I_z) / 2.0, radius = std::hypot((v.I_y - v.I_z) / 2.0, v.I_yz);
    r.I_u = mean + radius;
    r.I_v = mean - radius;
    std::vector<std::pair<double, double>> corners; // (y, z) about the centroid, y = −p
    PROFILE_PARTS parts;
    if (Build_Profile_Parts(p, &parts)) {
        for (const PROFILE_RECTANGLE& rect : parts.rectangles)
            for (const double sp : {-0.5, 0.5})
                for (const double sz : {-0.5, 0.5})
                    corners.emplace_back(-(rect.p + sp * rect.width) - v.y_s, rect.z + sz * rect.height - v.z_s);
    } else {
        for (int i = 0; i < 72; ++i) {
            const double angle = i * 3.141592653589793 / 36.0;
            corners.emplace_back(p.h / 2.0 * std::cos(angle), p.h / 2.0 * std::sin(angle));
        }
    }
    double v_min = 0, v_max = 0, u_min = 0, u_max = 0;
    const double c = std::cos(r.alpha), s = std::sin(r.alpha);
    for (const auto& [y, z] : corners) {
        const double u = c * y + s * z, w = -s * y + c * z;
        u_min = std::min(u_min, u), u_max = std::max(u_max, u);
        v_min = std::min(v_min, w), v_max = std::max(v_max, w);
    }
    r.W_u_pos = v_max > 0 ? r.I_u / v_max : 0.0;
    r.W_u_neg = v_min < 0 ? r.I_u / -v_min : 0.0;
    r.W_v_pos = u_max > 0 ? r.I_v / u_max : 0.0;
    r.W_v_neg = u_min < 0 ? r.I_v / -u_min : 0.0;
    return r;
}

/// The 27 values f0..f26 in cm units.
std::array<float, Library_Value_Count> Library_Values(const STEEL_PROFILE& p)
{
    const PROFILE_VALUES& v = p.values;
    const PRINCIPAL_VALUES principal = Principal_Values(p);
    constexpr double cm2 = 100.0, cm3 = 1000.0, cm4 = 1e4, cm6 = 1e6;
    std::array<float, Library_Value_Count> f{};
    f[LIB_H] = float(p.h / mm_per_cm);
    f[LIB_B] = float(p.b_o / mm_per_cm);
    f[LIB_TW] = float(p.t_w / mm_per_cm);
    f[LIB_TF] = float(p.t_fo / mm_per_cm);
    f[LIB_A] = float(v.A / cm2);
    f[LIB_ZS_FROM_BOTTOM] = float((p.h - v.z_s) / mm_per_cm);
    f[LIB_EY] = float(-v.y_s / mm_per_cm);
    // The library's angle is measured the other way round from the record's (Copy_Library_Profile: I_yz = −(I_u −
    // I_v)/2·sin 2α).
    f[LIB_TAN_ALPHA] = float(std::tan(principal.alpha));
    f[LIB_IY] = float(v.I_y / cm4);
    f[LIB_IZ] = float(v.I_z / cm4);
    f[LIB_IU] = float(principal.I_u / cm4);
    f[LIB_W1_NEG] = float(principal.W_u_neg / cm3);
    f[LIB_W1_POS] = float(principal.W_u_pos / cm3);
    f[LIB_WPL_Y] = float(v.W_pl_y / cm3);
    f[LIB_IV] = float(principal.I_v / cm4);
    f[LIB_W2_NEG] = float(principal.W_v_neg / cm3);
    f[LIB_W2_POS] = float(principal.W_v_pos / cm3);
    f[LIB_WPL_Z] = float(v.W_pl_z / cm3);
    f[LIB_IT] = float(v.I_T / cm4);
    f[LIB_IW] = float(v.I_w / cm6);
    f[LIB_R1] = float(p.r_o / mm_per_cm);
    f[LIB_R2] = float(p.r2_o / mm_per_cm);
    return f;
}

struct ENTRY
{
    std::string designation, table_name;
    char shape;
    std::array<float, Library_Value_Count> f;
    double y_M;
    TAPERED_FACES faces; ///< sloped faces of IPN, UPN and T, for the database's outline model
};

bool Write_File(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::vector<std::uint8_t> Database_Bytes(std::vector<ENTRY> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const ENTRY& a, const ENTRY& b) { return Upper(a.designation) < Upper(b.designation); });
    std::vector<std::uint8_t> bytes(entries.size() * Database_Record_Size);
    constexpr int Rotation = 3; // the names are stored rotated, as the profile manager writes them
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ENTRY& e = entries[i];
        DATABASE_RECORD record;
        record.shape_code = int(std::string(Database_Shape_Letters).find(e.shape));
        record.rotation = Rotation;
        if (e.designation.rfind("UPN", 0) == 0)
            record.series = UPN_Database_Series;
        record.name = e.designation;
        record.alternative_name = e.table_name;
        for (int f = 0; f < Library_Profile_Value_Count; ++f)
            record.values[Database_Index_of_Library_Value(f)] = e.f[f];
        record.values[DB_Y_M] = float(e.y_M / mm_per_cm);
        record.values[DB_FLANGE_SLOPE] = float(e.faces.flange_percent);
        record.values[DB_WEB_TAPER] = float(e.faces.web_percent);
        record.values[DB_R3] = e.f[LIB_R2] * float(e.faces.web_toe_per_toe);
        // The reader scales w12 and w13 by 0.1.
        record.values[12] *= 10.0f;
        record.values[13] *= 10.0f;
        Encode_Database_Record(record, std::span<std::uint8_t, Database_Record_Size>(
                                           bytes.data() + i * Database_Record_Size, Database_Record_Size));
    }
    return bytes;
}

std::vector<std::uint8_t> Library_Bytes(const std::vector<ENTRY>& entries)
{
    std::map<std::string, const ENTRY*> by_name; // the library is sorted by its upper-case names
    for (const ENTRY& e : entries) {
        const std::string name = Library_Name(e.designation);
        if (int(name.size()) <= Longest_Library_Name)
            by_name.emplace(name, &e);
    }
    std::vector<std::uint8_t> bytes(by_name.size() * Library_Record_Size);
    std::size_t index = 0;
    for (const auto& [name, e] : by_name) {
        LIBRARY_RECORD record;
        record.name = name;
        std::copy(e->f.begin(), e->f.end(), record.values.begin());
        record.trailer = {' ', ' ', ' ', e->shape};
        Encode_Library_Record(record, std::span<std::uint8_t, Library_Record_Size>(
                                          bytes.data() + index++ * Library_Record_Size, Library_Record_Size));
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: profile_library DATA_FOLDER DIMENSIONS_CSV\n");
        return 2;
    }
    std::vector<ENTRY> entries;
    for (const DIMENSIONS& d : Read_Dimensions(argv[2])) {
        const FAMILY* family = Find_Family(d.family);
        if (family == nullptr) {
            std::fprintf(stderr, "profile_library: unknown family %s\n", d.family.c_str());
            return 1;
        }
        const STEEL_PROFILE profile = Profile_of(d, family->type);
        if (profile.values.A <= 0.0) {
            std::fprintf(stderr, "profile_library: %s does not describe a section\n", d.name.c_str());
            return 1;
        }
        const TAPERED_FACES faces = Get_Tapered_Faces(Get_Tapered_Family(Designation(d).c_str(), family->type), d.h);
        entries.push_back(
            {Designation(d), Table_Name(d), family->shape, Library_Values(profile), profile.values.y_M, faces});
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!Write_File(folder / Profile_Database_File, Database_Bytes(entries)) ||
        !Write_File(folder / Profile_Library_File, Library_Bytes(entries))) {
        std::fprintf(stderr, "profile_library: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
