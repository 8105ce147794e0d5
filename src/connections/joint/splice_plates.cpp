// The splice plate sets of a beam splice: reset, defaults, copy, compare and their text inside the joint record.

#include "connections/joint/splice_plates.h"

#include "standards/materials/record_fields.h"

#include <cmath>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Write_Fields;

namespace {

/// Distances of two bolt groups that differ by no more than this compare equal (mm); the slack keeps a stored
/// difference of exactly 0.01 mm equal in binary arithmetic.
constexpr double Bolt_Group_Compare_Tolerance = 0.01 + 1e-9;
/// The geometry versions from which a set holds its chamfer switch and the thread switches of its groups.
constexpr int Chamfer_Version = 30;
// Although the thread switch came in later than the chamfer switch, it stands earlier in the
// record, because it belongs to each bolt group: a record of version 31 has a chamfer field at its
// end but no thread fields in its groups.
constexpr int Thread_Version = 32;

/// Default splice plates (mm): outer and inner plates of 8 mm and 400 mm length.
constexpr double Default_Plate_Thickness = 8.0;
constexpr double Default_Plate_Length = 400.0;
constexpr double Default_Outer_Width_Web = 190.0;
constexpr double Default_Outer_Width_Flange = 260.0;
constexpr double Default_Inner_Width = 100.0;
/// Default bolt groups: three rows; at the web three bolts a row filling the plate (65 + 2 × 30 + 65 = 190 mm), at
/// a flange one bolt a row in each flange half.
constexpr int Default_Rows = 3;
constexpr int Default_Bolts_Web = 3;
constexpr int Default_Bolts_Flange = 1;
// Along the plate the defaults take up 30 + 2 × 60 = 150 mm of the 200 mm half length, which
// leaves 50 mm between the last row and the plate middle.
constexpr double Default_End_Distance = 30.0;
constexpr double Default_Pitch = 60.0;
constexpr double Default_Edge_Distance_Web = 65.0;
constexpr double Default_Cross_Pitch_Web = 30.0;
constexpr double Default_Cross_Pitch_Flange = 50.0;

// The assignment has to come first: it overwrites the whole group, so a fastener reset before it
// would be lost.
void Reset_Bolt_Group(SPLICE_BOLT_GROUP& group)
{
    group = SPLICE_BOLT_GROUP{};
    Reset_Fastener(&group.Fastener);
}

// Leaves End_Distance_2 and Edge_Distance_2 as they are; they are zero only because
// Set_Splice_Plate_Set_Defaults resets the whole set beforehand.
void Set_Bolt_Group_Defaults(SPLICE_BOLT_GROUP& group, bool web)
{
    Reset_Fastener_to_Defaults(&group.Fastener);
    group.Rows = Default_Rows;
    group.Bolts_per_Row = web ? Default_Bolts_Web : Default_Bolts_Flange;
    group.Thread_in_Shear_Plane = 0;
    group.End_Distance = Default_End_Distance;
    group.Pitch = Default_Pitch;
    group.Edge_Distance = web ? Default_Edge_Distance_Web : 0.0;
    group.Cross_Pitch = web ? Default_Cross_Pitch_Web : Default_Cross_Pitch_Flange;
}

// Closeness does not carry over from pair to pair: 30.00 and 30.01 are equal, 30.01 and 30.02 are
// equal, yet 30.00 and 30.02 are not. A NaN on either side makes the test false, so such a group
// differs even from itself.
bool Close(double a, double b)
{
    return std::fabs(a - b) <= Bolt_Group_Compare_Tolerance;
}

// The order of the fields is the format and must match Read_Bolt_Group. End_Distance_2 and
// Edge_Distance_2 are not stored.
bool Write_Bolt_Group(std::FILE* file, const SPLICE_BOLT_GROUP& g)
{
    return Write_Fastener(file, &g.Fastener) == 0 &&
           Write_Fields(file, " %d %d %lf %lf %lf %lf\n", g.Rows, g.Bolts_per_Row, g.End_Distance, g.Pitch,
                        g.Edge_Distance, g.Cross_Pitch) &&
           Write_Fields(file, " %d\n", g.Thread_in_Shear_Plane);
}

// Fills the group field by field and stops at the first failure, so a false result can leave it
// half overwritten. Both counts are read with the bounds 0 and Joint_Max_Bolt_Rows.
bool Read_Bolt_Group(std::FILE* file, SPLICE_BOLT_GROUP& g, int geometry_version)
{
    if (Read_Fastener(file, &g.Fastener) != 0 || !Read_Int_Field(file, g.Rows, 0, Joint_Max_Bolt_Rows) ||
        !Read_Int_Field(file, g.Bolts_per_Row, 0, Joint_Max_Bolt_Rows) || !Read_Double_Field(file, g.End_Distance) ||
        !Read_Double_Field(file, g.Pitch) || !Read_Double_Field(file, g.Edge_Distance) ||
        !Read_Double_Field(file, g.Cross_Pitch)) {
        return false;
    }
    // For an older record the function succeeds here without touching the thread switch, which
    // keeps the value the caller had in it. Reading a field anyway would consume the next item of
    // the record, for instance the start of the right group's fastener.
    return geometry_version < Thread_Version || Read_Int_Field(file, g.Thread_in_Shear_Plane, 0, 1);
}

} // namespace

// As in the group reset, the assignment of the empty set precedes the resets of plates and groups,
// which may then put in values of their own.
void Reset_Splice_Plate_Set(SPLICE_PLATE_SET* set)
{
    if (set == nullptr) {
        return;
    }
    *set = SPLICE_PLATE_SET{};
    Reset_Plate(&set->Outer_Plate);
    Reset_Plate(&set->Inner_Plate);
    Reset_Bolt_Group(set->Left_Bolts);
    Reset_Bolt_Group(set->Right_Bolts);
}

void Set_Splice_Plate_Set_Defaults(SPLICE_PLATE_SET* set, int position)
{
    if (set == nullptr) {
        return;
    }
    // Any position other than SPLICE_WEB, even one outside the enumeration, gets the flange
    // measures.
    const bool web = position == SPLICE_WEB;
    Reset_Splice_Plate_Set(set);
    set->Outer_Plate_Used = 1;
    set->Inner_Plate_Used = 1;
    set->Outer_Plate.T = Default_Plate_Thickness;
    set->Outer_Plate.B = web ? Default_Outer_Width_Web : Default_Outer_Width_Flange;
    set->Outer_Plate.L = Default_Plate_Length;
    set->Inner_Plate.T = Default_Plate_Thickness;
    set->Inner_Plate.B = Default_Inner_Width;
    set->Inner_Plate.L = Default_Plate_Length;
    Set_Bolt_Group_Defaults(set->Left_Bolts, web);
    Set_Bolt_Group_Defaults(set->Right_Bolts, web);
}

// Copies member by member, so a new member of the group has to be added here and in
// Compare_Splice_Bolt_Groups, and in the read and write pair if it is to be stored. With a null on
// either side the destination stays unchanged.
void Copy_Splice_Bolt_Group(const SPLICE_BOLT_GROUP* source, SPLICE_BOLT_GROUP* destination)
{
    if (source == nullptr || destination == nullptr) {
        return;
    }
    Copy_Fastener(&source->Fastener, &destination->Fastener);
    destination->Rows = source->Rows;
    destination->Bolts_per_Row = source->Bolts_per_Row;
    destination->Thread_in_Shear_Plane = source->Thread_in_Shear_Plane;
    destination->End_Distance = source->End_Distance;
    destination->Pitch = source->Pitch;
    destination->Edge_Distance = source->Edge_Distance;
    destination->Cross_Pitch = source->Cross_Pitch;
    destination->End_Distance_2 = source->End_Distance_2;
    destination->Edge_Distance_2 = source->Edge_Distance_2;
}

// Takes over the face offsets and middle pitches too, so a copy carries the results of an earlier
// plate check along with the input.
void Copy_Splice_Plate_Set(const SPLICE_PLATE_SET* source, SPLICE_PLATE_SET* destination)
{
    if (source == nullptr || destination == nullptr) {
        return;
    }
    destination->Outer_Plate_Used = source->Outer_Plate_Used;
    destination->Inner_Plate_Used = source->Inner_Plate_Used;
    Copy_Plate(&source->Outer_Plate, &destination->Outer_Plate);
    Copy_Plate(&source->Inner_Plate, &destination->Inner_Plate);
    Copy_Splice_Bolt_Group(&source->Left_Bolts, &destination->Left_Bolts);
    Copy_Splice_Bolt_Group(&source->Right_Bolts, &destination->Right_Bolts);
    destination->Chamfered_Edges = source->Chamfered_Edges;
    destination->Outer_Face_Offset = source->Outer_Face_Offset;
    destination->Inner_Face_Offset = source->Inner_Face_Offset;
    destination->Middle_Pitch_1 = source->Middle_Pitch_1;
    destination->Middle_Pitch_2 = source->Middle_Pitch_2;
}

// A null never equals anything, not even another null. Is_Symmetric in the utilisation table uses
// this to compare the left and right group of one set.
int Compare_Splice_Bolt_Groups(const SPLICE_BOLT_GROUP* a, const SPLICE_BOLT_GROUP* b)
{
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const bool equal = Compare_Fasteners(&a->Fastener, &b->Fastener) == 1 && a->Rows == b->Rows &&
                       a->Bolts_per_Row == b->Bolts_per_Row && a->Thread_in_Shear_Plane == b->Thread_in_Shear_Plane &&
                       Close(a->End_Distance, b->End_Distance) && Close(a->Pitch, b->Pitch) &&
                       Close(a->Edge_Distance, b->Edge_Distance) && Close(a->Cross_Pitch, b->Cross_Pitch) &&
                       Close(a->End_Distance_2, b->End_Distance_2) && Close(a->Edge_Distance_2, b->Edge_Distance_2);
    return equal ? 1 : 0;
}

// The face offsets and middle pitches are left out, so two sets with the same input compare equal
// even if only one has been through the plate check. The groups' End_Distance_2 and
// Edge_Distance_2 do count, through the group comparison.
int Compare_Splice_Plate_Sets(const SPLICE_PLATE_SET* a, const SPLICE_PLATE_SET* b)
{
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const bool equal = a->Outer_Plate_Used == b->Outer_Plate_Used && a->Inner_Plate_Used == b->Inner_Plate_Used &&
                       Compare_Plates(&a->Outer_Plate, &b->Outer_Plate) == 1 &&
                       Compare_Plates(&a->Inner_Plate, &b->Inner_Plate) == 1 &&
                       Compare_Splice_Bolt_Groups(&a->Left_Bolts, &b->Left_Bolts) == 1 &&
                       Compare_Splice_Bolt_Groups(&a->Right_Bolts, &b->Right_Bolts) == 1 &&
                       a->Chamfered_Edges == b->Chamfered_Edges;
    return equal ? 1 : 0;
}

// Takes no version and writes the thread and chamfer fields every time, so its output can only be
// read back with a geometry version of 32 or higher. The chain stops at the first failed write,
// and what was written before it remains in the file.
int Write_Splice_Plate_Set(std::FILE* file, const SPLICE_PLATE_SET* set)
{
    if (file == nullptr || set == nullptr) {
        return 1;
    }
    const bool written = Write_Fields(file, " %d %d\n", set->Outer_Plate_Used, set->Inner_Plate_Used) &&
                         Write_Plate(file, &set->Outer_Plate) == 0 && Write_Plate(file, &set->Inner_Plate) == 0 &&
                         Write_Bolt_Group(file, set->Left_Bolts) && Write_Bolt_Group(file, set->Right_Bolts) &&
                         Write_Fields(file, " %d\n", set->Chamfered_Edges);
    return written ? 0 : 1;
}

// The items follow the order of Write_Splice_Plate_Set. Fields that the version lacks keep their
// former values, so a caller who wants zeros there must reset the set first. After a return of 1
// the set may be partly filled.
int Read_Splice_Plate_Set(std::FILE* file, SPLICE_PLATE_SET* set, int geometry_version)
{
    if (file == nullptr || set == nullptr) {
        return 1;
    }
    const bool read = Read_Int_Field(file, set->Outer_Plate_Used) && Read_Int_Field(file, set->Inner_Plate_Used) &&
                      Read_Plate(file, &set->Outer_Plate) == 0 && Read_Plate(file, &set->Inner_Plate) == 0 &&
                      Read_Bolt_Group(file, set->Left_Bolts, geometry_version) &&
                      Read_Bolt_Group(file, set->Right_Bolts, geometry_version) &&
                      (geometry_version < Chamfer_Version || Read_Int_Field(file, set->Chamfered_Edges));
    return read ? 0 : 1;
}
