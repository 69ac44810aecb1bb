#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/FileManager/PageRequest.h"
#include "app/Managers/FileManager/SKImageModel.h"
#include "tests/app/Managers/FileManager/Captures.h"

#include <QFileInfo>

namespace skrim::test {
namespace {

using Method = SKImageProcessingMethod;

// Models of the device tables, sold abroad or at home, that find fingers on books or not.
constexpr const char* kOverseasModel = "SK00312401000001";
constexpr const char* kDomesticModel = "SK00302401000001";
constexpr const char* kFingerFindingModel = "SK00022401000001";
constexpr const char* kOverseasFingerFindingModel = "SK00652401000001";

class PageRequest : public testing::Test {
protected:
    PageRequest() { useModel(kDomesticModel); }

    static void useModel(const char* serialNumber)
    {
        clearAllUserDefaultsData();
        static_cast<SharedState&>(SKApplication::sharedApplication()) = {};
        SKApplication::sharedApplication().setDeviceSerialNumber(serialNumber);
    }
};

TEST_F(PageRequest, EachHalfOfASpreadGoesToItsOwnFilesAndAPageNotKeptToFreshOnes)
{
    const struct {
        ImageCutType cut;
        bool isAssist;
        /// Whose files the left and the right page of the spread are written to: 'o'wn, 'p'artner's or 'f'resh.
        const char* left;
        const char* right;
    } cases[] = {
        {ImageCutType::LeftPageFirst, false, "o", "p"},  {ImageCutType::LeftPageFirst, true, "o", "p"},
        {ImageCutType::RightPageFirst, false, "p", "o"}, {ImageCutType::RightPageFirst, true, "p", "o"},
        {ImageCutType::LeftPageOnly, false, "o", "p"},   {ImageCutType::LeftPageOnly, true, "o", "f"},
        {ImageCutType::RightPageOnly, false, "p", "o"},  {ImageCutType::RightPageOnly, true, "f", "o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cut type " << int(c.cut) << ", assisted " << c.isAssist);
        const ImageModelPtr entry = spread(1, c.cut);
        const ImageModelPtr partner = entry->partner();
        ASSERT_TRUE(partner);
        entry->paramModel.isAssist = c.isAssist;
        const PageParamModel request = entry->loadParamFromImageModel();

        EXPECT_TRUE(request.cutPage);
        const auto expectFiles = [&](const char* whose, const QString& cut, const QString& work) {
            if (*whose == 'f') {
                for (const QString& path : {cut, work})
                    EXPECT_EQ(QFileInfo(path).path(), appResetDirectory()) << path.toStdString();
                EXPECT_NE(cut, work);
                EXPECT_NE(cut, partner->cutTempPath);
                return;
            }
            const SKImageModel& owner = *whose == 'o' ? *entry : *partner;
            EXPECT_EQ(cut, owner.cutTempPath);
            EXPECT_EQ(work, owner.workPath);
        };
        expectFiles(c.left, request.pageProcessOut1, request.colorModeOut1);
        expectFiles(c.right, request.pageProcessOut2, request.colorModeOut2);
    }
}

TEST_F(PageRequest, FingerRemovalAndCropMarginsReachOnlyTheMethodsThatUseThem)
{
    SKApplication& settings = SKApplication::sharedApplication();
    settings.facingCropParamEnable = true;
    settings.setFacingCropParamValue({30, 20});
    const QSizeF facingMargins = settings.facingCropParamValue();
    const struct {
        Method method;
        FingerRemovalType finger;
        int curedMethod;
        int horizontalExtendPixel;
    } cases[] = {
        {Method::FacingPages, FingerRemovalType::Off, 0, int(facingMargins.width())},
        {Method::FacingPages, FingerRemovalType::FingerCots, 2, int(facingMargins.width())},
        {Method::FacingPages, FingerRemovalType::BareFingers, 3, int(facingMargins.width())},
        // The other methods keep what the record had, also what the editor set by hand.
        {Method::FlatSinglePage, FingerRemovalType::BareFingers, -7, -9},
        {Method::ManualSelection, FingerRemovalType::BareFingers, -7, -9},
        {Method::CombineSides, FingerRemovalType::FingerCots, -7, -9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << ", finger removal " << int(c.finger));
        const ImageModelPtr entry = capture(1, c.method, ImageCutType::Unsplit);
        entry->fingerType = c.finger;
        entry->paramModel.curedMethod = -7;
        entry->paramModel.horizontalExtendPixel = -9;
        entry->paramModel.isMultpleRect = true;
        const PageParamModel request = entry->loadParamFromImageModel();
        EXPECT_EQ(request.curedMethod, c.curedMethod);
        EXPECT_EQ(request.horizontalExtendPixel, c.horizontalExtendPixel);
        // A flat page takes it from the entry, which is not one of several documents.
        EXPECT_EQ(request.isMultpleRect, c.method != Method::FlatSinglePage);
    }
    ASSERT_NE(int(facingMargins.height()), 0);
    EXPECT_EQ(spread(1, ImageCutType::Unsplit)->loadParamFromImageModel().verticalExtendPixel,
              int(facingMargins.height()));
}

TEST(PageRequestAppType, SomeMembersAreSentAsAnother)
{
    const std::pair<AppType, AppType> cases[] = {
        {AppType::Scanner, AppType::Scanner},
        {AppType::Veyra, AppType::Veyra},
        {AppType::Tesh, AppType::Tesh},
        {AppType::Orvo, AppType::Orvo},
        {AppType::Corvel, AppType::Corvel},
        {AppType::Pexa, AppType::Tesh},
        {AppType::Mirel, AppType::Tesh},
        // Flattens by the edges, and is not a member that the service knows for it.
        {AppType::TeshPlus, AppType::Corvel},
    };
    for (const auto& [member, sent] : cases)
        EXPECT_EQ(requestAppType(member), sent) << int(member);
}

TEST_F(PageRequest, SealsFingersAndBlackAndWhiteFollowTheModel)
{
    const struct {
        const char* model;
        SKImageColorMode mode;
        int stampType, stampRatio, blackWhiteLevel, fingerType;
    } cases[] = {
        {kOverseasModel, SKImageColorMode::Stamp, 2, 2, 0, 0},
        {kDomesticModel, SKImageColorMode::Stamp, 1, 2, 0, 0},
        {kFingerFindingModel, SKImageColorMode::Stamp, 1, 2, 0, 1},
        {kOverseasFingerFindingModel, SKImageColorMode::Stamp, 2, 2, 0, 1},
        {kDomesticModel, SKImageColorMode::BlackAndWhite, 0, 0, 3, 0},
        {kDomesticModel, SKImageColorMode::Gray, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << ", colour mode " << int(c.mode));
        useModel(c.model);
        ASSERT_NE(SKApplication::sharedApplication().appDeviceType(), 0);
        const ImageModelPtr entry = spread(1, ImageCutType::Unsplit);
        entry->imageColorMode = c.mode;
        const PageParamModel request = entry->loadParamFromImageModel();
        EXPECT_EQ(request.colorModel, c.mode);
        EXPECT_EQ(request.stampType, c.stampType);
        EXPECT_EQ(request.stampRatio, c.stampRatio);
        EXPECT_EQ(request.blackWhiteLevel, c.blackWhiteLevel);
        EXPECT_EQ(request.fingerType, c.fingerType);
    }
}

TEST_F(PageRequest, AnImportedPageHasNoLaserLinesToFetch)
{
    const ImageModelPtr entry = capture(1);
    entry->laserImagePath.clear();
    entry->paramModel.middleLine = 17;
    EXPECT_TRUE(loadLaserConfigInfo(*entry));
    EXPECT_EQ(entry->paramModel.middleLine, 17);
}

} // namespace
} // namespace skrim::test
