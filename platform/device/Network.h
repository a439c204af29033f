#pragma once

namespace platform {

// Whether the device can reach the internet. A setting: the game needs no network of its own, and
// the simulated advertising network switches it off in its offline mode.
bool NetworkReachable();
void SetNetworkReachable(bool reachable);

} // namespace platform
