#include "app/Scanner/BatchProcess/SKRotateViewController.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Theme/PaperShadow.h"
#include "app/Scanner/BatchProcess/PictureChoice.h"

#include <QBoxLayout>

namespace skrim {
namespace {

constexpr QSize kChoiceSize(128, 128);
constexpr QSize kPictureSize(240, 240);
constexpr int kPageMarginPx = 20;
constexpr int kShadowPx = 6;
constexpr int kHeadBandPx = 8;

struct Choice {
    PageTurn degree;
    const char* objectName;
    const char* title;
    double turn, scaleX, scaleY; ///< On the screen, where positive turns are clockwise.
};

constexpr Choice kChoices[] = {
    {PageTurn::Anticlockwise, "turnLeft", "向左转 90°", -90, 1, 1},
    {PageTurn::Clockwise, "turnRight", "向右转 90°", 90, 1, 1},
    {PageTurn::MirrorTopBottom, "mirrorTopBottom", "上下镜像", 0, 1, -1},
    {PageTurn::MirrorLeftRight, "mirrorLeftRight", "左右镜像", 0, -1, 1},
    {PageTurn::Half, "turnHalf", "转 180°", 180, 1, 1},
};

/// Small text looks alike any way up, so the page's top left corner is marked.
QImage pictureOf(const Choice& choice, const QImage& page)
{
    QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QPoint centre(picture.width() / 2, picture.height() / 2);
    const QSize shape = page.isNull() ? QSize(3, 4) : page.size();
    const QRect place = aspectFit(shape, picture.rect() - (QMargins() + kPageMarginPx)).toRect().translated(-centre);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    painter.rotate(choice.turn);
    painter.scale(choice.scaleX, choice.scaleY);
    paintPaperShadow(painter, place, kShadowPx);
    painter.fillRect(place, theme::kWhite);
    painter.drawImage(place, page);
    painter.fillRect(QRect(place.topLeft(), QSize(place.width() / 2, kHeadBandPx)), theme::kAccent);
    return picture;
}

} // namespace

SKRotateViewController::SKRotateViewController(SheetContext context)
    : OperationSheet(localized("旋转"), localized("批量旋转已完成"), std::move(context), Stopping::Never)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(theme::kSpacing * 3 / 2);
    // The arrow keys move the choice along the row, as in every other choice of one of several.
    auto* arrowKeys = new RadioArrowKeys(this);
    for (const Choice& choice : kChoices) {
        auto* button = new PictureChoice(choice.objectName, kChoiceSize);
        button->setTitle(localized(choice.title));
        connect(button, &PictureChoice::clicked, this, [this, &choice] { rotateAction(choice.degree); });
        row->addWidget(button, 0, Qt::AlignTop); // A title may take two lines.
        arrowKeys->add(button);
        choices_ << button;
    }
    optionsLayout()->addLayout(row);
    rotateAction(degree_);

    showChoicesOn({});
    if (const ImageModelPtr first = currentEntry()) {
        worker_.run(
            this, [path = first->filePath] { return loadImage(path, kPictureSize); },
            [this](const QImage& page) { showChoicesOn(page); });
    }
}

void SKRotateViewController::rotateAction(PageTurn degree)
{
    degree_ = degree;
    for (qsizetype i = 0; i < choices_.size(); ++i)
        choices_[i]->setIsSelected(kChoices[i].degree == degree);
}

void SKRotateViewController::showChoicesOn(const QImage& page)
{
    for (qsizetype i = 0; i < choices_.size(); ++i)
        choices_[i]->setPicture(pictureOf(kChoices[i], page));
}

PageOperation SKRotateViewController::operation() const
{
    return changeDegree(degree_);
}

} // namespace skrim
