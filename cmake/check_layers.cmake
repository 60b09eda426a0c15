# Fails when a source of a library includes a header of a folder of src/ that the library does not
# link. Run by the build for every xjv_library (see xjv.cmake):
#
#   cmake -DLIBRARY=<name> -DFOLDER=<its source folder> -DSOURCE_ROOT=<src> -DLAYERS=<a,b,c>
#         -DSTAMP=<file written on success> -P check_layers.cmake
#
# LAYERS lists the folders the library may include: its own and those of every library it links,
# directly or through another. An include of any other folder of src/ runs across the layers: the
# header it names sits above the library or beside it, and linking it would tie the layers in a loop.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${LAYERS}")

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*")
set(folders "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${SOURCE_ROOT}/${entry}")
    list(APPEND folders "${entry}")
  endif()
endforeach()

file(GLOB_RECURSE sources "${FOLDER}/*.cpp" "${FOLDER}/*.h")
set(problems "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH shown "${SOURCE_ROOT}/.." "${source}")
  foreach(line IN LISTS includes)
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^#[ \t]*include[ \t]*[\"<]")
      string(APPEND problems "  ${shown}: ${line}  (an include through a macro hides the header it names)\n")
    elseif(line MATCHES "[\"<]([^\">]*/)?\\.\\./")
      string(APPEND problems "  ${shown}: ${line}  (a path through .. hides the layer it reaches)\n")
    elseif(line MATCHES "[\"<]([A-Za-z0-9_]+)/")
      set(folder "${CMAKE_MATCH_1}")
      if(folder IN_LIST folders AND NOT folder IN_LIST allowed)
        string(APPEND problems "  ${shown}: ${line}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN allowed ", " allowedText)
  message(FATAL_ERROR
    "xjv_${LIBRARY} includes headers of libraries it does not link:\n${problems}"
    "xjv_${LIBRARY} may include only: ${allowedText}. A record that several layers share belongs "
    "in src/records; otherwise move the code to the layer that owns the header.")
endif()

file(TOUCH "${STAMP}")
