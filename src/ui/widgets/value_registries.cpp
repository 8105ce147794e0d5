// The value registries of the input widgets.

#include "ui/widgets/value_registries.h"

#include "ui/widgets/widget_state.h"

#include <algorithm>
#include <cstdint>
#include <list>

namespace {

int Depth = 0;

// Depths 5 and 7 both give level 5, so a value met at both has one entry there; a negative depth
// gives 0.
int Level(int depth)
{
    return std::clamp(depth, 0, Deepest_Sheet_Level);
}
int Current_Level()
{
    return Level(Depth);
}

struct SCALED_VALUE
{
    double* Value = nullptr;
    double Factor = 1;
    int Level = 0;
};
// Fields edit the double; the int behind it catches up at the next Bridge_Int_Field call or at the
// release.
struct BRIDGED_INT
{
    int* Value = nullptr;
    double Edited = 0;
    int Level = 0;
};
struct CLAMPED_VALUE
{
    double* Value = nullptr;
    double Minimum = 0, Maximum = 0;
    int Level = 0;
};

// Lists keep the bridged doubles in place while the fields point at them.
std::list<SCALED_VALUE> Scaled_Value_Registry;
std::list<BRIDGED_INT> Bridged_Int_Registry;
std::list<CLAMPED_VALUE> Clamped_Value_Registry;

// Address and level must both match, so one variable can have a separate entry on each nested
// sheet.
template <class ENTRY, class KEY>
ENTRY* Find_at_Level(std::list<ENTRY>& registry, KEY* value, int level)
{
    for (ENTRY& entry : registry) {
        if (entry.Value == value && entry.Level == level) {
            return &entry;
        }
    }
    return nullptr;
}

template <class ENTRY>
int Count_at(const std::list<ENTRY>& registry, int depth)
{
    return static_cast<int>(
        std::count_if(registry.begin(), registry.end(), [&](const ENTRY& e) { return e.Level == Level(depth); }));
}

} // namespace

int Sheet_Nesting_Depth()
{
    return Depth;
}
void Set_Sheet_Nesting_Depth(int depth)
{
    Depth = std::max(depth, 0);
}

// A redraw finds the entry and returns before the multiplication: 2 with factor 10 stays 20
// instead of growing to 200. The factor passed on a redraw is ignored.
int Scale_Registered_Value(double* value, double factor)
{
    if (value == nullptr) {
        return 0;
    }
    if (Find_at_Level(Scaled_Value_Registry, value, Current_Level())) {
        return 1;
    }
    // Tested before the multiplication, so a value is scaled only when an entry exists to divide
    // it back.
    if (static_cast<int>(Scaled_Value_Registry.size()) >= Value_Registry_Capacity) {
        return 0;
    }
    Scaled_Value_Registry.push_back({value, factor, Current_Level()});
    *value *= factor;
    return 1;
}

double* Bridge_Int_Field(int* value)
{
    if (value == nullptr) {
        return nullptr;
    }
    // On a redraw an edited 2.5 sets the int to 3, while the double stays 2.5 and keeps its
    // address.
    if (BRIDGED_INT* entry = Find_at_Level(Bridged_Int_Registry, value, Current_Level())) {
        *value = Round_Half_Away(entry->Edited);
        return &entry->Edited;
    }
    if (static_cast<int>(Bridged_Int_Registry.size()) >= Value_Registry_Capacity) {
        return nullptr;
    }
    Bridged_Int_Registry.push_back({value, static_cast<double>(*value), Current_Level()});
    // The address holds until a release removes the entry.
    return &Bridged_Int_Registry.back().Edited;
}

// Writes both forms on every level that has the int; otherwise the next redraw or release would
// overwrite the new int with the old double.
void Set_Bridged_Int(int* value, int new_value)
{
    for (BRIDGED_INT& entry : Bridged_Int_Registry) {
        if (entry.Value == value) {
            *value = new_value;
            entry.Edited = new_value;
        }
    }
}

int Get_Bridged_Int(const int* value)
{
    for (const BRIDGED_INT& entry : Bridged_Int_Registry) {
        if (entry.Value == value) {
            return *value;
        }
    }
    return Unregistered_Int;
}

void Register_Clamped_Value(double* value, double minimum, double maximum)
{
    if (CLAMPED_VALUE* entry = Find_at_Level(Clamped_Value_Registry, value, Current_Level())) {
        entry->Minimum = minimum;
        entry->Maximum = maximum;
        return;
    }
    if (static_cast<int>(Clamped_Value_Registry.size()) < Value_Registry_Capacity) {
        Clamped_Value_Registry.push_back({value, minimum, maximum, Current_Level()});
    }
}

// The maximum is applied last and wins if the limits cross: 5 and 3 give 3. The index counts the
// entries of all levels.
int Clamp_Registered_Value(double* value)
{
    int index = 0;
    for (CLAMPED_VALUE& entry : Clamped_Value_Registry) {
        if (entry.Value == value && entry.Level == Current_Level()) {
            *value = std::min(std::max(*value, entry.Minimum), entry.Maximum);
            return index;
        }
        ++index;
    }
    return -1;
}

// The registered addresses are written through here, so the variables must live until their level
// is released. A value shown as 20 with factor 10 returns to 2.
void Release_Sheet_Level_Values(int depth, bool keep_bridged)
{
    const int level = Level(depth);
    for (const SCALED_VALUE& entry : Scaled_Value_Registry) {
        if (entry.Level == level && entry.Factor != 0) {
            *entry.Value /= entry.Factor;
        }
    }
    Scaled_Value_Registry.remove_if([&](const SCALED_VALUE& e) { return e.Level == level; });
    for (const BRIDGED_INT& entry : Bridged_Int_Registry) {
        if (entry.Level == level) {
            *entry.Value = Round_Half_Away(entry.Edited);
        }
    }
    // Kept entries leave the addresses given to the fields valid. Scaled and clamped entries go in
    // either case, so the next drawing pass has to register them again.
    if (!keep_bridged) {
        Bridged_Int_Registry.remove_if([&](const BRIDGED_INT& e) { return e.Level == level; });
    }
    Clamped_Value_Registry.remove_if([&](const CLAMPED_VALUE& e) { return e.Level == level; });
}

int Scaled_Value_Count(int depth)
{
    return Count_at(Scaled_Value_Registry, depth);
}
int Bridged_Int_Count(int depth)
{
    return Count_at(Bridged_Int_Registry, depth);
}
