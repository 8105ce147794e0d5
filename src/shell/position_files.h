#pragma once
// The files of a position beside its key: loading and saving the data file ("_NN.INP"), the backups of the
// cross-section exchange file ("_NN.XPR") and the forces import log ("_NN.EXP") that let the user end without
// saving, and removing the working files at the end.
//
// Saving replaces the data file atomically: the record is written beside it, synced and renamed over it, so a
// failed save leaves the previous file whole, and is reported. Main thread only.

#include <string>

/// How loading the data file ended.
/// True after loading a data file of a record version below 0: it held no joint, and the default joint stands in
/// for it (the loader told the user); false again once the position is saved or another is loaded or imported.
bool Position_File_Held_No_Joint();
void Forget_No_Joint();

enum class LOAD_RESULT
{
    Loaded,       ///< the record was read from the data file
    New_Position, ///< no data file: the editor's record holds the default joint, the batch road's the reset values
    Defaults_Set, ///< interactive: the file could not be read; the user was told and the defaults were set
    Read_Error,   ///< batch: the file could not be read; one line on stderr, the caller ends the run with code 1
};

/// Fills Cur_End_Plate from the data file, or for a new position with the default joint (batch: the reset record);
/// makes the backups of the exchange file and the import log; activates the national annex stored with the data.
/// Interactively the record is then in sheet units, in batch mode in calculation units. Data_Imported becomes 0.
LOAD_RESULT Load_Position_Data();

/// Writes Cur_End_Plate and its national annex into the data file (in calculation units; the record is converted
/// and back interactively). notify 1 tells the user of the temporary save after success. 0 saved; 1 when the file
/// could not be written, which is reported (a box, or a line on stderr in batch mode) and leaves the previous data
/// file as it was.
int Save_Position_Data(int notify);

/// Puts the exchange file and the import log back as they were at the last load: a file backed up then gets its
/// backup back, a file that did not exist then is removed, and a file whose backup could not be made stays as it is.
void Restore_Exchange_Backups();

/// Removes the backups and the cross-section editor's working files (conversion file, editor input); failures are
/// ignored.
void Remove_Temp_Files();

/// "_NN" of File_Id: the shared part of the names of the position's files.
std::string Get_File_Id_Suffix();

/// Names relative to the key (the base path).
std::string Exchange_File_Name();     ///< "_NN.XPR", the section exchanged with the cross-section editor
std::string Import_Log_Name();        ///< "_NN.EXP", the log of forces imports
std::string Exchange_Backup_Name();   ///< "_NN_TMP.XPR"
std::string Import_Log_Backup_Name(); ///< "_NN_TMP.EXP"
