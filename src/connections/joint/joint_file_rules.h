#pragma once
// What the joint reader supplies for older records and other members of the family: substitutes for absent items,
// corrections of old geometry, the test of the exporting program, and the notes shown to the user. Messages stay
// away in a batch run and on import unless a rule says otherwise; the data change happens all the same.

#include "connections/joint/joint_record.h"

namespace joint_detail {

/// Values of the file that serve only these rules, and the versions of the record.
struct JOINT_READ_CONTEXT
{
    int Record_Version = 0;
    int Geometry_Version = 0;
    int Exporter_Level = 0; ///< the writer's Program_Variant_Level, 0 before record version 14
    int Old_Head_Plate_Flag = 0;
    int Old_Component_Switch = 0;
    int Splice_Plate_Expected = 0; ///< the running program keeps splice-plate joints
};

/// After item S2: 1 when the file's joint is of the other family (splice plates or not) than the program expects;
/// the reader then fails. Only on import.
int Refuse_Other_Splice_Family(const JOINT& joint, const JOINT_READ_CONTEXT& context);
/// After the items of side 0: automatic bolt groups and the head plate of old bolted frame corners.
void Apply_Side_0_Rules(JOINT& joint, const JOINT_READ_CONTEXT& context);
/// After side 1 and the strap: ribs, one-sided records, stiffeners, further settings, interaction method.
void Apply_Geometry_Rules(JOINT& joint, const JOINT_READ_CONTEXT& context);
/// Substitutes of the print options and option words, before and after they are read.
void Apply_Option_Substitutes(JOINT& joint, const JOINT_READ_CONTEXT& context, int option_22_before);
/// After the last item: sibling variants, exporter level, notes of changed methods, the reduced program level.
void Apply_Option_Rules(JOINT& joint, const JOINT_READ_CONTEXT& context);
/// After Set_Joint_Options_by_Application: further settings by level and the questions on changed options.
void Apply_Last_Rules(JOINT& joint, const JOINT_READ_CONTEXT& context);

} // namespace joint_detail
