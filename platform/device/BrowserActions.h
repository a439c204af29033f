#pragma once
// Platform actions in a browser page: a link opens in a new tab; a shared text goes to the page's
// clipboard, or to the browser's share sheet where there is no clipboard API.

#include "platform/device/PlatformActions.h"

namespace platform {

PlatformActions BrowserActions();

} // namespace platform
