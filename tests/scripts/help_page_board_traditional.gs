# args: --clock "2026-06-01 10:00:00" --lang 2
# The help over the board holds the level: a replay waits while it is open, and
# closing it (close button or back key) goes on where the level was.
click StartButton
wait 0.3
click LevelTypeGroup00
wait 0.3
click LevelGroup000
wait 0.3
expect-scene MainScene
key help
expect-active HelpPage 1
expect-text HelpPage/Card/Title 目標
key back
wait 0.2
expect-active HelpPage 0
expect-scene MainScene
click HelpButton
expect-active HelpPage 1
click CloseButton
expect-active HelpPage 0
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
click BackImage
wait 0.3
click LevelGroup000/ReplayImage
wait 0.3
expect-text TitleText 關卡 1\n(重溫)
click HelpButton
expect-text TitleText 關卡 1\n(暫停)
wait 4
click CloseButton
expect-text TitleText 關卡 1\n(重溫)
wait 2.6
expect-text TitleText 關卡 1\n(結束)
