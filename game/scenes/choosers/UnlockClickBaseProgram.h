#pragma once
// One selectable item of a chooser whose items can be locked: a touch selects an unlocked item or starts
// unlocking a locked one, for stars or by a rewarded video within the allowance renewed at each game end.
// What selecting means, the Yes of a star payment and the video itself belong to subclasses.

#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class UnlockClickBaseProgram : public platform::Behaviour {
public:
    int gUnlockStarNum = 0;
    // Items unlocked by a video: every entry but the last is an item index; the last is a threshold from
    // which on every item is a video item.
    std::optional<std::vector<int>> gWatchAdsUnlockArray;
    bool gIsChooseThingUnlock = false;
    int gGameObjectNameDigitalStartIndex = -1;
    DialogBaseProgram* gDialogProgram = nullptr;
    platform::AudioSource* gLockThingClickAudio = nullptr;
    platform::AudioSource* gUnlockingYesAudio = nullptr; // for the subclass's confirmation of an unlock
    platform::AudioSource* gUnlockThingClickAudio = nullptr;

    // Finds its parts, reads the digit position and binds the touch of the item's own button.
    void Start() override;

    virtual void FindObjectsAndComponents() {}
    virtual void InitialData();
    // The action of a touch on the item.
    virtual void ChooseSomeThing();
    virtual void ShowAdmobRewardAds() {}
    // Yes on the question whether to pay the item's stars (gWillUnlockIndex names the item).
    virtual void UnlockWithStars() {}

    // The item's index, from the digits its name ends in ("Item12" gives 12); -1 without digits.
    int GetChooseThingIndex() const;
    // Whether item `pIndex` is unlocked by a video rather than for stars.
    bool IsWatchAdsItem(int pIndex) const;

protected:
    void ShowOkDialog(const std::string& pMessage);
};

} // namespace game
