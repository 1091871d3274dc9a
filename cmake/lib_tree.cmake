# Lays the game's library tree out of lib/ into the build.
#
# Text is kept in UTF-8 in the repository and converted to Shift-JIS here;
# a character with no Shift-JIS form stops the build (iconv refuses it).
# The language-dependent directories are read through their "jp" sub-folder,
# so lib/edit/k_info.txt lands in <build>/lib/edit/jp/k_info.txt.
set(DURNVEL_JP_DIRS data dngn edit file help scpt)
set(DURNVEL_ALL_DIRS apex bone cmov data dngn edit file help info note pref save scpt user
    xtra xtra/graf xtra/sound xtra/help)
set(DURNVEL_BINARY_EXTS .bmp .wav .png .ttf .raw .ogg)

function(durnvel_lib_tree target srcroot dstroot)
  foreach(d ${DURNVEL_ALL_DIRS})
    list(FIND DURNVEL_JP_DIRS ${d} isjp)
    if(isjp GREATER -1)
      file(MAKE_DIRECTORY ${dstroot}/${d}/jp)
    else()
      file(MAKE_DIRECTORY ${dstroot}/${d})
    endif()
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${srcroot} ${srcroot}/*)
  set(outputs)
  foreach(rel ${files})
    string(REGEX MATCH "^[^/]+" top ${rel})
    list(FIND DURNVEL_JP_DIRS ${top} isjp)
    if(isjp GREATER -1)
      string(REGEX REPLACE "^[^/]+/" "" rest ${rel})
      set(out ${dstroot}/${top}/jp/${rest})
    else()
      set(out ${dstroot}/${rel})
    endif()
    get_filename_component(ext ${rel} LAST_EXT)
    string(TOLOWER "${ext}" ext)
    get_filename_component(outdir ${out} DIRECTORY)
    list(FIND DURNVEL_BINARY_EXTS "${ext}" isbin)
    if(isbin GREATER -1)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
        COMMAND ${CMAKE_COMMAND} -E copy ${srcroot}/${rel} ${out}
        DEPENDS ${srcroot}/${rel} VERBATIM)
    else()
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
        COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/to_sjis.sh ${srcroot}/${rel} ${out}
        DEPENDS ${srcroot}/${rel} ${CMAKE_SOURCE_DIR}/cmake/to_sjis.sh VERBATIM)
    endif()
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
