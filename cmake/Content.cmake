# The target "Content": turns the content's SVG files, scores and sound recipes into pictures and sounds, and puts them
# and the fonts into generated/. The programs find that, and a link to the content, beside their bin/.
# The resource-collection demo has a content root of its own, demo-content/, whose products go to
# generated/demo-content/.

set(content "${PROJECT_SOURCE_DIR}/content")
set(demo_content "${PROJECT_SOURCE_DIR}/demo-content")
set(generated "${PROJECT_BINARY_DIR}/generated")
set(steps "${PROJECT_SOURCE_DIR}/scripts/art")
file(CREATE_LINK "${content}" "${PROJECT_BINARY_DIR}/content" SYMBOLIC)
file(CREATE_LINK "${demo_content}" "${PROJECT_BINARY_DIR}/demo-content" SYMBOLIC)

foreach(tool rsvg-convert abc2midi fluidsynth sox)
    find_program(${tool}_PATH ${tool} REQUIRED)
endforeach()
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

set(products)

# Has STEP make <into>/<file>.<OUTPUT> of every <file> below ROOT with the extension INPUT. Further arguments go to the
# step.
function(duskar_convert root into input output step)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.${input}")
    foreach(source IN LISTS sources)
        set(product "${into}/${source}.${output}")
        add_custom_command(OUTPUT "${product}"
            COMMAND "${steps}/${step}" "${root}/${source}" "${product}" ${ARGN}
            DEPENDS "${root}/${source}" "${steps}/${step}" "${steps}/common.sh"
            COMMENT "Making ${source}.${output}" VERBATIM)
        list(APPEND products "${product}")
    endforeach()
    set(products ${products} PARENT_SCOPE)
endfunction()

foreach(root IN ITEMS "${content}|${generated}" "${demo_content}|${generated}/demo-content")
    string(REPLACE "|" ";" root "${root}")
    list(GET root 0 from)
    list(GET root 1 into)
    duskar_convert("${from}" "${into}" svg png picture)
    duskar_convert("${from}" "${into}" abc wav score "${SOUND_FONT}")
    duskar_convert("${from}" "${into}" sound wav recipe)
endforeach()

foreach(font Lato-Black.ttf ReggaeOne-Regular.ttf)
    find_file(${font}_PATH ${font} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/lato truetype/reggae lato TTF REQUIRED)
    # The demo's root finds them below its own generated folder.
    foreach(fonts "${generated}/Fonts" "${generated}/demo-content/Fonts")
        file(MAKE_DIRECTORY "${fonts}")
        file(CREATE_LINK "${${font}_PATH}" "${fonts}/${font}" SYMBOLIC)
    endforeach()
endforeach()

add_custom_target(Content ALL DEPENDS ${products})
