# args: --level 3 --lang 1 --ads "fail:No fill"
# A failed load names the failure; any message but "Network Error" asks to try again.
click Canvas/PromptButton
click Canvas/AlertDialog/Button_Yes
click-cell 0 0
key back
click RefreshButton
click Canvas/AlertDialog/Button_Yes
wait 1
click Canvas/PromptButton
click Canvas/AlertDialog/Button_Yes
expect-text Canvas/AlertDialog/Text 开启 Google 奖励广告中 ...
wait 1.1
expect-active AdOverlay 0
expect-text Canvas/AlertDialog/Text 载入 Google 广告失败，\n\n请再重新试试看 !!
expect-active Canvas/AlertDialog/Button_OK 1
