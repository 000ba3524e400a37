# The configuration values of a build; src/app/ compiles them in. The README describes each.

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
