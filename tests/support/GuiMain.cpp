#include "tests/support/Sandbox.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const skrim::test::PrivateHome home;
    const skrim::test::VirtualDisplay display;
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
