#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace qv {

// Calls its subscribers in the order they came. A subscription ends with its owner. During a raise anyone may subscribe
// (and is called from the next raise on), leave, raise it again, or destroy the event.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(Event&&) noexcept = default;

  Event(const Event& other) : list(other.list ? std::make_shared<List>(List{other.list->subscribers}) : nullptr) {}

  Event& operator=(Event other) noexcept {
    list = std::move(other.list);
    return *this;
  }

  void Subscribe(const Trackable& owner, Handler handler) {
    if (!list) list = std::make_shared<List>();
    list->Tidy();
    list->subscribers.push_back({owner.Life(), std::make_shared<Handler>(std::move(handler))});
  }

  // Ends all of this owner's subscriptions.
  void Unsubscribe(const Trackable& owner) {
    if (!list) return;
    for (Subscriber& subscriber : list->subscribers) {
      if (subscriber.owner == owner.Life()) subscriber.owner = {};
    }
  }

  void Raise(Args... args) const {
    if (!list) return;
    const Raising raising(list);
    for (size_t i = 0, count = raising.list->subscribers.size(); i < count; ++i) {
      const Subscriber& subscriber = raising.list->subscribers[i];
      if (subscriber.owner.Alive()) (*subscriber.handler)(args...);
    }
  }

 private:
  struct Subscriber {
    Lifeline owner;
    std::shared_ptr<Handler> handler;  // stays put while the list grows under a running handler
  };

  struct List {
    std::vector<Subscriber> subscribers;
    int raises = 0;

    void Tidy() {
      if (raises == 0) std::erase_if(subscribers, [](const Subscriber& s) { return !s.owner.Alive(); });
    }
  };

  struct Raising {
    std::shared_ptr<List> list;

    explicit Raising(std::shared_ptr<List> raised) : list(std::move(raised)) { ++list->raises; }

    ~Raising() {
      --list->raises;
      list->Tidy();
    }
  };

  std::shared_ptr<List> list;
};

}  // namespace qv
