/*
 * Runs programs for the server tests: it starts child processes, reads what they print, and gives
 * each test temporary folders, ports and a PostgreSQL cluster. Processes all go through Tproces:
 * Tserver keeps one alive and takes its port from the first line printed, while spusti waits for
 * one to end and turns a failure into an exception. TpostgresKlaster runs initdb and then pg_ctl
 * through spusti. Cleanup hangs on destructors, so an object must outlive whatever uses its
 * process or folder.
 */
#include "tests/server/pomocky.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

std::string spoj(const std::vector<std::string>& argumenty) {
  std::string text;
  for (const std::string& a : argumenty) text += (text.empty() ? "" : " ") + a;
  return text;
}

}  // namespace

Tproces::Tproces(const std::vector<std::string>& argumenty, const std::string& chybovyVystup) {
  int rura[2];
  // O_CLOEXEC keeps both pipe ends out of started programs. The dup2 below makes a copy without
  // that flag, so the child holds the write end only as its standard output.
  if (pipe2(rura, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe: " + std::string(strerror(errno)));
  posix_spawn_file_actions_t akcie;
  posix_spawn_file_actions_init(&akcie);
  posix_spawn_file_actions_adddup2(&akcie, rura[1], STDOUT_FILENO);
  if (!chybovyVystup.empty()) {
    // O_APPEND without O_TRUNC lets several processes, one after another, add to the same log.
    posix_spawn_file_actions_addopen(&akcie, STDERR_FILENO, chybovyVystup.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
  }
  std::vector<char*> argv;
  // The pointers lead into the strings of argumenty, which must stay unchanged until posix_spawnp
  // returns.
  for (const std::string& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // posix_spawnp looks the program up in PATH, and returns the error number instead of setting
  // errno, hence strerror(rc) below.
  const int rc = posix_spawnp(&pid_, argv[0], &akcie, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&akcie);
  // While the parent kept this write end open, read would never report the end of the child's
  // output.
  close(rura[1]);
  if (rc != 0) {
    // The destructor does not run when the constructor throws, so the read end is closed here.
    close(rura[0]);
    throw std::runtime_error("cannot start " + argumenty[0] + ": " + strerror(rc));
  }
  vystup_ = rura[0];
}

Tproces::~Tproces() {
  if (!skonceny_) {
    ::kill(pid_, SIGTERM);
    // Up to 100 checks 50 ms apart give the program about five seconds to end by itself before
    // SIGKILL.
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        skonceny_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!skonceny_) {
      ::kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  close(vystup_);
}

// Reads may bring more or less than a line, so the surplus waits in zvysok_: after reading "a\nb"
// the call returns "a" and keeps "b" for the next one. An empty line also comes back as "".
std::string Tproces::riadok(std::chrono::milliseconds cakaj) {
  const auto koniec = std::chrono::steady_clock::now() + cakaj;
  for (;;) {
    const size_t n = zvysok_.find('\n');
    if (n != std::string::npos) {
      std::string r = zvysok_.substr(0, n);
      zvysok_.erase(0, n + 1);
      return r;
    }
    // The time left is recomputed on each pass, so output arriving in pieces cannot stretch the
    // wait past the deadline.
    const auto zostava = std::chrono::duration_cast<std::chrono::milliseconds>(
        koniec - std::chrono::steady_clock::now());
    if (zostava.count() <= 0) return "";
    pollfd p{vystup_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(zostava.count())) <= 0) return "";
    char buf[4096];
    const ssize_t precitane = read(vystup_, buf, sizeof buf);
    if (precitane <= 0) return "";
    zvysok_.append(buf, static_cast<size_t>(precitane));
  }
}

// The pid belongs to the child only until it has been waited for, so send signals before pockaj.
void Tproces::signal(int cislo) {
  ::kill(pid_, cislo);
}

int Tproces::pockaj() {
  // A child can be reaped only once, so the status is kept for later calls. Death by SIGKILL,
  // signal 9, gives 128 + 9 = 137.
  if (!skonceny_) {
    int status = 0;
    waitpid(pid_, &status, 0);
    skonceny_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_;
}

void spusti(const std::vector<std::string>& argumenty) {
  // The pid in the name keeps test processes running at the same time from sharing a log.
  const std::string log = std::filesystem::temp_directory_path() /
                          ("nauvik-spusti-" + std::to_string(getpid()) + ".log");
  int status = 0;
  {
    Tproces p(argumenty, log);
    status = p.pockaj();
  }
  const std::string vystup = citajSubor(log);
  std::filesystem::remove(log);
  if (status != 0) {
    throw std::runtime_error(spoj(argumenty) + " failed (" + std::to_string(status) +
                             "): " + vystup);
  }
}

std::string programServera() {
  return NAUVIK_SERVER_PROGRAM;
}

Tserver::Tserver(const std::string& databaza, std::vector<std::string> volby,
                 const std::string& chybovyVystup, const std::string& program) {
  std::vector<std::string> argumenty = {program.empty() ? programServera() : program, "--listen",
                                        "127.0.0.1:0", "--database", databaza};
  argumenty.insert(argumenty.end(), volby.begin(), volby.end());
  // If the constructor throws below, proces_ is already a complete member, so its destructor still
  // stops the child.
  proces_ = std::make_unique<Tproces>(argumenty, chybovyVystup);
  // "nauvik-server: listening on http://127.0.0.1:PORT/ (...)"
  const std::string riadok = proces_->riadok();
  const size_t kde = riadok.find("127.0.0.1:");
  if (kde == std::string::npos) {
    throw std::runtime_error("nauvik-server did not start: '" + riadok + "'" +
                             (chybovyVystup.empty() ? "" : ": " + citajSubor(chybovyVystup)));
  }
  port_ = std::stoi(riadok.substr(kde + 10));
}

std::unique_ptr<httplib::Client> Tserver::klient() const {
  auto k = std::make_unique<httplib::Client>("127.0.0.1", port_);
  k->set_read_timeout(30, 0);
  return k;
}

TdocasnyPriecinok::TdocasnyPriecinok() {
  std::string vzor = (std::filesystem::temp_directory_path() / "nauvik-server-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable buffer.
  if (mkdtemp(vzor.data()) == nullptr)
    throw std::runtime_error("mkdtemp: " + std::string(strerror(errno)));
  cesta_ = vzor;
}

TdocasnyPriecinok::~TdocasnyPriecinok() {
  std::error_code chyba;
  std::filesystem::remove_all(cesta_, chyba);
}

int volnyPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose, and getsockname then tells which port it was. Nothing reserves
  // it once the socket is closed.
  a.sin_port = 0;
  socklen_t dlzka = sizeof a;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &dlzka) != 0) {
    close(s);
    throw std::runtime_error("no free port: " + std::string(strerror(errno)));
  }
  close(s);
  return ntohs(a.sin_port);
}

// A file that cannot be opened gives "", not an exception.
std::string citajSubor(const std::string& cesta) {
  std::ifstream subor(cesta, std::ios::binary);
  std::stringstream text;
  text << subor.rdbuf();
  return text.str();
}

TpostgresKlaster::TpostgresKlaster() {
  // Debian's postgresql keeps its programs under /usr/lib/postgresql/<version>/bin.
  int najvyssia = -1;
  std::error_code chyba;
  // With the error code a missing folder gives an empty loop, and the message below explains what
  // to install. Versions are compared as numbers, since as text "9" would come after "15".
  for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", chyba)) {
    const std::string verzia = e.path().filename().string();
    if (std::filesystem::exists(e.path() / "bin" / "initdb") && std::isdigit(verzia[0]) &&
        std::stoi(verzia) > najvyssia) {
      najvyssia = std::stoi(verzia);
      bin_ = (e.path() / "bin").string();
    }
  }
  if (bin_.empty()) {
    throw std::runtime_error(
        "PostgreSQL's initdb is not under /usr/lib/postgresql: install the postgresql package "
        "(scripts/install-deps)");
  }
  std::string vzor = "/tmp/nauvik-pg-XXXXXX";
  if (mkdtemp(vzor.data()) == nullptr)
    throw std::runtime_error("mkdtemp: " + std::string(strerror(errno)));
  priecinok_ = vzor;
  // mkdtemp leaves the folder open to its owner alone, so it must be handed to the user the
  // cluster will run as.
  if (geteuid() == 0) {
    const passwd* pg = getpwnam("postgres");
    if (pg == nullptr) throw std::runtime_error("no user 'postgres' to run the cluster as");
    if (chown(priecinok_.c_str(), pg->pw_uid, pg->pw_gid) != 0) {
      throw std::runtime_error("chown " + priecinok_ + ": " + strerror(errno));
    }
  }
  port_ = volnyPort();
  spusti(akoPostgres({bin_ + "/initdb", "-D", priecinok_ + "/data", "-U", "postgres", "-A", "trust",
                      "-E", "UTF8", "--no-sync", "--no-instructions"}));
  // -w makes pg_ctl return only once the server accepts connections, or fail after 60 seconds. -k
  // puts the Unix socket into the cluster's own folder.
  spusti(akoPostgres({bin_ + "/pg_ctl", "-D", priecinok_ + "/data", "-l", priecinok_ + "/log", "-w",
                      "-t", "60", "-o",
                      "-p " + std::to_string(port_) + " -k " + priecinok_ +
                          " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200",
                      "start"}));
  bezi_ = true;
}

void TpostgresKlaster::zastav() {
  if (!bezi_) return;
  // Cleared before the command runs, so the destructor does not try again if the stop fails.
  bezi_ = false;
  spusti(akoPostgres(
      {bin_ + "/pg_ctl", "-D", priecinok_ + "/data", "-m", "immediate", "-w", "stop"}));
}

TpostgresKlaster::~TpostgresKlaster() {
  // An exception leaving a destructor would end the whole test program.
  try {
    zastav();
  } catch (const std::exception&) {
  }
  std::error_code chyba;
  std::filesystem::remove_all(priecinok_, chyba);
}

std::string TpostgresKlaster::adresa() const {
  return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/postgres";
}

std::vector<std::string> TpostgresKlaster::akoPostgres(std::vector<std::string> prikaz) const {
  // runuser is needed only as root; its "--" keeps the command's own options from being read as
  // runuser's.
  if (geteuid() != 0) return prikaz;
  prikaz.insert(prikaz.begin(), {"runuser", "-u", "postgres", "--"});
  return prikaz;
}
