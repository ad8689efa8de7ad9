#pragma once

#include <memory>

#include "server/server_options.h"

namespace velmo::server {

// The login server, the logic server and the chat-group file on one port, served by threads of its own from
// its making to its end. It fails to be made if the table, the database or the address cannot be had.
class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();

  // Where it listens: http://HOST:PORT.
  std::string Url() const;

 private:
  class Parts;
  std::unique_ptr<Parts> m_parts;
};

}  // namespace velmo::server
