#pragma once
// Shared state of the fastener fragment's files.

#include "ui/widgets/fragments/fragment_pen.h"
#include "ui/widgets/fragments/list_picks.h"

/// The size-list position of the current slot.
LIST_PICK& Current_Size_Pick();
void Advance_Fastener_Fields_Slot();
