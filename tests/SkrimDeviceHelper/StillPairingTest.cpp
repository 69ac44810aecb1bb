#include "SkrimDeviceHelper/StillPairing.h"

#include <QStringList>
#include <QtEndian>
#include <gtest/gtest.h>

#include <deque>

namespace skrim::helper {
namespace {

using namespace std::chrono_literals;

/// In place of a still's size: a long pause, a failure of the next size query, and a pause too short to give a still
/// up but longer than a laser frame has ever taken to follow its page.
constexpr int kPause = -1;
constexpr int kQueryFails = -2;
constexpr int kShortPause = -3;

/// Added to a still's size, these give it a JPEG header with one of three picture sizes.
constexpr int kLaser = 1 << 16;
constexpr int kPage = 2 << 16;
constexpr int kLargerPage = 3 << 16;

QByteArray stillOf(int sizeAndKind)
{
    QByteArray still(sizeAndKind & 0xFFFF, 'x');
    if (const int kind = sizeAndKind >> 16) {
        still.replace(0, 11, QByteArray::fromHex("FFD8 FFC0 0011 08 0480 0000"));
        qToBigEndian<quint16>(kind * 1536, still.data() + 9);
    }
    return still;
}

/// What comes of stills of these sizes: "900+200" for a pair, "yes" and "no" for acknowledgements, "lost" for a shot
/// given up, "gone" for one given up of which no still came, "late" for a still given up that came too late for the
/// page before it, or after that page was given up. A pair or loss that does not end the shot begun last, or a shot
/// that begins before the last has ended, is told as "unbegun" or "unended".
std::string outcomeOf(const std::vector<int>& stills, std::optional<std::deque<FileSizes>> announced = std::nullopt)
{
    QStringList events;
    bool queryFails = false;
    int shots = 0;
    bool isShotOpen = false;
    const auto endShot = [&] {
        if (!std::exchange(isShotOpen, false))
            events += "unbegun";
    };
    const StillPairing::Hooks hooks{
        .pendingSizes = [&]() -> std::optional<FileSizes> {
            if (std::exchange(queryFails, false))
                return std::nullopt;
            return announced->empty() ? FileSizes() : announced->front();
        },
        .acknowledge =
            [&](bool received) {
                events += received ? "yes" : "no";
                if (!announced->empty())
                    announced->pop_front();
            },
        .begun =
            [&](int shot) {
                if (std::exchange(isShotOpen, true) || shot != ++shots)
                    events += "unended";
            },
        .deliver =
            [&](const QByteArray& big, const QByteArray& small) {
                endShot();
                events += QString("%1+%2").arg(big.size()).arg(small.size());
            },
        .lost =
            [&](ShotLoss why) {
                // A late still that did not begin a shot ends none.
                if (why == ShotLoss::MaybeLateHalf)
                    isShotOpen = false;
                else if (why != ShotLoss::NoStillCame)
                    endShot();
                events += why == ShotLoss::NoStillCame ? "gone" : why == ShotLoss::MaybeLateHalf ? "late" : "lost";
            },
    };
    StillPairing pairing(1536, hooks);

    FrameTime now = std::chrono::steady_clock::now();
    for (const int size : stills) {
        now += size == kPause ? StillPairing::kPartnerWait : size == kShortPause ? 1s : 0s;
        queryFails |= size == kQueryFails;
        pairing.giveUpIfOverdue(now);
        if (size < 0)
            continue;
        const QByteArray still = stillOf(size);
        const uvc_still_frame frame{.data = still,
                                    .data_bytes = size_t(still.size()),
                                    .valid_bytes = size_t(still.size()),
                                    .startedAt = now,
                                    .capture_time = now,
                                    .still_image = true};
        announced ? pairing.validateStillImage(frame) : pairing.stillImagePreview(frame);
    }
    if (isShotOpen)
        events += "held";
    return events.join(u' ').toStdString();
}

TEST(StillPairing, BySize)
{
    const std::deque<FileSizes> two{{1200, 300}, {1300, 310}};
    EXPECT_EQ(outcomeOf({1200, 300, 310, 1300}, two), "yes 1200+300 yes 1300+310");
    EXPECT_EQ(outcomeOf({1190, 300, 1300, 310}, two), "no lost yes 1300+310");
    EXPECT_EQ(outcomeOf({1200, 290, 1300, 310}, two), "no lost yes 1300+310");
    EXPECT_EQ(outcomeOf({1200, 1300, 310}, two), "no lost yes 1300+310");
    EXPECT_EQ(outcomeOf({1300, 310}, two), "no gone yes 1300+310");
    EXPECT_EQ(outcomeOf({300, kPause, 1300, 310}, two), "no lost yes 1300+310");
    EXPECT_EQ(outcomeOf({kQueryFails, 1200, 300}, two), "yes 1200+300");
    EXPECT_EQ(outcomeOf({500, 1300, 310}, {{{500, 500}, {1300, 310}}}), "yes 500+500 yes 1300+310");
    EXPECT_EQ(outcomeOf({1200, 300}, std::deque<FileSizes>()), "yes yes");
    // The shot begins with its first still, before its partner comes; a still of neither size begins none.
    EXPECT_EQ(outcomeOf({300}, two), "held");
    EXPECT_EQ(outcomeOf({1190}, two), "");
    EXPECT_EQ(outcomeOf({1300}, two), "");
}

TEST(StillPairing, ByOrder)
{
    EXPECT_EQ(outcomeOf({900, 200, 950, 210}), "900+200 950+210");
    EXPECT_EQ(outcomeOf({900, 200, 150, 800, 190}), "900+200 lost 800+190");
    EXPECT_EQ(outcomeOf({900, 200, 210, 800, 190}), "900+200 lost 800+190");
    EXPECT_EQ(outcomeOf({900, kPause, 800, 190}), "lost 800+190");
    EXPECT_EQ(outcomeOf({0, 200, 900, 0, 800, 190}), "lost lost 800+190");
    // Once a page was mistaken for a laser frame, the pages after it must not be turned away for ever.
    EXPECT_EQ(outcomeOf({900, 880, 190, kPause, 800, 190}), "900+880 lost 800+190");
    EXPECT_EQ(outcomeOf({900, 200, 950}), "900+200 held");
}

TEST(StillPairing, ByOrderThePictureSizeTellsPagesFromLaserFrames)
{
    EXPECT_EQ(outcomeOf({kPage + 900, kPage + 880, kLaser + 190}), "lost 880+190") << "the first laser frame is lost";
    EXPECT_EQ(outcomeOf({kPage + 900, kLaser + 200, kLargerPage + 950, kLargerPage + 940, kLaser + 190}),
              "900+200 lost 940+190")
        << "the first one after a change of resolution is lost";
    EXPECT_EQ(outcomeOf({kPage + 900, kLaser + 200, kPage + 80, kLaser + 190, kPage + 70, kLaser + 180}),
              "900+200 80+190 70+180")
        << "blank pages";

    EXPECT_EQ(outcomeOf({kPage + 900, kLaser + 200, kPage + 950, kShortPause, kLaser + 190, kPage + 960, kLaser + 210}),
              "900+200 lost late 960+210")
        << "the laser frame of one shot and the page of the next are lost";
    // Or the laser frame of the page came late: the helper cannot tell the two apart, the application can.
    EXPECT_EQ(outcomeOf({kPage + 900, kLaser + 200, kPage + 950, kShortPause, kLaser + 210, kPause}),
              "900+200 lost late")
        << "a late laser frame that is kept, and given up for want of a partner";
    EXPECT_EQ(outcomeOf({900, 200, 950, kShortPause, 190}), "900+200 lost late")
        << "a late laser frame of pages that look like laser frames";
    EXPECT_EQ(outcomeOf({kPage + 900, kLaser + 200, kPage + 950, kPause, kLaser + 190}), "900+200 lost late")
        << "a laser frame that comes after its page was given up begins no shot of its own";
    EXPECT_EQ(outcomeOf({900, 200, 950, kPause, 190, 800, 180}), "900+200 lost late 800+180")
        << "nor one of pages that look like laser frames";
    EXPECT_EQ(outcomeOf({kPage + 900, kShortPause, kLaser + 200, kPage + 950, kShortPause, kLaser + 190}),
              "900+200 950+190")
        << "a device that is slow to send its laser frames";

    // A device whose laser frames are as large as its pages loses nothing.
    EXPECT_EQ(outcomeOf({kPage + 900, kPage + 200, kPause}), "900+200");
    EXPECT_EQ(outcomeOf({kPage + 900, kPage + 200, kPage + 950, kPage + 210}), "900+200 950+210");
}

} // namespace
} // namespace skrim::helper
