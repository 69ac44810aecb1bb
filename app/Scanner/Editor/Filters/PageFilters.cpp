#include "app/Scanner/Editor/Filters/PageFilters.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/FileManager/PageDpi.h"
#include "app/Scanner/Editor/Filters/ScratchFile.h"
#include "platform/SafeFile.h"

#include <QFileInfo>

#include <cerrno>

namespace skrim {
namespace {

constexpr int kNeutralContrastPercent = 100;
constexpr int kContrastPercentPerStep = 10;
constexpr int kSharpnessPercentPerStep = 40;

/// A page that the service left unmade for want of memory carries that cause, so that it is not told as one whose file
/// or disk is at fault; one whose file the service could not write, as on a full disk, carries the system's reason.
Status statusOfAnswer(int answer, const QString& input, const QString& output)
{
    RastraClient& client = RastraClient::serviceClient();
    const bool wantedMemory = client.tookWantOfMemory(input, output);
    const int unwritten = client.tookWriteFailure(output);
    if (answer == rastra::kDone)
        return {};
    if (answer == RastraClient::kNoReply)
        return serviceStopped();
    if (unwritten != 0 && !wantedMemory)
        return systemFailure(output, unwritten);
    return Status::failure(QFileInfo::exists(input) ? localized("图像处理失败。") : localized("无法读取图像。"),
                           wantedMemory ? ENOMEM : 0);
}

/// The service's answer; nothing for a mode that leaves the page as it is.
std::optional<int> filterColors(const SKImageModel& entry, int stampType, const QString& input, const QString& output)
{
    RastraClient& client = RastraClient::serviceClient();
    switch (entry.imageColorMode) {
    case SKImageColorMode::Color:
        return entry.isImported ? std::nullopt : std::optional(client.processByColorMode(input, output));
    case SKImageColorMode::BlackAndWhite:
        return client.processByBlackWhite(input, entry.blackWhiteBias, output);
    case SKImageColorMode::Gray:
        return client.processByGray(input, output);
    case SKImageColorMode::Stamp:
        return client.processByStampMode(input, stampType, entry.stampBias, output);
    case SKImageColorMode::Pattern:
        return client.processByPartternsMode(input, entry.partternBias, output);
    case SKImageColorMode::AncientBook:
        return client.processByAncientBooks(input, output);
    case SKImageColorMode::Automatic:
        return client.processByBackgroundWithen(input, output);
    case SKImageColorMode::None:
    case SKImageColorMode::Picture:
        break;
    }
    return std::nullopt;
}

} // namespace

ColorChoice ColorChoice::of(const SKImageModel& entry)
{
    return {entry.imageColorMode, entry.partternBias, entry.stampBias, entry.blackWhiteBias};
}

void ColorChoice::applyTo(SKImageModel& entry) const
{
    entry.imageColorMode = mode;
    entry.partternBias = partternBias;
    entry.stampBias = stampBias;
    entry.blackWhiteBias = blackWhiteBias;
}

PageEditing::PageMaker colorModeChange(ColorChoice choice)
{
    return [choice, stampType = stampTypeOfDevice(), output = std::make_shared<ScratchFile>()](SKImageModel& copy,
                                                                                               PageSource& source) {
        choice.applyTo(copy);
        if (Status kept = copy.ensureUnfilteredCopy(); !kept)
            return kept;
        takeUnfilteredDpi(copy);
        const QString input = copy.unfilteredPath();
        const std::optional<int> answer = filterColors(copy, stampType, input, output->path());
        // The service's file holds the pixels alone; they keep the profile of the page they were filtered from.
        source = {.file = answer ? output->path() : input, .profileFile = input};
        return statusOfAnswer(answer.value_or(rastra::kDone), input, output->path());
    };
}

PageEditing::PageMaker qualityChange(QualityChoice choice)
{
    return [choice, output = std::make_shared<ScratchFile>()](SKImageModel& copy, PageSource& source) {
        source = {.fromPath = true, .isUnchanged = choice.changesNothing()};
        if (source.isUnchanged)
            return Status();
        source.file = output->path();
        const int answer = RastraClient::serviceClient().image(
            copy.filePath, output->path(), choice.thickness,
            kNeutralContrastPercent + choice.contrast * kContrastPercentPerStep,
            choice.sharpness * kSharpnessPercentPerStep, static_cast<rastra::AdjustItem>(choice.adjustItem));
        return statusOfAnswer(answer, copy.filePath, output->path());
    };
}

PagePreview previewPage(SKImageModel copy, const PageEditing::PageMaker& make)
{
    PageSource source;
    if (Status made = make(copy, source); !made)
        return {made};
    const QImage image = pixelsOfPage(copy, source);
    return {image.isNull() ? Status::failure(localized("无法读取图像。")) : Status(), image};
}

} // namespace skrim
