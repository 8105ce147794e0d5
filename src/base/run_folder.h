#pragma once
// The run's private working folder.
//
// Working files that a calculation writes and reads back (the plate FE model, mesh and result files) must not be
// shared with any other run: two runs of one position, or of two positions with the same key and number in one
// folder, would otherwise read each other's results. Each process therefore works in a folder of its own, made in
// "TEMP" (else in the system's temporary folder) the first time it is asked for and removed with everything in it
// when the process ends normally or Remove_Run_Folder is called.
//
// While the process lives it holds a lock on its folder; Remove_Stale_Run_Folders removes the folders whose process
// ended without removing them (killed, power cut), and leaves those of running processes alone. Main thread only.

#include <string>

/// The run's folder with a closing slash, made on the first call; empty when no folder can be made.
const std::string& Get_Run_Folder();

/// Removes the run's folder and the files in it; the next Get_Run_Folder makes a new one.
void Remove_Run_Folder();

/// Removes the working folders of earlier runs that ended without removing them; the number removed.
int Remove_Stale_Run_Folders();
