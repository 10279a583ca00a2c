#pragma once

// Progress notes. The game keeps them silent; what a player must hear goes to `Host::tellPlayer`.
struct Debug {
  static void Log(const auto&...) {}
  static void LogFormat(const auto&...) {}
};
