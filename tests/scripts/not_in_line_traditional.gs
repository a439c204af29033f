# args: --level 3 --lang 2
# A click outside the blank's row and column is refused with the Traditional Chinese message.
expect-text TitleText 關卡 4
expect-active AlertDialog 0
click-cell 1 0
expect-active AlertDialog 1
expect-text AlertDialog/Ribbon/Text 訊息
expect-text AlertDialog/Text 請與【空格】點擊在同一列或同一行 !!
expect-active AlertDialog/Button_OK 1
expect-active AlertDialog/Button_Yes 0
expect-text WalkedStepsText 步數：0
click AlertDialog/Button_OK
expect-active AlertDialog 0
