#include "app/FontSubstitutions.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a widget application on the offscreen platform,
// so painting, fonts and dialogs behave as in the program.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FontSubstitutions::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
