#pragma once
// The player's choice of faces that need no colour vision, in a table of its own so the game's eight
// tables keep their layout.

#include "game/db/SQLiteHelper.h"

namespace game {

class FacePreferenceStore : public SQLiteHelper {
public:
    // Opens the save.
    explicit FacePreferenceStore(SaveFolder& pSave);
    // Whether shapes are added to the colour faces; false when nothing was stored.
    bool ReadSymbolFaces();
    void WriteSymbolFaces(bool pSymbolFaces);
};

} // namespace game
