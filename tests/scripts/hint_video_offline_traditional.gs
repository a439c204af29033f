# args: --level 3 --lang 2 --ads offline
# Without a network the video offer says so and leaves the hint unbought.
click Canvas/PromptButton
click Canvas/AlertDialog/Button_Yes
click-cell 0 0
key back
click RefreshButton
click Canvas/AlertDialog/Button_Yes
wait 1
click Canvas/PromptButton
click Canvas/AlertDialog/Button_Yes
expect-text Canvas/AlertDialog/Ribbon/Text 訊 息
expect-text Canvas/AlertDialog/Text 沒有行動網路，\n\n無法顯示 Google 廣告\n\n來獲得獎勵 !!
click Canvas/AlertDialog/Button_OK
expect-active Canvas/AlertDialog 0
click Canvas/PromptButton
expect-active Canvas/AlertDialog/Button_Yes 1
