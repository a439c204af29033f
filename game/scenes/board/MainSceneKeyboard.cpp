// Keyboard play on the board: the arrow keys move over cells, not over the buttons that slide through them.
#include "game/scenes/board/MainSceneProgram.h"
#include "platform/engine/Focus.h"

namespace game {

void MainSceneProgram::SetupKeyboardFocus() {
    if (!gMainObjects2D || gPuzzleButtonObjs.empty()) return;
    auto* grid = gMainObjects2D->Get<platform::FocusGrid>();
    if (!grid) grid = &gMainObjects2D->Add<platform::FocusGrid>();
    grid->rows = gPuzzleYNum;
    grid->columns = gPuzzleXNum;
    grid->cellRect = [this](int pRow, int pCol) {
        // Where a button placed in that cell stands, measured from the first button.
        const platform::SceneObject& reference = *gPuzzleButtonObjs[0];
        const platform::Vec2 at = reference.AnchoredPosition();
        const platform::Vec2 scale = gMainObjects2D->LossyScale();
        platform::Rect r = reference.CanvasRect();
        r.x += (static_cast<float>(GetButtonLocation(0, pCol)) - at.x) * scale.x;
        r.y += (static_cast<float>(GetButtonLocation(1, pRow)) - at.y) * scale.y;
        return r;
    };
}

} // namespace game
