/*
 * Gathers what the host layer asks of a real computer. The save folder and the device facts are
 * read at once when the setup is made, while time, network state, opening an address and message
 * boxes are handed over as functions that ask the system at each call.
 */
#include "platform/sdl/machine.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <ctime>

namespace {

std::filesystem::path preferenceFolder(const std::string& maker, const std::string& product) {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(maker.c_str(), product.c_str()),
                                                    SDL_free);
  if (!path) throw FatalError(std::string("there is no folder for the saves: ") + SDL_GetError());
  return path.get();
}

DeviceFacts deviceFacts() {
  DeviceFacts facts{.platform = SDL_GetPlatform()};
  if (utsname system{}; uname(&system) == 0) {
    facts.operatingSystem = std::string(system.sysname) + " " + system.release;
    facts.model = system.machine;
  }
  // Under LANG=C there is no list; that locale speaks English.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  const std::string_view language = locales && locales->language ? locales->language : "C";
  facts.english = language == "en" || language == "C" || language == "POSIX";
  return facts;
}

double localSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Adding the zone's offset gives the local wall clock as if it were UTC: at UTC+2, 7200 seconds
  // are added.
  return static_cast<double>(now + local.tm_gmtoff);
}

bool anyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // One interface that is up and not loopback is enough. Only flags are read and nothing is
    // sent, so this does not prove that a server answers.
    up |= (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

}  // namespace

HostSetup realMachine(SDL_Window* window, const std::string& maker, const std::string& product) {
  return {.dataFolder = preferenceFolder(maker, product),
          .device = deviceFacts(),
          .localSeconds = localSeconds,
          .reachable = anyInterfaceUp,
          .openAddress = [](const std::string& address) { SDL_OpenURL(address.c_str()); },
          .messageBox =
              [=](const std::string& message) {
                // The lambda copies the product name but holds the window only as a pointer, so
                // the window must still exist when a message is shown.
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, product.c_str(), message.c_str(), window);
              }};
}
