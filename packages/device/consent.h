#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qv {

// A service may answer from a thread of its own, and then takes calls from that thread too.
class ConsentService {
 public:
  using Done = std::function<void(const std::optional<std::string>& error)>;

  virtual ~ConsentService() = default;

  virtual void UpdateInformation(Done done) = 0;
  virtual void ShowFormIfRequired(Done done) = 0;

  // Whether the player must be offered a way to change their answer.
  virtual bool IsPrivacyOptionsRequired() const = 0;
  virtual void ShowPrivacyOptionsForm(Done done) = 0;
};

ConsentService& Consent();

}  // namespace qv
