# args: --level 3 --lang 0
frames 30
screenshot level-normal.png
