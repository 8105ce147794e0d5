#pragma once
// A message box as text: one line for test records, and the lines of the box for the console.

#include "host/sheets/message_box.h"

#include <string>

/// The title, a colon and the lines, each trimmed of blanks and joined by one blank;
/// empty lines are left out. Code page 850 like the box.
std::string Message_Box_as_Line(const MESSAGE_BOX& box);

/// As Message_Box_as_Line, followed by the answer taken: " [Ja]" or " [Nein]".
std::string Question_as_Line(const MESSAGE_BOX& box, int answer);

/// The box as the console shows it: the title, a colon and the first line, then each further line of the box on a
/// line of its own, indented by two blanks, so that every box starts a new line and its lines stay as the screen
/// shows them. Each line ends with a line feed; empty lines are left out. Code page 850 like the box.
std::string Message_Box_as_Console_Text(const MESSAGE_BOX& box);

/// As Message_Box_as_Console_Text, with the answer taken behind the last line: " [Ja]" or " [Nein]".
std::string Question_as_Console_Text(const MESSAGE_BOX& box, int answer);
