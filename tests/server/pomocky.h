#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

// A program started for a test: its standard output read through a pipe, its standard error
// written to a file (or left to the test's). Stopped with SIGTERM, then SIGKILL, when it goes.
class Tproces {
 public:
  explicit Tproces(const std::vector<std::string>& argumenty, const std::string& chybovyVystup = "");
  ~Tproces();
  Tproces(const Tproces&) = delete;
  Tproces& operator=(const Tproces&) = delete;

  // One line of its standard output, or "" when none comes in time or the program ended.
  std::string riadok(std::chrono::milliseconds cakaj = std::chrono::seconds(30));
  void signal(int cislo);
  // Waits for the end; the exit status, or 128 + the signal that ended it.
  int pockaj();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int vystup_ = -1;
  std::string zvysok_;
  bool skonceny_ = false;
  int status_ = 0;
};

// Runs a program to its end; throws with its output if it fails.
void spusti(const std::vector<std::string>& argumenty);

// A nauvik-server on a free port of 127.0.0.1.
class Tserver {
 public:
  // program: another build of the server (a measurement's "before"); the one under test if "".
  Tserver(const std::string& databaza, std::vector<std::string> volby = {},
          const std::string& chybovyVystup = "", const std::string& program = "");
  int port() const { return port_; }
  std::unique_ptr<httplib::Client> klient() const;
  Tproces& proces() { return *proces_; }

 private:
  std::unique_ptr<Tproces> proces_;
  int port_ = 0;
};

// The program under test, from the build.
std::string programServera();

// A folder of its own for one test, removed with everything in it when the object goes.
class TdocasnyPriecinok {
 public:
  TdocasnyPriecinok();
  ~TdocasnyPriecinok();
  const std::string& cesta() const { return cesta_; }

 private:
  std::string cesta_;
};

// A throwaway PostgreSQL cluster of Debian's postgresql package: initdb and pg_ctl in a
// temporary folder on a free port of 127.0.0.1, run as the postgres user when the test runs as
// root (initdb refuses root). Stopped and removed when the object goes.
class TpostgresKlaster {
 public:
  TpostgresKlaster();
  ~TpostgresKlaster();
  std::string adresa() const;  // postgresql://postgres@127.0.0.1:PORT/postgres
  // Stops the cluster at once, as a crash would (pg_ctl stop -m immediate).
  void zastav();

 private:
  std::vector<std::string> akoPostgres(std::vector<std::string> prikaz) const;
  std::string priecinok_;
  std::string bin_;
  int port_ = 0;
  bool bezi_ = false;
};

// A port of 127.0.0.1 free at the moment of asking.
int volnyPort();
// The text of a file.
std::string citajSubor(const std::string& cesta);
