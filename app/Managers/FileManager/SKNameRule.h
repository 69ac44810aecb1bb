#pragma once

#include <QString>

#include <optional>

namespace skrim {

struct SKImageModel;

/// How pages are named: a prefix, a counter padded with zeros, an extension. A plain value.
/// The numbers are texts, since the user types them; one that is no number counts as 0.
class SKNameRule {
public:
    QString prefix = "image";
    QString suffix;           ///< The counter as it stands in a file's name.
    QString startIndex = "1"; ///< The current counter.
    QString increment = "1";
    QString digit = "5"; ///< The counter's least width.
    QString extension = "jpg";

    /// The rule that a name follows. Nothing for the empty name.
    static std::optional<SKNameRule> getNameRuleFromName(const QString& name);

    /// These answer the empty text for a name that is no plain file name: one with "/" or NUL, or too long.
    QString buildCurrentFileName() const;
    QString nextFileName();
    QString previousFileName();
    QString nextFileNameWithLastModel(const SKImageModel& last);

    /// Moves the counter on even when the increment would not.
    void stepOn();

    qint64 counter() const;
    QString paddedCounter() const;

    bool isSameRule(const SKNameRule& other) const;
    bool isNewSameRule(const SKNameRule& other) const;
    QString description() const;

    bool operator==(const SKNameRule&) const = default;

private:
    void advanceBy(qint64 step);
};

/// Whether a name stays inside the folder that it is joined to, and fits a file system.
bool isPlainFileName(const QString& name);

/// "page.1.jpg" gives "page.1" and "jpg".
QString nameWithoutExtension(const QString& name);
QString extensionOf(const QString& name);

} // namespace skrim
