#pragma once
// Help topics in a window of their own.
//
// A help file is code page 850 text: a line "#TOPIC name" starts a topic, the next line is
// its title and the lines up to the next "#TOPIC" its text (an empty line between
// paragraphs). Helpview shows a topic in a sheet with a scrollable text and a close button.

#include <string>
#include <vector>

/// Names the help file: `folder` (may be empty) and the file's name in it.
void Init_Helpview(const char* folder, const char* file);
/// Shows a topic; answers 1 when it was found, else shows a short note and answers 0.
int Helpview(const char* topic);

struct HELP_TOPIC
{
    std::string Title;
    std::vector<std::string> Lines;
};
/// Reads one topic of a help file; false when the file or the topic is missing.
bool Read_Help_Topic(const std::string& path, const std::string& topic, HELP_TOPIC* result);
