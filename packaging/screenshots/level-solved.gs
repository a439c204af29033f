# args: --level 1 --lang 2
# The step-counter panel holds the board until it is touched; then one click slides three buttons.
wait 2.5
click LimitDescButton/FingerImage
wait 1
click-cell 0 3
wait 0.8
expect-active Canvas/AllRightImage 1
screenshot level-solved.png
