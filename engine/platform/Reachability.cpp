/*
 * Sorts usable interfaces into mobile data and everything else by name prefix, so "rmnet0" counts
 * as mobile and "eth0" does not.
 */
#include "engine/platform/Reachability.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::platform {
namespace {

bool IsMobileData(const std::string& name) {
  static constexpr std::array<std::string_view, 4> prefixes{"wwan", "rmnet", "ccmni", "ppp"};
  return std::any_of(prefixes.begin(), prefixes.end(), [&name](std::string_view p) { return name.starts_with(p); });
}

}  // namespace

Reachability ClassifyReachability(const std::vector<NetworkInterfaceInfo>& interfaces) {
  bool carrier = false;
  for (const auto& i : interfaces) {
    if (!i.up || i.loopback || !i.hasAddress) continue;
    // One non-mobile interface settles the answer, whatever its place in the list; mobile ones are
    // only remembered until the loop ends.
    if (!IsMobileData(i.name)) return Reachability::ReachableViaLocalAreaNetwork;
    carrier = true;
  }
  return carrier ? Reachability::ReachableViaCarrierDataNetwork : Reachability::NotReachable;
}

}  // namespace engine::platform
