#pragma once
// Layout directives of the output list.
//
// The report writers put these directives into the open list file between its
// blocks (and inside an open "#SHOWPARA" block, where they take effect at the
// next line). Each directive is a keyword line followed by one line of numbers;
// docs/formats.md describes the forms and what the typesetter makes of them.
// Lengths are centimetres in single precision, as the writers pass them.
// A null file writes nothing. No directive reports a result.

#include <cstdio>

/// Moves the writing height. Mode 1 (or 256): by cm, positive downwards
/// (-0.5 after most tables and pictures); mode 4: below the lowest point that
/// any block has reached, plus cm. Written "#SETYPOS" / "mode cm".
void OLI_setYPositionCM(std::FILE* file, int mode, float cm);

/// Keeps cm of room on the page for what follows; starts a new page otherwise.
void OLI_reserveSpaceCM(std::FILE* file, float cm);

/// Remembers the writing height in a slot (any number; 1, 4 and 8 are usual).
void OLI_storeYPosition(std::FILE* file, int slot);
/// Returns to the height stored in the slot (on the same page; nothing when
/// the page has changed since or the slot was never stored).
void OLI_restoreYPosition(std::FILE* file, int slot);

/// Margins of the following blocks in cm from the left and right edge of the
/// 17 cm text width; (file, 1, 0, 0) returns to the full width.
void OLI_setMarginsCM(std::FILE* file, int mode, float left_cm, float right_cm);

/// Margins in characters of the body font (0.18 cm each): the left margin is
/// left_cm plus left_chars characters, the right one right_cm plus right_chars.
/// With bit 0x80000 in mode the left margin counts from the widest margin
/// reached since OLI_resetMaxMargin (a second column beside the first).
void OLI_setMarginsChar(std::FILE* file, int mode, float left_cm, int left_chars, float right_cm, int right_chars);

/// Saves the margins; OLI_popMargins restores the last saved ones.
void OLI_pushMargins(std::FILE* file);
void OLI_popMargins(std::FILE* file, int mode);

/// Forgets the widest margin and the lowest point reached (start of a column group).
void OLI_resetMaxMargin(std::FILE* file);

/// Layout flags for what follows. Bit 0x100 keeps each table on one page where
/// it fits (896); without it (640) long tables break and repeat their head.
void OLI_setFlags(std::FILE* file, unsigned int flags);

/// Page layout word; recorded in the list, the typesetter has one layout (A4).
void OLI_setLayout(std::FILE* file, int layout);

/// Bookmarks of the PDF outline: kind 16 with a text opens a level, 17 closes
/// the innermost open level, 0 adds an entry to the current level. Kinds 15,
/// 19 and 20 and empty texts are kept in the list and add no entry.
void OLI_setBookmark(std::FILE* file, int kind, const char* text);

/// Conversion flags of the following block (1 before, 0 after).
void OLI_setConvertionFlags(std::FILE* file, int flags);

/// The printed width of a code page 850 text in characters of the body font:
/// mark-up codes count nothing, every other byte one character.
int MT_String_Length(const char* text);

namespace print {

/// Mode words of "#SETYPOS" as they stand in the list.
inline constexpr int YPOS_MOVE = 1;         // move by the value in cm
inline constexpr int YPOS_BELOW_LOWEST = 4; // below the lowest point reached, plus the value
inline constexpr int YPOS_MOVE_LONG = 256;  // the same move, as the section writers spell it
inline constexpr int YPOS_STORE = 768;      // remember the height in the slot given as value
inline constexpr int YPOS_RESTORE = 1024;   // return to the height of the slot given as value

/// Mode bits of "#SETMARGINS".
inline constexpr int MARGINS_CM = 0x100;            // left and right in cm
inline constexpr int MARGINS_CHARS = 0x200;         // left and right in cm plus characters
inline constexpr int MARGINS_FROM_WIDEST = 0x80000; // left counts from the widest margin reached

/// Layout flag that keeps a table on one page where it fits.
inline constexpr unsigned FLAG_KEEP_TABLES = 0x100;

/// Width of one body-font character in cm, the unit of character margins.
inline constexpr double BODY_CHAR_WIDTH_CM = 0.18;

} // namespace print
