#pragma once
// The newer picture-block header, the record that places an external picture file in a picture (optionally with the
// file's bytes embedded in the list), and the size information of a picture file that a host tool answers.
// Quoted names stand between the bytes 0xAE and 0xAF.

#include <cstdio>

using OLI_CAPTION_WRITER = int (*)(std::FILE* file, void* data);

/// Header flag: a second window follows the kind.
inline constexpr unsigned OLI_PICTURE_SECOND_WINDOW = 0x10000;
/// Kind whose header carries a value.
inline constexpr int OLI_PICTURE_KIND_WITH_VALUE = 3;

struct OLI_PICTURE_HEADER
{
    unsigned Flags = 0;
    OLI_CAPTION_WRITER First_Caption = nullptr;
    OLI_CAPTION_WRITER Second_Caption = nullptr;
    int Kind = 1;
    double Window_X1 = 0.0, Window_X2 = 10.0, Window_Y1 = 0.0, Window_Y2 = 5.0;
    double Value = 50.0;
    double Second_Window[4] = {0.0, 0.0, 0.0, 0.0};
    void* Writer_Data = nullptr;
};

/// Flags of the picture-file record.
inline constexpr unsigned OLI_PICTURE_FILE_SCALES = 0x1;
inline constexpr unsigned OLI_PICTURE_FILE_SIZE_BITS = 0x2 | 0x4 | 0x8;
inline constexpr unsigned OLI_PICTURE_FILE_RESOLUTION_BITS = 0x10 | 0x20;
inline constexpr unsigned OLI_PICTURE_FILE_EMBEDDED = 0x1000;

struct OLI_PICTURE_FILE_OPTIONS
{
    unsigned Flags = 0;
    int Resolution = 300;
    double Scale_1 = 1.0, Scale_2 = 1.0;
    double Size_1 = 10.0, Size_2 = 10.0;
};

inline constexpr int OLI_PICTURE_NAME_SIZE = 20;

struct OLI_PICTURE_INFO
{
    char Name[OLI_PICTURE_NAME_SIZE] = "???";
    int Value_1 = 0;
    int Value_2 = 0;
    int Value_3 = 300;
    double Real_1 = 0.0;
    double Real_2 = 0.0;
};

/// 0 or -1 (a null file or a caption writer that failed).
int Write_OLI_Picture_Header(std::FILE* file, const OLI_PICTURE_HEADER* header);
/// The line "0" and an empty line.
int Write_OLI_Zero_Record(std::FILE* file);
/// Record 75; 0 or -1 (a null file or path, a failed write, an embedded file that cannot be read).
int Write_OLI_Picture_File(std::FILE* file, double first, double second, const char* path,
                           const OLI_PICTURE_FILE_OPTIONS* options);
/// 1 or 0.
int Write_OLI_Picture_Info(std::FILE* file, const OLI_PICTURE_INFO* info);
/// 1 when everything was read, else 0 (info keeps what was read).
int Read_OLI_Picture_Info(std::FILE* file, OLI_PICTURE_INFO* info);
/// Asks the host tool bildkenn for the picture's size information; 1 when its answer was read.
int Query_OLI_Picture_Info(const char* picture_path, OLI_PICTURE_INFO* info);
