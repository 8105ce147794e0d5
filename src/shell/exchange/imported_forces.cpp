// The answer of the forces selection tool as a list of imported force sets.

#include "shell/exchange/imported_forces.h"

#include "base/text_stream.h"
#include "exchange/export_objects.h"
#include "report/text/text_records.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Parses the selection tool's answer into one shared list, which the getters then read by index.
// Both readers empty the list first and fill it through Read_Sets, which marks it valid only when
// every set has been read. A multi-cut answer also stores its export objects and a set count for
// each cut. Pointers handed out by the getters refer to the list's own data and end with the next
// reading or Free_Imported_Forces.
struct EXPORT_OBJECT_FREE
{
    void operator()(NVO_EXPORT_OBJECT* object) const { Free_Export_Object(object); }
};
using EXPORT_OBJECT_PTR = std::unique_ptr<NVO_EXPORT_OBJECT, EXPORT_OBJECT_FREE>;

// State of one answer. While valid is false the getters report nothing, whatever the other fields
// hold. cuts owns its objects, and cuts and cut_set_counts stay empty after a single-cut answer.
struct IMPORTED_FORCES
{
    std::vector<IMPORTED_FORCE_SET> sets;
    int values_per_set = 0;
    bool valid = false;
    std::vector<EXPORT_OBJECT_PTR> cuts;
    std::vector<int> cut_set_counts;
};

IMPORTED_FORCES Imported_Force_Sets;

/// One quoted text; false when the opening byte is missing. An empty text stays empty (no text).
bool Read_Text(std::FILE* answer, std::string& text)
{
    char buffer[Quoted_String_Limit + 1] = {};
    if (Read_Long_Quoted_String(answer, buffer) < 0) {
        return false;
    }
    Neutralise_OLI_Markup(buffer); // the names of the sets become names of combinations: text, never mark-up
    text = buffer;
    return true;
}

/// The largest force (kN) or moment (kNm) of a selected set: what the loads table can show (999999.99).
constexpr float Largest_Selected_Value = 1.0e6F;

bool Read_Set(std::FILE* answer, int values_per_set, IMPORTED_FORCE_SET& set)
{
    set.values.assign(static_cast<std::size_t>(values_per_set), 0.0F);
    for (float& value : set.values) {
        // Written as a negated comparison so that NaN, which %f accepts, is refused too: every
        // comparison with NaN is false. 1000000 still passes, 1000001 does not.
        if (std::fscanf(answer, "%f", &value) != 1 || !(std::fabs(value) <= Largest_Selected_Value)) {
            return false;
        }
    }
    // The operands run from left to right in the order of the file: id, factor, name, text.
    // Reordering them would read the wrong fields.
    return std::fscanf(answer, "%d%f", &set.id, &set.factor) == 2 && std::isfinite(set.factor) &&
           Read_Text(answer, set.name) && Read_Text(answer, set.text);
}

bool Read_Sets(std::FILE* answer, int count, int values_per_set)
{
    // Reads into a local list, so a set that fails halfway leaves the shared one untouched.
    // Callers must have checked both counts, as a negative one would become a huge size here.
    std::vector<IMPORTED_FORCE_SET> sets(static_cast<std::size_t>(count));
    for (IMPORTED_FORCE_SET& set : sets) {
        if (!Read_Set(answer, values_per_set, set)) {
            return false;
        }
    }
    Imported_Force_Sets.sets = std::move(sets);
    Imported_Force_Sets.values_per_set = values_per_set;
    Imported_Force_Sets.valid = true;
    return true;
}

/// The five information texts of every set, when the answer carries them for all sets; a missing text stops the
/// reading and keeps what was read.
void Read_Info(std::FILE* answer)
{
    int count = 0;
    // A missing or different count leaves the information texts empty; the forces already read
    // stay valid.
    if (std::fscanf(answer, "%d Info", &count) != 1 || count != static_cast<int>(Imported_Force_Sets.sets.size())) {
        return;
    }
    for (IMPORTED_FORCE_SET& set : Imported_Force_Sets.sets) {
        for (std::string& info : set.info) {
            if (!Read_Text(answer, info)) {
                return;
            }
        }
    }
}

const IMPORTED_FORCE_SET* Set_at(int i)
{
    if (!Imported_Force_Sets.valid || i < 0 || i >= static_cast<int>(Imported_Force_Sets.sets.size())) {
        return nullptr;
    }
    return &Imported_Force_Sets.sets[static_cast<std::size_t>(i)];
}

// A missing set and an empty text both come out as null, so callers cannot tell them apart by the
// pointer.
const char* Text_or_Null(const std::string* text)
{
    return text == nullptr || text->empty() ? nullptr : text->c_str();
}

// k is not checked and must be 0 to 4, as the five getters below pass it; i may be any number.
const char* Info_of(int i, int k)
{
    const IMPORTED_FORCE_SET* set = Set_at(i);
    return Text_or_Null(set != nullptr ? &set->info[static_cast<std::size_t>(k)] : nullptr);
}

// An answer above the limit is refused, not shortened, and a max_sets of 0 or less refuses every
// answer. The upper bound also limits what Read_Sets allocates.
bool Count_in_Range(int count, int max_sets)
{
    return count > 0 && count <= std::min(max_sets, Max_Imported_Force_Sets);
}

} // namespace

int Read_Forces_Selection_Answer(std::FILE* answer, int max_sets)
{
    Free_Imported_Forces();
    int version = 0, count = 0, values_per_set = 0;
    // The tests run in file order, and the counts are checked before Read_Sets allocates by them.
    if (answer == nullptr || std::fscanf(answer, " V:%d", &version) != 1 ||
        std::fscanf(answer, "%d%d", &count, &values_per_set) != 2 || !Count_in_Range(count, max_sets) ||
        values_per_set <= 0 || values_per_set > Max_Values_per_Set || !Read_Sets(answer, count, values_per_set)) {
        Free_Imported_Forces();
        return 0;
    }
    Read_Info(answer);
    return count;
}

// Expects MULTICUT with the number of cuts, one export object per cut, RESULTS, one set count per
// cut, then the sets. For two cuts that is two objects, two counts and sets of 12 values, the
// first cut's six in front.
int Read_Multi_Cut_Answer(std::FILE* answer, int cuts, int max_sets)
{
    Free_Imported_Forces();
    int found_cuts = 0;
    if (answer == nullptr || cuts < 1 || cuts > Max_Multi_Cuts ||
        Find_Keyword_in_File("MULTICUT", answer, &found_cuts) == 0 || found_cuts != cuts) {
        return 0;
    }
    std::vector<EXPORT_OBJECT_PTR> objects;
    for (int k = 0; k < cuts; ++k) {
        // Owned from the moment it is read, so a return further down frees the objects collected
        // so far.
        EXPORT_OBJECT_PTR object(Read_Export_Object(answer));
        if (object == nullptr) {
            return 0;
        }
        objects.push_back(std::move(object));
    }
    if (Find_Keyword_in_File("RESULTS", answer, nullptr) == 0) {
        return 0;
    }
    std::vector<int> counts(static_cast<std::size_t>(cuts), 0);
    for (int& count : counts) {
        if (std::fscanf(answer, "%d", &count) != 1 || !Count_in_Range(count, max_sets)) {
            return 0;
        }
    }
    // Every set carries the six forces of each cut; the first cut's count numbers the sets.
    if (!Read_Sets(answer, counts.front(), Forces_per_Cut * cuts)) {
        Free_Imported_Forces();
        return 0;
    }
    // Stored only after Read_Sets has succeeded, so objects and counts do not appear without their
    // sets.
    Imported_Force_Sets.cuts = std::move(objects);
    Imported_Force_Sets.cut_set_counts = std::move(counts);
    return static_cast<int>(Imported_Force_Sets.sets.size());
}

int Imported_Forces_Valid()
{
    return Imported_Force_Sets.valid ? 1 : 0;
}

int Get_Imported_Force_Count()
{
    return Imported_Force_Sets.valid ? static_cast<int>(Imported_Force_Sets.sets.size()) : 0;
}

int Get_Imported_Values_per_Set()
{
    return Imported_Force_Sets.valid ? Imported_Force_Sets.values_per_set : 0;
}

// Copies Get_Imported_Values_per_Set() floats without knowing the buffer's size, so the caller
// must provide that much room. When it returns 0 the buffer is unchanged.
int Get_Imported_Force_Values(int i, float* buffer)
{
    const IMPORTED_FORCE_SET* set = Set_at(i);
    if (set == nullptr || buffer == nullptr) {
        return 0;
    }
    std::copy(set->values.begin(), set->values.end(), buffer);
    return 1;
}

int Get_Imported_Force_Id(int i)
{
    const IMPORTED_FORCE_SET* set = Set_at(i);
    // 0 may also be an id from the file, so check the index against Get_Imported_Force_Count to
    // tell the cases apart.
    return set != nullptr ? set->id : 0;
}

float Get_Imported_Force_Factor(int i)
{
    const IMPORTED_FORCE_SET* set = Set_at(i);
    return set != nullptr ? set->factor : 0.0F;
}

const char* Get_Imported_Force_Name(int i)
{
    const IMPORTED_FORCE_SET* set = Set_at(i);
    return Text_or_Null(set != nullptr ? &set->name : nullptr);
}

const char* Get_Imported_Force_Text(int i)
{
    const IMPORTED_FORCE_SET* set = Set_at(i);
    return Text_or_Null(set != nullptr ? &set->text : nullptr);
}

const char* Get_Imported_Force_Info(int i)
{
    return Info_of(i, 0);
}
const char* Get_Imported_Force_Info_2(int i)
{
    return Info_of(i, 1);
}
const char* Get_Imported_Force_Info_3(int i)
{
    return Info_of(i, 2);
}
const char* Get_Imported_Force_Info_4(int i)
{
    return Info_of(i, 3);
}
const char* Get_Imported_Force_Info_5(int i)
{
    return Info_of(i, 4);
}

// The object stays owned by the list and must not be freed by the caller. After a single-cut
// answer the result is null for every index.
const NVO_EXPORT_OBJECT* Get_Multi_Cut_Object(int i)
{
    if (!Imported_Force_Sets.valid || i < 0 || i >= static_cast<int>(Imported_Force_Sets.cuts.size())) {
        return nullptr;
    }
    return Imported_Force_Sets.cuts[static_cast<std::size_t>(i)].get();
}

int Get_Multi_Cut_Set_Count(int i)
{
    if (!Imported_Force_Sets.valid || i < 0 || i >= static_cast<int>(Imported_Force_Sets.cut_set_counts.size())) {
        return 0;
    }
    return Imported_Force_Sets.cut_set_counts[static_cast<std::size_t>(i)];
}

void Free_Imported_Forces()
{
    // Assigning a fresh state also destroys the old cuts, whose deleter passes each object to
    // Free_Export_Object. Calling it on an empty list does no harm.
    Imported_Force_Sets = IMPORTED_FORCES{};
}
