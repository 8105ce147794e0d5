#pragma once
// Helpers of the exchanges: the messages of a failed exchange and the export files written beside and renamed.

#include <cstdio>
#include <string>

namespace exchange_detail {

void Tell(const char* text);
/// "Die Daten können nicht exportiert werden!" (or importiert), after an optional first line.
void Tell_Export_Failed(const char* first_line);
void Tell_Import_Failed(const char* first_line);

/// An export file being written: opened beside its target, renamed over it by Finish.
struct EXPORT_FILE
{
    std::string Target;
    std::string Beside;
    std::FILE* Stream = nullptr;
};
/// Opens the stream beside the target; false when that is not possible (nothing is left behind).
bool Open_Export_File(const std::string& target, EXPORT_FILE& file);
/// Flushes, syncs, closes and renames when written is true and the stream shows no error; otherwise removes the
/// written file. True when the target now holds the new content.
bool Finish_Export_File(EXPORT_FILE& file, bool written);

/// The position's cross-section exchange file ("_NN.XPR" beside the key) as a path of this system.
std::string Position_Section_File();
/// Copies the position's section file to the export's section file in TEMP when it exists, and removes a section
/// file of an earlier export when it does not, so that an import never takes a stale section. False when the copy
/// failed.
bool Export_Section_File(const std::string& target);

/// The path of an export named `name` in TEMP, after the position's section file went beside it under
/// `section_name`; the empty text, with the failure told, when there is no such path or the copy failed.
std::string Prepare_Export(const char* name, const char* section_name);

/// Writes an export through write(stream), true when written, beside the target and renames it over the target.
/// False, with the failure told, when the file cannot be opened or written; the target is then as it was.
template <typename WRITE>
bool Write_Export_File(const std::string& target, WRITE write)
{
    EXPORT_FILE file;
    if (!Open_Export_File(target, file)) {
        Tell_Export_Failed("Fehler bei der Dateiöffnung");
        return false;
    }
    if (!Finish_Export_File(file, write(file.Stream))) {
        Tell_Export_Failed("Fehler beim Schreiben der Exportdatei");
        return false;
    }
    return true;
}

} // namespace exchange_detail
