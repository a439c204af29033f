# args: --level 20 --lang 1
# The first obstacle level points at the obstacle; touching it says what it is.
expect-active FingerGroup 1
expect-active FingerGroup/FingerArrow 0
expect-text FingerDescText 这是障碍物\n点击这里看看
click FingerGroup/FingerImage
expect-active FingerGroup 0
expect-text AlertDialog/Text 这是【障碍物】不能够移动 !!
