#pragma once
// One function per family of assets; each writes its files through the sink.

#include "AssetSink.h"
#include "TextRenderer.h"

namespace assetgen {

void GenerateBalls(AssetSink& sink, const TextRenderer& text);
void GenerateLetters(AssetSink& sink, const TextRenderer& text);
void GenerateBoardIcons(AssetSink& sink, const TextRenderer& text);
void GenerateBoardEffects(AssetSink& sink, const TextRenderer& text);
void GenerateSkinIcons(AssetSink& sink, const TextRenderer& text);
void GenerateMenuSprites(AssetSink& sink, const TextRenderer& text);
void GenerateFaceSymbols(AssetSink& sink);
void GenerateBackgrounds(AssetSink& sink);
void GenerateSounds(AssetSink& sink);
void GenerateMusic(AssetSink& sink);

} // namespace assetgen
