# `cmake --build <build> --target package` makes the Debian package
# orvanel_VERSION_ARCH.deb of what cmake/Install.cmake installs, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanel)
set(CPACK_PACKAGE_VENDOR ${ORVANEL_COMPANY})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prints shipping labels and postal payment slips for Japan")
set(CPACK_PACKAGE_DESCRIPTION "\
Prints shipping labels and postal payment slips onto carriers' pre-printed
forms from an address book, with a to-scale preview, position adjustment,
postal-code lookup and a history of printed labels. Six editions, one per
carrier's form, appear in the desktop's menu, and orvanel-cli does the same
work from the command line.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANEL_COMPANY} <support@orvanel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese text on screen and on the forms, and Qt's own dialogs in Japanese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-translations-l10n")
# A printer spooler, and file types named in Japanese in the file dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, shared-mime-info")
if(ORVANEL_VENDOR_SITE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANEL_VENDOR_SITE})
endif()

# What Debian asks of every package: its copyright and its change log.
configure_file(${PROJECT_SOURCE_DIR}/data/package/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
set(orvanel_changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${orvanel_changelog}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_BINARY_DIR}/package/changelog
        -DOUTPUT=${orvanel_changelog} -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${CMAKE_BINARY_DIR}/package/changelog ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    VERBATIM)
add_custom_target(orvanel_changelog ALL DEPENDS ${orvanel_changelog})
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright ${orvanel_changelog}
    DESTINATION share/doc/orvanel)

include(CPack)
