#pragma once
// Small pages of the widget kit: a modal sheet to edit a free remarks text, and a page that tells how many of the
// four program hints are switched off and offers a button to switch them on again.

/// The longest remarks text, in characters.
inline constexpr int Remarks_Capacity = 5000;

/// Edits the text (owned by the caller, freed with Free_Text): when confirmed it is replaced by the edited copy and
/// 1 answered; otherwise it stays untouched and 0 is answered (also without a text).
int Edit_Remarks_Text(char** text);
/// The remarks page's draw callback: a text box over the working copy.
void Draw_Remarks_Page(int area, int table);

/// The four program hints: 1 shown, 0 switched off by the user.
struct PROGRAM_HINT_FLAGS
{
    int Shown[4] = {1, 1, 1, 1};
};
/// The body of a page callback: the count of hints switched off, and a button that switches them on again.
void Draw_Hint_Reactivation_Page(int area, PROGRAM_HINT_FLAGS* hints, int page_width);
