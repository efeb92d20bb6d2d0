# `cmake --install <build> --prefix P` puts the install folder, as the build
# assembles it in ${ORVANEL_DIST_DIR}, under P/lib/orvanel: the program under each
# edition's name (real copies, since the running file's own name picks the
# edition), the command-line companion and the data folders. P/bin gets a link
# to each program, and every edition a desktop entry and icons, so that the
# editions appear in the desktop's application menu.

set(ORVANEL_INSTALL_DIR lib/orvanel)

install(DIRECTORY ${ORVANEL_DIST_DIR}/ DESTINATION ${ORVANEL_INSTALL_DIR} USE_SOURCE_PERMISSIONS)

# Executable | icon | menu title | comment
set(orvanel_desktop_entries
    "tamsel_xe2|orvanel-tamsel|郵便払込票印刷ソフト|払込取扱票に口座番号・金額・ご依頼人を印刷します"
    "orbeni_xe2|orvanel-orbeni|送り状印刷ソフト・オルベニ版|オルベニ宅配便の送り状を印刷します"
    "vindra_xe2|orvanel-vindra|送り状印刷ソフト・ヴィンドラ版|ヴィンドラ急便の代金引換送り状を印刷します"
    "draymo_xe2|orvanel-draymo|送り状印刷ソフト・ドレイモ版|ドレイモ便の送り状を印刷します"
    "quenlo_xe2|orvanel-quenlo|送り状印刷ソフト・クエンロ版|クエンロ便の送り状を印刷します"
    "ferrowe_xe2|orvanel-ferrowe|送り状印刷プログラム-ドレイモ編-|ドレイモ便の送り状を用紙を選んで印刷します")

# Relative links, so the installed tree can be moved as a whole.
set(orvanel_links ${CMAKE_BINARY_DIR}/install-links)
file(REMOVE_RECURSE ${orvanel_links})
file(MAKE_DIRECTORY ${orvanel_links})
file(CREATE_LINK ../${ORVANEL_INSTALL_DIR}/orvanel-cli ${orvanel_links}/orvanel-cli SYMBOLIC)

set(orvanel_desktop_template ${PROJECT_SOURCE_DIR}/data/desktop/orvanel.desktop.in)
set(orvanel_desktop_stage ${CMAKE_BINARY_DIR}/install-desktop)
foreach(entry ${orvanel_desktop_entries})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 program)
    list(GET fields 1 icon)
    list(GET fields 2 name)
    list(GET fields 3 comment)
    file(CREATE_LINK ../${ORVANEL_INSTALL_DIR}/${program} ${orvanel_links}/${program} SYMBOLIC)
    # The entry names the program by its installed path, known only when
    # installing: --prefix may differ from the prefix configured here.
    install(CODE "
        set(ORVANEL_PROGRAM \"${program}\")
        set(ORVANEL_ICON \"${icon}\")
        set(ORVANEL_NAME \"${name}\")
        set(ORVANEL_COMMENT \"${comment}\")
        set(ORVANEL_EXEC \"\${CMAKE_INSTALL_PREFIX}/${ORVANEL_INSTALL_DIR}/${program}\")
        configure_file(\"${orvanel_desktop_template}\"
                       \"${orvanel_desktop_stage}/orvanel-${program}.desktop\" @ONLY)
        file(INSTALL \"${orvanel_desktop_stage}/orvanel-${program}.desktop\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")")
endforeach()

install(DIRECTORY ${orvanel_links}/ DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/desktop/icons/ DESTINATION share/icons)
