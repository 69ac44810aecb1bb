#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace skrim {

class SKButton;

/// Opens the page in the browser, or else tells the user its address.
void openWebPage(QWidget* parent, const QUrl& url);
void openHelpPage(QWidget* parent, const QString& pageType);

/// Makes the button open a support page, and keeps it hidden while the support site has no address.
/// The button must have its parent by now.
void linkToHelp(SKButton* button, const QString& pageType);

} // namespace skrim
