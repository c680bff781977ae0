# The target "Navigation": bakes the navigation tiles of every scene into generated/Scenes/<scene>.json.nav, and again
# whenever the scene, a template or the baking program has changed. The program is the game's own code loading the
# scene, so this comes after the code is built.

file(GLOB scenes CONFIGURE_DEPENDS RELATIVE "${content}/Scenes" "${content}/Scenes/*.json")
file(GLOB_RECURSE templates CONFIGURE_DEPENDS "${content}/Templates/*.json")
set(baked)
foreach(scene IN LISTS scenes)
    get_filename_component(name "${scene}" NAME_WLE)
    set(product "${generated}/Scenes/${scene}.nav")
    add_custom_command(OUTPUT "${product}"
        COMMAND duskar-navbake "${name}" "${product}"
        DEPENDS "${content}/Scenes/${scene}" ${templates} duskar-navbake
        COMMENT "Baking the navigation of ${name}" VERBATIM)
    list(APPEND baked "${product}")
endforeach()
add_custom_target(Navigation ALL DEPENDS ${baked})
# What the scenes need of the generated content, such as fonts, is there before they are loaded.
add_dependencies(Navigation Content)
