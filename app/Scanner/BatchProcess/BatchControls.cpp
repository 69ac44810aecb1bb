#include "app/Scanner/BatchProcess/BatchControls.h"

#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/CustomizeView/Views.h"

#include <QFocusEvent>
#include <QGridLayout>

namespace skrim {
namespace {

using namespace theme;

constexpr int kMostDigits = 5;
constexpr int kNarrowestFieldPx = 64;

} // namespace

PixelField::PixelField(const QString& objectName, const QString& accessibleName, std::optional<int> value)
    : SKTextField(objectName, accessibleName)
{
    setMaxLength(kMostDigits);
    setValidator(new LatinDigitsValidator(this));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAlignment(Qt::AlignRight);
    setMinimumWidth(kNarrowestFieldPx);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setValue(value);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(fromLineStart(0, 0, kSpacing, 0));
    QLabel* unit = makeLabel("px", TextStyle::Secondary);
    row->addWidget(unit, 0, Qt::AlignRight);
    setTextMargins(kSpacing, 0, unit->sizeHint().width() + kSpacing * 3 / 2, 0);

    connect(this, &SKTextField::textEdited, this, &PixelField::dropStrayCharacters);
    // Later, or the click that began the editing would take the selection away again.
    connect(
        this, &SKTextField::beginEditTextField, this,
        [this] {
            if (hasFocus() && !isModified())
                selectAll();
        },
        Qt::QueuedConnection);
}

void PixelField::setValue(std::optional<int> value)
{
    value_ = value;
    setText(value ? QString::number(*value) : "--");
}

void PixelField::dropStrayCharacters()
{
    static const QRegularExpression number("^(0|[1-9][0-9]*)");
    static const QRegularExpression digits("^[0-9]*");
    if (const QString kept = (takesLeadingZeros ? digits : number).match(text()).captured(); kept != text()) {
        setText(kept);
        setModified(true);
    }
}

void PixelField::focusOutEvent(QFocusEvent* event)
{
    SKTextField::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason || !isVisible())
        return;
    bool isNumber = false;
    const int number = text().toInt(&isNumber);
    const bool isNew = isNumber && number != value_;
    setValue(isNew && (!accepts || accepts(number)) ? number : value_);
    if (isNew)
        emit entered(number);
}

QWidget* makeCaptionedRow(const QList<QWidget*>& controls)
{
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(kSpacing * 3 / 2);
    grid->setVerticalSpacing(kSpacing / 2);
    for (int column = 0; QWidget * control : controls) {
        // A long caption takes a second line rather than widening its sheet past a small screen.
        grid->addWidget(makeWrappingLine(control->accessibleName(), TextStyle::Caption), 0, column, Qt::AlignBottom);
        grid->addWidget(control, 1, column);
        grid->setColumnStretch(column++, 1);
    }
    return row;
}

QWidget* makePercentRow(SKSlider* slider)
{
    QLabel* value = makeLabel({});
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFixedWidth(value->fontMetrics().horizontalAdvance("100%") + kSpacing);
    const auto show = [value](int percent) { value->setText(QString("%1%").arg(percent)); };
    QObject::connect(slider, &SKSlider::valueChanged, value, show);
    show(slider->value());

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(slider, 1);
    layout->addWidget(value);
    return row;
}

} // namespace skrim
