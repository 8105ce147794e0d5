/*
 * Claims the position before a run works on it and clears away what killed runs left half written.
 * Take_Position_for_Run tries the lock in a loop: a lock file of the wrong kind or a holder that
 * is editing ends it with a message, a holder that is calculating makes it poll, and any other
 * status leads on to the removal. The data file's path names the lock, and the messages show that
 * path or the lock file's.
 */
#include "shell/run_guard.h"

#include "base/base_path.h"
#include "base/position_lock.h"
#include "base/run_folder.h"
#include "base/signals.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "host/system/file_copy.h"
#include "host/system/host_path.h"
#include "host/system/process.h"
#include "report/text/list_file.h"
#include "report/text/position_header.h"
#include "report/text/text_records.h"
#include "shell/position_files.h"
#include "shell/program_state.h"
#include "shell/report_road.h"

#include <cstdio>
#include <string>

namespace {

/// How often a waiting calculation looks whether the other run has ended, ms.
constexpr int Lock_Poll_Interval_ms = 100;

// When Make_Base_Path gives null, base path and name are simply joined, so the lock and the
// messages still get a path.
std::string Data_File_Path()
{
    const char* path = Make_Base_Path(Data_File_Name.c_str());
    return path != nullptr ? path : Get_Base_Path() + Data_File_Name;
}

// Holder 4711 gives " (Prozess 4711)"; a number of 0 or below gives an empty string, so the
// sentence around it still reads correctly.
std::string Holder_Text(const POSITION_LOCK_RESULT& lock)
{
    return lock.Holder_Process > 0 ? " (Prozess " + std::to_string(lock.Holder_Process) + ")" : std::string();
}

void Tell_Refused(const POSITION_LOCK_RESULT& lock)
{
    Init_Message();
    Set_Message_Title("Position belegt");
    Fill_Message(("Die Position wird gerade im Editor bearbeitet" + Holder_Text(lock) + ":").c_str());
    Fill_Message(Convert_UTF8_to_CP850(Data_File_Path().c_str()).c_str());
    Fill_Message(Batch_Mode ? "Sie wird nicht berechnet; bitte erst den Editor beenden."
                            : "Bitte erst die andere Bearbeitung beenden.");
    Draw_Message();
}

void Tell_Lock_Not_Trusted()
{
    Init_Message();
    Set_Message_Title("Position nicht gesichert");
    Fill_Message("Die Sperrdatei der Position ist keine gewöhnliche Datei (ein symbolischer Verweis, ein Ordner");
    Fill_Message("oder Ähnliches), so dass gleichzeitige Läufe der Position nicht ausgeschlossen werden können:");
    Fill_Message(Convert_UTF8_to_CP850(Position_Lock_Path(Data_File_Path()).c_str()).c_str());
    Fill_Message(Batch_Mode ? "Die Position wird nicht berechnet; bitte die Sperrdatei entfernen."
                            : "Bitte die Sperrdatei entfernen und die Position erneut öffnen.");
    Draw_Message();
}

/// The waiting is told once, on stderr: a box would wait for an answer, and the other run ends by itself.
void Tell_Waiting(const POSITION_LOCK_RESULT& lock)
{
    // The path is first brought to code page 850 like the rest of the sentence, because the whole
    // line is then converted to UTF-8 in one go.
    std::fprintf(stderr, "%s\n",
                 Convert_CP850_to_UTF8(("Die Position wird gerade berechnet" + Holder_Text(lock) +
                                        "; dieser Lauf wartet, bis die Berechnung endet: " +
                                        Convert_UTF8_to_CP850(Data_File_Path().c_str()))
                                           .c_str())
                     .c_str());
}

// Returns the number removed, and 0 when no path can be made for the name.
int Remove_Leftovers_Beside(const std::string& name)
{
    const char* path = Make_Base_Path(name.c_str());
    return path != nullptr ? Remove_Stale_Beside_Files(Resolve_Host_Path(path).c_str()) : 0;
}

} // namespace

bool Take_Position_for_Run()
{
    const POSITION_USE use = Batch_Mode ? POSITION_USE::Calculation : POSITION_USE::Editing;
    // Lives outside the loop: a wait of 5 s takes about 50 tries but prints one line.
    bool told = false;
    for (;;) {
        // Tried afresh on each pass, since the holder can change: if an editor takes the position
        // while this run sleeps, the wait turns into a refusal.
        const POSITION_LOCK_RESULT lock = Try_Lock_Position(Data_File_Path(), use);
        if (lock.Status == POSITION_LOCK_STATUS::Not_A_File) {
            Tell_Lock_Not_Trusted();
            return false;
        }
        if (lock.Status != POSITION_LOCK_STATUS::Busy) {
            // A folder where no lock file can be made is one where no run can write either: nothing to guard.
            break;
        }
        if (lock.Holder_Use == POSITION_USE::Editing) {
            Tell_Refused(lock);
            return false;
        }
        // From here on the holder is calculating, and an editor waits for it just as a batch run
        // does.
        if (!told) {
            Tell_Waiting(lock);
            told = true;
        }
        // An interrupt while waiting is answered as at any other time; its end leaves before anything was done.
        Show_Signal_Sheet();
        NVOSleep(Lock_Poll_Interval_ms);
    }
    // Comes after the loop, so nothing is removed while another run is reported as holding the
    // position.
    Remove_Leftovers_of_Killed_Runs();
    return true;
}

void Release_Position()
{
    Unlock_Position();
}

int Remove_Leftovers_of_Killed_Runs()
{
    int removed = Remove_Stale_Run_Folders();
    for (const std::string& name : {Data_File_Name, Output_List_File_Name, Report_PDF_Name(), Exchange_File_Name(),
                                    Import_Log_Name(), Exchange_Backup_Name(), Import_Log_Backup_Name()}) {
        removed += Remove_Leftovers_Beside(name);
    }
    // Unlike the names above, the plot file's name is resolved without the base path; an empty one
    // is skipped, as it names no file.
    if (!Plot_File_Name.empty()) {
        removed += Remove_Stale_Beside_Files(Resolve_Host_Path(Plot_File_Name).c_str());
    }
    return removed;
}
