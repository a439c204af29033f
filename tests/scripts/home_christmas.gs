# args: --clock "2025-12-10 18:30:00" --lang 1
# On 10 December the Christmas music and the snowflake background switch themselves on.
expect-scene HomeScene
click SetupImage
wait 0.25
expect-text BackgroundMusicDropdown/Label 圣诞快乐
expect-text BackgroundDropdown/Label 雪花
