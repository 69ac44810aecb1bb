#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;

namespace skrim {

class SKButton;
class SKCheckButton;

struct SKBarModel {
    QString result;
    bool isSelect = false; ///< Marked to be copied with the others.
};

/// A panel of up to four decoded barcodes, to copy them one by one or together. Its host places it over a picture.
class SKBarView : public QWidget {
    Q_OBJECT

public:
    explicit SKBarView(QWidget* parent = nullptr);

    void setResults(QList<SKBarModel> results);
    /// With the user's marks. Change and set this list to keep them.
    const QList<SKBarModel>& results() const { return results_; }
    /// Says why there are no results, in a panel that will get none.
    void showAdvice(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Row {
        QWidget* whole = nullptr;
        SKCheckButton* check = nullptr;
        QLabel* text = nullptr;
    };

    Row makeRow(qsizetype index);
    void showResults();
    void allCheck();
    void copySelected();
    void copyToPasteboard(const QString& text);

    QList<SKBarModel> results_;
    std::array<Row, 4> rows_;
    SKButton* allButton_;
    SKButton* selectedButton_;
    QPointer<QWidget> HUD_;
};

} // namespace skrim
