#pragma once
// Small screen services of the sheet toolkit: pop-up palettes of bitmap buttons that zoom open from a point and
// answer the button clicked, the zoom animation, a bit set, texts in state colours, the backgrounds of text
// fields, and a host button with the comment "optische Kontrolle".

#include <vector>

inline constexpr int Palette_Answer_Beside = 99;    ///< a click beside the buttons or outside the palette
inline constexpr int Palette_Answer_Cancelled = -1; ///< the sheet's break code

struct BUTTON_PALETTE
{
    int Origin_X = 0, Origin_Y = 0; ///< the point the palette zooms open from, screen pixels
    int Sheet_X = 0, Sheet_Y = 0;   ///< the palette's top left corner
    const char* Title = "";
    int Button_Width = 0, Button_Height = 0;
    int Count = 0;
    const char* const* Comments = nullptr; ///< Count texts
    const char* Strip = "";                ///< the buttons' images, on the transparent grey 192
};

/// The buttons in a row: the number of the button clicked (1 to Count), Palette_Answer_Beside, or
/// Palette_Answer_Cancelled.
int Run_Button_Palette_Row(const BUTTON_PALETTE* palette);
/// The buttons in a column beside their comments; the same answers.
int Run_Button_Palette_Column(const BUTTON_PALETTE* palette);
/// An xor-drawn rectangle moves from the first rectangle to the second in six steps.
void Animate_Rectangle_Transition(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1, int to_x2,
                                  int to_y2);

struct BIT_SET
{
    int Count = 0;
    int Value = 0;
    int Reserved = 0;
    std::vector<unsigned char> Bits; ///< (Count + 7) / 8 bytes, all bits 0
};
int Init_Bit_Set(BIT_SET* set, int count, int value);

/// The background of a text field of c characters at (x, y), in the colour, which stays set.
void Fill_Field_Background(int x, int y, int characters, int colour);
/// The same in the host's background colour; the drawing colour is kept.
void Clear_Field_Background(int x, int y, int characters);
/// A text in a font and colour; both are set back afterwards.
void Draw_Text_Coloured(int x, int y, const char* text, int font, int colour);
/// In the system colours of a state: -1 inactive, 0 background, other normal.
void Draw_Text_by_State(int x, int y, const char* text, int font, int state);

/// The int that the "optische Kontrolle" button is bound to.
extern int Visual_Check_State;
/// A frameless host button with the comment "optische Kontrolle"; answers its handle.
int Add_Visual_Check_Button(int x, int y, int code);
