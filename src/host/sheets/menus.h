#pragma once
// Pop-up menus at the mouse. A menu is an array of entries ended by one whose text is null;
// an entry with a submenu opens it, one with a callback calls it.

struct MENU_ENTRY
{
    const char* Text = nullptr; ///< code page 850; null ends the menu
    int Enabled = 1;            ///< 0: grey, not chosen
    const MENU_ENTRY* Submenu = nullptr;
    const char* Hint = nullptr; ///< shown while the entry is highlighted
    void (*Callback)() = nullptr;
};

/// Shows the menu at the mouse and waits; calls the chosen entry's callback. Answers the
/// index of the chosen entry in its own menu, or -1 when the user closed the menu.
int Menue_Manager(const MENU_ENTRY* menu);
/// Shows a list of texts below (x, y) with `current` highlighted; answers the chosen index or
/// -1. At most `rows` rows show at once; the wheel and the arrow keys scroll.
int Run_Choice_Popup(int x, int y, int width, const char* const* entries, int count, int current, int rows);
/// The host's special characters at the mouse: answers the chosen character in code page 850 (13 for a line
/// break), or 0 when the user closed the list.
int Get_UserSelected_SpecialCharacter();
