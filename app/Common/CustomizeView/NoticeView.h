#pragma once

#include <QWidget>

class QLabel;

namespace skrim {

class IconView;

/// An icon and a text that say how something stands, within a page or a form. Hidden until it has a notice.
class NoticeView : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Waiting, News, Note, Success, Failure };

    explicit NoticeView(const QString& objectName, QWidget* parent = nullptr);

    void showNotice(Kind kind, const QString& text);
    QString text() const;

private:
    IconView* icon_;
    QLabel* text_;
};

} // namespace skrim
