#pragma once
// The machine's network interfaces, read with getifaddrs.

#include <vector>

#include "engine/platform/Reachability.h"

namespace engine::posix {

// One entry per interface name.
std::vector<platform::NetworkInterfaceInfo> SystemNetworkInterfaces();

// Whether interface flags (IFF_*) say the interface is up with its link
// running: an unplugged cable or a bridge with nothing attached stays
// administratively up, often with its address, but carries nothing.
bool IsLinkUp(unsigned flags);

}  // namespace engine::posix
