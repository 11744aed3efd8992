/*
 * Runs web requests on curl's multi interface without blocking the frame, unless the setup asks to
 * wait for replies. A WebRequest owns its Transfer, which the Pump starts and then moves on once a
 * frame until Finish stores the reply. The Pump holds no ownership: scripted transfers are kept by
 * weak pointer, and curl carries a raw one that Release withdraws. Dropping the request therefore
 * abandons the transfer. With a script set, new requests never touch curl and are answered by that
 * script instead.
 */
#include "engine/web/web_request.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/scene/frame.h"
#include "engine/store/config.h"
#include "engine/web/network.h"

namespace qv {
namespace {

using Result = WebReply::Result;

// Takes ownership of a string allocated by curl; null becomes empty text.
std::string TakeText(char* text) {
  const std::string copy = text ? text : "";
  curl_free(text);
  return copy;
}

bool IsLoopback(const std::string& url) {
  CURLU* parsed = curl_url();
  char* part = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) curl_url_get(parsed, CURLUPART_HOST, &part, 0);
  curl_url_cleanup(parsed);
  const std::string host = TakeText(part);
  in_addr address{};
  // The whole of 127.x.x.x is loopback, so only the top byte is compared. An address that did not
  // parse leaves the host empty and counts as remote.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::string EncodeForm(CURL* handle, const std::map<std::string, std::string>& form) {
  const auto escaped = [&](const std::string& text) {
    return TakeText(curl_easy_escape(handle, text.c_str(), int(text.size())));
  };
  std::string body;
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
  return body;
}

Result KindOfFailure(CURLcode code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_WRITE_ERROR:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_BAD_CONTENT_ENCODING: return Result::DataError;
    default: return Result::ConnectionError;
  }
}

}  // namespace

class WebRequest::Transfer {
 public:
  WebQuery query;
  Script script;
  std::optional<WebReply> reply;

  Transfer(WebQuery query, Script script) : query(std::move(query)), script(std::move(script)) {}

  // Curl holds the address of this object, so it must not be copied.
  Transfer(const Transfer&) = delete;

  ~Transfer() { Release(); }

  void Start(std::shared_ptr<CURLM> pool) {
    multi = std::move(pool);
    handle = curl_easy_init();
    // Lets Perform find its way back from a finished handle to this transfer.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_URL, query.url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Curl takes whole milliseconds, so 1.5 becomes 1500; zero would mean no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(query.timeout * 1000));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // Setting the fields makes it a POST. Curl has to copy them, as the encoded string is gone
    // after this statement.
    if (!query.form.empty()) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(handle, query.form).c_str());
    Secure();
    curl_multi_add_handle(multi.get(), handle);
  }

  void Finish(CURLcode code) {
    long status = 0;
    // Stays 0 when no response came. It must be read before Release frees the handle.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
      reply = WebReply{KindOfFailure(code), int(status), {}, Explain(code)};
    } else if (status / 100 != 2) {
      // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and does not. The
      // body is kept for the caller either way.
      reply = WebReply{Result::HttpError, int(status), std::move(body), fmt::format("HTTP status {}", status)};
    } else {
      reply = WebReply{Result::Success, int(status), std::move(body), {}};
    }
    Release();
  }

 private:
  static size_t Append(char* bytes, size_t, size_t count, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR. With a limit of 10
    // and 8 held, 2 more fit but 3 end the transfer.
    if (self.body.size() + count > self.query.maxReplyBytes) return 0;
    self.body.append(bytes, count);
    return count;
  }

  static std::string Explain(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return "The reply is too long";
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return "Only HTTPS may leave this machine";
    return curl_easy_strerror(code);
  }

  void Secure() {
    const bool loopback = IsLoopback(query.url);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    // An empty proxy also overrides the environment's proxy settings, so loopback is reached
    // directly.
    if (loopback) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    // A form is for the server it was addressed to, and is not sent on to another.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long(query.form.empty()));
    // Holds for loopback as well: a redirect from plain HTTP is followed only to HTTPS.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    const std::string trusted = Config::Get("web.trustedCertificates").As<std::string>();
    if (!trusted.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, trusted.c_str());
  }

  void Release() {
    if (!handle) return;
    // The handle must leave the pool before it is freed. Clearing it makes a second call, from the
    // destructor after Finish, do nothing.
    curl_multi_remove_handle(multi.get(), handle);
    curl_easy_cleanup(std::exchange(handle, nullptr));
  }

  // Shared with the Pump, so the pool outlives each handle still in it.
  std::shared_ptr<CURLM> multi;
  CURL* handle = nullptr;
  std::string body;
};

// Moves every transfer on, once a frame.
class WebRequest::Pump : public Trackable {
 public:
  Script script;

  Pump() {
    Frame().callbacks.Subscribe(*this, [this] { Poll(); });
  }

  std::shared_ptr<Transfer> Begin(WebQuery query) {
    // The script is copied in, so a later SetScript does not affect requests already under way.
    auto transfer = std::make_shared<Transfer>(std::move(query), script);
    if (script) {
      scripted.push_back(transfer);
    } else {
      if (!multi) multi.reset(curl_multi_init(), curl_multi_cleanup);
      transfer->Start(multi);
      busy = true;
    }
    return transfer;
  }

 private:
  void Poll() {
    std::erase_if(scripted, [](const std::weak_ptr<Transfer>& weak) {
      const auto transfer = weak.lock();
      // Drops abandoned requests, and those whose script has just answered; the assignment stores
      // the answer, and an empty one is asked again next frame.
      return !transfer || (transfer->reply = transfer->script(transfer->query)).has_value();
    });
    if (busy) Perform();
    // Holds the frame until no transfer is running. Each poll sleeps at most 100 ms, or until
    // there is activity.
    while (busy && Network().waitsForReplies) {
      curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
      Perform();
    }
  }

  void Perform() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    // Read now, because curl_multi_info_read reuses count for the messages left.
    busy = count > 0;
    while (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is read out before Finish removes the handle, which invalidates the message.
      static_cast<Transfer*>(transfer)->Finish(done->data.result);
    }
  }

  std::shared_ptr<CURLM> multi;
  std::vector<std::weak_ptr<Transfer>> scripted;
  bool busy = false;
};

void WebRequest::SetScript(Script script) { Service<Pump>().script = std::move(script); }

WebRequest::WebRequest(WebQuery query) : transfer(Service<Pump>().Begin(std::move(query))) {}

WebRequest::~WebRequest() = default;

bool WebRequest::IsFinished() const { return transfer->reply.has_value(); }

Wait WebRequest::Finished() const {
  // The condition holds this request by pointer, so the request must outlive the wait.
  return Until([this] { return IsFinished(); });
}

// Throws std::bad_optional_access if there is no reply yet.
const WebReply& WebRequest::Reply() const { return transfer->reply.value(); }

}  // namespace qv
