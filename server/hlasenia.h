#pragma once

#include <string>
#include <string_view>

// What the server says on standard error, for journald: each message one line, however many
// lines its text had (a PostgreSQL error spans several), written whole even from many threads.

// The text with every line break, and the blanks around it, made one space; no blanks at either
// end.
std::string jedenRiadok(std::string_view text);
// "nauvik-server: <text>" as one line.
void hlas(std::string_view text);
// A line written as it is (already one line), for the access log's JSON.
void hlasRiadok(std::string_view riadok);
