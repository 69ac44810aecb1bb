#pragma once

#include "app/Common/Theme/Icons.h"

#include <QAbstractButton>

#include <array>
#include <optional>

namespace skrim {

/// Every push button of the application, in one of a few styles. A click never changes its state: the owner lights it
/// with `setChecked`. Its text is also its accessible name and, where the style shows none, its tool tip.
class SKButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Style {
        Primary,   ///< Orange: the one main action of a screen or sheet.
        Secondary, ///< Outlined, such as Cancel.
        Flat,      ///< Icon and text side by side, without a frame: tabs and bars.
        Row,       ///< The same, set to the left and as wide as its column: lists of pages.
        Tool,      ///< Icon above a small caption that may wrap: tool bars and grids.
        IconOnly,
        Swatch, ///< Shows `setWellColor`.
        Card,   ///< `SKSelectView`.
        /// Framed, in the colours that `setStateColors` gives its `state`.
        Text,
        /// The same in fixed colours: dark when on, dark outline when off, orange outline when mixed.
        CrashReport,
    };

    /// The three looks of the text styles. Mixed marks a mode that is on, such as a pressed login button.
    enum class State { Off = 0, On = 1, Mixed = -1 };
    struct StateColors {
        QColor text;
        QColor border;
        QColor background;
    };

    SKButton(Style style, const QString& objectName, const QString& text, Icon icon = Icon::None,
             QWidget* parent = nullptr);

    /// Use this in place of `setText`, so that tool tip and size follow.
    void setTitle(const QString& text);
    void setGlyph(Icon icon);
    Icon glyph() const { return glyph_; }
    /// Lights the button as the chosen one.
    void setChecked(bool chosen);
    /// A red dot: there is news behind this button.
    void setBadge(bool shown);
    bool hasBadge() const { return badge_; }
    void setDetail(const QString& text);
    void setWellColor(const QColor& color);
    QColor wellColor() const { return wellColor_; }

    /// Of the text styles; a click never changes it.
    void setState(State state);
    State state() const { return state_; }
    /// The look of the text style in that state, in place of its own dark and light colours; the crash-report style
    /// keeps its own.
    void setStateColors(State state, const StateColors& colors);
    StateColors stateColors(State state) const;

    /// The soft disable: a button that is not `idEnabled` is dimmed and a click or key does nothing, but it stays
    /// enabled for Qt, so that it keeps its place in the tab order, its tool tip and its hover.
    void setIdEnabled(bool enabled);
    bool idEnabled() const { return idEnabled_; }
    /// Lets the text of a flat button give way, down to the icon alone, where its row has no room for it; the tool tip
    /// then shows the text whole.
    void setTextMayGiveWay(bool mayGiveWay);
    /// Shows a tool as its icon alone, as a tool bar too narrow for the captions of all its tools does; the tool tip
    /// then shows the caption. Its size hints stay those of the tool with its caption.
    void setCaptionShown(bool shown);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// A tool is as high as its caption at the width it is given: a caption that fits on one line there leaves no
    /// gap for a second below it.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    /// Whether the text is shown whole at the button's present size: neither elided nor cut at an edge.
    bool showsWholeText() const;

protected:
    /// Shows the caption even where `setCaptionShown` hides those of the other tools.
    void setCaptionKept(bool kept);

    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;
    /// Where the icon stands in the styles that have it beside the text.
    QRect inlineIconBox() const;
    /// Where the text stands: beside the icon, or below it in the tool style.
    QRect textBox() const;

private:
    struct Look {
        QColor fill = Qt::transparent;
        QColor outline = Qt::transparent;
        QColor content;
    };

    Look look() const;
    int inlineWidth() const;
    /// The width a tool's caption needs, wrapped where it can be.
    int toolCaptionWidth() const;
    /// Each answers the box of the icon, or of what stands in its place, for the badge.
    QRect paintInline(QPainter& painter, const QColor& color) const;
    QRect paintTool(QPainter& painter, const QColor& color) const;
    QRect paintSwatch(QPainter& painter) const;
    QRect paintCard(QPainter& painter) const;

    Style style_;
    Icon glyph_;
    bool badge_ = false;
    QString detail_;
    QColor wellColor_;
    State state_ = State::Off;
    /// Where unset, the text style's own colours.
    std::array<std::optional<StateColors>, 3> stateColors_;
    bool idEnabled_ = true;
    bool textMayGiveWay_ = false;
    bool captionShown_ = true;
    bool captionKept_ = false;
};

/// A zoom factor as its difference from full size, in whole percent cut toward zero: 0.75 is "-25%", 1 is "+0%",
/// 0.99 "-0%".
QString scaleText(double factor);

/// The framed text button of sheets and pages, in the colours that `setStateColors` gives its state.
class SKTextButton : public SKButton {
    Q_OBJECT

public:
    SKTextButton(const QString& objectName, const QString& text, QWidget* parent = nullptr)
        : SKButton(Style::Text, objectName, text, Icon::None, parent)
    {
    }
};

/// The framed text button with an icon before its text.
class SKImageTextButton : public SKButton {
    Q_OBJECT

public:
    SKImageTextButton(const QString& objectName, const QString& text, Icon icon, QWidget* parent = nullptr)
        : SKButton(Style::Text, objectName, text, icon, parent)
    {
    }
};

/// The buttons of the crash report, in fixed colours whatever `setStateColors` asks.
class SKCrashReportButton : public SKButton {
    Q_OBJECT

public:
    SKCrashReportButton(const QString& objectName, const QString& text, QWidget* parent = nullptr)
        : SKButton(Style::CrashReport, objectName, text, Icon::None, parent)
    {
    }
};

/// A tool: an icon above a small caption, both tinted orange while the button is the chosen one.
class SKImageButton : public SKButton {
    Q_OBJECT

public:
    SKImageButton(const QString& objectName, const QString& text, Icon icon, QWidget* parent = nullptr)
        : SKButton(Style::Tool, objectName, text, icon, parent)
    {
    }
    /// The same picture alone (`IconOnly`), beside its text (`Flat`, `Row`) or above it (`Tool`).
    SKImageButton(Style style, const QString& objectName, const QString& text, Icon icon, QWidget* parent = nullptr);
};

/// A colour to pick: a swatch of `wellColor`, framed in orange while chosen. Its name is its tool tip.
class SKColorWellButton : public SKButton {
    Q_OBJECT

public:
    SKColorWellButton(const QString& objectName, const QString& colourName, const QColor& color,
                      QWidget* parent = nullptr)
        : SKButton(Style::Swatch, objectName, colourName, Icon::None, parent)
    {
        setWellColor(color);
    }
};

/// A tool that can show a zoom factor as its caption, as its difference from full size.
class SKScaleButton : public SKImageButton {
    Q_OBJECT

public:
    using SKImageButton::SKImageButton;

    /// 0.75 shows "-25%", 1 "+0%". The factor stays in sight where the tools show their icons alone: it is no caption
    /// that a tool tip could stand for.
    void setScale(double factor)
    {
        setTitle(scaleText(factor));
        setCaptionKept(true);
    }
    /// Any other caption, which gives way with those of the other tools.
    void setCaption(const QString& caption)
    {
        setTitle(caption);
        setCaptionKept(false);
    }
};

/// A large entry of a start page, with icon, title and `setDetail`, which lifts under the pointer with a shadow.
class SKSelectView : public SKButton {
    Q_OBJECT

public:
    SKSelectView(const QString& objectName, const QString& title, Icon icon, QWidget* parent = nullptr)
        : SKButton(Style::Card, objectName, title, icon, parent)
    {
    }
};

/// Colours the button's title in every state, keeping its font and all else; an invalid colour or a title of nothing
/// but white space changes nothing.
void setTitleTextColor(QAbstractButton* button, const QColor& color);

/// For a button that is not `idEnabled`: takes a press of the mouse or of a key that would click it, without acting on
/// it, and answers whether it did.
bool takenWhileSoftDisabled(bool idEnabled, QEvent* event);

} // namespace skrim
