# The configuration values of a build; src/app/ compiles them in. The README describes each.

set(first_scenes SceneLogo SceneFirstRegistration SceneManualPreview SceneManualPreviewVertical)
set(VELTRAX_FIRST_SCENE SceneLogo CACHE STRING "The scene that the program starts with")
set_property(CACHE VELTRAX_FIRST_SCENE PROPERTY STRINGS ${first_scenes})
if(NOT VELTRAX_FIRST_SCENE IN_LIST first_scenes)
    message(FATAL_ERROR "VELTRAX_FIRST_SCENE must be one of: ${first_scenes}")
endif()

# With both empty, each installation draws its own pair on its first run.
set(VELTRAX_AES_KEY "" CACHE STRING "Key of the stored data: 16 ASCII characters")
set(VELTRAX_AES_IV "" CACHE STRING "Initialisation vector of the stored data: 16 ASCII characters")
string(REPEAT "[ -~]" 16 cipher_text)
if(NOT "${VELTRAX_AES_KEY}${VELTRAX_AES_IV}" STREQUAL ""
   AND NOT (VELTRAX_AES_KEY MATCHES "^${cipher_text}$" AND VELTRAX_AES_IV MATCHES "^${cipher_text}$"))
    message(FATAL_ERROR "VELTRAX_AES_KEY and VELTRAX_AES_IV must both be 16 ASCII characters, or both be empty")
endif()

set(VELTRAX_LEADERBOARD_ORIGINAL "original" CACHE STRING "Identifier of the ORIGINAL MODE leaderboard")
set(VELTRAX_LEADERBOARD_HI_SCORE "hi-score" CACHE STRING "Identifier of the HI SCORE MODE leaderboard")
set(VELTRAX_LEADERBOARD_TARVOSK "tarvosk" CACHE STRING "Identifier of the TARVOSK MODE leaderboard")

# The host answers addresses below this one from assets/site/.
set(site https://bundled.invalid)
set(VELTRAX_NEWS_URL_JA ${site}/ja/news.html CACHE STRING "News page in Japanese")
set(VELTRAX_NEWS_URL ${site}/en/news.html CACHE STRING "News page in all other languages")
set(VELTRAX_PRIVACY_URL_JA ${site}/ja/privacy.html CACHE STRING "Privacy policy in Japanese")
set(VELTRAX_PRIVACY_URL ${site}/en/privacy.html CACHE STRING "Privacy policy in all other languages")
set(VELTRAX_TERMS_URL_JA ${site}/ja/terms.html CACHE STRING "Terms of use in Japanese")
set(VELTRAX_TERMS_URL ${site}/en/terms.html CACHE STRING "Terms of use in all other languages")
set(VELTRAX_ACCOUNT_URL ${site}/account.html CACHE STRING "Help on the game-services account, linked from the manual")
set(VELTRAX_SUPPORT_URL ${site}/support.html CACHE STRING "User support, linked from the manual")
set(VELTRAX_MAKER_URL ${site}/ CACHE STRING "The maker's site, linked from the manual")
