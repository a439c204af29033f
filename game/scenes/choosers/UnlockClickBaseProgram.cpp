/*
 * Handles a touch on a chooser item: it marks an unlocked item as chosen, or leads a locked one
 * towards a video or a star payment. Start prepares the item and binds its button to
 * ChooseSomeThing, which takes the item's index from its object name. The index goes into the
 * session before the video or the question begins, so the step that later completes the unlock
 * knows which item is meant.
 */
#include "game/scenes/choosers/UnlockClickBaseProgram.h"
#include "game/state/GameSession.h"

#include "game/scenekit/SceneKit.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/device/Log.h"

#include <charconv>

namespace game {

void UnlockClickBaseProgram::Start() {
    FindObjectsAndComponents();
    InitialData();
    if (auto* button = Owner()->Get<platform::Button>()) button->AddClick([this] { ChooseSomeThing(); });
}

// Keeps only where the digits start: 4 for "Item12". A subclass that overrides this must still
// call it, or GetChooseThingIndex stays at -1.
void UnlockClickBaseProgram::InitialData() {
    const std::string& name = Owner()->Name();
    const size_t digit = name.find_first_of("0123456789");
    gGameObjectNameDigitalStartIndex = digit == std::string::npos ? -1 : static_cast<int>(digit);
    if (gGameObjectNameDigitalStartIndex < 0)
        platform::Log("chooser item \"" + name + "\" has no index digits in its name");
}

// The digits must run from the first one to the end of the name: "Item12" gives 12, but
// "Item2Row3" stops at "R" and gives -1. A number too large for int also gives -1.
int UnlockClickBaseProgram::GetChooseThingIndex() const {
    if (gGameObjectNameDigitalStartIndex < 0) return -1;
    const std::string& name = Owner()->Name();
    int index = -1;
    const char* first = name.data() + gGameObjectNameDigitalStartIndex;
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, index);
    return error == std::errc{} && end == last ? index : -1;
}

// With {3, 5, 10}, items 3, 5 and everything from 10 on need a video, while item 4 costs stars. A
// list of one entry holds just the threshold.
bool UnlockClickBaseProgram::IsWatchAdsItem(int pIndex) const {
    if (!gWatchAdsUnlockArray || gWatchAdsUnlockArray->empty()) return false;
    const std::vector<int>& list = *gWatchAdsUnlockArray;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i] == pIndex) return true;
    return pIndex >= list.back();
}

// Leaves the outcome in gIsChooseThingUnlock, where an override that calls this can read whether
// the item was open.
void UnlockClickBaseProgram::ChooseSomeThing() {
    platform::SceneObject* lock = Owner()->FindChild("Lock");
    if (!lock || !lock->ActiveSelf()) {
        PlayIfSoundOn(Session(GetEngine()), gUnlockThingClickAudio);
        gIsChooseThingUnlock = true;
        return;
    }
    gIsChooseThingUnlock = false;
    PlayIfSoundOn(Session(GetEngine()), gLockThingClickAudio);
    const int index = GetChooseThingIndex();
    if (index < 0) return; // a name without its index: nothing to unlock

    if (IsWatchAdsItem(index)) {
        // With a maximum of 3, counts 0 to 2 still offer a video and 3 brings the message. The
        // count is only read here.
        if (Session(GetEngine()).scoreboard.gRewardCurrentTimesForUnlock <
            Session(GetEngine()).scoreboard.gRewardMaxTimesForUnlock) {
            Session(GetEngine()).current.gWillUnlockIndex = index;
            ShowAdmobRewardAds();
        } else {
            const std::string max = std::to_string(Session(GetEngine()).scoreboard.gRewardMaxTimesForUnlock);
            ShowOkDialog(TextFormat(Session(GetEngine()), TextId::UnlockUpToEachGame, {max}));
        }
        return;
    }
    const std::string stars = std::to_string(Session(GetEngine()).progress.gStarNum);
    const std::string price = std::to_string(gUnlockStarNum);
    // Having exactly the price is enough. Nothing is deducted here; payment is left to
    // UnlockWithStars, run on Yes.
    if (Session(GetEngine()).progress.gStarNum >= gUnlockStarNum) {
        Session(GetEngine()).current.gWillUnlockIndex = index;
        if (gDialogProgram)
            gDialogProgram->Show(DialogDescription::Question(
                InfoTitle(Session(GetEngine())),
                TextFormat(Session(GetEngine()), TextId::UnlockItemForStars, {stars, price}),
                [this] { UnlockWithStars(); }));
        return;
    }
    ShowOkDialog(TextFormat(Session(GetEngine()), TextId::UnlockItemTooFewStars, {stars, price}));
}

void UnlockClickBaseProgram::ShowOkDialog(const std::string& pMessage) {
    if (gDialogProgram)
        gDialogProgram->Show(DialogDescription::Info(InfoTitle(Session(GetEngine())), pMessage));
}

} // namespace game
