# args: --level 60 --lang 0
# The first transform level walks through a whole exchange: the transform button, then the two
# buttons of its row; the exchange solves the level.
expect-text FingerDescText Click here, then in\nthe same row,\nchoose two buttons\nto swap positions
click FingerGroup/FingerImage
expect-active FingerGroup 1
expect-text FingerDescText 
click FingerGroup/FingerImage
expect-active FingerGroup 1
click FingerGroup/FingerImage
expect-active FingerGroup 0
wait 0.5
expect-text WalkedStepsText step: 1
wait 2.5
expect-scene ScoreboardScene
