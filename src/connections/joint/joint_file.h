#pragma once
// The joint record as text: the export file of the sibling beam-to-column program. Two versions: the record version
// (header and options at the end) and the geometry version (everything between). Records of every older version
// load; what an old record lacks is supplied as the family's programs did.

#include "connections/joint/joint_record.h"

#include <cstdio>

inline constexpr int Joint_Record_Version = 20;
inline constexpr int Joint_Geometry_Version = 54;

/// Results of Read_Joint_Record.
enum JOINT_READ_RESULT : int
{
    JOINT_READ_OK = 0,
    JOINT_READ_ERROR = 1,        ///< damaged or cut record, refused version, wrong kind of joint for the program
    JOINT_READ_EMPTY_RECORD = 2, ///< record version below 0: the joint is a fresh Init_Joint (an importer's success)
};

/// Writes the whole record; 0, or 1 for a missing file or joint or the first failed write.
int Write_Joint_Record(std::FILE* file, const JOINT* joint);
/// Reads a record into an existing joint. A count, index or kind outside what the record can hold is a read error;
/// after a read error the joint keeps what was read and the defaults, and no data check runs on it.
int Read_Joint_Record(std::FILE* file, JOINT* joint);
/// The beam sub-record of one side, by geometry version; 0 or 1.
int Read_Joint_Beam(std::FILE* file, JOINT_SIDE* side, int geometry_version);
/// The beam sub-record of one side; 0, or 1 on the first failed write.
int Write_Joint_Beam(std::FILE* file, const JOINT_SIDE* side);
