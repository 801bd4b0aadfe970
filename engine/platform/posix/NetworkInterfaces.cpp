/*
 * Folds the system's list, which can name an interface once per address, into one entry per name,
 * ordered by name.
 */
#include "engine/platform/posix/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>
#include <string>

namespace engine::posix {

bool IsLinkUp(unsigned flags) { return (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0; }

std::vector<platform::NetworkInterfaceInfo> SystemNetworkInterfaces() {
  ifaddrs* list = nullptr;
  // An empty result makes ClassifyReachability answer NotReachable.
  if (getifaddrs(&list) != 0) return {};
  std::map<std::string, platform::NetworkInterfaceInfo> byName;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    platform::NetworkInterfaceInfo& info = byName[a->ifa_name];
    info.name = a->ifa_name;
    // Flags are OR-ed across entries, so an IPv4 entry sets hasAddress even if a link-layer entry
    // of that name follows.
    info.up = info.up || IsLinkUp(a->ifa_flags);
    info.loopback = info.loopback || (a->ifa_flags & IFF_LOOPBACK) != 0;
    // ifa_addr may be null for an interface without an address.
    int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
    info.hasAddress = info.hasAddress || family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  std::vector<platform::NetworkInterfaceInfo> out;
  for (auto& [name, info] : byName) out.push_back(info);
  return out;
}

}  // namespace engine::posix
