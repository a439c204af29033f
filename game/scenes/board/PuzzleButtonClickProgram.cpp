/*
 * Turns a press of a board button into a call to the board with the button's number, which is read
 * from the object's name at each click.
 */
#include "game/scenes/board/PuzzleButtonClickProgram.h"
#include "game/state/GameSession.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/MainSceneLib.h"

#include <charconv>

namespace game {

void PuzzleButtonClickProgram::Start() {
    FindObjectsAndComponents();
    if (auto* button = Owner()->Get<platform::Button>()) button->AddClick([this] { ClickProcess(); });
}

void PuzzleButtonClickProgram::ClickProcess() {
    if (Session(GetEngine()).mainScene.gPlayStatus == 2 || !gMainProgram) return;
    const std::string& name = Owner()->Name();
    // The number starts at character 12 and must fill the rest of the name: twelve characters
    // followed by 7 give 7, while a shorter name or trailing letters end the click without effect.
    if (name.size() <= 12) return;
    int index = -1;
    auto [ptr, ec] = std::from_chars(name.data() + 12, name.data() + name.size(), index);
    if (ec != std::errc{} || ptr != name.data() + name.size()) return;
    gMainProgram->ButtonClickProcess(index);
}

std::unique_ptr<platform::Component> PuzzleButtonClickProgram::Clone() const {
    auto copy = std::make_unique<PuzzleButtonClickProgram>();
    if (gMainProgram) copy->Bind(*gMainProgram, gButtonClickAudio);
    return copy;
}

} // namespace game
