#pragma once

#include <QColor>
#include <QFont>

class QPainter;
class QRectF;
class QWidget;

/// The application's look: its colours, measures and fonts. Main thread.
namespace skrim::theme {

inline constexpr QColor kText(0x28, 0x2E, 0x41);
inline constexpr QColor kSecondaryText(0x6B, 0x70, 0x80);
inline constexpr QColor kAccent(0xFF, 0x97, 0x3A);
inline constexpr QColor kChosenText(0xB3, 0x5A, 0x00);
inline constexpr QColor kChosenFill(0xFF, 0xE9, 0xD5);
inline constexpr QColor kWhite(0xFF, 0xFF, 0xFF);
inline constexpr QColor kBand(0xEC, 0xEC, 0xEC);
inline constexpr QColor kPane(0xEE, 0xEE, 0xEE);
inline constexpr QColor kPictureArea(0xF0, 0xF0, 0xF0);
inline constexpr QColor kFrame(0xA8, 0xAA, 0xB2);
inline constexpr QColor kFieldFrame(0xD0, 0xD2, 0xDC);
inline constexpr QColor kDivider(0xD9, 0xDA, 0xDF);
inline constexpr QColor kTrack(0xD4, 0xD5, 0xD9);
inline constexpr QColor kBadge(0xFF, 0x00, 0x00);
inline constexpr QColor kSuccess(0x2E, 0x9E, 0x5B);
inline constexpr QColor kFailure(0xC6, 0x28, 0x28);

inline constexpr int kSpacing = 8;
inline constexpr int kMargin = 24;
inline constexpr int kRadius = 6;
inline constexpr int kControlHeight = 32;
inline constexpr int kPrimaryHeight = 40;
inline constexpr int kIconSize = 20;
inline constexpr qreal kDisabledOpacity = 0.3;

enum class TextStyle {
    Body,
    Strong,
    Secondary, ///< Explanations, in the secondary colour.
    Caption,   ///< Small, in the secondary colour.
    Section,   ///< Small capitals above a group of controls.
    Title,
    Headline,
};

/// Sets style, palette and font of the whole application, whatever the desktop's theme. The language chooses
/// between the Chinese, Japanese and Korean forms of shared characters.
void apply(const QString& language);

QFont font(TextStyle style);

/// Fills the widget with a colour. On a dark one, the labels and controls inside it turn light.
void setBackground(QWidget* widget, const QColor& color);

/// Whether the widget stands on a dark background, and the text colour that suits its background.
bool isOnDark(const QWidget* widget);
QColor textColor(const QWidget* widget);

QColor withAlpha(QColor color, qreal alpha);

/// A rounded box whose outline, if it has a colour, lies inside `box`.
void paintBox(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& outline = Qt::transparent,
              qreal radius = kRadius);

/// Pixels to a point on the screen of the active window, never less than 1; 1 while no window of the application is
/// active. Given a widget, the pixels to a point of its own window, which follow the screen that shows it, whichever
/// window is active: what draws into pixels of its own asks so, and then also takes a ratio below 1, where the user
/// scales the interface down, as its pixels are then that small.
double getCurrentScreenDeviceScaleFactor(const QWidget* shown = nullptr);

/// Marks the widget if the keyboard brought the focus to it.
void paintFocusRing(QPainter& painter, const QWidget* widget, qreal radius = kRadius);
/// The same ring round `box`, a part of `widget` that holds the keyboard, as the chosen row of a list.
void paintFocusRing(QPainter& painter, const QWidget* widget, const QRectF& box, qreal radius = kRadius);
/// The ring of a control that a click gives the keyboard, as a slider: it shows after that click too, so that the user
/// sees where the keys go. `clicked` tells whether a click brought the focus.
void paintClickableFocusRing(QPainter& painter, const QWidget* widget, bool clicked);

} // namespace skrim::theme
