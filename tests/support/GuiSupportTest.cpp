#include "tests/support/GuiSupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace skrim::test {
namespace {

/// A message that is deleted as soon as it gets the keyboard, as one is that another event has just answered.
class VanishingMessage : public QWidget {
public:
    explicit VanishingMessage(QWidget* owner) : QWidget(owner, Qt::Window)
    {
        (new QVBoxLayout(this))->addWidget(new QLineEdit);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            deleteLater();
        return QWidget::event(event);
    }
};

TEST(GuiSupport, KeysForAWindowDeletedWhileTheyWaitForTheKeyboardGoNowhere)
{
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> actions = {
        {"a key", [](QWidget* field) { pressKey(field, Qt::Key_Escape); }},
        {"a text", [](QWidget* field) { typeInto(field, "typed"); }},
    };
    for (const auto& [what, act] : actions) {
        QWidget main;
        main.show();
        main.activateWindow();
        ASSERT_TRUE(waitUntil([&main] { return QApplication::activeWindow() == &main; }));
        auto* message = new VanishingMessage(&main);
        message->show();
        const QPointer<QLineEdit> field = message->findChild<QLineEdit*>();

        act(field);
        EXPECT_TRUE(field.isNull()) << what << ": the message was to be deleted on getting the keyboard";
    }
}

} // namespace
} // namespace skrim::test
