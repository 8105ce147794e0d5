#pragma once
// Screen colours. A colour index is the colour itself, 0xRRGGBB, so that every colour the
// program asks for is shown exactly; "nearest" is therefore exact.

/// White, black and the face of buttons.
extern const int WHITE_CI;
extern const int BLACK_CI;
extern const int BUTTON_CI;

/// The colour index of (r, g, b), each 0 to 255 (values outside are clamped).
int Nearest_Color_Index(int r, int g, int b);
/// The same for calls that ask for a true colour.
int Nearest_RGB_Color(int r, int g, int b);
/// The red, green and blue parts of a colour index.
void pxQCR(int colour, int* r, int* g, int* b);

/// Which host colour GetNVOColor answers.
constexpr int Host_Background_Colour = -1;
/// A host colour: a colour of 0 or more is its own device colour; the system colours -6 and -9
/// give the texts of inactive and of normal items; any other negative code (-1, -21, ...) the
/// background of sheets and windows.
int GetNVOColor(int which);

/// The quiet palette of the sheets, shared by the screen and sheet layers.
namespace look {
inline constexpr int Background = 0xEFF1F3;    ///< sheets and windows
inline constexpr int Face = 0xFBFCFD;          ///< buttons, fields
inline constexpr int Field = 0xFFFFFF;         ///< editable fields
inline constexpr int Border = 0xA9B1BA;        ///< frames of fields and buttons
inline constexpr int Border_Dark = 0x6B7580;   ///< frames of the focused item
inline constexpr int Accent = 0x2F6FB2;        ///< focus, selection, the active tab
inline constexpr int Accent_Light = 0xD6E6F6;  ///< selection background, hover
inline constexpr int Text = 0x1E2328;          ///< texts
inline constexpr int Text_Inactive = 0x9AA1A8; ///< texts of inactive items
inline constexpr int Title_Bar = 0xDDE3E9;     ///< the title strip of a sheet
inline constexpr int Shadow = 0x8C949C;        ///< the drop shadow of a sheet
} // namespace look
