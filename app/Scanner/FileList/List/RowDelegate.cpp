#include "app/Scanner/FileList/List/RowDelegate.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Dates.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/PaperShadow.h"
#include "app/Managers/FileManager/DocumentList.h"
#include "app/Scanner/FileList/List/RowLayout.h"

#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace skrim {
namespace {

using namespace theme;

constexpr int kMarkerPx = 4;
constexpr int kShadowBlurPx = 2;
constexpr int kThumbnailRadius = 2;
constexpr int kPlaceholderIconPx = 32;
constexpr QColor kThumbnailBorder(0xD8, 0xD8, 0xD8);

QRectF squareIn(const QRectF& area, qreal side)
{
    return {area.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

void paintLine(QPainter& painter, const QRect& box, const QString& text, TextStyle style, const QColor& color)
{
    painter.setFont(font(style));
    painter.setPen(color);
    // Sizes and file names read left to right even in a right-to-left window, where they keep to its leading edge.
    QTextOption option(Qt::AlignVCenter | Qt::AlignAbsolute |
                       (painter.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(box, elided(text, painter.fontMetrics(), Qt::ElideMiddle, box.width()), option);
}

QString pixelSizeText(const SKImageModel& entry)
{
    return QString("%1 × %2").arg(entry.pixelWidth).arg(entry.pixelHeight);
}

void paintSummary(QPainter& painter, const SKImageModel& entry, const QRect& box)
{
    if (entry.state == PageState::Failed)
        return paintLine(painter, box, localized("未能保存"), TextStyle::Caption, kChosenText);
    if (entry.state == PageState::Waiting)
        return paintLine(painter, box, localized("处理中…"), TextStyle::Caption, kSecondaryText);
    paintLine(painter, box, rowSummaryText(entry), TextStyle::Caption, kSecondaryText);
}

void paintDetails(QPainter& painter, const SKImageModel& entry, const QRect& box)
{
    const auto lines = rowDetailLines(entry);
    int titlePx = 0;
    for (const auto& [title, value] : lines)
        titlePx = std::max(titlePx, QFontMetrics(font(TextStyle::Caption)).horizontalAdvance(title) + kSpacing);

    QRect line(box.topLeft(), QSize(box.width(), box.height() / int(std::size(lines))));
    for (const auto& [title, value] : lines) {
        paintLine(painter, line, title, TextStyle::Caption, kSecondaryText);
        const QRect valueBox = painter.layoutDirection() == Qt::RightToLeft ? line.adjusted(0, 0, -titlePx, 0)
                                                                            : line.adjusted(titlePx, 0, 0, 0);
        paintLine(painter, valueBox, value, TextStyle::Caption, kText);
        line.translate(0, line.height());
    }
}

/// For a row that has no picture, or none yet.
Icon placeholderIcon(const SKImageModel& entry, bool isUnreadable)
{
    if (entry.isUnfinished())
        return entry.state == PageState::Failed ? Icon::Warning : Icon::Tasks;
    if (!isUnreadable)
        return Icon::None;
    return entry.documentType == DocumentType::Mpeg4 ? Icon::Videos : Icon::BrokenImage;
}

} // namespace

QString rowSummaryText(const SKImageModel& entry)
{
    const QString fileSize = jn_convertDataSize(entry.fileSize);
    return entry.pixelWidth > 0 ? pixelSizeText(entry) + " · " + fileSize : fileSize;
}

std::array<std::pair<QString, QString>, 4> rowDetailLines(const SKImageModel& entry)
{
    const auto dateText = [](const QDateTime& date) { return jn_stringWithFormat(date, "yyyy-MM-dd HH:mm"); };
    return {{
        {localized(entry.documentType == DocumentType::Jpeg ? "图片尺寸：" : "视频尺寸："), pixelSizeText(entry)},
        {localized("文件大小："), jn_convertDataSize(entry.fileSize)},
        {localized("创建时间："), dateText(entry.creationDate)},
        {localized("修改时间："), dateText(entry.modificationDate)},
    }};
}

RowDelegate::RowDelegate(const DocumentList& list, const FileListType& type, QWidget* viewport)
    : QAbstractItemDelegate(viewport), list_(list), type_(type)
{
    connect(&thumbnails_, &ThumbnailCache::ready, viewport, qOverload<>(&QWidget::update));
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const ImageModelPtr entry = list_.at(index.row());
    return {1, entry ? RowLayout::height(type_, *entry) : 0};
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ImageModelPtr entry = list_.at(index.row());
    if (!entry)
        return;
    const QRect& row = option.rect;
    const RowLayout layout = RowLayout::of(type_, *entry, row, option.direction);

    painter->save();
    if (entry->isPreview) {
        painter->fillRect(row, kWhite);
        painter->fillRect(
            QStyle::visualRect(option.direction, row, QRect(row.topLeft(), QSize(kMarkerPx, row.height()))), kAccent);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(row, withAlpha(kWhite, 0.45));
    }
    paintIcon(*painter, entry->isSelect ? Icon::CheckOn : Icon::CheckOff, squareIn(layout.checkBox, kIconSize),
              entry->isSelect ? kAccent : kFrame);
    paintLine(*painter, layout.name, entry->fileName, TextStyle::Body, kText);
    if (!layout.summary.isEmpty())
        paintSummary(*painter, *entry, layout.summary);
    if (!layout.details.isEmpty())
        paintDetails(*painter, *entry, layout.details);
    if (!layout.thumbnail.isEmpty())
        paintThumbnail(*painter, *entry, layout.thumbnail);
    if (entry->isPreview && option.widget)
        paintFocusRing(*painter, option.widget, row);
    painter->restore();
}

void RowDelegate::paintThumbnail(QPainter& painter, const SKImageModel& entry, const QRect& box) const
{
    const std::optional<QPixmap> picture =
        entry.isUnfinished() ? std::nullopt
                             : thumbnails_.thumbnail(entry, box.size() * painter.device()->devicePixelRatioF());
    if (picture && !picture->isNull()) {
        const QRect frame = aspectFit(picture->size(), box).toRect();
        paintPaperShadow(painter, frame, kShadowBlurPx);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(frame, *picture);
        paintBox(painter, frame, Qt::transparent, kThumbnailBorder, kThumbnailRadius);
        return;
    }
    const QSize shape(entry.pixelWidth, entry.pixelHeight);
    paintBox(painter, shape.isEmpty() ? box : aspectFit(shape, box).toRect(), kPictureArea, kThumbnailBorder,
             kThumbnailRadius);
    if (const Icon icon = placeholderIcon(entry, picture.has_value()); icon != Icon::None)
        paintIcon(painter, icon, squareIn(box, kPlaceholderIconPx), kFrame);
}

} // namespace skrim
