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

SheetTable batchSheets()
{
    return {
        {"SKBlankPageDetectionViewController", sheetKind<SKBlankPageDetectionViewController>()},
        {"SKColorModeViewController", sheetKind<SKColorModeViewController>()},
        {"SKCropViewController", sheetKind<SKCropViewController>()},
        {"SKEdgeCuttingViewController", sheetKind<SKEdgeCuttingViewController>()},
        {"SKHandwritingErasureViewController", sheetKind<SKHandwritingErasureViewController>()},
        {"SKHoleFillingViewController", sheetKind<SKHoleFillingViewController>()},
        {"SKQualityViewController", sheetKind<SKQualityViewController>()},
        {"SKRenameViewController", sheetKind<SKRenameViewController>()},
        {"SKRotateViewController", sheetKind<SKRotateViewController>()},
        {"SKSizeViewController", sheetKind<SKSizeViewController>()},
        {"SKStandardizeViewController", sheetKind<SKStandardizeViewController>()},
        {"SKWatermarkViewController", sheetKind<SKWatermarkViewController>()},
        {"NamingRule", {[](SheetContext context) { return new SKRenameViewController(std::move(context), true); }}},
    };
}

} // namespace skrim
