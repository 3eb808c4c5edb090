#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TkoniecPoziadavky;

// The access log's line for one request, as JSON for journald and log tools:
//   {"time":"2026-12-17T17:52:53.123Z","client":"198.51.100.7","method":"POST",
//    "path":"/api/v1/scores","route":"/api/v1/scores","status":202,"bytes":57,"ms":3.1}
// with "peer" when a trusted proxy named the client, "verdict" when the answer told a proof's
// verdict, and "error" when the request was refused or ended without an answer. teraz: ms since
// 1970.
std::string riadokPristupu(const TkoniecPoziadavky& koniec, const std::vector<std::string>& proxy,
                           int64_t teraz);
