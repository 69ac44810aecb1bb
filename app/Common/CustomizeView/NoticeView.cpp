#include "app/Common/CustomizeView/NoticeView.h"

#include "app/Common/CustomizeView/Views.h"

#include <QBoxLayout>

namespace skrim {

using namespace theme;

NoticeView::NoticeView(const QString& objectName, QWidget* parent)
    : QWidget(parent), icon_(new IconView(Icon::None, kIconSize, kText)), text_(makeParagraph({}))
{
    setObjectName(objectName);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(kSpacing);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    hide();
}

void NoticeView::showNotice(Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::Waiting:
        icon_->setGlyph(Icon::Refresh, kSecondaryText);
        break;
    case Kind::News:
        icon_->setGlyph(Icon::Download, kChosenText);
        break;
    case Kind::Note:
        icon_->setGlyph(Icon::Info, kChosenText);
        break;
    case Kind::Success:
        icon_->setGlyph(Icon::Done, kSuccess);
        break;
    case Kind::Failure:
        icon_->setGlyph(Icon::Warning, kAccent);
        break;
    }
    text_->setText(withPathsOnNewLines(text));
    if (parentWidget())
        show();
}

QString NoticeView::text() const
{
    return text_->text();
}

} // namespace skrim
