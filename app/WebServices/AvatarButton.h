#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QUrl>

namespace skrim {

/// The user's picture in a circle; a silhouette while there is none.
class AvatarButton : public QAbstractButton {
public:
    AvatarButton(const QString& objectName, int sidePx);

    /// Fetches the picture. The address may be empty.
    void setPhoto(const QUrl& url);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QUrl url_;
    QImage photo_;
};

} // namespace skrim
