#include "app/Scanner/BatchProcess/BatchSheets.h"

#include "app/Scanner/BatchProcess/Cutting/SKCropViewController.h"
#include "app/Scanner/BatchProcess/Cutting/SKEdgeCuttingViewController.h"
#include "app/Scanner/BatchProcess/SKBlankPageDetectionViewController.h"
#include "app/Scanner/BatchProcess/SKColorModeViewController.h"
#include "app/Scanner/BatchProcess/SKHandwritingErasureViewController.h"
#include "app/Scanner/BatchProcess/SKHoleFillingViewController.h"
#include "app/Scanner/BatchProcess/SKQualityViewController.h"
#include "app/Scanner/BatchProcess/SKRenameViewController.h"
#include "app/Scanner/BatchProcess/SKRotateViewController.h"
#include "app/Scanner/BatchProcess/SKSizeViewController.h"
#include "app/Scanner/BatchProcess/SKStandardizeViewController.h"
#include "app/Scanner/BatchProcess/Watermark/SKWatermarkViewController.h"

namespace skrim {
namespace {

template <class Sheet>
SheetKind rewritingSheet()
{
    return sheetKind<Sheet>(SheetKind::Takes::JpegPages, SheetKind::Writes::PageFiles);
}

} // namespace

SheetTable batchSheets()
{
    return {
        {"SKBlankPageDetectionViewController", sheetKind<SKBlankPageDetectionViewController>()},
        {"SKColorModeViewController", rewritingSheet<SKColorModeViewController>()},
        {"SKCropViewController", rewritingSheet<SKCropViewController>()},
        {"SKEdgeCuttingViewController", rewritingSheet<SKEdgeCuttingViewController>()},
        {"SKHandwritingErasureViewController", rewritingSheet<SKHandwritingErasureViewController>()},
        {"SKHoleFillingViewController", rewritingSheet<SKHoleFillingViewController>()},
        {"SKQualityViewController", rewritingSheet<SKQualityViewController>()},
        {"SKRenameViewController", sheetKind<SKRenameViewController>()},
        {"SKRotateViewController", rewritingSheet<SKRotateViewController>()},
        {"SKSizeViewController", rewritingSheet<SKSizeViewController>()},
        {"SKStandardizeViewController", rewritingSheet<SKStandardizeViewController>()},
        {"SKWatermarkViewController", rewritingSheet<SKWatermarkViewController>()},
        {"NamingRule", {[](SheetContext context) { return new SKRenameViewController(std::move(context), true); }}},
    };
}

} // namespace skrim
