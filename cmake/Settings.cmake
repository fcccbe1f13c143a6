# What a published build fills in. Identities and addresses are empty by default.

set(QUORVEX_STORE_APP_ID "" CACHE STRING "The game's application id in the device's store")
set(QUORVEX_STORE_PUBLISHER "" CACHE STRING "The publisher's name in the device's store")
set(QUORVEX_MAKER_NOTICE "Made by the Quorvex team" CACHE STRING "The line under the splash")
set(QUORVEX_SOCIAL_URL "" CACHE STRING "The game's social page")
set(QUORVEX_MAKER_URL "" CACHE STRING "The maker's web site")
set(QUORVEX_BANNER_UNIT_ID "" CACHE STRING "Advert unit of the banner service")
set(QUORVEX_INTERSTITIAL_APP_ID "" CACHE STRING "Application identity of the interstitial service")
set(QUORVEX_INTERSTITIAL_SIGNATURE "" CACHE STRING "Signature for the interstitial service")
set(QUORVEX_ADVERTS_DIR "" CACHE STRING "Folder of pictures that the local advert layer shows")

# Where an installed game finds its packaged files, seen from the folder that holds the program.
include(GNUInstallDirs)
file(RELATIVE_PATH QUORVEX_INSTALLED_ASSETS
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quorvex/assets)

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h)
