#include "app/Scanner/BatchProcess/Cutting/CutTutorial.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKDownBorderView.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

namespace skrim {
namespace {

using namespace theme;

constexpr QColor kVeil(0, 0, 0, 0xDD);
constexpr int kTextWidthPx = 440;
constexpr int kIconPx = 28;

/// Keeps to the size of its sheet, and the keyboard to itself.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* sheet) : QWidget(sheet)
    {
        setObjectName("tutorialView");
        setBackground(this, Qt::black);
        setAutoFillBackground(false);
        setAttribute(Qt::WA_NoMousePropagation);
        setGeometry(sheet->rect());
        sheet->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    /// Escape puts the tutorial away for this time, as the topmost thing on the screen, rather than the sheet below it.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
            return QWidget::keyPressEvent(event);
        parentWidget()->setFocus();
        hide();
    }

    bool focusNextPrevChild(bool) override
    {
        for (SKButton* button : findChildren<SKButton*>()) {
            if (!button->hasFocus()) {
                button->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kVeil);
        paintBox(painter, childrenRect() + (QMargins() + kMargin * 3 / 2), kText);
    }
};

QLayout* makeStep(Icon icon, const QString& text)
{
    QLabel* paragraph = makeParagraph(text);
    paragraph->setFixedWidth(kTextWidthPx);
    auto* row = new QHBoxLayout;
    row->setSpacing(2 * kSpacing);
    row->addStretch();
    row->addWidget(new IconView(icon, kIconPx, kAccent));
    row->addWidget(paragraph);
    row->addStretch();
    return row;
}

QUrl videoAddress(const QString& settingKey)
{
    const bool isChinese = SKApplication::appLanguage().startsWith("zh");
    return objectForBehaviorKey(settingKey + (isChinese ? "URLChinese" : "URL")).toString();
}

} // namespace

void showCutTutorial(QWidget* sheet, const QString& settingKey, const QString& purpose)
{
    if (objectForBehaviorKey(settingKey).toBool())
        return;
    auto* veil = new Veil(sheet);
    auto* know = new SKButton(SKButton::Style::Primary, "knowButton", localized("我知道了"));
    QObject::connect(know, &SKButton::clicked, veil, [=] {
        setObject(true, settingKey);
        sheet->setFocus();
        veil->hide();
    });

    auto* column = new QVBoxLayout(veil);
    column->setSpacing(kMargin);
    column->addStretch();
    column->addWidget(makeLabel(purpose, TextStyle::Title), 0, Qt::AlignHCenter);
    column->addLayout(makeStep(Icon::Ruler, localized("拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。")));
    column->addLayout(makeStep(Icon::Crop, localized("在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。")));
    column->addLayout(makeStep(Icon::Pages, localized("应用之前请先翻看各页：此操作无法撤销。")));
    column->addWidget(know, 0, Qt::AlignHCenter);
    if (const QUrl address = videoAddress(settingKey); !address.isEmpty()) {
        auto* video =
            new SKButton(SKButton::Style::Flat, "getVideoButton", localized("观看视频教程"), Icon::OpenInBrowser);
        QObject::connect(video, &SKButton::clicked, veil, [address] { QDesktopServices::openUrl(address); });
        column->addWidget(new SKDownBorderView(video), 0, Qt::AlignHCenter);
    }
    column->addStretch();
    veil->show();
    know->setFocus();
}

} // namespace skrim
