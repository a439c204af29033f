#pragma once
// Whether the colour faces of the board carry a shape of their own, so that every colour value is told
// apart without colour vision.

namespace game {

class SaveFolder;

class FacePreferences {
public:
    bool gSymbolFacesFlag = false;

    // Reads the stored choice the first time a run needs it; a choice made since (the settings, the
    // command line) stands.
    void LoadOnce(SaveFolder& pSave);
    // Sets the choice for this run without storing it (the command line's --symbols).
    void UseForThisRun(bool pSymbolFaces);
    // Sets and stores the choice.
    void Store(SaveFolder& pSave, bool pSymbolFaces);

private:
    bool loaded_ = false;
};

} // namespace game
