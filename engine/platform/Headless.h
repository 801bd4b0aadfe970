#pragma once
// Runs without a screen or a sound card: every display is offscreen and
// audio goes to a dummy device (tests, scripted runs).

namespace engine::platform {

// Call before the first display or audio device is opened. Throws
// std::runtime_error when video cannot start even so.
void UseDummyDevices();

}  // namespace engine::platform
