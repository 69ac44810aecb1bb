#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QFileDialog;
class QLabel;

namespace skrim {

/// The file-type row of a save dialog: "File Type:" and a pop-up of type titles. Choosing a title gives the dialog's
/// file name the extension that title stands for. It does not place itself: the caller puts it into the dialog's
/// layout. Main thread.
class ExtensionSelector : public QWidget {
public:
    explicit ExtensionSelector(QWidget* parent = nullptr);

    /// The dialog whose file name follows the choice; it is not owned.
    void setTheSavePanel(QFileDialog* dialog) { savePanel_ = dialog; }
    QFileDialog* theSavePanel() const { return savePanel_; }

    /// Replaces the pop-up's titles by the keys of `itemDictionary` (title to extension, without the dot) and keeps it.
    void populatePopuButtonWithArray(const QMap<QString, QString>& itemDictionary);
    /// Selects the title; a title that is not offered leaves the choice as it is.
    void setCurrentSelection(const QString& title);
    QComboBox* extensionSelectionButton() const { return extensionSelectionButton_; }
    const QMap<QString, QString>& itemDictionary() const { return itemDictionary_; }

private:
    void popupAction();

    QLabel* label_;
    QComboBox* extensionSelectionButton_;
    QPointer<QFileDialog> savePanel_;
    QMap<QString, QString> itemDictionary_;
};

} // namespace skrim
