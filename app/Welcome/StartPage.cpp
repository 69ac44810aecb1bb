#include "app/Welcome/StartPage.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "platform/Installation.h"

#include <QBoxLayout>
#include <QIcon>
#include <QKeyEvent>

namespace skrim {

using namespace theme;

constexpr int kLogoPx = 64;

QIcon applicationIcon()
{
    return QIcon(resourcePath("icons/com.skrim.scanner.svg"));
}

StartPage::StartPage(const QString& headline, const QString& sentence, int columnWidthPx) : column_(new QVBoxLayout)
{
    setBackground(this, kWhite);
    // A click on the background ends the editing of a field.
    setFocusPolicy(Qt::ClickFocus);
    auto* logo = new QLabel;
    logo->setPixmap(applicationIcon().pixmap(QSize(kLogoPx, kLogoPx), devicePixelRatio()));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(QMargins() + kMargin);
    page->addStretch();
    page->addWidget(logo, 0, Qt::AlignHCenter);
    page->addSpacing(kSpacing);
    page->addWidget(makeLabel(headline, TextStyle::Headline), 0, Qt::AlignHCenter);
    QLabel* explanation = makeParagraph(sentence, TextStyle::Secondary);
    explanation->setAlignment(Qt::AlignHCenter);
    page->addWidget(explanation);
    page->addSpacing(kMargin);

    auto* body = new QWidget;
    body->setFixedWidth(columnWidthPx);
    body->setLayout(column_);
    column_->setContentsMargins({});
    auto* centred = new QHBoxLayout;
    centred->addWidget(body);
    page->addLayout(centred);
    page->addStretch();
}

/// Return presses the button that has the keyboard, as Space does and as in the sheets.
void StartPage::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* focused = qobject_cast<SKButton*>(focusWidget());
    if (!isReturn || !focused || !isAncestorOf(focused) || !focused->idEnabled() || event->isAutoRepeat())
        return QWidget::keyPressEvent(event);
    focused->click();
}

} // namespace skrim
