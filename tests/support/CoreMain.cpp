#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const skrim::test::PrivateHome home;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
