#pragma once
// The open position as the calculation and the pages see it: what names the files that belong to this position and
// no other.
//
// Every file of a position is its key (the path prefix of base_path.h) followed by "_NN" and an extension, NN being
// the position's file number. The key is the process's, stored once at start; the number is handed down in this
// record by the shell, which reads it from the command line, to everything that names a file of the position: the
// plate FE analysis its working files, the loads page its forces import log. Two positions of one key calculated at
// the same time are told apart by the number alone, so it must never fall back to another position's.
//
// The default record is the position numbered 0 ("_00"), the number of a position whose file id is not a number.

struct POSITION_CONTEXT
{
    int File_Number = 0; ///< NN of the position's files ("_NN.INP"): argument 3 of the command line
};
