#include "app/FontSubstitutions.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a widget application on the offscreen platform,
// so painting, fonts and dialogs behave as in the program. Its screens are a
// desktop one and, to its right, the area a 1024x768 screen leaves beside a
// taskbar, so window sizes and placements are tried on known screens.
int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" ORVANEL_FIXTURES "/offscreen-screens.json");
    QApplication app(argc, argv);
    FontSubstitutions::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
