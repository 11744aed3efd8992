#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"

namespace qv {

struct WebQuery {
  std::string url;                          // HTTPS, or HTTP to loopback
  std::map<std::string, std::string> form;  // with any fields it is a POST, without them a GET
  float timeout = 15;                       // seconds on the real clock
  size_t maxReplyBytes = 1 << 20;
};

struct WebReply {
  enum class Result {
    Success,
    ConnectionError,  // no server, no trusted server, or no answer in time
    HttpError,        // a status that is not 2xx
    DataError,        // an address that is not allowed, or a reply that is malformed or too long
  };

  Result result = Result::Success;
  int status = 200;
  std::string body;
  std::string error;  // for the log: it never holds the form

  bool Ok() const { return result == Result::Success; }
};

// A request under way. Destroying it abandons it.
//
//   const WebQuery query{.url = ServiceUrl("version.server", "/quorvane/version.json")};
//   const WebRequest request(query);
//   co_await request.Finished();
//   if (request.Reply().Ok()) ...
class WebRequest {
 public:
  using Script = std::function<std::optional<WebReply>(const WebQuery&)>;

  // Takes the place of the network for later requests. It is asked once a frame for each until it answers.
  static void SetScript(Script script);

  explicit WebRequest(WebQuery query);
  ~WebRequest();

  // Never in the frame that made the request, unless that frame has yet to deliver its callbacks.
  bool IsFinished() const;
  Wait Finished() const;

  const WebReply& Reply() const;  // once it is finished

 private:
  class Transfer;
  class Pump;

  std::shared_ptr<Transfer> transfer;
};

}  // namespace qv
