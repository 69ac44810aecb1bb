#include "app/Scanner/Editor/Correction/SKAssistPreviewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Theme/Theme.h"
#include "app/Scanner/PageSheet/PagePicture.h"

#include <QBoxLayout>
#include <QPainter>

namespace skrim {
namespace {

constexpr int kGapPx = 10;
constexpr qreal kShareOfWindow = 0.68;

/// Both as high as each other, and as wide as their pictures are in proportion.
QImage sideBySide(const QImage& left, const QImage& right, QSize fitting)
{
    const int rightWidth = right.width() * left.height() / right.height();
    const QSize both =
        QSize(left.width() + rightWidth, left.height()).scaled(fitting - QSize(kGapPx, 0), Qt::KeepAspectRatio);
    const int leftPart = both.width() * left.width() / (left.width() + rightWidth);
    const auto part = [&](const QImage& page, int width) {
        return page.scaled(width, both.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };

    QImage canvas(both + QSize(kGapPx, 0), QImage::Format_RGB32);
    canvas.fill(theme::kDivider);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, part(left, leftPart));
    painter.drawImage(leftPart + kGapPx, 0, part(right, both.width() - leftPart));
    painter.end();
    return canvas;
}

QImage renderPages(const QStringList& paths, QSize fitting)
{
    QList<QImage> pages;
    for (const QString& path : paths) {
        if (const QImage page = loadImage(path, fitting); !page.isNull())
            pages << page;
    }
    return pages.size() == 2 ? sideBySide(pages[0], pages[1], fitting) : pages.value(0);
}

} // namespace

SKAssistPreviewController::SKAssistPreviewController(QWidget* parent, const QStringList& imagePaths)
    : SKSheet(localized("矫正效果预览"), parent)
{
    auto* picture = new PagePicture;
    picture->setFixedSize(parent->window()->size() * kShareOfWindow);
    picture->render([imagePaths](QSize fitting) { return renderPages(imagePaths, fitting); });
    contentLayout()->addWidget(picture);
    cancelButton()->hide();
    confirmButton()->setTitle(localized("关闭"));
}

} // namespace skrim
