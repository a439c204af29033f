# The stored solution plays itself: a finger over each button, then the click, 1.5 s an entry.
expect-text Canvas/TitleText Level 4\n(Replay)
expect-active Canvas/ReplayPauseButton 1
wait 1.1
expect-active Canvas/ReplayFingerImage 1
wait 4.0
expect-text Canvas/WalkedStepsText step: 3
expect-text Canvas/TitleText Level 4\n(End)
expect-active Canvas/ReplayPauseButton 0
wait 2.0
expect-active Canvas/AllRightImage 1
expect-scene MainScene
