# Runs the program, from the last day, on a copy of the demo content with one file replaced, or twice on one data
# folder, and checks what it says and how it ends. Called by the app.* tests:
#   cmake -DAPP=<game_app> -DCONTENT=<content> -DFIXTURES=<fixtures> -DWORK=<folder> -DCASE=<name> -P run_app.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")

function(run_app out_rc out_text)
  execute_process(COMMAND "${APP}" ${ARGN} --scene Tusquel-redoProto --dt 0.05 --content "${WORK}/content" --data-dir "${WORK}/data"
                  INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} "${rc}" PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect text regex)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "expected /${regex}/ in:\n${text}")
  endif()
endfunction()

function(replace relative fixture)
  file(COPY_FILE "${FIXTURES}/${fixture}" "${WORK}/content/${relative}")
endfunction()

# The first scene cannot be built: the program says why and does not end as a success.
function(expect_refused_start regex)
  run_app(rc text --frames 5)
  expect("${text}" "Error: Scene 'Tusquel-redoProto' could not be built: ${regex}")
  if(rc EQUAL 0)
    message(FATAL_ERROR "the program ended with 0 on a scene it could not build:\n${text}")
  endif()
endfunction()

if(CASE STREQUAL "scene_out_of_range")
  # A delay beyond a float in the first scene's file: the start fails, naming the file and the field.
  replace("scenes/Tusquel-redoProto.json" "scene_fade_out_of_range.json")
  run_app(rc text --frames 5)
  expect("${text}" "Error: Scene 'Tusquel-redoProto' was not loaded: [^\n]*content/scenes/Tusquel-redoProto.json: object \"Story_Manager\", component \"Story_Manager\", field \"defaultPauseAfterVoiceline\": is out of range")
  if(rc EQUAL 0)
    message(FATAL_ERROR "the program ended with 0 on a scene it could not load:\n${text}")
  endif()
elseif(CASE STREQUAL "input_description")
  replace("input/BasicMecanic.json" "input_maps_not_a_list.json")
  expect_refused_start("[^\n]*content/input/BasicMecanic.json: description.maps")
elseif(CASE STREQUAL "story_empty")
  # The story does not load: the player is told, instead of being shown the end of the demo.
  replace("Resources/Dialog/Encounters/LastDay_Demo.json" "story_empty.json")
  run_app(rc text --frames 80)
  expect("${text}" "Error: The ink script [^\n]*content/Resources/Dialog/Encounters/LastDay_Demo.json cannot be loaded: ")
  if(text MATCHES "the end of the demo")
    message(FATAL_ERROR "a story that did not load passed for its end:\n${text}")
  endif()
elseif(CASE STREQUAL "previous_log")
  # Each start keeps the previous run's log beside the new one.
  run_app(rc text --frames 1)
  run_app(rc text --frames 2)
  file(READ "${WORK}/data/game.log" current)
  file(READ "${WORK}/data/game.log.1" previous)
  expect("${current}" "Stopped after 2 frames")
  expect("${previous}" "Stopped after 1 frames")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
file(REMOVE_RECURSE "${WORK}")
