#pragma once
// Internet reachability, judged from the network interfaces alone (nothing
// is sent): a local network when a non-loopback interface is up with an
// address, the carrier's data network when the only such interfaces are
// mobile-data ones (wwan, rmnet, ccmni, ppp), not reachable otherwise.

#include <string>
#include <vector>

namespace engine::platform {

// Unknown: online, by a way the system does not tell (a browser without the
// connection type).
enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork, Unknown };

struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;  // up with its link running
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
};

Reachability ClassifyReachability(const std::vector<NetworkInterfaceInfo>& interfaces);

}  // namespace engine::platform
