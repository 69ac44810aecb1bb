#include "app/Managers/Application/SKApplication.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SecretStore.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/FormatText.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <future>

namespace skrim {
namespace {

constexpr int kBookScanner = 65;

class SKApplicationTest : public testing::Test {
protected:
    void SetUp() override
    {
        app.setDeviceSerialNumber({});
        clearAllUserDefaultsData();
        removeObjectForBehaviorKey(kAppleLanguagesKey);
    }

    void connectType(int type) { app.setDeviceSerialNumber(formatText("SK0%03d2401000001", type)); }

    void connectTypeWithout(DeviceFeature feature)
    {
        int type = 1;
        while (SKDeviceFeatures(type).getFeature(feature))
            ++type;
        connectType(type);
        ASSERT_TRUE(app.deviceFeatures().hasModel());
    }

    static QByteArray storedBytes() { return test::fileBytes(appConfigDirectory() + "/settings.json"); }

    SKApplication& app = SKApplication::sharedApplication();
};

TEST_F(SKApplicationTest, ChoicesSurviveARunWithoutTheDevice)
{
    connectType(kBookScanner);
    const int resolution = app.resolutionItems().first() == app.defaultResolution() ? app.resolutionItems().last()
                                                                                    : app.resolutionItems().first();
    app.setResolution(resolution);
    app.setSelectDPIIndex(0);
    app.setCompressionQuality(85);
    app.setImageCutType(ImageCutType::RightPageOnly);
    app.setFingerRemovalType(FingerRemovalType::BareFingers);
    const int dpi = app.DPI();
    const QByteArray before = storedBytes();

    app.setDeviceSerialNumber({});
    EXPECT_EQ(app.resolution(), 0);
    EXPECT_EQ(app.DPI(), 0);
    EXPECT_EQ(app.compressionQuality(), 70);
    EXPECT_EQ(app.imageCutType(), ImageCutType::LeftPageFirst);
    EXPECT_EQ(app.fingerRemovalType(), FingerRemovalType::FingerCots);
    EXPECT_FALSE(app.supportPictureMode());
    EXPECT_EQ(storedBytes(), before);

    reloadUserDefaults();
    connectType(kBookScanner);
    EXPECT_EQ(app.resolution(), resolution);
    EXPECT_EQ(app.DPI(), dpi);
    EXPECT_EQ(app.compressionQuality(), 85);
    EXPECT_EQ(app.imageCutType(), ImageCutType::RightPageOnly);
    EXPECT_EQ(app.fingerRemovalType(), FingerRemovalType::BareFingers);
}

TEST_F(SKApplicationTest, FirstReadsWithoutADeviceLeaveTheModelsDefaultsOpen)
{
    app.DPI();
    app.resolution();
    connectType(kBookScanner);
    EXPECT_EQ(app.resolution(), app.defaultResolution());
    EXPECT_EQ(app.DPI(), app.defaultDPI());
}

TEST_F(SKApplicationTest, AModelOverwritesWhatItDoesNotOffer)
{
    app.setImageCutType(ImageCutType::LeftPageOnly);
    connectTypeWithout(DeviceFeature::KeepOnePage);
    EXPECT_EQ(app.imageCutType(), ImageCutType::LeftPageFirst);
    EXPECT_EQ(objectForBehaviorKey(keys::ImageCutType), 0);
    app.setImageCutType(ImageCutType::Unsplit);
    EXPECT_EQ(app.imageCutType(), ImageCutType::Unsplit);

    app.setFingerRemovalType(FingerRemovalType::BareFingers);
    connectTypeWithout(DeviceFeature::FingerCotChoice);
    EXPECT_EQ(app.fingerRemovalType(), FingerRemovalType::FingerCots);
    EXPECT_EQ(objectForBehaviorKey(keys::RemoalFingerMode), 1);

    app.setIsRoundedCorners(true);
    connectTypeWithout(DeviceFeature::RoundedCorners);
    EXPECT_FALSE(app.isRoundedCorners());
    EXPECT_EQ(objectForBehaviorKey(keys::RoundedCorners), true);
}

TEST_F(SKApplicationTest, AFirstRunStoresTheDefaults)
{
    // A model that offers all four switches, so that each getter reads its key.
    const auto offersAll = [](int type) {
        const SKDeviceFeatures features(type);
        return std::ranges::all_of(std::array{DeviceFeature::RoundedCorners, DeviceFeature::MultiplePage,
                                              DeviceFeature::ImageQualityPage, DeviceFeature::TurnPositive},
                                   [&](DeviceFeature feature) { return features.getFeature(feature); });
    };
    int type = 1;
    while (type < 250 && !offersAll(type))
        ++type;
    connectType(type);
    ASSERT_TRUE(offersAll(app.appDeviceType()));
    std::ignore = app.isSendNetwork();
    std::ignore = app.isRoundedCorners();
    std::ignore = app.isMultiplePage();
    std::ignore = app.isTurnPositive();
    std::ignore = app.isRemoveBlackEdges();
    std::ignore = app.support1080Frame();
    std::ignore = app.fingerRemovalType();
    std::ignore = app.imageCutType();
    std::ignore = app.compositeFormat();
    std::ignore = app.compositeOrientation();
    std::ignore = app.frequency();
    std::ignore = app.online();
    std::ignore = app.channel();
    const std::pair<QLatin1StringView, QVariant> stored[] = {
        {keys::Network, true},           {keys::RoundedCorners, false},  {keys::MultiplePage, false},
        {keys::TurnPositive, false},     {keys::RemoveBlackEdges, true}, {keys::Support1080Frame, true},
        {keys::RemoalFingerMode, 1},     {keys::ImageCutType, 0},        {keys::CompositePage, 2},
        {keys::CompositeOrientation, 0}, {keys::Frequency, 60},          {keys::Online, -1},
        {keys::Channel, QString("")},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(objectForBehaviorKey(key), value) << key.data();
}

// A first read stores the setting's default, and wrote the file on the main thread: the first look for news asked
// whether the network may be used, and a disk that held the write held the window as long.
TEST_F(SKApplicationTest, AFirstReadStoresTheDefaultWithoutWaitingForTheDisk)
{
    std::promise<void> release;
    std::atomic<bool> isHeld = false;
    setFileFaultHook([&isHeld, letGo = release.get_future().share()](FileOperation operation, const QString& path) {
        if (operation == FileOperation::Create && path.endsWith("/settings.json")) {
            isHeld = true;
            letGo.wait_for(std::chrono::seconds(3));
        }
        return 0;
    });
    const auto unhook = qScopeGuard([] { setFileFaultHook({}); });
    const test::MainThreadTicks ticks;
    std::optional<bool> allowed;
    QTimer::singleShot(0, [this, &allowed] { allowed = app.isSendNetwork(); });
    ASSERT_TRUE(test::waitUntil([&] { return isHeld && allowed; }));
    EXPECT_EQ(allowed, true);
    EXPECT_EQ(objectForBehaviorKey(keys::Network), true);
    EXPECT_LT(ticks.longest(), std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(ticks.longest()).count() << " ms";
    release.set_value();
    reloadUserDefaults();
    EXPECT_EQ(objectForBehaviorKey(keys::Network), true) << "on the disk";
}

TEST_F(SKApplicationTest, TheModelsTypeDecidesItsFixedAnswers)
{
    EXPECT_TRUE(app.isA3Device()) << "without a model";
    struct Answers {
        int type;
        bool isA3;
        bool business;
        double frameCrop;
    };
    const Answers models[] = {
        {137, true, false, 200.0 / 5000},  {149, true, false, 200.0 / 5000},  {150, true, false, 200.0 / 7000},
        {136, false, false, 200.0 / 5000}, {138, false, false, 200.0 / 5000}, {151, false, false, 200.0 / 5000},
        {94, false, true, 200.0 / 5000},   {93, false, false, 200.0 / 5000},  {210, false, false, 200.0 / 7000},
    };
    for (const Answers& model : models) {
        connectType(model.type);
        ASSERT_EQ(app.appDeviceType(), model.type);
        EXPECT_EQ(app.isA3Device(), model.isA3) << model.type;
        EXPECT_EQ(app.business(), model.business) << model.type;
        EXPECT_DOUBLE_EQ(app.frameCropConfig(), model.frameCrop) << model.type;
    }

    // Without a stored quality, or with one that the model does not offer to choose.
    for (const auto& [type, quality] : {std::pair(1, 90), std::pair(2, 70)}) {
        removeObjectForBehaviorKey(keys::ImageQuality);
        connectType(type);
        EXPECT_EQ(app.compressionQuality(), quality) << type;
    }
}

TEST_F(SKApplicationTest, ValuesOutOfRangeFallBack)
{
    connectType(kBookScanner);
    setObject(55, keys::Frequency);
    setObject("wide", keys::CompositePage);
    setObject(101, keys::ImageQuality);
    setObject(7, keys::ImageColorMode);
    setObject(2000000000, keys::Resolution);
    EXPECT_EQ(app.frequency(), 60);
    EXPECT_EQ(app.compositeFormat(), CompositeFormat::A4);
    EXPECT_EQ(app.compressionQuality(), 70);
    EXPECT_EQ(app.imageColorMode(), SKImageColorMode::Color);
    EXPECT_EQ(app.resolution(), app.maxResolution());

    app.setSelectDPIIndex(int(app.DPIItems().size()));
    app.setDPI(1000);
    EXPECT_EQ(app.DPI(), 1000);
    app.setDPI(1001);
    EXPECT_EQ(app.DPI(), app.defaultDPI());
    // A typed DPI that an older build or a hand left in the file, as the field could never have stored it.
    for (const QVariant& stored : {QVariant(5000), QVariant(-300), QVariant("many")}) {
        setObject(stored, keys::DPI);
        EXPECT_EQ(app.DPI(), app.defaultDPI()) << stored.toString().toStdString();
    }

    app.setCompositeFormat(CompositeFormat(3));
    app.setCompositeOrientation(CompositeOrientation(2));
    EXPECT_EQ(objectForBehaviorKey(keys::CompositePage), 2);
    EXPECT_EQ(objectForBehaviorKey(keys::CompositeOrientation), 0);
}

TEST_F(SKApplicationTest, APageCutChoiceNeedsTheFeaturesThatOfferIt)
{
    using enum ImageCutType;
    const auto offers = [](int type, DeviceFeature feature) { return SKDeviceFeatures(type).getFeature(feature); };
    const auto choosesOrder = [&](int type) {
        return offers(type, DeviceFeature::PaginationPage) || offers(type, DeviceFeature::KeepBothPages);
    };
    const struct {
        ImageCutType stored;
        std::function<bool(int)> model;
        ImageCutType read;
    } cases[] = {
        {RightPageOnly,
         [&](int t) { return offers(t, DeviceFeature::PaginationPage) && !offers(t, DeviceFeature::KeepOnePage); },
         LeftPageFirst},
        {RightPageFirst, [&](int t) { return !choosesOrder(t); }, LeftPageFirst},
        {RightPageOnly, [&](int t) { return choosesOrder(t) && offers(t, DeviceFeature::KeepOnePage); }, RightPageOnly},
        {RightPageFirst,
         [&](int t) { return offers(t, DeviceFeature::KeepBothPages) && !offers(t, DeviceFeature::PaginationPage); },
         RightPageFirst},
        {Unsplit, [&](int t) { return !choosesOrder(t) && !offers(t, DeviceFeature::KeepOnePage); }, Unsplit},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        int type = 1;
        while (type < 250 && !cases[i].model(type))
            ++type;
        ASSERT_LT(type, 250) << "no model of the catalogue for case " << i;
        connectType(type);
        app.setImageCutType(cases[i].stored);
        EXPECT_EQ(app.imageCutType(), cases[i].read) << i << ": type " << type;
        EXPECT_EQ(objectForBehaviorKey(keys::ImageCutType), int(cases[i].read)) << i << ": type " << type;
    }
}

TEST_F(SKApplicationTest, AnEmptyRecordingFolderBecomesTheImageFolder)
{
    const QString images = QDir::home().filePath("SkrimImages");
    for (const QVariant& stored : {QVariant(), QVariant("")}) {
        setObject(stored, keys::VideoSavePath);
        setObject(stored, keys::ScreenshotsSavePath);
        EXPECT_EQ(app.videoSavePath(), images);
        EXPECT_EQ(app.screenshotsSavePath(), images);
        EXPECT_EQ(objectForBehaviorKey(keys::VideoSavePath), images);
    }
    // A folder typed by hand without its start stands in the home folder, as the image folder's does, and not in
    // whatever folder the application was started from.
    setObject("Movies", keys::VideoSavePath);
    setObject(QDir::rootPath() + "shots", keys::ScreenshotsSavePath);
    EXPECT_EQ(app.videoSavePath(), QDir::home().filePath("Movies"));
    EXPECT_EQ(app.screenshotsSavePath(), QDir::rootPath() + "shots");
}

TEST_F(SKApplicationTest, CropMarginsReadBackNegated)
{
    app.setFlatCropParamValue({100, 50});
    EXPECT_EQ(app.flatCropParamValue(), QSizeF(-100, -50));
    EXPECT_EQ(app.facingCropParamValue(), QSizeF(0, 0));

    // Margins that the sheets could not have stored are taken as far as they reach, and no further.
    setObject("{-1e12, 50000}", keys::FlatCropParam);
    EXPECT_EQ(app.flatCropParamValue(), QSizeF(-100, 100));
    setObject("{-40.6, 7}", keys::FacingCropParam);
    EXPECT_EQ(app.facingCropParamValue(), QSizeF(-40.6, 7));
}

TEST_F(SKApplicationTest, StillSizesFollowTheChosenResolution)
{
    EXPECT_EQ(SKApplication::computeWidthAndHeight(12000000), QSize(4000, 3000));
    EXPECT_EQ(SKApplication::computeWidthAndHeight(12000001), QSize(2592, 1944));
    EXPECT_EQ(SKApplication::computeWidthAndHeight(153600), QSize(320, 240));
    app.setCustomResolutionSize({1000, 1000});
    EXPECT_EQ(SKApplication::computeWidthAndHeight(1000000), QSize(2592, 1944));
    setObject(true, keys::CustomResolution);
    EXPECT_EQ(SKApplication::computeWidthAndHeight(1000000), QSize(1000, 1000));
    // A typed size that no int holds, or a side below zero, is none.
    for (const char* stored : {"{1e12, 5}", "{-2000, -500}"}) {
        setObject(stored, keys::CustomResolutionSize);
        EXPECT_EQ(app.customResolutionSize(), QSize(0, 0)) << stored;
    }
    app.setCustomResolutionSize({1000, 1000});

    connectType(kBookScanner);
    app.setResolution(12979200);
    app.loadDeviceStillResolution();
    EXPECT_EQ(app.stillResolution(), 15925248);
    EXPECT_TRUE(app.hardInterpolation());
    app.setResolution(15925248);
    app.loadDeviceStillResolution();
    EXPECT_EQ(app.stillResolution(), 15925248) << "an entry as large as the resolution will do";

    // A model that interpolates nothing itself takes its stills at its largest resolution.
    int type = 1;
    while (type < 250 && (!SKDeviceFeatures(type).getDeviceInterpolationList().isEmpty() ||
                          SKDeviceFeatures(type).getMaxResolution() == app.stillResolution()))
        ++type;
    ASSERT_LT(type, 250);
    connectType(type);
    app.loadDeviceStillResolution();
    EXPECT_EQ(app.stillResolution(), app.maxResolution());
}

TEST_F(SKApplicationTest, LanguageCodesMapToOfferedOnes)
{
    const std::pair<QString, QString> cases[] = {{"en-GB", "en"}, {"pt-BR", "pt"},           {"zh", "zh-Hans"},
                                                 {"zh-HK", "en"}, {"zh-Hant-TW", "zh-Hant"}, {"sv", "en"}};
    for (const auto& [code, offered] : cases)
        EXPECT_EQ(SKApplication::conversionLanguage(code), offered);

    // The desktop's language at first start.
    for (const auto& [locale, offered] : {std::pair{"zh_CN", "zh-Hans"},
                                          {"zh_TW.UTF-8", "zh-Hant"},
                                          {"zh_HK", "zh-Hant"},
                                          {"zh_MO", "zh-Hant"},
                                          {"pt_BR", "pt"},
                                          {"pt_PT", "pt"},
                                          {"ja_JP", "ja"},
                                          {"sv_SE", "en"}}) {
        qputenv("LANGUAGE", locale);
        EXPECT_EQ(SKApplication::appLanguage(), offered) << locale;
    }
    qputenv("LANGUAGE", "zh_CN");
    for (const auto& [language, server] : {std::pair{"de", "deu"},
                                           {"zh-Hant", "zho_nan"},
                                           {"ro", "ro"},
                                           {"pl", "pl"},
                                           {"ar", "ara"},
                                           {"cs", "ces"},
                                           {"en", "eng"}}) {
        SKApplication::setAppLanguage(language);
        EXPECT_EQ(SKApplication::appLanguageOfServerFormat(), server) << language;
    }
    qunsetenv("LANGUAGE");
}

TEST_F(SKApplicationTest, AKeyIsLoggedOnlyWhenItChanges)
{
    const test::TempDir folder;
    const QString log = QString::fromStdString(folder.file("keys.log"));
    startLogFile(log);
    for (const bool held : {true, true, false, false})
        app.setIsFlagShift(held);
    app.setIsFlagCommand(true);
    app.setIsFlagCommand(false);
    const QString text = QString::fromUtf8(test::fileBytes(log));
    EXPECT_EQ(text.count(R"(Key: Shift "Down")"), 1);
    EXPECT_EQ(text.count(R"(Key: Shift "Up" or "Cancel")"), 1);
    EXPECT_EQ(text.count(R"(Key: Command "Down")"), 1);
    EXPECT_EQ(text.count(R"(Key: Command "Up" or "Cancel")"), 1);
}

TEST_F(SKApplicationTest, WithoutASecretStoreSecretsLastInMemoryAndReachNoFile)
{
    using SecretStore::Secret;
    SecretStore::write(Secret::Token, "c0ffee-token");
    std::optional<QString> token, password;
    SecretStore::read(Secret::Token, &app, [&](const QString& value) { token = value; });
    SecretStore::read(Secret::Passwd, &app, [&](const QString& value) { password = value; });
    ASSERT_TRUE(test::waitUntil([&] { return token && password; }));
    EXPECT_EQ(*token, "c0ffee-token");
    EXPECT_EQ(*password, "");

    for (QDirIterator files(QDir::homePath() + "/..", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        EXPECT_FALSE(test::fileBytes(files.next()).contains("c0ffee"));
}

} // namespace
} // namespace skrim
