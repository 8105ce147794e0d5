#pragma once
// Reads an output list (code page 850 text, LF or CRLF) into its blocks.
//
// A damaged part never stops the reader: it becomes a LIST_GAP block at the
// place where it stood and the reader goes on at the next block keyword.

#include "host/print/list_model.h"

#include <string_view>

namespace print {

enum class LIST_READ_STATUS
{
    Ok,
    Damaged,   // read, with gaps
    Not_A_List // not one block keyword in the whole file
};

struct LIST_READ_RESULT
{
    LIST_READ_STATUS Status = LIST_READ_STATUS::Ok;
    LIST_DOCUMENT Document;
};

LIST_READ_RESULT Read_List(std::string_view bytes);

} // namespace print
