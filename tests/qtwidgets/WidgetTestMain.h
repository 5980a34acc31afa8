/*
 * Supplies main for a googletest program as a macro, which one source file per program expands at
 * global scope.
 */
#pragma once
// The test program's main: one QApplication for all tests, on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

// The platform variable must be set before QApplication is constructed, because the platform
// plugin is chosen there. InitGoogleTest runs first and takes its own flags out of argv.
#define KORVANE_QTWIDGETS_TEST_MAIN                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");         \
        ::testing::InitGoogleTest(&argc, argv);                                                              \
        QApplication App(argc, argv);                                                                        \
        return RUN_ALL_TESTS();                                                                              \
    }
