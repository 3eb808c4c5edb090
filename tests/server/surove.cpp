/*
 * Talks to the server over a bare loopback socket and cuts HTTP answers out of the byte stream by
 * hand. odpoved() reads until the buffer zvysok_ holds a whole answer, returns it and leaves the
 * surplus for the next call, so answers that arrive together come out one by one. vsetko() begins
 * with that surplus, while zatvorene() discards it, so wanted answers must be read first. Each of
 * the three sets one deadline at its start, however many reads follow.
 */
#include "tests/server/surove.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

using hodiny = std::chrono::steady_clock;

// Never negative, because poll() takes a negative timeout as waiting forever.
int zostava(hodiny::time_point koniec) {
  return static_cast<int>(std::max<int64_t>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(koniec - hodiny::now()).count()));
}

// The length of the first whole answer in text, or 0 while it is not all there.
size_t dlzkaOdpovede(const std::string& text, bool naHead) {
  const size_t hlavicka = text.find("\r\n\r\n");
  if (hlavicka == std::string::npos) return 0;
  if (naHead) return hlavicka + 4;
  size_t telo = 0;
  // Two spellings, as find() is case-sensitive. The leading line break and the check against
  // hlavicka keep a match inside the body from counting; with neither header the body is taken as
  // empty.
  for (const std::string_view meno : {"\r\nContent-Length: ", "\r\ncontent-length: "}) {
    const size_t kde = text.find(meno);
    if (kde != std::string::npos && kde < hlavicka) {
      telo = std::strtoull(text.c_str() + kde + meno.size(), nullptr, 10);
    }
  }
  const size_t cela = hlavicka + 4 + telo;
  return text.size() >= cela ? cela : 0;
}

}  // namespace

TsuroveSpojenie::TsuroveSpojenie(int port, const std::string& zAdresy) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in z{};
  z.sin_family = AF_INET;
  inet_pton(AF_INET, zAdresy.c_str(), &z.sin_addr);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The source port stays 0, so the system picks one.
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&z), sizeof z) != 0 ||
      connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    // Closed here because a destructor does not run for an object whose constructor throws.
    if (fd_ >= 0) close(fd_);
    throw std::runtime_error("cannot connect to 127.0.0.1:" + std::to_string(port) + " from " +
                             zAdresy);
  }
}

TsuroveSpojenie::~TsuroveSpojenie() {
  close(fd_);
}

// send() may take only part of the text, so it repeats from where it stopped. False means the
// connection failed midway.
bool TsuroveSpojenie::posli(const std::string& text) {
  size_t poslane = 0;
  while (poslane < text.size()) {
    const ssize_t n = send(fd_, text.data() + poslane, text.size() - poslane, MSG_NOSIGNAL);
    if (n <= 0) return false;
    poslane += static_cast<size_t>(n);
  }
  return true;
}

void TsuroveSpojenie::dopisane() {
  shutdown(fd_, SHUT_WR);
}

std::string TsuroveSpojenie::odpoved(std::chrono::milliseconds cakaj, bool naHead) {
  const auto koniec = hodiny::now() + cakaj;
  for (;;) {
    if (const size_t n = dlzkaOdpovede(zvysok_, naHead); n > 0) {
      std::string r = zvysok_.substr(0, n);
      zvysok_.erase(0, n);
      return r;
    }
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, zostava(koniec)) <= 0) break;
    char buf[65536];
    const ssize_t n = recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) break;
    zvysok_.append(buf, static_cast<size_t>(n));
  }
  // Hands over the partial answer and empties the buffer, so it cannot be mistaken for the start
  // of the next.
  return std::exchange(zvysok_, "");
}

std::string TsuroveSpojenie::vsetko(std::chrono::milliseconds cakaj) {
  const auto koniec = hodiny::now() + cakaj;
  std::string text = std::exchange(zvysok_, "");
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, zostava(koniec)) <= 0) return text;
    char buf[65536];
    const ssize_t n = recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) return text;
    text.append(buf, static_cast<size_t>(n));
  }
}

bool TsuroveSpojenie::zatvorene(std::chrono::milliseconds cakaj) {
  const auto koniec = hodiny::now() + cakaj;
  zvysok_.clear();
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, zostava(koniec)) <= 0) return false;
    char buf[65536];
    // A reset counts as closed, just like an orderly end.
    if (recv(fd_, buf, sizeof buf, 0) <= 0) return true;
  }
}

int statusOdpovede(const std::string& odpoved) {
  // "HTTP/1.1 " is 9 characters and the status 3 more, hence at least 12.
  if (odpoved.rfind("HTTP/1.", 0) != 0 || odpoved.size() < 12) return 0;
  return std::atoi(odpoved.c_str() + 9);
}
