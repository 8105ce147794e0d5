#pragma once
// The lock of a position: one run at a time calculates or edits it.
//
// A run that calculates or edits a position holds the lock from its start to its end. The lock is an advisory lock
// on a file beside the data file ("KEY_NN.INP.lock"), which also names the holder: its process and whether it edits
// or calculates. The lock ends with its process, also when that is killed; a lock file left behind then is taken
// over by the next run. Main thread only; one position a process.

#include <string>

/// What a run does with the position it holds.
enum class POSITION_USE
{
    Calculation, ///< the batch road: load, calculate, write the list
    Editing,     ///< the editor
};

enum class POSITION_LOCK_STATUS
{
    Locked,      ///< this process holds the position now
    Busy,        ///< another run holds it; see Holder
    Unavailable, ///< no lock file can be made beside the data file (a folder that cannot be written)
    Not_A_File,  ///< the lock file's name is taken by a symbolic link, a folder or another kind of file: no lock
                 ///< can be trusted there
};

struct POSITION_LOCK_RESULT
{
    POSITION_LOCK_STATUS Status = POSITION_LOCK_STATUS::Unavailable;
    POSITION_USE Holder_Use = POSITION_USE::Calculation; ///< when Busy: what the holder does (unknown reads as
                                                         ///< a calculation)
    long Holder_Process = 0;                             ///< when Busy: its process id, 0 when unknown
};

/// The lock file's path for the data file: beside the file a symbolic link names, in any case of its letters.
std::string Position_Lock_Path(const std::string& data_path);

/// Tries once, without waiting, to take the lock of the position whose data file is data_path, for the use.
POSITION_LOCK_RESULT Try_Lock_Position(const std::string& data_path, POSITION_USE use);

/// Gives the lock up and removes its file; nothing when this process holds none. Also done when the process ends.
void Unlock_Position();
