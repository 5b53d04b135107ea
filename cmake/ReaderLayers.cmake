# The reader's layers: one static library per subsystem folder, taviron_<name>,
# listing its files and naming the layers it uses. A layer can only name
# layers declared before it, so declaring them from the bottom up keeps the
# order platform -> settings -> graphics -> input -> content -> picture -> ui
# -> article -> export, search, sound -> options -> kernel. Two checks make a
# use of any other layer fail the build (see CONTRIBUTING.md, Layers):
#  - each layer is linked whole, with only the layers it uses, into a small
#    program, taviron_<name>_layer_check: a function or variable of a layer
#    it does not use is an undefined reference;
#  - every #include "folder/file" in a layer's files must name a file of the
#    layer or of one it uses, directly or through another (inline code,
#    constants and types leave no symbol for the linker to miss), and every
#    file in a layer's folder must be listed by a layer.

set_property(GLOBAL PROPERTY TAVIRON_LAYER_NAMES "")

# taviron_layer(NAME [USES layer...] [LIBRARIES target...] SOURCES file...)
# Files are relative to the folder of the calling CMakeLists.txt.
function(taviron_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "USES;LIBRARIES;SOURCES")
  set(reach ${name})
  set(used_targets)
  foreach(used IN LISTS LAYER_USES)
    get_property(used_reach GLOBAL PROPERTY TAVIRON_LAYER_REACH_${used})
    if(NOT used_reach)
      message(FATAL_ERROR "layer ${name} uses ${used}, which is not a layer declared before it")
    endif()
    list(APPEND reach ${used_reach})
    list(APPEND used_targets taviron_${used})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  list(TRANSFORM LAYER_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)

  add_library(taviron_${name} STATIC ${LAYER_SOURCES})
  target_include_directories(taviron_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(taviron_${name} PUBLIC ${used_targets} PRIVATE ${LAYER_LIBRARIES})

  add_executable(taviron_${name}_layer_check ${CMAKE_SOURCE_DIR}/cmake/layer_check.cpp)
  target_link_libraries(taviron_${name}_layer_check
                        PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,taviron_${name}>")

  set_property(GLOBAL APPEND PROPERTY TAVIRON_LAYER_NAMES ${name})
  set_property(GLOBAL PROPERTY TAVIRON_LAYER_REACH_${name} ${reach})
  set_property(GLOBAL PROPERTY TAVIRON_LAYER_FILES_${name} ${LAYER_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TAVIRON_LAYER_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Files of a layer's folder that belong to no library (a program's main):
# their includes are checked with the layer's.
function(taviron_layer_files name)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL APPEND PROPERTY TAVIRON_LAYER_FILES_${name} ${ARGN})
endfunction()

# After the last layer: the include check, run whenever a layer's file
# changes, as part of every build.
function(taviron_check_layer_includes)
  get_property(names GLOBAL PROPERTY TAVIRON_LAYER_NAMES)
  get_property(folders GLOBAL PROPERTY TAVIRON_LAYER_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  # One line per layer, "layer|name|reach|files", and per folder,
  # "folder|path"; lists are joined with commas.
  set(manifest "")
  set(all_files)
  foreach(name IN LISTS names)
    get_property(reach GLOBAL PROPERTY TAVIRON_LAYER_REACH_${name})
    get_property(files GLOBAL PROPERTY TAVIRON_LAYER_FILES_${name})
    list(JOIN reach "," reach_text)
    list(JOIN files "," files_text)
    string(APPEND manifest "layer|${name}|${reach_text}|${files_text}\n")
    list(APPEND all_files ${files})
  endforeach()
  foreach(folder IN LISTS folders)
    string(APPEND manifest "folder|${folder}\n")
  endforeach()
  set(manifest_file ${CMAKE_BINARY_DIR}/layers.txt)
  file(WRITE ${manifest_file} "${manifest}")
  set(stamp ${CMAKE_BINARY_DIR}/layer_includes.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest_file} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    DEPENDS ${all_files} ${manifest_file} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking that every layer includes only the layers it uses"
    VERBATIM)
  add_custom_target(taviron_layer_includes ALL DEPENDS ${stamp})
endfunction()
