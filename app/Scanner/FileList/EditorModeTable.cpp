#include "app/Scanner/FileList/EditorModeTable.h"

#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Scanner/Editor/Barcode/BarcodeTool.h"
#include "app/Scanner/Editor/Correction/CorrectionTool.h"
#include "app/Scanner/Editor/Crop/CropTool.h"
#include "app/Scanner/Editor/Filters/FilterTools.h"
#include "app/Scanner/Editor/Reset.h"
#include "app/Scanner/Editor/Rotate/RotateTool.h"
#include "app/Scanner/Editor/Select/SelectTool.h"
#include "app/Scanner/FileList/Printing.h"
#include "app/Scanner/FileList/SupportButtons.h"
#include "app/Scanner/Formula/FormulaTools.h"
#include "app/Scanner/Recognition/RecognitionTool.h"

namespace skrim {

std::span<const EditorModeRow> editorModeTable()
{
    using enum SKImageEditorMode;
    static constexpr EditorModeRow table[] = {
        {BoxSelect, "selectorBtn", "框选", Icon::ManualSelection, makeEditorTool<SelectTool>},
        {Crop, "clipBtn", "裁剪", Icon::Crop, makeEditorTool<CropTool>},
        {Rotate, "rotateBtn", "旋转", Icon::RotateRight, makeEditorTool<RotateTool>},
        {Quality, "qualityBtn", "画质", Icon::Quality, makeEditorTool<QualityTool>},
        {ColorMode, "colorBtn", "色彩", Icon::Color, makeEditorTool<ColorTool>},
        {Reset, "resetBtn", "重置", Icon::Reset, nullptr, nullptr, resetAction},
        {Print, "printerBtn", "打印", Icon::Print, makeEditorTool<PrintTool>},
        {TextRecognition, "ocrBtn", "OCR", Icon::Ocr, makeEditorTool<RecognitionTool>},
        {Formula, "FormulaBtn", "公式", Icon::Formula, makeEditorTool<FormulaTool>, FormulaTool::isOffered,
         FormulaTool::formulaAction},
        {Barcode, "QRBtn", "条码", Icon::Barcode, makeEditorTool<BarcodeTool>,
         [](const SKImageModel*) { return SKAppTypeFeatures::getAppFeature(AppFeature::QrButton); },
         BarcodeTool::QRAction},
        {PageCorrection, "auxiliaryBtn", "矫正", Icon::Correct, makeEditorTool<CorrectionTool>,
         CorrectionTool::isOffered, CorrectionTool::auxiliaryCorrectionAction},
        {None, "feedbackBtn", "反馈", Icon::Feedback, nullptr, isFeedbackOffered, showFeedbackAction},
    };
    return table;
}

} // namespace skrim
