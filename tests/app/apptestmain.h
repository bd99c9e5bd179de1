#pragma once

// A test program that runs its test object inside the framework and GDI+,
// brought up and taken down in the order the program's entry uses.

#include "application.h"
#include "gdipobj.h"

#include <QTest>

#define OVALORA_APP_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        ApplicationScope framework("ovalora-test", u"" OVALORA_APP_ID, u"Ovalora");                \
        GdiplusScope gdiplus;                                                                      \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
