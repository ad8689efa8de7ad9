#pragma once

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/temporary_folder.h"
#include "server/postgres.h"
#include "support/eventually.h"

namespace velmo::server {

// A PostgreSQL server of the test's own: a cluster made in a temporary folder, reached only by a socket
// there, and run as the postgres user when the test runs as root. It stops with this, or with the thread that
// made it, should that end first.
class PostgresCluster {
 public:
  // `durable`: it syncs its commits to disk, as a real one would.
  explicit PostgresCluster(bool durable = false);
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // Makes a new empty database, and gives its URI.
  std::string NewDatabase();
  // A URI for a database of that name, made or not.
  std::string Uri(const std::string& database) const;
  // Everything in it, as pg_dump writes it out.
  std::string Dump(const std::string& uri) const;

  // A fast shutdown, which ends every connection.
  void Stop();
  // Once it takes connections.
  void Start();

 private:
  TemporaryFolder m_folder;
  int m_server = 0;
  int m_databases = 0;
};

// The cluster that the test program shares, made when first asked for.
PostgresCluster& SharedCluster();

namespace cluster_detail {

inline constexpr int kPort = 5432;  // it only names the socket

// Of the newest PostgreSQL that is installed.
inline std::string Program(const std::string& name) {
  std::string newest;
  std::error_code error;
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
    const std::string path = version.path() / "bin" / name;
    if (std::filesystem::exists(path) && path > newest) newest = path;
  }
  if (newest.empty()) Fail("PostgreSQL is not installed: there is no {} under /usr/lib/postgresql", name);
  return newest;
}

// The user that runs the cluster: PostgreSQL refuses to run as root.
inline const passwd* Owner() { return geteuid() == 0 ? getpwnam("postgres") : nullptr; }

// Starts it as the owner, its output into `log`, to end when the thread that started it does.
inline int Spawn(std::vector<std::string> command, const std::string& log) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const passwd* owner = Owner();
  if (geteuid() == 0 && !owner) Fail("there is no postgres user to run PostgreSQL as");
  const int id = fork();
  if (id < 0) Fail("cannot start {}", command.front());
  if (id == 0) {
    if (owner && (setgid(owner->pw_gid) != 0 || setuid(owner->pw_uid) != 0)) _exit(126);
    prctl(PR_SET_PDEATHSIG, SIGINT);  // after setuid, which clears it
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv(arguments.front(), arguments.data());
    _exit(127);
  }
  return id;
}

inline int Wait(int id) {
  int status = 0;
  waitpid(id, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace cluster_detail

inline PostgresCluster::PostgresCluster(bool durable) {
  using namespace cluster_detail;
  if (const passwd* owner = Owner()) {
    if (chown(m_folder.Path().c_str(), owner->pw_uid, owner->pw_gid) != 0) Fail("cannot lend the folder");
  }
  const std::string log = m_folder / "log";
  if (Wait(Spawn({Program("initdb"), "--pgdata", m_folder / "data", "--auth", "trust", "--username", "velmo",
                  "--encoding", "UTF8", "--locale", "C", "--no-sync"},
                 log)) != 0) {
    Fail("initdb failed: {}", ReadFile(log).value_or(""));
  }
  std::string settings = fmt::format(
      "listen_addresses = ''\nunix_socket_directories = '{}'\nport = {}\nmax_connections = 200\n"
      "shared_buffers = 16MB\n",
      m_folder.Path(), kPort);
  if (!durable) settings += "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n";
  const std::string configuration = m_folder / "data/postgresql.conf";
  ReplaceFile(configuration, ReadFile(configuration).value_or("") + settings);
  Start();
}

inline PostgresCluster::~PostgresCluster() { Stop(); }

inline void PostgresCluster::Start() {
  using namespace cluster_detail;
  m_server = Spawn({Program("postgres"), "-D", m_folder / "data"}, m_folder / "log");
  const std::string uri = Uri("postgres");
  const bool ready = Eventually([&] {
    try {
      Postgres{uri};
      return true;
    } catch (const Error&) {
      return false;
    }
  });
  if (!ready) Fail("PostgreSQL did not start: {}", ReadFile(m_folder / "log").value_or(""));
}

inline void PostgresCluster::Stop() {
  using cluster_detail::Wait;
  if (m_server <= 0) return;
  kill(m_server, SIGINT);
  Wait(m_server);
  m_server = 0;
}

inline std::string PostgresCluster::Uri(const std::string& database) const {
  using cluster_detail::kPort;
  return fmt::format("postgresql:///{}?host={}&port={}&user=velmo", database, m_folder.Path(), kPort);
}

inline std::string PostgresCluster::NewDatabase() {
  const std::string name = fmt::format("velmo{}", ++m_databases);
  Postgres(Uri("postgres")).RunScript(fmt::format("CREATE DATABASE {}", name).c_str());
  return Uri(name);
}

inline std::string PostgresCluster::Dump(const std::string& uri) const {
  using cluster_detail::Program;
  const std::string command = fmt::format("{} --dbname '{}'", Program("pg_dump"), uri);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) Fail("cannot run pg_dump");
  std::string dump;
  char bytes[4096];
  for (std::size_t size; (size = fread(bytes, 1, sizeof bytes, pipe)) > 0;) dump.append(bytes, size);
  if (pclose(pipe) != 0) Fail("pg_dump failed");
  return dump;
}

inline PostgresCluster& SharedCluster() {
  static PostgresCluster cluster;
  return cluster;
}

}  // namespace velmo::server
