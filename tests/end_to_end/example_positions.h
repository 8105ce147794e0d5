#pragma once
// The example positions of examples/: realistic joints built through the end-plate record's own operations and
// written by its own writer, so that the files always read as the program writes them.

#include <string>
#include <vector>

struct END_PLATE;

struct EXAMPLE_POSITION
{
    std::string Key;    ///< the component key, relative to the examples folder
    int File_Id;        ///< NN of "KEY_NN.INP"
    std::string Number; ///< position number of the header file (code page 850)
    std::string Title;  ///< position title of the header file (code page 850)
    void (*Build)(END_PLATE& record);
};

/// The examples, the first one first: an IPE 300 with an extended end plate under several combinations.
const std::vector<EXAMPLE_POSITION>& Example_Positions();

/// The example's joint as the program holds it after the pages: built, then through the geometry check.
void Build_Example(const EXAMPLE_POSITION& example, END_PLATE& record);

/// The bytes of the example's data file: the record and the national annex section as the program saves them.
std::string Write_Example_Data_File(const EXAMPLE_POSITION& example);

/// The bytes of the position header shared by the examples' key ("number:title" lines are one per file id, so each
/// example has a header file of its own, named by the key's first four characters and its file id).
std::string Write_Example_Header(const EXAMPLE_POSITION& example);

/// "KEY_NN.INP" and the header's name "KEYP_NN.TXT".
std::string Example_Data_File_Name(const EXAMPLE_POSITION& example);
std::string Example_Header_File_Name(const EXAMPLE_POSITION& example);
