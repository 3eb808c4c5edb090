#include "session/meno_hraca.h"

std::string upravMeno(const std::string& meno) {
  std::string m;
  for (char c : meno) m += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
  // Characters, not bytes: a UTF-8 character starts with any byte but a continuation byte.
  size_t znakov = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    if ((static_cast<unsigned char>(m[i]) & 0xC0) == 0x80) continue;
    if (++znakov > najdlhsieMeno) {
      m.resize(i);
      break;
    }
  }
  return m;
}
