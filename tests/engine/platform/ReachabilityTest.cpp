/*
 * Checks how a list of network interfaces becomes a reachability verdict, using lists built by
 * hand so that the result does not depend on the machine's own network. Two smaller tests cover
 * the flag rule for a running link and the query of the real system interfaces.
 */
#include <gtest/gtest.h>
#include <net/if.h>

#include <vector>

#include "engine/platform/Reachability.h"
#include "engine/platform/posix/NetworkInterfaces.h"

namespace {

using engine::platform::NetworkInterfaceInfo;
using NetworkReachability = engine::platform::Reachability;

TEST(NetworkReachability, ClassifiesFromTheInterfacesThatAreUpWithAnAddress) {
  // After the name come three flags: up, loopback, and has an address. The wifi and mobile entries
  // differ only in name, so the name alone tells a carrier network from a local one.
  const NetworkInterfaceInfo loopback{"lo", true, true, true};
  const NetworkInterfaceInfo wifi{"wlan0", true, false, true};
  const NetworkInterfaceInfo wifiDown{"wlan0", false, false, true};
  const NetworkInterfaceInfo cableNoAddress{"eth0", true, false, false};
  const NetworkInterfaceInfo mobile{"rmnet0", true, false, true};
  struct Case {
    std::vector<NetworkInterfaceInfo> interfaces;
    NetworkReachability expected;
  };
  // Loopback, downed and addressless interfaces count for nothing, even together. With both kinds
  // available the local network wins, although mobile is listed first.
  const Case cases[] = {
      {{}, NetworkReachability::NotReachable},
      {{loopback}, NetworkReachability::NotReachable},  // flight mode
      {{loopback, wifiDown, cableNoAddress}, NetworkReachability::NotReachable},
      {{loopback, mobile}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {{mobile, wifi}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {{loopback, wifi}, NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(engine::platform::ClassifyReachability(cases[i].interfaces), cases[i].expected) << "case " << i;
}

TEST(NetworkReachability, AnInterfaceCountsAsUpOnlyWhileItsLinkRuns) {
  // An unplugged cable, a Wi-Fi that has joined no network, or a bridge with
  // nothing attached stays administratively up, often keeping its address.
  EXPECT_FALSE(engine::posix::IsLinkUp(IFF_UP | IFF_BROADCAST | IFF_MULTICAST));
  // Running without being up is not enough either; both flags are required.
  EXPECT_FALSE(engine::posix::IsLinkUp(IFF_RUNNING));
  EXPECT_TRUE(engine::posix::IsLinkUp(IFF_UP | IFF_RUNNING | IFF_BROADCAST));
  EXPECT_TRUE(engine::posix::IsLinkUp(IFF_UP | IFF_RUNNING | IFF_LOOPBACK));
}

TEST(NetworkReachability, SystemInterfacesIncludeTheLoopback) {
  // Reads the real interface list, so the machine running the test needs a loopback interface.
  bool loopback = false;
  for (const auto& i : engine::posix::SystemNetworkInterfaces()) loopback = loopback || i.loopback;
  EXPECT_TRUE(loopback);
}

}  // namespace
