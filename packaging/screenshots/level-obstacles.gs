# args: --level 24 --lang 1
wait 2.5
screenshot level-obstacles.png
