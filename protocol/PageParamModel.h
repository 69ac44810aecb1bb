#pragma once

#include "protocol/GuideLines.h"
#include "protocol/ImageModes.h"

#include <QRectF>

#include <array>

namespace skrim {

/// The files and options of one page job, which the image engine takes over as they are.
struct PageJob {
    QString originalImage;
    QString laserImage;
    /// The page before the colour step, and its left and right half.
    QString pageProcessOut, pageProcessOut1, pageProcessOut2;
    /// The finished page; or, when a flattened spread is cut, its left and right page.
    QString colorModeOut, colorModeOut1, colorModeOut2;

    int curedMethod = 0;             ///< Finger removal: 3 for bare fingers, else finger cots.
    bool cutPage = false;            ///< Honoured only when flattening.
    QRectF selectRect;               ///< What manual selection keeps, in pixels of the still.
    int stampType = 0;               ///< 1 red seals, 2 blue seals.
    bool isAssist = false;           ///< The user has edited the corners or the guide lines.
    bool isRepair = false;           ///< Fill the dark background around the page.
    bool isRemoveBlackEdges = false; ///< Fill a cut page's black borders; `isRepair` takes precedence.
    int horizontalExtendPixel = 0;
    int verticalExtendPixel = 0;
    bool pageWordOrientation = false; ///< Turn a cut page upright by its text.

    // The service carries these without reading them.
    QString mergedImage;
    QStringList multipleProcessOut, multipleColorOut;
    QString A3_pb_path, A3_pbtxt_path;
    int fingerType = 0;
    int direction = 0;
    int devided = 0; ///< Does not travel.
    int mergeIndex = 0;
    int stampRatio = 0;
    int blackWhiteLevel = 0;
    int senstivity = 0;

    /// Every path that the job may write to.
    std::array<QString*, 6> outputs()
    {
        return {&pageProcessOut, &pageProcessOut1, &pageProcessOut2, &colorModeOut, &colorModeOut1, &colorModeOut2};
    }

    /// The files that the job names for writing, those of many pages first; the empty ones are left out.
    QStringList writtenFiles() const
    {
        QStringList files = multipleProcessOut + multipleColorOut;
        files << pageProcessOut << pageProcessOut1 << pageProcessOut2 << colorModeOut << colorModeOut1 << colorModeOut2;
        files.removeAll(QString());
        return files;
    }

    bool operator==(const PageJob&) const = default;

    static constexpr auto fields()
    {
        using R = PageJob;
        return std::tuple{
            Field{"originalImage", &R::originalImage},
            Field{"mergedImage", &R::mergedImage},
            Field{"laserImage", &R::laserImage},
            Field{"pageProcessOut", &R::pageProcessOut},
            Field{"pageProcessOut1", &R::pageProcessOut1},
            Field{"pageProcessOut2", &R::pageProcessOut2},
            Field{"multipleProcessOut", &R::multipleProcessOut},
            Field{"colorModeOut", &R::colorModeOut},
            Field{"colorModeOut1", &R::colorModeOut1},
            Field{"colorModeOut2", &R::colorModeOut2},
            Field{"multipleColorOut", &R::multipleColorOut},
            Field{"curedMethod", &R::curedMethod},
            Field{"cutPage", &R::cutPage},
            Field{"fingerType", &R::fingerType},
            Field{"A3_pb_path", &R::A3_pb_path},
            Field{"A3_pbtxt_path", &R::A3_pbtxt_path},
            Field{"selectRect", &R::selectRect},
            Field{"direction", &R::direction},
            Field{"mergeIndex", &R::mergeIndex},
            Field{"stampType", &R::stampType},
            Field{"stampRatio", &R::stampRatio},
            Field{"blackWhiteLevel", &R::blackWhiteLevel},
            Field{"senstivity", &R::senstivity},
            Field{"horizontalExtendPixel", &R::horizontalExtendPixel},
            Field{"verticalExtendPixel", &R::verticalExtendPixel},
            Field{"pageWordOrientation", &R::pageWordOrientation},
            Field{"isAssist", &R::isAssist},
            Field{"isRepair", &R::isRepair},
            Field{"isRemoveBlackEdges", &R::isRemoveBlackEdges},
        };
    }
};

enum class LaserLineCheck { Usable = 0, LeftLineMissing = 1, RightLineMissing = 2, TooFewPoints = 3 };
enum class EdgeLineCheck { Usable = 0, Incomplete = 1 };

/// The request and the reply of one page job. The service changes only its lines and points; the pages travel as the
/// files that it names. A method or colour mode of 0 counts as the first one.
struct PageParamModel : PageJob, GuideLines, SampledLaserCurves {
    qint64 appType = 0;
    QString name;
    SKImageProcessingMethod processMode{};
    SKImageColorMode colorModel{};
    bool isMultpleRect = false; ///< One of several documents: cut at `pageRectPoints` instead of detecting.
    bool isCornerWhite = false;
    bool curveChanged = false;
    PointList pageRectPoints; ///< The page's corners in the still, clockwise from the top left.

    /// Whether the edited lines suffice for flattening.
    [[nodiscard]] LaserLineCheck checkLaserLine() const;
    [[nodiscard]] EdgeLineCheck checkA3Line() const;

    bool operator==(const PageParamModel&) const = default;

    static constexpr auto fields()
    {
        using R = PageParamModel;
        constexpr std::tuple own{
            Field{"appType", &R::appType},
            Field{"name", &R::name},
            Field{"processMode", &R::processMode},
            Field{"colorModel", &R::colorModel},
            Field{"isMultpleRect", &R::isMultpleRect},
            Field{"isCornerWhite", &R::isCornerWhite},
            Field{"curveChanged", &R::curveChanged},
            Field{"pageRectPoints", &R::pageRectPoints},
        };
        return std::tuple_cat(own, PageJob::fields(), GuideLines::fields(), SampledLaserCurves::fields());
    }
};

// Compiled once, since the field table is long.
SKRIM_DECLARE_WIRE_FORMAT(PageParamModel);

} // namespace skrim
