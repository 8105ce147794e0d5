#pragma once
// One run at a time on a position, and what killed runs left behind.
//
// A run that calculates or edits a position holds the position's lock (base/position_lock.h) until it ends. A
// calculation that finds the position being calculated waits for that run to end; one that finds it open in the
// editor is refused with a message, and so is an editor that finds it open in another editor, and every run whose
// lock file's name is taken by a symbolic link or another kind of file. Once the lock is
// held, the files that killed runs of this position left half written beside its files, and the working folders
// of killed runs, are removed.

/// What a refused run ends with.
enum RUN_GUARD_EXIT : int
{
    Exit_Position_Busy = 3, ///< the position is open in the editor, or its lock file cannot be trusted: nothing
                            ///< was calculated or written
};

/// Takes the position for this run (the batch road or the editor, by Batch_Mode), waiting while another run
/// calculates it; then removes the leftovers of killed runs. False when the run must not go on (a message said why).
bool Take_Position_for_Run();

/// Gives the position up; also done when the process ends.
void Release_Position();

/// Removes the half-written files that killed runs left beside the position's data file, output list, plot file
/// and exchange files, and the working folders of runs that no longer live; the number removed.
int Remove_Leftovers_of_Killed_Runs();
