# embed_resources(<target> <kind> FILES f1 f2 ...)
# Compiles the files into an object library <target> whose objects register
# each file as a named resource of <kind> (RCDATA or BITMAP). The name is the
# file name without its extension; look-ups ignore case.
function(embed_resources target kind)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(sources)
  foreach(file ${ARG_FILES})
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME_WE)
    string(MAKE_C_IDENTIFIER "${target}_${name}" ident)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embed/${ident}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DNAME=${name} -DKIND=${kind} -DIDENT=${ident}
              -P ${CMAKE_SOURCE_DIR}/cmake/EmbedOne.cmake
      DEPENDS ${abs} ${CMAKE_SOURCE_DIR}/cmake/EmbedOne.cmake
      VERBATIM)
    list(APPEND sources ${out})
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PUBLIC platform_base)
endfunction()
