# The target "Content": turns the content's SVG files, scores and sound recipes into pictures and sounds, and puts them
# and the fonts into generated/. The programs find that, and a link to the content, beside their bin/.

set(content "${PROJECT_SOURCE_DIR}/content")
set(generated "${PROJECT_BINARY_DIR}/generated")
set(steps "${PROJECT_SOURCE_DIR}/scripts/art")
file(CREATE_LINK "${content}" "${PROJECT_BINARY_DIR}/content" SYMBOLIC)

foreach(tool rsvg-convert abc2midi fluidsynth sox)
    find_program(${tool}_PATH ${tool} REQUIRED)
endforeach()
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

set(products)

# Has STEP make <file>.<OUTPUT> of every <file> with the extension INPUT. Further arguments go to the step.
function(duskar_convert input output step)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${content}" "${content}/*.${input}")
    foreach(source IN LISTS sources)
        set(product "${generated}/${source}.${output}")
        add_custom_command(OUTPUT "${product}"
            COMMAND "${steps}/${step}" "${content}/${source}" "${product}" ${ARGN}
            DEPENDS "${content}/${source}" "${steps}/${step}" "${steps}/common.sh"
            COMMENT "Making ${source}.${output}" VERBATIM)
        list(APPEND products "${product}")
    endforeach()
    set(products ${products} PARENT_SCOPE)
endfunction()

duskar_convert(svg png picture)
duskar_convert(abc wav score "${SOUND_FONT}")
duskar_convert(sound wav recipe)

foreach(font Lato-Black.ttf ReggaeOne-Regular.ttf)
    find_file(${font}_PATH ${font} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/lato truetype/reggae lato TTF REQUIRED)
    # The demo's content is a root of its own, and finds its fonts below it.
    foreach(fonts "${generated}/Fonts" "${generated}/ResourceDemo/Fonts")
        file(MAKE_DIRECTORY "${fonts}")
        file(CREATE_LINK "${${font}_PATH}" "${fonts}/${font}" SYMBOLIC)
    endforeach()
endforeach()

add_custom_target(Content ALL DEPENDS ${products})
