#include "app/Welcome/StartPage.h"

#include "app/Common/CustomizeView/Views.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPainter>

namespace skrim {

using namespace theme;

constexpr int kLogoPx = 64;

QIcon applicationIcon()
{
    QIcon icon;
    for (const int sidePx : {32, 64, 128, 256}) {
        QPixmap pixmap(sidePx, sidePx);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintBox(painter, pixmap.rect(), kAccent, Qt::transparent, sidePx * 0.22);
        paintIcon(painter, Icon::Pages, pixmap.rect() - (QMargins() + sidePx * 3 / 16), kText);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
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

} // namespace skrim
