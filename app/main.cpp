#include "engine/core/Log.h"

int main() {
  engine::log::Info("escape game: engine core not wired yet");
  return 0;
}
