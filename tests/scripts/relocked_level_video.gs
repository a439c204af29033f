# args: --level 1 --lang 0 --relock 1
# With relocking on, one lost game locks level 2 again; a whole rewarded video from the level list
# opens it, and it plays.
click LimitDescButton/FingerImage
wait 1
click-cell 0 2
wait 1.2
click Canvas/AlertDialog/Button_OK
wait 2.5
expect-scene ScoreboardScene
expect-active RetryImage 0
click BackImage
wait 0.3
expect-scene LevelScene
expect-active LevelGroup001/Lock 1
click LevelGroup001
expect-text AlertDialog/Ribbon/Text Unlock Level
expect-text AlertDialog/Text The level has been locked because it failed 1 times,\n\nDo you watch ads to unlock level ?
click AlertDialog/Button_Yes
wait 1.1
expect-active AdOverlay 1
wait 5.1
expect-text AdOverlay/Countdown Reward earned
click AdOverlay/CloseButton
wait 0.2
expect-active AdOverlay 0
expect-active LevelGroup001/Lock 0
click LevelGroup001
wait 0.3
expect-scene MainScene
expect-text TitleText Level 2
