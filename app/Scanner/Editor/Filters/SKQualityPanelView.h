#pragma once

#include "app/Scanner/Editor/Filters/PageFilters.h"

#include <QWidget>

namespace skrim {

class SKTextField;

/// Contrast, sharpness and thickness of the text, each stepped from 0. It only keeps the choice.
class SKQualityPanelView : public QWidget {
    Q_OBJECT

public:
    explicit SKQualityPanelView(QWidget* parent = nullptr);

    /// Does not emit.
    void setChoice(const QualityChoice& choice);
    const QualityChoice& choice() const { return choice_; }

signals:
    /// On every step, even one that a limit has stopped.
    void changed(const skrim::QualityChoice& choice);

private:
    QualityChoice choice_;
    QList<SKTextField*> fields_;
};

} // namespace skrim
