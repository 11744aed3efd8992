#pragma once

// The frame's two clocks, in seconds since the engine started. Game time runs at the time scale; real time ignores it.
namespace qv::Clock {

inline constexpr float kStep = 0.02f;  // game seconds in one physics step

float Delta();      // game seconds this frame covers
float RealDelta();  // real seconds this frame covers
double Now();
double RealNow();
long FrameNumber();

float Scale();
void SetScale(float scale);

// Begins a frame. A long one is clamped, so that a stall cannot snowball; only RealNow() takes all of it.
void Advance(double realSeconds);

}  // namespace qv::Clock
