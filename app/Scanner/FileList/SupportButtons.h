#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

/// The file list's ways to the maker's support.
namespace skrim {

/// For the top bar: suggestions and technical help, whose sheets open over `screen`.
QWidget* makeSupportButtons(QWidget& screen);

/// The tool bar's button that reports a badly processed page.
bool isFeedbackOffered(const SKImageModel* entry);
void showFeedbackAction(EditorContext context);

} // namespace skrim
