/*
 * The synthesizer beneath all the sounds. Shot and Loop give a clip a function that creates a
 * Track, lets the recipe add sources to its samples and treat them, then sets the loudness and
 * writes the result out. Sources add to what is there, while treatments change everything made so
 * far, so the order of calls matters. On a loop, envelopes wrap around, filters are warmed up and
 * drifts return to their start, which hides the seam. Chance comes from the track's seeded
 * generator, so an added draw changes what later ones give.
 */
#include "content/sounds/track.h"

#include <numeric>

namespace qv {
namespace {

constexpr float kTick = 1.f / kSampleRate;
constexpr float kTurn = 2 * kPi;
// After seven decay times a sound is down to 0.0009 of its level, about -61 dB.
constexpr float kDecaysHeard = 7;
constexpr size_t kSettlingSamples = kSampleRate / 4;

size_t Count(float seconds) { return size_t(seconds * kSampleRate); }

// A state-variable filter, which stays stable while it is retuned.
class TunedFilter {
 public:
  TunedFilter(Pass pass, float hertz, float resonance) : pass(pass), damping(1 / resonance) { Tune(hertz); }

  void Tune(float hertz) {
    // The tangent runs to infinity at half the sample rate, so the frequency stops at 0.45 of it.
    slope = std::tan(kPi * std::min(hertz * kTick, 0.45f));
    scale = 1 / (1 + slope * (slope + damping));
  }

  float operator()(float input) {
    const float high = (input - (damping + slope) * bandState - lowState) * scale;
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    // The tiny offset keeps a fading state out of the denormal range, where arithmetic can be very
    // slow.
    bandState = slope * high + band + kAboveDenormal;
    lowState = slope * band + low;
    // Damping scales the band output to a gain of 1 at its centre, whatever the resonance.
    return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
  }

 private:
  static constexpr float kAboveDenormal = 1e-18f;

  Pass pass;
  float damping;
  float slope = 0;
  float scale = 0;
  float bandState = 0;
  float lowState = 0;
};

float At(const Glide& glide, float seconds) {
  // After `seconds` 13.5% of the way is left: a glide from 120 to 34 Hz over 0.25 s is then at
  // 45.6 Hz.
  return glide.to + (glide.from - glide.to) * std::exp(-2 * seconds / glide.seconds);
}

}  // namespace

// Calls `next` once per sample in order, so it may carry a phase or a filter's state. The decay
// starts only after the attack. A loop wraps the tail to its beginning; a shot drops what passes
// its end.
void Track::Sound(Envelope envelope, auto&& next) {
  const size_t first = Count(envelope.at);
  const size_t length = Count(envelope.attack + kDecaysHeard * envelope.decay);
  const float fall = std::exp(-kTick / envelope.decay);
  float level = 1;
  for (size_t i = 0; i < length && (loops || first + i < samples.size()); ++i) {
    const float seconds = float(i) * kTick;
    if (seconds > envelope.attack) level *= fall;
    samples[(first + i) % samples.size()] += next(seconds) * level * SmoothStep(0, envelope.attack, seconds);
  }
}

// On a loop the treatment first hears the end, so that it begins in the state in which it will finish.
void Track::Treat(auto&& process) {
  if (loops) {
    // The results are discarded; only the state that `process` builds up is wanted.
    for (const float sample : std::span(samples).last(std::min(samples.size(), kSettlingSamples))) process(sample);
  }
  for (float& sample : samples) sample = process(sample);
}

std::shared_ptr<AudioClip> Track::Shot(float seconds, float peak, const Compose& compose, uint64_t seed) {
  return std::make_shared<AudioClip>(seconds, [=](std::span<float> out) {
    Track track(out.size(), false, seed);
    compose(track);
    // The edges are given in reverse: the gain is 1 up to 80% of the length and falls to 0 at the
    // end.
    track.Filter(Pass::High, 25).Shape([&](float t) { return SmoothStep(seconds, 0.8f * seconds, t); });
    const auto [lowest, highest] = std::ranges::minmax(track.samples);
    const float scale = peak / std::max(highest, -lowest);
    std::ranges::transform(track.samples, out.begin(), [&](float sample) { return sample * scale; });
  });
}

std::shared_ptr<AudioClip> Track::Loop(float seconds, float level, const Compose& compose, uint64_t seed) {
  return std::make_shared<AudioClip>(seconds, [=](std::span<float> out) {
    Track track(out.size(), true, seed);
    compose(track);
    track.Filter(Pass::High, 25).Level(level);
    // Rounds off peaks and keeps every sample within -1 and 1, for a given rms does not limit
    // them.
    std::ranges::transform(track.samples, out.begin(), [](float sample) { return std::tanh(sample); });
  });
}

Track& Track::Layer(float level, const Compose& compose) {
  // The layer has its own samples and seed, so its filters never touch what is already on this
  // track.
  Track layer(samples.size(), loops, random.Bits());
  compose(layer);
  std::ranges::transform(samples, layer.Level(level).samples, samples.begin(), std::plus());
  return *this;
}

Track& Track::Hiss() {
  for (float& sample : samples) sample += random.Range(-1.f, 1.f);
  return *this;
}

Track& Track::Puff(Envelope envelope, Glide band, float resonance, float gain) {
  TunedFilter filter(Pass::Band, band.from, resonance);
  float evenness = 1;  // a narrow band lets little of the noise through
  int tick = 0;
  Sound(envelope, [&](float seconds) {
    // Retuning takes a tangent, an exponential and a root, so it is done only every 16 samples.
    if (tick++ % 16 == 0) {
      const float hertz = At(band, seconds);
      filter.Tune(hertz);
      // The noise let through grows with the bandwidth, hertz / resonance. At four times the pitch
      // the gain is therefore halved.
      evenness = std::sqrt(resonance * kSampleRate / (4 * hertz));
    }
    return gain * evenness * filter(random.Range(-1.f, 1.f));
  });
  return *this;
}

Track& Track::Thump(Envelope envelope, Glide pitch, float gain) {
  float phase = 0;
  Sound(envelope, [&](float seconds) {
    // Adding up the phase step by step lets the pitch glide without a jump in the wave.
    phase += kTurn * At(pitch, seconds) * kTick;
    return gain * std::tanh(1.8f * std::sin(phase));
  });
  return *this;
}

Track& Track::Strike(Envelope envelope, float hertz, std::span<const Partial> partials, float gain) {
  for (const Partial& partial : partials) {
    const float speed = kTurn * hertz * partial.ratio;
    // Leaves out partials above 0.4 of the sample rate, close to where they would fold back as
    // false tones.
    if (speed * kTick > 0.8f * kPi) continue;
    Sound({envelope.at, envelope.attack, envelope.decay * partial.decay},
          [&](float seconds) { return gain * partial.gain * std::sin(speed * seconds); });
  }
  return *this;
}

Track& Track::Drone(float hertz, std::initializer_list<Partial> partials, float waver) {
  constexpr float kWaverHertz = 9;
  const std::vector<float> drift = Wander(kWaverHertz);
  // Makes `waver` roughly the largest fraction by which the pitch strays. Knots come nine a second
  // and differ by 2 at most, so the drift changes by up to 27 a second, against a divisor of 28.3.
  const float reach = waver / (kPi * kWaverHertz);  // seconds early or late
  for (const Partial& partial : partials) {
    // Rounds to whole turns over the track so that the ends meet: 98.98 Hz over 1.3 s is 128.7
    // turns, which become 129, or 99.23 Hz.
    const double wholeHertz = std::round(hertz * partial.ratio * Seconds()) * kSampleRate / double(samples.size());
    const float start = random.Value();
    for (size_t i = 0; i < samples.size(); ++i) {
      const double turns = start + wholeHertz * (double(i) / kSampleRate + reach * drift[i]);
      // Whole turns are dropped while still in double, so the sine stays accurate late in the
      // track.
      samples[i] += partial.gain * std::sin(kTurn * float(turns - std::floor(turns)));
    }
  }
  return *this;
}

Track& Track::Filter(Pass pass, float hertz, float resonance) {
  Treat(TunedFilter(pass, hertz, resonance));
  return *this;
}

Track& Track::Resonate(float hertz, float resonance, float gain) {
  TunedFilter filter(Pass::Band, hertz, resonance);
  // The centre of the band comes out 1 + gain times as strong.
  Treat([&](float sample) { return sample + gain * filter(sample); });
  return *this;
}

Track& Track::Reflect(float seconds, float feedback, float dampingHertz) {
  std::vector<float> line(std::max<size_t>(1, Count(seconds)));
  TunedFilter damping(Pass::Low, dampingHertz, 0.5f);
  size_t place = 0;
  Treat([&](float sample) {
    if (++place == line.size()) place = 0;
    // The slot still holds the output from one full delay ago, which is read before it is
    // overwritten. Feedback has to stay between -1 and 1 for the echoes to die away.
    return line[place] = sample + feedback * damping(line[place]);
  });
  return *this;
}

Track& Track::Room(float wet) {
  const Track dry = *this;
  for (const float seconds : {0.0297f, 0.0411f, 0.0533f, 0.0719f}) {
    // Each delay starts from the same dry copy, and the dry part is subtracted again, so only
    // echoes are added.
    Track echoes = dry;
    echoes.Reflect(seconds, 0.62f, 5000);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet * (echoes.samples[i] - dry.samples[i]);
  }
  return *this;
}

Track& Track::Saturate(float drive) {
  // Brings the track to this rms first, so the drive means the same whatever came before.
  Level(drive);
  for (float& sample : samples) sample /= std::sqrt(1 + sample * sample);
  return *this;
}

Track& Track::Flutter(float hertz, float depth) {
  const std::vector<float> course = Wander(hertz);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= 1 + depth * course[i];
  return *this;
}

Track& Track::Shape(const std::function<float(float)>& gain) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(float(i) * kTick);
  return *this;
}

Track& Track::Level(float rms) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  // Silence stays silent instead of dividing by zero.
  const float scale = energy > 0 ? rms / float(std::sqrt(energy / double(samples.size()))) : 0;
  for (float& sample : samples) sample *= scale;
  return *this;
}

std::vector<float> Track::Wander(float hertz) {
  std::vector<float> knots(size_t(std::max(2, RoundToInt(hertz * Seconds()))));
  for (float& knot : knots) knot = random.Range(-1.f, 1.f);
  std::vector<float> course(samples.size());
  for (size_t i = 0; i < course.size(); ++i) {
    const double along = double(i) * double(knots.size()) / double(course.size());
    const auto knot = size_t(along);
    // The last knot leads back to the first, so the course closes on a loop. With values from -1
    // to 1, six a second over 1.3 s give 8 knots.
    course[i] = Lerp(knots[knot], knots[(knot + 1) % knots.size()], SmoothStep(0, 1, float(along - double(knot))));
  }
  return course;
}

}  // namespace qv
