// SPDX-License-Identifier: MIT
#include "DiagramWindow.h"

#include "DiagramDescription.h"
#include "OpeningSize.h"
#include "PaintDiagram.h"
#include "core/LargestFit.h"

#include <ranges>

namespace vorbelio {

DiagramWindow::DiagramWindow(const FormSpec& form)
    : builtFrom(form),
      window({
          .name = form.name,
          .caption = form.caption,
          .accessibleDescription = DiagramDescription,
          .clientSize = openingClientSize(form),
          .paint = [&form](Canvas& canvas) { paintDiagram(form, canvas); },
          .sizeTexts = [this](const TextMeasure& measure) { return sizeTexts(measure); },
      })
{
    // Rows are in tab order (buttonsAreInTabOrder), and Tab visits buttons in the order they are added.
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        const ControlSpec& control = form.controls[row];
        if (control.kind == ControlKind::Button)
            buttons[row] = window.addPushButton(control.name, control.caption, control.box);
    }
}

PushButton DiagramWindow::button(std::string_view name) const
{
    return buttons.at(builtFrom.buttonRow(name)).value();
}

// One size for all the captions and one for both labels, so that the diagram looks designed even
// when the desktop's font is too large for some of the boxes: each the largest at which all of its
// kind fit. The buttons share one font, so the first one's size is theirs.
TextSizes DiagramWindow::sizeTexts(const TextMeasure& measure) const
{
    auto allButtons = buttons | std::views::filter([](const auto& button) { return button.has_value(); })
        | std::views::transform([](const auto& button) { return *button; });
    auto labels = builtFrom.controls
        | std::views::filter([](const ControlSpec& control) { return control.kind == ControlKind::Label; });
    return {
        .captions = allButtons.empty()
            ? 0
            : largestSizeFittingAll(measure.captionSize(allButtons.front()), SmallestFittedPixelSize, allButtons,
                                    [&](PushButton button, int size) { return measure.captionFits(button, size); }),
        .texts = largestSizeFittingAll(measure.textSize(), SmallestFittedPixelSize, labels,
                                       [&](const ControlSpec& label, int size) {
                                           return measure.textFits(label.box, label.caption, size);
                                       }),
    };
}

}  // namespace vorbelio
