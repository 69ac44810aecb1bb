#include "app/Common/Foundation/Localization.h"

#include "app/Common/Foundation/UserDefaults.h"
#include "platform/Installation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <limits>
#include <mutex>

namespace skrim {
namespace {

constexpr auto kContext = "Skrim";

class Language {
public:
    explicit Language(const QString& code) : code_(code)
    {
        hasOwnTexts_ =
            (!code.contains(u'/') && QFile::exists(catalogue(code)) && own_.load(catalogue(code))) || code == "zh-Hans";
        if (!code.startsWith("zh") && !english_.load(catalogue("en")))
            qWarning("the English texts are not installed");
    }

    const QString& code() const { return code_; }
    bool hasOwnTexts() const { return hasOwnTexts_; }

    /// With a count, in its plural form, the count not filled in; -1 asks for the text without plural forms.
    QString text(const char* key, int count = -1) const
    {
        for (const QTranslator* translator : {&own_, &english_}) {
            if (QString text = translator->translate(kContext, key, nullptr, count); !text.isEmpty())
                return text;
        }
        return QString::fromUtf8(key);
    }

    /// Numbers as the language writes them. Where its own digits differ, a number keeps the digits of the other
    /// numbers in a text (sizes, resolutions, file names), and with them their decimal point.
    QLocale locale() const
    {
        const QLocale own = code_.isEmpty() ? QLocale(QLocale::English) : QLocale(code_);
        return own.zeroDigit() == u"0" ? own : QLocale::c();
    }

private:
    static QString catalogue(const QString& code) { return resourcePath("translations/" + code + ".qm"); }

    QString code_;
    bool hasOwnTexts_ = false;
    QTranslator own_;
    QTranslator english_;
};

std::mutex languageMutex;
std::shared_ptr<const Language> chosenLanguage;

std::shared_ptr<const Language> currentLanguage()
{
    const std::scoped_lock lock(languageMutex);
    if (!chosenLanguage)
        chosenLanguage = std::make_shared<Language>(QString());
    return chosenLanguage;
}

/// Qt's own catalogue. Its file dialog asks for the names of kinds of entry ("Folder", "%1 File") in a context of
/// their own, where most catalogues still hold them under the file dialog's context.
class ToolkitTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation, int count) const override
    {
        QString text = QTranslator::translate(context, source, disambiguation, count);
        if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            text = QTranslator::translate("QFileDialog", source, nullptr, count);
        return text;
    }
};

/// Qt's own texts: the file dialog, the print dialog, the menu of a text field.
void loadToolkitTexts(const QString& code)
{
    static QPointer<QTranslator> installed;
    delete installed;
    if (!QCoreApplication::instance() || code.isEmpty())
        return;
    installed = new ToolkitTexts(QCoreApplication::instance());
    if (installed->load(QLocale(code), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(installed);
}

/// "zh_TW.UTF-8" becomes "zh-Hant-TW"; Linux locales name no script, and the two Chinese ones differ by nothing else.
QString tagOfLocale(const QString& localeName)
{
    const QString name = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name == "C" || name == "POSIX")
        return "en";
    QStringList parts = name.split(u'_');
    if (parts.front() == "zh" && parts.size() < 3)
        parts.insert(1, QLocale(name).script() == QLocale::TraditionalHanScript ? "Hant" : "Hans");
    return parts.join(u'-');
}

/// A file's name may hold any character but '/' and NUL. A newline in one would break its line of a list, so that the
/// rest stood as a line, and so a name, of its own; a tab or another control character would not show at all. A line
/// break shows as "↵" ("notes\nfor.txt" as "notes↵for.txt"), and any other control character as the replacement
/// character "�", as a name that cannot be read shows.
void showControlCharacters(QString& line)
{
    constexpr char16_t kReturnArrow = 0x21B5;
    for (QChar& character : line) {
        switch (character.unicode()) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x85: // Next line
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
            character = QChar(kReturnArrow);
            break;
        default:
            if (character.category() == QChar::Other_Control)
                character = QChar::ReplacementCharacter;
        }
    }
}

} // namespace

QString localized(const char* key)
{
    return currentLanguage()->text(key);
}

QString localizedCount(const char* key, qint64 count)
{
    const std::shared_ptr<const Language> language = currentLanguage();
    const int form = int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    return language->text(key, form).replace("%n", language->locale().toString(count));
}

QString listedForWarning(const QStringList& lines)
{
    constexpr qsizetype kMostLinesListed = 8;
    QStringList shown = lines.mid(0, kMostLinesListed);
    for (QString& line : shown)
        showControlCharacters(line);
    if (lines.size() > shown.size())
        shown << localizedCount("以及另外 %n 个", lines.size() - shown.size());
    return shown.join(u'\n');
}

QString leftToRight(const QString& text)
{
    // Left-to-right isolate … pop directional isolate.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString isolatedReason(const QString& text)
{
    // First strong isolate … pop directional isolate.
    return QChar(0x2068) + text + QChar(0x2069);
}

QLocale interfaceLocale()
{
    return currentLanguage()->locale();
}

bool setAppLanguage(const QString& code)
{
    if (code != currentLanguage()->code()) {
        loadToolkitTexts(code);
        const std::scoped_lock lock(languageMutex);
        chosenLanguage = std::make_shared<Language>(code);
    }
    setupCurrentLanguage(code);
    return currentLanguage()->hasOwnTexts();
}

bool hasTextsInLanguage(const QString& code)
{
    return Language(code).hasOwnTexts();
}

void setupCurrentLanguage(const QString& code)
{
    if (!code.isEmpty())
        storeObject(QStringList{code}, kAppleLanguagesKey);
}

QStringList systemPreferredLanguages()
{
    QStringList locales = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            locales << qEnvironmentVariable(variable);
            break;
        }
    }
    std::ranges::transform(locales, locales.begin(), tagOfLocale);
    return locales.isEmpty() ? QStringList{"en"} : locales;
}

} // namespace skrim
