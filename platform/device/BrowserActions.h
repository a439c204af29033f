#pragma once
// Platform actions in a browser page: a link opens in a new tab; a shared text goes to the page's
// clipboard, or to the browser's share sheet where there is no clipboard API. Under Node (the
// command-line build of the same code) neither exists, and both actions report failure.

#include "platform/device/PlatformActions.h"

namespace platform {

PlatformActions BrowserActions();

} // namespace platform
