#include "server/web_server.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/wall_clock.h"
#include "server/time_zones.h"

namespace qv {
namespace {

constexpr size_t kMaxBodyBytes = 4096;
constexpr unsigned kMaxConnections = 512;
constexpr unsigned kMaxConnectionsPerAddress = 16;  // a game asks one thing at a time
constexpr unsigned kIdleSeconds = 10;
constexpr auto kDeadlineCheck = std::chrono::milliseconds(250);

struct Answer {
  unsigned status;
  std::string body = "{}";
};

// Of a body such as "key=A&timeZone=B".
std::string FormField(std::string_view form, std::string_view name) {
  while (!form.empty()) {
    const std::string_view field = form.substr(0, form.find('&'));
    form.remove_prefix(std::min(form.size(), field.size() + 1));
    if (!field.starts_with(name) || !field.substr(name.size()).starts_with('=')) continue;
    std::string value(field.substr(name.size() + 1));
    std::ranges::replace(value, '+', ' ');
    value.resize(MHD_http_unescape(value.data()));
    return value;
  }
  return {};
}

// Takes as long whichever character differs.
bool IsSameSecret(std::string_view given, std::string_view secret) {
  size_t difference = given.size() ^ secret.size();
  for (size_t i = 0; i < secret.size(); ++i) difference |= uint8_t(secret[i] ^ (i < given.size() ? given[i] : 0));
  return difference == 0 && !secret.empty();
}

Answer TellTime(const WebServer::Options& options, std::string_view form) {
  if (!IsSameSecret(FormField(form, "key"), options.timeKey)) return {MHD_HTTP_FORBIDDEN};
  const auto utc = WallClock::UtcNow();
  const auto local = utc + ZoneOffset(FormField(form, "timeZone"), utc);
  const auto midnight = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss time(local - midnight);
  return {MHD_HTTP_OK, fmt::format(R"({{"year":{},"month":{},"day":{},"hour":{},"minute":{},"second":{}}})",
                                   int(date.year()), unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                                   time.minutes().count(), time.seconds().count())};
}

Answer TellVersion(const WebServer::Options& options) {
  auto file = ReadFile(options.versionFile);
  return file ? Answer{MHD_HTTP_OK, std::move(*file)} : Answer{MHD_HTTP_NOT_FOUND};
}

Answer Route(const WebServer::Options& options, std::string_view method, std::string_view path, std::string_view body) {
  const Answer wrongMethod{MHD_HTTP_METHOD_NOT_ALLOWED};
  if (path == "/global/time/") return method == "POST" ? TellTime(options, body) : wrongMethod;
  if (path == "/quorvane/version.json") return method == "GET" ? TellVersion(options) : wrongMethod;
  return {MHD_HTTP_NOT_FOUND};
}

MHD_Result Reply(MHD_Connection* connection, Answer answer) {
  MHD_Response* response =
      MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
  MHD_add_response_header(response, "Content-Type", "application/json");
  MHD_add_response_header(response, "Cache-Control", "no-store");
  const MHD_Result result = MHD_queue_response(connection, answer.status, response);
  MHD_destroy_response(response);
  return result;
}

// Called for the headers, for each piece of the body, and once more at its end. Too long a body closes the connection.
MHD_Result OnRequest(void* options, MHD_Connection* connection, const char* path, const char* method, const char*,
                     const char* piece, size_t* pieceBytes, void** context) {
  auto* body = static_cast<std::string*>(*context);
  if (!body) {
    *context = new std::string();
    return MHD_YES;
  }
  if (*pieceBytes == 0)
    return Reply(connection, Route(*static_cast<WebServer::Options*>(options), method, path, *body));
  if (body->size() + *pieceBytes > kMaxBodyBytes) return MHD_NO;
  body->append(piece, std::exchange(*pieceBytes, 0));
  return MHD_YES;
}

}  // namespace

// A connection that sends a little now and then is never idle, so each request is also given a deadline. One that
// misses it is shut down, which its own thread then notices.
struct WebServer::Deadlines {
  using Clock = std::chrono::steady_clock;

  explicit Deadlines(std::chrono::seconds allowed) : allowed(allowed) {}

  ~Deadlines() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    woken.notify_all();
    watch.join();
  }

  static void OnConnection(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode change) {
    auto& deadlines = *static_cast<Deadlines*>(self);
    const std::lock_guard lock(deadlines.mutex);
    if (change == MHD_CONNECTION_NOTIFY_STARTED) {
      deadlines.due[connection] = Clock::now() + deadlines.allowed;
    } else {
      deadlines.due.erase(connection);
    }
  }

  // The next request on that connection has a deadline of its own.
  static void OnRequestOver(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(std::exchange(*context, nullptr));
    auto& deadlines = *static_cast<Deadlines*>(self);
    const std::lock_guard lock(deadlines.mutex);
    if (const auto found = deadlines.due.find(connection); found != deadlines.due.end()) {
      found->second = Clock::now() + deadlines.allowed;
    }
  }

  // MHD tells of a connection's end before it closes the socket, so a socket in the list is still that connection's.
  void Watch() {
    std::unique_lock lock(mutex);
    while (!woken.wait_for(lock, kDeadlineCheck, [&] { return stopping; })) {
      for (auto& [connection, at] : due) {
        if (at > Clock::now()) continue;
        shutdown(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd, SHUT_RDWR);
        at = Clock::time_point::max();
      }
    }
  }

  const std::chrono::seconds allowed;
  std::mutex mutex;
  std::condition_variable woken;
  bool stopping = false;
  std::map<MHD_Connection*, Clock::time_point> due;
  std::thread watch{[this] { Watch(); }};
};

std::unique_ptr<WebServer> WebServer::Start(Options options) {
  std::unique_ptr<WebServer> server(new WebServer(std::move(options)));
  return server->daemon ? std::move(server) : nullptr;
}

WebServer::WebServer(Options given)
    : options(std::move(given)), deadlines(std::make_unique<Deadlines>(options.requestDeadline)) {
  sockaddr_in address{AF_INET, htons(uint16_t(options.address.port)), {options.address.host}};
  std::vector<MHD_OptionItem> settings = {
      {MHD_OPTION_SOCK_ADDR, 0, &address},
      {MHD_OPTION_CONNECTION_LIMIT, kMaxConnections},
      {MHD_OPTION_PER_IP_CONNECTION_LIMIT, kMaxConnectionsPerAddress},
      {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds},
      {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Deadlines::OnRequestOver), deadlines.get()},
      {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Deadlines::OnConnection), deadlines.get()},
  };
  // With epoll, a client that hangs up in mid-request can go unnoticed and keep its place until it times out.
  unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC;
  if (!options.certificate.empty()) {
    flags |= MHD_USE_TLS;
    settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, options.certificate.data()});
    settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, options.privateKey.data()});
  }
  settings.push_back({MHD_OPTION_END});
  daemon = MHD_start_daemon(flags, uint16_t(options.address.port), nullptr, nullptr, &OnRequest, &options,
                            MHD_OPTION_ARRAY, settings.data(), MHD_OPTION_END);
}

WebServer::~WebServer() {
  if (daemon) MHD_stop_daemon(daemon);  // before the deadlines, which it tells of each connection's end
}

int WebServer::Port() const { return MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

}  // namespace qv
