#pragma once
// What every sheet fragment draws with: the view area, the active flag, the label colour and the fonts of the sheet
// pages, and a few item builders in the fragments' style (labels, symbols with their index, number fields with a
// change callback, units). Active fragments draw labels and symbols in the label colour and units in unit grey;
// inactive ones draw everything in disabled grey.

#include "ui/toolkit/view_area.h"

struct FRAGMENT_PEN
{
    int Area = -1;
    int Active = 1;
    int Label_Colour = 0;

    /// A pen for an active flag and the caller's label colour (black when active and none is given).
    static FRAGMENT_PEN For(int area, int active, int label_colour);

    int Label() const;  ///< label colour, or disabled grey
    int Unit() const;   ///< unit grey, or disabled grey
    int Leader() const; ///< leader grey, or disabled grey
    int Or_Grey(int colour) const;

    void Text(int x, int y, const char* text, int colour) const;
    void Heading(int x, int y, const char* text, int colour) const;
    /// A note in the small (index) font.
    void Note(int x, int y, const char* text, int colour) const;
    /// A symbol at x with its index in the small font `index_dx` right of it, 2 px lower.
    void Symbol(int x, int y, const char* symbol, const char* index, int index_dx = 8) const;
    /// A number field with an optional change callback; `flag` is its active slot.
    void Number(int x, int y, double* value, const char* format, int* flag, VIEW_CHANGE_FUNCTION clamp,
                int colour) const;
    void Check_Box(int x, int y, const char* text, int* value, int* flag, int font = 0) const;
    void Radio(int x, int y, const char* text, int own_value, int* selection, int* flag, int font = 0) const;
};

/// A new slot of the ring of enable flags holding 1 when `enabled`, else 0.
int* Take_Enable_Flag(bool enabled);
/// The page fonts.
int Font_Normal();
int Font_Heading();
int Font_Small();
