# The target `sounds`: every score and recipe under assets/ becomes ${VYR_SOUND_DIR}/NAME.ogg.
# The including file sets VYR_SOUND_DIR.
set(VYR_SOUND_FONT "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
    CACHE FILEPATH "The instruments that play the scores")

set(sound_root "${PROJECT_SOURCE_DIR}/assets")
set(sound_tools "${PROJECT_SOURCE_DIR}/tools/sound")
file(GLOB sound_modules "${sound_tools}/*.py")
file(GLOB sound_sources CONFIGURE_DEPENDS RELATIVE "${sound_root}"
     "${sound_root}/music/*.abc" "${sound_root}/sounds/*.abc" "${sound_root}/sounds/*.sfx")

set(sound_clips)
foreach(source IN LISTS sound_sources)
  string(REGEX REPLACE "\\.[a-z]+$" "" name "${source}")
  set(clip "${VYR_SOUND_DIR}/${name}.ogg")
  add_custom_command(
    OUTPUT "${clip}"
    COMMAND "${sound_tools}/render" --font "${VYR_SOUND_FONT}" "${sound_root}/${source}" "${clip}"
    DEPENDS "${sound_root}/${source}" "${sound_tools}/render" ${sound_modules}
    COMMENT "Rendering ${name}"
    VERBATIM)
  list(APPEND sound_clips "${clip}")
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_clips})
