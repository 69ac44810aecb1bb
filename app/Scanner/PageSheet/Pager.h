#pragma once

#include <QWidget>

class QLabel;

namespace skrim {

class SKButton;
class SKTextField;

/// First, previous, a field for the page's number, next and last. Indexes count from 0; the user sees them from 1.
class Pager : public QWidget {
    Q_OBJECT

public:
    explicit Pager(QWidget* parent = nullptr);

    void setCount(qsizetype count);
    qsizetype index() const { return index_; }
    /// Stays within the pages.
    void turnTo(qsizetype index);

signals:
    void turned();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    qsizetype count_ = 0;
    qsizetype index_ = 0;
    SKButton* first_;
    SKButton* previous_;
    SKTextField* page_;
    SKButton* next_;
    SKButton* last_;
    QLabel* pageLable_;
};

} // namespace skrim
