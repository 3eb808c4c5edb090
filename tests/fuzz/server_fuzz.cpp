// libFuzzer target for what nauvik-server does with a stranger's bytes: a request body through
// the submission path (the JSON, the name, the replay's kept form and its id), and the replay in
// it through the proof as the server's workers run it, with a small budget. An input that does
// not begin with '{' is taken as the replay's text itself, so that the fuzzer reaches the reader
// and the proof without having to build JSON around them.
//
// A finding is a crash, a sanitizer report, or any of:
//   - a body accepted with a name the server must refuse, an id that is not one, or no replay;
//   - a refusal without a reason the client can read, or one beginning with no known name;
//   - a proof that outlasts its budget.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "server/dokaz.h"
#include "server/podanie.h"
#include "spolocne_fuzz.h"

namespace {

using fuzz::nalez;

// A game of a few thousand ticks at level 1 proves in well under a second under the sanitizers.
constexpr Trozpocet rozpocet{.tiky = 4000, .sekundyCpu = 2.0};

double cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void over(const std::string& zaznam) {
  const double zaciatok = cpu();
  const TvysledokDokazu v = dokazPodanie(zaznam, rozpocet);
  if (cpu() - zaciatok > rozpocet.sekundyCpu * 3) nalez("a proof beyond its budget", v.dovod);
  if (v.stav == TvysledokDokazu::Stav::nedokoncene) nalez("an unfinished proof", v.dovod);
  if (v.stav == TvysledokDokazu::Stav::dokazane) {
    if (!v.dovod.empty()) nalez("a proved game with a reason", v.dovod);
    return;
  }
  fuzz::overSpravu(v.dovod, "the reason of a refusal");
  static constexpr std::string_view mena[] = {
      "damaged at line ",         "other rules version ",      "not from the start",
      "uses a level command",     "did not end in game over",  "too long to prove",
      "does not reproduce at tick "};
  for (std::string_view meno : mena) {
    if (v.dovod.rfind(meno, 0) == 0) return;
  }
  nalez("a reason of no known name", v.dovod);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view vstup(reinterpret_cast<const char*>(data), size);
  if (vstup.empty() || vstup[0] != '{') {
    over(std::string(vstup));
    return 0;
  }
  Tpodanie podanie;
  std::string chyba;
  if (!citajPodanie(vstup, podanie, chyba)) {
    fuzz::overSpravu(chyba, "the reason of a 400 answer");
    return 0;
  }
  std::string chybaMena;
  if (!platneMeno(podanie.meno, chybaMena)) nalez("a name accepted that must not be", podanie.meno);
  if (!platneId(podanie.id) || podanie.id != hashZaznamu(podanie.zaznam)) {
    nalez("an id that is not the replay's hash", podanie.id);
  }
  if (podanie.zaznam.empty()) nalez("an empty replay accepted", podanie.id);
  over(podanie.zaznam);
  return 0;
}
