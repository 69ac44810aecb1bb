#include "app/Common/Foundation/Localization.h"
#include "tests/support/QtSupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace skrim {
namespace {

const QRegularExpression kHan(R"(\p{Han})");

QStringList filesIn(const QString& folder, const QStringList& patterns)
{
    QStringList paths;
    for (QDirIterator files(SKRIM_SOURCE_DIR "/" + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        paths << files.next();
    return paths;
}

/// The value of adjacent string literals.
QString valueOf(const QString& literals)
{
    static const QRegularExpression joint(R"x((?<!\\)"\s*")x");
    return literals.trimmed().mid(1).chopped(1).remove(joint).replace("\\n", "\n").replace("\\\"", "\"");
}

/// The literals passed to `localized`. Among the screens, which keep keys in tables too, every Chinese literal counts
/// that is not logged and whose line does not say "not shown".
QStringList keysIn(const QString& path)
{
    static const QRegularExpression token(
        R"x(//[^\n]*|'(?:\\.|[^'\\\n])'|R"\(.*?\)"|)x"
        R"x((\b(?:localized(?:Count)?|log[A-Z]\w+)\([^;"]*)?((?:"(?:\\.|[^"\\\n])*"\s*)+))x");
    const bool isOfScreen = !path.contains("/app/Managers/") && !path.contains("/app/Common/");
    const QString source = QString::fromUtf8(test::fileBytes(path));
    QStringList keys;
    for (const QRegularExpressionMatch& match : token.globalMatch(source)) {
        const QString call = match.captured(1);
        const bool exempt = source.mid(match.capturedStart(2), 400).section('\n', 0, 0).contains("// not shown");
        if (match.captured(2).contains(kHan) &&
            (call.contains("localized") || (isOfScreen && call.isEmpty() && !exempt)))
            keys << valueOf(match.captured(2));
    }
    return keys;
}

qsizetype placeholderCount(QString text)
{
    static const QRegularExpression placeholder(R"(%[\d$.]*l*[@dfsuxX])");
    return text.remove("%%").count(placeholder);
}

TEST(Translations, EveryKeyInTheSourcesHasItsEnglish)
{
    ASSERT_TRUE(setAppLanguage("en"));
    qsizetype keyCount = 0;
    for (const QString& path : filesIn("app", {"*.cpp", "*.h"})) {
        for (const QString& key : keysIn(path)) {
            ++keyCount;
            const QString english = localized(key.toUtf8().constData());
            EXPECT_FALSE(english.contains(kHan)) << path.toStdString() << ": " << key.toStdString();
            EXPECT_EQ(placeholderCount(english), placeholderCount(key)) << key.toStdString();
        }
    }
    EXPECT_GT(keyCount, 100) << "the search for keys is broken";
}

// The areas' catalogues are merged, so of two English texts for one key, one would silently win.
TEST(Translations, EachKeyStandsInOneCatalogueOnly)
{
    QHash<QString, QString> catalogueOfKey;
    for (const QString& path : filesIn("resources/translations/en", {"*.ts"})) {
        QXmlStreamReader catalogue(test::fileBytes(path));
        while (!catalogue.atEnd()) {
            if (catalogue.readNext() != QXmlStreamReader::StartElement || catalogue.name() != u"source")
                continue;
            const QString key = catalogue.readElementText();
            EXPECT_FALSE(catalogueOfKey.contains(key))
                << formatText("%@ is in %@ and in %@", key, catalogueOfKey.value(key), path).toStdString();
            catalogueOfKey.insert(key, path);
        }
        EXPECT_FALSE(catalogue.hasError()) << path.toStdString();
    }
    EXPECT_GT(catalogueOfKey.size(), 100) << "the catalogues were not read";
}

} // namespace
} // namespace skrim
