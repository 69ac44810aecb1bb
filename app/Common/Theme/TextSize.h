#pragma once

#include <QFont>
#include <QSize>
#include <QString>

/// The room a text takes, wrapped at word boundaries, for laying out labels. A default font is the desktop's.
/// Lines that fall wholly outside the free side's limit are not counted, but the first line always is. Every answer is
/// rounded up to whole pixels. Main thread, as fonts are.
namespace skrim {

/// Height of the text wrapped at this width.
int jn_heightWithFont(const QString& text, const QFont& font, qreal width);
/// Width of the text with lines as long as they come, of which as many as fit in this height count.
int jn_widthWithFont(const QString& text, const QFont& font, qreal height);
QSize jn_sizeWithFontConstrainedToWidth(const QString& text, const QFont& font, qreal width);
QSize jn_sizeWithFontConstrainedToHeight(const QString& text, const QFont& font, qreal height);

} // namespace skrim
