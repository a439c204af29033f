#include "game/ads/RewardAdsTexts.h"

#include "game/state/CommonLib.h"

namespace game {

platform::AdRequest RewardAdsRequest() {
    return platform::AdRequestBuilder().AddExtra("max_ad_content_rating", "T").Build();
}

std::string RewardAdsInfoTitle() {
    return Lang("info", "讯 息", "訊 息");
}

std::string RewardAdsNoNetworkMessage() {
    return Lang("No network to show Google Ads !!", "没有行动网路，\n\n无法显示 Google 广告\n\n来获得奖励 !!",
                "沒有行動網路，\n\n無法顯示 Google 廣告\n\n來獲得獎勵 !!");
}

std::string RewardAdsOpeningMessage() {
    return Lang("Opening Google Ads ...", "开启 Google 奖励广告中 ...", "開啟 Google 獎勵廣告中 ...");
}

std::string RewardAdsNotFinishedMessage() {
    return Lang("Ads does not watch finish, so no reward.", "广告没看完，没有奖励 !!",
                "廣告沒看完，沒有獎勵 !!");
}

std::string RewardAdsLoadFailedMessage(const std::string& pServiceMessage) {
    if (pServiceMessage == "Network Error")
        return Lang("Please open mobile network to watch ads.", "请打开行动网路，\n\n才能观看 Google 广告 !!",
                    "請打開行動網路，\n\n才能觀看 Google 廣告 !!");
    return Lang("Open Google ads error, please try again.", "载入 Google 广告失败，\n\n请再重新试试看 !!",
                "載入 Google 廣告失敗，\n\n請再重新試試看 !!");
}

} // namespace game
