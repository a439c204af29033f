// A replay that has ended leaves the player on a finished board: its place offers the way on.
#include "game/db/SQLiteHelper.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

void MainSceneProgram::ShowReplayEnd() {
    if (!gReplayEndGroupObj) return;
    // Where the replay buttons stood, but never over the pass image below the success mark.
    const platform::SceneObject& pass = gAllRightImageObj->RequireChild("PassImage");
    const float passBottom = gAllRightImageObj->AnchoredPosition().y -
                             gAllRightImageObj->Rect().sizeDelta.y / 2 + pass.AnchoredPosition().y -
                             pass.Rect().sizeDelta.y / 2;
    const float y = std::min(replay.ButtonsY(), passBottom - 100);
    gReplayEndGroupObj->SetAnchoredPosition({gReplayEndGroupObj->AnchoredPosition().x, y});
    gReplayEndGroupObj->RequireChild<platform::Text>("ReplayListButton/Text").text =
        Text(Session(GetEngine()), TextId::ReplayBackToList);
    platform::SceneObject& next = gReplayEndGroupObj->RequireChild("ReplayNextButton");
    next.RequireChild<platform::Text>("Text").text = Text(Session(GetEngine()), TextId::NextLevel);
    next.SetActive(HasNextLevelToPlay());
    // Alone, the way back stands in the middle.
    platform::SceneObject& list = gReplayEndGroupObj->RequireChild("ReplayListButton");
    list.SetAnchoredPosition({next.ActiveSelf() ? -240.0f : 0.0f, 0});
    gReplayEndGroupObj->SetActive(true);
    gReplayEndGroupObj->SetAsLastSibling();
}

bool MainSceneProgram::HasNextLevelToPlay() const {
    const int nextId = Session(GetEngine()).current.gLevelId + 1;
    // The list the player came from: the whole game, or the level's own type.
    const int end =
        !Session(GetEngine()).settings.gLevelOneByOne || Session(GetEngine()).settings.gLevelTypeOneByOne
            ? Session(GetEngine()).settings.GetLevelTotalNum()
            : Session(GetEngine()).settings.GetLevelTypeEndLevelId(Session(GetEngine()).current.gLevelType) +
                  1;
    if (nextId >= end) return false;
    if (!Session(GetEngine()).settings.gLevelOneByOne) return true;
    SQLiteHelper db(Session(GetEngine()).save);
    int unlocked = 0;
    Cursor record =
        db.SelectData("levelRecord", {"level_unlock"}, "game_level_id = " + std::to_string(nextId));
    while (record.Read()) unlocked = record.GetInt("level_unlock");
    record.Close();
    db.CloseDatabase();
    return unlocked == 1;
}

void MainSceneProgram::PlayNextLevel(platform::AudioSource* pAudio) {
    // A double click must not skip a level.
    if (gIsLeavingForNextLevel || !HasNextLevelToPlay()) return;
    gIsLeavingForNextLevel = true;
    Session(GetEngine()).current.gLevelId += 1;
    if (Session(GetEngine()).current.gLevelId >
        Session(GetEngine()).settings.GetLevelTypeEndLevelId(Session(GetEngine()).current.gLevelType))
        Session(GetEngine()).current.gLevelType += 1;
    Session(GetEngine()).mainScene.gPlayStatus = 1;
    if (Session(GetEngine()).preferences.gSoundEnableFlag && pAudio) pAudio->Play();
    StartCoroutine(LoadSceneAsync(
        GetEngine(), Session(GetEngine()).settings.GetMainSceneName(Session(GetEngine()).current.gLevelId),
        0.2f));
}

} // namespace game
