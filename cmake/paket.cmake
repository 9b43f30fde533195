# The Debian package, built by CPack: `./zorvek paket` (the paket preset, a release build
# for /usr) prints its path. Its dependencies come from dpkg-shlibdeps (dpkg-dev); what the
# libraries do not show is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZORVEK_KONTAKT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Aventurian calendar: converts dates, shows the moon phase")
set(CPACK_PACKAGE_DESCRIPTION
    "The Zorvek Datums- und Madaphasen-Rechner converts dates between the earthly\n"
    "(Gregorian) and the Aventurian calendar of the role-playing game and describes\n"
    "every Aventurian day: its weekday, its holiday, the three name cycles and the\n"
    "phase of the moon Mada. Its interface is German.\n"
    "\n"
    "The package holds the window program zorvekdatum and avdatum, the same\n"
    "calendar on the command line, with their manual pages and bash completion.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zorvek_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugin for X11 (xcb) ships in libqt6gui6, which shlibdeps finds. What no
# library shows: Qt's own German texts, the free Tahoma the window asks for, and Qt's
# Wayland plugin (without it Qt runs through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wine")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

include(CPack)
