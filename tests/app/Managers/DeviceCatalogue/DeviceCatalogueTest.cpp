#include "app/Managers/DeviceCatalogue/SKDeviceFeatures.h"
#include "app/Managers/DeviceCatalogue/SkrimDeviceCate.h"

#include <QSet>
#include <gtest/gtest.h>

namespace skrim {
namespace {

constexpr int kLastType = 249;

QString serialOf(const DeviceCateRecord& record)
{
    return record.regular.mid(1, 6) + "2401000001";
}

TEST(DeviceFeatures, TypeWithoutModelAnswersNothing)
{
    for (const int type : {-1, 0, 215, 220, 233, 250}) {
        const SKDeviceFeatures features(type);
        EXPECT_FALSE(features.getFeature(DeviceFeature::PatternsMode)) << type;
        EXPECT_TRUE(features.getDPIItems(0).isEmpty());
        EXPECT_TRUE(features.getResolutionItems().isEmpty());
        EXPECT_EQ(features.getMaxResolution(), 0);
        EXPECT_EQ(features.getTargetResizeSize(), QSize(0, 0));
    }
    EXPECT_EQ(SKDeviceFeatures(215).appDeviceTypeString(), "SKDeviceModel187");
    EXPECT_EQ(SKDeviceFeatures(250).appDeviceTypeString(), "Unknown");
}

TEST(DeviceFeatures, TypesReachTheirModels)
{
    EXPECT_EQ(SKDeviceFeatures(1).appDeviceTypeString(), "SKDeviceModel010");
    EXPECT_EQ(SKDeviceFeatures(249).appDeviceTypeString(), "SKDeviceModel016");
    EXPECT_DOUBLE_EQ(SKDeviceFeatures(106).getExperienceDPI(0), 285.710603331096);

    const SKDeviceFeatures resized(217);
    EXPECT_EQ(resized.getResolutionItems(), QList<int>{5038848});
    EXPECT_EQ(resized.getMaxResolution(), 10112688);
    EXPECT_EQ(resized.getTargetResizeSize(), QSize(3672, 2754));

    QList<int> on;
    for (int number = -1; number <= 80; ++number) {
        if (SKDeviceFeatures(5).getFeature(DeviceFeature(number)))
            on << number;
    }
    EXPECT_EQ(on, (QList<int>{1, 2, 5, 7, 9, 10, 23, 28, 32, 33, 34, 35, 36, 48, 61, 62, 68}));

    // The other model whose answers follow a list says yes to every number that names no feature.
    const SKDeviceFeatures listed(20);
    ASSERT_EQ(listed.appDeviceTypeString(), "SKDeviceModel055");
    for (const auto& [number, answer] : {std::pair{-1, true},
                                         {0, true},
                                         {4, false},
                                         {8, false},
                                         {49, false},
                                         {58, false},
                                         {59, true},
                                         {70, true},
                                         {71, true},
                                         {72, false},
                                         {73, true},
                                         {1000, true}})
        EXPECT_EQ(listed.getFeature(DeviceFeature(number)), answer) << number;
    EXPECT_FALSE(SKDeviceFeatures(1).getFeature(DeviceFeature(0))) << "a table model";
    EXPECT_FALSE(SKDeviceFeatures(1).getFeature(DeviceFeature(73)));
}

TEST(DeviceFeatures, ResolutionIdsBecomePixelCounts)
{
    for (const auto& [id, pixels] : {std::pair{500, 5038848},
                                     {0, 5038848},
                                     {999, 5038848},
                                     {1000, 9980928},
                                     {1002, 8294400},
                                     {1200, 12192768},
                                     {1201, 12192768},
                                     {1202, 12000000},
                                     {4800, 47235072}})
        EXPECT_EQ(SKDeviceFeatures::getTrueValue(id), pixels) << id;
}

TEST(DeviceFeatures, OnlyTheResolutionDependentModelsHaveAnInterpolationList)
{
    const QList<InterpolationEntry> expected{{12000000, false}, {15925248, true}, {47235072, false}};
    for (int type = 1; type <= kLastType; ++type) {
        const SKDeviceFeatures features(type);
        const bool hasList = features.getFeature(DeviceFeature::InterpolationList);
        EXPECT_EQ(features.getDeviceInterpolationList(), hasList ? expected : QList<InterpolationEntry>()) << type;
        const bool followsResolution = type >= 61 && type <= 66;
        EXPECT_EQ(hasList, followsResolution) << type;
    }
    // Type 1's model, and one of those without a model.
    EXPECT_EQ(SKDeviceFeatures(1).getManualSelectionAreaCount(), 2);
    EXPECT_TRUE(SKDeviceFeatures(1).getCustomDPI());
    EXPECT_EQ(SKDeviceFeatures(215).getManualSelectionAreaCount(), 0);
    EXPECT_FALSE(SKDeviceFeatures(215).getCustomDPI());
}

TEST(DeviceFeatures, EveryModelIsConsistent)
{
    for (int type = 1; type <= kLastType; ++type) {
        const SKDeviceFeatures features(type);
        if (!features.hasModel())
            continue;
        SCOPED_TRACE(type);
        const int resolution = features.getDefaultResolution();
        EXPECT_EQ(features.getDPIItems(resolution).front(), 96);
        EXPECT_TRUE(features.getDPIItems(resolution).contains(features.getDefaultDPI(resolution)));
        EXPECT_EQ(features.getCustomResolution(), features.getResolutionItems().size() > 1);
        EXPECT_EQ(features.getFeature(DeviceFeature::TargetResizeSize), !features.getTargetResizeSize().isEmpty());
    }
}

TEST(DeviceFeatures, DpiFollowsTheResolution)
{
    const struct {
        int type, resolution, defaultDpi, upperDpi, experienceDpi;
    } cases[] = {
        {65, 24333312, 320, 350, 320}, {65, 24333313, 380, 450, 380}, {65, 8294400, 230, 300, 230},
        {65, 20656128, 300, 350, 280}, {65, 39923712, 470, 500, 470}, {66, 39923712, 420, 500, 420},
        {62, 47235072, 410, 450, 410}, {65, 99000000, 470, 500, 470},
    };
    for (const auto& c : cases) {
        const SKDeviceFeatures features(c.type);
        EXPECT_EQ(features.getDPIItems(c.resolution), (QList<int>{96, c.defaultDpi, c.upperDpi})) << c.resolution;
        EXPECT_EQ(features.getExperienceDPI(c.resolution), c.experienceDpi) << c.resolution;
    }
}

TEST(AppFeatures, FollowTheAppType)
{
    QList<int> on;
    for (int number = -1; number <= 20; ++number) {
        if (SKAppTypeFeatures::getAppFeature(AppFeature(number)))
            on << number;
    }
    EXPECT_EQ(on, (QList<int>{0, 3, 4, 6, 10, 12, 13, 15, 17}));
    EXPECT_TRUE(SKAppTypeFeatures::getAppFeature(AppFeature::SystemCamera, AppType::Tesh));
    EXPECT_FALSE(SKAppTypeFeatures::getAppFeature(AppFeature::SystemCamera, AppType::TeshPlus));
}

TEST(Catalogue, NoTwoRecordsShareAPrefix)
{
    QSet<QString> serials;
    for (const DeviceFamily& family : SkrimDeviceCate::allDeviceCatelog()) {
        for (const DeviceCateRecord& record : family.deviceCatelog)
            serials << serialOf(record);
    }
    EXPECT_EQ(serials.size(), 299);
}

TEST(Catalogue, EachFamilyByItsName)
{
    using Members = const QList<DeviceCateRecord>& (*)();
    const struct {
        const char* type;
        Members members;
        qsizetype records;
        qsizetype domestic;
    } families[] = {
        {"Scanner", SkrimDeviceCate::scannerDeviceCatelog, 100, 79},
        {"Veyra", SkrimDeviceCate::veyraDeviceCatelog, 29, 19},
        {"Tesh", SkrimDeviceCate::teshDeviceCatelog, 86, 70},
        {"Orvo", SkrimDeviceCate::orvoDeviceCatelog, 12, 12},
        {"Corvel", SkrimDeviceCate::corvelDeviceCatelog, 1, 0},
        {"Pexa", SkrimDeviceCate::pexaDeviceCatelog, 24, 18},
        {"Mirel", SkrimDeviceCate::mirelDeviceCatelog, 47, 37},
    };
    const QList<DeviceFamily>& all = SkrimDeviceCate::allDeviceCatelog();
    ASSERT_EQ(all.size(), std::size(families));
    for (const auto& family : families) {
        SCOPED_TRACE(family.type);
        const QList<DeviceCateRecord>& records = family.members();
        EXPECT_EQ(records.size(), family.records);
        EXPECT_EQ(std::ranges::count(records, true, &DeviceCateRecord::domestic), family.domestic);
        const auto entry = std::ranges::find(all, QString(family.type), &DeviceFamily::type);
        ASSERT_NE(entry, all.end());
        EXPECT_EQ(&entry->deviceCatelog, &records);
    }
    EXPECT_EQ(&SkrimDeviceCate::deviceCatelog(), &SkrimDeviceCate::scannerDeviceCatelog());
}

TEST(Catalogue, TheConnectedDeviceIsVerifiedInTheOwnFamilyOnly)
{
    const DeviceCateRecord* record = SkrimDeviceCate::getVerifiedDeviceCatelog("SK00652412000001");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->hf, "K0065");
    EXPECT_EQ(SkrimDeviceCate::deviceCate(), record);
    EXPECT_FALSE(SkrimDeviceCate::getVerifiedDeviceCatelog(serialOf(SkrimDeviceCate::teshDeviceCatelog().first())));
}

TEST(Catalogue, EveryOwnRecordLeadsToAModelOfItsMarket)
{
    for (const DeviceCateRecord& record : SkrimDeviceCate::deviceCatelog()) {
        SCOPED_TRACE(record.regular.toStdString());
        const SKDeviceFeatures features(deviceTypeOfSerialNumber(serialOf(record)));
        EXPECT_TRUE(features.hasModel());
        EXPECT_NE(features.getFeature(DeviceFeature::Overseas), record.domestic);
    }
}

TEST(Catalogue, MatchesOnlyWholeSerialNumbersOfTheOwnFamily)
{
    EXPECT_TRUE(SkrimDeviceCate::matchedDeviceCate("SK00652412000001"));
    for (const char* serial : {"", "SK00652400000001", "SK00652413000001", "SK0065240100001", "SK006524010000011",
                               "sk00652401000001", "SK00652401000001\n", "SK01262401000001"})
        EXPECT_FALSE(SkrimDeviceCate::matchedDeviceCate(serial)) << serial;
    EXPECT_TRUE(SkrimDeviceCate::matchedDeviceCate("SK01262401000001", AppType::Tesh));

    // The one record whose serial numbers end in a capital letter and five digits.
    const QString corvel = SkrimDeviceCate::corvelDeviceCatelog().front().regular.mid(1, 6);
    EXPECT_TRUE(SkrimDeviceCate::matchedDeviceCate(corvel + "2401A00001", AppType::Corvel));
    EXPECT_FALSE(SkrimDeviceCate::matchedDeviceCate(corvel + "2401000001", AppType::Corvel));
    EXPECT_FALSE(SkrimDeviceCate::matchedDeviceCate(corvel + "2401a00001", AppType::Corvel));
}

TEST(Catalogue, TheConnectedDevicesRecordIsKeptUntilAnotherIsFound)
{
    const DeviceCateRecord* first = SkrimDeviceCate::matchedDeviceCate("SK00652412000001");
    ASSERT_TRUE(first);
    EXPECT_EQ(SkrimDeviceCate::deviceCate(), first);
    EXPECT_FALSE(SkrimDeviceCate::matchedDeviceCate("ZZ99992401000001"));
    EXPECT_TRUE(SkrimDeviceCate::matchedDeviceCate("SK01262401000001", AppType::Tesh));
    EXPECT_EQ(SkrimDeviceCate::deviceCate(), first) << "neither a miss nor another family's record replaces it";
    EXPECT_EQ(SkrimDeviceCate::matchedDeviceCate("SK00652401000002"), first);

    const DeviceCateRecord* second = SkrimDeviceCate::matchedDeviceCate("SK00302401000001");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(SkrimDeviceCate::deviceCate(), second);
    EXPECT_EQ(SkrimDeviceCate::matchedDeviceCate("SK00652401000001"), first) << "the kept record is only tried first";
}

TEST(Catalogue, SerialNumberGivesTypeAndHardwareFamily)
{
    const struct {
        const char* serial;
        int type;
        const char* family;
    } cases[] = {
        {"SK00652401000001", 65, "K0065"},  {"SK00302401000001", 30, "QK31_"},
        {"SK00312401000001", 31, "QK31_"},  {"SK00342401000001", 34, "QK34_"},
        {"SK01262401000001", 126, "TS126"}, {"SK0065-not-a-date", 65, ""},
        {"ZZ99992401000001", 0, ""},        {"", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deviceTypeOfSerialNumber(c.serial), c.type) << c.serial;
        EXPECT_EQ(hardwareFamilyOfSerialNumber(c.serial), c.family) << c.serial;
    }
}

} // namespace
} // namespace skrim
