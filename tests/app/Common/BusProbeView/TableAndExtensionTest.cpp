// The copying table and the file-type row of a save dialog, driven by mouse and keys.

#include "app/Common/BusProbeView/ExtensionSelector.h"
#include "app/Common/BusProbeView/TableViewWithCopying.h"
#include "tests/support/GuiSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

class TableTest : public testing::Test {
protected:
    TableTest()
    {
        const QList<QStringList> rows = {{"Bus", "Device", "Name"}, {"1", "4", "Camera"}, {"2", "7", "Hub"}};
        for (const QStringList& cells : rows) {
            QList<QStandardItem*> items;
            for (const QString& cell : cells)
                items << new QStandardItem(cell);
            model_.appendRow(items);
        }
        table_.setModel(&model_);
        table_.resize(600, 300);
        table_.show();
        QApplication::clipboard()->setText("before");
    }

    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect cell = table_.visualRect(model_.index(row, 1));
        QTest::mouseClick(table_.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    QStandardItemModel model_;
    TableViewWithCopying table_;
};

TEST_F(TableTest, copiesTheSelectedRowsInOrderSixBlanksBetweenCells)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_));
    table_.setFocus();

    // Nothing selected: Copy is disabled and the clipboard keeps what it had.
    EXPECT_FALSE(table_.validateMenuItem(table_.copyAction()));
    QTest::keyClick(&table_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    // Selected from the bottom up, copied from the top down, without a line break after the last row.
    click(2);
    click(0, Qt::ControlModifier);
    EXPECT_TRUE(table_.validateMenuItem(table_.copyAction()));
    EXPECT_TRUE(table_.copyAction()->isEnabled());
    QTest::keyClick(&table_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Bus      Device      Name\n2      7      Hub");
    saveScreenshot(&table_, "table-with-copying");

    EXPECT_EQ(table_.stringRepresentation(), "Bus      Device      Name\n1      4      Camera\n2      7      Hub");
    QAction other;
    EXPECT_TRUE(table_.validateMenuItem(&other));
}

TEST_F(TableTest, contextMenuOffersCopyOnlyWhileARowIsSelected)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_));
    const auto openMenu = [this] {
        const QPoint at = table_.visualRect(model_.index(1, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table_.viewport()->mapToGlobal(at));
        QApplication::sendEvent(table_.viewport(), &event);
        return waitForShown<QMenu>("tableMenu");
    };

    QMenu* menu = openMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !menu->isVisible(); }));

    click(1);
    menu = openMenu();
    QAction* copy = menu->actions().first();
    ASSERT_TRUE(copy->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    EXPECT_EQ(QApplication::clipboard()->text(), "1      4      Camera");
}

// The selector sits below a save dialog's controls, as an accessory does, and rewrites the typed name's extension.
TEST(ExtensionSelectorTest, choosingATypeReplacesTheExtensionOfTheTypedName)
{
    const QTemporaryDir folder;
    QFileDialog dialog(nullptr, {}, folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* selector = new ExtensionSelector;
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    ASSERT_NE(grid, nullptr);
    grid->addWidget(selector, grid->rowCount(), 0, 1, grid->columnCount());
    selector->setTheSavePanel(&dialog);
    selector->populatePopuButtonWithArray({{"Portable Document", "pdf"}, {"Tagged Image", "tiff"}, {"Text", "txt"}});
    selector->setCurrentSelection("Portable Document");
    dialog.selectFile("descriptors.pdf");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QComboBox* popup = waitForShown<QComboBox>("extensionSelectionButton");
    EXPECT_EQ(popup->count(), 3);
    EXPECT_EQ(popup->currentText(), "Portable Document");
    const auto label = selector->findChild<QLabel*>();
    EXPECT_EQ(label->text(), "File Type:");
    EXPECT_LT(label->geometry().right(), popup->geometry().left());
    EXPECT_EQ(selector->width(), dialog.width() - grid->contentsMargins().left() - grid->contentsMargins().right());
    saveScreenshot(&dialog, "extension-selector");

    const auto typedName = [&] { return QFileInfo(dialog.selectedFiles().value(0)).fileName(); };
    popup->setFocus();
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->currentText(), "Tagged Image");
    EXPECT_EQ(typedName(), "descriptors.tiff");

    // A name without an extension gets one; only the last extension is replaced.
    dialog.selectFile("scan");
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(typedName(), "scan.txt");
    dialog.selectFile("book.tar.gz");
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_EQ(typedName(), "book.tar.tiff");

    // By mouse: open the pop-up and pick a title from its list.
    QTest::mouseClick(popup, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return popup->view()->isVisible(); }));
    const QModelIndex text = popup->model()->index(popup->findText("Text"), 0);
    // The pop-up lets a click through only once a double-click could no longer begin, so the click is repeated.
    ASSERT_TRUE(waitUntil([&] {
        QTest::mouseClick(popup->view()->viewport(), Qt::LeftButton, {}, popup->view()->visualRect(text).center());
        return !popup->view()->isVisible();
    }));
    EXPECT_EQ(typedName(), "book.tar.txt");

    // Naming a type selects it without touching the name.
    selector->setCurrentSelection("Portable Document");
    EXPECT_EQ(popup->currentText(), "Portable Document");
    EXPECT_EQ(typedName(), "book.tar.txt");
}

} // namespace
} // namespace skrim::test
