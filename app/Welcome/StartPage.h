#pragma once

#include <QWidget>

class QVBoxLayout;

namespace skrim {

/// The application's icon, for its windows and the start pages.
QIcon applicationIcon();

/// The layout that the start pages share: the icon, a headline and a sentence over a centred column.
class StartPage : public QWidget {
protected:
    StartPage(const QString& headline, const QString& sentence, int columnWidthPx);

    QVBoxLayout* column() const { return column_; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* column_;
};

} // namespace skrim
