#include "server/http_listener.h"

#include <malloc.h>

#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <deque>
#include <thread>

#include "data/messages/protocol.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "server/call.h"

namespace velmo::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Socket = tcp::socket::rebind_executor<asio::io_context::executor_type>::other;

constexpr std::size_t kLargestBody = 64 << 10;
constexpr std::size_t kReadSize = 2048;
constexpr std::size_t kFreeEach = 4 << 10;
constexpr std::size_t kShared = 32 << 20;
// Freed memory goes back to the system once this much has been held, and all but a little let go.
constexpr std::size_t kTrimAfter = 4 << 20;
constexpr std::size_t kTrimBelow = 256 << 10;
// For one whole request and its reply, counted from the one before.
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPauseAfterFailedAccept = std::chrono::milliseconds(100);

// A body that grows as it arrives, where Beast's own would make room at once for all that the header
// announces.
struct ReceivedBody {
  using value_type = std::string;

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(http::header<isRequest, Fields>&, value_type& body) : m_body(body) {}

    void init(const boost::optional<std::uint64_t>&, error_code& error) { error = {}; }

    template <class Buffers>
    std::size_t put(const Buffers& buffers, error_code& error) {
      error = {};
      std::size_t size = 0;
      for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
        m_body.append(static_cast<const char*>(buffer.data()), buffer.size());
        size += buffer.size();
      }
      return size;
    }

    void finish(error_code& error) { error = {}; }

   private:
    value_type& m_body;
  };
};

// What all the connections hold beyond what each may hold for free, in bytes.
class Holdings {
 public:
  // False, and nothing is taken, if there is not that much left.
  bool Take(std::size_t bytes) {
    const std::size_t held = m_held.fetch_add(bytes) + bytes;
    if (held > kShared) {
      m_held -= bytes;
      return false;
    }
    std::size_t most = m_most.load();
    while (held > most && !m_most.compare_exchange_weak(most, held)) {
    }
    return true;
  }

  // Gives the memory back to the system once most of a crowd has gone, as the allocator would keep it.
  void Give(std::size_t bytes) {
    if (bytes == 0) return;
    const std::size_t held = m_held -= bytes;
    if (held < kTrimBelow && m_most.load() > kTrimAfter && m_most.exchange(held) > kTrimAfter) malloc_trim(0);
  }

 private:
  std::atomic<std::size_t> m_held = 0;
  std::atomic<std::size_t> m_most = 0;
};

std::string ClientOf(const asio::ip::address& peer, std::string_view realIp) {
  asio::ip::address client = peer;
  const bool mappedLoopback = peer.is_v6() && peer.to_v6().is_v4_mapped() &&
                              asio::ip::make_address_v4(asio::ip::v4_mapped, peer.to_v6()).is_loopback();
  if ((peer.is_loopback() || mappedLoopback) && !realIp.empty()) {
    error_code error;
    const asio::ip::address named = asio::ip::make_address(std::string(realIp), error);
    if (!error) client = named;
  }
  if (!client.is_v6() || client.to_v6().is_v4_mapped()) return client.to_string();
  asio::ip::address_v6::bytes_type bytes = client.to_v6().to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::make_address_v6(bytes).to_string() + "/64";
}

// Lives on one thread, for as long as something is under way on it.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Socket socket, const HttpListener::Handler& handler, Holdings& holdings)
      : m_socket(std::move(socket)),
        m_watch(m_socket.get_executor()),
        m_handler(handler),
        m_holdings(holdings) {}

  ~Connection() { m_holdings.Give(m_charged); }

  void Start() {
    error_code ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    m_peer = m_socket.remote_endpoint(ignored).address();
    BeginRequest();
    WatchDeadline();
  }

 private:
  // Moving the deadline is free; the timer is set again only when it finds that this has happened.
  void WatchDeadline() {
    m_watch.expires_at(m_deadline);
    m_watch.async_wait([weak = weak_from_this()](error_code error) {
      const auto self = weak.lock();
      if (error || !self) return;
      if (Clock::now() < self->m_deadline) return self->WatchDeadline();
      self->m_socket.close(error);
    });
  }

  void BeginRequest() {
    m_deadline = Clock::now() + kPatience;
    m_parser.emplace();
    m_parser->body_limit(kLargestBody);
    if (m_input.size() == 0) m_input.shrink_to_fit();
    Charge();
    Parse();
  }

  void Parse() {
    while (!m_parser->is_done()) {
      if (m_input.size() == 0) return Receive();
      error_code error;
      m_input.consume(m_parser->put(m_input.data(), error));
      if (!Charge()) return Send({503, Unavailable()});
      if (error == http::error::need_more) return Receive();
      if (error) return Send({error == http::error::body_limit ? 413 : 400, BadRequest(error.message())});
    }
    Dispatch();
  }

  // Waits for bytes before it makes room for them, so that the idle hold none.
  void Receive() {
    m_socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
      if (error) return;
      const std::size_t ready = std::clamp<std::size_t>(self->m_socket.available(error), 1, kReadSize);
      if (!self->Charge(ready)) return self->Send({503, Unavailable()});
      self->m_socket.async_read_some(self->m_input.prepare(ready),
                                     [self](error_code error, std::size_t size) {
                                       if (error) return;
                                       self->m_input.commit(size);
                                       self->Parse();
                                     });
    });
  }

  // Takes what this connection holds beyond its free share, and `more`, from the holdings, or gives back what
  // it holds no longer. False if there is not enough.
  bool Charge(std::size_t more = 0) {
    const std::size_t holds = m_input.capacity() + more + (m_parser ? m_parser->get().body().capacity() : 0);
    const std::size_t charge = holds > kFreeEach ? holds - kFreeEach : 0;
    if (charge < m_charged) {
      m_holdings.Give(m_charged - charge);
    } else if (charge > m_charged && !m_holdings.Take(charge - m_charged)) {
      return false;
    }
    m_charged = charge;
    return true;
  }

  void Dispatch() {
    const auto& request = m_parser->get();
    const std::string_view target = request.target();
    const std::string client = ClientOf(m_peer, request["X-Real-IP"]);
    m_handler({client, request.method_string(), target.substr(0, target.find('?')),
               request[Protocol::kUploadNumberHeader], request.body()},
              [self = shared_from_this()](HttpResponse response) {
                asio::dispatch(self->m_socket.get_executor(),
                               [self, response = std::move(response)] { self->Send(response); });
              });
  }

  void Send(const HttpResponse& response) {
    const bool keepAlive = m_parser->is_done() && m_parser->keep_alive();
    m_output = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
        response.status, std::string_view(http::obsolete_reason(http::int_to_status(response.status))),
        response.contentType, response.body.size(), keepAlive ? "keep-alive" : "close", response.body);
    asio::async_write(m_socket, asio::buffer(m_output),
                      [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                        if (error) return;
                        std::string().swap(self->m_output);
                        if (keepAlive) return self->BeginRequest();
                        self->m_socket.shutdown(tcp::socket::shutdown_send, error);
                        self->Drain();
                      });
  }

  // Closing over unread input would reset the connection, and the client might never see the reply.
  void Drain() {
    m_parser.reset();
    m_input.clear();
    m_input.shrink_to_fit();
    Charge();
    m_socket.async_read_some(asio::buffer(m_drained),
                             [self = shared_from_this()](error_code error, std::size_t) {
                               if (!error) self->Drain();
                             });
  }

  Socket m_socket;
  asio::steady_timer m_watch;
  Clock::time_point m_deadline;
  const HttpListener::Handler& m_handler;
  Holdings& m_holdings;
  asio::ip::address m_peer;
  boost::beast::flat_buffer m_input;
  std::optional<http::request_parser<ReceivedBody>> m_parser;
  std::size_t m_charged = 0;  // bytes taken from the holdings
  std::string m_output;
  char m_drained[256];
};

tcp::endpoint Resolve(asio::io_context& context, const std::string& address) {
  const std::size_t colon = address.rfind(':');
  if (colon == address.npos) Fail("it is not HOST:PORT");
  std::string host = address.substr(0, colon);
  std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
  return *tcp::resolver(context).resolve(host, address.substr(colon + 1), tcp::resolver::passive).begin();
}

void RunLoop(asio::io_context& loop) {
  const auto keepRunning = asio::make_work_guard(loop);
  while (!loop.stopped()) {
    try {
      loop.run();
    } catch (const std::exception& error) {
      Log::Error("a connection failed: {}", error.what());
    }
  }
}

}  // namespace

// Deals the connections out to its threads, each of which has an event loop of its own.
class HttpListener::Acceptor {
 public:
  Acceptor(const std::string& address, int threads)
      : m_loops(threads), m_acceptor(m_loops.front(), Resolve(m_loops.front(), address)) {}

  ~Acceptor() { Stop(); }

  std::string Url() const {
    const tcp::endpoint endpoint = m_acceptor.local_endpoint();
    const std::string host = endpoint.address().to_string();
    return fmt::format("http://{}:{}", endpoint.address().is_v6() ? "[" + host + "]" : host, endpoint.port());
  }

  void Start(Handler handler) {
    m_handler = std::move(handler);
    Accept();
    for (asio::io_context& loop : m_loops) m_threads.emplace_back(RunLoop, std::ref(loop));
  }

  void Stop() {
    for (asio::io_context& loop : m_loops) loop.stop();
    m_threads.clear();
  }

 private:
  // A socket goes to its loop as a bare descriptor, so that no loop ever holds anything of another's.
  void Accept() {
    m_acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (error) return AcceptLater();
      Accept();
      asio::io_context& loop = m_loops[m_accepted++ % m_loops.size()];
      Socket own(loop.get_executor(), m_protocol, socket.release());
      asio::post(loop, [connection = std::make_shared<Connection>(std::move(own), m_handler, m_holdings)] {
        connection->Start();
      });
    });
  }

  // Out of file descriptors, most likely, until some connection meets its deadline.
  void AcceptLater() {
    m_pause.expires_after(kPauseAfterFailedAccept);
    m_pause.async_wait([this](error_code) { Accept(); });
  }

  Handler m_handler;
  Holdings m_holdings;
  std::deque<asio::io_context> m_loops;
  tcp::acceptor m_acceptor;
  const tcp m_protocol = m_acceptor.local_endpoint().protocol();
  asio::steady_timer m_pause{m_loops.front()};
  std::size_t m_accepted = 0;
  std::vector<std::jthread> m_threads;
};

HttpListener::HttpListener(const std::string& address, int threads) {
  try {
    m_acceptor = std::make_unique<Acceptor>(address, threads);
  } catch (const std::exception& error) {
    Fail("cannot listen on {}: {}", address, error.what());
  }
}

HttpListener::~HttpListener() = default;

std::string HttpListener::Url() const { return m_acceptor->Url(); }
void HttpListener::Start(Handler handler) { m_acceptor->Start(std::move(handler)); }
void HttpListener::Stop() { m_acceptor->Stop(); }

}  // namespace velmo::server
