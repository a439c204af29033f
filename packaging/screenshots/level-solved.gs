# args: --level 1 --lang 2
click-cell 0 3
wait 1
screenshot level-solved.png
