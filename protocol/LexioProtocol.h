#pragma once

#include "platform/Channel.h"
#include "protocol/OcrStorageFormat.h"

/// What passes between the application and the text-recognition service. Nothing has a reply.
///
/// A job reports steps 1 to 5 and ends with `Ended`, also after failures. Every `cancelCurrentOCR` is answered by
/// exactly one `Cancelled`: in the place of `Ended` if it came in time, and otherwise after it.
namespace skrim::lexio {

inline constexpr char kProgramName[] = "Lexio";
/// Without it every engine starts threads of its own, and engines that run side by side stall each other.
inline constexpr char kEnvironment[] = "OMP_THREAD_LIMIT=1";

/// The bits of `Job::processingMethod`: what is done to a page before it is read.
enum Processing { TurnUpright = 1, Straighten = 2 };

struct Job {
    QStringList filePaths;
    QString savePath;
    QStringList languages; ///< Of `installedLanguages`, the main one first.
    int quality = 75;      ///< Of a PDF's pictures, on the scale of the PDF export.
    /// A PDF's pages are sized by their files' own DPI, and not by `measuredDPI`.
    bool autoDPI = true;
    QList<int> measuredDPI; ///< For each page, or 0 where none was measured when it was scanned.
    int storageFormat = 0;  ///< `OcrStorageFormats`
    int processingMethod = 0;
    QSize paperSizePt{0, 0}; ///< Upright. Empty leaves each page of a PDF its own size.
    QString logFilePath;

    static constexpr auto fields()
    {
        return std::tuple{Field{"filePaths", &Job::filePaths},
                          Field{"savePath", &Job::savePath},
                          Field{"languages", &Job::languages},
                          Field{"quality", &Job::quality},
                          Field{"autoDPI", &Job::autoDPI},
                          Field{"measuredDPI", &Job::measuredDPI},
                          Field{"storageFormat", &Job::storageFormat},
                          Field{"processingMethod", &Job::processingMethod},
                          Field{"paperSize", &Job::paperSizePt},
                          Field{"logFilePath", &Job::logFilePath}};
    }
};

enum class Code { Initializing = 1, Loading, Recognizing, Exporting, Unloading, Ended, Cancelled, StepFailed };

namespace LexioProtocol {
inline constexpr Notice<Job> kAddTaskWithFilePaths{"addTaskWithFilePaths"};
inline constexpr Notice<> kCancelCurrentOCR{"cancelCurrentOCR"};
} // namespace LexioProtocol

namespace SKOCRProtocol {
inline constexpr Notice<Code, QString> kShowMessage{"showMessage"};
} // namespace SKOCRProtocol

// The messages, which are keys of the application's texts.
inline constexpr char kInitializingText[] = "正在初始化引擎...";
inline constexpr char kLoadingText[] = "正在载入图片中...";      ///< Followed by " 3/12".
inline constexpr char kRecognizingText[] = "正在进行OCR识别..."; ///< Followed by " 25%".
inline constexpr char kExportingText[] = "正在导出文件...";
inline constexpr char kUnloadingText[] = "正在卸载引擎...";
inline constexpr char kEndedText[] = "后台任务执行完毕！";
inline constexpr char kCancelledText[] = "取消";

/// The message of `StepFailed`, which travels as "step: detail".
struct Failure {
    /// After `ReadPage` or `PageTooLarge` the job goes on without that page. After any other it writes nothing.
    enum class Step {
        LoadLanguage, ///< The detail is the language; none when the job names no language.
        ReadPage,     ///< The detail is the page's file name.
        PageTooLarge, ///< As `ReadPage`, for a page of more pixels, or a longer side, than the engine takes.
        Recognize,
        Export,
    };

    Step step;
    QString detail;

    QString message() const;
    static Failure fromMessage(const QString& message);
};

/// Where the engine's language files lie: TESSDATA_PREFIX, or else where the distribution installs them.
QString languageFolder();
/// The engine's names of the languages that can be read: "eng", "chi_sim". Only regular files are languages.
QStringList installedLanguages();
/// No language, but the file that tells which way up a page is.
inline constexpr char kOrientationData[] = "osd";

} // namespace skrim::lexio
