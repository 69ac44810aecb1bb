#pragma once

#include "protocol/ImageModes.h"

#include <QMap>
#include <QWidget>

namespace skrim {

class SKButton;
class SKRadioGroup;

/// The mode panel: the colour mode and the processing method of the captures to come. A choice is stored at once.
class SKRightTableCellView : public QWidget {
    Q_OBJECT

public:
    explicit SKRightTableCellView(QWidget* parent = nullptr);

    /// Offers what the connected model has.
    void showFeatures();
    /// Shows the stored choices, and enables those that go with them.
    void showChoices();

signals:
    void setColorMode();
    /// Another method was chosen, or its settings were confirmed.
    void setProcessingMode();

private:
    void addMethods();
    void colorMode(SKImageColorMode mode);
    void processingMode(SKImageProcessingMethod method);

    SKRadioGroup* colorModes_;
    SKRadioGroup* methods_;
    /// Of the methods that the model has settings for.
    QList<SKImageProcessingMethod> adjustable_;
    QMap<SKImageProcessingMethod, SKButton*> settingButtons_;
};

} // namespace skrim
