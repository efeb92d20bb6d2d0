# `cmake --install <build> --prefix P`, and the Debian package made from it
# (cmake/Package.cmake), put the program under P as:
#   P/lib/orvanel/    the program under each edition's name (hard links to one
#                     file, copies in the package: the running file's own name
#                     picks the edition, and a symbolic link would resolve to
#                     the target's name), the CSV
#                     editor, the command-line companion, and a link to each data
#                     folder, since the program finds its data beside itself
#   P/share/orvanel/  the data folders as the build assembles them in dist/
#   P/bin/orvanel-cli a link to the command-line companion
# with a desktop entry, icons and AppStream metainfo for every edition, so that
# the editions appear in the desktop's application menu, and a manual page for
# orvanel-cli. The user's data stays in the XDG data home.

set(ORVANEL_INSTALL_DIR lib/orvanel)
set(ORVANEL_SHARE_DIR share/orvanel)

# Program | application id | icon | menu title | comment
set(orvanel_desktop_entries
    "tamsel_xe2|jp.orvanel.tamsel|orvanel-tamsel|郵便払込票印刷ソフト|払込取扱票に口座番号・金額・ご依頼人を印刷します"
    "orbeni_xe2|jp.orvanel.orbeni|orvanel-orbeni|送り状印刷ソフト・オルベニ版|オルベニ宅配便の送り状を印刷します"
    "vindra_xe2|jp.orvanel.vindra|orvanel-vindra|送り状印刷ソフト・ヴィンドラ版|ヴィンドラ急便の代金引換送り状を印刷します"
    "draymo_xe2|jp.orvanel.draymo|orvanel-draymo|送り状印刷ソフト・ドレイモ版|ドレイモ便の送り状を印刷します"
    "quenlo_xe2|jp.orvanel.quenlo|orvanel-quenlo|送り状印刷ソフト・クエンロ版|クエンロ便の送り状を印刷します"
    "ferrowe_xe2|jp.orvanel.ferrowe|orvanel-ferrowe|送り状印刷プログラム-ドレイモ編-|ドレイモ便の送り状を用紙を選んで印刷します")

install(TARGETS orvanel csv_importXe2 orvanel-cli RUNTIME DESTINATION ${ORVANEL_INSTALL_DIR})

foreach(folder ${ORVANEL_DATA_FOLDERS})
    install(DIRECTORY ${ORVANEL_DIST_DIR}/${folder} DESTINATION ${ORVANEL_SHARE_DIR})
endforeach()

# Relative links, so the installed tree can be moved as a whole.
set(orvanel_links ${CMAKE_BINARY_DIR}/install-links)
file(REMOVE_RECURSE ${orvanel_links})
file(MAKE_DIRECTORY ${orvanel_links}/bin ${orvanel_links}/program)
file(CREATE_LINK ../${ORVANEL_INSTALL_DIR}/orvanel-cli ${orvanel_links}/bin/orvanel-cli SYMBOLIC)
foreach(folder ${ORVANEL_DATA_FOLDERS})
    file(CREATE_LINK ../../${ORVANEL_SHARE_DIR}/${folder} ${orvanel_links}/program/${folder} SYMBOLIC)
endforeach()
install(DIRECTORY ${orvanel_links}/bin/ DESTINATION bin)
install(DIRECTORY ${orvanel_links}/program/ DESTINATION ${ORVANEL_INSTALL_DIR})

set(orvanel_desktop_template ${PROJECT_SOURCE_DIR}/data/desktop/orvanel.desktop.in)
set(orvanel_metainfo_template ${PROJECT_SOURCE_DIR}/data/desktop/orvanel.metainfo.xml.in)
set(orvanel_desktop_stage ${CMAKE_BINARY_DIR}/install-desktop)
set(orvanel_programs)
foreach(entry ${orvanel_desktop_entries})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 ORVANEL_PROGRAM)
    list(GET fields 1 ORVANEL_APP_ID)
    list(GET fields 2 ORVANEL_ICON)
    list(GET fields 3 ORVANEL_NAME)
    list(GET fields 4 ORVANEL_COMMENT)
    list(APPEND orvanel_programs ${ORVANEL_PROGRAM})
    configure_file(${orvanel_metainfo_template}
                   ${orvanel_desktop_stage}/${ORVANEL_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${orvanel_desktop_stage}/${ORVANEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
    # The entry names the program by its installed path, known only when
    # installing: --prefix may differ from the prefix configured here.
    install(CODE "
        set(ORVANEL_PROGRAM \"${ORVANEL_PROGRAM}\")
        set(ORVANEL_ICON \"${ORVANEL_ICON}\")
        set(ORVANEL_NAME \"${ORVANEL_NAME}\")
        set(ORVANEL_COMMENT \"${ORVANEL_COMMENT}\")
        set(ORVANEL_EXEC \"\${CMAKE_INSTALL_PREFIX}/${ORVANEL_INSTALL_DIR}/${ORVANEL_PROGRAM}\")
        configure_file(\"${orvanel_desktop_template}\"
                       \"${orvanel_desktop_stage}/${ORVANEL_APP_ID}.desktop\" @ONLY)
        file(INSTALL \"${orvanel_desktop_stage}/${ORVANEL_APP_ID}.desktop\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")")
endforeach()

# The installed (and, for the package, stripped) main program becomes the
# editions.
install(CODE "
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ORVANEL_INSTALL_DIR}\")
    foreach(program ${orvanel_programs})
        message(STATUS \"Installing: \${folder}/\${program}\")
        file(REMOVE \"\${folder}/\${program}\")
        file(CREATE_LINK \"\${folder}/orvanel\" \"\${folder}/\${program}\")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${ORVANEL_INSTALL_DIR}/\${program}\")
    endforeach()
    file(REMOVE \"\${folder}/orvanel\")
    list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${ORVANEL_INSTALL_DIR}/orvanel\")")

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/desktop/icons/ DESTINATION share/icons)

# The manual page, compressed as Debian wants it.
set(orvanel_manual ${CMAKE_BINARY_DIR}/package/orvanel-cli.1.gz)
add_custom_command(OUTPUT ${orvanel_manual}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/data/package/orvanel-cli.1
        -DOUTPUT=${orvanel_manual} -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/data/package/orvanel-cli.1 ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    COMMENT "Compressing the manual page of orvanel-cli"
    VERBATIM)
add_custom_target(orvanel_manual ALL DEPENDS ${orvanel_manual})
install(FILES ${orvanel_manual} DESTINATION share/man/man1)
