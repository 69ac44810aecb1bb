// The view, colour, picture and path helpers that controls are built with.
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Theme/Colors.h"
#include "app/Common/Theme/Images.h"
#include "app/Common/Theme/ViewLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGlyphRun>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include <functional>

namespace skrim {
namespace {

using namespace theme;

TEST(ViewLayout, EachSetterChangesOnlyWhatItNames)
{
    QWidget parent;
    const struct {
        const char* name;
        std::function<void(QWidget*)> set;
        QRect frame;
    } cases[] = {
        {"x", [](QWidget* w) { setOriginalX(w, 5); }, {5, 20, 30, 40}},
        {"left", [](QWidget* w) { setLeft(w, 5); }, {5, 20, 30, 40}},
        {"y", [](QWidget* w) { setOriginalY(w, 6); }, {10, 6, 30, 40}},
        {"top", [](QWidget* w) { setTop(w, 6); }, {10, 6, 30, 40}},
        {"right", [](QWidget* w) { setRight(w, 100); }, {70, 20, 30, 40}},
        {"bottom", [](QWidget* w) { setBottom(w, 100); }, {10, 60, 30, 40}},
        {"width", [](QWidget* w) { setWidth(w, 50); }, {10, 20, 50, 40}},
        {"height", [](QWidget* w) { setHeight(w, 50); }, {10, 20, 30, 50}},
        {"size",
         [](QWidget* w) {
             setSize(w, {7, 8});
         },
         {10, 20, 7, 8}},
        {"view size",
         [](QWidget* w) {
             setViewSize(w, {7, 8});
         },
         {10, 20, 7, 8}},
        {"origin",
         [](QWidget* w) {
             setOrigin(w, {1, 2});
         },
         {1, 2, 30, 40}},
        {"center",
         [](QWidget* w) {
             setCenter(w, {100, 100});
         },
         {85, 80, 30, 40}},
        {"center x", [](QWidget* w) { setCenterPointX(w, 100); }, {85, 20, 30, 40}},
        {"center y", [](QWidget* w) { setCenterPointY(w, 100); }, {10, 80, 30, 40}},
    };
    for (const auto& c : cases) {
        QWidget child(&parent);
        child.setGeometry(10, 20, 30, 40);
        c.set(&child);
        EXPECT_EQ(child.geometry(), c.frame) << c.name;
    }

    QWidget child(&parent);
    child.setGeometry(10, 20, 30, 40);
    EXPECT_EQ(std::tuple(right(&child), bottom(&child), maxX(&child), maxY(&child)), std::tuple(40, 60, 40, 60));
    EXPECT_EQ(center(&child), QPointF(25, 40));
    setCenter(&child, {100, 100});
    EXPECT_EQ(center(&child), QPointF(100, 100));
    EXPECT_EQ(size(&child), QSize(30, 40));
    EXPECT_EQ(viewSize(&child), QSize(30, 40));
}

TEST(ViewLayout, ChildrenAreStackedWhereAskedAndRemovedLastFirst)
{
    QWidget parent;
    auto* a = new QWidget(&parent);
    auto* b = new QWidget(&parent);
    auto* c = new QWidget(&parent);
    const auto order = [&] {
        QList<QWidget*> widgets;
        for (QObject* child : parent.children())
            widgets.append(static_cast<QWidget*>(child));
        return widgets;
    };
    auto* v = new QWidget;
    my_insertSubviewAboveSubview(v, a);
    EXPECT_EQ(order(), (QList<QWidget*>{a, v, b, c}));
    my_insertSubviewBelowSubview(v, c);
    EXPECT_EQ(order(), (QList<QWidget*>{a, b, v, c}));
    my_bringSubviewToFront(&parent, a);
    EXPECT_EQ(order(), (QList<QWidget*>{b, v, c, a}));
    my_sendSubviewToBack(&parent, c);
    EXPECT_EQ(order(), (QList<QWidget*>{c, b, v, a}));

    // A widget that was hidden on purpose stays hidden where it is added; any other is shown.
    parent.show();
    auto* hidden = new QWidget;
    hidden->hide();
    auto* shown = new QWidget;
    my_bringSubviewToFront(&parent, hidden);
    my_bringSubviewToFront(&parent, shown);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(shown->isVisible());

    QList<QWidget*> removed;
    for (QWidget* widget : order())
        QObject::connect(widget, &QObject::destroyed, [&removed, widget] { removed.append(widget); });
    const QList<QWidget*> before = order();
    removeAllSubviews(&parent);
    EXPECT_TRUE(parent.children().isEmpty());
    EXPECT_EQ(removed, QList<QWidget*>(before.rbegin(), before.rend()));
    removeAllSubviews(&parent);
}

TEST(ViewLayout, ALayerShadowTakesItsColourOffsetAndRadius)
{
    QWidget widget;
    setLayerShadow(&widget, QColor(0, 0, 0, 77), {2, 3}, 8);
    const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(widget.graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 77));
    EXPECT_EQ(shadow->offset(), QPointF(2, 3));
    EXPECT_EQ(shadow->blurRadius(), 8);
}

TEST(Colors, ComponentsAndNearness)
{
    const QColor ink = jn_colorWithHexString("0x282E41");
    EXPECT_EQ(jn_colorWithHexString("#282e41"), ink);
    EXPECT_NEAR(jn_red(ink), 0x28 / 255.0, 1e-6);
    EXPECT_NEAR(jn_green(ink), 0x2E / 255.0, 1e-6);
    EXPECT_NEAR(jn_blue(ink), 0x41 / 255.0, 1e-6);
    EXPECT_EQ(jn_alpha(ink), 1);
    EXPECT_NEAR(jn_alpha(jn_colorWithHexString("0xffffffcc")), 0.8, 1e-6);
    EXPECT_EQ(jn_hexStringWithAlpha(ink, false), "282e41");
    EXPECT_EQ(jn_hexStringWithAlpha(ink, true), "282e41ff");
    // Each component times 255, cut toward zero; the alpha rounded.
    EXPECT_EQ(jn_hexStringWithAlpha(QColor::fromRgbF(0.5f, 0.25f, 0.999f, 0.5f), true), "7f3ffe80");
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(jn_hexString(QColor(value, 255 - value, value)),
                  QString::asprintf("%02x%02x%02x", value, 255 - value, value));
    EXPECT_NEAR(jn_hue(QColor(Qt::green)), 1 / 3.0, 1e-4);
    EXPECT_EQ(jn_hue(QColor(128, 128, 128)), 0);
    EXPECT_EQ(jn_saturation(QColor(Qt::white)), 0);
    EXPECT_EQ(jn_brightness(QColor(Qt::white)), 1);

    EXPECT_EQ(jn_colorSpaceModel(ink), ColorSpaceModel::RGB);
    EXPECT_EQ(jn_colorSpaceModel(QColor::fromHsvF(0.5, 1, 1)), ColorSpaceModel::RGB);
    EXPECT_EQ(jn_colorSpaceModel(QColor::fromCmykF(0, 1, 1, 0)), ColorSpaceModel::CMYK);
    EXPECT_EQ(jn_colorSpaceString(ink), "kCGColorSpaceModelRGB");
    EXPECT_EQ(jn_colorSpaceString(QColor()), "kCGColorSpaceModelUnknown");
    const QList<std::pair<qint64, QString>> names = {{0, "kCGColorSpaceModelMonochrome"},
                                                     {2, "kCGColorSpaceModelCMYK"},
                                                     {6, "kCGColorSpaceModelPattern"},
                                                     {7, "ColorSpaceInvalid"},
                                                     {-2, "ColorSpaceInvalid"}};
    for (const auto& [model, name] : names)
        EXPECT_EQ(jn_colorSpaceString(model), name) << model;

    // Near while the distance of red, green and blue is under 0.2; alpha plays no part.
    const struct {
        QColor other;
        bool near;
    } cases[] = {{ink, true},
                 {QColor(0x28 + 50, 0x2E, 0x41), true},
                 {QColor(0x28 + 52, 0x2E, 0x41), false},
                 {QColor(0x28 + 29, 0x2E + 29, 0x41 + 29), true},
                 {QColor(0x28 + 30, 0x2E + 30, 0x41 + 30), false},
                 {QColor(0x28, 0x2E, 0x41, 0), true}};
    for (const auto& c : cases)
        EXPECT_EQ(detectedColor1(ink, c.other), c.near) << c.other.name(QColor::HexArgb).toStdString();
    EXPECT_FALSE(detectedColor1(Qt::black, Qt::white));
}

TEST(Paths, HandedOnClosedAndSetElementByElement)
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(10, 0);
    const QPainterPath closed = sk_CGPath(line);
    ASSERT_EQ(closed.elementCount(), 3);
    EXPECT_EQ(QPointF(closed.elementAt(2)), QPointF(0, 0));
    EXPECT_EQ(sk_CGPath(closed).elementCount(), 3);
    EXPECT_TRUE(sk_CGPath({}).isEmpty());
    const QPainterPath box = sk_bezierPathWithRoundedRect({0, 0, 20, 10}, 3);
    EXPECT_EQ(sk_CGPath(box).elementCount(), box.elementCount());

    QPainterPath replaced = box;
    setSk_CGPath(replaced, {});
    EXPECT_TRUE(replaced.isEmpty());
    setSk_CGPath(replaced, box);
    EXPECT_EQ(replaced, box);
    EXPECT_EQ(sk_bezierPathWithCGPath(line), line);
    sk_appendPath(replaced, line);
    EXPECT_EQ(replaced.elementCount(), box.elementCount() + 2);

    // The cubic of a quadratic curve from (0, 0) through (30, 60) to (90, 0).
    QPainterPath quad;
    quad.moveTo(0, 0);
    sk_addQuadCurveToPoint(quad, {90, 0}, {30, 60});
    ASSERT_EQ(quad.elementCount(), 4);
    EXPECT_EQ(QPointF(quad.elementAt(1)), QPointF(20, 40));
    EXPECT_EQ(QPointF(quad.elementAt(2)), QPointF(50, 40));
    EXPECT_EQ(QPointF(quad.elementAt(3)), QPointF(90, 0));

    sk_applyTransform(quad, QTransform(2, 0, 0, 1, 5, 0));
    EXPECT_EQ(QPointF(quad.elementAt(3)), QPointF(185, 0));

    // Two nested squares: the inner one is a hole only by the even-odd rule.
    QPainterPath nested;
    nested.addRect(0, 0, 10, 10);
    nested.addRect(3, 3, 4, 4);
    setSk_usesEvenOddFillRule(nested, false);
    EXPECT_FALSE(sk_usesEvenOddFillRule(nested));
    EXPECT_TRUE(nested.contains(QPointF(5, 5)));
    setSk_usesEvenOddFillRule(nested, true);
    EXPECT_TRUE(sk_usesEvenOddFillRule(nested));
    EXPECT_FALSE(nested.contains(QPointF(5, 5)));
}

TEST(Images, TiffBytesGiveThePixelsBackAndAJpegIsWrittenWhole)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    picture.setPixelColor(1, 2, Qt::white);
    const QByteArray tiff = sk_imageData(picture);
    ASSERT_TRUE(tiff.startsWith("II*") || tiff.startsWith("MM")) << tiff.left(4).toHex().toStdString();
    const QImage back = sk_bitmapImageRep(picture);
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixelColor(1, 2), QColor(Qt::white));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 200, 30));
    EXPECT_TRUE(sk_imageData({}).isEmpty());
    EXPECT_TRUE(sk_bitmapImageRep({}).isNull());
    EXPECT_TRUE(sk_CGImage({}).isNull());
    EXPECT_EQ(sk_resize(picture, {8, 9}).size(), QSize(8, 9));

    const QTemporaryDir folder;
    const QString path = folder.filePath("saved.jpg");
    QImage large(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            large.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    ASSERT_TRUE(sk_saveImageWithPath(large, path, 1));
    const qint64 best = QFileInfo(path).size();
    ASSERT_TRUE(sk_saveImageWithPath(large, path, 0.1));
    EXPECT_LT(QFileInfo(path).size(), best);
    EXPECT_EQ(QImage(path).size(), large.size());
    EXPECT_FALSE(sk_saveImageWithPath(large, folder.filePath("missing/saved.jpg"), 1));
    EXPECT_FALSE(sk_saveImageWithPath({}, path, 1));
}

// Each case draws on a 10 × 10 grey picture and names pixels that must have a colour afterwards.
TEST(Images, CropBlendAndFillTouchOnlyTheirRectangle)
{
    QImage grey(10, 10, QImage::Format_RGB32);
    grey.fill(QColor(100, 100, 100));
    QImage retina = grey;
    retina.setDevicePixelRatio(2);
    QImage red(2, 2, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage halfBlue(1, 1, QImage::Format_ARGB32);
    halfBlue.fill(QColor(0, 0, 255, 128));
    const QColor greyColor(100, 100, 100);

    using Pixels = QList<std::pair<QPoint, QColor>>;
    const struct {
        const char* name;
        std::function<QImage()> draw;
        Pixels expected;
    } cases[] = {
        {"filled",
         [&] {
             return sk_createImageWithColor(grey, Qt::green, {2, 3, 4, 2});
         },
         {{{2, 3}, Qt::green}, {{5, 4}, Qt::green}, {{6, 4}, greyColor}, {{5, 5}, greyColor}, {{1, 3}, greyColor}}},
        {"filled by pixels at a ratio of 2",
         [&] {
             return sk_createImageWithColor(retina, Qt::green, {2, 3, 4, 2});
         },
         {{{2, 3}, Qt::green}, {{5, 4}, Qt::green}, {{6, 4}, greyColor}, {{5, 5}, greyColor}}},
        {"filled half transparent",
         [&] {
             return sk_createImageWithColor(grey, QColor(255, 255, 255, 128), {0, 0, 1, 1});
         },
         {{{0, 0}, QColor(178, 178, 178)}, {{1, 0}, greyColor}}},
        {"blended and stretched",
         [&] {
             return sk_blendImage(grey, red, {6, 6, 4, 4});
         },
         {{{6, 6}, Qt::red}, {{9, 9}, Qt::red}, {{5, 6}, greyColor}, {{6, 5}, greyColor}}},
        {"blended by its alpha",
         [&] {
             return sk_blendImage(grey, halfBlue, {0, 0, 1, 1});
         },
         {{{0, 0}, QColor(50, 50, 178)}, {{0, 1}, greyColor}}},
        {"whited out where cropped",
         [&] {
             return sk_croppedImageInRect(grey, {8, 8, 5, 5}).croppedImage;
         },
         {{{8, 8}, Qt::white}, {{9, 9}, Qt::white}, {{7, 8}, greyColor}}},
    };
    for (const auto& c : cases) {
        const QImage drawn = c.draw();
        ASSERT_EQ(drawn.size(), grey.size()) << c.name;
        for (const auto& [point, color] : c.expected) {
            const QColor seen = drawn.pixelColor(point);
            EXPECT_LE(std::abs(seen.red() - color.red()) + std::abs(seen.green() - color.green()) +
                          std::abs(seen.blue() - color.blue()),
                      3)
                << c.name << " at " << point.x() << "," << point.y() << ": " << seen.name().toStdString();
        }
    }
    EXPECT_EQ(grey.pixelColor(2, 3), greyColor) << "the original stays";
    EXPECT_EQ(sk_createImageWithColor(retina, Qt::green, {}).devicePixelRatio(), 2);

    QImage numbered(10, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            numbered.setPixel(x, y, qRgb(x, y, 0));
    const CroppedImage part = sk_croppedImageInRect(numbered, {8, 7, 5, 2});
    ASSERT_EQ(part.subImage.size(), QSize(2, 2)) << "only what lies on the picture";
    EXPECT_EQ(part.subImage.pixel(0, 0), qRgb(8, 7, 0));
    EXPECT_EQ(part.subImage.pixel(1, 1), qRgb(9, 8, 0));
    EXPECT_TRUE(sk_croppedImageInRect(numbered, {20, 20, 3, 3}).subImage.isNull());
    EXPECT_TRUE(sk_blendImage({}, red, {0, 0, 1, 1}).isNull());
}

TEST(Paths, ChosenCornersAndArcsAndBlendedFills)
{
    const QRectF box(10, 20, 40, 30);
    const auto points = [](const QPainterPath& path) {
        QList<QPointF> found;
        for (int i = 0; i < path.elementCount(); ++i)
            found << QPointF(path.elementAt(i));
        return found;
    };
    // Start, then per corner a line and, when rounded, the corner and the curve's end twice; then closed.
    EXPECT_EQ(points(sk_bezierPathWithRoundedRect(box, {}, {5, 4})),
              (QList<QPointF>{{10, 20}, {50, 20}, {50, 50}, {10, 50}, {10, 20}}));
    EXPECT_EQ(points(sk_bezierPathWithRoundedRect(box, RectCorner::MaxXMinY, {5, 4})),
              (QList<QPointF>{{10, 20}, {45, 20}, {50, 20}, {50, 24}, {50, 24}, {50, 50}, {10, 50}, {10, 20}}));
    EXPECT_EQ(points(sk_bezierPathWithRoundedRect(box, RectCorner::MinXMinY | RectCorner::MinXMaxY, {5, 4})),
              (QList<QPointF>{{15, 20},
                              {50, 20},
                              {50, 50},
                              {15, 50},
                              {10, 50},
                              {10, 46},
                              {10, 46},
                              {10, 24},
                              {10, 20},
                              {15, 20},
                              {15, 20}}));
    const QPainterPath all = sk_bezierPathWithRoundedRect(
        box, RectCorner::MinXMinY | RectCorner::MaxXMinY | RectCorner::MinXMaxY | RectCorner::MaxXMaxY, {5, 4});
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        EXPECT_FALSE(all.contains(corner + (box.center() - corner) * 0.02)) << corner.x() << "," << corner.y();

    const struct {
        qreal start, end;
        bool clockwise;
        QPointF middle; ///< Of the arc about (0, 0), radius 10.
    } arcs[] = {
        {0, 90, false, {7.07, 7.07}}, {0, 90, true, {-7.07, -7.07}}, {90, 0, false, {-7.07, -7.07}},
        {90, 0, true, {7.07, 7.07}},  {0, 360, false, {-10, 0}},     {180, 540, false, {10, 0}},
    };
    for (const auto& arc : arcs) {
        const QPainterPath path = sk_bezierPathWithArcCenter({0, 0}, 10, arc.start, arc.end, arc.clockwise);
        const QPointF start(10 * std::cos(qDegreesToRadians(arc.start)), 10 * std::sin(qDegreesToRadians(arc.start)));
        const QPointF middle = path.pointAtPercent(0.5);
        EXPECT_LT(QLineF(path.pointAtPercent(0), start).length(), 0.01) << arc.start << " to " << arc.end;
        EXPECT_LT(QLineF(middle, arc.middle).length(), 0.1)
            << arc.start << " to " << arc.end << (arc.clockwise ? " clockwise: " : ": ") << middle.x() << ","
            << middle.y();
    }
    QPainterPath joined;
    joined.moveTo(-30, 0);
    sk_addArcWithCenter(joined, {0, 0}, 10, 180, 270, false);
    ASSERT_GE(joined.elementCount(), 3);
    EXPECT_TRUE(joined.elementAt(1).isLineTo());
    EXPECT_EQ(QPointF(joined.elementAt(1)), QPointF(-10, 0));
    EXPECT_LT(QLineF(joined.currentPosition(), QPointF(0, -10)).length(), 0.01);

    QImage canvas(4, 4, QImage::Format_RGB32);
    canvas.fill(QColor(200, 100, 50));
    QPainterPath left;
    left.addRect(0, 0, 2, 4);
    {
        QPainter painter(&canvas);
        painter.setBrush(QColor(128, 255, 0));
        painter.setPen(QPen(Qt::blue, 1));
        sk_fillWithBlendMode(left, painter, QPainter::CompositionMode_Multiply, 1);
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        EXPECT_EQ(painter.opacity(), 1);
        QPainterPath rightEdge;
        rightEdge.moveTo(3.5, 0);
        rightEdge.lineTo(3.5, 4);
        sk_strokeWithBlendMode(rightEdge, painter, QPainter::CompositionMode_SourceOver, 0.5);
        EXPECT_EQ(painter.opacity(), 1);
    }
    const QColor multiplied = canvas.pixelColor(0, 1);
    EXPECT_NEAR(multiplied.red(), 100, 2);
    EXPECT_NEAR(multiplied.green(), 100, 2);
    EXPECT_NEAR(multiplied.blue(), 0, 2);
    EXPECT_EQ(canvas.pixelColor(2, 1), QColor(200, 100, 50));
    const QColor halfStroked = canvas.pixelColor(3, 1);
    EXPECT_NEAR(halfStroked.red(), 100, 2);
    EXPECT_NEAR(halfStroked.blue(), 152, 2);
}

/// Whether the ellipsis stands right of the first letter kept when `line` is drawn in a line of `direction`.
bool ellipsisRightOfStart(const QString& line, Qt::LayoutDirection direction)
{
    QTextLayout layout(line);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype start = 0;
    while (line[start].category() == QChar::Other_Format)
        ++start;
    const auto centreOf = [&layout](qsizetype at) {
        QRectF box;
        for (const QGlyphRun& run : layout.glyphRuns(int(at), 1))
            box |= run.boundingRect();
        return box.center().x();
    };
    return centreOf(line.indexOf(QChar(0x2026))) > centreOf(start);
}

TEST(Texts, ACutTextEndsInItsOwnDirectionInEitherWindow)
{
    const QString latin = "Maximiliane Wilhelmine von Hohenzollern-Sigmaringen";
    const QString arabic = "ماكسيميليان فيلهلمينه فون هوهنتسولرن زيغمارينغن";
    const struct {
        QString text;
        Qt::LayoutDirection window;
        bool endsAtRight;
    } cases[] = {{latin, Qt::LeftToRight, true},
                 {latin, Qt::RightToLeft, true},
                 {arabic, Qt::RightToLeft, false},
                 {arabic, Qt::LeftToRight, false}};
    const QFontMetrics metrics(QApplication::font());
    for (const auto& c : cases) {
        QApplication::setLayoutDirection(c.window);
        const int widthPx = metrics.horizontalAdvance(c.text) / 2;
        for (const QString& cut :
             {elided(c.text, metrics, Qt::ElideRight, widthPx), cutToWidth(c.text, metrics, widthPx)}) {
            ASSERT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();
            EXPECT_EQ(ellipsisRightOfStart(cut, c.window), c.endsAtRight)
                << cut.toStdString() << (c.window == Qt::RightToLeft ? " right to left" : " left to right");
        }
        // A text that fits is left as it was.
        EXPECT_EQ(elided(c.text, metrics, Qt::ElideRight, 2 * widthPx + 10), c.text);
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(Buttons, TheTitleColourIsSetOnlyForATitle)
{
    const struct {
        QString title;
        QColor color;
        bool changed;
    } cases[] = {{"Export", Qt::red, true}, {"  \n", Qt::red, false}, {"", Qt::red, false}, {"Export", {}, false}};
    for (const auto& c : cases) {
        SKButton button(SKButton::Style::Text, "button", c.title);
        QFont font = button.font();
        font.setBold(true);
        button.setFont(font);
        const QColor before = button.palette().color(QPalette::WindowText);
        setTitleTextColor(&button, c.color);
        EXPECT_EQ(button.palette().color(QPalette::WindowText), c.changed ? c.color : before) << c.title.toStdString();
        EXPECT_TRUE(button.font().bold());
    }
}

TEST(TextFields, CtrlShortcutsEditTheFocusedFieldOnlyWithoutOtherModifiers)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* typed = new SKTextField("typed", "Typed");
    auto* focused = new SKTextField("focused", "Focused");
    layout->addWidget(typed);
    layout->addWidget(focused);
    window.show();

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool shortcut;
        QString focusedText;
    } cases[] = {
        {Qt::Key_V, Qt::ControlModifier, true, "bookpasted"},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, false, "book"},
        {Qt::Key_V, Qt::ControlModifier | Qt::KeypadModifier, false, "book"},
        {Qt::Key_X, Qt::ControlModifier, true, ""},
        {Qt::Key_Z, Qt::ControlModifier, false, "book"},
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setText("pasted");
        focused->setText("book");
        typed->setText("");
        focused->setFocus();
        if (c.key == Qt::Key_X)
            focused->selectAll();
        // Sent to the other field: a shortcut acts on the focused one, anything else is the other field's own.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        const bool taken = typed->performKeyEquivalent(&press);
        EXPECT_TRUE(taken || !c.shortcut) << c.key;
        EXPECT_EQ(focused->text(), c.focusedText) << c.key << " " << c.modifiers;
    }

    focused->setText("whole");
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(focused->selectedText(), "whole");
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "whole");
}

} // namespace
} // namespace skrim
