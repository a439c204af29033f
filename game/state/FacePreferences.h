#pragma once
// Whether the colour faces of the board carry a shape of their own, so that every colour value is told
// apart without colour vision.

namespace game {

class FacePreferences {
public:
    static bool gSymbolFacesFlag;

    // Reads the stored choice the first time a run needs it; a choice made since (the settings, the
    // command line) stands.
    static void LoadOnce();
    // Sets the choice for this run without storing it (the command line's --symbols).
    static void UseForThisRun(bool pSymbolFaces);
    // Sets and stores the choice.
    static void Store(bool pSymbolFaces);
    static void ResetToDefaults();

private:
    static bool loaded_;
};

} // namespace game
