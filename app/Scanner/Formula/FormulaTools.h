#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <QPointer>

namespace skrim {

class SKFormulaRecognitionView;
class SKMarkingView;

/// Boxes around formulas, whose pictures become a task of the formula queue. The page is never changed.
class FormulaTool : public EditorTool {
public:
    using EditorTool::EditorTool;

    static bool isOffered(const SKImageModel*);
    /// The tool bar's button: needs the scanner and the network, and leads through signing in if need be.
    static void formulaAction(EditorContext context);

    QWidget* makePanel() override;
    void start() override;
    bool followsPreview() const override { return true; }

private:
    QStringList formulaImages() const;
    void recognise();

    QPointer<SKFormulaRecognitionView> panel_;
    QPointer<SKMarkingView> boxes_;
};

/// Asks the user to sign in; the account area then goes on to the `FormulaTool`.
class FormulaSignInTool : public EditorTool {
public:
    using EditorTool::EditorTool;

    QWidget* makePanel() override;
    void start() override;
};

} // namespace skrim
