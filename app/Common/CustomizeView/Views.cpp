#include "app/Common/CustomizeView/Views.h"

#include <QBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>

namespace skrim {

using namespace theme;

QLabel* makeLabel(const QString& text, TextStyle style)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font(style));
    if (style == TextStyle::Secondary || style == TextStyle::Caption || style == TextStyle::Section)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QString withPathsOnNewLines(const QString& text)
{
    // A blank or a full-width colon before a slash and a name: "The location is /home/…", "位置：/home/…".
    static const QRegularExpression pathStart(R"((\s|：)(?=/[^\s/]))");
    QString lined;
    qsizetype copied = 0;
    for (auto match = pathStart.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch start = match.next();
        lined += QStringView(text).sliced(copied, start.capturedStart() - copied);
        lined += start.captured()[0].isSpace() ? QString("\n") : start.captured() + '\n';
        copied = start.capturedEnd();
    }
    lined += QStringView(text).sliced(copied);
    return lined;
}

QLabel* makeParagraph(const QString& text, TextStyle style)
{
    QLabel* label = makeLabel(withPathsOnNewLines(text), style);
    label->setWordWrap(true);
    return label;
}

QWidget* makeDivider(Qt::Orientation orientation)
{
    QWidget* line = makePane(kDivider);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QWidget* makePane(const QColor& background)
{
    auto* pane = new QWidget;
    setBackground(pane, background);
    return pane;
}

QScrollArea* makeScrollColumn(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

QWidget* makeEmptyState(Icon icon, const QString& title, const QString& advice)
{
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(QMargins() + kMargin);
    column->addStretch();
    column->addWidget(new IconView(icon, 56, kFrame), 0, Qt::AlignHCenter);
    for (QLabel* label : {makeParagraph(title, TextStyle::Title), makeParagraph(advice, TextStyle::Secondary)}) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addStretch();
    return view;
}

IconView::IconView(Icon icon, int sidePx, const QColor& color, QWidget* parent)
    : QWidget(parent), glyph_(icon), color_(color)
{
    setFixedSize(sidePx, sidePx);
}

void IconView::setGlyph(Icon icon, const QColor& color)
{
    glyph_ = icon;
    color_ = color;
    update();
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintIcon(painter, glyph_, rect(), color_);
}

} // namespace skrim
