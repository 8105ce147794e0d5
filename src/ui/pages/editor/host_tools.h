#pragma once
// The desktop's tools that run as programs of their own: the component selection, the plan viewer and the picture
// viewer, the archive tool that unpacks a component's export, a modal picture sheet, and three small code-page
// conversions. Programs are started from argument vectors only, never through a command interpreter.

#include <string>

/// The answer of the component selection tool.
struct COMPONENT_CHOICE
{
    int Value_1 = 0;
    int Value_2 = 0;
    int Archived = 0;   ///< 1: the component lies in the archive Archive_Path
    char Name[40] = {}; ///< shown as "NVO-Export-Bauteil: %s"
    char Second_Text[40] = {};
    char Last_Action[40] = {}; ///< shown as " (letzte Aktion: %s)"
    char Path[260] = {};       ///< the component's files without extension; its export is Path + ".EX2"
    char Fifth_Text[40] = {};
    char Sixth_Text[40] = {};
    char Archive_Path[256] = {};
};

/// Starts the component selection tool ("BautWahl" in EXEC) in the mode, waits for it and reads its answer
/// "BautWahl.tmp" in TEMP, which is then removed. Null when the tool is open already (the user is told), EXEC or
/// TEMP is unset, or there is no answer. The record is static: the next call overwrites it.
const COMPONENT_CHOICE* Run_Component_Selection(int mode);

/// Reads an answer of the component selection tool into the record (a text whose opening byte is missing keeps the
/// record's previous contents); false when the two numbers at its start cannot be read.
bool Read_Component_Choice(const char* path, COMPONENT_CHOICE* choice);

/// Starts the plan viewer ("Blattbox" in EXEC) on the component key (and an extra argument when not null) and waits
/// until it has closed. 1 when it ran; 0 when it is open already (the user is told) or EXEC is unset.
int Run_Plan_Editing(const char* component_key, const char* extra_argument);

/// Starts the picture viewer ("LICHTBOX" in EXEC) on the picture, or brings a running one to the front.
void Run_Picture_Viewer(const char* picture_file);

/// A modal sheet in the middle of the screen with the picture of width by height pixels and one button.
void Show_Picture_Sheet(const char* title, const char* picture, int width, int height);

/// Results of Extract_from_Archive.
enum ARCHIVE_RESULT : int
{
    ARCHIVE_EXTRACTED = 0,
    ARCHIVE_NOT_READABLE = 1,
    ARCHIVE_DESTINATION_NOT_WRITABLE = 2,
    ARCHIVE_NO_EXEC = 3,
    ARCHIVE_NO_TEMP = 4,
    ARCHIVE_TOOL_FAILED = 5,
};

/// Unpacks one member of an archive into the destination folder with the archive tool "7za"; its output goes to
/// "7zprot.txt" in TEMP.
int Extract_from_Archive(const char* archive, const char* member, const char* destination);

/// The Windows code page's umlauts and ß to code page 850 and back, and code page 850 umlauts to HTML entities.
/// Each answers a buffer of its own of 512 bytes that its next call overwrites; the first two copy at most 511
/// characters, the third stops once its output is longer than 503 characters.
const char* Convert_Ansi_to_Oem(const char* text);
const char* Convert_Oem_to_Ansi(const char* text);
const char* Convert_Oem_to_Html(const char* text);
