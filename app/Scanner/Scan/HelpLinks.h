#pragma once

#include <QWidget>

namespace skrim {

class SKButton;

/// The scanning screen's ways to the manual and to the tutorials. The tutorial link goes away after a few clicks, and
/// both are hidden while the support site has no address.
class HelpLinks : public QWidget {
public:
    HelpLinks();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showTutorialCount(int count);
    void tutorialAction();

    SKButton* tutorialButton_;
};

} // namespace skrim
