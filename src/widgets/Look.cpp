/*
 * Sets the application's font, style and palette, and draws its pictures. `Scaled` derives sizes
 * from the application's font, and the style takes its margins and spacing from there, so layouts
 * grow with the text. Pictures are SVG resources: an icon holds only a name and draws through
 * `DrawPicture` at whatever size is asked for, with one shared renderer for each name.
 */
#include "widgets/Look.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>

namespace zeb {
namespace {

constexpr int StandardPointSize = 9;
// The standard size in pixels at 96 dpi: 9 points * 96 / 72 = 12.
constexpr double StandardPixelSize = 12;

/// Fusion, a little tighter, so that the fullest dialogs fit a screen of 640 x 480.
class CCompactStyle final : public QProxyStyle {
public:
    CCompactStyle() : QProxyStyle("Fusion") {}

    // Only the margins and spacing of layouts differ from Fusion. They are computed at each call,
    // and so follow the current font.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            return Scaled(8);
        case PM_LayoutHorizontalSpacing:
            return Scaled(6);
        case PM_LayoutVerticalSpacing:
            return Scaled(4);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Neither a list as tall as the screen for a drop-down, nor the desktop's icons on some buttons only.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QPalette LightPalette() {
    const QColor face(240, 240, 240);
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window;
    // `face` serves as both button and window.
    QPalette palette(Qt::black, face, Qt::white, face.darker(150), face.darker(130), Qt::black, Qt::white,
                     Qt::white, face);
    // A colour set without a group goes to all groups, so the disabled highlight has to be set
    // after this one.
    palette.setColor(QPalette::Highlight, QColor(48, 112, 184));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(150, 150, 150));
    }
    return palette;
}

// Keeps no pixels, only the name, so each size is drawn afresh from the SVG.
class CPictureEngine final : public QIconEngine {
public:
    explicit CPictureEngine(QString name) : m_name(std::move(name)) {}

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State /*state*/) override {
        painter->save();
        painter->setOpacity(mode == QIcon::Disabled ? 0.3 : 1);
        DrawPicture(*painter, m_name, area);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // A new pixmap's content is undefined, and the picture need not cover all of it.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {{16, 16}, {32, 32}, {64, 64}};
    }

    [[nodiscard]] QIconEngine* clone() const override { return new CPictureEngine(m_name); }

private:
    QString m_name;
};

// The renderers are children of the application, which deletes them, and their object name is the
// key. An SVG is therefore parsed once, at its first use.
QSvgRenderer& RendererOf(const QString& name) {
    auto* renderer = qApp->findChild<QSvgRenderer*>(name, Qt::FindDirectChildrenOnly);
    if (!renderer) {
        renderer = new QSvgRenderer(":/pictures/" + name + ".svg", qApp);
        renderer->setObjectName(name);
    }
    return *renderer;
}

} // namespace

double DesktopPointSize() {
    // A desktop may give its font in pixels: QFontInfo tells the points either way.
    return QFontInfo(QApplication::font()).pointSizeF();
}

// Never below the standard: 7.5 gives 9, 12 stays 12, and the default 0 of `ApplyLook` gives 9.
double ProgramPointSize(double desktopPoints) {
    return std::max<double>(StandardPointSize, desktopPoints);
}

void ApplyLook(double desktopPoints) {
    QFont font("Liberation Sans");
    font.setPointSizeF(ProgramPointSize(desktopPoints));
    // The font comes before the style, whose metrics read it through `Scaled`. `setStyle` takes
    // ownership of the style.
    QApplication::setFont(font);
    QApplication::setStyle(new CCompactStyle);
    QApplication::setPalette(LightPalette());
}

int Scaled(int pixels) {
    // QFontInfo tells the pixels even though the font is set in points, where QFont itself would
    // answer -1. With a font of 16 pixels, 6 becomes 6 * 16 / 12 = 8.
    return qRound(pixels * QFontInfo(QApplication::font()).pixelSize() / StandardPixelSize);
}

QIcon Picture(const QString& name) {
    return QIcon(new CPictureEngine(name));
}

void DrawPicture(QPainter& painter, const QString& name, const QRectF& area) {
    QSvgRenderer& renderer = RendererOf(name);
    // The proportions of the view box are kept: a square picture in an area of 40 x 20 is drawn 20
    // x 20, with 10 free on either side.
    QRectF target({}, renderer.viewBoxF().size().scaled(area.size(), Qt::KeepAspectRatio));
    target.moveCenter(area.center());
    renderer.render(&painter, target);
}

} // namespace zeb
