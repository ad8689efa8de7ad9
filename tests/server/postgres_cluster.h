#pragma once

#include <string>

#include "engine/base/temporary_folder.h"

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

}  // namespace velmo::server
