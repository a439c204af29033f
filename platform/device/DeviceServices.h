#pragma once
// What the device gives one run of the game: whether it reaches the internet, and the system's share
// and open-link actions. The engine owns one, so every engine (every test) starts on a reachable
// network with the recording stand-ins, and nothing of a run outlives it.

#include "platform/device/PlatformActions.h"

namespace platform {

struct DeviceServices {
    DeviceServices() : actions(StandInActions(recorded)) {}
    // The stand-in actions record into this object's `recorded`.
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    // A setting: the game needs no network of its own, and the simulated advertising network switches
    // it off in its offline mode.
    bool networkReachable = true;
    ActionRecord recorded;
    // The recording stand-ins until a window run installs the desktop (or browser) ones.
    PlatformActions actions;
};

} // namespace platform
