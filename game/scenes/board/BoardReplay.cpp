#include "game/scenes/board/BoardReplay.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <string_view>

namespace game {

namespace {

// Far beyond any solution a player stores (a few hundred entries at most); a longer text is not played.
constexpr std::size_t kLongestReplayText = 16384;

// The entries of a stored text, split at ";". Every entry is terminated; a non-empty piece after the
// last ";" becomes an empty entry, which no parse accepts, so the replay ends there.
std::vector<std::string> ReplayEntries(const std::string& pText) {
    std::vector<std::string> entries;
    std::string_view rest = pText;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        if (end == std::string_view::npos) {
            entries.emplace_back();
            break;
        }
        entries.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return entries;
}

} // namespace

std::optional<Cell> BoardReplay::EntryCell(const std::string& pEntry) const {
    const std::optional<Cell> cell = ParseWalkedStepEntry(pEntry);
    if (!cell) return std::nullopt;
    if (*cell == Cell{-1, -1}) return cell; // a free swap
    if (!IsInside(board.gPuzzleCurrentButtonIndexs, *cell)) return std::nullopt;
    return cell;
}

void BoardReplay::FindObjects() {
    platform::Engine& engine = board.GetEngine();
    for (auto [object, name] : {std::pair{&gReplayOnButtonObj, "ReplayOnButton"},
                                {&gReplayPauseButtonObj, "ReplayPauseButton"},
                                {&gReplayFingerImageObj, "ReplayFingerImage"}}) {
        *object = &engine.Require(name);
        (*object)->SetActive(false);
    }
}

void BoardReplay::PlaceButtons(float pY) {
    gReplayOnButtonObj->SetAnchoredPosition({gReplayOnButtonObj->AnchoredPosition().x, pY});
    gReplayPauseButtonObj->SetAnchoredPosition({gReplayPauseButtonObj->AnchoredPosition().x, pY});
    gReplayPauseButtonObj->SetActive(true);
}

float BoardReplay::ButtonsY() const {
    return gReplayPauseButtonObj->AnchoredPosition().y;
}

void BoardReplay::StartOnce() {
    if (started) return;
    started = true;
    board.StartCoroutine(Run());
}

platform::Sequence BoardReplay::Run() {
    std::string& walked = board.playState.gAlreadyWalkedXY;
    const std::string stored = std::move(walked);
    walked.clear(); // the replayed clicks write it again
    std::vector<std::string> entries;
    if (stored.size() <= kLongestReplayText) entries = ReplayEntries(stored);
    co_await platform::WaitForSeconds(1);

    for (std::size_t next = 0;; ++next) {
        // End and status checks: a pause polls every second.
        while (gReplayStatus == 0) co_await platform::WaitForSeconds(1);
        if (gReplayStatus != 1 || next >= entries.size() || !board.gGameRunFlag) break;
        const std::optional<Cell> entry = EntryCell(entries[next]);
        if (!entry) break; // a text the board cannot play ends the replay where it stands

        gReplayFingerImageObj->SetActive(true);
        gReplayFingerImageObj->SetAsLastSibling();
        gReplayFingerImageObj->SetAnchoredPosition(FingerPosition(*entry));
        co_await platform::WaitForSeconds(0.5);
        gReplayFingerImageObj->SetActive(false);

        if (entry->row == -1) {
            board.gPromptButtonObj->SetActive(false);
            board.gRefreshButtonObj->SetActive(false);
            board.ButtonTransformProcess(-1, -1);
        } else {
            board.ButtonClickProcess(board.gPuzzleCurrentButtonIndexs[entry->row][entry->col]);
        }
        if (next + 1 < entries.size()) co_await platform::WaitForSeconds(1);
    }
    gReplayStatus = -1;
    gReplayFingerImageObj->SetActive(false);
    gReplayPauseButtonObj->SetActive(false);
    gReplayOnButtonObj->SetActive(false);
    board.ShowTitle();
    board.ShowReplayEnd();
}

platform::Vec2 BoardReplay::FingerPosition(Cell pEntry) const {
    if (pEntry.row == -1) {
        // Over the centre of the hint button, wherever the layout put it.
        const platform::Rect hint = board.gPromptButtonObj->CanvasRect();
        const platform::Vec2 at =
            gReplayFingerImageObj->AnchoredPositionAt({hint.x + hint.w / 2, hint.y + hint.h / 2});
        return {std::trunc(at.x), std::trunc(at.y)};
    }
    return {static_cast<float>(board.view.GetButtonLocation(0, pEntry.col) +
                               static_cast<int>(board.view.gButtonSize / 2.25)),
            static_cast<float>(board.view.GetButtonLocation(1, pEntry.row))};
}

void BoardReplay::SetStatus(int pStatus) {
    if (gReplayStatus == -1) return; // an ended replay stays ended
    if (pStatus == 0) {
        gReplayStatus = 0;
        gReplayOnButtonObj->SetActive(true);
        gReplayPauseButtonObj->SetActive(false);
    } else if (pStatus == 1) {
        gReplayStatus = 1;
        gReplayOnButtonObj->SetActive(false);
        gReplayPauseButtonObj->SetActive(true);
    }
    board.ShowTitle();
}

const char* BoardReplay::TitleSuffix() const {
    if (gReplayStatus == 1) return Text(Session(board.GetEngine()), TextId::ReplaySuffix);
    if (gReplayStatus == 0) return Text(Session(board.GetEngine()), TextId::ReplayPausedSuffix);
    return Text(Session(board.GetEngine()), TextId::ReplayEndSuffix);
}

} // namespace game
