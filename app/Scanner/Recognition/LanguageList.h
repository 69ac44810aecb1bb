#pragma once

#include <QWidget>

namespace skrim {

/// The installed recognition languages to tick, the recently used ones first, and a word on how to get more.
class LanguageList : public QWidget {
    Q_OBJECT

public:
    LanguageList();

    /// The engine's names, in the order of ticking.
    const QStringList& chosen() const { return chosen_; }
    /// Stores the choice as the most recent one.
    void remember() const;

signals:
    void changed();

private:
    QWidget* makeChecks(const QStringList& languages);

    QStringList chosen_;
};

} // namespace skrim
