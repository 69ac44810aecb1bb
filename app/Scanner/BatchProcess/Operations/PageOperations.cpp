#include "app/Scanner/BatchProcess/Operations/PageOperations.h"

#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/FileManager/PageDpi.h"
#include "app/Scanner/Editor/Filters/ScratchFile.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QPainter>

#include <cerrno>

namespace skrim {
namespace {

using ServiceCall = std::function<int(RastraClient&, const QString& input, const QString& output)>;

bool haveSameBytes(const QString& one, const QString& other)
{
    if (QFileInfo(one).size() != QFileInfo(other).size())
        return false;
    const std::optional<QByteArray> bytes = readFile(one);
    return bytes && bytes == readFile(other);
}

/// The service never writes over the page: its output becomes the page only when it says that all went well. Where it
/// found nothing to do, it hands back the page's own bytes, and the page is left as it is.
PageOperation throughService(ServiceCall call)
{
    return {[call = std::move(call), output = std::make_shared<ScratchFile>()](SKImageModel& copy, PageSource& source) {
        source = {.file = output->path(), .fromPath = true};
        RastraClient& service = RastraClient::serviceClient();
        const int answer = call(service, copy.filePath, output->path());
        const bool wantedMemory = service.tookWantOfMemory(copy.filePath, output->path());
        if (answer == RastraClient::kNoReply)
            return serviceStopped();
        if (answer != rastra::kDone)
            return Status::failure(QString("the image service answered %1").arg(answer), wantedMemory ? ENOMEM : 0);
        source.isUnchanged = haveSameBytes(copy.filePath, output->path());
        return Status();
    }};
}

PageOperation leaveAlone()
{
    return {[](SKImageModel&, PageSource& source) {
        source = {.fromPath = true, .isUnchanged = true};
        return Status();
    }};
}

/// A grey page stays grey, and so small.
QImage resampled(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(image.format());
}

} // namespace

PageOperation changeDegree(PageTurn degree)
{
    using rastra::Flip;
    const Flip flip = degree == PageTurn::MirrorTopBottom   ? Flip::UpsideDown
                      : degree == PageTurn::MirrorLeftRight ? Flip::LeftRight
                                                            : Flip::None;
    return throughService([=](RastraClient& service, const QString& input, const QString& output) {
        return service.imageRotate(input, flip == Flip::None ? int(degree) : 0, flip, output);
    });
}

PageOperation changePictureHoleFile(int minRadius, int maxRadius)
{
    if (minRadius == 0 || maxRadius == 0)
        return leaveAlone();
    return throughService([=](RastraClient& service, const QString& input, const QString& output) {
        return service.pictureHoleFile(input, output, minRadius, maxRadius);
    });
}

PageOperation changePictureEraseHandWritten(bool preprocess)
{
    return throughService([=](RastraClient& service, const QString& input, const QString& output) {
        return service.pictureEraseHandWritten(input, output, preprocess);
    });
}

PageOperation standardize(PaperSize paper, PaperOrientation orientation, int dpi)
{
    return {[=](SKImageModel& copy, PageSource& source) {
        const QImage page = loadImage(copy.filePath);
        QImage sheet(paperSizeInPixels(paper, orientation, dpi), page.format());
        if (sheet.isNull())
            return unreadablePage();
        sheet.fill(Qt::white);
        const QRect place = aspectFit(page.size(), sheet.rect()).toRect();
        QPainter(&sheet).drawImage(place.topLeft(), resampled(page, place.size().expandedTo({1, 1})));

        source.image = std::move(sheet);
        if (Status noted = noteUnfilteredDpi(copy); !noted)
            return noted;
        copy.DPIWidth = copy.DPIHeight = copy.experienceDPI = dpi;
        keepDpi(copy);
        return Status();
    }};
}

PageOperation changeSize(double level, double scale)
{
    return {[=](SKImageModel& copy, PageSource& source) {
        copy.level = level;
        source.fromPath = true;
        if (scale == 1)
            return Status();
        const QImage page = loadImage(copy.filePath);
        if (page.isNull())
            return unreadablePage();
        source.image = resampled(page, scaledPageSize(page.size(), scale));
        if (Status noted = noteUnfilteredDpi(copy); !noted)
            return noted;
        for (int* dpi : {&copy.DPIWidth, &copy.DPIHeight, &copy.experienceDPI})
            *dpi = *dpi > 0 ? std::max(1, qRound(*dpi * scale)) : 0;
        keepDpi(copy);
        return Status();
    }};
}

QSize scaledPageSize(QSize size, double scale)
{
    return (size * scale).expandedTo({1, 1});
}

} // namespace skrim
