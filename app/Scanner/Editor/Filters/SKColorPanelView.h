#pragma once

#include "app/Scanner/Editor/Filters/PageFilters.h"

#include <QWidget>

namespace skrim {

class SKGradientView;
class SKRadioGroup;

/// The colour modes that the scanner model offers, with their strengths. It only keeps the choice.
class SKColorPanelView : public QWidget {
    Q_OBJECT

public:
    explicit SKColorPanelView(QWidget* parent = nullptr);

    /// Does not emit. `hasPictureMode` is for a page that was scanned in picture mode.
    void loadImageColorMode(const ColorChoice& choice, bool hasPictureMode);
    const ColorChoice& choice() const { return choice_; }

signals:
    void changed(const skrim::ColorChoice& choice);

private:
    struct Strength {
        SKImageColorMode mode;
        int ColorChoice::*bias;
        SKGradientView* selector;
    };

    QWidget* makeStrengthRow(SKImageColorMode mode, int ColorChoice::*bias, const char* objectName);
    void showStrengths();

    ColorChoice choice_;
    SKRadioGroup* modes_;
    QList<Strength> strengths_;
};

} // namespace skrim
