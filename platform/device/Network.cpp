/*
 * Holds one process-wide flag, true until the setter changes it.
 */
#include "platform/device/Network.h"

namespace platform {

namespace {
bool gReachable = true;
}

bool NetworkReachable() {
    return gReachable;
}

void SetNetworkReachable(bool reachable) {
    gReachable = reachable;
}

} // namespace platform
