#pragma once

#include "app/Common/CustomizeView/SKButton.h"

class QVariantAnimation;

namespace skrim {

class SKBarView;

/// The scanning screen's barcode button. Its menu has the codes in the live picture either shown in a panel, or name
/// the next page. They come as the notification `decodeBar`. Only some members of the application family have it.
class BarcodeMenu : public SKButton {
    Q_OBJECT

public:
    /// Menu and panel lie over `picture`, which owns them.
    explicit BarcodeMenu(QWidget& picture);

    /// Whether codes are wanted now.
    bool isScanBar() const { return mode_ == Mode::Naming || mode_ == Mode::Showing; }
    /// The name for the next page, fit for a file; empty when there is none. It is given once.
    QString takeBarResult() { return std::exchange(barResult_, {}); }
    /// A name taken for a page that was not kept names the next page instead, while naming has not been switched off
    /// or asked for anew since.
    void giveBack(const QString& barName)
    {
        if (mode_ == Mode::Named && barResult_.isEmpty())
            barResult_ = barName;
    }
    /// Switches all off, and forgets the codes.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { Off, Choosing, Naming, Named, Showing };

    void setMode(Mode mode);
    void fadePanel(bool shown);
    void layOut();
    void showDecodeBar(const QStringList& texts);

    QWidget& picture_;
    QWidget* menu_;
    SKBarView* barView_;
    QVariantAnimation* fade_;
    Mode mode_ = Mode::Off;
    QString barResult_;
};

} // namespace skrim
