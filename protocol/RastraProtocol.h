#pragma once

#include "platform/Channel.h"
#include "protocol/LineConfModel.h"
#include "protocol/PageParamModel.h"

/// What the image service answers. Images are named by their paths; a live frame travels as its bytes, in rows without
/// gaps. Every method replies exactly once, failures included. Input and output may be the same file.
namespace skrim::rastra {

inline constexpr char kProgramName[] = "Rastra2";

/// No page has more pixels, and the service decodes no picture that has more.
inline constexpr qint64 kMaxPicturePixels = 200'000'000;

/// How many freed blocks of each small size (up to 1,032 bytes) each of the service's threads keeps for itself, where
/// glibc keeps 7. A spread's steps make and drop such blocks by the thousand on several threads at once (OpenCV's edge
/// detector's stacks of edge pixels most), and each one past the seventh took the one heap's lock.
inline constexpr int kSmallBlocksKeptPerThread = 256;

/// What whoever starts the service adds to its environment. The picture readers of every format take their limit from
/// there as the service starts, so that a small file that decodes to gigabytes is refused before any is taken. The heap
/// reads its settings only as a program starts; settings of the caller's own come after the service's, and so win.
/// The heap also asks the kernel for huge pages (2 MB) where it grows, on kernels that give them on request: each
/// still of 48 MB that the heap takes afresh, as it does after giving its memory back while idle, costs a few dozen
/// page faults rather than 12,000, and a spread takes a little less processor time. What the idle heap gives back is
/// the same.
inline QStringList serviceEnvironment()
{
    QString heap = QStringLiteral("glibc.malloc.tcache_count=%1:glibc.malloc.hugetlb=1").arg(kSmallBlocksKeptPerThread);
    if (const QString own = qEnvironmentVariable("GLIBC_TUNABLES"); !own.isEmpty())
        heap += u':' + own;
    return {QStringLiteral("OPENCV_IO_MAX_IMAGE_PIXELS=%1").arg(kMaxPicturePixels),
            QStringLiteral("GLIBC_TUNABLES=") + heap};
}

inline constexpr int kDone = 0;
inline constexpr int kEditFailed = 1;
inline constexpr int kRepairFailed = -1;

inline constexpr int kBlankPage = 0;
inline constexpr int kPageHasContent = 1; ///< Also without a model, and for an unreadable file.

inline constexpr int kPageTurned = 1;
inline constexpr int kNoPageTurn = 0;
inline constexpr int kPageTurnFailed = -1;

/// The quality setting that the user changed last. Its step runs first.
enum class AdjustItem { Contrast = 1, Sharpness = 2, Thickness = 3 };
enum class Flip { None = 0, UpsideDown = 1, LeftRight = 2 };

// Set-up.
inline constexpr Notice<QString /*modelPath*/, QString /*logPrefix*/> kInitModelPath{"initModelPath"};
inline constexpr Notice<QString /*path*/> kLoadLaserConfig{"loadLaserConfig"};
inline constexpr Notice<QString /*path*/, int /*width*/, int /*height*/, bool /*force*/> kLoadLaserConfigForSize{
    "loadLaserConfig:width:height:force"};

// From the service, just before the reply to a request whose work failed somewhere for want of memory, with the output
// files that the request names: those it left unmade are no fault of the disk. Handled as it is read, so that the
// caller finds it noted once its reply is there.
inline constexpr Notice<QStringList /*outputs*/> kShortOfMemory{"shortOfMemory", Delivery::AtOnce};

// From the service, just before the reply, for each file that the request names and that the service could not write,
// with the system's error number, as ENOSPC on a full disk: the caller tells that, not that the file cannot be read.
// Handled as it is read, as `kShortOfMemory` is.
inline constexpr Notice<QString /*file*/, int /*errorNumber*/> kFileNotWritten{"fileNotWritten", Delivery::AtOnce};

/// The files that a request names, which its `kShortOfMemory` lists and of which `kFileNotWritten` tells: a page job's
/// outputs, and an operation's paths, its input among them.
inline QStringList filesNamedBy(const PageParamModel& job)
{
    return job.writtenFiles();
}

inline QStringList filesNamedBy(const QString& path)
{
    return {path};
}

template <class Argument>
QStringList filesNamedBy(const Argument&)
{
    return {};
}

template <class... Args>
QStringList filesNamedByRequest(const Args&... arguments)
{
    return (QStringList() << ... << filesNamedBy(arguments));
}

// Pages and their guide lines.
inline constexpr Method<PageParamModel(PageParamModel)> kPageProcessDispatch{"pageProcessDispatch"};
inline constexpr Method<PageParamModel(QString image, QString laserFile)> kGetCurveImageLaserInfo{
    "getCurveImageLaserInfo"};
inline constexpr Method<PageParamModel(QString image)> kGetImageEdgeInfo{"getImageEdgeInfo"};
inline constexpr Method<PointList(PointList controlPoints)> kCumputeLineWithCtrlPoint{"cumputeLineWithCtrlPoint"};
inline constexpr Method<int(QString image)> kDectBlankPage{"dectBlankPage"};

// Colour modes: `kDone`, or `kEditFailed` with the input's pixels in the output.
using ColorMethod = Method<int(QString input, QString output)>;
using LeveledColorMethod = Method<int(QString input, int level, QString output)>;
inline constexpr Method<int(QString input, int type, int colorRatio, QString output)> kProcessByStampMode{
    "processByStampMode"};
inline constexpr LeveledColorMethod kProcessByPartternsMode{"processByPartternsMode"};
inline constexpr LeveledColorMethod kProcessByBlackWhite{"processByBlackWhite"};
inline constexpr ColorMethod kProcessByColorMode{"processByColorMode"};
inline constexpr ColorMethod kProcessByGray{"processByGray"};
inline constexpr ColorMethod kProcessByBackgroundWithen{"processByBackgroundWithen"};
inline constexpr ColorMethod kProcessByAncientBooks{"processByAncientBooks"};

// Edits: `kDone` or `kEditFailed`. Positive degrees turn counter-clockwise.
inline constexpr Method<int(QString input, int middleLine, QString outputL, QString outputR)> kSplitImg2Two{
    "splitImg2Two"};
inline constexpr Method<int(QString input, QString output, int thickness, int contrast, int sharpness, AdjustItem)>
    kImage{"image"};
inline constexpr Method<int(QString input, int degree, Flip, QString output)> kImageRotate{"imageRotate"};

// Repairs: `kDone`, or `kRepairFailed` with the input's pixels in the output.
inline constexpr Method<int(QString input, QString output, int minRadius, int maxRadius)> kPictureHoleFile{
    "pictureHoleFile"};
inline constexpr Method<int(QString input, QString output, bool preprocess)> kPictureEraseHandWritten{
    "pictureEraseHandWritten"};

// Live frames, RGB unless the name says BGRA. The service reads each frame where its message brought it.
using CornerMethod = Method<LineConfModel(SharedBytes frame, int width, int height)>;
using PageTurnMethod = Method<int(SharedBytes frame, int forceInit, int width, int height, qint64 appType)>;
inline constexpr CornerMethod kDetectSinglePagePoints{"detectSinglePagePoints"};
inline constexpr CornerMethod kDetectSinglePagePointsWithBGRAData{"detectSinglePagePointsWithBGRAData"};
inline constexpr CornerMethod kDetectMultpleRectPoints{"detectMultpleRectPoints"};
inline constexpr CornerMethod kDetectMultpleRectPointsWithBGRAData{"detectMultpleRectPointsWithBGRAData"};
inline constexpr PageTurnMethod kPageTurningDetectorWork{"pageTurningDetectorWork"};
inline constexpr PageTurnMethod kPageTurningDetectorWorkWithBGRAData{"pageTurningDetectorWorkWithBGRAData"};

// Barcodes are read in the application; the service finds none.
inline constexpr Method<QStringList(QByteArray frame, int width, int height)> kDecodeBarWithRBG{"decodeBarWithRBG"};
inline constexpr Method<QStringList(QString image)> kDecodeBarWithPath{"decodeBarWithPath"};

} // namespace skrim::rastra
