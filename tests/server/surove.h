#pragma once

#include <chrono>
#include <string>

// A TCP connection to 127.0.0.1 that sends bytes as they are written, for the cases no HTTP
// library would send: broken framing, bodies trickled in, connections held open and silent.
class TsuroveSpojenie {
 public:
  // zAdresy: the loopback address to connect from (127.0.0.2 is another client to the server).
  explicit TsuroveSpojenie(int port, const std::string& zAdresy = "127.0.0.1");
  ~TsuroveSpojenie();
  TsuroveSpojenie(const TsuroveSpojenie&) = delete;
  TsuroveSpojenie& operator=(const TsuroveSpojenie&) = delete;

  bool posli(const std::string& text);
  // Says nothing more will be sent (half-closes): the server may close at once after answering.
  void dopisane();
  // One whole answer (its header and the body its Content-Length says), or what came before the
  // time ran out or the connection closed.
  // An answer to HEAD has no body whatever its Content-Length says.
  std::string odpoved(std::chrono::milliseconds cakaj = std::chrono::seconds(5),
                      bool naHead = false);
  // Whether the server closed the connection within the time (reads and drops what comes).
  bool zatvorene(std::chrono::milliseconds cakaj);
  // Everything until the server closes or the time runs out.
  std::string vsetko(std::chrono::milliseconds cakaj);
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::string zvysok_;  // bytes read past the last answer
};

// The status of an answer's first line ("HTTP/1.1 400 Bad Request" -> 400), 0 for none.
int statusOdpovede(const std::string& odpoved);
