#pragma once
// The sheet on which the user types a free comment for the output list (the preliminary
// remarks of the print options).

#include <string>

/// The edit buffer holds the larger of 5000 and four times the text's length.
int Comment_Buffer_Capacity(const std::string& text);
/// Opens the sheet on the text. On confirmation the text becomes the edited one and the
/// answer is 1; on every other ending the text stays as it was and the answer is 0.
int Edit_User_Comment(std::string& text, const char* title);
