#pragma once
// Headings of the output list: numbering 1., 1.2., 1.2.3. down to level 6, the heading paragraphs and the bookmark
// tree of the viewer (level-1 headings open bookmark groups, deeper headings are entries).
//
// Level 0 is a bold chapter line without number. Deeper levels than 6 count as level 6. The numbering lives for the
// run and Open_OLI_File resets it. Results: 0 for a null file or a negative level, otherwise 1.

#include <cstdio>

/// The heading level that the report writers keep and pass to Write_OLI_Heading; this writer does not read it.
extern int OLI_Heading_Level;

inline constexpr int OLI_HEADING_LEVELS = 6;
/// Bookmark kinds of OLI_setBookmark.
inline constexpr int OLI_BOOKMARK_ENTRY = 0;
inline constexpr int OLI_BOOKMARK_EMPTY = 15;
inline constexpr int OLI_BOOKMARK_OPEN_GROUP = 16;
inline constexpr int OLI_BOOKMARK_CLOSE_GROUP = 17;
/// Switch bits of Reset_OLI_Heading_Numbering.
inline constexpr int OLI_HEADINGS_COMPACT = 0x1;    // number followed by a blank, no hanging indent
inline constexpr int OLI_HEADINGS_UNNUMBERED = 0x2; // no numbers

void Reset_OLI_Heading_Numbering(int start_level, int indent_mode, int switches);
void Set_OLI_Bookmark_Entry_Depth(int depth);
void Set_OLI_Bookmark_Group_Depth(int depth);

int Write_OLI_Heading(std::FILE* file, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
/// As Write_OLI_Heading with the given bookmark kind and without closing bookmark groups.
int Write_OLI_Heading_Styled(std::FILE* file, int level, int bookmark_kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
/// As Write_OLI_Heading_Styled without bookmark.
int Write_OLI_Heading_Unmarked(std::FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
/// Counts and bookmarks a heading without writing it.
int Advance_OLI_Heading(std::FILE* file, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

/// The paragraph and the picture form of a numbered heading.
int Write_OLI_Numbered_Heading(std::FILE* file, int level, const char* text, bool bookmark_allowed, int bookmark_kind);
int Write_OLI_Numbered_Heading_Picture(std::FILE* file, int level, const char* text, bool bookmark_allowed,
                                       int bookmark_kind);
/// One close record (kind 17) per level up to the last group level.
void Close_OLI_Bookmark_Groups(std::FILE* file);

/// Counters of levels 1 to 6 (the level is clamped to that range).
int Get_OLI_Heading_Counter(int level);
void Set_OLI_Heading_Counter(int level, int value);
void Increment_OLI_Heading_Counter(int level);
/// One indent mode per level up to the deepest level used; mode 1 gives 0.28 cm, any other 0.48 cm.
void Set_OLI_Heading_Indent_Modes(const int* modes);
/// The number of the last numbered heading ("???" before the first), null while numbers are suppressed.
const char* Get_OLI_Last_Heading_Number();

/// The unnumbered switch.
void Suppress_OLI_Heading_Numbers();
void Allow_OLI_Heading_Numbers();
