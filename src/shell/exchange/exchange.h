#pragma once
// Exchange of the position's record with other positions and with the family's sibling programs, through files in
// the folder named by "TEMP":
//   "K7-EC3NO#export.dat" (+ ".XPR")  the own record and its annex, written and read by this program;
//   "K7-EC3GW#export.dat"             a beam-to-column joint or splice of the joint program, read;
//   "K7-EC3KA#export.dat" (+ ".XPR")  the welded connection of the beam to the plate, for the connection program.
// Each exchange works on Cur_End_Plate, converting it from sheet units at the start and back at the end, and tells
// the user in a message box how it ended. An import that fails says why and leaves the position as it was; an export
// replaces its file by writing beside it and renaming, and reports a failed write.

#include <string>

/// Outcome of an exchange.
enum EXCHANGE_RESULT : int
{
    EXCHANGE_DONE = 0,
    EXCHANGE_FAILED = 1, ///< reported; the position is unchanged
};

/// Carries out the requests that the standards page raised (import own data, export own data, import a joint,
/// export the welded connection, in this order) and clears them. After an import the sheet fragments reload the
/// fastener and steel-grade values.
void Run_Exchange_Requests();

int Export_Own_Data();
int Import_Own_Data();
int Import_Beam_Column_Joint();
int Export_to_Connection_Program();

/// TEMP + "\\" + name as a path of this system; empty when "TEMP" is unset.
std::string Get_Exchange_Temp_Path(const char* name);

/// The names of the exchange files in TEMP.
inline constexpr const char* Own_Export_Name = "K7-EC3NO#export.dat";
inline constexpr const char* Own_Export_Section_Name = "K7-EC3NO#export.XPR";
inline constexpr const char* Joint_Import_Name = "K7-EC3GW#export.dat";
inline constexpr const char* Connection_Export_Name = "K7-EC3KA#export.dat";
inline constexpr const char* Connection_Export_Section_Name = "K7-EC3KA#export.XPR";

/// Installs the services that the pages of the editor ask of the shell (the forces import of the loads tab from a
/// component, and the file name sheet of its text-file import).
/// Start-up calls it once before the first page is built.
void Install_Exchange_Services();
