#pragma once

#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace skrim {

/// Slides a panel in from the left over a host, and out again. While it is in, it follows the host's size.
class SKPresentViewAnimator : public QObject {
public:
    /// The panel becomes a hidden child of the host, outside its layout; the host owns both it and the animator.
    SKPresentViewAnimator(QWidget* panel, QWidget* host);

    void present();
    /// The panel is hidden once it is out.
    void dismiss();
    bool isPresented() const { return presented_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void slideTo(int x);

    QWidget* panel_;
    QPropertyAnimation slide_;
    bool presented_ = false;
};

} // namespace skrim
