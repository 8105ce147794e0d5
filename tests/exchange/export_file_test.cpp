// A whole export file as a component writes it: header block, objects, parameter
// records, end of block; read back whole and cut off at every byte.

#include "exchange/export_objects.h"
#include "exchange/export_params.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace exchange_test;

namespace {

std::string Export_File()
{
    STREAM stream = Empty_Stream();
    Write_Export_Tag(stream.get(), EXPORT_TAG_HEADER);
    Write_Export_Header(stream.get(), nullptr);
    Write_Export_Tag(stream.get(), EXPORT_TAG_OBJECTS);
    for (int cut = 1; cut <= 2; ++cut) {
        NVO_EXPORT_OBJECT* object = Create_Export_Object(NVOExportObject_Cut, cut, 0, "Schnitt", 1, nullptr);
        Set_Export_Object_Comment(object, "Stütze links\nx = 0,00 m");
        CUT_INFO info;
        info.Ints[0] = cut;
        info.Reals[0] = 0.5 * cut;
        info.Text = "Lk 1";
        Set_Export_Cut_Info(object, &info);
        Write_Export_Object(stream.get(), object);
        Free_Export_Object(object);
    }
    Write_Export_End_Block(stream.get(), 3);
    Write_Export_Tag(stream.get(), EXPORT_TAG_PARAMETER);
    NVO_EXPORT_PARAM* record = Create_Export_Param();
    record->Key = {1, 0, 2, 0, 0, 0, VALUES_MEMBER_KMOD};
    Resize_Export_Param_List(record, 1, 13, 1);
    record->Values.Reals[6] = -125.5; // N in kN
    record->Values.Reals[Kmod_Position] = 0.9;
    Write_Export_Param(stream.get(), record);
    Free_Export_Param(record);
    return Contents_of(stream.get());
}

/// Reads what a reader of the file reads; the count of what was found.
int Read_Export_File(std::FILE* stream)
{
    int found = 0;
    if (Find_Export_Tag(stream, EXPORT_TAG_HEADER, 1) == 1) {
        NVO_EXPORT_OBJECT* header = Read_Export_Header(stream);
        found += header != nullptr;
        Free_Export_Object(header);
    }
    if (Find_Export_Tag(stream, EXPORT_TAG_OBJECTS, 0) == 1) {
        while (NVO_EXPORT_OBJECT* object = Read_Export_Object(stream)) {
            const bool end = object->Header.Type == End_Of_NVOExportBlock;
            CUT_INFO info;
            found += Get_Export_Cut_Info(object, &info);
            Free_Export_Object(object);
            if (end) {
                break;
            }
        }
    }
    NVO_EXPORT_PARAM record;
    const EXPORT_PARAM_KEY any = {-1, -1, -1, -1, -1, -1, -1};
    while (Read_Next_Export_Param(stream, &any, &record) == 1) {
        found += Get_Export_Param_kmod(&record) == 0.9;
        Free_Export_Param_List(&record);
    }
    Free_Export_Param_List(&record);
    return found;
}

} // namespace

TEST(Export_File, WholeFileReadsBack)
{
    const std::string file = Export_File();
    STREAM stream = Stream_of(file);
    EXPECT_EQ(Read_Export_File(stream.get()), 4); // header, two cuts, one record
}

TEST(Export_File, EveryCutOffFileReadsWithoutHarm)
{
    const std::string file = Export_File();
    for (std::size_t length = 0; length < file.size(); ++length) {
        STREAM stream = Stream_of(file.substr(0, length));
        EXPECT_LE(Read_Export_File(stream.get()), 4);
    }
}

TEST(Export_File, DamagedBytesReadWithoutHarm)
{
    const std::string file = Export_File();
    // Each position in turn gets a byte that upsets the reader: a digit (larger counts
    // and lengths), a quote byte, a line end, a minus sign.
    const char damage[] = {'9', '\xAE', '\xAF', '\n', '-', '\0'};
    for (std::size_t position = 0; position < file.size(); ++position) {
        std::string damaged = file;
        damaged[position] = damage[position % sizeof damage];
        STREAM stream = Stream_of(damaged);
        EXPECT_LE(Read_Export_File(stream.get()), 4);
    }
}

TEST(Export_File, CrlfLinesReadLikeLf)
{
    std::string crlf;
    for (const char c : Export_File()) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    STREAM stream = Stream_of(crlf);
    EXPECT_EQ(Read_Export_File(stream.get()), 4);
}
