/*
 * Gives the menu scenes their shared helpers for numbers, progress, scrolling, sound, frame rate,
 * banner and colours. The functions keep no state of their own: the settings they depend on are
 * read from the GameSession at each call, so a changed preference takes effect at the next call.
 * FillLevelPassBar is the exception in flow, a sequence that spreads its work over several waits.
 */
#include "game/scenekit/SceneKit.h"

#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "game/texts/Texts.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

std::string FormatPadded(int pValue, int pDigits) {
    char text[32];
    // The width counts a minus sign, so -5 with three digits gives -05. A number with more digits
    // than asked for is not shortened, but the buffer limits the text to 31 characters.
    std::snprintf(text, sizeof text, "%0*d", pDigits, pValue);
    return text;
}

std::string FormatThousands(int pValue) {
    // The value is widened before it is negated, because the lowest int has no positive
    // counterpart in int.
    std::string digits = std::to_string(pValue < 0 ? -static_cast<long long>(pValue) : pValue);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: in 1234567 that
        // is before index 1 (six left) and index 4 (three left). The test on i keeps 123456 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return pValue < 0 ? "-" + grouped : grouped;
}

// The pointers are checked once at the start and used again after each wait, so both objects must
// stay alive until the sequence ends or is stopped.
platform::Sequence FillLevelPassBar(int pLevelCount, int pLevelPass, float pBarTotalWidth,
                                    platform::SceneObject* pRectTransform, platform::Text* pText) {
    if (!pRectTransform || !pText) co_return;
    // A type without levels shows an empty bar rather than dividing by zero.
    const float count = static_cast<float>(std::max(1, pLevelCount));
    // For 12 levels the step is 3. With 7 passed and a bar 600 wide, the loop shows 0, 3 and 6 at
    // widths 0, 150 and 300, and the lines after it set 7 at 350. The minimum of 1 keeps the loop
    // advancing when the count is 0.
    const int step = std::max(1, static_cast<int>(std::ceil(static_cast<float>(pLevelCount) / 5.0f)));
    const float widthPerLevel = pBarTotalWidth / count;
    for (int i = 0; i < pLevelPass; i += step) {
        pRectTransform->Rect().sizeDelta.x = static_cast<float>(i) * widthPerLevel;
        pText->text = std::to_string(i) + " / " + std::to_string(pLevelCount);
        co_await platform::WaitForSeconds(0.05);
    }
    pRectTransform->Rect().sizeDelta.x = pBarTotalWidth * static_cast<float>(pLevelPass) / count;
    pText->text = std::to_string(pLevelPass) + " / " + std::to_string(pLevelCount);
}

int NumberAfterPrefix(const std::string& pName, const std::string& pPrefix) {
    // A name equal to the prefix is refused as well, since at least one digit must follow.
    if (pName.size() <= pPrefix.size() || pName.compare(0, pPrefix.size(), pPrefix) != 0) return -1;
    const std::string digits = pName.substr(pPrefix.size());
    // Nine digits at most keep the value within int, so stoi cannot throw; signs and spaces fail
    // the digit test.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(digits);
}

void LeaveScene(platform::Behaviour& pScene, const std::string& pSceneName,
                platform::AudioSource* pAudioSound) {
    if (Session(pScene.GetEngine()).preferences.gSoundEnableFlag && pAudioSound) {
        pAudioSound->Play();
        pScene.StartCoroutine(LoadSceneAsync(pScene.GetEngine(), pSceneName, 0.2f));
    } else {
        pScene.GetEngine().LoadScene(pSceneName);
    }
}

std::string InfoTitle(GameSession& session) {
    return Text(session, TextId::InfoSpacedTitle);
}

std::string ZeroScoreLeaderboardMessage(GameSession& session) {
    return Text(session, TextId::NoScoreNoLeaderboard);
}

float ScrollPositionOf(const platform::ScrollRect& pScrollRect) {
    return pScrollRect.vertical ? pScrollRect.NormalizedPosition().y : pScrollRect.NormalizedPosition().x;
}

void SetScrollPositionOf(platform::ScrollRect& pScrollRect, float pPosition) {
    // The current position is read first so that the other axis keeps its value when it is written
    // back.
    platform::Vec2 position = pScrollRect.NormalizedPosition();
    (pScrollRect.vertical ? position.y : position.x) = pPosition;
    pScrollRect.SetNormalizedPosition(position);
}

void PlayIfSoundOn(GameSession& session, platform::AudioSource* pSound) {
    if (session.preferences.gSoundEnableFlag && pSound) pSound->Play();
}

void ApplySceneFrameRate(platform::Engine& pEngine, int pSceneFrameRate) {
    if (pSceneFrameRate > 0)
        pEngine.SetTargetFrameRate(pSceneFrameRate);
    else if (Session(pEngine).settings.gTargetFrameRate > 0)
        pEngine.SetTargetFrameRate(Session(pEngine).settings.gTargetFrameRate);
}

void ApplyBannerRule(GameSession& session, bool pHasAdsBanner) {
    if (!session.kept.bannerView) return;
    if (!pHasAdsBanner || session.settings.gPaymentApp || session.progress.gRemoveBannerAds)
        session.kept.bannerView->Hide();
    else {
        session.kept.bannerView->SetLabel(
            Text(session, TextId::AdvertisementLabel)); // the language may have changed
        session.kept.bannerView->Show();
    }
}

void HideBanner(GameSession& session) {
    if (session.kept.bannerView) session.kept.bannerView->Hide();
}

// The colour is a snapshot: labels already built must be given it again if the background changes.
platform::Color LabelColor(GameSession& session) {
    return session.current.gIsBackgroundDeep ? platform::Color{1, 1, 1, 1}
                                             : platform::Color{0.1f, 0.12f, 0.2f, 1};
}

platform::Color TileTint(GameSession& session) {
    return session.current.gIsBackgroundDeep ? platform::Color{0.26f, 0.29f, 0.46f, 1}
                                             : platform::Color{1, 1, 1, 1};
}

} // namespace game
