// How a cell value becomes the face of a button or of a prompt image.
#include "game/scenes/board/BoardView.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/FacePreferences.h"
#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"

#include <cstdio>
#include <optional>

namespace game {

namespace {
// The decimal digits of the value are the red, green and blue parts: 0 is off, 5 is half and 1 is
// full, toned down to 0.9 in all lit channels once green is among them. So 505 gives (0.5, 0, 0.5)
// and 110 gives (0.9, 0.9, 0). Digits 1 and 5 are not mixed; a value such as 150 has no entry and
// yields nullopt.
std::optional<platform::Color> TableColour(int value) {
    switch (value) {
    case 0:
        return platform::Color{0, 0, 0, 1};
    case 1:
        return platform::Color{0, 0, 1, 1};
    case 5:
        return platform::Color{0, 0, 0.5f, 1};
    case 10:
        return platform::Color{0, 0.9f, 0, 1};
    case 11:
        return platform::Color{0, 0.9f, 0.9f, 1};
    case 50:
        return platform::Color{0, 0.5f, 0, 1};
    case 55:
        return platform::Color{0, 0.5f, 0.5f, 1};
    case 100:
        return platform::Color{1, 0, 0, 1};
    case 101:
        return platform::Color{1, 0, 1, 1};
    case 110:
        return platform::Color{0.9f, 0.9f, 0, 1};
    case 111:
        return platform::Color{0.9f, 0.9f, 0.9f, 1};
    case 500:
        return platform::Color{0.5f, 0, 0, 1};
    case 505:
        return platform::Color{0.5f, 0, 0.5f, 1};
    case 550:
        return platform::Color{0.5f, 0.5f, 0, 1};
    case 555:
        return platform::Color{0.5f, 0.5f, 0.5f, 1};
    default:
        return std::nullopt;
    }
}

std::string BallKey(int value) {
    char buf[32];
    // Values start at 2000 but sprite numbers at 001: 2000 gives ball_001 and 2011 gives ball_012.
    std::snprintf(buf, sizeof buf, "MainScene/ball_%03d", value - 1999);
    return buf;
}

// Offsets 0 to 10 give the letters A to K; the caller's range checks keep to that.
std::string LetterKey(int offset) {
    return std::string("MainScene/letter_") + static_cast<char>('A' + offset);
}

const char* FunctionFace(int value) {
    switch (value) {
    case kSwitchAll:
        return "MainScene/switch_all";
    case kSwitchLeftRight:
        return "MainScene/switch_left_right";
    case kSwitchUpDown:
        return "MainScene/switch_up_down";
    case kTransformUpDown:
        return "MainScene/transform_up_down";
    case kTransformLeftRight:
        return "MainScene/transform_left_right";
    default:
        // Null tells the callers that the value is not a function cell.
        return nullptr;
    }
}
// Ball, letter and colour faces look the same on buttons and prompt images but for the blue mask.
// Returns false for values that have none of these faces.
bool ApplyPictureFace(platform::Image& face, int value, platform::Color blueMask, platform::Color redMask) {
    if (value >= 2000 && value <= 2011) {
        face.SetSprite(BallKey(value));
    } else if (value >= 1000 && value <= 1010) {
        // The same letters serve both ranges and only the tint tells them apart: 1003 is a D in
        // the blue mask, 1103 a D in the red one.
        face.SetSprite(LetterKey(value - 1000));
        face.color = blueMask;
    } else if (value >= 1100 && value <= 1110) {
        face.SetSprite(LetterKey(value - 1100));
        face.color = redMask;
    } else if (auto colour = TableColour(value)) {
        // Only the tint changes; the image keeps the sprite it already has.
        face.color = *colour;
    } else {
        return false;
    }
    return true;
}

// A colour face carries its value's shape while symbol faces are on; every other face hides it.
void ShowSymbol(platform::SceneObject& faceObj, int value, bool symbolFaces) {
    platform::SceneObject* symbol = faceObj.FindChild("Symbol");
    if (!symbol) return;
    const bool shown = symbolFaces && TableColour(value).has_value();
    // Set in both directions, so a face that showed a symbol for an earlier value loses it when
    // the new value has none.
    symbol->SetActive(shown);
    if (!shown) return;
    symbol->Require<platform::Image>().SetSprite("MainScene/symbol_" + std::to_string(value));
    // Taken from the face's current width, so the face must have its final size before this call:
    // a width of 100 gives a symbol of 62.
    const float side = faceObj.Rect().sizeDelta.x * 0.62f;
    symbol->SetSize({side, side});
}
} // namespace

void BoardView::SetupDefaultOutterImage(int pLevelType) {
    if (pLevelType != 2 && pLevelType != 3) return;
    board.GetEngine().Require<platform::Image>("PuzzleButton000").SetSprite("MainScene/outter_image_02");
    board.GetEngine().Require<platform::Image>("PromptImage000").SetSprite("MainScene/outter_image_01");
}

void BoardView::SetupButtonImage(int /*pLevelType*/, int pIndex, int pValue) {
    platform::SceneObject* button = gPuzzleButtonObjs[pIndex];
    platform::SceneObject* faceObj = &button->RequireChild("Image");
    // The face is a square scaled from the button size, with a separate factor for negative
    // values: size 100 and factor 0.8 give a side of 80.
    const float side =
        static_cast<float>(gButtonSize) *
        (pValue < 0 ? scales.gNonactiveInsidetSizeScaleToOutside : scales.gPuzzleInsidetSizeScaleToOutside);
    faceObj->SetSize({side, side});
    platform::Image* face = &faceObj->Require<platform::Image>();
    // Must follow SetSize above, because the symbol is measured from the face.
    ShowSymbol(*faceObj, pValue, Session(board.GetEngine()).faces.gSymbolFacesFlag);
    if (ApplyPictureFace(*face, pValue, gColorBlueMask, gColorRedMask)) return;
    if (const char* icon = FunctionFace(pValue)) {
        face->SetSprite(icon);
        // A function cell changes the button's own image too, not just the face inside it.
        button->Require<platform::Image>().SetSprite("MainScene/outter_image_02_func");
    } else if (pValue == kObstacleCell) {
        face->SetSprite("MainScene/sign-3228713_960_720");
    }
}

// Unlike the button version this does not resize the face, so a symbol is fitted to the width the
// prompt image already has.
void BoardView::SetupPromptImage(int pIndex, int pValue) {
    platform::SceneObject* prompt = gPromptImageObjs[pIndex];
    platform::Image* face = &prompt->RequireChild<platform::Image>("Image");
    ShowSymbol(prompt->RequireChild("Image"), pValue, Session(board.GetEngine()).faces.gSymbolFacesFlag);
    // Prompts pass the deep blue mask where buttons pass the plain one; the red mask is shared.
    if (ApplyPictureFace(*face, pValue, gColorDeepBlueMask, gColorRedMask)) return;
    // Obstacles and function cells have no prompt, so the whole object is hidden. Nothing here
    // activates it again for a later value.
    if (pValue == kObstacleCell || FunctionFace(pValue)) prompt->SetActive(false);
}

} // namespace game
