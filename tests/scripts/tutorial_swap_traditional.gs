# args: --level 40 --lang 2
# The first swap level points at the switch between the two buttons it exchanges.
expect-active FingerGroup 1
expect-text FingerDescText 點擊這裡\n交換兩邊按鈕位置
click FingerGroup/FingerImage
expect-active FingerGroup 0
wait 0.5
expect-text WalkedStepsText 步數：1
