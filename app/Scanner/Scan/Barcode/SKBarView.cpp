#include "app/Scanner/Scan/Barcode/SKBarView.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/ViewLayout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QPainter>
#include <QTimer>

namespace skrim {
namespace {

using namespace theme;

constexpr QSize kPanelSize(500, 200);
constexpr int kToastMs = 1500;
constexpr QSize kToastPadding(40, 20);

QWidget* showToast(QWidget* panel, const QString& text)
{
    auto* toast = new QLabel(text, panel);
    toast->setObjectName("toast");
    toast->setAlignment(Qt::AlignCenter);
    setBackground(toast, kWhite);
    QPalette colours = toast->palette();
    colours.setColor(QPalette::WindowText, kAccent);
    toast->setPalette(colours);
    theme::setLayerShadow(toast, withAlpha(Qt::black, 0.3), {0, 0}, kSpacing);
    toast->resize(toast->sizeHint() + kToastPadding);
    theme::setCenter(toast, QRectF(panel->rect()).center());
    toast->show();
    QTimer::singleShot(kToastMs, toast, &QObject::deleteLater);
    return toast;
}

} // namespace

SKBarView::SKBarView(QWidget* parent)
    : QWidget(parent), allButton_(new SKButton(SKButton::Style::Flat, "allCheck", localized("全选"))),
      selectedButton_(new SKButton(SKButton::Style::Secondary, "selectedButton", localized("复制所选")))
{
    setObjectName("barView");
    setFixedSize(kPanelSize);
    setBackground(this, kWhite);
    setAutoFillBackground(false);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_NoMousePropagation);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2 * kSpacing, kSpacing * 3 / 2, 2 * kSpacing, kSpacing * 3 / 2);
    column->setSpacing(0);
    for (size_t index = 0; index < rows_.size(); ++index) {
        rows_[index] = makeRow(qsizetype(index));
        column->addWidget(rows_[index].whole);
    }
    auto* footer = new QHBoxLayout;
    footer->addWidget(allButton_);
    footer->addStretch();
    footer->addWidget(selectedButton_);
    column->addStretch();
    column->addLayout(footer);

    connect(allButton_, &SKButton::clicked, this, &SKBarView::allCheck);
    connect(selectedButton_, &SKButton::clicked, this, &SKBarView::copySelected);
    showResults();
}

SKBarView::Row SKBarView::makeRow(qsizetype index)
{
    const QString name = "singleCopy" + QString::number(index + 1);
    const Row row{new QWidget, new SKCheckButton(name + "Check", {}), makeLabel({})};
    row.check->setAccessibleName(localized("选择此条码"));
    row.check->setToolTip(row.check->accessibleName());
    row.text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* copy = new SKButton(SKButton::Style::Flat, name, localized("复制"), Icon::Copy);
    auto* line = new QHBoxLayout(row.whole);
    line->setContentsMargins({});
    line->addWidget(row.check);
    line->addWidget(row.text, 1);
    line->addWidget(copy);

    connect(copy, &SKButton::clicked, this, [this, index] { copyToPasteboard(results_[index].result); });
    connect(row.check, &SKCheckButton::clicked, this, [this, index] {
        results_[index].isSelect = !results_[index].isSelect;
        showResults();
    });
    return row;
}

void SKBarView::setResults(QList<SKBarModel> results)
{
    results_ = std::move(results);
    showResults();
}

void SKBarView::showAdvice(const QString& text)
{
    QLabel* advice = makeParagraph(text, TextStyle::Secondary);
    advice->setAlignment(Qt::AlignCenter);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, advice, 1);
    // With nothing to choose or copy, they would be dead.
    allButton_->hide();
    selectedButton_->hide();
}

void SKBarView::showResults()
{
    bool anyMarked = false;
    for (size_t index = 0; index < rows_.size(); ++index) {
        const SKBarModel bar = results_.value(qsizetype(index));
        rows_[index].whole->setVisible(!bar.result.isEmpty());
        rows_[index].text->setText(bar.result.simplified());
        rows_[index].check->setChecked(bar.isSelect);
        anyMarked |= bar.isSelect && !bar.result.isEmpty();
    }
    selectedButton_->setEnabled(anyMarked);
}

void SKBarView::allCheck()
{
    for (qsizetype index = 0; index < std::min(results_.size(), qsizetype(rows_.size())); ++index)
        results_[index].isSelect = true;
    showResults();
}

void SKBarView::copySelected()
{
    QStringList texts;
    for (const SKBarModel& bar : std::as_const(results_)) {
        if (bar.isSelect)
            texts << bar.result;
    }
    copyToPasteboard(texts.join(u','));
}

void SKBarView::copyToPasteboard(const QString& text)
{
    if (HUD_)
        return;
    QApplication::clipboard()->setText(text);
    HUD_ = showToast(this, localized("复制成功"));
}

void SKBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBox(painter, rect(), withAlpha(kWhite, 0.9), kFrame);
}

} // namespace skrim
