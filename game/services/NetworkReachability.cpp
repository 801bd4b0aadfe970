/*
 * Collects network interfaces, merges their entries by name and reduces them to one reachability
 * value. The list comes from a replaceable source function when one is set, otherwise from
 * getifaddrs.
 */
#include "game/services/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace game {
namespace {

bool IsMobileData(const std::string& name) {
  static constexpr std::array<std::string_view, 4> prefixes{"wwan", "rmnet", "ccmni", "ppp"};
  return std::any_of(prefixes.begin(), prefixes.end(), [&name](std::string_view p) { return name.starts_with(p); });
}

NetworkInterfaceSource& Source() {
  static NetworkInterfaceSource source;
  return source;
}

}  // namespace

NetworkReachability ClassifyReachability(const std::vector<NetworkInterfaceInfo>& interfaces) {
  bool carrier = false;
  for (const auto& i : interfaces) {
    if (!i.up || i.loopback || !i.hasAddress) continue;
    // One usable interface that is not mobile data settles the answer, whatever the order: rmnet0
    // followed by wlan0 sets carrier, then returns the local network.
    if (!IsMobileData(i.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

bool IsLinkUp(unsigned flags) { return (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0; }

std::vector<NetworkInterfaceInfo> SystemNetworkInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::map<std::string, NetworkInterfaceInfo> byName;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // getifaddrs gives an entry per address, so one interface can appear several times. The flags
    // are therefore OR-ed into a single record, and a later entry cannot clear what an earlier one
    // set.
    NetworkInterfaceInfo& info = byName[a->ifa_name];
    info.name = a->ifa_name;
    info.up = info.up || IsLinkUp(a->ifa_flags);
    info.loopback = info.loopback || (a->ifa_flags & IFF_LOOPBACK) != 0;
    // ifa_addr may be null for an interface without an address, so it is tested before its family
    // is read.
    int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
    info.hasAddress = info.hasAddress || family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  std::vector<NetworkInterfaceInfo> out;
  for (auto& [name, info] : byName) out.push_back(info);
  return out;
}

NetworkReachability InternetReachability() {
  return ClassifyReachability(Source() ? Source()() : SystemNetworkInterfaces());
}

void SetNetworkInterfaceSource(NetworkInterfaceSource source) { Source() = std::move(source); }

}  // namespace game
