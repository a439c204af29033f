#pragma once
// A review picture of every generated sprite, labelled with its key, for a person to look at.

#include "AssetSink.h"
#include "TextRenderer.h"

#include <filesystem>

namespace assetgen {

void WriteContactSheet(const AssetSink& sink, const TextRenderer& text, const std::filesystem::path& output);

} // namespace assetgen
