# The packaged files. In the build folder `assets` is a folder of links into the sources, so that a
# baked file shows at once; installing copies the files themselves.

include(GNUInstallDirs)

find_file(QUORVEX_CONDENSED_FONT YanoneKaffeesatz-Bold.otf
  PATHS /usr/share/fonts/opentype/yanone-kaffeesatz REQUIRED)
find_file(QUORVEX_SANS_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

set(package ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${package}/fonts)
file(COPY_FILE ${QUORVEX_CONDENSED_FONT} ${package}/fonts/condensed-bold.otf ONLY_IF_DIFFERENT)
file(COPY_FILE ${QUORVEX_SANS_FONT} ${package}/fonts/sans.ttf ONLY_IF_DIFFERENT)
foreach(folder ALL Assets GOOGLE awdLVL music packaged)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${package}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/levels ${package}/levels SYMBOLIC)

install(DIRECTORY assets/ data/levels ${package}/fonts
  DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvex/assets)
install(FILES packaging/quorvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/packaged/icon.png RENAME quorvex.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The fonts' licences travel with the fonts, where the system has kept them.
foreach(font fonts-yanone-kaffeesatz fonts-dejavu-core)
  install(FILES /usr/share/doc/${font}/copyright RENAME ${font}.txt
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvex/licences OPTIONAL)
endforeach()
