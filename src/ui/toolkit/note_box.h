#pragma once
// A small note box beside the mouse: the tooltip of a toolbar button and the comment of a
// view-area item share its look (white fill, black frame, one row of base font a line).

#include <string_view>

/// Saves what lies beneath, then draws `text` (lines split at '\n') in a note box just below
/// and right of the mouse, moved back so that it stays `screen_margin` px inside the screen.
/// Answers the Save_Screen_Rectangle handle (0 when nothing could be saved); the caller
/// restores it to take the box away.
int Show_Note_Box_at_Mouse(std::string_view text, int screen_margin);
