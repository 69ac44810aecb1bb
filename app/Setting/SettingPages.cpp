#include "app/Setting/SettingPages.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/Recognition/RecognitionQueue.h"
#include "app/Setting/WebLinks.h"
#include "app/Setting/WebPages.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFormLayout>

namespace skrim {
namespace {

using namespace theme;

constexpr int kMaxDpi = 1000;
constexpr int kNarrowestStillPx = 320;
constexpr int kLowestQuality = 10;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

SKRadioGroup* addChoice(QVBoxLayout* column, const QString& objectName, const QList<std::pair<int, QString>>& options,
                        int current, std::function<void(int)> store)
{
    auto* group = new SKRadioGroup(objectName);
    for (const auto& [id, title] : options)
        group->add(id, title);
    group->setCurrent(current);
    QObject::connect(group, &SKRadioGroup::chosen, group, std::move(store));
    column->addWidget(group);
    return group;
}

/// A line of controls, set to the left.
QWidget* addRow(QVBoxLayout* column, std::initializer_list<QWidget*> controls, int indentPx = 0)
{
    auto* view = new QWidget;
    auto* row = new QHBoxLayout(view);
    row->setContentsMargins(fromLineStart(indentPx, 0, 0, 0));
    for (QWidget* control : controls)
        row->addWidget(control);
    row->addStretch();
    column->addWidget(view);
    return view;
}

/// A restart ends the recognition service as a quit does, so the tasks it has not finished are given up with it.
QString relaunchQuestion(int unfinishedRecognitionTasks)
{
    QString text = localized("切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？");
    if (unfinishedRecognitionTasks > 0)
        text += "\n\n" + localized("重启将放弃未完成的后台任务。") + u'\n' +
                localizedCount("OCR：%n 个任务", unfinishedRecognitionTasks);
    return text;
}

void addLanguage(QVBoxLayout* column)
{
    QList<std::pair<int, QString>> options;
    int current = -1;
    for (int index = 0; index < offeredLanguages().size(); ++index) {
        const Language& language = offeredLanguages()[index];
        if (hasTextsInLanguage(language.code))
            options.append({index, language.nativeName});
        // A language without texts of its own is shown in English.
        if (language.code == (hasTextsInLanguage(app().appLanguage()) ? app().appLanguage() : "en"))
            current = index;
    }
    SKRadioGroup* group = addChoice(column, "language", options, current, [](int) {});
    group->setChoosesOnArrow(false);
    QObject::connect(group, &SKRadioGroup::chosen, group, [group, current](int index) {
        const auto relaunch = [group, current, index, inUse = app().appLanguage()](bool) {
            setupCurrentLanguage(offeredLanguages()[index].code);
            // The restart would come back in the language before, and its page list would be cleared for nothing.
            if (const QString failure = settingsFailure(); !failure.isEmpty()) {
                // Else the next change that is written would take the refused language with it.
                setupCurrentLanguage(inUse);
                group->setCurrent(current);
                SKWarningViewController::present(
                    group, {.message = localized("无法保存所选的语言，软件不会重启。") + u'\n' + failure});
                return;
            }
            // The quit may refuse, or be cancelled at a question of its own: the language in use stays then.
            QObject::connect(
                &Notifications::shared(), &Notifications::restartGivenUp, group,
                [group, current, inUse] {
                    setupCurrentLanguage(inUse);
                    group->setCurrent(current);
                },
                Qt::SingleShotConnection);
            app().tagAppRelaunch = true;
            emit Notifications::shared().terminateRequested();
        };
        SKWarningViewController* asked = SKWarningViewController::present(
            group, {.message = relaunchQuestion(RecognitionQueue::shared().unfinishedCount()),
                    .warningType = WarningType::Question,
                    .confirm = relaunch,
                    .cancel = [group, current] { group->setCurrent(current); },
                    .confirmTitle = localized("立即重启")});
        // A task that ends while the question stands is no longer given up by the restart.
        RecognitionQueue::shared().followUnfinished(
            asked, [asked] { asked->setMessage(relaunchQuestion(RecognitionQueue::shared().unfinishedCount())); });
    });
}

void addFrequency(QVBoxLayout* column)
{
    addChoice(
        column, "frequency",
        {{50, localized("50 Hz（中国大陆、欧洲、非洲、澳大利亚等）")}, {60, localized("60 Hz（北美、巴西、韩国等）")}},
        app().frequency(), [](int hertz) { app().setFrequency(hertz); });
}

QString withDefaultMark(const QString& title, bool isDefault)
{
    return isDefault ? localized("%@（默认）", title) : title;
}

QString resolutionTitle(int pixelCount)
{
    const QSize size = SKApplication::computeWidthAndHeight(pixelCount);
    const QString megapixels = interfaceLocale().toString(size.width() * size.height() / 1e6, 'f', 1);
    const QString title = leftToRight(formatText("%d × %d · %@ MP", size.width(), size.height(), megapixels));
    return withDefaultMark(title, pixelCount == app().defaultResolution());
}

/// Only the width is typed: the height keeps the shape of the sensor, so that pages are not stretched.
QWidget* addTypedResolution(QVBoxLayout* column, SKPopUpButton* list)
{
    const QSize largest = SKApplication::computeWidthAndHeight(app().maxResolution());
    auto* width = new SKNumberTextField("customWidth", localized("宽度"), largest.width());
    QLabel* height = makeLabel({});
    const auto store = [=] {
        const QSize size(width->value(), width->value() * largest.height() / largest.width());
        if (size.width() < kNarrowestStillPx || size.width() > largest.width())
            return height->setText(localized("请输入 %d 至 %d", kNarrowestStillPx, largest.width()));
        height->setText(localized("× %d 像素", size.height()));
        app().setCustomResolutionSize(size);
        setObject(true, keys::CustomResolution);
        app().setResolution(size.width() * size.height());
    };
    const auto showStored = [=] {
        const QSize size = SKApplication::computeWidthAndHeight(app().resolution());
        width->setValue(size.width());
        height->setText(localized("× %d 像素", size.height()));
    };
    showStored();
    QObject::connect(width, &SKNumberTextField::textEdited, width, store);
    QObject::connect(list, &SKPopUpButton::activated, width, showStored);
    return addRow(column, {width, height});
}

void addResolution(QVBoxLayout* column)
{
    const QList<int> items = app().resolutionItems();
    auto* list = new SKPopUpButton("resolution", localized("分辨率"));
    for (const int pixelCount : items)
        list->addItem(resolutionTitle(pixelCount));
    if (app().customResolution())
        list->addItem(localized("自定义"));
    list->setMaxVisibleItems(list->count());
    const bool typed = !items.contains(app().resolution()) || objectForBehaviorKey(keys::CustomResolution).toBool();
    list->setCurrentIndex(int(typed && app().customResolution() ? items.size() : items.indexOf(app().resolution())));
    addRow(column, {list});

    QWidget* typedRow = addTypedResolution(column, list);
    typedRow->setVisible(list->currentIndex() == items.size());
    QObject::connect(list, &SKPopUpButton::activated, list, [items, typedRow](int index) {
        typedRow->setVisible(index == items.size());
        if (index < items.size()) {
            setObject(false, keys::CustomResolution);
            app().setResolution(items[index]);
        }
    });
}

void addDpi(QVBoxLayout* column)
{
    const QList<int> items = app().DPIItems();
    const int typedIndex = int(items.size());
    QList<std::pair<int, QString>> options;
    for (int index = 0; index < items.size(); ++index)
        options.append({index, withDefaultMark(leftToRight(formatText("%d DPI", items[index])),
                                               items[index] == app().defaultDPI())});
    if (app().customDPI())
        options.append({typedIndex, localized("自定义")});

    auto* typed = new SKNumberTextField("customDpi", localized("自定义"), kMaxDpi);
    typed->setValue(app().DPI());
    typed->setPlaceholderText(QString::number(app().defaultDPI()));
    QObject::connect(typed, &SKNumberTextField::textEdited, typed, [typed] { app().setDPI(typed->value()); });
    // A 0 or an empty field stands for the default: the field then says so, rather than keeping what was not taken.
    QObject::connect(typed, &SKNumberTextField::editingFinished, typed, [typed] { typed->setValue(app().DPI()); });
    const int current = std::min(app().selectDPIIndex(), typedIndex);
    addChoice(column, "dpi", options, current, [typed, typedIndex](int index) {
        if (index == typedIndex)
            app().setDPI(typed->value());
        app().setSelectDPIIndex(index);
        typed->parentWidget()->setVisible(index == typedIndex);
    });
    addRow(column, {typed, makeLabel(localized("请输入 %d 至 %d", 1, kMaxDpi), TextStyle::Secondary)},
           2 * kSpacing + kIconSize)
        ->setVisible(app().customDPI() && current == typedIndex);
}

void addQuality(QVBoxLayout* column)
{
    auto* slider = new SKSlider("quality", localized("图片质量"), kLowestQuality, 100);
    slider->setSingleStep(5);
    slider->setValue(app().compressionQuality());
    QLabel* number = makeLabel(QString::number(app().compressionQuality()), TextStyle::Strong);
    QObject::connect(slider, &SKSlider::valueChanged, number, qOverload<int>(&QLabel::setNum));
    QObject::connect(slider, &SKSlider::committed, &app(), &SKApplication::setCompressionQuality);
    column->addWidget(slider);

    auto* legend = new QHBoxLayout;
    legend->addWidget(makeLabel(localized("文件更小"), TextStyle::Caption), 1, Qt::AlignLeft);
    legend->addWidget(number);
    legend->addWidget(makeLabel(localized("细节更多"), TextStyle::Caption), 1, Qt::AlignRight);
    column->addLayout(legend);
}

void addPagination(QVBoxLayout* column)
{
    addChoice(column, "pagination",
              {{int(ImageCutType::LeftPageFirst), localized("先左页，后右页")},
               {int(ImageCutType::RightPageFirst), localized("先右页，后左页")}},
              int(app().imageCutType()), [](int type) { app().setImageCutType(ImageCutType(type)); });
}

void chooseFolder(SKTextField* field, const QString& key)
{
    auto* dialog = new QFileDialog(field, field->accessibleName(), field->text());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, field,
        [field, key](const QString& folder) {
            if (const QFileInfo info(folder); !info.isDir() || !info.isReadable() || !info.isWritable()) {
                SKWarningViewController::present(
                    field, {.message = localized("无法写入 %@，请选择其他文件夹。", leftToRight(folder))});
                return;
            }
            setObject(folder, key);
            field->setText(folder);
        },
        Qt::QueuedConnection);
    dialog->open();
}

void addFolder(QVBoxLayout* column, const QString& title, const QString& key, const QString& current)
{
    auto* field = new SKTextField(key, title);
    field->setReadOnly(true);
    field->setText(current);
    auto* change = new SKButton(SKButton::Style::Secondary, "change" + key, localized("更改…"));
    QObject::connect(change, &SKButton::clicked, field, [field, key] { chooseFolder(field, key); });
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(change);
    column->addWidget(makeLabel(title));
    column->addLayout(row);
    column->addSpacing(kSpacing);
}

void addSaveFolder(QVBoxLayout* column)
{
    addFolder(column, localized("页面文件夹"), kUserDirectoryKey, userDirectory());
}

void addVideo(QVBoxLayout* column)
{
    addFolder(column, localized("录像文件夹"), keys::VideoSavePath, app().videoSavePath());
    addFolder(column, localized("截图文件夹"), keys::ScreenshotsSavePath, app().screenshotsSavePath());
}

} // namespace

void addHelp(QVBoxLayout* column)
{
    const std::pair<QString, QString> facts[] = {
        {localized("软件版本"), formatText("%@ (%@)", app().appVersion(), app().appBuildVersion())},
        {localized("设备型号"), app().strDcviceTypeFromScanner(app().serialNumber())},
        {localized("序列号"), app().serialNumber()},
        {localized("固件版本"), SKDevice::sharedDevice().deviceFWVersion()},
        {localized("日志文件夹"), appStateDirectory()},
    };
    auto* table = new QFormLayout;
    table->setHorizontalSpacing(kMargin);
    for (const auto& [name, value] : facts) {
        if (value.isEmpty())
            continue;
        QLabel* text = makeParagraph(value);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        table->addRow(makeLabel(name, TextStyle::Secondary), text);
    }
    column->addLayout(table);
    column->addSpacing(kSpacing);
    auto* logs = new SKButton(SKButton::Style::Secondary, "openLogFolder", localized("打开日志文件夹"), Icon::Folder);
    QObject::connect(logs, &SKButton::clicked, logs, [logs] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(appStateDirectory())))
            SKWarningViewController::present(
                logs, {.message = localized("无法打开文件管理器。日志位于 %@", leftToRight(appStateDirectory()))});
    });
    auto* site = new SKButton(SKButton::Style::Secondary, "onlineHelp", localized("在线帮助"), Icon::OpenInBrowser);
    addRow(column, {logs, site});
    linkToHelp(site, {});
}

QList<SettingPage> settingPages()
{
    using enum DeviceFeature;
    const QString general = localized("通用");
    const QString scanning = localized("扫描设置");
    return {
        {SoftwareUpdatePage, "softwarePage", general, Icon::Software, localized("软件更新"),
         localized("每次启动时，软件也会自动检查更新。"), addSoftwareUpdate},
        {FirmwarePage, "firmwarePage", general, Icon::Firmware, localized("固件更新"),
         localized("固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。"), addFirmwareUpdate},
        {LanguagePage, "languagePage", general, Icon::Language, localized("语言"),
         localized("切换语言后，软件将重新启动。"), addLanguage},
        {HelpPage, "helpPage", general, Icon::Help, localized("帮助"),
         localized("联系技术支持时，请提供以下信息和日志。"), addHelp},
        {PrivacyPage, "privacyPage", general, Icon::Privacy, localized("隐私"),
         localized("扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。"), addPrivacy},
        {FrequencyPage, "frequencyPage", scanning, Icon::Frequency, localized("光源频率"),
         localized("请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。"), addFrequency},
        {ResolutionPage, "resolutionPage", scanning, Icon::Resolution, localized("分辨率"),
         localized("每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。"), addResolution},
        {DpiPage, "dpiPage", scanning, Icon::Dpi, "DPI", localized("写入页面文件的像素密度，决定打印时的尺寸。"),
         addDpi},
        {ImageQualityPage, "qualityPage", scanning, Icon::Quality, localized("图片质量"),
         localized("新扫描页面的 JPEG 质量。"), addQuality},
        {PaginationPage, "paginationPage", scanning, Icon::FacingPages, localized("页面顺序"),
         localized("扫描书籍时，左右两页在列表中的先后顺序。"), addPagination},
        {SaveFolderPage, "saveFolderPage", scanning, Icon::Folder, localized("保存位置"),
         localized("每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。"), addSaveFolder},
        {VideoSettingsPage, "videoPage", localized("视频展台"), Icon::Videos, localized("录像与截图"),
         localized("视频展台的录像和截图的保存位置。"), addVideo},
        {NotificationsPage, "messagesPage", localized("通知"), Icon::Messages, localized("消息通知"),
         localized("来自制造商的消息。"), addMessages},
    };
}

} // namespace skrim
