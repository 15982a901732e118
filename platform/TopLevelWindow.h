// SPDX-License-Identifier: MIT
#pragma once

#include "PushButton.h"
#include "TextMeasure.h"
#include "core/Canvas.h"
#include "core/Twips.h"

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace vorbelio {

struct TopLevelWindowDescription {
    std::string_view name;  // identifies the window to tests and accessibility tools
    std::string_view caption;
    std::string_view accessibleDescription;
    TwipsSize clientSize;
    // Redraws the whole client area; children are drawn above whatever it paints.
    std::function<void(Canvas&)> paint;
    // Chooses the sizes the buttons' captions and the painted texts are drawn at: asked before the
    // first of them is drawn, and again whenever the font, the style or the resolution has changed.
    std::function<TextSizes(const TextMeasure&)> sizeTexts;
};

// An ordinary resizable top-level window, placed where the window system puts new windows.
class TopLevelWindow {
public:
    explicit TopLevelWindow(TopLevelWindowDescription description);
    ~TopLevelWindow();
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;

    // Tab and Shift+Tab move among the buttons in the order they are added, wrapping at either end.
    PushButton addPushButton(std::string_view name, std::string_view caption, TwipsBox box);
    // Shows the window in its normal state with keyboard focus on the first button in tab order.
    void show();

    // For the rest of the platform adapter: the toolkit's widget, as parent of dialogs.
    QWidget& widget();

private:
    class Widget;
    std::unique_ptr<Widget> window;
};

}  // namespace vorbelio
