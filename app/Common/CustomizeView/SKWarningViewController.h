#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

#include <functional>

namespace skrim {

class SKCheckButton;

enum class WarningType { Warning = 0, Question = 1, Done = 2 };

struct Warning {
    QString message;
    WarningType warningType = WarningType::Warning;
    /// Runs after OK, with the state of the check box.
    std::function<void(bool checked)> confirm;
    /// Runs after any other way of closing. A sheet that is no question has only one answer, so if it is given only
    /// one of the two functions, that one runs however it is closed.
    std::function<void()> cancel;
    QString warningTitle; ///< Empty for the usual one.
    QString checkTitle;   ///< Shows a check box.
    QString confirmTitle; ///< In place of OK.
};

/// Every warning and question. It never blocks: at most one of its functions runs, once, after the sheet has closed,
/// and none if the parent goes first.
///
///     SKWarningViewController::present(this, {.message = text, .warningType = WarningType::Question,
///                                             .confirm = [this](bool) { discardEdits(); }});
class SKWarningViewController : public SKSheet {
    Q_OBJECT

public:
    static SKWarningViewController* present(QWidget* parent, Warning warning);

    QString message() const { return warning_.message; }
    /// While it is open, as when what it tells of has happened again.
    void setMessage(const QString& message);

protected:
    SKWarningViewController(QWidget* parent, Warning warning);

private:
    void answer(bool confirmed);

    Warning warning_;
    SKCheckButton* checkButton_;
};

/// For the desktop's file manager: when none could be found, a warning over `parent`, unless it has gone, says where
/// the file is.
std::function<void(const QString& path)> warnOfNoFileManager(QWidget* parent);

/// A button beside OK that does something with what the job made, and closes the sheet too. Without `run`, the
/// title goes to OK itself (still named "confirm"), for a job whose closing already does that something.
struct CompletionAction {
    QString objectName;
    QString title;
    /// Runs before the sheet closes.
    std::function<void()> run;
};

/// Says that a job is done. It closes by its button; Escape and the desktop's close give the same answer as OK.
class SKHandleCompleteViewController : public SKSheet {
    Q_OBJECT

public:
    /// `complete` runs after the sheet has closed, however it was closed.
    static SKHandleCompleteViewController* present(QWidget* parent, const QString& msg,
                                                   std::function<void()> complete = {}, CompletionAction action = {});

    QString msg() const { return msg_; }

private:
    SKHandleCompleteViewController(QWidget* parent, const QString& msg, CompletionAction action);

    QString msg_;
};

} // namespace skrim
