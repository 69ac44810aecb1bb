#include "app/Common/Foundation/Localization.h"
#include "tests/support/QtSupport.h"

#include <QCoreApplication>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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

/// The placeholders of a text in a stable order; "%2$@" counts as "%@", since a language may reorder them.
QStringList placeholdersOf(QString text)
{
    static const QRegularExpression placeholder(R"(%(?:\d+\$)?([\d.]*l*[@dfsuxXn]))");
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text.remove("%%")))
        found << "%" + match.captured(1);
    found.sort();
    return found;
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

/// One message of a catalogue: its text, or its plural forms.
struct Message {
    QString catalogue;
    QStringList forms;
    bool isNumerus = false;
    bool isFinished = true;
};

/// The messages of a language's folder by key, and the language that its catalogues declare.
struct Catalogues {
    QString declaredLanguage;
    QHash<QString, Message> messages;
};

Catalogues cataloguesOf(const QString& language)
{
    Catalogues read;
    for (const QString& path : filesIn("resources/translations/" + language, {"*.ts"})) {
        QXmlStreamReader catalogue(test::fileBytes(path));
        QString key;
        Message message;
        while (!catalogue.atEnd()) {
            const QXmlStreamReader::TokenType token = catalogue.readNext();
            const QXmlStreamAttributes attributes = catalogue.attributes();
            if (token == QXmlStreamReader::EndElement && catalogue.name() == u"message") {
                EXPECT_FALSE(read.messages.contains(key)) << path.toStdString() << ": twice " << key.toStdString();
                read.messages.insert(key, message);
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (catalogue.name() == u"TS") {
                const QString declared = attributes.value("language").toString();
                EXPECT_TRUE(read.declaredLanguage.isEmpty() || read.declaredLanguage == declared) << path.toStdString();
                read.declaredLanguage = declared;
            } else if (catalogue.name() == u"message") {
                message = {.catalogue = QFileInfo(path).fileName(), .isNumerus = attributes.value("numerus") == u"yes"};
            } else if (catalogue.name() == u"source") {
                key = catalogue.readElementText();
            } else if (catalogue.name() == u"translation") {
                message.isFinished = attributes.value("type").isEmpty();
                if (!message.isNumerus)
                    message.forms = {catalogue.readElementText()};
            } else if (catalogue.name() == u"numerusform") {
                message.forms << catalogue.readElementText();
            }
        }
        EXPECT_FALSE(catalogue.hasError()) << path.toStdString();
    }
    return read;
}

/// Two or more words with a small letter, as a sentence left in English has; names and units have fewer.
bool readsAsEnglish(const QString& text)
{
    static const QRegularExpression word(R"(\b[A-Za-z]{3,}\b)");
    qsizetype words = 0;
    bool hasLowerCaseWord = false;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        ++words;
        hasLowerCaseWord = hasLowerCaseWord || match.captured() == match.captured().toLower();
    }
    return words >= 2 && hasLowerCaseWord;
}

/// Characters that Traditional Chinese writes otherwise: a key with one of them, taken over as it stands, was not
/// translated.
const QString kSimplifiedOnly =
    QStringLiteral("与专业丢两严个为么义书买于云亚仅从仪们优会传体侧倾关内册写决况净准减几击则刚创删别务动区单压双发变"
                   "叠号后启响围国图圆坏声处备复头夹实宽对导将尽帮并应开异弃张强当录彻径户执扫报择损换据摄数断无时显暂"
                   "术机权条来标样档检横欧残毕没测浏游满滤灯点烁独现电画盘矫码础确种称笔红纯纵纸纹线细终结绘给络绝统继"
                   "续绿缀缓编缘缝缩网联脑节范获蓝虚补装见观规视览订认让议记许设访识试话询该详语误说请读调谢负败账质购"
                   "贴转软载较辅辑输边过运还这进连迹适选邮针钟钮销锐错镜长闪闭问间陆随隐韩页顶项顺须预频题颜馈验黄齐");

struct LanguageFolder {
    const char* folder;
    const char* declared;
    qsizetype pluralForms;
};

// Qt's numerus rules give each language its number of plural forms.
constexpr LanguageFolder kLanguages[] = {
    {"zh-Hant", "zh_TW", 1}, {"fr", "fr", 2}, {"it", "it", 2}, {"es", "es", 2}, {"de", "de", 2},
    {"pt", "pt", 2},         {"ru", "ru", 3}, {"ja", "ja", 1}, {"ko", "ko", 1}, {"vi", "vi", 1},
    {"cs", "cs", 3},         {"pl", "pl", 3}, {"ar", "ar", 6}, {"ro", "ro", 3},
};

TEST(Translations, EveryCatalogueHasEachTextFinishedWithTheSamePlaceholders)
{
    const Catalogues english = cataloguesOf("en");
    ASSERT_GT(english.messages.size(), 100);
    QStringList folders = QDir(SKRIM_SOURCE_DIR "/resources/translations").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.removeAll("en");
    for (const auto& [folder, declared, pluralForms] : kLanguages) {
        const QString language = QString::fromLatin1(folder);
        EXPECT_TRUE(folders.removeAll(language)) << folder << " has no catalogues";
        const Catalogues translated = cataloguesOf(language);
        // A folder whose catalogues went missing would otherwise pass, having no text to fault.
        if (translated.messages.isEmpty()) {
            ADD_FAILURE() << folder << " has no texts";
            continue;
        }
        EXPECT_EQ(translated.declaredLanguage, declared) << folder;
        QStringList faults;
        for (const auto& [key, source] : english.messages.asKeyValueRange()) {
            const auto fault = [&](const char* what) {
                faults << formatText("%@ %@: %@", source.catalogue, what, key);
            };
            const auto found = translated.messages.constFind(key);
            if (found == translated.messages.cend()) {
                fault("lacks");
                continue;
            }
            const Message& message = *found;
            if (message.catalogue != source.catalogue)
                fault("has it in another catalogue");
            if (!message.isFinished)
                fault("has not finished");
            if (message.isNumerus != source.isNumerus || message.forms.size() != (source.isNumerus ? pluralForms : 1)) {
                fault("has the wrong number of plural forms");
                continue;
            }
            // A plural form for one or two may spell its number out, but the general form, the last, shows it.
            if (message.isNumerus && !message.forms.constLast().contains("%n"))
                fault("hides the count in the last plural form of");
            for (const QString& text : message.forms) {
                const auto withoutCount = [&](const QString& of) {
                    return message.isNumerus ? placeholdersOf(of).filter(QRegularExpression("^%[^n]"))
                                             : placeholdersOf(of);
                };
                if (text.trimmed().isEmpty())
                    fault("leaves empty");
                else if (withoutCount(text) != withoutCount(key))
                    fault("changes the placeholders of");
                else if (source.forms.contains(text) && readsAsEnglish(text))
                    fault("leaves in English");
                else if (language == "zh-Hant" && text == key &&
                         std::ranges::any_of(key, [](QChar c) { return kSimplifiedOnly.contains(c); }))
                    fault("leaves in Simplified Chinese");
            }
        }
        for (const QString& key : translated.messages.keys()) {
            if (!english.messages.contains(key))
                faults << "has a text that English no longer has: " + key;
        }
        EXPECT_EQ(faults.join('\n'), "") << folder;
    }
    EXPECT_EQ(folders.join(' '), "") << "folders of languages that the application does not know";
}

TEST(Translations, TheApplicationFindsEveryCatalogueAndItsPluralForms)
{
    for (const auto& [folder, declared, pluralForms] : kLanguages) {
        EXPECT_TRUE(hasTextsInLanguage(folder)) << folder;
        ASSERT_TRUE(setAppLanguage(folder));
        const bool writesHan = QString(folder).startsWith("zh") || QString(folder) == "ja";
        for (const int count : {1, 5, 1234}) {
            const QString text = localizedCount("以及另外 %n 个", count);
            EXPECT_FALSE(text.contains("%n")) << folder;
            EXPECT_TRUE(count == 1 || text.contains(QString::number(count % 1000))) << folder << " " << count;
            EXPECT_TRUE(writesHan ? text != formatText("以及另外 %d 个", count) : !text.contains(kHan)) << folder;
        }
    }
    ASSERT_TRUE(setAppLanguage("en"));
    EXPECT_EQ(localizedCount("以及另外 %n 个", 1), "and 1 more");
    EXPECT_EQ(localizedCount("%@ (点击 %n 次消失)", 3, "Help"), "Help (3 clicks left)");
    EXPECT_EQ(localizedCount("%@ (点击 %n 次消失)", 1, "Help"), "Help (1 click left)");
    setAppLanguage("zh-Hans");
    EXPECT_EQ(localizedCount("以及另外 %n 个", 2), "以及另外 2 个");
    ASSERT_TRUE(setAppLanguage("en"));
}

/// A question answered with Cancel or a confirming button never asks with the word of Cancel for what the other
/// button does: German "Abbrechen und beenden?" beside a button "Abbrechen" reads as if either button quit.
TEST(Translations, NoQuestionAsksWithTheWordOfItsCancelButton)
{
    for (const QString& language :
         QDir(SKRIM_SOURCE_DIR "/resources/translations").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const Catalogues catalogues = cataloguesOf(language);
        const QString cancel = catalogues.messages.value("取消").forms.value(0);
        ASSERT_FALSE(cancel.isEmpty()) << language.toStdString();
        const QRegularExpression asksWithCancel("(^|\\W)" + QRegularExpression::escape(cancel) + ".*[?？؟]",
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::UseUnicodePropertiesOption);
        for (const auto& [key, message] : catalogues.messages.asKeyValueRange()) {
            for (const QString& form : message.forms)
                EXPECT_FALSE(form.contains(asksWithCancel)) << language.toStdString() << ": " << form.toStdString();
        }
    }
}

/// In Arabic a number keeps the degree sign after it, as "96 DPI" keeps its order: the sign, which has no direction of
/// its own, took the side of the text around it, and "تدوير 180°" read "°180" on the rotate panel. Isolated from left
/// to right, it reads as the number that it is.
TEST(Translations, InArabicADegreeSignStaysAfterItsNumber)
{
    static const QRegularExpression isolated(QString::fromUtf16(u"\u2066[^\u2069]*\u2069")),
        degrees(QString::fromUtf8(R"(\d\s*°)"));
    for (const auto& [key, message] : cataloguesOf("ar").messages.asKeyValueRange()) {
        for (QString form : message.forms)
            EXPECT_FALSE(form.remove(isolated).contains(degrees)) << form.toStdString();
    }
}

/// A word that a glossary keeps for one thing stands for nothing else: Arabic مسح is to scan, so the texts about
/// deleting, clearing and erasing say حذف, تفريغ or محو, and Japanese speaks of a page's 画質, never of its 品質.
TEST(Translations, AWordThatTheGlossaryKeepsForOneThingMeansNothingElse)
{
    const struct {
        QString language;
        QRegularExpression keys; // Where the word would mislead.
        QString word;
    } rules[] = {{"ar", QRegularExpression("^(?!.*扫).*[删清擦除]"), "مسح"},
                 {"ja", QRegularExpression(), "品質"},
                 {"ja", QRegularExpression(), "穴埋め"}};
    for (const auto& [language, keys, word] : rules) {
        for (const auto& [key, message] : cataloguesOf(language).messages.asKeyValueRange()) {
            if (!key.contains(keys))
                continue;
            for (const QString& form : message.forms)
                EXPECT_FALSE(form.contains(word)) << language.toStdString() << ": " << form.toStdString();
        }
    }
}

/// Each plural form of a message says all that the others say: one Arabic form of the count of other errors once
/// stopped before the sentence about the marked pages.
TEST(Translations, EveryPluralFormHasAsManySentencesAsTheOthers)
{
    static const QRegularExpression sentenceEnd("[。！？]|[.!?؟](?=\\s|$)");
    for (const QString& language :
         QDir(SKRIM_SOURCE_DIR "/resources/translations").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const auto& [key, message] : cataloguesOf(language).messages.asKeyValueRange()) {
            QSet<qsizetype> sentences;
            for (const QString& form : message.forms)
                sentences << form.count(sentenceEnd);
            EXPECT_LE(sentences.size(), 1) << language.toStdString() << ": " << message.forms.join(" | ").toStdString();
        }
    }
}

/// The toolkit's own dialogs speak each language that it has a catalogue for, down to the kinds of entry that its file
/// dialog lists.
TEST(Translations, TheToolkitsOwnDialogsSpeakTheLanguage)
{
    for (const char* language :
         {"zh-Hans", "zh-Hant", "fr", "it", "es", "de", "pt", "ru", "ja", "ko", "cs", "pl", "ar"}) {
        ASSERT_TRUE(setAppLanguage(language));
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << language;
        EXPECT_NE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Folder")
            << language;
    }
    ASSERT_TRUE(setAppLanguage("en"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Folder");
}

TEST(Translations, NumbersFollowTheLanguageButKeepWesternDigits)
{
    const std::pair<const char*, const char*> cases[] = {{"en", "12.3"}, {"de", "12,3"}, {"fr", "12,3"},
                                                         {"ru", "12,3"}, {"ja", "12.3"}, {"ar", "12.3"}};
    for (const auto& [language, megapixels] : cases) {
        ASSERT_TRUE(setAppLanguage(language));
        EXPECT_EQ(interfaceLocale().toString(12.34, 'f', 1), megapixels) << language;
    }
    // Arabic shows sizes, resolutions and file names in Western digits; a count among them does too.
    EXPECT_TRUE(localizedCount("以及另外 %n 个", 1234).contains("1234"));
    ASSERT_TRUE(setAppLanguage("de"));
    EXPECT_TRUE(localizedCount("以及另外 %n 个", 1234).contains("1.234"));
    ASSERT_TRUE(setAppLanguage("en"));
}

} // namespace
} // namespace skrim
