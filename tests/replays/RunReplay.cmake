# Replays one script through the game executable on a fresh data folder.
#   cmake -DGAME=... -DSCRIPT=... -DSCENE=... -DOUT=... [-DCHAPTER=n] [-DDATA=dir]
#         [-DCONTENT=...] [-DEXPECT=3] [-DARGS=more;game;options] -P RunReplay.cmake
# DATA is a folder of saved tables copied into the data folder first. Fails
# unless the game exits with EXPECT (default 0: every step ran and no error
# was logged; 1: a step failed; 3: errors were logged), and unless the saved
# tables afterwards hold every line of SAVED_HAS and no line of SAVED_LACKS
# (";"-lists of "Table:line", a whole line of the saved file).
if(NOT DEFINED EXPECT)
  set(EXPECT 0)
endif()
set(extra_options)
if(DEFINED CONTENT)
  list(APPEND extra_options --content "${CONTENT}")
endif()
if(DEFINED CHAPTER)
  list(APPEND extra_options --chapter "${CHAPTER}")
endif()
list(APPEND extra_options ${ARGS})
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/data" "${OUT}/shots")
if(DEFINED DATA)
  file(GLOB saved "${DATA}/*")
  file(COPY ${saved} DESTINATION "${OUT}/data")
endif()
execute_process(
  COMMAND "${GAME}" --headless --script "${SCRIPT}" --scene "${SCENE}" --data-dir "${OUT}/data" --screenshot-dir "${OUT}/shots"
          ${extra_options}
  RESULT_VARIABLE code)
if(NOT code EQUAL EXPECT)
  message(FATAL_ERROR "replay ${SCRIPT} exited with ${code}, not ${EXPECT} (1: a step failed, 3: errors were logged; see ${OUT}/data/game.log)")
endif()
foreach(kind HAS LACKS)
  foreach(entry IN LISTS SAVED_${kind})
    string(FIND "${entry}" ":" colon)
    string(SUBSTRING "${entry}" 0 ${colon} table)
    math(EXPR start "${colon} + 1")
    string(SUBSTRING "${entry}" ${start} -1 line)
    set(lines)
    if(EXISTS "${OUT}/data/${table}")
      file(STRINGS "${OUT}/data/${table}" lines ENCODING UTF-8)
    endif()
    list(FIND lines "${line}" found)
    if(kind STREQUAL "HAS" AND found EQUAL -1)
      message(FATAL_ERROR "replay ${SCRIPT}: the saved ${table} table lacks the line \"${line}\"")
    elseif(kind STREQUAL "LACKS" AND NOT found EQUAL -1)
      message(FATAL_ERROR "replay ${SCRIPT}: the saved ${table} table still has the line \"${line}\"")
    endif()
  endforeach()
endforeach()
