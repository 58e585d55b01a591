# The build folder mirrors an installation: programs in bin/, everything they load in share/torvane/.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/share/torvane)
file(MAKE_DIRECTORY ${BAKED_ASSETS})

add_custom_target(assets ALL)

# Makes the files that custom commands of the calling folder produce part of the `assets` target.
function(torvane_bake name)
  add_custom_target(${name} DEPENDS ${ARGN})
  add_dependencies(assets ${name})
endfunction()

# These are read as they are written. Linking them means that an edit shows without any build step.
set(PLAIN_ASSETS layouts animations data settings.toml)
foreach(name IN LISTS PLAIN_ASSETS)
  file(CREATE_LINK ${ASSET_SOURCES}/${name} ${BAKED_ASSETS}/${name} SYMBOLIC)
endforeach()
