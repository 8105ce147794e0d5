#pragma once
// The splice plate sets of a beam splice with splice plates ("Laschenstoß"): one set for the upper flange, one for
// the web, one for the lower flange, each with outer and inner plates and one bolt group per beam.

#include "connections/joint/joint_bolt_spacing_findings.h"
#include "connections/joint/joint_record.h"
#include "report/text/validation_notes.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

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

/// A plate of a set wider than the room the beams leave for it (mm).
struct SPLICE_WIDTH_FINDING
{
    bool Found = false;
    double Width = 0.0, Limit = 0.0;
};
/// The web plate reaches beyond the room above or below the centroid line: Dz, the room less the reach (mm), is
/// negative. A warning, not an error.
struct SPLICE_POSITION_FINDING
{
    bool Found = false;
    double Dz = 0.0;
};
/// What the check of a set's plates against the beams finds.
struct SPLICE_PLATE_SET_FINDINGS
{
    int Position = SPLICE_TOP_FLANGE;
    std::string Label;                ///< "Gurtlasche oben: ", "Steglasche: ", ...
    const char* Plate_Word = "Stegl"; ///< the web plate's word, "L" beside a flat-bar left beam
    VALIDATION_NOTES Outer_Notes;     ///< the outer plate's own check
    SPLICE_WIDTH_FINDING Outer_Too_Wide;
    SPLICE_POSITION_FINDING Too_High, Too_Low; ///< web plates only
    VALIDATION_NOTES Inner_Notes;              ///< flange sets with inner plates
    SPLICE_WIDTH_FINDING Inner_Too_Wide;
    int Failed = 0; ///< a plate's own error or a plate too wide
};

/// The plates of a set against the beams: widths and positions. It completes the plates (material values, the inner
/// plates' length l_o) and sets the set's working values e11, e22, w1, w2 and the face offsets, all cleared first;
/// a set without outer plate or with a group of no rows or bolts is not checked. Either profile may be null (no
/// geometric test). It prints nothing.
SPLICE_PLATE_SET_FINDINGS Find_Splice_Plate_Set(SPLICE_PLATE_SET* set, const STEEL_PROFILE* left,
                                                const STEEL_PROFILE* right, double dz, double d, double gap,
                                                int position, const char* label);
/// The lines of the findings.
void Write_Splice_Plate_Set(const SPLICE_PLATE_SET_FINDINGS& found, std::FILE* list);
/// The message boxes of the findings, in their order.
void Show_Splice_Plate_Set(const SPLICE_PLATE_SET_FINDINGS& found);
/// Find_Splice_Plate_Set with its lines and, with `show`, its boxes; `detail` is not used. 1 on an error.
int Check_Splice_Plate_Set(SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right, double dz,
                           double d, double gap, int position, std::FILE* list, int show, int detail,
                           const char* label);
/// The distances of a splice bolt group that must be given: e1, p1 (with more than one row), e2 and p2 (with more
/// than one bolt a row).
enum SPLICE_GIVEN_DISTANCE : int
{
    SPLICE_GIVEN_E1,
    SPLICE_GIVEN_P1,
    SPLICE_GIVEN_E2,
    SPLICE_GIVEN_P2,
    SPLICE_GIVEN_DISTANCES,
};
/// The calls of EN 1993-1-8 Table 3.3 for a splice bolt group, in the order of the list.
enum SPLICE_SPACING_RULE : int
{
    SPLICE_RULE_E2_P2,  ///< across the force: e2, p2
    SPLICE_RULE_E22_W2, ///< across the force: e22 to the far plate edge, w2 between the groups (0 at the web)
    SPLICE_RULE_E1_P1,  ///< along the force: e1, p1
    SPLICE_RULE_W1,     ///< along the force: w1 between the groups
    SPLICE_RULE_E11,    ///< along the force: e11 to the beam end
    SPLICE_SPACING_RULES,
};

/// The spacing of one bolt group of a splice plate set, found without printing. The rules take the thinner of the
/// outer plate and the connected beam part (flange or web), and the maxima of weathering steel when either is.
struct SPLICE_GROUP_SPACING
{
    const char* Beam = nullptr;      ///< "linker" or "rechter" for unequal groups; null when both are tested as one
    VALIDATION_NOTES Fastener_Notes; ///< what the fastener check reports
    int Fastener_Failed = 0;
    bool Space_Before = false; ///< an error was found before the heading
    std::array<bool, SPLICE_GIVEN_DISTANCES> Missing{};
    std::array<joint_detail::SPACING_CALL, SPLICE_SPACING_RULES> Calls{};
    int Found = 0;  ///< SPACING_MINIMUM_MISSED, SPACING_MAXIMUM_EXCEEDED of the calls; a missed minimum is an error
    int Failed = 0; ///< the fastener, a missing distance or a missed minimum
};
/// The bolt spacing of a splice plate set.
struct SPLICE_BOLT_SPACING
{
    int Position = SPLICE_TOP_FLANGE;
    bool Flat_Left_Beam = false;              ///< the heading of the web names no place
    std::vector<SPLICE_GROUP_SPACING> Groups; ///< none without a set or outer plate; one when both groups are equal
    int Failed = 0;
};

/// The bolt groups of a set against EN 1993-1-8 Table 3.3 and the distances that must be given, with the working
/// values e11, e22, w1 and w2 that Check_Splice_Plate_Set left; without both profiles the beam part is the outer
/// plate itself. It prints nothing.
SPLICE_BOLT_SPACING Find_Splice_Bolt_Spacing(const SPLICE_PLATE_SET* set, const STEEL_PROFILE* left,
                                             const STEEL_PROFILE* right, int position);
/// The lines of the findings: with detail above 0 every group under its heading with every distance, else the
/// fastener's notes, the missing distances, the missed minima and the summary.
void Write_Splice_Bolt_Spacing(const SPLICE_BOLT_SPACING& spacing, std::FILE* list, int detail);
/// The message boxes of the findings, in their order.
void Show_Splice_Bolt_Spacing(const SPLICE_BOLT_SPACING& spacing);
/// Find_Splice_Bolt_Spacing with its lines and, with `show`, its boxes. 1 on an error.
int Check_Splice_Bolt_Spacing(const SPLICE_PLATE_SET* set, const STEEL_PROFILE* left, const STEEL_PROFILE* right,
                              int position, std::FILE* list, int show, int detail);
