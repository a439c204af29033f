# args: --level 0 --lang 0
# The first normal level teaches the slide: the finger stands on the button to click and stands for it.
expect-active FingerGroup 1
expect-active FingerGroup/FingerArrow 1
expect-text FingerDescText Click the button\nto move it\nto a space
expect-active PromptButton 0
expect-active RefreshButton 0
click FingerGroup/FingerImage
expect-active FingerGroup 0
expect-text WalkedStepsText step: 1
wait 2.5
expect-scene ScoreboardScene
