#include "app/Managers/Network/Feedback.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKDevice.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QJsonDocument>
#include <zip.h>

namespace skrim {
namespace {

using Entries = QList<std::pair<QByteArray, QByteArray>>;
using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr auto kFolderInZip = "ProcessingErrorFile/";

/// Read beforehand, since the log grows while it is packed.
Entries readEntries(const WebParams& record, const FeedbackFiles& files)
{
    const std::pair<QByteArray, QString> sources[] = {
        {"original.jpg", files.originalPath}, {"laser.jpg", files.laserImagePath}, {"laser.data", files.laserDataPath},
        {"left.jpg", files.leftImagePath},    {"right.jpg", files.rightImagePath}, {"SkrimScanner.log", files.logPath},
    };
    Entries entries = {{"feedback.json", feedbackJson(record)}};
    for (const auto& [name, path] : sources) {
        if (const std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : readFile(path))
            entries.append({name, *bytes});
    }
    return entries;
}

/// The bytes must last until the archive is closed.
bool addEntry(zip_t* archive, const QByteArray& name, const QByteArray& bytes)
{
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    if (source && zip_file_add(archive, (kFolderInZip + name).constData(), source, ZIP_FL_ENC_UTF_8) >= 0)
        return true;
    zip_source_free(source);
    return false;
}

bool readAll(zip_source_t* source, QByteArray& bytes)
{
    zip_stat_t facts;
    if (zip_source_stat(source, &facts) < 0 || zip_source_open(source) < 0)
        return false;
    bytes.resize(qsizetype(facts.size));
    const bool whole = zip_source_read(source, bytes.data(), facts.size) == bytes.size();
    return zip_source_close(source) == 0 && whole;
}

} // namespace

WebParams feedbackRecord(const QString& description)
{
    const SKApplication& app = SKApplication::sharedApplication();
    return {{"description", description},
            {"os", SKApplication::systemVersion()},
            {"sn", app.serialNumber()},
            {"sv", SKApplication::appVersion()},
            {"fv", SKDevice::sharedDevice().deviceFWVersion()},
            {"lang", SKApplication::appLanguageOfServerFormat()},
            {"domestic", app.domestic() ? "1" : "0"},
            {"LogPath", SKApplication::logPath()},
            {"BundleID", SKApplication::appBundleID()}};
}

QByteArray feedbackJson(const WebParams& record)
{
    QJsonObject json;
    for (const auto [name, value] : record.asKeyValueRange())
        json[name] = value;
    return QJsonDocument(json).toJson();
}

Status makeFeedbackZip(const WebParams& record, const FeedbackFiles& files, QByteArray& zip)
{
    const Entries entries = readEntries(record, files);
    const ZipSource memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    ZipArchive archive(memory ? zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr) : nullptr, zip_discard);
    if (!archive)
        return Status::failure("cannot start a zip archive");
    zip_source_keep(memory.get()); // The archive has taken our reference.

    const auto add = [&archive](const auto& entry) { return addEntry(archive.get(), entry.first, entry.second); };
    if (!std::ranges::all_of(entries, add) || zip_close(archive.get()) < 0)
        return Status::failure(zip_strerror(archive.get()));
    std::ignore = archive.release(); // Closing has freed it.
    return readAll(memory.get(), zip) ? Status() : Status::failure("cannot read the zip archive back");
}

void uploadFeedback(const WebParams& record, const QByteArray& zip, QObject* context,
                    std::function<void(const QString&)> done)
{
    const auto answered = [done = std::move(done)](const WebReply& reply) {
        if (reply.code() == ReplyCode::Success)
            return done({});
        logError("The feedback was not accepted: %@ %@", reply.errorDescription, reply.loggable());
        done(reply.failureText());
    };
    SKNetwork::upload("skrim_scanner/v1/feedback.do", record, zip.isEmpty() ? "" : kFeedbackZipName, zip, context,
                      answered);
}

} // namespace skrim
