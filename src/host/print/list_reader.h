#pragma once
// Reads an output list (code page 850 text, LF or CRLF) into its blocks.
//
// A damaged part never stops the reader: it becomes a LIST_GAP block at the
// place where it stood and the reader goes on at the next block keyword.

#include "host/print/list_model.h"
#include "host/print/text_lines.h"

#include <functional>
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

/// What reading a list block by block found.
struct LIST_STREAM_RESULT
{
    LIST_READ_STATUS Status = LIST_READ_STATUS::Ok;
    int Gaps = 0;
    bool Read_Failed = false; ///< the source could not be read to its end: the blocks stop where it failed
    bool Stopped = false;     ///< the taker asked to stop
};

/// Takes the blocks read so far (in the document's form); it may move out of them, they are cleared after it.
/// False stops the reading.
using BLOCK_TAKER = std::function<bool(LIST_DOCUMENT& blocks)>;

/// Reads a list from `source` and hands on each block as soon as it is read (with a gap that stood before it), so
/// that no more of the list is held than one block and the line being read.
LIST_STREAM_RESULT Read_List_Blocks(const BYTE_SOURCE& source, const BLOCK_TAKER& take);

} // namespace print
