#include "game/state/FacePreferences.h"

#include "game/db/FacePreferenceStore.h"

namespace game {

void FacePreferences::LoadOnce() {
    if (loaded_) return;
    FacePreferenceStore store;
    gSymbolFacesFlag = store.ReadSymbolFaces();
    store.CloseDatabase();
    loaded_ = true;
}

void FacePreferences::UseForThisRun(bool pSymbolFaces) {
    gSymbolFacesFlag = pSymbolFaces;
    loaded_ = true;
}

void FacePreferences::Store(bool pSymbolFaces) {
    FacePreferenceStore store;
    store.WriteSymbolFaces(pSymbolFaces);
    store.CloseDatabase();
    UseForThisRun(pSymbolFaces);
}

} // namespace game
