#include "platform/Log.h"
#include "platform/PointText.h"
#include "platform/Wire.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <functional>

namespace skrim::test {
namespace {

TEST(TextForms, AreTheSameUnderAGermanLocale)
{
    // Debian's locales-all has it; a machine without that package would test nothing.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    QLocale::setDefault(QLocale("de_DE"));

    EXPECT_EQ(stringFromPoint({1234.5, -0.1}), "{1234.5, -0.1}");
    EXPECT_EQ(sizeFromString(stringFromSize({-4608, -3456.5})), QSizeF(-4608, -3456.5));
    EXPECT_EQ(sizeFromString("{1e6, -0.1}"), QSizeF(1e6, -0.1));
    EXPECT_EQ(sizeFromString("{nan, 7}"), QSizeF(0, 7));
    EXPECT_EQ(formatText("%@: %05ld, %.2f%% %02X %1$@ %@", "50%d", 42, 0.5, 10), "50%d: 00042, 0.50% 0A 50%d %@");

    std::setlocale(LC_ALL, "C.UTF-8");
    QLocale::setDefault(QLocale::c());
}

TEST(Log, LinesHaveTheirShapeAndTheFileStartsAfreshAWeekFromItsBeginningEitherWay)
{
    const QDateTime time({2024, 3, 1}, {9, 5, 3, 7});
    const std::pair<LogFlag, const char*> words[] = {
        {LogFlag::Error, "ERROR"},  {LogFlag::Warning, "WARN"}, {LogFlag::Info, "INFO"}, {LogFlag::Debug, "DEBUG"},
        {LogFlag::Verbose, "VIEW"}, {LogFlag(0), "VIEW"},       {LogFlag(3), "VIEW"}};
    for (const auto& [flag, word] : words)
        EXPECT_EQ(SKCustomerLogFormat::formatLogMessage(flag, time, "x"),
                  QString("2024-03-01 09:05:03 007 | %1 | x").arg(word));

    const TempDir temp;
    const QString path = QString::fromStdString(temp.file("app.log"));
    // A negative age is a file begun ahead of a clock that was put back since.
    for (const auto& [ageDays, kept] : {std::pair{6, true}, {8, false}, {-3, true}, {-30, false}}) {
        const QDateTime began = QDateTime::currentDateTime().addDays(-ageDays);
        makeFile(path, SKCustomerLogFormat::formatLogMessage(LogFlag::Info, began, "earlier\n").toUtf8());
        startLogFile(path);
        logInfo("page %d", 3);
        const QString text = fileBytes(path);
        EXPECT_EQ(text.contains("earlier"), kept);
        EXPECT_TRUE(text.contains(QRegularExpression(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \d{3} \| INFO \| page 3\n$)")));
    }
}

/// A FIFO in the file's place would hold the start up until someone read it, and a link to a device would swallow every
/// line: either gives way to a new file.
TEST(Log, WhatIsNoRegularFileGivesWayToANewOne)
{
    const TempDir temp;
    const QString path = QString::fromStdString(temp.file("app.log"));
    const std::pair<const char*, std::function<int()>> kinds[] = {
        {"FIFO", [&] { return mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR); }},
        {"link to a device", [&] { return symlink("/dev/zero", QFile::encodeName(path).constData()); }}};
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(make(), 0);
        const pid_t program = fork();
        if (program == 0) {
            startLogFile(path);
            logInfo("page %d", 3);
            _exit(0);
        }
        int status = 0;
        const bool hasEnded =
            waitUntil([&] { return waitpid(program, &status, WNOHANG) == program; }, std::chrono::seconds(10));
        if (!hasEnded) {
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
        }
        EXPECT_TRUE(hasEnded);
        const QFileInfo file(path);
        ASSERT_TRUE(file.isFile() && !file.isSymLink());
        EXPECT_TRUE(fileBytes(path).contains("| INFO | page 3\n"));
        ASSERT_TRUE(QFile::remove(path));
    }
}

struct Shot {
    QString path;
    quint8 level = 3;
    QList<QPointF> corners;
    std::optional<QRect> clip;

    static constexpr auto fields()
    {
        return std::tuple{Field{"path", &Shot::path}, Field{"level", &Shot::level}, Field{"corners", &Shot::corners},
                          Field{"clip", &Shot::clip}};
    }
    bool operator==(const Shot&) const = default;
};

TEST(Wire, ARecordSurvivesJsonAndRefusesWhatDoesNotFit)
{
    const Shot shot{"页.jpg", 5, {{1, 2.5}}, QRect(1, 2, 3, 4)};
    Shot read;
    ASSERT_TRUE(fromJson(toJson(shot), read));
    EXPECT_TRUE(read == shot);

    Shot sparse;
    ASSERT_TRUE(fromJson(QJsonObject{{"unknown", 1}}, sparse));
    EXPECT_TRUE(sparse == Shot());
    for (const QJsonObject& bad : {QJsonObject{{"level", 256}}, {{"level", 1.5}}, {{"path", 1}}, {{"corners", "x"}}})
        EXPECT_FALSE(fromJson(bad, read));
}

/// A shot as the live screen keeps it, with a mark of its own that does not travel.
struct MarkedShot : Shot {
    bool seen = false;

    static constexpr auto fields()
    {
        return std::tuple_cat(Shot::fields(), std::tuple{Field{"name", &MarkedShot::name}});
    }
    QString name;
};

template <class Record, class Source>
concept Copyable = requires(Record& record, const Source& source)
{
    jn_easyShallowCopy(record, source);
};

TEST(Wire, RecordsAreCopiedFieldByFieldByTheirTable)
{
    MarkedShot source;
    static_cast<Shot&>(source) = Shot{"页.jpg", 5, {{1, 2.5}}, QRect(1, 2, 3, 4)};
    source.name = "left";
    source.seen = true;

    MarkedShot copy;
    ASSERT_TRUE(jn_easyShallowCopy(copy, source));
    EXPECT_TRUE(static_cast<const Shot&>(copy) == static_cast<const Shot&>(source));
    EXPECT_EQ(copy.name, "left");
    EXPECT_FALSE(copy.seen); // outside the table

    MarkedShot deep;
    ASSERT_TRUE(jn_easyDeepCopy(deep, source));
    source.corners[0] = {9, 9};
    source.path += "x";
    EXPECT_EQ(deep.corners, (QList<QPointF>{{1, 2.5}}));
    EXPECT_EQ(deep.path, "页.jpg");

    EXPECT_FALSE(jn_easyShallowCopy(copy, copy));
    EXPECT_FALSE(jn_easyDeepCopy(copy, copy));
    static_assert(Copyable<Shot, Shot> && !Copyable<Shot, MarkedShot>, "a derived record is no source");
    EXPECT_EQ(getPropertyNames<MarkedShot>(), (QStringList{"path", "level", "corners", "clip", "name"}));

    const QHash<QString, QMetaType>& classes = getPropertyClassesByName<MarkedShot>();
    EXPECT_EQ(classes.size(), 5);
    EXPECT_EQ(classes.value("path"), QMetaType::fromType<QString>());
    EXPECT_EQ(classes.value("corners"), QMetaType::fromType<QList<QPointF>>());
    EXPECT_EQ(classes.value("clip"), QMetaType::fromType<std::optional<QRect>>());
    EXPECT_EQ(classes.value("name"), QMetaType::fromType<QString>());
    EXPECT_EQ(classes.value("level"), QMetaType::fromType<decltype(Shot::level)>());
    EXPECT_FALSE(classes.contains("seen")) << "outside the table";
    EXPECT_EQ(&getPropertyClassesByName<MarkedShot>(), &classes) << "worked out once";
}

} // namespace
} // namespace skrim::test
