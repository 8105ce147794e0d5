/*
 * Fills, writes, reads, compares and copies the EN 1995 block of a national annex. The text form
 * is a plain sequence of values without names, so writer and reader must agree on order and count,
 * and the version at its head tells the reader which groups follow. Reading starts from the
 * built-in values, overlays the groups present and then derives the German switches and k_shape
 * values that an older text lacks from its rules flag. The writer puts out the full current layout
 * whatever version the block carries. Comparison and copy work on blocks in memory and treat the
 * version apart from the other values.
 */
#include "standards/annex/nad_ec5.h"

#include "standards/annex/nad_scan.h"
#include "standards/annex/nad_text_writer.h"

#include <initializer_list>

namespace {

/// The k_shape of the German annex, taken when an older text lacks it.
constexpr double German_K_shape_Factor = 0.05;
constexpr double German_K_shape_Max = 1.30;

/// Versions from which the text holds a group.
enum EC5_GROUP_VERSION : int
{
    // The numbers are cumulative: a text of version 8 holds the groups numbered 1 to 8 and nothing
    // of the later ones.
    EC5_V_NA1 = 1,
    EC5_V_NA11 = 2,
    EC5_V_MATERIALS = 3,
    EC5_V_NA15 = 4,
    EC5_V_RODS = 5,
    EC5_V_LTB = 6,
    EC5_V_FACTORS = 7,
    EC5_V_CRACK = 8,
    EC5_V_NET = 9,
    EC5_V_FIRE = 10,
    // This value and the next three must stay consecutive, because the reader computes the version
    // of switch i as EC5_V_NA21 + i.
    EC5_V_NA21 = 11,
    EC5_V_NA20 = 12,
    EC5_V_NA816 = 13,
    EC5_V_NA7 = 14,
    EC5_V_SHAPE = 15,
    EC5_V_NCI = 16,
    EC5_V_CLT = 17,
};

/// The German annex's switches NA.21, NA.20, NA.8.1.6 and NA.7, read one per version from 11.
constexpr int Annex_Switch_Count = 4;

/// Reads values in turn; false at the first missing one. Null entries are read and dropped.
bool Read_Reals(std::FILE* stream, std::initializer_list<double*> values)
{
    for (double* value : values) {
        // A dropped value still has to be scanned, since skipping it would shift all the values
        // behind it by one place.
        double dropped = 0;
        if (Scan_NAD_Double(stream, value != nullptr ? value : &dropped) != 1) {
            return false;
        }
    }
    return true;
}

bool Read_Int(std::FILE* stream, int& value)
{
    return Scan_NAD_Int(stream, &value) == 1;
}

/// The groups of versions 1 to 17; false at the first missing value. `read_*` tell which
/// of the derived fields were read.
bool Read_Groups(std::FILE* stream, NAD_EC5& b, int v, bool (&read_switches_of)[Annex_Switch_Count], bool& read_shape)
{
    // The groups below stand in the order of the text and must be read in it. A version above 17
    // passes all the conditions, so its known groups are read and anything behind them is left in
    // the stream.
    int dropped = 0;
    // Of this group only the first integer is kept. The other integer and the three reals are
    // crack values, which the block takes from the group of version 8.
    if (v >= EC5_V_NA1 && !(Read_Int(stream, b.Table_NA1) && Read_Int(stream, dropped) &&
                            Read_Reals(stream, {nullptr, nullptr, nullptr}))) {
        return false;
    }
    if (v >= EC5_V_NA11 && !Read_Int(stream, b.NA11)) {
        return false;
    }
    // The three null entries are the factors for solid timber, glulam and the accidental case.
    // They are repeated in the group of version 7 and taken from there, so a text of versions 3 to
    // 6 leaves these fields at their built-in values.
    if (v >= EC5_V_MATERIALS &&
        !(Read_Reals(stream, {nullptr, nullptr, &b.Gamma_M_LVL, &b.Gamma_M_Particle_Boards, &b.Gamma_M_Hard_Fibreboards,
                              &b.Gamma_M_Medium_Fibreboards, &b.Gamma_M_MDF, &b.Gamma_M_Soft_Fibreboards,
                              &b.Gamma_M_Connections, &b.Gamma_M_Punched_Plates, nullptr,
                              &b.Gamma_M_Steel_in_Connections, &b.Gamma_M_Plasterboard}) &&
          Read_Int(stream, b.Table_NA4))) {
        return false;
    }
    if (v >= EC5_V_NA15 && !Read_Int(stream, b.Table_NA15)) {
        return false;
    }
    if (v >= EC5_V_RODS && !Read_Int(stream, b.Threaded_Rods)) {
        return false;
    }
    if (v >= EC5_V_LTB && !(Read_Int(stream, b.LTB_after_Annex) && Read_Int(stream, b.Simplified_Fasteners))) {
        return false;
    }
    if (v >= EC5_V_FACTORS) {
        if (!(Read_Int(stream, b.Table_NA1_Index_b) &&
              Read_Reals(stream, {&b.Gamma_M_Solid, &b.Gamma_M_Glulam, &b.Gamma_M_Accidental}))) {
            return false;
        }
        // The text runs by service class first and load duration second, the reverse of the
        // array's index order. The first five values therefore fill K_mod[0][0] to K_mod[4][0].
        for (int service = 0; service < EC5_Service_Classes; ++service) {
            for (auto& duration : b.K_mod) {
                if (!Read_Reals(stream, {&duration[service]})) {
                    return false;
                }
            }
        }
        // The three span limits come before the three cantilever limits, not pairwise per
        // deflection.
        if (!Read_Reals(stream,
                        {&b.K_def[0], &b.K_def[1], &b.K_def[2], &b.W_inst.Span, &b.W_fin.Span, &b.W_net_fin.Span,
                         &b.W_inst.Cantilever, &b.W_fin.Cantilever, &b.W_net_fin.Cantilever})) {
            return false;
        }
    }
    if (v >= EC5_V_CRACK && !(Read_Int(stream, b.Crack_Method) && Read_Reals(stream, {&b.K_cr_Solid, &b.K_cr_Other}))) {
        return false;
    }
    if (v >= EC5_V_NET && !Read_Int(stream, b.Net_Deflection_Combination)) {
        return false;
    }
    if (v >= EC5_V_FIRE && !(Read_Int(stream, b.Fire_Integer) && Read_Reals(stream, {&b.Gamma_M_Fire}))) {
        return false;
    }
    // The order follows the text, with NA21 before NA20, and must match the array in
    // Derive_Missing because both share the index of read_switches_of.
    int* const switches[Annex_Switch_Count] = {&b.NA21, &b.NA20, &b.NA816, &b.NA7};
    for (int i = 0; i < Annex_Switch_Count; ++i) {
        // Version 12 gives 12 >= 11 and 12 >= 12, so NA21 and NA20 are read, while NA816 and NA7
        // are left to Derive_Missing.
        if (v >= EC5_V_NA21 + i) {
            if (!Read_Int(stream, *switches[i])) {
                return false;
            }
            // Records that the value came from the text, so that a 0 read there is not replaced by
            // the rules flag.
            read_switches_of[i] = true;
        }
    }
    if (v >= EC5_V_SHAPE) {
        if (!Read_Reals(stream, {&b.K_shape_Factor, &b.K_shape_Max})) {
            return false;
        }
        read_shape = true;
    }
    if (v >= EC5_V_NCI && !Read_Reals(stream, {&b.NCI_LTB_Factor})) {
        return false;
    }
    if (v >= EC5_V_CLT && !Read_Reals(stream, {&b.Gamma_M_CLT})) {
        return false;
    }
    return true;
}

/// What an older version lacks follows the rules flag read.
void Derive_Missing(NAD_EC5& b, const bool (&read_switches_of)[Annex_Switch_Count], bool read_shape)
{
    // Any nonzero flag counts as German and is reduced to 1, since the result is stored in the
    // switches.
    const int rules = b.Rules_Flag != 0 ? 1 : 0;
    int* const switches[Annex_Switch_Count] = {&b.NA21, &b.NA20, &b.NA816, &b.NA7};
    for (int i = 0; i < Annex_Switch_Count; ++i) {
        if (!read_switches_of[i]) {
            *switches[i] = rules;
        }
    }
    // A text of version 14 with rules flag 1 gets 0.05 and 1.30 here; with flag 0 it gets 0.15 and
    // 2.00, the same as the built-in values.
    if (!read_shape) {
        b.K_shape_Factor = rules != 0 ? German_K_shape_Factor : 0.15;
        b.K_shape_Max = rules != 0 ? German_K_shape_Max : 2.00;
    }
}

} // namespace

// Fields not assigned below keep the zero of the fresh block, among them the rules flag and the
// German switches. Null is passed back as null.
NAD_EC5* Set_NAD_EC5_Defaults(NAD_EC5* block)
{
    if (block == nullptr) {
        return nullptr;
    }
    NAD_EC5& b = *block;
    b = NAD_EC5{};
    b.Version = NAD_EC5_Version;
    b.Gamma_M_LVL = 1.20;
    b.Gamma_M_Particle_Boards = b.Gamma_M_Hard_Fibreboards = b.Gamma_M_Medium_Fibreboards = 1.30;
    b.Gamma_M_MDF = b.Gamma_M_Soft_Fibreboards = b.Gamma_M_Connections = 1.30;
    b.Gamma_M_Punched_Plates = 1.25;
    b.Gamma_M_Steel_in_Connections = b.Gamma_M_Plasterboard = 1.30;
    b.Fire_Integer = 1;
    b.Gamma_M_Solid = b.Gamma_M_Glulam = 1.30;
    b.Gamma_M_Accidental = 1.00;
    b.Gamma_M_Fire = 1.00;
    // EN 1995-1-1 Table 3.1 (k_mod) and Table 3.2 (k_def), solid timber.
    constexpr double k_mod[EC5_Load_Duration_Classes][EC5_Service_Classes] = {
        {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
    // The row is the load duration and the column the service class: K_mod[2][0] = 0.80 is
    // medium-term load in service class 1.
    for (int d = 0; d < EC5_Load_Duration_Classes; ++d) {
        for (int s = 0; s < EC5_Service_Classes; ++s) {
            b.K_mod[d][s] = k_mod[d][s];
        }
    }
    b.K_def[0] = 0.60, b.K_def[1] = 0.80, b.K_def[2] = 2.00;
    // The first number is the span limit and the second the cantilever limit, here l/300 and
    // l/150.
    b.W_inst = {300, 150};
    b.W_fin = {200, 100};
    b.W_net_fin = {300, 150};
    b.Crack_Method = EC5_CRACK_BLOCK_VALUES;
    b.Net_Deflection_Combination = EC5_CHARACTERISTIC;
    b.K_cr_Solid = 0.67;
    b.K_cr_Other = 1.00;
    b.K_shape_Factor = 0.15;
    b.K_shape_Max = 2.00;
    b.NCI_LTB_Factor = 1.00;
    b.Gamma_M_CLT = 1.30;
    return block;
}

// Sets the flag alone; the switches and k_shape values do not follow it, as that happens in
// Derive_Missing while reading.
void Set_NAD_EC5_Rules_Flag(NAD_EC5* block, int rules_flag)
{
    if (block != nullptr) {
        block->Rules_Flag = rules_flag;
    }
}

// The order of the values here is the contract with Read_Groups, and a change on one side needs
// the same change on the other. The single puts are not checked; the result comes from
// End_NAD_Text.
int Write_NAD_EC5_Block(std::FILE* stream, const NAD_EC5* block)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    const NAD_EC5& b = *block;
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    // Writes the current version, not the block's own, because all groups follow. A block read
    // from version 9 goes out as 17, with its derived switches as explicit values.
    Put_NAD_Text(out, " %d\n", NAD_EC5_Version);
    Put_NAD_Text(out, " %d\n %d\n", b.Rules_Flag, b.Table_NA1);
    // The reader passes over these four values. With the built-in values the line holds 0, 0.67,
    // 0.67 and 1.00.
    Put_NAD_Text(out, " %d %lf %lf %lf\n", b.Crack_Method == 0 ? 1 : 0, b.K_cr_Solid, b.K_cr_Solid, b.K_cr_Other);
    Put_NAD_Text(out, " %d\n", b.NA11);
    Put_NAD_Text(out, " %lf %lf %lf %lf %lf %lf\n", b.Gamma_M_Solid, b.Gamma_M_Glulam, b.Gamma_M_LVL,
                 b.Gamma_M_Particle_Boards, b.Gamma_M_Hard_Fibreboards, b.Gamma_M_Medium_Fibreboards);
    Put_NAD_Text(out, " %lf %lf %lf %lf %lf\n", b.Gamma_M_MDF, b.Gamma_M_Soft_Fibreboards, b.Gamma_M_Connections,
                 b.Gamma_M_Punched_Plates, b.Gamma_M_Accidental);
    Put_NAD_Text(out, " %lf %lf\n", b.Gamma_M_Steel_in_Connections, b.Gamma_M_Plasterboard);
    Put_NAD_Text(out, " %d\n %d\n %d\n", b.Table_NA4, b.Table_NA15, b.Threaded_Rods);
    Put_NAD_Text(out, " %d %d\n", b.LTB_after_Annex, b.Simplified_Fasteners);
    // These are the copies of the three factors that are read back, and they carry two decimals:
    // 1.234 returns as 1.23, although the line further up holds it with six.
    Put_NAD_Text(out, " %d %.2f %.2f %.2f\n", b.Table_NA1_Index_b, b.Gamma_M_Solid, b.Gamma_M_Glulam,
                 b.Gamma_M_Accidental);
    for (int s = 0; s < EC5_Service_Classes; ++s) {
        Put_NAD_Text(out, " %.2f %.2f %.2f %.2f %.2f\n", b.K_mod[0][s], b.K_mod[1][s], b.K_mod[2][s], b.K_mod[3][s],
                     b.K_mod[4][s]);
    }
    Put_NAD_Text(out, " %.2f %.2f %.2f\n", b.K_def[0], b.K_def[1], b.K_def[2]);
    // No line break is written until the fire factor, so limits, crack values, net deflection and
    // fire values share one line. The limits are rounded to whole numbers.
    Put_NAD_Text(out, " %.0f %.0f %.0f", b.W_inst.Span, b.W_fin.Span, b.W_net_fin.Span);
    Put_NAD_Text(out, " %.0f %.0f %.0f", b.W_inst.Cantilever, b.W_fin.Cantilever, b.W_net_fin.Cantilever);
    Put_NAD_Text(out, " %d %.2f %.2f", b.Crack_Method, b.K_cr_Solid, b.K_cr_Other);
    Put_NAD_Text(out, " %d", b.Net_Deflection_Combination);
    Put_NAD_Text(out, " %d %.2f\n", b.Fire_Integer, b.Gamma_M_Fire);
    Put_NAD_Text(out, " %d  \n %d  \n %d  \n %d  \n", b.NA21, b.NA20, b.NA816, b.NA7);
    Put_NAD_Text(out, " %f %f %f\n", b.K_shape_Factor, b.K_shape_Max, b.NCI_LTB_Factor);
    Put_NAD_Text(out, " %lf \n", b.Gamma_M_CLT);
    return End_NAD_Text(out);
}

int Read_NAD_EC5_Block(std::FILE* stream, NAD_EC5* block, int in_annex_file)
{
    if (block == nullptr) {
        return 1;
    }
    // Done before the stream is checked, so the block holds usable values even when the stream is
    // null or the start line is not found.
    Set_NAD_EC5_Defaults(block);
    if (stream == nullptr) {
        return 1;
    }
    // Inside an old list entry the block's start has to be searched for; otherwise the stream must
    // already stand at the version number.
    if (in_annex_file == 0 && Find_Line_in_NAD_Block(stream, " EC5 Parameter", "#NAD", nullptr) != 1) {
        return 1;
    }
    NAD_EC5& b = *block;
    int version = 0;
    if (!Read_Int(stream, version) || !Read_Int(stream, b.Rules_Flag)) {
        return 1;
    }
    // Replaces the built-in version with that of the text, which later decides whether
    // Compare_NAD_EC5 looks at the values at all.
    b.Version = version;
    bool read_switches_of[Annex_Switch_Count] = {};
    bool read_shape = false;
    // Version 0 has no groups, just one more integer, which is dropped. Its absence is no error,
    // and the switches and k_shape values are derived afterwards.
    if (version == 0) {
        int dropped = 0;
        Read_Int(stream, dropped);
    } else if (!Read_Groups(stream, b, version, read_switches_of, read_shape)) {
        return 1;
    }
    // Runs after the rules flag and the groups have been read, as it needs both. A text that
    // breaks off within a group returns earlier and is not derived.
    Derive_Missing(b, read_switches_of, read_shape);
    return 0;
}

int Compare_NAD_EC5(const NAD_EC5* a, const NAD_EC5* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    if (a->Version < 10 || b->Version < 10) {
        return 0;
    }
    NAD_EC5 x = *a;
    NAD_EC5 y = *b;
    for (NAD_EC5* block : {&x, &y}) {
        block->Version = 0;
        block->Fire_Integer = 0;
        block->Gamma_M_Fire = 0;
    }
    // Reals are compared exactly here, without a tolerance, so a value rounded by writing and
    // reading counts as a difference. A field added to the block needs its own term.
    const bool same =
        x.Rules_Flag == y.Rules_Flag && x.Table_NA1 == y.Table_NA1 && x.NA11 == y.NA11 &&
        x.Gamma_M_LVL == y.Gamma_M_LVL && x.Gamma_M_Particle_Boards == y.Gamma_M_Particle_Boards &&
        x.Gamma_M_Hard_Fibreboards == y.Gamma_M_Hard_Fibreboards &&
        x.Gamma_M_Medium_Fibreboards == y.Gamma_M_Medium_Fibreboards && x.Gamma_M_MDF == y.Gamma_M_MDF &&
        x.Gamma_M_Soft_Fibreboards == y.Gamma_M_Soft_Fibreboards && x.Gamma_M_Connections == y.Gamma_M_Connections &&
        x.Gamma_M_Punched_Plates == y.Gamma_M_Punched_Plates &&
        x.Gamma_M_Steel_in_Connections == y.Gamma_M_Steel_in_Connections &&
        x.Gamma_M_Plasterboard == y.Gamma_M_Plasterboard && x.Table_NA4 == y.Table_NA4 &&
        x.Table_NA15 == y.Table_NA15 && x.Threaded_Rods == y.Threaded_Rods && x.LTB_after_Annex == y.LTB_after_Annex &&
        x.Simplified_Fasteners == y.Simplified_Fasteners && x.Table_NA1_Index_b == y.Table_NA1_Index_b &&
        x.Gamma_M_Solid == y.Gamma_M_Solid && x.Gamma_M_Glulam == y.Gamma_M_Glulam &&
        x.Gamma_M_Accidental == y.Gamma_M_Accidental && x.K_def[0] == y.K_def[0] && x.K_def[1] == y.K_def[1] &&
        x.K_def[2] == y.K_def[2] && x.W_inst.Span == y.W_inst.Span && x.W_inst.Cantilever == y.W_inst.Cantilever &&
        x.W_fin.Span == y.W_fin.Span && x.W_fin.Cantilever == y.W_fin.Cantilever &&
        x.W_net_fin.Span == y.W_net_fin.Span && x.W_net_fin.Cantilever == y.W_net_fin.Cantilever &&
        x.Crack_Method == y.Crack_Method && x.Net_Deflection_Combination == y.Net_Deflection_Combination &&
        x.K_cr_Solid == y.K_cr_Solid && x.K_cr_Other == y.K_cr_Other && x.NA20 == y.NA20 && x.NA21 == y.NA21 &&
        x.NA816 == y.NA816 && x.NA7 == y.NA7 && x.K_shape_Factor == y.K_shape_Factor &&
        x.K_shape_Max == y.K_shape_Max && x.NCI_LTB_Factor == y.NCI_LTB_Factor && x.Gamma_M_CLT == y.Gamma_M_CLT;
    // The k_mod table is checked apart from the chain above; one differing entry keeps the result
    // false for the rest of the loop.
    bool same_k_mod = true;
    for (int d = 0; d < EC5_Load_Duration_Classes; ++d) {
        for (int s = 0; s < EC5_Service_Classes; ++s) {
            same_k_mod = same_k_mod && x.K_mod[d][s] == y.K_mod[d][s];
        }
    }
    return same && same_k_mod ? 0 : 1;
}

void Copy_NAD_EC5(NAD_EC5* destination, const NAD_EC5* source)
{
    if (destination == nullptr || source == nullptr) {
        return;
    }
    // The version is kept over the assignment, so the destination takes all values of the source
    // but not its version number.
    const int version = destination->Version;
    *destination = *source;
    destination->Version = version;
}
