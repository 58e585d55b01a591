# Fixed folder names, because the game looks for ../share/torvane from its executable.
install(TARGETS torvane DESTINATION bin)
install(FILES packaging/torvane.desktop DESTINATION share/applications)
install(FILES packaging/torvane.svg DESTINATION share/icons/hicolor/scalable/apps)

# The build folder only links to the plain assets, and an installation needs copies.
list(JOIN PLAIN_ASSETS "|" linked_names)
install(DIRECTORY ${BAKED_ASSETS} DESTINATION share REGEX "/share/torvane/(${linked_names})$" EXCLUDE)
foreach(name IN LISTS PLAIN_ASSETS)
  if(IS_DIRECTORY ${ASSET_SOURCES}/${name})
    install(DIRECTORY ${ASSET_SOURCES}/${name} DESTINATION share/torvane)
  elseif(EXISTS ${ASSET_SOURCES}/${name})
    install(FILES ${ASSET_SOURCES}/${name} DESTINATION share/torvane)
  endif()
endforeach()
