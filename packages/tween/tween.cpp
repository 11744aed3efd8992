/*
 * Plays tweens and sequences. One player service holds the shared states and, each frame, adds the
 * time passed to every tween outside a sequence and seeks it there. Seek() starts the tween when
 * its delay is over, works out the lap, and shows a share of it; a sequence hands its own time
 * down to its entries. Handles hold weak pointers, so they go dead once the player, and any
 * sequence, has dropped the state.
 */
#include "packages/tween/tween.h"

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/frame.h"

namespace qv {

struct TweenState {
  struct Entry {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  // The target and the duration stay the first two fields, because states are built from them by
  // position.
  Lifeline target;
  float duration = 0;  // of one lap
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::vector<Entry> entries;  // of a sequence
  float delay = 0;
  int laps = 1;
  Ease ease = kDefaultEase;
  bool realTime = false;
  bool inSequence = false;
  Event<> onStart;
  Event<> onComplete;

  double elapsed = 0;
  int lap = 0;
  bool started = false;
  bool finished = false;  // a looping sequence may yet rewind it
  bool stopped = false;

  bool Alive() const { return !stopped && target.Alive(); }

  bool Active() const { return !finished && Alive(); }

  // An endless tween counts as one lap, so in a sequence it is given room for a single one.
  float Length() const { return delay + duration * float(std::max(laps, 1)); }

  // Moves on to `time` seconds after it was made. Any callback may stop it or complete it meanwhile.
  void Seek(double time) {
    if (!Active() || time < delay) return;
    if (!std::exchange(started, true)) onStart.Raise();
    if (!Active()) return;
    // The made function is kept through Rewind(), so the starting value read on the first lap
    // serves the later laps of a sequence too.
    if (!apply && begin) apply = begin();

    // Infinite time means "go to the end", even for an endless tween. A duration of 0 also ends
    // here, before it would be divided by.
    if (std::isinf(time) || duration <= 0 || (laps != Tween::kForever && time >= Length())) return Finish();
    const double lapsRun = (time - delay) / duration;
    // With a delay of 1 and laps of 2 s, time 6 gives 2.5: lap 2, share 0.5. BeginLap() runs once,
    // however many laps one step crosses.
    if (std::exchange(lap, int(lapsRun)) != int(lapsRun)) BeginLap();
    Show(float(lapsRun - lap));
  }

  void Show(float share) {
    if (apply) apply(Eased(ease, share));
    // Callbacks may add entries or stop this tween, hence the index and the check on each round.
    for (size_t i = 0; i < entries.size() && Alive(); ++i) {
      // Halfway through 4 s, an entry that starts at 1 is sought to 2 - 1 = 1 s; one that starts
      // later gets a negative time and waits. The ease does not reach the entries.
      entries[i].tween->Seek(share < 1 ? share * duration - entries[i].start : INFINITY);
    }
  }

  // Finishes the entries, so that those cut short by the lap's end still land and raise their
  // callbacks, then readies them to play again.
  void BeginLap() {
    if (entries.empty()) return;
    Show(1);
    Rewind();
  }

  void Rewind() {
    for (const Entry& entry : entries) {
      // Leaves `stopped` alone: an entry stopped by hand stays out of later laps.
      entry.tween->started = entry.tween->finished = false;
      entry.tween->lap = 0;
      entry.tween->Rewind();
    }
  }

  void Finish() {
    // Set before the last callbacks run, so a Complete() from inside one returns at once instead
    // of finishing twice.
    finished = true;
    Show(1);
    if (Alive()) onComplete.Raise();
  }

  void Stop() {
    stopped = true;
    for (const Entry& entry : entries) entry.tween->Stop();
  }
};

namespace {

class TweenPlayer : public Trackable {
 public:
  TweenPlayer() {
    Frame().tweens.Subscribe(*this, [this] { Advance(); });
  }

  std::shared_ptr<TweenState> Add(const Trackable& target, float seconds) {
    return tweens.emplace_back(std::make_shared<TweenState>(TweenState{target.Life(), std::max(seconds, 0.f)}));
  }

  void StopAll(const Trackable& target) {
    for (const auto& tween : tweens) {
      if (tween->target == target.Life()) tween->Stop();
    }
  }

 private:
  // What a callback starts waits for the next frame.
  void Advance() {
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (!tweens[i]->inSequence) Advance(*tweens[i]);
    }
    // Stop() passes down to the entries, so a sequence's entries leave the list together with it,
    // not when they finish.
    std::erase_if(tweens, [](const auto& tween) { return tween->stopped; });
  }

  static void Advance(TweenState& tween) {
    try {
      tween.elapsed += tween.realTime ? Clock::RealDelta() : Clock::Delta();
      tween.Seek(tween.elapsed);
      if (tween.Active()) return;
    } catch (const std::exception& failure) {
      Log::Error("[Tween] {}", failure.what());
    }
    // Reached when the tween has finished, lost its target or thrown; a failure ends only this
    // tween and its entries.
    tween.Stop();
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

Tween& Tween::With(Ease ease) {
  if (const auto tween = state.lock()) tween->ease = ease;
  return *this;
}

Tween& Tween::After(float delaySeconds) {
  if (const auto tween = state.lock()) tween->delay = delaySeconds;
  return *this;
}

Tween& Tween::InRealTime(bool realTime) {
  if (const auto tween = state.lock()) tween->realTime = realTime;
  return *this;
}

Tween& Tween::Looped(int laps) {
  if (const auto tween = state.lock()) tween->laps = laps;
  return *this;
}

Tween& Tween::OnStart(const Trackable& owner, std::function<void()> callback) {
  if (const auto tween = state.lock(); tween && callback) tween->onStart.Subscribe(owner, std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(const Trackable& owner, std::function<void()> callback) {
  if (const auto tween = state.lock(); tween && callback) tween->onComplete.Subscribe(owner, std::move(callback));
  return *this;
}

bool Tween::IsActive() const {
  const auto tween = state.lock();
  return tween && tween->Active();
}

void Tween::Stop() {
  if (const auto tween = state.lock()) tween->Stop();
}

void Tween::Complete() {
  if (const auto tween = state.lock()) tween->Seek(INFINITY);
}

Sequence::Sequence(const Trackable& target) : Tween(Service<TweenPlayer>().Add(target, 0)) {}

Sequence& Sequence::Then(const Tween& tween) {
  const auto sequence = state.lock();
  return At(sequence ? sequence->duration : 0, tween);
}

Sequence& Sequence::Alongside(const Tween& tween) {
  const auto sequence = state.lock();
  return At(sequence && !sequence->entries.empty() ? sequence->entries.back().start : 0, tween);
}

Sequence& Sequence::At(float seconds, const Tween& tween) {
  const auto sequence = state.lock();
  const auto added = tween.state.lock();
  if (sequence && added) {
    // From here on the player no longer advances it, and only the sequence's time moves it.
    added->inSequence = true;
    sequence->entries.push_back({seconds, added});
    // The length is read once, here. Added at 1 with a delay of 0.5 and a lap of 2 s, it stretches
    // the sequence to at least 3.5 s.
    sequence->duration = std::max(sequence->duration, seconds + added->Length());
  }
  return *this;
}

Sequence& Sequence::At(float seconds, std::function<void()> callback) {
  const auto sequence = state.lock();
  if (!sequence) return *this;
  // A state of zero duration finishes on its first seek, so the callback runs once a lap. It is
  // never given to the player; the sequence's entry keeps it alive.
  const auto moment = std::make_shared<TweenState>(TweenState{sequence->target});
  moment->apply = [callback = std::move(callback)](float) { callback(); };
  return At(seconds, Tween(moment));
}

Sequence& Sequence::Pause(float seconds) {
  // Moves the point where the next Then() starts; a pause at the end puts off completion.
  if (const auto sequence = state.lock()) sequence->duration += seconds;
  return *this;
}

Tween Tweens::Progress(const Trackable& target, float seconds, std::function<void(float)> apply) {
  const auto tween = Service<TweenPlayer>().Add(target, seconds);
  tween->apply = std::move(apply);
  return Tween(tween);
}

Tween Tweens::Prepared(const Trackable& target, float seconds, std::function<std::function<void(float)>()> begin) {
  const auto tween = Service<TweenPlayer>().Add(target, seconds);
  tween->begin = std::move(begin);
  return Tween(tween);
}

void Tweens::StopAll(const Trackable& target) {
  if (auto* player = ServiceIfRunning<TweenPlayer>()) player->StopAll(target);
}

}  // namespace qv
