#pragma once
// The application icon for the desktop, in the sizes of the hicolor icon theme.

#include "Canvas.h"

#include <filesystem>
#include <string>

namespace assetgen {

Canvas DrawAppIcon(int size);
// Writes FOLDER/SIZExSIZE/apps/ID.png for each size (48 to 512).
void WriteAppIcons(const std::filesystem::path& pFolder, const std::string& pId);

} // namespace assetgen
