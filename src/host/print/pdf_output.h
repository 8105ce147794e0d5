#pragma once
// Writes lists and plot files as vector PDF with searchable text.
//
// The PDF is written beside the target and renamed over it once complete, so
// that an old file survives a failed run.

#include "host/print/list_reader.h"
#include "host/print/plot_file.h"

#include <functional>
#include <string>
#include <string_view>

namespace print {

enum class PDF_STATUS
{
    Ok,
    Ok_With_Gaps, // written; damaged parts are marked on the pages
    Not_A_List,   // nothing written
    Cannot_Write, // nothing written
    Stopped,      // nothing written: the caller asked to stop
};

struct PDF_RESULT
{
    PDF_STATUS Status = PDF_STATUS::Ok;
    int Pages = 0;
    int Gaps = 0;
    std::string Message; // German, for the user, when not Ok
};

/// Typesets an output list (its bytes) into the PDF file at `pdf_path`.
PDF_RESULT Write_List_PDF(std::string_view list_bytes, const std::string& pdf_path);

/// Draws a plot file (its bytes) on one page of the PDF file at `pdf_path`.
PDF_RESULT Write_Plot_PDF(std::string_view plot_bytes, const std::string& pdf_path);

/// A list or a plot file, told by its first line.
PDF_RESULT Write_PDF(std::string_view bytes, const std::string& pdf_path);

/// A whole PDF written and synced beside the PDF that it is to replace, not yet in its place. Its file stays locked
/// while it is held, so that no other writer of that PDF takes it for a leftover.
struct FINISHED_PDF
{
    std::string Written_Path;
    std::string Target_Path; ///< where a symbolic link of the PDF's name ends
    int Fd = -1;             ///< holds the lock; -1 when nothing is held
};

/// Asked before each block of the list is set and before each page is drawn; true stops the typesetting.
using STOP_QUESTION = std::function<bool()>;

/// As Write_List_PDF, but the PDF is left beside pdf_path in `finished` for a caller that puts it in place together
/// with another file (the list it was typeset from). Ok or Ok_With_Gaps with `finished` held; otherwise nothing is
/// left beside the PDF: Stopped when `stop` answered true, Cannot_Write, Not_A_List.
PDF_RESULT Finish_List_PDF(std::string_view list_bytes, const std::string& pdf_path, FINISHED_PDF& finished,
                           const STOP_QUESTION& stop);

/// Renames a finished PDF over its target and lets it go: the errno of a failure (the file is then removed), else 0.
int Place_Finished_PDF(FINISHED_PDF& finished);

/// Removes a finished PDF and lets it go; nothing when none is held.
void Drop_Finished_PDF(FINISHED_PDF& finished);

} // namespace print
