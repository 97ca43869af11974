#include "widgets/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace {

// A standard icon read only when first drawn. Qt reads a standard icon's picture as soon as
// the icon is asked for, and to tell the picture's format it loads every image format plugin
// there is (SVG, JPEG, GIF...). Each menu bar asks for its overflow button's icon when it is
// made, though the button shows only when the bar is too narrow for its menus.
class IconWhenDrawn : public QIconEngine {
public:
    IconWhenDrawn(QPointer<QProxyStyle> style, QStyle::StandardPixmap which)
        : style_(std::move(style)), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new IconWhenDrawn(style_, which_); }
    QString key() const override { return QStringLiteral("IconWhenDrawn"); }

private:
    const QIcon& icon() {
        if (!read_ && style_) icon_ = style_->baseStyle()->standardIcon(which_);
        read_ = true;
        return icon_;
    }

    QPointer<QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    bool read_ = false;
    QIcon icon_;
};

class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 100;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconWhenDrawn(const_cast<ProgramStyle*>(this), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void UseProgramStyle() {
    if (!dynamic_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}
