#pragma once
// Sibling programs installed beside this one in the program folder ("EXEC").

/// 1 when the sibling cross-section editor's program "P.exe" exists in the folder "K7-PRYM" of the program folder;
/// 0 when it does not or "EXEC" is unset. The file system is asked once a run; later calls repeat the first answer.
int Test_Cross_Section_Editor_Installed();
/// 1 when the internal-force selection tool "LastWahl.exe" exists in the program folder and may be run; 0 when it
/// does not or "EXEC" is unset. Asked anew at every call; no side effect.
int Has_Forces_Selection_Tool();
