#include "report/text/picture_file_records.h"

#include "base/temp_files.h"
#include "exchange/quoted_strings.h"
#include "host/system/environment.h"
#include "host/system/file_copy.h"
#include "host/system/process.h"
#include "report/text/paragraph_writer.h"

#include <cstring>
#include <string>

namespace {

constexpr int OPENING_QUOTE = 0xAE;
constexpr int CLOSING_QUOTE = 0xAF;
constexpr int EMBEDDED_BYTES_PER_LINE = 64;
constexpr const char* INFO_KEYWORD = "OLI_GRAPHIC_Picture_Info";
constexpr std::size_t TEMP_NAME_SIZE = 261;

int Write_Caption(std::FILE* file, OLI_CAPTION_WRITER writer, void* data)
{
    if (writer) {
        return writer(file, data) ? 0 : -1;
    }
    return Print_OLI_Record(file, "0 0 0\n");
}

/// The file's bytes as lower-case hexadecimal digits, 64 bytes a line, between braces.
int Write_Embedded_Bytes(std::FILE* file, const char* path)
{
    std::FILE* picture = std::fopen(path, "rb");
    if (!picture) {
        return -1;
    }
    int result = Print_OLI_Record(file, "{");
    int c = 0;
    for (int count = 1; result == 0 && (c = std::fgetc(picture)) != EOF; ++count) {
        result = Print_OLI_Record(file, "%02x", unsigned(c));
        if (result == 0 && count % EMBEDDED_BYTES_PER_LINE == 0) { // a full line ends behind its last byte
            result = Print_OLI_Record(file, "\n");
        }
    }
    const bool read_failed = std::ferror(picture) != 0;
    std::fclose(picture);
    if (result == 0) {
        result = Print_OLI_Record(file, "}\n");
    }
    return read_failed ? -1 : result;
}

std::string Picture_Name(const char* path, unsigned flags)
{
    if (!(flags & OLI_PICTURE_FILE_EMBEDDED)) {
        return path;
    }
    const char* dot = std::strrchr(path, '.');
    return dot ? dot : "";
}

} // namespace

int Write_OLI_Picture_Header(std::FILE* file, const OLI_PICTURE_HEADER* header)
{
    if (!file) {
        return -1;
    }
    const OLI_PICTURE_HEADER defaults;
    const OLI_PICTURE_HEADER& h = header ? *header : defaults;
    if (Print_OLI_Record(file, "\n\n#SHOWGRAFIC\n") != 0 || Write_Caption(file, h.First_Caption, h.Writer_Data) != 0 ||
        Write_Caption(file, h.Second_Caption, h.Writer_Data) != 0) {
        return -1;
    }
    if (h.Flags != 0 && Print_OLI_Record(file, "-999 %d ", int(h.Flags)) != 0) {
        return -1;
    }
    if (Print_OLI_Record(file, "%d\n", h.Kind) != 0) {
        return -1;
    }
    if ((h.Flags & OLI_PICTURE_SECOND_WINDOW) &&
        Print_OLI_Record(file, "%.6g %.6g %.6g %.6g\n", h.Second_Window[0], h.Second_Window[1], h.Second_Window[2],
                         h.Second_Window[3]) != 0) {
        return -1;
    }
    if (Print_OLI_Record(file, "%.6g %.6g %.6g %.6g\n", h.Window_X1, h.Window_X2, h.Window_Y1, h.Window_Y2) != 0) {
        return -1;
    }
    if (h.Kind == OLI_PICTURE_KIND_WITH_VALUE && Print_OLI_Record(file, "%.6g\n", h.Value) != 0) {
        return -1;
    }
    return 0;
}

int Write_OLI_Zero_Record(std::FILE* file)
{
    return Print_OLI_Record(file, "0\n\n");
}

int Write_OLI_Picture_File(std::FILE* file, double first, double second, const char* path,
                           const OLI_PICTURE_FILE_OPTIONS* options)
{
    if (!file || !path) {
        return -1;
    }
    const OLI_PICTURE_FILE_OPTIONS defaults;
    const OLI_PICTURE_FILE_OPTIONS& o = options ? *options : defaults;
    int result = Print_OLI_Record(file, "75 %d %.6g %.6g", int(o.Flags), first, second);
    if (result == 0 && (o.Flags & OLI_PICTURE_FILE_RESOLUTION_BITS)) {
        result = Print_OLI_Record(file, " %d", o.Resolution);
    }
    if (result == 0 && (o.Flags & OLI_PICTURE_FILE_SCALES)) {
        result = Print_OLI_Record(file, " %.6g %.6g", o.Scale_1, o.Scale_2);
    }
    if (result == 0 && (o.Flags & OLI_PICTURE_FILE_SIZE_BITS)) {
        result = Print_OLI_Record(file, " %.6g %.6g", o.Size_1, o.Size_2);
    }
    if (result == 0) {
        result = Print_OLI_Record(file, " ");
    }
    if (result == 0 &&
        Write_Delimited_String(file, Picture_Name(path, o.Flags).c_str(), OPENING_QUOTE, CLOSING_QUOTE) != 0) {
        result = -1;
    }
    if (result == 0) {
        result = Print_OLI_Record(file, "\n");
    }
    if (result == 0 && (o.Flags & OLI_PICTURE_FILE_EMBEDDED)) {
        result = Write_Embedded_Bytes(file, path);
    }
    return result;
}

int Write_OLI_Picture_Info(std::FILE* file, const OLI_PICTURE_INFO* info)
{
    if (!file) {
        return 0;
    }
    const OLI_PICTURE_INFO defaults;
    const OLI_PICTURE_INFO& i = info ? *info : defaults;
    if (Print_OLI_Record(file, "%s\n", INFO_KEYWORD) != 0 ||
        Write_Delimited_String(file, i.Name, OPENING_QUOTE, CLOSING_QUOTE) != 0 || Print_OLI_Record(file, "\n") != 0 ||
        Print_OLI_Record(file, "%d %d\n", i.Value_1, i.Value_2) != 0 ||
        Print_OLI_Record(file, "%d\n", i.Value_3) != 0 ||
        Print_OLI_Record(file, "%.4f %.4f\n", i.Real_1, i.Real_2) != 0) {
        return 0;
    }
    return 1;
}

int Read_OLI_Picture_Info(std::FILE* file, OLI_PICTURE_INFO* info)
{
    if (!info) {
        return 0;
    }
    *info = OLI_PICTURE_INFO{};
    if (!file) {
        return 0;
    }
    char word[32];
    if (std::fscanf(file, " %31s", word) != 1 || std::strcmp(word, INFO_KEYWORD) != 0) {
        return 0;
    }
    char name[OLI_PICTURE_NAME_SIZE];
    if (Read_Delimited_String(file, name, sizeof name, OPENING_QUOTE, CLOSING_QUOTE) < 1) {
        return 0;
    }
    std::memcpy(info->Name, name, sizeof name);
    if (std::fscanf(file, " %d%d", &info->Value_1, &info->Value_2) != 2 ||
        std::fscanf(file, " %d", &info->Value_3) != 1 ||
        std::fscanf(file, " %lf%lf", &info->Real_1, &info->Real_2) != 2) {
        return 0;
    }
    return 1;
}

int Query_OLI_Picture_Info(const char* picture_path, OLI_PICTURE_INFO* info)
{
    if (info) {
        *info = OLI_PICTURE_INFO{};
    }
    if (!picture_path || !info) {
        return 0;
    }
    char answer_path[TEMP_NAME_SIZE];
    if (!Make_Temp_File_Name(answer_path)) {
        return 0;
    }
    int result = 0;
    const char* exec = NVOGetEnv("EXEC");
    if (exec) {
        const std::string tool = std::string(exec) + "\\bildkenn.exe";
        const char* arguments[] = {tool.c_str(), picture_path, answer_path, nullptr};
        NVOSpawnv(SPAWN_WAIT, tool.c_str(), arguments);
        if (std::FILE* answer = std::fopen(answer_path, "r")) {
            result = Read_OLI_Picture_Info(answer, info);
            std::fclose(answer);
        }
    }
    NVORemoveFile(answer_path);
    return result;
}
