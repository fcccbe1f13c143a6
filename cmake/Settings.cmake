# Identities and addresses of a published build. All are empty by default; see BuildSettings.h.in.

set(QUORVEX_STORE_GAME_URL "" CACHE STRING "The game's page in the device's store")
set(QUORVEX_STORE_PUBLISHER_URL "" CACHE STRING "The publisher's page in the device's store")
set(QUORVEX_SOCIAL_URL "" CACHE STRING "The game's social page")
set(QUORVEX_MAKER_URL "" CACHE STRING "The maker's web site")
set(QUORVEX_BANNER_UNIT_ID "" CACHE STRING "Advert unit of the banner service")
set(QUORVEX_INTERSTITIAL_APP_ID "" CACHE STRING "Application identity of the interstitial service")
set(QUORVEX_INTERSTITIAL_SIGNATURE "" CACHE STRING "Signature for the interstitial service")
set(QUORVEX_ADVERTS_DIR "" CACHE STRING "Folder of pictures that the local advert layer shows")

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h)
