// The reader of the position data file: versions 0 to 29, each value group read from the version that brought
// it, then the fix-ups that carry older files forward. Every count and index is checked before use: a file that
// asks for more bolts, columns, rows or corners than the record holds is refused, never clamped.

#include "end_plate/model/end_plate_file.h"

#include "base/refused_field.h"
#include "connections/welds/weld.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_field_ranges.h"
#include "end_plate/model/end_plate_file_layout.h"
#include "end_plate/model/end_plate_geometry.h"
#include "fire/fire_design_record.h"
#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"
#include "standards/materials/record_fields.h"

#include <climits>

namespace V = end_plate_file_versions;
using namespace end_plate_field_ranges;

namespace {

/// EN 1993-1-14: the effective plastic elongation of bolts is limited to 25 % of the elongation at fracture.
constexpr double Bolt_Elongation_Limit_Percent = 25.0;
/// Output sets that older files lacked: the utilisation and stress quantities.
constexpr int Output_Utilisation_Bits = FE_OUT_UTILISATIONS | FE_OUT_HIDDEN_13;
constexpr int Contour_Utilisation_Bits = FE_OUT_UTILISATIONS;
constexpr int Output_Stress_Bits = FE_OUT_STRESSES;
/// c_t of the files before version 7.
constexpr double Older_FE_Factor = 0.5;

/// The profile's reader says why it refused a record that names no field (shell/position_files.cpp shows it).
bool Profile_Told_Its_Refusal()
{
    return *Get_Profile_Read_Refusal() != '\0';
}

/// What a value that is stored but not bounded by a page is, for a refusal of its word.
constexpr const char* Any_Integer = "eine ganze Zahl";
constexpr const char* Any_Number = "eine Zahl";

/// Reads values one by one; the first failure makes every later read a no-op and the record reader's result 1.
/// Every value names its field: one outside its page's range, and one whose word is no number or is missing (the
/// file ends), so that the loader's message gives the line, the word and the field with its range together.
struct FIELD_READER
{
    std::FILE* File = nullptr;
    int Version = 0;
    bool Ok = true;

    bool From(int version) const { return Version >= version; }
    /// An integer that must lie within its page's choices or range; outside it the file is refused.
    void Int(int& value, int minimum, int maximum, const char* name)
    {
        if (Read_Int(value, name, minimum, maximum) && (value < minimum || value > maximum)) {
            Refuse(name, minimum, maximum, "");
        }
    }
    /// A count that a page edits as a number within range.
    void Int(int& value, const FIELD_RANGE& range, const char* name)
    {
        Int(value, static_cast<int>(range.Minimum), static_cast<int>(range.Maximum), name);
    }
    /// An integer that no page bounds (a set of bits, a stored option that the calculation sets anew).
    void Any_Int(int& value, const char* name)
    {
        if (Ok && !materials_detail::Read_Int_Field(File, value, INT_MIN, INT_MAX)) {
            Refuse_Word(name, Any_Integer);
        }
    }
    /// A switch of a page: 0 or 1, nothing else.
    void Switch(int& value, const char* name) { Int(value, 0, 1, name); }
    /// A real that must lie within its page's range; outside it the file is refused.
    void Real(double& value, const FIELD_RANGE& range)
    {
        if (!Ok) {
            return;
        }
        if (!materials_detail::Read_Double_Field(File, value)) {
            Refuse(range.Name, range.Minimum, range.Maximum, range.Unit);
        } else if (!Within_Field_Range(value, range)) {
            Refuse(range.Name, range.Minimum, range.Maximum, range.Unit);
        }
    }
    /// A real that no page bounds.
    void Any_Real(double& value, const char* name)
    {
        if (Ok && !materials_detail::Read_Double_Field(File, value)) {
            Refuse_Word(name, Any_Number);
        }
    }
    void Refuse(const char* name, double minimum, double maximum, const char* unit)
    {
        Ok = false;
        Note_Refused_Field(name, minimum, maximum, unit);
    }
    void Refuse_Word(const char* name, const char* kind)
    {
        Ok = false;
        Note_Refused_Field_Kind(name, kind);
    }
    /// A stored value that the reading passes over.
    void Skip_Real(const char* name)
    {
        double ignored = 0.0;
        Any_Real(ignored, name);
    }
    void Skip_Int(const char* name)
    {
        int ignored = 0;
        Any_Int(ignored, name);
    }

  private:
    /// Reads the integer; a word that is none names the field with its range.
    bool Read_Int(int& value, const char* name, int minimum, int maximum)
    {
        if (!Ok) {
            return false;
        }
        if (!materials_detail::Read_Int_Field(File, value, INT_MIN, INT_MAX)) {
            Refuse(name, minimum, maximum, "");
        }
        return Ok;
    }

  public:
    /// A section of an embedded record, read by its own reader (0 on success).
    /// Where its reader names no field, the record is named ("Schraube: Datensatz, der nicht gelesen werden kann"),
    /// unless it gives its own reason (`told`), which the loader then shows.
    template <typename READER>
    void Section(const char* record, READER read, bool (*told)() = nullptr)
    {
        if (Ok && read() != 0) {
            Ok = false;
            if (Refused_Field().empty() && (told == nullptr || !told())) {
                Note_Refused_Field_Kind(record, "Datensatz, der nicht gelesen werden kann");
            }
        }
    }
    /// A value of an embedded record whose own reader takes a wider range than this record's page: checked after
    /// its section, and on a refusal the file is left behind the value (the word `index` from the section's start
    /// `section`), where the loader's message looks for it.
    void Check_Section_Value(double value, const FIELD_RANGE& range, long section, int index)
    {
        if (!Ok || Within_Field_Range(value, range)) {
            return;
        }
        Refuse(range.Name, range.Minimum, range.Maximum, range.Unit);
        std::clearerr(File);
        if (section >= 0 && std::fseek(File, section, SEEK_SET) == 0) {
            for (int i = 0; i <= index; ++i) {
                double ignored = 0.0;
                materials_detail::Read_Double_Field(File, ignored);
            }
        }
    }
};

void Read_Options(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Fire)) {
        in.Int(r.Design_Situation, SITUATION_PERSISTENT, SITUATION_FIRE, "Bemessungssituation");
    }
    in.Switch(r.Uniform_Steel, "einheitliche Stahlsorte");
    in.Int(r.Check_Mode, CHECK_MODE_FE_ONLY, CHECK_MODE_PLASTIC, "Berechnungsart");
    in.Switch(r.Check_Plate_Stress, "Spannungsnachweis der Stirnplatte");
    in.Switch(r.Check_Section, "Querschnittsnachweis des Trägers");
    in.Switch(r.Plate_Check_Plastic, "Stirnplatte plastisch");
    in.Switch(r.Check_Welds, "Nachweis der Schweißnähte");
    in.Switch(r.Weld_Check_Simplified, "vereinfachter Schweißnahtnachweis");
    in.Switch(r.Check_Bolts, "Nachweis der Schrauben");
}

void Read_Sections(FIELD_READER& in, END_PLATE& r)
{
    in.Section("Teilsicherheitsbeiwerte", [&] { return Read_Partial_Factors(in.File, &r.Partial_Factors); });
    in.Section("Stahlsorte", [&] { return Read_Steel_Material(in.File, &r.Steel); });
    if (in.From(V::Bolt_Fasteners)) {
        in.Section("Schraube", [&] { return Read_Fastener(in.File, &r.Bolt_Template); });
    }
    in.Section(
        "Profil", [&] { return Read_Profile(in.File, &r.Profile); }, Profile_Told_Its_Refusal);
    in.Section("Schweißnaht", [&] { return Read_Weld(in.File, &r.Weld); });
    // The plate record: its version, then t, b and l.
    const long plate = std::ftell(in.File);
    in.Section("Stirnplatte", [&] { return Read_Plate(in.File, &r.Plate); });
    in.Check_Section_Value(r.Plate.T, Plate_Thickness_Range, plate, 1);
    in.Check_Section_Value(r.Plate.B, Plate_Width_Range, plate, 2);
    in.Check_Section_Value(r.Plate.L, Plate_Length_Range, plate, 3);
    if (!in.From(V::Bolt_Fasteners)) {
        // The one fastener of the oldest files stands here; it becomes the template by a fix-up.
        in.Section("Schraube", [&] { return Read_Fastener(in.File, &r.Bolts[0].Fastener); });
    }
}

void Read_Bolt_Layout(FIELD_READER& in, END_PLATE& r)
{
    in.Real(r.Centroid_On_Plate_X, Position_X_Range);
    in.Real(r.Centroid_On_Plate_Y, Position_Y_Range);
    in.Real(r.Rotation, Rotation_Range);
    in.Switch(r.Profile_Mirrored, "Profil gespiegelt");
    in.Switch(r.Plate_Flush, "Stirnplatte bündig");
    in.Int(r.Bolt_Arrangement, BOLTS_FREE, BOLTS_CIRCLE, "Schraubenanordnung");
    in.Int(r.Bolts_X, Bolt_Lines_Range, "Anzahl Schraubenspalten n_x");
    in.Int(r.Bolts_Y, Bolt_Lines_Range, "Anzahl Schraubenreihen n_y");
    in.Real(r.Edge_Left, Edge_Range);
    in.Real(r.Edge_Top, Edge_Range);
    in.Int(r.Bolt_Count, 0, Max_End_Plate_Bolts, "Anzahl Schrauben");
    for (int i = 0; in.Ok && i < r.Bolts_X; ++i) {
        in.Real(r.Spacing_X[i], Spacing_Range);
    }
    for (int i = 0; in.Ok && i < r.Bolts_Y; ++i) {
        in.Real(r.Spacing_Y[i], Spacing_Range);
    }
    for (int i = 0; in.Ok && i < r.Bolt_Count; ++i) {
        in.Real(r.Bolts[i].X, Bolt_X_Range);
        in.Real(r.Bolts[i].Y, Bolt_Y_Range);
    }
}

void Read_FE_Settings(FIELD_READER& in, END_PLATE& r)
{
    in.Switch(r.Bedding_Auto, "Bettungsmodul automatisch");
    in.Real(r.Bedding_Modulus, Bedding_Range);
    in.Switch(r.Bolts[0].Spring_Auto, "Federsteifigkeit automatisch");
    in.Real(r.Bolts[0].Spring_Stiffness, Spring_Range);
    in.Switch(r.Mesh_Auto, "Elementierung automatisch");
    in.Int(r.Elements_X, Element_Count_Range, "Anzahl Elemente n_x");
    in.Int(r.Elements_Y, Element_Count_Range, "Anzahl Elemente n_y");
    in.Switch(r.Check_Bolt_Spacing, "Schraubenabstände überprüfen");
    in.Switch(r.Plastic_Bolt_Limit, "Begrenzung der plastischen Schrauben");
    in.Switch(r.Large_Contour_Plot, "Konturenplot im Großformat");
    in.Any_Int(r.FE_Output_Selected, "Auswahl der FE-Ausgabe");
    in.Any_Int(r.FE_Output_Contour, "Auswahl der Konturenplots");
    in.Any_Int(r.FE_Output_Table, "Auswahl der FE-Tabellen");
    if (in.From(V::Profile_Position)) {
        in.Int(r.Profile_Position, POSITION_CENTRED, POSITION_MIDDLE, "Lage des Profils");
        in.Switch(r.Distribute_Evenly, "Schrauben gleichmäßig verteilen");
    }
    if (in.From(V::Iteration)) {
        in.Int(r.Max_Iterations, Iterations_Range, Iterations_Range.Name);
        in.Switch(r.Recompute_FE, "FEM-Ergebnisse erneut ermitteln");
        in.Int(r.Circle_Bolt_Count, Circle_Bolts_Range, Circle_Bolts_Range.Name);
        in.Real(r.Circle_Radius, Circle_Radius_Range);
        in.Real(r.Tolerance, Tolerance_Range);
    }
    if (in.From(V::FE_Options)) {
        in.Any_Int(r.FE_Option_1, "FE-Option 1");
        in.Any_Int(r.FE_Option_2, "FE-Option 2");
        in.Any_Real(r.FE_Length, "FE-Länge");
        in.Any_Real(r.FE_Factor, "FE-Faktor");
        in.Switch(r.FE_Expert, "Expertenparameter");
    }
}

void Read_Bolts(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Bolt_Fasteners)) {
        for (int i = 0; in.Ok && i < r.Bolt_Count; ++i) {
            in.Section("Schraube", [&] { return Read_Fastener(in.File, &r.Bolts[i].Fastener); });
            in.Real(r.Bolts[i].Spring_Stiffness, Spring_Range);
            in.Skip_Real("Platzhalter der Schraube");
        }
    }
    if (in.From(V::Centroid)) {
        in.Real(r.Centroid_X, Position_X_Range);
        in.Real(r.Centroid_Y, Position_Y_Range);
    }
    if (!in.From(V::Bolt_Springs)) {
        return;
    }
    for (int i = 0; in.Ok && i < r.Bolt_Count; ++i) {
        END_PLATE_BOLT& b = r.Bolts[i];
        in.Skip_Real("Platzhalter der Schraube");
        in.Switch(b.Spring_Auto, "Federsteifigkeit automatisch");
        if (in.From(V::Plastic_Bolts)) {
            in.Skip_Real("Platzhalter der Schraube");
        }
        if (in.From(V::Preload)) {
            in.Real(b.Preload, Preload_Range);
        }
        if (in.From(V::Preload_Auto)) {
            in.Switch(b.Preload_Auto, "Vorspannkraft automatisch");
        }
        if (in.From(V::Plastic_Auto)) {
            in.Skip_Int("Platzhalter der Schraube");
        }
    }
}

void Read_Corners(FIELD_READER& in, OUTLINE_POLYGON& outline)
{
    in.Int(outline.Count, 0, Max_Outline_Corners, "Anzahl Eckpunkte");
    for (int i = 0; in.Ok && i < outline.Count; ++i) {
        in.Real(outline.Points[i].X, Corner_X_Range);
        in.Real(outline.Points[i].Y, Corner_Y_Range);
    }
}

void Read_Outlines(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Plastic_Bolts)) {
        in.Switch(r.Plastic_Bolts, "Schrauben plastisch berechnen");
    }
    if (in.From(V::FE_Value)) {
        in.Any_Real(r.FE_Value, "FE-Wert");
    }
    if (in.From(V::Reference_Points)) {
        in.Real(r.Corner_X, Position_X_Range);
        in.Real(r.Corner_Y, Position_Y_Range);
        in.Real(r.Middle_X, Position_X_Range);
        in.Real(r.Middle_Y, Position_Y_Range);
    }
    if (in.From(V::Cut_Out)) {
        in.Switch(r.Cut_Out, "Aussparung");
    }
    if (in.From(V::Plate_Shape)) {
        in.Int(r.Plate_Shape, PLATE_RECTANGULAR, PLATE_POLYGONAL, "Form der Stirnplatte");
    }
    if (in.From(V::Plate_Outline)) {
        Read_Corners(in, r.Plate_Outline);
    }
    if (in.From(V::Plastic_Plate)) {
        in.Real(r.Cut_Out_Inner_Distance, Cut_Out_Range);
    }
    if (in.From(V::Cut_Out_Circle)) {
        in.Int(r.Cut_Out_Shape, 0, CUT_OUT_POLYGONAL, "Form der Aussparung");
        in.Real(r.Cut_Out_X, Cut_Out_Range);
        in.Real(r.Cut_Out_Y, Cut_Out_Range);
        in.Real(r.Cut_Out_Radius, Cut_Out_Range);
    }
    if (in.From(V::Cut_Out_Outline)) {
        Read_Corners(in, r.Cut_Out_Outline);
    }
    if (in.From(V::Plastic_Plate)) {
        in.Real(r.Max_Edge_Strain, Edge_Strain_Range);
        in.Any_Real(r.Plate_Strain_Factor, "Dehnungsfaktor der Stirnplatte");
        in.Real(r.Plate_Utilisation_Factor, Plate_Factor_Range);
    }
    if (in.From(V::Cut_Out_Circle)) {
        in.Skip_Real("Platzhalter der Aussparung");
    }
    if (in.From(V::Plastic_Plate_Auto)) {
        in.Switch(r.Plastic_Plate_Auto, "Stirnplatte plastisch automatisch");
    }
}

void Read_Fire_and_Welds(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Fire)) {
        in.Section("Brandschutz", [&] { return Read_Fire_Design(in.File, &r.Fire); });
        in.Real(r.Joint_Temperature_Ratio, Joint_Ratio_Range);
        in.Real(r.Joint_Temperature, Joint_Temperature_Range);
    }
    if (in.From(V::Single_Welds)) {
        in.Int(r.Weld_Layout, WELD_ALL_ROUND, WELD_SINGLE_FILLETS, "Schweißnahtanordnung");
        in.Skip_Int("Platzhalter der Schweißnähte");
        in.Skip_Int("Platzhalter der Schweißnähte");
        for (double& a : r.Single_Weld_A) {
            in.Real(a, Single_Weld_Range);
        }
    }
    if (in.From(V::Contact_Fraction)) {
        in.Real(r.Contact_Fraction, Contact_Range); // the share in compression by contact: 0 to 100 % on the page
    }
}

void Read_Closing_Options(FIELD_READER& in, END_PLATE& r)
{
    in.Section("Lastkombinationen", [&] { return Read_Load_Combinations(in.File, &r); });
    in.Section("Druckeinstellungen", [&] { return Read_OLI_Props(in.File, &r.Print_Options); });
    if (in.From(V::Iteration)) {
        in.Switch(r.Section_Check_Plastic, "Querschnittsnachweis plastisch");
    }
    if (in.From(V::Bolt_Fasteners)) {
        in.Switch(r.Uniform_Bolts, "einheitliche Schrauben");
    }
    if (in.From(V::Bolt_Springs)) {
        in.Real(r.Template_Spring_Stiffness, Spring_Range);
        in.Real(r.Force_Factor, Force_Factor_Range);
        if (in.Ok && !Force_Factor_within_Range(r.Force_Factor)) { // above 0: a factor of 0 checks no load
            in.Refuse(Force_Factor_Range.Name, Force_Factor_Range.Minimum, Force_Factor_Range.Maximum, "");
        }
        in.Real(r.Bolt_Utilisation_Factor, Bolt_Factor_Range);
        in.Switch(r.Template_Spring_Auto, "Federsteifigkeit automatisch");
    }
    if (in.From(V::Plastic_Bolts)) {
        in.Real(r.Bolt_Strain_Factor, Bolt_Strain_Range);
    }
    if (in.From(V::Preload)) {
        in.Real(r.Template_Preload, Preload_Range);
    }
    if (in.From(V::Preload_Auto)) {
        in.Switch(r.Template_Preload_Auto, "Vorspannkraft automatisch");
    }
    if (in.From(V::Thread)) {
        in.Switch(r.Thread_in_Shear_Plane, "Schraubengewinde in der Scherfuge");
    }
    if (in.From(V::Plastic_Auto)) {
        in.Switch(r.Plastic_Bolts_Auto, "Schrauben plastisch automatisch");
    }
    if (in.From(V::Load_Increase)) {
        in.Switch(r.Load_Increase, "Gesamttragfähigkeit aus Laststeigerung");
    }
    if (in.From(V::Utilisation_Options)) {
        in.Switch(r.Min_Plastic_Utilisation, "minimale plastische Ausnutzung der Verbindung");
        in.Switch(r.Plastic_Bolt_Force_Utilisation, "plastische Ausnutzung der Schraubenzugkräfte");
        in.Switch(r.Min_Elastic_Tension, "minimale elastische Zugtragfähigkeit");
    }
    if (in.From(V::Contact_Pressure)) {
        in.Switch(r.Check_Contact_Pressure, "Nachweis der Kontaktpressungen");
    }
    if (in.From(V::Short_Welds)) {
        in.Switch(r.Neglect_Short_Welds, "kurze Nähte vernachlässigen");
    }
    if (in.From(V::Single_Welds)) {
        in.Int(r.Edition, EDITION_FIRST_GENERATION, EDITION_2025, "Ausgabe der Norm");
    }
}

/// Carries the values of an older file forward, in this order. Each test names the first version that no longer
/// needs the fix-up.
void Apply_Fix_Ups(END_PLATE& r, int v)
{
    if (v < V::Centroid && r.Profile_Position == POSITION_CENTRED) {
        r.Profile_Position = POSITION_CENTROID;
    }
    if (v < V::Centroid) {
        // These files place the profile by the centroid that item 9 holds; without it the profile would sit at the
        // plate's corner.
        r.Centroid_X = r.Centroid_On_Plate_X;
        r.Centroid_Y = r.Centroid_On_Plate_Y;
    }
    if (v < V::Plastic_Bolts) {
        r.FE_Factor = Older_FE_Factor;
    }
    if (v < V::Reference_Points) {
        if (r.Profile_Position == POSITION_CORNER) {
            r.Corner_X = r.Centroid_X;
            r.Corner_Y = r.Centroid_Y;
        }
        r.FE_Output_Selected |= Output_Utilisation_Bits;
        r.FE_Output_Table |= Output_Utilisation_Bits;
        r.FE_Output_Contour |= Contour_Utilisation_Bits;
    }
    if (v < V::Stress_Output) {
        r.FE_Output_Selected |= Output_Stress_Bits;
        r.FE_Output_Table |= Output_Stress_Bits;
    }
    if (v < V::Cut_Out_Circle) {
        r.Cut_Out_Shape = CUT_OUT_POLYGONAL;
    }
    if (v < V::Fire) {
        Set_Fire_Design_Defaults(&r.Fire);
        r.Joint_Temperature_Ratio = Default_Joint_Temperature_Ratio;
    }
    if (v < V::Bolt_Fasteners) {
        Copy_Fastener(&r.Bolts[0].Fastener, &r.Bolt_Template);
    }
    if (v < V::Bolt_Springs) {
        r.Template_Spring_Auto = r.Bolts[0].Spring_Auto;
        r.Template_Spring_Stiffness = r.Bolts[0].Spring_Stiffness;
    }
    if (v >= V::Plastic_Auto && r.Plastic_Bolts_Auto == 0) {
        r.FE_Expert = 1;
    }
    if (v < V::Contact_Pressure) {
        r.Check_Contact_Pressure = 1;
    }
    if (v < V::Single_Welds) {
        r.Edition = EDITION_FIRST_GENERATION;
    } else {
        if (Single_Welds_Enabled == 0) {
            r.Edition = EDITION_FIRST_GENERATION;
        }
        Set_EC3_NAD_Version(r.Edition);
    }
}

} // namespace

int Read_End_Plate_Record(std::FILE* file, END_PLATE* record)
{
    if (file == nullptr || record == nullptr) {
        return 1;
    }
    END_PLATE& r = *record;
    Reset_End_Plate(&r);
    Clear_Refused_Field();
    int stored = 0;
    if (!materials_detail::Read_Int_Field(file, stored)) {
        return 1;
    }
    if (stored < 0) {
        Set_End_Plate_Defaults(&r);
        Check_End_Plate_Geometry(&r, nullptr, 0, 0);
        return 0;
    }
    if (Check_Data_Version(stored, End_Plate_Data_Version, Data_Imported) == 0) {
        return 1;
    }
    FIELD_READER in{file, stored > V::Family_Version_Limit ? End_Plate_Data_Version : stored, true};
    Read_Options(in, r);
    Read_Sections(in, r);
    Read_Bolt_Layout(in, r);
    Read_FE_Settings(in, r);
    Read_Bolts(in, r);
    Read_Outlines(in, r);
    Read_Fire_and_Welds(in, r);
    Read_Closing_Options(in, r);
    if (!in.Ok) {
        return 1;
    }
    Apply_Fix_Ups(r, in.Version);
    if (in.Version <= V::Short_Welds && Batch_Mode == 0) {
        PrintMessage("In Anlehnung an EC 3-1-14 ist die wirksame plastische Bruchdehnung der Schrauben auf %.0lf%% der "
                     "Bruchdehnung zu begrenzen.",
                     Bolt_Elongation_Limit_Percent);
    }
    Check_End_Plate_Geometry(&r, nullptr, 0, 0);
    return 0;
}
