add_test(NAME levels/check COMMAND levels check --jobs 2)

# Wins the first deal of every level by taps, in shards that ctest can run side by side.
set(shard_size 20)
foreach(first RANGE 1 500 ${shard_size})
  math(EXPR last "${first} + ${shard_size} - 1")
  # The very first launch sets the progress to level 1.
  set(script "launch\nquit\n")
  foreach(level RANGE ${first} ${last})
    math(EXPR next "${level} + 1")
    string(APPEND script "set open_level_count int ${level}\nlaunch\ndeal ${level}\nsolve\n"
                         "expect open_level_count ${next}\nquit\n")
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/levels/${first}-${last}.play)
  file(CONFIGURE OUTPUT ${file} CONTENT "${script}")
  add_test(NAME levels/play/${first}-${last} COMMAND playtest --server none ${file})
endforeach()
