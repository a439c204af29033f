# args: --level 3 --lang 0
# The markers drop in one after the other; all of them stand after two seconds.
wait 2.5
screenshot level-normal.png
