/*
 * Keeps the symbol-faces choice in memory; the store is read only while loaded_ is false, and each
 * method leaves it true.
 */
#include "game/state/FacePreferences.h"

#include "game/db/FacePreferenceStore.h"

namespace game {

void FacePreferences::LoadOnce(SaveFolder& pSave) {
    if (loaded_) return;
    FacePreferenceStore store(pSave);
    gSymbolFacesFlag = store.ReadSymbolFaces();
    store.CloseDatabase();
    loaded_ = true;
}

void FacePreferences::UseForThisRun(bool pSymbolFaces) {
    gSymbolFacesFlag = pSymbolFaces;
    // From here on LoadOnce returns early, so the stored value cannot replace a choice made in
    // this run.
    loaded_ = true;
}

void FacePreferences::Store(SaveFolder& pSave, bool pSymbolFaces) {
    FacePreferenceStore store(pSave);
    store.WriteSymbolFaces(pSymbolFaces);
    store.CloseDatabase();
    UseForThisRun(pSymbolFaces);
}

} // namespace game
