#pragma once
// Lists and numbers in German words, for texts that the user reads.
//
// Every result lies in a text of this module that stays valid until the next call of the same operation (for the
// number words: of the same level).

/// The n integers as a German list: runs of consecutive values joined by " bis ", the last two items by " und ",
/// the others by ", ". 1, 3, 5 gives "1, 3 und 5"; 2, 3, 4, 6, 7, 8, 10 gives "2 bis 4, 6 bis 8 und 10"; the last
/// value never joins a run, so 1, 2, 3 gives "1 bis 2 und 3". The empty text for n below 1 or no values.
const char* Format_Int_List(int n, const int* values);

/// n in German words with a capital first letter: "Null" for 0, "Eintausendeins" for 1001, "Zweimillionen" for two
/// million, "Zahl zu gross" from 4294967286 on.
const char* Format_Number_Word(unsigned int n);

/// 0 to 9 as "keiner", "einer", "zwei", ... "neun"; any other value as its decimal digits.
const char* Format_Count_Word(int n);

/// The levels of the number words, lower case. The final flag tells whether the word ends the number (1 is "eins"
/// at the end, "ein" inside: "einhundert", "hunderteins"). Values outside a level give "-Fehler-".
const char* Unit_Word(int n, int final);
const char* Tens_Word(int n);
const char* Number_Word_below_100(int n, int final);
const char* Number_Word_below_1000(int n, int final);
const char* Number_Word_below_Million(int n);
const char* Number_Word_below_Milliard(int n);
const char* Number_Word_Full(unsigned int n);
