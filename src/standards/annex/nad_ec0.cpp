/*
 * Supplies the EN 1990 factors held in a NAD_EC0 block: built-in values, the text form in both
 * directions, comparison and copying. The text carries bare numbers without names, so their order
 * is the format; Bridge_Triples gives the bridge combination factors in one order to the reader
 * and the writer, and All_Factors lists the block for the comparison. Reading works on a local
 * copy that replaces the caller's block only on success. Where an older text lacks the bridges or
 * ψ2,E, the former values of the block remain, so built-in values there need Set_NAD_EC0_Defaults
 * before the read.
 */
#include "standards/annex/nad_ec0.h"

#include "standards/annex/nad_compare.h"
#include "standards/annex/nad_scan.h"
#include "standards/annex/nad_text_writer.h"

#include <vector>

namespace {

// Indexed by action kind, then situation, the transpose of Building_Gamma in the block. An inf of
// 0 drops the action where it acts favourably: variable loads count 1.5 or 0 in the persistent
// situation.
constexpr EC0_GAMMA_PAIR Building_Gamma_Default[EC0_Building_Actions][EC0_Situations] = {
    {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}, // ständige Lasten
    {{1.5, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0}},          // veränderliche Lasten
    {{1.35, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0}},         // Flüssigkeitsdruck/Maschinenlasten
    {{1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0}},          // Zwang
    {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}},  // Vorspannung
    {{0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},              // außergewöhnliche Einwirkungen
    {{0, 0}, {0, 0}, {1.0, 1.0}, {0, 0}},              // Erdbeben
};

/// ψ0, ψ1, ψ2 and ψ2,E of the building categories (EN 1990 Table A.1.1).
enum PSI_COLUMN : int
{
    // The values index the columns of Building_Psi_Default, so their order must follow the table.
    PSI_0,
    PSI_1,
    PSI_2,
    PSI_2_E,
    PSI_COLUMN_COUNT,
};
// The last column goes to an array of its own in the block. It can differ from ψ2: row 6 has ψ2 =
// 0 but ψ2,E = 0.5.
constexpr double Building_Psi_Default[EC0_Building_Categories][PSI_COLUMN_COUNT] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

/// Persistent sup and inf of the bridge action kinds; the other situations take 1.0 for
/// every sup and keep the persistent inf (rows 14 and 15 are zero throughout).
constexpr EC0_GAMMA_PAIR Bridge_Persistent_Default[EC0_Bridge_Actions] = {
    {1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0}, {1.35, 0}, {1.5, 0}, {1.5, 0},
    {1.45, 0},   {1.2, 0},   {1.5, 0},   {1.5, 0},   {1.5, 0}, {0, 0},    {0, 0},
};
// The default loop stops here; going on to all 15 rows would give the last two a sup of 1.0 in
// situations 1 to 3 instead of zero.
constexpr int Bridge_Rows_with_Values = 13;

constexpr EC0_PSI Road_Default[EC0_Road_Rows] = {
    {0.75, 0.75, 0}, {0.40, 0.40, 0}, {0.40, 0.40, 0}, {0, 0.75, 0}, {0, 0, 0},          {0, 0.40, 0}, {0, 0, 0},
    {0, 0, 0},       {0.60, 0.20, 0}, {0.80, 0, 0},    {1.00, 0, 0}, {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};
constexpr EC0_PSI Foot_Default[EC0_Foot_Rows] = {
    {0.40, 0.40, 0}, {0, 0, 0}, {0, 0, 0}, {0.30, 0.20, 0}, {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};
// The negative ψ1 stand in rows 0, 1 and 8, the rows whose ψ1 the printout replaces by the track
// factor a.
constexpr EC0_PSI Rail_Default[EC0_Rail_Rows] = {
    {0.80, -0.10, 0}, {0.80, -0.10, 0}, {0, 1.00, 0},     {1.00, 0, 0},    {1.00, 1.00, 0},    {1.00, 0.80, 0},
    {0.80, 0.50, 0},  {1.00, 1.00, 0},  {0.80, -0.20, 0}, {0.80, 0.50, 0}, {0.80, 0.80, 0},    {0.80, 0.80, 0},
    {0.80, 0.80, 0},  {0.80, 0.80, 0},  {0.80, 0.80, 0},  {0.80, 0.80, 0}, {0.80, 0.80, 0},    {0.80, 0.70, 0},
    {0.80, 0.70, 0},  {0.80, 0.70, 0},  {0.80, 0.70, 0},  {0.80, 0.70, 0}, {0.80, 0.70, 0},    {0.80, 0.60, 0},
    {0.80, 0.50, 0},  {0.80, 0.50, 0},  {0.75, 0.50, 0},  {1.00, 0, 0},    {0.60, 0.60, 0.50}, {0.80, 0, 0},
    {1.00, 0, 1.00},
};
constexpr double Track_Default[EC0_Track_Factors] = {0.80, 0.70, 0.60};

/// Versions of the text with a form of their own.
constexpr int Version_with_Footbridges = 4;
// From this version on the twelve ψ2,E follow the track factors at the end of the text.
constexpr int Version_with_Psi_2_E = 5;
/// The outer version of annex files; old list entries give theirs behind " Lastfaktoren".
constexpr int Annex_File_Outer_Version = 1;

/// Every triple of the bridge tables in text order, the track factors last.
std::vector<double*> Bridge_Triples(NAD_EC0& b)
{
    // The pointers lead into b, so the list is usable only while that block exists. It holds (14 +
    // 7 + 31) * 3 + 3 = 159 entries; being a multiple of three, it lets the writer print the track
    // factors as a last full triple.
    std::vector<double*> values;
    auto add = [&](EC0_PSI& psi) {
        values.push_back(&psi.Psi_0);
        values.push_back(&psi.Psi_1);
        values.push_back(&psi.Psi_2);
    };
    for (EC0_PSI& psi : b.Road_Psi) {
        add(psi);
    }
    for (EC0_PSI& psi : b.Foot_Psi) {
        add(psi);
    }
    for (EC0_PSI& psi : b.Rail_Psi) {
        add(psi);
    }
    for (double& value : b.Track_Factor) {
        values.push_back(&value);
    }
    return values;
}

/// Every factor in text order (for comparison and copy).
std::vector<double*> All_Factors(NAD_EC0& b)
{
    // The list has 56 + 36 + 120 + 159 + 12 = 383 entries. Version is left out, so blocks read
    // from different text versions can still compare equal.
    std::vector<double*> values;
    for (auto& situation : b.Building_Gamma) {
        for (EC0_GAMMA_PAIR& pair : situation) {
            values.push_back(&pair.Sup);
            values.push_back(&pair.Inf);
        }
    }
    for (EC0_PSI& psi : b.Building_Psi) {
        values.insert(values.end(), {&psi.Psi_0, &psi.Psi_1, &psi.Psi_2});
    }
    for (auto& situation : b.Bridge_Gamma) {
        for (EC0_GAMMA_PAIR& pair : situation) {
            values.push_back(&pair.Sup);
            values.push_back(&pair.Inf);
        }
    }
    const std::vector<double*> triples = Bridge_Triples(b);
    values.insert(values.end(), triples.begin(), triples.end());
    for (double& value : b.Building_Psi_2_E) {
        values.push_back(&value);
    }
    return values;
}

// Takes sup before inf, as the writer prints them. When sup fails, inf is not read; when inf
// fails, sup has already changed, which does no harm because the caller works on a copy it drops
// on failure.
bool Read_Pair(std::FILE* stream, EC0_GAMMA_PAIR& pair)
{
    return Scan_NAD_Double(stream, &pair.Sup) == 1 && Scan_NAD_Double(stream, &pair.Inf) == 1;
}

/// The bridge pairs; before version 4 the footbridge row is missing and takes the road row.
bool Read_Bridge_Pairs(std::FILE* stream, NAD_EC0& b, int version)
{
    for (auto& situation : b.Bridge_Gamma) {
        for (int kind = 0; kind < EC0_Bridge_Actions; ++kind) {
            // The road row has the index just below the footbridge row, so it is already read when
            // it is copied here. Nothing is taken from the stream for the missing row: version 3
            // has 14 pairs per situation, 56 in all, against 60 from version 4.
            if (kind == EC0_Bridge_Foot_Traffic && version < Version_with_Footbridges) {
                situation[kind] = situation[EC0_Bridge_Road_Traffic];
                continue;
            }
            if (!Read_Pair(stream, situation[kind])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void Set_NAD_EC0_Defaults(NAD_EC0* block)
{
    if (block == nullptr) {
        return;
    }
    NAD_EC0& b = *block;
    // Clears everything first, because the loops below leave bridge rows 13 and 14 untouched.
    b = NAD_EC0{};
    for (int kind = 0; kind < EC0_Building_Actions; ++kind) {
        for (int s = 0; s < EC0_Situations; ++s) {
            // Swaps the indices: the accidental factor of the variable loads comes from
            // Building_Gamma_Default[1][1] and lands in Building_Gamma[1][1], its seismic one from
            // [1][2] and lands in [2][1].
            b.Building_Gamma[s][kind] = Building_Gamma_Default[kind][s];
        }
    }
    for (int c = 0; c < EC0_Building_Categories; ++c) {
        const double(&row)[PSI_COLUMN_COUNT] = Building_Psi_Default[c];
        b.Building_Psi[c] = {row[PSI_0], row[PSI_1], row[PSI_2]};
        b.Building_Psi_2_E[c] = row[PSI_2_E];
    }
    for (int kind = 0; kind < Bridge_Rows_with_Values; ++kind) {
        b.Bridge_Gamma[0][kind] = Bridge_Persistent_Default[kind];
        for (int s = 1; s < EC0_Situations; ++s) {
            // Only sup is replaced: kind 8 with {1.45, 0} in the persistent situation becomes
            // {1.0, 0} in the three others.
            b.Bridge_Gamma[s][kind] = {1.0, Bridge_Persistent_Default[kind].Inf};
        }
    }
    for (int i = 0; i < EC0_Road_Rows; ++i) {
        b.Road_Psi[i] = Road_Default[i];
    }
    for (int i = 0; i < EC0_Foot_Rows; ++i) {
        b.Foot_Psi[i] = Foot_Default[i];
    }
    for (int i = 0; i < EC0_Rail_Rows; ++i) {
        b.Rail_Psi[i] = Rail_Default[i];
    }
    for (int i = 0; i < EC0_Track_Factors; ++i) {
        b.Track_Factor[i] = Track_Default[i];
    }
}

int Write_NAD_EC0_Block(std::FILE* stream, const NAD_EC0* block)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    // Bridge_Triples hands out pointers to changeable values, so a copy stands in for the const
    // block.
    NAD_EC0 b = *block;
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    for (const auto& situation : b.Building_Gamma) {
        for (const EC0_GAMMA_PAIR& pair : situation) {
            // Two decimals are all the text keeps: a factor of 1.333 is written as 1.33.
            Put_NAD_Text(out, " %.2f %.2f\n", pair.Sup, pair.Inf);
        }
    }
    for (const EC0_PSI& psi : b.Building_Psi) {
        Put_NAD_Text(out, " %.2f %.2f %.2f\n", psi.Psi_0, psi.Psi_1, psi.Psi_2);
    }
    // Written whatever b.Version says, because the output has the full current form even when the
    // block came from an older text.
    Put_NAD_Text(out, " %d\n", NAD_EC0_Version);
    for (const auto& situation : b.Bridge_Gamma) {
        for (const EC0_GAMMA_PAIR& pair : situation) {
            Put_NAD_Text(out, " %.2f %.2f\n", pair.Sup, pair.Inf);
        }
    }
    const std::vector<double*> triples = Bridge_Triples(b);
    // Each step takes three neighbours; the 159 entries give 53 lines, the last with the track
    // factors.
    for (std::size_t i = 0; i + 2 < triples.size(); i += 3) {
        Put_NAD_Text(out, " %.2f %.2f %.2f\n", *triples[i], *triples[i + 1], *triples[i + 2]);
    }
    for (double value : b.Building_Psi_2_E) {
        Put_NAD_Text(out, " %.2f", value);
    }
    return End_NAD_Text(out);
}

int Read_NAD_EC0_Block(std::FILE* stream, NAD_EC0* block, int in_annex_file)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    int outer_version = Annex_File_Outer_Version;
    // Only an entry of the old list is searched for its start line, which also supplies the outer
    // version. In an annex file the stream must already stand at the first building pair.
    if (in_annex_file == 0 && Find_Line_in_NAD_Block(stream, " Lastfaktoren", "#NAD", &outer_version) != 1) {
        return 1;
    }
    // Read into a copy: a damaged block leaves the values the block held.
    NAD_EC0 b = *block;
    // With an outer version of 0 or less the text has pairs for the persistent situation only, 7
    // instead of 28; the other three situations keep what the block held.
    const int situations = outer_version > 0 ? EC0_Situations : 1;
    for (int s = 0; s < situations; ++s) {
        for (EC0_GAMMA_PAIR& pair : b.Building_Gamma[s]) {
            if (!Read_Pair(stream, pair)) {
                return 1;
            }
        }
    }
    for (EC0_PSI& psi : b.Building_Psi) {
        if (Scan_NAD_Double(stream, &psi.Psi_0) != 1 || Scan_NAD_Double(stream, &psi.Psi_1) != 1 ||
            Scan_NAD_Double(stream, &psi.Psi_2) != 1) {
            return 1;
        }
    }
    // Stands for texts that end without a version number; a number that is read replaces it below.
    b.Version = 2;
    int version = 0;
    if (Scan_NAD_Int(stream, &version) != 1) {
        // The oldest texts end here, buildings only. In an annex file the next block's
        // keyword or the end of the file must follow; anything else is a damaged text.
        const int next = Peek_Next_Character(stream);
        // An entry of the old list may go on with any text, so this check applies to annex files
        // alone.
        if (in_annex_file != 0 && next != '#' && next != EOF) {
            return 1;
        }
        *block = b;
        return 0;
    }
    b.Version = version;
    if (!Read_Bridge_Pairs(stream, b, version)) {
        return 1;
    }
    for (double* value : Bridge_Triples(b)) {
        if (Scan_NAD_Double(stream, value) != 1) {
            return 1;
        }
    }
    // Below version 5 the ψ2,E stay as the block held them; they are not derived from ψ2.
    if (version >= Version_with_Psi_2_E) {
        for (double& value : b.Building_Psi_2_E) {
            if (Scan_NAD_Double(stream, &value) != 1) {
                return 1;
            }
        }
    }
    *block = b;
    return 0;
}

int Compare_NAD_EC0(const NAD_EC0* a, const NAD_EC0* b)
{
    // A missing block counts as different, even when both are missing.
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    NAD_EC0 first = *a;
    NAD_EC0 second = *b;
    const std::vector<double*> x = All_Factors(first);
    const std::vector<double*> y = All_Factors(second);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Both lists come from All_Factors, so equal positions mean the same factor.
        if (!Same_NAD_Value(*x[i], *y[i])) {
            return 1;
        }
    }
    return 0;
}

void Copy_NAD_EC0(NAD_EC0* destination, const NAD_EC0* source)
{
    if (destination == nullptr || source == nullptr) {
        return;
    }
    // The version tells which text the destination was read from, so it is saved across the
    // assignment of the whole struct.
    const int version = destination->Version;
    *destination = *source;
    destination->Version = version;
}
