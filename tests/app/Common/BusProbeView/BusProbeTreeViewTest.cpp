// The tree view driven as a user drives it: double-clicks open and close rows, Alt opens a row whole, and copying
// gives the selected rows as indented text.

#include "app/Common/BusProbeView/BusProbeTreeView.h"
#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/RecordedDevice.h"
#include "tests/support/GuiSupport.h"

#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

// One video-control interface with a camera terminal, so that the tree has a few levels.
const QByteArray kConfiguration("\x09\x02\x24\x00\x01\x01\x00\x80\xFA"
                                "\x09\x04\x00\x00\x00\x0E\x01\x00\x00"
                                "\x12\x24\x02\x01\x01\x02\x00\x00\x00\x00\x00\x00\x00\x00\x03\x0A\x00\x02",
                                36);

class TreeViewTest : public testing::Test {
protected:
    TreeViewTest()
    {
        RecordedBus bus(RecordedDevice::plainCameraDeviceDescriptor(), kConfiguration);
        BusProber prober(bus);
        model_ = std::make_unique<BusProbeTreeModel>(prober.takeDevices());
        view_.setModel(model_.get());
        view_.resize(900, 700);
        view_.show();
    }

    /// Finds the row whose name is `name`, opening rows on the way as a user would.
    QModelIndex row(const QString& name, const QModelIndex& parent = {})
    {
        QAbstractItemModel& model = *view_.model();
        for (int index = 0; index < model.rowCount(parent); ++index) {
            const QModelIndex child = model.index(index, 0, parent);
            if (child.data().toString() == name)
                return child;
        }
        return {};
    }

    void doubleClick(const QModelIndex& index, Qt::KeyboardModifiers modifiers = {})
    {
        view_.scrollTo(index);
        QTest::mouseDClick(view_.viewport(), Qt::LeftButton, modifiers, view_.visualRect(index).center());
    }

    void click(const QModelIndex& index, Qt::KeyboardModifiers modifiers = {})
    {
        view_.scrollTo(index);
        QTest::mouseClick(view_.viewport(), Qt::LeftButton, modifiers, view_.visualRect(index).center());
    }

    std::unique_ptr<BusProbeTreeModel> model_;
    BusProbeTreeView view_;
};

TEST_F(TreeViewTest, doubleClickOpensAndClosesAndAltOpensAll)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));

    const QModelIndex device = view_.model()->index(0, 0);
    EXPECT_TRUE(device.data().toString().startsWith("High Speed device @ 1"));
    EXPECT_FALSE(view_.isExpanded(device));
    doubleClick(device);
    EXPECT_TRUE(view_.isExpanded(device));
    const QModelIndex configuration = row("Configuration Descriptor (current config)", device);
    ASSERT_TRUE(configuration.isValid());
    EXPECT_FALSE(view_.isExpanded(configuration));

    doubleClick(device);
    EXPECT_FALSE(view_.isExpanded(device));

    doubleClick(device, Qt::AltModifier);
    EXPECT_TRUE(view_.isExpanded(device));
    const QModelIndex interface = row("Interface #0 - Video/Control", configuration);
    const QModelIndex terminal = row("VDC (Control) Input Terminal", interface);
    EXPECT_TRUE(view_.isExpanded(configuration));
    EXPECT_TRUE(view_.isExpanded(interface));
    EXPECT_TRUE(view_.isExpanded(terminal));

    // A line without lines below it neither opens nor changes what is open.
    const QModelIndex leaf = row("Terminal ID", terminal);
    ASSERT_TRUE(leaf.isValid());
    doubleClick(leaf);
    EXPECT_TRUE(view_.isExpanded(terminal));
    saveScreenshot(&view_, "bus-probe-tree");
}

TEST_F(TreeViewTest, copiesTheSelectedRowsAsIndentedText)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
    const QModelIndex device = view_.model()->index(0, 0);
    doubleClick(device, Qt::AltModifier);
    const QModelIndex terminal =
        row("VDC (Control) Input Terminal",
            row("Interface #0 - Video/Control", row("Configuration Descriptor (current config)", device)));
    const QModelIndex type = row("Input Terminal Type:", terminal);

    // Selected from the bottom up, copied from the top down.
    click(type);
    click(terminal, Qt::ControlModifier);
    click(row("Device Descriptor", device), Qt::ControlModifier);
    QTest::keyClick(&view_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "    Device Descriptor   \n"
                                                 "            VDC (Control) Input Terminal   \n"
                                                 "                Input Terminal Type:   0x201 (Camera Sensor)\n");

    click(device);
    QTest::keyClick(&view_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("High Speed device @ 1 (0x01100000): ...."));
    EXPECT_TRUE(
        QApplication::clipboard()->text().endsWith("   Miscellaneous/Common Class device from unknown vendor\n"));
}

} // namespace
} // namespace skrim::test
