#pragma once
// The picture of a welded connection in its output list: the profile sketch with its welds, at the connection's
// picture scale or fitted to the page.

#include "connections/welds/weld_connection.h"

#include <cstdio>

/// Nothing for a profile of type "Default", an editor section smaller than 1 mm, or without a list.
void Write_Weld_Connection_Picture(const WELD_CONNECTION& connection, std::FILE* list);
