#pragma once

#include "app/Managers/Network/VersionOffer.h"

#include <QWidget>

class QLabel;

namespace skrim {

class NoticeView;
class SKButton;

/// The content of the software page and of the firmware page: the installed version, what the server offers, and the
/// way to get it. It asks the server as soon as it is made.
class UpdateView : public QWidget {
public:
    enum class Subject { Software, Firmware };

    explicit UpdateView(Subject subject);

private:
    void check();
    void answered(const WebReply& reply);
    void showOffer(const QString& version);
    void upgrade();

    const Subject subject_;
    VersionOffer offer_;
    NoticeView* status_;
    QLabel* notes_;
    SKButton* check_;
    SKButton* upgrade_;
};

} // namespace skrim
