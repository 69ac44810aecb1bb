#include "app/Managers/FileManager/SKNameRule.h"

#include "app/Managers/FileManager/SKImageModel.h"
#include "platform/FormatText.h"

#include <climits>

namespace skrim {
namespace {

/// The leading decimal number, held far enough inside the type's range that stepping cannot overflow.
qint64 numberOf(const QString& text)
{
    constexpr long long kLimit = 999'999'999'999'999'999;
    return std::clamp(std::strtoll(text.toLatin1().constData(), nullptr, 10), -kLimit, kLimit);
}

qsizetype extensionDot(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > name.lastIndexOf(u'/') + 1 ? dot : name.size();
}

} // namespace

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains(u'/') && !name.contains(QChar::Null) &&
           name.toUtf8().size() <= NAME_MAX;
}

QString nameWithoutExtension(const QString& name)
{
    return name.left(extensionDot(name));
}

QString extensionOf(const QString& name)
{
    return name.mid(extensionDot(name) + 1);
}

std::optional<SKNameRule> SKNameRule::getNameRuleFromName(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QString base = nameWithoutExtension(name);
    qsizetype digitsBegin = base.size();
    while (digitsBegin > 0 && base[digitsBegin - 1] >= u'0' && base[digitsBegin - 1] <= u'9')
        --digitsBegin;
    const QString digits = base.mid(digitsBegin);
    return SKNameRule{.prefix = digits.isEmpty() ? QString() : base.left(digitsBegin),
                      .suffix = digits,
                      .startIndex = digits,
                      .digit = QString::number(digits.size()),
                      .extension = extensionOf(name)};
}

qint64 SKNameRule::counter() const
{
    return numberOf(startIndex);
}

QString SKNameRule::paddedCounter() const
{
    return startIndex.rightJustified(std::clamp<qint64>(numberOf(digit), 0, NAME_MAX + 1), u'0');
}

QString SKNameRule::buildCurrentFileName() const
{
    const QString name = prefix + paddedCounter() + (extension.isEmpty() ? QString() : u'.' + extension);
    return isPlainFileName(name) ? name : QString();
}

void SKNameRule::advanceBy(qint64 step)
{
    startIndex = QString::number(counter() + step);
    if (quint64(startIndex.size()) > quint64(numberOf(digit)))
        digit = QString::number(startIndex.size());
}

void SKNameRule::stepOn()
{
    const qint64 before = counter();
    advanceBy(std::max<qint64>(numberOf(increment), 1));
    if (counter() == before) { // At the end of the numbers, a new series begins.
        prefix += startIndex + u'_';
        startIndex = digit = "1";
    }
}

QString SKNameRule::nextFileName()
{
    advanceBy(numberOf(increment));
    return buildCurrentFileName();
}

QString SKNameRule::previousFileName()
{
    const qint64 step = numberOf(increment);
    startIndex = QString::number(counter() > step ? counter() - step : counter());
    return buildCurrentFileName();
}

QString SKNameRule::nextFileNameWithLastModel(const SKImageModel& last)
{
    const std::optional<SKNameRule> ofPath = getNameRuleFromName(last.filePath);
    std::optional<SKNameRule> lastRule = last.nameRule ? last.nameRule : ofPath;
    if (lastRule && lastRule->suffix.isEmpty() && ofPath)
        lastRule->suffix = ofPath->suffix;

    const qint64 start = counter();
    const qint64 lastCounter = lastRule ? numberOf(lastRule->suffix) : 0;
    const qint64 from = lastRule && isSameRule(*lastRule) ? lastCounter : start;
    const bool beginsAnotherSeries = from != lastCounter;
    startIndex = QString::number(beginsAnotherSeries || from < start ? start : from + numberOf(increment));
    suffix = paddedCounter();
    return buildCurrentFileName();
}

bool SKNameRule::isSameRule(const SKNameRule& other) const
{
    return prefix == other.prefix && extension == other.extension;
}

bool SKNameRule::isNewSameRule(const SKNameRule& other) const
{
    return isSameRule(other) && increment == other.increment && digit == other.digit;
}

QString SKNameRule::description() const
{
    return formatText("NameRule prefix: %@, suffix:%@, startIndex: %@, increment: %@, digit: %@, extension: %@", prefix,
                      suffix, startIndex, increment, digit, extension);
}

} // namespace skrim
