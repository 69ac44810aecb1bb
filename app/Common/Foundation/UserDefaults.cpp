#include "app/Common/Foundation/UserDefaults.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "platform/Installation.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/WorkQueue.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace skrim {
namespace {

class SettingsFile {
public:
    /// Never destroyed: other singletons read settings while they end.
    static SettingsFile& shared()
    {
        static SettingsFile& file = *new SettingsFile;
        return file;
    }

    QJsonObject values()
    {
        const std::scoped_lock lock(mutex_);
        return loaded();
    }

    void change(const std::function<void(QJsonObject&)>& edit)
    {
        if (edited(edit))
            writeLatest();
    }

    /// The change is read at once, and written on a worker.
    void changeLater(const std::function<void(QJsonObject&)>& edit)
    {
        if (edited(edit))
            writer_.postLatest([this] { writeLatest(); });
    }

    QString failure()
    {
        const std::scoped_lock lock(mutex_);
        return failure_;
    }

    /// A file that could not be read, and was put aside for the defaults.
    struct PutAside {
        QString keptAs; ///< Empty where it could not be kept, and stays in its place.
    };

    std::optional<PutAside> takePutAside()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(putAside_, std::nullopt);
    }

    void forget()
    {
        writer_.waitUntilIdle();
        const std::scoped_lock lock(mutex_);
        values_.reset();
    }

private:
    /// Whether the file is to be written.
    bool edited(const std::function<void(QJsonObject&)>& edit)
    {
        const std::scoped_lock lock(mutex_);
        const QJsonObject before = loaded();
        edit(*values_);
        return *values_ != before || !failure_.isEmpty();
    }

    /// The values as they are by the time it is this writer's turn, so that the file ends with the last change
    /// whichever write comes last. A write that the disk holds holds no reader.
    void writeLatest()
    {
        const std::scoped_lock writing(writeMutex_);
        QByteArray bytes;
        {
            const std::scoped_lock lock(mutex_);
            bytes = QJsonDocument(loaded()).toJson();
        }
        const Status written = writeFile(path(), bytes, IfExists::Replace, FileAccess::OwnerOnly);
        if (!written)
            logError("cannot save the settings: %@", written.reason());
        const std::scoped_lock lock(mutex_);
        failure_ = written ? QString() : written.reason();
    }

    static QString path() { return appConfigDirectory() + "/settings.json"; }

    /// Puts the file aside under the first name beside it that is free: every bad start keeps its own, since the first
    /// may hold settings that no later file has.
    /// Answers where it went, or why it could not be kept.
    Status keepAside(const std::function<Status(const QString& aside)>& put)
    {
        constexpr int kMostKept = 1000;
        Status kept;
        for (int number = 1; number <= kMostKept; ++number) {
            const QString aside = path() + ".damaged" + (number == 1 ? QString() : "-" + QString::number(number));
            kept = put(aside);
            if (kept) {
                putAside_ = PutAside{aside};
                return kept;
            }
            if (kept.errorNumber() != EEXIST)
                break;
        }
        putAside_ = PutAside{};
        return kept;
    }

    const QJsonObject& loaded()
    {
        if (values_)
            return *values_;
        // What a write killed on its way left beside the file: nothing else would ever remove it.
        removeStaleTemporaryFiles(appConfigDirectory());
        QByteArray bytes = "{}";
        if (const Status read = readFile(path(), bytes); !read && read.errorNumber() != ENOENT) {
            // It may hold every setting, only not for this reader: keep it, since the next change will replace it.
            const Status kept = keepAside([](const QString& aside) { return moveFile(path(), aside); });
            logError("%@ cannot be read; starting with the defaults. %@", path(), kept.reason());
        }
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (!document.isObject()) {
            // Most likely a slip while editing by hand: keep the text, since the next change will replace it.
            const Status kept = keepAside(
                [&](const QString& aside) { return writeFile(aside, bytes, IfExists::Fail, FileAccess::OwnerOnly); });
            logError("%@ is damaged; starting with the defaults. %@", path(), kept.reason());
        }
        return values_.emplace(document.object());
    }

    /// Taken before `mutex_`, for as long as the file is written.
    std::mutex writeMutex_;
    std::mutex mutex_;
    std::optional<QJsonObject> values_;
    /// Why the file lacks changes that `values_` has; empty while it has them all.
    QString failure_;
    /// Since it was last told.
    std::optional<PutAside> putAside_;
    WorkQueue writer_{"settings"};
};

} // namespace

QVariant objectForBehaviorKey(const QString& key)
{
    const QJsonValue value = SettingsFile::shared().values().value(key);
    if (!value.isUndefined() && !value.isNull())
        return value.toVariant();
    return key == kAppleLanguagesKey ? QVariant(systemPreferredLanguages()) : QVariant();
}

void setObject(const QVariant& value, const QString& key)
{
    if (key == kAppleLanguagesKey && value.isValid()) {
        const QString code = value.toStringList().value(0);
        logInfo("设置 --> AppLanguage: %@", setAppLanguage(code) ? code : QString("(null)"));
        return;
    }
    storeObject(value, key);
}

void storeObject(const QVariant& value, const QString& key)
{
    if (value.isValid())
        SettingsFile::shared().change([&](QJsonObject& values) { values.insert(key, QJsonValue::fromVariant(value)); });
    else
        removeObjectForBehaviorKey(key);
}

void storeDefault(const QVariant& value, const QString& key)
{
    SettingsFile::shared().changeLater(
        [&](QJsonObject& values) { values.insert(key, QJsonValue::fromVariant(value)); });
}

void removeObjectForBehaviorKey(const QString& key)
{
    SettingsFile::shared().change([&](QJsonObject& values) { values.remove(key); });
}

QString settingsFailure()
{
    return SettingsFile::shared().failure();
}

QString takeSettingsResetNotice()
{
    const auto aside = SettingsFile::shared().takePutAside();
    if (!aside)
        return {};
    const QString reset = localized(
        "设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。");
    return aside->keptAs.isEmpty() ? reset
                                   : reset + u'\n' + localized("原来的文件已保留为 %@。", leftToRight(aside->keptAs));
}

void clearAllUserDefaultsData()
{
    SettingsFile::shared().change([](QJsonObject& values) {
        const QJsonValue language = values.value(kAppleLanguagesKey);
        values = {{kAppVersionKey, applicationVersion()}};
        values.insert(kAppleLanguagesKey, language); // An undefined value inserts nothing.
    });
}

void reloadUserDefaults()
{
    SettingsFile::shared().forget();
}

} // namespace skrim
