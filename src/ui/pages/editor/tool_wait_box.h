#pragma once
// The box the editor shows while a host tool that runs as a program of its own is open: a white box in the middle of
// the screen with a line of text and ten squares that a blue square walks along, until the tool's window has closed.

/// Shows the box with the text, waits up to 3 s for the tool's window (title compared by its first `title_length`
/// bytes, FindNVOWindow) to appear, then until it has closed; puts the screen back.
void Run_Tool_Wait_Box(const char* text, const char* window_title, int title_length);
