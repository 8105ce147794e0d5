// The joint record as text (record version 20, geometry version 54). The reader reads items in order and takes an
// item only from the version that first wrote it; what an old record lacks keeps its reset value or the substitute
// of joint_file_rules.cpp.

#include "connections/joint/joint_file.h"

#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_file_rules.h"
#include "connections/joint/joint_text_fields.h"
#include "connections/joint/splice_plates.h"
#include "exchange/family_switches.h"
#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"

#include <algorithm>
#include <climits>
#include <cmath>

using joint_detail::JOINT_READ_CONTEXT;
using joint_detail::JOINT_TEXT_READER;
using joint_detail::JOINT_TEXT_WRITER;

namespace {

/// Highest values of the kinds and indices that the record holds.
constexpr int Max_Joint_Kind = JOINT_COLUMN_HEAD;
// This and the following limits are the upper bounds handed to the reader's Int. A new enumerator
// at the end of one of these kinds needs its limit moved along, or the reader's bound will not
// cover it.
constexpr int Max_Side_Selection = JOINT_SIDES_BOTH;
constexpr int Max_Connection_Kind = CONNECTION_SPLICE_PLATES;
constexpr int Max_Joint_Variant = 3;
constexpr int Max_Bolts_per_Row = 4;
// Shared by the web plate counts of beam and column and by the column's stiffener count.
constexpr int Max_Plate_Count = 2;
// Slip classes are stored as indices from 0, so the highest one is the count less one.
constexpr int Max_Slip_Class = Joint_Slip_Class_Count - 1;
constexpr int Max_Separation_Layer = SEPARATION_LAYER_CURRENT_BEARING;
constexpr int Max_Row_Flag = ROW_NO_BOLTS;

// ---------------------------------------------------------------------------------------------------------------
// Writer

void Write_Pitches(JOINT_TEXT_WRITER& w, const double* pitch, int rows)
{
    // n rows have n - 1 pitches: four rows write three numbers, one row or none writes just the
    // line end. The cap keeps the index inside the array.
    for (int i = 0; i + 1 < std::min(rows, Joint_Max_Bolt_Rows); ++i) {
        w.Fields(" %lf", pitch[i]);
    }
    w.Fields("\n");
}

// One pair per row, bolt count and then flag. The table carries no length; the reader takes it
// from Bolt_Row_Count, which both sides write earlier.
void Write_Row_Table(JOINT_TEXT_WRITER& w, const JOINT_SIDE& s)
{
    for (int i = 0; i < std::min(s.Bolt_Row_Count, Joint_Max_Bolt_Rows); ++i) {
        w.Fields(" %d %d", s.Row_Bolt_Count[i], s.Row_Flag[i]);
    }
    w.Fields("\n");
}

// Writes the beam items in their newest layout. Both sides and Write_Joint_Beam use it, so a
// change of order here needs the same change in Read_Beam_Items, under a new geometry version.
void Write_Beam(JOINT_TEXT_WRITER& w, const JOINT_SIDE& s)
{
    w.Profile(s.Beam_Profile);
    w.Fields(" %d %lf %lf %lf ", s.Beam_Stiffener_Kind, s.Beam_Inclination, s.Haunch_Angle, s.Haunch_Length);
    w.Fields(" %lf %lf %lf %lf\n", s.Haunch_Web_Thickness, s.Haunch_Flange_Width, s.Haunch_Flange_Thickness,
             s.Haunch_Weld);
    w.Plate(s.Beam_Stiffener);
    w.Fields(" %lf %lf %lf\n", s.Beam_Stiffener_Weld_Flange, s.Beam_Stiffener_Weld_Web, s.Beam_Stiffener_Cutout);
    w.Plate(s.Beam_Splice_End_Plate);
    w.Fields(" %d %lf %lf %lf", s.Beam_Splice, s.Beam_Splice_Edge_Distance, s.Beam_Splice_Top_Distance,
             s.Beam_Splice_Pitch);
    w.Fields(" %lf %lf %lf", s.Beam_Splice_Value_1, s.Beam_Splice_Value_2, s.Beam_Splice_Value_3);
    w.Fields(" %d %lf\n", s.Haunch_Kind, s.Haunch_Root_Radius);
    w.Plate(s.Beam_Web_Plate);
    w.Fields(" %d %lf", s.Beam_Web_Plate_Count, s.Beam_Web_Plate_Weld);
    w.Fields(" %d\n", s.Haunch_Both_Flanges);
    w.Plate(s.Beam_Diagonal_Stiffener);
    w.Fields(" %d\n", s.Haunch_From_Profile);
    w.Profile(s.Haunch_Profile);
    w.Fields(" %lf %lf %d\n", s.Beam_Diagonal_Weld_Flange, s.Beam_Diagonal_Weld_Web, s.Beam_Diagonal_Type);
}

// Writes what precedes the geometry. The two version numbers frame it: the record version comes
// first and is read by Read_Joint_Record itself, the geometry version comes last and governs the
// reading of everything up to the strap.
void Write_Header(JOINT_TEXT_WRITER& w, FILE* file, const JOINT& j)
{
    w.Fields(" %d\n", Joint_Record_Version);
    // Stands before the partial factors because the reader activates the edition before it goes on
    // to them.
    w.Fields(" %d", j.EC3_NAD_Version);
    w.Fields(" %d %d %d\n", j.Option_Bits, j.Joint_Option_1, j.Steel_Switch);
    // These blocks go to the stream past the writer. Asking Ok first stops output after an earlier
    // failure, and Fail passes a failure of the block on to the writer, so that one query at the
    // end is enough.
    if (w.Ok() && Write_Partial_Factors(file, &j.Partial_Factors) != 0) {
        w.Fail();
    }
    if (w.Ok() && Write_Steel_Material(file, &j.Steel) != 0) {
        w.Fail();
    }
    if (w.Ok() && Write_Joint_Load_Cases(file, &j.Load_List) != 0) {
        w.Fail();
    }
    w.Fields(" %d\n", Joint_Geometry_Version);
}

void Write_Column(JOINT_TEXT_WRITER& w, const JOINT_GEOMETRY& g)
{
    w.Profile(g.Column_Profile);
    w.Plate(g.Column_Web_Plate);
    w.Plate(g.Column_Stiffener);
    w.Fields(" %d %d %lf %lf %lf", g.Column_Web_Plate_Count, g.Column_Stiffener_Count, g.Column_Stiffener_Cutout,
             g.Column_Stiffener_Weld_Flange, g.Column_Web_Plate_Weld);
    w.Fields(" %lf", g.Column_Stiffener_Weld_Web);
    // Takes the place right after the stiffener weld where geometry versions 7 to 37 held the old
    // head-plate flag.
    w.Fields(" %d\n", g.Column_Stiffener_Option);
    w.Plate(g.Column_Diagonal_Stiffener);
    w.Fields(" %lf %lf %d\n", g.Column_Diagonal_Weld_Flange, g.Column_Diagonal_Weld_Web, g.Column_Diagonal_Type);
}

void Write_Splice_Sets(JOINT_TEXT_WRITER& w, FILE* file, const JOINT_GEOMETRY& g)
{
    // The order top flange, web, bottom flange is part of the format; Read_Splice_Sets walks the
    // same list.
    for (const SPLICE_PLATE_SET* set : {&g.Splice_Top_Flange, &g.Splice_Web, &g.Splice_Bottom_Flange}) {
        if (w.Ok() && Write_Splice_Plate_Set(file, set) != 0) {
            w.Fail();
        }
    }
}

// Side 0 carries the settings of the whole joint between its own items, in the order in which the
// format grew. Side 1 has a different order, so the two cannot share one function.
void Write_Side_0(JOINT_TEXT_WRITER& w, FILE* file, const JOINT_GEOMETRY& g)
{
    const JOINT_SIDE& s = g.Side[0];
    // The old head-plate flag at the end of S13; current writers write 0.
    constexpr int old_head_plate_flag = 0;
    Write_Beam(w, s);
    // The kinds follow directly on the beam, so the reader can refuse an imported record before it
    // reads the connection.
    w.Fields(" %d %d %d\n", g.Joint_Kind, s.Connection_Kind, g.Side_Selection);
    w.Plate(s.End_Plate);
    w.Profile(s.Flange_Angle_Profile);
    w.Fields(" %lf %lf %lf %lf", s.End_Plate_Overhang_Top, s.End_Plate_Overhang_Bottom, s.Flange_Angle_Length,
             s.Flange_Angle_Gap);
    w.Fields(" %d %lf %lf %lf %d", s.Tension_Rows_Top, s.Bolt_Edge_Distance, s.First_Row_Distance,
             s.Column_End_Distance, g.Bolt_Spacing_Check);
    // Bolt_Row_Count has to precede the pitches, because the reader derives their number from it.
    w.Fields(" %d %lf %lf %d %d %d\n", s.Angle_Bolt_Rows, s.Angle_First_Row_Distance, s.Angle_Row_Pitch,
             s.Packing_Plate_Used, s.Shear_Rows_Top, s.Bolt_Row_Count);
    Write_Pitches(w, s.Row_Pitch, s.Bolt_Row_Count);
    w.Fields(" %d\n", s.Fastener_Option);
    w.Plate(s.Packing_Plate);
    w.Fastener(s.Fastener);
    w.Weld(s.Weld_Flange_1);
    w.Weld(s.Weld_Web);
    w.Weld(s.Weld_Flange_2);
    w.Fields(" %d %d %d", s.Tension_Rows_Bottom, s.Slip_Class, s.Connection_Option);
    w.Fields(" %d %lf %d", s.Bolts_per_Row, s.Inner_Bolt_Distance, s.Shear_Rows_Bottom);
    w.Fields(" %d %d %d\n", g.Four_Bolt_Row_Method, g.Rows_Individually, g.Reduce_Bolt_Resistance);
    w.Plate(g.Tension_Plate);
    w.Fields(" %d %lf %lf %d", g.Joint_Variant, g.Tension_Plate_Weld_Web, g.Tension_Plate_Weld_Flange,
             old_head_plate_flag);
    w.Fields(" %d %lf\n", s.Separation_Layer, s.Separation_Layer_Safety);
    w.Plate(s.Separation_Layer_Plate);
    w.Fields(" %lf %d %d %d %d %lf", s.Separation_Layer_Preload, s.Separation_Layer_Option, g.Geometry_Option_3,
             g.Local_Weld_Resistance, g.Geometry_Option_2, s.Contact_Percentage);
    w.Fields(" %d %d %d %lf %lf\n", g.Web_Plate_Weld_from_Thickness, g.Geometry_Option_1, s.Rib_Kind, s.Rib_Weld,
             s.Rib_Cutout);
    w.Plate(s.Rib_Plate);
    w.Fields(" %lf %d %lf %lf %lf\n", s.Separation_Layer_Edge_Distance, g.Geometry_Option_4, g.Splice_Gap,
             g.Splice_Height_Offset, g.Web_Splice_Plate_Offset);
    // The sets are written for joints without splice plates too; the reader expects them from
    // geometry version 29 on whatever the joint kind.
    Write_Splice_Sets(w, file, g);
    w.Fields(" %d %d %d %d", g.Auto_Bolt_Groups, g.Equal_Beam_Tops, g.Web_Splice_Plate_Position,
             g.Compression_by_Contact);
    w.Fields(" %lf %d %d %d\n", g.Tension_Plate_Thickness, g.Head_Plate_Effective, g.L_Stub_Option,
             g.Geometry_Option_5);
    // Relies on the Bolt_Row_Count written further up; no count is repeated here.
    Write_Row_Table(w, s);
    w.Fields(" %lf %d\n", s.Transformation_Parameter, s.Transformation_Parameter_Given);
    w.Plate(g.Intermediate_Plate);
    w.Fields(" %lf %lf %d %d %d %d", g.Intermediate_Plate_Overhang_Top, g.Intermediate_Plate_Overhang_Bottom,
             g.Bolt_Group_Method, g.Interaction_Method, g.Geometry_Option_6, g.Local_Shear_Resistance);
    w.Fields(" %lf %d %lf %lf %lf\n", g.Beam_Height_Offset, s.Intermediate_Stiffener, s.Intermediate_Stiffener_Distance,
             s.Intermediate_Stiffener_Value_2, s.Intermediate_Stiffener_Value_3);
    w.Fastener(s.Angle_Fastener);
    w.Fields(" %d %d\n", s.Angle_Fastener_Option, s.Rib_Symmetric);
}

// Holds the items of the second side alone, without the joint's own settings. Its order differs
// from side 0: the connection kind follows the flange angle, and Fastener_Option comes after the
// welds instead of before the fastener.
void Write_Side_1(JOINT_TEXT_WRITER& w, const JOINT_SIDE& s)
{
    Write_Beam(w, s);
    w.Plate(s.End_Plate);
    w.Profile(s.Flange_Angle_Profile);
    w.Fields(" %d", s.Connection_Kind);
    w.Fields(" %lf %lf %lf %lf", s.End_Plate_Overhang_Top, s.End_Plate_Overhang_Bottom, s.Flange_Angle_Length,
             s.Flange_Angle_Gap);
    w.Fields(" %d %lf %lf %lf", s.Tension_Rows_Top, s.Bolt_Edge_Distance, s.First_Row_Distance, s.Column_End_Distance);
    w.Fields(" %d %lf %lf %d %d %d\n", s.Angle_Bolt_Rows, s.Angle_First_Row_Distance, s.Angle_Row_Pitch,
             s.Packing_Plate_Used, s.Shear_Rows_Top, s.Bolt_Row_Count);
    Write_Pitches(w, s.Row_Pitch, s.Bolt_Row_Count);
    w.Plate(s.Packing_Plate);
    w.Fastener(s.Fastener);
    w.Weld(s.Weld_Flange_1);
    w.Weld(s.Weld_Web);
    w.Weld(s.Weld_Flange_2);
    w.Fields(" %d %d %d %d", s.Fastener_Option, s.Tension_Rows_Bottom, s.Slip_Class, s.Connection_Option);
    w.Fields(" %d %lf", s.Bolts_per_Row, s.Inner_Bolt_Distance);
    w.Fields(" %d\n", s.Shear_Rows_Bottom);
    w.Plate(s.Separation_Layer_Plate);
    w.Plate(s.Rib_Plate);
    w.Fields(" %d %lf", s.Separation_Layer, s.Separation_Layer_Safety);
    w.Fields(" %lf %d %lf", s.Separation_Layer_Preload, s.Separation_Layer_Option, s.Contact_Percentage);
    w.Fields(" %d %lf %lf", s.Rib_Kind, s.Rib_Weld, s.Rib_Cutout);
    w.Fields(" %lf", s.Separation_Layer_Edge_Distance);
    w.Fields(" %d %lf %lf %lf\n", s.Intermediate_Stiffener, s.Intermediate_Stiffener_Distance,
             s.Intermediate_Stiffener_Value_2, s.Intermediate_Stiffener_Value_3);
    Write_Row_Table(w, s);
    w.Fields(" %lf %d", s.Transformation_Parameter, s.Transformation_Parameter_Given);
    w.Fields(" %d\n", s.Rib_Symmetric);
    w.Fastener(s.Angle_Fastener);
    w.Fields(" %d\n", s.Angle_Fastener_Option);
}

// Closes the geometry with the strap and filler items and then writes the print options and option
// words, which depend on the record version instead of the geometry version.
void Write_Strap_and_Options(JOINT_TEXT_WRITER& w, FILE* file, const JOINT& j)
{
    const JOINT_GEOMETRY& g = j.Geometry;
    // The constants the record keeps at U10, U12 and U14 for older readers.
    constexpr int old_component_switch = 0, trailer = 0;
    constexpr double dropped = 0.0;
    w.Fields(" %d %d %d %lf %lf %lf %lf\n", g.Tension_Strap, g.Strap_Bolt_Rows, g.Strap_Fastener_Option, g.Strap_Width,
             g.Strap_Length, g.Strap_Edge_Distance, g.Strap_End_Distance);
    // Strap_Bolt_Rows stands in the line before, where the reader needs it to know how many
    // pitches follow.
    Write_Pitches(w, g.Strap_Row_Pitch, g.Strap_Bolt_Rows);
    w.Fastener(g.Strap_Fastener);
    w.Fields(" %d", g.Geometry_Option_7);
    w.Fields(" %d %d %d %lf", g.High_Strength_Filler, g.Filler_Metal_Index, g.Filler_Metal_User,
             g.Filler_Metal_Strength);
    // Last items of the geometry; L_Stub_Fraction came with geometry version 54.
    w.Fields(" %d %lf\n", g.Normal_Force_in_Components, g.L_Stub_Fraction);
    // The joint is const, so a copy of its print options is handed to the writing function.
    OLI_PROPS print_options = j.Print_Options;
    if (w.Ok() && Write_OLI_Props(file, &print_options) != 0) {
        w.Fail();
    }
    w.Fields(" %d %d %d %d %d %d", j.Joint_Option_6, j.Joint_Option_9, j.Joint_Option_10, j.Joint_Option_11,
             j.Joint_Option_7, j.Joint_Option_19);
    w.Fields(" %d %d %d", j.Joint_Option_17, j.Joint_Option_8, j.Joint_Option_12);
    w.Fields(" %d %d", j.Joint_Option_4, j.Joint_Option_2);
    // The old component switch keeps its place between options 16 and 13; dropping it would shift
    // the words behind it for a reader of record version 5 or later.
    w.Fields(" %d %d %d %d %d %d %d %d %d\n", j.Joint_Option_16, old_component_switch, j.Joint_Option_13,
             j.Joint_Option_15, j.Joint_Option_14, j.Joint_Option_5, j.Further_Settings, j.Uniform_Fastener,
             j.Joint_Option_3);
    w.Fastener(j.Fastener);
    // The level of the writing program, which the reader keeps as Exporter_Level, and a number
    // that it skips.
    w.Fields(" %d %lf", Program_Variant_Level, dropped);
    w.Fields(" %d %d %d %d", j.Joint_Option_20, j.Joint_Option_22, j.Joint_Option_21, j.Joint_Option_18);
    // Matches the integer that the reader skips from record version 19 on.
    w.Fields(" %d\n", trailer);
}

// ---------------------------------------------------------------------------------------------------------------
// Reader

void Read_Pitches(JOINT_TEXT_READER& r, double* pitch, int rows)
{
    // There is no cap here as in Write_Pitches. The callers read the row count with the bound
    // Joint_Max_Bolt_Rows beforehand, and a new caller has to do the same.
    for (int i = 0; i + 1 < rows; ++i) {
        r.Double(pitch[i]);
    }
}

// Version 35 holds one number per row and version 36 two. Before that nothing is consumed and the
// reset values stay.
void Read_Row_Table(JOINT_TEXT_READER& r, JOINT_SIDE& s, int gv)
{
    for (int i = 0; i < s.Bolt_Row_Count; ++i) {
        if (gv >= 35) {
            r.Int(s.Row_Bolt_Count[i], 0, Max_Bolts_per_Row);
        }
        if (gv >= 36) {
            r.Int(s.Row_Flag[i], 0, Max_Row_Flag);
        }
    }
}

// The items in stream order. A version test that is too wide or too narrow shifts what follows,
// since the numbers carry no names.
void Read_Beam_Items(JOINT_TEXT_READER& r, JOINT_SIDE& s, int gv)
{
    r.Profile(s.Beam_Profile);
    r.Int(s.Beam_Stiffener_Kind, 0, BEAM_STIFFENER_DIAGONAL);
    r.Double(s.Beam_Inclination);
    r.Double(s.Haunch_Angle);
    r.Double(s.Haunch_Length);
    r.Double(s.Haunch_Web_Thickness);
    r.Double(s.Haunch_Flange_Width);
    r.Double(s.Haunch_Flange_Thickness);
    r.Double(s.Haunch_Weld);
    if (gv >= 3) {
        r.Plate(s.Beam_Stiffener);
    }
    // This weld is in records of all versions and stands between two items of version 3, so the
    // tests around it cannot be merged.
    r.Double(s.Beam_Stiffener_Weld_Flange);
    if (gv >= 3) {
        r.Double(s.Beam_Stiffener_Weld_Web);
    }
    if (gv >= 9) {
        r.Double(s.Beam_Stiffener_Cutout);
    }
    if (gv >= 11) {
        r.Plate(s.Beam_Splice_End_Plate);
        r.Int(s.Beam_Splice);
        r.Double(s.Beam_Splice_Edge_Distance);
        r.Double(s.Beam_Splice_Top_Distance);
        r.Double(s.Beam_Splice_Pitch);
        r.Double(s.Beam_Splice_Value_1);
        r.Double(s.Beam_Splice_Value_2);
        r.Double(s.Beam_Splice_Value_3);
    }
    if (gv >= 14) {
        r.Int(s.Haunch_Kind);
        r.Double(s.Haunch_Root_Radius);
    }
    if (gv >= 15) {
        r.Plate(s.Beam_Web_Plate);
        r.Int(s.Beam_Web_Plate_Count, 0, Max_Plate_Count);
        r.Double(s.Beam_Web_Plate_Weld);
    }
    // Versions 29 to 37 held a profile here that is no longer used; it is read past to stay in
    // step with the stream.
    if (gv >= 29 && gv <= 37) {
        r.Skip_Profile();
    }
    if (gv >= 39) {
        r.Int(s.Haunch_Both_Flanges);
    }
    // From version 40 to 50 the diagonal stiffener comes without welds of its own;
    // Complete_Old_Beam supplies them.
    if (gv >= 40) {
        r.Plate(s.Beam_Diagonal_Stiffener);
    }
    if (gv >= 48) {
        r.Int(s.Haunch_From_Profile);
        r.Profile(s.Haunch_Profile);
    }
    if (gv >= 51) {
        r.Double(s.Beam_Diagonal_Weld_Flange);
        r.Double(s.Beam_Diagonal_Weld_Web);
        r.Int(s.Beam_Diagonal_Type);
    }
}

/// Old beams: a haunch angle of old records followed the beam; absent newer items take their substitutes.
void Complete_Old_Beam(JOINT_SIDE& s, int gv)
{
    constexpr double angle_zero = 0.1, length_given = 0.1;
    // Applies when the beam is inclined and neither a haunch angle nor a haunch length is given:
    // an inclination of 5 with both at 0 yields a haunch angle of 5.
    if (gv <= 4 && std::fabs(s.Beam_Inclination) > angle_zero && std::fabs(s.Haunch_Angle) < angle_zero &&
        s.Haunch_Length < length_given) {
        s.Haunch_Angle = s.Beam_Inclination;
    }
    if (gv < 48) {
        Set_Default_Profile_Half_IPE200(&s.Haunch_Profile);
    }
    // Takes over the welds of the beam stiffener, so it has to run after Read_Beam_Items has read
    // them.
    if (gv < 51) {
        s.Beam_Diagonal_Type = 0;
        s.Beam_Diagonal_Weld_Flange = s.Beam_Stiffener_Weld_Flange;
        s.Beam_Diagonal_Weld_Web = s.Beam_Stiffener_Weld_Web;
    }
}

// Needs Record_Version in the context and leaves Geometry_Version there for the functions that
// follow. False means a failed read or a refused geometry version; the caller then gives up the
// record.
bool Read_Header(JOINT_TEXT_READER& r, FILE* file, JOINT& j, JOINT_READ_CONTEXT& context)
{
    // Older records do not name an edition; the joint keeps the one from Reset_Joint and the
    // active edition is not switched.
    if (context.Record_Version >= 20) {
        r.Int(j.EC3_NAD_Version, 0, 1);
        if (!r.Ok()) {
            return false;
        }
        // Programs below level 2 work with edition 0 whatever the record says.
        if (Program_Variant_Level < 2) {
            j.EC3_NAD_Version = 0;
        }
        // Switches the program's active edition, not just the joint's field, so reading a record
        // has an effect beyond the joint.
        Set_EC3_NAD_Version(j.EC3_NAD_Version);
    }
    r.Int(j.Option_Bits);
    r.Int(j.Joint_Option_1);
    r.Int(j.Steel_Switch);
    // Like the writer, the reader is bypassed for these blocks; Ok and Fail keep its state in line
    // with them.
    if (r.Ok() && Read_Partial_Factors(file, &j.Partial_Factors) != 0) {
        r.Fail();
    }
    if (r.Ok() && Read_Steel_Material(file, &j.Steel) != 0) {
        r.Fail();
    }
    if (r.Ok() && Read_Joint_Load_Cases(file, &j.Load_List) != 0) {
        r.Fail();
    }
    int gv = 0;
    // The wide upper bound leaves the judgement of a newer version to Check_Data_Version, which
    // also takes into account whether the data is imported.
    r.Int(gv, 0, INT_MAX);
    if (!r.Ok() || Check_Data_Version(gv, Joint_Geometry_Version, Data_Imported) == 0) {
        return false;
    }
    context.Geometry_Version = gv;
    // Has to come after the version is accepted and before the first geometry item: what an old
    // record lacks keeps the values set here.
    Init_Joint_Geometry(&j.Geometry);
    return true;
}

// Reads the column's items and fills the diagonal welds of old records. Old_Head_Plate_Flag goes
// into the context because it has no field in the geometry.
void Read_Column(JOINT_TEXT_READER& r, JOINT_GEOMETRY& g, JOINT_READ_CONTEXT& context)
{
    const int gv = context.Geometry_Version;
    r.Profile(g.Column_Profile);
    r.Plate(g.Column_Web_Plate);
    r.Plate(g.Column_Stiffener);
    r.Int(g.Column_Web_Plate_Count, 0, Max_Plate_Count);
    r.Int(g.Column_Stiffener_Count, 0, Max_Plate_Count);
    r.Double(g.Column_Stiffener_Cutout);
    r.Double(g.Column_Stiffener_Weld_Flange);
    r.Double(g.Column_Web_Plate_Weld);
    if (gv >= 2) {
        r.Double(g.Column_Stiffener_Weld_Web);
    }
    // One place with three histories: versions 7 to 37 hold the old head-plate flag, 38 to 42
    // nothing, and from 43 on the stiffener option.
    if (gv >= 43) {
        r.Int(g.Column_Stiffener_Option);
    } else if (gv >= 7 && gv <= 37) {
        r.Int(context.Old_Head_Plate_Flag);
    }
    if (gv >= 10) {
        r.Plate(g.Column_Diagonal_Stiffener);
    }
    // Dropped items: versions 21 to 26 have two numbers here and versions 27 to 37 have three.
    if (gv >= 21 && gv <= 37) {
        r.Skip_Double();
        r.Skip_Double();
    }
    if (gv >= 27 && gv <= 37) {
        r.Skip_Double();
    }
    if (gv >= 51) {
        r.Double(g.Column_Diagonal_Weld_Flange);
        r.Double(g.Column_Diagonal_Weld_Web);
        r.Int(g.Column_Diagonal_Type);
    } else {
        // Records without own diagonal values take the welds of the column stiffener, which have
        // been read above by now.
        g.Column_Diagonal_Type = 0;
        g.Column_Diagonal_Weld_Flange = g.Column_Stiffener_Weld_Flange;
        g.Column_Diagonal_Weld_Web = g.Column_Stiffener_Weld_Web;
    }
}

// The geometry version is passed on with each set. After a failure the remaining sets are not
// touched.
void Read_Splice_Sets(JOINT_TEXT_READER& r, FILE* file, JOINT_GEOMETRY& g, int gv)
{
    for (SPLICE_PLATE_SET* set : {&g.Splice_Top_Flange, &g.Splice_Web, &g.Splice_Bottom_Flange}) {
        if (r.Ok() && Read_Splice_Plate_Set(file, set, gv) != 0) {
            r.Fail();
        }
    }
}

/// Items S3 to S11 of side 0: the plates, the bolt layout and the welds.
void Read_Side_0_Connection(JOINT_TEXT_READER& r, JOINT_GEOMETRY& g, int gv)
{
    // Side 0 and joint settings alternate in the stream, which is why the function takes the whole
    // geometry.
    JOINT_SIDE& s = g.Side[0];
    r.Plate(s.End_Plate);
    r.Profile(s.Flange_Angle_Profile);
    r.Double(s.End_Plate_Overhang_Top);
    r.Double(s.End_Plate_Overhang_Bottom);
    r.Double(s.Flange_Angle_Length);
    r.Double(s.Flange_Angle_Gap);
    r.Int(s.Tension_Rows_Top, 0, Joint_Max_Bolt_Rows);
    r.Double(s.Bolt_Edge_Distance);
    r.Double(s.First_Row_Distance);
    r.Double(s.Column_End_Distance);
    r.Int(g.Bolt_Spacing_Check);
    r.Int(s.Angle_Bolt_Rows, 0, Joint_Max_Bolt_Rows);
    r.Double(s.Angle_First_Row_Distance);
    r.Double(s.Angle_Row_Pitch);
    r.Int(s.Packing_Plate_Used);
    r.Int(s.Shear_Rows_Top, 0, Joint_Max_Bolt_Rows);
    // Has to be read before the pitches, whose number it determines.
    r.Int(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    Read_Pitches(r, s.Row_Pitch, s.Bolt_Row_Count);
    r.Int(s.Fastener_Option);
    r.Plate(s.Packing_Plate);
    r.Fastener(s.Fastener);
    r.Weld(s.Weld_Flange_1);
    r.Weld(s.Weld_Web);
    r.Weld(s.Weld_Flange_2);
    // A record of geometry version 0 ends this block with the welds. From here on items were
    // appended version by version, so the tests rise.
    if (gv >= 1) {
        r.Int(s.Tension_Rows_Bottom, 0, Joint_Max_Bolt_Rows);
    }
    if (gv >= 2) {
        r.Int(s.Slip_Class, 0, Max_Slip_Class);
    }
    if (gv >= 4) {
        r.Int(s.Connection_Option);
    }
    if (gv >= 5) {
        r.Int(s.Bolts_per_Row, 0, Max_Bolts_per_Row);
        r.Double(s.Inner_Bolt_Distance);
    }
    if (gv >= 6) {
        r.Int(s.Shear_Rows_Bottom, 0, Joint_Max_Bolt_Rows);
    }
    if (gv >= 7) {
        r.Int(g.Four_Bolt_Row_Method);
    }
    if (gv >= 8) {
        r.Int(g.Rows_Individually);
        r.Int(g.Reduce_Bolt_Resistance);
    }
}

/// Items S12 to S17: tension plate, separation layer, ribs and splice offsets.
void Read_Side_0_Plates(JOINT_TEXT_READER& r, JOINT_GEOMETRY& g, JOINT_READ_CONTEXT& context)
{
    const int gv = context.Geometry_Version;
    JOINT_SIDE& s = g.Side[0];
    if (gv >= 10) {
        r.Plate(g.Tension_Plate);
    }
    if (gv >= 11) {
        r.Int(g.Joint_Variant, 0, Max_Joint_Variant);
        r.Double(g.Tension_Plate_Weld_Web);
    }
    if (gv >= 12) {
        r.Double(g.Tension_Plate_Weld_Flange);
    }
    // The second place of the flag. Versions 13 to 37 hold it in the column items as well, and
    // this later value replaces the earlier one.
    if (gv >= 13) {
        r.Int(context.Old_Head_Plate_Flag);
    }
    if (gv >= 16) {
        r.Int(s.Separation_Layer, 0, Max_Separation_Layer);
        r.Double(s.Separation_Layer_Safety);
        r.Plate(s.Separation_Layer_Plate);
        r.Double(s.Separation_Layer_Preload);
    }
    if (gv >= 17) {
        r.Int(s.Separation_Layer_Option);
    }
    if (gv >= 18) {
        r.Int(g.Geometry_Option_3);
    }
    if (gv >= 19) {
        r.Int(g.Local_Weld_Resistance);
    }
    if (gv >= 20) {
        r.Int(g.Geometry_Option_2);
    }
    // An old record without this item keeps the contact percentage of the initialised geometry.
    if (gv >= 22) {
        r.Double(s.Contact_Percentage);
    }
    if (gv >= 23) {
        r.Int(g.Web_Plate_Weld_from_Thickness);
    }
    if (gv >= 24) {
        r.Int(g.Geometry_Option_1);
    }
    if (gv >= 25) {
        r.Int(s.Rib_Kind);
        r.Double(s.Rib_Weld);
        r.Double(s.Rib_Cutout);
        r.Plate(s.Rib_Plate);
    }
    if (gv >= 26) {
        r.Double(s.Separation_Layer_Edge_Distance);
    }
    if (gv >= 28) {
        r.Int(g.Geometry_Option_4);
    }
    // These offsets belong to the splice plate items of version 29; the sets themselves follow in
    // Read_Side_0_Options.
    if (gv >= 29) {
        r.Double(g.Splice_Gap);
        r.Double(g.Splice_Height_Offset);
        r.Double(g.Web_Splice_Plate_Offset);
    }
}

/// Items S18 to S25: splice plates, the check options, the row table and the intermediate plate and stiffeners.
void Read_Side_0_Options(JOINT_TEXT_READER& r, FILE* file, JOINT_GEOMETRY& g, int gv)
{
    JOINT_SIDE& s = g.Side[0];
    // The plate sets stand before Auto_Bolt_Groups, as Write_Side_0 writes them.
    if (gv >= 29) {
        Read_Splice_Sets(r, file, g, gv);
        r.Int(g.Auto_Bolt_Groups);
    }
    if (gv >= 30) {
        r.Int(g.Equal_Beam_Tops);
        r.Int(g.Web_Splice_Plate_Position);
    }
    if (gv >= 31) {
        r.Int(g.Compression_by_Contact);
    }
    if (gv >= 33) {
        r.Double(g.Tension_Plate_Thickness);
        r.Int(g.Head_Plate_Effective);
    }
    if (gv >= 34) {
        r.Int(g.L_Stub_Option);
    }
    if (gv >= 35) {
        r.Int(g.Geometry_Option_5);
    }
    // Called without a test, because Read_Row_Table checks the version for each of its columns.
    Read_Row_Table(r, s, gv);
    // From here the order in the stream is not the order of the versions, so a failed test must
    // not end the function. A record of version 40 skips the two transformation items but still
    // has the intermediate plate of version 36 and the items of 37 and 38.
    if (gv >= 41) {
        r.Double(s.Transformation_Parameter);
    }
    if (gv >= 45) {
        r.Int(s.Transformation_Parameter_Given);
    }
    if (gv >= 36) {
        r.Plate(g.Intermediate_Plate);
        r.Double(g.Intermediate_Plate_Overhang_Top);
        r.Double(g.Intermediate_Plate_Overhang_Bottom);
    }
    if (gv >= 37) {
        r.Int(g.Bolt_Group_Method);
        r.Int(g.Interaction_Method);
        r.Int(g.Geometry_Option_6);
        r.Int(g.Local_Shear_Resistance);
    }
    if (gv >= 38) {
        r.Double(g.Beam_Height_Offset);
        r.Int(s.Intermediate_Stiffener);
        r.Double(s.Intermediate_Stiffener_Distance);
        r.Double(s.Intermediate_Stiffener_Value_2);
        r.Double(s.Intermediate_Stiffener_Value_3);
    }
    // Side 1 holds the same three items in another order, with Rib_Symmetric ahead of the
    // fastener.
    if (gv >= 49) {
        r.Fastener(s.Angle_Fastener);
        r.Int(s.Angle_Fastener_Option);
        r.Int(s.Rib_Symmetric);
    }
}

// Reading and completing belong together: a caller of Read_Beam_Items alone would miss the
// substitutes for old versions.
void Read_Beam(JOINT_TEXT_READER& r, JOINT_SIDE& s, int gv)
{
    Read_Beam_Items(r, s, gv);
    Complete_Old_Beam(s, gv);
}

// Called for geometry version 38 and later, so items older than that need no test here. The order
// follows Write_Side_1, not side 0.
void Read_Side_1(JOINT_TEXT_READER& r, JOINT_SIDE& s, int gv)
{
    Read_Beam(r, s, gv);
    r.Plate(s.End_Plate);
    r.Profile(s.Flange_Angle_Profile);
    r.Int(s.Connection_Kind, 0, Max_Connection_Kind);
    r.Double(s.End_Plate_Overhang_Top);
    r.Double(s.End_Plate_Overhang_Bottom);
    r.Double(s.Flange_Angle_Length);
    r.Double(s.Flange_Angle_Gap);
    r.Int(s.Tension_Rows_Top, 0, Joint_Max_Bolt_Rows);
    r.Double(s.Bolt_Edge_Distance);
    r.Double(s.First_Row_Distance);
    r.Double(s.Column_End_Distance);
    r.Int(s.Angle_Bolt_Rows, 0, Joint_Max_Bolt_Rows);
    r.Double(s.Angle_First_Row_Distance);
    r.Double(s.Angle_Row_Pitch);
    r.Int(s.Packing_Plate_Used);
    r.Int(s.Shear_Rows_Top, 0, Joint_Max_Bolt_Rows);
    // As on side 0, the count has to be known before the pitches and the row table are read.
    r.Int(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    Read_Pitches(r, s.Row_Pitch, s.Bolt_Row_Count);
    r.Plate(s.Packing_Plate);
    r.Fastener(s.Fastener);
    r.Weld(s.Weld_Flange_1);
    r.Weld(s.Weld_Web);
    r.Weld(s.Weld_Flange_2);
    r.Int(s.Fastener_Option);
    r.Int(s.Tension_Rows_Bottom, 0, Joint_Max_Bolt_Rows);
    r.Int(s.Slip_Class, 0, Max_Slip_Class);
    r.Int(s.Connection_Option);
    r.Int(s.Bolts_per_Row, 0, Max_Bolts_per_Row);
    r.Double(s.Inner_Bolt_Distance);
    r.Int(s.Shear_Rows_Bottom, 0, Joint_Max_Bolt_Rows);
    r.Plate(s.Separation_Layer_Plate);
    r.Plate(s.Rib_Plate);
    r.Int(s.Separation_Layer, 0, Max_Separation_Layer);
    r.Double(s.Separation_Layer_Safety);
    r.Double(s.Separation_Layer_Preload);
    r.Int(s.Separation_Layer_Option);
    r.Double(s.Contact_Percentage);
    r.Int(s.Rib_Kind);
    r.Double(s.Rib_Weld);
    r.Double(s.Rib_Cutout);
    r.Double(s.Separation_Layer_Edge_Distance);
    r.Int(s.Intermediate_Stiffener);
    r.Double(s.Intermediate_Stiffener_Distance);
    r.Double(s.Intermediate_Stiffener_Value_2);
    r.Double(s.Intermediate_Stiffener_Value_3);
    // Both columns of the table are present here, since side 1 exists in no version below 36.
    Read_Row_Table(r, s, gv);
    r.Double(s.Transformation_Parameter);
    if (gv >= 45) {
        r.Int(s.Transformation_Parameter_Given);
    }
    if (gv >= 48) {
        r.Int(s.Rib_Symmetric);
    }
    if (gv >= 49) {
        r.Fastener(s.Angle_Fastener);
        r.Int(s.Angle_Fastener_Option);
    }
}

// Last part of the geometry in the stream. A record before version 44 has none of these items and
// consumes nothing.
void Read_Strap(JOINT_TEXT_READER& r, JOINT_GEOMETRY& g, int gv)
{
    if (gv >= 44) {
        r.Int(g.Tension_Strap);
        // Gives the number of strap pitches: three rows are followed by two pitches further down.
        r.Int(g.Strap_Bolt_Rows, 0, Joint_Max_Bolt_Rows);
        r.Int(g.Strap_Fastener_Option);
        r.Double(g.Strap_Width);
        r.Double(g.Strap_Length);
        r.Double(g.Strap_Edge_Distance);
        r.Double(g.Strap_End_Distance);
        Read_Pitches(r, g.Strap_Row_Pitch, g.Strap_Bolt_Rows);
        r.Fastener(g.Strap_Fastener);
    }
    if (gv >= 47) {
        r.Int(g.Geometry_Option_7);
    }
    if (gv >= 52) {
        r.Int(g.High_Strength_Filler);
        // An index into the filler metals, bounded by the last entry.
        r.Int(g.Filler_Metal_Index, 0, Filler_Metal_Count - 1);
        r.Int(g.Filler_Metal_User);
        r.Double(g.Filler_Metal_Strength);
    }
    if (gv >= 53) {
        r.Int(g.Normal_Force_in_Components);
    }
    if (gv >= 54) {
        r.Double(g.L_Stub_Fraction);
    }
}

/// Items U6 to U14: print options and option words by record version.
void Read_Options(JOINT_TEXT_READER& r, FILE* file, JOINT& j, JOINT_READ_CONTEXT& context)
{
    // From here the record version decides, not the geometry version; the two count independently.
    const int rv = context.Record_Version;
    if (r.Ok() && Read_OLI_Props(file, &j.Print_Options) != 0) {
        r.Fail();
    }
    // These six words are in records of all versions; the later words were added behind them.
    r.Int(j.Joint_Option_6);
    r.Int(j.Joint_Option_9);
    r.Int(j.Joint_Option_10);
    r.Int(j.Joint_Option_11);
    r.Int(j.Joint_Option_7);
    r.Int(j.Joint_Option_19);
    if (rv >= 1) {
        r.Int(j.Joint_Option_17);
        r.Int(j.Joint_Option_8);
        r.Int(j.Joint_Option_12);
    }
    if (rv >= 2) {
        r.Int(j.Joint_Option_4);
        r.Int(j.Joint_Option_2);
    }
    if (rv >= 3) {
        r.Int(j.Joint_Option_16);
    }
    // Before record version 5 the geometry version stood at the place of the old component switch.
    context.Old_Component_Switch = context.Geometry_Version;
    if (rv >= 5) {
        r.Int(context.Old_Component_Switch);
    }
    if (rv >= 6) {
        r.Int(j.Joint_Option_13);
    }
    if (rv >= 7) {
        r.Int(j.Joint_Option_15);
    }
    if (rv >= 8) {
        r.Int(j.Joint_Option_14);
    }
    if (rv >= 9) {
        r.Int(j.Joint_Option_5);
    }
    if (rv >= 10) {
        r.Int(j.Further_Settings);
    }
    // The joint's fastener came together with the two options before it, so the three share one
    // test.
    if (rv >= 13) {
        r.Int(j.Uniform_Fastener);
        r.Int(j.Joint_Option_3);
        r.Fastener(j.Fastener);
    }
    // The exporter's level is kept for the rules that follow; the number behind it is read past.
    if (rv >= 14) {
        r.Int(context.Exporter_Level);
        r.Skip_Double();
    }
    // Reading may overwrite the option from record version 16 on, so its earlier value is saved
    // for the substitutes.
    const int option_22_before = j.Joint_Option_22;
    if (rv >= 15) {
        r.Int(j.Joint_Option_20);
    }
    if (rv >= 16) {
        r.Int(j.Joint_Option_22);
    }
    if (rv >= 17) {
        r.Int(j.Joint_Option_21);
    }
    if (rv >= 18) {
        r.Int(j.Joint_Option_18);
    }
    if (rv >= 19) {
        r.Skip_Int();
    }
    // After a failed read the context may be incomplete, so no substitutes are derived from it;
    // the caller sees the failure through the reader's state.
    if (r.Ok()) {
        joint_detail::Apply_Option_Substitutes(j, context, option_22_before);
    }
}

/// The geometry block of a record, from the column to the end of the strap, with the rules of old records.
int Read_Geometry(JOINT_TEXT_READER& r, FILE* file, JOINT& j, JOINT_READ_CONTEXT& context)
{
    JOINT_GEOMETRY& g = j.Geometry;
    const int gv = context.Geometry_Version;
    // Taken before the record's own kinds replace those in g, so it tells what the initialised
    // geometry held and not what is being read.
    context.Splice_Plate_Expected =
        g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
    Read_Column(r, g, context);
    Read_Beam(r, g.Side[0], gv);
    r.Int(g.Joint_Kind, 0, Max_Joint_Kind);
    r.Int(g.Side[0].Connection_Kind, 0, Max_Connection_Kind);
    r.Int(g.Side_Selection, 0, Max_Side_Selection);
    // The kinds decide what happens next, so a failed read must not reach the tests below.
    if (!r.Ok()) {
        return JOINT_READ_ERROR;
    }
    // Applies to imported data alone. The refusal comes before the connection items, and the
    // caller reports it as a read error.
    if (Data_Imported && joint_detail::Refuse_Other_Splice_Family(j, context)) {
        return JOINT_READ_ERROR;
    }
    // These three calls continue one sequence of items and must keep this order.
    Read_Side_0_Connection(r, g, gv);
    Read_Side_0_Plates(r, g, context);
    Read_Side_0_Options(r, file, g, gv);
    if (!r.Ok()) {
        return JOINT_READ_ERROR;
    }
    // Runs once side 0 is complete and before side 1 is read, so it cannot rely on values of side
    // 1 from the record.
    joint_detail::Apply_Side_0_Rules(j, context);
    // Earlier versions store one side only; side 1 then keeps its initialised values until the
    // geometry rules run.
    if (gv >= 38) {
        Read_Side_1(r, g.Side[1], gv);
    }
    Read_Strap(r, g, gv);
    if (!r.Ok()) {
        return JOINT_READ_ERROR;
    }
    // Comes after the strap, when the last geometry item is in place.
    joint_detail::Apply_Geometry_Rules(j, context);
    return JOINT_READ_OK;
}

} // namespace

// Writes the beam items without a version number. Whoever stores them has to keep
// Joint_Geometry_Version alongside, because Read_Joint_Beam needs it.
int Write_Joint_Beam(std::FILE* file, const JOINT_SIDE* side)
{
    if (file == nullptr || side == nullptr) {
        return 1;
    }
    JOINT_TEXT_WRITER w(file);
    Write_Beam(w, *side);
    return w.Ok() ? 0 : 1;
}

// geometry_version has to be the one the text was written with; a wrong one shifts the items. The
// side is filled in place, so after a failure it may hold a mixture of old and new values.
int Read_Joint_Beam(std::FILE* file, JOINT_SIDE* side, int geometry_version)
{
    if (file == nullptr || side == nullptr) {
        return 1;
    }
    JOINT_TEXT_READER r(file);
    Read_Beam(r, *side, geometry_version);
    return r.Ok() ? 0 : 1;
}

// The parts have to be written in the order in which Read_Joint_Record expects them. The parts
// after a failure still run, and the writer's state gives the result at the end.
int Write_Joint_Record(std::FILE* file, const JOINT* joint)
{
    if (file == nullptr || joint == nullptr) {
        return 1;
    }
    JOINT_TEXT_WRITER w(file);
    Write_Header(w, file, *joint);
    Write_Column(w, joint->Geometry);
    Write_Side_0(w, file, joint->Geometry);
    Write_Side_1(w, joint->Geometry.Side[1]);
    Write_Strap_and_Options(w, file, *joint);
    // Buffered output may fail as late as the flush, so a full disk is reported here and not lost.
    // 0 means success.
    return w.Ok() && std::fflush(file) == 0 ? 0 : 1;
}

// Reads the record in stream order and then applies the rules in stages. With a valid file and
// joint, the joint is reset at once, so its former content is gone even when the read fails.
int Read_Joint_Record(std::FILE* file, JOINT* joint)
{
    if (file == nullptr || joint == nullptr) {
        return JOINT_READ_ERROR;
    }
    JOINT& j = *joint;
    Reset_Joint(joint);
    JOINT_TEXT_READER r(file);
    JOINT_READ_CONTEXT context;
    // Read apart from the joint's reader, because a negative number is a valid answer here: it
    // marks an empty record.
    if (!materials_detail::Read_Int_Field(file, context.Record_Version)) {
        return JOINT_READ_ERROR;
    }
    // An empty record yields a new joint with default geometry, not the blank one from
    // Reset_Joint, and has its own return value so that the caller can tell the two cases apart.
    if (context.Record_Version < 0) {
        Init_Joint(joint);
        return JOINT_READ_EMPTY_RECORD;
    }
    if (Check_Data_Version(context.Record_Version, Joint_Record_Version, Data_Imported) == 0) {
        return JOINT_READ_ERROR;
    }
    if (!Read_Header(r, file, j, context)) {
        return JOINT_READ_ERROR;
    }
    // The options follow the geometry in the stream, so after a failure there they could not be
    // found.
    if (Read_Geometry(r, file, j, context) != JOINT_READ_OK) {
        return JOINT_READ_ERROR;
    }
    Read_Options(r, file, j, context);
    if (!r.Ok()) {
        return JOINT_READ_ERROR;
    }
    // The order counts: first the rules for the record's options, then those of this program, and
    // then the last rules, which work on what the program's rules have left.
    joint_detail::Apply_Option_Rules(j, context);
    Set_Joint_Options_by_Application(joint);
    joint_detail::Apply_Last_Rules(j, context);
    // A joint is only used once its data check has normalised it; a damaged record never gets that far.
    const int frame_corner_just_read =
        j.Geometry.Joint_Kind == JOINT_FRAME_CORNER && j.Geometry.Joint_Variant == 2 ? 1 : 0;
    // Runs without a list and its result is not used, so a record that could be read returns
    // JOINT_READ_OK whatever the check finds.
    Check_Joint_Data(&j.Geometry, frame_corner_just_read, nullptr, 0, 0);
    return JOINT_READ_OK;
}
