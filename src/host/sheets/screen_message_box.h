#pragma once
// The message boxes on the screen: a sheet with the title, the lines and an OK button
// (Draw_Message), Ja and Nein buttons (Answer_is_Yes), or without buttons until
// Quit_Message (Show_Message). Without an open screen the screenless form answers.

#include "host/sheets/message_box.h"

/// The screen implementation of the message boxes.
const MESSAGE_BOX_OPS& Screen_Message_Box_Ops();
/// Installs it (Init_Prop_Sheets does).
void Install_Screen_Message_Boxes();
