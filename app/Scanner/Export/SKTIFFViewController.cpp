#include "app/Scanner/Export/SKTIFFViewController.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/Localization.h"

namespace skrim {

SKTIFFViewController::SKTIFFViewController(SheetContext context)
    : ExportSheet("TIFF", std::move(context)), colorModes_(new SKRadioGroup("colorMode"))
{
    colorModes_->add(int(TiffColorMode::Rgb), localized("彩色"));
    colorModes_->add(int(TiffColorMode::Grey), localized("灰度"));
    colorModes_->setCurrent(int(options_.colorMode));
    addOption(localized("颜色"), colorModes_);
    connect(colorModes_, &SKRadioGroup::chosen, this, [this](int id) { changeColor(TiffColorMode(id)); });

    auto* compressions = new SKRadioGroup("compressMode");
    compressions->add(int(TiffCompression::None), localized("不压缩"));
    compressions->add(int(TiffCompression::Jpeg), localized("JPEG（文件较小）"));
    compressions->add(int(TiffCompression::Lzw), localized("LZW（无损）"));
    compressions->add(int(TiffCompression::Group4), localized("CCITT Group 4（黑白）"));
    compressions->setCurrent(int(options_.compressMode));
    addOption(localized("压缩方式"), compressions);
    connect(compressions, &SKRadioGroup::chosen, this, [this](int id) { changeCompression(TiffCompression(id)); });

    connect(addOutputMethod(), &SKRadioGroup::chosen, this,
            [this](int id) { options_.outputMethod = OutputMethod(id); });
}

void SKTIFFViewController::changeColor(TiffColorMode mode)
{
    options_.colorMode = chosenColorMode_ = mode;
}

void SKTIFFViewController::changeCompression(TiffCompression compression)
{
    const bool allowsColor = compression != TiffCompression::Group4;
    options_.compressMode = compression;
    options_.colorMode = allowsColor ? chosenColorMode_ : TiffColorMode::Grey;
    colorModes_->button(int(TiffColorMode::Rgb))->setIdEnabled(allowsColor);
    colorModes_->setCurrent(int(options_.colorMode));
}

void SKTIFFViewController::confirmAction()
{
    startExport(options_.outputMethod, "tiff",
                [options = options_](const auto& pages, const auto& savePath, const auto& progress) {
                    return SKTIFF::writeTIFFWithFileInputPaths(pages, savePath, options, progress);
                });
}

void SKTIFFViewController::showInFileManager(const QString& savePath)
{
    if (options_.outputMethod == OutputMethod::FilePerPage)
        openInFileManager(savePath, {});
    else
        ExportSheet::showInFileManager(savePath);
}

} // namespace skrim
