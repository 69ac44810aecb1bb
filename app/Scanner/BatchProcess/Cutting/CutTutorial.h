#pragma once

#include <QString>

class QWidget;

namespace skrim {

/// Covers a cutting sheet with how it is worked, until the user has once said that they know; `settingKey` remembers.
/// It links to a video where the setting `settingKey` + "URL" (in Chinese, + "URLChinese") holds an address.
void showCutTutorial(QWidget* sheet, const QString& settingKey, const QString& purpose);

} // namespace skrim
