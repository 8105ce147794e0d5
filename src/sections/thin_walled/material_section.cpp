#include "sections/thin_walled/material_section.h"

#include "sections/thin_walled/thin_walled_section.h"

namespace {

enum MATERIAL_SLOT : int
{
    Slot_Default_Law = 0,
    Slot_Given_Law = 1,
    Slot_Count
};

struct MATERIAL_SECTION_SLOT
{
    XMASQUE_SECTION* section;
    bool invalid;
};

MATERIAL_SECTION_SLOT Slots[Slot_Count] = {};

void Free_Slot(MATERIAL_SECTION_SLOT& slot)
{
    if (slot.section != nullptr) {
        Free_XMASQUE_Section(slot.section);
    }
    slot.section = nullptr;
    slot.invalid = false;
}

} // namespace

XMASQUE_SECTION* Get_VIRE_Material_Section_If_Valid()
{
    const MATERIAL_SECTION_SLOT& slot = Slots[Slot_Given_Law];
    if (!Is_VIRE_Outline_Model() || slot.invalid) {
        return nullptr;
    }
    return slot.section;
}

XMASQUE_GROUP* Get_VIRE_Section_Group(XMASQUE_SECTION* section, int group_id)
{
    return section != nullptr ? Find_XMASQUE_Group(section, group_id) : nullptr;
}

void Free_VIRE_Material_Sections()
{
    for (MATERIAL_SECTION_SLOT& slot : Slots) {
        Free_Slot(slot);
    }
}
