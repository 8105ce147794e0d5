// The reader of the profile's text record. Every value is bounded as it is read, to the range its row on the
// profile page takes: a value outside it is damage, never a setting, so the record is refused, the file left right
// behind the value, and the field named twice: for the loader's message beside the line and the word
// (Note_Refused_Field), and for the callers that have no line (Get_Profile_Read_Refusal).

#include "sections/profiles/profile_text_record.h"

#include "base/refused_field.h"
#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/profile_library.h"
#include "standards/materials/record_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <initializer_list>
#include <string>

int Manager_Available_Note_Shown = 0;
int Manager_Missing_Note_Shown = 0;

namespace {

/// Versions that added fields.
enum PROFILE_RECORD_VERSION : int
{
    Version_Name = 1,
    Version_Renumbered_Types = 2,
    Version_Toe_Radius = 3,
    Version_Manager_Flag = 4,
    Version_Overhangs = 5,
    Version_Butt_Welds = 6,
    Version_Editor_Section = 7,
    Version_Sagittas = 8,
    Version_Perimeter = 9,
    Version_Hot_Formed = 10,
    Version_Bottom_Radii = 11,
};

constexpr double Largest_Dimension = Largest_Profile_Dimension;
/// Dimensions of a library profile that differ by more than this from the library's were changed in the file.
constexpr double Dimension_Tolerance = 0.01;
/// A butt weld is stored as 2 (the page's radio value), a fillet weld as 0; any value but 0 reads as a butt weld.
constexpr int Butt_Weld_Value = 2;

/// A length of the record: its symbol, and its row as the profile page of an I-section shows it.
struct DIMENSION_FIELD
{
    const char* symbol;
    const char* name;
    double STEEL_PROFILE::*field;
};

constexpr DIMENSION_FIELD H = {"h", "Profilhöhe h", &STEEL_PROFILE::h};
constexpr DIMENSION_FIELD T_W = {"t_w", "Stegdicke t_w", &STEEL_PROFILE::t_w};
constexpr DIMENSION_FIELD B_O = {"b_o", "Flanschbreite oben b_fo", &STEEL_PROFILE::b_o};
constexpr DIMENSION_FIELD T_FO = {"t_fo", "Flanschdicke oben t_fo", &STEEL_PROFILE::t_fo};
constexpr DIMENSION_FIELD B_U = {"b_u", "Flanschbreite unten b_fu", &STEEL_PROFILE::b_u};
constexpr DIMENSION_FIELD T_FU = {"t_fu", "Flanschdicke unten t_fu", &STEEL_PROFILE::t_fu};
constexpr DIMENSION_FIELD R_O = {"r_o", "Ausrundungsradius r_o", &STEEL_PROFILE::r_o};
constexpr DIMENSION_FIELD R_U = {"r_u", "Ausrundungsradius r_u", &STEEL_PROFILE::r_u};
constexpr DIMENSION_FIELD R2_O = {"r2_o", "Ausrundungsradius r_2o", &STEEL_PROFILE::r2_o};
constexpr DIMENSION_FIELD R2_U = {"r2_u", "Ausrundungsradius r_2u", &STEEL_PROFILE::r2_u};
constexpr DIMENSION_FIELD A_O = {"a_o", "Schweißnahtdicke a_o", &STEEL_PROFILE::a_o};
constexpr DIMENSION_FIELD A_U = {"a_u", "Schweißnahtdicke a_u", &STEEL_PROFILE::a_u};
constexpr DIMENSION_FIELD U_O = {"ü_o", "Überstand oben b_üo", &STEEL_PROFILE::u_o};
constexpr DIMENSION_FIELD U_U = {"ü_u", "Überstand unten b_üu", &STEEL_PROFILE::u_u};

constexpr const DIMENSION_FIELD* Dimension_Fields[] = {&H,   &T_W,  &B_O,  &T_FO, &B_U, &T_FU, &R_O,
                                                       &R_U, &R2_O, &R2_U, &A_O,  &A_U, &U_O,  &U_U};

/// The lengths of a plate of an editor section, as the profile's own lengths.
constexpr const char* Plate_Line_Symbol = "Blechlinie";
constexpr const char* Plate_Line_Name = "Blechdicke oder Radius des Editorquerschnitts";

std::string Read_Refusal;

/// The reason in the C library's number form, as the profile's messages have always shown it ("1e+20").
std::string Refusal_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Refusal_Text(const char* format, ...)
{
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

/// The word at the file's position was no finite number (a cut file leaves no reason: its end is the reason).
bool Refuse_Non_Number(std::FILE* file, const char* symbol)
{
    if (std::feof(file) == 0) {
        Read_Refusal = Refusal_Text("Profil: %s ist keine Zahl", symbol);
    }
    return false;
}

/// One length from 0 to Largest_Dimension mm.
bool Read_Length(std::FILE* file, double& value, const char* symbol, const char* name)
{
    if (!materials_detail::Read_Double_Field(file, value)) {
        Note_Refused_Field(name, 0.0, Largest_Dimension, "mm"); // also where the file ends before it
        return Refuse_Non_Number(file, symbol);
    }
    if (value >= 0.0 && value <= Largest_Dimension) {
        return true;
    }
    Note_Refused_Field(name, 0.0, Largest_Dimension, "mm");
    Read_Refusal =
        Refusal_Text("Profil: %s = %g mm liegt nicht zwischen 0 und %.1f mm", symbol, value, Largest_Dimension);
    return false;
}

bool Read_Dimensions(std::FILE* file, STEEL_PROFILE& p, std::initializer_list<const DIMENSION_FIELD*> fields)
{
    for (const DIMENSION_FIELD* d : fields) {
        if (!Read_Length(file, p.*d->field, d->symbol, d->name)) {
            return false;
        }
    }
    return true;
}

/// One choice of the page, minimum .. maximum.
bool Read_Choice(std::FILE* file, int& value, int minimum, int maximum, const char* name)
{
    if (!materials_detail::Read_Int_Field(file, value)) {
        Note_Refused_Field(name, minimum, maximum, "");
        return false;
    }
    if (value >= minimum && value <= maximum) {
        return true;
    }
    Note_Refused_Field(name, minimum, maximum, "");
    Read_Refusal = Refusal_Text("Profil: %s = %d liegt nicht zwischen %d und %d", name, value, minimum, maximum);
    return false;
}

/// The kind (parametric, library, editor) and the type of the shape list.
bool Read_Kind_and_Type(std::FILE* file, STEEL_PROFILE& p)
{
    if (!materials_detail::Read_Int_Field(file, p.kind)) {
        Note_Refused_Field("Profil aus", PROFILE_PARAMETRIC, PROFILE_EDITOR, "");
        return false;
    }
    if (!materials_detail::Read_Int_Field(file, p.type)) {
        Note_Refused_Field("Profiltyp", 0, Profile_Type_Count - 1, "");
        return false;
    }
    if (p.kind >= PROFILE_PARAMETRIC && p.kind <= PROFILE_EDITOR && p.type >= 0 && p.type < Profile_Type_Count) {
        return true;
    }
    const bool kind_known = p.kind >= PROFILE_PARAMETRIC && p.kind <= PROFILE_EDITOR;
    if (kind_known) {
        Note_Refused_Field("Profiltyp", 0, Profile_Type_Count - 1, "");
    } else {
        Note_Refused_Field("Profil aus", PROFILE_PARAMETRIC, PROFILE_EDITOR, "");
    }
    Read_Refusal = Refusal_Text("Profil: Art %d, Typ %d gibt es nicht", p.kind, p.type);
    return false;
}

/// Ints of a stored editor section (ids, node numbers, object numbers), which need only be integers.
bool Read_Ints(std::FILE* file, std::initializer_list<int*> values)
{
    for (int* value : values) {
        if (!materials_detail::Read_Int_Field(file, *value)) {
            return false;
        }
    }
    return true;
}

/// Coordinates, sagittas and angles of a stored editor section, which need only be finite numbers.
bool Read_Finite(std::FILE* file, std::initializer_list<double*> values, const char* symbol)
{
    for (double* value : values) {
        if (!materials_detail::Read_Double_Field(file, *value)) {
            return Refuse_Non_Number(file, symbol);
        }
    }
    return true;
}

/// A value of the editor's section that can never be negative (area, perimeter, second moments, torsion and
/// warping constants); the editor delivered it and no page bounds it from above.
bool Read_Non_Negative(std::FILE* file, double& value, const char* symbol)
{
    if (!materials_detail::Read_Double_Field(file, value)) {
        return Refuse_Non_Number(file, symbol);
    }
    if (value >= 0.0) {
        return true;
    }
    Read_Refusal = Refusal_Text("Profil: %s = %g des Editorquerschnitts ist negativ", symbol, value);
    return false;
}

bool Read_Editor_Nodes(std::FILE* file, int version, STEEL_PROFILE& p)
{
    for (PROFILE_NODE& n : p.nodes) {
        if (!Read_Ints(file, {&n.id, &n.polygon}) || !Read_Finite(file, {&n.y, &n.z}, "Knotenkoordinate")) {
            return false;
        }
        if (version >= Version_Sagittas && !Read_Finite(file, {&n.sagitta}, "Bogenhöhe")) {
            return false;
        }
    }
    return true;
}

bool Read_Editor_Lines(std::FILE* file, int version, STEEL_PROFILE& p)
{
    for (PROFILE_LINE& l : p.lines) {
        if (!Read_Ints(file, {&l.id, &l.start_node, &l.end_node})) {
            return false;
        }
        if (version >= Version_Sagittas && !Read_Finite(file, {&l.sagitta}, "Bogenhöhe")) {
            return false;
        }
        for (double* length :
             {&l.t_start, &l.t_end, &l.r_start_left, &l.r_start_right, &l.r_end_left, &l.r_end_right}) {
            if (!Read_Length(file, *length, Plate_Line_Symbol, Plate_Line_Name)) {
                return false;
            }
        }
    }
    return true;
}

/// The editor's section values in the order of the writer. Width and height are lengths of the section like the
/// profile's own; the centroid, the shear centre, the box corner and the principal angle need only be numbers.
bool Read_Editor_Values(std::FILE* file, int version, EDITOR_VALUES& e)
{
    return Read_Non_Negative(file, e.A, "A") && Read_Finite(file, {&e.e_y, &e.e_z, &e.y_M, &e.z_M}, "Schwerpunkt") &&
           Read_Non_Negative(file, e.I_1, "I_1") && Read_Non_Negative(file, e.I_2, "I_2") &&
           Read_Finite(file, {&e.alpha}, "Hauptachsenwinkel") && Read_Non_Negative(file, e.I_T, "I_T") &&
           Read_Non_Negative(file, e.C_M, "C_M") &&
           Read_Length(file, e.width, "Breite", "Breite des Editorquerschnitts") &&
           Read_Length(file, e.height, "Höhe", "Höhe des Editorquerschnitts") &&
           Read_Finite(file, {&e.y_max, &e.z_min}, "Eckpunkt") &&
           (version < Version_Perimeter || Read_Non_Negative(file, e.U, "U"));
}

bool Read_Editor_Part(std::FILE* file, int version, STEEL_PROFILE& p)
{
    int node_count = 0, line_count = 0;
    if (!materials_detail::Read_Int_Field(file, p.object_type) ||
        !Read_Choice(file, node_count, 0, Profile_Record_Item_Limit, "Anzahl Knoten des Editorquerschnitts") ||
        !Read_Choice(file, line_count, 0, Profile_Record_Item_Limit, "Anzahl Linien des Editorquerschnitts") ||
        !Read_Ints(file, {&p.object_number, &p.object_flag})) {
        return false;
    }
    p.nodes.assign(node_count, PROFILE_NODE{});
    p.lines.assign(line_count, PROFILE_LINE{});
    return Read_Editor_Nodes(file, version, p) && Read_Editor_Lines(file, version, p) &&
           Read_Editor_Values(file, version, p.editor);
}

/// The stored profile-manager flag against the run's: a vanished manager makes library profiles parametric.
void Reconcile_Manager_Flag(STEEL_PROFILE& p, int version, int stored_flag)
{
    const int current = Init_Profile_Manager_Link(nullptr);
    if (version >= Version_Manager_Flag) {
        if (current == 0 && stored_flag == 1 && p.kind == PROFILE_LIBRARY) {
            p.kind = PROFILE_PARAMETRIC;
            if (Batch_Mode == 0 && Manager_Missing_Note_Shown == 0) {
                PrintMessage("!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\nDie betroffenen Profile "
                             "werden parametrisiert angezeigt.");
                Manager_Missing_Note_Shown = 1;
            }
        }
    } else if (current == 1 && p.kind == PROFILE_LIBRARY && Batch_Mode == 0 && Manager_Available_Note_Shown == 0) {
        PrintMessage("!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.");
        Manager_Available_Note_Shown = 1;
    }
    p.manager_flag = current;
}

/// A library profile is what the library holds under its name: the section check builds it from the library, so
/// the plate, the welds and the drawing must not take other dimensions from the file. A name the library does not
/// know keeps the stored values (the section check then refuses the profile by its name).
void Take_Library_Dimensions(STEEL_PROFILE& p)
{
    if (p.kind != PROFILE_LIBRARY || p.type == PROFILE_DEFAULT) {
        return;
    }
    STEEL_PROFILE library;
    Copy_Profile(&p, &library);
    char name[Profile_Name_Size];
    std::memcpy(name, p.name, sizeof name);
    name[Profile_Name_Size - 1] = 0;
    Trim_Blanks(name);
    if (Set_Library_Profile(&library, name) != 0) {
        return;
    }
    // A type that fits the name stays (a cut tee may be a tee or a half I).
    int stored_type = p.type;
    if (stored_type != library.type && Match_Profile_Type_to_Name(library.name, &stored_type) == 1) {
        library.type = p.type;
        Check_Profile(&library, nullptr, 0, "");
    }
    bool differed = library.type != p.type || library.rolled != p.rolled;
    for (const DIMENSION_FIELD* d : Dimension_Fields) {
        differed = differed || std::fabs(library.*d->field - p.*d->field) > Dimension_Tolerance;
    }
    const int manager_flag = p.manager_flag;
    std::memcpy(library.name, p.name, sizeof library.name);
    p = library;
    p.manager_flag = manager_flag;
    p.library_dimensions_taken = differed ? 1 : 0;
}

/// The stored name: one word; one longer than the field is cut to its 39 characters.
bool Read_Name(std::FILE* file, STEEL_PROFILE& p)
{
    char token[256];
    if (std::fscanf(file, "%255s", token) != 1) {
        Note_Refused_Field_Kind("Profilbezeichnung", "ein Wort ohne Leerzeichen (~ für Blanks)");
        return false;
    }
    const std::size_t length = std::min<std::size_t>(std::strlen(token), Profile_Name_Size - 1);
    std::memcpy(p.name, token, length);
    p.name[length] = 0;
    Tilde_to_Blank(p.name);
    Neutralise_OLI_Markup(p.name);
    Pad_String(p.name, Profile_Name_Size);
    return true;
}

/// Old files numbered the types without the round bar, and kept library profiles by their name only.
void Renumber_Old_Types(STEEL_PROFILE& p)
{
    if (p.kind == PROFILE_LIBRARY) {
        Set_Library_Profile(&p, p.name);
    } else if (p.type >= PROFILE_ROUND_BAR) {
        ++p.type;
    }
}

/// The first line: kind, type, h, t_w, b_o, t_fo, b_u, t_fu, rolled, r_o, a_o, a_u.
bool Read_Shape(std::FILE* file, STEEL_PROFILE& p)
{
    return Read_Kind_and_Type(file, p) && Read_Dimensions(file, p, {&H, &T_W, &B_O, &T_FO, &B_U, &T_FU}) &&
           Read_Choice(file, p.rolled, 0, 1, "gewalztes Profil") && Read_Dimensions(file, p, {&R_O, &A_O, &A_U});
}

bool Read_Profile_Fields(std::FILE* file, STEEL_PROFILE& p)
{
    Init_Profile(&p);
    int version = 0;
    if (!materials_detail::Read_Int_Field(file, version) ||
        Check_Data_Version(version, Profile_Record_Version, 0) == 0) {
        Note_Refused_Field("Version des Datensatzes", 0, Profile_Record_Version, "");
        return false;
    }
    if (!Read_Shape(file, p) || (version >= Version_Name && !Read_Name(file, p)) ||
        Read_Steel_Material(file, &p.steel) != 0) {
        return false;
    }
    if (version < Version_Renumbered_Types) {
        Renumber_Old_Types(p);
    }
    if (version >= Version_Toe_Radius && !Read_Dimensions(file, p, {&R2_O})) {
        return false;
    }
    int stored_flag = 0;
    if (version >= Version_Manager_Flag && !Read_Choice(file, stored_flag, 0, 1, "Profilmanager")) {
        return false;
    }
    Reconcile_Manager_Flag(p, version, stored_flag);
    if (version >= Version_Overhangs && !Read_Dimensions(file, p, {&U_O, &U_U})) {
        return false;
    }
    if (version >= Version_Butt_Welds && !(Read_Choice(file, p.butt_weld_o, 0, Butt_Weld_Value, "Stumpfnaht oben") &&
                                           Read_Choice(file, p.butt_weld_u, 0, Butt_Weld_Value, "Stumpfnaht unten"))) {
        return false;
    }
    if (version >= Version_Editor_Section && p.kind == PROFILE_EDITOR) {
        if (!Read_Editor_Part(file, version, p)) {
            return false;
        }
        Attach_Position_Section_File(&p);
    }
    if (version >= Version_Hot_Formed && !Read_Choice(file, p.hot_formed, 0, 1, "warmgefertigt")) {
        return false;
    }
    if (version >= Version_Bottom_Radii) {
        return Read_Dimensions(file, p, {&R_U, &R2_U});
    }
    p.r_u = p.r_o;
    p.r2_u = p.r2_o;
    return true;
}

/// After the renumbering of old types the type must still be one of the list.
bool Type_Known(const STEEL_PROFILE& p)
{
    if (p.type >= 0 && p.type < Profile_Type_Count) {
        return true;
    }
    Read_Refusal = Refusal_Text("Profil: Art %d, Typ %d gibt es nicht", p.kind, p.type);
    return false;
}

} // namespace

int Read_Profile(std::FILE* file, STEEL_PROFILE* profile)
{
    Read_Refusal.clear();
    Clear_Refused_Field();
    if (file == nullptr || profile == nullptr) {
        return 1;
    }
    if (!Read_Profile_Fields(file, *profile) || !Type_Known(*profile)) {
        return 1;
    }
    Take_Library_Dimensions(*profile);
    return 0;
}

const char* Get_Profile_Read_Refusal()
{
    return Read_Refusal.c_str();
}
