/*
 * Resets, copies, compares, writes and reads one fastener as a versioned text record. Reading goes
 * through small tables that pair the address of a member with its allowed range and display name,
 * so that one routine tests the numbers and notes a refusal by name. The record holds no field
 * names: a number gets its meaning from its position alone, so the writer's arguments and the
 * reader's tables must keep the same order. The version at the start decides which groups of
 * fields are read after it, while the writer puts out the newest version only.
 */
#include "standards/materials/fastener.h"

#include "base/refused_field.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/record_fields.h"

#include <climits>
#include <cmath>
#include <span>

using namespace materials_detail;

namespace {

// Absolute and the same for every unit: diameters of 20.000 and 20.005 mm agree, while preloads,
// held in N, must agree to a hundredth of a newton.
constexpr double Compare_Tolerance = 0.01;

/// The record versions that added fields.
constexpr int Version_Sizes_from_M5 = 1; // version 0 counted the sizes from M12
// Each constant is the first version that holds its fields, tested with >=. New fields need the
// next number, a higher Fastener_Version and matching places in writer and reader; the numbers in
// use must stay, since stored records depend on them.
constexpr int Version_Countersunk = 2;
constexpr int Version_Elongation = 3;
constexpr int Version_Preload = 4;
constexpr int Version_Washer_Sides = 5;
constexpr int Version_Threaded_Hole = 6;
constexpr int Version_Clearance_2mm = 7;
constexpr int Version_Anchor_Plate = 8;
constexpr int Version_Anchor_Tested = 9;

/// Index of M12 in the size table: version 0 stored the sizes counted from there.
constexpr int Version0_Size_Offset = 4;
// The largest old index accepted is this count minus 1; shifted by 4 it becomes Bolt_Size_Count -
// 1, the last row of the table.
constexpr int Version0_Size_Count = Bolt_Size_Count - Version0_Size_Offset;

/// Defaults of the anchor plate of older records and of a default fastener (mm).
constexpr double Default_Anchor_Plate_Diameter = 100.0;
constexpr double Default_Anchor_Plate_Thickness = 20.0;
/// Default resin strength of injection bolts f_b,resin (N/mm²).
constexpr double Default_Resin_Strength = 150.0;

/// The largest dimension, strength or force that the fastener fields show ("%6.1f" of mm, N/mm² and kN; the preload
/// in N); every stored real of the record is a dimension, a strength or a force, none of them negative. A value
/// beyond is damage.
constexpr double Largest_Field_Value = fastener_field_ranges::Dimension.Maximum;
// A separate limit because the record holds newtons: a preload of 172000 N, only 172 kN, would
// fail against the 9999.9 that bounds millimetres and N/mm².
constexpr double Largest_Preload = fastener_field_ranges::Preload.Maximum; ///< N
constexpr double Largest_Area = fastener_field_ranges::Area.Maximum;       ///< mm²

/// One stored field: an int with its range, or a double with its range and the name its field shows.
struct FIELD
{
    // Exactly one of Int and Real is set, and Read_Field chooses its branch by Int. Both point
    // into the caller's fastener, so a table is valid only as long as that fastener.
    int* Int = nullptr;
    double* Real = nullptr;
    int Minimum = INT_MIN;
    int Maximum = INT_MAX;
    const char* Name = nullptr;
    // Reals have no stored lower bound; Read_Field uses 0 for them.
    double Real_Maximum = Largest_Field_Value;
};

// The braces fill FIELD by position, here and in the two helpers below, so a change to the member
// order must be carried into all three.
FIELD Int_Field(int& value, const char* name, int minimum, int maximum)
{
    return FIELD{&value, nullptr, minimum, maximum, name};
}

/// A switch of the fastener fields: 0 or 1.
FIELD Switch_Field(int& value, const char* name)
{
    // A stored 2 or -1 is refused, not taken as "on".
    return FIELD{&value, nullptr, 0, 1, name};
}

FIELD Real_Field(double& value, const char* name, double maximum = Largest_Field_Value)
{
    // INT_MIN and INT_MAX only fill the places before the name; they play no part in the test of a
    // real.
    return FIELD{nullptr, &value, INT_MIN, INT_MAX, name, maximum};
}

/// A refused field is named with its range, also when its word is no number or the file ends before it.
bool Read_Field(std::FILE* stream, const FIELD& field)
{
    if (field.Int != nullptr) {
        // The range is tested on the number just read, and only when reading succeeded. A number
        // outside its range is therefore already in the fastener when it is refused.
        if (!Read_Int_Field(stream, *field.Int) || *field.Int < field.Minimum || *field.Int > field.Maximum) {
            Note_Refused_Field(field.Name, field.Minimum, field.Maximum, "");
            return false;
        }
        return true;
    }
    // Written as the negation of "inside the range" so that NaN, for which both comparisons are
    // false, is refused as well; testing for "below 0 or above the maximum" would let it pass.
    if (!Read_Double_Field(stream, *field.Real) || !(*field.Real >= 0.0 && *field.Real <= field.Real_Maximum)) {
        Note_Refused_Field(field.Name, 0.0, field.Real_Maximum, "");
        return false;
    }
    return true;
}

bool Read_Fields(std::FILE* stream, std::span<const FIELD> fields)
{
    // Stops at the first refusal, so one damaged number gives one note and not a series from the
    // misplaced numbers behind it.
    for (const FIELD& field : fields) {
        if (!Read_Field(stream, field)) {
            return false;
        }
    }
    return true;
}

bool Near(double a, double b)
{
    return std::fabs(a - b) <= Compare_Tolerance;
}

/// The fields of the first record version; version 0 counted the sizes from M12.
bool Read_First_Fields(std::FILE* stream, FASTENER& f, int version)
{
    const int size_count = version < Version_Sizes_from_M5 ? Version0_Size_Count : Bolt_Size_Count;
    // The rows stand in the order of the numbers in the file, not in that of the struct. Moving a
    // row would put values into the wrong members, often without a refusal, since many ranges are
    // alike.
    const FIELD first_fields[] = {
        Int_Field(f.Kind, "Art des Verbindungsmittels", 0, Fastener_Kind_Count - 1),
        Int_Field(f.Grade_Index, "Festigkeitsklasse", 0, Bolt_Class_Count - 1),
        Switch_Field(f.Slip_Resistant, "gleitfeste Verbindung"),
        Int_Field(f.Hole_Type, "Lochart", 0, Fastener_Hole_Type_Count - 1),
        Real_Field(f.T_ks, "Senktiefe am Kopf"),
        Switch_Field(f.Preloadable, "vorspannbare Garnitur"),
        Switch_Field(f.Fitted_Bolt, "Passschraube"),
        Int_Field(f.Size_Index, "Schraubengröße", 0, size_count - 1),
        Switch_Field(f.User_Grade, "Festigkeitsklasse vorgegeben"),
        Switch_Field(f.User_Size, "Schraubengröße vorgegeben"),
        Real_Field(f.F_yb, "Streckgrenze f_yb"),
        Real_Field(f.F_ub, "Zugfestigkeit f_ub"),
        Real_Field(f.D, "Schaftdurchmesser d"),
        Real_Field(f.Clearance, "Lochspiel"),
        Real_Field(f.Plate.T, "Blechdicke t"),
        Real_Field(f.A, "Schaftquerschnitt A", Largest_Area),
        Real_Field(f.A_s, "Spannungsquerschnitt A_s", Largest_Area),
        Real_Field(f.S, "Schlüsselweite s"),
        Real_Field(f.E_corner, "Eckmaß e"),
        Real_Field(f.T_p, "Scheibendicke"),
        Real_Field(f.D_p, "Scheibendurchmesser"),
        Real_Field(f.T_k, "Kopfhöhe"),
        Real_Field(f.T_m, "Mutterhöhe"),
        Real_Field(f.Plate.L, "Blechlänge l"),
        Real_Field(f.Hole_Extra, "Lochspiel oder Langloch"),
        Real_Field(f.Plate.B, "Blechbreite b"),
        Switch_Field(f.Replaceable, "austauschbar"),
        Int_Field(f.Material_Index, "Werkstoff des Blechs", 0, INT_MAX),
    };
    if (!Read_Fields(stream, first_fields)) {
        return false;
    }
    // Shifted only after the range test, which applies to the old counting: a stored 0 becomes 4,
    // the row of M12. From here on the fastener holds a current table index whatever the version.
    if (version < Version_Sizes_from_M5) {
        f.Size_Index += Version0_Size_Offset;
    }
    return true;
}

/// The groups of fields that later versions added, each read from its version on.
bool Read_Later_Fields(std::FILE* stream, FASTENER& f, int version)
{
    constexpr int most_washer_sides = 2; // under the head and under the nut
    struct LATER_FIELDS
    {
        int Version;
        // Only a view of the arrays below, which must therefore outlive the loop that reads them.
        std::span<const FIELD> Fields;
    };
    const FIELD countersunk[] = {Switch_Field(f.Countersunk, "Senkschraube"),
                                 Real_Field(f.T_ms, "Senktiefe an der Mutter"), Real_Field(f.D_ks, "Senkdurchmesser")};
    const FIELD elongation[] = {Real_Field(f.Elongation, "Bruchdehnung")};
    const FIELD preload[] = {Real_Field(f.F_pC, "Vorspannkraft F_p,C", Largest_Preload)};
    const FIELD washers[] = {Int_Field(f.Washer_Sides, "Scheiben", 0, most_washer_sides)};
    const FIELD threaded[] = {Switch_Field(f.Threaded_Hole, "Gewindeloch"),
                              Real_Field(f.Thread_Length, "Einschraublänge")};
    const FIELD clearance[] = {Switch_Field(f.Clearance_2mm, "Lochspiel 2 mm")};
    const LATER_FIELDS later[] = {
        {Version_Countersunk, countersunk}, {Version_Elongation, elongation},  {Version_Preload, preload},
        {Version_Washer_Sides, washers},    {Version_Threaded_Hole, threaded}, {Version_Clearance_2mm, clearance},
    };
    // The groups follow the file, in ascending versions. A version 5 record supplies the first
    // four groups and skips the tapped hole and the 2 mm clearance, whose members stay as the
    // caller left them.
    for (const LATER_FIELDS& group : later) {
        if (version >= group.Version && !Read_Fields(stream, group.Fields)) {
            return false;
        }
    }
    return true;
}

/// The anchor plate of a head-plate anchor and its test mark; older records get the defaults.
bool Read_Anchor_Fields(std::FILE* stream, FASTENER& f, int version)
{
    // These fields stand behind the steel material in the record and so cannot join the table of
    // Read_Later_Fields. Version 8 supplies the plate and gets test mark 0; version 7 gets no head
    // plate, 100 mm and 20 mm.
    if (version >= Version_Anchor_Plate) {
        const FIELD anchor_plate[] = {Switch_Field(f.Anchor_Head_Plate, "Ankerplatte"),
                                      Real_Field(f.Anchor_Plate_Diameter, "Ankerplattendurchmesser"),
                                      Real_Field(f.Anchor_Plate_Thickness, "Ankerplattendicke")};
        if (!Read_Fields(stream, anchor_plate)) {
            return false;
        }
    } else {
        // Assigned outright, unlike the missing groups of Read_Later_Fields, so a reused fastener
        // does not keep its former anchor plate.
        f.Anchor_Head_Plate = 0;
        f.Anchor_Plate_Diameter = Default_Anchor_Plate_Diameter;
        f.Anchor_Plate_Thickness = Default_Anchor_Plate_Thickness;
    }
    if (version >= Version_Anchor_Tested) {
        return Read_Field(stream, Switch_Field(f.Anchor_Tested, "Anker mit Eignungsprüfung"));
    }
    f.Anchor_Tested = 0;
    return true;
}

} // namespace

void Reset_Fastener(FASTENER* fastener)
{
    if (fastener == nullptr) {
        return;
    }
    *fastener = FASTENER{};
    Reset_Plate(&fastener->Plate);
}

void Reset_Fastener_to_Defaults(FASTENER* fastener)
{
    if (fastener == nullptr) {
        return;
    }
    // Has to come first, because it overwrites the whole struct, including everything set below.
    Reset_Fastener(fastener);
    fastener->Kind = FASTENER_BOLT;
    fastener->Size_Index = BOLT_M20;
    fastener->Grade_Index = BOLT_CLASS_10_9;
    fastener->Preloadable = 1;
    fastener->Hole_Type = HOLE_NORMAL;
    // The plate's length member carries the resin strength of injection bolts, so this is 150
    // N/mm² and not a length.
    fastener->Plate.L = Default_Resin_Strength;
    fastener->Anchor_Plate_Diameter = Default_Anchor_Plate_Diameter;
    fastener->Anchor_Plate_Thickness = Default_Anchor_Plate_Thickness;
    // Has to come last: the check derives dimensions and strengths from the kind, size and class
    // chosen above. It runs without list and messages, and its result is not passed on.
    Check_Fastener(fastener, nullptr, 0);
}

void Copy_Fastener(const FASTENER* source, FASTENER* destination)
{
    if (source == nullptr || destination == nullptr) {
        return;
    }
    *destination = *source;
    // The assignment has already carried over every member, also those outside the record such as
    // Preloaded; Copy_Plate then treats the plate and must follow it, or the assignment would
    // overwrite its result.
    Copy_Plate(&source->Plate, &destination->Plate);
}

int Compare_Fasteners(const FASTENER* a, const FASTENER* b)
{
    // Two null pointers also count as different.
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const bool ints = a->Kind == b->Kind && a->Size_Index == b->Size_Index && a->Grade_Index == b->Grade_Index &&
                      a->Hole_Type == b->Hole_Type && a->Clearance_2mm == b->Clearance_2mm &&
                      a->Preloadable == b->Preloadable && a->Fitted_Bolt == b->Fitted_Bolt &&
                      a->Slip_Resistant == b->Slip_Resistant && a->Countersunk == b->Countersunk &&
                      a->Threaded_Hole == b->Threaded_Hole && a->Anchor_Head_Plate == b->Anchor_Head_Plate &&
                      a->Anchor_Tested == b->Anchor_Tested && a->Material_Index == b->Material_Index &&
                      a->Replaceable == b->Replaceable && a->User_Grade == b->User_Grade &&
                      a->User_Size == b->User_Size;
    // Filled-in values count as well as chosen ones: two M20 bolts of the same class differ when
    // only one has been through Check_Fastener and has its dimensions.
    const bool reals = Near(a->Hole_Extra, b->Hole_Extra) && Near(a->T_ks, b->T_ks) && Near(a->T_ms, b->T_ms) &&
                       Near(a->D_ks, b->D_ks) && Near(a->Thread_Length, b->Thread_Length) &&
                       Near(a->Anchor_Plate_Diameter, b->Anchor_Plate_Diameter) &&
                       Near(a->Anchor_Plate_Thickness, b->Anchor_Plate_Thickness) && Near(a->Plate.T, b->Plate.T) &&
                       Near(a->Plate.B, b->Plate.B) && Near(a->Plate.L, b->Plate.L) && Near(a->F_pC, b->F_pC) &&
                       Near(a->F_yb, b->F_yb) && Near(a->F_ub, b->F_ub) && Near(a->Elongation, b->Elongation) &&
                       Near(a->D, b->D) && Near(a->Clearance, b->Clearance) && Near(a->A, b->A) &&
                       Near(a->A_s, b->A_s) && Near(a->S, b->S) && Near(a->E_corner, b->E_corner) &&
                       Near(a->T_p, b->T_p) && Near(a->D_p, b->D_p) && Near(a->T_k, b->T_k) && Near(a->T_m, b->T_m);
    // The materials are compared only when everything else agrees; the conditional takes the whole
    // && chain as its condition.
    return ints && reals && Compare_Steel_Materials(&a->Plate.Material, &b->Plate.Material) ? 1 : 0;
}

int Write_Fastener(std::FILE* stream, const FASTENER* fastener)
{
    if (stream == nullptr || fastener == nullptr) {
        return 1;
    }
    const FASTENER& f = *fastener;
    // The && chain fixes the order and ends at the first failed write, leaving the part already
    // written in the stream. The steel material goes between Clearance_2mm and the anchor fields,
    // just where Read_Fastener expects it.
    const bool ok =
        Write_Fields(stream, " %d\n", Fastener_Version) &&
        Write_Fields(stream, " %d %d %d %d %lf %d %d %d %d %d", f.Kind, f.Grade_Index, f.Slip_Resistant, f.Hole_Type,
                     f.T_ks, f.Preloadable, f.Fitted_Bolt, f.Size_Index, f.User_Grade, f.User_Size) &&
        Write_Fields(stream, " %lf %lf %lf %lf %lf %lf %lf %lf", f.F_yb, f.F_ub, f.D, f.Clearance, f.Plate.T, f.A,
                     f.A_s, f.S) &&
        Write_Fields(stream, " %lf %lf %lf %lf %lf %lf %lf %lf", f.E_corner, f.T_p, f.D_p, f.T_k, f.T_m, f.Plate.L,
                     f.Hole_Extra, f.Plate.B) &&
        Write_Fields(stream, " %d %d %d %lf %lf %lf %lf %d %d %lf %d\n", f.Replaceable, f.Material_Index, f.Countersunk,
                     f.T_ms, f.D_ks, f.Elongation, f.F_pC, f.Washer_Sides, f.Threaded_Hole, f.Thread_Length,
                     f.Clearance_2mm) &&
        Write_Steel_Material(stream, &f.Plate.Material) == 0 &&
        Write_Fields(stream, " %d %lf %lf %d\n", f.Anchor_Head_Plate, f.Anchor_Plate_Diameter, f.Anchor_Plate_Thickness,
                     f.Anchor_Tested);
    return ok ? 0 : 1;
}

int Read_Fastener(std::FILE* stream, FASTENER* fastener)
{
    if (stream == nullptr || fastener == nullptr) {
        return 1;
    }
    FASTENER& f = *fastener;
    int version = 0;
    // Each step starts where the one before left the stream, so the order is that of the record.
    // Values go straight into the caller's fastener: after a failure it is partly overwritten, and
    // a caller who needs the old state must read into a second one. Members outside the record,
    // such as Preloaded, are not touched here and need Check_Fastener afterwards.
    const bool ok = Read_Record_Version(stream, version, Fastener_Version) && Read_First_Fields(stream, f, version) &&
                    Read_Later_Fields(stream, f, version) && Read_Steel_Material(stream, &f.Plate.Material) == 0 &&
                    Read_Anchor_Fields(stream, f, version);
    return ok ? 0 : 1;
}
