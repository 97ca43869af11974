/*
 * Wraps a style in a proxy that sets the tooltip wake-up delay itself and passes every other hint
 * to its base style.
 */
#include "app/quick_hints.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class QuickHintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 100;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void UseQuickHints() {
    // A repeated call finds the proxy already in place.
    if (!dynamic_cast<QuickHintStyle*>(QApplication::style()))
        QApplication::setStyle(new QuickHintStyle);
}
