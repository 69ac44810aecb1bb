#include "app/Scanner/Export/SKImageViewController.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Export/ImageExport.h"

#include <QBoxLayout>

namespace skrim {
namespace {

QString formatName()
{
    return SKApplication::sharedApplication().outputImageFormat == OutputImageFormat::Png ? "PNG" : "BMP";
}

} // namespace

SKImageViewController::SKImageViewController(SheetContext context) : ExportSheet(formatName(), std::move(context))
{
    optionsLayout()->addWidget(
        makeParagraph(localized("每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。", formatName())));
    optionsLayout()->addWidget(makeParagraph(localized("文件夹中的同名文件将被替换。"), theme::TextStyle::Secondary));
}

void SKImageViewController::confirmAction()
{
    const OutputImageFormat format = SKApplication::sharedApplication().outputImageFormat;
    startExport(OutputMethod::FilePerPage, {}, [format](const auto& pages, const auto& folder, const auto& progress) {
        return outputImages(pages, folder, format, progress);
    });
}

} // namespace skrim
