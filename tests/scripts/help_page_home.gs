# args: --clock "2026-06-01 10:00:00"
# The home scene's "?" opens the help; its pages turn by mouse and by keyboard, and the back key closes
# it without leaving home (no quit question). F1 opens and closes it too.
expect-active HelpPage 0
click HelpButton
wait 0.2
expect-active HelpPage 1
expect-text HelpPage/Card/Title The goal
expect-text HelpPage/Card/PageNumber 1 / 5
expect-active HelpPage/Card/PreviousButton 0
click NextButton
expect-text HelpPage/Card/Title Sliding
key enter
expect-text HelpPage/Card/Title Level types
click PreviousButton
expect-text HelpPage/Card/Title Sliding
key back
wait 0.2
expect-active HelpPage 0
expect-active AlertDialog 0
expect-scene HomeScene
key help
expect-active HelpPage 1
expect-text HelpPage/Card/Title The goal
key tab
key enter
expect-active HelpPage 0
key help
expect-active HelpPage 1
key help
expect-active HelpPage 0
click StartButton
wait 0.3
expect-scene LevelTypeScene
