#pragma once
// A message box as one line of text, for the console and for test records.

#include "host/sheets/message_box.h"

#include <string>

/// The title, a colon and the lines, each trimmed of blanks and joined by one blank;
/// empty lines are left out. Code page 850 like the box.
std::string Message_Box_as_Line(const MESSAGE_BOX& box);

/// As Message_Box_as_Line, followed by the answer taken: " [Ja]" or " [Nein]".
std::string Question_as_Line(const MESSAGE_BOX& box, int answer);
