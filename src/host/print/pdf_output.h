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
    Cannot_Read,  // nothing written: the list could not be read to its end, or changed while it was set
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
///
/// A list is set twice, page by page: once to count its pages for the footer "Seite N von M", and again to draw
/// each page as soon as it is set, so that no more than the block being set and one page are held however long
/// the list is (the PDF writer keeps only its small records of each page).
PDF_RESULT Write_List_PDF(std::string_view list_bytes, const std::string& pdf_path);

/// As Write_List_PDF for the list in the file at `list_path`, read piece by piece (twice) rather than held whole.
/// Cannot_Read when it cannot be opened or read.
PDF_RESULT Write_List_File_PDF(const std::string& list_path, const std::string& pdf_path);

/// Draws a plot file (its bytes) on one page of the PDF file at `pdf_path`.
PDF_RESULT Write_Plot_PDF(std::string_view plot_bytes, const std::string& pdf_path);

/// A list or a plot file, told by its first line.
PDF_RESULT Write_PDF(std::string_view bytes, const std::string& pdf_path);

/// A list or a plot file in the file at `path`, told by its first line; a list is read piece by piece, a plot file
/// whole. Cannot_Read when the file cannot be read.
PDF_RESULT Write_File_PDF(const std::string& path, const std::string& pdf_path);

/// A whole PDF written and synced beside the PDF that it is to replace, not yet in its place. Its file stays locked
/// while it is held, so that no other writer of that PDF takes it for a leftover.
struct FINISHED_PDF
{
    std::string Written_Path;
    std::string Target_Path; ///< where a symbolic link of the PDF's name ends
    int Fd = -1;             ///< holds the lock; -1 when nothing is held
};

/// Asked before each block of the list is set (in both passes) and before each page is drawn; true stops the
/// typesetting.
using STOP_QUESTION = std::function<bool()>;

/// As Write_List_PDF, but the PDF is left beside pdf_path in `finished` for a caller that puts it in place together
/// with another file (the list it was typeset from). Ok or Ok_With_Gaps with `finished` held; otherwise nothing is
/// left beside the PDF: Stopped when `stop` answered true, Cannot_Write, Not_A_List.
PDF_RESULT Finish_List_PDF(std::string_view list_bytes, const std::string& pdf_path, FINISHED_PDF& finished,
                           const STOP_QUESTION& stop);

/// As Finish_List_PDF for the list in the file at `list_path`, read piece by piece; Cannot_Read as well.
PDF_RESULT Finish_List_File_PDF(const std::string& list_path, const std::string& pdf_path, FINISHED_PDF& finished,
                                const STOP_QUESTION& stop);

/// Renames a finished PDF over its target and lets it go: the errno of a failure (the file is then removed), else 0.
int Place_Finished_PDF(FINISHED_PDF& finished);

/// Removes a finished PDF and lets it go; nothing when none is held.
void Drop_Finished_PDF(FINISHED_PDF& finished);

} // namespace print
