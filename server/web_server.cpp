#include "server/web_server.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <utility>

#include "engine/core/files.h"
#include "engine/core/wall_clock.h"
#include "server/time_zones.h"

namespace qv {
namespace {

constexpr size_t kMaxBodyBytes = 4096;
constexpr unsigned kMaxConnections = 512;
constexpr unsigned kMaxConnectionsPerAddress = 64;
constexpr unsigned kIdleSeconds = 10;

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

void OnRequestOver(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
  delete static_cast<std::string*>(std::exchange(*context, nullptr));
}

}  // namespace

std::unique_ptr<WebServer> WebServer::Start(Options options) {
  std::unique_ptr<WebServer> server(new WebServer(std::move(options)));
  return server->daemon ? std::move(server) : nullptr;
}

WebServer::WebServer(Options given) : options(std::move(given)) {
  sockaddr_in address{AF_INET, htons(uint16_t(options.address.port)), {options.address.host}};
  std::vector<MHD_OptionItem> settings = {
      {MHD_OPTION_SOCK_ADDR, 0, &address},
      {MHD_OPTION_CONNECTION_LIMIT, kMaxConnections},
      {MHD_OPTION_PER_IP_CONNECTION_LIMIT, kMaxConnectionsPerAddress},
      {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds},
      {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&OnRequestOver)},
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
  if (daemon) MHD_stop_daemon(daemon);
}

int WebServer::Port() const { return MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

}  // namespace qv
