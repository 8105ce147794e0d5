#pragma once
// The splice plate sets of a beam splice with splice plates ("Laschenstoß"): one set for the upper flange, one for
// the web, one for the lower flange, each with outer and inner plates and one bolt group per beam.

#include "connections/joint/joint_record.h"

#include <cstdio>

/// Position of a set, for its defaults.
enum SPLICE_SET_POSITION : int
{
    SPLICE_TOP_FLANGE = 0,
    SPLICE_WEB = 1,
    SPLICE_BOTTOM_FLANGE = 2,
};

/// Both switches 0, both plates reset, both bolt groups zero with reset fasteners, every length 0. Null: nothing.
void Reset_Splice_Plate_Set(SPLICE_PLATE_SET* set);
/// Reset, then outer and inner plates 8 mm thick and 400 mm long (outer 190 mm wide at the web, 260 mm at a
/// flange; inner 100 mm) and in each beam three rows of the default bolt: three bolts a row at the web
/// (e1 30, p1 60, e2 65, p2 30: 65 + 2·30 + 65 = 190), one a row in each flange half (e2 0, p2 50).
void Set_Splice_Plate_Set_Defaults(SPLICE_PLATE_SET* set, int position);
void Copy_Splice_Bolt_Group(const SPLICE_BOLT_GROUP* source, SPLICE_BOLT_GROUP* destination);
void Copy_Splice_Plate_Set(const SPLICE_PLATE_SET* source, SPLICE_PLATE_SET* destination);
/// 1 when fasteners, counts and thread switch are equal and the six distances agree within 0.01, else 0.
int Compare_Splice_Bolt_Groups(const SPLICE_BOLT_GROUP* a, const SPLICE_BOLT_GROUP* b);
/// 1 when switches, plates, bolt groups and the chamfer switch agree, else 0.
int Compare_Splice_Plate_Sets(const SPLICE_PLATE_SET* a, const SPLICE_PLATE_SET* b);
/// The set inside the joint record; 0, or 1 for a missing file or set or a failed write.
int Write_Splice_Plate_Set(std::FILE* file, const SPLICE_PLATE_SET* set);
/// Reads a set of the given geometry version (thread switches from 32, chamfer switch from 30); 0, or 1 for a
/// missing file or set or a missing or damaged item.
int Read_Splice_Plate_Set(std::FILE* file, SPLICE_PLATE_SET* set, int geometry_version);

struct JOINT;
/// The utilisation table of a splice-plate joint from JOINT::Case_Results; nothing without a list or results.
void Write_Splice_Utilisation_Table(const JOINT* joint, std::FILE* list);

/// The plates of a set against the beams (widths, positions, the derived distances e11, e22, w1, w2 and the face
/// offsets); either profile may be null (no geometric test). 1 on an error.
int Check_Splice_Plate_Set(SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right, double dz,
                           double d, double gap, int position, std::FILE* list, int show, int detail,
                           const char* label);
/// The bolt groups of a set against EN 1993-1-8 Table 3.3 and the distances that must be given. 1 on an error.
int Check_Splice_Bolt_Spacing(const SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right,
                              int position, std::FILE* list, int show, int detail);
