#pragma once

#include <optional>
#include <string>
#include <vector>

// The page's localStorage as the module reaches it. A storage the browser refuses to open holds
// nothing and takes nothing.
namespace ulozisko {

// Every key that begins with predpona, whole.
std::vector<std::string> kluce(const std::string& predpona);
std::optional<std::string> citaj(const std::string& kluc);
// Returns what went wrong (the browser's words), or an empty string; *plne tells a storage
// with no room left from any other fault.
std::string zapis(const std::string& kluc, const std::string& text, bool* plne = nullptr);
void zmaz(const std::string& kluc);
// Moves an entry to bokom (numbered .2, .3 ... when that is taken), its text as the browser holds
// it; in a full storage by removing it first. Gives the key it is kept under, or nothing when it
// stays where it was.
std::optional<std::string> presun(const std::string& kluc, const std::string& bokom);
// Now, as the browser writes it in ISO 8601 (UTC).
std::string terazIso();
// A damaged entry kept under a key of its own ("<kluc>.poskodene.<ISO date>"), so that no earlier
// one is overwritten, and taken from its key once the copy is there; returns the copy's key.
std::string odlozPoskodene(const std::string& kluc, const std::string& text);
// A line on the console (a warning).
void varuj(const std::string& text);

}  // namespace ulozisko
