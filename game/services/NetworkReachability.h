#pragma once
// The device's internet reachability, judged from its network interfaces
// alone (nothing is sent): a local network when a non-loopback interface is
// up with an address, the carrier's data network when the only such
// interfaces are mobile-data ones (wwan, rmnet, ccmni, ppp), not reachable
// otherwise.

#include <functional>
#include <string>
#include <vector>

namespace game {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
};

NetworkReachability ClassifyReachability(const std::vector<NetworkInterfaceInfo>& interfaces);

// Whether interface flags (IFF_*) say the interface is up with its link
// running: an unplugged cable or a bridge with nothing attached stays
// administratively up, often with its address, but carries nothing.
bool IsLinkUp(unsigned flags);

// The interfaces of this machine, one entry per interface name.
std::vector<NetworkInterfaceInfo> SystemNetworkInterfaces();

// The reachability of this device; tests replace the source of interfaces.
NetworkReachability InternetReachability();
using NetworkInterfaceSource = std::function<std::vector<NetworkInterfaceInfo>()>;
void SetNetworkInterfaceSource(NetworkInterfaceSource source);

}  // namespace game
